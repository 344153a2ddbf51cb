// Pattern descriptions: the area-fill patterns as they travel between the toolbars, the styles and
// the model, independent of any drawing. A description is owned by whoever made or cloned it; an
// absent pattern is a null description.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KELPatternVisu {
 public:
  KELPatternVisu() = default;
  KELPatternVisu(const KELPatternVisu&) = default;
  KELPatternVisu& operator=(const KELPatternVisu&) = delete;
  virtual ~KELPatternVisu();
  // A new copy, owned by the caller.
  virtual KELPatternVisu* Clone() const = 0;
  // Non-zero when the two describe the same pattern (two nulls are equal, a null and a
  // description are not).
  virtual int IsEqual(const KELPatternVisu* a, const KELPatternVisu* b) const;
  // The number of the standard's pattern it was read as (1 …), 0 for a description made
  // otherwise; clones keep it, comparisons leave it out.
  unsigned int GetIndex() const { return _index; }
  void SetIndex(unsigned int index) { _index = index; }

 protected:
  // Whether other, of the same kind as this one, describes the same pattern.
  virtual bool SameAs(const KELPatternVisu& other) const = 0;

 private:
  unsigned int _index = 0;
};

// The colour of a hatching's lines travels as one integer, 0xRRGGBB.
inline constexpr int KELPatternRgb(int r, int g, int b) { return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF); }

// A hatching: one or several families of parallel lines.
class KELHatchingPattern : public KELPatternVisu {
 public:
  struct Hatching {
    float offset = 0;  // of the first line from the origin, across the lines
    float angle = 0;   // degrees
    float pitch = 0;   // between two lines
    int thickness = 1;
    int lineType = 1;
    int color = 112;  // 0xRRGGBB: the host's default ink
  };

  explicit KELHatchingPattern(int kind = 0) : _kind(kind) {}
  KELPatternVisu* Clone() const override { return new KELHatchingPattern(*this); }

  int GetKind() const { return _kind; }
  bool flag = false;
  // Sizes the hatchings (each one back to its defaults).
  void InitHatch(int count) { _hatchings.assign(count > 0 ? static_cast<std::size_t>(count) : 0, Hatching{}); }
  int GetHatchCount() const { return static_cast<int>(_hatchings.size()); }
  // 1-based; the caller keeps i in range.
  Hatching& GetHatching(int i) { return _hatchings[static_cast<std::size_t>(i - 1)]; }
  const Hatching& GetHatching(int i) const { return _hatchings[static_cast<std::size_t>(i - 1)]; }

 protected:
  bool SameAs(const KELPatternVisu& other) const override;

 private:
  int _kind;
  std::vector<Hatching> _hatchings;
};

// A solid fill of one colour.
class KELSolidPattern : public KELPatternVisu {
 public:
  KELSolidPattern(unsigned char r, unsigned char g, unsigned char b) : _r(r), _g(g), _b(b) {}
  KELPatternVisu* Clone() const override { return new KELSolidPattern(*this); }
  unsigned char GetRed() const { return _r; }
  unsigned char GetGreen() const { return _g; }
  unsigned char GetBlue() const { return _b; }

 protected:
  bool SameAs(const KELPatternVisu& other) const override;

 private:
  unsigned char _r, _g, _b;
};

// The short text of a pattern, for people and programs: "hatch 45° pitch 3" (hatchings joined by
// " + "; offset, thickness, line type and colour only when they are not the defaults),
// "solid R,G,B", "none" for null.
std::string KELDescribePattern(const KELPatternVisu* pattern);
// The inverse: out is the pattern described (null for "none"). On bad input answers false with a
// text for the user in error and leaves out alone.
bool KELParsePattern(std::string_view text, std::unique_ptr<KELPatternVisu>& out, std::string& error);

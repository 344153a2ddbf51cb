// Pattern descriptions: the area-fill patterns as they travel between the toolbars, the styles and
// the model, independent of any drawing. A description is owned by whoever made or cloned it.
#pragma once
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

 protected:
  // Whether other, of the same kind as this one, describes the same pattern.
  virtual bool SameAs(const KELPatternVisu& other) const = 0;
};

// A hatching: one or several families of parallel lines.
class KELHatchingPattern : public KELPatternVisu {
 public:
  struct Hatching {
    float offset = 0;
    float angle = 0;  // degrees
    float pitch = 0;
    int thickness = 1;
    int lineType = 1;
    int color = 0;
  };

  explicit KELHatchingPattern(int kind = 0) : kind_(kind) {}
  KELPatternVisu* Clone() const override { return new KELHatchingPattern(*this); }

  int GetKind() const { return kind_; }
  bool flag = false;
  // Sizes the hatchings (each one back to its defaults).
  void InitHatch(int count) { hatchings_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, Hatching{}); }
  int GetHatchCount() const { return static_cast<int>(hatchings_.size()); }
  // 1-based; the caller keeps i in range.
  Hatching& GetHatching(int i) { return hatchings_[static_cast<std::size_t>(i - 1)]; }
  const Hatching& GetHatching(int i) const { return hatchings_[static_cast<std::size_t>(i - 1)]; }

 protected:
  bool SameAs(const KELPatternVisu& other) const override;

 private:
  int kind_;
  std::vector<Hatching> hatchings_;
};

// A 2D representation: the drawable primitives (lines and filled polygons) that a 2D viewer shows.
// Whoever made a bag owns it; a viewer only points at the bags it shows.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

struct KELMathPoint2Df {
  float x = 0;
  float y = 0;
};

class KEL2DBagRep {
 public:
  struct Colour {
    unsigned char r = 0, g = 0, b = 0;
  };
  struct Line {
    KELMathPoint2Df from, to;
    Colour colour;
    int thickness = 1;
    int lineType = 1;
  };
  struct Polygon {
    std::vector<KELMathPoint2Df> points;
    Colour colour;
  };

  KEL2DBagRep() = default;
  KEL2DBagRep(const KEL2DBagRep&) = delete;
  KEL2DBagRep& operator=(const KEL2DBagRep&) = delete;
  virtual ~KEL2DBagRep() = default;

  void AddLine(const Line& line) { _lines.push_back(line); }
  void AddPolygon(Polygon polygon) { _polygons.push_back(std::move(polygon)); }
  void Empty() {
    _lines.clear();
    _polygons.clear();
  }

  const std::vector<Line>& GetLines() const { return _lines; }
  const std::vector<Polygon>& GetPolygons() const { return _polygons; }
  bool IsEmpty() const { return _lines.empty() && _polygons.empty(); }

 private:
  std::vector<Line> _lines;
  std::vector<Polygon> _polygons;
};

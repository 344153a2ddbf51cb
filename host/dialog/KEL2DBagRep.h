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

  void AddLine(const Line& line) { lines_.push_back(line); }
  void AddPolygon(Polygon polygon) { polygons_.push_back(std::move(polygon)); }
  void Empty() {
    lines_.clear();
    polygons_.clear();
  }

  const std::vector<Line>& GetLines() const { return lines_; }
  const std::vector<Polygon>& GetPolygons() const { return polygons_; }
  bool IsEmpty() const { return lines_.empty() && polygons_.empty(); }

 private:
  std::vector<Line> lines_;
  std::vector<Polygon> polygons_;
};

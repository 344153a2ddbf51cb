// Where an element lies on its sheet, beyond its placement: a curve's polyline, a point's
// position, the contour of a shape or an area, the frame of a view. Set directly by programs that
// build drawings (no journal: no toolbar writes it); a dimension's end points and a text's
// position and string stay where they are (KELDrwDimensionData, KELDrwPlacementData, the text).
#pragma once
#include <string>
#include <vector>

class KELDrwElement;

struct KELDrwPoint2 {
  double x = 0, y = 0;  // millimetres
  friend bool operator==(const KELDrwPoint2&, const KELDrwPoint2&) = default;
};

struct KELDrwGeometry {
  // Curves: the polyline (two points or more); points: their position (one); shapes and areas:
  // the closed contour (three points or more, the last joined to the first).
  std::vector<KELDrwPoint2> points;
  // Views: the frame's lower left corner from the view's position, and its size (0: no frame set).
  double frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
  friend bool operator==(const KELDrwGeometry&, const KELDrwGeometry&) = default;
};

// The number of points an element of that kind takes, from at least to at most; false for a kind
// that has no points (texts, dimensions and views have their own geometry).
bool KELDrwPointCountOf(const KELDrwElement& element, std::size_t& least, std::size_t& most);

// Checks and sets the points of an element; false with the reason for a kind without points, a
// wrong count or a coordinate that is not finite (nothing is changed then).
bool KELDrwSetPoints(KELDrwElement& element, const std::vector<KELDrwPoint2>& points, std::string& error);
// A rectangle: a shape's or an area's contour (its four corners), a view's frame (from the view's
// position). False with the reason for another kind, a size not above 0 or a value not finite.
bool KELDrwSetRectangle(KELDrwElement& element, double x, double y, double width, double height, std::string& error);
// A dimension's two end points; false with the reason for another element, points that do not
// differ or a value not finite.
bool KELDrwSetEndPoints(KELDrwElement& element, KELDrwPoint2 first, KELDrwPoint2 second, std::string& error);

// The element's points as a drawing program draws them: those set, else a default of its kind (a
// curve from (0,0) to (10,0), a point at (0,0), a 10 × 10 square for a shape or an area); empty
// for a kind without points.
std::vector<KELDrwPoint2> KELDrwPointsOf(const KELDrwElement& element);

// Reads "X,Y;X,Y;…" (points=) and "A,B,C,…" (rect=, end=): false with the reason for a text that
// is not that many finite numbers.
bool KELDrwParsePoints(const std::string& text, std::vector<KELDrwPoint2>& points, std::string& error);
bool KELDrwParseNumbers(const std::string& text, std::size_t count, std::vector<double>& numbers, std::string& error);

/*
 * Checks and stores the geometry of drawing elements, and reads numbers and points from text. The
 * setters test the element's kind and the values before they write, so a refused call returns
 * false with a message and leaves the element as it was. The parsers build on one another: points
 * are split at semicolons, and each is then read as two numbers separated by a comma.
 */
#include "KELDrwGeometry.h"

#include <charconv>
#include <cmath>

#include "KELDrwModel.h"

namespace {

bool Finite(double v) { return std::isfinite(v); }

std::string KindName(const KELDrwElement& element) {
  switch (element.GetKind()) {
    case KELDrwElementKind::Text: return "a text";
    case KELDrwElementKind::Dimension: return "a dimension";
    case KELDrwElementKind::View: return "a view";
    default: return "this object";
  }
}

// One number of a list, the whole field and nothing else.
bool ReadNumber(const std::string& field, double& value) {
  const char* first = field.data();
  const char* last = first + field.size();
  // std::from_chars does not accept a leading plus, so it is stepped over: "+5" reads as 5.
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  // Requiring the end to be reached refuses "3x" and "3 "; the finite test is needed because
  // from_chars also accepts "inf" and "nan".
  return ec == std::errc() && end == last && first != last && Finite(value);
}

// Empty fields are kept: "1,,2" gives three fields and an empty text gives one. A trailing
// semicolon therefore yields an empty last point, which the point parser refuses.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

}  // namespace

// Returns false for kinds without points and then leaves both limits untouched.
bool KELDrwPointCountOf(const KELDrwElement& element, std::size_t& least, std::size_t& most) {
  switch (element.GetKind()) {
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Composite: least = 2, most = 100000; return true;
    case KELDrwElementKind::Point: least = 1, most = 1; return true;
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area: least = 3, most = 100000; return true;
    default: return false;
  }
}

bool KELDrwSetPoints(KELDrwElement& element, const std::vector<KELDrwPoint2>& points, std::string& error) {
  std::size_t least = 0, most = 0;
  if (!KELDrwPointCountOf(element, least, most)) {
    error = KindName(element) + " takes no points";
    return false;
  }
  if (points.size() < least || points.size() > most) {
    if (most == 1) error = "a point takes one position (X,Y)";
    else if (points.size() > most) error = "too many points (at most " + std::to_string(most) + ")";
    else error = least == 2 ? "a curve takes 2 points or more" : "a contour takes 3 points or more";
    return false;
  }
  for (const KELDrwPoint2& p : points)
    if (!Finite(p.x) || !Finite(p.y)) {
      error = "a point's coordinates must be finite";
      return false;
    }
  element.Geometry().points = points;
  return true;
}

bool KELDrwSetRectangle(KELDrwElement& element, double x, double y, double width, double height, std::string& error) {
  if (!Finite(x) || !Finite(y) || !Finite(width) || !Finite(height)) {
    error = "a rectangle's values must be finite";
    return false;
  }
  if (width <= 0 || height <= 0) {
    error = "a rectangle's width and height must be above 0";
    return false;
  }
  // A view keeps the rectangle as its frame, whereas shapes and areas turn it into contour points.
  const KELDrwElementKind kind = element.GetKind();
  if (kind == KELDrwElementKind::View) {
    KELDrwGeometry& g = element.Geometry();
    g.frameX = x, g.frameY = y, g.frameWidth = width, g.frameHeight = height;
    return true;
  }
  if (kind != KELDrwElementKind::Shape && kind != KELDrwElementKind::Area) {
    error = KindName(element) + " takes no rectangle (shapes, areas and views do)";
    return false;
  }
  // Corners run around the contour from (x, y): 1, 2, 10, 5 gives (1,2), (11,2), (11,7), (1,7).
  element.Geometry().points = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  return true;
}

bool KELDrwSetEndPoints(KELDrwElement& element, KELDrwPoint2 first, KELDrwPoint2 second, std::string& error) {
  if (element.GetKind() != KELDrwElementKind::Dimension) {
    error = KindName(element) + " takes no end points (dimensions do)";
    return false;
  }
  if (!Finite(first.x) || !Finite(first.y) || !Finite(second.x) || !Finite(second.y)) {
    error = "end points must be finite";
    return false;
  }
  if (first == second) {
    error = "a dimension's end points must differ";
    return false;
  }
  KELDrwDimensionData& d = element.Dimension();
  d.endX = {first.x, second.x};
  d.endY = {first.y, second.y};
  return true;
}

// An element without stored points gets a default outline for its kind, each within the limits of
// KELDrwPointCountOf; kinds that take no points get an empty list. The defaults are not written to
// the element.
std::vector<KELDrwPoint2> KELDrwPointsOf(const KELDrwElement& element) {
  if (const KELDrwGeometry* g = element.GetGeometry(); g && !g->points.empty()) return g->points;
  switch (element.GetKind()) {
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Composite: return {{0, 0}, {10, 0}};
    case KELDrwElementKind::Point: return {{0, 0}};
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area: return {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    default: return {};
  }
}

bool KELDrwParseNumbers(const std::string& text, std::size_t count, std::vector<double>& numbers, std::string& error) {
  std::vector<std::string> fields = SplitOn(text, ',');
  if (fields.size() != count) {
    error = "'" + text + "' is not " + std::to_string(count) + " numbers separated by commas";
    return false;
  }
  // A wrong count leaves the caller's numbers alone, but a bad field does not: "1,x" returns false
  // with 1 already in the list.
  numbers.clear();
  for (const std::string& f : fields) {
    double v = 0;
    if (!ReadNumber(f, v)) {
      error = "'" + f + "' is not a finite number";
      return false;
    }
    numbers.push_back(v);
  }
  return true;
}

bool KELDrwParsePoints(const std::string& text, std::vector<KELDrwPoint2>& points, std::string& error) {
  points.clear();
  for (const std::string& field : SplitOn(text, ';')) {
    std::vector<double> xy;
    if (!KELDrwParseNumbers(field, 2, xy, error)) {
      // Replaces the number parser's message, so the user sees the whole point that failed. Points
      // read before it remain in the list.
      error = "bad point '" + field + "' (X,Y)";
      return false;
    }
    points.push_back({xy[0], xy[1]});
  }
  return true;
}

/*
 * Reads the geometry attributes of one session line into a scratch element, so that Read never
 * touches the drawing itself. Read may run for several attributes before Apply; the two flags
 * record which parts of the scratch were set, and Apply copies just those.
 */
#include "KELSessionGeometry.h"

#include "KELDrwGeometry.h"
#include "KELDrwModel.h"

KELSessionGeometryEdit::KELSessionGeometryEdit(const KELDrwElement& element)
    : _scratch(new KELDrwElement(element.GetKind(), "geometry")) {
  // The setters then start from the element's present geometry, not from an empty one.
  if (const KELDrwGeometry* g = element.GetGeometry()) _scratch->Geometry() = *g;
}

KELSessionGeometryEdit::~KELSessionGeometryEdit() { _scratch->Release(); }

int KELSessionGeometryEdit::Read(const std::string& name, const std::string& value, KELDrwTextAttributes& text,
                                 std::string& error) {
  if (name == "string") {
    if (!(_scratch->Offered() & KELDrwOffersString)) {
      error = "only a text takes a string";
      return -1;
    }
    text.string = KELUnicodeString(value);
    return 1;
  }
  if (name == "points") {
    std::vector<KELDrwPoint2> points;
    if (!KELDrwParsePoints(value, points, error) || !KELDrwSetPoints(*_scratch, points, error)) return -1;
    _geometry = true;
    return 1;
  }
  if (name == "rect" || name == "end") {
    std::vector<double> n;
    if (!KELDrwParseNumbers(value, 4, n, error)) return -1;
    const bool set = name == "rect" ? KELDrwSetRectangle(*_scratch, n[0], n[1], n[2], n[3], error)
                                    : KELDrwSetEndPoints(*_scratch, {n[0], n[1]}, {n[2], n[3]}, error);
    if (!set) return -1;
    (name == "rect" ? _geometry : _ends) = true;
    return 1;
  }
  return 0;
}

void KELSessionGeometryEdit::Apply(KELDrwElement& element) const {
  if (_geometry) element.Geometry() = *_scratch->GetGeometry();
  // The scratch's end points are not filled from the element, so without this flag Apply would
  // replace a dimension's ends with the scratch's initial ones.
  if (_ends) {
    element.Dimension().endX = _scratch->Dimension().endX;
    element.Dimension().endY = _scratch->Dimension().endY;
  }
}

#include "KELSessionGeometry.h"

#include "KELDrwGeometry.h"
#include "KELDrwModel.h"

KELSessionGeometryEdit::KELSessionGeometryEdit(const KELDrwElement& element)
    : scratch_(new KELDrwElement(element.GetKind(), "geometry")) {
  if (const KELDrwGeometry* g = element.GetGeometry()) scratch_->Geometry() = *g;
}

KELSessionGeometryEdit::~KELSessionGeometryEdit() { scratch_->Release(); }

int KELSessionGeometryEdit::Read(const std::string& name, const std::string& value, KELDrwTextAttributes& text,
                                 std::string& error) {
  if (name == "string") {
    if (!(scratch_->Offered() & KELDrwOffersString)) {
      error = "only a text takes a string";
      return -1;
    }
    text.string = KELUnicodeString(value);
    return 1;
  }
  if (name == "points") {
    std::vector<KELDrwPoint2> points;
    if (!KELDrwParsePoints(value, points, error) || !KELDrwSetPoints(*scratch_, points, error)) return -1;
    geometry_ = true;
    return 1;
  }
  if (name == "rect" || name == "end") {
    std::vector<double> n;
    if (!KELDrwParseNumbers(value, 4, n, error)) return -1;
    const bool set = name == "rect" ? KELDrwSetRectangle(*scratch_, n[0], n[1], n[2], n[3], error)
                                    : KELDrwSetEndPoints(*scratch_, {n[0], n[1]}, {n[2], n[3]}, error);
    if (!set) return -1;
    (name == "rect" ? geometry_ : ends_) = true;
    return 1;
  }
  return 0;
}

void KELSessionGeometryEdit::Apply(KELDrwElement& element) const {
  if (geometry_) element.Geometry() = *scratch_->GetGeometry();
  if (ends_) {
    element.Dimension().endX = scratch_->Dimension().endX;
    element.Dimension().endY = scratch_->Dimension().endY;
  }
}

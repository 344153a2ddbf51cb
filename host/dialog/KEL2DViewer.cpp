/*
 * Keeps the list of bags shown, the model rectangle in view and the figures of the last drawing.
 * Draw counts what the bags hold at that moment, so later changes to them reach the counts only
 * when it is called again. ToPixel divides by the frame's width and height and relies on ReframeOn
 * having refused a rectangle where either is zero.
 */
#include "KEL2DViewer.h"

#include <algorithm>
#include <cmath>

KEL_IMPLEMENT_HOST_CLASS(KEL2DViewer, KELDialog);

KEL2DViewer::KEL2DViewer(KELDialog* father, const KELString& name, unsigned long style, int width, int height,
                         int option)
    : KELDialog(father, name, style), width_(std::max(width, 1)), height_(std::max(height, 1)), option_(option) {}

KEL2DViewer::~KEL2DViewer() = default;

bool KEL2DViewer::AddRep(KEL2DBagRep* bag) {
  if (!bag || std::find(reps_.begin(), reps_.end(), bag) != reps_.end()) return false;
  reps_.push_back(bag);
  return true;
}

bool KEL2DViewer::RemoveRep(KEL2DBagRep* bag) {
  auto it = std::find(reps_.begin(), reps_.end(), bag);
  if (!bag || it == reps_.end()) return false;
  reps_.erase(it);
  return true;
}

bool KEL2DViewer::ReframeOn(float xmin, float xmax, float ymin, float ymax) {
  for (float v : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(v)) return false;
  if (!(xmin < xmax) || !(ymin < ymax)) return false;
  frame_ = {xmin, xmax, ymin, ymax};
  return true;
}

void KEL2DViewer::Draw() {
  ++drawCount_;
  drawnBags_ = static_cast<int>(reps_.size());
  drawnPrimitives_ = 0;
  for (const KEL2DBagRep* bag : reps_)
    drawnPrimitives_ += static_cast<int>(bag->GetLines().size() + bag->GetPolygons().size());
}

KELMathPoint2Df KEL2DViewer::ToPixel(const KELMathPoint2Df& p) const {
  const float sx = static_cast<float>(width_) / (frame_.xmax - frame_.xmin);
  const float sy = static_cast<float>(height_) / (frame_.ymax - frame_.ymin);
  // y is measured down from ymax: with the default frame of -1 to 1 and a viewer of 200 by 100,
  // the point (0, 1) lands on pixel (100, 0).
  return {(p.x - frame_.xmin) * sx, (frame_.ymax - p.y) * sy};
}

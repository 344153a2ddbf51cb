/*
 * Keeps an ordered list of borrowed bags and a model-space frame, and converts model points to
 * pixels through that frame. Draw only counts what the listed bags hold at that moment, so each of
 * them must still be alive when it runs.
 */
#include "KEL2DViewer.h"

#include <algorithm>
#include <cmath>

KEL_IMPLEMENT_HOST_CLASS(KEL2DViewer, KELDialog);

KEL2DViewer::KEL2DViewer(KELDialog* father, const KELString& name, unsigned long style, int width, int height,
                         int option)
    : KELDialog(father, name, style), _width(std::max(width, 1)), _height(std::max(height, 1)), _option(option) {}

KEL2DViewer::~KEL2DViewer() = default;

bool KEL2DViewer::AddRep(KEL2DBagRep* bag) {
  if (!bag || std::find(_reps.begin(), _reps.end(), bag) != _reps.end()) return false;
  _reps.push_back(bag);
  return true;
}

bool KEL2DViewer::RemoveRep(KEL2DBagRep* bag) {
  auto it = std::find(_reps.begin(), _reps.end(), bag);
  if (!bag || it == _reps.end()) return false;
  _reps.erase(it);
  return true;
}

bool KEL2DViewer::ReframeOn(float xmin, float xmax, float ymin, float ymax) {
  for (float v : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(v)) return false;
  // Strict comparisons keep both extents above zero, because ToPixel divides by them.
  if (!(xmin < xmax) || !(ymin < ymax)) return false;
  _frame = {xmin, xmax, ymin, ymax};
  return true;
}

void KEL2DViewer::Draw() {
  ++_drawCount;
  _drawnBags = static_cast<int>(_reps.size());
  _drawnPrimitives = 0;
  for (const KEL2DBagRep* bag : _reps)
    _drawnPrimitives += static_cast<int>(bag->GetLines().size() + bag->GetPolygons().size());
}

KELMathPoint2Df KEL2DViewer::ToPixel(const KELMathPoint2Df& p) const {
  const float sx = static_cast<float>(_width) / (_frame.xmax - _frame.xmin);
  const float sy = static_cast<float>(_height) / (_frame.ymax - _frame.ymin);
  // y is measured down from ymax: with the default frame and a 200 by 100 viewer, (0, 0.5) becomes
  // (100, 25).
  return {(p.x - _frame.xmin) * sx, (_frame.ymax - p.y) * sy};
}

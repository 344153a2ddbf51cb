#include "KELPatternVisu.h"

#include <typeinfo>

KELPatternVisu::~KELPatternVisu() = default;

int KELPatternVisu::IsEqual(const KELPatternVisu* a, const KELPatternVisu* b) const {
  if (!a || !b) return a == b ? 1 : 0;
  if (typeid(*a) != typeid(*b)) return 0;
  return a->SameAs(*b) ? 1 : 0;
}

bool KELHatchingPattern::SameAs(const KELPatternVisu& other) const {
  const auto& o = static_cast<const KELHatchingPattern&>(other);
  if (kind_ != o.kind_ || flag != o.flag || hatchings_.size() != o.hatchings_.size()) return false;
  for (std::size_t i = 0; i < hatchings_.size(); ++i) {
    const Hatching &x = hatchings_[i], &y = o.hatchings_[i];
    if (x.offset != y.offset || x.angle != y.angle || x.pitch != y.pitch || x.thickness != y.thickness ||
        x.lineType != y.lineType || x.color != y.color)
      return false;
  }
  return true;
}

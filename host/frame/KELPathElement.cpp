/*
 * Builds paths without null elements and walks them in either direction. Both walks share one
 * cursor, so starting one abandons the other, and a new path answers null until an Init call.
 */
#include "KELPathElement.h"

#include "KELIBuildPath.h"

KEL_IMPLEMENT_HOST_CLASS(KELPathElement, KELBaseUnknown);
KEL_REGISTER_INTERFACE(KELIBuildPath);

KELPathElement::KELPathElement(const KELBaseUnknown* leaf) {
  if (leaf) elements_.Append(KELBaseUnknown_var(const_cast<KELBaseUnknown*>(leaf)));
}

KELPathElement::KELPathElement(const KELListValKELBaseUnknown_var& rootToLeaf) {
  for (const auto& e : rootToLeaf)
    if (e) elements_.Append(e);
}

KELPathElement::~KELPathElement() = default;

KELBaseUnknown* KELPathElement::NextFatherElement() {
  if (cursor_ < 1 || cursor_ > elements_.Size()) return nullptr;
  // Answers, then steps: with three elements the cursor goes 3, 2, 1, and at 0 the next call gives
  // null.
  return elements_[cursor_--].get();
}

KELBaseUnknown* KELPathElement::NextChildElement() {
  if (cursor_ < 1 || cursor_ > elements_.Size()) return nullptr;
  return elements_[cursor_++].get();
}

KELBaseUnknown* KELPathElement::Search(const KELIID& iid) const {
  for (int i = elements_.Size(); i >= 1; --i) {
    if (KELOffersInterface(elements_[i].get(), iid)) return elements_[i].get();
  }
  return nullptr;
}

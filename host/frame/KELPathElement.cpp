/*
 * Stores a path as a counted list without null entries and walks it with one cursor shared by both
 * directions, so each walk must begin with its Init call.
 */
#include "KELPathElement.h"

#include "KELIBuildPath.h"

KEL_IMPLEMENT_HOST_CLASS(KELPathElement, KELBaseUnknown);
KEL_REGISTER_INTERFACE(KELIBuildPath);

KELPathElement::KELPathElement(const KELBaseUnknown* leaf) {
  if (leaf) _elements.Append(KELBaseUnknown_var(const_cast<KELBaseUnknown*>(leaf)));
}

KELPathElement::KELPathElement(const KELListValKELBaseUnknown_var& rootToLeaf) {
  for (const auto& e : rootToLeaf)
    if (e) _elements.Append(e);
}

KELPathElement::~KELPathElement() = default;

KELBaseUnknown* KELPathElement::NextFatherElement() {
  if (_cursor < 1 || _cursor > _elements.Size()) return nullptr;
  // The cursor names the element to answer next: from 3 it gives elements 3, 2, 1, then stops at
  // 0.
  return _elements[_cursor--].get();
}

KELBaseUnknown* KELPathElement::NextChildElement() {
  if (_cursor < 1 || _cursor > _elements.Size()) return nullptr;
  return _elements[_cursor++].get();
}

KELBaseUnknown* KELPathElement::Search(const KELIID& iid) const {
  for (int i = _elements.Size(); i >= 1; --i) {
    if (KELOffersInterface(_elements[i].get(), iid)) return _elements[i].get();
  }
  return nullptr;
}

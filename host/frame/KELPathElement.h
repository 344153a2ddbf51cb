// A path of objects from the root of a document down to a selected leaf. The path holds one
// reference on each element.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"

class KELPathElement : public KELBaseUnknown {
  KEL_DECLARE_CLASS
 public:
  // A one-element path.
  explicit KELPathElement(const KELBaseUnknown* leaf);
  // Elements from the root to the leaf.
  explicit KELPathElement(const KELListValKELBaseUnknown_var& rootToLeaf);
  ~KELPathElement() override;

  int GetSize() const { return _elements.Size(); }
  // 1-based, root first; no reference added.
  KELBaseUnknown* operator[](int i) const { return _elements[i].get(); }
  KELBaseUnknown* GetLeaf() const { return _elements.IsEmpty() ? nullptr : _elements[_elements.Size()].get(); }

  // Walk from the leaf up: the first NextFatherElement answers the leaf, the next its father, and
  // so on; null past the root. No reference added.
  void InitToLeafElement() { _cursor = _elements.Size(); }
  KELBaseUnknown* NextFatherElement();
  // Walk from the root down.
  void InitToTopElement() { _cursor = 1; }
  KELBaseUnknown* NextChildElement();
  // The element nearest to the leaf that offers the interface, or null. No reference added.
  KELBaseUnknown* Search(const KELIID& iid) const;

 private:
  KELListValKELBaseUnknown_var _elements;
  int _cursor = 0;
};

// Host collections, indexed from 1 like every host list.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "KELBaseUnknown.h"
#include "KELString.h"

template <class T>
class KELList {
 public:
  KELList() = default;
  KELList(std::initializer_list<T> init) : _v(init) {}

  int Size() const { return static_cast<int>(_v.size()); }
  bool IsEmpty() const { return _v.empty(); }
  void Append(const T& value) { _v.push_back(value); }
  void Append(T&& value) { _v.push_back(std::move(value)); }
  void Append(const KELList& other) { _v.insert(_v.end(), other._v.begin(), other._v.end()); }
  // Inserts before position i (1 … Size()+1).
  void InsertAt(int i, const T& value) { _v.insert(_v.begin() + (i - 1), value); }
  // 1-based access; the caller keeps the index in range.
  T& operator[](int i) { return _v[static_cast<std::size_t>(i - 1)]; }
  const T& operator[](int i) const { return _v[static_cast<std::size_t>(i - 1)]; }
  // Position of the first element equal to value, 0 when absent.
  int Locate(const T& value) const {
    auto it = std::find(_v.begin(), _v.end(), value);
    return it == _v.end() ? 0 : static_cast<int>(it - _v.begin()) + 1;
  }
  void RemovePosition(int i) { _v.erase(_v.begin() + (i - 1)); }
  // Removes the first element equal to value; answers its former position or 0.
  int RemoveValue(const T& value) {
    int i = Locate(value);
    if (i) RemovePosition(i);
    return i;
  }
  void RemoveAll() { _v.clear(); }
  // The values of a that b also holds, each once, into result (emptied first). The host builds
  // the result by putting each common value in front: it comes out in the reverse order of a.
  static void Intersection(const KELList& a, const KELList& b, KELList& result) {
    result.RemoveAll();
    for (const T& value : a)
      if (b.Locate(value) && !result.Locate(value)) result._v.insert(result._v.begin(), value);
  }
  void Reserve(int n) { _v.reserve(static_cast<std::size_t>(n)); }

  auto begin() { return _v.begin(); }
  auto end() { return _v.end(); }
  auto begin() const { return _v.begin(); }
  auto end() const { return _v.end(); }
  std::vector<T>& raw() { return _v; }
  const std::vector<T>& raw() const { return _v; }

  friend bool operator==(const KELList& a, const KELList& b) = default;

 private:
  std::vector<T> _v;
};

// Pointer collections hold no reference: whoever fills them says who owns the objects.
using KELRawCollPV = KELList<void*>;
using KELRawColldouble = KELList<double>;
using KELRawCollint = KELList<int>;
using KELListValKELString = KELList<KELString>;
using KELListValKELUnicodeString = KELList<KELUnicodeString>;
using KELListValKELBaseUnknown_var = KELList<KELBaseUnknown_var>;
using KELListValKELBaseUnknown_WR = KELList<KELBaseUnknown_WR>;
template <class T>
using KELListPtr = KELList<T*>;
class KELCommand;
using KELListPtrKELCommand = KELListPtr<KELCommand>;
class KELDialog;
using KELListPtrKELDialog = KELListPtr<KELDialog>;

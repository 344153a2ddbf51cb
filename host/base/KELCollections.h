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
  KELList(std::initializer_list<T> init) : v_(init) {}

  int Size() const { return static_cast<int>(v_.size()); }
  bool IsEmpty() const { return v_.empty(); }
  void Append(const T& value) { v_.push_back(value); }
  void Append(T&& value) { v_.push_back(std::move(value)); }
  void Append(const KELList& other) { v_.insert(v_.end(), other.v_.begin(), other.v_.end()); }
  // Inserts before position i (1 … Size()+1).
  void InsertAt(int i, const T& value) { v_.insert(v_.begin() + (i - 1), value); }
  // 1-based access; the caller keeps the index in range.
  T& operator[](int i) { return v_[static_cast<std::size_t>(i - 1)]; }
  const T& operator[](int i) const { return v_[static_cast<std::size_t>(i - 1)]; }
  // Position of the first element equal to value, 0 when absent.
  int Locate(const T& value) const {
    auto it = std::find(v_.begin(), v_.end(), value);
    return it == v_.end() ? 0 : static_cast<int>(it - v_.begin()) + 1;
  }
  void RemovePosition(int i) { v_.erase(v_.begin() + (i - 1)); }
  // Removes the first element equal to value; answers its former position or 0.
  int RemoveValue(const T& value) {
    int i = Locate(value);
    if (i) RemovePosition(i);
    return i;
  }
  void RemoveAll() { v_.clear(); }
  // The values of a that b also holds, each once, into result (emptied first). The host builds
  // the result by putting each common value in front: it comes out in the reverse order of a.
  static void Intersection(const KELList& a, const KELList& b, KELList& result) {
    result.RemoveAll();
    for (const T& value : a)
      if (b.Locate(value) && !result.Locate(value)) result.v_.insert(result.v_.begin(), value);
  }
  void Reserve(int n) { v_.reserve(static_cast<std::size_t>(n)); }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  std::vector<T>& raw() { return v_; }
  const std::vector<T>& raw() const { return v_; }

  friend bool operator==(const KELList& a, const KELList& b) = default;

 private:
  std::vector<T> v_;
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

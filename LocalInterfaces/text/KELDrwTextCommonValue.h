// The common value of a text property over a work list, and its status: the rule every text
// header reads its objects with. The first object gives the reference value; the scan stops at
// the first object whose value differs (mixed); otherwise the answers decide: any mixed answer
// gives mixed, all read-only gives read-only, all failed gives E_FAIL, anything else 0.
#pragma once
#include "KELCollections.h"
#include "KELIDrwTextProperties.h"
#include "KELTypes.h"

class KELDrwTextAnswerCount {
 public:
  void Count(HRESULT answer) {
    if (answer == KELStatusMixed)
      ++_mixed;
    else if (answer == KELStatusReadOnly)
      ++_readOnly;
    else if (FAILED(answer))
      ++_failed;
  }
  // The status once every one of the size objects was read and all agreed.
  long Status(int size) const {
    if (_mixed > 0) return KELStatusMixed;
    if (size > 0 && _readOnly == size) return KELStatusReadOnly;
    if (size > 0 && _failed == size) return E_FAIL;
    return KELStatusOK;
  }

 private:
  int _mixed = 0, _readOnly = 0, _failed = 0;
};

// How an object that offers no text properties is read.
enum class KELDrwTextWithoutInterface {
  // It is not counted and leaves the running value as it was (the values are the last read).
  Skipped,
  // It does not answer: its value is the start value and it counts as failed; every object is
  // read into a fresh start value.
  Fails,
};

// read(text, value) answers the getter's result; same(a, b) tells equal values. reference comes
// back as the value to show.
template <class T, class Read, class Same>
long KELDrwTextCommonValue(const KELRawCollPV& list, const T& start, T& reference, Read read, Same same,
                           KELDrwTextWithoutInterface without = KELDrwTextWithoutInterface::Skipped) {
  KELDrwTextAnswerCount count;
  const bool fresh = without == KELDrwTextWithoutInterface::Fails;
  auto readOne = [&](void* object, T& value) {
    if (fresh) value = start;
    KELIDrwTextProperties_var text(static_cast<KELBaseUnknown*>(object));
    if (text)
      count.Count(read(text.get(), value));
    else if (fresh)
      count.Count(E_FAIL);
  };
  reference = start;
  if (list.IsEmpty()) return KELStatusOK;
  readOne(list[1], reference);
  T running = start;
  for (int i = 2; i <= list.Size(); ++i) {
    readOne(list[i], running);
    if (!same(running, reference)) return KELStatusMixed;
  }
  return count.Status(list.Size());
}

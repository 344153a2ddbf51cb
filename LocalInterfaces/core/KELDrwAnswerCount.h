// Counting the answers of a work list's getters into one property status. Every header counts
// through this class; the policy names the rule its property follows, so that a difference
// between two headers is a named argument, never a loop of its own.
#pragma once
#include "KELTypes.h"

enum class KELDrwAnswerPolicy {
  // Texts and graphic attributes: a mixed answer gives mixed; with no modifiable answer, any
  // read-only one gives read-only (the failed objects cannot be written either), else every
  // object failed gives E_FAIL; a mixed read-only answer counts as neither.
  Text,
  // Placement: as Text, except that a mixed read-only answer counts both as mixed and as
  // read-only.
  Placement,
  // The property status services: 0 is a modifiable answer, 0x40201 a read-only one; any
  // modifiable answer makes the status modifiable (mixed when values differ), else any read-only
  // one makes it read-only (mixed read-only when they differ); with neither, E_NOTIMPL when an
  // object offered no interface, else E_FAIL.
  Full,
};

class KELDrwAnswerCount {
 public:
  explicit KELDrwAnswerCount(KELDrwAnswerPolicy policy = KELDrwAnswerPolicy::Text) : _policy(policy) {}

  void Count(HRESULT answer) {
    if (_policy == KELDrwAnswerPolicy::Full) {
      if (answer == KELStatusOK) ++_modifiable;
      else if (answer == KELStatusReadOnly) ++_readOnly;
      else if (FAILED(answer)) ++_failed;
      return;
    }
    const bool mixedReadOnly = answer == KELStatusMixedReadOnly;
    const bool countsBoth = _policy == KELDrwAnswerPolicy::Placement && mixedReadOnly;
    if (answer == KELStatusMixed || countsBoth) ++_mixed;
    if (answer == KELStatusReadOnly || countsBoth) ++_readOnly;
    if (FAILED(answer)) ++_failed;
  }

  // The status once size objects were read; differed tells that two values compared unequal.
  // An object that offers no interface for the property (counted by the Full policy only).
  void WithoutInterface() { ++_withoutInterface; }

  long Status(int size, bool differed = false) const {
    if (_policy == KELDrwAnswerPolicy::Full) {
      if (_modifiable > 0) return differed ? KELStatusMixed : KELStatusOK;
      if (_readOnly > 0) return differed ? KELStatusMixedReadOnly : KELStatusReadOnly;
      return _withoutInterface == 0 ? E_FAIL : E_NOTIMPL;
    }
    if (differed || _mixed > 0) return KELStatusMixed;
    if (size > 0 && _readOnly > 0 && _readOnly + _failed == size) return KELStatusReadOnly;
    if (size > 0 && _failed == size) return E_FAIL;
    return KELStatusOK;
  }

  int ReadOnly() const { return _readOnly; }
  int Modifiable() const { return _modifiable; }

 private:
  KELDrwAnswerPolicy _policy;
  int _mixed = 0, _readOnly = 0, _failed = 0, _modifiable = 0, _withoutInterface = 0;
};

// Writing a value into every object of a work list: the one loop every header writes with. An
// object that does not offer the interface is left alone; one that reports itself null (deleted,
// or taken out of its drawing without an announcement yet) is never written.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwWriteOutcome.h"
#include "KELTypes.h"

// No refresh after the write (the write itself refreshes, or the object has none).
struct KELDrwNoRefresh {
  template <class Interface>
  HRESULT operator()(Interface&) const {
    return S_OK;
  }
};

// Every object is written.
struct KELDrwAlways {
  bool operator()() const { return true; }
};

// write(itf) answers the setter's result, refresh(itf) the refresh's; the refresh follows every
// accepted write. While proceed() answers false the remaining objects are skipped, not tried.
template <class Interface, class Write, class Refresh = KELDrwNoRefresh, class Proceed = KELDrwAlways>
KELDrwWriteOutcome KELDrwWriteEach(const KELRawCollPV& list, Write write, Refresh refresh = {}, Proceed proceed = {}) {
  KELDrwWriteOutcome outcome;
  for (void* object : list) {
    if (!proceed()) continue;
    auto* unknown = static_cast<KELBaseUnknown*>(object);
    if (!unknown || unknown->IsNull()) continue;
    KELVar<Interface> itf(unknown);
    if (!itf) continue;
    ++outcome.tried;
    if (FAILED(write(*itf))) {
      ++outcome.refused;
      continue;
    }
    if (FAILED(refresh(*itf))) ++outcome.refreshFailed;
  }
  return outcome;
}

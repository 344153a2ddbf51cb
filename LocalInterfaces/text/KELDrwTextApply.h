// What every text header does when it applies its value: write it into each text of the work
// list and refresh the text, then tell whether the texts refused it; and bring another header of
// the toolbar up to date when a change here alters what that one shows.
#pragma once
#include "KELCollections.h"
#include "KELCommandHeader.h"
#include "KELDrwPropertiesHeader.h"
#include "KELIDrwTextProperties.h"
#include "KELKindCast.h"

// write(text) answers the setter's result. Objects without text properties, and every object
// while proceed() is false, are skipped and not counted. Answers true when every object's write
// or every object's refresh failed (an empty list counts as both): the control must then be
// brought back to what the texts hold.
template <class Write, class Proceed>
bool KELDrwTextWriteAll(const KELRawCollPV& list, Write write, Proceed proceed) {
  int writeFailures = 0, refreshFailures = 0;
  for (void* object : list) {
    if (!proceed()) continue;
    KELIDrwTextProperties_var text(static_cast<KELBaseUnknown*>(object));
    if (!text) continue;
    if (FAILED(write(*text))) ++writeFailures;
    if (FAILED(text->Refresh(0))) ++refreshFailures;
  }
  return writeFailures == list.Size() || refreshFailures == list.Size();
}

template <class Write>
bool KELDrwTextWriteAll(const KELRawCollPV& list, Write write) {
  return KELDrwTextWriteAll(list, write, [] { return true; });
}

// The header registered under id, when it is of that class, reads its objects again.
inline void KELDrwUpdateHeader(const char* id, const char* className) {
  KELCommandHeader* found = KELCommandHeader::GetHeaderFromList(id, 0);
  if (auto* header = KELKindCast<KELDrwPropertiesHeader>(found, className)) header->UpdateFromWorkList();
}

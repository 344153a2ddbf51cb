// Bringing another header of the toolbar up to date when a write through one header alters what
// that one shows (the strike-through after an underline, the other half of a table's alignment).
#pragma once
#include "KELCommandHeader.h"
#include "KELDrwPropertiesHeader.h"
#include "KELKindCast.h"

// The header registered under id, when it is of that class, reads its objects again.
inline void KELDrwUpdateHeader(const char* id, const char* className) {
  KELCommandHeader* found = KELCommandHeader::GetHeaderFromList(id, 0);
  if (auto* header = KELKindCast<KELDrwPropertiesHeader>(found, className)) header->UpdateFromWorkList();
}

/*
 * Passes the modes through to the header unchanged and keeps no copy.
 */
#include "KELDrwHdrDefines.h"

#include "KELCommandHeader.h"

void KELDrwHdrDefines::SetBasicModesOnHeader(KELCommandHeader* header, unsigned int modes) {
  if (header) header->SetBasicModes(modes);
}

// Header definitions of the drafting workbenches: the basic modes a workbench gives each header it
// places in a toolbar. The reference host keeps them on the header, where the frame reads them.
#pragma once

class KELCommandHeader;

class KELDrwHdrDefines {
 public:
  // Records the modes on the header; a null header is ignored.
  static void SetBasicModesOnHeader(KELCommandHeader* header, unsigned int modes);
};

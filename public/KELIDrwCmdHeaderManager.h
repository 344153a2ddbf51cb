// The per-editor registry of property headers, served on every editor.
#pragma once
#include "KELBaseUnknown.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELIDrwCmdHeaderManager : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwCmdHeaderManager, 0x5BDB2BD0, 0x8B8E, 0x4E15, 0x93, 0xDC, 0x11, 0x0A, 0x53, 0xC7, 0x15,
                        0xF8)
 public:
  virtual void AddHeader(KELBaseUnknown* header) = 0;
  virtual void RemoveHeader(KELBaseUnknown* header) = 0;
};
KEL_DECLARE_VAR(KELIDrwCmdHeaderManager);

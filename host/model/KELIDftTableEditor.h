// The editor of a drawing table: how the table lays out the texts of its cells.
#pragma once
#include "KELBaseUnknown.h"

class KELIDftTableEditor : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftTableEditor, 0x7A1C3E52, 0x0D4B, 0x4C6F, 0x9A, 0x21, 0x5E, 0x88, 0x3B, 0x0C, 0x64, 0x19)
 public:
  // 1 when the table ties the justification of its cells to the column of their anchor point
  // (changing one changes the other), else 0.
  virtual int IsAlignmentLinked() = 0;
};
KEL_DECLARE_VAR(KELIDftTableEditor);

// The table editor of the reference model's tables: a code extension of every element, which a
// table alone offers (KELDrwOffersTableEditor).
class KELDrwTableEditor : public KELIDftTableEditor {
  KEL_DECLARE_CLASS
 public:
  KELDrwTableEditor();
  int IsAlignmentLinked() override;

 protected:
  ~KELDrwTableEditor() override;
};

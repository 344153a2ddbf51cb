// A section title line of a property panel: the frame's title as a label, a space and a separator
// line, optionally after two hidden spacers.
#pragma once
#include "KELDlgFrame.h"
#include "KELDuiPropTBExport.h"

class KELDlgLabel;

class KEL_PROPTB_EXPORT KELDrwPropertiesTitle : public KELDlgFrame {
 public:
  // withSpacers not 0: two hidden separators come first.
  KELDrwPropertiesTitle(KELDialog* parent, const KELString& name, int withSpacers);
  ~KELDrwPropertiesTitle() override;
  // A frame is a node of the dialog tree, which cannot be shared between two objects.
  KELDrwPropertiesTitle(const KELDrwPropertiesTitle&) = delete;
  KELDrwPropertiesTitle& operator=(const KELDrwPropertiesTitle&) = delete;

  // The title label shows the text (the frame keeps its own title).
  void SetTitle(const KELUnicodeString& text);
  KELDlgLabel* GetTitleLabel() const { return _titleLabel; }

 private:
  KELDlgLabel* _titleLabel;  // a child of the frame, owned by the dialog tree
};

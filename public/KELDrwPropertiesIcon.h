// An icon cell of a property panel: the icon between two blank labels.
#pragma once
#include "KELDlgFrame.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwPropertiesIcon : public KELDlgFrame {
 public:
  KELDrwPropertiesIcon(KELDialog* parent, const KELString& name, const KELString& iconName);
  ~KELDrwPropertiesIcon() override;
  // A frame is a node of the dialog tree, which cannot be shared between two objects.
  KELDrwPropertiesIcon(const KELDrwPropertiesIcon&) = delete;
  KELDrwPropertiesIcon& operator=(const KELDrwPropertiesIcon&) = delete;
};

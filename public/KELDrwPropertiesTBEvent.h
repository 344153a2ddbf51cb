// Events dispatched on the current layout when objects were changed from a property toolbar.
// They carry nothing but their kind.
#pragma once
#include "KELDuiPropTBExport.h"
#include "KELNotification.h"

class KEL_PROPTB_EXPORT KELDrwPropertiesTBEvent : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwPropertiesTBEvent(int autoDelete = 0);
  ~KELDrwPropertiesTBEvent() override;
};

// Sent once per text by the toggles that change the text layout.
class KEL_PROPTB_EXPORT KELDrwTextPropertiesTBEvent : public KELDrwPropertiesTBEvent {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwTextPropertiesTBEvent(int autoDelete = 0);
  ~KELDrwTextPropertiesTBEvent() override;
};

// Sent by the dimension headers after they changed dimensions.
class KEL_PROPTB_EXPORT KELDrwDimDimensionTBEvent : public KELDrwPropertiesTBEvent {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwDimDimensionTBEvent(int autoDelete = 0);
  ~KELDrwDimDimensionTBEvent() override;
};

/*
 * Defines a notification for property toolbars and two more specific kinds derived from it. They
 * add no behaviour here beyond their own class identity, and each constructor passes autoDelete up
 * the chain to KELNotification.
 */
#include "KELDrwPropertiesTBEvent.h"

KEL_IMPLEMENT_CLASS(KELDrwPropertiesTBEvent, KELNotification);
KEL_IMPLEMENT_CLASS(KELDrwTextPropertiesTBEvent, KELDrwPropertiesTBEvent);
KEL_IMPLEMENT_CLASS(KELDrwDimDimensionTBEvent, KELDrwPropertiesTBEvent);

KELDrwPropertiesTBEvent::KELDrwPropertiesTBEvent(int autoDelete) : KELNotification(autoDelete) {}
KELDrwPropertiesTBEvent::~KELDrwPropertiesTBEvent() = default;
KELDrwTextPropertiesTBEvent::KELDrwTextPropertiesTBEvent(int autoDelete) : KELDrwPropertiesTBEvent(autoDelete) {}
KELDrwTextPropertiesTBEvent::~KELDrwTextPropertiesTBEvent() = default;
KELDrwDimDimensionTBEvent::KELDrwDimDimensionTBEvent(int autoDelete) : KELDrwPropertiesTBEvent(autoDelete) {}
KELDrwDimDimensionTBEvent::~KELDrwDimDimensionTBEvent() = default;

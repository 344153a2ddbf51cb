// The values a creation command takes from the property toolbars for its new object, as the
// controls show them or as they are stored for new objects (stored): written into a text, a
// dimension, a graphic object or an area fill. Stateless: every operation reads the headers of the
// single property toolbar manager. The automation interface on the editor serves them.
#pragma once
#include "KELIDrwPropTBManager.h"

class KELDrwCreationValues {
 public:
  // A script started from a document, or a macro replay, may not drive the toolbars unless the
  // macro recorder is on (the operations then answer E_ACCESSDENIED).
  static bool Refused();

  // Each answers 0, or E_FAIL when a value could not be applied (its header missing, its value
  // unreadable, or not enabled while styles decide).
  static HRESULT ApplyText(KELIDrwTextProperties* text, unsigned char refresh, unsigned char withSymbol, bool stored);
  static HRESULT ApplyDimension(KELIDrwDimDimension* dimension, unsigned char refresh, unsigned char withTolerance,
                                bool stored);
  static HRESULT FillGraphic(KELVisPropertiesValues& values, int propertyType, bool stored);
  static HRESULT ApplyGraphic(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                              unsigned char dispatch, bool stored);
  static HRESULT ApplyPattern(KELIDrwPattern* pattern, unsigned char refresh, bool stored);
};

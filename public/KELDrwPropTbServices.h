// The factory of the property headers: a workbench asks it for each control of its property
// toolbars by key ("DrwBold", "DrwFontName", …) and places the header it answers in a toolbar.
#pragma once
#include "KELBaseUnknown.h"
#include "KELDuiPropTBExport.h"
#include "KELString.h"

class KELCommandHeader;
class KELDrwPropTbValues;

class KEL_PROPTB_EXPORT KELDrwPropTbServices {
 public:
  // The workshop context of the values holder the headers get (KELDrwPropTbValues::WksContext).
  using WksType = int;

  // Makes the shared values holder of the context.
  explicit KELDrwPropTbServices(WksType wksType);
  virtual ~KELDrwPropTbServices();
  KELDrwPropTbServices(const KELDrwPropTbServices&) = delete;
  KELDrwPropTbServices& operator=(const KELDrwPropTbServices&) = delete;

  // A header with a values holder of its own (the drafting context); null for an unknown key.
  static KELCommandHeader* CreatePropHeader(const KELString& key, unsigned int modes);
  // A header sharing this object's values holder; null for an unknown key.
  KELCommandHeader* CreateWksPropHeader(const KELString& key, unsigned int modes);

  KELDrwPropTbValues* GetValues() const { return _values; }

  // The factory's keys in the order they are tested (index from 0), and the toolbar each belongs
  // to ("style", "text", "placement", "dimension", "graphic"); null past the last.
  static const char* GetKey(int index);
  static const char* GetKeyToolbar(int index);

 private:
  static KELCommandHeader* Create(const KELString& key, unsigned int modes, KELDrwPropTbValues* values);

  KELVar<KELDrwPropTbValues> _values;
};

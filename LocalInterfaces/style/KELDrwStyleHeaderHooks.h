// What the property toolbar manager and the header registry ask of the style header
// ("DrwStyle"), which the manager refreshes apart from the other headers.
#pragma once
#include "KELCollections.h"
#include "KELIDftDocument.h"
#include "KELString.h"

class KELDrwPropertiesHeader;

class KELDrwStyleHeaderHooks {
 public:
  // The style header: the header "DrwStyle" of the host's header list when it is of class
  // "KELDrwHeaderStyleR11"; null otherwise. asHeader, when given, receives it as a property
  // header (null with it).
  // Usage: if (KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find()) style->ShowCurrentStyle();
  static KELDrwStyleHeaderHooks* Find(KELDrwPropertiesHeader** asHeader = nullptr);

  virtual void ShowCurrentStyle() = 0;
  virtual unsigned char IsCreationWithoutStyle() = 0;
  // The style-mode flag: the drawing's style manager holds styles.
  virtual unsigned char HasStyles() = 0;
  virtual long GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) = 0;
  virtual void PropagateStyle(const KELUnicodeString& name, const KELUnicodeString& type,
                              const unsigned char& update) = 0;
  virtual long ReloadCurrentStyle() = 0;
  virtual unsigned char IsUserDefaultMode() = 0;
  virtual long GetCurrentStyleName(const KELUnicodeString& type, const KELUnicodeString& nameFilter,
                                   KELUnicodeString& name) = 0;
  virtual long RestrictStylesToTypeAndNames(const KELUnicodeString& type, const KELListValKELUnicodeString& names,
                                            const unsigned char& force) = 0;
  virtual long RestrictStylesToTypes(const KELListValKELUnicodeString& types, const KELUnicodeString& name,
                                     const unsigned char& force) = 0;
  virtual long RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                                    const unsigned char& force) = 0;
  // The drawing's standard remembered for the look-ups (a weak reference; null clears it).
  virtual void SetCachedStandard(KELIDftStandard* standard) = 0;
  virtual KELBaseUnknown* GetCachedStandard() = 0;

 protected:
  ~KELDrwStyleHeaderHooks() = default;
};

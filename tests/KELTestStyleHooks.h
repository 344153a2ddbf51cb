// What the test fakes of the style header answer when a test does not care: no styles to
// restrict, no current style, no standard remembered. A fake overrides what its tests watch.
#pragma once
#include "KELDrwStyleHeaderHooks.h"

class KELTestStyleHooks : public KELDrwStyleHeaderHooks {
 public:
  void ShowCurrentStyle() override {}
  unsigned char IsCreationWithoutStyle() override { return 0; }
  unsigned char HasStyles() override { return 1; }
  long GetSelectedStyle(KELUnicodeString&, KELUnicodeString&) override { return 0; }
  void PropagateStyle(const KELUnicodeString&, const KELUnicodeString&, const unsigned char&) override {}
  long ReloadCurrentStyle() override { return 0; }
  unsigned char IsUserDefaultMode() override { return 0; }
  long GetCurrentStyleName(const KELUnicodeString&, const KELUnicodeString&, KELUnicodeString&) override { return 0; }
  long RestrictStylesToTypeAndNames(const KELUnicodeString&, const KELListValKELUnicodeString&,
                                    const unsigned char&) override {
    return 0;
  }
  long RestrictStylesToTypes(const KELListValKELUnicodeString&, const KELUnicodeString&,
                             const unsigned char&) override {
    return 0;
  }
  long RestrictStylesToType(const KELUnicodeString&, const KELUnicodeString&, const unsigned char&) override {
    return 0;
  }
  void SetCachedStandard(KELIDftStandard*) override {}
  KELBaseUnknown* GetCachedStandard() override { return nullptr; }

 protected:
  ~KELTestStyleHooks() = default;
};

// The font name combo of the text properties toolbar: the fonts the drafting standard allows,
// the font shared by the selected texts, and the font of the texts created next.
#pragma once
#include "KELDrwComboHeader.h"

class KELDrwFontList;

class KELDrwHeaderFontName : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderFontName(KELDrwPropTbValues* values);
  ~KELDrwHeaderFontName() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;
  void SetComboList(unsigned char dropped) override;

  // The selected line's font, else the current font name; answers the status.
  long GetSelectedValue(KELUnicodeString& name);
  // The current font name; answers the status.
  long GetStoredValue(KELUnicodeString& name);
  // Selects the font (the standard's default for an empty name) without notification; applyNow
  // also applies it. Answers 0.
  int SetValue(const KELUnicodeString& name, int applyNow);

  // The default font of the standard, as the last reset of any font name header read it.
  static const KELUnicodeString& GetStdDefaultFontName();

 private:
  KELUnicodeString _fontName;
  KELDrwFontList* _fontList = nullptr;
};

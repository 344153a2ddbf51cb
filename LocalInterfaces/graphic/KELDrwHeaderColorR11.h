// The colour combo of the graphic properties toolbar: the colour of the selected lines and
// points, or the colour of those created next.
#pragma once
#include "KELDrwComboColorHeader.h"

class KELDrwHeaderColorR11 : public KELDrwComboColorHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderColorR11(KELDrwPropTbValues* values);
  ~KELDrwHeaderColorR11() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification(void* combo) override;

  // The colour the combo header keeps, alpha 255; answers the status.
  long GetSelectedValue(unsigned int* red, unsigned int* green, unsigned int* blue, unsigned int* alpha);
  // The creation colour; answers the status.
  long GetStoredValue(unsigned int* red, unsigned int* green, unsigned int* blue, unsigned int* alpha);
  // Selects the colour and makes it the creation colour (alpha is not used); applyNow also applies it.
  int SetValue(unsigned int red, unsigned int green, unsigned int blue, unsigned int alpha, int applyNow);

  // The colour every colour header starts with: black, or white when the active view's drafting
  // standard has a sheet colour for views other than black (toolbars of the layout context).
  static void GetDefaultColor(unsigned int& red, unsigned int& green, unsigned int& blue);

 private:
  unsigned int _creation[4];
};

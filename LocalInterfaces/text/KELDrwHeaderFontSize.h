// The font size combo of the text properties toolbar: the sizes of the drafting standard and a
// typed size, shown in the drawing's length unit and kept in millimetres.
#pragma once
#include "KELDrwComboHeader.h"

class KELDrwHeaderFontSize : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderFontSize(KELDrwPropTbValues* values);
  ~KELDrwHeaderFontSize() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;
  void GetComboModifyNotification(void* combo) override;
  // Lengths with their unit while the list is dropped down, plain numbers while it is closed.
  void SetComboList(unsigned char dropped) override;
  void ResetComboList(int& previousUnit) override;

  // The selected line's size, else the field's number, in millimetres; answers the status.
  long GetSelectedValue(double& size);
  // The current font size (millimetres); answers the status.
  long GetStoredValue(double& size);
  // Selects the line of that size (millimetres) without notification, made for a size within the
  // range that has none, and makes it the current font size. applyNow also applies it.
  int SetValue(double size, int applyNow);

  static double GetStdDefaultFontSize();

 private:
  // Between millimetres and the value the combo holds in its current unit.
  double ToShown(double millimetres) const;
  double ToMillimetres(double shown) const;
  // Makes every line again for the current unit from its size read as it was shown with the unit
  // kind and length unit given, keeping the selected index.
  void RebuildLines(KELDrwComboHeaderUnit fromUnit, int fromLengthUnit);

  double _fontSize;
};

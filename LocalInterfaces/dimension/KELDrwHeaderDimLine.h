// The dimension line box of the dimension toolbar: a line in one part, in two parts, a leader in
// one part, in two parts. Only the shapes every selected dimension can take are enabled; a
// chosen shape goes to each dimension that can take it, or becomes the creation shape.
#pragma once
#include "KELDrwIconBoxHeader.h"

class KELIDrwDimDimension;

class KELDrwHeaderDimLine : public KELDrwIconBoxHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderDimLine(KELDrwPropTbValues* values);
  ~KELDrwHeaderDimLine() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetIBoxSelectNotification(int index) override;
  void GetShortHelpMessages(KELListValKELUnicodeString& messages) override;

  // Selects the shape (0 to 3) without notification and makes it the creation shape; applyNow
  // also applies it. Answers 0.
  int SetValue(int shape, int applyNow);
  // The selected shape (-1 for none); answers the status.
  long GetSelectedValue(int& shape);
  // The shape of the dimensions created next; answers the status.
  long GetStoredValue(int& shape);
  // The shape a dimension's line has (0 when it has no line or does not tell).
  static int ShapeOf(KELIDrwDimDimension* dimension);
  // The same, with the answer of the read.
  static HRESULT ReadShape(KELIDrwDimDimension* dimension, int& shape);

 private:
  // Buttons in the neutral state take the enabled one again.
  void EnableNeutralButtons();
  // Gives a dimension the shape when it can take it (S_FALSE when it cannot); the dimension is
  // placed again for its new line.
  static HRESULT WriteShape(KELIDrwDimDimension& dimension, int shape);
  int _shape = 0;
};

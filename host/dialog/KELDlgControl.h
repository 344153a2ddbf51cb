// The value controls of the dialog toolkit (combos, spinners). A control with a unit keeps its
// numbers in the model's space (MKS for lengths and angles) and remembers the unit code and the
// precision it shows them with; the reference toolkit draws nothing, so the numbers a user enters
// are taken in that same space. Setters called with notify flag 0 publish nothing.
#pragma once
#include <vector>

#include "KELDialog.h"

// Unit code of the toolkit for a plain number.
inline constexpr int KELDlgNoUnitCode = 121;

class KELDlgControl : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgControl(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgControl() override;

  void SetUnit(int unitCode, int notify = 1);
  int GetUnit() const { return unit_; }
  // Number of decimals shown (negative values count as 0).
  void SetPrecision(int precision, int notify = 1);
  int GetPrecision() const { return precision_; }
  void SetVisibleTextWidth(int width) { visibleTextWidth_ = width; }
  int GetVisibleTextWidth() const { return visibleTextWidth_; }

  // A number as the control shows it: fixed notation with the control's precision.
  KELUnicodeString FormatNumber(double value) const;
  // Reads a number the way a user writes it (the local decimal character, or '.'); false when the
  // text is not a number.
  static bool ParseNumber(const KELUnicodeString& text, double& value);

 protected:
  // Whether the user can act on the control (shown and not disabled).
  bool AcceptsUser() const;
  void Publish(KELNotification& n) { DispatchCallbacks(&n); }

 private:
  int unit_ = KELDlgNoUnitCode;
  int precision_ = 3;
  int visibleTextWidth_ = 0;
};

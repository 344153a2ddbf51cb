// The attribute combos of the dialog toolkit: frames holding a combo (GetCombo) whose lines are
// graphic attributes. The user picks a line in the inner combo, which publishes its select
// notification. The frame's sensitivity reaches the inner combo, as a frame's reaches what it
// holds; the inner combo can then be given a sensitivity of its own.
#pragma once
#include <vector>

#include "KELDlgCombo.h"
#include "KELDlgFrame.h"

class KELComboAttribute : public KELDlgFrame {
  KEL_DECLARE_CLASS
 public:
  ~KELComboAttribute() override;
  // The inner combo, named "combo", a pick list (nothing can be typed into it).
  KELDlgCombo* GetCombo() const { return _combo; }
  void SetSensitivity(unsigned long sensitivity) override;
  // The presentation options given at construction; the reference toolkit draws nothing and only
  // keeps them.
  const std::vector<int>& GetOptions() const { return _options; }

 protected:
  KELComboAttribute(KELDialog* father, const KELString& name, unsigned long style, std::vector<int> options);

 private:
  KELDlgCombo* _combo;
  std::vector<int> _options;
};

// An attribute combo whose lines are numbered attributes (line types, point types, thicknesses):
// it is set and read by number.
class KELComboNumbered : public KELComboAttribute {
  KEL_DECLARE_CLASS
 public:
  ~KELComboNumbered() override;
  // Selects the line of that number (no notification); a number no line has clears the
  // selection, so that the combo never shows another value than the one it was given.
  void SetSelect(unsigned int number);
  // The number of the selected line, -1 when none is selected.
  int GetSelect() const;
  // The line of a number, -1 when no line has it.
  int FindLine(unsigned int number) const;
  unsigned int GetNumber(int line) const;
  int GetNumberCount() const { return static_cast<int>(_numbers.size()); }

 protected:
  KELComboNumbered(KELDialog* father, const KELString& name, unsigned long style, std::vector<int> options);
  // Adds a line for the attribute of that number.
  void AddNumbered(unsigned int number, const KELUnicodeString& text, const KELString& icon);

 private:
  std::vector<unsigned int> _numbers;
};

// The line-type combo of the dialog toolkit: the standard line types 1 to 7, then the extra
// types the owner adds.
#pragma once
#include "KELComboAttribute.h"

class KELComboDashed : public KELComboNumbered {
  KEL_DECLARE_CLASS
 public:
  static constexpr unsigned int StandardTypeCount = 7;
  // initial: the line type selected at first; options: the host's presentation options.
  KELComboDashed(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial, int options);
  ~KELComboDashed() override;
  // Adds an extra line type shown by the named resource, under the number given, or under the
  // next free number when 0 (the first extra type is 8). Answers the number, or 0 when the number
  // is taken or the name is empty (nothing added).
  unsigned int AddOtherType(const KELString& name, unsigned int number);
};

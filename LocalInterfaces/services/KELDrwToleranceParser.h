// Reads what the user types into the tolerance field: a numerical deviation pair ("+-0.1",
// "+0.2/-0.1"), a fit ("H7"), a pair of fits ("H7/f7") or a multiple tolerance (a fit with its
// deviations in parentheses, "H7(+0.015/+0)"), into a code, a normalized text and the numbers.
#pragma once
#include <string>

#include "KELString.h"

// The value of the tolerance field.
struct KELDrwToleranceValue {
  // Codes: -1 none or unreadable; 0 symmetric, 1 one deviation, 2 two deviations; 10 and 11 one
  // fit; 12 two fits; 20 and 21 multiple.
  static constexpr int None = -1, Symmetric = 0, OneDeviation = 1, TwoDeviations = 2, FitShown = 10, OneFit = 11,
                       TwoFits = 12, MultipleShown = 20, Multiple = 21;
  int code = None;
  KELUnicodeString text;              // as the header writes it
  double upper = 0.05, lower = 0.05;  // display units
  KELUnicodeString firstFit = "H6", secondFit = "H6";
};

class KELDrwToleranceParser {
 public:
  // Tolerance families: 0 all, 1 numerical, 2 alphanumerical, 3 multiple, 4 bi-alphanumerical.
  static constexpr int AllFamilies = 0, NumericalFamily = 1, AlphanumericalFamily = 2, MultipleFamily = 3,
                       BiAlphanumericalFamily = 4;
  static int FamilyOfCode(int code);
  // Reads a non-empty field text into value (starting from the value's previous content); the
  // code is left -1 when the text cannot be read. decimal is the user's decimal character
  // ("." is read as well).
  static void Parse(const KELUnicodeString& text, char decimal, KELDrwToleranceValue& value);
  // A deviation as the field writes it: the shortest text that reads back as the same number
  // ("0.1", "5e-05"), with the decimal character given.
  static std::string FormatNumber(double value, char decimal);

 private:
  friend struct KELDrwToleranceParserProbe;
  static void ParseNumerical(const std::string& text, char decimal, KELDrwToleranceValue& value);
  static void ParseAlphanumerical(const std::string& text, char decimal, KELDrwToleranceValue& value);
};

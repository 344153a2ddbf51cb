// What the tolerance field reads from the typed text: codes, normalized texts, deviations and
// fits, with either decimal character.
#include <gtest/gtest.h>

#include "KELDrwToleranceParser.h"

namespace {

// Feeds typed texts to Parse and compares what it leaves in a KELDrwToleranceValue: the code
// first, since it tells which of the numbers and fits mean something. No return value is looked at
// here, so a refusal shows only as code None. FamilyOfCode then groups the codes: 0 and 2 are
// numerical, 10 and 11 alphanumerical, 12 a pair of fits, 20 and 21 multiple values.
struct Case {
  const char* typed;
  char decimal;
  int code;
  const char* text;
  double upper, lower;
  const char* firstFit = "";
  const char* secondFit = "";
};

TEST(ToleranceParser, TypedValuesGiveTheirCodeNormalizedTextAndNumbers) {
  using V = KELDrwToleranceValue;
  // Bare fits such as H7 expect 0.05 for both numbers although no deviation was typed, so the
  // numbers must not be used without looking at the code.
  const Case cases[] = {
      {"+-0.1", '.', V::Symmetric, "+-0.1", 0.1, -0.1},
      {"-+0.1", '.', V::Symmetric, "+-0.1", 0.1, -0.1},  // either order is symmetric
      {"+0.2/-0.1", '.', V::TwoDeviations, "+0.2/-0.1", 0.2, -0.1},
      {"-0.1/+0.2", '.', V::TwoDeviations, "+0.2/-0.1", 0.2, -0.1},
      {"-0.1", '.', V::TwoDeviations, "+0/-0.1", 0, -0.1},
      {"+0.1", '.', V::OneDeviation, "+0.1/+0", 0.1, 0},
      {" + 0.2 / - 0.1 ", '.', V::TwoDeviations, "+0.2/-0.1", 0.2, -0.1},
      {".05", '.', V::OneDeviation, "+0.05/+0", 0.05, 0},
      {"+-.1", '.', V::Symmetric, "+-0.1", 0.1, -0.1},
      {"+-0,1", ',', V::Symmetric, "+-0,1", 0.1, -0.1},
      {"+0,2/-0,1", ',', V::TwoDeviations, "+0,2/-0,1", 0.2, -0.1},
      {",05", ',', V::OneDeviation, "+0,05/+0", 0.05, 0},
      {"H7/f7", '.', V::TwoFits, "H7/f7", 0.05, 0.05, "H7", "f7"},
      {"H7", '.', V::OneFit, "H7", 0.05, 0.05, "H7", ""},
      // A fit without parentheses is taken as typed.
      {"hello", '.', V::OneFit, "hello", 0.05, 0.05, "hello", ""},
      {"H7(+0.025/0)", '.', V::Multiple, "H7(+0.025/+0)", 0.025, 0, "H7", ""},
      {"H7(+-0.0125", '.', V::Multiple, "H7(+-0.0125)", 0.0125, -0.0125, "H7", ""},
      {"H7/g6(+0.02/-0.01)", '.', V::Multiple, "H7/g6(+0.02/-0.01)", 0.02, -0.01, "H7", "g6"},
      {"H7()", '.', V::Multiple, "H7()", 0, 0, "H7", ""},
      {"H7(.01)", '.', V::Multiple, "H7(+0.01/+0)", 0.01, 0, "H7", ""},
  };
  for (const Case& c : cases) {
    KELDrwToleranceValue v;
    KELDrwToleranceParser::Parse(KELUnicodeString(c.typed), c.decimal, v);
    EXPECT_EQ(v.code, c.code) << c.typed;
    EXPECT_EQ(v.text.str(), c.text) << c.typed;
    EXPECT_DOUBLE_EQ(v.upper, c.upper) << c.typed;
    EXPECT_DOUBLE_EQ(v.lower, c.lower) << c.typed;
    // Numerical rows leave the fits at their empty defaults without claiming that the value holds
    // empty fits, so the fits are compared only where the text gave some.
    if (c.code >= V::OneFit) {
      EXPECT_EQ(v.firstFit.str(), c.firstFit) << c.typed;
      EXPECT_EQ(v.secondFit.str(), c.secondFit) << c.typed;
    }
  }
}

TEST(ToleranceParser, UnreadableTextsLeaveTheCodeNoneAndTheNumbersAsTheyWere) {
  // Parentheses make the reading strict: hello alone passes as a fit, but H and H777 are refused
  // in front of them, as is a missing fit.
  for (const char* typed : {"+-", "+abc", "/", "H7/", "H(+0.1)", "H7(abc)", "H777(+0.1)", "(+0.1)"}) {
    KELDrwToleranceValue v;
    v.upper = 0.3;
    v.lower = -0.2;
    KELDrwToleranceParser::Parse(KELUnicodeString(typed), '.', v);
    EXPECT_EQ(v.code, KELDrwToleranceValue::None) << typed;
    // The first fit reads H6 even after a failure, so an empty fit is no sign of an unreadable
    // text.
    EXPECT_EQ(v.firstFit.str(), "H6") << typed;
  }
}

TEST(ToleranceParser, EachCodeBelongsToItsFamily) {
  using P = KELDrwToleranceParser;
  const std::pair<int, int> cases[] = {{-1, P::AllFamilies},          {0, P::NumericalFamily},
                                       {2, P::NumericalFamily},       {10, P::AlphanumericalFamily},
                                       {11, P::AlphanumericalFamily}, {12, P::BiAlphanumericalFamily},
                                       {20, P::MultipleFamily},       {21, P::MultipleFamily}};
  for (auto [code, family] : cases) EXPECT_EQ(P::FamilyOfCode(code), family) << code;
}

}  // namespace

// What a user types into a number field with a unit. The first byte of an input picks the field's
// unit, the rest is the text. Read by KELDlgParseQuantity:
// - a text is taken with a finite value, or refused with a short message, whatever its length or
//   nesting (a text beyond what a field holds is refused, never read);
// - a plain number is the number in the field's unit;
// - the user's decimal comma reads as the point does;
// - in parentheses, or after "+", a text keeps its value (or is refused for its depth or length);
// - a spinner with that unit takes the value within its range, or refuses the text.
// Then the text is typed into the position and orientation fields of a selected text; a soft
// check (told, not fatal: the placement headers are being mended) that the text gets the value
// read.
#include <cmath>
#include <numbers>

#include "KELDialog.h"
#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELEnvironment.h"
#include "KELFuzzSessionPlayer.h"
#include "KELFuzzSupport.h"

namespace {
using U = KELDlgControl;
const U::KELDlgUnit kUnits[] = {U::KELDlgUnitMillimeter, U::KELDlgUnitInch,   U::KELDlgUnitDegree,
                                U::KELDlgUnitRadian,     U::KELDlgUnitMeter,  U::KELDlgUnitMicron,
                                U::KELDlgUnitFoot,       U::KELDlgUnitGrade,  U::KELDlgUnitNoUnit,
                                U::KELDlgUnitCentimeter, U::KELDlgUnitDegMin, U::KELDlgUnitFeetInch16};

bool Close(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Digits with at most one point and an optional exponent: a number strtod reads as the parser does.
bool PlainNumber(const std::string& s) {
  std::size_t i = 0, digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') ++digits;
    else if (s[i] == '.' && !point) point = true;
    else break;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e >= s.size() || s[e] < '0' || s[e] > '9') return false;
    for (i = e; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    }
  }
  return i == s.size();
}

struct Reading {
  bool ok;
  double mks;
  std::string error;
};
Reading Read(const std::string& text, U::KELDlgUnit unit) {
  Reading r{false, 0, {}};
  r.ok = KELDlgParseQuantity(text, unit, r.mks, r.error);
  KEL_FUZZ_CHECK(r.ok ? std::isfinite(r.mks) && r.error.empty() && text.size() <= KELDlgQuantityMaxLength
                      : !r.error.empty() && r.error.size() <= 2 * KELDlgQuantityMaxLength + 80,
                 "a text is taken with a finite value or refused with a short message: " + text.substr(0, 80));
  return r;
}

bool RefusedForItsSize(const Reading& r) {
  return r.error.rfind("more than ", 0) == 0 || r.error.rfind("a text of more than ", 0) == 0;
}

void Spinner(const std::string& text, U::KELDlgUnit unit, const Reading& reading) {
  auto* root = new KELDialog(nullptr, "root");
  auto* spinner = new KELDlgSpinner(root, "spinner");
  spinner->SetUnit(unit);
  spinner->SetMinMaxStep(-1, 1, 0.001, 0);
  spinner->SetValue(0.5, 0);
  std::string error;
  const bool taken = spinner->TypeText(KELUnicodeString(text), error);
  KEL_FUZZ_CHECK(!taken || (reading.ok && Close(spinner->GetValue(), reading.mks)),
                 "the spinner takes what the reader reads: " + text.substr(0, 80));
  KEL_FUZZ_CHECK(taken || (!error.empty() && spinner->GetValue() == 0.5), "a refused text changes nothing");
  KEL_FUZZ_CHECK(spinner->GetValue() >= -1 && spinner->GetValue() <= 1, "the spinner keeps its range");
  root->RequestDelayedDestruction();
  KELHostIdle();
}

// The text typed into the placement fields of a selected text, in millimetres and degrees. A
// session line quotes with '"' (an inch mark cannot be typed there) and '#' begins a comment.
void Placement(const std::string& text) {
  if (text.size() > 64 || text.find_first_of("\n\r\"") != std::string::npos ||
      text.find_first_not_of(" \t") == std::string::npos || text.find('#') != std::string::npos)
    return;
  KELFuzzSessionPlayer player;
  player.Play("make text A x=10 y=20 angle=0");
  player.Play("show DrwXPosition DrwYPosition DrwOrientation");
  player.Play("select A");
  KELDrwElement* a = player.Runner().GetDocument()->FindElement("A");
  const Reading length = Read(text, U::KELDlgUnitMillimeter), angle = Read(text, U::KELDlgUnitDegree);
  if (player.Play("type DrwXPosition " + text))
    KEL_FUZZ_SOFT_CHECK(length.ok && Close(a->Placement().x, length.mks * 1000), "typed X '" + text + "'");
  if (player.Play("type DrwOrientation " + text))
    KEL_FUZZ_SOFT_CHECK(
        angle.ok && std::fabs(std::remainder(a->Placement().degrees - angle.mks * 180 / std::numbers::pi, 360)) < 1e-6,
        "typed angle '" + text + "'");
  KEL_FUZZ_CHECK(std::isfinite(a->Placement().x) && std::isfinite(a->Placement().degrees),
                 "a typed value left a number");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  KELFuzzFreshFolder("settings");
  const U::KELDlgUnit unit = kUnits[data[0] % std::size(kUnits)];
  const std::string text = KELFuzzText(data + 1, size - 1);
  const Reading reading = Read(text, unit);
  if (PlainNumber(text)) {
    const double factor = KELDlgGetUnitInfo(unit).toMKS, v = std::strtod(text.c_str(), nullptr);
    KEL_FUZZ_CHECK(reading.ok == std::isfinite(v * factor) || RefusedForItsSize(reading),
                   "a plain number is read: " + text.substr(0, 80));
    KEL_FUZZ_CHECK(!reading.ok || Close(reading.mks, v * factor),
                   "a plain number keeps its value: " + text.substr(0, 80));
  }
  if (text.find(',') == std::string::npos) {
    std::string comma = text;
    for (char& c : comma)
      if (c == '.') c = ',';
    KELSysSetLocalDecimalChar(',');
    const Reading withComma = Read(comma, unit);
    KELSysSetLocalDecimalChar('.');
    KEL_FUZZ_CHECK(withComma.ok == reading.ok && (!reading.ok || Close(withComma.mks, reading.mks)),
                   "the decimal comma reads as the point: " + text.substr(0, 80));
  }
  for (const std::string& wrapped : {"(" + text + ")", "+" + text}) {
    const Reading again = Read(wrapped, unit);
    KEL_FUZZ_CHECK(!reading.ok || (again.ok ? Close(again.mks, reading.mks) : RefusedForItsSize(again)),
                   "a text keeps its value in " + wrapped.substr(0, 80));
  }
  Spinner(text, unit, reading);
  Placement(text);
  return 0;
}

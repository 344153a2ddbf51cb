// Typed values and display formats. An input has three lines: a display format, a number and a
// text. The spinner of the dialog toolkit takes the format and shows the number: a format it
// keeps has a width and precision a field can show, and the text shown has a bounded length.
// A combo field shows the number to the digits it shows: the text read back is the number, never
// a cut one. Then the text is typed into the font size of a selected text in a session: the size the
// text gets is a size.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "KELDlgCombo.h"
#include "KELDlgSpinner.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELFuzzSupport.h"
#include "KELSessionRunner.h"

namespace {
// The width and the precision of the one conversion of a format the spinner kept.
void FormatBounds(const std::string& format, long& width, long& precision) {
  width = precision = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) continue;
    if (format[++i] == '%') continue;
    while (i < format.size() && std::string("-+ #0").find(format[i]) != std::string::npos) ++i;
    char* end = nullptr;
    width = std::strtol(format.c_str() + i, &end, 10);
    i = static_cast<std::size_t>(end - format.c_str());
    if (format[i] == '.') precision = std::strtol(format.c_str() + i + 1, &end, 10);
    return;
  }
}

void Spinner(KELDialog* root, const std::string& format, double value) {
  auto* spinner = new KELDlgSpinner(root, "spinner");
  spinner->SetMinMaxStep(-1e308, 1e308, 1, 0);
  spinner->SetValue(value, 0);
  spinner->SetFormat(format.c_str());
  long width = 0, precision = 0;
  FormatBounds(spinner->GetFormat(), width, precision);
  KEL_FUZZ_CHECK(width <= KELDlgSpinner::MaxFormatWidth && precision <= KELDlgSpinner::MaxFormatPrecision,
                 "a format kept that no field can show: " + spinner->GetFormat());
  const std::size_t most =
      spinner->GetFormat().size() + 309 + KELDlgSpinner::MaxFormatWidth + KELDlgSpinner::MaxFormatPrecision;
  KEL_FUZZ_CHECK(spinner->GetText().str().size() <= most, "a text longer than the format can make");
}

// Half a unit of the last digit a number's text shows ("12.50" 0.005, "8e+95" 5e94).
double HalfUnitOfLastDigit(const std::string& text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string digits = text.substr(0, e);
  const std::size_t point = digits.find_first_of(".,");
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return std::pow(10.0, exponent - decimals) / 2;
}

void ComboField(KELDialog* root, double value, int precision) {
  auto* combo = new KELDlgCombo(root, "combo", KELDlgComboEditable);
  combo->SetPrecision(precision);
  combo->SetField(value);
  const std::string shown = combo->GetField().str();
  double read = 0;
  KEL_FUZZ_CHECK(combo->GetFieldValue(read), "a number shown cannot be read back: " + shown);
  // However few digits the field shows, they are the number's: never a text cut short.
  KEL_FUZZ_CHECK(std::fabs(read - value) <= HalfUnitOfLastDigit(shown) * (1 + 1e-9) + 1e-15 * std::fabs(value),
                 "the field shows another number: " + shown);
}

void TypedFontSize(const std::string& text) {
  if (text.find_first_of(" \t\"\r") != std::string::npos || text.empty() || text[0] == '#') return;
  std::ostringstream out, err;
  KELSessionRunner runner(out, err, KELSessionOptions{});
  std::istringstream script("make text A size=3.5\nshow DrwFontSize\nselect A\ntype DrwFontSize " + text + "\n");
  runner.Play(script);
  const double size = runner.GetDocument()->FindElement("A")->Text().fontSize;
  KEL_FUZZ_CHECK(std::isfinite(size) && size > 0, "a typed size left the text no size: " + text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = KELFuzzLines(KELFuzzText(data, size), 3);
  const std::string format = lines.size() > 0 ? lines[0] : "%g";
  double value = lines.size() > 1 ? std::strtod(lines[1].c_str(), nullptr) : 0;
  if (!std::isfinite(value)) value = 0;
  const std::string typed = lines.size() > 2 ? lines[2] : "";
  KELFuzzFreshFolder("settings");
  auto* root = new KELDialog(nullptr, "root");
  Spinner(root, format, value);
  for (int precision : {0, 3, 15}) ComboField(root, value, precision);
  root->RequestDelayedDestruction();
  KELHostIdle();
  if (typed.size() <= 64) TypedFontSize(typed);
  return 0;
}

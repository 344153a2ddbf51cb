// The reader of drafting standard files: any text is read whole or refused with
// "<file>:<line>: <reason>", a refused text changes nothing, and what is read stays within what
// the toolbars can use.
#include <cctype>

#include "KELDrwStandardFile.h"
#include "KELFuzzSupport.h"
#include "KELIDrwTextProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = KELFuzzText(data, size);
  KELDrwStandardDefinition out;
  // The marker name shows whether Parse touched its output before it refused the text.
  out.name = "untouched";
  std::string error;
  if (!KELDrwStandardFile::Parse(text, "fuzz.std", out, error)) {
    const std::string prefix = "fuzz.std:";
    KEL_FUZZ_CHECK(error.rfind(prefix, 0) == 0, "a refusal names the file: " + error);
    // For "fuzz.std:12: bad" the prefix is 9 characters long, so i starts at 9 and stops at 11,
    // past the digits. There must be at least one digit, then ": " at i, and at least one
    // character of reason from i + 2 on.
    std::size_t i = prefix.size();
    while (i < error.size() && std::isdigit(static_cast<unsigned char>(error[i]))) ++i;
    KEL_FUZZ_CHECK(i > prefix.size() && error.compare(i, 2, ": ") == 0 && error.size() > i + 2,
                   "a refusal names the line and the reason: " + error);
    KEL_FUZZ_CHECK(out.name == "untouched" && out.settings.empty(), "a refused file changes nothing");
    return 0;
  }
  KEL_FUZZ_CHECK(error.empty(), "a file read whole gives no reason: " + error);
  // Either setting may be absent from a file that was read. The condition below is written as what
  // must hold, so a NaN fails it just as zero or a negative size does.
  for (const char* key : {"General.AllowedTextFontSizes", "General.DefaultTextFontSize"}) {
    auto it = out.settings.find(key);
    if (it == out.settings.end()) continue;
    for (double size : it->second.reals)
      KEL_FUZZ_CHECK(size > 0 && size <= DftMaxFontSize, std::string("a font size the model cannot draw in ") + key);
  }
  // The length is exact: a shorter name must arrive already padded, and a longer one fails too.
  for (const KELDrwStdDescription& d : out.descriptions)
    KEL_FUZZ_CHECK(d.name.size() == 16, "a description name is kept padded to 16 characters");
  for (const KELDrwStdSymbol& s : out.symbols)
    KEL_FUZZ_CHECK(!s.small.empty() && !s.large.empty(), "a symbol has both pictures");
  return 0;
}

// The style statements of a drafting standard file. An input is lines after the file's first
// line ("standard" and a name); each line may be anything, most are style statements. The file
// is read whole or refused naming a line of it; a file read gives a standard that finds each style
// by its name and type, answers each style's name and type as written and the font size it was
// given, and whose current style of a type is a style of that type.
#include <cctype>

#include "KELDrwStandard.h"
#include "KELDrwStandardFile.h"
#include "KELDrwStyle.h"
#include "KELFuzzSupport.h"
#include "KELIDrwTextProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body = KELFuzzText(data, size);
  const std::string text = "standard \"FUZZ\"\n" + body;
  auto definition = std::make_shared<KELDrwStandardDefinition>();
  std::string error;
  if (!KELDrwStandardFile::Parse(text, "styles.std", *definition, error)) {
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    KEL_FUZZ_CHECK(error.rfind("styles.std:", 0) == 0, "a refusal names the file: " + error);
    const long line = std::strtol(error.c_str() + 11, nullptr, 10);
    KEL_FUZZ_CHECK(line >= 2 && static_cast<std::size_t>(line) <= lines,
                   "a refusal names a line of the styles: " + error);
    return 0;
  }
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(definition));
  int count = -1;
  standard->GetStyleCount(count);
  KEL_FUZZ_CHECK(count == static_cast<int>(definition->styles.size()), "the standard holds every style read");
  for (const KELDrwStdStyle& s : definition->styles) {
    KELIDftStyle* found = nullptr;
    KEL_FUZZ_CHECK(SUCCEEDED(standard->GetStyle(s.name, s.type, &found)) && found,
                   "a style is found by its name and type: " + s.name);
    auto style = KELIDftStyle_var::Adopt(found);
    KELUnicodeString name, type;
    style->GetStyleName(name);
    style->GetObjectType(type);
    KEL_FUZZ_CHECK(name.str() == s.name && type.str() == s.type, "a style answers its name and type: " + s.name);
    KELIDrwTextProperties_var props(style.get());
    for (const auto& [key, value] : s.fields) {
      if (key != "size" || !props) continue;
      double read = 0;
      props->GetFontSize(read);
      KEL_FUZZ_CHECK(read == std::strtod(value.c_str(), nullptr) || value.find('/') != std::string::npos,
                     "a style answers the font size it was given: " + s.name);
    }
    KELUnicodeString current;
    if (SUCCEEDED(standard->GetCurrentStyleName(s.type, "", current)) && !current.IsEmpty()) {
      KELIDftStyle* named = nullptr;
      KEL_FUZZ_CHECK(SUCCEEDED(standard->GetStyle(current, s.type, &named)) && named,
                     "the current style of a type is one of its styles: " + current.str());
      named->Release();
    }
  }
  return 0;
}

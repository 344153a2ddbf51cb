/*
 * Checks a session line that makes a style or writes a setting, then carries it out. A style line
 * is first gathered whole into a definition, and the standard is changed only after every word has
 * parsed and no style of the same name and type was found. Both functions answer false with the
 * reason in error.
 */
#include "KELSessionStyles.h"

#include <cmath>
#include <cstdlib>

#include "KELDrwStandard.h"
#include "KELDrwStandardFile.h"
#include "KELDrwStyle.h"
#include "KELSettingRepository.h"

bool KELSessionAddStyle(const std::vector<std::string>& words, KELDrwStandard* standard, std::string& error) {
  if (!standard) {
    error = "the drawing has no standard to hold styles";
    return false;
  }
  if (words.size() < 3) {
    error = "style needs a name and type=TYPE";
    return false;
  }
  KELDrwStdStyle definition;
  definition.name = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "current") {
      definition.current = true;
      continue;
    }
    auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) {
      error = "style fields are written field=value, not '" + word + "'";
      return false;
    }
    // Splits at the first '=', so a later one stays in the value: "a=b=c" gives key "a" and value
    // "b=c".
    std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "type") {
      definition.type = value;
      continue;
    }
    std::vector<double> numbers;
    // Texts come without quotes on a session line: a field takes its value as a text or as numbers.
    if (!KELDrwParseStyleField(key, value, true, numbers, error) &&
        !KELDrwParseStyleField(key, value, false, numbers, error))
      return false;
    // The parse only proves the value readable; its numbers are dropped and the text itself is
    // stored.
    definition.fields.emplace_back(key, value);
  }
  // "style A current" has the three words asked for above, yet gets here without a type.
  if (definition.type.empty()) {
    error = "style '" + definition.name + "' has no type=";
    return false;
  }
  KELIDftStyle* existing = nullptr;
  // A lookup that succeeds is the refusal here, and the reference it hands out must be released.
  if (SUCCEEDED(standard->GetStyle(KELUnicodeString(definition.name), KELUnicodeString(definition.type), &existing))) {
    existing->Release();
    error = "style '" + definition.name + "' of type " + definition.type + " exists already";
    return false;
  }
  auto style = KELVar<KELDrwStyle>::Adopt(KELDrwStyle::FromDefinition(definition));
  standard->AddStyle(style.get());
  if (definition.current)
    standard->SetCurrentStyle(KELUnicodeString(definition.name), KELUnicodeString(definition.type));
  return true;
}

bool KELSessionWriteSetting(const std::vector<std::string>& words, std::string& error) {
  if (words.size() != 3) {
    error = "setting needs a name and an integer value";
    return false;
  }
  char* end = nullptr;
  long value = std::strtol(words[2].c_str(), &end, 10);
  // The bounds also refuse numbers too big for a long, which strtol clamps, and keep the cast to
  // int lossless.
  if (words[2].empty() || !end || *end != '\0' || value < -1000000 || value > 1000000) {
    error = "bad value '" + words[2] + "' for setting " + words[1];
    return false;
  }
  KELSettingRepository* options = KELSettingRepository::GetRepository("DraftingOptions");
  if (!options || options->WriteAttr(words[1].c_str(), static_cast<int>(value)) != 1) {
    error = "the setting " + words[1] + " cannot be written";
    return false;
  }
  return true;
}

#include "KELDrwError.h"

#include "KELCatalogs.h"
#include "KELDiagnostics.h"

namespace {
std::vector<KELDrwError::Shown>& ShownErrors() {
  static std::vector<KELDrwError::Shown> shown;
  return shown;
}
}  // namespace

KELDrwError::KELDrwError(const KELString& key, const KELString& catalog, int behaviour,
                         std::vector<KELUnicodeString> parameters)
    : key_(key), catalog_(catalog), behaviour_(behaviour), parameters_(std::move(parameters)) {}

KELUnicodeString KELDrwError::GetMessage() const {
  return KELMsgCatalog::BuildMessage(catalog_, key_, parameters_.data(), static_cast<int>(parameters_.size()),
                                     KELUnicodeString(key_));
}

void KELDrwError::ThrowOrShow(const KELDrwError& error) {
  Shown shown{error.key_, error.GetMessage()};
  KELErrorLog(("Drafting error: " + shown.message.str()).c_str());
  ShownErrors().push_back(std::move(shown));
}

const std::vector<KELDrwError::Shown>& KELDrwError::GetShownErrors() { return ShownErrors(); }
void KELDrwError::ClearShownErrors() { ShownErrors().clear(); }

/*
 * Turns a message key and its parameters into catalog text, then logs it and appends it to one
 * process-wide list that grows until it is cleared.
 */
#include "KELDrwError.h"

#include "KELCatalogs.h"
#include "KELDiagnostics.h"

namespace {
// Built on first use, so an error shown during static initialisation still finds a constructed
// list.
std::vector<KELDrwError::Shown>& ShownErrors() {
  static std::vector<KELDrwError::Shown> shown;
  return shown;
}
}  // namespace

KELDrwError::KELDrwError(const KELString& key, const KELString& catalog, int behaviour,
                         std::vector<KELUnicodeString> parameters)
    : _key(key), _catalog(catalog), _behaviour(behaviour), _parameters(std::move(parameters)) {}

KELUnicodeString KELDrwError::GetMessage() const {
  return KELMsgCatalog::BuildMessage(_catalog, _key, _parameters.data(), static_cast<int>(_parameters.size()),
                                     KELUnicodeString(_key));
}

void KELDrwError::ThrowOrShow(const KELDrwError& error) {
  Shown shown{error._key, error.GetMessage()};
  // Must precede the move below, which may leave the message empty.
  KELErrorLog(("Drafting error: " + shown.message.str()).c_str());
  ShownErrors().push_back(std::move(shown));
}

const std::vector<KELDrwError::Shown>& KELDrwError::GetShownErrors() { return ShownErrors(); }
void KELDrwError::ClearShownErrors() { ShownErrors().clear(); }

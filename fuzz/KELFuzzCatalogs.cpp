// The message and resource catalog readers. An input is the text of a catalog file, read both as
// the message catalog and as the resource catalog of one name. Every key of the text is asked
// for: an answer is the catalog's text or the caller's default, and parameters are replaced once
// (a parameter's own "/p1" is not replaced again).
#include <cstdio>

#include "KELCatalogs.h"
#include "KELDiagnostics.h"
#include "KELFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = KELFuzzText(data, size);
  const std::filesystem::path folder = KELFuzzFreshFolder("resources");
  std::filesystem::create_directories(folder / "msg");
  std::filesystem::create_directories(folder / "rsc");
  for (const char* file : {"msg/Fuzz.msg", "rsc/Fuzz.rsc"}) {
    std::FILE* out = std::fopen((folder / file).c_str(), "wb");
    if (!out) return 0;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  KELSetResourceFolder(folder.c_str());  // drops the catalogs read so far
  const KELUnicodeString params[2] = {"/p1/p2", std::string(64, 'x')};
  const KELUnicodeString fallback = "fallback";
  std::vector<std::string> keys = {"", "Fuzz", "Fuzz.Title"};
  for (const std::string& line : KELFuzzLines(text, 256)) {
    std::size_t eq = line.find('=');
    std::string key = line.substr(0, eq);
    key.erase(0, key.find_first_not_of(" \t"));
    key.erase(key.find_last_not_of(" \t\r") + 1);
    keys.push_back(key);
  }
  for (const std::string& key : keys) {
    const bool has = KELMsgCatalog::HasMessage("Fuzz", key.c_str());
    const KELUnicodeString plain = KELMsgCatalog::BuildMessage("Fuzz", key.c_str(), nullptr, 0, fallback);
    const KELUnicodeString built = KELMsgCatalog::BuildMessage("Fuzz", key.c_str(), params, 2, fallback);
    if (!has) {
      KEL_FUZZ_CHECK(plain == fallback && built == fallback, "a missing key gives the default: " + key);
    } else {
      // Each "/pN" of the message takes at most one parameter's text.
      KEL_FUZZ_CHECK(built.str().size() <= plain.str().size() * (1 + 64) + 64, "parameters replaced once: " + key);
    }
    // The same text read as resources has the same keys. A resource may hold any text, a
    // default's among them: only an answer that follows neither of two defaults is the resource.
    const bool resource = !(KELRscCatalog::GetResource("Fuzz", key.c_str(), "\x01") == "\x01") ||
                          !(KELRscCatalog::GetResource("Fuzz", key.c_str(), "\x02") == "\x02");
    KEL_FUZZ_CHECK(resource == has, "both readers find the same keys: " + key);
  }
  KELSetResourceFolder(nullptr);
  KELDiagnostics::Clear();
  return 0;
}

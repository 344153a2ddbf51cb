/*
 * Answers message, resource and icon lookups from text files that are read on first request and
 * then kept in memory. A lookup checks the catalog name, loads the file into a per-kind cache if
 * needed, and then searches the parsed keys. Failures are cached like successes, so a file added
 * or edited later is seen only after KELSetResourceFolder has emptied the caches. Bad lines are
 * logged and skipped, and the rest of the catalog stays usable.
 */
#include "KELCatalogs.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "KELDiagnostics.h"
#include "KELResourceFolder.h"

namespace {
using Catalog = std::map<std::string, std::string>;

struct Catalogs {
  std::string folder = KELDefaultResourceFolder();
  std::map<std::string, Catalog> messages, resources;
  std::map<std::string, std::string> icons;  // a missing icon is remembered as empty
};
// Built on the first call, so the default folder is worked out then and not at program start.
Catalogs& TheCatalogs() {
  static Catalogs catalogs;
  return catalogs;
}

// A catalog name is a file name of the resource folder: nothing that could lead elsewhere.
bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Dropping \r lets files with Windows line ends parse like the others.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Parses `Key = "text";`; false when the line is not of that form.
bool ParseLine(const std::string& line, std::string& key, std::string& text) {
  // The first '=' splits the line, so a key cannot contain one while the quoted text can.
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(line.substr(0, eq));
  if (key.empty()) return false;
  std::size_t i = line.find_first_not_of(" \t", eq + 1);
  if (i == std::string::npos || line[i] != '"') return false;
  text.clear();
  for (++i; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      // Only blanks and one semicolon may follow the closing quote: Key = "a"; # note is rejected.
      std::string rest = Trim(line.substr(i + 1));
      return rest.empty() || rest == ";";
    }
    if (c == '\\' && i + 1 < line.size()) {
      char n = line[++i];
      // Any character other than n and t stands for itself after a backslash, which covers \" and
      // \\: a\"b gives a"b.
      text += n == 'n' ? '\n' : n == 't' ? '\t' : n;
    } else {
      text += c;
    }
  }
  return false;  // no closing quote
}

// The pointer returned stays valid while other catalogs load, because map nodes do not move;
// clearing the caches ends it. Null means a refused name, whereas a missing file gives an empty
// catalog.
const Catalog* Find(std::map<std::string, Catalog>& cache, const char* subfolder, const char* extension,
                    const std::string& name) {
  if (!ValidName(name)) return nullptr;
  auto it = cache.find(name);
  if (it != cache.end()) return &it->second;
  Catalog& catalog = cache[name];  // a missing file is remembered as an empty catalog
  std::string path = TheCatalogs().folder + "/" + subfolder + "/" + name + extension;
  std::ifstream in(path);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::string key, text;
    // A key that occurs twice keeps its last text.
    if (ParseLine(t, key, text)) catalog[key] = text;
    else KELErrorLog(("Catalog " + path + ":" + std::to_string(number) + ": line ignored").c_str());
  }
  return &catalog;
}

const std::string* Lookup(const Catalog* catalog, const std::string& catalogName, const std::string& key) {
  if (!catalog) return nullptr;
  if (auto it = catalog->find(key); it != catalog->end()) return &it->second;
  // The key as written is tried first, then without its prefix: "KELDrwError.X" in "KELDrwError"
  // falls back to "X".
  std::string prefix = catalogName + ".";
  if (key.compare(0, prefix.size(), prefix) == 0)
    if (auto it = catalog->find(key.substr(prefix.size())); it != catalog->end()) return &it->second;
  return nullptr;
}
}  // namespace

const char* KELGetResourceFolder() { return TheCatalogs().folder.c_str(); }

void KELSetResourceFolder(const char* folder) {
  Catalogs& c = TheCatalogs();
  // The argument is copied before the assignment, so the pointer from KELGetResourceFolder may be
  // passed back in. Null or empty restores the default.
  c.folder = folder && *folder ? std::string(folder) : KELDefaultResourceFolder();
  c.messages.clear();
  c.resources.clear();
  c.icons.clear();
}

KELUnicodeString KELMsgCatalog::BuildMessage(const KELString& catalog, const KELString& key,
                                             const KELUnicodeString* params, int count,
                                             const KELUnicodeString& defaultMessage) {
  const std::string* text =
      Lookup(Find(TheCatalogs().messages, "msg", ".msg", catalog.str()), catalog.str(), key.str());
  if (!text) return defaultMessage;
  // Without parameters, or without a place for one, the message is the text as it stands.
  if (!params || count <= 0 || text->find("/p") == std::string::npos) return KELUnicodeString(*text);
  std::string out;
  for (std::size_t i = 0; i < text->size(); ++i) {
    // /pN: the N-th parameter (1-based); a parameter not given stays as written.
    if ((*text)[i] == '/' && i + 1 < text->size() && (*text)[i + 1] == 'p') {
      std::size_t j = i + 2;
      // Stopping once n reaches 1000 keeps it from overflowing. With two parameters, /p2 is
      // replaced, while /p3 fails the range test and is copied character by character.
      int n = 0;
      while (j < text->size() && (*text)[j] >= '0' && (*text)[j] <= '9' && n < 1000) n = n * 10 + ((*text)[j++] - '0');
      if (j > i + 2 && params && n >= 1 && n <= count) {
        out += params[n - 1].str();
        // The loop's own increment then moves past the last digit. Inserted text goes to out only,
        // so a /p1 inside a parameter is not expanded.
        i = j - 1;
        continue;
      }
    }
    out += (*text)[i];
  }
  return KELUnicodeString(out);
}

bool KELMsgCatalog::HasMessage(const KELString& catalog, const KELString& key) {
  // A key with an empty text counts as present.
  return Lookup(Find(TheCatalogs().messages, "msg", ".msg", catalog.str()), catalog.str(), key.str()) != nullptr;
}

KELString KELRscCatalog::GetResource(const KELString& catalog, const KELString& key, const KELString& defaultValue) {
  const std::string* text =
      Lookup(Find(TheCatalogs().resources, "rsc", ".rsc", catalog.str()), catalog.str(), key.str());
  return text ? KELString(*text) : defaultValue;
}

bool KELRscCatalog::GetIcon(const KELString& iconName, std::string& svg) {
  svg.clear();
  const std::string name = iconName.str();
  if (!ValidName(name)) return false;
  Catalogs& c = TheCatalogs();
  auto it = c.icons.find(name);
  if (it == c.icons.end()) {
    std::ifstream in(c.folder + "/icons/" + name + ".svg", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    it = c.icons.emplace(name, std::move(text)).first;
  }
  svg = it->second;
  // An empty file answers false, just like a missing one.
  return !svg.empty();
}

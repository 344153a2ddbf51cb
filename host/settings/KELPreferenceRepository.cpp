#include "KELPreferenceRepository.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "KELDiagnostics.h"
#include "KELEnvironment.h"

namespace fs = std::filesystem;

namespace {
// File layout: a header line, one line per key (key, type, values; fields separated by tabs),
// and a closing line with the number of keys, so that a cut or altered file is recognised.
constexpr const char* kHeader = "KELPreferences 1";
constexpr const char* kExtension = ".prefs";
// Beside <name>.prefs a save makes <name>.prefs.<16 hex digits>.tmp, and a damaged file is set
// aside as <name>.prefs.damaged, .damaged.1 up to .damaged.<kMostAside - 1>: a name is accepted
// only when all of these fit in a file name.
constexpr int kMostAside = 1000;
constexpr std::size_t kFileNameLimit = 255;
constexpr std::size_t kLongestSuffix = sizeof(".prefs.0123456789abcdef.tmp") - 1;
static_assert(sizeof(".prefs.damaged.999") - 1 <= kLongestSuffix);
static_assert(static_cast<std::size_t>(KELSysPreferenceRepository::MaxNameLength) == kFileNameLimit - kLongestSuffix);

struct Registry {
  std::map<std::string, std::unique_ptr<KELSysPreferenceRepository>> repositories;
  std::string folder;  // the host setting
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool ValidName(const char* name) {
  if (!name || !*name || std::strlen(name) > static_cast<std::size_t>(KELSysPreferenceRepository::MaxNameLength))
    return false;
  for (const char* p = name; *p; ++p) {
    char c = *p;
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Keys and texts are written with every byte outside printable ASCII, '%' and '"', as %XX (an
// empty text is written "").
std::string Escape(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c > 0x20 && c < 0x7F && c != '%' && c != '"') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c != '%') {
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
      out += c;
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = digit(s[i + 1]), lo = digit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

template <class T>
bool ParseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

template <class T>
std::string FormatNumber(T v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

void Report(const std::string& text) { KELErrorLog(("Preferences: " + text).c_str()); }

// Whether a file name is one a save of file gives its new file: <file name>.<16 hex digits>.tmp.
bool IsTemporaryOf(const std::string& candidate, const std::string& fileName) {
  const std::size_t digits = 16;
  if (candidate.size() != fileName.size() + 1 + digits + 4 || candidate.compare(0, fileName.size(), fileName) != 0 ||
      candidate[fileName.size()] != '.' || candidate.compare(candidate.size() - 4, 4, ".tmp") != 0)
    return false;
  for (std::size_t i = fileName.size() + 1; i < fileName.size() + 1 + digits; ++i)
    if (!((candidate[i] >= '0' && candidate[i] <= '9') || (candidate[i] >= 'a' && candidate[i] <= 'f'))) return false;
  return true;
}

// Removes the new files that saves of file left when they were killed before their rename: only
// files under a name such a save gives (a link or a folder never), last written more than
// StaleTemporaryAge ago. A save writes its new file and renames it at once, so no save that is
// still running holds one that old; a process stopped longer than that in the middle of a save
// then finds its file gone, and its save fails with a report, the previous file whole.
void RemoveStaleTemporaries(const fs::path& file) {
  std::error_code ec;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string fileName = file.filename().string();
  const auto before = fs::file_time_type::clock::now() - KELSysPreferenceRepository::StaleTemporaryAge;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& candidate = it->path();
    if (!IsTemporaryOf(candidate.filename().string(), fileName)) continue;
    std::error_code statusError, timeError;
    if (fs::symlink_status(candidate, statusError).type() != fs::file_type::regular || statusError) continue;
    const auto written = fs::last_write_time(candidate, timeError);
    if (!timeError && written < before) stale.push_back(candidate);
  }
  for (const fs::path& p : stale) fs::remove(p, ec);
}

// Writes data to a new file beside file, under a name no other save uses: the file is created
// exclusively, so a name that exists (a link included) is never opened, and two saves at once
// never share a file. False when no file could be made or written; nothing is left then.
bool WriteNewFile(const fs::path& file, const std::string& data, fs::path& temporary) {
  static const char* hex = "0123456789abcdef";
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix = ".";
    for (int i = 0; i < 4; ++i) {
      unsigned bits = random() & 0xFFFFu;
      for (int d = 0; d < 4; ++d, bits >>= 4) suffix += hex[bits & 15u];
    }
    temporary = file;
    temporary += suffix + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    if (!out) {
      std::error_code ec;
      if (fs::symlink_status(temporary, ec).type() != fs::file_type::not_found) continue;  // taken: draw again
      return false;
    }
    bool written = std::fwrite(data.data(), 1, data.size(), out) == data.size();
    written = std::fclose(out) == 0 && written;
    if (written) return true;
    std::error_code ec;
    fs::remove(temporary, ec);
    return false;
  }
  return false;
}

// Keeps the damaged file under the first free name <file>.damaged, <file>.damaged.1, ...: a hard
// link never replaces a name that exists, so nothing standing there is lost. Empty when no name
// could be taken.
fs::path SetAside(const fs::path& file) {
  for (int i = 0; i < kMostAside; ++i) {
    fs::path aside = file;
    aside += i ? ".damaged." + std::to_string(i) : std::string(".damaged");
    std::error_code ec;
    fs::create_hard_link(file, aside, ec);
    if (!ec) return aside;  // the next rename drops the file's other name
    if (ec == std::errc::file_exists) continue;
    // A folder without hard links: rename, when nothing stands under the name.
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    fs::rename(file, aside, ec);
    return ec ? fs::path() : aside;
  }
  return {};
}
}  // namespace

// ---- folder and registry ----

std::string KELSysPreferenceRepository::GetSettingsFolder() {
  if (const char* env = KELGetEnv("KEL_SETTINGS_DIR"); env && *env) return env;
  if (!TheRegistry().folder.empty()) return TheRegistry().folder;
  if (const char* home = KELGetEnv("HOME"); home && *home) return (fs::path(home) / ".kelhost").string();
  return {};
}

void KELSysPreferenceRepository::SetSettingsFolder(const std::string& folder) { TheRegistry().folder = folder; }

void KELSysPreferenceRepository::CloseAll() { TheRegistry().repositories.clear(); }

KELSysPreferenceRepository* KELSysPreferenceRepository::GetPreferenceRepository(const char* name) {
  if (!ValidName(name)) return nullptr;
  auto& repositories = TheRegistry().repositories;
  auto it = repositories.find(name);
  if (it != repositories.end()) return it->second.get();
  std::unique_ptr<KELSysPreferenceRepository> repository(new KELSysPreferenceRepository(name));
  repository->Load();
  return (repositories[name] = std::move(repository)).get();
}

KELSysPreferenceRepository::KELSysPreferenceRepository(std::string name) : _name(std::move(name)) {}

std::string KELSysPreferenceRepository::GetFilePath() const {
  std::string folder = GetSettingsFolder();
  if (folder.empty()) return {};
  return (fs::path(folder) / (_name + kExtension)).string();
}

// ---- reading the file ----

void KELSysPreferenceRepository::Load() {
  _values.clear();
  _damaged = false;
  std::string path = GetFilePath();
  if (path.empty()) return;
  std::error_code ec;
  RemoveStaleTemporaries(path);
  fs::file_status status = fs::status(path, ec);
  if (ec || status.type() == fs::file_type::not_found) return;  // first session: nothing saved yet
  auto fail = [&](const std::string& why) {
    Report("the file " + path + " " + why + "; default values are used");
    _values.clear();
    _damaged = true;
  };
  if (status.type() != fs::file_type::regular) return fail("is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");

  std::string line;
  if (!std::getline(in, line) || line != kHeader) return fail("is not a preference file");
  std::map<std::string, Value> read;
  bool closed = false;
  while (std::getline(in, line)) {
    if (closed) return fail("has data after its end");
    std::vector<std::string> f = Split(line);
    if (f.size() == 2 && f[0] == "end") {
      std::size_t n = 0;
      if (!ParseNumber(f[1], n) || n != read.size()) return fail("is incomplete");
      closed = true;
      continue;
    }
    std::string key;
    if (f.size() < 3 || !Unescape(f[0], key) || key.empty() || read.count(key)) return fail("is damaged");
    const std::string& type = f[1];
    if (type == "i") {
      std::vector<int> v(f.size() - 2);
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!ParseNumber(f[i + 2], v[i])) return fail("is damaged");
      read[key] = std::move(v);
    } else if (type == "d") {
      std::vector<double> v(f.size() - 2);
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!ParseNumber(f[i + 2], v[i]) || !std::isfinite(v[i])) return fail("is damaged");
      read[key] = std::move(v);
    } else if (type == "s" && f.size() == 3) {
      std::string text;
      if (f[2] != "\"\"" && !Unescape(f[2], text)) return fail("is damaged");
      read[key] = std::move(text);
    } else {
      return fail("is damaged");
    }
  }
  if (in.bad()) return fail("cannot be read");
  if (!closed) return fail("is incomplete");
  _values = std::move(read);
}

// ---- values ----

template <class T>
int KELSysPreferenceRepository::Read(const char* key, T* values, int count) const {
  if (!key || !values || count < 1) return 0;
  auto it = _values.find(key);
  if (it == _values.end()) return 0;
  const auto* stored = std::get_if<std::vector<T>>(&it->second);
  if (!stored || static_cast<int>(stored->size()) != count) return 0;
  for (int i = 0; i < count; ++i) values[i] = (*stored)[static_cast<std::size_t>(i)];
  return count;
}

int KELSysPreferenceRepository::ReadAttr(const char* key, int* values, int count) const {
  return Read(key, values, count);
}
int KELSysPreferenceRepository::ReadAttr(const char* key, double* values, int count) const {
  return Read(key, values, count);
}
int KELSysPreferenceRepository::ReadAttr(const char* key, KELUnicodeString& value) const {
  if (!key) return 0;
  auto it = _values.find(key);
  if (it == _values.end()) return 0;
  const auto* stored = std::get_if<std::string>(&it->second);
  if (!stored) return 0;
  value = KELUnicodeString(*stored);
  return 1;
}

int KELSysPreferenceRepository::WriteAttr(const char* key, const int* values, int count) {
  if (!key || !*key || !values || count < 1) return 0;
  _values[key] = std::vector<int>(values, values + count);
  return count;
}
int KELSysPreferenceRepository::WriteAttr(const char* key, const double* values, int count) {
  if (!key || !*key || !values || count < 1) return 0;
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return 0;
  _values[key] = std::vector<double>(values, values + count);
  return count;
}
int KELSysPreferenceRepository::WriteAttr(const char* key, const KELUnicodeString& value) {
  if (!key || !*key) return 0;
  _values[key] = value.str();
  return 1;
}
int KELSysPreferenceRepository::RemoveAttr(const char* key) { return key ? static_cast<int>(_values.erase(key)) : 0; }

// ---- saving ----

HRESULT KELSysPreferenceRepository::SaveRepository(const char* path) {
  std::string target = path && *path ? std::string(path) : GetFilePath();
  if (target.empty()) {
    Report("no settings folder; \"" + _name + "\" is not saved");
    return E_FAIL;
  }
  std::ostringstream text;
  text << kHeader << '\n';
  for (const auto& [key, value] : _values) {
    text << Escape(key);
    if (const auto* ints = std::get_if<std::vector<int>>(&value)) {
      text << "\ti";
      for (int v : *ints) text << '\t' << FormatNumber(v);
    } else if (const auto* doubles = std::get_if<std::vector<double>>(&value)) {
      text << "\td";
      for (double v : *doubles) text << '\t' << FormatNumber(v);
    } else {
      const std::string& s = std::get<std::string>(value);
      text << "\ts\t" << (s.empty() ? std::string("\"\"") : Escape(s));
    }
    text << '\n';
  }
  text << "end\t" << _values.size() << '\n';

  std::error_code ec;
  fs::path file(target);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // The repository's file is replaced, never written through: a link or anything else that is
  // not a file the host wrote stays as it is.
  fs::file_type type = fs::symlink_status(file, ec).type();
  if (type != fs::file_type::not_found && type != fs::file_type::regular) {
    Report("the file " + target + " is not a regular file; it is left as it is and \"" + _name + "\" is not saved");
    return E_FAIL;
  }
  RemoveStaleTemporaries(file);
  fs::path temporary;
  if (!WriteNewFile(file, text.str(), temporary)) {
    Report("the file " + target + " cannot be written");
    return E_FAIL;
  }
  bool ownFile = !(path && *path);
  if (ownFile && _damaged && type == fs::file_type::regular) {
    fs::path aside = SetAside(file);
    if (aside.empty()) {
      fs::remove(temporary, ec);
      Report("the damaged file " + target + " cannot be set aside; it is left as it is");
      return E_FAIL;
    }
    Report("the damaged file " + target + " was kept as " + aside.string());
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    fs::remove(temporary, ec);
    Report("the file " + target + " cannot be replaced");
    return E_FAIL;
  }
  if (ownFile) _damaged = false;
  return S_OK;
}

// Preference repositories of the host: named sets of typed values that plug-ins write and read
// back in later sessions ("DraftingToolbars" keeps the toolbars' control geometry). Each one is
// kept in a file <settings folder>/<name>.prefs, loaded on first use and written by
// SaveRepository. A save writes a new file under a name of its own beside the file and puts it in
// place by renaming, so a crash during a save leaves the previous file whole, saves from two
// processes never mix, and a reader sees the old file or the new one. What stands in the file's
// place and is not a regular file (a link, a folder) is never written through nor replaced. A
// damaged or unreadable file is reported in the error log and gives an empty repository; at the
// next save it is kept under the first free name of <file>.damaged, <file>.damaged.1, ...
// The new files of saves killed before their rename are removed at the next load or save of the
// file, once they are older than any running save's (StaleTemporaryAge).
#pragma once
#include <chrono>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "KELString.h"
#include "KELTypes.h"

class KELSysPreferenceRepository {
 public:
  // The repository of that name, loaded from its file the first time (no ownership handed out:
  // the host keeps it for the session). Null for a name that cannot be a file name (empty, with
  // characters other than letters, digits, '_' and '-', or longer than MaxNameLength: the files
  // a save makes beside it must fit in a file name).
  static constexpr int MaxNameLength = 228;
  static KELSysPreferenceRepository* GetPreferenceRepository(const char* name);
  // A save's new file last written longer ago than this belongs to no running save.
  static constexpr std::chrono::minutes StaleTemporaryAge{10};

  // The folder of the preference files: the environment variable KEL_SETTINGS_DIR when it is
  // set and not empty, otherwise the host setting (SetSettingsFolder), otherwise $HOME/.kelhost.
  // Empty when none of them gives a folder.
  static std::string GetSettingsFolder();
  static void SetSettingsFolder(const std::string& folder);
  // The host ends its session: repositories are dropped unsaved; the next GetPreferenceRepository
  // reads the files again (a restart of the host).
  static void CloseAll();

  const std::string& GetName() const { return _name; }
  // The file the repository is kept in (empty without a settings folder).
  std::string GetFilePath() const;

  // Reads count values of the key. Answers the number read; a missing key, or one of another
  // type or size, answers 0 and leaves values as they were.
  int ReadAttr(const char* key, int* values, int count) const;
  int ReadAttr(const char* key, double* values, int count) const;
  int ReadAttr(const char* key, KELUnicodeString& value) const;
  // Writes count values under the key (in memory until SaveRepository). Answers the number
  // written: 0 for an empty key, no values, or a non-finite double.
  int WriteAttr(const char* key, const int* values, int count);
  int WriteAttr(const char* key, const double* values, int count);
  int WriteAttr(const char* key, const KELUnicodeString& value);
  int RemoveAttr(const char* key);
  int GetAttrCount() const { return static_cast<int>(_values.size()); }

  // Writes the repository to its file (or to path when given). S_OK, or E_FAIL with a report in
  // the error log when the file cannot be written; the previous file then stays as it was.
  HRESULT SaveRepository(const char* path = nullptr);

 private:
  using Value = std::variant<std::vector<int>, std::vector<double>, std::string>;
  explicit KELSysPreferenceRepository(std::string name);
  void Load();
  template <class T>
  int Read(const char* key, T* values, int count) const;

  std::string _name;
  std::map<std::string, Value> _values;
  bool _damaged = false;  // the file could not be read back; keep it aside before overwriting
};

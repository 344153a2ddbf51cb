// Settings repositories of the host: named sets of typed options ("DraftingOptions", "mgn", ...)
// that the host's option dialogs change and that plug-ins read. Each repository declares its
// settings with their default values; a change publishes Repository_Modified with the names of
// the settings that changed. Settings repositories live in memory for the session.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "KELCollections.h"
#include "KELNotification.h"
#include "KELString.h"

// Published by a settings repository after one or several of its settings changed.
class KELRepositoryModifiedNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  explicit KELRepositoryModifiedNotification(KELListValKELString names)
      : KELNotification(0), _names(std::move(names)) {}
  const KELListValKELString& GetAttributeNames() const { return _names; }

 private:
  KELListValKELString _names;
};

class KELSettingRepository : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  // The repository of that name, or null when the host has none (no reference handed out: the host
  // keeps its repositories for the session). The mode, access mode and controller are the host's.
  static KELSettingRepository* GetRepository(const char* name, int mode = 0, int accessMode = 1,
                                             void* controller = nullptr);
  // Class name of the notification published after a change.
  static const char* Repository_Modified();

  const KELString& GetName() const { return _name; }

  // Reads count values of the setting into values. Answers the number of values read; a setting
  // the repository does not know, or one of another type or size, answers 0 and leaves values as
  // they were (the caller's default).
  int ReadAttr(const char* name, int* values, int count) const;
  int ReadAttr(const char* name, double* values, int count) const;
  int ReadAttr(const char* name, KELString& value) const;

  // The host's side (its option dialogs, the session runner, tests): changes a setting and
  // publishes Repository_Modified with its name. Answers the number of values written (0 for an
  // empty name or a count below 1). Writing the value a setting already has publishes nothing.
  int WriteAttr(const char* name, const int* values, int count);
  int WriteAttr(const char* name, const double* values, int count);
  int WriteAttr(const char* name, const KELString& value);
  int WriteAttr(const char* name, int value) { return WriteAttr(name, &value, 1); }
  // Puts every setting back to its declared default; one notification names those that changed.
  void ResetToDefaults();
  // Publishes Repository_Modified for settings the host keeps elsewhere (the current units of its
  // magnitudes, announced by "mgn" and "DraftingOptions" as "LengthUnit" and "AngleUnit").
  void Announce(const KELListValKELString& names);

  // Host control: a repository can be taken away (GetRepository then answers null) and given back.
  static void SetAvailable(const char* name, bool available);
  // Every repository back to its defaults, every one available (a new session).
  static void ResetAll();

 private:
  using Value = std::variant<std::vector<int>, std::vector<double>, std::string>;
  explicit KELSettingRepository(const char* name, std::map<std::string, Value> defaults);
  ~KELSettingRepository() override;
  friend struct KELSettingRepositoryTable;
  template <class T>
  int Read(const char* name, T* values, int count) const;
  int Store(const char* name, Value value);

  KELString _name;
  std::map<std::string, Value> _defaults;
  std::map<std::string, Value> _values;
  bool _available = true;
};

// The system-level access to the same repositories.
class KELSysSettingRepository {
 public:
  static KELSettingRepository* GetRepository(const char* name, int mode = 0) {
    return KELSettingRepository::GetRepository(name, mode);
  }
};

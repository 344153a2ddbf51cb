/*
 * Keeps named sets of typed options in memory and tells subscribers when they change. A table
 * built on first lookup holds the repositories, and callers reach them by name through
 * GetRepository. Writes go through Store, which compares, stores and then publishes; reads demand
 * the exact type and size. Unit changes take another path: the magnitudes' listener compares unit
 * names and has two repositories announce them, with no value stored here. In each path the new
 * state is in place before the notification goes out, so a subscriber that reads back sees the new
 * value.
 */
#include "KELSettingRepository.h"

#include <cstring>
#include <memory>

#include "KELMgnMagnitude.h"

KEL_IMPLEMENT_HOST_CLASS(KELRepositoryModifiedNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELSettingRepository, KELEventSubscriber);

namespace {
using Value = std::variant<std::vector<int>, std::vector<double>, std::string>;

// The toolbar modes every drafting workshop declares: 2, the toolbar follows the style.
std::map<std::string, Value> ToolbarModeDefaults() {
  static const char* const names[] = {
      "KELDrwTbFontNameSetting",      "KELDrwTbFontSizeSetting",      "KELDrwTbBoldSetting",
      "KELDrwTbItalicSetting",        "KELDrwTbUnderOverLineSetting", "KELDrwTbStrikeThroughSetting",
      "KELDrwTbJustificationSetting", "KELDrwTbAnchorPointSetting",   "KELDrwTbFrameSetting",
      "KELDrwTbSymbolSetting",        "KELDrwTbDimensionLineSetting", "KELDrwTbTolerancesSetting",
      "KELDrwTbNumDispDescSetting",   "KELDrwTbPrecisionSetting",     "KELDrwTbColorSetting",
      "KELDrwTbThicknessSetting",     "KELDrwTbLineTypeSetting",      "KELDrwTbPointTypeSetting",
      "KELDrwTbPatternSetting"};
  std::map<std::string, Value> defaults;
  // A one-element int vector: ReadAttr with an int buffer and count 1 gets the 2, while a double
  // buffer or count 2 answers 0.
  for (const char* n : names) defaults[n] = std::vector<int>{2};
  return defaults;
}
}  // namespace

// The repositories the host knows, made on first use and kept until the process ends (the units
// listener and the subscribers of the host may name them while the other statics are torn down).
struct KELSettingRepositoryTable {
  std::map<std::string, KELSettingRepository*> repositories;

  KELSettingRepositoryTable() {
    Add("DraftingOptions", ToolbarModeDefaults());
    Add("KEL2DLToolsOptions", ToolbarModeDefaults());
    Add("KELTPSEditor", ToolbarModeDefaults());
    // Units: the host's magnitudes announce their changes here.
    Add("mgn", {});
    Add("FrameGeneral", {{"IconSize", std::string("normal")}});
    // Comes after the Add calls because the listener looks up "mgn" and "DraftingOptions" in the
    // map.
    FollowUnits();
  }
  // A change of the user's length or angle unit is a change of the units options and of the
  // drafting options. The table lives until the process ends, as the listener does.
  void FollowUnits() {
    // The unit names at the last check, first taken when the table is built. The listener compares
    // against them to find which unit changed, so a change made before the table exists is not
    // announced.
    struct Seen {
      KELString length = KELMgnMagnitude::Length()->GetCurrentUnitName();
      KELString angle = KELMgnMagnitude::Angle()->GetCurrentUnitName();
    };
    // Shared, so that copies of the listener work on one record and the names outlive this call.
    auto seen = std::make_shared<Seen>();
    KELMgnMagnitude::AddUnitsListener([this, seen] {
      KELListValKELString names;
      KELString length = KELMgnMagnitude::Length()->GetCurrentUnitName();
      KELString angle = KELMgnMagnitude::Angle()->GetCurrentUnitName();
      if (!(length == seen->length)) names.Append("LengthUnit");
      if (!(angle == seen->angle)) names.Append("AngleUnit");
      // Updated before announcing, so a unit change made by a subscriber during the announcement
      // is compared with the current names.
      seen->length = length;
      seen->angle = angle;
      if (names.IsEmpty()) return;
      // Both names must have been added: operator[] would insert a null pointer for an unknown
      // one, and Announce would be called on it. A change from mm to inch alone makes both
      // repositories publish just "LengthUnit".
      for (const char* name : {"mgn", "DraftingOptions"}) repositories[name]->Announce(names);
    });
  }
  void Add(const char* name, std::map<std::string, Value> defaults) {
    repositories[name] = new KELSettingRepository(name, std::move(defaults));
  }
  static KELSettingRepositoryTable& Get() {
    static KELSettingRepositoryTable* table = new KELSettingRepositoryTable();
    return *table;
  }
};

// _values copies the member _defaults, since the parameter is already moved from; this relies on
// _defaults being declared before _values.
KELSettingRepository::KELSettingRepository(const char* name, std::map<std::string, Value> defaults)
    : _name(name), _defaults(std::move(defaults)), _values(_defaults) {}
KELSettingRepository::~KELSettingRepository() = default;

const char* KELSettingRepository::Repository_Modified() { return "KELRepositoryModifiedNotification"; }

// Only the name and the availability decide the result; the other arguments are ignored. A null or
// unknown name answers null and adds nothing to the table.
KELSettingRepository* KELSettingRepository::GetRepository(const char* name, int, int, void*) {
  if (!name) return nullptr;
  auto& table = KELSettingRepositoryTable::Get().repositories;
  auto it = table.find(name);
  if (it == table.end() || !it->second->_available) return nullptr;
  return it->second;
}

// Flips a flag and leaves the values alone, so a repository given back still has its settings, and
// pointers obtained earlier stay valid. Unknown names are ignored.
void KELSettingRepository::SetAvailable(const char* name, bool available) {
  if (!name) return;
  auto& table = KELSettingRepositoryTable::Get().repositories;
  if (auto it = table.find(name); it != table.end()) it->second->_available = available;
}

void KELSettingRepository::ResetAll() {
  for (auto& [name, repository] : KELSettingRepositoryTable::Get().repositories) {
    // Made available before the reset publishes, so a subscriber reacting to the notification can
    // find this repository by name.
    repository->_available = true;
    repository->ResetToDefaults();
  }
}

template <class T>
int KELSettingRepository::Read(const char* name, T* values, int count) const {
  if (!name || !values || count < 1) return 0;
  auto it = _values.find(name);
  if (it == _values.end()) return 0;
  const auto* stored = std::get_if<std::vector<T>>(&it->second);
  // The size must match exactly, and no int to double conversion is made. On a mismatch nothing
  // has been copied yet, so the caller's buffer keeps its default.
  if (!stored || static_cast<int>(stored->size()) != count) return 0;
  for (int i = 0; i < count; ++i) values[i] = (*stored)[static_cast<std::size_t>(i)];
  return count;
}

int KELSettingRepository::ReadAttr(const char* name, int* values, int count) const { return Read(name, values, count); }
int KELSettingRepository::ReadAttr(const char* name, double* values, int count) const {
  return Read(name, values, count);
}
int KELSettingRepository::ReadAttr(const char* name, KELString& value) const {
  if (!name) return 0;
  auto it = _values.find(name);
  if (it == _values.end()) return 0;
  const auto* stored = std::get_if<std::string>(&it->second);
  if (!stored) return 0;
  value = KELString(*stored);
  return 1;
}

// Answers 1 when the setting holds the value afterwards, whether or not it had to change, and 0
// for a null or empty name. An undeclared name is accepted and becomes a new setting, which lasts
// until the next reset.
int KELSettingRepository::Store(const char* name, Value value) {
  if (!name || !*name) return 0;
  // A new name starts as an empty int vector, which the WriteAttr overloads never pass on, so its
  // first write counts as a change. A type change also does, as variants of different alternatives
  // compare unequal.
  auto& slot = _values[name];
  if (slot == value) return 1;
  slot = std::move(value);
  KELRepositoryModifiedNotification n(KELListValKELString{KELString(name)});
  DispatchCallbacks(&n);
  return 1;
}

int KELSettingRepository::WriteAttr(const char* name, const int* values, int count) {
  if (!values || count < 1) return 0;
  return Store(name, std::vector<int>(values, values + count)) ? count : 0;
}
int KELSettingRepository::WriteAttr(const char* name, const double* values, int count) {
  if (!values || count < 1) return 0;
  return Store(name, std::vector<double>(values, values + count)) ? count : 0;
}
int KELSettingRepository::WriteAttr(const char* name, const KELString& value) { return Store(name, value.str()); }

void KELSettingRepository::Announce(const KELListValKELString& names) {
  if (names.IsEmpty()) return;
  KELRepositoryModifiedNotification n(names);
  DispatchCallbacks(&n);
}

// Collects the names first, because the comparison needs the old values, then replaces the whole
// map and publishes once. With nothing changed, nothing is published.
void KELSettingRepository::ResetToDefaults() {
  KELListValKELString changed;
  for (auto& [name, value] : _values) {
    auto d = _defaults.find(name);
    // A setting without a default disappears in the reset, so it counts as changed too.
    if (d == _defaults.end() || !(d->second == value)) changed.Append(KELString(name));
  }
  for (auto& [name, value] : _defaults)
    if (!_values.count(name)) changed.Append(KELString(name));
  _values = _defaults;
  if (changed.IsEmpty()) return;
  KELRepositoryModifiedNotification n(std::move(changed));
  DispatchCallbacks(&n);
}

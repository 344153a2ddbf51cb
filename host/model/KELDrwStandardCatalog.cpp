/*
 * Keeps the accepted drafting standards in memory and makes standard objects from them by name.
 * Loading a folder collects its files, sorts them and reads them one by one; a failure is logged
 * and kept as text while loading goes on. Standard names stay unique, so a lookup can stop at the
 * first match.
 */
#include "KELDrwStandardCatalog.h"

#include <algorithm>
#include <filesystem>

#include "KELDiagnostics.h"
#include "KELResourceFolder.h"

KELDrwStandardCatalog& KELDrwStandardCatalog::Get() {
  // Built once, on the first call, and never deleted, so references to it stay valid until the
  // process ends.
  static KELDrwStandardCatalog* catalog = [] {
    auto* c = new KELDrwStandardCatalog();
    c->LoadDirectory(KELDefaultResourceFolder() + "/standards");
    return c;
  }();
  return *catalog;
}

void KELDrwStandardCatalog::Refuse(const std::string& reason) {
  _refusals.push_back(reason);
  KELErrorLog(("Drafting standard refused: " + reason).c_str());
}

int KELDrwStandardCatalog::LoadDirectory(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".std") files.push_back(entry.path().string());
  // When the folder cannot be opened the loop above runs zero times, so the error is still seen
  // here.
  if (ec) {
    Refuse(folder + ":0: the folder cannot be read");
    return 0;
  }
  // Directory order is unspecified. Sorting makes it predictable which of two files naming the
  // same standard wins: the first by path.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& f : files) loaded += LoadFile(f) ? 1 : 0;
  return loaded;
}

bool KELDrwStandardCatalog::LoadFile(const std::string& path) {
  auto definition = std::make_shared<KELDrwStandardDefinition>();
  std::string error;
  if (!KELDrwStandardFile::Read(path, *definition, error)) {
    Refuse(error);
    return false;
  }
  for (const auto& known : _standards)
    if (known->name == definition->name) {
      Refuse(path + ":0: standard \"" + definition->name + "\" is already read from " + known->file);
      return false;
    }
  _standards.push_back(std::move(definition));
  return true;
}

KELListValKELString KELDrwStandardCatalog::GetNames() const {
  KELListValKELString names;
  for (const auto& s : _standards) names.Append(KELString(s->name));
  return names;
}

KELDrwStandard* KELDrwStandardCatalog::CreateStandard(const KELString& name) const {
  for (const auto& s : _standards)
    if (s->name == name.str()) return new KELDrwStandard(s);
  return nullptr;
}

// The drafting standards the host knows: read from the standard files of a folder
// (resources/standards at first use). A malformed file is refused with a report naming the file
// and the line in the host's error log, and the host goes on without it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KELCollections.h"
#include "KELDrwStandard.h"

class KELDrwStandardCatalog {
 public:
  // The host's catalog; the first call loads the standards shipped in the resources.
  static KELDrwStandardCatalog& Get();

  // Loads every "*.std" file of a folder, in name order; answers how many were taken.
  int LoadDirectory(const std::string& folder);
  // Loads one file; false when it was refused (malformed, unreadable, or naming a standard that
  // is already known). The reason goes to the error log and to GetRefusals.
  bool LoadFile(const std::string& path);

  KELListValKELString GetNames() const;
  // A new standard object of that name for a drawing (one reference), or null when unknown.
  KELDrwStandard* CreateStandard(const KELString& name) const;
  // The reasons of the files refused so far, each "<file>:<line>: <what is wrong>".
  const std::vector<std::string>& GetRefusals() const { return _refusals; }

 private:
  KELDrwStandardCatalog() = default;
  void Refuse(const std::string& reason);

  std::vector<std::shared_ptr<const KELDrwStandardDefinition>> _standards;
  std::vector<std::string> _refusals;
};

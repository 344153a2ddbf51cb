// Message and resource catalogs of the host: one file per catalog name in the resource folder,
// resources/msg/<name>.msg for user texts and resources/rsc/<name>.rsc for icon names and help
// identifiers. Each line of a catalog is
//     Key = "text";
// with \" \\ \n and \t escapes; lines starting with # are comments. A catalog is read once, on
// first use. A missing catalog or key answers the caller's default.
#pragma once
#include "KELString.h"

class KELMsgCatalog {
 public:
  // The message of key in catalog, its parameters /p1 … /pN replaced by params[0 … count-1].
  // A key may carry the catalog name in front ("KELDrwError.CanNotReset…" in "KELDrwError").
  static KELUnicodeString BuildMessage(const KELString& catalog, const KELString& key,
                                       const KELUnicodeString* params = nullptr, int count = 0,
                                       const KELUnicodeString& defaultMessage = KELUnicodeString());
  // True when the catalog has the key.
  static bool HasMessage(const KELString& catalog, const KELString& key);
};

class KELRscCatalog {
 public:
  // The resource of key in catalog, or the default.
  static KELString GetResource(const KELString& catalog, const KELString& key,
                               const KELString& defaultValue = KELString());
  // The picture of an icon name ("I_Bold"): the SVG document resources/icons/<name>.svg. False
  // (svg emptied) when there is none or the name is not a plain file name.
  static bool GetIcon(const KELString& iconName, std::string& svg);
};

// The folder the catalogs are read from: the build's resource folder unless changed (a host
// setting). Changing it drops the catalogs read so far.
const char* KELGetResourceFolder();
void KELSetResourceFolder(const char* folder);

// The fonts the host can draw texts with: each has a short name (what texts store), a long name
// and a technology. One font is the default for new texts.
#pragma once
#include <vector>

#include "KELCollections.h"
#include "KELTypes.h"

// Font technologies reported by KELDrwFontList::Type.
inline constexpr int KELDrwFontStroke = 0;  // the host's own vector fonts
inline constexpr int KELDrwFontPostScript = 1;
inline constexpr int KELDrwFontTrueType = 2;
inline constexpr int KELDrwFontOpenType = 4;

class KELDrwFontList {
 public:
  // The host's font list (always there in the reference host). No ownership passed.
  static KELDrwFontList* sGetDrwFontList();

  KELListValKELUnicodeString ShortNameList() const;
  KELUnicodeString GetLongName(const KELUnicodeString& shortName) const;
  // The technology of a font, −1 for a font the host does not have.
  int Type(const KELUnicodeString& shortName) const;
  // The short name of the default font.
  KELUnicodeString GetDefaultFont() const;
  // The user's choice of the default font: E_INVALIDARG for a font the host does not have.
  HRESULT SetDefaultFont(const KELUnicodeString& shortName);

 private:
  KELDrwFontList();
  struct Font {
    KELUnicodeString shortName, longName;
    int type;
  };
  const Font* Find(const KELUnicodeString& shortName) const;
  std::vector<Font> _fonts;
  KELUnicodeString _default;
};

/*
 * Keeps the fixed table of fonts and the current default in one object shared by all callers.
 * Lookups go by short name through Find, and the default changes only to a name that Find knows.
 */
#include "KELDrwFontList.h"

KELDrwFontList* KELDrwFontList::sGetDrwFontList() {
  static KELDrwFontList list;
  return &list;
}

// The starting default is not checked against the table, so "SSS1" must stay among the entries.
KELDrwFontList::KELDrwFontList()
    : _fonts{{"SSS1", "Stick font, single stroke", KELDrwFontStroke},
             {"SSS2", "Stick font, double stroke", KELDrwFontStroke},
             {"SSS3", "Stick font, slanted", KELDrwFontStroke},
             {"SSS4", "Stick font, condensed", KELDrwFontStroke},
             {"GDT", "Geometric tolerancing symbols", KELDrwFontStroke},
             {"Arial", "Arial", KELDrwFontTrueType},
             {"Times New Roman", "Times New Roman", KELDrwFontTrueType},
             {"Courier New", "Courier New", KELDrwFontTrueType},
             {"Helvetica", "Helvetica", KELDrwFontPostScript},
             {"Source Sans", "Source Sans", KELDrwFontOpenType}},
      _default("SSS1") {}

// The pointer leads into the table, which is not altered after construction, so it stays valid.
const KELDrwFontList::Font* KELDrwFontList::Find(const KELUnicodeString& shortName) const {
  for (const Font& f : _fonts)
    if (f.shortName == shortName) return &f;
  return nullptr;
}

KELListValKELUnicodeString KELDrwFontList::ShortNameList() const {
  KELListValKELUnicodeString names;
  for (const Font& f : _fonts) names.Append(f.shortName);
  return names;
}

KELUnicodeString KELDrwFontList::GetLongName(const KELUnicodeString& shortName) const {
  const Font* f = Find(shortName);
  return f ? f->longName : KELUnicodeString();
}

int KELDrwFontList::Type(const KELUnicodeString& shortName) const {
  const Font* f = Find(shortName);
  // −1 marks an unknown font because 0 is already the stroke technology.
  return f ? f->type : -1;
}

KELUnicodeString KELDrwFontList::GetDefaultFont() const { return _default; }

HRESULT KELDrwFontList::SetDefaultFont(const KELUnicodeString& shortName) {
  // A refused name leaves the previous default in place.
  if (!Find(shortName)) return E_INVALIDARG;
  _default = shortName;
  return S_OK;
}

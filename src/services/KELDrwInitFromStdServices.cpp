/*
 * Finds the drafting standard behind an editor and reads from it the choices and defaults for
 * fonts, sizes, numerical displays, tolerances and fixed frames. The list methods narrow what is
 * available to what the standard allows, and mostly fall back to the wider or built-in list when
 * nothing is left. The default methods take such a list and look for the standard's default in it.
 * Description lists are remembered for the current pair of standards, and description names are
 * compared at a fixed width of sixteen characters.
 */
#include "KELDrwInitFromStdServices.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "KELCommandHeader.h"
#include "KELDfsDocumentFeatures.h"
#include "KELDftEditorToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDrwFontList.h"
#include "KELDrwInitFromStdHelpers.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmEditor.h"

namespace {

using Std = KELDrwInitFromStdServices;

// A query that succeeds but gives null counts as a failure, so 0 means that *out is set.
long StandardOf(KELIDftElementWithStandard* element, KELIDftStandard** out) {
  return SUCCEEDED(element->GetStandard(out)) && *out ? 0 : E_FAIL;
}

// The standard of the element when one is given, else of the current editor; null without one.
KELIDftStandard_var StandardFor(KELIDftElementWithStandard* element) {
  if (!element) return KELDrwCurrentStandard();
  KELIDftStandard* standard = nullptr;
  element->GetStandard(&standard);
  return KELIDftStandard_var::Adopt(standard);
}

// A setting is used only when the query succeeds, the type matches and it has values.
int SettingCount(KELIDftStandard* standard, const char* key, int type) {
  int t = 0, n = 0;
  // A setting of another type counts as having no values, so the loops of the readers do not run
  // for it.
  if (!standard || !key || FAILED(standard->GetSettingInfo(key, t, n)) || t != type) return 0;
  return n;
}

// Every value of a text setting, empty ones included.
KELListValKELUnicodeString ReadTexts(KELIDftStandard* standard, const char* key) {
  KELListValKELUnicodeString values;
  const int n = SettingCount(standard, key, KELDftStdTextType);
  // Setting values are numbered from 1. One that cannot be read is left out, so the later ones
  // move up and positions in the list may differ from those in the setting.
  for (int i = 1; i <= n; ++i) {
    KELUnicodeString v;
    if (SUCCEEDED(standard->GetSettingValue(key, i, v))) values.Append(v);
  }
  return values;
}

KELRawColldouble ReadReals(KELIDftStandard* standard, const char* key) {
  KELRawColldouble values;
  const int n = SettingCount(standard, key, KELDftStdRealType);
  for (int i = 1; i <= n; ++i) {
    double v = 0;
    if (SUCCEEDED(standard->GetSettingValue(key, i, v))) values.Append(v);
  }
  return values;
}

// A default: exactly one value of the type.
bool ReadText(KELIDftStandard* standard, const char* key, KELUnicodeString& out) {
  return SettingCount(standard, key, KELDftStdTextType) == 1 && SUCCEEDED(standard->GetSettingValue(key, 1, out));
}

// When the setting has no value or several, out is not touched, so a fallback put there beforehand
// stays. GetStdFontSize relies on this.
bool ReadReal(KELIDftStandard* standard, const char* key, double& out) {
  return SettingCount(standard, key, KELDftStdRealType) == 1 && SUCCEEDED(standard->GetSettingValue(key, 1, out));
}

// Stands in when there is no standard or when none of its sizes is usable. It contains 3.5, the
// fallback of GetStdFontSize.
const KELRawColldouble& BuiltInFontSizes() {
  static const KELRawColldouble sizes{0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0,  2.24, 2.5, 3.15,
                                      3.5,  4.5,  5.0, 6.3, 7.0, 9.0, 10.0, 14.0, 20.0};
  return sizes;
}

// The descriptions of a type whose kind passes the filter, in the standard's order; then, of
// them, those the allowed-formats setting names, in its order, when it names any.
template <class Fits>
KELListValKELUnicodeString ReadAllowedDescriptions(KELIAnnotationStandard* annotation, KELIDftStandard* standard,
                                                   const char* type, const char* allowedKey, Fits fits) {
  KELListValKELUnicodeString candidates;
  if (annotation) {
    int count = 0;
    annotation->GetDescriptionCount(type, count);
    for (int i = 1; i <= count; ++i) {
      KELDrwDescription* d = nullptr;
      if (FAILED(annotation->GetDescriptionAt(type, i, &d)) || !d) continue;
      const auto held = KELDrwDescription_var::Adopt(d);
      int kind = 0;
      // An unreadable kind is passed to the filter instead of being rejected here, because the
      // filters differ: numerical displays refuse such a description, tolerances accept it.
      const bool readable = SUCCEEDED(d->GetField("kind").AsInteger(kind));
      if (fits(readable, kind)) candidates.Append(d->GetName());
    }
  }
  if (!standard) return candidates;
  KELListValKELUnicodeString allowed;
  for (const KELUnicodeString& name : ReadTexts(standard, allowedKey)) {
    if (name.IsEmpty()) continue;
    // The candidates are matched at the padded width, so a shorter name in the setting must be
    // padded before it can be found.
    KELUnicodeString padded = Std::PadDescriptionName(name);
    if (candidates.Locate(padded)) allowed.Append(padded);
  }
  // A setting that names no known candidate does not empty the choice: all the candidates are
  // returned.
  return allowed.IsEmpty() ? candidates : allowed;
}

// A standard's settings and descriptions are read from its file and do not change while it
// lives (another standard is another object), so the lists read from a standard and its
// annotation standard hold while both are the ones found: every new dimension asks for its
// default display. A standard modified in place is announced, and the lists are forgotten then.
struct StandardListMemo {
  KELBaseUnknown_WR standard, annotation;
  std::map<std::string, KELListValKELUnicodeString, std::less<>> lists;  // by setting and kind
};
StandardListMemo& Memo() {
  static StandardListMemo memo;
  return memo;
}

// The list of that setting and kind, read again only for other standards than the last ones.
template <class Fits>
KELListValKELUnicodeString AllowedDescriptions(const char* type, const char* allowedKey, int variant, Fits fits) {
  KELIAnnotationStandard_var annotation = KELDrwCurrentAnnotationStandard();
  KELIDftStandard_var standard = StandardFor(nullptr);
  StandardListMemo& memo = Memo();
  const KELBaseUnknown_WR standardKey(standard.get()), annotationKey(annotation.get());
  // A change of either standard drops all the lists, since they were all read from the former
  // pair. Clearing only the requested list would leave the others stale under the new keys.
  if (!(memo.standard == standardKey) || !(memo.annotation == annotationKey)) {
    memo.lists.clear();
    memo.standard = standardKey;
    memo.annotation = annotationKey;
  }
  // The variant belongs in the key because one setting is filtered differently for each type:
  // without it, angles would get the list first read for lengths. The description type is not
  // needed, as each caller pairs one type with one setting.
  const std::string key = std::string(allowedKey) + '/' + std::to_string(variant);
  auto it = memo.lists.find(key);
  if (it == memo.lists.end())
    it = memo.lists.emplace(key, ReadAllowedDescriptions(annotation, standard, type, allowedKey, fits)).first;
  return it->second;
}

KELUnicodeString FormatG(double v) {
  char buffer[64];
  // %g keeps six significant digits and drops trailing zeros, so 2.500 is written as 2.5 and 10.0
  // as 10.
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return KELUnicodeString(buffer);
}

}  // namespace

// Replaces the standards as well as the lists, so the next request reads again even when the
// current standard is still the same object.
void KELDrwInitFromStdHelpers::ForgetStandardLists() { Memo() = StandardListMemo{}; }

// The result has exactly sixteen characters: NUM,DIMM has eight and gets eight spaces, and a name
// of twenty loses its last four. Padding a padded name changes nothing.
KELUnicodeString KELDrwInitFromStdServices::PadDescriptionName(const KELUnicodeString& name) {
  // Counted in characters: a UTF-8 character is one lead byte and its continuation bytes.
  const std::string& s = name.str();
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The limit is tested on lead bytes only, so a cut falls between characters and the
    // continuation bytes of the sixteenth are still copied. A two-byte letter such as C3 A9 counts
    // once. The count therefore never exceeds 16, and the number of spaces added below cannot be
    // negative.
    const bool lead = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    if (lead && characters == 16) break;
    if (lead) ++characters;
    out += s[i];
  }
  out.append(static_cast<std::size_t>(16 - characters), ' ');
  return KELUnicodeString(out);
}

// ---- the standards of an editor ----

long KELDrwInitFromStdServices::GetStandardFromEditor(KELFrmEditor* editor, KELIDftStandard** oStandard) {
  // The sources are tried in order: the active object or its enclosing element, the standard
  // cached by the style header, then the drawing's containers, or the active working view when
  // there are none. Bad arguments and a container that cannot be linked give E_UNEXPECTED; finding
  // no standard gives E_FAIL.
  if (!editor || !oStandard) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *oStandard = nullptr;
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetUIActiveObject(KELIDftUIActiveObject::ClassId(), &out, editor)) || !out)
    return E_FAIL;
  auto active = KELIDftUIActiveObject_var::Adopt(static_cast<KELIDftUIActiveObject*>(out));

  // An element with a standard of its own, or one reached through the object's own access.
  KELIDftElementWithStandard_var element(active.get());
  if (!element) {
    KELIDftElementWithStandard* enclosing = nullptr;
    if (SUCCEEDED(active->GetElementWithStandard(&enclosing)))
      element = KELIDftElementWithStandard_var::Adopt(enclosing);
  }
  // Once an element is found it alone decides: if it has no standard the call fails, without
  // trying the cache or the containers.
  if (element) return StandardOf(element, oStandard);

  KELISpecObject_var feature(active.get());
  if (!feature) return E_FAIL;
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find();
  // A hit skips the container search below and returns the status of the interface query as it is.
  if (style && style->GetCachedStandard()) {
    void* standard = nullptr;
    long status = style->GetCachedStandard()->QueryInterface(KELIDftStandard::ClassId(), &standard);
    *oStandard = static_cast<KELIDftStandard*>(standard);
    return status;
  }

  auto container = KELBaseUnknown_var::Adopt(feature->GetFeatContainer());
  KELILinkableObject_var linkable(container.get());
  if (!linkable) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  KELListValKELBaseUnknown_var containers;
  KELDfsPrivateSpecToolbox::GetAvailableDFTContainers(linkable, containers);
  if (containers.IsEmpty()) {
    // A drawing without its containers: the view the user works in knows the standard.
    void* view = nullptr;
    if (SUCCEEDED(KELDftEditorToolbox::GetActiveWorkingView(KELIDftElementWithStandard::ClassId(), &view, editor)) &&
        view) {
      auto withStandard = KELIDftElementWithStandard_var::Adopt(static_cast<KELIDftElementWithStandard*>(view));
      // The status is not used: the test of *oStandard at the end decides for both branches.
      StandardOf(withStandard, oStandard);
    }
  } else {
    for (const KELBaseUnknown_var& c : containers) {
      if (!c) {
        KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
        continue;
      }
      if (!c->GetImpl(0)->IsAKindOf("KELDrwCont")) continue;
      KELIDftElementWithStandard_var drafting(c.get());
      if (!drafting) continue;
      // Only the first KELDrwCont with the needed interface is asked. The loop ends there even if
      // it gives no standard.
      StandardOf(drafting, oStandard);
      break;
    }
  }
  // Reached only after a search, never for an element's own standard, so the cache does not take
  // the standard of one particular element.
  if (style) style->SetCachedStandard(*oStandard);
  return *oStandard ? 0 : E_FAIL;
}

long KELDrwInitFromStdServices::GetAnnotStdFromEditor(KELFrmEditor* editor, KELIAnnotationStandard** oStandard) {
  if (!editor || !oStandard) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *oStandard = nullptr;
  KELIDftStandard* found = nullptr;
  // The status is not used: without a standard the manager below is empty and the answer is
  // S_FALSE.
  GetStandardFromEditor(editor, &found);
  auto standard = KELIDftStandard_var::Adopt(found);
  KELIDftStyleManager_var manager(standard.get());
  if (!manager) return S_FALSE;
  // The annotation standard lives among the standard's features, in the style manager's container.
  KELISpecObject_var feature(manager.get());
  auto container = feature ? KELBaseUnknown_var::Adopt(feature->GetFeatContainer()) : KELBaseUnknown_var();
  KELIDrwAccessContainer_var access(container.get());
  if (!access) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  void* out = nullptr;
  // S_FALSE is a success code, so callers have to test the returned pointer and not only FAILED.
  if (FAILED(access->GetMember(KELIAnnotationStandard::ClassId(), &out)) || !out) return S_FALSE;
  *oStandard = static_cast<KELIAnnotationStandard*>(out);
  return S_OK;
}

long KELDrwInitFromStdServices::GetStyleManagerFromEditor(KELFrmEditor* editor, KELIDftStyleManager** oManager) {
  if (!editor || !oManager) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *oManager = nullptr;
  KELIDftStandard* found = nullptr;
  long status = GetStandardFromEditor(editor, &found);
  // Without a standard, the status of the search goes back unchanged.
  if (!found) return status;
  auto standard = KELIDftStandard_var::Adopt(found);
  void* out = nullptr;
  // The style manager is another interface of the standard object itself, so no container is
  // searched here.
  if (FAILED(standard->QueryInterface(KELIDftStyleManager::ClassId(), &out)) || !out) return E_FAIL;
  *oManager = static_cast<KELIDftStyleManager*>(out);
  return S_OK;
}

long KELDrwInitFromStdServices::GetStyleManagerFromCurrentView(KELIDftStyleManager** oManager) {
  KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
  // *oManager is not written on this path, unlike in the call below, which sets it to null before
  // searching.
  if (!editor) return E_UNEXPECTED;
  return GetStyleManagerFromEditor(editor, oManager);
}

// ---- fonts ----

KELListValKELUnicodeString KELDrwInitFromStdServices::GetStdFontNameList(KELIDftElementWithStandard* element) {
  // The standard can only narrow the fonts known to the font list, and it then sets their order.
  // If it names none of them, or there is no standard, the full list is returned.
  KELDrwFontList* fontList = KELDrwFontList::sGetDrwFontList();
  KELListValKELUnicodeString fonts = fontList ? fontList->ShortNameList() : KELListValKELUnicodeString();
  KELIDftStandard_var standard = StandardFor(element);
  if (!standard) return fonts;
  KELListValKELUnicodeString allowed;
  for (const KELUnicodeString& name : ReadTexts(standard, "General.AllowedTextFonts"))
    if (!name.IsEmpty() && fonts.Locate(name)) allowed.Append(name);
  return allowed.IsEmpty() ? fonts : allowed;
}

KELUnicodeString KELDrwInitFromStdServices::GetStdFontName(const KELListValKELUnicodeString& fonts,
                                                           KELIDftElementWithStandard* element) {
  // Each source replaces the one before it: the literal, the font list's default, then the
  // standard's default. The last one found is used only if it is among the given fonts; otherwise
  // the first of them is returned. With an empty list the standard is not asked.
  KELUnicodeString candidate = "SSS1";
  if (KELDrwFontList* fontList = KELDrwFontList::sGetDrwFontList()) candidate = fontList->GetDefaultFont();
  if (fonts.IsEmpty()) return candidate;
  KELUnicodeString fromStandard;
  if (KELIDftStandard_var standard = StandardFor(element))
    if (ReadText(standard, "General.DefaultTextFont", fromStandard) && !fromStandard.IsEmpty())
      candidate = fromStandard;
  return fonts.Locate(candidate) ? candidate : fonts[1];
}

KELRawColldouble KELDrwInitFromStdServices::GetStdFontSizeList() {
  KELIDftStandard_var standard = StandardFor(nullptr);
  if (!standard) return BuiltInFontSizes();
  KELRawColldouble sizes;
  // Sizes of 0.2 or less are dropped: 0.1 and 3.5 give a list of 3.5 alone. If none remains, the
  // built-in sizes are used.
  for (double size : ReadReals(standard, "General.AllowedTextFontSizes"))
    if (size > 0.2) sizes.Append(size);
  return sizes.IsEmpty() ? BuiltInFontSizes() : sizes;
}

double KELDrwInitFromStdServices::GetStdFontSize(const KELRawColldouble& sizes) {
  if (sizes.IsEmpty()) return 3.5;
  // The preset survives when the standard has no single default size. With sizes 5 and 7 and no
  // default, 3.5 is not found and the first size, 5, is returned.
  double candidate = 3.5;
  if (KELIDftStandard_var standard = StandardFor(nullptr)) ReadReal(standard, "General.DefaultTextFontSize", candidate);
  return sizes.Locate(candidate) ? candidate : sizes[1];
}

// ---- numerical displays and tolerances ----

KELListValKELUnicodeString KELDrwInitFromStdServices::GetStdNumDispDescrList(NumDispType type) {
  return AllowedDescriptions(KELDrwNumericalDisplayType, "General.AllowedNumericalFormats", type,
                             [type](bool readable, int kind) {
                               if (!readable) return false;
                               // Kind 1 suits every type but Angle and kind 2 every type but
                               // Length, so any further type gets both kinds.
                               return (kind == 1 && type != Angle) || (kind == 2 && type != Length);
                             });
}

KELUnicodeString KELDrwInitFromStdServices::GetStdNumDispDescr(const KELListValKELUnicodeString& names,
                                                               NumDispType type) {
  unsigned char builtIn = 0;
  return GetStdNumDispDescr(names, type, builtIn);
}

KELUnicodeString KELDrwInitFromStdServices::GetStdNumDispDescr(const KELListValKELUnicodeString& names,
                                                               NumDispType type, unsigned char& oBuiltIn) {
  const KELUnicodeString builtIn = type == Angle ? "ANGLEDMS        " : "NUM,DIMM        ";
  oBuiltIn = 1;
  if (names.IsEmpty()) return builtIn;
  KELUnicodeString candidate = builtIn;
  KELUnicodeString fromStandard;
  if (KELIDftStandard_var standard = StandardFor(nullptr))
    if (ReadText(standard,
                 type == Angle ? "General.DefaultNumericalFormatAngle" : "General.DefaultNumericalFormatLength",
                 fromStandard) &&
        !fromStandard.IsEmpty()) {
      candidate = fromStandard;
      oBuiltIn = 0;
    }
  // The names in the list are padded, so a shorter default from the standard would not be found
  // without this.
  candidate = PadDescriptionName(candidate);
  // The built-in name is returned without checking that the list contains it, so callers cannot
  // assume that the result is one of the names.
  return names.Locate(candidate) ? candidate : builtIn;
}

KELListValKELUnicodeString KELDrwInitFromStdServices::GetStdTolerDescrList(TolerType type) {
  return AllowedDescriptions(KELDrwToleranceType, "General.AllowedToleranceFormats", type,
                             [type](bool readable, int kind) {
                               // A description whose kind is zero or unreadable passes for every
                               // type. Kinds 1 to 4 are for numerical tolerances and 5 to 7 for
                               // alphanumerical ones; AllTolerances takes both groups, while
                               // BiAlphanumerical and Multiple get only the descriptions passed
                               // here.
                               if (!readable || kind == 0) return true;
                               if (kind >= 1 && kind <= 4) return type == AllTolerances || type == Numerical;
                               if (kind >= 5 && kind <= 7) return type == AllTolerances || type == Alphanumerical;
                               return false;
                             });
}

KELUnicodeString KELDrwInitFromStdServices::GetStdTolerDescr(const KELListValKELUnicodeString& names, TolerType type) {
  // Types other than Numerical and Alphanumerical have no built-in name, so an empty result is
  // possible for them and means that there is no default.
  const KELUnicodeString builtIn = type == Numerical        ? "TOL_NUM2        "
                                   : type == Alphanumerical ? "TOL_ALP1        "
                                                            : "";
  if (names.IsEmpty()) return builtIn;
  const char* key = type == Numerical        ? "General.DefaultNumericalToleranceFormat"
                    : type == Alphanumerical ? "General.DefaultAlphanumericalToleranceFormat"
                                             : "General.DefaultToleranceFormat";
  KELUnicodeString candidate = builtIn;
  KELUnicodeString fromStandard;
  if (KELIDftStandard_var standard = StandardFor(nullptr))
    if (ReadText(standard, key, fromStandard) && !fromStandard.IsEmpty()) candidate = fromStandard;
  // Tested before the padding, which would turn an empty name into sixteen spaces that no longer
  // count as empty.
  if (candidate.IsEmpty()) return candidate;
  candidate = PadDescriptionName(candidate);
  return names.Locate(candidate) ? candidate : builtIn;
}

KELListValKELUnicodeString KELDrwInitFromStdHelpers::GetToleranceList(KELIDftStandard* standard, const char* key,
                                                                      int& oDefaultIndex) {
  oDefaultIndex = 0;
  KELListValKELUnicodeString values;
  if (!standard || !key) return values;
  // The last value names the default; an empty value ends the list before it.
  KELListValKELUnicodeString all = ReadTexts(standard, key);
  // Stops before the last value, which is only the default's name. A, B, C, B gives the list A, B,
  // C and index 2; A, empty, C, A gives the list A and index 1. A single value gives an empty
  // list.
  for (int i = 1; i < all.Size(); ++i) {
    if (all[i].IsEmpty()) break;
    values.Append(all[i]);
  }
  // The index counts from 1; 0 means that the default is not among the values kept.
  if (!all.IsEmpty()) oDefaultIndex = values.Locate(all[all.Size()]);
  return values;
}

KELListValKELUnicodeString KELDrwInitFromStdServices::GetStdToleranceList(const TolerType& type, int& oDefaultIndex) {
  oDefaultIndex = 0;
  KELListValKELUnicodeString values;
  KELIDftStandard_var standard = StandardFor(nullptr);
  if (!standard) return values;
  struct Setting {
    TolerType type;
    const char* key;
  };
  static constexpr Setting settings[] = {
      {Numerical, "General.ToleranceValue.NumericalToleranceValues"},
      {Alphanumerical, "General.ToleranceValue.AlphanumericalToleranceValues"},
      {BiAlphanumerical, "General.ToleranceValue.BiAlphanumericalToleranceValues"},
      {Multiple, "General.ToleranceValue.MultipleToleranceValues"},
  };
  for (const Setting& s : settings) {
    // A single type reads just its own setting, while AllTolerances joins the four lists in the
    // order of the table.
    if (type != AllTolerances && type != s.type) continue;
    values.Append(KELDrwInitFromStdHelpers::GetToleranceList(standard, s.key, oDefaultIndex));
  }
  return values;
}

// ---- fixed frames ----

double KELDrwInitFromStdHelpers::GetPrecisionValue(double value, int digits) {
  // Rounds by scaling: 2.3456 with 3 digits becomes 2345.6, then 2346, then 2.346. With 0 digits,
  // -0.5 becomes -1.
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // Halves go away from zero.
  const double rounded = scaled >= 0 ? std::floor(scaled + 0.5) : -std::floor(-scaled + 0.5);
  return rounded / scale;
}

long KELDrwInitFromStdServices::GetStdFixedFrameList(KELFrmEditor* editor, KELListValKELUnicodeString& oNames,
                                                     KELRawCollint& oFrameTypes,
                                                     KELListValKELUnicodeString& oDescriptions) {
  // The three lists run in parallel: entry i of each belongs to the same frame. They are emptied
  // first, so nothing from an earlier call remains.
  oNames.RemoveAll();
  oFrameTypes.RemoveAll();
  oDescriptions.RemoveAll();
  KELIDftStandard* found = nullptr;
  // Only a missing editor is an error here. Any other failure leaves found null, and the call ends
  // with empty lists and S_OK.
  if (GetStandardFromEditor(editor, &found) == E_UNEXPECTED && !editor) return E_UNEXPECTED;
  auto standard = KELIDftStandard_var::Adopt(found);
  KELIDftAnnDataFromStd_var data(standard.get());
  if (!data) return S_OK;

  if (FAILED(data->GetFixedFrameNames(oNames))) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  // Only fixed frames (codes from 51) are listed.
  KELRawCollint codes;
  // Goes backwards so that removing a name does not shift those still to be visited. Each code is
  // put in front of the earlier ones, which leaves the codes in the order of the remaining names.
  for (int i = oNames.Size(); i >= 1; --i) {
    int code = 0;
    if (FAILED(data->GetFrameType(oNames[i], code))) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      oNames.RemovePosition(i);
    } else if (code < 51) {
      oNames.RemovePosition(i);
    } else {
      codes.InsertAt(1, code);
    }
  }
  const int n = oNames.Size();
  if (n == 0) return S_OK;

  constexpr int kShapes = 21;
  const int lengthUnit = KELDfuFrameToolbox::GetLengthUnit(1);
  std::vector<std::array<double, 4>> parameters(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    // Zero marks a frame whose shape is not known. Adding it at once keeps the types as long as
    // the names, whatever the checks below find.
    oFrameTypes.Append(0);
    auto& p = parameters[static_cast<std::size_t>(i - 1)];
    p = {0, 0, 0, 0};
    // A failed read is reported, but the frame stays in the list.
    if (FAILED(data->GetFrameParameters(oNames[i], p[0], p[1], p[2], p[3]))) KELDrwReport(KELDrwReportKind::IsFalse);
    p[2] *= 2;  // a radius is told by its diameter
    // Values go from millimetres through MKS to the length unit and are then rounded to three
    // decimals; in inches, 10 mm becomes 0.394. Since the rounding comes before the comparison
    // below, frames that differ only beyond the third decimal count as equal.
    for (double& v : p) {
      const double mks = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, v);
      v = KELDrwInitFromStdHelpers::GetPrecisionValue(KELDfuFrameToolbox::ConvertMKSToUnit(lengthUnit, mks), 3);
    }
    // Codes 51 to 71 become shapes 1 to 21, so 53 is shape 3. A higher code is reported and its
    // type stays 0, which also keeps it out of the marked table.
    const int type = codes[i] - 50;
    if (type == 0 || type > kShapes) KELDrwReport(KELDrwReportKind::IsFalse);
    else oFrameTypes[i] = type;
  }

  // Within a shape, only the parameters that differ between its frames tell them apart.
  std::array<std::array<bool, 4>, kShapes + 1> marked{};
  // One differing pair marks a parameter for the whole shape. Frames with 10, 5, 0, 0 and 20, 5,
  // 0, 0 mark only the first parameter and are described by 10 and 20. A frame alone in its shape
  // marks nothing and gets an empty description.
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const int type = oFrameTypes[i];
      if (type == 0 || oFrameTypes[j] != type) continue;
      for (int k = 0; k < 4; ++k)
        if (parameters[static_cast<std::size_t>(i - 1)][k] != parameters[static_cast<std::size_t>(j - 1)][k])
          marked[static_cast<std::size_t>(type)][k] = true;
    }
  for (int i = 1; i <= n; ++i) {
    const int type = oFrameTypes[i];
    KELUnicodeString description;
    if (type == 0 || type > kShapes) {
      KELDrwReport(KELDrwReportKind::IsFalse);
    } else {
      for (int k = 0; k < 4; ++k)
        if (marked[static_cast<std::size_t>(type)][k])
          description.Append(FormatG(parameters[static_cast<std::size_t>(i - 1)][k])).Append(" ");
    }
    // Added for unknown shapes too, as an empty text, so that the descriptions stay in step with
    // the names.
    oDescriptions.Append(description);
  }
  if (oNames.Size() != oFrameTypes.Size() || oNames.Size() != oDescriptions.Size()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  return S_OK;
}

/*
 * Runs a combo box of drafting styles and keeps the other property headers in step with the style
 * it shows. ResetValue asks the style manager for a style count and picks one of two modes: a list
 * of styles, or two lines that stand for normal and user default. In style mode a pick goes to the
 * selected objects through ApplyToWorkList, or, with nothing selected, becomes the current style
 * and reaches the headers through PropagateStyle. The list is queried afresh through GetStyleList
 * with _listedTypes and _nameFilter, so both must describe what the combo holds whenever a line
 * number is turned into a style.
 */
#include "KELDrwHeaderStyleR11.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KELCatalogs.h"
#include "KELComponents.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwDraftingSettingCtrl.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderStyleDimensionProperties.h"
#include "KELDrwHeaderStylePatternProperties.h"
#include "KELDrwHeaderStyleTextProperties.h"
#include "KELDrwHeaderStyleVisProperties.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwTypeLists.h"
#include "KELDrwWriteEach.h"
#include "KELFrmEditor.h"
#include "KELIDftDocument.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwPropTBManager.h"
#include "KELIDrwTextProperties.h"
#include "KELKindCast.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderStyleR11, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x1040000;
using S = KELUnicodeString;
using Names = KELListValKELUnicodeString;

KELListValKELUnicodeString Build(std::initializer_list<const char*> names) {
  KELListValKELUnicodeString list;
  for (const char* n : names) list.Append(S(n));
  return list;
}

// Compares whole strings, case included. An empty list contains nothing, and callers rely on that:
// a list that was unrestricted before counts as not having held the type.
bool Contains(const Names& list, const S& name) {
  for (const S& s : list)
    if (s == name) return true;
  return false;
}

// Styles of these types belong to sheets and bills of material, which their own editors style.
bool Unlisted(const S& type) { return type == "Sheet" || type == "BomStyle" || type == "BillOfMaterial"; }

// A number that is no context reads the drafting settings.
const char* RepositoryOf(int context) {
  const char* name = KELDrwPropTbValues::SettingsRepositoryOf(context);
  return name ? name : KELDrwPropTbValues::SettingsRepositoryOf(KELDrwPropTbValues::DraftingContext);
}
}  // namespace

// The position of a type here is its rank when GetStyleList sorts the full list: "Point" is 0,
// "Text" is 12, "Table" is 13. Moving an entry changes the order of the combo and also which type
// wins a tie in TypeServingShownHeaders. The list is built once, so the reference stays valid.
const KELListValKELUnicodeString& KELDrwHeaderStyleR11::TypeOrder() {
  static const Names order = Build({"Point",
                                    "Curve",
                                    "ConstructionPoint",
                                    "ConstructionCurve",
                                    "DistanceLengthDimension",
                                    "CurvilinearLengthDimension",
                                    "AngleDimension",
                                    "RadiusDimension",
                                    "DiameterDimension",
                                    "ChamferDimension",
                                    "CoordinateDimension",
                                    "DimensionsSystem",
                                    "Text",
                                    "Table",
                                    "DatumFeature",
                                    "DatumTarget",
                                    "Tolerance",
                                    "Balloon",
                                    "RoughnessSymbol",
                                    "IndicatorEdge",
                                    "WeldingSymbol",
                                    "TransitionSurface",
                                    "AreaFill",
                                    "AxisLine",
                                    "CenterLine",
                                    "Thread",
                                    "Arrow",
                                    "ProjectionCallout",
                                    "SectionCallout",
                                    "DetailCallout",
                                    "Sheet",
                                    "BomStyle",
                                    "BillOfMaterial"});
  return order;
}

// The headers that SetManagedHeadersSensitivity enables and disables. A header whose identifier is
// absent here keeps its sensitivity whatever style is shown, so a new header that styles should
// govern has to be added.
const KELListValKELString& KELDrwHeaderStyleR11::ManagedHeaders() {
  static const KELListValKELString ids = [] {
    KELListValKELString l;
    for (const char* id : {"DrwFontName",      "DrwFontSize",        "DrwBold",
                           "DrwItalic",        "KELDrwXLineHdr",     "DrwStrikeThru",
                           "KELDrwXScriptHdr", "DrwTextFrame",       "KELDrwJustificationHdr",
                           "DrwTextAnchor",    "DrwDimLine",         "DrwTolerance",
                           "DrwNumDisp",       "DrwTolDescrip",      "DrwPrecision",
                           "DrwDimSymbol",     "DrwColor",           "DrwThickness",
                           "DrwLineType",      "KELDrwPointTypeHdr", "DrwPattern",
                           "DrwOrientation",   "DrwXPosition",       "DrwYPosition",
                           "TPSZPosition"})
      l.Append(KELString(id));
    return l;
  }();
  return ids;
}

KELDrwHeaderStyleR11::KELDrwHeaderStyleR11(KELDrwPropTbValues* values) : KELDrwComboHeader("DrwStyle", kStyle, values) {
  visibleTextWidth = 6;
  dropDownTextWidth = 16;
  visibleTextHeight = 30;
  // The repository is kept in a member because the destructor needs the very object the callback
  // was added to. The callback captures this, so it must not outlive the header.
  _settingsRepository = KELSettingRepository::GetRepository(
      RepositoryOf(_values ? _values->GetWksType() : KELDrwPropTbValues::DraftingContext));
  if (_settingsRepository)
    _settingsCallback = static_cast<int>(AddCallback(_settingsRepository, KELSettingRepository::Repository_Modified(),
                                                     [this](const KELCallbackEvent& e) { OnSettingsModified(e); }));
  // ResetValue has to come first: it sets _styleMode and fills the lines, and SelectCurrentStyle
  // depends on both.
  ResetValue();
  SelectCurrentStyle();
}

KELDrwHeaderStyleR11::~KELDrwHeaderStyleR11() {
  // Removed from the repository it was made on, whatever the context is now.
  if (_settingsCallback != -1 && _settingsRepository)
    _settingsRepository->GetCallbackManager()->RemoveCallback(static_cast<KELCallback>(_settingsCallback));
}

// ---- host look-ups ----

KELVar<KELIDftStyleManager> KELDrwHeaderStyleR11::StyleManager() {
  KELFrmEditor* editor = GetEditor();
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  KELIDftStyleManager* manager = nullptr;
  const HRESULT found = editor ? KELDrwInitFromStdServices::GetStyleManagerFromEditor(editor, &manager) : E_FAIL;
  // The pointer is adopted before the result is tested, so a manager handed out along with another
  // result than S_OK is still held and released. Such a result gives the caller an empty handle,
  // and so does having no editor at all.
  auto held = KELVar<KELIDftStyleManager>::Adopt(manager);
  if (found != S_OK) return {};
  return held;
}

namespace {
// One flag of the drafting settings; false when they cannot be read.
template <class Get>
bool DraftingSetting(Get get) {
  void* out = nullptr;
  if (FAILED(KELInstantiateComponent("KELDrwDraftingSettingCtrl", KELIDrwDraftingSettingAtt::ClassId(), &out)) || !out)
    return false;
  auto settings = KELIDrwDraftingSettingAtt_var::Adopt(static_cast<KELIDrwDraftingSettingAtt*>(out));
  // Starts as false so that a getter that leaves it alone reads as a flag that is off.
  bool on = false;
  get(*settings, on);
  return on;
}
}  // namespace

bool KELDrwHeaderStyleR11::UserDefaultLocked() {
  return DraftingSetting([](KELIDrwDraftingSettingAtt& s, bool& on) { s.GetLockUserDefault(on); });
}

// Callers store the opposite of this in _creationWithoutStyle. Settings that cannot be read give
// false here, so creation then counts as being without styles and the headers stay usable for new
// objects.
bool KELDrwHeaderStyleR11::StylesCreateObjects() {
  return DraftingSetting([](KELIDrwDraftingSettingAtt& s, bool& on) { s.GetUseStyleCreateObjects(on); });
}

// Fills two parallel lists, counted from 1: names[i] and typesOut[i] describe one style. The
// result is S_OK as soon as one query succeeds, even if it found no style, so callers that need an
// entry must check the size. Both lists are emptied first and stay empty when there is no manager.
long KELDrwHeaderStyleR11::GetStyleList(const Names& types, Names& names, Names& typesOut, const Names& nameFilter) {
  names.RemoveAll();
  typesOut.RemoveAll();
  long result = E_FAIL;
  auto manager = StyleManager();
  if (!manager) return result;
  Names asked = types;
  // No types asked means all of them. One empty string then stands in for the type, so that the
  // loop below runs once instead of not at all; the empty name added to an empty filter does the
  // same for names.
  const bool all = asked.IsEmpty();
  if (all) asked.Append(S());
  // A name filter means something for one type only.
  Names filter = asked.Size() <= 1 ? nameFilter : Names();
  if (filter.IsEmpty()) filter.Append(S());
  for (const S& name : filter)
    for (const S& type : asked) {
      KELListValKELBaseUnknown_var styles;
      if (FAILED(manager->GetStyles(type, name, styles))) continue;
      result = S_OK;
      for (const KELBaseUnknown_var& element : styles) {
        KELIDftStyle_var style(element.get());
        if (!style) continue;
        S styleName, styleType;
        style->GetStyleName(styleName);
        style->GetObjectType(styleType);
        if (Unlisted(styleType)) continue;
        names.Append(styleName);
        typesOut.Append(styleType);
      }
    }
  // Only the list of all types is sorted. When types were asked for, the entries stay in the order
  // of the queries, type after type.
  if (all && names.Size() == typesOut.Size()) {
    // Types outside the order first, then the types in its order, each keeping the order the
    // standard gave (one stable sort: the list is made several times per selection change).
    static const std::unordered_map<std::string, int> place = [] {
      std::unordered_map<std::string, int> index;
      int i = 0;
      for (const S& type : TypeOrder()) index[type.str()] = i++;  // the last place of a type repeated
      return index;
    }();
    std::vector<std::pair<int, int>> order;  // (place, entry)
    order.reserve(static_cast<std::size_t>(names.Size()));
    for (int i = 1; i <= names.Size(); ++i) {
      auto it = place.find(typesOut[i].str());
      // Types without a place get -1 and so come before place 0. Entries of types "Text", "Other",
      // "Point" get 12, -1 and 0, and come out as "Other", "Point", "Text".
      order.emplace_back(it == place.end() ? -1 : it->second, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    Names sortedNames, sortedTypes;
    sortedNames.Reserve(names.Size());
    sortedTypes.Reserve(names.Size());
    for (const auto& [at, i] : order) {
      // Moving the strings out is fine because each entry number occurs once in order, and both
      // lists are replaced right after the loop.
      sortedNames.Append(std::move(names[i]));
      sortedTypes.Append(std::move(typesOut[i]));
    }
    names = std::move(sortedNames);
    typesOut = std::move(sortedTypes);
  }
  return result;
}

bool KELDrwHeaderStyleR11::SelectedLine(S& name, S& type) {
  Names names, types;
  GetStyleList(_listedTypes, names, types, _nameFilter);
  const int line = GetSelect() + 1;
  if (GetSelect() < 0 || line > names.Size() || line > types.Size()) return false;
  name = names[line];
  type = types[line];
  return true;
}

// ---- the list ----

void KELDrwHeaderStyleR11::SetComboList(unsigned char dropped) {
  if (!_styleMode) return;
  // The selection is put back by line number, not by style. After a change of types the same
  // number can mean another style, so callers that change the types choose the right line
  // themselves afterwards.
  const int selected = GetSelect();
  ClearLine();
  Names names, types;
  GetStyleList(_listedTypes, names, types, _nameFilter);
  // Icons are looked up only for an open list or when the combo displays them, which spares a
  // catalog search per style on each refresh of the closed combo.
  const bool icons = dropped || GetIconDisplay();
  for (int i = 1; i <= names.Size(); ++i) {
    KELString icon;
    if (icons) icon = KELRscCatalog::GetResource("KELStd_drafting", "Styles." + KELString(types[i].str()) + ".Icon");
    SetLine(names[i], icon, -1, InsertLine);
  }
  if (dropped) SetVisibleTextHeight(visibleTextHeight);
  SetSelect(selected, KELDlgNoNotify);
}

void KELDrwHeaderStyleR11::ResetValue() {
  ClearLine();
  // Read before the lines are rebuilt and put back at the very end, because the two-line branch
  // enables the combo on its way. The one exception is the change from two lines to styles, which
  // enables the combo for good.
  unsigned long sensitivity = GetSensitivity();
  // Without a manager the mode, the standard value and the creation flag keep what they held
  // before; the lines are then rebuilt for that same mode.
  if (auto manager = StyleManager()) {
    int count = 0;
    manager->GetStyleCount(count);
    if (!_styleMode && count > 0) sensitivity = KELSensEnabled;
    _styleMode = count > 0;
    if (_values) _values->SetStylesInUse(_styleMode);
    KELIDftStandard_var standard(manager.get());
    _standardValue = 0;
    if (standard) standard->GetSettingValue("General.StandardValue", 1, _standardValue);
    _creationWithoutStyle = !StylesCreateObjects();
  }
  if (_styleMode) {
    BecomeAvailable();
    SetComboList(0);
  } else {
    _userDefault = GetSelect() != 0;
    DoSetSensitivity(KELSensEnabled);
    SetLine(KELMsgCatalog::BuildMessage("KELDrwComboHeader", "NORMAL"), -1, InsertLine);
    SetLine(KELMsgCatalog::BuildMessage("KELDrwComboHeader", "USER_DEFAULT"), -1, InsertLine);
    SetSelect(_userDefault ? 1 : 0, KELDlgNoNotify);
  }
  SetSensitivity(sensitivity);
}

void KELDrwHeaderStyleR11::SelectCurrentStyle() {
  // Without styles the two lines show the user-default flag: line 0 would contradict it.
  if (_styleMode) SetSelect(0, KELDlgNoNotify);
  Names names, types;
  // Asks for all types without a filter, whatever the combo is restricted to, since the current
  // style is chosen among all of them.
  GetStyleList(Names(), names, types, Names());
  S type = TypeServingShownHeaders(types);
  S name;
  GetCurrentStyleName(type, S(), name);
  SelectStyle(name, type);
  _currentStyleName = name;
  _currentStyleType = type;
}

// With nothing selected the combo shows the current style of one type, and the headers that
// style covers show the values the next objects get; the others are disabled. The type is the one
// the user picked last while its style covers a shown header, else the type whose current style
// covers most of the shown headers (the first in the type order among equals): the first type
// alone (points) covered none of a text toolbar, whose values then reached no new text.
S KELDrwHeaderStyleR11::TypeServingShownHeaders(const Names& types) {
  using namespace KELDrwTypeLists;
  if (types.IsEmpty()) return S();
  KELDrwPropTbManagerImpl* toolbars = KELDrwPropTbManagerImpl::PeekManager();
  auto manager = StyleManager();
  // Without the toolbars or the manager nothing can be counted, so the first type in the sorted
  // list is taken.
  if (!toolbars || !manager) return types[1];
  // How many shown headers the type's current style covers, and through how many facets.
  struct Cover {
    int headers = 0, facets = 0;
    // More headers first; among as many, the type of fewer facets, whose objects those headers
    // are rather than a type that has them besides (a dimension style has a text facet too).
    bool Beats(const Cover& o) const { return headers != o.headers ? headers > o.headers : facets < o.facets; }
    bool operator==(const Cover&) const = default;
  };
  // A type whose current style cannot be found covers nothing: 0 headers through 0 facets.
  // Otherwise each facet the style offers adds the number of shown headers that take one of its
  // lists, the lists being joined as bits.
  auto cover = [&](const S& type) {
    Cover c;
    S name;
    KELIDftStyle* found = nullptr;
    if (FAILED(GetCurrentStyleName(type, S(), name)) || FAILED(manager->GetStyle(name, type, &found)) || !found)
      return c;
    auto style = KELIDftStyle_var::Adopt(found);
    auto facet = [&](bool offered, unsigned lists) {
      if (!offered) return;
      ++c.facets;
      c.headers += toolbars->CountHeadersTaking(lists);
    };
    facet(KELIDrwTextProperties_var{style.get()} != nullptr, kText);
    facet(KELIDrwDimensionProperties_var{style.get()} != nullptr, kDimensioned | In(kNumerical));
    facet(KELIVisProperties_var{style.get()} != nullptr, In(kGraphic) | In(kLineGeometry) | In(kPointGeometry));
    facet(KELIDrwPattern_var{style.get()} != nullptr, In(kShapes) | In(kPattern));
    return c;
  };
  // The user's pick stands while it serves a shown header: showing one more header does not
  // take it back.
  if (!_pickedType.IsEmpty() && types.Locate(_pickedType) && cover(_pickedType).headers > 0) return _pickedType;
  S best = types[1];
  Cover most = cover(best);
  for (int i = 2; i <= types.Size(); ++i) {
    if (types[i] == types[i - 1]) continue;  // the styles of one type follow one another
    const Cover c = cover(types[i]);
    // Beats is strict, so the earlier type stays among equals. With 3 headers through 1 facet
    // against 3 through 2, the first wins; with 4 headers through 2 facets against 3 through 1,
    // the 4 win.
    if (c.Beats(most)) {
      most = c;
      best = types[i];
    }
  }
  return best;
}

void KELDrwHeaderStyleR11::ShowCurrentStyle() {
  SelectCurrentStyle();
  PropagateStyle(_currentStyleName, _currentStyleType, 1);
}

// Both name and type must match, since styles of different types may share a name. The selection
// changes only on success; a style outside the present restriction gives E_FAIL and leaves the
// line as it was.
long KELDrwHeaderStyleR11::SelectStyle(const S& name, const S& type) {
  if (name.IsEmpty() || type.IsEmpty()) return E_INVALIDARG;
  Names names, types;
  GetStyleList(_listedTypes, names, types, _nameFilter);
  for (int i = 1; i <= names.Size() && i <= types.Size(); ++i)
    if (names[i] == name && types[i] == type) {
      SetSelect(i - 1, KELDlgNoNotify);
      return S_OK;
    }
  return E_FAIL;
}

// The name is emptied before the query and again when it fails, so no caller goes on with an old
// or half-written one.
long KELDrwHeaderStyleR11::GetCurrentStyleName(const S& type, const S& nameFilter, S& name) {
  name = S();
  auto manager = StyleManager();
  if (!manager) return E_FAIL;
  if (FAILED(manager->GetCurrentStyleName(type, nameFilter, name))) {
    name = S();
    return E_FAIL;
  }
  return S_OK;
}

// Falls back in steps: the selected line, else the current style of the first listed type, else
// KELStatusMixed with both strings empty. The order of _listedTypes therefore matters when no line
// is selected.
long KELDrwHeaderStyleR11::GetSelectedStyle(S& type, S& name) {
  type = S();
  name = S();
  Names names, types;
  long result = GetStyleList(_listedTypes, names, types, _nameFilter);
  const int line = GetSelect() + 1;
  if (GetSelect() >= 0 && line <= names.Size() && line <= types.Size()) {
    type = types[line];
    name = names[line];
    return result;
  }
  if (_listedTypes.IsEmpty()) return KELStatusMixed;
  type = _listedTypes[1];
  return GetCurrentStyleName(type, _nameFilter.IsEmpty() ? S() : _nameFilter[1], name);
}

// ---- sensitivity ----

void KELDrwHeaderStyleR11::DoSetSensitivity(unsigned long sensitivity) {
  // In style mode the combo keeps its sensitivity: it is the way to the styles. Over the
  // selection limit it turns neutral without reading, as every header does.
  if (_styleMode && sensitivity != KELSensNeutral) return;
  const bool locked = UserDefaultLocked();
  KELDrwComboHeader::DoSetSensitivity(sensitivity);
  if (locked) SetSelect(1, KELDlgNoNotify);
}

// Values other than enabled and disabled are ignored. With WithoutObjects, a header that has
// selected objects of its own in its work list is left alone, so that it stays usable for them.
void KELDrwHeaderStyleR11::SetManagedHeadersSensitivity(unsigned long sensitivity, Reach reach) {
  if (sensitivity != KELSensEnabled && sensitivity != KELSensDisabled) return;
  for (const KELString& id : ManagedHeaders()) {
    auto* header = KELKindCast<KELDrwPropertiesHeader>(KELCommandHeader::GetHeaderFromList(id, 0));
    if (!header || (reach == Reach::WithoutObjects && header->GetWorkListSize() > 0)) continue;
    header->SetSensitivity(sensitivity);
  }
}

// Reaches the default container from the style manager by way of its feature. If a step on that
// way yields nothing, the flag stays as it was.
void KELDrwHeaderStyleR11::PushUserDefaultFlag() {
  auto manager = StyleManager();
  KELISpecObject_var feature(manager.get());
  if (!feature) return;
  auto container = KELBaseUnknown_var::Adopt(feature->GetFeatContainer());
  KELIDrwAccessContainer_var access(container.get());
  if (!access) return;
  void* out = nullptr;
  if (FAILED(access->GetMember(KELIDrwDefaultContainer::ClassId(), &out)) || !out) return;
  auto defaults = KELIDrwDefaultContainer_var::Adopt(static_cast<KELIDrwDefaultContainer*>(out));
  // In style mode the flag is written as false even if _userDefault is still true from the
  // two-line mode, since the styles then supply the values.
  defaults->SetUserDefault(!_styleMode && _userDefault);
}

// ---- following the selection ----

void KELDrwHeaderStyleR11::CountSelectionStyles() {
  // A selection change refreshes this header twice (with the other headers, then with the whole
  // list), and most changes are small: only the objects that came and went are read, each once
  // for its types and its style.
  _selectionStyles.Update(
      _workList,
      [](KELBaseUnknown* object, StyleAnswer& styles) {
        styles.types.RemoveAll();
        KELIDftElementWithStyle_var styled{object};
        styles.offered = styled != nullptr;
        if (styled) {
          styled->GetStyleTypes(styles.types);
          styles.given = styled->GetStyleName(styles.name);
          return true;
        }
        // An object without styles gets a neutral answer, and its offered flag of false keeps it
        // out of the shared name in ShowSelectionStyle. A drawing or a view still adds its type,
        // so the list can hold styles for it.
        styles.given = KELStatusOK;
        styles.name = S();
        if (KELOffersInterface(object, KELIDrawing::ClassId())) styles.types.Append(S("Drawing"));
        else if (KELOffersInterface(object, KELIView::ClassId())) styles.types.Append(S("View"));
        return true;
      },
      decltype(_selectionStyles)::Fill::Replaces);
}

// The union of the types, each once, in the order first met. If it is empty, GetStyleList takes
// that as a request for all types and the combo lists everything.
KELListValKELUnicodeString KELDrwHeaderStyleR11::SelectionTypes() const {
  Names types;
  for (const auto& entry : _selectionStyles.Entries())
    for (const S& t : entry.answer.types)
      if (!Contains(types, t)) types.Append(t);
  return types;
}

void KELDrwHeaderStyleR11::UpdateFromWorkList() {
  if (!_values) {
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
    return;
  }
  PushUserDefaultFlag();
  // Read again: no longer neutral as over the selection limit.
  if (_styleMode && GetSensitivity() == KELSensNeutral) KELDrwComboHeader::DoSetSensitivity(KELSensEnabled);
  // Types imposed by RestrictStyles win over the selection: while there are any, the list and the
  // shown style stay as they are and only the sensitivities below are updated.
  if (_styleMode && GetMode() == 0 && _imposedTypes.IsEmpty()) {
    if (_workList.IsEmpty()) {
      // Kept because the next line clears the list. The style's values are sent again only if its
      // type is neither the one the headers last served nor one the combo listed a moment ago.
      Names before = _listedTypes;
      _listedTypes.RemoveAll();
      SetComboList(0);
      SelectStyle(_currentStyleName, _currentStyleType);
      if (!(_currentStyleType == _values->GetCurrentObjectType()) && !Contains(before, _currentStyleType))
        PropagateStyle(_currentStyleName, _currentStyleType, 1);
      else
        // The headers' own refresh may have left them as the objects selected before made them:
        // the current style's reach is given back, the values they show for new objects stay.
        PropagateStyle(_currentStyleName, _currentStyleType, 0);
    } else {
      _nameFilter.RemoveAll();
      CountSelectionStyles();
      _listedTypes = SelectionTypes();
      SetComboList(0);
      ShowSelectionStyle();
      SetManagedHeadersSensitivity(KELSensDisabled, Reach::WithoutObjects);
      return;
    }
  }
  // A selection shown through its styles has returned above, so this does not overwrite the status
  // that ShowSelectionStyle worked out.
  _status = KELStatusOK;
  if (!_workList.IsEmpty()) {
    SetManagedHeadersSensitivity(KELSensDisabled, Reach::WithoutObjects);
  } else if (_creationWithoutStyle) {
    // In style mode nothing is enabled here, because PropagateStyle has already enabled just the
    // headers that the current style covers.
    if (!_styleMode) SetManagedHeadersSensitivity(KELSensEnabled, Reach::All);
  } else {
    // Objects created next take their values from their style.
    SetManagedHeadersSensitivity(KELSensDisabled, Reach::All);
  }
}

void KELDrwHeaderStyleR11::ShowSelectionStyle() {
  // The style the selected objects were given last, when they share one: after a pick the combo
  // shows the style the objects now hold. The status is the one a read of every object up to the
  // first difference gives.
  const StyleAnswer* shared = nullptr;
  bool differed = false, anyMixed = false, allReadOnly = true, allFailed = true;
  for (const auto& entry : _selectionStyles.Entries()) {
    const StyleAnswer& given = entry.answer;
    allReadOnly = allReadOnly && given.offered && given.given == KELStatusReadOnly;
    allFailed = allFailed && given.offered && FAILED(given.given);
    if (!given.offered) continue;
    anyMixed = anyMixed || given.given == KELStatusMixed;
    // Points into _selectionStyles, so the entries must not be updated before the last use of
    // shared below.
    if (!shared) shared = &given;
    else differed = differed || !(shared->name == given.name);
  }
  // The order of the tests matters: a difference outranks the rest. Objects with styles "A" and
  // "B" give Mixed and no selected line. Two objects with "A", one read-only and one OK, are
  // neither all read-only nor all failed, so the status is OK and "A" is selected.
  if (differed || anyMixed) _status = KELStatusMixed;
  else if (allReadOnly) _status = KELStatusReadOnly;
  else if (allFailed) _status = E_FAIL;
  else _status = KELStatusOK;
  ClearSelect();
  if (_status != KELStatusOK || !shared || shared->name.IsEmpty()) return;
  Names names, types;
  GetStyleList(_listedTypes, names, types, _nameFilter);
  for (int i = 1; i <= names.Size(); ++i)
    if (names[i] == shared->name) {
      SetSelect(i - 1, KELDlgNoNotify);
      return;
    }
}

// ---- choosing ----

void KELDrwHeaderStyleR11::GetComboSelectNotification() {
  if (!_styleMode) _userDefault = GetSelect() != 0;
  // A pick with nothing selected sets the style for new objects. _pickedType is recorded here and
  // nowhere else, so a style the program selects itself does not count as the user's choice in
  // TypeServingShownHeaders.
  if (_styleMode && _workList.IsEmpty() && GetSelect() >= 0) {
    S name, type;
    if (SelectedLine(name, type) && !name.IsEmpty() && !type.IsEmpty()) {
      _currentStyleName = name;
      _currentStyleType = type;
      _pickedType = type;
    }
    if (auto manager = StyleManager()) manager->SetCurrentStyle(_currentStyleName, _currentStyleType);
    PropagateStyle(_currentStyleName, _currentStyleType, 1);
  }
  // Must precede the call below, because ApplyToWorkList gives no style to the objects unless the
  // combo is enabled.
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

void KELDrwHeaderStyleR11::ApplyToWorkList(const int&) {
  PushUserDefaultFlag();
  if (!_styleMode) return ToDoAfterApply();
  if (_workList.IsEmpty()) return;
  S name, type;
  KELIDftStyle* found = nullptr;
  auto manager = StyleManager();
  if (GetSensitivity() != KELSensEnabled || !SelectedLine(name, type) || !manager ||
      FAILED(manager->GetStyle(name, type, &found)) || !found)
    return ToDoAfterApply();
  auto style = KELIDftStyle_var::Adopt(found);
  // Every object of the style's type takes it; the others are left as they are.
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDftElementWithStyle>(
      _workList,
      [&](KELIDftElementWithStyle& styled) -> HRESULT {
        Names accepted;
        styled.GetStyleTypes(accepted);
        // S_FALSE marks an object that was passed over without an error, such as a text in a
        // selection to which a dimension style is given.
        if (!Contains(accepted, type)) return S_FALSE;
        return styled.ApplyStyle(style.get());
      },
      [](KELIDftElementWithStyle& styled) -> HRESULT {
        if (KELIDrwProperties_var properties{&styled}) return properties->Refresh(0);
        KELBaseUnknown_var object(&styled);
        return KELDfsVisuEventsToolbox::DispatchModify(object.get());
      });
  // A style reaches every property it holds: the other headers show what the objects hold now.
  if (KELDrwPropTbManagerImpl* toolbars = KELDrwPropTbManagerImpl::PeekManager()) toolbars->RefreshHeaders(0);
  FinishApply(outcome);
}

// ---- propagating ----

void KELDrwHeaderStyleR11::PropagateStyle(const S& name, const S& type, const unsigned char& update) {
  if (!_values) {
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
    return;
  }
  auto manager = StyleManager();
  KELIDftStyle* found = nullptr;
  // Leaves before anything is touched, so an unknown style does not leave the headers disabled.
  if (!manager || FAILED(manager->GetStyle(name, type, &found)) || !found) return;
  auto style = KELIDftStyle_var::Adopt(found);
  _values->SetCurrentObjectType(type);
  // All managed headers are disabled first and the facets then enable the ones they cover. Without
  // this, headers of the previous style would stay usable.
  SetManagedHeadersSensitivity(KELSensDisabled, Reach::All);
  // Each facet the style offers, in this order; each propagation serves the headers it covers.
  if (KELIDrwTextProperties_var text{style.get()}) {
    KELDrwHeaderStyleTextProperties propagation;
    propagation.PropagateTextProperties(text, update, _values);
  }
  if (KELIDrwDimensionProperties_var dimension{style.get()}) {
    KELDrwHeaderStyleDimensionProperties propagation;
    propagation.PropagateDimensionProperties(dimension, update, _values);
  }
  if (KELIVisProperties_var graphic{style.get()}) {
    KELDrwHeaderStyleVisProperties propagation;
    propagation.PropagateVisProperties(graphic, update, _standardValue, _values);
  }
  if (KELIDrwPattern_var pattern{style.get()}) {
    KELDrwHeaderStylePatternProperties propagation;
    propagation.PropagatePatternProperties(pattern.get(), update, _values);
  }
  // When new objects take their values from their style, the headers show those values but may not
  // be changed, so what the facets enabled is disabled again. The table precision comes after this
  // line, or it would be disabled too.
  if (!_creationWithoutStyle) SetManagedHeadersSensitivity(KELSensDisabled, Reach::All);
  EnableTablePrecision(type, TablePrecision::SetHundredth);
}

// Acts only for the type "Table" and while the active command is the table dimension one.
// SetHundredth writes the value and enables the header; Enable leaves the user's value alone.
void KELDrwHeaderStyleR11::EnableTablePrecision(const S& type, TablePrecision what) {
  if (!(type == "Table")) return;
  KELFrmEditor* editor = GetEditor();
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  if (!editor) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  KELCommand* command = editor->GetCommandSelector()->GetActiveCommand();
  if (!command) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  if (!command->IsAKindOf("KELDrwDimTableCmdExt")) return;
  auto* precisionHeader = KELKindCast<KELDrwHeaderPrecision>(KELCommandHeader::GetHeaderFromList("DrwPrecision", 0));
  if (!precisionHeader) return;
  // Table cells are dimensioned to the hundredth.
  if (what == TablePrecision::SetHundredth) precisionHeader->SetValue(0.01, 0);
  precisionHeader->SetSensitivity(KELSensEnabled);
}

// ---- restricting ----

long KELDrwHeaderStyleR11::RestrictStyles(const Names& types, const Names& names, const unsigned char& force) {
  S rememberedName = _currentStyleName, rememberedType = _currentStyleType;
  // Must run before _listedTypes and _nameFilter change, as the line number is only meaningful
  // against the old list. With no line selected, the current style set above remains as the
  // remembered one.
  SelectedLine(rememberedName, rememberedType);
  const Names listedBefore = _listedTypes;
  _imposedTypes = types;
  _listedTypes = types;
  _nameFilter = names;
  Names foundNames, foundTypes;
  GetStyleList(_listedTypes, foundNames, foundTypes, _nameFilter);
  if (foundNames.IsEmpty()) return E_INVALIDARG;
  SetComboList(0);
  // Empty types lift the restriction. The combo then returns to the current style, or to that of
  // the selection, and the values are sent again only if the list before was restricted to types
  // without the current one.
  if (_imposedTypes.IsEmpty()) {
    if (_workList.IsEmpty()) {
      SelectStyle(_currentStyleName, _currentStyleType);
      if (!listedBefore.IsEmpty() && !Contains(listedBefore, _currentStyleType))
        PropagateStyle(_currentStyleName, _currentStyleType, 1);
    } else {
      UpdateFromWorkList();
    }
    return S_OK;
  }
  if (!Contains(_imposedTypes, rememberedType) || force) {
    // This style is shown and propagated but not stored as the current one, which is how lifting
    // the restriction can bring the earlier style back.
    S type = _imposedTypes[1], name;
    GetCurrentStyleName(type, _nameFilter.IsEmpty() ? S() : _nameFilter[1], name);
    SelectStyle(name, type);
    PropagateStyle(name, type, 1);
  } else {
    SelectStyle(rememberedName, rememberedType);
    EnableTablePrecision(rememberedType, TablePrecision::Enable);
  }
  return S_OK;
}

long KELDrwHeaderStyleR11::RestrictStylesToTypes(const Names& types, const S& name, const unsigned char&) {
  S selectedType, selectedName;
  GetSelectedStyle(selectedType, selectedName);
  Names names;
  if (!name.IsEmpty()) names.Append(name);
  // Forces the first type's current style unless the selected type is among those allowed. With
  // "Text" selected, the types "Text" and "Table" give 0 and keep the style, while "Table" alone
  // gives 1.
  return RestrictStyles(types, names, Contains(types, selectedType) ? 0 : 1);
}

long KELDrwHeaderStyleR11::RestrictStylesToType(const S& type, const S& name, const unsigned char&) {
  Names names;
  if (!name.IsEmpty()) names.Append(name);
  return RestrictStylesToTypeAndNames(type, names, 0);
}

long KELDrwHeaderStyleR11::RestrictStylesToTypeAndNames(const S& type, const Names& names, const unsigned char&) {
  S selectedType, selectedName;
  GetSelectedStyle(selectedType, selectedName);
  Names types;
  if (!type.IsEmpty()) types.Append(type);
  // An empty type restricts nothing and so forces nothing. The selected type is read before
  // RestrictStyles replaces the list it comes from.
  const unsigned char force = !type.IsEmpty() && !(type == selectedType) ? 1 : 0;
  return RestrictStyles(types, names, force);
}

long KELDrwHeaderStyleR11::ReloadCurrentStyle() {
  // Done before the check on _values, so the combo shows the right style even when the call ends
  // in E_UNEXPECTED.
  SelectCurrentStyle();
  if (!_values) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  return _values->ForgetValues();
}

// ---- settings ----

void KELDrwHeaderStyleR11::OnSettingsModified(const KELCallbackEvent& event) {
  if (!_values) {
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
    return;
  }
  auto* change = KELKindCast<KELRepositoryModifiedNotification>(event.notification);
  bool styleSettings = false;
  if (change)
    for (const KELString& joined : change->GetAttributeNames()) {
      const std::string& names = joined.str();
      std::size_t start = 0;
      // One entry may join several names with tabs. For "A\tDrwStyleCreation" the first tab is at
      // 1, giving "A"; start becomes 2 and the rest is the second name. The comparison includes
      // the size itself, so a text that ends in a tab yields a last empty name, which matches
      // nothing.
      while (start <= names.size()) {
        std::size_t tab = names.find('\t', start);
        std::string name = names.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        styleSettings = styleSettings || name == "DrwStyleCreation" || name == "DrwOnlyUserDefault";
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
    }
  bool creationChanged = false;
  if (styleSettings) {
    _userDefault = UserDefaultLocked();
    if (!_styleMode) {
      SetSelect(_userDefault ? 1 : 0, KELDlgNoNotify);
      // Called by hand because the line was set without notification; it takes the flag over from
      // the line and pushes it to the default container.
      GetComboSelectNotification();
    }
    const bool withoutStyle = !StylesCreateObjects();
    // Compared before the member is overwritten, since the last step of this method needs to know
    // whether the setting really changed.
    creationChanged = withoutStyle != _creationWithoutStyle;
    _creationWithoutStyle = withoutStyle;
  }
  bool modesChanged = _values->ReadModes();
  // An empty type differs from that of the current style, so the refresh that follows can send the
  // style's values again under the new modes.
  if (modesChanged) _values->SetCurrentObjectType(S());
  if (styleSettings || modesChanged) UpdateFromWorkList();
  // The headers the style had disabled for creation from styles are usable again: the current
  // style gives them their sensitivity anew.
  if (creationChanged && _creationWithoutStyle && _styleMode && _workList.IsEmpty())
    PropagateStyle(_currentStyleName, _currentStyleType, 0);
}

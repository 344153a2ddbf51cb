#include "KELDrwHeaderTolerance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "KELDlgCombo.h"
#include "KELDrwError.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwToleranceServices.h"
#include "KELIDrwPlacement.h"
#include "KELEnvironment.h"
#include "KELKindCast.h"
#include "KELPreferenceRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderTolerance, KELDrwComboHeader);

namespace {
using Parser = KELDrwToleranceParser;
using Value = KELDrwToleranceValue;
constexpr unsigned long long kStyle = 0x140000;
constexpr const char* kRepository = "DraftingToolbars";
constexpr int kMultipleValuesRebuilt = 30;

// Preference key prefix and standard list type of each family slot.
struct FamilyTraits {
  const char* prefix;
  KELDrwInitFromStdServices::TolerType type;
};
constexpr FamilyTraits kFamilies[] = {
    {"NumTolCusto", KELDrwInitFromStdServices::Numerical},
    {"AlphaTolCusto", KELDrwInitFromStdServices::Alphanumerical},
    {"MultiTolCusto", KELDrwInitFromStdServices::Multiple},
    {"BiAlphaTolCusto", KELDrwInitFromStdServices::BiAlphanumerical},
};

// "1", "12", "123", ... after the prefix: the key of the i-th value (1-based).
std::string TypedKey(const char* prefix, int i) {
  std::string key = prefix;
  for (int d = 1; d <= i; ++d) key += std::to_string(d);
  return key;
}

KELUnicodeString Local(KELUnicodeString text) {
  KELDrwPropertiesServices::ConvertNumToLocale(text);
  return text;
}

KELUnicodeString Num(double v) {
  KELUnicodeString s;
  s.BuildFromNum(v, "%g");
  return s;
}

// A deviation pair as the dimensions show it: "+-u" when symmetric, else "u/l" with "+" before
// values above 0.
KELUnicodeString Deviations(double upper, double lower) {
  auto signed_ = [](double v) { return v > 0 ? KELUnicodeString("+") + Num(v) : Num(v); };
  if (lower == -upper) return Local(KELUnicodeString("+-") + Num(upper));
  return Local(signed_(upper) + "/" + signed_(lower));
}

double Small(double v) { return std::fabs(v) < GetDrwTolerance(3) ? 0.0 : v; }

// A model deviation as a multiple value shows it: through the numerical display when there is one.
double ByDisplay(KELDrwNumDispDescr* display, double v) {
  if (display) KELDrwPropertiesServices::ConvertModelToNumDisp(display, v);
  return Small(v);
}

double Limited(double v) {
  if (v > KELDrwDimMaxDeviation) return KELDrwDimMaxDeviation;
  if (v < -KELDrwDimMaxDeviation) return -KELDrwDimMaxDeviation;
  return v;
}

KELUnicodeString WithoutBlanks(const KELUnicodeString& text) {
  std::string out;
  for (char c : text.str())
    if (c != ' ' && c != '\t') out += c;
  return KELUnicodeString(out);
}

// The parts of a dimension that carry its tolerance; each null when the dimension lacks it.
struct TolerancePath {
  KELIDrwDimValue_var value;
  KELIDrwDimValueComponent_var component;
  KELIDrwDimTolerance_var tolerance;
  explicit TolerancePath(KELIDrwDimDimension* dimension) {
    KELIDrwDimValue* v = nullptr;
    if (!dimension || FAILED(dimension->GetValue(&v)) || !v) return;
    value = KELIDrwDimValue_var::Adopt(v);
    KELIDrwDimValueComponent* c = nullptr;
    if (FAILED(value->GetComponent(KELDrwDimMainValue, &c)) || !c) return;
    component = KELIDrwDimValueComponent_var::Adopt(c);
    KELIDrwDimTolerance* t = nullptr;
    if (FAILED(component->GetTolerance(&t)) || !t) return;
    tolerance = KELIDrwDimTolerance_var::Adopt(t);
  }
  KELUnicodeString Name() const {
    KELUnicodeString name;
    if (tolerance) tolerance->GetDescriptionName(name);
    return name;
  }
  void Deviations(double& upper, double& lower) const {
    upper = lower = 0;
    if (!tolerance || FAILED(tolerance->GetDeviations(upper, lower))) upper = lower = 0;
  }
  // The deviations converted by the description's display factor, as a numerical value shows them.
  void DisplayDeviations(KELIDrwDimDimension* dimension, double& upper, double& lower) const {
    Deviations(upper, lower);
    KELDrwPropertiesServices::ConvertModelToDisplayTolerance(dimension, upper, 1);
    KELDrwPropertiesServices::ConvertModelToDisplayTolerance(dimension, lower, 1);
  }
  void Fits(KELUnicodeString& first, KELUnicodeString& second) const {
    first = second = KELUnicodeString();
    KELIDrwDimToleranceAlphaNum_var fits(tolerance.get());
    if (!fits) return;
    if (FAILED(fits->GetFirstFit(first))) first = KELUnicodeString();
    if (FAILED(fits->GetSecondFit(second))) second = KELUnicodeString();
  }
  // The size the fit applies to: the value, twice it for a half dimension.
  double Nominal(KELIDrwDimDimension* dimension) const {
    double v = 0;
    if (!value || FAILED(value->GetModelValue(v))) return 0;
    int half = 0;
    if (SUCCEEDED(dimension->GetHalfDimension(half)) && half == 1) v *= 2;
    return v;
  }
  // The numerical display description of the main value's first display (null when none).
  KELDrwNumDispDescr* NumericalDisplay() const {
    KELIDrwDimNumericalDisplay* display = nullptr;
    if (!component || FAILED(component->GetNumericalDisplay(1, &display)) || !display) return nullptr;
    KELUnicodeString name;
    display->GetDescriptionName(name);
    display->Release();
    KELDrwDescription* description = nullptr;
    KELDrwPropertiesServices::GetDescription(KELDrwNumericalDisplayType, name, &description);
    auto* numerical = dynamic_cast<KELDrwNumDispDescr*>(description);
    if (!numerical && description) description->Release();
    return numerical;
  }
};

// The dimensions of a work list (objects that are none are left out).
std::vector<KELIDrwDimDimension_var> Dimensions(const KELRawCollPV& list) {
  std::vector<KELIDrwDimDimension_var> out;
  for (void* object : list)
    if (KELIDrwDimDimension_var d(static_cast<KELBaseUnknown*>(object)); d) out.push_back(d);
  return out;
}

enum class Family { None, Mixed, Numerical, Alphanumerical, Multiple };

// The family of a description name: none for no name or no standard, multiple for a name the
// standard does not know.
Family DescriptionFamily(KELIAnnotationStandard* standard, const KELUnicodeString& name) {
  if (WithoutBlanks(name).IsEmpty() || !standard) return Family::None;
  KELDrwDescription* d = nullptr;
  if (FAILED(standard->GetDescription(KELDrwToleranceType, name, &d)) || !d) return Family::Multiple;
  int kind = -1;
  if (auto* t = dynamic_cast<KELDrwTolerDescr*>(d)) t->Kind().AsInteger(kind);
  d->Release();
  if (kind >= 1 && kind <= 4) return Family::Numerical;
  if (kind >= 5 && kind <= 7) return Family::Alphanumerical;
  if (kind == 0) return Family::Multiple;
  return Family::None;
}

// What the field shows of one dimension read as a value of the family: its parts and its text
// (empty for no family). The selection shows its first dimension's once all agree.
Value Shown(Family family, KELIDrwDimDimension* dimension) {
  Value shown;
  const TolerancePath path(dimension);
  switch (family) {
    case Family::Numerical:
      path.DisplayDeviations(dimension, shown.upper, shown.lower);
      shown.upper = Small(shown.upper), shown.lower = Small(shown.lower);
      shown.text = Deviations(shown.upper, shown.lower);
      break;
    case Family::Alphanumerical:
      path.Fits(shown.firstFit, shown.secondFit);
      shown.text = shown.secondFit.IsEmpty() ? shown.firstFit : shown.firstFit + "/" + shown.secondFit;
      break;
    case Family::Multiple: {
      KELUnicodeString second;
      path.Fits(shown.firstFit, second);
      path.Deviations(shown.upper, shown.lower);
      KELDrwNumDispDescr* display = path.NumericalDisplay();
      shown.upper = ByDisplay(display, shown.upper), shown.lower = ByDisplay(display, shown.lower);
      if (display) display->Release();
      shown.text = shown.firstFit + "(" + Deviations(shown.upper, shown.lower) + ")";
      break;
    }
    case Family::None:
    case Family::Mixed: break;
  }
  return shown;
}

// The list shown after a value was read: its family's (all families for codes 10 and 20, which
// only show what the dimensions hold).
int ListFamilyOf(int code) {
  switch (code) {
    case Value::Symmetric:
    case Value::OneDeviation:
    case Value::TwoDeviations: return Parser::NumericalFamily;
    case Value::OneFit: return Parser::AlphanumericalFamily;
    case Value::TwoFits: return Parser::BiAlphanumericalFamily;
    case Value::Multiple: return Parser::MultipleFamily;
  }
  return Parser::AllFamilies;
}
}  // namespace

KELDrwHeaderTolerance::KELDrwHeaderTolerance(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwTolerance", kStyle, values) {
  ReadTypedValues();
  visibleTextWidth = 4;
  dropDownTextWidth = 10;
  visibleTextHeight = 12;
  FillStandardLists();
  FillListForFamily(Parser::AllFamilies);
}

KELDrwHeaderTolerance::~KELDrwHeaderTolerance() {
  WriteTypedValues();
  for (auto& list : _typed) list.RemoveAll();
}

void KELDrwHeaderTolerance::ReadTypedValues() {
  KELSysPreferenceRepository* preferences = KELSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (!preferences) return;
  for (std::size_t f = 0; f < _typed.size(); ++f) {
    _typed[f].RemoveAll();
    for (int i = 1; i <= TypedValuesKept; ++i) {
      KELUnicodeString v;
      if (preferences->ReadAttr(TypedKey(kFamilies[f].prefix, i).c_str(), v) != 1 || v.IsEmpty()) continue;
      // Typed under another decimal character, read under the user's current one.
      const char decimal = KELSysGetLocalDecimalChar();
      std::string s = v.str();
      for (char& c : s)
        if (c == '.' || c == ',') c = decimal;
      _typed[f].Append(KELUnicodeString(s));
    }
  }
}

void KELDrwHeaderTolerance::WriteTypedValues() {
  KELSysPreferenceRepository* preferences = KELSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (!preferences) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  for (std::size_t f = 0; f < _typed.size(); ++f)
    for (int i = 1; i <= TypedValuesKept; ++i)
      // Keys beyond the list are emptied, so that no older value comes back.
      preferences->WriteAttr(TypedKey(kFamilies[f].prefix, i).c_str(),
                             i <= _typed[f].Size() ? _typed[f][i] : KELUnicodeString());
  preferences->SaveRepository();
}

void KELDrwHeaderTolerance::FillStandardLists() {
  static const char* const kFits[] = {"H6", "H7", "H8", "H9", "JS", "f7", "g6", "h6", "h7", "js"};
  for (std::size_t f = 0; f < _standard.size(); ++f) {
    _standard[f] = KELDrwInitFromStdServices::GetStdToleranceList(kFamilies[f].type, _defaultIndex[f]);
    if (f == 0)
      for (int i = 1; i <= _standard[f].Size(); ++i) _standard[f][i] = Local(_standard[f][i]);
    if (!_standard[f].IsEmpty()) continue;
    _defaultIndex[f] = 0;
    switch (f + 1) {
      case Parser::NumericalFamily:
        for (double v : {0.05, 0.1, 0.15, 0.2, 0.25, 0.5}) _standard[f].Append(Local(KELUnicodeString("+-") + Num(v)));
        break;
      case Parser::AlphanumericalFamily:
        for (const char* fit : kFits) _standard[f].Append(KELUnicodeString(fit));
        break;
      case Parser::MultipleFamily:
        for (const char* fit : kFits) _standard[f].Append(KELUnicodeString(fit) + "()");
        break;
      case Parser::BiAlphanumericalFamily:
        for (const char* fits : {"H7/f7", "H8/f7", "H7/p6", "P7/h6"}) _standard[f].Append(KELUnicodeString(fits));
        break;
    }
  }
}

void KELDrwHeaderTolerance::FillListForFamily(int family) {
  _listFamily = family;
  std::vector<KELUnicodeString> lines;
  auto add = [&lines](const KELListValKELUnicodeString& values) {
    for (const KELUnicodeString& v : values)
      if (std::find(lines.begin(), lines.end(), v) == lines.end()) lines.push_back(v);
  };
  auto both = [&](int f) {
    add(_typed[Slot(f)]);
    add(_standard[Slot(f)]);
  };
  // The multiple family offers the typed values after the standard's.
  auto multiple = [&] {
    add(_standard[Slot(Parser::MultipleFamily)]);
    add(_typed[Slot(Parser::MultipleFamily)]);
  };
  switch (family) {
    case Parser::NumericalFamily:
    case Parser::AlphanumericalFamily:
    case Parser::BiAlphanumericalFamily: both(family); break;
    case Parser::MultipleFamily: multiple(); break;
    default:
      both(Parser::NumericalFamily);
      both(Parser::AlphanumericalFamily);
      both(Parser::BiAlphanumericalFamily);
      multiple();
      break;
  }
  ClearLine();
  ClearSelect();
  SetLine(lines.data(), static_cast<int>(lines.size()), -1, InsertLine);
}

void KELDrwHeaderTolerance::ResetValue() {
  FillStandardLists();
  FillListForFamily(Parser::AllFamilies);
}

void KELDrwHeaderTolerance::TrimMultipleList(bool appendParentheses) {
  for (KELUnicodeString& v : _standard[Slot(Parser::MultipleFamily)]) {
    std::string s = WithoutBlanks(v).str();
    if (const std::size_t open = s.find('('); open != std::string::npos) {
      s = s.substr(0, open);
      if (appendParentheses) s += "()";
    }
    v = KELUnicodeString(s);
  }
}

KELDrwHeaderToleranceDescription* KELDrwHeaderTolerance::DescriptionHeader() const {
  return KELKindCast<KELDrwHeaderToleranceDescription>(KELCommandHeader::GetHeaderFromList("DrwTolDescrip", 0));
}

bool KELDrwHeaderTolerance::ParseField() {
  const Value kept = _value;
  KELUnicodeString text;
  GetField(text);
  if (WithoutBlanks(text).IsEmpty()) {
    SetField(_value.text);
    return true;
  }
  Parser::Parse(text, KELSysGetLocalDecimalChar(), _value);
  if (_value.code == Value::None) {
    // Unreadable: the previous value stays, and is shown again in the list it came from.
    _value = kept;
    FillListForFamily(_listFamily);
    if (_value.text.IsEmpty())
      ClearSelect();
    else
      SetField(_value.text);
    KELDrwError::ThrowOrShow(KELDrwError("ToleranceNotReadable", "KELDrwComboHeader"));
    return false;
  }
  if (_workList.IsEmpty()) _creationText = _value.text;
  return true;
}

void KELDrwHeaderTolerance::AddToTyped() {
  int family = Parser::NumericalFamily;
  if (_value.code == Value::OneFit) family = Parser::AlphanumericalFamily;
  else if (_value.code == Value::TwoFits) family = Parser::BiAlphanumericalFamily;
  else if (_value.code == Value::Multiple) family = Parser::MultipleFamily;
  KELListValKELUnicodeString& typed = _typed[Slot(family)];
  if (_value.text.IsEmpty() || _standard[Slot(family)].Locate(_value.text) || typed.Locate(_value.text)) return;
  if (typed.Size() >= TypedValuesKept) typed.RemovePosition(typed.Size());
  typed.InsertAt(1, _value.text);
}

KELUnicodeString KELDrwHeaderTolerance::FamilyValue(int lineType) {
  int family = Parser::AllFamilies;
  switch (lineType) {
    case 1:
    case 2: family = Parser::NumericalFamily; break;
    case 3: family = Parser::AlphanumericalFamily; break;
    case 4:
      ShowMultipleTolerance();
      family = Parser::MultipleFamily;
      break;
    case 5: family = Parser::BiAlphanumericalFamily; break;
    default: return KELUnicodeString();
  }
  const KELListValKELUnicodeString& standard = _standard[Slot(family)];
  const KELListValKELUnicodeString& typed = _typed[Slot(family)];
  const int index = _defaultIndex[Slot(family)];
  if (family != Parser::MultipleFamily && !typed.IsEmpty() && index == 0) return typed[1];
  if (standard.IsEmpty() || standard.Size() < index) return KELUnicodeString();
  return standard[index > 0 ? index : 1];
}

void KELDrwHeaderTolerance::ApplyToWorkList(const int& mode) {
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  const int lineType = description ? description->GetSelectedLineType() : 0;
  if (mode != ApplyTyped) {
    const int code = _value.code;
    const bool sameFamily = code == Value::FitShown || (code >= 0 && code < 10 && (lineType == 1 || lineType == 2)) ||
                            (code == Value::OneFit && lineType == 3) || (code == Value::TwoFits && lineType == 5) ||
                            (code >= Value::MultipleShown && lineType == 4);
    if (sameFamily) {
      WriteToWorkList();
      if (mode == ApplyOwn) ToDoAfterApply();
      return;
    }
    SetField(FamilyValue(lineType));
  }
  KELUnicodeString field;
  GetField(field);
  field = WithoutBlanks(field);
  const bool noTolerance = description && description->GetSelect() == 0;
  if (!field.IsEmpty() && !(noTolerance && mode != ApplyTyped)) {
    if (!ParseField()) return;
    AddToTyped();
    FillListForFamily(ListFamilyOf(_value.code));
    if (SetSelect(_value.text, 0) < 0 || GetSelect() < 0) SetField(_value.text);
    const bool numerical = _value.code >= 0 && _value.code < 10;
    if (description && _value.code != Value::FitShown && !(numerical && (lineType == 1 || lineType == 2))) {
      int shown = 0;
      if (numerical) shown = 1;
      else if (_value.code == Value::OneFit) shown = 3;
      else if (_value.code == Value::TwoFits) shown = 5;
      else if (_value.code == Value::Multiple) shown = 4;
      description->ShowLastOfFamily(shown, 0);
    }
  } else {
    if (description) description->ShowLastOfFamily(0, 0);
    _value.code = Value::None;
    _value.text = KELUnicodeString();
    FillListForFamily(Parser::AllFamilies);
  }
  WriteToWorkList();
  // Every change is one undo step; a change of the description is recorded by that header.
  if (mode != ApplyFromDescription) ToDoAfterApply();
}

void KELDrwHeaderTolerance::WriteToWorkList() {
  if (_workList.IsEmpty()) {
    _creationText = _value.text;
    return;
  }
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  const KELUnicodeString name = description ? description->GetSelectedName() : KELUnicodeString();
  int refused = 0;
  for (void* object : _workList) {
    KELIDrwDimDimension_var dimension(static_cast<KELBaseUnknown*>(object));
    if (!dimension) continue;
    if (_value.code == Value::None || GetSelect() != -1) {
      TolerancePath path(dimension.get());
      if (!path.tolerance) continue;
      KELIDrwDimTolerance* tolerance = path.tolerance.get();
      bool failed = FAILED(tolerance->Prepare());
      const int code = _value.code;
      if (code == Value::None) {
        failed |= FAILED(tolerance->SetDescriptionName(KELUnicodeString()));
      } else {
        if (code != Value::FitShown) failed |= FAILED(tolerance->SetDescriptionName(name));
        if (code < 10 || code == Value::Multiple) {
          // Converted with the new description, whose display factor may differ.
          double upper = _value.upper, lower = _value.lower;
          auto* unknown = static_cast<KELBaseUnknown*>(object);
          KELDrwPropertiesServices::ConvertDisplayToleranceToModel(unknown, upper, 1);
          KELDrwPropertiesServices::ConvertDisplayToleranceToModel(unknown, lower, 1);
          failed |= FAILED(tolerance->SetUpperDeviation(Limited(upper)));
          failed |= FAILED(tolerance->SetLowerDeviation(Limited(lower)));
        }
        if (code > Value::FitShown) {
          KELIDrwDimToleranceAlphaNum_var fits(tolerance);
          failed |= !fits || FAILED(fits->SetFirstFit(_value.firstFit)) || FAILED(fits->SetSecondFit(_value.secondFit));
        }
      }
      if (failed) ++refused;
    }
    if (KELIDrwProperties_var properties(static_cast<KELBaseUnknown*>(object)); properties) properties->Refresh(0);
    KELDrwDimDimensionTBEvent event(0);
    SendPropEvent(&event);
  }
  UpdateFromWorkList();
  if (refused) KELDrwError::ThrowOrShow(KELDrwError("ToleranceRefused", "KELDrwComboHeader"));
}

void KELDrwHeaderTolerance::ShowNeutral() {
  ClearSelect();
  SetSensitivity(KELSensNeutral);
  _status = KELStatusMixed;
}

KELUnicodeString KELDrwHeaderTolerance::DescriptionNameOf(KELIDrwDimDimension* dimension) {
  return TolerancePath(dimension).Name();
}

KELUnicodeString KELDrwHeaderTolerance::ShownValueOf(KELIDrwDimDimension* dimension,
                                                     KELIAnnotationStandard* standard) {
  return Shown(DescriptionFamily(standard, DescriptionNameOf(dimension)), dimension).text;
}

void KELDrwHeaderTolerance::UpdateFromWorkList() {
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  if (_workList.IsEmpty()) {
    if (description && description->GetSelectedLineType() == KELDrwHeaderToleranceDescription::MultipleLine) {
      TrimMultipleList(true);
      FillListForFamily(Parser::MultipleFamily);
    }
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    if (WithoutBlanks(_creationText).IsEmpty()) {
      // No creation value typed yet: the description header keeps showing the creation
      // description, whichever of the two headers updates first.
      _value.code = Value::None;
      _value.text = KELUnicodeString();
      if (_listFamily != Parser::MultipleFamily) FillListForFamily(Parser::AllFamilies);
      ClearSelect();
      return;
    }
    SetField(_creationText);
    ApplyToWorkList(ApplyTyped);
    return;
  }
  const std::vector<KELIDrwDimDimension_var> dims = Dimensions(_workList);
  auto familyOf = [this](const KELUnicodeString& name) {
    if (WithoutBlanks(name).IsEmpty()) return Family::None;
    KELIAnnotationStandard* found = nullptr;
    KELDrwInitFromStdServices::GetAnnotStdFromEditor(GetEditor(), &found);
    return DescriptionFamily(KELIAnnotationStandard_var::Adopt(found).get(), name);
  };
  const KELUnicodeString first = dims.empty() ? KELUnicodeString() : DescriptionNameOf(dims[0].get());
  Family family = dims.empty() ? Family::None : familyOf(first);
  bool sameNames = true;
  for (std::size_t i = 1; i < dims.size(); ++i) {
    const KELUnicodeString name = DescriptionNameOf(dims[i].get());
    if (name == first) continue;
    sameNames = false;
    if (familyOf(name) != family) family = Family::Mixed;
    break;
  }
  // The description header shows the common description, or nothing when the names differ.
  auto showDescription = [&](int lineType, int code) {
    if (!description) return;
    if (sameNames) {
      description->SetSensitivity(KELSensEnabled);
      description->ShowDescription(first, 0);
      const int shown = description->GetSelectedLineType();
      if (shown == lineType || (lineType == 1 && shown == 2)) _value.code = code;
    } else {
      description->ClearSelect();
      description->SetMixed(true);
    }
  };
  _status = KELStatusOK;
  switch (family) {
    case Family::None:
      FillListForFamily(Parser::AllFamilies);
      SetSensitivity(KELSensEnabled);
      ClearSelect();
      if (description) description->ShowLastOfFamily(0, 0);
      return;
    case Family::Mixed:
      _value.code = Value::None;
      FillListForFamily(Parser::AllFamilies);
      ShowNeutral();
      if (description) {
        description->ClearSelect();
        description->SetMixed(true);
      }
      return;
    case Family::Numerical: {
      FillListForFamily(Parser::NumericalFamily);
      showDescription(1, Value::Symmetric);
      double upper = 0, lower = 0;
      TolerancePath(dims[0].get()).DisplayDeviations(dims[0].get(), upper, lower);
      for (std::size_t i = 1; i < dims.size(); ++i) {
        double u = 0, l = 0;
        TolerancePath(dims[i].get()).DisplayDeviations(dims[i].get(), u, l);
        if (u != upper || l != lower) return ShowNeutral();
      }
      const Value shown = Shown(family, dims[0].get());
      _value.upper = shown.upper;
      _value.lower = shown.lower;
      _value.text = shown.text;
      SetSensitivity(KELSensEnabled);
      SetField(_value.text);
      return;
    }
    case Family::Alphanumerical: {
      showDescription(3, Value::FitShown);
      KELUnicodeString f1, f2;
      TolerancePath(dims[0].get()).Fits(f1, f2);
      bool allAgree = true, secondsAgree = true;
      for (std::size_t i = 1; i < dims.size(); ++i) {
        KELUnicodeString a, b;
        TolerancePath(dims[i].get()).Fits(a, b);
        if (a != f1) allAgree = false;
        if (b != f2) allAgree = secondsAgree = false;
        if (a != f1 && b != f2) break;
      }
      if (secondsAgree) {
        _value.code = f2.IsEmpty() ? Value::OneFit : Value::TwoFits;
        FillListForFamily(f2.IsEmpty() ? Parser::AlphanumericalFamily : Parser::BiAlphanumericalFamily);
      } else {
        FillListForFamily(Parser::AllFamilies);
      }
      if (!allAgree) return ShowNeutral();
      const Value shown = Shown(family, dims[0].get());
      _value.firstFit = shown.firstFit;
      _value.secondFit = shown.secondFit;
      _value.text = shown.text;
      SetSensitivity(KELSensEnabled);
      SetField(_value.text);
      return;
    }
    case Family::Multiple:
      FillListForFamily(Parser::MultipleFamily);
      showDescription(4, Value::MultipleShown);
      ShowMultipleTolerance();
      return;
  }
}

void KELDrwHeaderTolerance::ShowMultipleTolerance() {
  const std::vector<KELIDrwDimDimension_var> dims = Dimensions(_workList);
  if (dims.empty()) return;
  const TolerancePath first(dims[0].get());
  KELUnicodeString f1, f2;
  first.Fits(f1, f2);
  double u1 = 0, l1 = 0;
  first.Deviations(u1, l1);
  const double nominal = first.Nominal(dims[0].get());
  bool allAgree = true, sameNominal = true;
  for (std::size_t i = 1; i < dims.size() && allAgree; ++i) {
    const TolerancePath other(dims[i].get());
    KELUnicodeString a, b;
    other.Fits(a, b);
    double u = 0, l = 0;
    other.Deviations(u, l);
    allAgree = a == f1 && u == u1 && l == l1;
  }
  for (std::size_t i = 1; i < dims.size() && sameNominal; ++i)
    sameNominal = TolerancePath(dims[i].get()).Nominal(dims[i].get()) == nominal;
  KELDrwNumDispDescr* display = first.NumericalDisplay();
  if (sameNominal && nominal != 0) {
    // The standard's fits with their deviations for this size.
    TrimMultipleList(false);
    int n = 0;
    for (KELUnicodeString& v : _standard[Slot(Parser::MultipleFamily)]) {
      if (++n > kMultipleValuesRebuilt) break;
      double a = 0, b = 0;
      if (FAILED(KELDrwPropertiesServices::GetToleranceNumFromAlpha(nominal, v, a, b))) {
        v = v + "()";
        continue;
      }
      v = v + "(" + Deviations(ByDisplay(display, a), ByDisplay(display, b)) + ")";
    }
    FillListForFamily(Parser::MultipleFamily);
  }
  if (display) display->Release();
  if (!allAgree) return ShowNeutral();
  const Value shown = Shown(Family::Multiple, dims[0].get());
  _value.upper = shown.upper;
  _value.lower = shown.lower;
  _value.firstFit = shown.firstFit;
  _value.text = shown.text;
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  SetField(_value.text);
}

void KELDrwHeaderTolerance::SetFamily(const int& family) {
  FillListForFamily(family);
  if (Parser::FamilyOfCode(_value.code) == family && _value.code >= 0)
    SetSelect(_creationText, 0);
  else
    _value.code = Value::None;
}

void KELDrwHeaderTolerance::GetComboSelectNotification() {
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(ApplyTyped);
  if (!_workList.IsEmpty()) return;
  GetField(_creationText);
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  if (!_values || !description) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  _values->RememberToleranceText(_creationText);
  _values->RememberToleranceName(description->GetSelectedName());
}

void KELDrwHeaderTolerance::GetComboModifyNotification(void* widget) {
  auto* combo = static_cast<KELDlgCombo*>(widget);
  if (!combo || !combo->IsAKindOf("KELDlgCombo")) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  const KELUnicodeString typed = combo->GetField();
  if (WithoutBlanks(typed).IsEmpty())
    ClearSelect();
  else
    SetField(typed);
  GetComboSelectNotification();
}

int KELDrwHeaderTolerance::SetValue(KELUnicodeString text, int applyNow) {
  SetField(text);
  _creationText = text;
  if (!WithoutBlanks(text).IsEmpty()) ParseField();
  if (text.IsEmpty()) ClearSelect();
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(ApplyTyped);
  }
  return 0;
}

long KELDrwHeaderTolerance::GetFirstFit(KELUnicodeString& fit) {
  fit = _value.firstFit;
  return _status;
}
long KELDrwHeaderTolerance::GetSecondFit(KELUnicodeString& fit) {
  fit = _value.secondFit;
  return _status;
}
long KELDrwHeaderTolerance::GetUpperDeviation(double& upper) {
  upper = _value.upper;
  return _status;
}
long KELDrwHeaderTolerance::GetLowerDeviation(double& lower) {
  lower = _value.lower;
  return _status;
}

/*
 * Offers the numerical display descriptions of the editor's annotation standard in a combo, and
 * shows or changes the one the selected dimensions use. UpdateFromWorkList derives _mode (lengths,
 * angles or both) from the selection, FillList rebuilds the combo and its parallel lists for that
 * mode, and ApplyToWorkList writes the selected name to the dimensions. With nothing selected, the
 * choice becomes _currentValue and the default of its kind. ResetValue takes the defaults from the
 * standard services, and AdaptDefaultsToUnits may replace them to suit the current units, which
 * works only on lists already filled.
 */
#include "KELDrwHeaderNumericalDisplay.h"

#include <vector>

#include "KELDrwCommonValue.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwListDiagnostics.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwWriteEach.h"
#include "KELEnvironment.h"
#include "KELFrmEditor.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"
#include "KELKindCast.h"
#include "KELMgnMagnitude.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderNumericalDisplay, KELDrwComboHeader);

namespace {
using Std = KELDrwInitFromStdServices;
constexpr unsigned long long kStyle = 0x40000;
constexpr int kLength = 1, kAngle = 2;
constexpr int kDisplays[] = {KELDrwDimMainDisplay, KELDrwDimDualDisplay};

KELUnicodeString& StdLengthDefault() {
  // One string shared by every header of this class; ResetValue overwrites it, so this text lasts
  // only until the first reset, which the constructor already makes.
  static KELUnicodeString name = "NUM,DIMM        ";
  return name;
}
KELUnicodeString& StdAngleDefault() {
  static KELUnicodeString name = "ANGLEDMS        ";
  return name;
}

// Decimal separator codes 1 to 18.
constexpr char kSeparators[] = {'/', ':', '(', ')', '"', ',', '<', '>', 'X',
                                '*', '.', ';', '+', '[', ']', '-', '_', ' '};

// The code is the place in the table counted from 1: ',' gives 6 and '.' gives 11. A character
// outside the table gets the code of '.'.
int SeparatorCode(char c) {
  for (int i = 0; i < static_cast<int>(sizeof kSeparators); ++i)
    if (kSeparators[i] == c) return i + 1;
  return 11;
}

// The current unit's name of a magnitude ("MM" when it has none).
KELString UnitName(KELIMgnMagnitude* magnitude) {
  auto* m = dynamic_cast<KELMgnMagnitude*>(magnitude);
  return m ? m->GetCurrentUnitName() : KELString("MM");
}

// The tolerance is shown in the units of the numerical display.
void UpdateTolerance() {
  if (auto* tolerance = KELKindCast<KELDrwHeaderTolerance>(KELCommandHeader::GetHeaderFromList("DrwTolerance", 0)))
    tolerance->UpdateFromWorkList();
}

}  // namespace

const KELUnicodeString& KELDrwHeaderNumericalDisplay::GetStdLengthDefault() { return StdLengthDefault(); }
const KELUnicodeString& KELDrwHeaderNumericalDisplay::GetStdAngleDefault() { return StdAngleDefault(); }

KELDrwHeaderNumericalDisplay::KELDrwHeaderNumericalDisplay(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwNumDisp", kStyle, values) {
  _units = KELSettingRepository::GetRepository("mgn", 0, 1, nullptr);
  if (_units)
    _unitsSubscription = static_cast<int>(AddCallback(_units, KELSettingRepository::Repository_Modified(),
                                                      [this](const KELCallbackEvent&) { OnUnitsChange(); }));
  visibleTextWidth = 6;
  dropDownTextWidth = 10;
  visibleTextHeight = 22;
  ResetValue();
}

KELDrwHeaderNumericalDisplay::~KELDrwHeaderNumericalDisplay() {
  // The callback holds this, so it must go before the header does; otherwise a later units change
  // would call into a destroyed object. -1 stands for no subscription.
  if (_unitsSubscription != -1 && _units)
    _units->GetCallbackManager()->RemoveCallback(static_cast<KELCallback>(_unitsSubscription));
  _descriptions.RemoveAll();
}

// Counts from 1, as the lists do; 0 means that the name is not listed. The combo's lines count
// from 0, so list entry i is combo line i - 1.
int KELDrwHeaderNumericalDisplay::IndexOf(const KELUnicodeString& name) const { return _descriptions.Locate(name); }

void KELDrwHeaderNumericalDisplay::ResetValue() {
  _lengthBuiltIn = _angleBuiltIn = false;
  unsigned char lengthBuiltIn = 0, angleBuiltIn = 0;
  const KELListValKELUnicodeString all = Std::GetStdNumDispDescrList(Std::LengthAndAngle);
  StdLengthDefault() = Std::GetStdNumDispDescr(all, Std::Length, lengthBuiltIn);
  StdAngleDefault() = Std::GetStdNumDispDescr(all, Std::Angle, angleBuiltIn);
  _lengthBuiltIn = lengthBuiltIn != 0;
  _angleBuiltIn = angleBuiltIn != 0;
  _lengthDefault = _currentValue = StdLengthDefault();
  _angleDefault = StdAngleDefault();
  // The same unit types and factors that AdaptDefaultsToUnits picks for "MM" and "DEGREE"; they
  // hold when it does not run or has no branch for the unit.
  _lengthUnitType = 1, _angleUnitType = 4;
  _lengthFactor = _angleFactor = 1.0;
  _mode = LengthsAndAngles;
  _descriptions.RemoveAll();
  _kinds.RemoveAll(), _unitTypes.RemoveAll(), _factors.RemoveAll(), _separators.RemoveAll();
  _separatorCode = SeparatorCode(KELSysGetLocalDecimalChar());
  ClearLine();
  ClearSelect();
  FillList();
  // Runs after FillList because it looks the defaults up in the filled lists, and it needs the
  // _separatorCode set above. If either default is not built in, all of them stay as they are.
  if (_lengthBuiltIn && _angleBuiltIn) AdaptDefaultsToUnits();
  _status = KELStatusOK;
  SetSelect(_currentValue, KELDlgNoNotify);
  if (KELDrwListDiagnostics::IsOn()) {
    std::vector<KELUnicodeString> closing = {KELUnicodeString("Default Length = ") + _lengthDefault,
                                             KELUnicodeString("Default Angle = ") + _angleDefault};
    if (_lengthBuiltIn && _angleBuiltIn) closing.push_back("No default in standard");
    KELDrwListDiagnostics::Write(300, std::vector<KELUnicodeString>(_descriptions.begin(), _descriptions.end()),
                                 closing);
  }
}

// Rebuilds the lists for the current _mode, so a caller sets _mode first. keep names a description
// to list even if the mode's allowed names lack it; it still has to be among those the standard
// describes for that mode.
void KELDrwHeaderNumericalDisplay::FillList(const KELUnicodeString* keep) {
  ClearSelect();
  _descriptions.RemoveAll();
  _kinds.RemoveAll(), _unitTypes.RemoveAll(), _factors.RemoveAll(), _separators.RemoveAll();
  KELIAnnotationStandard* found = nullptr;
  Std::GetAnnotStdFromEditor(GetEditor(), &found);
  const auto standard = KELIAnnotationStandard_var::Adopt(found);
  if (!standard) return;
  struct Entry {
    KELUnicodeString name;
    int kind, unitType, separator;
    double factor;
  };
  std::vector<Entry> lengths, angles;
  int count = 0;
  standard->GetDescriptionCount(KELDrwNumericalDisplayType, count);
  for (int i = 1; i <= count; ++i) {
    KELDrwDescription* d = nullptr;
    if (FAILED(standard->GetDescriptionAt(KELDrwNumericalDisplayType, i, &d)) || !d) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      continue;
    }
    // Kind 3 is neither a length nor an angle, so a description that is not a KELDrwNumDispDescr
    // fails both tests below and is not listed.
    Entry e{d->GetName(), 3, 1, 11, 1.0};
    const auto held = KELDrwDescription_var::Adopt(d);
    if (auto* n = dynamic_cast<KELDrwNumDispDescr*>(d)) {
      n->Kind().AsInteger(e.kind);
      n->UnitType().AsInteger(e.unitType);
      n->SeparatorCode().AsInteger(e.separator);
      int parts = 1;
      double factor = 1.0, last = 1.0;
      n->DisplayFactor().AsDouble(factor);
      n->ValueCount().AsInteger(parts);
      // Taken from the last part: with a ValueCount of 3 it is PartFactor(3). A display factor of
      // 2 and a last part factor of 5 give 10, the number later compared with the unit's factor.
      n->PartFactor(parts).AsDouble(last);
      e.factor = factor * last;
    }
    if (e.kind == kLength && (_mode == Lengths || _mode == LengthsAndAngles)) lengths.push_back(e);
    if (e.kind == kAngle && (_mode == Angles || _mode == LengthsAndAngles)) angles.push_back(e);
  }
  lengths.insert(lengths.end(), angles.begin(), angles.end());
  KELListValKELUnicodeString allowed = Std::GetStdNumDispDescrList(_mode == Lengths  ? Std::Length
                                                                   : _mode == Angles ? Std::Angle
                                                                                     : Std::LengthAndAngle);
  if (keep && !allowed.Locate(*keep))
    for (const Entry& e : lengths)
      if (e.name == *keep) allowed.Append(*keep);
  // Only the allowed ones, in the order the standard allows them.
  for (const KELUnicodeString& name : allowed)
    for (const Entry& e : lengths)
      if (e.name == name && !_descriptions.Locate(name)) {
        // The five lists grow together, because AdaptDefaultsToUnits uses one index for all of
        // them. The Locate test above keeps a name described twice from being listed twice.
        _descriptions.Append(e.name);
        _kinds.Append(e.kind);
        _unitTypes.Append(e.unitType);
        _factors.Append(e.factor);
        _separators.Append(e.separator);
      }
  // The combo is refilled only when its lines really differ, so a selection change that leads to
  // the same list leaves them alone.
  bool same = GetLineCount() == _descriptions.Size();
  for (int i = 0; same && i < GetLineCount(); ++i) {
    KELUnicodeString text;
    GetLine(text, i);
    same = text == _descriptions[i + 1];
  }
  if (!same) {
    ClearLine();
    std::vector<KELUnicodeString> lines(_descriptions.begin(), _descriptions.end());
    SetLine(lines.data(), static_cast<int>(lines.size()), -1, InsertLine);
  }
  SetSelect(_mode == Lengths ? _lengthDefault : _mode == Angles ? _angleDefault : _currentValue, KELDlgNoNotify);
}

void KELDrwHeaderNumericalDisplay::AdaptDefaultsToUnits() {
  KELIMgnMagnitude* length = KELParmDictionary::LengthType();
  if (!length) return;
  const KELString l = UnitName(length);
  // For unit type 1 the factor is the unit in millimetres: 1000 for a metre, 10 for a centimetre.
  // A unit name without a branch leaves the earlier type and factor.
  if (l == "MM") _lengthUnitType = 1, _lengthFactor = 1.0;
  else if (l == "METER") _lengthUnitType = 1, _lengthFactor = 1000.0;
  else if (l == "CM") _lengthUnitType = 1, _lengthFactor = 10.0;
  else if (l == "KM") _lengthUnitType = 1, _lengthFactor = 1000000.0;
  else if (l == "INCH" || l == "FOOT" || l == "F_I_F64" || l == "F_I_F16" || l == "F_I_DEC")
    _lengthUnitType = 2, _lengthFactor = 1.0;
  // Without an angle magnitude UnitName gives "MM", which matches no branch, so the angle settings
  // stay.
  const KELString a = UnitName(KELParmDictionary::AngleType());
  if (a == "DEGREE") _angleUnitType = 4, _angleFactor = 1.0;
  else if (a == "RADIAN") _angleUnitType = 3, _angleFactor = 1.0;
  else if (a == "GRADE") _angleUnitType = 5, _angleFactor = 1.0;
  for (KELUnicodeString* name : {&_lengthDefault, &_angleDefault, &_currentValue}) {
    const int i = IndexOf(*name);
    if (i == 0 || (_kinds[i] != kLength && _kinds[i] != kAngle)) return;
    const bool isLength = _kinds[i] == kLength;
    const int unitType = isLength ? _lengthUnitType : _angleUnitType;
    const double factor = isLength ? _lengthFactor : _angleFactor;
    // By unit type, then separator, then factor; a step that finds nothing keeps the last found.
    int from = 0;
    // Say the unit is "CM" (type 1, factor 10), the separator code is 6, and the lengths are:
    // entry 1 with type 1, code 11, factor 1; entry 2 with type 1, code 6, factor 1; entry 3 with
    // type 1, code 6, factor 10. The first search stops at 1, the second at 2, the third at 3.
    // Without entry 3 the name stays that of 2.
    for (int j = 1; j <= _descriptions.Size(); ++j)
      if (_kinds[j] == _kinds[i] && _unitTypes[j] == unitType) {
        from = j;
        break;
      }
    if (!from) continue;
    *name = _descriptions[from];
    int withSeparator = 0;
    for (int j = from; j <= _descriptions.Size() && !withSeparator; ++j)
      if (_kinds[j] == _kinds[i] && _unitTypes[j] == unitType && _separators[j] == _separatorCode) withSeparator = j;
    if (!withSeparator) continue;
    *name = _descriptions[withSeparator];
    for (int j = withSeparator; j <= _descriptions.Size(); ++j)
      if (_kinds[j] == _kinds[i] && _unitTypes[j] == unitType && _separators[j] == _separatorCode &&
          _factors[j] == factor) {
        *name = _descriptions[j];
        break;
      }
  }
}

void KELDrwHeaderNumericalDisplay::UpdateFromWorkList() {
  _mode = LengthsAndAngles;
  if (_workList.IsEmpty()) {
    FillList(&_currentValue);
    _status = KELStatusOK;
    // Left neutral by a mixed selection, the combo shows the creation value again.
    SetSensitivity(KELSensEnabled);
    SetSelect(_currentValue, KELDlgNoNotify);
    return;
  }
  // -1 means that no object has answered yet. If none does, the list offers lengths; if two
  // answers differ, _mode stays at lengths and angles.
  int common = -1;
  bool differ = false;
  for (void* object : _workList) {
    if (!object) {
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler);
      continue;
    }
    KELBaseUnknown_var o(static_cast<KELBaseUnknown*>(object));
    const int answer = KELDrwPropertiesServices::IsLengthAndOrAngleDescription(o);
    if (answer > LengthsAndAngles) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      continue;
    }
    if (common == -1) common = answer;
    else if (answer != common) {
      differ = true;
      break;
    }
  }
  if (!differ) {
    _mode = common == -1 ? Lengths : common;
    FillList();
  }
  KELDrwReportWithoutNumerical(_workList);
  KELUnicodeString reference;
  _status = KELDrwCommonValue<KELIDrwNumericalProperties>(
      _workList, KELUnicodeString(), reference,
      [](KELIDrwNumericalProperties* numerical, KELUnicodeString& name) {
        return numerical->GetDisplayDescriptionName(KELDrwDimMainDisplay, name);
      },
      [](const KELUnicodeString& a, const KELUnicodeString& b) { return a == b; }, KELDrwFormatReadRule);
  // An empty name is treated as a mixed answer, even when the status says otherwise: there is no
  // single description to show.
  if (_status != KELStatusMixed && !reference.IsEmpty()) {
    // Read-only dimensions show the display they hold, which cannot be changed.
    SetSensitivity(_status == KELStatusReadOnly ? KELSensDisabled : KELSensEnabled);
    SetField(reference);
  } else {
    _status = KELStatusMixed;
    SetSensitivity(KELSensNeutral);
    ClearSelect();
  }
}

void KELDrwHeaderNumericalDisplay::ApplyToWorkList(const int&) {
  KELUnicodeString name;
  if (GetSelect() != -1) GetLine(name, GetSelect());
  if (GetSensitivity() == KELSensNeutral || name.IsEmpty()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  KELDrwReportWithoutNumerical(_workList);
  bool mixedBefore = false;
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwNumericalProperties>(
      _workList,
      [&](KELIDrwNumericalProperties& numerical) {
        KELUnicodeString before;
        // Read before the writing, which may end the mixed state; the precision header is
        // refreshed below only if a dimension written with success had one.
        const HRESULT read = numerical.GetDisplayDescriptionName(KELDrwDimMainDisplay, before);
        HRESULT written = E_FAIL;
        for (int display : kDisplays) {
          // Dual comes last in kDisplays, so leaving the loop skips only that display. It gets the
          // name only while the mode covers both lengths and angles.
          if (display == KELDrwDimDualDisplay && _mode != LengthsAndAngles) break;
          // One display that takes the name is enough: success on main and failure on dual gives
          // success, and so does the reverse. If both fail, the later failure is returned.
          if (const HRESULT answer = numerical.SetDisplayDescriptionName(display, name); SUCCEEDED(answer))
            written = answer;
          else if (FAILED(written)) written = answer;
        }
        if (SUCCEEDED(written) && read == KELStatusMixed) mixedBefore = true;
        return written;
      },
      [this](KELIDrwNumericalProperties& numerical) {
        return KELDrwRefreshWrittenDimension(*this, &numerical, KELDrwUnrefreshable::Reported);
      });
  if (mixedBefore)
    if (auto* header = KELKindCast<KELDrwHeaderPrecision>(KELCommandHeader::GetHeaderFromList("DrwPrecision", 0)))
      header->UpdateFromWorkList();
  FinishApply(outcome, kRefusedByDimensions);
}

// Works on the filled lists: an unlisted name changes neither default, and a listed one changes
// the default of its own kind alone.
void KELDrwHeaderNumericalDisplay::TakeAsDefault(const KELUnicodeString& name) {
  const int i = IndexOf(name);
  if (i && _kinds[i] == kLength) _lengthDefault = name;
  if (i && _kinds[i] == kAngle) _angleDefault = name;
}

void KELDrwHeaderNumericalDisplay::GetComboSelectNotification() {
  if (_workList.IsEmpty() && GetSelect() != -1) {
    _mode = LengthsAndAngles;
    GetLine(_currentValue, GetSelect());
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberNumDispName(_currentValue); });
    TakeAsDefault(_currentValue);
  }
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  ApplyToWorkList(1);
  UpdateTolerance();
}

int KELDrwHeaderNumericalDisplay::SetValue(KELUnicodeString name, int applyNow) {
  _mode = LengthsAndAngles;
  name = Std::PadDescriptionName(name);
  // Passing the padded name as keep lets a described name be listed, and so selected, even when
  // the standard does not allow it.
  FillList(&name);
  SetSelect(name, KELDlgNoNotify);
  if (GetSelect() != -1) {
    GetLine(_currentValue, GetSelect());
    TakeAsDefault(_currentValue);
  }
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
    UpdateTolerance();
  }
  return 0;
}

void KELDrwHeaderNumericalDisplay::OnUnitsChange() {
  KELIDftStyleManager* manager = nullptr;
  // Starts at 1 so that a count that is not filled in ends the method: the defaults follow the
  // units only when there are no styles.
  int styles = 1;
  Std::GetStyleManagerFromCurrentView(&manager);
  if (!manager) return;
  // The adopting temporary ends with this statement, and manager must not be used after it.
  KELVar<KELIDftStyleManager>::Adopt(manager)->GetStyleCount(styles);
  if (styles >= 1) return;
  AdaptDefaultsToUnits();
  if (_workList.IsEmpty())
    SetSelect(_mode == Lengths ? _lengthDefault : _mode == Angles ? _angleDefault : _currentValue, KELDlgNotify);
}

long KELDrwHeaderNumericalDisplay::GetSelectedLengthValue(KELUnicodeString& name) {
  // Only in a list of lengths alone is the selected line sure to be a length; otherwise the stored
  // default answers.
  if (_mode == Lengths && GetSelect() != -1) GetLine(name, GetSelect());
  else name = _lengthDefault;
  return _status;
}
long KELDrwHeaderNumericalDisplay::GetSelectedAngleValue(KELUnicodeString& name) {
  if (_mode == Angles && GetSelect() != -1) GetLine(name, GetSelect());
  else name = _angleDefault;
  return _status;
}
long KELDrwHeaderNumericalDisplay::GetStoredLengthValue(KELUnicodeString& name) {
  name = _lengthDefault;
  return _status;
}
long KELDrwHeaderNumericalDisplay::GetStoredAngleValue(KELUnicodeString& name) {
  name = _angleDefault;
  return _status;
}

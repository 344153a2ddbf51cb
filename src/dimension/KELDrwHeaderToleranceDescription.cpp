/*
 * Offers the tolerance descriptions allowed by the drafting standard, preceded by a line for no
 * tolerance, and applies the chosen one. Three parallel lists hold the line type, name and icon of
 * each row, and must grow and shrink together. A choice goes through ApplyToWorkList to the
 * tolerance value header, which writes description and value in one pass; if that header is
 * absent, the description is written here. UpdateFromWorkList shows what the dimensions share, or
 * the creation description when none is selected. The last description used in each family is
 * remembered, so that the value header can switch families.
 */
#include "KELDrwHeaderToleranceDescription.h"

#include <vector>

#include "KELCatalogs.h"
#include "KELDrwCommonValue.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwListDiagnostics.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwWriteEach.h"
#include "KELFrmEditor.h"
#include "KELIDrwPlacement.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderToleranceDescription, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x1040000;

using Line = KELDrwToleranceLine;

// What a description kind looks like in the combo. The table below is indexed directly by kind, so
// a kind has to be checked to lie between 0 and 7 before it is used.
struct KindLine {
  int lineType;
  const char* icon;
};
// By description kind 0 to 7.
constexpr KindLine kKinds[] = {
    {Line::Multiple, "S_DrwTolMultiTol"},          {Line::Numerical, "S_DrwTolNum"},
    {Line::Numerical, "S_DrwTolNumUpDown"},        {Line::Result, "S_DrwTolResSbyS"},
    {Line::Result, "S_DrwTolResUpDown"},           {Line::Alphanumerical, "S_DrwTolAlpha"},
    {Line::BiAlphanumerical, "S_DrwTolAlphaSbyS"}, {Line::BiAlphanumerical, "S_DrwTolAlphaUpDown"},
};

// A function that returns a reference needs an object that outlives the call, which a static one
// does.
const KELUnicodeString& Empty() {
  static const KELUnicodeString empty;
  return empty;
}
}  // namespace

KELDrwHeaderToleranceDescription::KELDrwHeaderToleranceDescription(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwTolDescrip", kStyle, values) {
  using Std = KELDrwInitFromStdServices;
  _currentName = Std::GetStdTolerDescr(Std::GetStdTolerDescrList(Std::AllTolerances), Std::AllTolerances);
  const int kind = KELDrwPropertiesServices::GetToleranceFormatFromLabel(_currentName);
  // Kind 0, the multiple tolerance, is left out on purpose although the table has an entry for it.
  if (kind >= 1 && kind <= 7) {
    _currentLineType = kKinds[kind].lineType;
  } else {
    // A multiple tolerance (or nothing) by default: the dimensions start without tolerance.
    _currentName = KELUnicodeString();
    _currentLineType = NoToleranceLine;
  }
  visibleTextWidth = 8;
  dropDownTextWidth = 12;
  visibleTextHeight = 34;
  ResetValue();
}

KELDrwHeaderToleranceDescription::~KELDrwHeaderToleranceDescription() = default;

KELDrwHeaderTolerance* KELDrwHeaderToleranceDescription::ToleranceHeader() const {
  return KELKindCast<KELDrwHeaderTolerance>(KELCommandHeader::GetHeaderFromList("DrwTolerance", 0));
}

// Finds the kind of a named description. The answer is -1 when the name is unknown or the
// description is not a tolerance one, so it must be tested before indexing kKinds.
int KELDrwHeaderToleranceDescription::KindOf(const KELUnicodeString& name, bool report) const {
  KELDrwDescription* description = nullptr;
  if (FAILED(KELDrwPropertiesServices::GetDescription(KELDrwToleranceType, name, &description)) || !description) {
    if (report) KELDrwReport(KELDrwReportKind::OnPointer);
    return -1;
  }
  // The holder takes over the raw pointer and has to live until the kind has been read through it.
  const auto held = KELDrwDescription_var::Adopt(description);
  int kind = -1;
  if (auto* tolerance = dynamic_cast<KELDrwTolerDescr*>(description)) tolerance->Kind().AsInteger(kind);
  return kind;
}

// Adds one row to all three lists at once, which keeps their positions equal. The kind is not
// checked here.
void KELDrwHeaderToleranceDescription::AddLine(const KELUnicodeString& name, int kind) {
  _lineTypes.Append(kKinds[kind].lineType);
  _names.Append(name);
  _iconNames.Append(KELString(kKinds[kind].icon));
}

// Gives the place where a family's last description is kept, so callers can both read and replace
// it. Result lines share the numerical one. The line without tolerance has none and gives null.
KELUnicodeString* KELDrwHeaderToleranceDescription::LastOfFamily(int lineType) {
  switch (lineType) {
    case Line::Numerical:
    case Line::Result: return &_lastNumerical;
    case Line::Alphanumerical: return &_lastAlphanumerical;
    case Line::Multiple: return &_lastMultiple;
    case Line::BiAlphanumerical: return &_lastBiAlphanumerical;
  }
  return nullptr;
}

const KELUnicodeString& KELDrwHeaderToleranceDescription::GetLastOfFamily(int lineType) const {
  // The cast lets both versions share one switch; nothing is modified through it.
  KELUnicodeString* last = const_cast<KELDrwHeaderToleranceDescription*>(this)->LastOfFamily(lineType);
  return last ? *last : Empty();
}

// Rebuilds the rows from the current editor's standard. The remembered last descriptions are not
// cleared, so an earlier choice survives and only an empty one takes the first listed name. No row
// is selected at the end.
void KELDrwHeaderToleranceDescription::ResetValue() {
  ClearLine();
  ClearSelect();
  _lineTypes.RemoveAll();
  _names.RemoveAll();
  _iconNames.RemoveAll();
  _temporaryEntry = false;
  // This row always comes first: the other methods take combo index 0 to mean no tolerance.
  _lineTypes.Append(NoToleranceLine);
  _names.Append(KELMsgCatalog::BuildMessage("KELDrwComboHeader", "NO_TOLERANCE", nullptr, 0, "(no tolerance)"));
  _iconNames.Append(KELString("S_DrwTolNone"));

  KELIAnnotationStandard* standard = nullptr;
  KELDrwInitFromStdServices::GetAnnotStdFromEditor(KELFrmEditor::GetCurrentEditor(), &standard);
  KELListValKELUnicodeString allowed;
  // Without a standard the combo offers the line without tolerance alone.
  if (KELIAnnotationStandard_var::Adopt(standard)) {
    allowed = KELDrwInitFromStdServices::GetStdTolerDescrList(KELDrwInitFromStdServices::AllTolerances);
    for (const KELUnicodeString& name : allowed) {
      KELDrwDescription* description = nullptr;
      if (FAILED(KELDrwPropertiesServices::GetDescription(KELDrwToleranceType, name, &description)) || !description) {
        KELDrwReport(KELDrwReportKind::OnPointer);
        continue;
      }
      const auto held = KELDrwDescription_var::Adopt(description);
      int kind = -1;
      if (auto* tolerance = dynamic_cast<KELDrwTolerDescr*>(description)) tolerance->Kind().AsInteger(kind);
      // Also catches the -1 left when the description is not a tolerance one; it would otherwise
      // index outside kKinds.
      if (kind < 0 || kind > 7) {
        KELDrwReport(KELDrwReportKind::IsFalse);
        continue;
      }
      AddLine(name, kind);
      // Each family starts from its first listed description.
      if (KELUnicodeString* last = LastOfFamily(kKinds[kind].lineType); last && last->IsEmpty()) *last = name;
    }
  }
  if (KELDrwListDiagnostics::IsOn())
    KELDrwListDiagnostics::Write(
        200, std::vector<KELUnicodeString>(allowed.begin(), allowed.end()),
        {KELUnicodeString("Default = ") + _currentName, KELUnicodeString("Last Num = ") + _lastNumerical,
         KELUnicodeString("Last Alpha = ") + _lastAlphanumerical, KELUnicodeString("Last Multi = ") + _lastMultiple,
         KELUnicodeString("Last BiAlpha = ") + _lastBiAlphanumerical});
  SetComboList(0);
}

// Fills the combo again from the lists, with icons when it is dropped down or displays icons, and
// with plain text otherwise. The selection is restored by index, so rows before the selected one
// must not have moved.
void KELDrwHeaderToleranceDescription::SetComboList(unsigned char dropped) {
  const int selected = GetSelect();
  ClearLine();
  if ((dropped || GetIconDisplay()) && _iconNames.Size() == _names.Size()) {
    for (int i = 1; i <= _names.Size(); ++i) SetLine(_names[i], _iconNames[i], -1, InsertLine);
  } else {
    std::vector<KELUnicodeString> texts(_names.begin(), _names.end());
    SetLine(texts.data(), static_cast<int>(texts.size()), -1, InsertLine);
  }
  // Without notification, as a redraw must not write to the dimensions as a user's choice would.
  SetSelect(selected, KELDlgNoNotify);
}

// Lets the combo show a description that a dimension uses but the standard does not list. There is
// at most one such row, and it is always the last.
void KELDrwHeaderToleranceDescription::AddTemporaryEntry(const KELUnicodeString& name) {
  RemoveTemporaryEntry();
  if (_names.Locate(name)) return;
  KELIAnnotationStandard* found = nullptr;
  KELDrwInitFromStdServices::GetAnnotStdFromEditor(GetEditor(), &found);
  const auto standard = KELIAnnotationStandard_var::Adopt(found);
  if (!standard) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  const auto description = KELDrwFindDescription<KELDrwTolerDescr>(standard.get(), KELDrwToleranceType, name);
  if (!description) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  int kind = -1;
  description->Kind().AsInteger(kind);
  if (kind < 0 || kind > 7) return;
  AddLine(name, kind);
  SetComboList(0);
  // Set only once the row exists, because RemoveTemporaryEntry takes this flag as leave to delete
  // the last row.
  _temporaryEntry = true;
}

void KELDrwHeaderToleranceDescription::RemoveTemporaryEntry() {
  if (!_temporaryEntry) return;
  // The same position is removed from each list, which is only right while they have equal
  // lengths.
  if (_lineTypes.Size() != _names.Size() || _names.Size() != _iconNames.Size()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  const int last = _names.Size();
  // List positions start at 1 and combo rows at 0: with six names the temporary one is position 6
  // and row 5. Its selection is cleared first, since SetComboList would otherwise try to restore a
  // row that is gone.
  if (GetSelect() == last - 1) ClearSelect();
  _lineTypes.RemovePosition(last);
  _names.RemovePosition(last);
  _iconNames.RemovePosition(last);
  _temporaryEntry = false;
  SetComboList(0);
}

KELUnicodeString KELDrwHeaderToleranceDescription::GetSelectedName() const {
  const int i = GetSelect();
  // Row 0 and no selection both give an empty name. Row 2 reads position 3, as the lists count
  // from 1.
  if (i <= 0 || i >= _names.Size()) return KELUnicodeString();
  return _names[i + 1];
}

int KELDrwHeaderToleranceDescription::GetSelectedLineType() const {
  const int i = GetSelect();
  if (i <= 0 || i >= _lineTypes.Size()) return NoToleranceLine;
  return _lineTypes[i + 1];
}

// Selects by name, and an empty name selects the line without tolerance. If the combo ends up on
// another row than the one asked for, the selection is cleared so that no wrong description is
// shown.
void KELDrwHeaderToleranceDescription::SelectName(const KELUnicodeString& name, int notify) {
  if (name.IsEmpty()) SetSelect(0, notify);
  else if (SetSelect(name, notify) < 0 || GetSelectedName() != name) ClearSelect();
}

void KELDrwHeaderToleranceDescription::ShowDescription(const KELUnicodeString& name, int notify) {
  if (name.IsEmpty()) {
    SetSelect(0, KELDlgNoNotify);
    return;
  }
  // The row has to exist before it can be selected, and a temporary one left by an earlier
  // dimension is removed in the same step.
  AddTemporaryEntry(name);
  SelectName(name, notify);
  if (GetSelect() > 0)
    if (KELUnicodeString* last = LastOfFamily(GetSelectedLineType())) *last = GetSelectedName();
}

void KELDrwHeaderToleranceDescription::ShowLastOfFamily(int lineType, int notify) {
  // A family with no remembered description gives an empty name, and so selects the line without
  // tolerance.
  SelectName(GetLastOfFamily(lineType), notify);
}

void KELDrwHeaderToleranceDescription::UpdateFromWorkList() {
  // The combo reads the dimensions itself, so that what it shows never waits for the tolerance
  // value header, which may be refreshed after it.
  if (!_workList.IsEmpty()) return ShowCommonDescription();
  RemoveTemporaryEntry();
  // Left neutral or disabled by the dimensions that were selected, the combo shows the creation
  // description again.
  if (GetSensitivity() == KELSensNeutral || _status == KELStatusReadOnly) SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  SelectName(_currentName, 0);
}

void KELDrwHeaderToleranceDescription::ShowMixed() {
  RemoveTemporaryEntry();
  ClearSelect();
  SetSensitivity(KELSensNeutral);
  _status = KELStatusMixed;
}

void KELDrwHeaderToleranceDescription::ShowReadOnly(bool readOnly) {
  // Read-only dimensions show their description, which cannot be changed.
  SetSensitivity(readOnly ? KELSensDisabled : KELSensEnabled);
  _status = readOnly ? KELStatusReadOnly : KELStatusOK;
}

// Compares the names held by the selected dimensions. Different names end in the neutral state; a
// common one is shown, and is disabled when the dimensions are read-only.
void KELDrwHeaderToleranceDescription::ShowCommonDescription() {
  // What the dimensions hold, or neutral.
  RemoveTemporaryEntry();
  KELUnicodeString name;
  _status = KELDrwCommonValue<KELIDrwDimDimension>(
      _workList, KELUnicodeString(), name,
      [](KELIDrwDimDimension* d, KELUnicodeString& n) { return KELDrwDimensionParts(d).ToleranceName(n); },
      [](const KELUnicodeString& a, const KELUnicodeString& b) { return a == b; });
  if (_status == KELStatusMixed) return ShowMixed();
  ShowDescription(name, 0);
  ShowReadOnly(_status == KELStatusReadOnly);
}

// Applies the selected description to the dimensions. The flag tells whether this header also
// closes the change; without it, the combo is only refreshed.
void KELDrwHeaderToleranceDescription::ApplyToWorkList(const int& flag) {
  // The tolerance value header writes description and value together.
  if (KELDrwHeaderTolerance* tolerance = ToleranceHeader()) {
    // In this mode the value header may replace its own value by one that suits the new
    // description. It leaves the closing step to the line below.
    tolerance->ApplyToWorkList(2);
    if (flag) ToDoAfterApply();
    return;
  }
  // Shown alone, the combo writes the description itself; the dimensions keep their deviations,
  // and a description of another kind than fits leaves no fit behind.
  const KELUnicodeString name = GetSelectedName();
  // True for a named description outside the numerical family. The empty name counts as no fit, so
  // removing the tolerance removes the fits as well.
  const bool fits = Line::Family(GetSelectedLineType()) != KELDrwToleranceParser::NumericalFamily && !name.IsEmpty();
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwDimDimension>(
      _workList,
      [&](KELIDrwDimDimension& dimension) {
        const KELDrwDimensionParts parts(&dimension);
        if (!parts.tolerance) return E_FAIL;
        HRESULT answer = parts.tolerance->Prepare();
        if (SUCCEEDED(answer)) answer = parts.tolerance->SetDescriptionName(name);
        KELUnicodeString first, second;
        parts.Fits(first, second);
        // Fits are cleared only after the description was accepted and if the dimension can hold
        // them. Those that are already empty are not written again.
        if (KELIDrwDimToleranceAlphaNum_var held(parts.tolerance.get()); SUCCEEDED(answer) && held && !fits) {
          if (!first.IsEmpty()) answer = held->SetFirstFit(KELUnicodeString());
          if (SUCCEEDED(answer) && !second.IsEmpty()) answer = held->SetSecondFit(KELUnicodeString());
        }
        return answer;
      },
      [this](KELIDrwDimDimension& dimension) {
        return KELDrwRefreshWrittenDimension(*this, &dimension, KELDrwUnrefreshable::Succeeds);
      });
  if (flag) return FinishApply(outcome, kRefusedByDimensions);
  if (!_workList.IsEmpty()) UpdateFromWorkList();
}

void KELDrwHeaderToleranceDescription::GetComboSelectNotification() {
  const int i = GetSelect();
  if (i < 0 || i >= _names.Size()) return;
  // Remembered before applying, so that the value header finds this choice if it asks for the
  // family's last description.
  if (i > 0)
    if (KELUnicodeString* last = LastOfFamily(GetSelectedLineType())) *last = GetSelectedName();
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  ApplyToWorkList(1);
  // A choice made for selected dimensions does not change the description used for creation.
  if (!_workList.IsEmpty()) return;
  _currentLineType = GetSelectedLineType();
  _currentName = GetSelectedName();
  KELDrwHeaderTolerance* tolerance = ToleranceHeader();
  if (!_values || !tolerance) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  _values->RememberToleranceName(_currentName);
  // Asked for after applying, when the value header may have replaced its text to suit the new
  // description.
  _values->RememberToleranceText(tolerance->GetNormalizedText());
}

// Sets the description from code and makes it the creation description. The padded name is looked
// up among the rows; one that is not found leaves nothing selected.
int KELDrwHeaderToleranceDescription::SetValue(KELUnicodeString name, int applyNow) {
  if (name.IsEmpty()) SetSelect(0, KELDlgNoNotify);
  else SelectName(KELDrwInitFromStdServices::PadDescriptionName(name), 0);
  int family = KELDrwToleranceParser::AllFamilies;
  if (GetSelect() > 0) {
    if (KELUnicodeString* last = LastOfFamily(GetSelectedLineType())) *last = GetSelectedName();
    family = Line::Family(GetSelectedLineType());
  }
  // Taken from the selection and not from the argument, so a name that is not listed is stored as
  // empty.
  _currentLineType = GetSelectedLineType();
  _currentName = GetSelectedName();
  // The value header changes its list and drops an unsuitable value first, so that applying
  // afterwards starts from the right family.
  if (KELDrwHeaderTolerance* tolerance = ToleranceHeader()) tolerance->SetFamily(family);
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

// Gives what the combo shows now, which may come from the selected dimensions.
long KELDrwHeaderToleranceDescription::GetSelectedValue(KELUnicodeString& name) {
  name = GetSelectedName();
  return _status;
}

// Gives the creation description, even while the combo shows that of selected dimensions; the
// status still concerns what is shown.
long KELDrwHeaderToleranceDescription::GetStoredValue(KELUnicodeString& name) {
  name = _currentName;
  return _status;
}

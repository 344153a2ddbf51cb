/*
 * Offers the fonts of the standard in a combo and carries the chosen one to drawing texts. While
 * the work list is empty, a choice goes into _fontName and is remembered for new objects; once it
 * holds texts, their common font is shown and a choice is written to them. The default font is a
 * single static shared by the instances and refreshed by ResetValue. The sensitivity must be set
 * to enabled before ApplyToWorkList, which takes a neutral combo as having nothing to write.
 */
#include "KELDrwHeaderFontName.h"

#include <algorithm>
#include <vector>

#include "KELDrwCommonValue.h"
#include "KELDrwFontList.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwListDiagnostics.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELIDrwTextProperties.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderFontName, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x1040000;

// Being local to the function, the string is built on the first call, whatever the order in which
// other files' statics start up. It stays empty until a ResetValue has run.
KELUnicodeString& StdDefaultFontName() {
  static KELUnicodeString name;
  return name;
}

KELString FontIcon(KELDrwFontList* fonts, const KELUnicodeString& name) {
  switch (fonts ? fonts->Type(name) : -1) {
    case KELDrwFontPostScript: return "S_DrwFontPostScript";
    case KELDrwFontTrueType: return "S_DrwFontTrueType";
    case KELDrwFontOpenType: return "S_DrwFontOpenType";
    default: return "";
  }
}
}  // namespace

const KELUnicodeString& KELDrwHeaderFontName::GetStdDefaultFontName() { return StdDefaultFontName(); }

KELDrwHeaderFontName::KELDrwHeaderFontName(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwFontName", kStyle, values), _fontList(KELDrwFontList::sGetDrwFontList()) {
  visibleTextWidth = 7;
  dropDownTextWidth = 16;
  visibleTextHeight = 12;
  ResetValue();
}

KELDrwHeaderFontName::~KELDrwHeaderFontName() = default;

void KELDrwHeaderFontName::SetComboList(unsigned char dropped) {
  // The selection is kept as a position, read before ClearLine removes the lines it refers to.
  const int selected = GetSelect();
  KELListValKELUnicodeString names = KELDrwInitFromStdServices::GetStdFontNameList();
  std::vector<KELUnicodeString> lines(names.begin(), names.end());
  // A line the standard does not list (the font of a selected text) keeps its place, so that the
  // list shows, and the header answers, the same font after the rebuild.
  for (int i = 0; i < GetLineCount(); ++i) {
    KELUnicodeString line;
    GetLine(line, i);
    // Standard fonts A, B and shown lines A, X, B: X at i = 1 goes in before B, so position 1
    // still means X. std::min caps the place at the end when the new list is shorter, since
    // inserting past end() is undefined.
    if (!names.Locate(line)) lines.insert(lines.begin() + std::min<std::ptrdiff_t>(i, std::ssize(lines)), line);
  }
  ClearLine();
  if (!dropped && !GetIconDisplay()) {
    SetLine(lines.data(), static_cast<int>(lines.size()), -1, InsertLine);
  } else {
    // The open list (or an icon display) tells the font technologies apart.
    for (const KELUnicodeString& name : lines) SetLine(name, FontIcon(_fontList, name), -1, InsertLine);
  }
  SetSelect(selected, KELDlgNoNotify);
}

void KELDrwHeaderFontName::ResetValue() {
  // Clearing first leaves SetComboList no unlisted line to carry over, so only the standard's
  // fonts remain.
  ClearLine();
  ClearSelect();
  SetComboList(0);
  KELListValKELUnicodeString names = KELDrwInitFromStdServices::GetStdFontNameList();
  StdDefaultFontName() = KELDrwInitFromStdServices::GetStdFontName(names);
  _fontName = StdDefaultFontName();
  _status = KELStatusOK;
  ValueSelect(this, _status, _fontName, KELDlgNoNotify);
  if (KELDrwListDiagnostics::IsOn())
    KELDrwListDiagnostics::Write(0, std::vector<KELUnicodeString>(names.begin(), names.end()),
                                 {KELUnicodeString("Default = ") + StdDefaultFontName()});
}

void KELDrwHeaderFontName::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    _status = KELStatusOK;
    ValueSelect(this, _status, _fontName, KELDlgNoNotify);
    return;
  }
  KELUnicodeString reference;
  // _fontName is not touched here, so GetStoredValue still answers the font kept for new objects
  // while texts are selected.
  _status = KELDrwCommonValue<KELIDrwTextProperties>(
      _workList, _alikeRead, StdDefaultFontName(), reference,
      [](KELIDrwTextProperties* t, KELUnicodeString& v) { return t->GetFontName(v); },
      [](const KELUnicodeString& a, const KELUnicodeString& b) { return a == b; });
  ValueField(this, _status, reference);
}

void KELDrwHeaderFontName::GetComboSelectNotification() {
  if (_workList.IsEmpty() && GetSelect() != -1) {
    GetLine(_fontName, GetSelect());
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberFontName(_fontName); });
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

void KELDrwHeaderFontName::ApplyToWorkList(const int&) {
  // A neutral combo, or one without a selected line, has no font to write.
  const bool chosen = GetSensitivity() != KELSensNeutral && GetSelect() != -1;
  KELUnicodeString name;
  if (chosen) GetLine(name, GetSelect());
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList, [&](KELIDrwTextProperties& text) { return text.SetFontName(name); },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); }, [chosen] { return chosen; });
  FinishApply(outcome, kRefusedByTexts);
}

// Falls back on the stored font when no line is selected; GetStoredValue ignores the selection
// altogether.
long KELDrwHeaderFontName::GetSelectedValue(KELUnicodeString& name) {
  if (GetSelect() != -1) GetLine(name, GetSelect());
  else name = _fontName;
  return _status;
}

long KELDrwHeaderFontName::GetStoredValue(KELUnicodeString& name) {
  name = _fontName;
  return _status;
}

int KELDrwHeaderFontName::SetValue(const KELUnicodeString& name, int applyNow) {
  // An empty name asks for the default font. _fontName then takes the text of the selected line,
  // and keeps its old value if no line is selected.
  SetSelect(name.IsEmpty() ? StdDefaultFontName() : name, KELDlgNoNotify);
  if (GetSelect() != -1) GetLine(_fontName, GetSelect());
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

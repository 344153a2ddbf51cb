/*
 * Runs the combo that shows and sets the frame of the selected texts, or the frame kept for new
 * ones. Each refresh rebuilds three parallel lists (names, shown texts, icons) from the built-in
 * shapes and the standard's fixed frames, drops what a selected text does not support, and only
 * then fills the combo and selects a line. The lists count from 1 and the combo lines from 0, so
 * line n belongs to entry n + 1 and the lists must change together. A pick is written to the
 * selected texts, while _current holds the frame for new objects.
 */
#include "KELDrwHeaderTextFrameName.h"

#include <utility>

#include "KELCatalogs.h"
#include "KELDrwCommonValue.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELFrmEditor.h"
#include "KELIAnnotationStandard.h"
#include "KELIDrwTextProperties.h"
#include "KELUndo.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderTextFrameName, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x1040000;
constexpr int kShapes = 21;

// The table index is the shape number that the standard reports for a fixed frame, so rows cannot
// be reordered without breaking the icon and text lookup. The order seen by the user is set by
// kListOrder alone.
struct VariableFrame {
  const char* name;
  const char* key;  // of the shown text in "KELDbuFrameNames"
  const char* icon;
  const char* fixedIcon;  // of the fixed frames of this shape
};
// By shape index (0 no frame).
constexpr VariableFrame kFrames[kShapes + 1] = {
    {"NoFrame", "NONE", "I_FrameText", ""},
    {"Variable_Rectangle", "RECTANGLE", "I_FrameRectangle", "I_DrwFixFrameRectangle"},
    {"Variable_Square", "SQUARE", "I_FrameSquare", "I_DrwFixFrameSquare"},
    {"Variable_Circle", "CIRCLE", "I_FrameCircle", "I_DrwFixFrameCircle"},
    {"Variable_ScoredCircle", "SCORED_CIRCLE", "I_FrameScoredCircle", "I_DrwFixFrameScoredCircle"},
    {"Variable_Diamond", "DIAMOND", "I_FrameDiamond", "I_DrwFixFrameDiamond"},
    {"Variable_Triangle", "TRIANGLE", "I_FrameTriangle", "I_DrwFixFrameTriangle"},
    {"Variable_RightFlag", "FLAG_RIGHT", "I_FrameFlagRight", "I_DrwFixFrameFlagRight"},
    {"Variable_LeftFlag", "FLAG_LEFT", "I_FrameFlagLeft", "I_DrwFixFrameFlagLeft"},
    {"Variable_BothFlag", "FLAG_BOTH", "I_FrameFlagBoth", "I_DrwFixFrameFlagBoth"},
    {"Variable_Oblong", "OBLONG", "I_FrameOblong", "I_DrwFixFrameOblong"},
    {"Variable_Ellipse", "ELLIPSE", "I_FrameEllipse", "I_DrwFixFrameEllipse"},
    {"Variable_RightOblong", "OBLONG_RIGHT", "I_FrameOblongRight", "I_DrwFixFrameOblongRight"},
    {"Variable_LeftOblong", "OBLONG_LEFT", "I_FrameOblongLeft", "I_DrwFixFrameOblongLeft"},
    {"Variable_Sticking", "STICKING", "I_FrameSticking", "I_DrwFixFrameSticking"},
    {"Variable_Set", "SET", "I_FrameSet", "I_DrwFixFrameSet"},
    {"Variable_FixedSupport", "FIXED_SUPPORT", "I_FrameFixedSupport", "I_DrwFixFrameFixedSupport"},
    {"Variable_Nota", "NOTA", "I_FrameNota", "I_DrwFixFrameNota"},
    {"Variable_SymPart", "SYM_PART", "I_FrameSymPart", "I_DrwFixFrameSymPart"},
    {"Variable_SymSet", "SYM_SET", "I_FrameSymSet", "I_DrwFixFrameSymSet"},
    {"Variable_ScoredRectangle", "SCORED_RECTANGLE", "I_DrwFrameScoredRectangle", "I_DrwFixFrameScoredRectangle"},
    {"Variable_Parallelogram", "PARALLELOGRAM", "I_DrwFrameParallelogram", "I_DrwFixFrameParallelogram"},
};
// The combo's order: the oblongs come after the flags, right and left first, then the ellipse.
constexpr int kListOrder[kShapes + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21};

KELUnicodeString ShownText(int shape) { return KELMsgCatalog::BuildMessage("KELDbuFrameNames", kFrames[shape].key); }

// The standard of the current editor, or null.
KELIDftStandard_var CurrentStandard() {
  // A failed call and a null result both end as null, so callers have one case to test.
  KELIDftStandard* found = nullptr;
  if (FAILED(KELDrwInitFromStdServices::GetStandardFromEditor(KELFrmEditor::GetCurrentEditor(), &found)) || !found)
    return nullptr;
  return KELIDftStandard_var::Adopt(found);
}

// Type and name are read as a pair, since two texts count as alike only when both agree. The
// defaults describe a text without a frame.
struct FrameRead {
  int type = 0;
  KELUnicodeString name = KELDrwHeaderTextFrameName::NoFrame;
};
}  // namespace

KELDrwHeaderTextFrameName::KELDrwHeaderTextFrameName(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwTextFrame", kStyle, values) {
  visibleTextWidth = 10;
  dropDownTextWidth = 15;
  visibleTextHeight = 15;
  ResetValue();
}

KELDrwHeaderTextFrameName::~KELDrwHeaderTextFrameName() = default;

// Starts from the full list each time because KeepSupportedFrames removes entries: a frame dropped
// for one selection has to be on offer again for the next. The 22 built-in entries come first, so
// fixed frame k lands at position 22 + k.
void KELDrwHeaderTextFrameName::BuildTable() {
  _frameNames.RemoveAll();
  _texts.RemoveAll();
  _icons.RemoveAll();
  for (int shape : kListOrder) {
    _frameNames.Append(KELUnicodeString(kFrames[shape].name));
    _texts.Append(ShownText(shape));
    _icons.Append(KELString(kFrames[shape].icon));
  }
  KELListValKELUnicodeString fixed, descriptions;
  KELRawCollint shapes;
  if (FAILED(KELDrwInitFromStdServices::GetStdFixedFrameList(KELFrmEditor::GetCurrentEditor(), fixed, shapes,
                                                             descriptions)) ||
      fixed.Size() != shapes.Size() || fixed.Size() != descriptions.Size()) {
    // The built-in frames stay usable when the standard gives no consistent list of fixed ones.
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  // All fixed names go in before their shapes are checked. A shape outside 1 to 21 then leaves the
  // texts and icons shorter than the names, which UpdateFromWorkList detects by comparing the
  // sizes.
  for (const KELUnicodeString& name : fixed) _frameNames.Append(name);
  for (int k = 1; k <= fixed.Size(); ++k) {
    const int shape = shapes[k];
    if (shape < 1 || shape > kShapes) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      continue;
    }
    KELUnicodeString text = ShownText(shape);
    // The shape's text alone would be the same for two fixed frames of one shape; the description
    // and the name in brackets tell them apart.
    text.Append(" ").Append(descriptions[k]).Append(" (").Append(fixed[k]).Append(")");
    _texts.Append(text);
    _icons.Append(KELString(kFrames[shape].fixedIcon));
  }
}

// Compares the lines with _texts first and leaves the combo untouched when nothing changed, so an
// ordinary change of selection does not refill it.
void KELDrwHeaderTextFrameName::FillCombo() {
  bool same = GetLineCount() == _texts.Size();
  for (int i = 0; same && i < GetLineCount(); ++i) {
    KELUnicodeString text;
    KELString icon;
    GetLine(text, icon, i);
    same = text == _texts[i + 1];
  }
  if (same) return;
  // ClearLine comes next, so the selected line number is saved here and set again after the
  // refill. It is only a position: the frame on that line may be another one, and ResetValue and
  // UpdateFromWorkList therefore select by name afterwards.
  const int selected = GetSelect();
  ClearLine();
  if (_texts.Size() != _icons.Size()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  for (int i = 1; i <= _texts.Size(); ++i) SetLine(_texts[i], _icons[i], -1, InsertLine);
  SetSelect(selected, KELDlgNoNotify);
}

// A frame that one of the texts cannot take is not offered: applying it would leave the
// selection half framed. Objects without text properties, and texts that cannot tell what they
// support, restrict nothing.
void KELDrwHeaderTextFrameName::KeepSupportedFrames() {
  // Only the texts that came and went are read while the model has not changed.
  // The getter gives its whole list: most texts answer alike, and each read reuses the strings
  // of the one before.
  _support.Update(
      _workList,
      [](KELBaseUnknown* object, KELListValKELUnicodeString& supported) {
        KELIDrwTextProperties_var text(object);
        return text && SUCCEEDED(text->GetOrderedSupportedFrameNames(supported));
      },
      KELDrwAnswerTally::Fill::Replaces);
  // Each distinct answer narrows the lists further, so what remains is the set of frames that all
  // the answering texts support.
  for (const KELDrwAnswerTally::Entry& support : _support.Entries()) {
    // A text lists its frames in the combo's order: each name is looked for after the last one
    // found first, so that a long list costs one pass.
    const KELListValKELUnicodeString& supported = support.answer;
    // Position in supported where the next match is expected. With names A, B, C and supported A,
    // C: A matches and next becomes 2; B is not found and is removed; C moves up to position 2 and
    // matches supported[2] at once.
    int next = 1;
    for (int i = 1; i <= _frameNames.Size();) {
      const KELUnicodeString& name = _frameNames[i];
      const int at = next <= supported.Size() && supported[next] == name ? next : supported.Locate(name);
      if (at) {
        next = at + 1;
        ++i;
        continue;
      }
      // The index stays where it is, because the following entry has just moved into this
      // position. All three lists lose the same position to stay in step.
      _frameNames.RemovePosition(i);
      _texts.RemovePosition(i);
      _icons.RemovePosition(i);
    }
  }
}

// Gives -1 for a name that is not in the list, as Locate answers 0 then.
int KELDrwHeaderTextFrameName::LineOf(const KELUnicodeString& name) const { return _frameNames.Locate(name) - 1; }

// Leaves name as it was when no valid line is selected. The upper bound matters because the combo
// and the lists are filled in separate steps.
bool KELDrwHeaderTextFrameName::SelectedFrame(KELUnicodeString& name) const {
  const int line = GetSelect();
  if (line < 0 || line >= _frameNames.Size()) return false;
  name = _frameNames[line + 1];
  return true;
}

// The combo has to be filled before the line of NoFrame can be selected in it.
void KELDrwHeaderTextFrameName::ResetValue() {
  BuildTable();
  FillCombo();
  _current = NoFrame;
  SetSelect(LineOf(_current), KELDlgNoNotify);
}

void KELDrwHeaderTextFrameName::UpdateFromWorkList() {
  BuildTable();
  // Lists of unequal length would pair a name with the wrong text or icon, so the combo is left as
  // it is.
  if (_frameNames.Size() != _texts.Size() || _frameNames.Size() != _icons.Size()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    FillCombo();
    _status = KELStatusOK;
    ValueSelect(this, _status, LineOf(_current), KELDlgNoNotify);
    return;
  }
  // Narrowing comes before FillCombo, and the line is looked up last, so that LineOf counts the
  // same entries as the combo shows.
  KeepSupportedFrames();
  SetSensitivity(KELSensEnabled);
  FillCombo();

  FrameRead reference;
  _status = KELDrwCommonValue<KELIDrwTextProperties>(
      _workList, _alikeRead, FrameRead(), reference,
      [](KELIDrwTextProperties* t, FrameRead& v) {
        t->GetFrameType(v.type);
        return t->GetFrameName(v.name);
      },
      [](const FrameRead& a, const FrameRead& b) { return a.type == b.type && a.name == b.name; });
  // A frame name the standard types otherwise than the text does is no frame the toolbar can show.
  if (!reference.name.IsEmpty()) {
    KELIDftStandard_var standard = CurrentStandard();
    if (!standard) {
      KELDrwReport(KELDrwReportKind::IsFalse);
    } else {
      // The standard is asked which type it gives this name. If it answers 2 while the text holds
      // 3, the name alone would mislead, and the combo is shown as mixed.
      KELIDftAnnDataFromStd_var data(standard.get());
      int type = 0;
      if (!data || FAILED(data->GetFrameType(reference.name, type)) || type != reference.type) _status = KELStatusMixed;
    }
  }
  ValueSelect(this, _status, LineOf(reference.name), KELDlgNoNotify);
}

// The pick becomes the frame for new objects only when nothing is selected; with a selection,
// _current keeps its earlier value.
void KELDrwHeaderTextFrameName::GetComboSelectNotification() {
  if (_workList.IsEmpty()) {
    KELUnicodeString name;
    if (!SelectedFrame(name)) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return;
    }
    _current = name;
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberFrameName(_current); });
  }
  // ApplyToWorkList writes nothing under another status, so a pick over a mixed selection needs
  // this reset first.
  _status = KELStatusOK;
  // The picked frame is what the combo shows now, also over a mixed selection.
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

// Takes the frame from the selected combo line, not from _current, which may hold a different
// frame meant for new objects.
void KELDrwHeaderTextFrameName::ApplyToWorkList(const int&) {
  if (_status != KELStatusOK) return;
  KELUnicodeString name;
  const bool valid = SelectedFrame(name);
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList,
      [&](KELIDrwTextProperties& text) {
        if (valid) return text.SetFrameName(name);
        KELDrwReport(KELDrwReportKind::IsFalse);
        return S_OK;
      },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); });
  FinishApply(outcome, kRefusedByTexts);
}

// Answers E_FAIL without a selected line, otherwise the status of the last update or pick, so a
// successful answer can still mean a mixed selection.
long KELDrwHeaderTextFrameName::GetSelectedValue(KELUnicodeString& name) {
  return SelectedFrame(name) ? _status : E_FAIL;
}

// The creation code asks this one when it wants the value kept for new objects, and
// GetSelectedValue when it wants the shown one.
long KELDrwHeaderTextFrameName::GetStoredValue(KELUnicodeString& name) {
  name = _current;
  return _status;
}

long KELDrwHeaderTextFrameName::GetSelectedFrameType(unsigned int& type) {
  KELIDftStandard_var standard = CurrentStandard();
  if (!standard) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  KELIDftAnnDataFromStd_var data(standard.get());
  if (!data) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  // The name stays empty when no line is selected, and the standard is still asked for its type.
  KELUnicodeString name;
  SelectedFrame(name);
  int code = 0;
  if (FAILED(data->GetFrameType(name, code))) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  type = static_cast<unsigned int>(code);
  return _status;
}

// A name that is not in the list clears the selection, yet _current keeps it, so GetStoredValue
// still returns it. The selection is made without notification, which keeps
// GetComboSelectNotification from running as if the user had picked.
int KELDrwHeaderTextFrameName::SetValue(const KELUnicodeString& name, int applyNow) {
  const int line = LineOf(name);
  if (line >= 0) SetSelect(line, KELDlgNoNotify);
  else ClearSelect();
  _current = name;
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

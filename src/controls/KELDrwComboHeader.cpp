/*
 * Holds the state of a toolbar combo (lines, selection, field, sizes, precision, unit,
 * sensitivity) apart from the widgets that show it, so one command can appear in several toolbars.
 * The line and selection setters change the header's copy first and then repeat the change on the
 * widgets; InitWidget replays that copy into a new one. Notifications come back from the toolbar
 * representations and are passed to the header's own handlers. Lines sit in parallel lists indexed
 * from 1, while callers give positions from 0, hence the + 1 on list access. A selection of -1
 * means none.
 */
#include "KELDrwComboHeader.h"

#include <algorithm>
#include <cmath>

#include "KELDfuFrameToolbox.h"
#include "KELDlgCombo.h"
#include "KELDrwComboRepTBar.h"
#include "KELDrwReport.h"
#include "KELDrwToleranceServices.h"
#include "KELDrwToolbarRepServices.h"
#include "KELKindCast.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwComboHeader, KELDrwControlHeader);

namespace {
// Drafting tolerance kind of model values.
constexpr int kModelTolerance = 3;
}  // namespace

KELDrwComboHeader::KELDrwComboHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values)
    : KELDrwControlHeader(id, style, values), _style(style) {}

KELDrwComboHeader::~KELDrwComboHeader() {
  // The callback captures this header, so it must not stay registered past the header's life. An
  // id of -1 means SetUnit registered none.
  if (optionsCallbackId != -1 && _optionsRepository)
    _optionsRepository->GetCallbackManager()->RemoveCallback(static_cast<KELCallback>(optionsCallbackId));
}

// Each level climbs one class: 0 or less names this class's file, and 2 asks the base for its
// level 1.
KELString KELDrwComboHeader::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwComboHeader") : KELDrwControlHeader::GetResourceFile(level - 1);
}

template <class F>
void KELDrwComboHeader::ForEachCombo(F f, const std::source_location& where) {
  _reps.ForEachWidget<KELDlgCombo>(f, KELDrwIfMissing::Report, KELDrwRepOrder::FirstToLast, where);
}

// ---- lines ----

void KELDrwComboHeader::SetLine(const KELUnicodeString& text, const KELString& iconName, int pos,
                                unsigned long action) {
  // Both lists must reach pos, or the line is appended whatever the action. With three lines, pos
  // 1 and InsertLine put the new one in slot 2 and move the old slots 2 and 3 down; another action
  // overwrites slot 2.
  if (InRange(pos, _iconNames.Size()) && InRange(pos, _texts.Size())) {
    if (action == InsertLine) {
      _texts.InsertAt(pos + 1, text);
      _iconNames.InsertAt(pos + 1, iconName);
    } else {
      _texts[pos + 1] = text;
      _iconNames[pos + 1] = iconName;
    }
    ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, iconName, pos, action); });
    return;
  }
  _texts.Append(text);
  _iconNames.Append(iconName);
  ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, iconName, -1, InsertLine); });
}

void KELDrwComboHeader::SetLine(const KELUnicodeString& text, int pos, unsigned long action) {
  if (InRange(pos, _texts.Size())) {
    if (action == InsertLine) _texts.InsertAt(pos + 1, text);
    else _texts[pos + 1] = text;
    ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, pos, action); });
    return;
  }
  _texts.Append(text);
  ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, -1, InsertLine); });
}

void KELDrwComboHeader::SetLine(const KELUnicodeString& text, char* image, int first, int second, int pos) {
  if (InRange(pos, _images.Size()) && InRange(pos, _firsts.Size()) && InRange(pos, _seconds.Size())) {
    // The text list can be shorter than the image lists, so its position is capped at its end:
    // with two texts and pos 4, the text goes to slot 3.
    _texts.InsertAt(std::min(pos, _texts.Size()) + 1, text);
    _images.InsertAt(pos + 1, image);
    _firsts.InsertAt(pos + 1, first);
    _seconds.InsertAt(pos + 1, second);
    ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, image, first, second, pos, InsertLine); });
    return;
  }
  _texts.Append(text);
  _images.Append(image);
  _firsts.Append(first);
  _seconds.Append(second);
  ForEachCombo([&](KELDlgCombo* c) { c->SetLine(text, image, first, second, -1, InsertLine); });
}

void KELDrwComboHeader::SetLine(double value, int pos, unsigned long action) {
  if (InRange(pos, _numbers.Size())) {
    if (action == InsertLine) _numbers.InsertAt(pos + 1, value);
    else _numbers[pos + 1] = value;
    ForEachCombo([&](KELDlgCombo* c) { c->SetLine(value, NumberLineText(value), pos, action); });
    return;
  }
  _numbers.Append(value);
  ForEachCombo([&](KELDlgCombo* c) { c->SetLine(value, NumberLineText(value), -1, InsertLine); });
}

void KELDrwComboHeader::SetLine(double* values, int count, int, unsigned long) {
  // Position and action are ignored and the values go at the end. The header's list grows outside
  // the widget loop, so each value is stored once however many toolbars there are.
  if (!values || count < 1) return;
  for (int i = 0; i < count; ++i) _numbers.Append(values[i]);
  ForEachCombo([&](KELDlgCombo* c) {
    for (int i = 0; i < count; ++i) c->SetLine(values[i], NumberLineText(values[i]), -1, InsertLine);
  });
}

void KELDrwComboHeader::SetLine(KELUnicodeString* texts, int count, int, unsigned long) {
  if (!texts || count < 1) return;
  for (int i = 0; i < count; ++i) _texts.Append(texts[i]);
  ForEachCombo([&](KELDlgCombo* c) { c->SetLine(texts, count, -1, InsertLine); });
}

void KELDrwComboHeader::ClearLine() {
  _texts.RemoveAll();
  _numbers.RemoveAll();
  _iconNames.RemoveAll();
  _images.RemoveAll();
  _firsts.RemoveAll();
  _seconds.RemoveAll();
  ForEachCombo([](KELDlgCombo* c) { c->ClearLine(); });
}

double KELDrwComboHeader::GetLine(int i) const { return InRange(i, _numbers.Size()) ? _numbers[i + 1] : 0.0; }

void KELDrwComboHeader::GetLine(KELUnicodeString& text, KELString& iconName, int i) const {
  GetLine(text, i);
  iconName = InRange(i, _iconNames.Size()) ? _iconNames[i + 1] : KELString();
}

void KELDrwComboHeader::GetLine(KELUnicodeString& text, int i) const {
  text = InRange(i, _texts.Size()) ? _texts[i + 1] : KELUnicodeString();
}

int KELDrwComboHeader::GetLineCount() const {
  // The first list that is not empty decides, since the ways of adding lines fill different lists.
  // With two texts and five numbers the answer is 2.
  if (_texts.Size()) return _texts.Size();
  if (_numbers.Size()) return _numbers.Size();
  if (_iconNames.Size()) return _iconNames.Size();
  return _images.Size();
}

// ---- selection and field ----

int KELDrwComboHeader::SetSelect(int index, int flag) {
  // -1 is let through as no selection. Any other index without a line changes nothing, and the
  // result is the selection still in force.
  if (index < -1 || index >= GetLineCount()) return _selected;
  _selected = index;
  ForEachCombo([&](KELDlgCombo* c) { c->SetSelect(index, flag); });
  return _selected;
}

int KELDrwComboHeader::SetSelect(const KELUnicodeString& text, int flag) {
  // Locate counts from 1 and answers 0 for a text no line has, so slot 3 becomes selection 2 and 0
  // leaves the selection alone.
  int i = _texts.Locate(text);
  if (!i) return _selected;
  _selected = i - 1;
  ForEachCombo([&](KELDlgCombo* c) { c->SetSelect(text, flag); });
  return _selected;
}

int KELDrwComboHeader::SetSelect(double value, int flag) {
  int i = _numbers.Locate(value);
  if (!i) return _selected;
  _selected = i - 1;
  ForEachCombo([&](KELDlgCombo* c) { c->SetSelect(value, flag); });
  return _selected;
}

void KELDrwComboHeader::ClearSelect() {
  _selected = -1;
  ForEachCombo([](KELDlgCombo* c) { c->ClearSelect(); });
}

void KELDrwComboHeader::SetField(const KELUnicodeString& text) {
  _fieldText = text;
  if (text.IsEmpty()) {
    // The selected objects have no common value: an empty field.
    ForEachCombo([&](KELDlgCombo* c) { c->SetField(text); });
    ClearSelect();
    return;
  }
  for (int i = 1; i <= _texts.Size(); ++i)
    if (_texts[i] == text) {
      SetSelect(i - 1, KELDlgNoNotify);
      return;
    }
  // A value no line has is added in order.
  for (int i = 1; i <= _texts.Size(); ++i)
    if (text < _texts[i]) {
      // The new line takes the place of the first greater one, so its position is also the index
      // to select: "B" goes between "A" and "C" at position 1. The order holds only if the lines
      // were already sorted.
      SetLine(text, i - 1, InsertLine);
      SetSelect(i - 1, KELDlgNoNotify);
      return;
    }
  SetLine(text, -1, InsertLine);
  SetSelect(text, KELDlgNoNotify);
}

void KELDrwComboHeader::SetField(double value) {
  _fieldNumber = value;
  double tolerance = GetDrwTolerance(kModelTolerance);
  for (int i = 1; i <= _numbers.Size(); ++i)
    if (std::fabs(_numbers[i] - value) < tolerance) {
      SetSelect(i - 1, KELDlgNoNotify);
      return;
    }
  int before = -1;
  for (int i = 1; i <= _numbers.Size(); ++i)
    if (_numbers[i] > value) {
      before = i - 1;
      break;
    }
  SetLine(value, before, InsertLine);
  SetSelect(value, KELDlgNoNotify);
}

void KELDrwComboHeader::GetField(KELUnicodeString& text) {
  // A selected line wins over the text in the widgets. With no selection and no toolbar, the
  // remembered text is dropped and an empty one returned.
  if (_selected != -1) {
    GetLine(text, _selected);
    return;
  }
  if (_reps.IsEmpty()) {
    _fieldText = KELUnicodeString();
    text = _fieldText;
    return;
  }
  auto* combo = _reps.FirstWidget<KELDlgCombo>();
  if (!combo) {
    // The out parameter keeps what the caller put in it.
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  KELUnicodeString shown = combo->GetField();
  bool agree = true;
  ForEachCombo([&](KELDlgCombo* c) { agree = agree && c->GetField() == shown; });
  // When the toolbars disagree, the last text they agreed on stands.
  if (agree) _fieldText = shown;
  text = _fieldText;
}

double KELDrwComboHeader::GetField() {
  if (_selected != -1) return GetLine(_selected);
  if (_reps.IsEmpty()) return _fieldNumber = 0;
  // first stays true until a widget yields a number, so agree alone is not enough to accept shown.
  // Two fields of 2.5 give 2.5; fields of 2.5 and 3, or one that can't be read, give the value
  // last remembered.
  bool agree = true, first = true;
  double shown = 0;
  ForEachCombo([&](KELDlgCombo* c) {
    double v = 0;
    if (!c->GetFieldValue(v)) {
      agree = false;
    } else if (first) {
      shown = v;
      first = false;
    } else if (v != shown) {
      agree = false;
    }
  });
  if (agree && !first) _fieldNumber = shown;
  return _fieldNumber;
}

// ---- geometry, precision, unit ----

void KELDrwComboHeader::SetPrecision(int p) {
  // The value is saved as a setting as well as kept, because InitWidget reads the settings when a
  // new widget is made. The three size setters below work the same way.
  precision = p;
  WritePrecision(p);
  ForEachCombo([&](KELDlgCombo* c) { c->SetPrecision(p, KELDlgNotify); });
}

void KELDrwComboHeader::SetVisibleTextWidth(int width) {
  visibleTextWidth = width;
  WriteVisibleTextWidth(width);
  ForEachCombo([&](KELDlgCombo* c) { c->SetVisibleTextWidth(width); });
}

void KELDrwComboHeader::SetDropDownTextWidth(int width) {
  dropDownTextWidth = width;
  WriteDropDownTextWidth(width);
  ForEachCombo([&](KELDlgCombo* c) { c->SetDropDownTextWidth(width); });
}

void KELDrwComboHeader::SetVisibleTextHeight(int height) {
  visibleTextHeight = height;
  WriteVisibleTextHeight(height);
  ForEachCombo([&](KELDlgCombo* c) { c->SetVisibleTextHeight(height); });
}

int KELDrwComboHeader::GetIconDisplay() { return (_style & IconDisplayStyle) ? _iconDisplay : 0; }

void KELDrwComboHeader::SetIconDisplay(int display) {
  // Without the style bit a new value is neither kept nor saved, and GetIconDisplay answers 0.
  if (!(_style & IconDisplayStyle)) return;
  _iconDisplay = display;
  WriteIconDisplay(display);
}

int KELDrwComboHeader::ReadIconDisplay(int fallback) { return ReadIntSetting("_iconDisplay", 0, 1, fallback); }
void KELDrwComboHeader::WriteIconDisplay(int display) { WriteIntSetting("_iconDisplay", display); }

void KELDrwComboHeader::SetDisplayUnit(KELDrwComboHeaderUnit u) {
  _reps.ForEachWidget<KELDlgControl>([&](KELDlgControl* control) {
    switch (u) {
      case KELDrwComboHeaderUnit::LengthUnit:
        KELDfuFrameToolbox::SetLengthUnitToDlgControl(control, 1, precision, KELDlgNotify);
        break;
      case KELDrwComboHeaderUnit::AngleUnit:
        KELDfuFrameToolbox::SetAngleUnitToDlgControl(control, precision, KELDlgNotify);
        break;
      case KELDrwComboHeaderUnit::NoUnit:
        control->SetUnit(KELDlgControl::KELDlgUnitNoUnit, KELDlgNotify);
        control->SetPrecision(precision, KELDlgNotify);
        break;
    }
  });
}

void KELDrwComboHeader::SetUnit(KELDrwComboHeaderUnit u) {
  unit = u;
  SetDisplayUnit(u);
  // One registration serves the header for life: a later call changes the unit but must not add a
  // second callback. If there is no repository the id stays -1, and the next call tries again.
  if (optionsCallbackId != -1) return;
  _optionsRepository = KELSettingRepository::GetRepository("DraftingOptions", 0, 1, nullptr);
  if (!_optionsRepository) return;
  optionsCallbackId = static_cast<int>(AddCallback(_optionsRepository, KELSettingRepository::Repository_Modified(),
                                                   [this](const KELCallbackEvent& e) { OnUnitsOptionsChange(e); }));
}

void KELDrwComboHeader::OnUnitsOptionsChange(const KELCallbackEvent&) {
  // The event is not examined; comparing the length unit with the last one filters out other
  // changes. The new unit is stored before the widgets and the list are updated, and
  // ResetComboList receives the old one.
  int current = KELDfuFrameToolbox::GetLengthUnit(1);
  int previous = _lastLengthUnit;
  _lastLengthUnit = current;
  if (previous == current) return;
  SetDisplayUnit(unit);
  ResetComboList(previous);
}

// ---- sensitivity and texts ----

unsigned long KELDrwComboHeader::DoGetSensitivity() { return _sensitivity; }

void KELDrwComboHeader::DoSetSensitivity(unsigned long s) {
  // Any other value is ignored and the earlier state stands.
  if (s != KELSensEnabled && s != KELSensDisabled && s != KELSensNeutral) return;
  _sensitivity = s;
  ForEachCombo([&](KELDlgCombo* c) {
    // A disabled combo still shows the value it holds (a read-only selection's, say).
    c->SetSensitivity(s);
    if (s == KELSensEnabled && _selected != -1) c->SetSelect(_selected, KELDlgNoNotify);
  });
}

void KELDrwComboHeader::SetHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgCombo>(KELDrwHelpText::Help, text);
}
void KELDrwComboHeader::SetShortHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgCombo>(KELDrwHelpText::ShortHelp, text);
}
void KELDrwComboHeader::SetLongHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgCombo>(KELDrwHelpText::LongHelp, text);
}
void KELDrwComboHeader::SetPrivateLongHelpId(const KELString& id) {
  _reps.SetHelpText(KELDrwHelpText::LongHelpId, KELUnicodeString(id), KELDrwIfMissing::Quiet);
}

// ---- representations ----

void KELDrwComboHeader::InitWidget(KELDialog* widget) {
  // Brings one new widget up to the header's state. Settings are read first, with the present
  // values as fallback; then sizes, lines, selection and sensitivity follow in that order, as a
  // line must exist before it can be selected.
  auto* combo = KELKindCast<KELDlgCombo>(widget);
  if (!combo) return;
  visibleTextWidth = ReadVisibleTextWidth(visibleTextWidth);
  dropDownTextWidth = ReadDropDownTextWidth(dropDownTextWidth);
  visibleTextHeight = ReadVisibleTextHeight(visibleTextHeight);
  precision = ReadPrecision(precision);
  const int iconDisplay = _iconDisplay;
  _iconDisplay = ReadIconDisplay(_iconDisplay);

  combo->SetVisibleTextWidth(visibleTextWidth);
  if (dropDownTextWidth > 0) combo->SetDropDownTextWidth(dropDownTextWidth);
  combo->SetVisibleTextHeight(visibleTextHeight);
  if (_style & NumericStyle) {
    combo->SetPrecision(precision, KELDlgNotify);
    if (unit != KELDrwComboHeaderUnit::NoUnit) SetDisplayUnit(unit);
  }

  // Lines are added straight to this widget, not through the header's SetLine, which would store
  // them again and repeat them in the other toolbars. Icon and image lines stop at the shortest
  // list, so no slot is read past its end.
  if (!_iconNames.IsEmpty()) {
    for (int i = 1; i <= _iconNames.Size() && i <= _texts.Size(); ++i)
      combo->SetLine(_texts[i], _iconNames[i], -1, InsertLine);
  } else if (!_images.IsEmpty()) {
    for (int i = 1; i <= _images.Size() && i <= _texts.Size() && i <= _firsts.Size() && i <= _seconds.Size(); ++i)
      combo->SetLine(_texts[i], static_cast<char*>(_images[i]), _firsts[i], _seconds[i], -1, InsertLine);
  } else if (!_texts.IsEmpty()) {
    for (const KELUnicodeString& t : _texts) combo->SetLine(t, -1, InsertLine);
  } else {
    for (double v : _numbers) combo->SetLine(v, NumberLineText(v), -1, InsertLine);
  }

  // KELDlgNoNotify keeps the replayed selection from looking like a user's pick.
  if (_selected == -1) ClearSelect();
  else SetSelect(_selected, KELDlgNoNotify);
  SetSensitivity(_sensitivity);
  // The lines were built before the saved icon display was known: build them again with it.
  if ((_style & IconDisplayStyle) && _iconDisplay != iconDisplay) SetComboList(false);
}

KELCmdStarterRep* KELDrwComboHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  // Must be in _reps before InitWidget runs, whose selection and sensitivity steps reach the
  // widgets only through that list.
  auto* rep = _reps.Add(starter, new KELDrwComboRepTBar(starter, parent, this, _style));
  InitWidget(rep->GetDialog());
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwComboHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  _reps.Drop(starter);
  Unregister();
}

// ---- notifications from the representations ----

void KELDrwComboHeader::GetComboSelectNotification_ForGenericHeader(int index) {
  _selected = index < 0 ? -1 : index;
  // The pick is copied to the toolbars without notification, which could otherwise come back here,
  // and before the handler runs, so the handler finds them in step.
  ForEachCombo([&](KELDlgCombo* c) {
    if (_selected == -1) c->ClearSelect();
    else c->SetSelect(_selected, KELDlgNoNotify);
  });
  GetComboSelectNotification();
}

void KELDrwComboHeader::GetComboModifyNotification_ForGenericHeader(void* combo) { GetComboModifyNotification(combo); }

void KELDrwComboHeader::GetComboDropNotification_ForGenericHeader(void* combo) {
  // The list is refreshed before the handler runs, which can then work on the dropped list;
  // closing it calls SetComboList again with false.
  SetComboList(true);
  GetComboDropNotification(combo);
}

void KELDrwComboHeader::GetEditModifyNotification_ForGenericHeader(void* combo) { GetEditModifyNotification(combo); }

void KELDrwComboHeader::GetCloseUpNotification_ForGenericHeader() { SetComboList(false); }

/*
 * Runs an icon box in which one of several codes is chosen, with the traits supplying the icons,
 * the text accessors and the mapping between code and icon index. UpdateFromWorkList shows the
 * common code of the selected texts, and a pick goes through ApplyToWorkList to each of them. With
 * nothing selected, the box shows and changes _current, the code for new objects.
 */
#include "KELDrwTextChoiceHeader.h"

#include "KELDrwCommonValue.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwUpdateHeader.h"
#include "KELDrwWriteEach.h"
#include "KELIDftTableEditor.h"

namespace {
constexpr unsigned char kPushIcons = 1;
constexpr int kIconsPerRow = 3;

KELListValKELString IconList(const KELDrwTextChoiceTraits& traits) {
  KELListValKELString icons;
  for (int i = 0; i < traits.iconCount; ++i) icons.Append(KELString(traits.icons[i]));
  return icons;
}
}  // namespace

// The base starts with an empty icon list; the real one is set before ResetValue, which selects an
// icon in it.
KELDrwTextChoiceHeader::KELDrwTextChoiceHeader(const KELDrwTextChoiceTraits& traits, KELDrwPropTbValues* values)
    : KELDrwIconBoxHeader(traits.id, kIconsPerRow, KELListValKELString(), kPushIcons, values), _traits(traits) {
  SetIconList(IconList(traits));
  ResetValue();
}

KELDrwTextChoiceHeader::~KELDrwTextChoiceHeader() = default;

void KELDrwTextChoiceHeader::ResetValue() {
  _current = 1;
  SetSelect(_traits.indexOf(_current), KELDlgNoNotify);
}

long KELDrwTextChoiceHeader::GetSelectedValue(int& code) {
  code = _traits.codeOf(GetSelect());
  return _status;
}

// An index outside the box falls back to the icon of code 1. _current is then read back from the
// box, so it holds the code that is really shown and not the one passed in.
int KELDrwTextChoiceHeader::SetValue(int code, int applyNow) {
  int index = _traits.indexOf(code);
  if (index < 0 || index >= GetIconCount()) index = _traits.indexOf(1);
  SetSelect(index, KELDlgNoNotify);
  _current = _traits.codeOf(GetSelect());
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

// _current changes only while nothing is selected, so editing existing texts does not alter the
// default for new ones. Enabling comes before applying, because ApplyToWorkList returns at once on
// a disabled box.
void KELDrwTextChoiceHeader::GetIBoxSelectNotification(int index) {
  if (_workList.IsEmpty()) {
    _current = _traits.codeOf(index);
    RememberForNewObjects([this](KELDrwPropTbValues& values) { _traits.remember(values, _current); });
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

// One linked table is enough, since the partner header then has something new to show.
bool KELDrwTextChoiceHeader::HoldsLinkedTable() const {
  for (void* object : _workList) {
    KELIDftTableEditor_var table(static_cast<KELBaseUnknown*>(object));
    if (table && table->IsAlignmentLinked()) return true;
  }
  return false;
}

void KELDrwTextChoiceHeader::ApplyToWorkList(const int&) {
  if (_workList.IsEmpty() || GetSensitivity() != KELSensEnabled) return;
  const int code = _traits.codeOf(GetSelect());
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList,
      [&](KELIDrwTextProperties& text) {
        // The tens belong to each text and are read one by one: a text holding 12 that is given
        // code 5 ends at 15, while one holding 2 ends at 5. If the read leaves old untouched, its
        // start value of 1 adds no tens.
        int tens = 0;
        if (_traits.keepsTens) {
          int old = 1;
          _traits.get(text, old);
          tens = TensOf(old);
        }
        return _traits.set(text, code + tens);
      },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); });
  // A linked table moved the other half of its alignment with this one, alone or among texts.
  const KELDrwTextChoiceTraits::Partner& partner = _traits.partner;
  if (partner.id && outcome.Written() > 0 && HoldsLinkedTable()) KELDrwUpdateHeader(partner.id, partner.className);
  FinishApply(outcome, kRefusedByTexts);
}

void KELDrwTextChoiceHeader::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    ValueSelect(this, _status, _traits.indexOf(_current), KELDlgNoNotify);
    return;
  }
  // Texts are compared by the code the box shows: a text's own tens part is no difference.
  auto read = [this](KELIDrwTextProperties* t, int& code) {
    const HRESULT answer = _traits.get(*t, code);
    if (_traits.keepsTens) code -= TensOf(code);
    return answer;
  };
  // Code 1 is also the starting code in ResetValue.
  int reference = 1;
  _status = KELDrwCommonValue<KELIDrwTextProperties>(_workList, _alikeRead, 1, reference, read,
                                                     [](int a, int b) { return a == b; });
  ValueSelect(this, _status, _traits.indexOf(reference), KELDlgNoNotify);
}

// The functions that show a value and its status in a header's control, under both their names.
#include <functional>
#include <map>

#include "KELDlgIconBox.h"
#include "KELDlgSpinner.h"
#include "KELDrwMacroPropTb.h"
#include "KELTestAttributeCombos.h"
#include "KELTestToolbars.h"

namespace {

// Each header below notes every sensitivity it is given, so that "unchanged" can be told apart
// from "set again to the same".
class NotingToggle : public KELTestToggle {
 public:
  // Entries stay in call order, so a test can compare the whole list; an empty list means that no
  // sensitivity was set at all.
  std::vector<unsigned long> sensitivities;

 protected:
  // Notes the value first and then hands it to the base class. Without that second step the widget
  // would keep its old sensitivity, and the tests that read it back would fail.
  void DoSetSensitivity(unsigned long s) override {
    sensitivities.push_back(s);
    KELTestToggle::DoSetSensitivity(s);
  }
};

class NotingCombo : public KELTestCombo {
 public:
  // The style is passed through because the tests build both text and numeric combos from this one
  // class.
  NotingCombo(const KELString& id, unsigned long long style) : KELTestCombo(id, style) {}
  std::vector<unsigned long> sensitivities;

 protected:
  void DoSetSensitivity(unsigned long s) override {
    sensitivities.push_back(s);
    KELTestCombo::DoSetSensitivity(s);
  }
};

using Sens = std::vector<unsigned long>;
// Holds E_NOTIMPL, a failure code distinct from E_FAIL, so the tables can show that different
// failures end alike: value kept, header disabled.
const long kNoInterface = E_NOTIMPL;

}  // namespace

class MacroPropTbTest : public KELTestToolbars {};

// Runs every case through both names on a new header. A known value is written and then enabled or
// disabled, a mixed one only turns the header neutral, a failure only disables it, and
// KELStatusMixedReadOnly leaves state and sensitivity as they were.
TEST_F(MacroPropTbTest, ValueStateShowsAKnownStateAndTheStatusSensitivity) {
  struct Case {
    long status;
    unsigned long state;
    int notify;
    unsigned long shown;  // the button's state afterwards (it starts off)
    // The exact list of sensitivities expected from one call; {} demands that none was set, which
    // a look at the final sensitivity alone could not prove.
    Sens sensitivities;
    // How often the header reacted. It stays 0 when the status gives no value to show, even with
    // the notify flag at 1.
    int reactions;
  };
  const Case cases[] = {
      {KELStatusOK, KELDlgChkOn, 0, KELDlgChkOn, {KELSensEnabled}, 0},
      {KELStatusOK, KELDlgChkOn, 1, KELDlgChkOn, {KELSensEnabled}, 1},  // the notify flag reaches the toolkit
      {KELStatusReadOnly, KELDlgChkOn, 0, KELDlgChkOn, {KELSensDisabled}, 0},
      {KELStatusMixed, KELDlgChkOn, 1, KELDlgChkOff, {KELSensNeutral}, 0},
      {E_FAIL, KELDlgChkOn, 1, KELDlgChkOff, {KELSensDisabled}, 0},
      {kNoInterface, KELDlgChkOn, 1, KELDlgChkOff, {KELSensDisabled}, 0},
      {E_UNEXPECTED, KELDlgChkOn, 1, KELDlgChkOff, {KELSensDisabled}, 0},
      {KELStatusMixedReadOnly, KELDlgChkOn, 1, KELDlgChkOff, {}, 0},
  };
  using Fn = void (*)(KELDrwCheckButtonHeader*, const long&, const unsigned long&, const int&);
  // Fn fixes the signature that both names must share, arguments by const reference included, so a
  // change to either one stops this table from compiling.
  const std::pair<const char*, Fn> names[] = {{"free", &ValueState}, {"member", &KELDrwMacroPropTb::ValueState}};
  for (const auto& [name, fn] : names)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " status " + std::to_string(c.status) + " notify " + std::to_string(c.notify));
      // A new header for each case starts off with an empty list, so nothing carries over from the
      // case before. It is hidden and removed from the toolbar before its reference is released.
      auto* bold = new NotingToggle();
      toolbar->AddHeader(bold);
      toolbar->Show();
      fn(bold, c.status, c.state, c.notify);
      // The widget and the header are read separately, so a state that reached only one of them
      // would show up here.
      EXPECT_EQ(Widget<KELDlgCheckButton>(toolbar, bold)->GetState(), c.shown);
      EXPECT_EQ(bold->GetState(), c.shown);
      EXPECT_EQ(bold->sensitivities, c.sensitivities);
      EXPECT_EQ(bold->reactions, c.reactions);
      toolbar->Hide();
      toolbar->RemoveHeader(bold);
      bold->Release();
    }
  // A null header must be accepted for a known and for a mixed status; the check is simply that
  // both calls return.
  ValueState(nullptr, KELStatusOK, KELDlgChkOn, 1);
  KELDrwMacroPropTb::ValueState(nullptr, KELStatusMixed, KELDlgChkOn, 1);
}

TEST_F(MacroPropTbTest, AnUnavailableHeaderEndsDisabledWhateverTheStatus) {
  auto* bold = new NotingToggle();
  toolbar->AddHeader(bold);
  toolbar->Show();
  // Must come before the calls below: KELStatusOK would otherwise end enabled and KELStatusMixed
  // neutral, as the previous test shows, while here both have to end disabled.
  bold->BecomeUnavailable();
  for (long status : {KELStatusOK, KELStatusMixed}) {
    ValueState(bold, status, KELDlgChkOn, 0);
    EXPECT_EQ(Widget<KELDlgCheckButton>(toolbar, bold)->GetSensitivity(), KELSensDisabled);
  }
  toolbar->Hide();
  bold->Release();
}

// The combo forms. Every combo starts with three lines, the first selected, enabled; every form
// that shows its value selects the third line (a field value no line has is inserted in order).
TEST_F(MacroPropTbTest, ComboFormsShowKnownValuesClearMixedOnesAndLeaveOtherStylesAlone) {
  enum Kind { Text, Numeric };
  struct Form {
    const char* name;
    // Wraps both names of one form. The value inside each lambda picks the overload: the int 2 is
    // a line index, the double 0.3 a number, and a KELUnicodeString a text.
    std::function<void(KELDrwComboHeader*, long, bool member)> call;
    bool onText, onNumeric;  // the combos the form acts on
  };
  const Form forms[] = {
      {"select index",
       [](KELDrwComboHeader* h, long s, bool m) {
         m ? KELDrwMacroPropTb::ValueSelect(h, s, 2, 0) : ValueSelect(h, s, 2, 0);
       },
       true, true},
      {"select number",
       [](KELDrwComboHeader* h, long s, bool m) {
         m ? KELDrwMacroPropTb::ValueSelect(h, s, 0.3, 0) : ValueSelect(h, s, 0.3, 0);
       },
       false, true},
      {"select text",
       [](KELDrwComboHeader* h, long s, bool m) {
         const KELUnicodeString t("C");
         m ? KELDrwMacroPropTb::ValueSelect(h, s, t, 0) : ValueSelect(h, s, t, 0);
       },
       true, false},
      {"field number",
       [](KELDrwComboHeader* h, long s, bool m) {
         m ? KELDrwMacroPropTb::ValueField(h, s, 0.25) : ValueField(h, s, 0.25);
       },
       false, true},
      {"field text",
       [](KELDrwComboHeader* h, long s, bool m) {
         // "Bb" sorts between "B" and "C", so the inserted line also gets index 2 and one expected
         // selection serves all the forms.
         const KELUnicodeString t("Bb");
         m ? KELDrwMacroPropTb::ValueField(h, s, t) : ValueField(h, s, t);
       },
       true, false},
  };
  struct Outcome {
    long status;
    // 2 means the value was shown, -1 that the selection was cleared, and 0 that the starting
    // selection was kept.
    int selected;  // the header's selection afterwards
    Sens sensitivities;
  };
  const Outcome outcomes[] = {
      {KELStatusOK, 2, {KELSensEnabled}},     {KELStatusReadOnly, 2, {KELSensDisabled}},
      {KELStatusMixed, -1, {KELSensNeutral}}, {E_FAIL, 0, {KELSensDisabled}},
      {kNoInterface, 0, {KELSensDisabled}},   {KELStatusMixedReadOnly, 0, {}},
  };
  for (const Form& f : forms)
    for (Kind kind : {Text, Numeric})
      for (const Outcome& o : outcomes)
        for (bool member : {false, true}) {
          SCOPED_TRACE(std::string(f.name) + (kind == Text ? " on text" : " on numeric") + " status " +
                       std::to_string(o.status) + (member ? " member" : " free"));
          // The style decides which forms act on the combo, so each form is tried on both kinds,
          // including the one it must ignore.
          auto* h = new NotingCombo("DrwFontName", kind == Text ? 0x40000 : 0x160000);
          if (kind == Text)
            for (const char* t : {"A", "B", "C"}) h->SetLine(t, -1, 64);
          else
            for (double v : {0.1, 0.2, 0.3}) h->SetLine(v, -1, 64);
          h->SetSelect(0, 0);
          toolbar->AddHeader(h);
          toolbar->Show();
          // Drops whatever the setup noted, so the list holds only what the call under test sets.
          h->sensitivities.clear();
          KELDlgCombo* combo = Widget<KELDlgCombo>(toolbar, h);
          f.call(h, o.status, member);
          const bool acts = kind == Text ? f.onText : f.onNumeric;
          if (acts) {
            EXPECT_EQ(h->GetSelect(), o.selected);
            EXPECT_EQ(h->sensitivities, o.sensitivities);
            // The widget's own selection is compared for these two statuses; for the others only
            // the header's is.
            if (o.status == KELStatusOK || o.status == KELStatusMixed) {
              EXPECT_EQ(combo->GetSelect(), o.selected);
            }
          } else {
            // A form for the other kind of combo touches nothing, not even the sensitivity.
            EXPECT_EQ(h->GetSelect(), 0);
            // A field form that wrongly acted here could add a fourth line even if the selection
            // stayed at 0.
            EXPECT_EQ(h->GetLineCount(), 3);
            EXPECT_TRUE(h->sensitivities.empty());
            EXPECT_EQ(combo->GetSelect(), 0);
          }
          // The widget must follow the last sensitivity noted. With none noted it still has to be
          // enabled, as it was at the start.
          EXPECT_EQ(combo->GetSensitivity(), h->sensitivities.empty() ? KELSensEnabled : h->sensitivities.back());
          toolbar->Hide();
          toolbar->RemoveHeader(h);
          h->Release();
        }
  for (const Form& f : forms) f.call(nullptr, KELStatusMixed, false);
}

TEST_F(MacroPropTbTest, ASelectionWithNotificationReachesTheHeader) {
  auto* h = new KELTestCombo("DrwFontName");
  for (const char* t : {"A", "B"}) h->SetLine(t, -1, 64);
  toolbar->AddHeader(h);
  toolbar->Show();
  ValueSelect(h, KELStatusOK, 1, 1);
  // Comparing the whole list proves that the header was told exactly once and that filling in the
  // lines noted nothing.
  EXPECT_EQ(h->calls, std::vector<std::string>{"select 1"});
  toolbar->Hide();
  h->Release();
}

// A known value gives two sensitivities: enabled before the value is written, then the one the
// status asks for. Read-only therefore gives enabled, then disabled, while mixed and failed
// statuses set just one and keep the value at 1.
TEST_F(MacroPropTbTest, ValueMKSFieldEnablesTheSpinnerBeforeTheValueAndLeavesOtherStylesAlone) {
  struct Case {
    unsigned long long style;
    long status;
    double shown;  // the value afterwards (it starts at 1)
    Sens sensitivities;
  };
  const Case cases[] = {
      {0x60000, KELStatusOK, 4, {KELSensEnabled, KELSensEnabled}},
      {0x60000, KELStatusReadOnly, 4, {KELSensEnabled, KELSensDisabled}},
      {0x60000, KELStatusMixed, 1, {KELSensNeutral}},
      {0x60000, E_FAIL, 1, {KELSensDisabled}},
      {0x60000, kNoInterface, 1, {KELSensDisabled}},
      {0x60000, KELStatusMixedReadOnly, 1, {}},
      {0x40000, KELStatusOK, 1, {}},  // not a numeric spinner: untouched
      {0x40000, KELStatusMixed, 1, {}},
  };
  for (bool member : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.style) + " status " + std::to_string(c.status) + (member ? " member" : " free"));
      auto* h = new KELTestSpinnerHeader("DrwOrientation", c.style);
      toolbar->AddHeader(h);
      toolbar->Show();
      // The value starts at 1 so that a written 4 is recognisable, and the notify flag is 0 so
      // that this setup step does not count as a modification below.
      h->SetValue(1, 0);
      h->sensitivities.clear();
      member ? KELDrwMacroPropTb::ValueMKSField(h, c.status, 4, 1) : ValueMKSField(h, c.status, 4, 1);
      EXPECT_EQ(h->GetValue(), c.shown);
      EXPECT_EQ(Widget<KELDlgSpinner>(toolbar, h)->GetValue(), c.shown);
      EXPECT_EQ(h->sensitivities, c.sensitivities);
      // The notify flag reaches the spinner, which tells the header.
      EXPECT_EQ(h->modified.size(), c.shown == 4 ? 1u : 0u);
      toolbar->Hide();
      toolbar->RemoveHeader(h);
      h->Release();
    }
  ValueMKSField(nullptr, KELStatusOK, 4, 1);
}

// Differs from the combo forms in the mixed case: the icon selected before stays selected, where a
// combo's selection goes to -1.
TEST_F(MacroPropTbTest, ValueSelectOnAnIconBoxSelectsAKnownIconAndNeverClearsAMixedOne) {
  struct Case {
    long status;
    int selected;  // it starts at 0
    Sens sensitivities;
  };
  const Case cases[] = {
      {KELStatusOK, 2, {KELSensEnabled}},    {KELStatusReadOnly, 2, {KELSensDisabled}},
      {KELStatusMixed, 0, {KELSensNeutral}}, {E_FAIL, 0, {KELSensDisabled}},
      {KELStatusMixedReadOnly, 0, {}},
  };
  for (bool member : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.status) + (member ? " member" : " free"));
      auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
      toolbar->AddHeader(h);
      toolbar->Show();
      h->SetSelect(0, 0);
      h->sensitivities.clear();
      member ? KELDrwMacroPropTb::ValueSelect(h, c.status, 2, 0) : ValueSelect(h, c.status, 2, 0);
      EXPECT_EQ(h->GetSelect(), c.selected);
      EXPECT_EQ(Widget<KELDlgIconBox>(toolbar, h)->GetSelect(), c.selected);
      EXPECT_EQ(h->sensitivities, c.sensitivities);
      // Both the setup and the call under test pass 0 as notify flag, so the header must have
      // heard of neither selection.
      EXPECT_TRUE(h->calls.empty());
      toolbar->Hide();
      toolbar->RemoveHeader(h);
      h->Release();
    }
  // With the notify flag the box tells the header, as a user's click would.
  auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
  toolbar->AddHeader(h);
  toolbar->Show();
  ValueSelect(h, KELStatusOK, 1, 1);
  EXPECT_EQ(h->calls, std::vector<std::string>{"select 1"});
  toolbar->Hide();
  h->Release();
  // The cast is needed because ValueSelect also has combo overloads, and a bare nullptr would fit
  // those as well.
  ValueSelect(static_cast<KELDrwIconBoxHeader*>(nullptr), KELStatusOK, 1, 1);
}

// The four attribute combos, each with a value it can show; the shown value is read through the
// suite's kinds of attribute combo.
TEST_F(MacroPropTbTest, AttributeCombosShowAKnownValueAndKeepTheirValueOtherwise) {
  using Call = std::function<void(KELDrwAttributeComboHeader*, long, unsigned int, bool member)>;
  // Keyed by the kind's name, which is what makes the downcasts valid: each lambda only receives a
  // header of the class its key names. A new kind needs an entry here and in the values below, or
  // at() throws.
  const std::map<std::string, Call> calls = {
      {"KELDrwComboColorHeader",
       [](KELDrwAttributeComboHeader* h, long s, unsigned int v, bool m) {
         auto* c = static_cast<KELDrwComboColorHeader*>(h);
         // Splits a packed colour with red in the high bits: 0xFF0000 gives r = 255, g = 0, b = 0.
         // Alpha is not part of the packed value and is always passed as 255.
         const unsigned int r = v >> 16, g = (v >> 8) & 255, b = v & 255, alpha = 255;
         m ? KELDrwMacroPropTb::ValueSelectColor(c, s, r, g, b, alpha, 1) : ValueSelectColor(c, s, r, g, b, alpha, 1);
       }},
      {"KELDrwComboLineTypeHeader",
       [](KELDrwAttributeComboHeader* h, long s, unsigned int v, bool m) {
         auto* c = static_cast<KELDrwComboLineTypeHeader*>(h);
         m ? KELDrwMacroPropTb::ValueSelectLineType(c, s, v, 1) : ValueSelectLineType(c, s, v, 1);
       }},
      {"KELDrwComboSymbolHeader",
       [](KELDrwAttributeComboHeader* h, long s, unsigned int v, bool m) {
         auto* c = static_cast<KELDrwComboSymbolHeader*>(h);
         m ? KELDrwMacroPropTb::ValueSelectSymbol(c, s, v, 1) : ValueSelectSymbol(c, s, v, 1);
       }},
      {"KELDrwComboThicknessHeader",
       [](KELDrwAttributeComboHeader* h, long s, unsigned int v, bool m) {
         auto* c = static_cast<KELDrwComboThicknessHeader*>(h);
         m ? KELDrwMacroPropTb::ValueSelectThickness(c, s, v, 1) : ValueSelectThickness(c, s, v, 1);
       }},
  };
  const std::map<std::string, unsigned int> values = {{"KELDrwComboColorHeader", KELTestPack(255, 0, 0)},
                                                      {"KELDrwComboLineTypeHeader", 3},
                                                      {"KELDrwComboSymbolHeader", 4},
                                                      {"KELDrwComboThicknessHeader", 4}};
  struct Outcome {
    long status;
    bool shown;
    // Only the final sensitivity is checked here, so KELSensEnabled for KELStatusMixedReadOnly
    // means it was left as it started.
    unsigned long sensitivity;  // it starts enabled
  };
  const Outcome outcomes[] = {
      {KELStatusOK, true, KELSensEnabled},     {KELStatusReadOnly, true, KELSensDisabled},
      {KELStatusMixed, false, KELSensNeutral}, {E_FAIL, false, KELSensDisabled},
      {kNoInterface, false, KELSensDisabled},  {KELStatusMixedReadOnly, false, KELSensEnabled},
  };
  // One call on a shown header; a case that stops early still takes its header away.
  const auto check = [&](const KELTestAttributeKind& kind, const Outcome& o, bool member,
                         KELDrwAttributeComboHeader* h) {
    auto* combo = Widget<KELComboAttribute>(toolbar, h);
    ASSERT_NE(combo, nullptr);
    const long before = kind.shown(combo);
    const unsigned int value = values.at(kind.name);
    // Guards the test itself: if the combo already showed the value, a call that did nothing would
    // pass as one that showed it.
    EXPECT_NE(before, static_cast<long>(value));
    calls.at(kind.name)(h, o.status, value, member);
    EXPECT_EQ(kind.shown(combo), o.shown ? static_cast<long>(value) : before);
    EXPECT_EQ(h->GetSensitivity(), o.sensitivity);
    EXPECT_EQ(kind.picks(h), 0u);  // the notify flag is not used
  };
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds())
    for (const Outcome& o : outcomes)
      for (bool member : {false, true}) {
        SCOPED_TRACE(kind.name + " status " + std::to_string(o.status) + (member ? " member" : " free"));
        KELDrwAttributeComboHeader* h = kind.make();
        toolbar->AddHeader(h);
        toolbar->Show();
        check(kind, o, member, h);
        toolbar->Hide();
        toolbar->RemoveHeader(h);
        h->Release();
      }
  // Each of these names takes a single header type, so a plain nullptr is enough here.
  ValueSelectColor(nullptr, KELStatusOK, 1, 2, 3, 255, 1);
  ValueSelectLineType(nullptr, KELStatusOK, 1, 1);
  ValueSelectSymbol(nullptr, KELStatusOK, 1, 1);
  ValueSelectThickness(nullptr, KELStatusOK, 1, 1);
}

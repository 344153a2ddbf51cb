// The status-to-control functions on bare dialog controls and the control readers: the status
// decides the sensitivity and whether the value is shown; the attribute combos split the states
// between themselves and their inner combo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboWeight.h"
#include "KELDlgCombo.h"
#include "KELDlgEditor.h"
#include "KELDlgFrame.h"
#include "KELDlgSpinner.h"
#include "KELDrwControlFunctions.h"
#include "KELTypes.h"

namespace {
// A sensitivity no function sets: a control still showing it was left alone.
constexpr unsigned long kUntouched = 1;
constexpr unsigned long kNumeric = 0x20000;

class ControlFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { panel = new KELDlgFrame(nullptr, "panel", 0); }
  void TearDown() override {
    panel->Release();
    KELHostIdle();
  }
  KELDlgFrame* panel = nullptr;
};

// One status-to-control function on its kind of control, the control made showing an old value.
struct Family {
  const char* name;
  std::function<KELDialog*(KELDialog* parent)> make;
  std::function<void(KELDialog*, long status, int notify)> apply;
  std::function<std::string(KELDialog*)> shown;  // what the control shows
  std::string before, after;                     // shown before, and once the value was taken
  bool combo;                                    // a mixed status clears its selection
  const char* notification;                      // published when notified (null: no notify flag)
};

KELDlgCombo* TextCombo(KELDialog* parent) {
  auto* c = new KELDlgCombo(parent, "text", 0);
  for (const char* t : {"A", "B", "C"}) c->SetLine(KELUnicodeString(t));
  c->SetSelect(0, 0);
  return c;
}
KELDlgCombo* NumberCombo(KELDialog* parent) {
  auto* c = new KELDlgCombo(parent, "number", kNumeric);
  for (double v : {1.0, 2.0, 3.0}) c->SetLine(v);
  c->SetSelect(0, 0);
  return c;
}
std::string Field(KELDialog* d) { return static_cast<KELDlgCombo*>(d)->GetField().str(); }
std::string EditorText(KELDialog* d) { return static_cast<KELDlgEditor*>(d)->GetText().str(); }
std::string SpinnerValue(KELDialog* d) {
  auto* s = static_cast<KELDlgSpinner*>(d);
  return s->FormatNumber(s->GetValue()).str();
}
std::string State(KELDialog* d) { return static_cast<KELDlgCheckButton*>(d)->GetState() == KELDlgChkOn ? "on" : "off"; }

std::vector<Family> Families() {
  const char* select = KELDlgCombo::GetComboSelectNotification();
  const char* edit = KELDlgEditor::GetEditModifyNotification();
  return {
      {"ValueSelect by index", TextCombo,
       [](KELDialog* d, long s, int n) { ValueSelect(static_cast<KELDlgCombo*>(d), s, 2, n); }, Field, "A", "C", true,
       select},
      {"ValueSelect by text", TextCombo,
       [](KELDialog* d, long s, int n) { ValueSelect(static_cast<KELDlgCombo*>(d), s, KELUnicodeString("C"), n); },
       Field, "A", "C", true, select},
      {"ValueSelect by number", NumberCombo,
       [](KELDialog* d, long s, int n) { ValueSelect(static_cast<KELDlgCombo*>(d), s, 3.0, n); }, Field, "1.000",
       "3.000", true, select},
      {"ValueField with a text", TextCombo,
       [](KELDialog* d, long s, int) { ValueField(static_cast<KELDlgCombo*>(d), s, KELUnicodeString("Z")); }, Field,
       "A", "Z", true, nullptr},
      {"ValueField with a number", NumberCombo,
       [](KELDialog* d, long s, int) { ValueField(static_cast<KELDlgCombo*>(d), s, 2.5); }, Field, "1.000", "2.500",
       true, nullptr},
      {"ValueEditor",
       [](KELDialog* p) {
         auto* e = new KELDlgEditor(p, "editor", 0);
         e->SetText(KELUnicodeString("old"), 0);
         return e;
       },
       [](KELDialog* d, long s, int n) { ValueEditor(static_cast<KELDlgEditor*>(d), s, KELUnicodeString("new"), n); },
       EditorText, "old", "new", false, edit},
      {"ValueMKSEditor",
       [](KELDialog* p) {
         auto* e = new KELDlgEditor(p, "editor", kNumeric);
         e->SetValue(1.0, 0);
         return e;
       },
       [](KELDialog* d, long s, int n) { ValueMKSEditor(static_cast<KELDlgEditor*>(d), s, 0.25, n); }, EditorText,
       "1.000", "0.250", false, edit},
      {"ValueMKSSpinner",
       [](KELDialog* p) {
         auto* sp = new KELDlgSpinner(p, "spinner", kNumeric);
         sp->SetValue(1.0, 0);
         return sp;
       },
       [](KELDialog* d, long s, int n) { ValueMKSSpinner(static_cast<KELDlgSpinner*>(d), s, 4.0, n); }, SpinnerValue,
       "1.000", "4.000", false, KELDlgSpinner::GetSpinnerModifyNotification()},
      {"ValueState with a flag", [](KELDialog* p) { return new KELDlgCheckButton(p, "check", 0); },
       [](KELDialog* d, long s, int n) {
         ValueState(static_cast<KELDlgCheckButton*>(d), s, static_cast<unsigned char>(1), n);
       },
       State, "off", "on", false, KELDlgCheckButton::GetChkBModifyNotification()},
      {"ValueState with a state", [](KELDialog* p) { return new KELDlgCheckButton(p, "check", 0); },
       [](KELDialog* d, long s, int n) { ValueState(static_cast<KELDlgCheckButton*>(d), s, KELDlgChkOn, n); }, State,
       "off", "on", false, KELDlgCheckButton::GetChkBModifyNotification()},
  };
}

struct StatusCase {
  long status;
  unsigned long sensitivity;
  enum { Old, New, Cleared } value;  // Cleared: a combo shows nothing, other controls the old value
};
const StatusCase kStatusCases[] = {
    {KELStatusOK, KELSensEnabled, StatusCase::New},
    {KELStatusReadOnly, KELSensDisabled, StatusCase::New},
    {E_FAIL, KELSensDisabled, StatusCase::Old},
    {E_NOTIMPL, KELSensDisabled, StatusCase::Old},
    {KELStatusMixed, KELSensNeutral, StatusCase::Cleared},
    {KELStatusMixedReadOnly, kUntouched, StatusCase::Old},
    {S_FALSE, kUntouched, StatusCase::Old},
};
}  // namespace

TEST_F(ControlFunctionsTest, TheStatusDecidesTheSensitivityAndWhetherTheValueIsShown) {
  for (const Family& f : Families()) {
    for (const StatusCase& c : kStatusCases) {
      SCOPED_TRACE(std::string(f.name) + ", status " + std::to_string(c.status));
      KELDialog* control = f.make(panel);
      control->SetSensitivity(kUntouched);
      EXPECT_EQ(f.shown(control), f.before);
      f.apply(control, c.status, 0);
      EXPECT_EQ(control->GetSensitivity(), c.sensitivity);
      std::string expected = c.value == StatusCase::New                  ? f.after
                             : c.value == StatusCase::Cleared && f.combo ? ""
                                                                         : f.before;
      EXPECT_EQ(f.shown(control), expected);
      if (f.combo && c.value == StatusCase::Cleared) {
        EXPECT_EQ(static_cast<KELDlgCombo*>(control)->GetSelect(), -1);
      }
      control->SetFather(nullptr);
      control->Release();
    }
  }
}

TEST_F(ControlFunctionsTest, AControlTakesItsValueEnabledAndNotifiesOnlyWhenAsked) {
  for (const Family& f : Families()) {
    if (!f.notification) continue;
    for (int notify : {0, 1}) {
      SCOPED_TRACE(std::string(f.name) + ", notify " + std::to_string(notify));
      KELDialog* control = f.make(panel);
      control->SetSensitivity(KELSensDisabled);
      std::vector<unsigned long> seenAt;
      auto* listener = new KELEventSubscriber();
      listener->AddCallback(control, f.notification,
                            [&](const KELCallbackEvent&) { seenAt.push_back(control->GetSensitivity()); });
      f.apply(control, KELStatusReadOnly, notify);
      EXPECT_EQ(seenAt, notify ? std::vector<unsigned long>{KELSensEnabled} : std::vector<unsigned long>{});
      EXPECT_EQ(control->GetSensitivity(), KELSensDisabled);
      listener->Release();
      control->SetFather(nullptr);
      control->Release();
    }
  }
}

TEST_F(ControlFunctionsTest, AControlWhoseNumericStyleDoesNotSuitTheValueIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<KELDialog*(KELDialog*)> make;
    std::function<void(KELDialog*)> apply;
  };
  auto combo = [](KELDialog* d) { return static_cast<KELDlgCombo*>(d); };
  const Case cases[] = {
      {"a text in a numeric field", NumberCombo,
       [&](KELDialog* d) { ValueField(combo(d), KELStatusOK, KELUnicodeString("2")); }},
      {"a number in a text field", TextCombo, [&](KELDialog* d) { ValueField(combo(d), KELStatusOK, 3.5); }},
      {"a text selected in a numeric combo", NumberCombo,
       [&](KELDialog* d) { ValueSelect(combo(d), KELStatusMixed, KELUnicodeString("2.000"), 0); }},
      {"a number selected in a text combo", TextCombo,
       [&](KELDialog* d) { ValueSelect(combo(d), KELStatusMixed, 2.0, 0); }},
      {"an MKS value in a text editor", [](KELDialog* p) { return new KELDlgEditor(p, "editor", 0); },
       [](KELDialog* d) { ValueMKSEditor(static_cast<KELDlgEditor*>(d), E_FAIL, 0.5, 0); }},
      {"an MKS value in a spinner without the numeric style",
       [](KELDialog* p) { return new KELDlgSpinner(p, "spinner", 0); },
       [](KELDialog* d) { ValueMKSSpinner(static_cast<KELDlgSpinner*>(d), KELStatusReadOnly, 0.5, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KELDialog* control = c.make(panel);
    control->SetSensitivity(kUntouched);
    auto* asCombo = dynamic_cast<KELDlgCombo*>(control);
    KELUnicodeString field = asCombo ? asCombo->GetField() : KELUnicodeString();
    c.apply(control);
    EXPECT_EQ(control->GetSensitivity(), kUntouched);
    if (asCombo) {
      EXPECT_EQ(asCombo->GetField(), field);
      EXPECT_EQ(asCombo->GetSelect(), 0);
      EXPECT_EQ(asCombo->GetLineCount(), 3);
    }
    control->SetFather(nullptr);
    control->Release();
  }
}

TEST_F(ControlFunctionsTest, ANullControlIsLeftAlone) {
  ValueEditor(nullptr, KELStatusOK, KELUnicodeString("x"), 1);
  ValueField(nullptr, KELStatusOK, KELUnicodeString("x"));
  ValueField(nullptr, KELStatusMixed, 1.0);
  ValueMKSEditor(nullptr, KELStatusOK, 1.0, 1);
  ValueMKSSpinner(nullptr, KELStatusOK, 1.0, 1);
  ValueSelect(nullptr, KELStatusMixed, KELUnicodeString("x"), 1);
  ValueSelect(nullptr, KELStatusMixed, 1, 1);
  ValueSelect(nullptr, KELStatusMixed, 1.0, 1);
  ValueState(nullptr, KELStatusOK, static_cast<unsigned char>(1), 1);
  ValueState(nullptr, KELStatusOK, KELDlgChkOn, 1);
  ValueSelectColor(nullptr, E_FAIL, 1, 2, 3, 255);
  ValueSelectDashed(nullptr, E_FAIL, 2);
  ValueSelectWeight(nullptr, E_FAIL, 2);
  KELUnicodeString text("left");
  GetComboField(nullptr, text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(GetComboField(nullptr), 0.0);
  EXPECT_EQ(GetThicknessMM(nullptr), 0.0);
  SetThicknessMM(nullptr, 1);
}

namespace {
// One attribute combo function; the attribute combo made showing an old value.
struct Composite {
  const char* name;
  std::function<KELComboAttribute*(KELDialog*)> make;
  std::function<void(KELComboAttribute*, long)> apply;
  std::function<long(KELComboAttribute*)> shown;
  long before, after;
  bool neutralOnFailure;  // a negative status also makes the attribute combo neutral
};

long ColorShown(KELComboAttribute* c) {
  unsigned int r = 0, g = 0, b = 0;
  return static_cast<KELComboColor*>(c)->GetSelectedColor(&r, &g, &b) ? long((r << 16) | (g << 8) | b) : -1;
}
long NumberShown(KELComboAttribute* c) { return static_cast<KELComboNumbered*>(c)->GetSelect(); }

std::vector<Composite> Composites() {
  return {
      {"ValueSelectColor", [](KELDialog* p) { return new KELComboColor(p, "color", 0, 255, 0, 0, 0, 0, 0); },
       [](KELComboAttribute* c, long s) { ValueSelectColor(static_cast<KELComboColor*>(c), s, 0, 0, 255, 7); },
       ColorShown, 0xFF0000, 0x0000FF, false},
      {"ValueSelectDashed", [](KELDialog* p) { return new KELComboDashed(p, "dashed", 0, 1, 0); },
       [](KELComboAttribute* c, long s) { ValueSelectDashed(static_cast<KELComboDashed*>(c), s, 3); }, NumberShown, 1,
       3, true},
      {"ValueSelectWeight", [](KELDialog* p) { return new KELComboWeight(p, "weight", 0, 1, 0); },
       [](KELComboAttribute* c, long s) { ValueSelectWeight(static_cast<KELComboWeight*>(c), s, 4); }, NumberShown, 1,
       4, true},
  };
}
}  // namespace

TEST_F(ControlFunctionsTest, AnAttributeComboTakesTheValueAndItsInnerComboTheDisabledAndNeutralStates) {
  struct Case {
    long status;
    unsigned long composite, inner;
    bool shown;
  };
  for (const Composite& f : Composites()) {
    // The composite's sensitivity reaches its inner combo: both start untouched.
    const unsigned long failure = f.neutralOnFailure ? KELSensNeutral : kUntouched;
    const Case cases[] = {
        {KELStatusOK, KELSensEnabled, KELSensEnabled, true},
        {KELStatusReadOnly, KELSensEnabled, KELSensDisabled, true},
        {E_FAIL, failure, KELSensDisabled, false},
        {E_NOTIMPL, failure, KELSensDisabled, false},
        {KELStatusMixed, kUntouched, KELSensNeutral, false},
        {KELStatusMixedReadOnly, kUntouched, kUntouched, false},
        {S_FALSE, kUntouched, kUntouched, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", status " + std::to_string(c.status));
      KELComboAttribute* combo = f.make(panel);
      combo->SetSensitivity(kUntouched);
      EXPECT_EQ(combo->GetCombo()->GetSensitivity(), kUntouched);
      EXPECT_EQ(f.shown(combo), f.before);
      f.apply(combo, c.status);
      EXPECT_EQ(combo->GetSensitivity(), c.composite);
      EXPECT_EQ(combo->GetCombo()->GetSensitivity(), c.inner);
      EXPECT_EQ(f.shown(combo), c.shown ? f.after : f.before);
      combo->SetFather(nullptr);
      combo->Release();
    }
  }
}

TEST_F(ControlFunctionsTest, AnAttributeComboMadeNeutralOrDisabledComesBackWithAKnownValue) {
  for (const Composite& f : Composites()) {
    for (long first : {KELStatusMixed, E_FAIL, KELStatusReadOnly}) {
      SCOPED_TRACE(std::string(f.name) + ", after status " + std::to_string(first));
      KELComboAttribute* combo = f.make(panel);
      f.apply(combo, first);
      f.apply(combo, KELStatusOK);
      EXPECT_EQ(combo->GetSensitivity(), KELSensEnabled);
      EXPECT_EQ(combo->GetCombo()->GetSensitivity(), KELSensEnabled);
      // The user can pick again.
      EXPECT_TRUE(combo->GetCombo()->PickLine(0));
      combo->SetFather(nullptr);
      combo->Release();
    }
  }
}

TEST_F(ControlFunctionsTest, TheComboFieldIsTheSelectedLineOrElseTheField) {
  struct Case {
    const char* name;
    unsigned long style;
    std::vector<std::string> texts;
    std::vector<double> numbers;
    int select;         // -1: no line selected
    const char* field;  // set when no line is selected
    double number;
    const char* text;
  };
  const Case cases[] = {
      {"a number line", kNumeric, {}, {0.5, 1.5}, 1, nullptr, 1.5, "1.500"},
      {"a text line holding a number", 0, {"7.5", "x"}, {}, 0, nullptr, 7.5, "7.5"},
      {"a text line holding none", 0, {"7.5", "x"}, {}, 1, nullptr, 0.0, "x"},
      {"the field", kNumeric, {}, {0.5}, -1, "2.25", 2.25, "2.25"},
      {"a field holding no number", 0, {"a"}, {}, -1, "abc", 0.0, "abc"},
      {"an empty combo", 0, {}, {}, -1, nullptr, 0.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* combo = new KELDlgCombo(panel, "combo", c.style);
    for (const std::string& t : c.texts) combo->SetLine(KELUnicodeString(t.c_str()));
    for (double v : c.numbers) combo->SetLine(v);
    combo->SetSelect(c.select, 0);
    if (c.field) combo->SetField(KELUnicodeString(c.field));
    EXPECT_EQ(GetComboField(combo), c.number);
    KELUnicodeString text("stale");
    GetComboField(combo, text);
    EXPECT_EQ(text.str(), c.text);
    combo->SetFather(nullptr);
    combo->Release();
  }
}

TEST_F(ControlFunctionsTest, ThicknessesInMillimetresFollowTheStepsOfTheLineWeightCombo) {
  auto* weight = new KELComboWeight(panel, "weight", 0, 1, 0);
  struct Shown {
    int index;  // -1: nothing selected
    double mm;
  };
  for (const Shown& s : {Shown{0, 0.1}, Shown{1, 0.35}, Shown{2, 0.7}, Shown{3, 1.05}, Shown{4, 1.4}, Shown{5, 1.75},
                         Shown{6, 2.1}, Shown{-1, 0.1}}) {
    SCOPED_TRACE(s.index);
    weight->SetSelect(static_cast<unsigned int>(s.index));
    EXPECT_EQ(weight->GetSelect(), s.index);
    EXPECT_DOUBLE_EQ(GetThicknessMM(weight), s.mm);
  }
  struct Set {
    int thickness, index;
  };
  for (const Set& s : {Set{0, 0}, Set{1, 3}, Set{2, 6}, Set{3, 6}, Set{-4, 0}}) {
    SCOPED_TRACE(s.thickness);
    weight->SetSelect(5u);
    SetThicknessMM(weight, s.thickness);
    EXPECT_EQ(weight->GetSelect(), s.index);
  }
}

// The property status of a list of objects, the setters over such a list, and the look-ups of
// the current annotation standard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KELDrwFaults.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwToleranceServices.h"
#include "KELTestStandards.h"

namespace {

using Svc = KELDrwPropertiesServices;

// The anchor point of a text, with its value plus 4 as the value to show when texts disagree.
long AnchorGetter(KELBaseUnknown* object, int& value, int& fallback) {
  // An object that does not pass the cast gives E_UNEXPECTED, and both outputs keep what they
  // held.
  auto* text = dynamic_cast<KELIDrwTextProperties*>(object);
  if (!text) return E_UNEXPECTED;
  const long status = text->GetAnchorPoint(value);
  // The fallback depends on the value just read, so the expected results show whose fallback was
  // chosen: a text with 5 offers 9 and one with 7 offers 11.
  fallback = value + 4;
  return status;
}

// The result of the cast is used at once, so this getter must be handed objects that offer the
// text interface. The same holds for the getters and setters that follow.
long FontSizeGetter(KELBaseUnknown* object, double& value, double& fallback) {
  const long status = dynamic_cast<KELIDrwTextProperties*>(object)->GetFontSize(value);
  // No text in these tests has a size of -1, so finding it in the result proves that the fallback
  // was taken.
  fallback = -1;
  return status;
}

// The fallback 2 is neither of the two values a flag takes here, which keeps "mixed" apart from
// both bold and not bold.
long BoldGetter(KELBaseUnknown* object, unsigned char& value, unsigned char& fallback) {
  const long status = dynamic_cast<KELIDrwTextProperties*>(object)->GetBold(value);
  fallback = 2;
  return status;
}

// The tests call this one with texts of equal thickness, so the fallback 0 must not show up in
// their results.
long ThicknessGetter(KELBaseUnknown* object, unsigned int& value, unsigned int& fallback) {
  const long status = dynamic_cast<KELIDrwTextProperties*>(object)->GetFrameThickness(value);
  fallback = 0;
  return status;
}

// The fallback is a text that no element is given as its font name, so it cannot be confused with
// a name that was read.
long FontNameGetter(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString& fallback) {
  const long status = dynamic_cast<KELIDrwTextProperties*>(object)->GetFontName(value);
  fallback = "(mixed)";
  return status;
}

// Counts the calls of the four setters below, so that a test can tell a skipped write from one
// that was made. It is shared by all tests, so a test that checks it sets it to 0 first. The
// look-up tests also borrow its address as a pointer that is not null.
int setterCalls = 0;
// Reads the attribute that JustificationSetter writes. A setter service needs such a pair, because
// it reads each object before it decides whether to write.
long JustificationGetter(KELBaseUnknown* object, int& value, int& fallback) {
  fallback = 0;
  return dynamic_cast<KELIDrwTextProperties*>(object)->GetJustification(value);
}
// The count goes up before the write is tried, so a refused write counts too: writing 5 to two
// texts fails twice and still leaves setterCalls at 2.
long JustificationSetter(KELBaseUnknown* object, int value) {
  ++setterCalls;
  return dynamic_cast<KELIDrwTextProperties*>(object)->SetJustification(value);
}
// Paired with FontSizeGetter to show that a size within the tolerance causes no call at all.
long FontSizeSetter(KELBaseUnknown* object, double value) {
  ++setterCalls;
  return dynamic_cast<KELIDrwTextProperties*>(object)->SetFontSize(value);
}
// Paired with BoldGetter; the value is an unsigned char, as in the Boolean getter and setter
// services.
long BoldSetter(KELBaseUnknown* object, unsigned char value) {
  ++setterCalls;
  return dynamic_cast<KELIDrwTextProperties*>(object)->SetBold(value);
}
long ThicknessSetter(KELBaseUnknown* object, unsigned int value) {
  ++setterCalls;
  return dynamic_cast<KELIDrwTextProperties*>(object)->SetFrameThickness(value);
}

// One object of a case: how it answers and its value; `text` false makes it lack the interface.
struct Obj {
  // Set on the element as a whole, so it governs the reads and the writes of this object alike.
  KELDrwAnswer answer;
  // Stored both as the anchor point and as the justification, so one kind of table serves the
  // status tests and the setter tests.
  int value;
  // The default lets a row leave this out: {N, 5} offers the text interface, {N, 5, false} does
  // not.
  bool text = true;
};

// Turns rows of Obj into lists of real text elements in the test drawing, which the services then
// query through the getters above.
class PropertyStatus : public KELTestStandardDrawing {
 protected:
  // Builds one text per row, in the order of the rows. That order matters, because the fallback
  // and the order of distinct values depend on which object comes first.
  KELListValKELBaseUnknown_var Texts(const std::vector<Obj>& objects) {
    KELListValKELBaseUnknown_var list;
    for (const Obj& o : objects) {
      // The element is not in the list yet, so the size plus one numbers the texts t1, t2, t3. A
      // second call within a test starts again at t1.
      const std::string name = std::string("t").append(std::to_string(list.Size() + 1));
      KELDrwElement* e = Text(name.c_str());
      KELDrwFaults(e).SetAnswer(o.answer);
      // The values go straight into the element's data and not through its interface, so they are
      // stored even when the object is set to fail, to be read-only or to lack the interface.
      e->Text().anchorPoint = o.value;
      e->Text().justification = o.value;
      // The element stays in the list without the interface. Its data can still be inspected
      // through KELDrwElement, which the setter test does to prove that nothing was written.
      if (!o.text) KELDrwFaults(e).Withdraw(KELDrwOffersText);
      list.Append(KELBaseUnknown_var(e->AsUnknown()));
    }
    return list;
  }
  // The id is made at the first call and lives until the program ends, so the returned reference
  // stays valid for every caller.
  static const KELIID& TextIID() {
    static const KELIID iid = KELIDrwTextProperties::ClassId();
    return iid;
  }
};

// Short names keep each row of the case tables on one line.
constexpr auto N = KELDrwAnswer::Normal;
constexpr auto RO = KELDrwAnswer::ReadOnly;
constexpr auto MX = KELDrwAnswer::Mixed;
constexpr auto F = KELDrwAnswer::Fail;

// Reads each list through the anchor getter and checks three things together: the status, the
// value left in the output and the number of reports.
TEST_F(PropertyStatus, TheAnswersMakeOneValueAndOneStatus) {
  struct Case {
    std::vector<Obj> objects;
    long status;
    int value;  // 99: left as the caller set it
    int reports;
  };
  // Modifiable objects outrank read-only ones, and objects that fail or lack the interface drop
  // out as soon as another one answers: {F, 5} with {RO, 3} gives read-only and 3. With read-only
  // objects alone the first one's fallback is shown, so 2 and 4 give 2 + 4 = 6. When nobody
  // answers, E_NOTIMPL wins over E_FAIL if at least one object lacks the interface.
  const Case cases[] = {
      {{{N, 5}, {N, 5}, {N, 5}}, 0, 5, 0},
      {{{N, 5}, {N, 7}}, KELStatusMixed, 9, 0},    // the first modifiable fallback
      {{{RO, 5}, {N, 7}}, KELStatusMixed, 11, 0},  // the modifiable one's, though second
      {{{RO, 2}, {RO, 4}}, KELStatusMixedReadOnly, 6, 0},
      {{{RO, 5}, {RO, 5}}, KELStatusReadOnly, 5, 0},
      {{{F, 5}, {RO, 3}}, KELStatusReadOnly, 3, 0},
      {{{N, 1, false}, {N, 2, false}}, E_NOTIMPL, 99, 0},
      {{{F, 1}, {F, 2}}, E_FAIL, 99, 0},
      {{{F, 1}, {N, 2, false}}, E_NOTIMPL, 99, 0},
      {{{N, 1, false}, {N, 4}}, 0, 4, 0},
      {{{MX, 1}, {N, 3}}, 0, 3, 1},  // a getter may not answer "mixed": reported, ignored
  };
  for (const Case& c : cases) {
    KELListValKELBaseUnknown_var list = Texts(c.objects);
    // No row can produce 99 as a value or a fallback, so finding it afterwards proves that the
    // service did not touch the output.
    int value = 99;
    // The pointer difference prints the index of the failing row, counted from 0.
    EXPECT_EQ(Svc::GetPropertyStatusAsInteger(list, TextIID(), AnchorGetter, value), c.status) << &c - cases;
    EXPECT_EQ(value, c.value) << &c - cases;
    EXPECT_EQ(Reports().size(), static_cast<std::size_t>(c.reports)) << &c - cases;
  }
}

// Each broken precondition must give E_UNEXPECTED and exactly one report, whether the objects come
// from a list or from the selection.
TEST_F(PropertyStatus, BrokenPreconditionsAndNullHandles) {
  KELListValKELBaseUnknown_var empty;
  int value = 99;
  EXPECT_EQ(Svc::GetPropertyStatusAsInteger(empty, TextIID(), AnchorGetter, value), E_UNEXPECTED);
  KELListValKELBaseUnknown_var list = Texts({{N, 3}});
  EXPECT_EQ(Svc::GetPropertyStatusAsInteger(list, TextIID(), nullptr, value), E_UNEXPECTED);
  EXPECT_EQ(Svc::GetPropertyStatusAsInt(nullptr, TextIID(), AnchorGetter, value), E_UNEXPECTED);
  // Nothing has been selected yet, so the selection exists but is empty. It is reported like an
  // empty list, not like a null pointer.
  EXPECT_EQ(Svc::GetPropertyStatusAsInt(editor->GetCSO(), TextIID(), AnchorGetter, value), E_UNEXPECTED);
  // The reports stand in the order of the four calls: empty list, null getter, null selection,
  // empty selection. Reading them also clears them, which is why the next check sees a single
  // entry.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE|", "ON POINTER |", "ON POINTER |", "BOOL IS FALSE|"}));
  // A null handle is reported and not counted.
  list.InsertAt(1, KELBaseUnknown_var());
  // Positions count from 1, so the null handle now stands before the text. The service has to pass
  // over it and still find the 3 behind it.
  EXPECT_EQ(Svc::GetPropertyStatusAsInteger(list, TextIID(), AnchorGetter, value), 0);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |NULL handler"}));
}

// Changes one attribute at a time on the same two texts and reads it back through the service for
// its type.
TEST_F(PropertyStatus, EachValueTypeComparesItsOwnWay) {
  KELListValKELBaseUnknown_var list = Texts({{N, 1}, {N, 1}});
  // Takes positions from 1, as the list does, and gives the element behind the handle so that its
  // data can be changed while the list keeps holding it.
  auto text = [&](int i) { return dynamic_cast<KELDrwElement*>(list[i].get()); };
  double size = 0;
  // Both texts still have the default size, so they agree.
  EXPECT_EQ(Svc::GetPropertyStatusAsDouble(list, TextIID(), FontSizeGetter, size), 0);
  // One NaN beside a number is a difference, and the output takes the getter's fallback of -1.
  text(2)->Text().fontSize = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Svc::GetPropertyStatusAsDouble(list, TextIID(), FontSizeGetter, size), KELStatusMixed);
  EXPECT_EQ(size, -1);
  text(1)->Text().fontSize = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Svc::GetPropertyStatusAsDouble(list, TextIID(), FontSizeGetter, size), KELStatusMixed)
      << "a NaN differs even from a NaN";
  text(1)->Text().fontSize = 3.5;
  text(2)->Text().fontSize = 3.5 + 1e-9;
  EXPECT_EQ(Svc::GetPropertyStatusAsDouble(list, TextIID(), FontSizeGetter, size), KELStatusMixed)
      << "reading compares exactly";

  // 9 is neither a flag value nor the fallback 2, so the check below cannot pass on an untouched
  // variable.
  unsigned char bold = 9;
  // The first text keeps its default of 0, so the two flags differ.
  text(2)->Text().bold = 1;
  EXPECT_EQ(Svc::GetPropertyStatusAsBoolean(list, TextIID(), BoldGetter, bold), KELStatusMixed);
  EXPECT_EQ(bold, 2);
  unsigned int thickness = 9;
  // Neither thickness was changed, so both texts give the default of 1 and the fallback 0 is not
  // used.
  EXPECT_EQ(Svc::GetPropertyStatusAsUnsignedInt(list, TextIID(), ThicknessGetter, thickness), 0);
  EXPECT_EQ(thickness, 1u);
}

// Covers the services that take their objects from the editor's selection instead of a list.
TEST_F(PropertyStatus, TheSelectedPathsAreSearchedFromTheirLeaf) {
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().fontName = "SSS2";
  b->Text().fontName = "SSS2";
  Select({a, b});
  // The start value differs from both expected results, so each check proves that the output was
  // written.
  KELUnicodeString name = "unset";
  EXPECT_EQ(Svc::GetPropertyStatusAsString(editor->GetCSO(), TextIID(), FontNameGetter, name), 0);
  EXPECT_EQ(name, KELUnicodeString("SSS2"));
  b->Text().fontName = "Arial";
  EXPECT_EQ(Svc::GetPropertyStatusAsString(editor->GetCSO(), TextIID(), FontNameGetter, name), KELStatusMixed);
  EXPECT_EQ(name, KELUnicodeString("(mixed)"));
  // An element of the selection that is no path is reported and skipped; a path without the
  // interface counts as lacking it.
  editor->GetCSO()->AddElement(Make(KELDrwElementKind::Curve, "raw")->AsUnknown());
  // This adds to the selection: the two texts chosen earlier are still in it, otherwise no anchor
  // point could be read below.
  Select({Make(KELDrwElementKind::Curve, "curve")});
  int anchor = 0;
  // Equal anchor points make the status 0 if the raw element and the curve are both left out of
  // the comparison.
  a->Text().anchorPoint = b->Text().anchorPoint = 6;
  EXPECT_EQ(Svc::GetPropertyStatusAsInt(editor->GetCSO(), TextIID(), AnchorGetter, anchor), 0);
  EXPECT_EQ(anchor, 6);
  // The one report comes from the raw element. The curve's path lacks the interface, which is an
  // ordinary answer and is not reported.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |"}));
}

// Checks that values are listed in the order they are first met, each with its number of objects,
// and that the status equals that of the single-value service for the same list.
TEST_F(PropertyStatus, DistinctValuesCountTheObjectsHoldingEach) {
  using Entries = std::vector<std::pair<int, int>>;  // value, count
  struct Case {
    std::vector<Obj> objects;
    Entries values;
    // Counts objects, not values, whose value found no room among those kept.
    int others;
    int reports;
  };
  // The list ends up with 22 objects. The 16 kept values hold 18 of them, since 1 and 2 occur
  // twice, and the objects with 17 to 20 make the 4 others.
  std::vector<Obj> many;  // 20 values, the first two held twice: 16 kept, 4 objects beyond
  for (int v = 1; v <= 20; ++v) many.push_back({N, v});
  many.push_back({N, 1});
  many.push_back({RO, 2});
  // The repeated 1 and 2 come at the very end of the list, after the limit is reached, and must
  // still be added to their existing entries.
  Entries first16;
  for (int v = 1; v <= 16; ++v) first16.emplace_back(v, v <= 2 ? 2 : 1);
  const Case cases[] = {
      {{{N, 5}, {N, 5}, {N, 5}}, {{5, 3}}, 0, 0},
      {{{N, 5}, {RO, 7}, {N, 5}, {N, 7}}, {{5, 2}, {7, 2}}, 0, 0},  // read-only ones count too
      {{{F, 9}, {N, 3, false}, {N, 4}}, {{4, 1}}, 0, 0},            // failed and lacking: not counted
      {{{MX, 1}, {N, 3}}, {{3, 1}}, 0, 1},                          // "mixed" from a getter: reported
      {{{N, 1, false}}, {}, 0, 0},
      {many, first16, 4, 0},
  };
  for (const Case& c : cases) {
    KELListValKELBaseUnknown_var list = Texts(c.objects);
    KELDrwDistinctValues<int> distinct;
    distinct.values.push_back({42, 42});  // what a reused result held before is dropped
    distinct.others = 42;
    const long status = Svc::GetPropertyDistinctValues(list, TextIID(), AnchorGetter, distinct);
    Entries got;
    for (const auto& e : distinct.values) got.emplace_back(e.value, e.count);
    EXPECT_EQ(got, c.values) << &c - cases;
    EXPECT_EQ(distinct.others, c.others) << &c - cases;
    EXPECT_EQ(Reports().size(), static_cast<std::size_t>(c.reports)) << &c - cases;
    int value = 0;
    // Both services must judge the objects by the same rules, so the expected status is taken from
    // the other service rather than from the table.
    EXPECT_EQ(status, Svc::GetPropertyStatusAsInteger(list, TextIID(), AnchorGetter, value)) << &c - cases;
    EXPECT_EQ(distinct.status, status) << &c - cases;
    // The second service reports a "mixed" answer again. Without this call those reports would be
    // counted in the next case.
    Reports();
  }
  KELListValKELBaseUnknown_var empty;
  KELDrwDistinctValues<int> none;
  EXPECT_EQ(Svc::GetPropertyDistinctValues(empty, TextIID(), AnchorGetter, none), E_UNEXPECTED);
  KELListValKELBaseUnknown_var one = Texts({{N, 3}});
  // A bare nullptr would fit the getter types of several overloads, so the cast picks the one for
  // integers. The null selection below is cast for the same reason.
  EXPECT_EQ(Svc::GetPropertyDistinctValues(one, TextIID(), static_cast<Svc::IntegerGetter>(nullptr), none),
            E_UNEXPECTED);
  EXPECT_EQ(Svc::GetPropertyDistinctValues(static_cast<KELCSO*>(nullptr), TextIID(), AnchorGetter, none), E_UNEXPECTED);
  // After the three refused calls the result still holds no values.
  EXPECT_TRUE(none.values.empty());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE|", "ON POINTER |", "ON POINTER |"}));
}

// Runs the same three texts through every value type, then through the selection.
TEST_F(PropertyStatus, DistinctValuesOfEachTypeAndOfTheSelection) {
  KELListValKELBaseUnknown_var list = Texts({{N, 1}, {N, 1}, {N, 1}});
  auto text = [&](int i) { return dynamic_cast<KELDrwElement*>(list[i].get()); };
  text(1)->Text().fontSize = std::numeric_limits<double>::quiet_NaN();
  text(2)->Text().fontSize = 3.5;
  text(3)->Text().fontSize = std::numeric_limits<double>::quiet_NaN();
  KELDrwDistinctValues<double> sizes;
  // The status follows the reading rule, under which NaNs differ, while the list of values groups
  // them. Here the 3.5 makes the status mixed in either case.
  EXPECT_EQ(Svc::GetPropertyDistinctValues(list, TextIID(), FontSizeGetter, sizes), KELStatusMixed);
  // Stops the test if the size is wrong, because the following lines index the entries.
  ASSERT_EQ(sizes.values.size(), 2u);
  // A NaN is not equal to itself, so it has to be recognised with isnan and not by comparison.
  EXPECT_TRUE(std::isnan(sizes.values[0].value));
  EXPECT_EQ(sizes.values[0].count, 2) << "NaNs make one value";
  EXPECT_EQ(sizes.values[1].value, 3.5);

  text(2)->Text().bold = 1;
  KELDrwDistinctValues<unsigned char> bold;
  EXPECT_EQ(Svc::GetPropertyDistinctValues(list, TextIID(), BoldGetter, bold), KELStatusMixed);
  ASSERT_EQ(bold.values.size(), 2u);
  EXPECT_EQ(bold.values[0].value, 0);
  EXPECT_EQ(bold.values[0].count, 2);
  EXPECT_EQ(bold.values[1].value, 1);
  KELDrwDistinctValues<unsigned int> thickness;
  EXPECT_EQ(Svc::GetPropertyDistinctValues(list, TextIID(), ThicknessGetter, thickness), 0);
  ASSERT_EQ(thickness.values.size(), 1u);
  EXPECT_EQ(thickness.values[0].count, 3);

  // The equal names are not neighbours, so the count of 2 proves that a value is looked up among
  // all entries and not just compared with the last one.
  text(1)->Text().fontName = "SSS1";
  text(2)->Text().fontName = "SSS2";
  text(3)->Text().fontName = "SSS1";
  KELDrwDistinctValues<KELUnicodeString> names;
  EXPECT_EQ(Svc::GetPropertyDistinctValues(list, TextIID(), FontNameGetter, names), KELStatusMixed);
  ASSERT_EQ(names.values.size(), 2u);
  EXPECT_EQ(names.values[0].value, KELUnicodeString("SSS1"));
  EXPECT_EQ(names.values[0].count, 2);
  EXPECT_EQ(names.values[1].value, KELUnicodeString("SSS2"));

  // Over the selected paths, as the status services of the selection read them.
  Select({text(1), text(2), text(3)});
  KELDrwDistinctValues<KELUnicodeString> selected;
  EXPECT_EQ(Svc::GetPropertyDistinctValues(editor->GetCSO(), TextIID(), FontNameGetter, selected), KELStatusMixed);
  ASSERT_EQ(selected.values.size(), 2u);
  EXPECT_EQ(selected.values[0].count, 2);
  KELDrwDistinctValues<int> anchors;
  // The anchor points were all created as 1, so one value holds all three objects and the status
  // is 0.
  EXPECT_EQ(Svc::GetPropertyDistinctValues(editor->GetCSO(), TextIID(), AnchorGetter, anchors), 0);
  ASSERT_EQ(anchors.values.size(), 1u);
  EXPECT_EQ(anchors.values[0].count, 3);
}

// Checks the result of a setter service together with what it did: the data after the call and the
// number of setter calls.
TEST_F(PropertyStatus, SettersRankWhatTheyDid) {
  struct Case {
    std::vector<Obj> objects;
    int newValue;
    long result;
    std::vector<int> after;
    int calls;
  };
  // The result is 0 when all objects took the new value and S_FALSE when all had it already. Some
  // written and some not gives mixed, as with 1 and 3 set to 3, which needs one call. If nothing
  // could be read or written the call is an error, and objects without the interface alone give
  // E_NOTIMPL.
  const Case cases[] = {
      {{{N, 1}, {N, 2}}, 3, 0, {3, 3}, 2},
      {{{N, 3}, {N, 3}}, 3, S_FALSE, {3, 3}, 0},              // nothing left to do
      {{{RO, 1}, {RO, 2}}, 3, KELStatusReadOnly, {1, 2}, 0},  // nothing modifiable
      {{{N, 1}, {RO, 2}}, 3, KELStatusMixed, {3, 2}, 1},
      {{{N, 1}, {N, 3}}, 3, KELStatusMixed, {3, 3}, 1},
      {{{N, 1, false}, {N, 2, false}}, 3, E_NOTIMPL, {1, 2}, 0},
      {{{F, 1}, {F, 2}}, 3, E_FAIL, {1, 2}, 0},  // failed reads are no success
      {{{N, 1}, {N, 2}}, 5, E_FAIL, {1, 2}, 2},  // nor are refused writes (5 is no justification)
      {{{MX, 1}, {N, 2, false}}, 3, E_FAIL, {1, 2}, 0},
  };
  for (const Case& c : cases) {
    KELListValKELBaseUnknown_var list = Texts(c.objects);
    setterCalls = 0;
    EXPECT_EQ(Svc::SetIntegerProperty(list, TextIID(), JustificationGetter, JustificationSetter, c.newValue), c.result)
        << &c - cases;
    std::vector<int> after;
    // Read from the element's data, because several rows hold objects whose interface is withdrawn
    // or answers with a failure.
    for (auto& o : list) after.push_back(dynamic_cast<KELDrwElement*>(o.get())->Text().justification);
    EXPECT_EQ(after, c.after) << &c - cases;
    EXPECT_EQ(setterCalls, c.calls) << &c - cases;
    // Drops the reports of this case; they are not checked here.
    Reports();
  }
}

// Setting compares with a tolerance, unlike reading, which is exact. The first two calls probe
// both sides of that limit.
TEST_F(PropertyStatus, SettersOfEachTypeAndTheirPreconditions) {
  KELListValKELBaseUnknown_var list = Texts({{N, 1}, {N, 1}});
  setterCalls = 0;
  // A double within the drafting tolerance is the value already.
  EXPECT_EQ(Svc::SetDoubleProperty(list, TextIID(), FontSizeGetter, FontSizeSetter, 3.5 + GetDrwTolerance(3) / 2),
            S_FALSE);
  EXPECT_EQ(setterCalls, 0);
  // Twice the tolerance is a real change, so both texts are written and the count goes from 0 to
  // 2.
  EXPECT_EQ(Svc::SetDoubleProperty(list, TextIID(), FontSizeGetter, FontSizeSetter, 3.5 + 2 * GetDrwTolerance(3)), 0);
  EXPECT_EQ(setterCalls, 2);
  EXPECT_EQ(Svc::SetBooleanProperty(list, TextIID(), BoldGetter, BoldSetter, 1), 0);
  EXPECT_EQ(Svc::SetUnsignedIntProperty(list, TextIID(), ThicknessGetter, ThicknessSetter, 4), 0);
  // Looks at the last text, to show that the service does not stop after the first.
  EXPECT_EQ(dynamic_cast<KELDrwElement*>(list[2].get())->Text().frameThickness, 4u);
  EXPECT_TRUE(Reports().empty());

  KELListValKELBaseUnknown_var empty;
  EXPECT_EQ(Svc::SetBooleanProperty(list, TextIID(), nullptr, BoldSetter, 1), E_UNEXPECTED);
  EXPECT_EQ(Svc::SetBooleanProperty(list, TextIID(), BoldGetter, nullptr, 1), E_UNEXPECTED);
  EXPECT_EQ(Svc::SetBooleanProperty(empty, TextIID(), BoldGetter, BoldSetter, 1), E_UNEXPECTED);
  // The null handle comes last, so both texts must be set and the result stays 0 although a report
  // is made.
  list.Append(KELBaseUnknown_var());
  EXPECT_EQ(Svc::SetBooleanProperty(list, TextIID(), BoldGetter, BoldSetter, 0), 0);
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"ON POINTER |", "ON POINTER |", "BOOL IS FALSE|", "ON POINTER |NULL handler"}));
}

using AnnotationLookUps = KELTestStandardDrawing;

// Follows both the result code and the output pointer, since the pointer is treated differently
// with and without a current standard.
TEST_F(AnnotationLookUps, GetDescriptionByTypeAndName) {
  // This address is just a marker and is not dereferenced. It tells an output left alone from one
  // set to null.
  KELDrwDescription* d = reinterpret_cast<KELDrwDescription*>(&setterCalls);
  EXPECT_EQ(Svc::GetDescription(KELDrwNumericalDisplayType, "NUM.DIMM", &d), E_FAIL) << "no standard";
  EXPECT_EQ(d, reinterpret_cast<KELDrwDescription*>(&setterCalls)) << "left untouched";
  UseStandard("ISO");
  EXPECT_EQ(Svc::GetDescription(KELDrwNumericalDisplayType, "", &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  // The previous call set the pointer to null, so the marker is put back; otherwise the next check
  // would prove nothing.
  d = reinterpret_cast<KELDrwDescription*>(&setterCalls);
  EXPECT_EQ(Svc::GetDescription(nullptr, "NUM.DIMM", &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  // The name belongs to the numerical displays, so asking for it under the tolerance type must
  // fail: type and name have to match together.
  EXPECT_EQ(Svc::GetDescription(KELDrwToleranceType, "NUM.DIMM", &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  ASSERT_EQ(Svc::GetDescription(KELDrwToleranceType, "TOL_ALP1", &d), S_OK);
  EXPECT_NE(dynamic_cast<KELDrwTolerDescr*>(d), nullptr);
  // The caller holds a reference to the description it was given and has to release it.
  d->Release();
  EXPECT_EQ(Svc::GetDescription(KELDrwToleranceType, "TOL_ALP1", nullptr), E_UNEXPECTED);
  EXPECT_EQ(Svc::GetCurrentWorkbench(), nullptr);
}

// Asks a dimension and a system holding it for the same names, by both routes the service can take
// to read them.
TEST_F(AnnotationLookUps, DescriptionNamesOfTheMainOrTheDualValue) {
  KELDrwElement* dim = Dim(0, "NUM.DIMM", "TOL_NUM2");
  dim->Dimension().dual.present = true;
  dim->Dimension().dual.displays[0].name = Padded("NUM.INCH");
  dim->Dimension().dual.toleranceName = Padded("TOL_NUM1");
  KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "system");
  system->AddDimension(dim);
  // The order matters: the first pass needs the properties interface, and the second withdraws it
  // from the same dimension.
  for (bool viaProperties : {true, false}) {
    if (!viaProperties) KELDrwFaults(dim).Withdraw(KELDrwOffersDimProperties);
    for (KELDrwElement* object : {dim, system})
      for (unsigned char main : {1, 0}) {
        KELUnicodeString numerical, tolerance;
        EXPECT_EQ(Svc::GetDescriptionNames(object->AsUnknown(), numerical, tolerance, main), 0);
        // The system must answer with the names of its dimension, so the expected names depend on
        // the flag and not on which object is asked.
        EXPECT_EQ(numerical, Padded(main ? "NUM.DIMM" : "NUM.INCH"));
        EXPECT_EQ(tolerance, Padded(main ? "TOL_NUM2" : "TOL_NUM1"));
      }
  }
  EXPECT_TRUE(Reports().empty());
}

// Makes one step of the reading fail per case and checks how far the call got.
TEST_F(AnnotationLookUps, DescriptionNamesThatCannotBeRead) {
  struct Case {
    const char* what;
    bool viaProperties;
    const char* failing;  // attribute made to fail
    // Asks for the dual value, which a new dimension here does not have.
    bool noDual;
    std::vector<std::string> reports;
    // The tolerance is read before the numerical display, so it is already filled in when the
    // display is what fails.
    const char* toleranceAfter;
  };
  const Case cases[] = {
      {"tolerance names", true, "Tolerance", false, {"BOOL IS FALSE|"}, ""},
      {"numerical names", true, "NumericalDisplay", false, {"BOOL IS FALSE|"}, "TOL_NUM2"},
      {"no value", false, "DimValue", false, {"ON POINTER |NULL handler"}, ""},
      {"no dual component", false, "", true, {"ON POINTER |NULL handler"}, ""},
      {"no tolerance", false, "Tolerance", false, {"ON POINTER |NULL handler"}, ""},
      {"no display", false, "NumericalDisplay", false, {"ON POINTER |NULL handler"}, "TOL_NUM2"},
  };
  for (const Case& c : cases) {
    KELDrwElement* dim = Dim(0, "NUM.DIMM", "TOL_NUM2");
    if (!c.viaProperties) KELDrwFaults(dim).Withdraw(KELDrwOffersDimProperties);
    // An empty text means that no attribute is made to fail.
    if (*c.failing) KELDrwFaults(dim).SetAttributeAnswer(c.failing, KELDrwAnswer::Fail);
    KELUnicodeString numerical, tolerance;
    EXPECT_EQ(Svc::GetDescriptionNames(dim->AsUnknown(), numerical, tolerance, c.noDual ? 0 : 1), E_UNEXPECTED)
        << c.what;
    EXPECT_EQ(tolerance, Padded(c.toleranceAfter)) << c.what;
    EXPECT_EQ(Reports(), c.reports) << c.what;
  }
  KELUnicodeString numerical, tolerance;
  EXPECT_EQ(Svc::GetDescriptionNames(nullptr, numerical, tolerance, 1), E_UNEXPECTED);
  EXPECT_EQ(Svc::GetDescriptionNames(Text("text")->AsUnknown(), numerical, tolerance, 1), E_UNEXPECTED);
  EXPECT_EQ(
      Svc::GetDescriptionNames(Make(KELDrwElementKind::DimensionSystem, "empty")->AsUnknown(), numerical, tolerance, 1),
      E_UNEXPECTED);
  // One report each, in order: the null object, the text that is no dimension, and the system that
  // holds no dimension.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |", "ON POINTER |NULL handler", "BOOL IS FALSE|"}));
}

TEST_F(AnnotationLookUps, CumulatedTextReferenceIsAParameterOfTheStandard) {
  struct Case {
    const char* standard;
    long result;
    int value;
  };
  // The last row succeeds and leaves -1, so a result of 0 does not promise that the value is 0 or
  // 1.
  const Case cases[] = {{"", E_FAIL, -1}, {"ISO", 0, 1}, {"ANSI", 0, 0}, {"ODD", 0, -1}};
  for (const Case& c : cases) {
    UseStandard(c.standard);
    int value = -1;
    EXPECT_EQ(Svc::GetCUMLTextReference(value), c.result) << c.standard;
    EXPECT_EQ(value, c.value) << c.standard;
  }
}

}  // namespace

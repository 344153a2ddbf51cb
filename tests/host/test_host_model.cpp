// The reference drafting model: element kinds and their interfaces, answers, refreshes,
// dimension systems, graphic attributes, standard observers, selection paths and the life of
// elements held by undo records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KELDocument.h"
#include "KELDrwFaults.h"
#include "KELDrwModel.h"
#include "KELDrwStyle.h"
#include "KELIBuildPath.h"
#include "KELPathElement.h"
#include "KELUndo.h"

// Records the standard notifications it is told, and may act while told.
class KELTestStdObserver : public KELIDftStdModifObserver {
  KEL_DECLARE_CLASS
 public:
  // The log is borrowed, not owned, so it has to outlive the observer. Several observers may share
  // one log, and the order of its entries then shows the order in which they were told.
  KELTestStdObserver(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}

  void OnStandardModificationStart() override { Tell("start", onStart); }
  // Keeps the raw pointer without taking a reference, so a test may compare it but should not rely
  // on it to keep the element alive. It becomes null when the notification names no element.
  void OnStandardModified(KELBaseUnknown* changed) override {
    lastChanged = changed;
    Tell("modified", nullptr);
  }
  void OnStandardModificationEnd() override { Tell("end", nullptr); }
  void OnStandardReloaded() override { Tell("reloaded", onReloaded); }

  // Optional actions run from the start and the reload call. Left empty, the observer only writes
  // to its log.
  std::function<void()> onStart, onReloaded;
  KELBaseUnknown* lastChanged = nullptr;
  // Observers leave before they die.
  KELDocument* observing = nullptr;

 protected:
  // The document holds no reference to its observers, so a dying observer has to take itself off
  // the list or the document would be left with a dangling pointer. Doing so after an earlier
  // removal is harmless: the document then just answers S_FALSE.
  ~KELTestStdObserver() override {
    if (observing) observing->RemoveStdModifObserver(this);
  }

 private:
  // Logs first and acts second, so the entry exists even when the action removes or destroys this
  // observer. After the action runs no member may be touched, because the object may be gone by
  // then.
  void Tell(const char* what, std::function<void()> then) {
    _log->push_back(_name + " " + what);
    // A copy: the action may end this observer's life.
    if (then) then();
  }
  std::string _name;
  std::vector<std::string>* _log;
};
KEL_IMPLEMENT_CLASS_FW(KELTestStdObserver, KELBaseUnknown, KELClassKind::Implementation, "KELTest", nullptr);

namespace {

// Gives each test its own document and an empty undo stack. The stack is reached through a global
// accessor, so records left by one test would otherwise show up in the pending counts and
// references of the next.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELUndoStack::Get().Clear();
    // Adopt takes over the reference that new created instead of adding one, so the document
    // starts with a count of 1 and dies when this handle is cleared.
    doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestModelDoc"));
  }
  void TearDown() override {
    // Undo records hold elements: without this they would outlive the test.
    KELUndoStack::Get().Clear();
    doc = nullptr;
  }
  // The returned pointer is borrowed: the document holds the element's one reference, so tests
  // must not release it. Without a father the element sits directly under the drawing.
  KELDrwElement* Make(KELDrwElementKind kind, const char* name = "E", KELDrwElement* father = nullptr) {
    return doc->CreateElement(kind, name, father);
  }
  KELVar<KELDocument> doc;
};

// ---- kinds and interfaces ----

struct Interface {
  const char* name;
  KELIID iid;
  unsigned bit;
};
// The order matters. Answered lists names in this order, so the expected lists have to follow it,
// and the last test expects the Vis entry at index 1.
const Interface kInterfaces[] = {
    {"Text", KELIDrwTextProperties::ClassId(), KELDrwOffersText},
    {"Vis", KELIVisProperties::ClassId(), KELDrwOffersVis},
    {"Dimension", KELIDrwDimDimension::ClassId(), KELDrwOffersDimension},
    {"DimSystem", KELIDrwDimSystem::ClassId(), KELDrwOffersDimSystem},
    {"Numerical", KELIDrwNumericalProperties::ClassId(), KELDrwOffersNumerical},
    {"DimProperties", KELIDrwDimensionProperties::ClassId(), KELDrwOffersDimProperties},
    {"Shape", KELIDrawShape::ClassId(), KELDrwOffersShape},
    {"Pattern", KELIDrwPatternProperties::ClassId(), KELDrwOffersPattern},
    {"Annotation", KELIDrwAnnotation::ClassId(), KELDrwOffersAnnotation},
    {"ViewPositioning", KELIDftViewPositioning::ClassId(), KELDrwOffersViewPositioning},
    {"ViewMakeUp", KELIDftViewMakeUp::ClassId(), KELDrwOffersViewMakeUp},
    {"Picture", KELIDrwPicture::ClassId(), KELDrwOffersPicture},
    {"Drawing", KELIDrawing::ClassId(), KELDrwOffersDrawing},
    {"Linkable", KELILinkableObject::ClassId(), KELDrwOffersLinkable},
    {"Feature", KELISpecObject::ClassId(), KELDrwOffersSpec},
    {"Standard", KELIDftElementWithStandard::ClassId(), KELDrwOffersStandard},
};

// Collects the names of the interfaces the object answers, leaving its count as it was. A
// successful query adds a reference, and since the result is only a void pointer here, that
// reference is given back through the object itself.
std::vector<std::string> Answered(KELBaseUnknown* object) {
  std::vector<std::string> names;
  for (const Interface& i : kInterfaces) {
    void* out = nullptr;
    if (SUCCEEDED(object->QueryInterface(i.iid, &out))) {
      names.push_back(i.name);
      object->Release();
    }
  }
  return names;
}

TEST_F(ModelTest, EachKindOffersItsInterfaces) {
  using K = KELDrwElementKind;
  struct Case {
    const char* what;
    K kind;
    std::vector<std::string> interfaces;  // in the order of kInterfaces
  };
  const Case cases[] = {
      {"drawing", K::Drawing, {"Drawing", "Linkable", "Feature"}},
      {"view", K::View, {"ViewPositioning", "ViewMakeUp", "Linkable", "Feature", "Standard"}},
      {"view frame", K::ViewFrame, {"ViewPositioning", "Linkable", "Feature"}},
      {"text", K::Text, {"Text", "Annotation", "Linkable", "Feature", "Standard"}},
      {"dimension",
       K::Dimension,
       {"Vis", "Dimension", "Numerical", "DimProperties", "Linkable", "Feature", "Standard"}},
      {"dimension system", K::DimensionSystem, {"DimSystem", "Linkable", "Feature", "Standard"}},
      {"curve", K::Curve, {"Vis", "Linkable", "Feature"}},
      {"point", K::Point, {"Vis", "Linkable", "Feature"}},
      {"composite", K::Composite, {"Vis", "Linkable", "Feature"}},
      {"shape", K::Shape, {"Vis", "Shape", "Pattern", "Linkable", "Feature", "Standard"}},
      {"area", K::Area, {"Pattern", "Linkable", "Feature", "Standard"}},
      {"picture", K::Picture, {"Picture", "Linkable", "Feature"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDrwElement* e = Make(c.kind);
    EXPECT_EQ(Answered(e), c.interfaces);
    // A count of 1 is the document's own reference, so this also shows that the queries above gave
    // back whatever they took.
    EXPECT_EQ(e->GetRefCount(), 1u);
    EXPECT_STREQ(e->IsA(), "KELDrwElement");
  }
}

// An element keeps its reference count beside what a query reads, not in its root object: its
// data extensions, handles and weak references must all see and move that count.
TEST_F(ModelTest, AnElementsExtensionsAndWeakReferencesFollowItsOwnCount) {
  // Made outside the document, so the test holds the only reference and has to release it itself.
  // That lets it watch the element and its extension die at a known point.
  KELDrwElement* text = new KELDrwElement(KELDrwElementKind::Text, "T");
  KELBaseUnknown_WR weak(text->AsUnknown());
  {
    // The inner block limits the life of this handle. Its reference makes the count 2, and leaving
    // the block brings it back to 1 before the final release.
    KELVar<KELIDftElementWithStyle> withStyle(text->AsUnknown());  // served by a data extension
    ASSERT_TRUE(withStyle);
    EXPECT_EQ(withStyle->GetImpl(), text->AsUnknown());
    EXPECT_EQ(text->GetRefCount(), 2u);
    EXPECT_EQ(withStyle->GetRefCount(), 2u);
    // The reference is taken through the extension but read on the element: 2 becomes 3. An
    // extension with a count of its own would leave the element at 2.
    withStyle->AddRef();
    EXPECT_EQ(text->GetRefCount(), 3u);
    withStyle->Release();
    // A weak reference made from the extension's pointer has to resolve to the element, not to the
    // extension, or it would follow the wrong life.
    EXPECT_EQ(KELBaseUnknown_WR(withStyle.get()).Get(), text->AsUnknown());
  }
  EXPECT_EQ(text->GetRefCount(), 1u);
  EXPECT_TRUE(weak.IsAlive());
  text->Release();  // the extension dies with the element (the sanitizers see a leak otherwise)
  EXPECT_FALSE(weak.IsAlive());
}

// What a query answered for the interface, as the object it is.
template <class I>
KELBaseUnknown* AsInterface(void* answered) {
  // The void pointer has to return to the exact interface type it was answered as before it
  // becomes a KELBaseUnknown. With several bases the root may sit at another address, so casting
  // straight to the root could give a wrong pointer.
  return static_cast<I*>(answered);
}

// The interfaces only some kinds answer come from objects the element makes when first asked;
// through them the element must stay one object: one identity, one count, the same pointer for
// every query, every query answered as the element answers it.
TEST_F(ModelTest, InterfacesAnsweredByAFaceAreTheElements) {
  struct Case {
    const char* what;
    KELDrwElementKind kind;
    KELIID iid;  // served by a face
    KELBaseUnknown* (*as)(void*);
    KELIID other;  // another interface of the same face, which the element does not offer
    unsigned bit;  // what withdrawing takes away
  };
  using K = KELDrwElementKind;
  const Case cases[] = {
      {"dimension", K::Dimension, KELIDrwDimDimension::ClassId(), AsInterface<KELIDrwDimDimension>,
       KELIDrwDimSystem::ClassId(), KELDrwOffersDimension},
      {"view", K::View, KELIDftViewMakeUp::ClassId(), AsInterface<KELIDftViewMakeUp>, KELIDrawing::ClassId(),
       KELDrwOffersViewMakeUp},
      {"shape", K::Shape, KELIDrawShape::ClassId(), AsInterface<KELIDrawShape>, KELIDrwFactory::ClassId(),
       KELDrwOffersShape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDrwElement* e = Make(c.kind);
    void* first = nullptr;
    EXPECT_EQ(e->QueryInterface(c.iid, &first), S_OK);
    // EXPECT_EQ records a failure but lets the test run on, so a null answer has to be skipped
    // here before it is used. The remaining kinds are still checked.
    if (!first) continue;
    KELBaseUnknown* face = c.as(first);
    // One reference is the document's and one came from the query. The face has to report the same
    // 2, because it shares the element's count.
    EXPECT_EQ(e->GetRefCount(), 2u);
    EXPECT_EQ(face->GetRefCount(), 2u);
    EXPECT_EQ(KELDrwElement::Of(face), e);
    // KELGetIdentity hands back a counted reference, hence Adopt. It is dropped by the Reset
    // below, before the counts are looked at again.
    KELBaseUnknown_var identity = KELBaseUnknown_var::Adopt(KELGetIdentity(face));
    EXPECT_EQ(identity.get(), e->AsUnknown());
    identity.Reset();
    void* again = nullptr;
    EXPECT_EQ(face->QueryInterface(c.iid, &again), S_OK);
    EXPECT_EQ(again, first);
    // Gives back the reference of the second query only. The first one still keeps the face usable
    // for the checks that follow.
    face->Release();
    void* linkable = nullptr;  // the face answers the element's own interfaces, and no more
    EXPECT_EQ(face->QueryInterface(KELILinkableObject::ClassId(), &linkable), S_OK);
    AsInterface<KELILinkableObject>(linkable)->Release();
    void* none = nullptr;
    // The face has this other interface too, so the refusal has to come from what the element
    // offers, not from what the face could be cast to.
    EXPECT_EQ(face->QueryInterface(c.other, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    // Withdrawing while a pointer is still held: new queries on the face must fail at once, yet
    // the held pointer still has to accept its Release, which brings the count back to the
    // document's 1.
    KELDrwFaults(e).Withdraw(c.bit);
    EXPECT_EQ(face->QueryInterface(c.iid, &again), E_NOINTERFACE);
    face->Release();
    EXPECT_EQ(e->GetRefCount(), 1u);
  }
  // A text made to be a dimension as well answers through the same face as a dimension does.
  KELDrwElement* text = Make(K::Text);
  // Offer adds to the interfaces a text has by its kind, so the text need not be created as a
  // dimension to be queried as one.
  text->Offer(KELDrwOffersDimension);
  KELIDrwDimDimension_var dimension(text->AsUnknown());
  ASSERT_TRUE(dimension);
  EXPECT_EQ(KELDrwElement::Of(dimension), text);
  int type = -1;
  // Written on the element and read through the face. Getting 7 back, not the -1 set beforehand,
  // shows that the face works on the element's data.
  text->SetDimType(7);
  EXPECT_EQ(dimension->GetDimType(type), S_OK);
  EXPECT_EQ(type, 7);
}

TEST_F(ModelTest, DocumentRootsAndContainer) {
  EXPECT_EQ(Answered(doc->GetDrawing()), (std::vector<std::string>{"Drawing", "Linkable", "Feature"}));
  // GetContainer returns a counted reference, which Adopt takes over. A plain handle would add a
  // second one and leak the first. An unknown container name gives null.
  KELBaseUnknown_var container = KELBaseUnknown_var::Adopt(doc->GetContainer("KELDrwCont"));
  ASSERT_TRUE(container);
  // The drafting container carries the standard and is no drawing.
  EXPECT_EQ(Answered(container.get()), (std::vector<std::string>{"Linkable", "Feature", "Standard"}));
  EXPECT_EQ(doc->GetContainer("KELTestNoSuchContainer"), nullptr);
  EXPECT_TRUE(KELVar<KELIDftStdModifObservable>(static_cast<KELBaseUnknown*>(doc.get())));
  EXPECT_TRUE(KELVar<KELICompoundContainer>(static_cast<KELBaseUnknown*>(doc.get())));
  EXPECT_FALSE(KELVar<KELIDrawing>(static_cast<KELBaseUnknown*>(doc.get())));
  // All the handles above were temporaries or hold the container, so only the fixture's own
  // reference to the document may remain.
  EXPECT_EQ(doc->GetRefCount(), 1u);
}

// The steps work on one text and build on each other. After "withdraw two at once" only Linkable
// and Standard are left, so offering text back gives Text, Linkable and Standard, while Annotation
// and Feature stay withdrawn. A new step has to allow for all those before it.
TEST_F(ModelTest, WithdrawAndOfferChangeWhatIsAnswered) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  struct Step {
    const char* what;
    bool offer;
    unsigned bits;
    std::vector<std::string> expected;
  };
  const Step steps[] = {
      {"withdraw text", false, KELDrwOffersText, {"Annotation", "Linkable", "Feature", "Standard"}},
      {"withdraw again", false, KELDrwOffersText, {"Annotation", "Linkable", "Feature", "Standard"}},
      {"withdraw the standard", false, KELDrwOffersStandard, {"Annotation", "Linkable", "Feature"}},
      {"offer a standard", true, KELDrwOffersStandard, {"Annotation", "Linkable", "Feature", "Standard"}},
      {"withdraw two at once", false, KELDrwOffersAnnotation | KELDrwOffersSpec, {"Linkable", "Standard"}},
      {"offer text back", true, KELDrwOffersText, {"Text", "Linkable", "Standard"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Bits that are already withdrawn may be withdrawn again without effect, as the second step
    // shows, and one call may carry several bits joined with |.
    if (s.offer) text->Offer(s.bits);
    else KELDrwFaults(text).Withdraw(s.bits);
    EXPECT_EQ(Answered(text), s.expected);
  }
  // Withdrawn interfaces stay callable on the object itself; only the queries change.
  KELDrwFaults(text).Withdraw(KELDrwOffersText);
  EXPECT_EQ(text->SetItalic(1), S_OK);
  EXPECT_EQ(text->Text().italic, 1);
  EXPECT_FALSE(KELVar<KELIDrwTextProperties>(static_cast<KELBaseUnknown*>(text)));
}

// A handle's query is answered from a table that the element's class learns: for each class
// (its interfaces sit elsewhere from its root object) it is the interface the element is, with one
// reference taken and given back, and nothing once a hook withdrew it.
TEST_F(ModelTest, HandleQueriesAnswerTheElementsOwnInterfaces) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  KELVar<KELDrwStyle> style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("KELTestStyle", "Text"));
  KELBaseUnknown_var container = KELBaseUnknown_var::Adopt(doc->GetContainer("KELDrwCont"));
  ASSERT_TRUE(container);
  const struct {
    const char* what;
    KELDrwElement* element;
  } cases[] = {{"text", text}, {"style", style.get()}, {"container", KELDrwElement::Of(container.get())}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.element, nullptr);
    KELBaseUnknown* root = c.element->AsUnknown();
    // The starting count is read, not assumed, because the three objects are held by different
    // owners. The checks below only look at the difference.
    const unsigned long refs = c.element->GetRefCount();
    for (int round = 0; round < 2; ++round) {  // the first query learns, the second reads the table
      KELVar<KELILinkableObject> linkable(root);
      KELVar<KELISpecObject> feature(root);
      // The cast gives the address of this interface inside the element. Since that place differs
      // between the classes tested, an offset learned for one class and used for another would
      // fail here.
      EXPECT_EQ(linkable.get(), static_cast<KELILinkableObject*>(c.element));
      EXPECT_EQ(feature.get(), static_cast<KELISpecObject*>(c.element));
      // Both handles are alive at this point, so exactly two references are added. They go at the
      // end of each round, which the check after the loop confirms.
      EXPECT_EQ(c.element->GetRefCount(), refs + 2);
    }
    EXPECT_EQ(c.element->GetRefCount(), refs);
  }
  KELBaseUnknown* root = text->AsUnknown();
  EXPECT_EQ(KELVar<KELIDrwTextProperties>(root).get(), static_cast<KELIDrwTextProperties*>(text));
  // By now the class's table has learned this interface from the query just above, so the test
  // shows that a learned answer does not outlive a withdrawal. Offering it again brings back the
  // same pointer.
  KELDrwFaults(text).Withdraw(KELDrwOffersText);
  EXPECT_FALSE(KELVar<KELIDrwTextProperties>(root));
  EXPECT_EQ(KELQuery<KELIDrwTextProperties>(root), nullptr);
  text->Offer(KELDrwOffersText);
  EXPECT_EQ(KELVar<KELIDrwTextProperties>(root).get(), static_cast<KELIDrwTextProperties*>(text));
  EXPECT_EQ(text->GetRefCount(), 1u);
}

// ---- answers ----

// One attribute, read and written through the element's interfaces.
struct Probe {
  const char* attribute;
  KELDrwElementKind kind;
  HRESULT (*get)(KELDrwElement*, double& out);
  HRESULT (*set)(KELDrwElement*);  // writes `changed`
  double initial, changed;
};
const Probe kProbes[] = {
    {"Bold", KELDrwElementKind::Text,
     [](KELDrwElement* e, double& out) {
       // A local of the getter's own type receives the value and is passed on only on success, so
       // the caller's -1 survives a failure. Probes whose attribute is already a double hand the
       // caller's variable straight to the getter.
       unsigned char v = 0;
       HRESULT hr = e->GetBold(v);
       if (SUCCEEDED(hr)) out = v;
       return hr;
     },
     [](KELDrwElement* e) { return e->SetBold(1); }, 0, 1},
    {"FontSize", KELDrwElementKind::Text, [](KELDrwElement* e, double& out) { return e->GetFontSize(out); },
     [](KELDrwElement* e) { return e->SetFontSize(6.0); }, 3.5, 6.0},
    {"Justification", KELDrwElementKind::Text,
     [](KELDrwElement* e, double& out) {
       int v = 0;
       HRESULT hr = e->GetJustification(v);
       if (SUCCEEDED(hr)) out = v;
       return hr;
     },
     [](KELDrwElement* e) { return e->SetJustification(3); }, 1, 3},
    {"Precision", KELDrwElementKind::Dimension, [](KELDrwElement* e, double& out) { return e->GetPrecision(out); },
     [](KELDrwElement* e) { return e->SetPrecision(0.5); }, 0.01, 0.5},
    {"Pattern", KELDrwElementKind::Area,
     [](KELDrwElement* e, double& out) {
       unsigned int v = 0;
       HRESULT hr = e->GetPatternIndex(v);
       if (SUCCEEDED(hr)) out = v;
       return hr;
     },
     [](KELDrwElement* e) { return e->SetPatternIndex(4); }, 0, 4},
    {"Angle", KELDrwElementKind::Text, [](KELDrwElement* e, double& out) { return e->GetAngle(out); },
     [](KELDrwElement* e) { return e->SetAngle(30.0); }, 0, 30},
    {"Graphic", KELDrwElementKind::Curve,
     [](KELDrwElement* e, double& out) {
       // Graphic attributes travel in a value set: the property code picks what is read into it,
       // and the width is then taken out of the set. The curve answers for line geometry, so the
       // calls name that geometry.
       KELVisPropertiesValues values;
       HRESULT hr = e->GetPropertiesAtt(values, KELVisPropertyWidth, KELVisGeomLine);
       unsigned int w = 0;
       values.GetWidth(w);
       if (SUCCEEDED(hr)) out = w;
       return hr;
     },
     [](KELDrwElement* e) {
       KELVisPropertiesValues values;
       values.SetWidth(7);
       return e->SetPropertiesAtt(values, KELVisPropertyWidth, KELVisGeomLine);
     },
     1, 7},
};

// A name missing from the table falls back to the first probe, Bold, so the names used in expected
// results have to match an entry of kProbes exactly.
const Probe& FindProbe(const std::string& attribute) {
  for (const Probe& p : kProbes)
    if (attribute == p.attribute) return p;
  return kProbes[0];
}

// Runs each of the four answers against each of the seven probes. With "mixed" and FontSize, the
// getter reports KELStatusMixed with 3.5, the setter succeeds, 6.0 is then read back and one
// record is pending. With "read-only" the setter gives E_ACCESSDENIED, 3.5 stays and nothing is
// recorded.
TEST_F(ModelTest, AnswersDecideGettersAndSetters) {
  struct Case {
    const char* what;
    KELDrwAnswer answer;
    HRESULT getStatus;
    HRESULT setResult;
    bool written;
  };
  const Case cases[] = {
      {"normal", KELDrwAnswer::Normal, KELStatusOK, S_OK, true},
      {"read-only", KELDrwAnswer::ReadOnly, KELStatusReadOnly, E_ACCESSDENIED, false},
      {"mixed", KELDrwAnswer::Mixed, KELStatusMixed, S_OK, true},
      {"fail", KELDrwAnswer::Fail, E_FAIL, E_FAIL, false},
  };
  KELUndoStack& stack = KELUndoStack::Get();
  for (const Case& c : cases) {
    for (const Probe& p : kProbes) {
      SCOPED_TRACE(std::string(c.what) + " / " + p.attribute);
      // A new element for each pair, so a value written for one answer cannot pass for the initial
      // value of the next.
      KELDrwElement* e = Make(p.kind);
      KELDrwFaults(e).SetAnswer(c.answer);
      double out = -1;
      EXPECT_EQ(p.get(e, out), c.getStatus);
      // A failed getter leaves its output alone; statuses still carry the value.
      EXPECT_EQ(out, FAILED(c.getStatus) ? -1 : p.initial);

      // Records pile up over the whole loop, so only the difference across this one write is
      // meaningful: 1 for a write that happened, 0 for a refused one.
      int pending = stack.GetPendingCount();
      EXPECT_EQ(p.set(e), c.setResult);
      // Back to the normal answer before reading, since a failing element would not give out its
      // value and the check could not see whether the write got through.
      KELDrwFaults(e).SetAnswer(KELDrwAnswer::Normal);
      double now = -1;
      EXPECT_EQ(p.get(e, now), KELStatusOK);
      EXPECT_EQ(now, c.written ? p.changed : p.initial);
      EXPECT_EQ(stack.GetPendingCount() - pending, c.written ? 1 : 0);
    }
  }
}

TEST_F(ModelTest, AttributeAnswerOverridesTheElements) {
  struct Case {
    const char* what;
    KELDrwAnswer element;
    // These answers win over the element's own for the attributes they name; the others keep
    // following the element. A read-only text with a normal Justification therefore still refuses
    // Bold but accepts Justification.
    std::map<std::string, KELDrwAnswer> attributes;
    std::map<std::string, HRESULT> expected;  // getter status per probed attribute
  };
  const Case cases[] = {
      {"one read-only attribute",
       KELDrwAnswer::Normal,
       {{"Bold", KELDrwAnswer::ReadOnly}},
       {{"Bold", KELStatusReadOnly}, {"Justification", KELStatusOK}, {"FontSize", KELStatusOK}}},
      {"one writable attribute of a read-only element",
       KELDrwAnswer::ReadOnly,
       {{"Justification", KELDrwAnswer::Normal}},
       {{"Bold", KELStatusReadOnly}, {"Justification", KELStatusOK}}},
      {"mixed and failing attributes",
       KELDrwAnswer::Normal,
       {{"FontSize", KELDrwAnswer::Mixed}, {"Angle", KELDrwAnswer::Fail}},
       {{"FontSize", KELStatusMixed}, {"Angle", E_FAIL}, {"Bold", KELStatusOK}}},
      {"an unknown attribute changes nothing",
       KELDrwAnswer::Mixed,
       {{"KELTestNoSuchAttribute", KELDrwAnswer::Fail}},
       {{"Bold", KELStatusMixed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDrwElement* text = Make(KELDrwElementKind::Text);
    KELDrwFaults(text).SetAnswer(c.element);
    for (const auto& [attribute, answer] : c.attributes) KELDrwFaults(text).SetAttributeAnswer(attribute, answer);
    for (const auto& [attribute, status] : c.expected) {
      SCOPED_TRACE(attribute);
      const Probe& p = FindProbe(attribute);
      double out = -1;
      EXPECT_EQ(p.get(text, out), status);
      // Testing SUCCEEDED(status) would not do here: the read-only status is no failure code, as
      // the getter still delivers a value with it, yet the write must be refused.
      bool writable = status == KELStatusOK || status == KELStatusMixed;
      EXPECT_EQ(SUCCEEDED(p.set(text)), writable);
    }
  }
}

TEST_F(ModelTest, RefreshCanBeMadeToFail) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  KELDrwFaults faults(text);
  EXPECT_EQ(text->Refresh(), S_OK);
  faults.SetRefreshFails(true);
  EXPECT_EQ(text->Refresh(), E_FAIL);
  // One refresh worked and one failed, so the count is 1. A later success raises it to 2.
  EXPECT_EQ(faults.GetRefreshCount(), 1);  // a failed refresh did not happen
  faults.SetRefreshFails(false);
  EXPECT_EQ(text->Refresh(7), S_OK);
  // Read through a newly made KELDrwFaults on purpose: the count is still there, so it does not
  // depend on the object that set up the failure.
  EXPECT_EQ(KELDrwFaults(text).GetRefreshCount(), 2);
}

// Tries values at or beyond the edge of what is accepted, such as justification 0 and 4 around the
// valid 1 to 3, or a colour component of 256. A refusal has to come before anything is stored or
// recorded.
TEST_F(ModelTest, InvalidValuesAreRefusedAndLeaveTheValue) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  KELDrwElement* dim = Make(KELDrwElementKind::Dimension);
  struct Case {
    const char* what;
    std::function<HRESULT()> set;
  };
  const Case cases[] = {
      {"zero size", [&] { return text->SetFontSize(0.0); }},
      {"negative size", [&] { return text->SetFontSize(-2.0); }},
      {"justification 0", [&] { return text->SetJustification(0); }},
      {"justification 4", [&] { return text->SetJustification(4); }},
      {"font colour 256", [&] { return text->SetFontColor(256, 0, 0, 255); }},
      {"frame alpha 256", [&] { return text->SetFrameColor(0, 0, 0, 256); }},
      {"shapes colour 999", [&] { return text->SetShapesColor(0, 999, 0, 0); }},
      {"zero precision", [&] { return dim->SetPrecision(0.0); }},
  };
  // A copy, not a reference. Compared with a reference into the element, the values below would
  // match even after a wrong write.
  const KELDrwTextAttributes before = text->Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.set(), E_INVALIDARG);
  }
  EXPECT_EQ(text->Text().fontSize, before.fontSize);
  EXPECT_EQ(text->Text().justification, before.justification);
  EXPECT_EQ(text->Text().color, before.color);
  EXPECT_EQ(text->Text().frameColor, before.frameColor);
  EXPECT_EQ(text->Shapes(), KELDrwTextShapes{});
  double precision = 0;
  dim->GetPrecision(precision);
  EXPECT_EQ(precision, 0.01);
  // A refused write must leave no undo record, otherwise the user would get an undo step that
  // changes nothing.
  EXPECT_EQ(KELUndoStack::Get().GetPendingCount(), 0);
}

// ---- dimensions ----

TEST_F(ModelTest, DimensionSystemHandsOutItsDimensions) {
  KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "System");
  KELDrwElement* d1 = Make(KELDrwElementKind::Dimension, "D1");
  KELDrwElement* d2 = Make(KELDrwElementKind::Dimension, "D2");
  d1->SetDimType(3);
  d1->SetNominalValue(25.0);
  KELListValKELBaseUnknown_var none;
  // A system without dimensions still succeeds and gives an empty list, so an empty result is no
  // error for callers.
  ASSERT_EQ(system->GetDimensions(none), S_OK);
  EXPECT_TRUE(none.IsEmpty());

  system->AddDimension(d1);
  // Null is skipped, not stored: the list below has two entries, and D2 is the second, not the
  // third.
  system->AddDimension(nullptr);
  system->AddDimension(d2);
  EXPECT_EQ(d1->GetRefCount(), 2u);  // the document and the system
  {
    KELVar<KELIDrwDimSystem> asSystem(static_cast<KELBaseUnknown*>(system));
    ASSERT_TRUE(asSystem);
    KELListValKELBaseUnknown_var dims;
    ASSERT_EQ(asSystem->GetDimensions(dims), S_OK);
    ASSERT_EQ(dims.Size(), 2);
    // The returned list holds its own reference on top of those of the document and the system, so
    // 3. The list stays valid for the caller on its own.
    EXPECT_EQ(d1->GetRefCount(), 3u);
    // These lists count from 1, so dims[1] is D1 and dims[2] is D2, in the order they were added.
    KELVar<KELIDrwDimDimension> first(dims[1].get());
    KELVar<KELIDrwDimDimension> second(dims[2].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(KELGetIdentity(first.get()), d1->AsUnknown());
    d1->Release();  // the identity's reference
    int type = 0;
    double nominal = 0;
    EXPECT_EQ(first->GetDimType(type), S_OK);
    EXPECT_EQ(first->GetNominalValue(nominal), S_OK);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(nominal, 25.0);
    EXPECT_EQ(second->GetNominalValue(nominal), S_OK);
    // D2 was given no nominal value, so it answers the default of 10.0. That also shows D1's 25.0
    // was not handed out for both.
    EXPECT_EQ(nominal, 10.0);
  }
  // The list and both handles ended with the block, which leaves the references of the document
  // and the system.
  EXPECT_EQ(d1->GetRefCount(), 2u);
  EXPECT_EQ(d2->GetRefCount(), 2u);
}

// ---- graphic attributes ----

TEST_F(ModelTest, GeometryTypeFollowsTheKind) {
  using K = KELDrwElementKind;
  struct Case {
    K kind;
    bool line, point, both;
  };
  const Case cases[] = {
      {K::Curve, true, false, false},     {K::Shape, true, false, false}, {K::Point, false, true, false},
      {K::Composite, false, false, true}, {K::Text, false, false, false}, {K::Area, false, false, false},
  };
  for (const Case& c : cases) {
    KELDrwElement* e = Make(c.kind);
    // Geometry 0 is asked for every kind and must be refused by all of them.
    const std::pair<int, bool> probes[] = {
        {KELVisGeomLine, c.line}, {KELVisGeomPoint, c.point}, {KELVisGeomBoth, c.both}, {0, false}};
    for (auto [geom, defined] : probes) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " geometry " + std::to_string(geom));
      // IsGeomTypeDefined takes its argument by reference, so it gets a copy, and the check after
      // it makes sure that the value was not rewritten.
      int g = geom;
      EXPECT_EQ(SUCCEEDED(e->IsGeomTypeDefined(g)), defined);
      EXPECT_EQ(g, geom);
      KELVisPropertiesValues values;
      // A composite answers for each of its parts and for both; the others only for theirs.
      bool readable = defined || (c.kind == K::Composite && geom != 0);
      EXPECT_EQ(SUCCEEDED(e->GetPropertiesAtt(values, KELVisPropertyColor, geom)), readable);
    }
  }
}

TEST_F(ModelTest, GraphicAttributesRoundTrip) {
  KELDrwElement* curve = Make(KELDrwElementKind::Curve);
  KELVisPropertiesValues in;
  ASSERT_EQ(in.SetColor(10, 20, 30), S_OK);
  ASSERT_EQ(in.SetOpacity(40), S_OK);
  ASSERT_EQ(in.SetLineType(5), S_OK);
  ASSERT_EQ(in.SetSymbol(9), S_OK);
  for (int property : {KELVisPropertyColor, KELVisPropertyLineType, KELVisPropertySymbol})
    EXPECT_EQ(curve->SetPropertiesAtt(in, property, KELVisGeomLine), S_OK);
  // Opacity has no write of its own in the loop: it travels with the colour property, so the 40
  // set above arrives as the fourth component.
  EXPECT_EQ(curve->Graphic().color, (KELRgba{10, 20, 30, 40}));

  // One set is filled by three reads, so a read must only touch the property it was asked for and
  // leave what earlier reads put there.
  KELVisPropertiesValues out;
  unsigned int r = 0, g = 0, b = 0, a = 0, type = 0, symbol = 0;
  EXPECT_EQ(curve->GetPropertiesAtt(out, KELVisPropertyColor, KELVisGeomLine), S_OK);
  EXPECT_EQ(curve->GetPropertiesAtt(out, KELVisPropertyLineType, KELVisGeomLine), S_OK);
  EXPECT_EQ(curve->GetPropertiesAtt(out, KELVisPropertySymbol, KELVisGeomLine), S_OK);
  out.GetColor(r, g, b);
  out.GetOpacity(a);
  out.GetLineType(type);
  out.GetSymbol(symbol);
  EXPECT_EQ((KELRgba{r, g, b, a}), (KELRgba{10, 20, 30, 40}));
  EXPECT_EQ(type, 5u);
  EXPECT_EQ(symbol, 9u);
  EXPECT_EQ(curve->GetPropertiesAtt(out, 1, KELVisGeomLine), E_INVALIDARG);
  EXPECT_EQ(curve->SetPropertiesAtt(in, 99, KELVisGeomLine), E_INVALIDARG);
}

TEST_F(ModelTest, CompositePartsAndTheWholeSet) {
  KELDrwElement* composite = Make(KELDrwElementKind::Composite);
  KELDrwElement* point = Make(KELDrwElementKind::Point);
  // Part gives direct access to the stored values and bypasses the journal. The setup therefore
  // creates no undo records, and the undo at the end of the test has only the tested write to take
  // back.
  composite->Part(1).color = {1, 1, 1, 255};
  composite->Part(2).color = {2, 2, 2, 255};
  composite->Part(1).width = composite->Part(2).width = 3;
  KELDrwFaults faults(composite);

  // The geometry through which each carries a property.
  int geom = -1, sub = -1;
  // A null path asks about the element as a whole. A path that leads to a different element is
  // refused further down.
  EXPECT_EQ(composite->GetTypeToUse(nullptr, KELVisPropertyWidth, geom, sub), S_OK);
  EXPECT_EQ(geom, KELVisGeomBoth);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(point->GetTypeToUse(nullptr, KELVisPropertySymbol, geom, sub), S_OK);
  EXPECT_EQ(geom, KELVisGeomPoint);
  // Set back to -1 so that the failing call can be seen to leave its output alone. A point carries
  // no line type, hence the failure.
  geom = -1;
  EXPECT_EQ(point->GetTypeToUse(nullptr, KELVisPropertyLineType, geom, sub), E_FAIL);
  EXPECT_EQ(geom, -1);
  auto other = KELVar<KELPathElement>::Adopt(new KELPathElement(point->AsUnknown()));
  EXPECT_EQ(composite->GetTypeToUse(other.get(), KELVisPropertyColor, geom, sub), E_INVALIDARG);

  // Parts that differ read as mixed; the whole set tells which properties they share.
  KELVisPropertiesValues v;
  // The parts have colours 1,1,1 and 2,2,2, so there is no single answer for both. Asked for the
  // point geometry alone, the same property reads without doubt.
  EXPECT_EQ(composite->GetPropertiesAtt(v, KELVisPropertyColor, KELVisGeomBoth), KELStatusMixed);
  EXPECT_EQ(composite->GetPropertiesAtt(v, KELVisPropertyColor, KELVisGeomPoint), S_OK);
  EXPECT_EQ(composite->GetPropertiesAtt(v, KELVisPropertyColor, KELVisGeomBoth, 1, 0), E_INVALIDARG);
  KELVisPropertiesValues whole;
  // In a whole set the inheritance flag of a property tells whether the parts agree on it: width
  // is 3 on both and gives 1, while the colours differ and give 0.
  ASSERT_EQ(composite->GetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, 0, 1), S_OK);
  int colorShared = -1, widthShared = -1;
  whole.GetInheritance(KELVisPropertyColor, colorShared);
  whole.GetInheritance(KELVisPropertyWidth, widthShared);
  EXPECT_EQ(colorShared, 0);
  EXPECT_EQ(widthShared, 1);
  // The flag belongs to a single property, so it cannot be set for all of them in one call.
  EXPECT_EQ(whole.SetInheritance(KELVisPropertyAll, 1), E_INVALIDARG);

  // Written back with the colour marked shared, every part takes the set's colour, journaled.
  whole.SetInheritance(KELVisPropertyColor, 1);
  // The set was read with the first part's colour, so marking the colour as shared spreads 1,1,1
  // to the second part as well. Without the flag the parts would not count as having one colour.
  EXPECT_EQ(composite->SetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, 0, 1), S_OK);
  EXPECT_EQ(composite->Part(2).color, (KELRgba{1, 1, 1, 255}));
  // One refresh for the whole set, not one per property or part, though several values may be
  // written.
  EXPECT_EQ(faults.GetRefreshCount(), 1);
  // Closes the pending records into one step, which the Undo below takes back as a whole,
  // returning the second part to 2,2,2.
  KELUndoStack::Get().CloseStep("shared", "shared");
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(composite->Part(2).color, (KELRgba{2, 2, 2, 255}));
}

TEST_F(ModelTest, GraphicValueRanges) {
  struct Case {
    const char* what;
    HRESULT (*set)(KELVisPropertiesValues&);
    HRESULT expected;
  };
  const Case cases[] = {
      {"colour 255", [](KELVisPropertiesValues& v) { return v.SetColor(255, 255, 255); }, S_OK},
      {"colour 256", [](KELVisPropertiesValues& v) { return v.SetColor(0, 0, 256); }, E_INVALIDARG},
      {"opacity 256", [](KELVisPropertiesValues& v) { return v.SetOpacity(256); }, E_INVALIDARG},
      // Width 0 is the line-weight combo's first step, line type 0 the break line.
      {"width 0", [](KELVisPropertiesValues& v) { return v.SetWidth(0); }, S_OK},
      {"width 63", [](KELVisPropertiesValues& v) { return v.SetWidth(63); }, S_OK},
      {"width 64", [](KELVisPropertiesValues& v) { return v.SetWidth(64); }, E_INVALIDARG},
      {"line type 0", [](KELVisPropertiesValues& v) { return v.SetLineType(0); }, S_OK},
      {"line type 64", [](KELVisPropertiesValues& v) { return v.SetLineType(64); }, E_INVALIDARG},
      {"symbol 31", [](KELVisPropertiesValues& v) { return v.SetSymbol(31); }, S_OK},
      {"symbol 32", [](KELVisPropertiesValues& v) { return v.SetSymbol(32); }, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new set for each case, so the values compared after a refusal are the defaults and nothing
    // left over from another case.
    KELVisPropertiesValues v;
    EXPECT_EQ(c.set(v), c.expected);
    if (FAILED(c.expected)) {
      // A refused value leaves the set as it was.
      unsigned int r = 0, g = 0, b = 0, a = 0, w = 0, t = 0, s = 0;
      v.GetColor(r, g, b);
      v.GetOpacity(a);
      v.GetWidth(w);
      v.GetLineType(t);
      v.GetSymbol(s);
      // These are the defaults of a new set: white, fully opaque, and 1 for width, line type and
      // symbol. The variables start at 0, so the match also shows that the getters really wrote
      // them.
      EXPECT_EQ((std::vector<unsigned int>{r, g, b, a, w, t, s}),
                (std::vector<unsigned int>{255, 255, 255, 255, 1, 1, 1}));
    }
  }
}

// ---- standard observers ----

class ObserverTest : public ModelTest {
 protected:
  // The owned list keeps the only reference; the pointer returned is borrowed and ends with that
  // entry. The observing field is set so that the destructor can find the document to leave.
  KELTestStdObserver* Observe(const char* name) {
    auto* o = new KELTestStdObserver(name, &log);
    o->observing = doc.get();
    owned.push_back(KELVar<KELTestStdObserver>::Adopt(o));
    EXPECT_EQ(doc->AddStdModifObserver(o), S_OK);
    return o;
  }
  // The order counts. The observers go first, while the document they sign off from and the log
  // still exist; only then does the base class drop the document. The count of 0 proves that each
  // one took itself off the list.
  void TearDown() override {
    owned.clear();
    EXPECT_EQ(doc->GetObserverCount(), 0);
    ModelTest::TearDown();
  }
  // Declared before the owned list on purpose to be kept so: members are destroyed in reverse
  // order, and the observers hold a pointer to this log.
  std::vector<std::string> log;
  std::vector<KELVar<KELTestStdObserver>> owned;
};

TEST_F(ObserverTest, ObserversAreToldInOrder) {
  KELTestStdObserver* a = Observe("a");
  KELTestStdObserver* b = Observe("b");
  // Adding an observer a second time succeeds but does not list it twice, as the count of 2 for a
  // and b shows. Otherwise it would be told everything twice.
  EXPECT_EQ(doc->AddStdModifObserver(a), S_OK);  // once only
  EXPECT_EQ(doc->AddStdModifObserver(nullptr), E_INVALIDARG);
  EXPECT_EQ(doc->GetObserverCount(), 2);

  KELDrwElement* text = Make(KELDrwElementKind::Text);
  doc->NotifyStandardModified(text->AsUnknown());
  doc->NotifyStandardReloaded();
  // One observer gets its whole start, modified and end sequence before the next one hears
  // anything; the calls are not interleaved.
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a modified", "a end", "b start", "b modified", "b end",
                                           "a reloaded", "b reloaded"}));
  EXPECT_EQ(a->lastChanged, text->AsUnknown());
  // Without an element the notification passes null, which replaces the text remembered from the
  // first round.
  doc->NotifyStandardModified();
  EXPECT_EQ(b->lastChanged, nullptr);

  EXPECT_EQ(doc->RemoveStdModifObserver(a), S_OK);
  // Removing an observer that is not listed is no error, only S_FALSE. The destructor relies on
  // this when a test has already removed the observer.
  EXPECT_EQ(doc->RemoveStdModifObserver(a), S_FALSE);
  log.clear();
  doc->NotifyStandardReloaded();
  EXPECT_EQ(log, std::vector<std::string>{"b reloaded"});
  // Observers are not counted by the document.
  EXPECT_EQ(b->GetRefCount(), 1u);
}

// Observers change the list while the document is going through it. When a removes c, c is not
// told at all. When b removes itself in its start call, its modified and end calls are dropped,
// yet c must not be skipped. Removing one that was already told changes nothing in that round.
TEST_F(ObserverTest, RemovalDuringANotification) {
  struct Case {
    const char* what;
    int actor;   // the observer acting in its start (and reload) call
    int victim;  // the observer it removes
    std::vector<std::string> modified, reloaded;
  };
  const Case cases[] = {
      {"removes a later one",
       0,
       2,
       {"a start", "a modified", "a end", "b start", "b modified", "b end"},
       {"a reloaded", "b reloaded"}},
      {"removes an earlier one",
       2,
       0,
       {"a start", "a modified", "a end", "b start", "b modified", "b end", "c start", "c modified", "c end"},
       {"a reloaded", "b reloaded", "c reloaded"}},
      {"removes itself",
       1,
       1,
       {"a start", "a modified", "a end", "b start", "c start", "c modified", "c end"},
       {"a reloaded", "b reloaded", "c reloaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets the observers of the previous case go, which also takes them off the document's list.
    // The log is emptied after them, so a new case starts from nothing.
    owned.clear();
    log.clear();
    KELTestStdObserver* o[] = {Observe("a"), Observe("b"), Observe("c")};
    KELTestStdObserver* victim = o[c.victim];
    KELDocument* d = doc.get();
    // Only the listing ends here, not the victim's life: the owned list still holds it, so the raw
    // pointer stays valid while the action runs. The test after this one covers an observer that
    // dies.
    o[c.actor]->onStart = [d, victim] { d->RemoveStdModifObserver(victim); };
    doc->NotifyStandardModified();
    EXPECT_EQ(log, c.modified);

    // Same again with the reload notification.
    owned.clear();
    log.clear();
    KELTestStdObserver* r[] = {Observe("a"), Observe("b"), Observe("c")};
    victim = r[c.victim];
    r[c.actor]->onReloaded = [d, victim] { d->RemoveStdModifObserver(victim); };
    doc->NotifyStandardReloaded();
    // Reloading is a single call that logs before it acts, so an observer removing itself still
    // appears here, unlike its dropped calls in the modified sequence.
    EXPECT_EQ(log, c.reloaded);
  }
}

// Erasing the first entry drops the last reference to a, so its destructor runs inside its own
// start call and takes it off the list. The document must then neither call a again nor lose its
// place: b still gets its three calls.
TEST_F(ObserverTest, ObserverDyingWhileToldIsNotToldAgain) {
  KELTestStdObserver* a = Observe("a");
  Observe("b");
  // The observer's owner lets it go during its start call: it leaves as it dies.
  a->onStart = [this] { owned.erase(owned.begin()); };
  doc->NotifyStandardModified();
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b modified", "b end"}));
  EXPECT_EQ(doc->GetObserverCount(), 1);
}

// ---- selection paths ----

TEST_F(ModelTest, MakePathRunsFromTheDrawingToTheElement) {
  KELDrwElement* view = Make(KELDrwElementKind::View, "View");
  KELDrwElement* frame = Make(KELDrwElementKind::ViewFrame, "Frame", view);
  KELDrwElement* text = Make(KELDrwElementKind::Text, "Text", frame);
  // No father is given, so its path holds just the drawing and the curve itself. The text above
  // lies three levels down and gets a path of four.
  KELDrwElement* loose = Make(KELDrwElementKind::Curve, "Curve");
  KELDrwElement* drawing = doc->GetDrawing();
  struct Case {
    KELDrwElement* element;
    std::vector<KELDrwElement*> rootToLeaf;
  };
  const Case cases[] = {
      {drawing, {drawing}},
      {loose, {drawing, loose}},
      {view, {drawing, view}},
      {text, {drawing, view, frame, text}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element->GetName().str());
    unsigned long refs = c.element->GetRefCount();
    // MakePath returns a counted path typed as a base, so it is cast down and adopted. It is
    // released at the end of each round, and with it the references it holds on its elements.
    auto path = KELVar<KELPathElement>::Adopt(static_cast<KELPathElement*>(doc->MakePath(c.element)));
    EXPECT_TRUE(path);
    if (!path) continue;
    EXPECT_EQ(path->GetRefCount(), 1u);
    EXPECT_EQ(path->GetSize(), static_cast<int>(c.rootToLeaf.size()));
    // A path of the wrong length has already been reported, so only the common part is compared,
    // which keeps the loop from reading past the end of either one.
    const int compared = std::min(path->GetSize(), static_cast<int>(c.rootToLeaf.size()));
    // Paths count from 1 and the vector from 0, hence the shift by one.
    for (int i = 1; i <= compared; ++i) EXPECT_EQ((*path)[i], c.rootToLeaf[i - 1]->AsUnknown()) << i;
    EXPECT_EQ(c.element->GetRefCount(), refs + 1);  // the path holds its elements
  }
  EXPECT_EQ(doc->MakePath(nullptr), nullptr);
  EXPECT_EQ(text->GetFather(), frame);
  EXPECT_EQ(text->GetOwnerDocument(), doc.get());
  EXPECT_EQ(doc->FindElement("Frame"), frame);
  EXPECT_EQ(doc->FindElement("KELTestNone"), nullptr);
}

TEST_F(ModelTest, AnElementBuildsItsPathFromTheStartOfItsOwnDocumentOnly) {
  KELDrwElement* view = Make(KELDrwElementKind::View, "View");
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "Curve", view);
  KELIBuildPath_var builder(curve->AsUnknown());
  ASSERT_TRUE(builder);
  KELBaseUnknown* root = static_cast<KELBaseUnknown*>(doc.get());
  // The starting path holds just the document. The result has to continue from it, so the document
  // comes first, followed by the drawing, the view and the curve: four entries.
  auto start = KELVar<KELPathElement>::Adopt(new KELPathElement(root));
  KELPathElement* path = nullptr;
  ASSERT_EQ(builder->ExtractPathElement(start.get(), &path), S_OK);
  // The path came back through an output parameter with a reference the caller owns, so it is
  // adopted here to be released.
  auto held = KELVar<KELPathElement>::Adopt(path);
  const std::vector<KELBaseUnknown*> expected = {root, doc->GetDrawing()->AsUnknown(), view->AsUnknown(),
                                                 curve->AsUnknown()};
  ASSERT_EQ(held->GetSize(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ((*held)[i], expected[static_cast<std::size_t>(i - 1)]) << i;

  auto other = KELVar<KELDocument>::Adopt(new KELDocument("KELTestOtherDoc"));
  auto elsewhere = KELVar<KELPathElement>::Adopt(new KELPathElement(static_cast<KELBaseUnknown*>(other.get())));
  // Filled with a non-null pointer first, so that the check after the failed call proves the
  // output was cleared and not merely left alone. The pointer is borrowed, so overwriting it loses
  // no reference.
  path = start.get();
  EXPECT_EQ(builder->ExtractPathElement(elsewhere.get(), &path), E_FAIL);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(builder->ExtractPathElement(nullptr, &path), E_INVALIDARG);
  EXPECT_EQ(builder->ExtractPathElement(start.get(), nullptr), E_INVALIDARG);
}

TEST_F(ModelTest, FeatureContainersLeadToTheStandard) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  KELDrwElement* drawing = doc->GetDrawing();
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard("KELTestISO"));
  doc->SetStandard(standard.get());

  // Follows the containers upwards: from the text to the drawing, and from the drawing to the
  // object that carries the standard. Both calls return counted references, hence Adopt.
  KELBaseUnknown_var ofText = KELBaseUnknown_var::Adopt(text->GetFeatContainer());
  EXPECT_EQ(ofText.get(), drawing->AsUnknown());
  KELBaseUnknown_var ofDrawing = KELBaseUnknown_var::Adopt(drawing->GetFeatContainer());
  ASSERT_TRUE(ofDrawing);
  KELVar<KELIDftElementWithStandard> withStandard(ofDrawing.get());
  ASSERT_TRUE(withStandard);
  KELIDftStandard* found = nullptr;
  // GetStandard hands out a reference that the caller gives back with Release. The count at the
  // end of the test would show one that was forgotten.
  ASSERT_EQ(withStandard->GetStandard(&found), S_OK);
  KELString name;
  found->GetStandardName(name);
  EXPECT_EQ(name, "KELTestISO");
  found->Release();

  // A text of the drawing answers the drawing's standard.
  found = nullptr;
  ASSERT_EQ(text->GetStandard(&found), S_OK);
  EXPECT_EQ(found, static_cast<KELIDftStandard*>(standard.get()));
  found->Release();
  EXPECT_EQ(text->GetStandard(nullptr), E_INVALIDARG);
  // An element of no document has none; the output is overwritten with null.
  auto loose = KELVar<KELDrwElement>::Adopt(new KELDrwElement(KELDrwElementKind::Text, "loose"));
  // Starts as a valid pointer, so that the null found after the failure must have been written by
  // the call. No reference was taken for it, so none is lost.
  found = standard.get();
  EXPECT_EQ(loose->GetStandard(&found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(standard->GetRefCount(), 3u);  // the test, the container and the drawing
}

// ---- lives held by undo records ----

TEST_F(ModelTest, UndoRecordsKeepElementsOfADeadDocument) {
  KELDrwElement* view = Make(KELDrwElementKind::View, "View");
  KELDrwElement* text = Make(KELDrwElementKind::Text, "Text", view);
  KELBaseUnknown_WR weakDoc(static_cast<KELBaseUnknown*>(doc.get()));
  KELBaseUnknown_WR weakText(text->AsUnknown()), weakView(view->AsUnknown());
  ASSERT_EQ(text->SetBold(1), S_OK);
  ASSERT_EQ(text->SetFontSize(8.0), S_OK);
  auto* paths = new KELList<KELPathElement*>();
  // The path runs from the drawing over the view to the text. The view itself was not changed, so
  // it is this path that keeps it alive once the document is gone.
  paths->Append(static_cast<KELPathElement*>(doc->MakePath(text)));
  KELUndoStack::Get().Push(KELVar<KELGPToolbarUndoRequest>::Adopt(new KELGPToolbarUndoRequest(paths, "Undo", "Redo")));

  doc = nullptr;
  EXPECT_FALSE(weakDoc.IsAlive());
  ASSERT_TRUE(weakText.IsAlive());
  EXPECT_TRUE(weakView.IsAlive());  // held by the request's path
  // Orphans no longer point at what died.
  EXPECT_EQ(text->GetOwnerDocument(), nullptr);
  EXPECT_EQ(text->GetFather(), nullptr);
  EXPECT_EQ(text->GetFeatContainer(), nullptr);

  // A single Undo takes back both the bold flag and the font size, so the two writes and the
  // request form one step. It has to work on elements without a document.
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(text->Text().bold, 0);
  EXPECT_EQ(text->Text().fontSize, 3.5);
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  EXPECT_EQ(text->Text().fontSize, 8.0);

  // Gives up the last references to the text and the view. From here on the bare pointers are
  // invalid and only the weak references may be asked.
  KELUndoStack::Get().Clear();
  EXPECT_FALSE(weakText.IsAlive());
  EXPECT_FALSE(weakView.IsAlive());
}

TEST_F(ModelTest, ClearedJournalGivesBackEveryReference) {
  KELDrwElement* text = Make(KELDrwElementKind::Text);
  KELDrwElement* curve = Make(KELDrwElementKind::Curve);
  text->SetBold(1);
  text->SetItalic(1);
  KELVisPropertiesValues v;
  v.SetWidth(4);
  curve->SetPropertiesAtt(v, KELVisPropertyWidth, KELVisGeomLine);
  // The records hold the elements they changed, pending, done or undone.
  const unsigned long held = text->GetRefCount();
  EXPECT_GT(held, 1u);
  EXPECT_GT(curve->GetRefCount(), 1u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());  // closes and undoes them
  // Undoing must not release the elements, since a redo has to reach them again. Only clearing the
  // stack gives the references back.
  EXPECT_EQ(text->GetRefCount(), held);
  KELUndoStack::Get().Clear();
  EXPECT_EQ(text->GetRefCount(), 1u);
  EXPECT_EQ(curve->GetRefCount(), 1u);
}

}  // namespace

// One call tells what the queries would: for every kind, with interfaces withdrawn and offered
// again, and for the interfaces an element answers by a rule of its own (the chamfer).
TEST_F(ModelTest, OfferedInterfacesAnswerAsTheQueriesDo) {
  // The position in this list becomes the bit number in the masks. The 16 interfaces of the table
  // come first, followed by the chamfer and the root, so 18 of the 64 bits of a mask are used.
  std::vector<KELIID> iids;
  for (const Interface& i : kInterfaces) iids.push_back(i.iid);
  iids.push_back(KELIDftDimChamfer::ClassId());
  iids.push_back(KELBaseUnknown::ClassId());
  const KELInterfaceSet set(iids);
  // The slow way, asking for one interface after another. It serves as the reference that the
  // single call has to match bit for bit.
  auto queried = [&](KELBaseUnknown* o) {
    unsigned long long mask = 0;
    for (int i = 0; i < set.Size(); ++i)
      if (KELOffersInterface(o, set[i])) mask |= 1ull << i;
    return mask;
  };
  using K = KELDrwElementKind;
  for (K kind : {K::Drawing, K::View, K::ViewFrame, K::Text, K::Dimension, K::DimensionSystem, K::Curve, K::Point,
                 K::Composite, K::Shape, K::Area, K::Picture}) {
    KELDrwElement* e = Make(kind);
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(e->OfferedInterfaces(set), queried(e));
    // The same bits are withdrawn from every kind, whether it offers them or not, so the
    // comparison also covers bits that were not set before.
    KELDrwFaults(e).Withdraw(KELDrwOffersText | KELDrwOffersVis | KELDrwOffersLinkable);
    EXPECT_EQ(e->OfferedInterfaces(set), queried(e));
    e->Offer(KELDrwOffersVis | KELDrwOffersChamfer | KELDrwOffersDimension);
    // The dimension type is changed along with the offers because the chamfer follows a rule of
    // its own. The test does not spell out that rule; it only demands that both ways of asking
    // agree.
    e->SetDimType(14);
    EXPECT_EQ(e->OfferedInterfaces(set), queried(e));
    // Finding out what is offered must leave no reference behind, whichever way it was asked.
    EXPECT_EQ(e->GetRefCount(), 1u);
  }
  // Vis is the second entry of the table, at index 1, so its bit is 1 shifted by 1, which is 2. An
  // interface that is not in the set has no bit and gives 0.
  EXPECT_EQ(set.Bit(KELIVisProperties::ClassId()), 1ull << 1);
  EXPECT_EQ(set.Bit(KELIDrwText::ClassId()), 0u);
}

// The property header base: work-list references, sensitivity, workshop context, the undo step
// after an apply, registration of representations, clones and toolbar events.
#include <string>
#include <vector>

#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELTestDrawing.h"
#include "KELTestHeaders.h"

namespace {

// Keeps the given order and any duplicates. The list leaves no lasting reference on the elements,
// so the counts checked after a header's release come back to their base.
KELRawCollPV ListOf(std::initializer_list<KELDrwElement*> elements) {
  KELRawCollPV list;
  for (KELDrwElement* e : elements) list.Append(e->AsUnknown());
  return list;
}

// Counts the toolbar events reaching one notification class on a callback manager.
class EventCounter : public KELEventSubscriber {
 public:
  // Subscribes at once, and the callback writes through this, so a counter has to stay alive while
  // events can still reach it. Class names are copied into strings, because the notification may
  // be gone when they are compared.
  EventCounter(KELCallbackManager* manager, const char* eventClass) {
    AddCallback(manager, eventClass, [this](const KELCallbackEvent& e) {
      ++received;
      classes.emplace_back(e.notification->IsA());
      if (e.sender) ++withSender;
    });
  }
  int received = 0;
  int withSender = 0;
  std::vector<std::string> classes;
};

}  // namespace

class PropertiesHeaderTest : public KELTestDrawing {
 protected:
  // Reference count of an element beyond what the document holds.
  static long Extra(KELDrwElement* e, unsigned long base) {
    // Both counts are made signed before the subtraction, so a reference released once too often
    // shows as -1 and not as a huge number.
    return static_cast<long>(e->GetRefCount()) - static_cast<long>(base);
  }
};

TEST_F(PropertiesHeaderTest, WorkListHoldsOneReferencePerEntryWhateverItReplaces) {
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  KELDrwElement* c = Text("c");
  // One base serves all the texts, as they are created alike; the next line confirms it for the
  // second one.
  const unsigned long base = a->GetRefCount();
  ASSERT_EQ(b->GetRefCount(), base);
  auto* header = new KELTestHeader("DrwBold");

  struct Step {
    const char* what;
    std::vector<KELDrwElement*> list;  // empty with self: the header's own list
    bool self;
    long a, b, c;  // extra references expected afterwards
  };
  // The rows run on one header, so each starts from the list the previous one left. Replacing {a,
  // b} by {b, c} takes a from 1 to 0, leaves b at 1 and raises c to 1. An object listed twice is
  // held twice.
  const Step steps[] = {
      {"first list", {a, b}, false, 1, 1, 0},         {"same objects again", {a, b}, false, 1, 1, 0},
      {"the header's own list", {}, true, 1, 1, 0},   {"overlapping list", {b, c}, false, 0, 1, 1},
      {"an object twice", {a, a, c}, false, 2, 0, 1}, {"empty list", {}, false, 0, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.self) {
      // Handing the header its own list must leave the counts as they were, even though old and
      // new entries are the same objects.
      header->SetWorkList(header->GetWorkList());
    } else {
      // The local list ends with this block, before the counts are read, so they show only what
      // the header holds.
      KELRawCollPV list;
      for (KELDrwElement* e : s.list) list.Append(e->AsUnknown());
      header->SetWorkList(list);
      EXPECT_EQ(header->GetWorkListSize(), list.Size());
    }
    EXPECT_EQ(Extra(a, base), s.a);
    EXPECT_EQ(Extra(b, base), s.b);
    EXPECT_EQ(Extra(c, base), s.c);
  }
  // The header is released with a filled list to show that its end gives back the references of
  // the entries it still holds.
  header->SetWorkList(ListOf({a, b, c}));
  header->Release();
  EXPECT_EQ(Extra(a, base), 0);
  EXPECT_EQ(Extra(b, base), 0);
  EXPECT_EQ(Extra(c, base), 0);
}

TEST_F(PropertiesHeaderTest, WorkshopContextComesFromTheValuesHolder) {
  struct Case {
    int wksType;  // -1: no holder
    int expected;
    int reports;
  };
  const Case cases[] = {{-1, 0, 1}, {0, 0, 0}, {2, 2, 0}, {3, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wksType);
    // The value -1 stands for a header without a holder, which must answer 0 and report the null
    // pointer once. A holder of type 0 also answers 0 but reports nothing.
    KELDrwPropTbValues* values = c.wksType < 0 ? nullptr : new KELDrwPropTbValues(c.wksType);
    auto* header = new KELTestHeader("DrwBold", values);
    if (values) {
      // One reference belongs to this test and one to the header. Once the test's own is released,
      // the header alone keeps the holder alive.
      EXPECT_EQ(values->GetRefCount(), 2u);
      values->Release();
    }
    // Cleared after construction, so that only reports made by GetWksContext are counted.
    KELDiagnostics::Clear();
    EXPECT_EQ(header->GetWksContext(), c.expected);
    EXPECT_EQ(Reports("ON POINTER ", ""), c.reports);
    EXPECT_EQ(static_cast<int>(KELDiagnostics::Assertions().size()), c.reports);
    header->Release();
  }
}

TEST_F(PropertiesHeaderTest, UnavailableHeaderIsAlwaysDisabled) {
  struct Case {
    bool available;
    unsigned long asked, expected;
  };
  const Case cases[] = {
      {true, KELSensEnabled, KELSensEnabled},   {true, KELSensNeutral, KELSensNeutral},
      {true, KELSensDisabled, KELSensDisabled}, {false, KELSensEnabled, KELSensDisabled},
      {false, KELSensNeutral, KELSensDisabled},
  };
  auto* header = new KELTestHeader("DrwBold");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available << " " << c.asked);
    if (c.available) header->BecomeAvailable();
    else header->BecomeUnavailable();
    // Wipes the value recorded in the previous row, which could otherwise satisfy the check if
    // SetSensitivity did nothing.
    header->sensitivity = 0;
    header->SetSensitivity(c.asked);
    EXPECT_EQ(header->sensitivity, c.expected);
    EXPECT_EQ(header->GetSensitivity(), c.expected);
  }
  header->Release();
}

TEST_F(PropertiesHeaderTest, ApplyRecordsOneUndoStepNamedByTheTitleUnlessSuppressedOrEmpty) {
  struct Case {
    const char* what;
    bool shown;        // the header is in a shown toolbar (a manager runs)
    int suppression;   // set on the manager when shown
    bool withObjects;  // two texts in the work list
    bool step;         // one undo step expected
  };
  // Only the suppression value 1 stops the undo step; 2 records one like 0 does. Suppression
  // affects the step alone, since the texts still turn bold in that row. An empty work list gives
  // no step, shown or not.
  const Case cases[] = {
      {"no toolbar, empty work list", false, 0, false, false},
      {"no toolbar, two texts", false, 0, true, true},
      {"shown, two texts", true, 0, true, true},
      {"shown, undo suppressed", true, 1, true, false},
      {"shown, suppression flag other than 1", true, 2, true, true},
      {"shown, nothing selected", true, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELUndoStack::Get().Clear();
    KELDrwElement* a = Text("a");
    KELDrwElement* b = Text("b");
    const unsigned long base = a->GetRefCount();
    auto* header = new KELTestHeader("DrwBold");
    // The title becomes the name of the undo step checked below.
    header->SetTitle("Bold");
    KELFrmToolbar* bar = new KELFrmToolbar("Apply");
    bar->AddHeader(header);
    // In a shown toolbar the work list is filled by the selection. Without one nothing follows the
    // selection, so the list is handed over directly.
    if (c.shown) {
      bar->Show();
      EXPECT_EQ(Automation()->SetUndoSuppression(c.suppression), S_OK);
      if (c.withObjects) Select({a, b});
    } else if (c.withObjects) {
      header->SetWorkList(ListOf({a, b}));
    }
    // Read just before the apply, so the difference below counts only the requests this apply
    // registered.
    const int requests = KELGPToolbarUndoRequest::GetRegisteredCount();

    header->ApplyToWorkList(1);

    if (c.withObjects) {
      EXPECT_EQ(a->Text().bold, 1);
      EXPECT_EQ(b->Text().bold, 1);
    }
    EXPECT_EQ(KELGPToolbarUndoRequest::GetRegisteredCount() - requests, c.step ? 1 : 0);
    if (c.step) {
      EXPECT_EQ(KELUndoStack::Get().GetUndoNames(), std::vector<std::string>{"Bold"});
      // A single undo must restore both texts, which shows that they share one step, and its name
      // then moves to the redo side.
      EXPECT_TRUE(KELUndoStack::Get().Undo());
      EXPECT_EQ(a->Text().bold, 0);
      EXPECT_EQ(b->Text().bold, 0);
      EXPECT_EQ(KELUndoStack::Get().GetRedoNames(), std::vector<std::string>{"Bold"});
    } else {
      EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 0);
    }
    // Everything that may still refer to the texts goes first: the selection, the toolbar, the
    // header and finally the undo stack. Only then can the counts be compared with the base.
    editor->GetCSO()->Empty();
    bar->Release();
    header->Release();
    KELHostIdle();
    KELUndoStack::Get().Clear();
    // The request owned its paths: nothing is left holding the texts.
    EXPECT_EQ(a->GetRefCount(), base);
    EXPECT_EQ(b->GetRefCount(), base);
    // Applying makes no manager: none outlives the toolbars.
    EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  }
}

TEST_F(PropertiesHeaderTest, TwoRepresentationsRegisterOnceAndTheLastRemovalUnregisters) {
  auto* bold = new KELTestHeader("DrwBold");
  auto* italic = new KELTestHeader("DrwItalic");
  auto* second = new KELFrmToolbar("Second");
  toolbar->AddHeader(bold);
  second->AddHeader(bold);
  second->AddHeader(italic);
  toolbar->Show();
  // The answers match the number of identifiers registered after the call. DrwBold gives 1, its
  // second representation leaves it at 1, and DrwItalic makes it 2.
  EXPECT_EQ(bold->lastRegisterAnswer, 1);
  const int updates = bold->updates;
  second->Show();
  EXPECT_EQ(bold->reps.size(), 2u);
  EXPECT_EQ(bold->lastRegisterAnswer, 1);
  EXPECT_EQ(italic->lastRegisterAnswer, 2);
  EXPECT_EQ(bold->updates, updates);  // a known identifier is not refreshed again
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetHeaderIds(), (KELListValKELString{"DrwBold", "DrwItalic"}));

  toolbar->Hide();
  // Still 2, because DrwBold has a representation in the second toolbar, so neither its identifier
  // nor the manager may go yet.
  EXPECT_EQ(bold->lastUnregisterAnswer, 2);
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), manager);
  EXPECT_EQ(manager->GetHeaderIds(), (KELListValKELString{"DrwBold", "DrwItalic"}));
  // The header still shown in the second toolbar keeps following the selection.
  KELDrwElement* t = Text("t", true);
  Select({t});
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({t}));
  // The selected text was created bold, so a count of 1 shows that the header also refreshed from
  // the new list.
  EXPECT_EQ(bold->boldCount, 1);

  second->Hide();
  // The last removal ends the manager as well. DrwItalic goes first and leaves 1 identifier, then
  // DrwBold leaves 0. The manager pointer taken above must not be used from here on.
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  EXPECT_EQ(italic->lastUnregisterAnswer, 1);  // the toolbar hides its last header first
  EXPECT_EQ(bold->lastUnregisterAnswer, 0);
  second->Release();
  bold->Release();
  italic->Release();
}

TEST_F(PropertiesHeaderTest, CloneHoldsItsOwnReferences) {
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  const unsigned long base = a->GetRefCount();
  auto* values = new KELDrwPropTbValues(KELDrwPropTbValues::EditorContext);
  auto* source = new KELTestHeader("DrwBold", values);
  // From here the source holds the only reference to the values, so the count is 1 without a clone
  // and 2 with one.
  values->Release();
  source->SetWorkList(ListOf({a, b}));
  source->SetCreationModeOn();
  source->SetStatus(KELStatusMixed);
  auto* plain = new KELCommandHeader("DrwPlain", "SomeCommand");

  struct Case {
    const char* what;
    KELCommandHeader* from;
    bool copies;
    int reports;
  };
  // A plain command header has no property state to copy, so its clone starts empty without a
  // report. A null source gives the same empty clone but is reported once.
  const Case cases[] = {
      {"property header", source, true, 0},
      {"plain command header", plain, false, 0},
      {"null source", nullptr, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDiagnostics::Clear();
    auto* clone = new KELTestHeader(c.from);
    EXPECT_EQ(Reports("ON POINTER ", ""), c.reports);
    // A clone is entered in the registry whatever it was made from, even from null.
    EXPECT_EQ(Registry()->GetHeaders().Locate(KELBaseUnknown_WR(clone)) != 0, true);
    if (c.copies) {
      EXPECT_EQ(clone->GetValues(), values);
      EXPECT_EQ(values->GetRefCount(), 2u);
      EXPECT_EQ(Objects(clone->GetWorkList()), Ids({a, b}));
      // One reference from the source's list and one from the clone's. Sharing the list without
      // counting would give base + 1.
      EXPECT_EQ(a->GetRefCount(), base + 2);
      EXPECT_EQ(b->GetRefCount(), base + 2);
      EXPECT_EQ(clone->GetMode(), 1);
      EXPECT_EQ(clone->GetStatus(), KELStatusMixed);
      // The context is not stored in the clone separately: 2 is the answer of the shared values
      // holder.
      EXPECT_EQ(clone->GetWksContext(), 2);
    } else {
      EXPECT_EQ(clone->GetValues(), nullptr);
      EXPECT_EQ(clone->GetWorkListSize(), 0);
      EXPECT_EQ(clone->GetMode(), 0);
      EXPECT_EQ(clone->GetStatus(), 0);
    }
    clone->Release();
    // The clone gives back exactly what it took, so the source's reference remains. For the rows
    // that copy nothing, this shows that they took none.
    EXPECT_EQ(a->GetRefCount(), base + 1);
    EXPECT_EQ(values->GetRefCount(), 1u);
  }

  // Source dies first: the clone still holds every object.
  auto* clone = new KELTestHeader(source);
  source->Release();
  EXPECT_EQ(a->GetRefCount(), base + 1);
  EXPECT_EQ(b->GetRefCount(), base + 1);
  clone->Release();
  EXPECT_EQ(a->GetRefCount(), base);
  EXPECT_EQ(b->GetRefCount(), base);
  plain->Release();
}

TEST_F(PropertiesHeaderTest, ToolbarEventsReachSubscribersOfTheirClassesOnTheCurrentLayout) {
  auto* header = new KELTestHeader("DrwBold");
  KELCallbackManager* callbacks = layout->GetCallbackManager();
  // Subscribing to the base class brings in both derived events, in the order sent, while the two
  // other counters receive only their own class.
  auto* any = new EventCounter(callbacks, "KELDrwPropertiesTBEvent");
  auto* texts = new EventCounter(callbacks, "KELDrwTextPropertiesTBEvent");
  auto* dims = new EventCounter(callbacks, "KELDrwDimDimensionTBEvent");

  KELDrwTextPropertiesTBEvent textEvent;
  header->SendPropEvent(&textEvent);
  KELDrwDimDimensionTBEvent dimEvent;
  header->SendPropEvent(&dimEvent);

  EXPECT_EQ(any->classes, (std::vector<std::string>{"KELDrwTextPropertiesTBEvent", "KELDrwDimDimensionTBEvent"}));
  EXPECT_EQ(texts->classes, std::vector<std::string>{"KELDrwTextPropertiesTBEvent"});
  EXPECT_EQ(dims->classes, std::vector<std::string>{"KELDrwDimDimensionTBEvent"});
  // SendPropEvent dispatches without naming a sender, so subscribers cannot rely on one.
  EXPECT_EQ(any->withSender, 0);

  // A layout without callback manager: nothing is dispatched, nothing reported.
  layout->SetCallbackManagerAvailable(false);
  KELDiagnostics::Clear();
  header->SendPropEvent(&textEvent);
  // Made available again before the counters are released, so the rest of the test runs on the
  // normal layout. The count stays at the 2 events sent earlier.
  layout->SetCallbackManagerAvailable(true);
  EXPECT_EQ(any->received, 2);
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());

  any->Release();
  texts->Release();
  dims->Release();
  header->Release();
}

// Written without the fixture on purpose of its name: no frame is set up, and the assertion on the
// current layout guards that precondition.
TEST(PropertiesHeaderNoFrame, WithoutLayoutSendPropEventDoesNothingAndNoRegistryIsReported) {
  KELDiagnostics::Clear();
  ASSERT_EQ(KELFrmLayout::GetCurrentLayout(), nullptr);
  auto* header = new KELTestHeader("DrwBold");
  // Creating the header without a registry reports once, sending the event adds nothing, and
  // releasing the header reports a second time, which gives the total of 2.
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].kind, "ON POINTER ");
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "NULL handler");
  KELDrwTextPropertiesTBEvent event;
  header->SendPropEvent(&event);
  EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
  header->Release();
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 2u);
  EXPECT_EQ(KELDiagnostics::Assertions()[1].text, "NULL handler");
  // The reports are expected here and are cleared so that they do not reach the tests that run
  // next.
  KELDiagnostics::Clear();
}

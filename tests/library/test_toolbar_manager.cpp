// The property toolbar manager: registration of header identifiers, the work list built from the
// selection or handed over by commands, its sorting into type lists and slots, the refreshes it
// drives and the automation extension on top of it.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "KELDrwFaults.h"
#include "KELDrwPattern.h"
#include "KELDrwPropTbValues.h"
#include "KELTestDrawing.h"
#include "KELTestHeaders.h"

// Exercises the manager through headers that record the calls they get. Showing a toolbar
// registers its header identifiers, which brings the manager into being; from then on objects come
// in either from the editor's selection or from commands through the automation interface, are
// kept in one work list, and are handed to the headers by kind. The fixture owns one reference per
// kept header, so headers have to leave the toolbar and _owned before a test makes new ones with
// the same identifiers.
class ManagerTest : public KELTestDrawing {
 protected:
  // Gives back the creation reference of each kept header while the base fixture is still up;
  // clearing the vector leaves no stale pointers behind.
  void TearDown() override {
    for (KELCommandHeader* h : _owned) h->Release();
    _owned.clear();
    KELTestDrawing::TearDown();
  }

  // A header placed in the fixture's toolbar (shown with it).
  KELTestHeader* Add(const char* id) { return Keep(new KELTestHeader(id)); }
  // The local reference to the values goes back as soon as the header has been built, which leaves
  // the header as their holder. A workshop type other than 0 is used only by the test of the
  // standard refreshes.
  KELTestStyleHeader* AddStyle(int wksType = 0) {
    auto* values = new KELDrwPropTbValues(wksType);
    auto* style = new KELTestStyleHeader(values);
    values->Release();
    return Keep(style);
  }
  // Keeps the creation reference until TearDown or Drop. With inToolbar false the header exists
  // without being shown, for tests that register its identifier themselves or put it in another
  // toolbar.
  template <class H>
  H* Keep(H* header, bool inToolbar = true) {
    if (inToolbar) toolbar->AddHeader(header);
    _owned.push_back(header);
    return header;
  }
  // Takes headers out of the toolbar and destroys them, so that the next ones of the same
  // identifiers are those the host's header list finds.
  void Drop(std::initializer_list<KELCommandHeader*> headers) {
    for (KELCommandHeader* h : headers) {
      toolbar->RemoveHeader(h);
      std::erase(_owned, h);
      h->Release();
    }
    KELHostIdle();
  }
  // Only looks: the result is null while there is no manager, and none is made by asking.
  static KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }
  static void ClearCalls(std::initializer_list<KELTestHeader*> headers) {
    for (KELTestHeader* h : headers) h->calls.clear();
  }
  // The frames are children of the view, which is what the manager puts in their place; f2 may be
  // null when one frame is enough.
  KELDrwElement* ViewWithFrames(KELDrwElement** f1, KELDrwElement** f2) {
    KELDrwElement* view = Make(KELDrwElementKind::View, "view");
    *f1 = Make(KELDrwElementKind::ViewFrame, "frame1", view);
    if (f2) *f2 = Make(KELDrwElementKind::ViewFrame, "frame2", view);
    return view;
  }

  std::vector<KELCommandHeader*> _owned;
};

TEST_F(ManagerTest, SelectedTextsReachTheTextHeadersInEditionMode) {
  auto* bold = new KELTestHeader("DrwBold");
  auto* thickness = new KELTestHeader("DrwThickness");
  toolbar->AddHeader(bold);
  toolbar->AddHeader(thickness);
  toolbar->Show();
  ASSERT_NE(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  KELDrwElement* a = Text("a", true);
  KELDrwElement* b = Text("b");
  KELDrwElement* d = Make(KELDrwElementKind::Dimension, "d");
  // Only a is bold, so a boldCount of 1 goes with a work list of two texts; the dimension goes to
  // thickness alone.
  Select({a, b, d});
  EXPECT_EQ(Objects(bold->GetWorkList()), (std::vector<KELBaseUnknown*>{Id(a), Id(b)}));
  EXPECT_EQ(Objects(thickness->GetWorkList()), (std::vector<KELBaseUnknown*>{Id(d)}));
  // Mode 0 goes with objects that come from the selection; objects handed over by a command bring
  // mode 1.
  EXPECT_EQ(bold->GetMode(), 0);
  EXPECT_EQ(bold->boldCount, 1);
  toolbar->Hide();
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  // These two headers were never put in _owned, so the test returns their creation references
  // itself.
  bold->Release();
  thickness->Release();
}

TEST_F(ManagerTest, EachSlotReceivesTheObjectsOfItsTypeLists) {
  const std::set<std::string> texts = {"DrwFontName",
                                       "DrwFontSize",
                                       "DrwBold",
                                       "DrwItalic",
                                       "DrwUnderline",
                                       "DrwOverline",
                                       "KELDrwXLineHdr",
                                       "DrwStrikeThru",
                                       "DrwTextFrame",
                                       "DrwJustifLeft",
                                       "DrwJustifCenter",
                                       "DrwJustifRight",
                                       "KELDrwJustificationHdr",
                                       "DrwTextAnchor",
                                       "DrwDimSymbol",
                                       "DrwSuperScript",
                                       "DrwSubScript",
                                       "KELDrwXScriptHdr"};
  const std::set<std::string> placement = {"DrwXPosition", "DrwYPosition", "TPSZPosition", "DrwOrientation"};
  const std::set<std::string> dimensions = {"DrwDimLine", "DrwDimTolType", "DrwTolerance", "DrwUnit", "DrwTolDescrip"};
  const std::set<std::string> numerical = {"DrwPrecision", "DrwNumDisp"};
  auto join = [](std::initializer_list<std::set<std::string>> sets) {
    std::set<std::string> out;
    for (const auto& s : sets) out.insert(s.begin(), s.end());
    return out;
  };
  // Adds the identifiers that share no group above, and DrwNotInAnySlot, which appears in no
  // receiver list and therefore has to stay empty for every kind.
  const std::set<std::string> everyId =
      join({texts,
            placement,
            dimensions,
            numerical,
            {"DrwColor", "DrwThickness", "DrwLineType", "KELDrwPointTypeHdr", "DrwPattern", "DrwNotInAnySlot"}});
  KELTestStyleHeader* style = AddStyle();
  std::vector<KELTestHeader*> headers;
  for (const std::string& id : everyId) headers.push_back(Add(id.c_str()));
  toolbar->Show();

  struct Case {
    KELDrwElementKind kind;
    std::set<std::string> receivers;  // besides the style header, which gets everything
  };
  // Texts and pictures share the placement headers with views, but a text gets none of the colour
  // or line headers and a dimension none of the placement ones.
  const Case cases[] = {
      {KELDrwElementKind::Text, join({texts, placement})},
      {KELDrwElementKind::Dimension, join({dimensions, numerical, {"DrwColor", "DrwThickness", "DrwLineType"}})},
      {KELDrwElementKind::Curve, {"DrwColor", "DrwThickness", "DrwLineType"}},
      {KELDrwElementKind::Point, {"DrwColor", "KELDrwPointTypeHdr"}},
      {KELDrwElementKind::Composite, {"DrwColor", "DrwThickness", "DrwLineType", "KELDrwPointTypeHdr"}},
      {KELDrwElementKind::Shape, {"DrwColor", "DrwThickness", "DrwLineType", "DrwPattern"}},
      {KELDrwElementKind::Area, {"DrwPattern"}},
      {KELDrwElementKind::Picture, placement},
      {KELDrwElementKind::View, placement},
  };
  int n = 0;
  for (const Case& c : cases) {
    KELDrwElement* e = Make(c.kind, std::string("e").append(std::to_string(++n)).c_str());
    SCOPED_TRACE(n);
    Select({e});
    EXPECT_EQ(Objects(style->GetWorkList()), Ids({e}));
    for (KELTestHeader* h : headers) {
      SCOPED_TRACE(h->GetID().str());
      const bool receives = c.receivers.count(h->GetID().str()) != 0;
      // Checks the headers that must stay empty as well as the receivers: each list is either
      // exactly this element or nothing.
      EXPECT_EQ(Objects(h->GetWorkList()), receives ? Ids({e}) : std::vector<KELBaseUnknown*>{});
      EXPECT_EQ(h->GetMode(), 0);
    }
    // Deselecting has to empty every list again, which also keeps one kind from leaking into the
    // next case.
    Deselect({e});
    for (KELTestHeader* h : headers) EXPECT_EQ(h->GetWorkListSize(), 0);
  }
}

TEST_F(ManagerTest, AnObjectOfSeveralListsOfOneSlotIsGivenOnce) {
  KELTestHeader* bold = Add("DrwBold");
  KELTestHeader* thickness = Add("DrwThickness");
  KELTestHeader* pattern = Add("DrwPattern");
  KELTestHeader* position = Add("DrwXPosition");
  toolbar->Show();

  KELDrwElement* text = Text("t");
  KELDrwElement* textDimension = Make(KELDrwElementKind::Dimension, "td");
  // Makes one object match two lists on purpose: textDimension counts as text and as dimension and
  // so reaches bold and thickness, but offering text does not give it a position.
  textDimension->Offer(KELDrwOffersText);
  KELDrwElement* shape = Make(KELDrwElementKind::Shape, "shape");        // shape and pattern
  KELDrwElement* dimensionShape = Make(KELDrwElementKind::Shape, "ds");  // dimension and line geometry
  dimensionShape->Offer(KELDrwOffersDimension);
  KELDrwElement* picturedText = Text("pt");  // annotation and picture
  picturedText->Offer(KELDrwOffersPicture);
  Select({text, textDimension, shape, dimensionShape, picturedText});

  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({text, textDimension, picturedText}));
  // Dimensions come before the other line geometry, whatever the order of selection:
  // dimensionShape was selected after shape but stands before it, and although it matches both
  // lists it appears once.
  EXPECT_EQ(Objects(thickness->GetWorkList()), Ids({textDimension, dimensionShape, shape}));
  EXPECT_EQ(Objects(pattern->GetWorkList()), Ids({shape, dimensionShape}));
  EXPECT_EQ(Objects(position->GetWorkList()), Ids({text, picturedText}));
}

TEST_F(ManagerTest, MoreObjectsThanTheLimitTurnEveryHeaderNeutralWithoutReading) {
  // The limit counts the objects of the work list: not the selected paths (a selected drawing
  // stands for no object), nor the paths of the last change.
  struct Case {
    int limit;
    bool oneByOne;   // each object selected by a change of its own
    bool withSheet;  // the drawing selected as well
    bool neutral;
  };
  // Being neutral takes more objects than the limit, not as many: 3 objects pass under a limit of
  // 3. With the sheet 4 paths are selected but still 3 objects, so that row passes too, while in
  // the last row the final change brings 1 path and the total of 3 exceeds 2.
  const Case cases[] = {
      {2, false, false, true}, {3, false, false, false}, {3, false, true, false}, {2, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " " << c.oneByOne << " " << c.withSheet);
    KELTestStyleHeader* style = AddStyle();
    KELTestHeader* bold = Add("DrwBold");
    KELTestHeader* thickness = Add("DrwThickness");
    toolbar->Show();
    std::vector<KELTestHeader*> all{style, bold, thickness};
    // Set while the toolbar is already shown, so the limit has to be looked up at the refresh and
    // not once at the start.
    KELSetMaxSelectionMove(c.limit);
    KELDrwElement* a = Text("a", true);
    KELDrwElement* b = Text("b", true);
    KELDrwElement* d = Make(KELDrwElementKind::Dimension, "d");
    if (c.oneByOne) {
      Select({a});
      Select({b});
    }
    // The earlier selections already refreshed the headers; zeroing the counters leaves only the
    // effect of the change that reaches three objects.
    for (KELTestHeader* h : all) h->updates = h->boldCount = 0;
    if (c.oneByOne) Select({d});
    else if (c.withSheet) Select({a, b, d, document->GetDrawing()});
    else Select({a, b, d});
    // The lists are handed over even above the limit, three objects to the style header and two to
    // bold; what is spared is the reading, so updates and boldCount stay 0.
    EXPECT_EQ(style->GetWorkListSize(), 3);
    for (KELTestHeader* h : all) {
      SCOPED_TRACE(h->GetID().str());
      EXPECT_EQ(h->sensitivity, c.neutral ? KELSensNeutral : KELSensEnabled);
      EXPECT_EQ(h->GetStatus(), c.neutral ? KELStatusMixed : KELStatusOK);
      EXPECT_EQ(h->updates == 0, c.neutral);
    }
    EXPECT_EQ(bold->GetWorkListSize(), 2);
    EXPECT_EQ(bold->boldCount, c.neutral ? 0 : 2);
    editor->GetCSO()->Empty();
    toolbar->Hide();
    Drop({style, bold, thickness});
  }
}

TEST_F(ManagerTest, LastIdentifierDestroysTheManagerAndTheNextFollowsTheCurrentEditor) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELCallbackManager* callbacks = layout->GetCallbackManager();
  EXPECT_EQ(Manager()->GetEditor(), editor);
  // Four subscriptions make up a running manager: window activation and property dialog on the
  // layout, the UI-active object on the editor, and the selection on its CSO. Each must be there
  // once and gone after Hide, or a later notification would reach a destroyed manager.
  EXPECT_EQ(callbacks->CountCallbacks(KELFrmWindow::WINDOW_ACTIVATED()), 1);
  EXPECT_EQ(callbacks->CountCallbacks(KELPropertyDialog::PropModified()), 1);
  EXPECT_EQ(editor->GetCallbackManager()->CountCallbacks(KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()), 1);
  EXPECT_EQ(editor->GetCSO()->GetCallbackManager()->CountCallbacks(), 1);
  toolbar->Hide();
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_EQ(callbacks->CountCallbacks(), 0);
  EXPECT_EQ(editor->GetCallbackManager()->CountCallbacks(), 0);
  EXPECT_EQ(editor->GetCSO()->GetCallbackManager()->CountCallbacks(), 0);

  auto* other = new KELDocument("Other");
  KELFrmEditor* second = layout->OpenEditor(other);
  second->SetUIActiveObject(other->GetDrawing()->AsUnknown());
  KELDrwElement* there = other->CreateElement(KELDrwElementKind::Text, "there");
  // The selection of the second editor is made before its manager exists, so finding it in bold
  // after Show proves that a new manager reads what is already selected.
  second->GetCSO()->AddElement(KELBaseUnknown_var::Adopt(other->MakePath(there)));
  toolbar->Show();
  ASSERT_NE(Manager(), nullptr);
  EXPECT_EQ(Manager()->GetEditor(), second);
  EXPECT_EQ(Objects(bold->GetWorkList()), std::vector<KELBaseUnknown*>{there->AsUnknown()});
  EXPECT_EQ(callbacks->CountCallbacks(), 2);
  EXPECT_EQ(second->GetCallbackManager()->CountCallbacks(KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()), 1);
  EXPECT_EQ(editor->GetCallbackManager()->CountCallbacks(), 0);

  // Removing the only identifier without destroying the manager leaves no subscription behind,
  // and adding one again subscribes once.
  Manager()->RemoveHeaderId("DrwBold");
  EXPECT_EQ(callbacks->CountCallbacks(), 0);
  EXPECT_EQ(second->GetCallbackManager()->CountCallbacks(), 0);
  EXPECT_EQ(second->GetCSO()->GetCallbackManager()->CountCallbacks(), 0);
  Manager()->AddHeaderId("DrwBold");
  EXPECT_EQ(callbacks->CountCallbacks(), 2);
  EXPECT_EQ(second->GetCallbackManager()->CountCallbacks(), 1);
  EXPECT_EQ(second->GetCSO()->GetCallbackManager()->CountCallbacks(), 1);

  // The first editor's selection is no longer followed.
  Select({Text("here")});
  EXPECT_EQ(Objects(bold->GetWorkList()), std::vector<KELBaseUnknown*>{there->AsUnknown()});
  second->GetCSO()->Empty();
  EXPECT_EQ(bold->GetWorkListSize(), 0);
  toolbar->Hide();
  other->Release();
}

TEST_F(ManagerTest, HeadersAreRefreshedAndResetFromTheLastRegisteredToTheFirst) {
  std::vector<std::string> journal;
  KELTestStyleHeader* style = AddStyle();
  std::vector<KELTestHeader*> headers{style, Add("DrwBold"), Add("DrwItalic"), Add("DrwUnderline")};
  // One journal shared by all headers records the order across them, which separate call lists
  // could not show.
  for (KELTestHeader* h : headers) h->journal = &journal;
  toolbar->Show();
  // Keeps the entries that end in the given word. The size test comes first because the
  // subtraction would wrap around for a shorter entry.
  auto only = [&journal](const std::string& what) {
    std::vector<std::string> out;
    for (const std::string& j : journal)
      if (j.size() > what.size() && j.compare(j.size() - what.size(), what.size(), what) == 0) out.push_back(j);
    return out;
  };

  journal.clear();
  layout->PropertiesModified();
  // The style header first and apart, then every identifier from the last registered, then the
  // style header with the whole work list.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"DrwStyle reset", "DrwStyle mode0", "DrwStyle update", "DrwUnderline mode0",
                                      "DrwUnderline update", "DrwItalic mode0", "DrwItalic update", "DrwBold mode0",
                                      "DrwBold update", "DrwStyle mode0", "DrwStyle update", "DrwStyle update"}));

  journal.clear();
  // Here the style header is reset last, as the first registered; after the property change above
  // it was the only one reset, and came first.
  editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
  EXPECT_EQ(only("reset"),
            (std::vector<std::string>{"DrwUnderline reset", "DrwItalic reset", "DrwBold reset", "DrwStyle reset"}));
  // The headers live until TearDown but the journal ends with this test, so the pointers have to
  // be cleared.
  for (KELTestHeader* h : headers) h->journal = nullptr;
}

TEST_F(ManagerTest, KnownIdentifierRefreshesNothingAndANewOneGetsTheStyleStep) {
  struct Case {
    // When this is set, the style header is only shown and not updated as a new identifier
    // registers.
    unsigned char creationWithoutStyle;
    std::vector<std::string> styleCalls;
  };
  const Case cases[] = {{0, {"show", "update"}}, {1, {"show"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.creationWithoutStyle));
    KELTestStyleHeader* style = AddStyle();
    KELTestHeader* bold = Add("DrwBold");
    // Italic stays outside the toolbar, otherwise Show would register it and AddHeaderId below
    // would meet a known identifier.
    auto* italic = Keep(new KELTestHeader("DrwItalic"), false);
    toolbar->Show();
    style->creationWithoutStyle = c.creationWithoutStyle;
    ClearCalls({style, bold, italic});
    KELDrwPropTbManagerImpl* manager = Manager();

    // The return value is the number of registered identifiers: 2 for the style and bold headers,
    // unchanged by a known identifier, 3 with italic, and 2 again however often italic is removed.
    EXPECT_EQ(manager->AddHeaderId("DrwBold"), 2);
    EXPECT_TRUE(style->calls.empty());
    EXPECT_TRUE(bold->calls.empty());

    EXPECT_EQ(manager->AddHeaderId("DrwItalic"), 3);
    EXPECT_EQ(italic->calls, (std::vector<std::string>{"mode0", "update"}));
    EXPECT_EQ(style->calls, c.styleCalls);
    EXPECT_TRUE(bold->calls.empty());
    EXPECT_EQ(manager->RemoveHeaderId("DrwItalic"), 2);
    EXPECT_EQ(manager->RemoveHeaderId("DrwItalic"), 2);
    toolbar->Hide();
    Drop({style, bold, italic});
  }
}

TEST_F(ManagerTest, CommandsDriveTheWorkListOnlyOnceFollowingStopped) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELIDrwPropTBManager_var automation = Automation();
  KELDrwElement* selected = Text("selected");
  KELDrwElement* created = Text("created", true);
  // Taken before anything is handed over, so the counts below show how many holders the object
  // gained and that all let go after ClearObjects.
  const unsigned long base = created->GetRefCount();
  Select({selected});
  int following = -1;
  EXPECT_EQ(automation->GetFollowingSelection(following), S_OK);
  EXPECT_EQ(following, 1);

  // While the selection is followed, the command's calls fail and change nothing. The manager's
  // own ClearObjects answers S_OK in the same state but leaves the selected text in place, so its
  // result does not tell that the list was emptied.
  EXPECT_EQ(automation->AddObject(Id(created), 1), E_FAIL);
  EXPECT_EQ(automation->RemoveObject(Id(selected), 1), E_FAIL);
  EXPECT_EQ(automation->ClearObjects(), E_FAIL);
  EXPECT_EQ(Manager()->ClearObjects(), S_OK);
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({selected}));
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({selected}));

  // Stopping the following empties the manager's list at once; the command starts with nothing.
  EXPECT_EQ(automation->FollowSelection(0), S_OK);
  EXPECT_EQ(automation->GetFollowingSelection(following), S_OK);
  EXPECT_EQ(following, 0);
  EXPECT_TRUE(Manager()->GetWorkList().IsEmpty());
  bold->calls.clear();
  EXPECT_EQ(automation->AddObject(Id(created), 1), S_OK);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({created}));
  EXPECT_EQ(bold->GetMode(), 1);
  EXPECT_EQ(bold->calls, (std::vector<std::string>{"mode1", "update"}));
  EXPECT_EQ(bold->boldCount, 1);
  // The manager's, the header's and that of the host graphic toolbar's path (no drafting colour header).
  EXPECT_EQ(created->GetRefCount(), base + 3);

  // An object that reports itself null is refused with the same answer as a null pointer, before
  // it enters the work list.
  KELDrwElement* null = Text("null");
  KELDrwFaults(null).SetReportsNull(true);
  EXPECT_EQ(automation->AddObject(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(automation->AddObject(Id(null), 1), E_INVALIDARG);
  EXPECT_EQ(automation->RemoveObject(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(automation->FollowSelection(7), E_FAIL);

  // Without refresh the headers keep what they had; selection changes go unobserved.
  EXPECT_EQ(automation->AddObject(Id(created), 0), S_OK);
  Select({Text("later")});
  // The manager keeps the second hand-over as an entry of its own, so the object is listed twice
  // there, while bold still shows the list of its last refresh. The text selected meanwhile
  // appears in neither.
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({created, created}));
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({created}));

  EXPECT_EQ(automation->ClearObjects(), S_OK);
  EXPECT_TRUE(Manager()->GetWorkList().IsEmpty());
  EXPECT_EQ(bold->GetWorkListSize(), 0);
  EXPECT_EQ(created->GetRefCount(), base);

  EXPECT_EQ(automation->FollowSelection(1), S_OK);
  // Following again takes in the whole present selection, the text selected at first and the one
  // selected while nobody followed, in mode 0.
  EXPECT_EQ(Manager()->GetWorkList().Size(), 2);
  EXPECT_EQ(bold->GetMode(), 0);
}

// Where the drafting graphic toolbar is not shown, the host's graphic toolbar shows a command's
// objects, whether a property toolbar manager runs or not.
TEST_F(ManagerTest, CommandObjectsReachTheHostGraphicToolbarWhereNoDraftingColourHeaderIsShown) {
  KELGraphicPropertiesToolbarManager* host = KELGraphicPropertiesToolbarManager::GetManager();
  KELIDrwPropTBManager_var automation = Automation();
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "curve");
  curve->Graphic().lineType = 4;
  // No property toolbar at all: the command still gets its object shown and taken back.
  EXPECT_EQ(automation->AddObject(Id(curve), 1), E_FAIL);
  ASSERT_EQ(host->GetElementCount(), 1);
  unsigned int line = 0;
  int state = 0;
  host->GetLineType(line, state, 1);
  EXPECT_EQ(line, 4u);
  EXPECT_EQ(state, 8);
  EXPECT_EQ(automation->RemoveObject(Id(curve), 1), E_FAIL);
  EXPECT_EQ(host->GetElementCount(), 0);
  EXPECT_EQ(automation->AddObject(Id(curve), 0), E_FAIL);
  EXPECT_EQ(automation->ClearObjects(), E_FAIL);
  EXPECT_EQ(host->GetElementCount(), 0);

  // A text toolbar driven by the command: both show the object.
  Add("DrwBold");
  toolbar->Show();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  // Bold takes no curves, but the object still enters the manager's list, and the host toolbar
  // shows it next to that.
  EXPECT_EQ(automation->AddObject(Id(curve), 1), S_OK);
  EXPECT_EQ(host->GetElementCount(), 1);
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({curve}));
  EXPECT_EQ(automation->ClearObjects(), S_OK);
  EXPECT_EQ(host->GetElementCount(), 0);

  // Neither a removed object nor a refused script is handed over.
  KELDrwElement* null = Make(KELDrwElementKind::Curve, "null");
  KELDrwFaults(null).SetReportsNull(true);
  EXPECT_EQ(automation->AddObject(Id(null), 1), E_INVALIDARG);
  // The player flag belongs to the host and not to this test's objects, so it is switched off
  // straight after the refused call; left on, the next AddObject would be refused too.
  KELFrmAutomation::SetMacroPlayerOn(true);
  EXPECT_EQ(automation->AddObject(Id(curve), 1), E_ACCESSDENIED);
  KELFrmAutomation::SetMacroPlayerOn(false);
  EXPECT_EQ(host->GetElementCount(), 0);

  // The drafting colour header shown: the host toolbar is left alone.
  Add("DrwColor");
  EXPECT_EQ(automation->AddObject(Id(curve), 1), S_OK);
  EXPECT_EQ(host->GetElementCount(), 0);
}

TEST_F(ManagerTest, UIActiveObjectChangeResetsOnceUnlessACommandIsRunning) {
  struct Case {
    const char* what;
    // The command is made only when its case runs, after the toolbar is shown. A null result
    // leaves the editor's default command active.
    std::function<KELCommand*()> command;  // null: the default command
    int resets;
  };
  const Case cases[] = {
      {"default command", [] { return nullptr; }, 1},
      {"selection command", [] { return new KELSelect("SelectTrap"); }, 1},
      {"default command started anew", [] { return new KELCommand(nullptr, "FrmDefaultCommandInitializer"); }, 1},
      {"creation command", [] { return new KELCommand(nullptr, "CreateLine"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELTestStyleHeader* style = AddStyle();
    KELTestHeader* bold = Add("DrwBold");
    toolbar->Show();
    // The selector holds its own reference once the command is active, so the creating one is
    // released here.
    if (KELCommand* command = c.command()) {
      editor->GetCommandSelector()->SetActiveCommand(command);
      command->Release();
    }
    ClearCalls({style, bold});
    bold->resets = style->resets = 0;

    // A selection command and a default command started anew do not count as a running command and
    // let the reset through; CreateLine holds it back.
    editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
    EXPECT_EQ(bold->resets, c.resets);
    EXPECT_EQ(style->resets, c.resets);
    if (c.resets) {
      EXPECT_EQ(style->calls, (std::vector<std::string>{"reset", "show", "update"}));
    }
    // Once only, whether it acted or not.
    editor->GetCommandSelector()->EndActiveCommand();
    editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
    EXPECT_EQ(bold->resets, c.resets);
    toolbar->Hide();
    Drop({style, bold});
  }
}

TEST_F(ManagerTest, UIActiveObjectChangeOfAnotherEditorIsReported) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  auto* other = new KELDocument("Other");
  // Another editor made current without a window activation: the manager still follows the first.
  layout->SetCallbackManagerAvailable(false);
  layout->OpenEditor(other);
  layout->SetCallbackManagerAvailable(true);
  bold->resets = 0;
  KELDiagnostics::Clear();
  editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
  EXPECT_EQ(Reports("BOOL IS FALSE"), 1);
  EXPECT_EQ(bold->resets, 0);
  toolbar->Hide();
  other->Release();
}

TEST_F(ManagerTest, ActivatingTheWindowOfAnotherDrawingFollowsItsEditor) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELDrwElement* here = Text("here");
  Select({here});
  auto* other = new KELDocument("Other");
  // The manager moves over within this call, without the toolbar being hidden and shown; the list
  // is empty because nothing is selected in the new editor yet.
  KELFrmEditor* second = layout->OpenEditor(other);  // its window becomes the active one
  EXPECT_EQ(Manager()->GetEditor(), second);
  EXPECT_EQ(bold->GetWorkListSize(), 0);
  KELDrwElement* there = other->CreateElement(KELDrwElementKind::Text, "there");
  there->Text().bold = 1;
  second->GetCSO()->AddElement(KELBaseUnknown_var::Adopt(other->MakePath(there)));
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({there}));
  EXPECT_EQ(bold->boldCount, 1);
  // Its UI-active object is followed, the first editor's no longer.
  EXPECT_EQ(editor->GetCallbackManager()->CountCallbacks(), 0);
  EXPECT_EQ(editor->GetCSO()->GetCallbackManager()->CountCallbacks(), 0);
  bold->resets = 0;
  KELDiagnostics::Clear();
  second->SetUIActiveObject(other->GetDrawing()->AsUnknown());
  EXPECT_EQ(bold->resets, 1);
  EXPECT_EQ(Reports("BOOL IS FALSE"), 0);

  // Back to the first drawing: its selection is shown again, the second's changes reach nothing.
  layout->ActivateEditor(editor);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({here}));
  second->GetCSO()->Empty();
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({here}));
  EXPECT_EQ(second->GetCallbackManager()->CountCallbacks(), 0);
  EXPECT_EQ(second->GetCSO()->GetCallbackManager()->CountCallbacks(), 0);
  toolbar->Hide();
  EXPECT_EQ(editor->GetCallbackManager()->CountCallbacks(), 0);
  other->Release();
}

TEST_F(ManagerTest, RemovalsTakeTheFirstOccurrenceAndKeepTheOrder) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELIDrwPropTBManager_var automation = Automation();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  KELDrwElement* c = Text("c");
  KELDrwElement* stranger = Text("stranger");
  const unsigned long base = a->GetRefCount();
  // The manager then lists a, b, a, c while the header gets each object once. Removing a takes the
  // entry at the front first, so the second removal finds the one after b.
  for (KELDrwElement* e : {a, b, a, c}) ASSERT_EQ(automation->AddObject(Id(e), 1), S_OK);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({a, b, c}));

  struct Step {
    KELDrwElement* removed;
    std::vector<KELDrwElement*> left;
  };
  // Removing an object that was never added answers S_OK and leaves the list alone.
  const Step steps[] = {{a, {b, a, c}}, {stranger, {b, a, c}}, {a, {b, c}}, {c, {b}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.removed->GetName().str());
    EXPECT_EQ(automation->RemoveObject(Id(s.removed), 1), S_OK);
    std::vector<KELBaseUnknown*> left;
    for (KELDrwElement* e : s.left) left.push_back(Id(e));
    EXPECT_EQ(Objects(Manager()->GetWorkList()), left);
  }
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({b}));
  // After both entries of a are out, no reference may be left, neither on the removed objects nor
  // on the stranger that was only looked for.
  EXPECT_EQ(a->GetRefCount(), base);
  EXPECT_EQ(c->GetRefCount(), base);
  EXPECT_EQ(stranger->GetRefCount(), base);
}

TEST_F(ManagerTest, DeselectionTakesTheFirstOccurrenceAndKeepsTheOrder) {
  KELTestHeader* position = Add("DrwXPosition");
  toolbar->Show();
  KELDrwElement* f1 = nullptr;
  KELDrwElement* f2 = nullptr;
  KELDrwElement* view = ViewWithFrames(&f1, &f2);
  KELDrwElement* t = Text("t");
  KELDrwElement* u = Text("u");
  const unsigned long base = view->GetRefCount();
  // Both frames resolve to the same view, so the list holds it twice: view, t, view, u. The
  // position header gets it once, behind the texts.
  Select({f1, t, f2, u});
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({view, t, view, u}));
  EXPECT_EQ(Objects(position->GetWorkList()), Ids({t, u, view}));
  // Deselecting f1 takes the first view entry out, leaving the one f2 brought. Were all entries of
  // the view removed, the header would lose a view whose second frame is still selected.
  Deselect({f1});
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({t, view, u}));
  Deselect({t});
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({view, u}));
  Deselect({f2});
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({u}));
  EXPECT_EQ(Objects(position->GetWorkList()), Ids({u}));
  EXPECT_EQ(view->GetRefCount(), base);
  editor->GetCSO()->Empty();
  EXPECT_TRUE(Manager()->GetWorkList().IsEmpty());
  EXPECT_EQ(position->GetWorkListSize(), 0);
}

TEST_F(ManagerTest, SelectedPathsStandForTheirObjects) {
  struct Case {
    const char* what;
    bool drawingIsDrawing;  // the root of the paths offers the drawing interface
    bool graphicHeader;     // a colour header exists (not shown)
    bool bareLeaf;          // the leaf offers nothing; a curve is its father
    bool expectCurve;
  };
  // A bare leaf gives way to the curve above it only where graphic attributes matter, that is when
  // the drawing offers its interface or a colour header exists. Without either, not even the curve
  // itself counts.
  const Case cases[] = {
      {"bare leaf in a drawing", true, false, true, true},
      {"bare leaf, graphic header", false, true, true, true},
      {"bare leaf, no graphic context", false, false, true, false},
      {"curve, no graphic context", false, false, false, false},
      {"curve, graphic header", false, true, false, true},
  };
  for (bool atStart : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (atStart ? " (at start)" : " (incremental)"));
      KELTestHeader* bold = Add("DrwBold");
      KELTestHeader* color = c.graphicHeader ? Keep(new KELTestHeader("DrwColor"), false) : nullptr;
      if (c.drawingIsDrawing) document->GetDrawing()->Offer(KELDrwOffersDrawing);
      else KELDrwFaults(document->GetDrawing()).Withdraw(KELDrwOffersDrawing);
      KELDrwElement* curve = Make(KELDrwElementKind::Curve, "curve");
      KELDrwElement* leaf = curve;
      if (c.bareLeaf) {
        leaf = Make(KELDrwElementKind::Text, "bare", curve);
        KELDrwFaults(leaf).Withdraw(KELDrwOffersText | KELDrwOffersAnnotation);
      }
      // Selecting before or after Show runs the same paths through the two ways they are read,
      // once when following starts and once as a selection change.
      if (atStart) Select({leaf});
      toolbar->Show();
      if (!atStart) Select({leaf});
      EXPECT_EQ(Objects(Manager()->GetWorkList()), c.expectCurve ? Ids({curve}) : std::vector<KELBaseUnknown*>{});
      editor->GetCSO()->Empty();
      toolbar->Hide();
      Drop({bold});
      if (color) Drop({color});
    }
  }
  // The last cases withdraw the drawing's interface, so it is offered again.
  document->GetDrawing()->Offer(KELDrwOffersDrawing);
}

TEST_F(ManagerTest, ViewFramesStandForTheirViews) {
  for (bool atStart : {false, true}) {
    SCOPED_TRACE(atStart);
    KELTestHeader* position = Add("DrwXPosition");
    KELDrwElement* inView = nullptr;
    KELDrwElement* view = ViewWithFrames(&inView, nullptr);
    KELDrwElement* loose = Make(KELDrwElementKind::ViewFrame, "loose");
    if (atStart) Select({inView, loose});
    toolbar->Show();
    if (!atStart) Select({inView, loose});
    // The frame in a view is replaced by the view, while the loose one has no view above it and
    // stands for itself; the order of selection is kept.
    EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({view, loose}));
    EXPECT_EQ(Objects(position->GetWorkList()), Ids({view, loose}));
    editor->GetCSO()->Empty();
    toolbar->Hide();
    Drop({position});
  }
}

TEST_F(ManagerTest, ElementsOfTheSelectionThatAreNoPathsAreReportedAndSkipped) {
  // First registered, so that it is the header the start of the following dispatches to; the
  // style header spares the report of its absence on every refresh.
  KELTestHeader* bold = Add("DrwBold");
  AddStyle();
  KELDrwElement* t = Text("t");
  KELDrwElement* loose = Text("loose");
  Select({t});
  // Puts the element itself into the selection, where paths are expected; the diagnostics are
  // cleared afterwards so that only the start of the following is counted.
  editor->GetCSO()->AddElement(Id(loose));
  KELDiagnostics::Clear();
  toolbar->Show();
  EXPECT_EQ(Reports("ON POINTER "), 1);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({t}));
  KELDiagnostics::Clear();
  // Taking the stray element out goes through the same check and is reported once more, without
  // disturbing the text.
  editor->GetCSO()->RemoveElement(Id(loose));
  EXPECT_EQ(Reports("ON POINTER "), 1);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({t}));
  toolbar->Hide();
}

TEST_F(ManagerTest, DimensionSystemsGiveTheirDimensionsToTheDimensionHeaders) {
  KELTestHeader* dimLine = Add("DrwDimLine");
  KELTestHeader* thickness = Add("DrwThickness");
  KELTestStyleHeader* style = AddStyle();
  toolbar->Show();
  KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "system");
  KELDrwElement* d1 = Make(KELDrwElementKind::Dimension, "d1", system);
  KELDrwElement* d2 = Make(KELDrwElementKind::Dimension, "d2", system);
  system->AddDimension(d1);
  system->AddDimension(d2);
  const unsigned long base = d2->GetRefCount();
  KELIDrwPropTBManager_var automation = Automation();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  ASSERT_EQ(automation->AddObject(Id(d1), 0), S_OK);
  ASSERT_EQ(automation->AddObject(Id(system), 1), S_OK);

  // d1 was handed over directly and comes with the system as well, yet dimLine lists it once.
  // Thickness gets only the dimension given directly, and the style header gets the system itself,
  // not its parts.
  EXPECT_EQ(Objects(dimLine->GetWorkList()), Ids({d1, d2}));
  EXPECT_EQ(Objects(thickness->GetWorkList()), Ids({d1}));
  EXPECT_EQ(Objects(style->GetWorkList()), Ids({d1, system}));
  EXPECT_EQ(Objects(Manager()->GetTypeList(2)), Ids({d1, d2}));
  EXPECT_EQ(d2->GetRefCount(), base + 1);  // held by the header only
  // The dimension handed over itself taken out: the system still brings it.
  ASSERT_EQ(automation->RemoveObject(Id(d1), 0), S_OK);
  EXPECT_EQ(Objects(dimLine->GetWorkList()), Ids({d1, d2}));
  ASSERT_EQ(automation->AddObject(Id(d1), 0), S_OK);
  // The system taken out takes its dimensions along; the dimension handed over itself stays.
  ASSERT_EQ(automation->RemoveObject(Id(system), 1), S_OK);
  EXPECT_EQ(Objects(dimLine->GetWorkList()), Ids({d1}));
  // The reference on d2 came with the system and goes with it, without ClearObjects being needed.
  EXPECT_EQ(d2->GetRefCount(), base);
  ASSERT_EQ(automation->ClearObjects(), S_OK);
  EXPECT_EQ(d2->GetRefCount(), base);
}

TEST_F(ManagerTest, LongRemovalsTakeWhatLeftOutOfEveryListAndKeepTheRest) {
  KELTestHeader* bold = Add("DrwBold");
  KELTestHeader* dimLine = Add("DrwDimLine");
  KELTestHeader* thickness = Add("DrwThickness");
  toolbar->Show();
  std::vector<KELDrwElement*> texts, curves, dims, all, removed;
  // Twelve objects of each kind, of which the odd ones leave later: 18 removals in a single
  // change, 6 in each kind.
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    texts.push_back(Text(("t" + n).c_str()));
    curves.push_back(Make(KELDrwElementKind::Curve, ("c" + n).c_str()));
    dims.push_back(Make(KELDrwElementKind::Dimension, ("d" + n).c_str()));
    for (KELDrwElement* e : {texts.back(), curves.back(), dims.back()}) {
      all.push_back(e);
      if (i % 2) removed.push_back(e);
    }
  }
  auto paths = [&](const std::vector<KELDrwElement*>& elements) {
    KELListValKELBaseUnknown_var out;
    for (KELDrwElement* e : elements) out.Append(KELBaseUnknown_var::Adopt(document->MakePath(e)));
    return out;
  };
  // Parity 0 gives the even elements, 1 the odd ones and a negative value all of them.
  auto ids = [](const std::vector<KELDrwElement*>& elements, int parity) {
    std::vector<KELBaseUnknown*> out;
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (parity < 0 || static_cast<int>(i % 2) == parity) out.push_back(elements[i]->AsUnknown());
    return out;
  };
  auto join = [](std::vector<KELBaseUnknown*> a, const std::vector<KELBaseUnknown*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const unsigned long textBase = texts[1]->GetRefCount(), dimBase = dims[1]->GetRefCount();
  KELCSO* cso = editor->GetCSO();
  cso->AddElements(paths(all));
  ASSERT_EQ(Objects(dimLine->GetWorkList()), ids(dims, -1));

  // One change of more than a few objects: every other object of each kind.
  Deselect(removed);
  EXPECT_EQ(Objects(bold->GetWorkList()), ids(texts, 0));
  EXPECT_EQ(Objects(dimLine->GetWorkList()), ids(dims, 0));
  // The thickness header's list has a dimension segment followed by a line segment, and both must
  // have lost their odd objects without mixing.
  EXPECT_EQ(Objects(thickness->GetWorkList()), join(ids(dims, 0), ids(curves, 0)));
  EXPECT_EQ(texts[1]->GetRefCount(), textBase);
  EXPECT_EQ(dims[1]->GetRefCount(), dimBase);

  // Taken back in one change: each once, after those that stayed, in its segment.
  cso->AddElements(paths(removed));
  // Objects taken back go to the end of their own kind: texts 0, 2 and so on to 10, then 1, 3 and
  // so on to 11. In the thickness list the odd dimensions therefore stand before the even curves.
  EXPECT_EQ(Objects(bold->GetWorkList()), join(ids(texts, 0), ids(texts, 1)));
  EXPECT_EQ(Objects(thickness->GetWorkList()),
            join(join(ids(dims, 0), ids(dims, 1)), join(ids(curves, 0), ids(curves, 1))));
  EXPECT_EQ(Objects(dimLine->GetWorkList()), join(ids(dims, 0), ids(dims, 1)));
  cso->Empty();
  EXPECT_EQ(texts[1]->GetRefCount(), textBase);
}

TEST_F(ManagerTest, ObjectsThatReportThemselvesNullAreLeftOutAsObjectsWithoutTheInterface) {
  KELTestHeader* bold = Add("DrwBold");
  KELTestHeader* dimLine = Add("DrwDimLine");
  KELTestStyleHeader* style = AddStyle();
  toolbar->Show();
  KELDrwElement* live = Text("live");
  KELDrwElement* deleted = Text("deleted");

  // Selected while deleted.
  KELDrwFaults(deleted).SetReportsNull(true);
  Select({deleted, live});
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({live}));
  EXPECT_EQ(Objects(style->GetWorkList()), Ids({live}));
  // Brought back (an undone deletion): a change of properties takes it in again.
  KELDrwFaults(deleted).SetReportsNull(false);
  // The manager kept the object in its list while it reported itself null, so on its return it
  // takes its old place ahead of live and not the end.
  layout->PropertiesModified();
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({deleted, live}));
  EXPECT_EQ(Objects(style->GetWorkList()), Ids({deleted, live}));

  // Deleted while selected: the next refresh leaves it out.
  editor->GetCSO()->Empty();
  KELDrwFaults(deleted).SetReportsNull(false);
  Select({deleted, live});
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({deleted, live}));
  KELDrwFaults(deleted).SetReportsNull(true);
  // The property change makes the manager sort its list again, and the null object is passed over
  // for both headers, the style header included.
  layout->PropertiesModified();
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({live}));
  EXPECT_EQ(Objects(style->GetWorkList()), Ids({live}));
  EXPECT_EQ(Manager()->GetWorkList().Size(), 2);  // still selected: its removal finds it
  Deselect({deleted});
  EXPECT_EQ(Objects(Manager()->GetWorkList()), Ids({live}));

  // A deleted dimension of a system handed over by a command.
  editor->GetCSO()->Empty();
  KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "system");
  KELDrwElement* d1 = Make(KELDrwElementKind::Dimension, "d1", system);
  KELDrwElement* d2 = Make(KELDrwElementKind::Dimension, "d2", system);
  system->AddDimension(d1);
  system->AddDimension(d2);
  KELDrwFaults(d2).SetReportsNull(true);
  KELIDrwPropTBManager_var automation = Automation();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  ASSERT_EQ(automation->AddObject(Id(system), 1), S_OK);
  // d2 is skipped though the system still lists it; the system itself does not report null and so
  // still brings d1.
  EXPECT_EQ(Objects(dimLine->GetWorkList()), Ids({d1}));
  ASSERT_EQ(automation->ClearObjects(), S_OK);
}

TEST_F(ManagerTest, StandardRefreshKindsResetTheHeadersPropagateTheStyleAndShowTheObjectsAgain) {
  struct Case {
    const char* what;
    int kind;
    int wksType;
    const char* selectedType;
    std::vector<std::string> styleCalls;
  };
  // Kind 1 passes the selected standard and type on. When no type is selected, the header is shown
  // first and asked again, and what it then answers is propagated even with the type still empty.
  // Kind 2 propagates only for workshop type 2. In every row the style header ends with two
  // updates.
  const Case cases[] = {
      {"kind 1",
       1,
       0,
       "Text",
       {"reset", "mode0", "update", "reset", "selected", "propagate Std1/Text", "mode0", "update", "update"}},
      {"kind 1, no style type shown",
       1,
       0,
       "",
       {"reset", "mode0", "update", "reset", "selected", "show", "selected", "propagate Std1/", "mode0", "update",
        "update"}},
      {"kind 2", 2, 0, "Text", {"reset", "mode0", "update", "reset", "mode0", "update", "update"}},
      {"kind 2 in workshop context 2",
       2,
       2,
       "Text",
       {"reset", "mode0", "update", "reset", "selected", "propagate Std1/Text", "mode0", "update", "update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELTestStyleHeader* style = AddStyle(c.wksType);
    KELTestHeader* bold = Add("DrwBold");
    toolbar->Show();
    style->selectedName = "Std1";
    style->selectedType = c.selectedType;
    ClearCalls({style, bold});
    KELDiagnostics::Clear();

    EXPECT_EQ(Manager()->RefreshHeaders(c.kind), S_OK);
    EXPECT_EQ(style->calls, c.styleCalls);
    // Reset to the new standard's defaults, then its objects shown again.
    EXPECT_EQ(bold->calls, (std::vector<std::string>{"reset", "mode0", "update"}));
    EXPECT_TRUE(KELDiagnostics::Assertions().empty());
    toolbar->Hide();
    Drop({style, bold});
  }
}

TEST_F(ManagerTest, WindowActivationAndPropertyDialogRefreshTheHeaders) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELDrwElement* t = Text("t");
  Select({t});
  EXPECT_EQ(bold->boldCount, 0);

  // The property dialog changed the text behind the toolbar's back.
  t->Text().bold = 1;
  layout->PropertiesModified();
  EXPECT_EQ(bold->boldCount, 1);

  // Activating the window takes the toolbars back to the selection.
  KELIDrwPropTBManager_var automation = Automation();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  KELDrwElement* created = Text("created");
  ASSERT_EQ(automation->AddObject(Id(created), 1), S_OK);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({created}));
  EXPECT_EQ(bold->GetMode(), 1);
  // Activating the window that is already current still switches the following back on, drops the
  // command's object and returns the mode to 0.
  layout->ActivateEditor(editor);
  int following = 0;
  automation->GetFollowingSelection(following);
  EXPECT_EQ(following, 1);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({t}));
  EXPECT_EQ(bold->GetMode(), 0);
  // Activated again while following: still one subscription, one refresh per selection change.
  layout->ActivateEditor(editor);
  EXPECT_EQ(editor->GetCSO()->GetCallbackManager()->CountCallbacks(), 1);
  // A second subscription would refresh the header twice for one deselection, which the count of
  // updates would show.
  const int before = bold->updates;
  Deselect({t});
  EXPECT_EQ(bold->updates, before + 1);

  // Gone with the last toolbar: the notifications reach nothing.
  toolbar->Hide();
  const int updates = bold->updates;
  layout->PropertiesModified();
  layout->ActivateEditor(editor);
  EXPECT_EQ(bold->updates, updates);
  EXPECT_EQ(Manager(), nullptr);
}

TEST_F(ManagerTest, HeaderLookUpsCheckTheClass) {
  KELTestHeader* bold = Add("DrwBold");
  // This one carries a known identifier but is not a properties header, and it is found without
  // being in the toolbar.
  auto* plain = new KELCommandHeader("DrwItalic", "SomeCommand");
  toolbar->Show();
  KELDrwPropTbManagerImpl* manager = Manager();
  struct Case {
    const char* className;
    const char* id;
    KELCommandHeader* expected;
    int reports;
  };
  // The class test accepts base classes: a KELTestHeader is also found as KELDrwPropertiesHeader.
  // A wrong class and an unknown identifier both give null silently; only a null class name is
  // reported.
  const Case cases[] = {
      {"KELDrwPropertiesHeader", "DrwBold", bold, 0},
      {"KELTestHeader", "DrwBold", bold, 0},
      {"KELDrwHeaderStyleR11", "DrwBold", nullptr, 0},
      {"KELDrwPropertiesHeader", "DrwItalic", nullptr, 0},
      {"KELCommandHeader", "DrwItalic", plain, 0},
      {"KELDrwPropertiesHeader", "DrwMissing", nullptr, 0},
      {nullptr, "DrwBold", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.className ? c.className : "null") << " " << c.id);
    KELDiagnostics::Clear();
    EXPECT_EQ(manager->FindHeader(c.className, c.id), c.expected);
    EXPECT_EQ(static_cast<int>(KELDiagnostics::Assertions().size()), c.reports);
  }

  KELDiagnostics::Clear();
  // A toolbar without a style header has no styles; nothing is broken.
  EXPECT_EQ(manager->HasStyles(), 0);
  EXPECT_EQ(Reports("ON POINTER "), 0);
  // The style header only has to exist to be asked; both flag values are tried so that a fixed
  // answer cannot pass.
  KELTestStyleHeader* style = Keep(new KELTestStyleHeader(), false);
  for (unsigned char flag : {0, 1}) {
    style->hasStyles = flag;
    EXPECT_EQ(manager->HasStyles(), flag);
  }
  // Not in _owned, so its creation reference is returned here.
  plain->Release();
}

// ---- the automation extension ----

class AutomationTest : public ManagerTest {};

TEST_F(AutomationTest, ScriptsWithoutRecorderAreRefused) {
  KELTestStyleHeader* style = AddStyle();
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  // Set to 1 so that the 0 answered during the refusal can only come from the refusal, and the 1
  // at the end from the header.
  style->creationWithoutStyle = 1;
  KELIDrwPropTBManager_var a = Automation();
  KELDrwElement* t = Text("t");
  int flag = 0;
  KELUnicodeString type, name;
  KELIDrwTextProperties* text = nullptr;
  using Op = std::function<HRESULT()>;
  // Each operation is wrapped in a function, so that one loop can check them all in both contexts;
  // a new operation that such scripts may not use belongs in this table.
  const std::pair<const char*, Op> ops[] = {
      {"FollowSelection", [&] { return a->FollowSelection(0); }},
      {"GetFollowingSelection", [&] { return a->GetFollowingSelection(flag); }},
      {"Refresh", [&] { return a->Refresh(1); }},
      {"SetUndoSuppression", [&] { return a->SetUndoSuppression(1); }},
      {"GetUndoSuppression", [&] { return a->GetUndoSuppression(flag); }},
      {"ClearObjects", [&] { return a->ClearObjects(); }},
      {"AddObject", [&] { return a->AddObject(Id(t), 1); }},
      {"RemoveObject", [&] { return a->RemoveObject(Id(t), 1); }},
      {"GetTextProperties", [&] { return a->GetTextProperties(&text); }},
      {"GetTextProperties2", [&] { return a->GetTextProperties2(&text); }},
      {"RestrictStylesToTypeAndNames", [&] { return a->RestrictStylesToTypeAndNames("Text", {}, 0); }},
      {"RestrictStylesToTypes", [&] { return a->RestrictStylesToTypes({}, "", 0); }},
      {"RestrictStylesToType", [&] { return a->RestrictStylesToType("Text", "", 0); }},
      {"GetSelectedStyle", [&] { return a->GetSelectedStyle(type, name); }},
      {"GetCurrentStyleName", [&] { return a->GetCurrentStyleName("Text", name); }},
      // The refusal comes before any look at the arguments.
      {"ApplyTextPropertiesTo", [&] { return a->ApplyTextPropertiesTo(nullptr, 0, 0); }},
      {"ApplyTextProperties", [&] { return a->ApplyTextProperties(Id(t), 1, 1); }},
      {"ApplyStoredTextPropertiesTo", [&] { return a->ApplyStoredTextPropertiesTo(nullptr, 0, 0); }},
      {"ApplyStoredTextProperties", [&] { return a->ApplyStoredTextProperties(Id(t), 1, 1); }},
      {"ApplyDimPropertiesTo", [&] { return a->ApplyDimPropertiesTo(nullptr, 0, 0); }},
      {"ApplyDimProperties", [&] { return a->ApplyDimProperties(Id(t), 1, 1); }},
      {"ApplyStoredDimPropertiesTo", [&] { return a->ApplyStoredDimPropertiesTo(nullptr, 0, 0); }},
      {"ApplyStoredDimProperties", [&] { return a->ApplyStoredDimProperties(Id(t), 1, 1); }},
      {"GetPatternIndex",
       [&] {
         unsigned int i = 0;
         return a->GetPatternIndex(i);
       }},
      {"ApplyPatternTo", [&] { return a->ApplyPatternTo(nullptr, 0); }},
      {"ApplyPattern", [&] { return a->ApplyPattern(Id(t), 1); }},
      {"ApplyStoredPatternTo", [&] { return a->ApplyStoredPatternTo(nullptr, 0); }},
      {"ApplyStoredPattern", [&] { return a->ApplyStoredPattern(Id(t), 1); }},
      {"ApplyVisPropertiesTo", [&] { return a->ApplyVisPropertiesTo(nullptr, 3, 11, 0); }},
      {"ApplyVisProperties", [&] { return a->ApplyVisProperties(Id(t), 3, 11, 1); }},
      {"ApplyStoredVisPropertiesTo", [&] { return a->ApplyStoredVisPropertiesTo(nullptr, 3, 11, 0); }},
      {"ApplyStoredVisProperties", [&] { return a->ApplyStoredVisProperties(Id(t), 3, 11, 1); }},
      {"FillVisPropertiesValues",
       [&] {
         KELVisPropertiesValues v;
         return a->FillVisPropertiesValues(v, 11);
       }},
      {"FillStoredVisPropertiesValues",
       [&] {
         KELVisPropertiesValues v;
         return a->FillStoredVisPropertiesValues(v, 11);
       }},
      {"GetPrecision",
       [&] {
         double p = 1;
         return a->GetPrecision(p);
       }},
  };
  struct Context {
    bool fromDocument, player;
  };
  // Either condition is enough for the refusal: a macro player running, or a script that comes
  // from a document. Only one is set at a time.
  for (Context ctx : {Context{false, true}, Context{true, false}}) {
    KELFrmAutomation::SetScriptFromDocument(ctx.fromDocument);
    KELFrmAutomation::SetMacroPlayerOn(ctx.player);
    ClearCalls({style, bold});
    for (const auto& [what, op] : ops) {
      SCOPED_TRACE(what);
      EXPECT_EQ(op(), E_ACCESSDENIED);
    }
    EXPECT_EQ(a->IsCreationWithoutStyle(), 0);
    EXPECT_EQ(a->UsesStyleForCreation(), 0);  // not subject to the refusal
    EXPECT_TRUE(style->calls.empty());
    EXPECT_TRUE(bold->calls.empty());
    // The following and undo states are read from the manager itself, because the automation
    // interface refuses to tell. Following still on and suppression still off show that no refused
    // call took effect halfway.
    Manager()->GetFollowingSelection(flag);
    EXPECT_EQ(flag, 1);
    Manager()->GetUndoSuppression(flag);
    EXPECT_EQ(flag, 0);
  }
  // Recording lifts the refusal.
  KELFrmAutomation::SetMacroRecorderOn(true);
  EXPECT_EQ(a->FollowSelection(0), S_OK);
  EXPECT_EQ(a->SetUndoSuppression(1), S_OK);
  EXPECT_EQ(a->GetUndoSuppression(flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a->IsCreationWithoutStyle(), 1);
}

TEST_F(AutomationTest, WithoutToolbarsMostOperationsFail) {
  KELIDrwPropTBManager_var a = Automation();
  KELDrwElement* t = Text("t");
  KELDrwElement* d = Make(KELDrwElementKind::Dimension, "d");
  KELDrwElement* shape = Make(KELDrwElementKind::Shape, "s");
  // The pattern made here is destroyed at the end of the statement; only the one the shape gives
  // back is used further on.
  shape->FillWith(std::make_unique<KELSolidPattern>(1, 2, 3).get());
  KELIDrwPattern_var pattern(static_cast<KELIDrwPattern*>(shape->GetPatternObject()));
  int flag = 0;
  KELUnicodeString type, name;
  KELIDrwTextProperties_var sentinel(Id(t));
  KELIDrwTextProperties* text = sentinel.get();  // must come back nulled
  const std::pair<const char*, std::function<HRESULT()>> ops[] = {
      {"FollowSelection", [&] { return a->FollowSelection(1); }},
      {"GetFollowingSelection", [&] { return a->GetFollowingSelection(flag); }},
      {"Refresh", [&] { return a->Refresh(0); }},
      {"SetUndoSuppression", [&] { return a->SetUndoSuppression(1); }},
      {"GetUndoSuppression", [&] { return a->GetUndoSuppression(flag); }},
      {"ClearObjects", [&] { return a->ClearObjects(); }},
      {"AddObject", [&] { return a->AddObject(Id(t), 1); }},
      {"RemoveObject", [&] { return a->RemoveObject(Id(t), 1); }},
      {"GetTextProperties", [&] { return a->GetTextProperties(&text); }},
      {"RestrictStylesToType", [&] { return a->RestrictStylesToType("Text", "", 0); }},
      {"GetSelectedStyle", [&] { return a->GetSelectedStyle(type, name); }},
      {"ApplyTextPropertiesTo", [&] { return a->ApplyTextPropertiesTo(sentinel.get(), 1, 1); }},
      {"ApplyStoredTextProperties", [&] { return a->ApplyStoredTextProperties(Id(t), 1, 1); }},
      {"ApplyDimProperties", [&] { return a->ApplyDimProperties(Id(d), 1, 1); }},
      {"ApplyStoredDimProperties", [&] { return a->ApplyStoredDimProperties(Id(d), 1, 1); }},
      {"GetPrecision",
       [&] {
         double p = 1;
         return a->GetPrecision(p);
       }},
      {"GetPatternIndex",
       [&] {
         unsigned int i = 1;
         return a->GetPatternIndex(i);
       }},
      {"ApplyStoredPatternTo", [&] { return a->ApplyStoredPatternTo(pattern.get(), 1); }},
  };
  for (const auto& [what, op] : ops) {
    SCOPED_TRACE(what);
    EXPECT_EQ(op(), E_FAIL);
  }
  EXPECT_EQ(text, nullptr);
  // These answer with a flag instead of a result code, so a missing manager cannot be told from
  // their values.
  EXPECT_EQ(a->UsesStyleForCreation(), 1);
  EXPECT_EQ(a->IsUserDefaultMode(), 0);
  EXPECT_EQ(a->IsCreationWithoutStyle(), 1);  // the host's graphic toolbar and the drafting option decide
  EXPECT_EQ(Manager(), nullptr);              // none was made on the way

  KELDiagnostics::Clear();
  // A null output pointer is a mistake of the caller and is answered with E_UNEXPECTED and a
  // report, unlike the plain E_FAIL for a missing manager.
  EXPECT_EQ(a->GetTextProperties(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Reports("ON POINTER "), 1);
}

TEST_F(AutomationTest, RefreshReloadsTheStyleOnlyAfterAStandardChange) {
  KELTestStyleHeader* style = AddStyle();
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  struct Case {
    int kind;
    bool reload;
    bool resets;
  };
  // Kinds 1 and 2 begin with a reload of the style header and reset bold before it is filled; kind
  // 0 only fills the headers again.
  for (Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, true}}) {
    SCOPED_TRACE(c.kind);
    ClearCalls({style, bold});
    EXPECT_EQ(Automation()->Refresh(c.kind), S_OK);
    EXPECT_FALSE(style->calls.empty());
    // The expectation above does not stop the test, and front() on an empty vector is undefined,
    // hence the guard.
    if (!style->calls.empty()) {
      EXPECT_EQ(style->calls.front() == "reload", c.reload);
    }
    const std::vector<std::string> expected =
        c.resets ? std::vector<std::string>{"reset", "mode0", "update"} : std::vector<std::string>{"mode0", "update"};
    EXPECT_EQ(bold->calls, expected);
  }
}

TEST_F(AutomationTest, StyleEntriesGoToTheStyleHeader) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELIDrwPropTBManager_var a = Automation();
  KELUnicodeString type, name;
  // A toolbar is shown but has no style header, which fails like no toolbar at all for the entries
  // that need one.
  EXPECT_EQ(a->RestrictStylesToTypeAndNames("Text", {}, 0), E_FAIL);
  EXPECT_EQ(a->GetCurrentStyleName("Text", name), E_FAIL);
  EXPECT_EQ(a->UsesStyleForCreation(), 1);
  toolbar->Hide();
  toolbar->RemoveHeader(bold);

  KELTestStyleHeader* style = AddStyle();
  toolbar->Show();
  style->selectedType = "Dimension";
  style->selectedName = "Std2";
  EXPECT_EQ(a->RestrictStylesToTypeAndNames("Text", {}, 0), S_OK);
  EXPECT_EQ(a->RestrictStylesToTypes({}, "", 0), S_OK);
  EXPECT_EQ(a->GetSelectedStyle(type, name), S_OK);
  EXPECT_EQ(type, KELUnicodeString("Dimension"));
  EXPECT_EQ(name, KELUnicodeString("Std2"));
  // Emptied first, because the call before has already left Std2 in it.
  name = "";
  EXPECT_EQ(a->GetCurrentStyleName("Text", name), S_OK);
  EXPECT_EQ(name, KELUnicodeString("Std2"));
  style->creationWithoutStyle = 1;
  // The two questions are opposites here: with creation without style set, one answers 0 and the
  // other 1.
  EXPECT_EQ(a->UsesStyleForCreation(), 0);
  EXPECT_EQ(a->IsCreationWithoutStyle(), 1);
}

TEST_F(ManagerTest, HeaderShownWhileObjectsAreSelectedSeesThem) {
  KELDrwElement* a = Text("a", true);
  KELDrwElement* b = Text("b", true);
  KELTestHeader* first = Add("DrwBold");
  toolbar->Show();
  Select({a, b});
  // A second toolbar shown now: its header registers after the selection was made.
  auto* later = new KELFrmToolbar("Later");
  auto* italic = Keep(new KELTestHeader("DrwItalic"), false);
  later->AddHeader(italic);
  // Showing the second toolbar registers italic with the running manager, which hands it the
  // present list in mode 0 without any selection change.
  later->Show();
  EXPECT_EQ(Objects(italic->GetWorkList()), (std::vector<KELBaseUnknown*>{Id(a), Id(b)}));
  EXPECT_EQ(italic->GetMode(), 0);
  EXPECT_EQ(italic->boldCount, 2);
  EXPECT_EQ(first->boldCount, 2);
  later->Release();
  KELHostIdle();
  toolbar->Hide();
  Drop({first, italic});
}

// The object a selected path stands for, by rule and kind of leaf: when following starts, the
// positioning rule comes first, a graphic element of the path stands in for a leaf without
// graphic attributes and pictures count only through the other interfaces.
TEST_F(ManagerTest, ThePathRuleGivesEachSelectedLeafItsObject) {
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "curve");
  KELDrwElement* view = Make(KELDrwElementKind::View, "view");
  struct Case {
    const char* what;
    KELDrwElement* leaf;
    bool graphic;  // a graphic header exists
    KELDrwElement* atStart;
    KELDrwElement* onChange;
  };
  KELDrwElement* text = Text("text");
  KELDrwElement* dimension = Make(KELDrwElementKind::Dimension, "dimension");
  KELDrwElement* picture = Make(KELDrwElementKind::Picture, "picture");
  KELDrwElement* frame = Make(KELDrwElementKind::ViewFrame, "frame", view);
  KELDrwElement* loose = Make(KELDrwElementKind::ViewFrame, "loose");
  KELDrwElement* textOnCurve = Make(KELDrwElementKind::Text, "textOnCurve", curve);
  KELDrwElement* pictureOnCurve = Make(KELDrwElementKind::Picture, "pictureOnCurve", curve);
  KELDrwElement* bare = Make(KELDrwElementKind::Text, "bare", curve);
  KELDrwFaults(bare).Withdraw(KELDrwOffersText | KELDrwOffersAnnotation);
  // The last two columns are the object at the start and on a change. A picture counts on a change
  // but not at the start; a text on a curve gives way to the curve only at the start and only with
  // a graphic header, and a bare leaf yields the curve under both rules once there is such a
  // header.
  const Case cases[] = {
      {"text", text, false, text, text},
      {"dimension", dimension, true, dimension, dimension},
      {"picture", picture, false, nullptr, picture},
      {"picture, graphic", picture, true, nullptr, picture},
      {"frame of a view", frame, false, view, view},
      {"loose frame", loose, false, loose, loose},
      {"curve", curve, false, nullptr, nullptr},
      {"curve, graphic", curve, true, curve, curve},
      {"text on a curve", textOnCurve, false, textOnCurve, textOnCurve},
      {"text on a curve, graphic", textOnCurve, true, curve, textOnCurve},
      {"picture on a curve, graphic", pictureOnCurve, true, curve, pictureOnCurve},
      {"bare leaf on a curve", bare, false, nullptr, nullptr},
      {"bare leaf on a curve, graphic", bare, true, curve, curve},
  };
  // The drawing itself makes no graphic context here: only the graphic headers do.
  KELDrwFaults(document->GetDrawing()).Withdraw(KELDrwOffersDrawing);
  for (const Case& c : cases) {
    for (KELDrwPathRule rule : {KELDrwPathRule::Start, KELDrwPathRule::Change}) {
      SCOPED_TRACE(testing::Message() << c.what << (rule == KELDrwPathRule::Start ? " (start)" : " (change)"));
      KELBaseUnknown_var path = KELBaseUnknown_var::Adopt(document->MakePath(c.leaf));
      // The rule is tested directly as a static function, without a toolbar or manager; the
      // returned object carries a reference that Adopt takes over.
      KELBaseUnknown_var object = KELBaseUnknown_var::Adopt(
          KELDrwPropTbManagerImpl::ObjectOfPath(static_cast<KELPathElement*>(path.get()), rule, c.graphic));
      KELDrwElement* expected = rule == KELDrwPathRule::Start ? c.atStart : c.onChange;
      EXPECT_EQ(object.get(), expected ? Id(expected) : nullptr);
    }
  }
  document->GetDrawing()->Offer(KELDrwOffersDrawing);
}

// Selection changes update the shared lists with what changed: the headers receive what a list
// made afresh would hold, in the same order, whichever way the change is applied (one by one for
// a few removals, in one pass for many), and every reference goes back.
TEST_F(ManagerTest, ChangedSelectionsGiveTheListsAFreshSortWouldGive) {
  KELTestHeader* bold = Add("DrwBold");
  KELTestHeader* italic = Add("DrwItalic");
  KELTestHeader* position = Add("DrwXPosition");
  toolbar->Show();
  std::vector<KELDrwElement*> texts;
  for (int i = 0; i < 60; ++i) texts.push_back(Text(("t" + std::to_string(i)).c_str(), i % 2 == 0));
  const unsigned long base = texts[0]->GetRefCount();
  // Every third index offers 20 of the 60 texts, so 40 stands for all of these; the counts run
  // from the few removals taken one by one to the many done in one pass.
  for (int removed : {1, 3, 17, 40}) {
    SCOPED_TRACE(removed);
    KELListValKELBaseUnknown_var all, gone;
    for (KELDrwElement* t : texts) all.Append(KELBaseUnknown_var::Adopt(document->MakePath(t)));
    editor->GetCSO()->AddElements(all);
    // Every third path from the second on, then the first again at the end.
    std::vector<KELBaseUnknown*> left;
    // The KEL list counts from 1 and the vector from 0, so text i is at all[i + 1]. What is not
    // removed is noted in order and is the list expected afterwards.
    for (int i = 0, n = 0; i < 60; ++i)
      if (i % 3 == 1 && n < removed) gone.Append(all[i + 1]), ++n;
      else left.push_back(Id(texts[static_cast<std::size_t>(i)]));
    editor->GetCSO()->RemoveElements(gone);
    EXPECT_EQ(Objects(Manager()->GetWorkList()), left);
    EXPECT_EQ(Objects(bold->GetWorkList()), left);
    EXPECT_EQ(Objects(italic->GetWorkList()), left);
    EXPECT_EQ(Objects(position->GetWorkList()), left);
    KELListValKELBaseUnknown_var again;
    // gone[1] is the path of text 1, the first one removed; selected again it goes to the end, not
    // back behind text 0.
    again.Append(gone[1]);
    editor->GetCSO()->AddElements(again);
    left.push_back(static_cast<KELPathElement*>(gone[1].get())->GetLeaf());
    EXPECT_EQ(Objects(bold->GetWorkList()), left);
    EXPECT_EQ(Objects(position->GetWorkList()), left);
    // The headers of a slot share one list, and lists holding the same objects share them: the
    // texts' and the placement's list hold one reference for all their headers.
    EXPECT_EQ(texts[0]->GetRefCount(), base + 3);  // its path, the manager, the texts and placement
    editor->GetCSO()->Empty();
    EXPECT_EQ(bold->GetWorkListSize(), 0);
  }
  // Four rounds of selecting, removing and emptying must leave no reference behind.
  EXPECT_EQ(texts[0]->GetRefCount(), base);
}

// A header shown while objects handed over without refresh are waiting gets them; the headers
// already shown keep what they had until the next refresh.
TEST_F(ManagerTest, AHeaderShownLaterSeesObjectsTheOthersWaitFor) {
  KELTestHeader* bold = Add("DrwBold");
  toolbar->Show();
  KELIDrwPropTBManager_var automation = Automation();
  ASSERT_EQ(automation->FollowSelection(0), S_OK);
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  ASSERT_EQ(automation->AddObject(Id(a), 1), S_OK);
  ASSERT_EQ(automation->AddObject(Id(b), 0), S_OK);
  KELTestHeader* italic = Keep(new KELTestHeader("DrwItalic"), false);
  auto* other = new KELFrmToolbar("Other");
  other->AddHeader(italic);
  other->Show();
  // Italic is filled from the manager's list, which has both; bold still holds the list of its
  // last refresh. The removal with refresh below brings both headers to b alone.
  EXPECT_EQ(Objects(italic->GetWorkList()), Ids({a, b}));
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({a}));
  ASSERT_EQ(automation->RemoveObject(Id(a), 1), S_OK);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({b}));
  EXPECT_EQ(Objects(italic->GetWorkList()), Ids({b}));
  ASSERT_EQ(automation->ClearObjects(), S_OK);
  other->Hide();
  other->Release();
}

// A selection change reads again the headers whose objects came or went; the others show what
// reading the same objects would show, unless the model changed since they read them. Headers
// without objects show their creation value and are always refreshed.
TEST_F(ManagerTest, ASelectionChangeReadsAgainOnlyHeadersWhoseObjectsChangedUnlessTheModelChanged) {
  KELTestHeader* bold = Add("DrwBold");
  KELTestHeader* line = Add("DrwDimLine");
  KELTestHeader* point = Add("KELDrwPointTypeHdr");  // none of these objects has points
  toolbar->Show();
  struct Case {
    const char* name;
    std::function<void(KELDrwElement* dimension)> between;
    bool dimensionsRead;
  };
  // Each action but the first counts as a change of the model, even offering an interface the
  // dimension already has, and makes the dimension header read again.
  const Case cases[] = {
      {"nothing", [](KELDrwElement*) {}, false},
      {"a write", [](KELDrwElement* d) { EXPECT_EQ(d->SetBold(1), S_OK); }, true},
      {"an answer that changed", [](KELDrwElement* d) { KELDrwFaults(d).SetAnswer(KELDrwAnswer::Fail); }, true},
      {"an interface offered", [](KELDrwElement* d) { d->Offer(KELDrwOffersDimension); }, true},
  };
  const std::vector<std::string> refreshed = {"mode0", "update"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->GetCSO()->Empty();
    KELDrwElement* d = Make(KELDrwElementKind::Dimension, (std::string(c.name) + " d").c_str());
    KELDrwElement* t = Text((std::string(c.name) + " t").c_str());
    Select({t, d});
    ClearCalls({bold, line, point});
    c.between(d);
    // The added text concerns bold but not the dimension header, so line is called only if the
    // model changed since it last read; its list stays d either way.
    Select({Text((std::string(c.name) + " u").c_str())});
    EXPECT_EQ(bold->calls, refreshed);
    EXPECT_EQ(line->calls, c.dimensionsRead ? refreshed : std::vector<std::string>{});
    EXPECT_EQ(point->calls, refreshed);
    EXPECT_EQ(Objects(line->GetWorkList()), Ids({d}));
    // Taking the dimension out changes its headers' objects: they read again.
    ClearCalls({bold, line, point});
    Deselect({d});
    EXPECT_EQ(line->calls, refreshed);
    EXPECT_TRUE(line->GetWorkList().IsEmpty());
  }
}

// The thickness header takes the dimensions, then the lines: objects that come in any order go
// each to the end of its kind, as a fresh sort would place them.
TEST_F(ManagerTest, ObjectsOfSeveralTypeListsComingInAnyOrderKeepTheSlotsOrder) {
  KELTestHeader* thickness = Add("DrwThickness");
  toolbar->Show();
  KELDrwElement* c1 = Make(KELDrwElementKind::Curve, "c1");
  KELDrwElement* c2 = Make(KELDrwElementKind::Curve, "c2");
  KELDrwElement* c3 = Make(KELDrwElementKind::Curve, "c3");
  KELDrwElement* d1 = Make(KELDrwElementKind::Dimension, "d1");
  KELDrwElement* d2 = Make(KELDrwElementKind::Dimension, "d2");
  KELDrwElement* d3 = Make(KELDrwElementKind::Dimension, "d3");
  KELDrwElement* t = Text("t");
  struct Step {
    std::function<void()> act;
    std::vector<KELDrwElement*> expected;
  };
  // An object that leaves is counted off its own type list, so that the next one comes at the end
  // of its list: after the first one, a last one, a whole list left.
  const Step steps[] = {
      {[&] { Select({c1, t, d1}); }, {d1, c1}},        {[&] { Select({c2}); }, {d1, c1, c2}},
      {[&] { Select({d2}); }, {d1, d2, c1, c2}},       {[&] { Select({c3, d3}); }, {d1, d2, d3, c1, c2, c3}},
      {[&] { Deselect({d2, c1}); }, {d1, d3, c2, c3}}, {[&] { Select({d2}); }, {d1, d3, d2, c2, c3}},
      {[&] { Deselect({d1}); }, {d3, d2, c2, c3}},     {[&] { Select({d1}); }, {d3, d2, d1, c2, c3}},
      {[&] { Deselect({c3}); }, {d3, d2, d1, c2}},     {[&] { Select({c1}); }, {d3, d2, d1, c2, c1}},
      {[&] { Deselect({d3, d2, d1}); }, {c2, c1}},     {[&] { Select({d2}); }, {d2, c2, c1}},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++n);
    step.act();
    std::vector<KELBaseUnknown*> expected;
    for (KELDrwElement* e : step.expected) expected.push_back(Id(e));
    EXPECT_EQ(Objects(thickness->GetWorkList()), expected);
    // The forced refresh sorts the whole selection anew, so the second comparison fails if the
    // step-by-step update and the full sort disagree.
    layout->PropertiesModified();  // sorted again from the whole selection
    EXPECT_EQ(Objects(thickness->GetWorkList()), expected);
  }
}

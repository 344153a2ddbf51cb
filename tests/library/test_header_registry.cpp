// The per-editor header registry: its list of headers, its observation of the drawing's
// standard, the refresh it asks for on a change and the resets it falls back to.
#include <string>
#include <vector>

#include "KELDrwFaults.h"
#include "KELDrwPropTbValues.h"
#include "KELTestDrawing.h"
#include "KELTestHeaders.h"

namespace {

// Adopt takes over the reference that GetContainer hands out, and it is given up again on return.
// The plain pointer that comes back therefore owns nothing and is good only while the document
// keeps its container. The cast gives null if the container is no KELDrwElement.
KELDrwElement* Container(KELDocument* document) {
  auto container = KELBaseUnknown_var::Adopt(document->GetContainer("KELDrwCont"));
  return dynamic_cast<KELDrwElement*>(container.get());
}

// The refresh kinds the style header saw: each reload starts one refresh, and only kind 1 (with a
// holder of workshop context 0) propagates the selected style.
std::vector<int> RefreshKinds(const std::vector<std::string>& calls) {
  std::vector<int> kinds;
  for (const std::string& c : calls) {
    // A reload opens a new entry as kind 2, and a later propagate call turns that same entry into
    // 1. So reload, reload, propagate reads as {2, 1}.
    if (c == "reload") kinds.push_back(2);
    // The call is matched by its beginning, so whatever follows the word is ignored. A propagate
    // before the first reload is dropped, because back() on an empty vector is undefined.
    if (c.rfind("propagate", 0) == 0 && !kinds.empty()) kinds.back() = 1;
  }
  return kinds;
}

}  // namespace

class RegistryTest : public KELTestDrawing {};

// Both interfaces are asked of the same editor and must lead to one implementation object, since
// the list of headers and the observation of the standard share its state. A second editor must
// get a registry of its own.
TEST_F(RegistryTest, EveryEditorServesItsOwnRegistryAndAutomationExtension) {
  KELIDrwCmdHeaderManager_var registry(editor);
  ASSERT_TRUE(registry);
  EXPECT_EQ(KELIDrwCmdHeaderManager_var(editor).get(), registry.get());
  KELIDftStdModifObserver_var observer(editor);
  ASSERT_TRUE(observer);
  EXPECT_EQ(dynamic_cast<KELDrwCmdHeaderManager*>(observer.get()), Registry());
  EXPECT_TRUE(Automation());
  // The registry is a data extension, so the implementation behind it is the editor it extends.
  EXPECT_EQ(registry->GetImpl(0), static_cast<KELBaseUnknown*>(editor));

  auto* other = new KELDocument("Other");
  KELFrmEditor* second = layout->OpenEditor(other);
  EXPECT_NE(Registry(second), nullptr);
  EXPECT_NE(Registry(second), Registry());
  other->Release();

  constexpr KELIID expected{0x5BDB2BD0, 0x8B8E, 0x4E15, {0x93, 0xDC, 0x11, 0x0A, 0x53, 0xC7, 0x15, 0xF8}};
  EXPECT_TRUE(KELIDrwCmdHeaderManager::ClassId() == expected);
  const KELInterfaceInfo* info = KELInterfaceDictionary::FindByName("KELIDrwCmdHeaderManager");
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->framework, "DraftingUI");

  struct Meta {
    const char* name;
    KELClassKind kind;
    // Null means that the class extends nothing, and the check of the extended class is then left
    // out.
    const char* extended;
  };
  const Meta metas[] = {
      {"KELDrwCmdHeaderManager", KELClassKind::DataExtension, "KELFrmEditor"},
      {"KELDrwPropTbManagerExt", KELClassKind::DataExtension, "KELFrmEditor"},
      {"KELIDrwCmdHeaderManager", KELClassKind::Interface, nullptr},
      {"KELDrwPropertiesHeader", KELClassKind::Implementation, nullptr},
      {"KELDrwPropTbManagerImpl", KELClassKind::Implementation, "0"},
  };
  for (const Meta& m : metas) {
    SCOPED_TRACE(m.name);
    const KELMetaClass* meta = KELMetaClass::Find(m.name);
    // An EXPECT followed by continue, not an ASSERT, lets the remaining classes be checked when
    // one is missing, without a call through the null pointer.
    EXPECT_NE(meta, nullptr);
    if (!meta) continue;
    EXPECT_STREQ(meta->Framework(), "DraftingUI");
    EXPECT_EQ(meta->Kind(), m.kind);
    if (m.extended) {
      EXPECT_STREQ(meta->ExtendedClass(), m.extended);
    }
  }
}

// Making a header enters it in the registry of the active editor, and the first entry also starts
// the observation. Adding bold by hand must therefore change nothing, and the list keeps the order
// in which the headers were made.
TEST_F(RegistryTest, HeadersAreListedOnceWhileTheyLive) {
  KELDrwCmdHeaderManager* registry = Registry();
  EXPECT_FALSE(registry->IsObserving());
  auto* bold = new KELTestHeader("DrwBold");
  auto* italic = new KELTestHeader("DrwItalic");
  EXPECT_TRUE(registry->IsObserving());
  registry->AddHeader(bold);
  EXPECT_EQ(registry->GetHeaders(), (KELListValKELBaseUnknown_WR{KELBaseUnknown_WR(bold), KELBaseUnknown_WR(italic)}));

  // The reports are cleared first so that the two counted below are those of the null add and the
  // null remove.
  KELDiagnostics::Clear();
  registry->AddHeader(nullptr);
  registry->RemoveHeader(nullptr);
  EXPECT_EQ(Reports("ON POINTER ", ""), 2);
  EXPECT_EQ(registry->GetHeaders().Size(), 2);

  // The release destroys the header, which takes its own entry out; nobody calls RemoveHeader
  // here.
  bold->Release();
  EXPECT_EQ(registry->GetHeaders(), KELListValKELBaseUnknown_WR{KELBaseUnknown_WR(italic)});
  italic->Release();
  EXPECT_TRUE(registry->GetHeaders().IsEmpty());
}

// No toolbar shows the headers, so there is nothing to refresh and the registry falls back to
// resetting each header in its list. The rows vary how the standard is reached and which
// notification arrives; the outcome for the headers stays the same.
TEST_F(RegistryTest, StandardChangeWithoutToolbarResetsEveryListedHeader) {
  auto* standard = new KELDrwStandard("ISO");
  struct Case {
    const char* what;
    bool elementWithStandard;  // the UI-active object carries the standard itself
    bool styleHeader;
    bool reloaded;  // the standard was reloaded rather than modified
    bool documentStandard;
    bool reset;
  };
  const Case cases[] = {
      {"element with standard", true, false, false, true, true},
      {"whole drawing, style header", false, true, false, true, true},
      {"whole drawing, style header, no standard", false, true, false, false, true},
      // Without a style header only the standard is not kept: the headers are reset all the same.
      {"whole drawing without style header", false, false, false, true, true},
      {"reloaded", false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDrwElement* drawing = document->GetDrawing();
    // The drawing is shared by the rows, so each row sets the offer one way or the other instead
    // of relying on what the row before it left.
    if (c.elementWithStandard) drawing->Offer(KELDrwOffersStandard);
    else KELDrwFaults(drawing).Withdraw(KELDrwOffersStandard);
    document->SetStandard(c.documentStandard ? standard : nullptr);
    std::vector<std::string> journal;
    KELTestStyleHeader* style = c.styleHeader ? new KELTestStyleHeader() : nullptr;
    // Bold and italic are made after the style header, which therefore stands first in the list
    // and in the expected journal.
    auto* bold = new KELTestHeader("DrwBold");
    auto* italic = new KELTestHeader("DrwItalic");
    // A standard different from the document's own, so that a cache left untouched shows up. It
    // stays alive until the check is done: the cache is a weak reference and would read as null by
    // itself once the standard died.
    auto* stale = new KELDrwStandard("Stale");
    if (style) {
      style->SetCachedStandard(stale);
      style->journal = &journal;
    }
    // One journal for all the headers records the order across them, which a counter in each
    // header could not show.
    bold->journal = italic->journal = &journal;

    if (c.reloaded) document->NotifyStandardReloaded();
    else document->NotifyStandardModified(nullptr);

    // In the order the headers were made.
    std::vector<std::string> resets;
    if (c.reset) {
      if (style) resets.push_back("DrwStyle reset");
      resets.push_back("DrwBold reset");
      resets.push_back("DrwItalic reset");
    }
    // Comparing whole lists catches a header reset twice or out of turn as well as one left out.
    EXPECT_EQ(journal, resets);
    if (style) {
      // A change of the whole drawing leaves the drawing's standard with the style header.
      EXPECT_EQ(style->GetCachedStandard(), c.documentStandard ? static_cast<KELBaseUnknown*>(standard) : nullptr);
      style->Release();
    }
    stale->Release();
    bold->Release();
    italic->Release();
  }
  document->SetStandard(nullptr);
  standard->Release();
}

// The list can hold entries that lead to no header of this editor. The walk over it has to pass
// them by and still reach bold, the one valid entry.
TEST_F(RegistryTest, UnresolvableAndForeignEntriesAreSkipped) {
  document->GetDrawing()->Offer(KELDrwOffersStandard);
  auto* bold = new KELTestHeader("DrwBold");
  KELDrwCmdHeaderManager* registry = Registry();
  // A header of another editor entered here by mistake, then destroyed: its entry stays.
  auto* other = new KELDocument("Other");
  KELFrmEditor* second = layout->OpenEditor(other);
  // The second editor is active from here on, so the header made next enters that editor's
  // registry and not the one under test.
  second->SetUIActiveObject(other->GetDrawing()->AsUnknown());
  auto* foreign = new KELTestHeader("DrwItalic");
  registry->AddHeader(foreign);
  foreign->Release();
  // A values object is alive but is no header, so it tests the other way an entry can fail to
  // resolve.
  auto* values = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  registry->AddHeader(values);
  layout->ActivateEditor(editor);
  // The three entries are bold, the dead foreign header and the values object. An ASSERT is used
  // because the rest proves nothing if the bad entries are not in the list.
  ASSERT_EQ(registry->GetHeaders().Size(), 3);

  document->NotifyStandardModified(nullptr);
  EXPECT_EQ(bold->resets, 1);
  EXPECT_EQ(registry->GetHeaders().Size(), 3);
  // The values object was entered by hand and is taken out by hand before it is released.
  registry->RemoveHeader(values);
  values->Release();
  bold->Release();
  other->Release();
}

// A change is ignored while a document script or the macro player runs, unless the recorder is on
// too. With the player alone bold gets 0 resets; with player and recorder it gets 1, as in plain
// interactive use.
TEST_F(RegistryTest, ReplayWithoutRecorderLeavesTheHeadersAlone) {
  document->GetDrawing()->Offer(KELDrwOffersStandard);
  struct Case {
    bool fromDocument, player, recorder;
    int resets;
  };
  const Case cases[] = {
      {false, false, false, 1}, {false, true, false, 0}, {true, false, false, 0},
      {false, true, true, 1},   {true, false, true, 1},
  };
  auto* bold = new KELTestHeader("DrwBold");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromDocument << c.player << c.recorder);
    KELFrmAutomation::SetScriptFromDocument(c.fromDocument);
    KELFrmAutomation::SetMacroPlayerOn(c.player);
    KELFrmAutomation::SetMacroRecorderOn(c.recorder);
    // Bold lives through all the rows, so its counter has to start from zero in each of them.
    bold->resets = 0;
    document->NotifyStandardModified(nullptr);
    EXPECT_EQ(bold->resets, c.resets);
  }
  bold->Release();
}

// The change is given up as soon as the UI-active object turns out to be no spec object. That
// holds without a toolbar, where resets would be due, and with one, where a refresh would be.
TEST_F(RegistryTest, ActiveObjectThatIsNoSpecObjectChangesNothing) {
  KELDrwElement* drawing = document->GetDrawing();
  drawing->Offer(KELDrwOffersStandard);
  KELDrwFaults(drawing).Withdraw(KELDrwOffersSpec);
  auto* bold = new KELTestHeader("DrwBold");
  auto* style = new KELTestStyleHeader(new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext));
  // The test drops its own reference to the values at once; the one the header holds keeps them
  // alive for the refreshes below.
  style->GetValues()->Release();

  document->NotifyStandardModified(nullptr);
  EXPECT_EQ(bold->resets, 0);
  EXPECT_EQ(style->resets, 0);

  toolbar->AddHeader(bold);
  toolbar->AddHeader(style);
  toolbar->Show();
  // Showing the toolbar already makes calls on the headers. They are wiped so that what is found
  // later can only come from the notification.
  style->calls.clear();
  bold->calls.clear();
  bold->resets = 0;
  document->NotifyStandardModified(nullptr);
  EXPECT_TRUE(style->calls.empty());
  EXPECT_TRUE(bold->calls.empty());

  // The same change with a model object does reach the toolbars.
  drawing->Offer(KELDrwOffersSpec);
  document->NotifyStandardModified(nullptr);
  // One refresh of kind 2: the values were reloaded, but no selected style was propagated.
  EXPECT_EQ(RefreshKinds(style->calls), std::vector<int>{2});
  EXPECT_EQ(bold->resets, 1);
  toolbar->Hide();
  bold->Release();
  style->Release();
}

// The parameter tells whether the UI-active object is taken away before the editor is closed.
class RegistryLifeTest : public KELTestDrawing, public testing::WithParamInterface<bool> {};

// Two headers share one observation, which must end with the editor. The registry cannot rely on
// the active object to find the document again, so it has to unsubscribe in both variants.
TEST_P(RegistryLifeTest, ObservesTheDocumentUntilTheEditorDies) {
  EXPECT_EQ(document->GetObserverCount(), 0);
  auto* bold = new KELTestHeader("DrwBold");
  auto* italic = new KELTestHeader("DrwItalic");
  EXPECT_EQ(document->GetObserverCount(), 1);

  // With or without an active object left to lead back to the document.
  if (GetParam()) editor->SetUIActiveObject(nullptr);
  layout->CloseEditor(editor);
  editor = nullptr;
  EXPECT_EQ(document->GetObserverCount(), 0);
  // With this offer a modified standard resets bold while the editor lives, so a count of 0 below
  // shows that the observation has really ended.
  document->GetDrawing()->Offer(KELDrwOffersStandard);
  document->NotifyStandardModified(nullptr);
  EXPECT_EQ(bold->resets, 0);

  // Without an editor the headers have no registry to leave.
  KELDiagnostics::Clear();
  bold->Release();
  italic->Release();
  // One report for each of the two headers, as each tries to leave a registry that is gone. They
  // outlive the editor because the test still holds them.
  EXPECT_EQ(Reports("ON POINTER ", "NULL handler"), 2);
}

// The generator gives the two runs readable names; googletest accepts only letters, digits and
// underscores in them.
INSTANTIATE_TEST_SUITE_P(Registry, RegistryLifeTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "ActiveObjectGone" : "ActiveObjectKept");
});

// The document is looked for once, through the UI-active object, when the first header arrives. An
// object set later is not picked up, not even when a second header is made.
TEST_F(RegistryTest, WithoutObservableAtTheFirstHeaderTheRegistryNeverObserves) {
  auto* other = new KELDocument("Other");
  KELFrmEditor* second = layout->OpenEditor(other);  // no UI-active object yet
  auto* bold = new KELTestHeader("DrwBold");
  // IsObserving answers true although the document has no observer: it tells that the look-up was
  // made, not that it succeeded.
  EXPECT_TRUE(Registry(second)->IsObserving());
  EXPECT_EQ(other->GetObserverCount(), 0);
  second->SetUIActiveObject(other->GetDrawing()->AsUnknown());
  auto* italic = new KELTestHeader("DrwItalic");
  EXPECT_EQ(other->GetObserverCount(), 0);
  bold->Release();
  italic->Release();
  other->Release();
}

// Each case needs a registry of its own: the look-up is made once, at the first header.
struct FirstChangeCase {
  const char* name;
  bool containerStandard;  // the drafting container carries a standard when observation starts
  bool documentStandard;
  std::vector<bool> reloads;  // per notification: reloaded (true) or modified
  // The expected refresh kinds, one for each notification in reloads.
  std::vector<int> kinds;
};

class FirstChangeTest : public KELTestDrawing, public testing::WithParamInterface<FirstChangeCase> {};

TEST_P(FirstChangeTest, RefreshKindFollowsTheStyleManagerLookUp) {
  const FirstChangeCase& c = GetParam();
  auto* standard = new KELDrwStandard("ISO");
  if (c.documentStandard) document->SetStandard(standard);
  KELDrwElement* container = Container(document);
  // The withdrawal has to come before the style header is made, because that first header starts
  // the observation and with it the single look-up.
  if (!c.containerStandard) KELDrwFaults(container).Withdraw(KELDrwOffersStandard);
  auto* values = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  auto* style = new KELTestStyleHeader(values);
  values->Release();
  auto* bold = new KELTestHeader("DrwBold");
  // The offer is restored once the look-up is over, so the rows differ in what the container
  // carried at the start and not in what later refreshes can find.
  container->Offer(KELDrwOffersStandard);
  toolbar->AddHeader(style);
  toolbar->AddHeader(bold);
  toolbar->Show();
  style->calls.clear();
  bold->resets = 0;

  for (bool reload : c.reloads) {
    if (reload) document->NotifyStandardReloaded();
    else document->NotifyStandardModified(nullptr);
  }
  EXPECT_EQ(RefreshKinds(style->calls), c.kinds);
  // Bold is reset once per refresh: three notifications give three kinds and three resets.
  EXPECT_EQ(bold->resets, static_cast<int>(c.kinds.size()));
  EXPECT_TRUE(Registry()->GetFirstChangeFlag());

  toolbar->Hide();
  style->Release();
  bold->Release();
  // The document lets go of the standard before the test gives up its own reference.
  document->SetStandard(nullptr);
  standard->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Registry, FirstChangeTest,
    // The standard look-up never answers 1 for a drawing (it finds a standard or fails), so every
    // change refreshes with kind 2.
    testing::Values(FirstChangeCase{"ContainerWithoutStandard", false, false, {false, false, false}, {2, 2, 2}},
                    FirstChangeCase{"NoStandard", true, false, {false, false}, {2, 2}},
                    FirstChangeCase{"StandardWithoutStyles", true, true, {false, false}, {2, 2}},
                    FirstChangeCase{"ReloadThenChanges", false, false, {true, false, false}, {2, 2, 2}}),
    [](const testing::TestParamInfo<FirstChangeCase>& info) { return std::string(info.param.name); });

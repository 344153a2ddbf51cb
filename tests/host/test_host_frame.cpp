// The application frame of the reference host: selection, paths, delayed destruction, toolbars
// and their headers, check buttons, the layout, the undo stack and the assertion report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDiagnostics.h"
#include "KELDialog.h"
#include "KELDocument.h"
#include "KELDrwFaults.h"
#include "KELDrwModel.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELPathElement.h"
#include "KELUndo.h"

// A header that makes one representation per starter and gives it back by delayed destruction.
// It either hands the representation to the starter itself, or leaves that to the toolbar.
class KELTestFrmRepHeader : public KELCommandHeader {
  // Goes together with KEL_IMPLEMENT_CLASS_FW after the class; both have to name the same class.
  KEL_DECLARE_CLASS
 public:
  KELTestFrmRepHeader(const KELString& id, std::vector<std::string>* log, bool setsRep)
      : KELCommandHeader(id, "KELTestFrmCommand"), _log(log), _setsRep(setsRep) {}

  // Returns the representation in both modes. When the header does not set it on the starter, the
  // return value is how the toolbar gets it.
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override {
    _log->push_back("create " + GetID().str());
    auto* rep = new KELCmdStarterRep(starter, parent, this);
    if (_setsRep) starter->SetRep(rep);
    return rep;
  }
  void DestroyToolbarRep(KELCmdStarter* starter) override {
    _log->push_back("destroy " + GetID().str());
    // A starter may have no representation, and then just the log entry is made. Otherwise the
    // object is queued and stays alive until the next idle step, so pointers to it held during the
    // call remain usable.
    if (KELCmdStarterRep* rep = starter->GetRep()) {
      rep->RequestDelayedDestruction();
      // Cleared here just when this header set it; in the other mode the toolbar that stored the
      // pointer has to clear it.
      if (_setsRep) starter->SetRep(nullptr);
    }
  }

 private:
  // Borrowed from the test. Hiding or releasing a toolbar still writes here, so the log has to
  // outlive the header's use.
  std::vector<std::string>* _log;
  bool _setsRep;
};
KEL_IMPLEMENT_CLASS_FW(KELTestFrmRepHeader, KELCommandHeader, KELClassKind::Implementation, "KELTest", nullptr);

namespace {

// The diagnostics, the undo stack, the layout and the current editor are process-wide, so they are
// reset before and after a test to keep one test's state from reaching the next.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    // Checked after the reset's idle step: anything still queued here was left over by the test.
    EXPECT_EQ(KELPendingDelayedDestructions(), 0);
  }
  void Reset() {
    KELDiagnostics::Clear();
    KELUndoStack::Get().Clear();
    KELFrmLayout::DestroyLayout();
    KELFrmEditor::SetCurrentEditor(nullptr);
    // Comes last, so that it also collects what the steps above put into the destruction queue.
    KELHostIdle();
  }
};

// Records what each selection notification carried.
struct SelectionLog {
  // Plain pointers, kept to compare identities; they hold no reference and must not be
  // dereferenced later.
  struct Change {
    std::vector<KELBaseUnknown*> removed, added;
  };
  std::vector<Change> changes;
  // The callback captures this object's address, so a SelectionLog has to stay where it was
  // constructed. Its subscriber is released with it.
  KELVar<KELEventSubscriber> subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());

  explicit SelectionLog(KELCSO* cso) {
    subscriber->AddCallback(cso, "KELCSOChangeNotification", [this](const KELCallbackEvent& e) {
      // The cast relies on the subscription above naming this one notification.
      auto* n = static_cast<KELCSOChangeNotification*>(e.notification);
      Change c;
      for (const auto& p : n->GetRemovedPaths()) c.removed.push_back(p.get());
      for (const auto& p : n->GetAddedPaths()) c.added.push_back(p.get());
      changes.push_back(c);
    });
  }
};

// The selection counts from 1, so the loop runs up to and including GetSize.
std::vector<KELBaseUnknown*> Contents(const KELCSO& cso) {
  std::vector<KELBaseUnknown*> v;
  for (int i = 1; i <= cso.GetSize(); ++i) v.push_back(cso.Get(i));
  return v;
}

// ---- selection ----

class SelectionTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The paths are empty on purpose: the selection tests depend on identity and not on what a
    // path contains.
    for (auto& p : paths) p = KELVar<KELPathElement>::Adopt(new KELPathElement(KELListValKELBaseUnknown_var{}));
  }
  // A negative index becomes a null entry, which lets a case state how nulls in the input are
  // treated.
  KELListValKELBaseUnknown_var List(std::initializer_list<int> indices) {
    KELListValKELBaseUnknown_var l;
    for (int i : indices) l.Append(i < 0 ? KELBaseUnknown_var() : KELBaseUnknown_var(paths[i].get()));
    return l;
  }
  // Indexes the paths directly, so unlike List it takes no negative index; expected results
  // contain no nulls.
  std::vector<KELBaseUnknown*> Raw(std::initializer_list<int> indices) {
    std::vector<KELBaseUnknown*> v;
    for (int i : indices) v.push_back(paths[i].get());
    return v;
  }
  KELVar<KELPathElement> paths[4];
};

// Runs one operation per row on a fresh selection. An operation that changes something publishes
// one notification, however many elements it touches, and one that changes nothing publishes none.
TEST_F(SelectionTest, EachChangePublishesWhatWasRemovedAndAdded) {
  enum class Op { Add, AddMany, Remove, RemoveMany, Empty, Set };
  struct Case {
    const char* what;
    std::initializer_list<int> initial;
    Op op;
    std::initializer_list<int> argument;  // -1: a null entry
    bool notified;
    std::initializer_list<int> removed, added, final;
  };
  // Adding {1, 0, null, 2, 1} to {0} skips the present 0, the null and the second 1, so {1, 2} is
  // added. Setting {2, 1} over {0, 1} reports the whole old selection as removed and the whole new
  // one as added, including element 1, which is in both. Reordering counts as a change for the
  // same reason.
  const Case cases[] = {
      {"add to empty", {}, Op::Add, {0}, true, {}, {0}, {0}},
      {"add present", {0}, Op::Add, {0}, false, {}, {}, {0}},
      {"add null", {0}, Op::Add, {-1}, false, {}, {}, {0}},
      {"add many, duplicates and nulls once", {0}, Op::AddMany, {1, 0, -1, 2, 1}, true, {}, {1, 2}, {0, 1, 2}},
      {"add many, all present", {0, 1}, Op::AddMany, {1, 0}, false, {}, {}, {0, 1}},
      {"remove absent", {0}, Op::Remove, {1}, false, {}, {}, {0}},
      {"remove one", {0, 1, 2}, Op::Remove, {1}, true, {1}, {}, {0, 2}},
      {"remove many in selection order", {0, 1, 2, 3}, Op::RemoveMany, {3, -1, 0, 1}, true, {0, 1, 3}, {}, {2}},
      {"empty an empty selection", {}, Op::Empty, {}, false, {}, {}, {}},
      {"empty", {2, 0}, Op::Empty, {}, true, {2, 0}, {}, {}},
      {"set replaces", {0, 1}, Op::Set, {2, 1}, true, {0, 1}, {2, 1}, {2, 1}},
      {"set drops duplicates", {}, Op::Set, {1, 1, -1, 2}, true, {}, {1, 2}, {1, 2}},
      {"set the same selection", {0, 1}, Op::Set, {0, 1}, false, {}, {}, {0, 1}},
      {"set the same elements reordered", {0, 1}, Op::Set, {1, 0}, true, {0, 1}, {1, 0}, {1, 0}},
      {"set empty on empty", {}, Op::Set, {}, false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto cso = KELVar<KELCSO>::Adopt(new KELCSO());
    // Filled before the log subscribes, so the initial content is not recorded as a change.
    cso->AddElements(List(c.initial));
    SelectionLog log(cso.get());
    KELListValKELBaseUnknown_var arg = List(c.argument);
    switch (c.op) {
      // Lists count from 1, so this is the single entry of the argument; for the case with -1 it
      // is null.
      case Op::Add: cso->AddElement(arg[1].get()); break;
      case Op::AddMany: cso->AddElements(arg); break;
      case Op::Remove: cso->RemoveElement(arg[1].get()); break;
      case Op::RemoveMany: cso->RemoveElements(arg); break;
      case Op::Empty: cso->Empty(); break;
      case Op::Set: cso->SetElements(arg); break;
    }
    EXPECT_EQ(log.changes.size(), c.notified ? 1u : 0u);
    if (c.notified && !log.changes.empty()) {
      EXPECT_EQ(log.changes[0].removed, Raw(c.removed));
      EXPECT_EQ(log.changes[0].added, Raw(c.added));
    }
    EXPECT_EQ(Contents(*cso), Raw(c.final));
  }
  // The selections, logs and argument lists of the loop are gone, so a count above 1 would mean
  // that one of them kept a reference.
  for (auto& p : paths) EXPECT_EQ(p->GetRefCount(), 1u);
}

// Uses 3000 elements and removes the 1500 at odd indices, asked for from the last to the first.
TEST_F(SelectionTest, RemovingManyOfALargeSelectionKeepsOrder) {
  constexpr int kCount = 3000;
  std::vector<KELVar<KELPathElement>> many;
  KELListValKELBaseUnknown_var all, odd;
  std::vector<KELBaseUnknown*> expectRemoved, expectKept;
  for (int i = 0; i < kCount; ++i) {
    many.push_back(KELVar<KELPathElement>::Adopt(new KELPathElement(KELListValKELBaseUnknown_var{})));
    all.Append(KELBaseUnknown_var(many.back().get()));
    (i % 2 ? expectRemoved : expectKept).push_back(many.back().get());
  }
  // Asked for in reverse: the notification still follows the selection's order.
  for (int i = kCount - 1; i >= 0; --i)
    if (i % 2) odd.Append(KELBaseUnknown_var(many[static_cast<std::size_t>(i)].get()));
  auto cso = KELVar<KELCSO>::Adopt(new KELCSO());
  cso->AddElements(all);
  SelectionLog log(cso.get());
  cso->RemoveElements(odd);
  ASSERT_EQ(log.changes.size(), 1u);
  // expectRemoved was filled in ascending order, so this comparison fails if the notification
  // follows the order of the request.
  EXPECT_EQ(log.changes[0].removed, expectRemoved);
  EXPECT_TRUE(log.changes[0].added.empty());
  EXPECT_EQ(Contents(*cso), expectKept);
}

TEST_F(SelectionTest, RemovedElementsLiveThroughTheNotification) {
  auto cso = KELVar<KELCSO>::Adopt(new KELCSO());
  KELBaseUnknown_WR weak;
  {
    // The scope drops the test's own reference at its end, which leaves the selection as the sole
    // owner.
    auto only = KELVar<KELPathElement>::Adopt(new KELPathElement(paths[0].get()));
    // A weak reference shows when the element dies without keeping it alive.
    weak = KELBaseUnknown_WR(only.get());
    cso->AddElement(only.get());
  }
  ASSERT_TRUE(weak.IsAlive());  // the selection holds the last reference
  int leafSeen = 0;
  auto subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());
  subscriber->AddCallback(cso.get(), "KELCSOChangeNotification", [&](const KELCallbackEvent& e) {
    auto* n = static_cast<KELCSOChangeNotification*>(e.notification);
    ASSERT_EQ(n->GetRemovedPaths().Size(), 1);
    // Reading the leaf needs a living path. The selection has let go of it by now or is about to,
    // so the notification's own list has to hold it.
    auto* path = static_cast<KELPathElement*>(n->GetRemovedPaths()[1].get());
    if (path->GetLeaf() == paths[0].get()) ++leafSeen;
  });
  cso->Empty();
  EXPECT_EQ(leafSeen, 1);
  // The notification's reference ended with Empty, and it was the last one.
  EXPECT_FALSE(weak.IsAlive());
}

TEST_F(SelectionTest, EditorSelectionOutlivesItsEditor) {
  KELVar<KELCSO> cso;
  {
    auto editor = KELVar<KELFrmEditor>::Adopt(new KELFrmEditor());
    // Built from the pointer without Adopt, so it takes a reference of its own; that is what keeps
    // the selection alive past its editor.
    cso = KELVar<KELCSO>(editor->GetCSO());
    cso->AddElement(paths[0].get());
  }
  EXPECT_EQ(cso->GetSize(), 1);
  cso->Empty();
  EXPECT_EQ(cso->GetSize(), 0);
}

// ---- paths ----

class PathTest : public FrameTest {
 protected:
  // Builds the chain drawing, view, frame. The document owns the elements, so view and frame are
  // plain pointers valid as long as doc is held.
  void SetUp() override {
    FrameTest::SetUp();
    doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestPathDoc"));
    view = doc->CreateElement(KELDrwElementKind::View, "View");
    frame = doc->CreateElement(KELDrwElementKind::ViewFrame, "Frame", view);
    // MakePath hands over a reference, which Adopt takes without adding another.
    path = KELVar<KELPathElement>::Adopt(static_cast<KELPathElement*>(doc->MakePath(frame)));
  }
  // Converts to the common base, so that comparisons with the pointers a path returns use the same
  // type.
  KELBaseUnknown* Root(KELDrwElement* e) { return static_cast<KELBaseUnknown*>(e); }

  KELVar<KELDocument> doc;
  KELDrwElement* view = nullptr;
  KELDrwElement* frame = nullptr;
  KELVar<KELPathElement> path;
};

TEST_F(PathTest, WalksFromTheLeafUpAndFromTheRootDown) {
  ASSERT_EQ(path->GetSize(), 3);
  std::vector<KELBaseUnknown*> up, down;
  EXPECT_EQ(path->NextFatherElement(), nullptr);  // not started
  path->InitToLeafElement();
  // The loop ends on the null that follows the root; the pointer is assigned in the condition and
  // tested there.
  for (KELBaseUnknown* e; (e = path->NextFatherElement());) up.push_back(e);
  EXPECT_EQ(path->NextFatherElement(), nullptr);  // stays past the root
  path->InitToTopElement();
  for (KELBaseUnknown* e; (e = path->NextChildElement());) down.push_back(e);
  EXPECT_EQ(path->NextChildElement(), nullptr);

  std::vector<KELBaseUnknown*> rootToLeaf{Root(doc->GetDrawing()), Root(view), Root(frame)};
  EXPECT_EQ(down, rootToLeaf);
  // Walking up gives the same three elements as walking down, in reverse order.
  EXPECT_EQ(up, std::vector<KELBaseUnknown*>(rootToLeaf.rbegin(), rootToLeaf.rend()));
  EXPECT_EQ(path->GetLeaf(), Root(frame));

  // Restarting starts over.
  path->InitToLeafElement();
  // The earlier walk ended past the root, so getting the leaf again proves that the position was
  // reset.
  EXPECT_EQ(path->NextFatherElement(), Root(frame));
}

TEST_F(PathTest, SearchFindsTheElementNearestTheLeaf) {
  struct Case {
    const char* what;
    KELIID iid;
    KELBaseUnknown* expected;
  };
  // The answer is the element closest to the leaf that offers the interface. The frame does not
  // offer KELIDftViewMakeUp, so the search goes on to the view; KELIDrawing is found at the root;
  // an interface nobody offers gives null.
  const Case cases[] = {
      {"offered by leaf and father", KELIDftViewPositioning::ClassId(), Root(frame)},
      {"offered by the father only", KELIDftViewMakeUp::ClassId(), Root(view)},
      {"offered by the root only", KELIDrawing::ClassId(), Root(doc->GetDrawing())},
      {"offered by none", KELIDrwTextProperties::ClassId(), nullptr},
  };
  // Taken before the searches, so that a reference added by Search would show in the comparison
  // below.
  unsigned long refs = frame->GetRefCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(path->Search(c.iid), c.expected);
  }
  EXPECT_EQ(frame->GetRefCount(), refs);  // no reference handed out
  // Taking an interface away moves the answer up.
  KELDrwFaults(frame).Withdraw(KELDrwOffersViewPositioning);
  // With the frame no longer offering it, the same search continues to the view, which does.
  EXPECT_EQ(path->Search(KELIDftViewPositioning::ClassId()), Root(view));
}

TEST_F(PathTest, PathsHoldTheirElementsAndSkipNulls) {
  unsigned long before = view->GetRefCount();
  KELListValKELBaseUnknown_var list;
  list.Append(KELBaseUnknown_var());
  list.Append(KELBaseUnknown_var(Root(view)));
  {
    auto p = KELVar<KELPathElement>::Adopt(new KELPathElement(list));
    // The list has two entries, one of them null, and the path keeps just the view.
    EXPECT_EQ(p->GetSize(), 1);
    EXPECT_EQ((*p)[1], Root(view));
    EXPECT_EQ(view->GetRefCount(), before + 2);  // the list and the path
  }
  EXPECT_EQ(view->GetRefCount(), before + 1);
  // The cast selects the constructor that takes one element; a bare nullptr would not say which
  // overload is meant.
  auto empty = KELVar<KELPathElement>::Adopt(new KELPathElement(static_cast<const KELBaseUnknown*>(nullptr)));
  EXPECT_EQ(empty->GetSize(), 0);
  // An empty path answers null for its leaf, for walking and for searching, so callers need no
  // size check first.
  EXPECT_EQ(empty->GetLeaf(), nullptr);
  empty->InitToLeafElement();
  EXPECT_EQ(empty->NextFatherElement(), nullptr);
  EXPECT_EQ(empty->Search(KELIDrawing::ClassId()), nullptr);
}

// ---- delayed destruction ----

TEST_F(FrameTest, DelayedDestructionWaitsForIdleAndTakesTheChildren) {
  // Builds root with children a and b, and a1 below a. The test keeps plain pointers, and the
  // references from new are the ones that delayed destruction gives up.
  auto* root = new KELCommand(nullptr, "root");
  auto* a = new KELCommand(root, "a");
  auto* b = new KELCommand(root, "b");
  auto* grandchild = new KELCommand(a, "a1");
  std::vector<KELBaseUnknown_WR> weak{KELBaseUnknown_WR(root), KELBaseUnknown_WR(a), KELBaseUnknown_WR(b),
                                      KELBaseUnknown_WR(grandchild)};
  ASSERT_EQ(root->GetChildren().Size(), 2);

  root->RequestDelayedDestruction();
  root->RequestDelayedDestruction();  // queued once
  EXPECT_TRUE(root->IsDestructionRequested());
  EXPECT_EQ(KELPendingDelayedDestructions(), 1);
  // A request alone destroys nothing, so pointers to the tree remain valid until the idle step.
  for (const auto& w : weak) EXPECT_TRUE(w.IsAlive());

  EXPECT_EQ(KELHostIdle(), 4);  // the children are queued as their fathers die, in the same pass
  for (const auto& w : weak) EXPECT_FALSE(w.IsAlive());
  // Nothing is left over for a second idle step.
  EXPECT_EQ(KELHostIdle(), 0);
}

TEST_F(FrameTest, DelayedDestructionSparesWhatIsHeldOrMovedAway) {
  auto* root = new KELCommand(nullptr, "root");
  auto* moved = new KELCommand(root, "moved");
  auto* held = new KELCommand(root, "held");
  auto* other = new KELCommand(nullptr, "other");
  // A second reference, so giving up the one from new does not destroy this command.
  KELVar<KELCommand> keep(held);
  KELBaseUnknown_WR weakRoot(root), weakMoved(moved), weakHeld(held);

  // Changing the father takes the command out of the old father's children and adds it to the new
  // one's, so the death of root no longer reaches it.
  moved->SetFather(other);
  EXPECT_EQ(root->GetChildren().Size(), 1);
  EXPECT_EQ(other->GetChildren().Locate(moved), 1);
  root->RequestDelayedDestruction();
  EXPECT_EQ(KELHostIdle(), 2);  // root, then held's creation reference
  EXPECT_FALSE(weakRoot.IsAlive());
  EXPECT_TRUE(weakMoved.IsAlive());
  EXPECT_TRUE(weakHeld.IsAlive());
  // The survivor must not point to its dead father, so the link is cleared when root dies.
  EXPECT_EQ(held->GetFather(), nullptr);
  // Drops the last reference, and the command dies at once without waiting for an idle step.
  keep = nullptr;
  EXPECT_FALSE(weakHeld.IsAlive());

  // Released directly while queued: it leaves the queue.
  other->RequestDelayedDestruction();
  // This command could now be reached twice, by its own request and as a child of other. Its
  // direct release has to remove it from both places.
  moved->RequestDelayedDestruction();
  moved->Release();
  EXPECT_FALSE(weakMoved.IsAlive());
  EXPECT_EQ(other->GetChildren().Size(), 0);
  // Counts other alone, which shows that the released command was not processed again.
  EXPECT_EQ(KELHostIdle(), 1);
}

// ---- toolbars ----

class ToolbarTest : public FrameTest {
 protected:
  // Headers share the fixture's log, so the entries also show the order in which the toolbar asks
  // different headers.
  KELVar<KELTestFrmRepHeader> Header(const char* id, bool setsRep = true) {
    return KELVar<KELTestFrmRepHeader>::Adopt(new KELTestFrmRepHeader(id, &log, setsRep));
  }
  std::vector<std::string> log;
};

// Follows the representations through showing, hiding, the idle step and the toolbar's release.
// Showing a shown toolbar or hiding a hidden one asks the headers for nothing.
TEST_F(ToolbarTest, ShowAndHideAskTheHeadersForRepresentations) {
  auto h1 = Header("KELTestFrm1");
  auto h2 = Header("KELTestFrm2");
  auto* toolbar = new KELFrmToolbar("KELTestFrmToolbar");
  KELCmdStarter* s1 = toolbar->AddHeader(h1.get());
  KELCmdStarter* s2 = toolbar->AddHeader(h2.get());
  // A null header gets no starter, so the count below stays at 2.
  EXPECT_EQ(toolbar->AddHeader(nullptr), nullptr);
  ASSERT_EQ(toolbar->GetStarterCount(), 2);
  // Starters are found by the identity of their header.
  EXPECT_EQ(toolbar->FindStarter(h2.get()), s2);
  EXPECT_EQ(h1->GetRefCount(), 2u);  // the starter holds its header
  EXPECT_TRUE(log.empty());          // hidden: no representation yet

  toolbar->Show();
  toolbar->Show();
  EXPECT_EQ(log, (std::vector<std::string>{"create KELTestFrm1", "create KELTestFrm2"}));
  KELCmdStarterRep* rep = s1->GetRep();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->GetStarter(), s1);
  EXPECT_EQ(rep->GetParentDialog(), toolbar);
  EXPECT_EQ(rep->GetHeader(), h1.get());
  KELBaseUnknown_WR weakRep(rep);

  log.clear();
  toolbar->Hide();
  toolbar->Hide();
  // Representations are given back in the reverse of the order in which they were made, and once
  // in spite of the second Hide.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy KELTestFrm2", "destroy KELTestFrm1"}));
  EXPECT_FALSE(toolbar->IsShown());
  EXPECT_TRUE(weakRep.IsAlive());  // given back by delayed destruction
  KELHostIdle();
  EXPECT_FALSE(weakRep.IsAlive());

  toolbar->Release();
  // Releasing the toolbar also ends its starters and the references they hold, which leaves the
  // one of this test.
  EXPECT_EQ(h1->GetRefCount(), 1u);
  EXPECT_EQ(h2->GetRefCount(), 1u);
}

// Repeats show, hide and show for both ways of storing the representation. The starter must not
// keep the pointer to the first one, because the idle step destroys that object.
TEST_F(ToolbarTest, ShownAgainTheStarterKnowsTheNewRepresentation) {
  // Whether the header hands the representation to the starter or leaves it to the toolbar.
  for (bool setsRep : {true, false}) {
    SCOPED_TRACE(setsRep ? "header sets it" : "toolbar sets it");
    auto header = Header("KELTestFrmAgain", setsRep);
    auto* toolbar = new KELFrmToolbar("KELTestFrmToolbar");
    KELCmdStarter* starter = toolbar->AddHeader(header.get());
    toolbar->Show();
    KELBaseUnknown_WR first(starter->GetRep());
    EXPECT_TRUE(first.IsAlive());
    toolbar->Hide();
    // Null in both modes: either the header cleared the pointer in DestroyToolbarRep, or the
    // toolbar did because it had set it.
    EXPECT_EQ(starter->GetRep(), nullptr);  // given back
    KELHostIdle();
    EXPECT_FALSE(first.IsAlive());

    toolbar->Show();
    KELCmdStarterRep* second = starter->GetRep();
    EXPECT_NE(second, nullptr);
    if (second) {
      // The pointer is not compared with the first one, since new memory may reuse the address;
      // being alive is what counts.
      EXPECT_TRUE(KELBaseUnknown_WR(second).IsAlive());
    }
    toolbar->Hide();
    toolbar->Release();
    // Processes the representations queued by Hide before the next pass starts.
    KELHostIdle();
  }
}

TEST_F(ToolbarTest, HeadersAddedOrRemovedWhileShown) {
  auto h1 = Header("KELTestFrm1");
  auto h2 = Header("KELTestFrm2");
  auto* toolbar = new KELFrmToolbar("KELTestFrmToolbar");
  toolbar->Show();
  KELCmdStarter* s1 = toolbar->AddHeader(h1.get());
  // A shown toolbar asks a new header for its representation at once, without another Show.
  EXPECT_EQ(log, (std::vector<std::string>{"create KELTestFrm1"}));
  EXPECT_NE(s1->GetRep(), nullptr);
  toolbar->AddHeader(h2.get());

  log.clear();
  // Removing from a shown toolbar gives the representation back, drops the starter and releases
  // its reference on the header, as the three checks below show.
  toolbar->RemoveHeader(h1.get());
  EXPECT_EQ(log, (std::vector<std::string>{"destroy KELTestFrm1"}));
  EXPECT_EQ(toolbar->FindStarter(h1.get()), nullptr);
  EXPECT_EQ(h1->GetRefCount(), 1u);
  toolbar->RemoveHeader(h1.get());  // no longer there: nothing happens
  EXPECT_EQ(log.size(), 1u);

  // A toolbar dying while shown gives its representations back first.
  log.clear();
  toolbar->Release();
  // Just the second header is asked, since the first had already left the toolbar.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy KELTestFrm2"}));
  EXPECT_EQ(h2->GetRefCount(), 1u);
}

// ---- header list ----

TEST_F(FrameTest, HeaderListPrefersTheCurrentEditorsHeader) {
  // Several headers may share an identifier. The list prefers one that belongs to the current
  // editor and otherwise falls back to the earliest made that still lives.
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  KELFrmEditor* e1 = layout->OpenEditor(nullptr);
  // A new header belongs to the editor current at that moment. Opening an editor makes it current,
  // so the order of these lines decides that h1 belongs to e1 and h2 to e2.
  auto h1 = KELVar<KELCommandHeader>::Adopt(new KELCommandHeader("KELTestFrmId", "KELTestFrmCommand"));
  KELFrmEditor* e2 = layout->OpenEditor(nullptr);
  auto h2 = KELVar<KELCommandHeader>::Adopt(new KELCommandHeader("KELTestFrmId", "KELTestFrmCommand"));
  // Made while e2 is current, so the check on its editor can tell copying from the source apart
  // from taking the current editor.
  auto clone = KELVar<KELCommandHeader>::Adopt(h1->Clone());
  ASSERT_EQ(h1->GetEditor(), e1);
  ASSERT_EQ(h2->GetEditor(), e2);
  EXPECT_EQ(clone->GetEditor(), e1);  // a clone belongs to its source's editor
  EXPECT_EQ(clone->GetID(), "KELTestFrmId");

  struct Case {
    const char* what;
    KELFrmEditor* current;
    KELCommandHeader* expected;
  };
  const Case cases[] = {
      {"first editor", e1, h1.get()},
      {"second editor", e2, h2.get()},
      {"no editor: the first made", nullptr, h1.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the current editor directly, without going through the layout, so that the case without
    // an editor can be tested as well.
    KELFrmEditor::SetCurrentEditor(c.current);
    EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmId"), c.expected);
    EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmUnknown"), nullptr);
  }

  // Makes e1 current first, so closing it has to choose a new current editor.
  layout->ActivateEditor(e1);
  layout->CloseEditor(e1);
  EXPECT_EQ(KELFrmEditor::GetCurrentEditor(), e2);
  EXPECT_EQ(h1->GetEditor(), nullptr);  // its editor is gone
  EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmId"), h2.get());
  // A header leaves the list when it dies. No header of e2 is left after this, so the fallback
  // answers h1, then the clone made after it, then null.
  h2 = nullptr;
  EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmId"), h1.get());
  h1 = nullptr;
  EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmId"), clone.get());
  clone = nullptr;
  EXPECT_EQ(KELCommandHeader::GetHeaderFromList("KELTestFrmId"), nullptr);
}

// ---- layout and editors ----

TEST_F(FrameTest, LayoutPublishesActivationsAndPropertyChanges) {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  // While a layout exists, asking for one again gives the same object.
  EXPECT_EQ(KELFrmLayout::CreateLayout(), layout);
  auto subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());
  std::vector<std::string> log;
  KELFrmEditor* activated = nullptr;
  // The subscription goes to the layout's callback manager, yet the layout itself arrives as the
  // sender.
  subscriber->AddCallback(layout->GetCallbackManager(), KELFrmWindow::WINDOW_ACTIVATED(),
                          [&](const KELCallbackEvent& e) {
                            EXPECT_EQ(e.sender, layout);
                            // Read inside the callback, to show that the current editor is already
                            // set when the notification goes out.
                            activated = KELFrmEditor::GetCurrentEditor();
                            log.push_back("activated");
                          });
  subscriber->AddCallback(layout->GetCallbackManager(), KELPropertyDialog::PropModified(),
                          [&](const KELCallbackEvent&) { log.push_back("modified"); });

  KELFrmEditor* e1 = layout->OpenEditor(nullptr);
  EXPECT_EQ(activated, e1);  // current before the notification
  KELFrmEditor* e2 = layout->OpenEditor(nullptr);
  layout->ActivateEditor(e1);
  EXPECT_EQ(KELFrmEditor::GetCurrentEditor(), e1);
  layout->PropertiesModified();
  // Two openings and one activation give three entries, and PropertiesModified gives the fourth.
  EXPECT_EQ(log, (std::vector<std::string>{"activated", "activated", "activated", "modified"}));
  EXPECT_EQ(layout->GetEditorCount(), 2);

  // Without a manager nothing is published and nobody can subscribe.
  log.clear();
  layout->SetCallbackManagerAvailable(false);
  EXPECT_EQ(layout->GetCallbackManager(), nullptr);
  // An answer of 0 means that no subscription was made.
  EXPECT_EQ(subscriber->AddCallback(layout, KELFrmWindow::WINDOW_ACTIVATED(), [](const KELCallbackEvent&) {}), 0u);
  layout->ActivateEditor(e2);
  layout->PropertiesModified();
  EXPECT_TRUE(log.empty());
  // Activation still takes effect without a manager; just the notification is missing.
  EXPECT_EQ(KELFrmEditor::GetCurrentEditor(), e2);

  // The layout's destruction ends its editors, so weak references are needed to look at them
  // afterwards.
  KELBaseUnknown_WR w1(e1), w2(e2);
  KELFrmLayout::DestroyLayout();
  EXPECT_EQ(KELFrmLayout::GetCurrentLayout(), nullptr);
  EXPECT_FALSE(w1.IsAlive());
  EXPECT_FALSE(w2.IsAlive());
  EXPECT_EQ(KELFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(FrameTest, EditorHoldsItsDocumentAndPublishesItsUIActiveObject) {
  auto doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestEditorDoc"));
  auto editor = KELVar<KELFrmEditor>::Adopt(new KELFrmEditor(doc.get()));
  // One reference is held by this test and one by the editor.
  EXPECT_EQ(doc->GetRefCount(), 2u);
  auto subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());
  KELBaseUnknown* seen = nullptr;
  // Reads the object through the editor inside the callback, so the new value has to be in place
  // before the notification.
  subscriber->AddCallback(editor.get(), KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                          [&](const KELCallbackEvent&) { seen = editor->GetUIActiveObject(); });
  KELBaseUnknown* drawing = doc->GetDrawing()->AsUnknown();
  editor->SetUIActiveObject(drawing);
  EXPECT_EQ(seen, drawing);
  EXPECT_STREQ(editor->GetCommandSelector()->GetActiveCommand()->GetName().c_str(), "FrmDefaultCommandInitializer");
  auto select = KELVar<KELSelect>::Adopt(new KELSelect());
  // The chosen command replaces the default one until EndActiveCommand, which brings the default
  // back, so the selector has an active command at both points checked below.
  editor->GetCommandSelector()->SetActiveCommand(select.get());
  EXPECT_EQ(editor->GetCommandSelector()->GetActiveCommand(), select.get());
  editor->GetCommandSelector()->EndActiveCommand();
  EXPECT_STREQ(editor->GetCommandSelector()->GetActiveCommand()->GetName().c_str(), "FrmDefaultCommandInitializer");
  KELFrmEditor::SetCurrentEditor(editor.get());
  editor = nullptr;
  EXPECT_EQ(KELFrmEditor::GetCurrentEditor(), nullptr);  // a dead editor is not current
  // The editor gave back its reference on the document when it died.
  EXPECT_EQ(doc->GetRefCount(), 1u);
}

// ---- check buttons ----

class CheckButtonTest : public FrameTest {
 protected:
  // The subscription is made once per test; the callback records the state at the moment of
  // notification, so a state set too late would show up as the old one.
  void SetUp() override {
    FrameTest::SetUp();
    button = KELVar<KELDlgCheckButton>::Adopt(new KELDlgCheckButton(nullptr, "KELTestFrmCheck"));
    subscriber->AddCallback(button.get(), KELDlgCheckButton::GetChkBModifyNotification(),
                            [this](const KELCallbackEvent& e) {
                              EXPECT_EQ(e.sender, button.get());
                              states.push_back(button->GetState());
                            });
  }
  KELVar<KELDlgCheckButton> button;
  KELVar<KELEventSubscriber> subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());
  std::vector<unsigned long> states;  // the state seen by each notification
};

// The second argument alone decides about the notification; whether the state really changed plays
// no part.
TEST_F(CheckButtonTest, SetStateNotifiesOnlyWhenAsked) {
  struct Case {
    unsigned long state;
    int notify;
    unsigned long expected;
  };
  // The rows run on one button, so a row starts from the state the previous one left. On set over
  // on is still published when asked for, and 0x12345, being neither of the two states, is stored
  // as off.
  const Case cases[] = {
      {KELDlgChkOn, 1, KELDlgChkOn}, {KELDlgChkOff, 0, KELDlgChkOff},
      {KELDlgChkOn, 0, KELDlgChkOn}, {KELDlgChkOn, 1, KELDlgChkOn},  // unchanged, still told
      {0x12345, 1, KELDlgChkOff},                                    // anything else is off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    states.clear();
    button->SetState(c.state, c.notify);
    EXPECT_EQ(button->GetState(), c.expected);
    EXPECT_EQ(states, c.notify ? std::vector<unsigned long>{c.expected} : std::vector<unsigned long>{});
  }
}

// A click switches the state and tells subscribers when the button is shown and not disabled.
// Otherwise it answers false and leaves both alone.
TEST_F(CheckButtonTest, ClickFlipsOnlyAnEnabledShownButton) {
  struct Case {
    const char* what;
    unsigned long sensitivity;
    int visibility;
    bool acts;
  };
  // Neutral sensitivity does not block a click, just as enabled does not.
  const Case cases[] = {
      {"enabled", KELSensEnabled, KELDlgShow, true},
      {"neutral", KELSensNeutral, KELDlgShow, true},
      {"disabled", KELSensDisabled, KELDlgShow, false},
      {"hidden", KELSensEnabled, KELDlgHide, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from off without a notification. The state can be set by the program whatever the
    // sensitivity and visibility left by the previous row.
    button->SetState(KELDlgChkOff, 0);
    button->SetSensitivity(c.sensitivity);
    button->SetVisibility(c.visibility);
    states.clear();
    EXPECT_EQ(button->Click(), c.acts);
    if (c.acts) {
      EXPECT_EQ(button->GetState(), KELDlgChkOn);
      EXPECT_EQ(states, std::vector<unsigned long>{KELDlgChkOn});
      // The second click has to switch back, so the button flips and does not merely turn on.
      EXPECT_TRUE(button->Click());
      EXPECT_EQ(button->GetState(), KELDlgChkOff);
    } else {
      EXPECT_EQ(button->GetState(), KELDlgChkOff);
      EXPECT_TRUE(states.empty());
    }
  }
}

// ---- undo stack ----

class UndoTest : public FrameTest {
 protected:
  // The base SetUp clears the shared undo stack before the document is made, so the test starts
  // with no steps from elsewhere.
  void SetUp() override {
    FrameTest::SetUp();
    doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestUndoDoc"));
    text = doc->CreateElement(KELDrwElementKind::Text, "Text.1");
  }
  // What a property toolbar does after applying a value: one request over the changed objects.
  KELBaseUnknown_WR Request(const char* undoName, const char* redoName) {
    // The test does not release the list or the path itself. RequestOverNoChangeMakesNoStep sees
    // the reference on the text go when the request dies.
    auto* paths = new KELList<KELPathElement*>();
    paths->Append(static_cast<KELPathElement*>(doc->MakePath(text)));
    auto request = KELVar<KELGPToolbarUndoRequest>::Adopt(new KELGPToolbarUndoRequest(paths, undoName, redoName));
    stack.Push(request);
    // The local reference ends here, so the weak one shows whether the undo stack keeps the
    // request alive.
    return KELBaseUnknown_WR(request.get());
  }
  // Equality compares the size as an exact double, because undo has to restore the stored value
  // and not a recomputed one.
  struct Values {
    unsigned char bold;
    double size;
    int justification;
    friend bool operator==(const Values&, const Values&) = default;
  };
  Values Read() { return Values{text->Text().bold, text->Text().fontSize, text->Text().justification}; }

  // The stack is a single shared object and this is just a reference to it; FrameTest's reset
  // empties it.
  KELUndoStack& stack = KELUndoStack::Get();
  KELVar<KELDocument> doc;
  KELDrwElement* text = nullptr;
};

TEST_F(UndoTest, SettersJournalOnlyWhatTheyChange) {
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    HRESULT (*set)(KELDrwElement*);
    HRESULT hr;
    int journaled;
  };
  // The rows build on one another over the same text. Bold is 1 after the first, so both 1 and 9
  // leave nothing to journal. The position is (1, 2) after the row with two fields, so (1, 5)
  // journals the second coordinate alone.
  const Case cases[] = {
      {"new value", [](KELDrwElement* e) { return e->SetBold(1); }, S_OK, 1},
      {"same value", [](KELDrwElement* e) { return e->SetBold(1); }, S_OK, 0},
      {"same value, other spelling", [](KELDrwElement* e) { return e->SetBold(9); }, S_OK, 0},
      {"invalid value", [](KELDrwElement* e) { return e->SetFontSize(-1.0); }, E_INVALIDARG, 0},
      {"out of range", [](KELDrwElement* e) { return e->SetJustification(4); }, E_INVALIDARG, 0},
      {"second attribute", [](KELDrwElement* e) { return e->SetJustification(3); }, S_OK, 1},
      {"two fields at once", [](KELDrwElement* e) { return e->SetPosition(1.0, 2.0); }, S_OK, 2},
      {"one of two fields", [](KELDrwElement* e) { return e->SetPosition(1.0, 5.0); }, S_OK, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pending changes add up over the rows, so a row is judged by the difference it makes.
    int before = stack.GetPendingCount();
    EXPECT_EQ(c.set(text), c.hr);
    EXPECT_EQ(stack.GetPendingCount() - before, c.journaled);
  }
  KELDrwFaults(text).SetAnswer(KELDrwAnswer::ReadOnly);
  int before = stack.GetPendingCount();
  // The refusal comes before journaling; otherwise a later undo would contain a change that did
  // not happen.
  EXPECT_EQ(text->SetBold(0), E_ACCESSDENIED);
  EXPECT_EQ(stack.GetPendingCount(), before);
  EXPECT_EQ(stack.GetUndoCount(), 0);  // journaled is not yet a step
}

// Follows three setter calls through a request, an undo and a redo. The request has to come after
// the changes it closes, as pushing it turns what is pending into a step.
TEST_F(UndoTest, RequestClosesTheChangesIntoOneNamedStep) {
  const Values initial = Read();
  text->SetBold(1);
  text->SetFontSize(5.0);
  text->SetJustification(2);
  const Values changed = Read();
  ASSERT_EQ(stack.GetPendingCount(), 3);

  // The count is shared by the process, so the test looks at its increase and not at its absolute
  // value.
  int registered = KELGPToolbarUndoRequest::GetRegisteredCount();
  KELBaseUnknown_WR request = Request("Undo Text", "Redo Text");
  EXPECT_EQ(KELGPToolbarUndoRequest::GetRegisteredCount(), registered + 1);
  EXPECT_TRUE(request.IsAlive());  // kept by its step
  EXPECT_EQ(stack.GetPendingCount(), 0);
  EXPECT_EQ(stack.GetUndoNames(), std::vector<std::string>{"Undo Text"});

  ASSERT_TRUE(stack.Undo());
  EXPECT_EQ(Read(), initial);             // the three changes undone together
  EXPECT_EQ(stack.GetPendingCount(), 0);  // replaying journals nothing
  EXPECT_EQ(stack.GetUndoCount(), 0);
  EXPECT_EQ(stack.GetRedoNames(), std::vector<std::string>{"Redo Text"});
  // The one step has moved to the redo side, so there is nothing more to undo.
  EXPECT_FALSE(stack.Undo());

  ASSERT_TRUE(stack.Redo());
  EXPECT_EQ(Read(), changed);
  EXPECT_EQ(stack.GetPendingCount(), 0);
  EXPECT_FALSE(stack.Redo());
  // Undo and redo move the step between the two sides, and the request it holds survives both.
  EXPECT_TRUE(request.IsAlive());

  // Clearing drops the step, which held the last reference to the request.
  stack.Clear();
  EXPECT_FALSE(request.IsAlive());
}

TEST_F(UndoTest, StepsUndoInReverseOrder) {
  const Values initial = Read();
  text->SetFontSize(5.0);
  Request("Undo 1", "Redo 1");
  const Values afterFirst = Read();
  text->SetFontSize(7.0);
  text->SetBold(1);
  Request("Undo 2", "Redo 2");
  const Values afterSecond = Read();
  EXPECT_EQ(stack.GetUndoNames(), (std::vector<std::string>{"Undo 1", "Undo 2"}));

  ASSERT_TRUE(stack.Undo());
  EXPECT_EQ(Read(), afterFirst);
  ASSERT_TRUE(stack.Undo());
  EXPECT_EQ(Read(), initial);
  // Names are listed in the order the steps were undone, and the last one is redone first: Redo 1,
  // then Redo 2.
  EXPECT_EQ(stack.GetRedoNames(), (std::vector<std::string>{"Redo 2", "Redo 1"}));
  ASSERT_TRUE(stack.Redo());
  EXPECT_EQ(Read(), afterFirst);
  ASSERT_TRUE(stack.Redo());
  EXPECT_EQ(Read(), afterSecond);
}

// A refused setter leaves nothing pending, so the request that follows has nothing to close. The
// stack must not offer an undo entry for it.
TEST_F(UndoTest, RequestOverNoChangeMakesNoStep) {
  KELDrwFaults(text).SetAnswer(KELDrwAnswer::ReadOnly);
  EXPECT_EQ(text->SetBold(1), E_ACCESSDENIED);
  // Measured before any request exists, to follow the reference that a request's path holds on the
  // text.
  unsigned long refs = text->GetRefCount();
  KELBaseUnknown_WR first = Request("Undo Bold", "Redo Bold");
  EXPECT_EQ(stack.GetUndoCount(), 0);
  EXPECT_FALSE(stack.Undo());
  // The empty request is kept until the next one, with its path.
  EXPECT_TRUE(first.IsAlive());
  EXPECT_EQ(text->GetRefCount(), refs + 1);
  KELBaseUnknown_WR second = Request("Undo Bold", "Redo Bold");
  EXPECT_FALSE(first.IsAlive());
  EXPECT_TRUE(second.IsAlive());
  // Still one more than at the start: the second request replaced the first and did not add to it.
  EXPECT_EQ(text->GetRefCount(), refs + 1);
  stack.Clear();
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(text->GetRefCount(), refs);
}

TEST_F(UndoTest, NewChangeEndsTheRedoHistory) {
  text->SetFontSize(5.0);
  Request("Undo Size", "Redo Size");
  ASSERT_TRUE(stack.Undo());
  ASSERT_EQ(stack.GetRedoCount(), 1);

  // Changed again before any request: the undone step can no longer be replayed over it.
  text->SetFontSize(9.0);
  // The redo history is dropped as soon as the change is journaled, without waiting for the
  // request that closes it.
  EXPECT_EQ(stack.GetRedoCount(), 0);
  EXPECT_FALSE(stack.Redo());
  EXPECT_EQ(text->Text().fontSize, 9.0);
  Request("Undo Size 2", "Redo Size 2");
  EXPECT_EQ(stack.GetUndoNames(), std::vector<std::string>{"Undo Size 2"});
  ASSERT_TRUE(stack.Undo());
  // Size 3.5 is where the text started and where the first undo had brought it back, so that is
  // the old value the second step recorded.
  EXPECT_EQ(text->Text().fontSize, 3.5);
  EXPECT_FALSE(stack.Undo());
}

// Pending changes are newer than the last closed step. Undoing that step first would replay old
// values beneath them.
TEST_F(UndoTest, UndoTakesUnclosedChangesFirst) {
  text->SetFontSize(5.0);
  Request("Undo Size", "Redo Size");
  text->SetBold(1);  // never closed by a request
  // Takes back the unclosed bold alone; size 5.0 and its named step remain for the next Undo.
  ASSERT_TRUE(stack.Undo());
  EXPECT_EQ(text->Text().bold, 0);
  EXPECT_EQ(text->Text().fontSize, 5.0);
  EXPECT_EQ(stack.GetUndoNames(), std::vector<std::string>{"Undo Size"});
  ASSERT_TRUE(stack.Undo());
  EXPECT_EQ(text->Text().fontSize, 3.5);
}

TEST_F(UndoTest, UndoAndRedoPublishTheChangeOnTheCurrentLayout) {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  auto subscriber = KELVar<KELEventSubscriber>::Adopt(new KELEventSubscriber());
  std::vector<unsigned char> seen;  // the bold the objects had when the change was published
  subscriber->AddCallback(layout->GetCallbackManager(), KELPropertyDialog::PropModified(),
                          [&](const KELCallbackEvent& e) {
                            EXPECT_EQ(e.sender, layout);
                            // Stores the value found at the moment of publication, which tells
                            // replaying before publishing apart from the reverse.
                            seen.push_back(text->Text().bold);
                          });
  text->SetBold(1);
  Request("Undo Bold", "Redo Bold");
  // Pushing the request publishes nothing, so the entries below come from replaying alone.
  EXPECT_TRUE(seen.empty());  // the change made by the toolbar is not published again
  ASSERT_TRUE(stack.Undo());
  ASSERT_TRUE(stack.Redo());
  EXPECT_EQ(seen, (std::vector<unsigned char>{0, 1}));  // published once replayed
  // After the Redo the redo side is empty, so the first call fails and publishes nothing; the Undo
  // then adds the third entry, bold 0.
  ASSERT_TRUE(stack.Redo() == false && stack.Undo());
  EXPECT_FALSE(stack.Undo());  // nothing to undo: nothing published
  EXPECT_EQ(seen, (std::vector<unsigned char>{0, 1, 0}));
  KELFrmLayout::DestroyLayout();
  // The replay itself does not depend on a layout: it succeeds, and the list stays at three
  // entries.
  EXPECT_TRUE(stack.Redo());  // without a layout nobody is told
  EXPECT_EQ(seen.size(), 3u);
}

// Undoing a step writes a diagnostic for changed objects that its request does not name, and for
// changes that no request closed. The step is still undone in full.
TEST_F(UndoTest, AStepReportsTheChangesItsRequestDoesNotName) {
  KELDrwElement* other = doc->CreateElement(KELDrwElementKind::Text, "Text.2");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool request;  // closed by a request naming Text.1, else undone without one
    std::vector<std::string> log;
  };
  // Text.1 is the object the request names, so changes to Text.2 are reported. Repeated changes to
  // one attribute give one message: sizes 5.0 and 6.0 on Text.2 make a single line. The last row
  // reports two attributes in the order they were first changed.
  const Case cases[] = {
      {"every object named", [&] { text->SetBold(1), text->SetItalic(1); }, true, {}},
      {"another object changed in the step",
       [&] { text->SetBold(1), other->SetItalic(1); },
       true,
       {"Text.2 Italic was changed in the undo step \"Undo\", which does not name it"}},
      {"the same attribute twice",
       [&] { other->SetFontSize(5.0), other->SetFontSize(6.0); },
       true,
       {"Text.2 FontSize was changed in the undo step \"Undo\", which does not name it"}},
      {"a change outside any step",
       [&] { text->SetBold(1); },
       false,
       {"Text.1 Bold was changed outside any undo step"}},
      {"two attributes outside any step, one of them twice",
       [&] { text->SetFontSize(5.0), other->SetBold(1), text->SetFontSize(6.0); },
       false,
       {"Text.1 FontSize was changed outside any undo step", "Text.2 Bold was changed outside any undo step"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDiagnostics::Clear();
    c.change();
    // Without the request the changes stay pending, and Undo below takes them as they are.
    if (c.request) Request("Undo", "Redo");
    EXPECT_TRUE(stack.Undo());
    EXPECT_EQ(KELDiagnostics::ErrorLog(), c.log);
    // The step is undone whole all the same.
    EXPECT_EQ(text->Text().bold + text->Text().italic + other->Text().bold + other->Text().italic, 0);
    EXPECT_EQ(other->Text().fontSize, 3.5);
    // Undo left the step on the redo side; clearing it lets the next row start from an empty
    // stack.
    stack.Clear();
  }
}

// ---- assertion report ----

class AssertionTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The stage is a process-wide switch, so its value is kept here and put back by TearDown even
    // after a failed check.
    wasDevelopment = KELIsDevelopmentStage();
  }
  void TearDown() override {
    KELSetDevelopmentStage(wasDevelopment);
    FrameTest::TearDown();
  }
  bool wasDevelopment = false;
};

// The report line cuts the kind at 32 characters, the text at 40 and the file at 128, while the
// record keeps kind and file in full length.
TEST_F(AssertionTest, ReportIsFormattedWithTruncatedFields) {
  const std::string longKind(40, 'K'), longText(50, 'T'), longFile(200, 'F');
  const std::string fullKind(32, 'k'), fullText(40, 't'), fullFile(128, 'f');
  struct Case {
    const char* what;
    const char* kind;
    const char* text;
    const char* file;
    int line;
    std::string expected;
  };
  // The line number is right-aligned to four places: 42 gets two blanks, -3 also two, and 123456
  // is wider and is printed whole. Null fields count as empty. The fields of exactly 32, 40 and
  // 128 characters show that the limits are inclusive.
  const Case cases[] = {
      {"plain", "ON POINTER ", "", "KELDrwFoo.cpp", 42,
       ">> ASSERTION FAILED ON POINTER :  [File: KELDrwFoo.cpp:  42].<<\n"},
      {"wide line", "K", "text", "f.cpp", 123456, ">> ASSERTION FAILED K: text [File: f.cpp:123456].<<\n"},
      {"negative line", "K", "t", "f", -3, ">> ASSERTION FAILED K: t [File: f:  -3].<<\n"},
      {"nulls", nullptr, nullptr, nullptr, 0, ">> ASSERTION FAILED :  [File: :   0].<<\n"},
      {"long fields", longKind.c_str(), longText.c_str(), longFile.c_str(), 1,
       ">> ASSERTION FAILED " + std::string(32, 'K') + ": " + std::string(40, 'T') +
           " [File: " + std::string(128, 'F') + ":   1].<<\n"},
      {"exactly at the limits", fullKind.c_str(), fullText.c_str(), fullFile.c_str(), 9999,
       ">> ASSERTION FAILED " + std::string(32, 'k') + ": " + std::string(40, 't') +
           " [File: " + std::string(128, 'f') + ":9999].<<\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDiagnostics::Clear();
    // Outside the development stage a report goes to the error log, which the last check of this
    // loop reads.
    KELSetDevelopmentStage(false);
    KELAssertionReport(c.kind, c.text, c.file, c.line);
    EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
    // The check above does not stop the test, so this keeps the next line from indexing an empty
    // list.
    if (KELDiagnostics::Assertions().empty()) continue;
    const KELAssertionRecord& r = KELDiagnostics::Assertions()[0];
    EXPECT_EQ(r.formatted, c.expected);
    EXPECT_EQ(r.kind, c.kind ? c.kind : "");  // the record keeps the whole fields
    EXPECT_EQ(r.file, c.file ? c.file : "");
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(KELDiagnostics::ErrorLog(), std::vector<std::string>{c.expected});
  }
}

// In development a report goes to standard output and the abend log; otherwise it goes to the
// error log alone. The record in memory is made in both cases.
TEST_F(AssertionTest, ReportIsRoutedByDevelopmentStage) {
  struct Case {
    bool development;
    bool toStdoutAndAbend;
  };
  const Case cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.development ? "development" : "production");
    KELDiagnostics::Clear();
    KELSetDevelopmentStage(c.development);
    ::testing::internal::CaptureStdout();
    // The following line computes this call's line number as __LINE__ - 1, so the two must stay
    // directly next to each other, with nothing inserted between them.
    KEL_ASSERT_REPORT("ON ROUTE", "where");
    const int line = __LINE__ - 1;
    const std::string out = ::testing::internal::GetCapturedStdout();
    std::string lineText = std::to_string(line);
    // Pads to four places as the report does: a line number of three digits gets one blank, and
    // one of four or more gets none.
    lineText.insert(0, lineText.size() < 4 ? 4 - lineText.size() : 0, ' ');
    const std::string expected =
        ">> ASSERTION FAILED ON ROUTE: where [File: " + std::string(KEL_SOURCE_FILE) + ":" + lineText + "].<<\n";
    EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
    if (KELDiagnostics::Assertions().empty()) continue;
    EXPECT_EQ(KELDiagnostics::Assertions()[0].formatted, expected);
    EXPECT_EQ(out, c.toStdoutAndAbend ? expected : "");
    // Both logs are compared in both stages, so a report that reached the wrong one would be
    // noticed too.
    EXPECT_EQ(KELDiagnostics::AbendLog(),
              c.toStdoutAndAbend ? std::vector<std::string>{expected} : std::vector<std::string>{});
    EXPECT_EQ(KELDiagnostics::ErrorLog(),
              c.toStdoutAndAbend ? std::vector<std::string>{} : std::vector<std::string>{expected});
  }
}

// Files many more reports than memory keeps, then compares what is left in memory with the
// complete file on disk.
TEST_F(AssertionTest, MemoryKeepsTheRecentReportsAndTheLogFileHasThemAll) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kel-assertion-log-test.log";
  // Removes what an earlier run may have left, since old lines would spoil the line count below.
  std::filesystem::remove(file);
  // The log file is a process-wide setting, so the old name is kept and put back once the reports
  // are written.
  const std::string before = KELGetLogFile();
  KELSetLogFile(file.string());
  KELDiagnostics::Clear();
  KELSetDevelopmentStage(false);
  // More than twice KeptEntries, the upper bound checked below, so the lists must have been
  // shortened along the way. The loop index serves as the line number and identifies each report.
  const std::size_t filed = 10 * KELDiagnostics::KeptEntries + 7;
  for (std::size_t i = 0; i < filed; ++i) KELAssertionReport("K", "t", "f.cpp", static_cast<int>(i));
  KELSetLogFile(before);
  EXPECT_EQ(KELDiagnostics::AssertionCount(), filed);
  // The lists may grow to twice KeptEntries before they are shortened, so the test accepts a range
  // and not an exact size.
  for (std::size_t kept : {KELDiagnostics::Assertions().size(), KELDiagnostics::ErrorLog().size()}) {
    EXPECT_GE(kept, KELDiagnostics::KeptEntries);
    EXPECT_LE(kept, 2 * KELDiagnostics::KeptEntries);
  }
  EXPECT_EQ(KELDiagnostics::Assertions().back().line, static_cast<int>(filed - 1));
  // Line numbers run from 0 to filed - 1. If the last s reports are kept without gaps, the oldest
  // of them has the number filed - s.
  EXPECT_EQ(KELDiagnostics::Assertions().front().line,
            static_cast<int>(filed - KELDiagnostics::Assertions().size()));  // the most recent, in order
  std::ifstream in(file);
  std::size_t lines = 0;
  std::string line, last;
  while (std::getline(in, line)) ++lines, last = line;
  EXPECT_EQ(lines, filed);
  // In the file a report carries the prefix "error: ". Its closing line break is missing here
  // because getline removes it. The line number has at least four digits or would need padding,
  // which to_string does not add.
  EXPECT_EQ(last, "error: >> ASSERTION FAILED K: t [File: f.cpp:" + std::to_string(filed - 1) + "].<<");
  std::filesystem::remove(file);
  KELDiagnostics::Clear();
}

}  // namespace

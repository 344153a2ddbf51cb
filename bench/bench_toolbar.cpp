// The real toolbar, built by the header factory from the keys of kKELBenchToolbarKeys (all of
// them, or the text toolbar's eight), against two loops beside it: the floor, which does only
// what no toolbar can avoid (the host's selection change, one "what does it offer" call and the
// identity per added path, one list per interface, and each header's reads up to the first
// difference), and today's bare loop, which also reads what some headers read of every object.
//
// Two drawings: "uniform" (every object alike: every header reads every object) and "mixed"
// (objects of a kind differ in every property two by two: every header stops at the third object,
// also after half of them were removed). In each case the three take turns in the same drawing,
// and the ratios of the toolbar's time to each loop's are printed (floor_ratio, bare_ratio). The
// time column is the toolbar's per change; ns_per_obj, floor_ns_per_obj and bare_ns_per_obj divide
// each side's by the number of objects selected (for RemoveOne, floor_ms and bare_ms are per change).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "KELBenchToolbarKeys.h"
#include "KELCSO.h"
#include "KELCommand.h"
#include "KELDiagnostics.h"
#include "KELDialog.h"
#include "KELDocument.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropTbServices.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwStandardCatalog.h"
#include "KELDrwTextToggleHeader.h"
#include "KELFrmLayout.h"
#include "KELFrmSettings.h"
#include "KELPointerTable.h"
#include "KELUndo.h"

// Bytes held on the heap, for the cost of selecting per object. Every form of allocation and
// release is replaced, so that each pair goes through the same allocator: a form left to the
// runtime (the factory's nothrow new, arrays) would allocate there and be freed here.
namespace {
long long g_liveBytes = 0;
void* Allocate(std::size_t n) noexcept {
  void* p = std::malloc(n ? n : 1);
  if (p) g_liveBytes += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void Free(void* p) noexcept {
  if (!p) return;
  g_liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void* AllocateOrThrow(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace {

// The thread's processor time: the machine is shared, and time spent waiting for a processor is
// no cost of the code measured.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec));
  }
};
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A toolbar the benchmark places: every key of kKELBenchToolbarKeys ("full"), or the text
// toolbar alone ("text": eight text headers, the frame and symbol headers among them).
struct ToolbarKeys {
  const char* name;
  std::vector<const KELBenchKey*> keys;
};
const ToolbarKeys& TheToolbar(int t) {
  static const ToolbarKeys toolbars[] = {
      [] {
        ToolbarKeys full{"full", {}};
        for (const KELBenchKey& k : kKELBenchToolbarKeys) full.keys.push_back(&k);
        return full;
      }(),
      [] {
        ToolbarKeys text{"text", {}};
        for (const char* key : {"DrwFontName", "DrwFontSize", "DrwBold", "DrwItalic", "DrwUnderline", "DrwTextAnchor",
                                "DrwTextFrame", "DrwTextSymbol"})
          for (const KELBenchKey& k : kKELBenchToolbarKeys)
            if (std::string(k.key) == key) text.keys.push_back(&k);
        return text;
      }(),
  };
  return toolbars[t];
}
constexpr int kToolbars = 2;

// The distinct lists a toolbar's headers read (an interface, and which of its objects), each
// key's index among them, and each list's index among the distinct interfaces.
struct Interfaces {
  explicit Interfaces(const ToolbarKeys& toolbar) : keys(toolbar.keys) {
    for (const KELBenchKey* k : keys) {
      int found = -1;
      for (std::size_t i = 0; i < iids.size(); ++i)
        if (iids[i] == k->iid && takes[i] == k->takes) found = static_cast<int>(i);
      if (found < 0) {
        found = static_cast<int>(iids.size());
        iids.push_back(k->iid);
        takes.push_back(k->takes);
        std::size_t d = 0;
        while (d < distinct.size() && !(distinct[d] == k->iid)) ++d;
        if (d == distinct.size()) distinct.push_back(k->iid);
        distinctOf.push_back(d);
      }
      ofKey.push_back(found);
    }
    set = std::make_unique<KELInterfaceSet>(distinct);
    for (std::size_t d = 0; d < distinct.size(); ++d)
      if (distinct[d] == KELIDrwTextProperties::ClassId()) textDistinct = static_cast<int>(d);
    for (std::size_t i = 0; i < iids.size(); ++i)
      if (iids[i] == KELIDrwTextProperties::ClassId() && !takes[i]) textList = static_cast<int>(i);
  }
  std::vector<const KELBenchKey*> keys;
  std::vector<KELIID> iids;
  std::vector<bool (*)(KELBaseUnknown*)> takes;
  std::vector<int> ofKey;
  std::vector<KELIID> distinct;
  std::vector<std::size_t> distinctOf;
  std::unique_ptr<KELInterfaceSet> set;  // the distinct interfaces, bit d for distinct[d]
  int textDistinct = -1;                 // the texts among the distinct interfaces
  int textList = -1;                     // and among the lists
};
const Interfaces& TheInterfaces(int toolbar) {
  static const Interfaces interfaces[] = {Interfaces(TheToolbar(0)), Interfaces(TheToolbar(1))};
  return interfaces[toolbar];
}

// What decides which object a selected path stands for: those the leaf shows by itself, a view
// for a positioning element, a graphic element for a leaf without graphic attributes.
const KELInterfaceSet& PathRuleInterfaces() {
  static const KELInterfaceSet set{
      KELIDrwDimDimension::ClassId(), KELIDrwNumericalProperties::ClassId(), KELIDrwTextProperties::ClassId(),
      KELIDrawShape::ClassId(),       KELIDrwPatternProperties::ClassId(),   KELIDrwAnnotation::ClassId(),
      KELIVisProperties::ClassId(),   KELIDftViewPositioning::ClassId(),     KELIDrwPicture::ClassId()};
  return set;
}

// A consumer of the host's selection that stands beside the toolbar: it keeps the selected
// objects (one reference each), sorts them into lists and lets the headers read them after each
// change. The texts are what its click writes.
class Consumer : public KELEventSubscriber {
 public:
  Consumer(KELCSO* cso, const Interfaces& in, std::size_t lists) : _in(in), _lists(lists) {
    AddCallback(cso, KELCSOChangeNotification::ClassName(), [this](const KELCallbackEvent& e) { OnChange(e); });
  }
  ~Consumer() override {
    for (KELBaseUnknown* o : _objects) o->Release();
  }
  virtual const std::vector<KELBaseUnknown*>& Texts() const = 0;
  // Every header's reads, as after a change of the objects' properties.
  virtual std::uint64_t ReadAll() const = 0;

 protected:
  // The identities a change removes (each leaf asked what it offers first, when asked).
  KELPointerTable Removed(const KELListValKELBaseUnknown_var& removed, bool askOffers) {
    KELPointerTable gone(static_cast<std::size_t>(removed.Size()));
    for (const KELBaseUnknown_var& p : removed) {
      KELBaseUnknown* leaf = static_cast<KELPathElement*>(p.get())->GetLeaf();
      if (askOffers) benchmark::DoNotOptimize(leaf->OfferedInterfaces(PathRuleInterfaces()));
      KELBaseUnknown* o = KELGetIdentity(leaf);
      gone.Add(o);
      o->Release();
    }
    return gone;
  }
  // Takes the removed objects out of the lists, and gives their references back.
  void Drop(const KELPointerTable& gone) {
    auto drop = [&gone](std::vector<KELBaseUnknown*>& list, bool release) {
      std::size_t w = 0;
      for (KELBaseUnknown* o : list)
        if (gone.Contains(o)) {
          if (release) o->Release();
        } else {
          list[w++] = o;
        }
      list.resize(w);
    };
    for (auto& l : _lists) drop(l, false);
    drop(_objects, true);
  }
  virtual void OnChange(const KELCallbackEvent& e) = 0;

  const Interfaces& _in;
  std::vector<KELBaseUnknown*> _objects;
  std::vector<std::vector<KELBaseUnknown*>> _lists;
};

// Today's bare loop: it sorts the objects by the lists the headers read (the lines' and points'
// headers only the objects that define that geometry), asks what each removed path's leaf
// offers, and after a change lets every header read its objects up to the first difference plus
// what some headers read of every object whatever the values (the frames and symbols each text
// supports, the style types of every object, the shape and kind of each dimension).
class BareConsumer : public Consumer {
 public:
  BareConsumer(KELCSO* cso, const Interfaces& in) : Consumer(cso, in, in.iids.size()) {}
  const std::vector<KELBaseUnknown*>& Texts() const override { return _lists[static_cast<std::size_t>(_in.textList)]; }
  std::uint64_t ReadAll() const override {
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < _in.keys.size(); ++k) {
      const auto& list = _lists[static_cast<std::size_t>(_in.ofKey[k])];
      if (list.empty()) continue;
      const KELBenchKey& key = *_in.keys[k];
      if (key.readEvery)
        for (KELBaseUnknown* o : list) sum += key.readEvery(o);
      std::uint64_t first = key.read(list[0]);
      sum += first;
      for (std::size_t i = 1; i < list.size(); ++i)
        if (key.read(list[i]) != first) break;
    }
    return sum;
  }

 private:
  void OnChange(const KELCallbackEvent& e) override {
    auto* change = static_cast<KELCSOChangeNotification*>(e.notification);
    // Which object a path stands for depends on what its leaf offers (the toolbar asks it of
    // every path it takes out, as it does of every path added).
    if (!change->GetRemovedPaths().IsEmpty()) Drop(Removed(change->GetRemovedPaths(), true));
    for (const KELBaseUnknown_var& p : change->GetAddedPaths()) {
      KELBaseUnknown* leaf = static_cast<KELPathElement*>(p.get())->GetLeaf();
      // What the object offers, in one call as the host allows (the identity is the leaf here).
      const unsigned long long offers = leaf->OfferedInterfaces(*_in.set);
      KELBaseUnknown* o = KELGetIdentity(leaf);
      _objects.push_back(o);
      for (std::size_t i = 0; i < _in.iids.size(); ++i)
        if ((offers >> _in.distinctOf[i] & 1) && (!_in.takes[i] || _in.takes[i](o))) _lists[i].push_back(o);
    }
    benchmark::DoNotOptimize(ReadAll());
  }
};

// The floor: what no toolbar can avoid. The host's selection change; for each added path one
// call asking what its leaf offers of the headers' interfaces and its identity, the object put
// into one list per interface; for each removed path its identity, the object taken out of the
// lists; then every shown header reads its objects (query, getter, release) up to the first
// difference — the lines' and points' headers pass over the objects without that geometry as
// they read. Nothing else: nothing read of every object whatever the values, no list per
// geometry, and a change of the objects' properties reads again without sorting anything.
class FloorConsumer : public Consumer {
 public:
  FloorConsumer(KELCSO* cso, const Interfaces& in) : Consumer(cso, in, in.distinct.size()) {}
  const std::vector<KELBaseUnknown*>& Texts() const override {
    return _lists[static_cast<std::size_t>(_in.textDistinct)];
  }
  std::uint64_t ReadAll() const override {
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < _in.keys.size(); ++k) {
      const std::size_t list = static_cast<std::size_t>(_in.ofKey[k]);
      const auto& objects = _lists[_in.distinctOf[list]];
      const KELBenchKey& key = *_in.keys[k];
      if (key.read == &kel_bench::NoRead) continue;  // a header that compares no value reads none
      bool any = false;
      std::uint64_t first = 0;
      for (KELBaseUnknown* o : objects) {
        if (_in.takes[list] && !_in.takes[list](o)) continue;
        const std::uint64_t value = key.read(o);
        if (!any) {
          any = true;
          first = value;
          sum += first;
        } else if (value != first) {
          break;
        }
      }
    }
    return sum;
  }

 private:
  void OnChange(const KELCallbackEvent& e) override {
    auto* change = static_cast<KELCSOChangeNotification*>(e.notification);
    if (!change->GetRemovedPaths().IsEmpty()) Drop(Removed(change->GetRemovedPaths(), false));
    for (const KELBaseUnknown_var& p : change->GetAddedPaths()) {
      KELBaseUnknown* leaf = static_cast<KELPathElement*>(p.get())->GetLeaf();
      const unsigned long long offers = leaf->OfferedInterfaces(*_in.set);
      KELBaseUnknown* o = KELGetIdentity(leaf);
      _objects.push_back(o);
      for (std::size_t d = 0; d < _in.distinct.size(); ++d)
        if (offers >> d & 1) _lists[d].push_back(o);
    }
    benchmark::DoNotOptimize(ReadAll());
  }
};

// A drawing of n objects of the kinds every key reads (the same drawing for either toolbar), its
// selection paths, and the toolbar of the keys (shown only for the toolbar cases).
class Session {
 public:
  Session(int n, bool mixed, const ToolbarKeys& keys) : _n(n) {
    KELSetMaxSelectionMove(INT_MAX);
    _layout = KELFrmLayout::CreateLayout();
    _document = new KELDocument("Bench");
    // A drawing has its standard: without one the headers that list the standard's frames and
    // symbols report it at every change.
    _standard = KELDrwStandardCatalog::Get().CreateStandard("ISO");
    _document->SetStandard(_standard);
    _editor = _layout->OpenEditor(_document);
    _editor->SetUIActiveObject(_document->GetDrawing()->AsUnknown());
    std::vector<KELDrwElementKind> kinds;
    for (const KELBenchKey& k : kKELBenchToolbarKeys)
      if (std::find(kinds.begin(), kinds.end(), k.kind) == kinds.end()) kinds.push_back(k.kind);
    _objects.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "e%d", i);
      const KELDrwElementKind kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
      KELDrwElement* e = _document->CreateElement(kind, name);
      // The model makes a dimension's data when first asked: made here (see below).
      if (kind == KELDrwElementKind::Dimension) e->Dimension();
      // Pairs of neighbours alike, then the other values: a header stops at the third object of
      // its kind, and still does once every other object of the drawing is taken out (the half
      // removed leaves every second object of each kind).
      if (mixed)
        for (const KELBenchVariation& v : kKELBenchVariations)
          if (v.kind == kind) v.vary(*e, i / static_cast<int>(kinds.size()) / 2);
      _objects.push_back(e);
      _all.Append(KELBaseUnknown_var::Adopt(_document->MakePath(e)));
      // The model makes some of an object's parts when first read (the extension that answers
      // its styles among them): every read of the headers made once here, so that the heap held
      // by the first selection is the toolbar's only.
      KELBaseUnknown* o = e->AsUnknown();
      for (const KELBenchKey& k : kKELBenchToolbarKeys)
        if (KELOffersInterface(o, k.iid)) {
          benchmark::DoNotOptimize(k.read(o));
          if (k.readEvery) benchmark::DoNotOptimize(k.readEvery(o));
        }
    }
    for (int i = 1; i < n; i += 2) _half.Append(_all[i + 1]);
    _one.Append(_all[n / 2 + 1]);
    _services = new KELDrwPropTbServices(KELDrwPropTbValues::DraftingContext);
    _toolbar = new KELFrmToolbar("Bench");
    for (const KELBenchKey* k : keys.keys) {
      KELCommandHeader* h = _services->CreateWksPropHeader(k->key, 0);
      if (!h) {
        std::fprintf(stderr, "the factory knows no key %s\n", k->key);
        continue;
      }
      _toolbar->AddHeader(h);
      _headers.push_back(h);
    }
  }
  ~Session() {
    Cso()->Empty();
    ShowToolbar(false);
    _toolbar->Release();
    for (auto* h : _headers) h->Release();
    KELHostIdle();
    delete _services;
    KELUndoStack::Get().Clear();
    _all.RemoveAll();
    _half.RemoveAll();
    _one.RemoveAll();
    KELFrmLayout::DestroyLayout();
    _document->SetStandard(nullptr);
    if (_standard) _standard->Release();
    _document->Release();
  }
  void ShowToolbar(bool show) {
    if (show == _toolbar->IsShown()) return;
    Cso()->Empty();
    if (show) _toolbar->Show();
    else _toolbar->Hide();
    KELHostIdle();
  }
  int N() const { return _n; }
  KELCSO* Cso() { return _editor->GetCSO(); }
  const KELListValKELBaseUnknown_var& All() const { return _all; }
  const KELListValKELBaseUnknown_var& Half() const { return _half; }
  const KELListValKELBaseUnknown_var& One() const { return _one; }
  // Makes the selection every object (of the editor's selection, or of another).
  static void SelectAll(KELCSO* cso, const KELListValKELBaseUnknown_var& all) {
    if (cso->GetSize() != all.Size()) {
      cso->Empty();
      cso->AddElements(all);
    }
  }
  KELFrmToolbar* Toolbar() const { return _toolbar; }
  KELDrwTextToggleHeader* Bold() {
    for (KELCommandHeader* h : _headers)
      if (h->GetID() == "DrwBold") return dynamic_cast<KELDrwTextToggleHeader*>(h);
    return nullptr;
  }

 private:
  int _n;
  KELFrmLayout* _layout;
  KELDocument* _document;
  KELDrwStandard* _standard = nullptr;
  KELFrmEditor* _editor;
  KELDrwPropTbServices* _services;
  KELFrmToolbar* _toolbar;
  std::vector<KELCommandHeader*> _headers;
  std::vector<KELDrwElement*> _objects;
  KELListValKELBaseUnknown_var _all, _half, _one;
};

// One session at a time. Each toolbar case and its bare loop start from a drawing of their own,
// made after the one before was destroyed: a case run in a drawing that an earlier case used
// meets a heap the earlier case left behind and measured up to a third slower.
// Destroyed before the program ends: the host's own statics go first at exit.
std::unique_ptr<Session>& SessionSlot() {
  static std::unique_ptr<Session> session;
  return session;
}
Session& TheSession(int n, bool mixed, int toolbarKeys, bool toolbar, bool fresh = false) {
  std::unique_ptr<Session>& session = SessionSlot();
  static std::tuple<int, bool, int> key{-1, false, 0};
  if (!session || fresh || key != std::tuple{n, mixed, toolbarKeys}) {
    session.reset();
    malloc_trim(0);  // the next drawing starts from as clean a heap as the first
    session = std::make_unique<Session>(n, mixed, TheToolbar(toolbarKeys));
    key = {n, mixed, toolbarKeys};
  }
  session->ShowToolbar(toolbar);
  return *session;
}

enum class Op { Add, RemoveHalf, RemoveOne, BoldClick, Undo };
const char* const kOpNames[] = {"Add", "RemoveHalf", "RemoveOne", "BoldClick", "Undo"};

// Clicks bold: the button's state is set off first, so that every click writes bold.
void ClickBold(Session& s) {
  KELDrwTextToggleHeader* bold = s.Bold();
  bold->SetValue(0, 0);
  dynamic_cast<KELDlgCheckButton*>(s.Toolbar()->FindStarter(bold)->GetRep()->GetDialog())->Click();
}

// The bare click: bold written into every text, each refreshed, and the host's undo request.
void BareClick(const std::vector<KELBaseUnknown*>& texts) {
  for (KELBaseUnknown* o : texts) {
    KELIDrwTextProperties_var t(o);
    if (!t) continue;
    t->SetBold(1);
    t->Refresh(0);
  }
  auto* paths = new KELList<KELPathElement*>();
  for (KELBaseUnknown* o : texts) paths->Append(new KELPathElement(o));
  KELUndoStack::Get().Push(KELVar<KELGPToolbarUndoRequest>::Adopt(new KELGPToolbarUndoRequest(paths, "Bold", "Bold")));
}

// One side of a case: the toolbar on the editor's selection, or a consumer (the floor, the bare
// loop) on a selection of its own over the same drawing.
struct Side {
  bool toolbar;
  KELCSO* cso;
  Consumer* consumer;
  double total = 0;
  long long bytes = -1;       // held by the toolbar's first selection
  long long bytesAgain = -1;  // by the next one, once the toolbar has made what it keeps
};

// One timed step of a side, with what it needs before and after (untimed): seconds.
double Step(Session& s, Side& side, Op op) {
  KELCSO* cso = side.cso;
  auto click = [&] {
    if (side.toolbar) ClickBold(s);
    else BareClick(side.consumer->Texts());
  };
  Clock::time_point start;
  double timed = 0;
  switch (op) {
    case Op::Add: {
      cso->Empty();
      const long long before = g_liveBytes;
      start = Clock::now();
      cso->AddElements(s.All());
      timed = Seconds(Clock::now() - start);
      if (side.toolbar) (side.bytes < 0 ? side.bytes : side.bytesAgain) = g_liveBytes - before;
      break;
    }
    case Op::RemoveHalf:
    case Op::RemoveOne: {
      Session::SelectAll(cso, s.All());
      start = Clock::now();
      cso->RemoveElements(op == Op::RemoveHalf ? s.Half() : s.One());
      timed = Seconds(Clock::now() - start);
      cso->AddElements(op == Op::RemoveHalf ? s.Half() : s.One());
      break;
    }
    case Op::BoldClick: {
      Session::SelectAll(cso, s.All());
      start = Clock::now();
      click();
      timed = Seconds(Clock::now() - start);
      KELUndoStack::Get().Undo();
      // Untimed: the toolbar reads its objects again after the undo; the consumers do too, so
      // that every click starts from the same caches.
      if (side.consumer) benchmark::DoNotOptimize(side.consumer->ReadAll());
      break;
    }
    case Op::Undo: {
      Session::SelectAll(cso, s.All());
      click();
      start = Clock::now();
      KELUndoStack::Get().Undo();
      if (side.consumer) benchmark::DoNotOptimize(side.consumer->ReadAll());  // what the headers read again
      timed = Seconds(Clock::now() - start);
      break;
    }
  }
  side.total += timed;
  return timed;
}

// A case: the floor, the bare loop and the toolbar take turns, one step each per iteration, the
// first in turn moving by one each iteration. The machine is shared: cases measured one after
// the other met other loads and their ratio moved by up to a factor of two between runs; in
// turns all sides meet the same.
void Run(benchmark::State& state, Op op, bool mixed, int toolbarKeys) {
  const int n = static_cast<int>(state.range(0));
  Session& s = TheSession(n, mixed, toolbarKeys, true, true);
  const Interfaces& in = TheInterfaces(toolbarKeys);
  auto* floorCso = new KELCSO();
  auto* bareCso = new KELCSO();
  auto* floor = new FloorConsumer(floorCso, in);
  auto* bare = new BareConsumer(bareCso, in);
  enum { kFloor, kBare, kToolbar, kSides };
  Side sides[kSides] = {Side{false, floorCso, floor}, Side{false, bareCso, bare}, Side{true, s.Cso(), nullptr}};
  // A click writes the model and its undo announces a change of the objects' properties: the
  // toolbar is hidden while a consumer clicks, so that it does not answer the consumer's.
  const bool writes = op == Op::BoldClick || op == Op::Undo;
  const std::size_t assertionsBefore = KELDiagnostics::AssertionCount();
  // KEL_BENCH_TOOLBAR_ONLY=1 leaves the loops out, for a profile of the toolbar's own work (the
  // ratios are then meaningless).
  static const bool toolbarOnly = std::getenv("KEL_BENCH_TOOLBAR_ONLY") != nullptr;
  long long turn = 0;
  for (auto _ : state) {
    double toolbarTime = 0;
    for (int k = 0; k < kSides; ++k) {
      Side& side = sides[(turn + k) % kSides];
      if (toolbarOnly && !side.toolbar) continue;
      if (writes) s.ShowToolbar(side.toolbar);
      const double t = Step(s, side, op);
      if (side.toolbar) toolbarTime = t;
    }
    ++turn;
    state.SetIterationTime(toolbarTime);
  }
  const double iterations = static_cast<double>(state.iterations());
  const bool perChange = op == Op::RemoveOne;
  auto per = [&](const Side& side) {
    return side.total / iterations * (perChange ? 1e3 : 1e9 / static_cast<double>(n));
  };
  const std::string unit = perChange ? "_ms" : "_ns_per_obj";
  state.counters["floor" + unit] = per(sides[kFloor]);
  state.counters["bare" + unit] = per(sides[kBare]);
  if (!perChange) state.counters["ns_per_obj"] = per(sides[kToolbar]);
  state.counters["floor_ratio"] = sides[kToolbar].total / sides[kFloor].total;
  state.counters["bare_ratio"] = sides[kToolbar].total / sides[kBare].total;
  if (op == Op::Add) {
    // Beyond what the host's selection holds itself (a selection of the same paths, unobserved).
    KELCSO* plain = new KELCSO();
    const long long before = g_liveBytes;
    plain->AddElements(s.All());
    const long long own = g_liveBytes - before;
    plain->Release();
    state.counters["bytes_per_obj"] = static_cast<double>(sides[kToolbar].bytes - own) / n;
    // The first texts selected make what the toolbar keeps whatever comes next (the symbol
    // buttons among them); a later selection holds only what is its own, all given back when the
    // selection is emptied.
    if (sides[kToolbar].bytesAgain >= 0)
      state.counters["again_bytes_per_obj"] = static_cast<double>(sides[kToolbar].bytesAgain - own) / n;
  }
  // A case that made the toolbar report a broken precondition measures a fault, not the toolbar.
  if (KELDiagnostics::AssertionCount() != assertionsBefore)
    state.counters["assertions"] = static_cast<double>(KELDiagnostics::AssertionCount() - assertionsBefore);
  KELUndoStack::Get().Clear();
  s.ShowToolbar(true);
  s.Cso()->Empty();
  delete bare;
  delete floor;
  for (KELCSO* cso : {bareCso, floorCso}) {
    cso->Empty();
    cso->Release();
  }
}

// The host's query, getter and release over texts in memory order, against a getter through a
// held pointer, in turns: with 10^3 objects in the caches, with 10^6 from memory. Two drawings:
// texts only, and the toolbar's drawing, where one object in five is a text (the document makes
// them in a pool of their own, so there too each text follows the one before).
void QueryGetterRelease(benchmark::State& state, bool textsOnly) {
  const int n = static_cast<int>(state.range(0));
  KELDocument* texts_only = nullptr;
  std::vector<KELBaseUnknown*> objects;
  if (textsOnly) {
    SessionSlot().reset();  // one drawing of 10^6 objects at a time
    texts_only = new KELDocument("BenchTexts");
    for (int i = 0; i < n; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "t%d", i);
      objects.push_back(texts_only->CreateElement(KELDrwElementKind::Text, name)->AsUnknown());
    }
  } else {
    for (const KELBaseUnknown_var& p : TheSession(n, false, 0, false).All())
      objects.push_back(static_cast<KELPathElement*>(p.get())->GetLeaf());
  }
  std::vector<KELBaseUnknown*> textObjects;
  std::vector<KELIDrwTextProperties*> texts;
  for (KELBaseUnknown* o : objects)
    if (KELIDrwTextProperties* text = KELQuery<KELIDrwTextProperties>(o)) {
      textObjects.push_back(o);
      texts.push_back(text);
    }
  double total[2] = {0, 0};  // query + getter + release, held getter
  long long turn = 0;
  for (auto _ : state) {
    double queried = 0;
    for (int k = 0; k < 2; ++k) {
      const bool held = (turn + k) % 2 == 1;
      Clock::time_point start = Clock::now();
      unsigned sum = 0;
      if (held) {
        for (KELIDrwTextProperties* t : texts) {
          unsigned char b = 0;
          t->GetBold(b);
          sum += b;
        }
      } else {
        for (KELBaseUnknown* o : textObjects) {
          KELIDrwTextProperties_var t(o);
          unsigned char b = 0;
          t->GetBold(b);
          sum += b;
        }
      }
      benchmark::DoNotOptimize(sum);
      const double t = Seconds(Clock::now() - start);
      total[held ? 1 : 0] += t;
      if (!held) queried = t;
    }
    ++turn;
    state.SetIterationTime(queried);
  }
  for (KELIDrwTextProperties* t : texts) t->Release();
  if (texts_only) texts_only->Release();
  const double per = static_cast<double>(state.iterations()) * static_cast<double>(texts.size());
  state.counters["ns_per_obj"] = total[0] / per * 1e9;
  state.counters["held_ns_per_obj"] = total[1] / per * 1e9;
  state.counters["ratio"] = total[0] / total[1];
}

void Register() {
  const int sizes[] = {1000, 10000, 100000, 1000000};
  for (int n : sizes)
    for (bool mixed : {false, true})
      for (int toolbar = 0; toolbar < kToolbars; ++toolbar)
        for (Op op : {Op::Add, Op::RemoveHalf, Op::RemoveOne, Op::BoldClick, Op::Undo}) {
          std::string name = std::string(kOpNames[static_cast<int>(op)]) + (mixed ? "/mixed/" : "/uniform/") +
                             TheToolbar(toolbar).name;
          auto* b = benchmark::RegisterBenchmark(
              name.c_str(), [op, mixed, toolbar](benchmark::State& st) { Run(st, op, mixed, toolbar); });
          b->Arg(n)->UseManualTime()->Unit(n >= 100000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
          // Fixed counts: the work between timed steps (selecting again, undoing) costs as much.
          // The large cases run as many as the whole run's time allows: with three or four, one
          // busy moment of the machine moved a ratio by a quarter.
          b->Iterations(n >= 1000000 ? 6 : n >= 10000 ? 10 : 30);
        }
  for (bool textsOnly : {true, false}) {
    std::string name = std::string("Getter/query_get_release_vs_held") + (textsOnly ? "/texts" : "/toolbar_drawing");
    benchmark::RegisterBenchmark(name.c_str(), [textsOnly](benchmark::State& st) { QueryGetterRelease(st, textsOnly); })
        ->Arg(1000)
        ->Arg(1000000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  SessionSlot().reset();
  benchmark::Shutdown();
  return 0;
}

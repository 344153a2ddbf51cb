// Cost of one selection change reaching 15 registered headers, against a bare loop that makes
// the same interface queries and getter calls without the manager.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELDrwModel.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELFrmLayout.h"
#include "KELFrmSettings.h"
#include "KELTestHeaders.h"
#include "KELUndo.h"

namespace {

// Twelve entries up to DrwSubScript are text headers and the last three concern dimensions.
// BM_BareLoop repeats this split as its loop counts 12 and 3, so a change here needs the same
// change there.
const char* const kHeaderIds[] = {"DrwBold",       "DrwItalic",       "DrwUnderline",   "DrwOverline",
                                  "DrwStrikeThru", "DrwFontName",     "DrwFontSize",    "DrwJustifLeft",
                                  "DrwJustifCenter", "DrwJustifRight", "DrwSuperScript", "DrwSubScript",
                                  "DrwThickness",  "DrwDimLine",      "DrwPrecision"};

// A drawing of n objects, texts and dimensions alternating, and 15 headers shown in a toolbar.
class Session {
 public:
  // Builds everything the timed loops need. The toolbar is filled before it is shown, and the
  // selection paths are made but not selected, so a benchmark starts with none of the objects
  // selected.
  explicit Session(int n) {
    KELSetMaxSelectionMove(INT_MAX);
    layout_ = KELFrmLayout::CreateLayout();
    document_ = new KELDocument("Bench");
    editor_ = layout_->OpenEditor(document_);
    editor_->SetUIActiveObject(document_->GetDrawing()->AsUnknown());
    toolbar_ = new KELFrmToolbar("Bench");
    for (const char* id : kHeaderIds) {
      auto* h = new KELTestHeader(id);
      toolbar_->AddHeader(h);
      // The reference from new is kept here and given back in the destructor, after the toolbar's
      // own release.
      headers_.push_back(h);
    }
    toolbar_->Show();
    for (int i = 0; i < n; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "e%d", i);
      KELDrwElement* e =
          document_->CreateElement(i % 2 ? KELDrwElementKind::Dimension : KELDrwElementKind::Text, name);
      // Texts have even numbers, so their bold flags alternate: e0 is bold, e2 is not, e4 is.
      // Dimensions have odd numbers and are never bold.
      e->Text().bold = i % 4 == 0;
      objects_.push_back(e);
      all_.Append(KELBaseUnknown_var::Adopt(document_->MakePath(e)));
    }
    // The list counts from 1, so all_[i + 1] is object i. For n = 4 this takes e0 and e2: half_
    // holds exactly the texts, and removing it leaves only dimensions selected.
    for (int i = 0; i < n; i += 2) half_.Append(all_[i + 1]);
  }
  // Empties the selection while the toolbar and its headers still exist, then takes the rest down.
  // The path lists are cleared by hand because members are destroyed only after this body, which
  // would be after the document's release.
  ~Session() {
    editor_->GetCSO()->Empty();
    toolbar_->Release();
    for (auto* h : headers_) h->Release();
    KELHostIdle();
    KELDrwPropTbManagerImpl::ReleaseManager();
    KELUndoStack::Get().Clear();
    all_.RemoveAll();
    half_.RemoveAll();
    KELFrmLayout::DestroyLayout();
    document_->Release();
  }
  KELCSO* Cso() { return editor_->GetCSO(); }
  const KELListValKELBaseUnknown_var& All() const { return all_; }
  const KELListValKELBaseUnknown_var& Half() const { return half_; }
  const std::vector<KELDrwElement*>& Objects() const { return objects_; }

 private:
  KELFrmLayout* layout_;
  KELDocument* document_;
  KELFrmEditor* editor_;
  KELFrmToolbar* toolbar_;
  std::vector<KELTestHeader*> headers_;
  // Plain pointers without a reference of their own, used only while document_ is held.
  std::vector<KELDrwElement*> objects_;
  KELListValKELBaseUnknown_var all_, half_;
};

// The inverted rate is elapsed time divided by objects times iterations: 1000 objects over 10
// iterations in 20 ms give 2 microseconds each.
void SetPerObject(benchmark::State& state, int objects) {
  // Seconds per object (shown with its SI prefix: 1.2u is 1.2 microseconds).
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(objects) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Only the addition is timed. The untimed Empty lets each iteration add to an empty selection
// again.
void BM_SelectAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Session s(n);
  for (auto _ : state) {
    s.Cso()->AddElements(s.All());
    state.PauseTiming();
    s.Cso()->Empty();
    state.ResumeTiming();
  }
  SetPerObject(state, n);
}

// Selecting everything and emptying again are untimed, so the time covers the removal alone and is
// divided by the n / 2 objects removed.
void BM_SelectRemoveHalf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Session s(n);
  for (auto _ : state) {
    state.PauseTiming();
    s.Cso()->AddElements(s.All());
    state.ResumeTiming();
    s.Cso()->RemoveElements(s.Half());
    state.PauseTiming();
    s.Cso()->Empty();
    state.ResumeTiming();
  }
  SetPerObject(state, n / 2);
}

bool Offers(KELBaseUnknown* o, const KELIID& iid) { return KELOffersInterface(o, iid); }

// The work the toolbars cannot avoid: classify every object by its twelve interfaces, then let
// each header read the bold flag of every object of its kind.
void BM_BareLoop(benchmark::State& state) {
  // The session supplies the same drawing as in the other cases, but its selection never changes
  // here: the loop walks Objects() directly.
  const int n = static_cast<int>(state.range(0));
  Session s(n);
  const KELIID tests[] = {KELIDrwDimDimension::ClassId(),    KELIDrwDimSystem::ClassId(),
                          KELIDrwNumericalProperties::ClassId(), KELIDrwTextProperties::ClassId(),
                          KELIVisProperties::ClassId(),      KELIDrawShape::ClassId(),
                          KELIDrwPatternProperties::ClassId(), KELIDrwAnnotation::ClassId(),
                          KELIDftViewMakeUp::ClassId(),      KELIDftViewPositioning::ClassId(),
                          KELIDrwPicture::ClassId(),         KELIDrwDimensionProperties::ClassId()};
  // Declared outside the timed loop because clear() keeps the capacity, so later iterations do not
  // pay for growing the vectors again.
  std::vector<KELBaseUnknown*> texts, dims;
  for (auto _ : state) {
    texts.clear();
    dims.clear();
    int found = 0;
    for (KELDrwElement* e : s.Objects()) {
      KELBaseUnknown* o = e->AsUnknown();
      for (const KELIID& iid : tests) found += Offers(o, iid);
      (Offers(o, KELIDrwTextProperties::ClassId()) ? texts : dims).push_back(o);
    }
    int bold = 0;
    // For n = 1000 this makes 12 times 500 queries, and the dimension loop below 3 times 500.
    for (int h = 0; h < 12; ++h)  // the text headers
      for (KELBaseUnknown* o : texts) {
        KELIDrwTextProperties_var t(o);
        unsigned char b = 0;
        if (t && SUCCEEDED(t->GetBold(b))) bold += b;
      }
    for (int h = 0; h < 3; ++h)  // the dimension headers try the same getter
      for (KELBaseUnknown* o : dims) {
        // Objects are in dims because they did not offer this interface, so t is tested before the
        // getter is called.
        KELIDrwTextProperties_var t(o);
        unsigned char b = 0;
        if (t && SUCCEEDED(t->GetBold(b))) bold += b;
      }
    // Keeps both sums in use, so that the compiler cannot drop the loops that produce them.
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(bold);
  }
  SetPerObject(state, n);
}

}  // namespace

// The library may call a benchmark function several times to settle its iteration count. Each call
// builds and destroys its own Session outside the timed loop.
BENCHMARK(BM_SelectAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectRemoveHalf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

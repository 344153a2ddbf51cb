// What a mixed selection holds against what the toolbar reads anyway: the distinct values of the
// font name of 10^5 selected texts beside one status read of the same property over the same
// selection. `ratio` is the distinct values' time over the status read's (goal: at most 2).
// Drawings: every text alike (1 name), 3 names in turn, 40 names in turn (24 beyond the first 16).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "KELCSO.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELDrwPropertiesServices.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELIDrwTextProperties.h"

namespace {

using Svc = KELDrwPropertiesServices;

long FontName(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString& fallback) {
  fallback = KELUnicodeString();
  return dynamic_cast<KELIDrwTextProperties*>(object)->GetFontName(value);
}

const KELIID& TextIID() {
  static const KELIID iid = KELIDrwTextProperties::ClassId();
  return iid;
}

// n selected texts whose font names cycle through `names` names.
class SelectedTexts {
 public:
  SelectedTexts(int n, int names) {
    _layout = KELFrmLayout::CreateLayout();
    _document = new KELDocument("Distinct");
    _editor = _layout->OpenEditor(_document);
    KELListValKELBaseUnknown_var paths;
    for (int i = 0; i < n; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "t%d", i);
      KELDrwElement* e = _document->CreateElement(KELDrwElementKind::Text, name);
      std::snprintf(name, sizeof name, "Font%d", i % names);
      e->Text().fontName = KELUnicodeString(name);
      paths.Append(KELBaseUnknown_var::Adopt(_document->MakePath(e)));
    }
    _editor->GetCSO()->AddElements(paths);
  }
  ~SelectedTexts() {
    _editor->GetCSO()->Empty();
    KELFrmLayout::DestroyLayout();
    _document->Release();
  }
  KELCSO* Cso() const { return _editor->GetCSO(); }

 private:
  KELFrmLayout* _layout;
  KELDocument* _document;
  KELFrmEditor* _editor;
};

long StatusRead(KELCSO* cso) {
  KELUnicodeString value;
  const long status = Svc::GetPropertyStatusAsString(cso, TextIID(), FontName, value);
  benchmark::DoNotOptimize(value);
  return status;
}

long Distinct(KELCSO* cso) {
  KELDrwDistinctValues<KELUnicodeString> values;
  const long status = Svc::GetPropertyDistinctValues(cso, TextIID(), FontName, values);
  benchmark::DoNotOptimize(values);
  return status;
}

template <long (*Read)(KELCSO*)>
void Bench(benchmark::State& state) {
  SelectedTexts texts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(Read(texts.Cso()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Both over the same selection, alternated, so that the ratio shares the machine's moods.
  double distinct = 0, status = 0;
  for (int round = 0; round < 5; ++round) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Distinct(texts.Cso()));
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(StatusRead(texts.Cso()));
    auto t2 = std::chrono::steady_clock::now();
    distinct += std::chrono::duration<double>(t1 - t0).count();
    status += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = status > 0 ? distinct / status : 0;
}

void Arguments(benchmark::internal::Benchmark* b) {
  for (int names : {1, 3, 40}) b->Args({100000, names});
  b->ArgNames({"texts", "names"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Bench<StatusRead>)->Name("FontName/StatusRead")->Apply(Arguments);
BENCHMARK(Bench<Distinct>)->Name("FontName/DistinctValues")->Apply(Arguments);

}  // namespace

// What a new object costs that does not depend on the object: the default numerical display a
// new dimension takes, read from the drawing's standard (its lists kept while the standard is the
// same), in the session runner's drawing following "ISO".
#include <benchmark/benchmark.h>

#include <sstream>

#include "KELDrwInitFromStdServices.h"
#include "KELSessionRunner.h"

namespace {
void DefaultDisplayOfANewDimension(benchmark::State& state) {
  std::ostringstream out, err;
  KELSessionRunner runner(out, err, KELSessionOptions{});
  using Std = KELDrwInitFromStdServices;
  for (auto _ : state) {
    const Std::NumDispType type = state.range(0) ? Std::Angle : Std::Length;
    benchmark::DoNotOptimize(Std::GetStdNumDispDescr(Std::GetStdNumDispDescrList(type), type));
  }
  state.SetLabel(state.range(0) ? "angle" : "length");
}
BENCHMARK(DefaultDisplayOfANewDimension)->Arg(0)->Arg(1);
}  // namespace

// Inputs of absurd size take time in proportion to their size: a session of N "make text" lines
// and one "select" of them all, played by the session runner (every name found once by make and
// once by select), and a standard file of N style statements read.
#include <benchmark/benchmark.h>

#include <sstream>

#include "KELDrwStandardFile.h"
#include "KELSessionRunner.h"

namespace {
void MakeAndSelectAll(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string script, select = "select";
  for (int i = 0; i < n; ++i) {
    script += "make text T" + std::to_string(i) + "\n";
    select += " T" + std::to_string(i);
  }
  script += select + "\n";
  for (auto _ : state) {
    std::ostringstream out, err;
    KELSessionRunner runner(out, err, KELSessionOptions{});
    std::istringstream in(script);
    if (runner.Play(in) != 0) state.SkipWithError("the session refused a line");
  }
  state.SetComplexityN(n);
}
BENCHMARK(MakeAndSelectAll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void ReadStyles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string text = "standard \"MANY\"\n";
  for (int i = 0; i < n; ++i) text += "style \"S" + std::to_string(i) + "\" type=Text font=\"SSS1\" size=3.5 bold=1\n";
  for (auto _ : state) {
    KELDrwStandardDefinition out;
    std::string error;
    if (!KELDrwStandardFile::Parse(text, "many.std", out, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(out.styles.size());
  }
  state.SetComplexityN(n);
}
BENCHMARK(ReadStyles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace

// The short text of patterns (the runner's pattern= attribute, the standards' pattern files). An
// input is lines of text, each read as a pattern. A text read is written back as a text that
// reads as the same pattern and is written the same again; a text refused says which text and
// leaves the output alone. Every pattern read is drawn into a square: its lines stay in the
// square and a hatching never draws more lines than the cell allows.
#include <cmath>
#include <memory>

#include "KEL2DBagRep.h"
#include "KELCommand.h"
#include "KELFuzzSupport.h"
#include "KELPatternCell.h"
#include "KELPatternVisu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const std::string& line : KELFuzzLines(KELFuzzText(data, size), 64)) {
    std::unique_ptr<KELPatternVisu> read(new KELSolidPattern(1, 2, 3));
    const KELPatternVisu* before = read.get();
    std::string error;
    if (!KELParsePattern(line, read, error)) {
      KEL_FUZZ_CHECK(read.get() == before, "a refused text leaves the output alone: " + line);
      KEL_FUZZ_CHECK(error.find("\"" + line + "\"") != std::string::npos, "the error names the text: " + error);
      continue;
    }
    const std::string written = KELDescribePattern(read.get());
    std::unique_ptr<KELPatternVisu> again;
    KEL_FUZZ_CHECK(KELParsePattern(written, again, error), "a written text reads: " + written + " " + error);
    KEL_FUZZ_CHECK(KELDescribePattern(again.get()) == written, "written the same again: " + written);
    const bool same = read ? read->IsEqual(read.get(), again.get()) != 0 : !again;
    KEL_FUZZ_CHECK(same, "the written text is the same pattern: " + line + " -> " + written);

    KEL2DBagRep bag;
    auto* cell = new KELPatternCell();
    cell->AddDraw(read.get(), {-11, -11}, {11, 11}, &bag, 1);
    cell->RequestDelayedDestruction();
    KELHostIdle();
    const auto* hatching = dynamic_cast<const KELHatchingPattern*>(read.get());
    const std::size_t families = hatching ? static_cast<std::size_t>(hatching->GetHatchCount()) : 0;
    KEL_FUZZ_CHECK(bag.GetLines().size() <= families * (KELPatternCell::MaxLines + 1), "lines bounded: " + line);
    for (const auto& l : bag.GetLines())
      for (const KELMathPoint2Df& p : {l.from, l.to})
        KEL_FUZZ_CHECK(std::fabs(p.x) <= 11.01f && std::fabs(p.y) <= 11.01f, "lines stay in the square: " + line);
  }
  return 0;
}

// Undo and redo over any sequence of user actions on the text toolbar. Each byte of the input
// picks an action (select, add or drop texts, click a toggle, pick a font or size, type a size,
// undo, redo), some with the next byte. After the sequence, undoing every step gives back the
// drawing exactly as it was before the first action, and redoing every step gives back exactly
// the drawing at the end.
#include <sstream>

#include "KELFuzzSnapshot.h"
#include "KELFuzzSupport.h"
#include "KELSessionRunner.h"
#include "KELUndo.h"

namespace {
const char* const kTexts[] = {"T1", "T2", "T3", "T4"};
const char* const kToggles[] = {"DrwBold",      "DrwItalic",     "DrwUnderline",    "DrwStrikeThru", "DrwSuperScript",
                                "DrwSubScript", "DrwJustifLeft", "DrwJustifCenter", "DrwJustifRight"};
const char* const kSizes[] = {"2.5", "0.01", "7", "12.75", "abc", "-3", "1e3"};

std::string Subset(unsigned bits) {
  std::string names;
  for (unsigned i = 0; i < 4; ++i)
    if (bits & (1u << i)) names += std::string(" ") + kTexts[i];
  return names.empty() ? " T1" : names;
}

std::string Action(const std::uint8_t* data, std::size_t size, std::size_t& i) {
  const unsigned op = data[i] % 9;
  const unsigned arg = i + 1 < size ? data[++i] : 0;
  switch (op) {
    case 0: return "select" + Subset(arg);
    case 1: return "add" + Subset(arg);
    case 2: return "deselect" + Subset(arg);
    case 3: return "select none";
    case 4: return std::string("click ") + kToggles[arg % std::size(kToggles)];
    case 5: return "pick DrwFontName #" + std::to_string(arg % 4);
    case 6: return "pick DrwFontSize #" + std::to_string(arg % 8);
    case 7: return std::string("type DrwFontSize ") + kSizes[arg % std::size(kSizes)];
    default: return arg % 2 ? "undo" : "redo";
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KELFuzzFreshFolder("settings");
  std::ostringstream out, err;
  KELSessionRunner runner(out, err, KELSessionOptions{});
  std::istringstream setup(
      "make text T1 font=SSS1 size=3.5\n"
      "make text T2 font=SSS2 size=5 bold underline\n"
      "make text T3 font=SSS1 size=2.5 italic justify=center\n"
      "make text T4 font=SSS3 size=7 strike super justify=right\n"
      "show DrwFontName DrwFontSize DrwBold DrwItalic DrwUnderline DrwStrikeThru DrwSuperScript DrwSubScript "
      "DrwJustifLeft DrwJustifCenter DrwJustifRight\n");
  runner.Play(setup);
  KELUndoStack& undo = KELUndoStack::Get();
  undo.Clear();
  const KELDocument* document = runner.GetDocument();
  const auto initial = KELFuzzSnapshot(document);

  int number = 100;
  for (std::size_t i = 0; i < size && i < 2048; ++i) runner.PlayLine(Action(data, size, i), ++number);
  const auto last = KELFuzzSnapshot(document);
  // Steps the sequence undid at its end are redone first: the history then runs from the first
  // drawing to the fullest one.
  const std::size_t pending = undo.GetRedoNames().size();
  while (undo.Redo()) {
  }
  const auto fullest = KELFuzzSnapshot(document);

  const std::size_t steps = undo.GetUndoNames().size();
  std::size_t undone = 0;
  while (undo.Undo()) ++undone;
  KEL_FUZZ_CHECK(undone == steps, "every step listed can be undone");
  KEL_FUZZ_CHECK(KELFuzzSnapshot(document) == initial, "undoing every step gives back the first drawing");
  std::size_t redone = 0;
  while (undo.Redo()) ++redone;
  KEL_FUZZ_CHECK(redone == steps, "every step undone can be redone");
  KEL_FUZZ_CHECK(KELFuzzSnapshot(document) == fullest, "redoing every step gives back the fullest drawing");
  for (std::size_t i = 0; i < pending; ++i) undo.Undo();
  KEL_FUZZ_CHECK(KELFuzzSnapshot(document) == last, "the drawing at the end of the sequence comes back");
  undo.Clear();
  return 0;
}

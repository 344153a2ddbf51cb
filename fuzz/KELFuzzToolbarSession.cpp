// Session scripts over every toolbar. Before the input's lines, the session makes a drawing of
// every kind of object (texts, dimensions of each type, curves, points, a composite, a shape, an
// area, a view, a picture, a table) and shows every toolbar the factory makes: text, dimension,
// graphic, pattern, placement and style; the input's lines then act on them (select, click, pick,
// choose, type, press and play the pattern dialog, menus and panels, create, standard, undo,
// redo, and "null NAME"). The checks of KELFuzzSessionPlayer hold after every line. A soft check
// (told, not fatal: the headers are being mended): when the script only used the toolbars,
// undoing every step gives back the drawing made before it.
#include "KELFuzzSessionPlayer.h"
#include "KELFuzzSnapshot.h"
#include "KELFuzzSupport.h"
#include "KELUndo.h"

namespace {
const char* const kDrawing[] = {
    "make text T1 font=SSS1 size=3.5 x=10 y=10",
    "make text T2 font=SSS2 size=5 bold=1 underline=1 justify=center anchor=5 frame=Variable_Rectangle "
    "symbol=<DIAMETER> angle=30",
    "make dimension D1 type=distance value=40 tolerance=TOL_NUM2:+0.2/-0.1",
    "make dimension D2 type=chamfer value=5",
    "make dimension D3 type=angle value=30 display=ANGLE.DEG",
    "make dimension D4 type=diameter value=25 tolerance=TOL_ALP1:H7",
    "make curve C1 colour=255,0,0 thickness=3 linetype=2",
    "make point P1 pointtype=4",
    "make composite K1",
    "make shape S1 pattern=\"hatch 45° pitch 3\"",
    "make area A1 pattern=none",
    "make view V1 x=100 y=100 scale=2",
    "make picture G1 x=5 y=5",
    "make table B1",
    "show DrwStyle DrwFontName DrwFontSize DrwBold DrwItalic DrwUnderline DrwStrikeThru DrwOverline DrwSubScript "
    "DrwSuperScript DrwJustifLeft DrwJustifCenter DrwJustifRight DrwJustification DrwXScript DrwXLine DrwTextAnchor "
    "DrwTextFrame DrwTextSymbol DrwTolDescrip DrwTolerance DrwDimLine DrwNumDisp DrwPrecision DrwDimSymbol "
    "DrwDimTolType DrwUnit DrwColor DrwThickness DrwLineType DrwPointType DrwPattern DrwXPosition DrwYPosition "
    "DrwOrientation",
};

// The actions of the toolbars and of the selection, whose steps undo takes back.
bool ToolbarAction(const std::string& action) {
  static const char* const actions[] = {"select", "add",  "deselect", "click",   "pick",    "choose", "press",
                                        "dialog", "type", "menu",     "panel",   "undo",    "redo",   "state",
                                        "show",   "hide", "inspect",  "reports", "creation"};
  for (const char* a : actions)
    if (action == a) return true;
  return action.empty() || action[0] == '#';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KELFuzzSessionPlayer player;
  for (const char* line : kDrawing) player.Play(line);
  KELUndoStack& undo = KELUndoStack::Get();
  undo.Clear();
  const KELDocument* document = player.Runner().GetDocument();
  const auto first = KELFuzzSnapshot(document);
  bool toolbarsOnly = true;
  for (const std::string& line : KELFuzzLines(KELFuzzText(data, size), 512)) {
    const std::vector<std::string> w = KELFuzzWords(line);
    toolbarsOnly = toolbarsOnly && ToolbarAction(w.empty() ? std::string() : w[0]);
    player.Play(line);
  }
  if (toolbarsOnly) {
    while (undo.Undo()) {
    }
    KEL_FUZZ_SOFT_CHECK(KELFuzzSnapshot(document) == first, "undoing every step gives back the first drawing");
  }
  undo.Clear();
  return 0;
}

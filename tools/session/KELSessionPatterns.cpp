/*
 * Reads, applies, describes and plays the area pattern. On the object side a text is parsed into a
 * pending pattern and given to the element later, once the caller has checked the rest of its
 * line. On the toolbar side the header leads to its chooser and the chooser to its dialog, which
 * is looked up afresh for each action. Helpers that can fail put a message fragment in error,
 * which the caller completes with the control's name.
 */
#include "KELSessionPatterns.h"

#include <cmath>
#include <cstdlib>

#include "KELDlgPushButton.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwModel.h"
#include "KELDrwPattern.h"
#include "KELDrwPatternChooserCmd.h"
#include "KELPatternFrameChooser.h"
#include "KELPatternVisu.h"
#include "KELSessionWidgets.h"

namespace {
bool TakesPattern(const KELDrwElement& e) {
  return e.GetKind() == KELDrwElementKind::Shape || e.GetKind() == KELDrwElementKind::Area;
}

}  // namespace

// Answers null at the first missing link: a null header, a header of another class, no chooser, or
// a chooser without a dialog.
KELPatternFrameChooser* KELSessionPatternDialog(KELCommandHeader* header) {
  auto* pattern = dynamic_cast<KELDrwHeaderPattern*>(header);
  KELDrwPatternChooserCmd* chooser = pattern ? pattern->GetChooser() : nullptr;
  return chooser ? chooser->GetDialog() : nullptr;
}

int KELSessionPatternAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELSessionPattern& pending, std::string& error) {
  // On an object without area fill the attribute is left to the caller's next reader, so 0 here is
  // not yet a refusal.
  if (name != "pattern" || !TakesPattern(element)) return 0;
  std::unique_ptr<KELPatternVisu> parsed;
  std::string why;
  // Parsed into a local first, so that a bad text leaves pending as it was.
  if (!KELParsePattern(value, parsed, why)) {
    error = "bad value '" + value + "' for pattern: " + why;
    return -1;
  }
  pending.given = true;
  pending.pattern = std::move(parsed);
  return 1;
}

void KELSessionApplyPattern(const KELSessionPattern& pending, KELDrwElement& element) {
  // The element gets a plain pointer; pending still owns the description. A null pointer with
  // given set stands for "none", which differs from no pattern attribute at all.
  if (pending.given) element.FillWith(pending.pattern.get());
}

std::string KELSessionInspectPattern(KELDrwElement& element) {
  if (!TakesPattern(element)) return {};
  std::unique_ptr<KELPatternVisu> held;
  if (KELDrwPattern* pattern = element.GetPatternObject()) {
    KELPatternVisu* description = nullptr;
    // The description comes back through the pointer and is the caller's to delete, hence held.
    // Without a pattern object held stays null, and that is described too.
    pattern->GetPatternVisu(&description);
    held.reset(description);
  }
  return element.GetName().str() + ": pattern " + KELDescribePattern(held.get());
}

bool KELSessionPatternValue(KELCommandHeader* header, std::string& value) {
  auto* pattern = dynamic_cast<KELDrwHeaderPattern*>(header);
  if (!pattern) return false;
  KELPatternVisu* shown = nullptr;
  pattern->GetSelectedValue(&shown);
  // Owns the returned description so that it is deleted on return, after its text has been taken.
  std::unique_ptr<KELPatternVisu> owned(shown);
  value = KELDescribePattern(shown);
  return true;
}

bool KELSessionPressChooser(KELDialog* widget, std::string& error) {
  auto* push = KELSessionFindWidget<KELDlgPushButton>(widget);
  if (!push) {
    // Worded to follow the control's quoted name, which the caller puts in front.
    error = "has no push button";
    return false;
  }
  if (!push->Click()) {
    error = "is disabled";
    return false;
  }
  return true;
}

bool KELSessionPlayPatternDialog(KELCommandHeader* header, const std::string& what, const std::string& row,
                                 std::string& error) {
  KELPatternFrameChooser* dialog = KELSessionPatternDialog(header);
  if (!dialog) {
    error = "no open pattern dialog";
    return false;
  }
  if (what == "ok" || what == "cancel" || what == "close") {
    const bool done = what == "ok"       ? dialog->PressOK()
                      : what == "cancel" ? dialog->PressCancel()
                                         : dialog->CloseWindow();
    if (!done) error = "the dialog did not take " + what;
    return done;
  }
  if (what != "pick") {
    error = "unknown dialog action '" + what + "' (pick, ok, cancel, close)";
    return false;
  }
  int index = -1;
  // A lone "#" is looked up as a row name. A longer word starting with '#' is an index only, never
  // retried as a name: it must be a whole number from 0 up to the row count less one, so with 3
  // rows "#2" is the last and "#3" is refused.
  if (row.size() > 1 && row[0] == '#') {
    char* end = nullptr;
    const double n = std::strtod(row.c_str() + 1, &end);
    if (end && *end == '\0' && std::isfinite(n) && n == std::floor(n) && n >= 0 && n < dialog->GetRowCount())
      index = static_cast<int>(n);
  } else {
    for (int i = 0; i < dialog->GetRowCount() && index < 0; ++i)
      if (dialog->GetRowName(i) == row) index = i;
  }
  // An index still at -1 (no such row) and a row the dialog refuses end in the same message.
  if (index < 0 || !dialog->PickRow(index)) {
    error = "no row '" + row + "' in the pattern dialog";
    return false;
  }
  return true;
}

std::string KELSessionPatternDialogText(KELCommandHeader* header) {
  KELPatternFrameChooser* dialog = KELSessionPatternDialog(header);
  if (!dialog) return {};
  std::string out = "dialog '" + dialog->GetTitle().str() + "':";
  for (int i = 0; i < dialog->GetRowCount(); ++i)
    out += (i ? ", #" : " #") + std::to_string(i) + " " + dialog->GetRowName(i);
  if (dialog->GetSelectedIndex() >= 0) out += "; picked #" + std::to_string(dialog->GetSelectedIndex());
  return out;
}

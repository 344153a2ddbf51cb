/*
 * Names the icons of a toolbar's icon box for the session's output, finds an icon again from a
 * name in a script, and reads the script attributes that concern anchors, frames and symbols.
 * Finding answers a child index that GetIcon takes, not a count of icons. Attributes of the text
 * go straight into the caller's KELDrwTextAttributes, while those of the element wait in
 * KELSessionElementSettings until ApplyTo hands them over.
 */
#include "KELSessionTextBoxes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "KELDlgIconBox.h"
#include "KELDlgPushButton.h"
#include "KELDrwEngineeringSymbolsIconBox.h"
#include "KELDrwModel.h"
#include "KELIDrwTextProperties.h"
#include "KELSessionWidgets.h"

namespace {
// The whole text must be a decimal number: "12x" is refused because strtol stops at the x. On
// refusal value keeps what it had.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (!end || *end != '\0') return false;
  value = static_cast<int>(v);
  return true;
}

// Empty pieces are dropped, so "A,,B" gives A and B, and an empty text gives an empty list just as
// "-" does.
KELListValKELUnicodeString NameList(const std::string& text) {
  KELListValKELUnicodeString names;
  if (text == "-") return names;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t comma = text.find(',', from);
    // The end of the text stands in for a comma after the last name; from then becomes size + 1,
    // which ends the loop.
    if (comma == std::string::npos) comma = text.size();
    if (comma > from) names.Append(KELUnicodeString(text.substr(from, comma - from)));
    from = comma + 1;
  }
  return names;
}

std::string IconLabel(KELDialog* icon) {
  std::string name = icon ? icon->GetIconName().str() : std::string();
  return name.rfind("I_", 0) == 0 ? name.substr(2) : name;
}
}  // namespace

KELDlgIconBox* KELSessionIconBox(KELDialog* widget) { return KELSessionFindWidget<KELDlgIconBox>(widget); }

std::string KELSessionIconLabel(KELDlgIconBox* box, int index) {
  KELDialog* icon = box ? box->GetIcon(index) : nullptr;
  return icon ? IconLabel(icon) : "#" + std::to_string(index);
}

// Unlike KELSessionIconLabel, this needs a box that is not null. Symbol boxes are tried first
// because they answer a symbol name instead of an icon name.
std::string KELSessionIconBoxValue(KELDlgIconBox* box) {
  if (auto* symbols = dynamic_cast<KELDrwEngineeringSymbolsIconBox*>(box)) {
    const std::string name = symbols->GetSelect().str();
    return name.empty() ? "-" : name;
  }
  KELDialog* icon = box->GetIcon(box->GetSelect());
  if (!icon) return "-";
  std::string value = IconLabel(icon);
  if (auto* check = dynamic_cast<KELDlgCheckButton*>(icon)) value += check->GetState() == KELDlgChkOn ? " on" : " off";
  return value;
}

int KELSessionFindIcon(KELDlgIconBox* box, const std::string& token) {
  // The icons by child index, in order (a menu in front of them takes an index of its own).
  std::vector<int> icons;
  for (int i = 0; i < box->GetChildren().Size(); ++i)
    if (box->GetIcon(i)) icons.push_back(i);
  // Counts icons, not children: with a menu at child 0 and icons at 1, 2 and 3, "#0" answers 1. A
  // lone "#" is looked up as a name.
  if (token.size() > 1 && token[0] == '#') {
    int n = -1;
    if (!ParseInt(token.substr(1), n) || n < 0 || n >= static_cast<int>(icons.size())) return -1;
    return icons[static_cast<std::size_t>(n)];
  }
  if (auto* symbols = dynamic_cast<KELDrwEngineeringSymbolsIconBox*>(box)) {
    // Positions in the symbol list start at 1, so the second symbol is icons[1]. The upper bound
    // matters when the list names more symbols than the box has icons.
    const int position = symbols->GetSymbolNames().Locate(KELUnicodeString(token));
    return position >= 1 && position <= static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(position - 1)]
                                                                       : -1;
  }
  // The prefix is taken off both sides, so either spelling matches; of two icons with the same
  // label the first is answered.
  const std::string bare = token.rfind("I_", 0) == 0 ? token.substr(2) : token;
  for (int i : icons)
    if (IconLabel(box->GetIcon(i)) == bare) return i;
  return -1;
}

std::string KELSessionIconBoxDetail(KELDlgIconBox* box) {
  std::string detail =
      std::to_string(box->GetIconCount()) + " icons, " + std::to_string(box->GetNumIconPerRow()) + " per row";
  if (auto* symbols = dynamic_cast<KELDrwEngineeringSymbolsIconBox*>(box)) {
    // Each button by its symbol name, with its picture's size or its icon.
    detail += ":";
    int k = 1;
    for (int i = 0; i < box->GetChildren().Size(); ++i) {
      auto* button = dynamic_cast<KELDlgPushButton*>(box->GetIcon(i));
      // k moves only when a button is printed, so a child that is no push button doesn't shift the
      // symbol names of those after it.
      if (!button || k > symbols->GetSymbolNames().Size()) continue;
      const auto& bitmap = button->GetBitmap();
      detail += " " + symbols->GetSymbolNames()[k++].str() + "=" +
                (bitmap.width ? std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) : IconLabel(button));
    }
  }
  return detail;
}

// An unset member leaves the element as it is. An empty list is still set, so "frames=-" replaces
// the supported names with none.
void KELSessionElementSettings::ApplyTo(KELDrwElement& element) const {
  if (frames) element.SetSupportedFrameNames(*frames);
  if (symbols) element.SetSupportedSymbols(*symbols);
  if (linked) element.SetAlignmentLinked(*linked);
  if (styleTypes) element.SetStyleTypes(*styleTypes);
}

int KELSessionTextBoxAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELDrwTextAttributes& text, KELSessionElementSettings& settings,
                               KELDrwStandard* standard, std::string& error) {
  // Filled in before anything is checked, so a plain return of -1 already has its message; it
  // means nothing when the answer is 0 or 1.
  error = "bad value '" + value + "' for " + name;
  if (name == "anchor") {
    int code = 0;
    // Takes 1 to 9, 11 to 19, 21 to 29 and 31 to 39; the multiples of ten are refused.
    if (!ParseInt(value, code) || code < 1 || code > 39 || code % 10 == 0) return -1;
    text.anchorPoint = code;
  } else if (name == "frame") {
    if (value.empty()) return -1;
    text.frameName = KELUnicodeString(value);
    int type = 0;
    // "NoFrame" needs no standard and keeps type 0; with a null standard every other name is
    // refused.
    if (value != "NoFrame" && (!standard || FAILED(standard->GetFrameType(text.frameName, type)))) {
      error = "the standard has no frame '" + value + "'";
      return -1;
    }
    text.frameType = type;
  } else if (name == "frametype") {
    int type = 0;
    if (!ParseInt(value, type) || type < 0) return -1;
    // Replaces the type that an earlier frame attribute took from the standard; a later frame
    // attribute replaces this one in turn.
    text.frameType = type;
  } else if (name == "symbol") {
    if (value.empty()) return -1;
    text.symbol = KELUnicodeString(value);
  } else if (name == "frames") {
    settings.frames = NameList(value);
  } else if (name == "symbols") {
    settings.symbols = NameList(value);
  } else if (name == "linked") {
    if (value != "0" && value != "1") return -1;
    if (element.GetKind() != KELDrwElementKind::Table) {
      error = "only a table links its alignment";
      return -1;
    }
    settings.linked = value == "1";
  } else {
    return 0;
  }
  return 1;
}

std::vector<KELSessionCreationValue> KELSessionCreationBoxes(KELIDrwTextProperties& props) {
  int anchor = 0, frameType = 0;
  unsigned char under = 0, over = 0, super = 0, sub = 0;
  KELUnicodeString frame, symbol;
  // The getters run here, before the values are read below. The order must match the indexes used
  // in the returned list. A getter that fails still gets its entry, with answered false.
  const bool a[8] = {SUCCEEDED(props.GetAnchorPoint(anchor)),  SUCCEEDED(props.GetUnderline(under)),
                     SUCCEEDED(props.GetOverline(over)),       SUCCEEDED(props.GetSuperscript(super)),
                     SUCCEEDED(props.GetSubscript(sub)),       SUCCEEDED(props.GetFrameName(frame)),
                     SUCCEEDED(props.GetFrameType(frameType)), SUCCEEDED(props.GetSymbol(symbol))};
  return {
      {"anchor", std::to_string(anchor), false, a[0]},       {"underline", std::to_string(under), false, a[1]},
      {"overline", std::to_string(over), false, a[2]},       {"superscript", std::to_string(super), false, a[3]},
      {"subscript", std::to_string(sub), false, a[4]},       {"frame", frame.str(), true, a[5]},
      {"frametype", std::to_string(frameType), false, a[6]}, {"symbol", symbol.str(), true, a[7]},
  };
}

// The session runner's part for the text toolbar's icon boxes, frames and symbols: the value an
// icon box shows, choosing one of its icons, and the text attributes a session sets for them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "KELCollections.h"

class KELDialog;
class KELIDrwTextProperties;
class KELDlgIconBox;
class KELDrwElement;
class KELDrwStandard;
struct KELDrwTextAttributes;

// The box of a representation's dialog tree, or null.
KELDlgIconBox* KELSessionIconBox(KELDialog* widget);
// What the box shows: the selected icon without its "I_" prefix, followed by "on" or "off" in a
// box of check icons; the symbol name in a symbol box; "-" when nothing is selected.
std::string KELSessionIconBoxValue(KELDlgIconBox* box);
// The name of the box's icon at that index without its "I_" prefix ("#N" when there is none).
std::string KELSessionIconLabel(KELDlgIconBox* box, int index);
// The icon a session names: "#N" (from 0), an icon name with or without "I_", or a symbol name.
// -1 when the box has none of that name.
int KELSessionFindIcon(KELDlgIconBox* box, const std::string& token);
// For --full: the number of icons and per row, and in a symbol box every button by its symbol
// name with its picture ("<DIAMETER>=22x22") or its icon.
std::string KELSessionIconBoxDetail(KELDlgIconBox* box);

// What a line sets on the element itself, applied once the whole line was found good.
struct KELSessionElementSettings {
  std::optional<KELListValKELUnicodeString> frames, symbols;
  std::optional<bool> linked;
  std::optional<KELListValKELUnicodeString> styleTypes;
  void ApplyTo(KELDrwElement& element) const;
};

// Attributes: anchor=1…39, frame=NAME (its type from the standard), frametype=N, symbol=NAME,
// frames=A,B,… and symbols=A,B,… (what the text supports; "-" for none), linked=0|1 (a table).
// Answers 1 when taken, 0 for an attribute that is not one of these, -1 for a bad value (error says why).
int KELSessionTextBoxAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELDrwTextAttributes& text, KELSessionElementSettings& settings,
                               KELDrwStandard* standard, std::string& error);

// The creation values of the icon boxes, frame and symbol as the text properties of the manager
// answer them: name, value, whether it is a text (quoted in JSON), whether the getter answered.
struct KELSessionCreationValue {
  std::string name, value;
  bool text, answered;
};
std::vector<KELSessionCreationValue> KELSessionCreationBoxes(KELIDrwTextProperties& props);

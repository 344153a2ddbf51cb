/*
 * Fills an icon box with buttons for engineering symbols and translates between symbol names and
 * button positions. UpdateWithSymbolList rebuilds the buttons and keeps _names in the same order,
 * which the selection and visibility methods rely on. A contextual menu may sit before the buttons
 * as the first child and shifts their positions by one. Lists count from 1, the selection index of
 * the base class from 0.
 */
#include "KELDrwEngineeringSymbolsIconBox.h"

#include <string>

#include "KELCatalogs.h"
#include "KELDlgControlProtected.h"
#include "KELDlgMenu.h"
#include "KELDlgPushButton.h"
#include "KELDrwEngineeringSymbolsUIServices.h"
#include "KELDrwReport.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"

KEL_IMPLEMENT_CLASS(KELDrwEngineeringSymbolsIconBox, KELDlgIconBox);

namespace {
constexpr unsigned long kButtonStyle = 0x80080000ul;
constexpr const char* kCatalog = "KELDrwEngineeringSymbolsIconBox";
}  // namespace

KELDrwEngineeringSymbolsIconBox::KELDrwEngineeringSymbolsIconBox(KELDialog* parent, const KELString& name,
                                                                 unsigned long long style, int iconsPerRow)
    : KELDlgIconBox(parent, name, static_cast<unsigned long>(style)) {
  SetNumIconPerRow(iconsPerRow);
}

KELDrwEngineeringSymbolsIconBox::~KELDrwEngineeringSymbolsIconBox() = default;

KELString KELDrwEngineeringSymbolsIconBox::GetResourceFilename(int level) const {
  return level <= 0 ? KELString(kCatalog) : KELString();
}

bool KELDrwEngineeringSymbolsIconBox::StartsWithMenu() const {
  const auto& children = GetChildren();
  return !children.IsEmpty() && children[1] && children[1]->IsAKindOf("KELDlgContextualMenu");
}

int KELDrwEngineeringSymbolsIconBox::ChildOf(const KELUnicodeString& name) const {
  // Locate counts from 1 and the result from 0. The first name gives 0, or 1 when the menu takes
  // child 0.
  return _names.Locate(name) - 1 + (StartsWithMenu() ? 1 : 0);
}

long KELDrwEngineeringSymbolsIconBox::UpdateWithSymbolList(KELIDftStandard* standard,
                                                           const KELListValKELUnicodeString& symbols,
                                                           unsigned char withNoSymbol, unsigned char smallIcons) {
  const bool hasNoSymbol = _names.Locate(NoSymbol) != 0;
  if (hasNoSymbol == (withNoSymbol != 0)) {
    // Compared without NoSymbol, which the caller asks for by a flag and not in the list. An equal
    // list leaves the buttons as they are.
    KELListValKELUnicodeString present = _names;
    present.RemoveValue(NoSymbol);
    if (present == symbols) return S_OK;
  }
  _names.RemoveAll();
  bool keptMenu = false;
  // Backwards, because taking the father from a child shortens the list; going forwards would skip
  // children.
  for (int i = GetChildren().Size(); i >= 1; --i) {
    KELCommand* child = GetChildren()[i];
    if (!child) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      return E_UNEXPECTED;
    }
    if (child->IsAKindOf("KELDlgContextualMenu")) {
      keptMenu = true;
      continue;
    }
    // Detached at once, so that the check below finds at most the menu, while the destruction
    // itself is delayed.
    child->SetFather(nullptr);
    child->RequestDelayedDestruction();
  }
  if (GetChildren().Size() != (keptMenu ? 1 : 0)) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  if (withNoSymbol) {
    auto* button = new KELDlgPushButton(this, "push0", kButtonStyle);
    _names.Append(KELUnicodeString(NoSymbol));
    button->SetIconName("I_InsertSymbol", "", "", "", 0);
    SetButtonHelp(button, NoSymbol);
  }
  // An empty list needs no standard, so this comes before the null check.
  if (symbols.IsEmpty()) return S_OK;
  if (!standard) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  for (int k = 1; k <= symbols.Size(); ++k) {
    const KELUnicodeString& name = symbols[k];
    unsigned char* data = nullptr;
    unsigned int length = 0;
    unsigned char large = smallIcons ? 0 : 1;
    const long answer =
        KELDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(standard, name, data, length, large, large);
    // Neither a button nor a name is added, so the two stay aligned. The missing name also makes
    // the next call with these symbols see a difference and try again.
    if (FAILED(answer)) {
      KELDrwReport(KELDrwReportKind::None, "Failed to GetEngineeringSymbolImage");
      continue;
    }
    auto* button = new KELDlgPushButton(this, "push" + KELString(std::to_string(k)), kButtonStyle);
    _names.Append(name);
    SetButtonHelp(button, name);
    if (answer == KELDrwSymbolIsIcon) {
      button->SetIconName(KELString(std::string(reinterpret_cast<const char*>(data), length)), "", "", "", 0);
    } else {
      // Rows are padded to whole bytes at one bit per pixel: size 22 needs 3 bytes by 22 rows, 66
      // in all, and size 16 needs 2 by 16, or 32.
      const int size = large ? 22 : 16;
      // A picture of another size than the one asked for is not drawn: it would be read past its end.
      if (data && length == static_cast<unsigned int>((size + 7) / 8 * size))
        KELDlgControlProtected::SetIconBitmap(button, data, size, size, 255, 255, 255, 0, 0, 0);
      else KELDrwReport(KELDrwReportKind::IsFalse);
    }
    delete[] data;
  }
  return S_OK;
}

long KELDrwEngineeringSymbolsIconBox::SetButtonHelp(KELDlgPushButton* button, const KELUnicodeString& name) {
  if (!button) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  std::string key = name.str();
  // One bracket is taken from each end, so <Name> looks up Name; a name of just <> ends empty and
  // fails.
  if (!key.empty() && key.front() == '<') key.erase(0, 1);
  if (!key.empty() && key.back() == '>') key.pop_back();
  if (key.empty()) {
    KELDrwReport(KELDrwReportKind::None, "Empty string");
    return E_FAIL;
  }
  KELUnicodeString help = KELMsgCatalog::BuildMessage(kCatalog, KELString(key));
  // Without a message in the catalog the stripped name itself is the help.
  button->SetShortHelp(help.IsEmpty() ? KELUnicodeString(key) : help);
  return S_OK;
}

KELUnicodeString KELDrwEngineeringSymbolsIconBox::GetSelect() const {
  // With the menu as child 0, the first button is child 1: position becomes 2 and then 1, which is
  // _names[1]. A base result of -1 gives position 0 and an empty name.
  int position = KELDlgIconBox::GetSelect() + 1;
  if (StartsWithMenu() && position >= 2) position -= 1;
  return position >= 1 && position <= _names.Size() ? _names[position] : KELUnicodeString();
}

void KELDrwEngineeringSymbolsIconBox::SetSelect(const KELUnicodeString& name, int notify) {
  const int child = ChildOf(name);
  if (child >= 0 && child < GetChildren().Size()) KELDlgIconBox::SetSelect(child, notify);
}

void KELDrwEngineeringSymbolsIconBox::SetVisibility(const KELUnicodeString& name, unsigned long visibility) {
  const int child = ChildOf(name);
  if (child < 0 || child >= GetChildren().Size()) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  // The child index counts from 0 and the list from 1, hence the + 1.
  auto* widget = dynamic_cast<KELDialog*>(GetChildren()[child + 1]);
  if (!widget) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  widget->SetVisibility(static_cast<int>(visibility));
}

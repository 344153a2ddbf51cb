/*
 * Runs the dialog in which the user picks a pattern for a KELDrwHeaderPattern. Activate builds a
 * pattern table and opens the dialog over it; OnOK sends a copy of the chosen entry to the header,
 * then ends through OnClose like the cancel and close buttons. The header and the command point at
 * each other, so whichever ends first has to make the other forget it.
 */
#include "KELDrwPatternChooserCmd.h"

#include <memory>

#include "KELCatalogs.h"
#include "KELCommandRegistry.h"
#include "KELDftPatternToolBox.h"
#include "KELDrwEnvironmentFlags.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwPatternChooser.h"
#include "KELFrmLayout.h"
#include "KELPatternFrameChooser.h"
#include "KELPatternTable.h"
#include "KELPatternVisu.h"

namespace {
constexpr const char* kCommandName = "KELDrwPatternChooserCmd";
constexpr int kStartedByTheHost = 1;
constexpr unsigned long kDialogStyle = 0x1640E00ul;
// The alternative look asked for by the diagnostic environment.
constexpr unsigned long kDiagnosticDialogStyle = kDialogStyle & ~0x200000ul;

// The host's command machinery finds the chooser by name.
const bool kRegistered = KELCommandRegistry::Register(kCommandName, &fctCreateKELDrwPatternChooserCmd);
}  // namespace

// A command made this way has no header, so its Activate returns at once without opening a dialog.
KELCommand* fctCreateKELDrwPatternChooserCmd() { return new KELDrwPatternChooserCmd(nullptr, nullptr); }

KELDrwPatternChooserCmd::KELDrwPatternChooserCmd(KELDrwHeaderPattern* header,
                                                 const KELIDftElementWithStandard_var& standardElement)
    : KELCommand(kCommandName, kStartedByTheHost), _header(header), _standardElement(standardElement) {
  (void)kRegistered;
}

KELDrwPatternChooserCmd::~KELDrwPatternChooserCmd() {
  // The dialog can still be open here: the header's CloseChooser destroys the command without
  // going through OnClose.
  if (_dialog) _dialog->RequestDelayedDestruction();
  _dialog = nullptr;
  _table.reset();
  _standardElement = nullptr;
}

int KELDrwPatternChooserCmd::Activate(KELCommand*, KELNotification*) {
  if (_dialog || !_header) return 0;
  const char* catalog = "KELDrwGraphicChooserHeader";
  KELString title = KELMsgCatalog::BuildMessage(catalog, KELString(catalog) + ".DrwPattern.Title").ConvertToChar();
  KELListValKELUnicodeString names;
  KELRawCollint numbers;
  KELDftPatternToolBox::GetStdPatternList(names, numbers, _standardElement);
  _table = std::make_unique<KELPatternTable>();
  // The standard's patterns are used only if the standard names at least one; otherwise the table
  // is filled by InitDynamicPrjRGB.
  if (!names.IsEmpty()) _table->InitDynamicPrjFromStdr(_standardElement);
  else _table->InitDynamicPrjRGB();
  KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
  KELDialog* parent = layout ? layout->GetTopLevelWindow() : nullptr;
  if (!parent) return 0;
  const bool diagnostic = KELDrwEnvironmentFlags::QrvOdtIn() && !KELDrwEnvironmentFlags::DrwRuntimeWkb();
  _dialog = new KELPatternFrameChooser(_table.get(), parent, title, diagnostic ? kDiagnosticDialogStyle : kDialogStyle,
                                       200.0, 250.0, 4, 5, 1, 0, 1, 0);
  _dialog->Build();
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification(), [this](const KELCallbackEvent&) { OnOK(); });
  for (const char* close : {_dialog->GetDiaCANCELNotification(), _dialog->GetWindCloseNotification()})
    AddAnalyseNotificationCB(_dialog, close, [this](const KELCallbackEvent&) { OnClose(); });
  return 0;
}

void KELDrwPatternChooserCmd::OnOK() {
  if (_dialog) {
    const int index = _dialog->GetSelectedIndex();
    // An index of -1 means nothing was selected, so OK then only closes the dialog.
    if (index != -1) {
      const KELPatternVisu* entry =
          _table && index >= 0 && index < _table->GetSize() ? _table->GetEntry(index) : nullptr;
      // An index outside the table gives a null pattern, which OnPatternChosen reports and does
      // not apply.
      std::unique_ptr<KELPatternVisu> chosen(entry ? entry->Clone() : nullptr);
      if (_header) _header->OnPatternChosen(chosen.get());
    }
  }
  // Has to come last, because it releases the table and lets go of the header that the choice
  // needs.
  OnClose();
}

void KELDrwPatternChooserCmd::OnClose() {
  if (_dialog) {
    // The dialog lives until the host is idle: a second press there reaches nobody.
    for (const char* n :
         {_dialog->GetDiaOKNotification(), _dialog->GetDiaCANCELNotification(), _dialog->GetWindCloseNotification()})
      RemoveCallbacksOn(_dialog, n);
    _dialog->RequestDelayedDestruction();
    _dialog = nullptr;
  }
  _table.reset();
  if (_header) {
    // Clears the header's pointer and its Delete callback first, so the header can open a new
    // chooser while this one awaits destruction.
    _header->ForgetChooser(this);
    // The press enabled a neutral control for the choice: it shows its objects again.
    _header->UpdateFromWorkList();
  }
  _header = nullptr;
  RequestDelayedDestruction();
}

/*
 * Shows a spinner in a toolbar for a command header, with a prefix label beside it when the
 * message catalog supplies one. The constructor builds the widgets and remembers both the spinner
 * and the outermost widget, which is the one placed directly under the given parent. A
 * modification of the spinner then travels through OnModify to the header. The destructor removes
 * the callback, detaches the outermost widget and requests its delayed destruction.
 */
#include "KELDrwSpinnerRepTBar.h"

#include "KELCatalogs.h"
#include "KELDlgFrame.h"
#include "KELDlgLabel.h"
#include "KELDlgSpinner.h"
#include "KELDrwReport.h"
#include "KELDrwSpinnerHeader.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwSpinnerRepTBar, KELDrwControlRepTBar);

namespace {
constexpr auto kFrameStyle = static_cast<unsigned long>(KELDlgToolbarWidget | 0x80000ull);
constexpr int kSideBySide = 5;
}  // namespace

KELDrwSpinnerRepTBar::KELDrwSpinnerRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                           unsigned long long style)
    : KELDrwControlRepTBar(starter, parent, header) {
  const KELString id = header ? header->GetID() : KELString();
  const KELString catalog = header ? header->GetResourceFile(0) : KELString();
  // The key joins the catalog name, the header id and "Prefix" with dots: catalog "C" and id
  // "Size" look up "C.Size.Prefix". An empty message selects the spinner without frame or label.
  const KELUnicodeString prefix = KELMsgCatalog::BuildMessage(catalog, catalog + "." + id + ".Prefix");
  const auto spinnerStyle = static_cast<unsigned long>(style | KELDlgToolbarWidget);
  KELDlgSpinner* spinner = nullptr;
  _marker = 1;
  if (!prefix.IsEmpty() && header) {
    auto* frame = new KELDlgFrame(parent, "frame" + id, kFrameStyle);
    auto* label = new KELDlgLabel(frame, "label" + id, KELDlgToolbarWidget);
    spinner = new KELDlgSpinner(frame, "widget" + id, spinnerStyle);
    frame->SetHorizontalAttachment(0, kSideBySide, {label, spinner});
    frame->SetFather(this);
    label->SetTitle(prefix);
    // The label's helps are those of the header object's name.
    const KELString key = catalog + "." + header->GetName() + ".";
    label->SetShortHelp(KELMsgCatalog::BuildMessage(catalog, key + "ShortHelp"));
    label->SetHelp(KELMsgCatalog::BuildMessage(catalog, key + "Help"));
    label->SetLongHelp(KELMsgCatalog::BuildMessage(catalog, key + "LongHelp"));
    label->SetUserData(&_marker);
    frame->SetUserData(&_marker);
    // The frame contains the label and the spinner, so the destructor detaches and destroys the
    // frame alone; in the other branch the spinner takes that part itself.
    _topWidget = frame;
  } else {
    spinner = new KELDlgSpinner(parent, "widget" + id, spinnerStyle);
    spinner->SetFather(this);
    _topWidget = spinner;
  }
  spinner->SetUserData(&_marker);
  _spinner = KELBaseUnknown_WR(spinner);
  AddCallback(
      spinner, KELDlgSpinner::GetSpinnerModifyNotification(), [this](const KELCallbackEvent& e) { OnModify(e); },
      spinner);
  BuildSetupMenu(spinner);
}

KELDrwSpinnerRepTBar::~KELDrwSpinnerRepTBar() {
  KELBaseUnknown* object = _spinner.Get();
  if (auto* spinner = object ? dynamic_cast<KELDlgSpinner*>(object) : nullptr) {
    RemoveCallbacksOn(spinner, KELDlgSpinner::GetSpinnerModifyNotification());
    // Reached only while the spinner can still be resolved; otherwise the outermost widget is left
    // alone and a report is made instead.
    if (_topWidget) {
      _topWidget->SetFather(nullptr);
      _topWidget->RequestDelayedDestruction();
    }
  } else {
    KELDrwReport(KELDrwReportKind::None, "It is not a KELDlgSpinner???");
  }
  _topWidget = nullptr;
  ForgetHeader();
}

KELDialog* KELDrwSpinnerRepTBar::GetDialog() const {
  KELBaseUnknown* object = _spinner.Get();
  return object ? dynamic_cast<KELDialog*>(object) : nullptr;
}

void KELDrwSpinnerRepTBar::OnModify(const KELCallbackEvent& event) {
  // A header that is not a KELDrwSpinnerHeader gets no notification, and the modification ends
  // here.
  if (auto* header = KELKindCast<KELDrwSpinnerHeader>(_header))
    header->GetSpinnerModifyNotification_ForGenericHeader(event.data);
}

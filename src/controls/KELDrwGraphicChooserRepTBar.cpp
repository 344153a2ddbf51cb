/*
 * Shows the header's bag in a small viewer with a push button beside it, both inside one frame.
 * The constructor builds the widgets at a size that depends on the icon size setting, ShowBag
 * swaps the borrowed bag, and a press on the button is forwarded to the header. The raw viewer and
 * button pointers are handed out only while the representation still has its dialog.
 */
#include "KELDrwGraphicChooserRepTBar.h"

#include "KEL2DViewer.h"
#include "KELDlgFrame.h"
#include "KELDlgPushButton.h"
#include "KELDrwGraphicChooserHeader.h"
#include "KELDrwReport.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwGraphicChooserRepTBar, KELCmdStarterRep);

namespace {
constexpr unsigned long kWidgetStyle = 0x80080000ul;
constexpr int kSideBySide = 5;

// "I_Name" with its leading "I_" turned into prefix + "_" ("IP_Name").
KELString IconVariant(const KELString& icon, const char* prefix) {
  const std::string& s = icon.str();
  // A backward search from position 0 can match only at the start; a name without "I_" is returned
  // unchanged.
  if (s.rfind("I_", 0) != 0) return icon;
  return KELString(std::string(prefix) + s.substr(1));
}
}  // namespace

KELDrwGraphicChooserRepTBar::KELDrwGraphicChooserRepTBar(KELCmdStarter* starter, KELDialog* parent,
                                                         KELDrwGraphicChooserHeader* header, const KELString& iconName)
    : KELDrwHeaderRepTBar(starter, parent, header, header) {
  KELString name = KELString("widget") + (header ? header->GetID() : KELString("KELDrwGraphicChooserHeader"));
  auto* frame = new KELDlgFrame(parent, name, kWidgetStyle);
  _marker = 1;
  if (KELSettingRepository* settings = KELSettingRepository::GetRepository("FrameGeneral", 0, 1, nullptr))
    settings->ReadAttr("IconSize", _iconSize);
  // The icon size must be read before this. ShowBag frames the same span: side 16 goes with -8 to
  // 8 and side 22 with -11 to 11, so the two pairs must change together.
  const int side = IsSmall() ? 16 : 22;
  _viewer = new KEL2DViewer(frame, "viewer", kWidgetStyle, side, side, 0);
  _viewer->SetUserData(&_marker);
  _push = new KELDlgPushButton(frame, "push", kWidgetStyle);
  _push->SetUserData(&_marker);
  _push->SetIconName(iconName + "P2", IconVariant(iconName, "IP"), IconVariant(iconName, "IF"), "", 0);
  if (header)
    AddCallback(_push, KELDlgPushButton::GetPushBActivateNotification(),
                [this](const KELCallbackEvent& e) { OnPushActivated(e); });
  frame->SetFather(this);
  frame->SetHorizontalAttachment(0, kSideBySide, {_viewer, _push});
  frame->SetUserData(&_marker);
  SetDialog(frame);
}

KELDrwGraphicChooserRepTBar::~KELDrwGraphicChooserRepTBar() {
  // The bag is the header's: the viewer, destroyed later, must not point at it.
  if (_viewer && _bag) _viewer->RemoveRep(_bag);
  if (auto* frame = dynamic_cast<KELDlgFrame*>(GetDialog())) {
    frame->SetFather(nullptr);
    // The callback captures this, and the frame with its button lives on until the delayed
    // destruction.
    if (_push) RemoveCallbacksOn(_push, KELDlgPushButton::GetPushBActivateNotification());
    frame->RequestDelayedDestruction();
  } else {
    KELDrwReport(KELDrwReportKind::None, "It is not a KELDlgFrame???");
  }
  SetDialog(nullptr);
  _viewer = nullptr;
  _push = nullptr;
  _bag = nullptr;
}

KEL2DViewer* KELDrwGraphicChooserRepTBar::GetViewer() const { return GetDialog() ? _viewer : nullptr; }

KELDlgPushButton* KELDrwGraphicChooserRepTBar::GetPushButton() const {
  return dynamic_cast<KELDlgFrame*>(GetDialog()) ? _push : nullptr;
}

// Removes the bag shown before, then adds the new one; null just empties the viewer. The viewer is
// reframed and redrawn in both cases, and nothing here destroys a bag.
void KELDrwGraphicChooserRepTBar::ShowBag(KEL2DBagRep* bag) {
  if (!GetDialog()) return;
  if (_viewer && _bag) {
    _viewer->RemoveRep(_bag);
    _bag = nullptr;
  }
  if (bag) {
    _bag = bag;
    if (_viewer) _viewer->AddRep(bag);
  }
  if (!_viewer) return;
  const float half = IsSmall() ? 8.f : 11.f;
  _viewer->ReframeOn(-half, half, -half, half);
  _viewer->Draw();
}

void KELDrwGraphicChooserRepTBar::OnPushActivated(const KELCallbackEvent&) {
  if (KELDrwGraphicChooserHeader* header = OwnHeader()) header->GetPushBActivateNotification_ForGenericHeader();
}

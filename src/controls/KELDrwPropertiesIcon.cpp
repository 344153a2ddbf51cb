/*
 * Shows one icon in a frame with a blank label on each side of it as padding; the constructor does
 * the whole job, creating the labels as children of the frame, filling them and attaching them.
 */
#include "KELDrwPropertiesIcon.h"

#include "KELDlgLabel.h"

namespace {
constexpr unsigned long kFrameStyle = 0x80000;
// Attachment kinds of the toolkit.
constexpr int kTop = 1;
constexpr int kSideBySide = 5;
const KELUnicodeString kBlank("   ");
}  // namespace

KELDrwPropertiesIcon::KELDrwPropertiesIcon(KELDialog* parent, const KELString& name, const KELString& iconName)
    : KELDlgFrame(parent, name, kFrameStyle) {
  auto* before = new KELDlgLabel(this, "labelBefore", 0);
  auto* icon = new KELDlgLabel(this, "labelIcon", 0);
  auto* after = new KELDlgLabel(this, "labelAfter", 0);
  before->SetTitle(kBlank);
  after->SetTitle(kBlank);
  icon->SetIconName(iconName, "", "", "", 0);
  SetVerticalAttachment(0, kTop, {before});
  SetVerticalAttachment(1, kTop, {icon});
  SetVerticalAttachment(2, kTop, {after});
  // The icon stands between the blanks because of its place in this list.
  SetHorizontalAttachment(0, kSideBySide, {before, icon, after});
}

KELDrwPropertiesIcon::~KELDrwPropertiesIcon() = default;

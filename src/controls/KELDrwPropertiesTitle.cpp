/*
 * Lays out a title label followed by a blank and a separator line, with optional hidden separators
 * attached ahead of them. The constructor creates and attaches the widgets; afterwards SetTitle
 * changes the text through _titleLabel.
 */
#include "KELDrwPropertiesTitle.h"

#include "KELDlgLabel.h"
#include "KELDlgSeparator.h"

namespace {
constexpr unsigned long kFrameStyle = 0x80000;
constexpr unsigned long kSeparatorStyle = 0x40000;
// Attachment kinds of the toolkit.
constexpr int kTop = 1;
constexpr int kBottom = 3;
constexpr int kStretch = 4;
constexpr int kSideBySide = 5;
}  // namespace

KELDrwPropertiesTitle::KELDrwPropertiesTitle(KELDialog* parent, const KELString& name, int withSpacers)
    : KELDlgFrame(parent, name, kFrameStyle) {
  KELDlgSeparator* spacer1 = nullptr;
  KELDlgSeparator* spacer2 = nullptr;
  // With withSpacers zero both pointers stay null, so the attachments below repeat this test
  // before they use them.
  if (withSpacers) {
    spacer1 = new KELDlgSeparator(this, "spaceSep1", kSeparatorStyle);
    spacer2 = new KELDlgSeparator(this, "spaceSep2", kSeparatorStyle);
    spacer1->SetVisibility(KELDlgHide);
    spacer2->SetVisibility(KELDlgHide);
  }
  _titleLabel = new KELDlgLabel(this, "labelTitle", 0);
  auto* space = new KELDlgLabel(this, "labelSpace", 0);
  space->SetTitle(KELUnicodeString(" "));
  auto* separator = new KELDlgSeparator(this, "separatorTitle", kSeparatorStyle);
  // The label starts with what GetTitle returns; SetTitle later writes to the label alone.
  _titleLabel->SetTitle(GetTitle());

  if (withSpacers) SetVerticalAttachment(0, kTop, {spacer1, spacer2, _titleLabel});
  else SetVerticalAttachment(0, kTop, {_titleLabel});
  SetVerticalAttachment(1, kBottom, {_titleLabel});
  SetVerticalAttachment(2, kTop, {space});
  SetVerticalAttachment(3, kBottom, {space});
  SetVerticalAttachment(4, kTop, {separator});
  // The separator is attached at two vertical positions, 4 and 5, as the title is at 0 and 1 and
  // the blank at 2 and 3.
  SetVerticalAttachment(5, kStretch, {separator});
  if (withSpacers) {
    SetHorizontalAttachment(0, kSideBySide, {spacer1});
    SetHorizontalAttachment(1, kSideBySide, {spacer2});
  }
  SetHorizontalAttachment(2, kSideBySide, {_titleLabel, space, separator});
}

KELDrwPropertiesTitle::~KELDrwPropertiesTitle() = default;

void KELDrwPropertiesTitle::SetTitle(const KELUnicodeString& text) {
  if (_titleLabel) _titleLabel->SetTitle(text);
}

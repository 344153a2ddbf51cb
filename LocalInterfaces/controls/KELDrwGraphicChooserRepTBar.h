// The presence of a graphic chooser header in one toolbar: a frame holding a 2D viewer (the
// picture of the header's value) beside a push button, whose presses go to the header.
#pragma once
#include "KELDrwRepTBar.h"

class KEL2DBagRep;
class KEL2DViewer;
class KELDlgPushButton;
class KELDrwGraphicChooserHeader;

class KELDrwGraphicChooserRepTBar : public KELDrwHeaderRepTBar<KELDrwGraphicChooserHeader> {
  KEL_DECLARE_CLASS
 public:
  KELDrwGraphicChooserRepTBar(KELCmdStarter* starter, KELDialog* parent, KELDrwGraphicChooserHeader* header,
                              const KELString& iconName);
  ~KELDrwGraphicChooserRepTBar() override;

  // Null without a dialog.
  KEL2DViewer* GetViewer() const;
  // Null unless the dialog is a frame.
  KELDlgPushButton* GetPushButton() const;
  // "small", or the host's other sizes ("normal" when the host has no setting).
  const KELString& GetIconSize() const { return _iconSize; }
  // The bag shown (not owned), or null.
  KEL2DBagRep* GetBag() const { return _bag; }
  // Shows a bag instead of the one shown (null: none), reframes and redraws the viewer.
  void ShowBag(KEL2DBagRep* bag);

 private:
  void OnPushActivated(const KELCallbackEvent& event);
  bool IsSmall() const { return _iconSize == "small"; }

  KELString _iconSize = "normal";
  KEL2DViewer* _viewer = nullptr;
  KELDlgPushButton* _push = nullptr;
  KEL2DBagRep* _bag = nullptr;
  int _marker = 1;  // the user data of the frame, the viewer and the push button
};

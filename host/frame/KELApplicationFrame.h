// The application frame: its main window (the father of free-standing panels) and the current
// workshop, whose name prefixes the toolbars' persisted settings. Setting a workshop publishes
// KELFrmWorkshopChanged on the frame; the host rebuilds the workshop's toolbars on it.
#pragma once
#include "KELDialog.h"
#include "KELNotification.h"
#include "KELString.h"

class KELFrmWorkshopChanged : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  explicit KELFrmWorkshopChanged(const KELString& name) : KELNotification(0), _name(name) {}
  // The workshop now current (empty when it was unset).
  const KELString& GetWorkshopName() const { return _name; }

 private:
  KELString _name;
};

class KELApplicationFrame : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  // The application's frame; the reference host always has one. No reference handed out.
  static KELApplicationFrame* GetFrame();

  // The main window; panels opened by toolbars are made in it. No reference handed out.
  KELDialog* GetMainWindow() const { return _mainWindow; }

  // The name of the current workshop, empty when none is current.
  const KELString& GetCurrentWorkshop() const { return _workshop; }
  // Makes a workshop current (an empty name unsets it) and publishes KELFrmWorkshopChanged, also
  // when the same workshop is set again: the host then builds its toolbars anew.
  void SetCurrentWorkshop(const KELString& name);
  void UnsetCurrentWorkshop() { SetCurrentWorkshop(KELString()); }
  // How many times a workshop was made current since start (diagnostics).
  int GetWorkshopActivationCount() const { return _activations; }

 private:
  KELApplicationFrame();
  ~KELApplicationFrame() override;
  friend struct KELApplicationFrameHolder;
  KELDialog* _mainWindow;
  KELString _workshop;
  int _activations = 0;
};

// The tool-tip flag of the frame: whether controls show short help balloons. On unless changed.
struct KELFrmBalloons {
  static bool IsOn();
  static void Set(bool on);
};

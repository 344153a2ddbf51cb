// The application frame's layout: its windows (one editor each), the current window, and the
// callback manager on which frame-wide notifications are published.
#pragma once
#include "KELFrmEditor.h"

class KELFrmWindowActivated : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELFrmWindowActivated() : KELNotification(0) {}
};

class KELPropertyDialogModified : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELPropertyDialogModified() : KELNotification(0) {}
};

struct KELFrmWindow {
  // Published on the layout's callback manager when a window becomes the current one.
  static const char* WINDOW_ACTIVATED();
};

struct KELPropertyDialog {
  // Published on the layout's callback manager when the property dialog changed objects.
  static const char* PropModified();
};

class KELFrmLayout : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  static KELFrmLayout* GetCurrentLayout();
  // Makes the application's layout (the current one); destroying it closes its editors.
  static KELFrmLayout* CreateLayout();
  static void DestroyLayout();

  // The layout's callback manager; null while the frame has none (SetCallbackManagerAvailable).
  KELCallbackManager* GetCallbackManager() override;
  void SetCallbackManagerAvailable(bool available) { _managerAvailable = available; }

  // The window dialogs of the layout are made in (the frame's main window); null while the frame
  // has none (SetTopLevelWindowAvailable).
  KELDialog* GetTopLevelWindow() const;
  void SetTopLevelWindowAvailable(bool available) { _windowAvailable = available; }

  // Opens a window on the document; its editor becomes current. No reference handed out.
  KELFrmEditor* OpenEditor(KELBaseUnknown* document);
  // Makes the editor current and publishes WINDOW_ACTIVATED (after EDITOR_DEACTIVATED and
  // EDITOR_ACTIVATED when the current editor changes).
  void ActivateEditor(KELFrmEditor* editor);
  void CloseEditor(KELFrmEditor* editor);
  int GetEditorCount() const { return static_cast<int>(_editors.Size()); }
  // The property dialog applied changes to objects.
  void PropertiesModified();

 private:
  KELFrmLayout();
  ~KELFrmLayout() override;
  // Makes the editor current (null for none), publishing the change of editor.
  void ChangeCurrentEditor(KELFrmEditor* editor);
  KELList<KELVar<KELFrmEditor>> _editors;
  bool _managerAvailable = true;
  bool _windowAvailable = true;
};

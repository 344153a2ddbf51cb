// Editors of the application frame: one per open document window. Each has its set of selected
// objects, its UI-active object and its command selector; one editor is current at a time.
#pragma once
#include "KELCSO.h"
#include "KELCommand.h"
#include "KELNotification.h"

// The selection command class; active commands of this kind leave the toolbars following.
class KELSelect : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  explicit KELSelect(const KELString& name = "Select") : KELCommand(nullptr, name) {}
};

class KELCommandSelector {
 public:
  KELCommandSelector();
  ~KELCommandSelector();
  // The running command; the default one is named "FrmDefaultCommandInitializer". No reference added.
  KELCommand* GetActiveCommand() const { return _active ? _active.get() : _defaultCommand.get(); }
  // Starts a command (held until another starts or EndActiveCommand); null ends the current one.
  void SetActiveCommand(KELCommand* command);
  void EndActiveCommand() { SetActiveCommand(nullptr); }

 private:
  KELVar<KELCommand> _defaultCommand;
  KELVar<KELCommand> _active;
};

class KELFrmUIActiveObjectChanged : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELFrmUIActiveObjectChanged() : KELNotification(0) {}
};

class KELFrmEditorActivated : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELFrmEditorActivated() : KELNotification(0) {}
};
class KELFrmEditorDeactivated : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELFrmEditorDeactivated() : KELNotification(0) {}
};

class KELFrmEditor : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  // The document is held for the editor's life (may be null).
  explicit KELFrmEditor(KELBaseUnknown* document = nullptr);
  ~KELFrmEditor() override;

  static KELFrmEditor* GetCurrentEditor();
  static void SetCurrentEditor(KELFrmEditor* editor);
  // Notification classes published on the current layout's callback manager, with the editor as
  // sender, when the layout's current editor changes: the one left is deactivated, then the new
  // one activated.
  static const char* EDITOR_ACTIVATED();
  static const char* EDITOR_DEACTIVATED();
  // Notification class published by the editor when its UI-active object has changed.
  static const char* UIACTIVEOBJECT_CHANGECOMPLETED();

  // The editor's selection; it may outlive the editor for whoever holds a reference on it.
  KELCSO* GetCSO() { return _cso.get(); }
  KELBaseUnknown* GetDocument() const { return _document.get(); }
  // The object the editor's own paths start from, those it hands to toolbars: its document (no
  // reference added; null for an editor without one).
  KELBaseUnknown* GetPathRootObject() const { return _document.get(); }
  // The object being edited in place (a drawing, a sheet, a view); no reference added.
  KELBaseUnknown* GetUIActiveObject() const { return _uiActive.get(); }
  // Changes it and publishes UIACTIVEOBJECT_CHANGECOMPLETED.
  void SetUIActiveObject(KELBaseUnknown* object);
  KELCommandSelector* GetCommandSelector() { return &_selector; }

 private:
  KELBaseUnknown_var _document;
  KELBaseUnknown_var _uiActive;
  KELVar<KELCSO> _cso;
  KELCommandSelector _selector;
};

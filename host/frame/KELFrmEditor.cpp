/*
 * Keeps one process-wide pointer to the current editor and gives each editor its selection,
 * UI-active object and command selector. That pointer holds no reference, and SetCurrentEditor
 * publishes nothing, so the code that switches editors sends the notifications. A change of
 * UI-active object, by contrast, is published by the editor itself.
 */
#include "KELFrmEditor.h"

KEL_IMPLEMENT_HOST_CLASS(KELSelect, KELCommand);
KEL_IMPLEMENT_HOST_CLASS(KELFrmUIActiveObjectChanged, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELFrmEditor, KELEventSubscriber);
KEL_IMPLEMENT_HOST_CLASS(KELFrmEditorActivated, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELFrmEditorDeactivated, KELNotification);

namespace {
KELFrmEditor*& Current() {
  static KELFrmEditor* current = nullptr;
  return current;
}
}  // namespace

KELCommandSelector::KELCommandSelector()
    : _defaultCommand(KELVar<KELCommand>::Adopt(new KELCommand(nullptr, "FrmDefaultCommandInitializer"))) {}
KELCommandSelector::~KELCommandSelector() = default;

void KELCommandSelector::SetActiveCommand(KELCommand* command) { _active = KELVar<KELCommand>(command); }

KELFrmEditor::KELFrmEditor(KELBaseUnknown* document) : _document(document), _cso(KELVar<KELCSO>::Adopt(new KELCSO())) {}

KELFrmEditor::~KELFrmEditor() {
  // Extensions of the editor may still need it whole.
  DestroyExtensions();
  // Another editor may be current by now; only a pointer to this one would be left dangling.
  if (Current() == this) Current() = nullptr;
}

KELFrmEditor* KELFrmEditor::GetCurrentEditor() { return Current(); }
void KELFrmEditor::SetCurrentEditor(KELFrmEditor* editor) { Current() = editor; }
const char* KELFrmEditor::EDITOR_ACTIVATED() { return "KELFrmEditorActivated"; }
const char* KELFrmEditor::EDITOR_DEACTIVATED() { return "KELFrmEditorDeactivated"; }
const char* KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED() { return "KELFrmUIActiveObjectChanged"; }

void KELFrmEditor::SetUIActiveObject(KELBaseUnknown* object) {
  _uiActive = KELBaseUnknown_var(object);
  // The new object is stored first, so subscribers already read it; setting the same object again
  // publishes too.
  KELFrmUIActiveObjectChanged n;
  DispatchCallbacks(&n);
}

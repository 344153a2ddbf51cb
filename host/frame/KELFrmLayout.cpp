/*
 * Keeps the list of open editors and moves the current one among them, telling subscribers through
 * the layout's callback manager. Opening, activating and closing the current editor go through
 * ChangeCurrentEditor, which sends its notifications around the switch. Without a manager the
 * switch still happens, silently.
 */
#include "KELFrmLayout.h"

#include "KELApplicationFrame.h"

KEL_IMPLEMENT_HOST_CLASS(KELFrmWindowActivated, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELPropertyDialogModified, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELFrmLayout, KELEventSubscriber);

namespace {
KELFrmLayout*& Current() {
  static KELFrmLayout* current = nullptr;
  return current;
}
}  // namespace

const char* KELFrmWindow::WINDOW_ACTIVATED() { return "KELFrmWindowActivated"; }
const char* KELPropertyDialog::PropModified() { return "KELPropertyDialogModified"; }

KELFrmLayout::KELFrmLayout() = default;
KELFrmLayout::~KELFrmLayout() {
  while (!_editors.IsEmpty()) CloseEditor(_editors[_editors.Size()].get());
}

KELFrmLayout* KELFrmLayout::GetCurrentLayout() { return Current(); }

KELFrmLayout* KELFrmLayout::CreateLayout() {
  if (!Current()) Current() = new KELFrmLayout();
  return Current();
}

void KELFrmLayout::DestroyLayout() {
  if (KELFrmLayout* l = Current()) {
    // Cleared before the release, so code running while the editors close finds no current layout.
    Current() = nullptr;
    l->Release();
  }
}

KELCallbackManager* KELFrmLayout::GetCallbackManager() {
  return _managerAvailable ? KELEventSubscriber::GetCallbackManager() : nullptr;
}

KELFrmEditor* KELFrmLayout::OpenEditor(KELBaseUnknown* document) {
  auto editor = KELVar<KELFrmEditor>::Adopt(new KELFrmEditor(document));
  _editors.Append(editor);
  ActivateEditor(editor.get());
  return editor.get();
}

KELDialog* KELFrmLayout::GetTopLevelWindow() const {
  return _windowAvailable ? KELApplicationFrame::GetFrame()->GetMainWindow() : nullptr;
}

void KELFrmLayout::ChangeCurrentEditor(KELFrmEditor* editor) {
  KELFrmEditor* left = KELFrmEditor::GetCurrentEditor();
  if (left == editor) return;
  KELCallbackManager* m = GetCallbackManager();
  if (left && m) {
    // Sent while the editor being left is still current; the activation below goes out once the
    // new one is.
    KELFrmEditorDeactivated n;
    m->DispatchCallbacks(&n, left);
  }
  KELFrmEditor::SetCurrentEditor(editor);
  if (editor && m) {
    KELFrmEditorActivated n;
    m->DispatchCallbacks(&n, editor);
  }
}

void KELFrmLayout::ActivateEditor(KELFrmEditor* editor) {
  ChangeCurrentEditor(editor);
  // Published even when the editor was already current, a case where ChangeCurrentEditor returns
  // without notifying.
  if (KELCallbackManager* m = GetCallbackManager()) {
    KELFrmWindowActivated n;
    m->DispatchCallbacks(&n, this);
  }
}

void KELFrmLayout::CloseEditor(KELFrmEditor* editor) {
  // Positions start at 1, so 0 means the editor is not in this layout.
  int i = 0;
  for (int k = 1; k <= _editors.Size(); ++k)
    if (_editors[k].get() == editor) i = k;
  if (!i) return;
  // This reference keeps the editor alive after its removal from the list, since it is still the
  // sender of the deactivation. Removing it first makes the last entry a remaining editor: closing
  // the current C of A, B, C activates B.
  KELVar<KELFrmEditor> keep = _editors[i];
  _editors.RemovePosition(i);
  if (KELFrmEditor::GetCurrentEditor() == editor)
    ChangeCurrentEditor(_editors.IsEmpty() ? nullptr : _editors[_editors.Size()].get());
}

void KELFrmLayout::PropertiesModified() {
  if (KELCallbackManager* m = GetCallbackManager()) {
    KELPropertyDialogModified n;
    m->DispatchCallbacks(&n, this);
  }
}

/*
 * Runs as the editor's active command on one table: Begin checks the editor and the table before
 * installing itself, and End hands the editor back only while this command still holds it.
 */
#include "KELDrwDimTableCmdExt.h"

#include "KELDocument.h"
#include "KELFrmEditor.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwDimTableCmdExt, KELCommand);

KELDrwDimTableCmdExt::KELDrwDimTableCmdExt(KELFrmEditor* editor, KELDrwElement* table)
    : KELCommand(nullptr, "KELDrwDimTableCmdExt"), _editor(editor), _table(table) {}

KELDrwDimTableCmdExt::~KELDrwDimTableCmdExt() = default;

HRESULT KELDrwDimTableCmdExt::Begin() {
  if (!_editor || !_table || _table->GetKind() != KELDrwElementKind::Table) return E_FAIL;
  KELDocument* document = _table->GetOwnerDocument();
  if (!document || !document->Holds(_table.get())) return E_FAIL;
  _editor->GetCommandSelector()->SetActiveCommand(this);
  return S_OK;
}

void KELDrwDimTableCmdExt::End() {
  if (!_editor) return;
  KELCommandSelector* selector = _editor->GetCommandSelector();
  // Another command may have become active since Begin; ending it here would stop the wrong one.
  if (selector->GetActiveCommand() == this) selector->EndActiveCommand();
}

#include "KELDrwDimTableCmdExt.h"

#include "KELDocument.h"
#include "KELFrmEditor.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwDimTableCmdExt, KELCommand);

KELDrwDimTableCmdExt::KELDrwDimTableCmdExt(KELFrmEditor* editor, KELDrwElement* table)
    : KELCommand(nullptr, "KELDrwDimTableCmdExt"), editor_(editor), table_(table) {}

KELDrwDimTableCmdExt::~KELDrwDimTableCmdExt() = default;

HRESULT KELDrwDimTableCmdExt::Begin() {
  if (!editor_ || !table_ || table_->GetKind() != KELDrwElementKind::Table) return E_FAIL;
  KELDocument* document = table_->GetOwnerDocument();
  if (!document || !document->Holds(table_.get())) return E_FAIL;
  editor_->GetCommandSelector()->SetActiveCommand(this);
  return S_OK;
}

void KELDrwDimTableCmdExt::End() {
  if (!editor_) return;
  KELCommandSelector* selector = editor_->GetCommandSelector();
  if (selector->GetActiveCommand() == this) selector->EndActiveCommand();
}

/*
 * Adds the table-editor interface to drafting elements as a registered extension, which reads its
 * answer from the element it extends and keeps no state.
 */
#include "KELDrwModel.h"
#include "KELIDftTableEditor.h"

KEL_REGISTER_INTERFACE(KELIDftTableEditor);
KEL_IMPLEMENT_CLASS_FW(KELDrwTableEditor, KELBaseUnknown, KELClassKind::CodeExtension, "KELHost", "KELDrwElement");
static const KELExtensionRegistration kel_extension_KELDrwTableEditor(KELDrwTableEditor::MetaObject(),
                                                                      &KELMakeExtension<KELDrwTableEditor>,
                                                                      {KELIDftTableEditor::ClassId()});

KELDrwTableEditor::KELDrwTableEditor() = default;
KELDrwTableEditor::~KELDrwTableEditor() = default;

int KELDrwTableEditor::IsAlignmentLinked() {
  // A null or failed cast ends as 0, the same answer as an unlinked table, so callers cannot tell
  // them apart.
  auto* table = dynamic_cast<KELDrwElement*>(GetImpl());
  return table && table->GetKind() == KELDrwElementKind::Table && table->IsAlignmentLinked() ? 1 : 0;
}

// The command that dimensions the cells of a drawing table. While it runs it is the editor's
// active command, so the toolbars know that the values they show are a table's (dimensioned to
// the hundredth); ending it gives the editor its default command back.
#pragma once
#include "KELCommand.h"
#include "KELDrwModel.h"

class KELFrmEditor;

class KELDrwDimTableCmdExt : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  // The table is held while the command lives.
  KELDrwDimTableCmdExt(KELFrmEditor* editor, KELDrwElement* table);
  ~KELDrwDimTableCmdExt() override;

  // Becomes the editor's active command: S_OK. E_FAIL without editor, or when the element is not a
  // table standing in a drawing.
  HRESULT Begin();
  // The editor's default command again, if this one is still the active one.
  void End();
  KELDrwElement* GetTable() const { return _table.get(); }

 private:
  KELFrmEditor* _editor;  // not counted: the editor outlives its commands
  KELVar<KELDrwElement> _table;
};

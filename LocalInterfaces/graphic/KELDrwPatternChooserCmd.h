// The command that runs the dialog of patterns for the pattern header: it offers the patterns of
// the selected object's drafting standard (or solid colours without one) and hands the pattern
// chosen with OK back to the header.
#pragma once
#include <memory>

#include "KELCommand.h"
#include "KELIDftDocument.h"

class KELDrwHeaderPattern;
class KELPatternFrameChooser;
class KELPatternTable;

class KELDrwPatternChooserCmd : public KELCommand {
 public:
  // header: the header that opened it (null: the command builds nothing).
  KELDrwPatternChooserCmd(KELDrwHeaderPattern* header, const KELIDftElementWithStandard_var& standardElement);

  // Builds the dialog, once; answers 0.
  int Activate(KELCommand* from, KELNotification* why) override;
  // The header goes first: the dialog reaches nobody from now on.
  void ForgetHeader() { _header = nullptr; }
  KELPatternFrameChooser* GetDialog() const { return _dialog; }
  KELPatternTable* GetTable() const { return _table.get(); }

 protected:
  ~KELDrwPatternChooserCmd() override;

 private:
  void OnOK();
  void OnClose();

  KELDrwHeaderPattern* _header;  // not owned
  std::unique_ptr<KELPatternTable> _table;
  KELPatternFrameChooser* _dialog = nullptr;
  KELIDftElementWithStandard_var _standardElement;
};

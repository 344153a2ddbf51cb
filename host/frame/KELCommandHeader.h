// Command headers and their toolbar presence. A header is known by its identifier through the
// header list; a toolbar holds one starter per header and, while shown, asks each header for a
// representation (CreateToolbarRep) and gives it back when hidden (DestroyToolbarRep).
#pragma once
#include "KELCollections.h"
#include "KELCommand.h"
#include "KELDialog.h"
#include "KELString.h"

class KELCmdStarter;
class KELCmdStarterRep;
class KELFrmEditor;

class KELCommandHeader : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  // className names the command class the header would start; state 1 available, 0 unavailable.
  KELCommandHeader(const KELString& id, const KELString& className, int state = 1);
  // A copy of another header (the host clones headers); a null source gives an empty header.
  explicit KELCommandHeader(KELCommandHeader* source);
  ~KELCommandHeader() override;

  const KELString& GetID() const { return _id; }
  // The header object's own name: its identifier unless the workbench named it otherwise.
  const KELString& GetName() const { return _name.IsEmpty() ? _id : _name; }
  void SetName(const KELString& name) { _name = name; }
  const KELString& GetCommandClassName() const { return _className; }
  // The title shown for the header; its identifier until one is set.
  KELUnicodeString GetTitle() const { return _title.IsEmpty() ? KELUnicodeString(_id) : _title; }
  void SetTitle(const KELUnicodeString& title) { _title = title; }
  virtual int IsAvailable() const { return _available ? 1 : 0; }
  void BecomeAvailable() { _available = true; }
  void BecomeUnavailable() { _available = false; }
  // The modes a workbench gives a header when it defines its toolbar (KELDrwHdrDefines).
  unsigned int GetBasicModes() const { return _basicModes; }
  void SetBasicModes(unsigned int modes) { _basicModes = modes; }
  // The catalog the header's texts come from; the host's own headers use "KELCommandHeader".
  virtual KELString GetResourceFile(int level = 0) const;
  // The editor that was current when the header was made (null once it is gone).
  KELFrmEditor* GetEditor() const;

  virtual KELCommandHeader* Clone();
  // Headers that start a command return it; null otherwise.
  virtual KELCommand* StartCommand();
  virtual KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent);
  virtual void DestroyToolbarRep(KELCmdStarter* starter);
  // The host hands the header's texts to it when they change.
  virtual void SetHelp(const KELUnicodeString&) {}
  virtual void SetShortHelp(const KELUnicodeString&) {}
  virtual void SetLongHelp(const KELUnicodeString&) {}

  // The live header of that identifier: among the headers of the current editor first, then any.
  // The mode argument is the host's and not used. No reference added.
  static KELCommandHeader* GetHeaderFromList(const KELString& id, int mode = 0);

 private:
  KELString _id;
  KELString _name;
  KELString _className;
  KELUnicodeString _title;
  bool _available = true;
  unsigned int _basicModes = 0;
  KELBaseUnknown_WR _editor;
};

// One entry of a toolbar, bound to a header; it knows the header's representation while shown.
class KELCmdStarter : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  KELCmdStarter(KELCommand* toolbar, KELCommandHeader* header);
  ~KELCmdStarter() override;
  KELCommandHeader* GetHeader() const { return _header.get(); }
  KELCmdStarterRep* GetRep() const { return _rep; }
  void SetRep(KELCmdStarterRep* rep) { _rep = rep; }

 private:
  KELVar<KELCommandHeader> _header;
  KELCmdStarterRep* _rep = nullptr;
};

// A header's presence in one toolbar: it owns one dialog object and dies by delayed destruction.
class KELCmdStarterRep : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  KELCmdStarterRep(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header);
  ~KELCmdStarterRep() override;
  KELCmdStarter* GetStarter() const { return _starter; }
  KELDialog* GetParentDialog() const { return _parent; }
  KELCommandHeader* GetHeader() const { return _header; }
  // A representation that keeps its dialog some other way answers it here.
  virtual KELDialog* GetDialog() const { return _dialog; }
  void SetDialog(KELDialog* dialog) { _dialog = dialog; }

 private:
  KELCmdStarter* _starter;
  KELDialog* _parent;
  KELCommandHeader* _header;
  KELDialog* _dialog = nullptr;
};

class KELFrmToolbar : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  explicit KELFrmToolbar(const KELString& name);
  ~KELFrmToolbar() override;

  // Places a header in the toolbar (shown at once when the toolbar is shown).
  KELCmdStarter* AddHeader(KELCommandHeader* header);
  void RemoveHeader(KELCommandHeader* header);
  void Show();
  void Hide();
  bool IsShown() const { return _shown; }
  int GetStarterCount() const { return _starters.Size(); }
  KELCmdStarter* GetStarter(int i) const { return _starters[i]; }
  // The starter of a header, or null.
  KELCmdStarter* FindStarter(const KELCommandHeader* header) const;

 private:
  void ShowStarter(KELCmdStarter* starter);
  KELList<KELCmdStarter*> _starters;
  bool _shown = false;
};

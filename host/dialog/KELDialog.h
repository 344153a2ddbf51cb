// The dialog toolkit's widget tree: every widget has a name, a style, a father, children,
// user data, a sensitivity, a visibility, a title and help texts.
#pragma once
#include <vector>

#include "KELCommand.h"
#include "KELTypes.h"

// The notify flag of the widgets' setters: a value set by a program is not announced
// (KELDlgNoNotify), only one a user changed is.
inline constexpr int KELDlgNoNotify = 0;
inline constexpr int KELDlgNotify = 1;

// The style bit of a widget that lives in a toolbar.
inline constexpr unsigned long long KELDlgToolbarWidget = 0x80000000ull;

class KELDialog : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  KELDialog(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDialog() override;

  unsigned long GetStyle() const { return _style; }
  KELDialog* GetDialogFather() const;
  // The child of that name, searched depth first, or null.
  KELDialog* FindChild(const KELString& name) const;

  void SetUserData(void* data) { _userData = data; }
  void* GetUserData() const { return _userData; }

  // 8 enabled, 16 disabled, 32 neutral (enabled look, no value shown).
  virtual void SetSensitivity(unsigned long sensitivity);
  unsigned long GetSensitivity() const { return _sensitivity; }
  // 2 shown, 4 hidden.
  void SetVisibility(int visibility) { _visibility = visibility; }
  int GetVisibility() const { return _visibility; }

  void SetTitle(const KELUnicodeString& t) { _title = t; }
  const KELUnicodeString& GetTitle() const { return _title; }
  void SetHelp(const KELUnicodeString& t) { _help = t; }
  const KELUnicodeString& GetHelp() const { return _help; }
  void SetShortHelp(const KELUnicodeString& t) { _shortHelp = t; }
  const KELUnicodeString& GetShortHelp() const { return _shortHelp; }
  void SetLongHelp(const KELUnicodeString& t) { _longHelp = t; }
  const KELUnicodeString& GetLongHelp() const { return _longHelp; }
  void SetLongHelpId(const KELUnicodeString& t) { _longHelpId = t; }
  const KELUnicodeString& GetLongHelpId() const { return _longHelpId; }
  // Icons for the normal, selected, disabled and focused looks.
  void SetIconName(const KELString& normal, const KELString& selected = "", const KELString& disabled = "",
                   const KELString& focused = "", int notify = 0);
  const KELString& GetIconName() const { return _icons[0]; }

  // Attachments of a container: its children placed side by side on a line (the kind is the
  // toolkit's). Children are named, so an attachment never outlives what it names.
  struct Attachment {
    int line;
    int kind;
    std::vector<KELString> widgets;
  };
  void SetHorizontalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  const std::vector<Attachment>& GetAttachments() const { return _attachments; }
  // Children stacked on a line of the other direction (columns of a grid).
  void SetVerticalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  const std::vector<Attachment>& GetVerticalAttachments() const { return _verticalAttachments; }

 private:
  static Attachment MakeAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  std::vector<Attachment> _attachments;
  std::vector<Attachment> _verticalAttachments;
  unsigned long _style;
  void* _userData = nullptr;
  unsigned long _sensitivity = KELSensEnabled;
  int _visibility = KELDlgShow;
  KELUnicodeString _title, _help, _shortHelp, _longHelp, _longHelpId;
  KELString _icons[4];
};

// A two-state button; a click flips its state and publishes its modify notification.
class KELDlgCheckButton : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgCheckButton(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgCheckButton() override;

  // 0x40000 on, 0x80000 off; a non-zero notify flag publishes the modify notification.
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return _state; }
  // Class name of the notification published when the state changes.
  static const char* GetChkBModifyNotification();

  // Acts as the user: a click on an enabled (or neutral) button flips it and notifies.
  // Answers false when the button is disabled or hidden and nothing happened.
  bool Click();

 private:
  unsigned long _state = KELDlgChkOff;
};

class KELDlgChkBModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgChkBModifyNotification() : KELNotification(0) {}
};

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

  unsigned long GetStyle() const { return style_; }
  KELDialog* GetDialogFather() const;
  // The child of that name, searched depth first, or null.
  KELDialog* FindChild(const KELString& name) const;

  void SetUserData(void* data) { userData_ = data; }
  void* GetUserData() const { return userData_; }

  // 8 enabled, 16 disabled, 32 neutral (enabled look, no value shown).
  virtual void SetSensitivity(unsigned long sensitivity);
  unsigned long GetSensitivity() const { return sensitivity_; }
  // 2 shown, 4 hidden.
  void SetVisibility(int visibility) { visibility_ = visibility; }
  int GetVisibility() const { return visibility_; }

  void SetTitle(const KELUnicodeString& t) { title_ = t; }
  const KELUnicodeString& GetTitle() const { return title_; }
  void SetHelp(const KELUnicodeString& t) { help_ = t; }
  const KELUnicodeString& GetHelp() const { return help_; }
  void SetShortHelp(const KELUnicodeString& t) { shortHelp_ = t; }
  const KELUnicodeString& GetShortHelp() const { return shortHelp_; }
  void SetLongHelp(const KELUnicodeString& t) { longHelp_ = t; }
  const KELUnicodeString& GetLongHelp() const { return longHelp_; }
  void SetLongHelpId(const KELUnicodeString& t) { longHelpId_ = t; }
  const KELUnicodeString& GetLongHelpId() const { return longHelpId_; }
  // Icons for the normal, selected, disabled and focused looks.
  void SetIconName(const KELString& normal, const KELString& selected = "", const KELString& disabled = "",
                   const KELString& focused = "", int notify = 0);
  const KELString& GetIconName() const { return icons_[0]; }

  // Attachments of a container: its children placed side by side on a line (the kind is the
  // toolkit's). Children are named, so an attachment never outlives what it names.
  struct Attachment {
    int line;
    int kind;
    std::vector<KELString> widgets;
  };
  void SetHorizontalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  const std::vector<Attachment>& GetAttachments() const { return attachments_; }
  // Children stacked on a line of the other direction (columns of a grid).
  void SetVerticalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  const std::vector<Attachment>& GetVerticalAttachments() const { return verticalAttachments_; }

 private:
  static Attachment MakeAttachment(int line, int kind, const std::vector<KELDialog*>& widgets);
  std::vector<Attachment> attachments_;
  std::vector<Attachment> verticalAttachments_;
  unsigned long style_;
  void* userData_ = nullptr;
  unsigned long sensitivity_ = KELSensEnabled;
  int visibility_ = KELDlgShow;
  KELUnicodeString title_, help_, shortHelp_, longHelp_, longHelpId_;
  KELString icons_[4];
};

// A two-state button; a click flips its state and publishes its modify notification.
class KELDlgCheckButton : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgCheckButton(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgCheckButton() override;

  // 0x40000 on, 0x80000 off; a non-zero notify flag publishes the modify notification.
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return state_; }
  // Class name of the notification published when the state changes.
  static const char* GetChkBModifyNotification();

  // Acts as the user: a click on an enabled (or neutral) button flips it and notifies.
  // Answers false when the button is disabled or hidden and nothing happened.
  bool Click();

 private:
  unsigned long state_ = KELDlgChkOff;
};

class KELDlgChkBModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgChkBModifyNotification() : KELNotification(0) {}
};

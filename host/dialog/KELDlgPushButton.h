// A push button of the dialog toolkit: a click publishes its activate notification.
#pragma once
#include <utility>
#include <vector>

#include "KELDialog.h"

class KELDlgPushButton : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgPushButton(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgPushButton() override;

  static const char* GetPushBActivateNotification();
  // Acts as the user; false when the button, or a dialog it lies in, is disabled or hidden and
  // nothing happened.
  bool Click();

  // A monochrome picture drawn in place of an icon: rows top down, each padded to whole bytes,
  // leftmost pixel in the high bit; set pixels in the foreground colour.
  struct Bitmap {
    std::vector<unsigned char> bits;
    int width = 0, height = 0;
    unsigned char background[3] = {255, 255, 255};
    unsigned char foreground[3] = {0, 0, 0};
  };
  void SetBitmap(Bitmap bitmap) { _bitmap = std::move(bitmap); }
  const Bitmap& GetBitmap() const { return _bitmap; }

 private:
  Bitmap _bitmap;
};

class KELDlgPushBActivateNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgPushBActivateNotification() : KELNotification(0) {}
};

/*
 * Checks the arguments first, then builds a complete Bitmap and moves it into the push button in
 * one step, so a refused call leaves the old picture whole.
 */
#include "KELDlgControlProtected.h"

#include "KELDlgPushButton.h"
#include "KELTypes.h"

long KELDlgControlProtected::SetIconBitmap(KELDialog* button, const unsigned char* data, int width, int height,
                                           unsigned char backRed, unsigned char backGreen, unsigned char backBlue,
                                           unsigned char foreRed, unsigned char foreGreen, unsigned char foreBlue) {
  auto* push = dynamic_cast<KELDlgPushButton*>(button);
  if (!push || !data || width < 1 || height < 1) return E_INVALIDARG;
  KELDlgPushButton::Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  // The bytes are copied, so the caller may release data afterwards. A picture of 10 by 3 pixels
  // takes 2 bytes a row, 6 in all.
  bitmap.bits.assign(data, data + static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height));
  bitmap.background[0] = backRed, bitmap.background[1] = backGreen, bitmap.background[2] = backBlue;
  bitmap.foreground[0] = foreRed, bitmap.foreground[1] = foreGreen, bitmap.foreground[2] = foreBlue;
  push->SetBitmap(std::move(bitmap));
  return S_OK;
}

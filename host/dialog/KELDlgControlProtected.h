// Services of the dialog toolkit for the controls' own implementations.
#pragma once

class KELDialog;

class KELDlgControlProtected {
 public:
  KELDlgControlProtected() = delete;
  // Gives a push button a monochrome picture of width by height pixels, read from data: rows
  // padded to whole bytes, (width + 7) / 8 * height bytes. Set pixels are drawn in the foreground
  // colour on the background colour. Answers 0, or E_INVALIDARG (the button keeps what it had)
  // for no push button, no data or a size below 1.
  static long SetIconBitmap(KELDialog* button, const unsigned char* data, int width, int height, unsigned char backRed,
                            unsigned char backGreen, unsigned char backBlue, unsigned char foreRed,
                            unsigned char foreGreen, unsigned char foreBlue);
};

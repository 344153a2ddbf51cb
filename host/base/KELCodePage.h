// Text encodings of the host: Base64 (RFC 4648 alphabet with "=" padding), in which drafting
// standards carry their pictures.
#pragma once
#include <string>
#include <vector>

#include "KELString.h"
#include "KELTypes.h"

class KELCodePage {
 public:
  // Decodes Base64 text into a new buffer that the caller frees with delete[]. Text that is not
  // Base64 answers E_INVALIDARG with data null and length 0; empty text gives S_OK, null and 0.
  static HRESULT ConvertFromBase64(const KELUnicodeString& text, unsigned char*& data, unsigned int& length);
  static KELUnicodeString ConvertToBase64(const unsigned char* data, unsigned int length);
  // The same decoding into a byte vector; false (and out emptied) when the text is not Base64.
  static bool DecodeBase64(const std::string& text, std::vector<unsigned char>& out);
};

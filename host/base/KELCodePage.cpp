/*
 * Translates between bytes and Base64 text, four characters for each group of up to three bytes.
 * Both directions pack a group into one 24-bit number and cut it up again, into bytes when
 * decoding and into 6-bit alphabet indexes when encoding. ConvertFromBase64 wraps DecodeBase64,
 * which checks the whole text before a buffer is allocated for the caller.
 */
#include "KELCodePage.h"

#include <cstring>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

bool KELCodePage::DecodeBase64(const std::string& text, std::vector<unsigned char>& out) {
  out.clear();
  // Empty text passes this test and skips the loop, so it decodes to no bytes and true.
  if (text.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int s[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding only closes the last group, and only in its last two places.
      if (c == '=' && last && k >= 2) {
        s[k] = 0;
        ++padding;
        continue;
      }
      // Once a padding sign was seen, a further ordinary character is refused, so "QQ=A" fails
      // although each character is legal by itself.
      if (padding || (s[k] = Sextet(c)) < 0) {
        out.clear();
        return false;
      }
    }
    // For "QUI=" the values 16, 20, 8 and 0 make 0x414200; one padding sign drops the last byte
    // and leaves 0x41 0x42.
    unsigned v = (unsigned(s[0]) << 18) | (unsigned(s[1]) << 12) | (unsigned(s[2]) << 6) | unsigned(s[3]);
    out.push_back(static_cast<unsigned char>(v >> 16));
    if (padding < 2) out.push_back(static_cast<unsigned char>(v >> 8));
    if (padding < 1) out.push_back(static_cast<unsigned char>(v));
  }
  return true;
}

HRESULT KELCodePage::ConvertFromBase64(const KELUnicodeString& text, unsigned char*& data, unsigned int& length) {
  data = nullptr;
  length = 0;
  std::vector<unsigned char> bytes;
  if (!DecodeBase64(text.str(), bytes)) return E_INVALIDARG;
  if (bytes.empty()) return S_OK;
  data = new unsigned char[bytes.size()];
  std::memcpy(data, bytes.data(), bytes.size());
  length = static_cast<unsigned int>(bytes.size());
  return S_OK;
}

KELUnicodeString KELCodePage::ConvertToBase64(const unsigned char* data, unsigned int length) {
  std::string out;
  // Null data gives empty text whatever the length.
  for (unsigned int i = 0; data && i < length; i += 3) {
    unsigned v = unsigned(data[i]) << 16;
    if (i + 1 < length) v |= unsigned(data[i + 1]) << 8;
    if (i + 2 < length) v |= unsigned(data[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < length ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < length ? kAlphabet[v & 63] : '=';
  }
  return KELUnicodeString(out);
}

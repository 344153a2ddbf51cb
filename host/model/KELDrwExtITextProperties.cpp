/*
 * Gives each text-properties operation a body that does nothing but answer E_NOTIMPL, so a derived
 * class can serve a few operations and inherit the rest. No state is kept and no order of calls
 * matters. Since E_NOTIMPL is a failure code, callers that test with FAILED or SUCCEEDED treat an
 * operation left as it is here like any other failed one.
 */
#include "KELDrwExtITextProperties.h"

// Counterpart of KEL_DECLARE_CLASS in the header; the class name here must follow a renaming
// there.
KEL_IMPLEMENT_HOST_CLASS(KELDrwExtITextProperties, KELBaseUnknown);

KELDrwExtITextProperties::KELDrwExtITextProperties() = default;
KELDrwExtITextProperties::~KELDrwExtITextProperties() = default;

// The getters here leave the reference they are given untouched, so a caller must test the result
// before using the value. The style copy in KELDrwElementStyles.cpp does so: a failed read skips
// that property and is not counted as a refusal.
HRESULT KELDrwExtITextProperties::GetFontName(KELUnicodeString&) { return E_NOTIMPL; }
// A setter left unserved weighs more than a getter when a style is applied: if the style gives a
// font name and the element's SetFontName answers E_NOTIMPL, the refused count goes from 0 to 1
// and ApplyStyle returns E_FAIL.
HRESULT KELDrwExtITextProperties::SetFontName(const KELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetFontSize(double&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetFontSize(double) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetFontColor(unsigned int&, unsigned int&, unsigned int&, unsigned int&) {
  return E_NOTIMPL;
}
HRESULT KELDrwExtITextProperties::SetFontColor(unsigned int, unsigned int, unsigned int, unsigned int) {
  return E_NOTIMPL;
}
HRESULT KELDrwExtITextProperties::GetBold(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetBold(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetItalic(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetItalic(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetUnderline(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetUnderline(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetOverline(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetOverline(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetStrikeThru(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetStrikeThru(unsigned char) { return E_NOTIMPL; }
// Superscript and subscript are not among the properties CopyText transfers, so leaving them
// unserved does not make a style fail.
HRESULT KELDrwExtITextProperties::GetSuperscript(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetSuperscript(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetSubscript(unsigned char&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetSubscript(unsigned char) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetJustification(int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetJustification(const int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetAnchorPoint(int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetAnchorPoint(int) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetFrameType(int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetFrameType(int) { return E_NOTIMPL; }
// CopyText transfers the frame by its name and not by its type, so this pair matters to styles
// where GetFrameType and SetFrameType do not.
HRESULT KELDrwExtITextProperties::GetFrameName(KELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetFrameName(const KELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetFrameColor(unsigned int&, unsigned int&, unsigned int&, unsigned int&) {
  return E_NOTIMPL;
}
HRESULT KELDrwExtITextProperties::SetFrameColor(unsigned int, unsigned int, unsigned int, unsigned int) {
  return E_NOTIMPL;
}
HRESULT KELDrwExtITextProperties::GetFrameThickness(unsigned int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetFrameThickness(unsigned int) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetFrameLineType(unsigned int&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetFrameLineType(unsigned int) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetSymbol(KELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetSymbol(const KELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetShapesColor(unsigned int, unsigned int, unsigned int, unsigned int) {
  return E_NOTIMPL;
}
HRESULT KELDrwExtITextProperties::SetShapesThickness(unsigned int) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::SetShapesLineType(unsigned int) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetOrderedSupportedFrameNames(KELListValKELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::GetSupportedSymbols(KELListValKELUnicodeString&) { return E_NOTIMPL; }
HRESULT KELDrwExtITextProperties::Refresh(KELDrwRefreshContext) { return E_NOTIMPL; }

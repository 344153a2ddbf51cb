// Text attributes of a drawing text. Getters answer a property status (0 modifiable, 0x40201
// read-only, 0x40202 mixed, negative failure); setters answer a non-negative result on success
// and leave the text unchanged on failure.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELString.h"

using KELDrwRefreshContext = int;

// The smallest font size a text accepts when a size is typed, in millimetres.
inline constexpr double DftMinFontSize = 0.1;
// The largest font size the model draws, in millimetres (a character of a metre on the sheet).
inline constexpr double DftMaxFontSize = 1000.0;

class KELIDrwTextProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwTextProperties, 0x5323610F, 0xB9D7, 0x4244, 0x9B, 0x9F, 0x45, 0x54, 0x21, 0xCE, 0xBA,
                        0x35)
 public:
  virtual HRESULT GetFontName(KELUnicodeString& name) = 0;
  virtual HRESULT SetFontName(const KELUnicodeString& name) = 0;
  virtual HRESULT GetFontSize(double& size) = 0;  // millimetres
  virtual HRESULT SetFontSize(double size) = 0;
  virtual HRESULT GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) = 0;
  virtual HRESULT SetFontColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) = 0;
  virtual HRESULT GetBold(unsigned char& on) = 0;
  virtual HRESULT SetBold(unsigned char on) = 0;
  virtual HRESULT GetItalic(unsigned char& on) = 0;
  virtual HRESULT SetItalic(unsigned char on) = 0;
  virtual HRESULT GetUnderline(unsigned char& on) = 0;
  virtual HRESULT SetUnderline(unsigned char on) = 0;
  virtual HRESULT GetOverline(unsigned char& on) = 0;
  virtual HRESULT SetOverline(unsigned char on) = 0;
  virtual HRESULT GetStrikeThru(unsigned char& on) = 0;
  virtual HRESULT SetStrikeThru(unsigned char on) = 0;
  virtual HRESULT GetSuperscript(unsigned char& on) = 0;
  virtual HRESULT SetSuperscript(unsigned char on) = 0;
  virtual HRESULT GetSubscript(unsigned char& on) = 0;
  virtual HRESULT SetSubscript(unsigned char on) = 0;
  // 1 left, 2 centre, 3 right.
  virtual HRESULT GetJustification(int& justification) = 0;
  virtual HRESULT SetJustification(const int& justification) = 0;
  // Anchor position: units 1 to 9 down each column of a 3 x 3 grid, left column first (1 top left,
  // 5 middle centre, 9 bottom right), plus a tens part (0, 10, 20, 30) that is the text's own.
  virtual HRESULT GetAnchorPoint(int& anchor) = 0;
  virtual HRESULT SetAnchorPoint(int anchor) = 0;
  virtual HRESULT GetFrameType(int& type) = 0;
  virtual HRESULT SetFrameType(int type) = 0;
  virtual HRESULT GetFrameName(KELUnicodeString& name) = 0;
  virtual HRESULT SetFrameName(const KELUnicodeString& name) = 0;
  virtual HRESULT GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) = 0;
  virtual HRESULT SetFrameColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) = 0;
  virtual HRESULT GetFrameThickness(unsigned int& thickness) = 0;
  virtual HRESULT SetFrameThickness(unsigned int thickness) = 0;
  virtual HRESULT GetFrameLineType(unsigned int& type) = 0;
  virtual HRESULT SetFrameLineType(unsigned int type) = 0;
  virtual HRESULT GetSymbol(KELUnicodeString& symbol) = 0;
  virtual HRESULT SetSymbol(const KELUnicodeString& symbol) = 0;
  virtual HRESULT SetShapesColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) = 0;
  virtual HRESULT SetShapesThickness(unsigned int thickness) = 0;
  virtual HRESULT SetShapesLineType(unsigned int type) = 0;
  // The frame names the text can be framed with, in the order the host offers them.
  virtual HRESULT GetOrderedSupportedFrameNames(KELListValKELUnicodeString& names) = 0;
  // The engineering symbols the text can carry.
  virtual HRESULT GetSupportedSymbols(KELListValKELUnicodeString& symbols) = 0;
  // Brings the text's display up to date.
  virtual HRESULT Refresh(KELDrwRefreshContext context = 0) = 0;
};
KEL_DECLARE_VAR(KELIDrwTextProperties);

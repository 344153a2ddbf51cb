// The text-properties interface of the property toolbar manager: a creation command reads the
// text attributes the text toolbar shows as it would read them from a text. Only the getters
// are served; the host's adapter answers everything else.
#pragma once
#include "KELDrwExtITextProperties.h"

class KELDrwPropTbManagerTextPropExt : public KELDrwExtITextProperties {
  KEL_DECLARE_CLASS
 public:
  KELDrwPropTbManagerTextPropExt();
  ~KELDrwPropTbManagerTextPropExt() override;

  HRESULT GetFontName(KELUnicodeString& name) override;
  HRESULT GetFontSize(double& size) override;
  HRESULT GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT GetBold(unsigned char& on) override;
  HRESULT GetItalic(unsigned char& on) override;
  HRESULT GetUnderline(unsigned char& on) override;
  HRESULT GetOverline(unsigned char& on) override;
  HRESULT GetStrikeThru(unsigned char& on) override;
  HRESULT GetSuperscript(unsigned char& on) override;
  HRESULT GetSubscript(unsigned char& on) override;
  HRESULT GetJustification(int& justification) override;
  HRESULT GetAnchorPoint(int& anchor) override;
  HRESULT GetFrameType(int& type) override;
  HRESULT GetFrameName(KELUnicodeString& name) override;
  HRESULT GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT GetFrameThickness(unsigned int& thickness) override;
  HRESULT GetFrameLineType(unsigned int& type) override;
  HRESULT GetSymbol(KELUnicodeString& symbol) override;
};

// The host's adapter of the text-properties interface: every operation answers E_NOTIMPL, so
// that an implementation overrides only what it serves.
#pragma once
#include "KELIDrwTextProperties.h"

// Base for partial implementations: derive from it and override the operations to be served. Mark
// these with override, because a signature that differs slightly would otherwise declare a new
// function, and calls through the interface would still reach the E_NOTIMPL body.
class KELDrwExtITextProperties : public KELIDrwTextProperties {
  KEL_DECLARE_CLASS
 public:
  KELDrwExtITextProperties();
  ~KELDrwExtITextProperties() override;

  // An override should fill the reference before it answers success, since callers such as
  // CopyText pass the value on as soon as the call succeeds.
  HRESULT GetFontName(KELUnicodeString& name) override;
  HRESULT SetFontName(const KELUnicodeString& name) override;
  HRESULT GetFontSize(double& size) override;
  HRESULT SetFontSize(double size) override;
  HRESULT GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT SetFontColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  // The on/off properties travel as unsigned char; a version taking bool does not override these.
  HRESULT GetBold(unsigned char& on) override;
  HRESULT SetBold(unsigned char on) override;
  HRESULT GetItalic(unsigned char& on) override;
  HRESULT SetItalic(unsigned char on) override;
  HRESULT GetUnderline(unsigned char& on) override;
  HRESULT SetUnderline(unsigned char on) override;
  HRESULT GetOverline(unsigned char& on) override;
  HRESULT SetOverline(unsigned char on) override;
  HRESULT GetStrikeThru(unsigned char& on) override;
  HRESULT SetStrikeThru(unsigned char on) override;
  HRESULT GetSuperscript(unsigned char& on) override;
  HRESULT SetSuperscript(unsigned char on) override;
  HRESULT GetSubscript(unsigned char& on) override;
  HRESULT SetSubscript(unsigned char on) override;
  HRESULT GetJustification(int& justification) override;
  // Takes its value by const reference, unlike SetAnchorPoint and the other int setters, which
  // take it by value; an override has to keep that form.
  HRESULT SetJustification(const int& justification) override;
  HRESULT GetAnchorPoint(int& anchor) override;
  HRESULT SetAnchorPoint(int anchor) override;
  HRESULT GetFrameType(int& type) override;
  HRESULT SetFrameType(int type) override;
  HRESULT GetFrameName(KELUnicodeString& name) override;
  HRESULT SetFrameName(const KELUnicodeString& name) override;
  HRESULT GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT SetFrameColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  HRESULT GetFrameThickness(unsigned int& thickness) override;
  HRESULT SetFrameThickness(unsigned int thickness) override;
  HRESULT GetFrameLineType(unsigned int& type) override;
  HRESULT SetFrameLineType(unsigned int type) override;
  HRESULT GetSymbol(KELUnicodeString& symbol) override;
  HRESULT SetSymbol(const KELUnicodeString& symbol) override;
  // The shapes' colour, thickness and line type can be set but have no getter here, so a caller
  // cannot read them back through this class.
  HRESULT SetShapesColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  HRESULT SetShapesThickness(unsigned int thickness) override;
  HRESULT SetShapesLineType(unsigned int type) override;
  HRESULT GetOrderedSupportedFrameNames(KELListValKELUnicodeString& names) override;
  HRESULT GetSupportedSymbols(KELListValKELUnicodeString& symbols) override;
  HRESULT Refresh(KELDrwRefreshContext context) override;
};

/*
 * Answers text-property queries from the headers of the single properties manager. Each getter
 * first writes a default into its output, then looks up a header by class name and identifier.
 * Where a typed header is read, an enabled one that yields a value replaces the default and gives
 * S_OK; otherwise the caller gets E_FAIL and keeps the default. The remaining getters answer
 * E_FAIL with the default alone. Nothing is cached here, so each call reflects the state of the
 * headers at that moment.
 */
#include "KELDrwPropTbManagerTextPropExt.h"

#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwPropTbManagerImpl.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerTextPropExt, KELDrwExtITextProperties, KELClassKind::CodeExtension,
                       "DraftingUI", "KELDrwPropTbManagerImpl");
// A static object, so the registration runs during static initialisation, before any query can
// rely on it. It ties the factory for this class to the class identifier of the text-properties
// interface.
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerTextPropExt(
    KELDrwPropTbManagerTextPropExt::MetaObject(), &KELMakeExtension<KELDrwPropTbManagerTextPropExt>,
    {KELIDrwTextProperties::ClassId()});

namespace {
// The header of that identifier and class while its control is enabled; a disabled or neutral
// control (a mixed selection, say) gives no value. Always the single manager's header, whatever
// object this extends.
template <class H = KELDrwPropertiesHeader>
H* EnabledHeader(const char* className, const char* id) {
  // The manager is looked up again on each call and may be null, in which case the result is null
  // just as for a header that is not found.
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  KELCommandHeader* found = manager ? manager->FindHeader(className, id) : nullptr;
  // The look-up is by name, so the cast checks that the header found really has the type whose
  // GetSelectedValue the caller will use; a mismatch counts as not found.
  auto* header = found ? dynamic_cast<H*>(found) : nullptr;
  return header && header->GetSensitivity() == KELSensEnabled ? header : nullptr;
}

// The accessor's answer: its value with S_OK, or E_FAIL with the default already set.
template <class H, class T>
HRESULT Selected(const char* className, const char* id, T& out) {
  H* header = EnabledHeader<H>(className, id);
  if (!header) return E_FAIL;
  // The header writes into a copy, so a call that fails after touching its argument cannot disturb
  // the default in out. With a font size of 3.5 preset, a failed read still leaves 3.5.
  T value = out;
  if (FAILED(header->GetSelectedValue(value))) return E_FAIL;
  out = value;
  return S_OK;
}

// The headers of these getters are not in the library yet: the look-up finds none, and the
// getter answers E_FAIL with its default.
HRESULT NotShown(const char* className, const char* id) {
  // The result is not used: the answer is E_FAIL whatever the look-up returns.
  EnabledHeader(className, id);
  return E_FAIL;
}
}  // namespace

KELDrwPropTbManagerTextPropExt::KELDrwPropTbManagerTextPropExt() = default;
KELDrwPropTbManagerTextPropExt::~KELDrwPropTbManagerTextPropExt() = default;

HRESULT KELDrwPropTbManagerTextPropExt::GetFontName(KELUnicodeString& name) {
  name = KELUnicodeString();
  return Selected<KELDrwHeaderFontName>("KELDrwHeaderFontName", "DrwFontName", name);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFontSize(double& size) {
  // Must be set before Selected, which copies the current content of size and leaves it alone on
  // failure.
  size = 3.5;
  return Selected<KELDrwHeaderFontSize>("KELDrwHeaderFontSize", "DrwFontSize", size);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b,
                                                     unsigned int& a) {
  // All four components start at 255, which the caller keeps because NotShown writes no output.
  r = g = b = a = 255;
  return NotShown("KELDrwHeaderColorR11", "DrwColor");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetBold(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderBold>("KELDrwHeaderBold", "DrwBold", on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetItalic(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderItalic>("KELDrwHeaderItalic", "DrwItalic", on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetUnderline(unsigned char& on) {
  on = 0;
  return NotShown("KELDrwHeaderXLine", "KELDrwXLineHdr");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetOverline(unsigned char& on) {
  on = 0;
  return NotShown("KELDrwHeaderXLine", "KELDrwXLineHdr");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetStrikeThru(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderStrikeThru>("KELDrwHeaderStrikeThru", "DrwStrikeThru", on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSuperscript(unsigned char& on) {
  on = 0;
  return NotShown("KELDrwHeaderXScript", "KELDrwXScriptHdr");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSubscript(unsigned char& on) {
  on = 0;
  return NotShown("KELDrwHeaderXScript", "KELDrwXScriptHdr");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetJustification(int& justification) {
  justification = 1;
  return NotShown("KELDrwHeaderJustification", "KELDrwJustificationHdr");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetAnchorPoint(int& anchor) {
  anchor = 1;
  return NotShown("KELDrwHeaderTextAnchorPoint", "DrwTextAnchor");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameType(int& type) {
  type = 0;
  return NotShown("KELDrwHeaderTextFrameName", "DrwTextFrame");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameName(KELUnicodeString& name) {
  name = KELUnicodeString();
  return NotShown("KELDrwHeaderTextFrameName", "DrwTextFrame");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b,
                                                      unsigned int& a) {
  // Frame and font colour share one answer, so a change to GetFontColor changes this getter too,
  // including its default of 255 for each component.
  return GetFontColor(r, g, b, a);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameThickness(unsigned int& thickness) {
  thickness = 1;
  return NotShown("KELDrwHeaderThicknessR11", "DrwThickness");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameLineType(unsigned int& type) {
  type = 1;
  return NotShown("KELDrwHeaderLineTypeR11", "DrwLineType");
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSymbol(KELUnicodeString& symbol) {
  symbol = "NoSymbol";
  return NotShown("KELDrwHeaderEngineeringSymbols", "DrwDimSymbol");
}

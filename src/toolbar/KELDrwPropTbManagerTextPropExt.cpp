/*
 * Answers text property queries from what the toolbar headers show, not from a style or a selected
 * object. Each getter first writes a default to its outputs, then looks up the matching header
 * through the toolbar manager and overwrites the default only when the header's read succeeds. The
 * outcome is reduced to S_OK or E_FAIL, and on E_FAIL the outputs hold the defaults. Nothing is
 * cached here: manager and header are looked up again on each call, so an answer is valid only for
 * the moment it was given.
 */
#include "KELDrwPropTbManagerTextPropExt.h"

#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderTextFrameName.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXScript.h"
#include "KELDrwPropTbManagerImpl.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerTextPropExt, KELDrwExtITextProperties, KELClassKind::CodeExtension,
                       "DraftingUI", "KELDrwPropTbManagerImpl");
// A namespace-scope object, so the factory and the interface id are registered during static
// initialisation, without a call from elsewhere in the code.
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerTextPropExt(
    KELDrwPropTbManagerTextPropExt::MetaObject(), &KELMakeExtension<KELDrwPropTbManagerTextPropExt>,
    {KELIDrwTextProperties::ClassId()});

namespace {
// The header of that identifier and class while its control is enabled; a disabled or neutral
// control (a mixed selection, say) gives no value. Always the single manager's header, whatever
// object this extends.
template <class H>
H* EnabledHeader() {
  // Either lookup may give null. The null is passed on and Read turns it into E_FAIL, so a getter
  // called while there is no manager simply leaves its defaults.
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  H* header = manager ? manager->FindHeader<H>() : nullptr;
  return header && header->GetSensitivity() == KELSensEnabled ? header : nullptr;
}

// The accessor's answer: read(header) answers the accessor's status and sets the outputs only
// when it is not negative; otherwise E_FAIL with the defaults already set.
template <class H, class F>
HRESULT Read(F read) {
  H* header = EnabledHeader<H>();
  if (!header) return E_FAIL;
  // The header's own code stops here: S_FALSE or any other non-negative status becomes S_OK, and
  // any negative one becomes E_FAIL.
  return FAILED(read(*header)) ? E_FAIL : S_OK;
}

// Reads into a copy, so a header that writes its output and then fails still leaves the getter's
// default in out. T is deduced from the getter's argument and must therefore fit the
// GetSelectedValue of H.
template <class H, class T>
HRESULT Selected(T& out) {
  return Read<H>([&](H& header) {
    T value = out;
    long status = header.GetSelectedValue(value);
    if (!FAILED(status)) out = value;
    return status;
  });
}

// The graphic headers' accessors answer through a pointer; out changes only on success.
template <class H>
long Through(H& header, unsigned int& out) {
  unsigned int value = out;
  long status = header.GetSelectedValue(&value);
  if (!FAILED(status)) out = value;
  return status;
}

// Under- and overline: one of the pair the under/overline box shows.
HRESULT XLineFlag(bool overline, unsigned char& on) {
  return Read<KELDrwHeaderXLine>([&](KELDrwHeaderXLine& header) {
    // The header gives both flags in one read; the one not asked for is thrown away.
    unsigned char under = 0, over = 0;
    long status = header.GetSelectedValue(under, over);
    if (!FAILED(status)) on = overline ? over : under;
    return status;
  });
}

// Super- and subscript: 1 when the super/subscript box shows that code on.
HRESULT XScriptFlag(int code, unsigned char& on) {
  return Read<KELDrwHeaderXScript>([&](KELDrwHeaderXScript& header) {
    // Starts at -1, which equals neither code asked for, so a read that succeeds without writing
    // anything gives 0.
    int shown = -1;
    long status = header.GetSelectedValue(shown);
    // Superscript asks with 0 and subscript with 1, so the two are never on together: shown == 1
    // gives 0 for superscript and 1 for subscript, and a value outside 0 and 1 gives 0 for both.
    if (!FAILED(status)) on = shown == code ? 1 : 0;
    return status;
  });
}
}  // namespace

KELDrwPropTbManagerTextPropExt::KELDrwPropTbManagerTextPropExt() = default;
KELDrwPropTbManagerTextPropExt::~KELDrwPropTbManagerTextPropExt() = default;

HRESULT KELDrwPropTbManagerTextPropExt::GetFontName(KELUnicodeString& name) {
  name = KELUnicodeString();
  return Selected<KELDrwHeaderFontName>(name);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFontSize(double& size) {
  size = 3.5;
  return Selected<KELDrwHeaderFontSize>(size);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b,
                                                     unsigned int& a) {
  r = g = b = a = 255;
  return Read<KELDrwHeaderColorR11>([&](KELDrwHeaderColorR11& header) {
    // The four channels go through a local array and are copied out together, so a failed read
    // cannot leave a mix of defaults and read channels.
    unsigned int v[4] = {r, g, b, a};
    long status = header.GetSelectedValue(&v[0], &v[1], &v[2], &v[3]);
    if (!FAILED(status)) r = v[0], g = v[1], b = v[2], a = v[3];
    return status;
  });
}

HRESULT KELDrwPropTbManagerTextPropExt::GetBold(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderBold>(on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetItalic(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderItalic>(on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetUnderline(unsigned char& on) {
  on = 0;
  return XLineFlag(false, on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetOverline(unsigned char& on) {
  on = 0;
  return XLineFlag(true, on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetStrikeThru(unsigned char& on) {
  on = 0;
  return Selected<KELDrwHeaderStrikeThru>(on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSuperscript(unsigned char& on) {
  on = 0;
  return XScriptFlag(0, on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSubscript(unsigned char& on) {
  on = 0;
  return XScriptFlag(1, on);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetJustification(int& justification) {
  justification = 1;
  return Selected<KELDrwHeaderJustification>(justification);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetAnchorPoint(int& anchor) {
  anchor = 1;
  return Selected<KELDrwHeaderTextAnchorPoint>(anchor);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameType(int& type) {
  type = 0;
  // The frame type has its own accessor with an unsigned output, so Selected, which serves the
  // frame name from the same header, cannot be used here.
  return Read<KELDrwHeaderTextFrameName>([&](KELDrwHeaderTextFrameName& header) {
    unsigned int code = 0;
    long status = header.GetSelectedFrameType(code);
    if (!FAILED(status)) type = static_cast<int>(code);
    return status;
  });
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameName(KELUnicodeString& name) {
  name = KELUnicodeString();
  return Selected<KELDrwHeaderTextFrameName>(name);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b,
                                                      unsigned int& a) {
  // The frame colour is answered by the font colour's header, so defaults, status and value are
  // the same as for GetFontColor.
  return GetFontColor(r, g, b, a);
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameThickness(unsigned int& thickness) {
  thickness = 1;
  // This header writes through a pointer, which Selected cannot call; Through makes that call and
  // Read still handles the lookup and the status.
  return Read<KELDrwHeaderThicknessR11>([&](KELDrwHeaderThicknessR11& header) { return Through(header, thickness); });
}

HRESULT KELDrwPropTbManagerTextPropExt::GetFrameLineType(unsigned int& type) {
  type = 1;
  return Read<KELDrwHeaderLineTypeR11>([&](KELDrwHeaderLineTypeR11& header) { return Through(header, type); });
}

HRESULT KELDrwPropTbManagerTextPropExt::GetSymbol(KELUnicodeString& symbol) {
  // Without a value the caller gets this name, unlike the font and frame names, whose default is a
  // default-constructed string.
  symbol = "NoSymbol";
  return Selected<KELDrwHeaderEngineeringSymbols>(symbol);
}

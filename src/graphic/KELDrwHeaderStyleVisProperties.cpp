/*
 * Passes the colour, thickness, line type and point type of a style on to the controls that show
 * them. The holder first resolves all four values from the facet, each with its own result code.
 * They then go either to the header controls through KELDrwStyleRows or, when the workshop type
 * uses the host's graphic toolbar, to that toolbar's creation defaults and displayed values.
 */
#include "KELDrwHeaderStyleVisProperties.h"

#include "KELDrwEnvironmentFlags.h"
#include "KELDrwGraphPropTbToolbox.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderSymbol.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwStylePropagation.h"
#include "KELGraphicPropertiesToolbarManager.h"

long KELDrwHeaderStyleVisProperties::PropagateVisProperties(const KELIVisProperties_var& facet, unsigned char apply,
                                                            int standardValue, KELDrwPropTbValues* holder) {
  if (!facet) return E_INVALIDARG;
  if (!holder) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  KELIVisProperties* f = facet.get();
  auto* h = holder;
  // White, thickness 1, line type 1 and point type 0 stand wherever a Resolve call leaves its
  // output untouched.
  unsigned int r = 255, g = 255, b = 255, thickness = 1, line = 1, point = 0;
  const HRESULT colorResult = h->ResolveColor(f, r, g, b);
  const HRESULT thicknessResult = h->ResolveThickness(f, thickness);
  const HRESULT lineResult = h->ResolveLineType(f, line);
  const HRESULT pointResult = h->ResolvePointType(f, point);

  if (!KELDrwPropTbValues::UsesHostGraphicToolbar(h->GetWksType())) {
    // A header missing from the toolbar is no failure here; the header takes the style's status.
    KELDrwStyleRows rows(apply, {.mixedIsNeutral = true, .setsStatus = true, .missingCounts = false});
    rows.Serve<KELDrwHeaderColorR11>("KELDrwHeaderColorR11", "DrwColor", h->GetColorMode(), colorResult,
                                     [&](KELDrwHeaderColorR11* x) { x->SetValue(r, g, b, 255, 0); });
    // The closing 0 is applyNow: the header shows the thickness and keeps it for creation, but
    // writes nothing to the selected objects.
    rows.Serve<KELDrwHeaderThicknessR11>("KELDrwHeaderThicknessR11", "DrwThickness", h->GetThicknessMode(),
                                         thicknessResult,
                                         [&](KELDrwHeaderThicknessR11* x) { x->SetValue(thickness, 0); });
    rows.Serve<KELDrwHeaderLineTypeR11>("KELDrwHeaderLineTypeR11", "DrwLineType", h->GetLineTypeMode(), lineResult,
                                        [&](KELDrwHeaderLineTypeR11* x) { x->SetValue(line, 0); });
    rows.Serve<KELDrwHeaderSymbol>("KELDrwHeaderSymbol", "KELDrwPointTypeHdr", h->GetPointTypeMode(), pointResult,
                                   [&](KELDrwHeaderSymbol* x) { x->SetValue(point, 0); });
    return S_OK;
  }
  KELGraphicPropertiesToolbarManager* toolbar = KELDrwGraphPropTbToolbox::GetManager();
  // On this path a zero apply changes nothing, and a missing toolbar still counts as success.
  if (!toolbar || !apply) return S_OK;
  auto state = [](HRESULT resolved) { return resolved == KELStatusMixed ? KELSensNeutral : KELSensEnabled; };
  // A value reaches the toolbar only if it was resolved and its mode is not 0; state then greys a
  // mixed value to neutral.
  auto takes = [](HRESULT resolved, int mode) { return SUCCEEDED(resolved) && mode != 0; };
  // With standardValue 90, a resolved 0,0,0 is sent as 255,255,255. With 100 and KelTocLa() false
  // it stays black, and 0,0,1 is left alone in both cases.
  if (takes(colorResult, h->GetColorMode())) {
    // On the dark background of older standards a black line would not show.
    if ((standardValue < 100 || KELDrwEnvironmentFlags::KelTocLa()) && r == 0 && g == 0 && b == 0) r = g = b = 255;
    toolbar->SetDefaultCreationColor(r, g, b, 1, KELDlgNotify);
    toolbar->SetColor(r, g, b, static_cast<int>(state(colorResult)), -1);
  }
  if (takes(lineResult, h->GetLineTypeMode())) {
    toolbar->SetDefaultCreationLineType(line, 1, KELDlgNotify);
    toolbar->SetLineType(line, static_cast<int>(state(lineResult)), -1);
  }
  if (takes(thicknessResult, h->GetThicknessMode())) {
    toolbar->SetDefaultCreationWidth(thickness, 1, KELDlgNotify);
    toolbar->SetWidth(thickness, static_cast<int>(state(thicknessResult)), -1);
  }
  if (takes(pointResult, h->GetPointTypeMode())) {
    toolbar->SetDefaultCreationSymbolType(point, 1, KELDlgNotify);
    toolbar->SetSymbolType(point, static_cast<int>(state(pointResult)), -1);
  }
  return S_OK;
}

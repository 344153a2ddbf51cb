/*
 * Brings the text headers in line with a style. For each property the holder resolves a value from
 * the style's facet, and the matching header receives it through SetValue with 0 as last argument,
 * which for font name and size means shown but not applied to texts. The symbol is handled apart
 * from the rows because its header also needs the list of supported symbols. The rows object
 * collects the errors along the way and supplies the final answer.
 */
#include "KELDrwHeaderStyleTextProperties.h"

#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderTextFrameName.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwStylePropagation.h"
#include "KELIDftDocument.h"

namespace {
using S = KELUnicodeString;
using U = unsigned char;
using Flags = std::pair<U, U>;

// The standard of the style's manager, for the symbol list; null when it cannot be reached.
KELIDftStandard_var StandardOf(KELIDrwTextProperties* facet) {
  KELIDftStyle_var style(facet);
  if (!style) {
    KELDrwReport(KELDrwReportKind::None, "Failed to KELIDftStyle");
    return {};
  }
  KELIDftStyleManager* manager = nullptr;
  // Both the result code and the pointer are tested, so a call that succeeds without giving a
  // manager also ends in a null standard.
  if (FAILED(style->GetStyleManager(&manager)) || !manager) {
    KELDrwReport(KELDrwReportKind::None, "Failed to GetStyleManager");
    return {};
  }
  // held lives until the returned standard has been built from the manager, as locals are
  // destroyed only after the return value exists.
  auto held = KELIDftStyleManager_var::Adopt(manager);
  return KELIDftStandard_var(held.get());
}
}  // namespace

long KELDrwHeaderStyleTextProperties::PropagateTextProperties(const KELIDrwTextProperties_var& facet,
                                                              unsigned char update,
                                                              KELDrwPropTbValuesTextProp* holder) {
  // Both checks come before any header is touched. A null facet is answered without a report, a
  // null holder with one.
  if (!facet) return E_INVALIDARG;
  if (!holder) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  // A missing text header counts, unreported; a mixed answer shows its header neutral.
  KELDrwStyleRows rows(update, {.mixedIsNeutral = true, .setsStatus = false, .missingCounts = true});
  KELIDrwTextProperties* f = facet.get();
  auto* h = holder;

  rows.Row<KELDrwHeaderFontName>(
      "KELDrwHeaderFontName", "DrwFontName", h->GetFontNameMode(), S("SSS2"),
      [&](S& v) { return h->ResolveFontName(f, v); }, [](KELDrwHeaderFontName* x, const S& v) { x->SetValue(v, 0); });
  // The start value has the type that the callbacks take: 1.0 goes with double&, U(0) with U& and
  // S(...) with S&. A plain 1 here would be an int.
  rows.Row<KELDrwHeaderFontSize>(
      "KELDrwHeaderFontSize", "DrwFontSize", h->GetFontSizeMode(), 1.0,
      [&](double& v) { return h->ResolveFontSize(f, v); },
      [](KELDrwHeaderFontSize* x, double v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderBold>(
      "KELDrwHeaderBold", "DrwBold", h->GetBoldMode(), U(0), [&](U& v) { return h->ResolveBold(f, v); },
      [](KELDrwHeaderBold* x, U v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderItalic>(
      "KELDrwHeaderItalic", "DrwItalic", h->GetItalicMode(), U(0), [&](U& v) { return h->ResolveItalic(f, v); },
      [](KELDrwHeaderItalic* x, U v) { x->SetValue(v, 0); });
  // This header has two flags but a row carries one value, so they travel as a pair and are taken
  // apart again for SetValue.
  rows.Row<KELDrwHeaderXLine>(
      "KELDrwHeaderXLine", "KELDrwXLineHdr", h->GetXLineMode(), Flags(0, 0),
      [&](Flags& v) { return h->ResolveXLine(f, v.first, v.second); },
      [](KELDrwHeaderXLine* x, const Flags& v) { x->SetValue(v.first, v.second, 0); });
  rows.Row<KELDrwHeaderStrikeThru>(
      "KELDrwHeaderStrikeThru", "DrwStrikeThru", h->GetStrikeThruMode(), U(0),
      [&](U& v) { return h->ResolveStrikeThru(f, v); }, [](KELDrwHeaderStrikeThru* x, U v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderJustification>(
      "KELDrwHeaderJustification", "KELDrwJustificationHdr", h->GetJustificationMode(), 1,
      [&](int& v) { return h->ResolveJustification(f, v); },
      [](KELDrwHeaderJustification* x, int v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderTextAnchorPoint>(
      "KELDrwHeaderTextAnchorPoint", "DrwTextAnchor", h->GetAnchorPointMode(), 1,
      [&](int& v) { return h->ResolveAnchorPoint(f, v); },
      [](KELDrwHeaderTextAnchorPoint* x, int v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderTextFrameName>(
      "KELDrwHeaderTextFrameName", "DrwTextFrame", h->GetFrameNameMode(), S("NoFrame"),
      [&](S& v) { return h->ResolveFrameName(f, v); },
      [](KELDrwHeaderTextFrameName* x, const S& v) { x->SetValue(v, 0); });

  // The engineering symbol: the symbols the style's text supports come with the value.
  KELIDftStandard_var standard = StandardOf(f);
  KELListValKELUnicodeString supported;
  // The list and the symbol are fetched independently, so a failure of the first does not stop the
  // second, and two failures are counted as two errors.
  const bool listed = SUCCEEDED(f->GetSupportedSymbols(supported));
  if (!listed) rows.CountError();
  S symbol("NoSymbol");
  HRESULT resolved = h->ResolveSymbol(f, symbol);
  if (FAILED(resolved)) rows.CountError();
  // The header is served only when both are there; otherwise it is left out and just the errors
  // counted above remain.
  if (listed && SUCCEEDED(resolved))
    rows.Serve<KELDrwHeaderEngineeringSymbols>("KELDrwHeaderEngineeringSymbols", "DrwDimSymbol", h->GetSymbolMode(),
                                               resolved, [&](KELDrwHeaderEngineeringSymbols* x) {
                                                 // The list goes in before the symbol, so that
                                                 // SetValue meets the symbols this style supports and
                                                 // not those of an earlier one. The standard may be
                                                 // null here.
                                                 x->UpdateSymbolList(standard.get(), supported);
                                                 x->SetValue(symbol, 0);
                                               });
  return rows.Answer();
}

/*
 * Creates toolbar headers from their string keys. One table, generated by including
 * KELDrwHeaders.def, pairs each key with a factory function and a toolbar name; creation searches
 * it by key, while the two key getters read it by index. A header row states whether its class
 * receives a value store. CreatePropHeader offers a new store on each call, whereas
 * CreateWksPropHeader offers the one held by this object, so headers made that way work on common
 * modes and remembered values.
 */
#include "KELDrwPropTbServices.h"

#include <iterator>
#include <new>

#include "KELDrwHdrDefines.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderJustifCenter.h"
#include "KELDrwHeaderJustifLeft.h"
#include "KELDrwHeaderJustifRight.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderNumericalDisplay.h"
#include "KELDrwHeaderOrientation.h"
#include "KELDrwHeaderOverline.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderStyleR11.h"
#include "KELDrwHeaderSubScript.h"
#include "KELDrwHeaderSuperScript.h"
#include "KELDrwHeaderSymbol.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderTextFrameName.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwHeaderUnderline.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXPosition.h"
#include "KELDrwHeaderXScript.h"
#include "KELDrwHeaderYPosition.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"

namespace {
enum Holder { WithValues, WithoutValues };

// One instantiation per class and holder gives all rows the same function pointer type. The result
// is null when memory runs out.
template <class H, Holder holder>
KELCommandHeader* Make(KELDrwPropTbValues* values) {
  return new (std::nothrow) H(holder == WithValues ? values : nullptr);
}

// The toolbar a header belongs to, by the manager's slot: the style header, the placement, the
// dimension and the graphic slots; every other slot is the text's.
constexpr const char* ToolbarOf(int slot) {
  // Slots 17 to 21 are graphic, both ends included, so slot 22 falls through to the text toolbar.
  if (slot == 1) return "style";
  if (slot == 25) return "placement";
  if (slot == 26 || slot == 27) return "dimension";
  if (slot >= 17 && slot <= 21) return "graphic";
  return "text";
}

struct Entry {
  const char* key;
  KELCommandHeader* (*make)(KELDrwPropTbValues*);
  const char* toolbar;
};
// The row order of the .def file is the index order of GetKey and GetKeyToolbar, so inserting a
// row shifts the indexes after it. Foreign headers expand to nothing and thus have neither key nor
// index here.
constexpr Entry kHeaders[] = {
#define KEL_DRW_HEADER(key, id, cls, slot, lists, holder) {key, &Make<cls, holder>, ToolbarOf(slot)},
#define KEL_DRW_FOREIGN_HEADER(id, slot, lists)
#include "KELDrwHeaders.def"
#undef KEL_DRW_HEADER
#undef KEL_DRW_FOREIGN_HEADER
};
}  // namespace

KELDrwPropTbServices::KELDrwPropTbServices(WksType wksType)
    : _values(KELVar<KELDrwPropTbValues>::Adopt(new (std::nothrow) KELDrwPropTbValues(wksType))) {
  // Construction still completes; the store is then null, and that is what CreateWksPropHeader
  // passes on.
  if (!_values) KELDrwReport(KELDrwReportKind::OnPointer);
}

KELDrwPropTbServices::~KELDrwPropTbServices() = default;

KELCommandHeader* KELDrwPropTbServices::Create(const KELString& key, unsigned int modes, KELDrwPropTbValues* values) {
  // The first row with an equal key wins. Only an unknown key is reported; a known key whose
  // header could not be allocated gives null without a report.
  for (const Entry& e : kHeaders) {
    if (!(key == e.key)) continue;
    KELCommandHeader* header = e.make(values);
    if (header) KELDrwHdrDefines::SetBasicModesOnHeader(header, modes);
    return header;
  }
  KELDrwReport(KELDrwReportKind::None, KELDrwReportText::UnknownHeader);
  return nullptr;
}

// The store is built for the drafting context whatever type this object was constructed with.
KELCommandHeader* KELDrwPropTbServices::CreatePropHeader(const KELString& key, unsigned int modes) {
  // The header holds its own reference.
  const auto values =
      KELVar<KELDrwPropTbValues>::Adopt(new (std::nothrow) KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext));
  return Create(key, modes, values);
}

KELCommandHeader* KELDrwPropTbServices::CreateWksPropHeader(const KELString& key, unsigned int modes) {
  return Create(key, modes, _values);
}

// Gives null outside the table, so a caller can list the keys by counting up from 0 until null.
const char* KELDrwPropTbServices::GetKey(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kHeaders)) ? kHeaders[index].key : nullptr;
}

const char* KELDrwPropTbServices::GetKeyToolbar(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kHeaders)) ? kHeaders[index].toolbar : nullptr;
}

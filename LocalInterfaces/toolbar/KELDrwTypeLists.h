// The type lists into which the manager sorts its work list, the sets of them that the headers'
// slots take (KELDrwHeaders.def), and the classification of an object into them by the interfaces
// it offers.
#pragma once

class KELBaseUnknown;
class KELInterfaceSet;

namespace KELDrwTypeLists {

// Type lists, numbered from 1.
enum TypeList {
  kDimensions = 1,
  kSystemDimensions,  // the dimensions of dimension systems
  kNumerical,
  kTexts,
  kGraphic,
  kLineGeometry,
  kPointGeometry,
  kShapes,
  kPattern,
  kAnnotations,
  kViews,
  kPictures,
};
constexpr int kTypeListCount = 12;
constexpr unsigned In(int list) { return 1u << (list - 1); }

// The lists of the slots that take the whole work list: each object once (the style header's slot
// in a dispatch), or as listed (the style header's own steps).
constexpr unsigned kWholeOnce = 1u << 30;
constexpr unsigned kWholeAsListed = 1u << 31;

// The sets several slots take.
constexpr unsigned kText = In(kTexts);
constexpr unsigned kPlaced = In(kAnnotations) | In(kViews) | In(kPictures);
constexpr unsigned kDimensioned = In(kDimensions) | In(kSystemDimensions);

// The interfaces that classify an object, asked in one call (Classifying), as bits.
enum Offered : unsigned long long {
  kOffersDimension = 1ull << 0,
  kOffersSystem = 1ull << 1,
  kOffersNumerical = 1ull << 2,
  kOffersText = 1ull << 3,
  kOffersVis = 1ull << 4,
  kOffersShape = 1ull << 5,
  kOffersPattern = 1ull << 6,
  kOffersAnnotation = 1ull << 7,
  kOffersViewMakeUp = 1ull << 8,
  kOffersViewPositioning = 1ull << 9,
  kOffersPicture = 1ull << 10,
};
const KELInterfaceSet& Classifying();
// The interfaces that make a selected leaf an object of the toolbars by itself.
constexpr unsigned long long kShownByItself =
    kOffersDimension | kOffersNumerical | kOffersText | kOffersShape | kOffersPattern | kOffersAnnotation;

// The type lists an object of the work list goes to (list 2 stands for the dimensions of a system),
// among those wanted: the geometry an object defines is asked only when a list of lines or points
// is kept (a text toolbar alone never asks it). offered: what it offers of Classifying.
unsigned TypeListsOf(KELBaseUnknown* object, unsigned long long offered, unsigned wanted);
unsigned TypeListsOf(KELBaseUnknown* object, unsigned wanted = ~0u);

}  // namespace KELDrwTypeLists

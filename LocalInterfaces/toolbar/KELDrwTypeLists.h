// The type lists into which the manager sorts its work list, and the sets of them that the
// headers' slots take (KELDrwHeaders.def).
#pragma once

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

}  // namespace KELDrwTypeLists

/*
 * Works out which type lists an object belongs to, as a mask of In values. The shorter TypeListsOf
 * asks the object once which of the Classifying interfaces it offers, and the longer one turns
 * that answer into list bits. Line and point geometry need more than the offer, so the object
 * itself is questioned about them.
 */
#include "KELDrwTypeLists.h"

#include "KELBaseUnknown.h"
#include "KELIDftDocument.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"

namespace {
bool DefinesGeometry(KELIVisProperties* vis, int type) {
  int t = type;
  return SUCCEEDED(vis->IsGeomTypeDefined(t));
}
}  // namespace

namespace KELDrwTypeLists {

const KELInterfaceSet& Classifying() {
  static const KELInterfaceSet set{
      KELIDrwDimDimension::ClassId(),      KELIDrwDimSystem::ClassId(),  KELIDrwNumericalProperties::ClassId(),
      KELIDrwTextProperties::ClassId(),    KELIVisProperties::ClassId(), KELIDrawShape::ClassId(),
      KELIDrwPatternProperties::ClassId(), KELIDrwAnnotation::ClassId(), KELIDftViewMakeUp::ClassId(),
      KELIDftViewPositioning::ClassId(),   KELIDrwPicture::ClassId()};
  return set;
}

unsigned TypeListsOf(KELBaseUnknown* object, unsigned long long offered, unsigned wanted) {
  unsigned lists = 0;
  if (offered & kOffersDimension) lists |= In(kDimensions);
  if (offered & kOffersSystem) lists |= In(kSystemDimensions);
  if (offered & kOffersNumerical) lists |= In(kNumerical);
  if (offered & kOffersText) lists |= In(kTexts);
  if (offered & kOffersVis) lists |= In(kGraphic);
  // Skipped when neither geometry list is wanted, which saves the queries and leaves both bits
  // clear. When just one is wanted the other may be set too, so a caller has to test the bits it
  // asked for.
  if ((offered & kOffersVis) && (wanted & (In(kLineGeometry) | In(kPointGeometry)))) {
    KELIVisProperties_var vis(object);
    bool both = vis && DefinesGeometry(vis, KELVisGeomBoth);
    // An object defining both kinds goes in both lists without the separate line and point
    // questions.
    if (vis && (both || DefinesGeometry(vis, KELVisGeomLine))) lists |= In(kLineGeometry);
    if (vis && (both || DefinesGeometry(vis, KELVisGeomPoint))) lists |= In(kPointGeometry);
  }
  if (offered & kOffersShape) lists |= In(kShapes);
  if (offered & kOffersPattern) lists |= In(kPattern);
  if (offered & kOffersAnnotation) lists |= In(kAnnotations);
  // A work-list object is its own identity: its positioning is asked of it.
  if (offered & (kOffersViewMakeUp | kOffersViewPositioning)) lists |= In(kViews);
  if (offered & kOffersPicture) lists |= In(kPictures);
  return lists;
}

unsigned TypeListsOf(KELBaseUnknown* object, unsigned wanted) {
  return TypeListsOf(object, object->OfferedInterfaces(Classifying()), wanted);
}

}  // namespace KELDrwTypeLists

/*
 * Empties the caller's list before any check, then lets the object's document fill it, so no
 * earlier result survives a refusal.
 */
#include "KELDfsDocumentFeatures.h"

#include "KELDocument.h"
#include "KELDrwModel.h"

HRESULT KELDfsPrivateSpecToolbox::GetAvailableDFTContainers(KELILinkableObject* object,
                                                            KELListValKELBaseUnknown_var& oContainers) {
  oContainers.RemoveAll();
  if (!object) return E_INVALIDARG;
  if (KELDocument* document = object->GetDocument()) document->GetContainers(oContainers);
  return S_OK;
}

// Access to the features of drafting documents.
#pragma once
#include "KELCollections.h"
#include "KELIDftDocument.h"

class KELDfsPrivateSpecToolbox {
 public:
  // The available drafting containers of the document holding the object, in the document's
  // order, one handle each; none for an object in no document or a document whose containers are
  // not loaded. E_INVALIDARG for a null object.
  static HRESULT GetAvailableDFTContainers(KELILinkableObject* object, KELListValKELBaseUnknown_var& oContainers);
};

// The path of a drawing element from the path element of the editor of its document: the
// editor's start, then the drawing down to the element, as the selection's paths go.
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELIBuildPath.h"
#include "KELPathElement.h"

class KELDrwElementPath : public KELIBuildPath {
  KEL_DECLARE_CLASS
 public:
  KELDrwElementPath() = default;

  HRESULT ExtractPathElement(const KELPathElement* start, KELPathElement** oPath) override {
    if (!oPath) return E_INVALIDARG;
    *oPath = nullptr;
    auto* element = dynamic_cast<KELDrwElement*>(GetImpl());
    if (!start || !element) return E_INVALIDARG;
    KELDocument* document = element->GetOwnerDocument();
    // Only an element standing in the start's document is reached from it.
    if (!document || !document->Holds(element) || start->GetLeaf() != static_cast<KELBaseUnknown*>(document))
      return E_FAIL;
    *oPath = static_cast<KELPathElement*>(document->MakePath(element, start));
    return S_OK;
  }

 protected:
  ~KELDrwElementPath() override = default;
};

KEL_IMPLEMENT_CLASS_FW(KELDrwElementPath, KELBaseUnknown, KELClassKind::CodeExtension, "KELHost", "KELDrwElement");
static const KELExtensionRegistration kel_extension_KELDrwElementPath(KELDrwElementPath::MetaObject(),
                                                                      &KELMakeExtension<KELDrwElementPath>,
                                                                      {KELIBuildPath::ClassId()});

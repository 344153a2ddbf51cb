// A pattern of the reference drafting model: a model object of a drawing carrying a pattern
// description. A drawing's factory makes it free; it enters the drawing when a shape or an area
// takes it and leaves it when deleted (KELDftModelToolbox::DeleteSpec). The document keeps every
// pattern it made, as it keeps its elements, so that undo records can bring one back.
#pragma once
#include <memory>

#include "KELIDftDocument.h"
#include "KELIDrwPattern.h"
#include "KELPatternVisu.h"
#include "KELString.h"

class KELDocument;
class KELDrwElement;

class KELDrwPattern : public KELIDrwPattern, public KELISpecObject {
  KEL_DECLARE_CLASS
 public:
  KELDrwPattern(KELDocument* document, const KELPatternVisu& description, const KELString& name);

  // KELIDrwPattern: the index of its description (0 for one made otherwise than from a standard's list).
  HRESULT GetIndex(unsigned int& index) override;
  HRESULT GetPatternVisu(KELPatternVisu** out) override;
  // Journaled on its holder (on itself while free); a read-only holder refuses it.
  HRESULT SetPatternVisu(const KELPatternVisu* description) override;
  // KELISpecObject: it lives in its drawing; its owner is the element holding it, else the drawing.
  KELBaseUnknown* GetFeatContainer() override;
  HRESULT GetOwner(KELBaseUnknown** oOwner) override;

  const KELString& GetName() const { return _name; }
  const KELPatternVisu& GetDescription() const { return *_description; }
  KELDocument* GetOwnerDocument() const { return _document; }
  // The element holding it (none when free); no reference added.
  KELDrwElement* GetHolder() const { return _holder; }
  // Whether it stands in its drawing: taken by an element once and not deleted since.
  bool IsInModel() const { return _inModel; }
  // Deleted from its drawing: nothing can take it again (an undo of the deletion brings it back).
  bool IsDeleted() const { return _deleted; }

 protected:
  ~KELDrwPattern() override;

 private:
  friend class KELDrwElement;
  friend class KELDocument;
  friend class KELDftModelToolbox;
  std::unique_ptr<KELPatternVisu> _description;
  KELDocument* _document;            // not counted: the document holds every pattern it made
  KELDrwElement* _holder = nullptr;  // not counted: the holder holds the pattern
  KELDrwElement* _lastHolder = nullptr;
  KELString _name;
  bool _inModel = false;
  bool _deleted = false;
};

/*
 * Sorts an object into a placement kind and answers questions about its view. The constructor
 * reduces the object to its base and tries the interfaces in turn; the methods then query that
 * base or the stored make-up. Whether a view is held aligned to another is a separate query that
 * works on a bare object.
 */
#include "KELDrwPlacementToolbox.h"

#include "KELDrwReport.h"

namespace {
// The object reduced to its base object, as the host's query of the base identifier gives it.
KELBaseUnknown_var BaseOf(KELBaseUnknown* object) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(KELBaseUnknown::ClassId(), &out)) || !out) return {};
  return KELBaseUnknown_var::Adopt(static_cast<KELBaseUnknown*>(out));
}
}  // namespace

int KELDrwPlacementToolbox::GetViewPositioningLink(const KELBaseUnknown_var& object, unsigned char& aligned,
                                                   unsigned char& linkFlag) {
  aligned = 0;
  linkFlag = 0;
  auto makeUp = KELVar<KELIDftViewMakeUp>(object.get());
  auto link = KELVar<KELIDbiViewPositioningLink>(object.get());
  if (makeUp) {
    // A make-up is linked through its view.
    KELBaseUnknown* view = nullptr;
    // A link offered by the make-up itself is dropped, so a make-up without a reachable view ends
    // with no link.
    link = {};
    if (SUCCEEDED(makeUp->GetView(&view)) && view) {
      auto held = KELBaseUnknown_var::Adopt(view);
      link = KELVar<KELIDbiViewPositioningLink>(held.get());
    }
  }
  if (!link) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return 0;
  }
  KELBaseUnknown* reference = nullptr;
  if (FAILED(link->GetReferenceView(&reference)) || !reference) return 0;
  auto heldReference = KELBaseUnknown_var::Adopt(reference);  // only its presence matters
  // Mode 3 is preset, so a failed read gives aligned = 0. The result 1 only says that a reference
  // view exists, which is why callers must test aligned too.
  int mode = 3;
  link->GetLinkMode(mode);
  link->GetLinkBoolean(linkFlag);
  aligned = mode != 3 ? 1 : 0;
  return 1;
}

KELDrwPlacedObject::KELDrwPlacedObject(KELBaseUnknown* object) {
  base = BaseOf(object);
  if (!base) return;
  // The first interface that answers decides: an object with both a make-up and a positioning is a
  // View, and its positioning stays empty.
  if ((annotation = KELVar<KELIDrwAnnotation>(base.get()))) kind = Kind::Annotation;
  else if ((makeUp = KELVar<KELIDftViewMakeUp>(base.get()))) kind = Kind::View;
  else if ((positioning = KELVar<KELIDftViewPositioning>(base.get()))) kind = Kind::ViewPositioning;
  else if ((picture = KELVar<KELIDrwPicture>(base.get()))) kind = Kind::Picture;
}

bool KELDrwPlacedObject::IsDimension() const { return bool(KELVar<KELIDrwDimDimension>(base.get())); }

bool KELDrwPlacedObject::IsUnplacedView() const {
  auto view = makeUp ? makeUp : KELVar<KELIDftViewMakeUp>(base.get());
  int code = -1;
  return view && SUCCEEDED(view->GetViewTypeCode(code)) && KELDrwPlacementToolbox::IsUnplacedViewType(code);
}

HRESULT KELDrwPlacedObject::Refresh() const {
  auto properties = KELVar<KELIDrwProperties>(base.get());
  return properties ? properties->Refresh(0) : E_NOINTERFACE;
}

bool KELDrwPlacedObject::HasView() const {
  KELBaseUnknown* view = nullptr;
  if (!makeUp || FAILED(makeUp->GetView(&view)) || !view) return false;
  KELBaseUnknown_var::Adopt(view);  // only its presence matters
  return true;
}

// Empty without a view or when the view lacks this interface; Move then writes through the
// make-up.
KELIDrwDrawingView_var KELDrwPlacedObject::DrawingView() const {
  KELBaseUnknown* view = nullptr;
  if (!makeUp || FAILED(makeUp->GetView(&view)) || !view) return {};
  auto held = KELBaseUnknown_var::Adopt(view);
  return KELVar<KELIDrwDrawingView>(held.get());
}

KELIDibPicture_var KELDrwPlacedObject::Dib() const { return KELVar<KELIDibPicture>(base.get()); }

// What the position and orientation headers share: whether a view is placed relative to another
// view, and which placement kind a work-list object is.
#pragma once
#include "KELBaseUnknown.h"
#include "KELDrwReport.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"

class KELDrwPlacementToolbox {
 public:
  // 1 when the object's positioning link has a reference view, else 0. aligned: the link keeps
  // the view aligned (its mode is not 3); linkFlag: the link's boolean. Both false first.
  static int GetViewPositioningLink(const KELBaseUnknown_var& object, unsigned char& aligned, unsigned char& linkFlag);
  // Views of these types are never placed by the toolbar.
  static bool IsUnplacedViewType(int code) { return code == 0 || code == 12 || code == 13; }
};

// A work-list object reduced to its base object and sorted by the first placement interface it
// offers, in the order annotation, view, view positioning, picture.
struct KELDrwPlacedObject {
  enum class Kind { Annotation, View, ViewPositioning, Picture, Other };
  Kind kind = Kind::Other;
  KELBaseUnknown_var base;
  KELIDrwAnnotation_var annotation;
  KELIDftViewMakeUp_var makeUp;
  KELIDftViewPositioning_var positioning;
  KELIDrwPicture_var picture;

  explicit KELDrwPlacedObject(KELBaseUnknown* object);
  bool IsDimension() const;
  // A view, or a positioning that is one, of a type the toolbar leaves alone.
  bool IsUnplacedView() const;
  // Refreshes an annotation or a picture after a change; answers the refresh's result.
  HRESULT Refresh() const;
  // A view's make-up has a view; its automation side (null without one); a picture's angle side.
  bool HasView() const;
  KELIDrwDrawingView_var DrawingView() const;
  KELIDibPicture_var Dib() const;
};

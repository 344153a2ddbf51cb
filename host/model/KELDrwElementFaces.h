// The faces of a drawing element: the interfaces that only some kinds answer (dimensions, views
// and documents, shapes) live in small objects the element makes when one is first queried and
// keeps until it dies. Every element carries what it would otherwise spend on them (a vtable
// pointer per interface), and the fewer bytes an element takes, the fewer pages a walk over many
// elements touches.
//
// A face is the element seen through other interfaces: its queries, references and identity are
// the element's, and each of its calls is the element's own member of the same name.
#pragma once
#include "KELDrwModel.h"

// What every face is, whatever interfaces it answers: KELDrwElement::Of finds the element by it.
class KELDrwElementFaceOf {
 public:
  // The element is held by plain reference and not counted: it owns its faces, and a counted
  // reference back would keep it alive forever.
  explicit KELDrwElementFaceOf(KELDrwElement& element) : element_(element) {}
  KELDrwElement& Element() const { return element_; }

 protected:
  KELDrwElement& element_;
};

// Each interface brings its own base methods, and the single overrides below answer for all of
// them at once. Adding an interface to a face therefore needs only its own calls, as long as its
// methods can share the overrides already here.
template <class... Interfaces>
class KELDrwElementFace : public Interfaces..., public KELDrwElementFaceOf {
 public:
  explicit KELDrwElementFace(KELDrwElement& element) : KELDrwElementFaceOf(element) {}
  ~KELDrwElementFace() override = default;
  // A copy would be a second face of the same element that the element does not own, so copying is
  // ruled out.
  KELDrwElementFace(const KELDrwElementFace&) = delete;
  KELDrwElementFace& operator=(const KELDrwElementFace&) = delete;

  // Queries go to the element, so one made through a face can reach interfaces that other faces or
  // the element itself answer, and the result does not depend on where it started.
  HRESULT QueryInterface(const KELIID& iid, void** out) override { return element_.QueryInterface(iid, out); }
  // There is no count of its own: a client that holds nothing but a face keeps the whole element
  // alive, and GetRefCount shows the references to all its interfaces together.
  unsigned long AddRef() override { return element_.AddRef(); }
  // The last release can destroy the element and, with it, this very face; nothing may touch the
  // face after this call.
  unsigned long Release() override { return element_.Release(); }
  unsigned long GetRefCount() const override { return element_.GetRefCount(); }
  // The argument is ignored. Every face gives the element's own base pointer, which makes two
  // faces of one element comparable.
  KELBaseUnknown* GetImpl(int) override { return element_.AsUnknown(); }
  unsigned long long OfferedInterfaces(const KELInterfaceSet& set) override {
    return element_.OfferedInterfaces(set);
  }
  int IsNull() const override { return element_.IsNull(); }
  const KELMetaClass* GetMetaObject() const override { return element_.GetMetaObject(); }
};

// The calls hold no logic: a change of behaviour belongs in the element's member, which direct
// callers of the element use as well. The fields at the end are the only state here.
class KELDrwDimensionFace final
    : public KELDrwElementFace<KELIDrwDimDimension, KELIDrwDimSystem, KELIDrwNumericalProperties,
                               KELIDrwDimensionProperties, KELIDftDimChamfer, KELIDftDimCumulate,
                               KELIDftCoordDimension> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDrwDimDimension
  HRESULT GetDimType(int& code) override { return element_.GetDimType(code); }
  HRESULT GetNominalValue(double& value) override { return element_.GetNominalValue(value); }
  HRESULT GetDimensionLine(KELIDrwDimDimensionLine** oLine) override { return element_.GetDimensionLine(oLine); }
  HRESULT GetFunnel(KELIDrwDimFunnel** oFunnel) override { return element_.GetFunnel(oFunnel); }
  // The element has further GetValue members that take a key; the argument type selects the one
  // that hands out the value part.
  HRESULT GetValue(KELIDrwDimValue** oValue) override { return element_.GetValue(oValue); }
  HRESULT GetEndPoint(int number, double& oX, double& oY) override { return element_.GetEndPoint(number, oX, oY); }
  HRESULT PlaceFromPoint(int number) override { return element_.PlaceFromPoint(number); }
  // Follows the DimType rule in the element, not the DimensionLine one that governs the end
  // points.
  HRESULT GetHalfDimension(int& oHalf) override { return element_.GetHalfDimension(oHalf); }
  // KELIDrwDimSystem
  HRESULT GetDimensions(KELListValKELBaseUnknown_var& dimensions) override {
    return element_.GetDimensions(dimensions);
  }
  HRESULT GetSystemType(int& oType) override { return element_.GetSystemType(oType); }
  // KELIDrwNumericalProperties; the precision is also KELIDrwDimensionProperties'
  HRESULT GetPrecision(double& precision) override { return element_.GetPrecision(precision); }
  // Sets the precision without naming a display; SetDisplayPrecision below takes the display as an
  // argument.
  HRESULT SetPrecision(double precision) override { return element_.SetPrecision(precision); }
  HRESULT GetDisplayPrecision(int display, double& oPrecision) override {
    return element_.GetDisplayPrecision(display, oPrecision);
  }
  // May answer KELStatusReadOnly after setting the mode to decimal, so callers should read the
  // status and not assume that the requested mode is in force.
  HRESULT SetDisplayPrecisionMode(int display, int mode) override {
    return element_.SetDisplayPrecisionMode(display, mode);
  }
  HRESULT SetDisplayPrecision(int display, double precision) override {
    return element_.SetDisplayPrecision(display, precision);
  }
  HRESULT GetDisplayDescriptionName(int display, KELUnicodeString& oName) override {
    return element_.GetDisplayDescriptionName(display, oName);
  }
  // The name is stored padded, so reading it back can give a longer string than the one passed in.
  HRESULT SetDisplayDescriptionName(int display, const KELUnicodeString& name) override {
    return element_.SetDisplayDescriptionName(display, name);
  }
  // KELIDrwDimensionProperties
  HRESULT GetDimLineRepresentation(int& representation) override {
    return element_.GetDimLineRepresentation(representation);
  }
  HRESULT SetDimLineRepresentation(int representation) override {
    return element_.SetDimLineRepresentation(representation);
  }
  // Gives empty names for absent components and still succeeds.
  HRESULT GetToleranceDescriptionNames(KELUnicodeString& oMain, KELUnicodeString& oDual) override {
    return element_.GetToleranceDescriptionNames(oMain, oDual);
  }
  HRESULT GetNumericalDisplayNames(KELUnicodeString& oMain, KELUnicodeString& oDual) override {
    return element_.GetNumericalDisplayNames(oMain, oDual);
  }
  HRESULT GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second, KELUnicodeString& third,
                                  KELUnicodeString& fourth) override {
    return element_.GetToleranceDescription(name, second, third, fourth);
  }
  HRESULT GetToleranceValues(double& a, double& b) override { return element_.GetToleranceValues(a, b); }
  HRESULT GetNumericalDisplayName(KELUnicodeString& name) override { return element_.GetNumericalDisplayName(name); }
  // KELIDftDimChamfer, KELIDftDimCumulate, KELIDftCoordDimension
  HRESULT GetRepresentation(int& oRepresentation) override { return element_.GetRepresentation(oRepresentation); }
  // S_OK and S_FALSE are both success codes here, meaning yes and no.
  HRESULT IsCumulated() override { return element_.IsCumulated(); }
  // The coordinates are the element's position, so moving the element changes them.
  HRESULT GetCoordinates(double& oX, double& oY) override { return element_.GetCoordinates(oX, oY); }

  // What only dimensions store.
  int type = 0;
  // Agrees with the default end points in KELDrwDimensionData, which lie 10 apart along X.
  double nominal = 10.0;
  // Kept apart from lineShape in KELDrwDimensionData, the field the line part's SetRepresentation
  // writes.
  int lineRepresentation = 1;
};

// One object answers for views, sheets and whole drawings alike, so having this face says nothing
// about which of them the element is; that is for the element's query to decide.
class KELDrwViewFace final
    : public KELDrwElementFace<KELIDftViewPositioning, KELIDftViewMakeUp, KELIDrwPicture, KELIDrawing,
                               KELIDrwAnnotationFactory, KELIDibPicture, KELIDrwDrawingView,
                               KELIDbiViewPositioningLink, KELIDetail, KELIHlrView, KELIDrwResult, KELISheet,
                               KELIDrwFactory> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDftViewPositioning
  HRESULT GetViewOrigin(double& x, double& y) override { return element_.GetViewOrigin(x, y); }
  HRESULT SetViewOrigin(double x, double y) override { return element_.SetViewOrigin(x, y); }
  HRESULT GetPositioningAngle(double& radians) override { return element_.GetPositioningAngle(radians); }
  // Angles of views are in radians, while GetAngle and SetAngle below use degrees: a quarter turn
  // is about 1.5708 here and 90 there.
  HRESULT SetPositioningAngle(double radians) override { return element_.SetPositioningAngle(radians); }
  // KELIDftViewMakeUp
  HRESULT GetViewName(KELString& name) override { return element_.GetViewName(name); }
  HRESULT GetMakeUpPosition(double& x, double& y) override { return element_.GetMakeUpPosition(x, y); }
  HRESULT SetMakeUpPosition(double x, double y) override { return element_.SetMakeUpPosition(x, y); }
  HRESULT GetMakeUpAngle(double& radians) override { return element_.GetMakeUpAngle(radians); }
  HRESULT SetMakeUpAngle(double radians) override { return element_.SetMakeUpAngle(radians); }
  HRESULT GetScale(double& scale) override { return element_.GetScale(scale); }
  HRESULT GetView(KELBaseUnknown** oView) override { return element_.GetView(oView); }
  HRESULT GetFrameOrigin(double& x, double& y) override { return element_.GetFrameOrigin(x, y); }
  HRESULT GetViewTypeCode(int& code) override { return element_.GetViewTypeCode(code); }
  // KELIDrwPicture, KELIDibPicture: a picture's position and angle are the annotation's
  HRESULT GetPosition(double& x, double& y) override { return element_.GetPosition(x, y); }
  // This one override serves both picture interfaces, so a position set through either is seen
  // through the other.
  HRESULT SetPosition(double x, double y) override { return element_.SetPosition(x, y); }
  HRESULT GetAngle(double& degrees) override { return element_.GetAngle(degrees); }
  HRESULT SetAngle(double degrees) override { return element_.SetAngle(degrees); }
  // KELIDrawing
  HRESULT GetDrawingName(KELString& name) override { return element_.GetDrawingName(name); }
  HRESULT GetSheets(KELListValKELBaseUnknown_var& oSheets) override { return element_.GetSheets(oSheets); }
  // KELIDrwAnnotationFactory
  HRESULT CreateText(double x, double y, KELIDrwText** oText) override { return element_.CreateText(x, y, oText); }
  // KELIDrwDrawingView
  HRESULT PutX(double x) override { return element_.PutX(x); }
  HRESULT PutY(double y) override { return element_.PutY(y); }
  // Takes radians, as the positioning calls do, not the degrees of SetAngle.
  HRESULT PutAngle(double radians) override { return element_.PutAngle(radians); }
  // KELIDbiViewPositioningLink
  HRESULT GetReferenceView(KELBaseUnknown** oView) override { return element_.GetReferenceView(oView); }
  HRESULT GetLinkMode(int& mode) override { return element_.GetLinkMode(mode); }
  HRESULT GetLinkBoolean(unsigned char& on) override { return element_.GetLinkBoolean(on); }
  // KELIDetail, KELIHlrView, KELIDrwResult, KELISheet
  int IsDetail() override { return element_.IsDetail(); }
  HRESULT GetResultBoxCentre(double& x, double& y) override { return element_.GetResultBoxCentre(x, y); }
  HRESULT GetElements(KELListValKELBaseUnknown_var& oElements) override { return element_.GetElements(oElements); }
  HRESULT GetHlrView(KELBaseUnknown** oHlrView) override { return element_.GetHlrView(oHlrView); }
  HRESULT GetViews(KELListValKELBaseUnknown_var& oViews) override { return element_.GetViews(oViews); }
  // KELIDrwFactory
  HRESULT CreatePattern(const KELPatternVisu* description, KELIDrwPattern** oPattern) override {
    // The new pattern comes back as a raw pointer whose reference the caller takes over, as
    // ApplyStoredFill does with Adopt.
    return element_.CreatePattern(description, oPattern);
  }

  // What only views store.
  int textsMade = 0;
  bool sketched = false;
};

// Two of these interfaces have a GetPattern and two a SetPattern with different parameter types,
// so they are overloads and not one shared override. Code that calls through the face or the
// element depends on the static type of its argument to reach the right one.
class KELDrwShapeFace final
    : public KELDrwElementFace<KELIDrawShape, KELIDrwPatternProperties, KELIDrwPatternHolder> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDrawShape
  HRESULT IsClosed(int& closed) override { return element_.IsClosed(closed); }
  // Gives the pattern through its own interface; the overload below gives it as a base pointer,
  // which the caller has to query.
  HRESULT GetPattern(KELIDrwPattern** oPattern) override { return element_.GetPattern(oPattern); }
  HRESULT GetPatternHolder(KELIDrwPatternHolder** oHolder) override { return element_.GetPatternHolder(oHolder); }
  // KELIDrwPatternProperties
  HRESULT GetPatternIndex(unsigned int& index) override { return element_.GetPatternIndex(index); }
  HRESULT SetPatternIndex(unsigned int index) override { return element_.SetPatternIndex(index); }
  HRESULT GetPattern(KELBaseUnknown** oPattern) override { return element_.GetPattern(oPattern); }
  // A null pattern takes the fill away, as ApplyStoredFill does after a refusal.
  HRESULT SetPattern(KELIDrwPattern* pattern) override { return element_.SetPattern(pattern); }
  // The way from a shape to an object that can make patterns for it; the caller queries the result
  // for KELIDrwFactory.
  HRESULT GetFactory(KELBaseUnknown** oFactory) override { return element_.GetFactory(oFactory); }
  // KELIDrwPatternHolder
  HRESULT SetPattern(KELISpecObject* pattern) override { return element_.SetPattern(pattern); }

  // What only shapes and areas store.
  unsigned int patternIndex = 0;
  // Holds a reference to the pattern, so the fill lives at least as long as the shape shows it,
  // even if its maker lets go.
  KELVar<KELDrwPattern> areaFill;
};

// What only some elements have: the faces they made, each when first queried or written; the
// graphic values of lines and points and a dimension's data, each when first asked.
struct KELDrwElementFaces {
  // Each pointer is null until its block is made, so code that reads one directly must test it
  // first. The blocks go back to the element pool, not to the heap, when this struct is destroyed.
  KELDrwBlock<KELDrwDimensionFace> dimension;
  KELDrwBlock<KELDrwViewFace> view;
  KELDrwBlock<KELDrwShapeFace> shape;
  // The block's deleter needs the size and destructor of the type, so KELDrwGraphicData must be
  // complete wherever this struct is destroyed.
  KELDrwBlock<KELDrwGraphicData> graphic;
  // Separate from the dimension face: the face carries type and nominal value, this block the
  // line, funnel and value components, and either can exist without the other.
  KELDrwBlock<KELDrwDimensionData> dimensionData;
};

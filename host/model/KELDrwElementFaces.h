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
  explicit KELDrwElementFaceOf(KELDrwElement& element) : _element(element) {}
  KELDrwElement& Element() const { return _element; }

 protected:
  KELDrwElement& _element;
};

template <class... Interfaces>
class KELDrwElementFace : public Interfaces..., public KELDrwElementFaceOf {
 public:
  explicit KELDrwElementFace(KELDrwElement& element) : KELDrwElementFaceOf(element) {}
  ~KELDrwElementFace() override = default;
  // A copy would be a second face of the same element that the element does not own, so copying is
  // ruled out.
  KELDrwElementFace(const KELDrwElementFace&) = delete;
  KELDrwElementFace& operator=(const KELDrwElementFace&) = delete;

  HRESULT QueryInterface(const KELIID& iid, void** out) override { return _element.QueryInterface(iid, out); }
  unsigned long AddRef() override { return _element.AddRef(); }
  unsigned long Release() override { return _element.Release(); }
  unsigned long GetRefCount() const override { return _element.GetRefCount(); }
  KELBaseUnknown* GetImpl(int) override { return _element.AsUnknown(); }
  unsigned long long OfferedInterfaces(const KELInterfaceSet& set) override { return _element.OfferedInterfaces(set); }
  int IsNull() const override { return _element.IsNull(); }
  const KELMetaClass* GetMetaObject() const override { return _element.GetMetaObject(); }
};

class KELDrwDimensionFace final
    : public KELDrwElementFace<KELIDrwDimDimension, KELIDrwDimSystem, KELIDrwNumericalProperties,
                               KELIDrwDimensionProperties, KELIDftDimChamfer, KELIDftDimCumulate,
                               KELIDftCoordDimension> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDrwDimDimension
  HRESULT GetDimType(int& code) override { return _element.GetDimType(code); }
  HRESULT GetNominalValue(double& value) override { return _element.GetNominalValue(value); }
  HRESULT GetDimensionLine(KELIDrwDimDimensionLine** oLine) override { return _element.GetDimensionLine(oLine); }
  HRESULT GetFunnel(KELIDrwDimFunnel** oFunnel) override { return _element.GetFunnel(oFunnel); }
  HRESULT GetValue(KELIDrwDimValue** oValue) override { return _element.GetValue(oValue); }
  HRESULT GetEndPoint(int number, double& oX, double& oY) override { return _element.GetEndPoint(number, oX, oY); }
  HRESULT PlaceFromPoint(int number) override { return _element.PlaceFromPoint(number); }
  HRESULT GetHalfDimension(int& oHalf) override { return _element.GetHalfDimension(oHalf); }
  // KELIDrwDimSystem
  HRESULT GetDimensions(KELListValKELBaseUnknown_var& dimensions) override {
    return _element.GetDimensions(dimensions);
  }
  HRESULT GetSystemType(int& oType) override { return _element.GetSystemType(oType); }
  // KELIDrwNumericalProperties; the precision is also KELIDrwDimensionProperties'
  HRESULT GetPrecision(double& precision) override { return _element.GetPrecision(precision); }
  HRESULT SetPrecision(double precision) override { return _element.SetPrecision(precision); }
  HRESULT GetDisplayPrecision(int display, double& oPrecision) override {
    return _element.GetDisplayPrecision(display, oPrecision);
  }
  HRESULT SetDisplayPrecisionMode(int display, int mode) override {
    return _element.SetDisplayPrecisionMode(display, mode);
  }
  HRESULT SetDisplayPrecision(int display, double precision) override {
    return _element.SetDisplayPrecision(display, precision);
  }
  HRESULT GetDisplayDescriptionName(int display, KELUnicodeString& oName) override {
    return _element.GetDisplayDescriptionName(display, oName);
  }
  HRESULT SetDisplayDescriptionName(int display, const KELUnicodeString& name) override {
    return _element.SetDisplayDescriptionName(display, name);
  }
  // KELIDrwDimensionProperties
  HRESULT GetDimLineRepresentation(int& representation) override {
    return _element.GetDimLineRepresentation(representation);
  }
  HRESULT SetDimLineRepresentation(int representation) override {
    return _element.SetDimLineRepresentation(representation);
  }
  HRESULT GetToleranceDescriptionNames(KELUnicodeString& oMain, KELUnicodeString& oDual) override {
    return _element.GetToleranceDescriptionNames(oMain, oDual);
  }
  HRESULT GetNumericalDisplayNames(KELUnicodeString& oMain, KELUnicodeString& oDual) override {
    return _element.GetNumericalDisplayNames(oMain, oDual);
  }
  HRESULT GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second, KELUnicodeString& third,
                                  KELUnicodeString& fourth) override {
    return _element.GetToleranceDescription(name, second, third, fourth);
  }
  HRESULT GetToleranceValues(double& a, double& b) override { return _element.GetToleranceValues(a, b); }
  HRESULT GetNumericalDisplayName(KELUnicodeString& name) override { return _element.GetNumericalDisplayName(name); }
  // KELIDftDimChamfer, KELIDftDimCumulate, KELIDftCoordDimension
  HRESULT GetRepresentation(int& oRepresentation) override { return _element.GetRepresentation(oRepresentation); }
  HRESULT IsCumulated() override { return _element.IsCumulated(); }
  HRESULT GetCoordinates(double& oX, double& oY) override { return _element.GetCoordinates(oX, oY); }

  // What only dimensions store.
  int type = 0;
  // Agrees with the default end points in KELDrwDimensionData, which lie 10 apart along X.
  double nominal = 10.0;
  // Kept apart from lineShape in KELDrwDimensionData, the field the line part's SetRepresentation
  // writes.
  int lineRepresentation = 1;
};

class KELDrwViewFace final
    : public KELDrwElementFace<KELIDftViewPositioning, KELIDftViewMakeUp, KELIDrwPicture, KELIDrawing,
                               KELIDrwAnnotationFactory, KELIDibPicture, KELIDrwDrawingView, KELIDbiViewPositioningLink,
                               KELIDetail, KELIHlrView, KELIDrwResult, KELISheet, KELIDrwFactory> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDftViewPositioning
  HRESULT GetViewOrigin(double& x, double& y) override { return _element.GetViewOrigin(x, y); }
  HRESULT SetViewOrigin(double x, double y) override { return _element.SetViewOrigin(x, y); }
  HRESULT GetPositioningAngle(double& radians) override { return _element.GetPositioningAngle(radians); }
  HRESULT SetPositioningAngle(double radians) override { return _element.SetPositioningAngle(radians); }
  // KELIDftViewMakeUp
  HRESULT GetViewName(KELString& name) override { return _element.GetViewName(name); }
  HRESULT GetMakeUpPosition(double& x, double& y) override { return _element.GetMakeUpPosition(x, y); }
  HRESULT SetMakeUpPosition(double x, double y) override { return _element.SetMakeUpPosition(x, y); }
  HRESULT GetMakeUpAngle(double& radians) override { return _element.GetMakeUpAngle(radians); }
  HRESULT SetMakeUpAngle(double radians) override { return _element.SetMakeUpAngle(radians); }
  HRESULT GetScale(double& scale) override { return _element.GetScale(scale); }
  HRESULT GetView(KELBaseUnknown** oView) override { return _element.GetView(oView); }
  HRESULT GetFrameOrigin(double& x, double& y) override { return _element.GetFrameOrigin(x, y); }
  HRESULT GetViewTypeCode(int& code) override { return _element.GetViewTypeCode(code); }
  // KELIDrwPicture, KELIDibPicture: a picture's position and angle are the annotation's
  HRESULT GetPosition(double& x, double& y) override { return _element.GetPosition(x, y); }
  HRESULT SetPosition(double x, double y) override { return _element.SetPosition(x, y); }
  HRESULT GetAngle(double& degrees) override { return _element.GetAngle(degrees); }
  HRESULT SetAngle(double degrees) override { return _element.SetAngle(degrees); }
  // KELIDrawing
  HRESULT GetDrawingName(KELString& name) override { return _element.GetDrawingName(name); }
  HRESULT GetSheets(KELListValKELBaseUnknown_var& oSheets) override { return _element.GetSheets(oSheets); }
  // KELIDrwAnnotationFactory
  HRESULT CreateText(double x, double y, KELIDrwText** oText) override { return _element.CreateText(x, y, oText); }
  // KELIDrwDrawingView
  HRESULT PutX(double x) override { return _element.PutX(x); }
  HRESULT PutY(double y) override { return _element.PutY(y); }
  HRESULT PutAngle(double radians) override { return _element.PutAngle(radians); }
  // KELIDbiViewPositioningLink
  HRESULT GetReferenceView(KELBaseUnknown** oView) override { return _element.GetReferenceView(oView); }
  HRESULT GetLinkMode(int& mode) override { return _element.GetLinkMode(mode); }
  HRESULT GetLinkBoolean(unsigned char& on) override { return _element.GetLinkBoolean(on); }
  // KELIDetail, KELIHlrView, KELIDrwResult, KELISheet
  int IsDetail() override { return _element.IsDetail(); }
  HRESULT GetResultBoxCentre(double& x, double& y) override { return _element.GetResultBoxCentre(x, y); }
  HRESULT GetElements(KELListValKELBaseUnknown_var& oElements) override { return _element.GetElements(oElements); }
  HRESULT GetHlrView(KELBaseUnknown** oHlrView) override { return _element.GetHlrView(oHlrView); }
  HRESULT GetViews(KELListValKELBaseUnknown_var& oViews) override { return _element.GetViews(oViews); }
  // KELIDrwFactory
  HRESULT CreatePattern(const KELPatternVisu* description, KELIDrwPattern** oPattern) override {
    return _element.CreatePattern(description, oPattern);
  }

  // What only views store.
  int textsMade = 0;
  bool sketched = false;
};

class KELDrwShapeFace final : public KELDrwElementFace<KELIDrawShape, KELIDrwPatternProperties, KELIDrwPatternHolder> {
 public:
  using KELDrwElementFace::KELDrwElementFace;
  // KELIDrawShape
  HRESULT IsClosed(int& closed) override { return _element.IsClosed(closed); }
  HRESULT GetPattern(KELIDrwPattern** oPattern) override { return _element.GetPattern(oPattern); }
  HRESULT GetPatternHolder(KELIDrwPatternHolder** oHolder) override { return _element.GetPatternHolder(oHolder); }
  // KELIDrwPatternProperties
  HRESULT GetPatternIndex(unsigned int& index) override { return _element.GetPatternIndex(index); }
  HRESULT SetPatternIndex(unsigned int index) override { return _element.SetPatternIndex(index); }
  HRESULT GetPattern(KELBaseUnknown** oPattern) override { return _element.GetPattern(oPattern); }
  HRESULT SetPattern(KELIDrwPattern* pattern) override { return _element.SetPattern(pattern); }
  HRESULT GetFactory(KELBaseUnknown** oFactory) override { return _element.GetFactory(oFactory); }
  // KELIDrwPatternHolder
  HRESULT SetPattern(KELISpecObject* pattern) override { return _element.SetPattern(pattern); }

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

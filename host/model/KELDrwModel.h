// The reference drafting model: documents holding drawing elements. One element class offers
// every object interface; its kind decides which ones it answers, and more may be offered. Every
// setter is journaled on the undo stack. An element answers from its stored values; a hook
// attached to it (the testing library's) may change what it answers.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwDimensionData.h"
#include "KELDrwElementBlocks.h"
#include "KELDrwGeometry.h"
#include "KELDrwPattern.h"
#include "KELDrwPlacementData.h"
#include "KELDrwStandard.h"
#include "KELIDftDocument.h"
#include "KELIDrwAnnotationFactory.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"

enum class KELDrwElementKind {
  Drawing,          // the root of a document
  View,             // a view: view make-up and positioning
  ViewFrame,        // the positioning element of a view
  Text,             // text properties, annotation
  Dimension,        // dimension, dimension properties, numerical properties
  DimensionSystem,  // a system of dimensions
  Curve,            // graphic, geometry type 3
  Point,            // graphic, geometry type 4
  Composite,        // graphic, geometry type 5
  Shape,            // shape with an area fill: shape, pattern, graphic (lines)
  Area,             // area fill only: pattern
  Picture,          // picture
  CoordDimension,   // coordinate dimension
  Table,            // a drawing table: text properties of its cells, its table editor
  Sheet,            // a sheet of the drawing: its views
};

// Interfaces an element can offer.
enum KELDrwInterfaceBit : unsigned {
  KELDrwOffersText = 1u << 0,
  KELDrwOffersDimension = 1u << 1,
  KELDrwOffersDimSystem = 1u << 2,
  KELDrwOffersNumerical = 1u << 3,
  KELDrwOffersDimProperties = 1u << 4,
  KELDrwOffersVis = 1u << 5,
  KELDrwOffersShape = 1u << 6,
  KELDrwOffersPattern = 1u << 7,
  KELDrwOffersAnnotation = 1u << 8,
  KELDrwOffersViewPositioning = 1u << 9,
  KELDrwOffersViewMakeUp = 1u << 10,
  KELDrwOffersPicture = 1u << 11,
  KELDrwOffersDrawing = 1u << 12,
  KELDrwOffersLinkable = 1u << 13,
  KELDrwOffersSpec = 1u << 14,
  KELDrwOffersStandard = 1u << 15,  // element with standard
  KELDrwOffersChamfer = 1u << 16,   // chamfer dimension, for dimensions of type 14 only
  KELDrwOffersCumulate = 1u << 17,
  KELDrwOffersCoordDimension = 1u << 18,
  KELDrwOffersStyle = 1u << 19,              // values by style key
  KELDrwOffersString = 1u << 20,             // the string of a text
  KELDrwOffersAnnotationFactory = 1u << 21,  // a view making texts
  KELDrwOffersTableEditor = 1u << 22,        // a table's editor (KELIDftTableEditor)
  KELDrwOffersPatternHolder = 1u << 23,      // a shape's area fill takes patterns
  KELDrwOffersFactory = 1u << 24,            // makes patterns (drawing, sheets, views)
  KELDrwOffersStyleTypes = 1u << 25,         // takes styles (KELIDftElementWithStyle)
  KELDrwOffersSheet = 1u << 26,              // a sheet's views
  // Placement (views, pictures, annotations).
  KELDrwOffersDrawingView = 1u << 27,      // a view's automation side (x, y, angle)
  KELDrwOffersPositioningLink = 1u << 28,  // views and positionings
  KELDrwOffersProperties = 1u << 29,       // refresh after a move
  KELDrwOffersDibPicture = 1u << 30,       // a picture's angle
  KELDrwOffersResult = 1u << 31,           // a generated view's result
};

using KELRgba = std::array<unsigned int, 4>;  // red, green, blue, alpha

// "Graphic.Color", "Graphic.Width", "Graphic.LineType", "Graphic.Symbol" by property type (null
// for another): the attribute of one graphic property, beside "Graphic" for all of them.
const char* KELDrwGraphicAttributeName(int propertyType);

struct KELDrwTextAttributes {
  double fontSize = 3.5;
  KELUnicodeString string;
  KELUnicodeString fontName = "SSS1";
  KELRgba color = {0, 0, 0, 255};
  KELUnicodeString frameName = "NoFrame";
  KELRgba frameColor = {0, 0, 0, 255};
  unsigned int frameThickness = 1;
  unsigned int frameLineType = 1;
  int frameType = 0;
  KELUnicodeString symbol = "NoSymbol";
  // The codes and flags last: the toolbars read them of every selected text, and an element keeps
  // them next to what a query of it reads.
  int justification = 1;
  int anchorPoint = 1;
  unsigned char bold = 0, italic = 0, underline = 0, overline = 0, strikeThru = 0, superscript = 0, subscript = 0;
  friend bool operator==(const KELDrwTextAttributes&, const KELDrwTextAttributes&) = default;
};

// What a text gives the shapes drawn with it (written by the toolbars, read by no one of them):
// kept apart from the text's attributes, in the element's rarely made data.
struct KELDrwTextShapes {
  KELRgba color = {0, 0, 0, 255};
  unsigned int thickness = 1;
  unsigned int lineType = 1;
  friend bool operator==(const KELDrwTextShapes&, const KELDrwTextShapes&) = default;
};

struct KELDrwGraphicAttributes {
  KELRgba color = {0, 0, 0, 255};
  unsigned int width = 1;
  unsigned int lineType = 1;
  unsigned int symbol = 1;
  friend bool operator==(const KELDrwGraphicAttributes&, const KELDrwGraphicAttributes&) = default;
};

// An element's graphic values: its lines (part 1), a composite's points (part 2).
struct KELDrwGraphicData {
  KELDrwGraphicAttributes line, point;
};

// The graphic parts of an element that a geometry type addresses: none, its lines or its points,
// or both (a composite's), without an allocation per read.
struct KELDrwGraphicParts {
  KELDrwGraphicAttributes* parts[2] = {nullptr, nullptr};
  int count = 0;
  bool empty() const { return count == 0; }
  KELDrwGraphicAttributes* const* begin() const { return parts; }
  KELDrwGraphicAttributes* const* end() const { return parts + count; }
  KELDrwGraphicAttributes* front() const { return parts[0]; }
  KELDrwGraphicAttributes* back() const { return parts[count - 1]; }
};

class KELDocument;
class KELPathElement;
struct KELDrwElementFaces;
struct KELDrwGraphicData;
class KELDrwDimensionFace;
class KELDrwViewFace;
class KELDrwShapeFace;

// Changes what an element answers beyond its stored values. An element owns the hook attached
// to it; elements without one answer every read KELStatusOK and take every valid write.
class KELDrwElementHook {
 public:
  virtual ~KELDrwElementHook() = default;
  // The status of a read of the attribute ("Bold", "Graphic", ...), and of a write.
  virtual HRESULT ReadStatus(const char* attribute) const = 0;
  virtual HRESULT WriteStatus(const char* attribute) const = 0;
  // Interfaces the element declines although it offers them.
  virtual unsigned Withdrawn() const = 0;
  // The element was made to offer these interfaces again.
  virtual void Offered(unsigned interfaces) = 0;
  // Asked before the element refreshes: a failure stops the refresh.
  virtual HRESULT Refresh() = 0;
  virtual bool ReportsNull() const = 0;
};

class KELDrwElement;

// What few elements carry, made when first set: the frames, symbols and style types set on an
// element (otherwise its standard's and its kind's), a dimension's system, a system's dimensions,
// a standard of its own (the drawing's), a table's alignment link, the hook of a test, what a
// text gives its shapes.
struct KELDrwElementRareData {
  KELListValKELUnicodeString supportedFrames, supportedSymbols;
  KELListValKELUnicodeString styleTypes;
  bool styleTypesSet = false;
  bool frameSupportSet = false, symbolSupportSet = false;
  bool alignmentLinked = true;  // tables only
  KELBaseUnknown_WR system;
  KELListValKELBaseUnknown_var dimensions;
  KELIDftStandard_var standard;
  std::unique_ptr<KELDrwElementHook> hook;
  KELDrwTextShapes shapes;
  KELDrwBlock<KELDrwGeometry> geometry;  // where a curve, point, shape, area or view frame lies
};

// The stored state of an element. The element places it just before its text interface and its
// root object, which close the element: the text flags that end the state, the text interface's
// vtable pointer, the element's own members and the root object (what a query reads: its table,
// the element's interface bits and its count) sit together, so that a query, a read of a text
// flag and the release touch one cache line.
struct KELDrwElementState {
  explicit KELDrwElementState(const KELString& name);
  ~KELDrwElementState();
  // Room that makes the element end on a cache line: it starts on one (its pool's blocks are
  // aligned so), and what a query and a text's codes and flags read is then its last line.
  std::byte _lineRoom[8] = {};
  KELDrwBlock<KELString> _name;  // never null; read to name journal steps and paths, not by the toolbars
  // Made when first written, so that more elements fit a page: most have no such data.
  KELDrwBlock<KELDrwElementRareData> _rare;
  KELDrwBlock<KELDrwPlacementData> _placement;  // texts, views, pictures once placed
  KELDrwElementRareData& Rare() {
    if (!_rare) _rare = KELDrwMakeBlock<KELDrwElementRareData>();
    return *_rare;
  }
  KELDrwElement* _father = nullptr;  // not counted: the document holds every element
  // What only some elements have, each made when first needed (KELDrwElementFaces.h): the
  // dimension, view and shape sides (their interfaces and what only they store), the graphic
  // values of lines and points, a dimension's data.
  KELDrwBlock<KELDrwElementFaces> _faces;
  KELDocument* _document = nullptr;
  KELDrwTextAttributes _text;  // its flags last
};

class KELDrwElement : public KELIVisProperties,
                      public KELIDrwAnnotation,
                      public KELILinkableObject,
                      public KELISpecObject,
                      public KELIDftElementWithStandard,
                      public KELIDftUIActiveObject,
                      public KELIDftStyle,
                      public KELIDrwText,
                      public KELIDrwProperties,
                      private KELDrwElementState,
                      public KELIDrwTextProperties {
  KEL_DECLARE_CLASS
 public:
  KELDrwElement(KELDrwElementKind kind, const KELString& name);
  // Elements come from pools, not from the heap: a drawing's elements then follow one another,
  // not the other objects made while it was built (paths, lists), and a walk over them touches
  // fewer pages. The documents make each kind of element in a pool of its own (new (kind)), so
  // that a walk over the texts of a mixed drawing touches only texts.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, KELDrwElementKind poolOf);
  static void operator delete(void* element, std::size_t size);
  static void operator delete(void* element, KELDrwElementKind poolOf);  // a constructor failed
  static void operator delete(KELDrwElement* element, std::destroying_delete_t, std::size_t size);

  KELDrwElementKind GetKind() const { return _kind; }
  // The element behind an interface pointer of it (one of its faces' too), null for another object.
  static KELDrwElement* Of(KELBaseUnknown* object);
  // The element as its root object (its identity).
  KELBaseUnknown* AsUnknown() { return static_cast<KELIDrwTextProperties*>(this); }
  const KELString& GetName() const { return *_name; }
  static unsigned DefaultInterfaces(KELDrwElementKind kind);
  // The objects that answer the dimension, view and shape interfaces for the element, made when
  // first asked and kept for its life (a query answers them when the element offers them).
  KELDrwDimensionFace& DimensionFace();
  KELDrwViewFace& ViewFace();
  KELDrwShapeFace& ShapeFace();

  // Offers interfaces beyond those of its kind (an element may be both a text and a dimension).
  void Offer(unsigned interfaces);
  // The element owns its hook; null takes it away.
  void SetHook(std::unique_ptr<KELDrwElementHook> hook) {
    const bool hooked = hook != nullptr;
    if (hooked || _rare) Rare().hook = std::move(hook);
    _answers = static_cast<unsigned char>(hooked ? _answers | kHooked : _answers & ~kHooked);
    // A hook may withdraw interfaces at any time: each query asks it (the table is learnt again).
    _queryTable = nullptr;
  }
  KELDrwElementHook* GetHook() const { return _answers & kHooked ? _rare->hook.get() : nullptr; }
  // A test may make it report null; an element taken out of its drawing (an undone creation) is.
  int IsNull() const override { return _removed || (_answers & kHooked && _rare->hook->ReportsNull()) ? 1 : 0; }
  // From the element's interface bits, without a query.
  unsigned long long OfferedInterfaces(const KELInterfaceSet& set) override;
  // Its own interfaces from its bits, the others as every object answers them.
  HRESULT QueryInterface(const KELIID& iid, void** out) override;
  // The interface bits it answers: its own, less what its hook withdrew.
  unsigned Offered() const { return _answers & kHooked ? _tableBits & ~_rare->hook->Withdrawn() : _tableBits; }
  // How the element answers a read of that attribute.
  HRESULT AnswerFor(const char* attribute) const { return ReadStatus(attribute); }
  // How the element answers a write of that attribute.
  HRESULT AnswerWrite(const char* attribute) const { return WriteStatus(attribute); }
  // The style types the element takes (KELIDftElementWithStyle), by its kind unless they were set.
  void SetStyleTypes(const KELListValKELUnicodeString& types);
  KELListValKELUnicodeString GetStyleTypes() const;
  // Writes a stored attribute as the setters do: by the element's answer for that attribute,
  // with its journal record (double, int, bool and text fields).
  template <class T>
  HRESULT WriteJournaled(const char* attribute, T& field, const T& value);

  // Direct access to the stored attributes (no journal, no answer rule).
  KELDrwTextAttributes& Text() { return _text; }
  // What the text gives its shapes (the defaults while none was written).
  const KELDrwTextShapes& Shapes() const;
  KELDrwGraphicAttributes& Graphic() { return Part(1); }
  KELDrwDimensionData& Dimension();
  KELDrwPlacementData& Placement() {
    if (!_placement) _placement = KELDrwMakeBlock<KELDrwPlacementData>();
    return *_placement;
  }
  // The placement as read: the defaults while none was written.
  const KELDrwPlacementData& Placed() const;
  // Where the element lies (KELDrwGeometry.h): made when first asked; null while none was set.
  KELDrwGeometry& Geometry() {
    KELDrwBlock<KELDrwGeometry>& g = Rare().geometry;
    if (!g) g = KELDrwMakeBlock<KELDrwGeometry>();
    return *g;
  }
  const KELDrwGeometry* GetGeometry() const { return _rare ? _rare->geometry.get() : nullptr; }
  // How the view is placed (1: by its x and y); journaled.
  HRESULT SetAlgoPositioning(int on);

  // Structure.
  KELDrwElement* GetFather() const { return _father; }
  KELDocument* GetOwnerDocument() const { return _document; }
  void AddDimension(KELDrwElement* dimension);  // for dimension systems
  // The system the dimension was added to, or null. No reference added.
  KELDrwElement* GetSystem() const;
  void SetStandard(KELIDftStandard* standard);

  // KELIDrwTextProperties
  HRESULT GetFontName(KELUnicodeString& name) override;
  HRESULT SetFontName(const KELUnicodeString& name) override;
  HRESULT GetFontSize(double& size) override;
  HRESULT SetFontSize(double size) override;
  HRESULT GetFontColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT SetFontColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  HRESULT GetBold(unsigned char& on) override;
  HRESULT SetBold(unsigned char on) override;
  HRESULT GetItalic(unsigned char& on) override;
  HRESULT SetItalic(unsigned char on) override;
  HRESULT GetUnderline(unsigned char& on) override;
  HRESULT SetUnderline(unsigned char on) override;
  HRESULT GetOverline(unsigned char& on) override;
  HRESULT SetOverline(unsigned char on) override;
  HRESULT GetStrikeThru(unsigned char& on) override;
  HRESULT SetStrikeThru(unsigned char on) override;
  HRESULT GetSuperscript(unsigned char& on) override;
  HRESULT SetSuperscript(unsigned char on) override;
  HRESULT GetSubscript(unsigned char& on) override;
  HRESULT SetSubscript(unsigned char on) override;
  HRESULT GetJustification(int& justification) override;
  HRESULT SetJustification(const int& justification) override;
  HRESULT GetAnchorPoint(int& anchor) override;
  HRESULT SetAnchorPoint(int anchor) override;
  HRESULT GetFrameType(int& type) override;
  HRESULT SetFrameType(int type) override;
  HRESULT GetFrameName(KELUnicodeString& name) override;
  HRESULT SetFrameName(const KELUnicodeString& name) override;
  HRESULT GetFrameColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) override;
  HRESULT SetFrameColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  HRESULT GetFrameThickness(unsigned int& thickness) override;
  HRESULT SetFrameThickness(unsigned int thickness) override;
  HRESULT GetFrameLineType(unsigned int& type) override;
  HRESULT SetFrameLineType(unsigned int type) override;
  HRESULT GetSymbol(KELUnicodeString& symbol) override;
  HRESULT SetSymbol(const KELUnicodeString& symbol) override;
  HRESULT SetShapesColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) override;
  HRESULT SetShapesThickness(unsigned int thickness) override;
  HRESULT SetShapesLineType(unsigned int type) override;
  HRESULT Refresh(KELDrwRefreshContext context = 0) override;
  HRESULT GetOrderedSupportedFrameNames(KELListValKELUnicodeString& names) override;
  HRESULT GetSupportedSymbols(KELListValKELUnicodeString& symbols) override;
  // The frames and symbols the text supports (the defaults are every variable frame and the
  // standard's fixed frames, and the standard's symbols).
  void SetSupportedFrameNames(const KELListValKELUnicodeString& names);
  void SetSupportedSymbols(const KELListValKELUnicodeString& symbols);

  // Tables: whether the justification of the cells follows the column of their anchor point
  // (and the anchor's column the justification); on for a new table.
  bool IsAlignmentLinked() const { return !_rare || _rare->alignmentLinked; }
  void SetAlignmentLinked(bool linked) { Rare().alignmentLinked = linked; }

  // KELIDrwText
  HRESULT GetString(KELUnicodeString& text) override;
  HRESULT SetString(const KELUnicodeString& text) override;
  // KELIDrwAnnotationFactory
  HRESULT CreateText(double x, double y, KELIDrwText** oText);

  // KELIVisProperties (KELDrwElementGraphics.cpp). Curves and shapes carry lines, points a
  // point; a composite carries both parts, each with values of its own (Part(1) its lines,
  // Part(2) its points), addressed together by geometry type 5.
  HRESULT IsGeomTypeDefined(int& geomType) override;
  HRESULT GetTypeToUse(KELPathElement* path, int propertyType, int& geomType, int& subType) override;
  using KELIVisProperties::GetPropertiesAtt;
  using KELIVisProperties::SetPropertiesAtt;
  HRESULT GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                           int flag) override;
  HRESULT SetPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                           int flag) override;
  HRESULT SetHeldPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                               int flag) override;
  // Graphic part 1 is Graphic(); graphic part 2 is a composite's points.
  KELDrwGraphicAttributes& Part(int i);

  // Dimensions
  HRESULT GetDimType(int& code);
  HRESULT GetNominalValue(double& value);
  HRESULT GetDimensions(KELListValKELBaseUnknown_var& dimensions);
  HRESULT GetPrecision(double& precision);
  HRESULT SetPrecision(double precision);
  virtual HRESULT GetDimLineRepresentation(int& representation);
  HRESULT SetDimLineRepresentation(int representation);
  HRESULT GetToleranceDescriptionNames(KELUnicodeString& oMain, KELUnicodeString& oDual);
  HRESULT GetNumericalDisplayNames(KELUnicodeString& oMain, KELUnicodeString& oDual);
  // The value format of a style's dimensions (KELIDrwDimensionProperties): a drawing dimension
  // answers E_NOTIMPL and leaves the outputs alone.
  virtual HRESULT GetToleranceDescription(KELUnicodeString&, KELUnicodeString&, KELUnicodeString&, KELUnicodeString&) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetToleranceValues(double&, double&) { return E_NOTIMPL; }
  virtual HRESULT GetNumericalDisplayName(KELUnicodeString&) { return E_NOTIMPL; }
  HRESULT GetDimensionLine(KELIDrwDimDimensionLine** oLine);
  HRESULT GetFunnel(KELIDrwDimFunnel** oFunnel);
  HRESULT GetValue(KELIDrwDimValue** oValue);
  HRESULT GetSystemType(int& oType);
  HRESULT GetRepresentation(int& oRepresentation);
  HRESULT IsCumulated();
  HRESULT GetCoordinates(double& oX, double& oY);
  HRESULT GetHalfDimension(int& oHalf);
  HRESULT GetEndPoint(int number, double& oX, double& oY);
  HRESULT PlaceFromPoint(int number);
  HRESULT GetDisplayDescriptionName(int display, KELUnicodeString& oName);
  HRESULT SetDisplayDescriptionName(int display, const KELUnicodeString& name);
  HRESULT GetDisplayPrecision(int display, double& oPrecision);
  HRESULT SetDisplayPrecisionMode(int display, int mode);
  HRESULT SetDisplayPrecision(int display, double precision);
  // KELIDftStyle: the value format keys of a dimension, "ValueDisplayFormat.MainValue." or
  // "ValueDisplayFormat.DualValue." followed by "PrecisionMode", "Precision" or
  // "DisplayedFactorNumber", read from the component's first display.
  HRESULT GetValue(const KELString& key, KELUnicodeString& oValue) override;
  HRESULT GetValue(const KELString& key, double& oValue) override;
  HRESULT GetValue(const KELString& key, int& oValue) override;
  void SetDimType(int code);
  void SetNominalValue(double v);

  // Shapes, patterns, placement
  HRESULT IsClosed(int& closed);
  HRESULT GetPatternIndex(unsigned int& index);
  HRESULT SetPatternIndex(unsigned int index);
  // Area fills (KELDrwElementPatterns.cpp): a shape and an area hold one pattern object of their
  // drawing, read and written as the attribute "Pattern"; the drawing, its sheets and views make
  // patterns.
  HRESULT GetPattern(KELIDrwPattern** oPattern);  // KELIDrawShape
  HRESULT GetPatternHolder(KELIDrwPatternHolder** oHolder);
  HRESULT GetPattern(KELBaseUnknown** oPattern);  // KELIDrwPatternProperties
  HRESULT SetPattern(KELIDrwPattern* pattern);
  HRESULT GetFactory(KELBaseUnknown** oFactory);
  HRESULT SetPattern(KELISpecObject* pattern);  // KELIDrwPatternHolder
  HRESULT CreatePattern(const KELPatternVisu* description, KELIDrwPattern** oPattern);
  // The pattern held (no reference added), null when none.
  KELDrwPattern* GetPatternObject() const;
  // Gives the element a new pattern of that description (none for null), without journal: for
  // building drawings. E_FAIL for an element in no document.
  HRESULT FillWith(const KELPatternVisu* description);
  HRESULT GetPosition(double& x, double& y) override;
  HRESULT SetPosition(double x, double y) override;
  HRESULT GetAngle(double& degrees) override;
  HRESULT SetAngle(double degrees) override;
  HRESULT GetViewOrigin(double& x, double& y);
  HRESULT SetViewOrigin(double x, double y);
  HRESULT GetViewName(KELString& name);
  // KELIDftViewMakeUp, KELIDftViewPositioning: the make-up's position is the element's position.
  HRESULT GetMakeUpPosition(double& x, double& y);
  HRESULT SetMakeUpPosition(double x, double y);
  HRESULT GetMakeUpAngle(double& radians);
  HRESULT SetMakeUpAngle(double radians);
  HRESULT GetScale(double& scale);
  HRESULT GetView(KELBaseUnknown** oView);
  HRESULT GetFrameOrigin(double& x, double& y);
  HRESULT GetViewTypeCode(int& code);
  HRESULT GetPositioningAngle(double& radians);
  HRESULT SetPositioningAngle(double radians);
  // KELIDrwDrawingView
  HRESULT PutX(double x);
  HRESULT PutY(double y);
  HRESULT PutAngle(double radians);
  // KELIDbiViewPositioningLink
  HRESULT GetReferenceView(KELBaseUnknown** oView);
  HRESULT GetLinkMode(int& mode);
  HRESULT GetLinkBoolean(unsigned char& on);
  // KELIDetail, KELIHlrView
  int IsDetail();
  HRESULT GetResultBoxCentre(double& x, double& y);
  // The hidden-line view of a generated view is the view: its elements are those it fathers.
  HRESULT GetElements(KELListValKELBaseUnknown_var& oElements);
  // KELIDrwResult: a view is its own generation result (KELDrwOffersResult).
  HRESULT GetHlrView(KELBaseUnknown** oHlrView);
  // KELIView (through its marker extension): whether the view was sketched, and its result.
  bool IsSketchedView() const;
  void SetSketched(bool sketched);
  HRESULT GetGenerationResult(KELBaseUnknown** oResult);
  // KELISheet: the views it fathers.
  HRESULT GetViews(KELListValKELBaseUnknown_var& oViews);

  // Document level
  HRESULT GetDrawingName(KELString& name);
  // The sheets the drawing fathers.
  HRESULT GetSheets(KELListValKELBaseUnknown_var& oSheets);
  KELDocument* GetDocument() override { return _document; }
  KELBaseUnknown* GetFeatContainer() override;
  // The element's own standard, else its document's.
  HRESULT GetStandard(KELIDftStandard** standard) override;
  HRESULT GetElementWithStandard(KELIDftElementWithStandard** oElement) override;

 protected:
  ~KELDrwElement() override;
  bool DeclinesInterface(const KELIID& iid) const override;
  void Decline(unsigned interfaces) { _tableBits &= ~interfaces; }
  // What the element's own parts make of a read (a style whose parts disagree answers mixed);
  // combined with the hook's answer. Asked only of an element that said ReadsParts().
  virtual HRESULT PartsStatus(const char* attribute) const {
    (void)attribute;
    return KELStatusOK;
  }
  void ReadsParts() { _answers |= kReadsParts; }
  KELDrwElementFaces& Faces();
  // The dimension, view and shape sides, null while none was made (their values are then the
  // defaults).
  const KELDrwDimensionFace* DimensionSide() const;
  const KELDrwViewFace* ViewSide() const;
  const KELDrwShapeFace* ShapeSide() const;

 private:
  friend class KELDocument;
  HRESULT ReadStatus(const char* attribute) const;
  HRESULT WriteStatus(const char* attribute) const;
  // Writes a value with its journal record; answers the setter's result.
  template <class T>
  HRESULT Write(const char* attribute, T& field, const T& value);
  // The graphic parts a geometry type addresses (none when the element has no such geometry).
  KELDrwGraphicParts PartsOf(int geomType);
  HRESULT WriteGraphic(KELDrwGraphicAttributes& part, int propertyType, const KELVisPropertiesValues& values);
  // The elements of that kind this one fathers, in the document's order.
  void ChildrenOfKind(KELDrwElementKind kind, KELListValKELBaseUnknown_var& out) const;
  // The element takes the pattern (null: none), journaled; shared by the holder and the pattern
  // properties.
  HRESULT TakePattern(KELBaseUnknown* pattern);

  enum : unsigned char { kHooked = 1, kReadsParts = 2 };
  static int TakeNextPool();
  // A query its table does not answer.
  HRESULT QueryOther(const KELIID& iid, void** out);
  // What a query reads, between the text interface and the root object (see KELDrwElementState);
  // the interface bits it offers and its reference count are the root object's (_tableBits,
  // counted by AddRef and Release), so that its common queries need no call.
  unsigned char _answers = 0;  // kHooked, kReadsParts: what a read must ask beyond the stored values
  bool _removed = false;       // asked of every selected object: IsNull
  unsigned char _pool;         // which pool the element came from (see operator new)
  KELDrwElementKind _kind;
};

static_assert(sizeof(KELDrwElement) % 64 == 0, "an element ends on a cache line: resize KELDrwElementState::lineRoom_");

// The drawing's drafting container: the feature that carries the drawing's standard.
class KELDrwCont : public KELDrwElement {
  KEL_DECLARE_CLASS
 public:
  KELDrwCont();

 protected:
  ~KELDrwCont() override;
};

// The styles side of drawing elements: the style types an element takes and the application of
// a style, which writes each of the style's facets that the element offers too. Every value goes
// through the element's journaled setters, so one undo step puts the element back.
#include <memory>
#include <string>

#include "KELDftModelToolbox.h"
#include "KELDftPatternToolBox.h"
#include "KELDrwElementFaces.h"
#include "KELDrwModel.h"
#include "KELIDrwPropTBManager.h"
#include "KELUndo.h"

KELListValKELUnicodeString KELDrwElement::GetStyleTypes() const {
  if (_rare && _rare->styleTypesSet) return _rare->styleTypes;
  KELListValKELUnicodeString types;
  auto add = [&](const char* t) { types.Append(KELUnicodeString(t)); };
  switch (_kind) {
    case KELDrwElementKind::Text: add("Text"); break;
    case KELDrwElementKind::Table: add("Table"); break;
    case KELDrwElementKind::Curve: add("Curve"); break;
    case KELDrwElementKind::Point: add("Point"); break;
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area: add("AreaFill"); break;
    case KELDrwElementKind::DimensionSystem: add("DimensionsSystem"); break;
    case KELDrwElementKind::CoordDimension: add("CoordinateDimension"); break;
    case KELDrwElementKind::Dimension:
      // By the dimension's type code, as the dimension tests group them.
      switch (DimensionSide() ? DimensionSide()->type : 0) {
        case 4:
        case 21: add("AngleDimension"); break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 23:
        case 24: add("RadiusDimension"); break;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 25: add("DiameterDimension"); break;
        case 14: add("ChamferDimension"); break;
        default: add("DistanceLengthDimension"); break;
      }
      break;
    default: break;
  }
  return types;
}

namespace {

// Asks an object for an interface and adopts the reference that the query returns, so it is
// released with the result. A null object or a failed query gives an empty handle, which
// ApplyStyle uses to skip that facet.
template <class I>
KELVar<I> As(KELBaseUnknown* object) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(I::ClassId(), &out)) || !out) return {};
  return KELVar<I>::Adopt(static_cast<I*>(out));
}

// Copies one value: read from the style, written to the element when the style could give it.
template <class T, class Read, class Write>
void Copy(int& refused, Read read, Write write) {
  // A value the style cannot give is not a refusal: the element keeps its own. Only a failed write
  // counts. If a style has a font size but no frame name, the size is written, the frame name
  // stays and refused does not grow.
  T value{};
  if (FAILED(read(value))) return;
  if (FAILED(write(value))) ++refused;
}

// The style's pattern as a new pattern of the element's drawing; the one it replaces leaves the
// drawing once the element took the new one.
void CopyPattern(KELIDrwPattern* from, KELIDrwPatternProperties* to, int& refused) {
  KELPatternVisu* described = nullptr;
  if (FAILED(from->GetPatternVisu(&described)) || !described) return;
  std::unique_ptr<KELPatternVisu> description(described);
  KELBaseUnknown* maker = nullptr;
  if (FAILED(to->GetFactory(&maker))) {
    ++refused;
    return;
  }
  KELIDrwFactory_var factory(KELBaseUnknown_var::Adopt(maker).get());
  KELIDrwPattern_var made;
  KELBaseUnknown* held = nullptr;
  if (FAILED(KELDftPatternToolBox::CreatePatternFromPatternVisu(factory, description.get(), made)) ||
      FAILED(to->GetPattern(&held))) {
    ++refused;
    return;
  }
  KELISpecObject_var old(KELBaseUnknown_var::Adopt(held).get());
  if (FAILED(to->SetPattern(made))) ++refused;
  else if (old) KELDftModelToolbox::DeleteSpec(old);
}

// The style's precision goes to the main and the dual value alike, as the precision control
// writes it: above 1 a fraction's denominator, which a display that keeps its decimal mode takes
// as a decimal step. Only the main value's refusal is a refusal of the style.
void CopyPrecision(KELIDrwNumericalProperties* from, KELIDrwNumericalProperties* to, int& refused) {
  double precision = 0;
  if (FAILED(from->GetPrecision(precision))) return;
  for (int display : {KELDrwDimMainDisplay, KELDrwDimDualDisplay}) {
    const HRESULT mode = to->SetDisplayPrecisionMode(display, precision > 1.0 ? KELDrwDimFractional : KELDrwDimDecimal);
    const HRESULT written =
        FAILED(mode) ? mode : to->SetDisplayPrecision(display, mode == KELStatusReadOnly ? 1.0 / precision : precision);
    if (FAILED(written) && display == KELDrwDimMainDisplay) ++refused;
  }
}

void CopyText(KELIDrwTextProperties* from, KELIDrwTextProperties* to, int& refused) {
  using S = KELUnicodeString;
  using U = unsigned char;
  Copy<S>(
      refused, [&](S& v) { return from->GetFontName(v); }, [&](const S& v) { return to->SetFontName(v); });
  Copy<double>(
      refused, [&](double& v) { return from->GetFontSize(v); }, [&](double v) { return to->SetFontSize(v); });
  Copy<U>(
      refused, [&](U& v) { return from->GetBold(v); }, [&](U v) { return to->SetBold(v); });
  Copy<U>(
      refused, [&](U& v) { return from->GetItalic(v); }, [&](U v) { return to->SetItalic(v); });
  Copy<U>(
      refused, [&](U& v) { return from->GetUnderline(v); }, [&](U v) { return to->SetUnderline(v); });
  Copy<U>(
      refused, [&](U& v) { return from->GetOverline(v); }, [&](U v) { return to->SetOverline(v); });
  Copy<U>(
      refused, [&](U& v) { return from->GetStrikeThru(v); }, [&](U v) { return to->SetStrikeThru(v); });
  Copy<int>(
      refused, [&](int& v) { return from->GetJustification(v); },
      [&](const int& v) { return to->SetJustification(v); });
  Copy<int>(
      refused, [&](int& v) { return from->GetAnchorPoint(v); }, [&](int v) { return to->SetAnchorPoint(v); });
  Copy<S>(
      refused, [&](S& v) { return from->GetFrameName(v); }, [&](const S& v) { return to->SetFrameName(v); });
  Copy<S>(
      refused, [&](S& v) { return from->GetSymbol(v); }, [&](const S& v) { return to->SetSymbol(v); });
}

// The style's dimension line goes to the line the dimension draws (and the toolbar reads); its
// numerical display, when it names one, to the main value's display; its tolerance, when it has
// one, to the main value: description and deviations together.
void CopyDimension(KELIDrwDimensionProperties* from, KELIDrwDimDimension* to, int& refused) {
  KELUnicodeString display;
  if (SUCCEEDED(from->GetNumericalDisplayName(display)) && !display.IsEmpty())
    if (auto numerical = As<KELIDrwNumericalProperties>(to))
      if (FAILED(numerical->SetDisplayDescriptionName(KELDrwDimMainDisplay, display))) ++refused;
  Copy<int>(
      refused, [&](int& v) { return from->GetDimLineRepresentation(v); },
      [&](int v) {
        KELIDrwDimDimensionLine* l = nullptr;
        if (FAILED(to->GetDimensionLine(&l)) || !l) return E_FAIL;
        return KELIDrwDimDimensionLine_var::Adopt(l)->SetRepresentation(v);
      });
  KELUnicodeString name, second, third, fourth;
  if (FAILED(from->GetToleranceDescription(name, second, third, fourth)) || name.IsEmpty()) return;
  double lower = 0, upper = 0;  // in the order the standard writes them
  const bool valued = SUCCEEDED(from->GetToleranceValues(lower, upper));
  KELIDrwDimValue* v = nullptr;
  KELIDrwDimValueComponent* c = nullptr;
  KELIDrwDimTolerance* t = nullptr;
  if (FAILED(to->GetValue(&v)) || !v) return void(++refused);
  auto value = KELIDrwDimValue_var::Adopt(v);
  if (FAILED(value->GetComponent(KELDrwDimMainValue, &c)) || !c) return void(++refused);
  auto component = KELIDrwDimValueComponent_var::Adopt(c);
  if (FAILED(component->GetTolerance(&t)) || !t) return void(++refused);
  auto tolerance = KELIDrwDimTolerance_var::Adopt(t);
  HRESULT s = tolerance->Prepare();
  if (SUCCEEDED(s)) s = tolerance->SetDescriptionName(name);
  if (SUCCEEDED(s) && valued) s = tolerance->SetUpperDeviation(upper);
  if (SUCCEEDED(s) && valued) s = tolerance->SetLowerDeviation(lower);
  if (FAILED(s)) ++refused;
}

void CopyGraphic(KELIVisProperties* from, KELIVisProperties* to, int& refused) {
  // IsGeomTypeDefined takes its argument by reference and so cannot be given a constant. The
  // parameter of this lambda serves as the variable it needs.
  auto defined = [&](int geometry) { return SUCCEEDED(to->IsGeomTypeDefined(geometry)); };
  // A composite answers only for both geometries together, never for lines or points alone.
  // Without this test the two conditions below would pass over its parts.
  const bool composite = defined(KELVisGeomBoth);
  // Lines take the style's line values, points its point values; a composite has both parts.
  auto copy = [&](int geometry, std::initializer_list<int> properties) {
    for (int property : properties) {
      // Made anew for each property, so nothing read for the previous one is carried into the next
      // write.
      KELVisPropertiesValues values;
      if (FAILED(from->GetPropertiesAtt(values, property, geometry))) continue;
      if (FAILED(to->SetPropertiesAtt(values, property, geometry))) ++refused;
    }
  };
  if (composite || defined(KELVisGeomLine))
    copy(KELVisGeomLine, {KELVisPropertyColor, KELVisPropertyWidth, KELVisPropertyLineType});
  // Colour is copied under both geometries, so the points of a composite take the style's point
  // colour and its lines the line colour.
  if (composite || defined(KELVisGeomPoint)) copy(KELVisGeomPoint, {KELVisPropertyColor, KELVisPropertySymbol});
}

}  // namespace

// The element side of styles: a data extension, so that it remembers the style last applied.
class KELDrwElementWithStyle : public KELIDftElementWithStyle {
  KEL_DECLARE_CLASS
 public:
  KELDrwElementWithStyle() = default;

  HRESULT GetStyleTypes(KELListValKELUnicodeString& oTypes) override {
    // Null when the extended object is not a drawing element; the call then fails without touching
    // the caller's list.
    auto* element = Element();
    if (!element) return E_FAIL;
    oTypes = element->GetStyleTypes();
    return S_OK;
  }

  HRESULT GetStyleName(KELUnicodeString& oName) override {
    oName = KELUnicodeString(_applied);
    return S_OK;
  }

  HRESULT ApplyStyle(KELIDftStyle* style) override {
    KELDrwElement* element = Element();
    if (!style || !element) return E_INVALIDARG;
    KELUnicodeString type, name;
    style->GetObjectType(type);
    style->GetStyleName(name);
    bool accepted = false;
    for (const KELUnicodeString& t : element->GetStyleTypes()) accepted = accepted || t == type;
    if (!accepted) return E_INVALIDARG;
    int refused = 0;
    KELBaseUnknown* self = element->AsUnknown();
    if (auto from = As<KELIDrwTextProperties>(style))
      if (auto to = As<KELIDrwTextProperties>(self)) CopyText(from.get(), to.get(), refused);
    if (auto from = As<KELIDrwDimensionProperties>(style))
      if (auto to = As<KELIDrwDimDimension>(self)) CopyDimension(from.get(), to.get(), refused);
    if (auto from = As<KELIDrwNumericalProperties>(style))
      if (auto to = As<KELIDrwNumericalProperties>(self)) CopyPrecision(from.get(), to.get(), refused);
    if (auto from = As<KELIVisProperties>(style))
      if (auto to = As<KELIVisProperties>(self)) CopyGraphic(from.get(), to.get(), refused);
    if (auto from = As<KELIDrwPattern>(style))
      if (auto to = As<KELIDrwPatternProperties>(self)) {
        unsigned int index = 0;
        if (SUCCEEDED(from->GetIndex(index)) && index > 0 && FAILED(to->SetPatternIndex(index))) ++refused;
        CopyPattern(from.get(), to.get(), refused);
      }
    // A style the element refused is not its style: no name, and no undo step, for nothing done.
    if (refused) return E_FAIL;
    SetApplied(element, name.str());
    return S_OK;
  }

 protected:
  ~KELDrwElementWithStyle() override = default;

 private:
  // Reaches the drawing element behind this extension, or null if the extended object is of
  // another class. Both callers test for it.
  KELDrwElement* Element() { return dynamic_cast<KELDrwElement*>(GetImpl()); }

  // The name is part of what an undo puts back.
  void SetApplied(KELDrwElement* element, const std::string& name) {
    if (_applied == name) return;
    std::string old = _applied;
    _applied = name;
    KELVar<KELDrwElementWithStyle> self(this);
    KELUndoStack::Get().Journal(
        element->AsUnknown(), (element->GetName().str() + " Style"), [self, old] { self->_applied = old; },
        [self, name] { self->_applied = name; });
  }

  std::string _applied;
};

KEL_IMPLEMENT_CLASS_FW(KELDrwElementWithStyle, KELBaseUnknown, KELClassKind::DataExtension, "KELHost", "KELDrwElement");
static const KELExtensionRegistration kel_extension_KELDrwElementWithStyle(KELDrwElementWithStyle::MetaObject(),
                                                                           &KELMakeExtension<KELDrwElementWithStyle>,
                                                                           {KELIDftElementWithStyle::ClassId()});

// What makes a view a view for those who ask (views alone offer it: the element declines it
// otherwise).
class KELDrwViewMarker : public KELIView {
  KEL_DECLARE_CLASS
 public:
  KELDrwViewMarker() = default;
  // Gives 1 only for a sketched view. An extended object that is not a drawing element gives 0,
  // just like a generated view.
  int IsSketched() override {
    auto* view = dynamic_cast<KELDrwElement*>(GetImpl());
    return view && view->IsSketchedView() ? 1 : 0;
  }
  HRESULT GetGenerationResult(KELBaseUnknown** oResult) override {
    auto* view = dynamic_cast<KELDrwElement*>(GetImpl());
    if (view) return view->GetGenerationResult(oResult);
    // Without an element the output is still cleared, so the caller does not go on with an old
    // pointer. In the other case the element does its own check and clearing.
    if (oResult) *oResult = nullptr;
    return E_FAIL;
  }

 protected:
  ~KELDrwViewMarker() override = default;
};

// The marker keeps no fields and asks the element anew on each call, so a code extension is
// enough, unlike the style extension with its stored name.
KEL_IMPLEMENT_CLASS_FW(KELDrwViewMarker, KELBaseUnknown, KELClassKind::CodeExtension, "KELHost", "KELDrwElement");
static const KELExtensionRegistration kel_extension_KELDrwViewMarker(KELDrwViewMarker::MetaObject(),
                                                                     &KELMakeExtension<KELDrwViewMarker>,
                                                                     {KELIView::ClassId()});

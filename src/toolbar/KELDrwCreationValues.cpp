#include "KELDrwCreationValues.h"

#include <memory>

#include "KELCommandHeader.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwGraphPropTbToolbox.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderNumericalDisplay.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderSymbol.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderTextFrameName.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXScript.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwStdAccess.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmAutomation.h"
#include "KELIDrwPlacement.h"
#include "KELKindCast.h"
#include "KELPatternVisu.h"

namespace {
KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }
bool Refused() { return KELDrwCreationValues::Refused(); }

// ---- the text values a creation command takes from the toolbar ----

// What one row reads from its header, shown or stored.
struct TextValue {
  KELUnicodeString name;
  double size = 0;
  unsigned char first = 0, second = 0;
  int code = 0;
  unsigned int red = 255, green = 255, blue = 255, alpha = 255;
  unsigned int number = 0;  // a thickness index or a line type
};

// One row: the header's identifier and class, how its value is read (answering the accessor's
// status) and how it is written into the text.
struct TextRow {
  KELDrwHeaderName header;
  long (*read)(KELCommandHeader& header, bool stored, TextValue& v);
  void (*write)(KELIDrwTextProperties& text, const TextValue& v);
};

template <class H>
H& As(KELCommandHeader& header) {
  return static_cast<H&>(header);  // FindHeader has tested the class
}
template <class H>
long ReadFlag(KELCommandHeader& h, bool stored, TextValue& v) {
  return stored ? As<H>(h).GetStoredValue(v.first) : As<H>(h).GetSelectedValue(v.first);
}
// The graphic combos that hold one number (thickness, line type).
template <class H>
long ReadNumber(KELCommandHeader& h, bool stored, TextValue& v) {
  return stored ? As<H>(h).GetStoredValue(&v.number) : As<H>(h).GetSelectedValue(&v.number);
}
// The choice boxes keep their creation value as their current code.
template <class H>
long ReadCode(KELCommandHeader& h, bool stored, TextValue& v) {
  if (!stored) return As<H>(h).GetSelectedValue(v.code);
  v.code = As<H>(h).GetCurrentCode();
  return As<H>(h).GetStatus();
}

const TextRow kTextRows[] = {
    {kHeaderName<KELDrwHeaderFontName>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& f = As<KELDrwHeaderFontName>(h);
       return stored ? f.GetStoredValue(v.name) : f.GetSelectedValue(v.name);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetFontName(v.name); }},
    {kHeaderName<KELDrwHeaderFontSize>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& f = As<KELDrwHeaderFontSize>(h);
       return stored ? f.GetStoredValue(v.size) : f.GetSelectedValue(v.size);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetFontSize(v.size); }},
    {kHeaderName<KELDrwHeaderBold>, &ReadFlag<KELDrwHeaderBold>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetBold(v.first); }},
    {kHeaderName<KELDrwHeaderItalic>, &ReadFlag<KELDrwHeaderItalic>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetItalic(v.first); }},
    {kHeaderName<KELDrwHeaderStrikeThru>, &ReadFlag<KELDrwHeaderStrikeThru>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetStrikeThru(v.first); }},
    {kHeaderName<KELDrwHeaderXLine>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& x = As<KELDrwHeaderXLine>(h);
       return stored ? x.GetStoredValue(v.first, v.second) : x.GetSelectedValue(v.first, v.second);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) {
       t.SetUnderline(v.first);
       t.SetOverline(v.second);
     }},
    {kHeaderName<KELDrwHeaderJustification>, &ReadCode<KELDrwHeaderJustification>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetJustification(v.code); }},
    {kHeaderName<KELDrwHeaderXScript>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& x = As<KELDrwHeaderXScript>(h);
       return stored ? x.GetStoredValue(v.code) : x.GetSelectedValue(v.code);
     },
     // -1 none, 0 superscript, 1 subscript; any other code writes nothing.
     [](KELIDrwTextProperties& t, const TextValue& v) {
       if (v.code < -1 || v.code > 1) return;
       t.SetSuperscript(v.code == 0 ? 1 : 0);
       t.SetSubscript(v.code == 1 ? 1 : 0);
     }},
    {kHeaderName<KELDrwHeaderTextAnchorPoint>, &ReadCode<KELDrwHeaderTextAnchorPoint>,
     // The tens of the text's own anchor stay; the units come from the toolbar.
     [](KELIDrwTextProperties& t, const TextValue& v) {
       int own = 1;
       if (FAILED(t.GetAnchorPoint(own))) return;
       t.SetAnchorPoint(v.code + (own / 10) * 10);
     }},
    {kHeaderName<KELDrwHeaderTextFrameName>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& f = As<KELDrwHeaderTextFrameName>(h);
       return stored ? f.GetStoredValue(v.name) : f.GetSelectedValue(v.name);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetFrameName(v.name); }},
};

// The graphic rows come after the symbol and take only a value that can be changed (exactly 0):
// the text's characters, its frame and its shapes all take it.
const TextRow kTextGraphicRows[] = {
    {kHeaderName<KELDrwHeaderColorR11>,
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& c = As<KELDrwHeaderColorR11>(h);
       return stored ? c.GetStoredValue(&v.red, &v.green, &v.blue, &v.alpha)
                     : c.GetSelectedValue(&v.red, &v.green, &v.blue, &v.alpha);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) {
       t.SetFontColor(v.red, v.green, v.blue, v.alpha);
       t.SetFrameColor(v.red, v.green, v.blue, v.alpha);
       t.SetShapesColor(v.red, v.green, v.blue, v.alpha);
     }},
    {kHeaderName<KELDrwHeaderThicknessR11>, &ReadNumber<KELDrwHeaderThicknessR11>,
     [](KELIDrwTextProperties& t, const TextValue& v) {
       t.SetFrameThickness(v.number);
       t.SetShapesThickness(v.number);
     }},
    {kHeaderName<KELDrwHeaderLineTypeR11>, &ReadNumber<KELDrwHeaderLineTypeR11>,
     [](KELIDrwTextProperties& t, const TextValue& v) {
       t.SetFrameLineType(v.number);
       t.SetShapesLineType(v.number);
     }},
};

// The main component of a dimension's value, or null.
KELVar<KELIDrwDimValueComponent> MainComponent(KELIDrwDimDimension& dimension) {
  KELIDrwDimValue* v = nullptr;
  if (FAILED(dimension.GetValue(&v)) || !v) return {};
  auto value = KELVar<KELIDrwDimValue>::Adopt(v);
  KELIDrwDimValueComponent* c = nullptr;
  if (FAILED(value->GetComponent(KELDrwDimMainValue, &c)) || !c) return {};
  return KELVar<KELIDrwDimValueComponent>::Adopt(c);
}

// A symbol takes the place of a dimension's prefix, except of the prefixes that say what the
// value measures (a radius, a thread, a diameter...): those are put back.
void WriteSymbol(KELIDrwTextProperties& text, const KELUnicodeString& symbol) {
  auto dimension = KELVar<KELIDrwDimDimension>(&text);
  if (!dimension) {
    text.SetSymbol(symbol);
    return;
  }
  KELVar<KELIDrwDimValueComponent> component = MainComponent(*dimension);
  KELUnicodeString prefix, suffix;
  const bool read = component && SUCCEEDED(component->GetTextPair(prefix, suffix));
  text.SetSymbol(symbol);
  static const char* const kKept[] = {"R", "M", "<DIAMETER>", "<THREADPREFIX>", "<LINEPROFILE>"};
  if (read)
    for (const char* kept : kKept)
      if (prefix.str() == kept) {
        component->SetTextPair(prefix, suffix);
        break;
      }
}

// With the style combo shown and nothing selected, the toolbar stands for the current style of
// the new object's type: what no shown control holds comes from that style, and the shown
// controls' values follow over it. An object that holds a style already keeps it: the host made
// it from its style, or an earlier call gave it one and the toolbar's values came over it.
void TakeCreationStyle(KELBaseUnknown* object) {
  KELDrwPropTbManagerImpl* toolbars = Manager();
  KELDrwStyleHeaderHooks* hooks = KELDrwStyleHeaderHooks::Find();
  KELIDftElementWithStyle_var styled(object);
  KELUnicodeString held;
  if (!toolbars || !toolbars->HasStyles() || !hooks || !styled || FAILED(styled->GetStyleName(held)) || !held.IsEmpty())
    return;
  KELIDftStyleManager* found = nullptr;
  KELDrwInitFromStdServices::GetStyleManagerFromCurrentView(&found);
  auto manager = KELIDftStyleManager_var::Adopt(found);
  if (!manager) return;
  KELListValKELUnicodeString types;
  styled->GetStyleTypes(types);
  for (const KELUnicodeString& type : types) {
    KELUnicodeString name;
    KELIDftStyle* style = nullptr;
    if (FAILED(hooks->GetCurrentStyleName(type, KELUnicodeString(), name)) || name.IsEmpty() ||
        FAILED(manager->GetStyle(name, type, &style)) || !style)
      continue;
    styled->ApplyStyle(KELIDftStyle_var::Adopt(style).get());
    return;
  }
}

// Writes the toolbar's text values into a text; answers 0, or E_FAIL when a row could not be
// applied (its header missing, its value unreadable, or neutral while styles decide).
HRESULT WriteText(KELIDrwTextProperties* text, unsigned char refresh, unsigned char withSymbol, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!text || text->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  const bool styleMode = manager->HasStyles() != 0;
  if (stored) TakeCreationStyle(text);
  HRESULT result = S_OK;
  // A row writes when its header is there, answers (exactly 0 when asked), and is enabled or
  // styles do not decide.
  auto apply = [&](const TextRow& row, bool exactly) {
    KELCommandHeader* header = manager->FindHeader(row.header.className, row.header.identifier);
    TextValue value;
    long status = header ? row.read(*header, stored, value) : E_FAIL;
    if (FAILED(status) || (exactly && status != 0) ||
        (styleMode && static_cast<KELDrwPropertiesHeader*>(header)->GetSensitivity() != KELSensEnabled)) {
      result = E_FAIL;
      return;
    }
    row.write(*text, value);
  };
  for (const TextRow& row : kTextRows) apply(row, false);
  if (withSymbol) {
    // The engineering symbol follows the same rule; an empty symbol or "None" writes nothing.
    auto* symbols = manager->FindHeader<KELDrwHeaderEngineeringSymbols>();
    KELUnicodeString symbol;
    long status = !symbols ? E_FAIL : stored ? symbols->GetStoredValue(symbol) : symbols->GetSelectedValue(symbol);
    if (!symbols || FAILED(status) || (styleMode && symbols->GetSensitivity() != KELSensEnabled)) {
      result = E_FAIL;
    } else if (!symbol.IsEmpty() && !(symbol == "None")) {
      WriteSymbol(*text, symbol);
    }
  }
  for (const TextRow& row : kTextGraphicRows) apply(row, true);
  if (refresh) result = text->Refresh(0);
  return result;
}

HRESULT WriteGraphic(KELVisPropertiesValues& values, int propertyType, bool stored);

// ---- the dimension values a creation command takes from the toolbar ----

// What the dimension's value holds that the toolbar writes: its main component's tolerance and
// the numerical format of its first display.
struct DimensionParts {
  KELVar<KELIDrwDimValue> value;
  KELVar<KELIDrwDimTolerance> tolerance;
  KELVar<KELIDrwDimToleranceAlphaNum> alpha;
  KELVar<KELIDrwDimNumericalDisplay> format;

  explicit DimensionParts(KELIDrwDimDimension& dimension) {
    KELIDrwDimValue* v = nullptr;
    if (FAILED(dimension.GetValue(&v)) || !v) return;
    value = KELVar<KELIDrwDimValue>::Adopt(v);
    KELVar<KELIDrwDimValueComponent> component = MainComponent(dimension);
    if (!component) return;
    KELIDrwDimTolerance* t = nullptr;
    if (SUCCEEDED(component->GetTolerance(&t)) && t) {
      tolerance = KELVar<KELIDrwDimTolerance>::Adopt(t);
      alpha = KELVar<KELIDrwDimToleranceAlphaNum>(t);
    }
    KELIDrwDimNumericalDisplay* d = nullptr;
    if (SUCCEEDED(component->GetNumericalDisplay(1, &d)) && d) format = KELVar<KELIDrwDimNumericalDisplay>::Adopt(d);
  }
};

// The deviations of the tolerance header, in the model's unit of the format's numerical display.
HRESULT WriteDeviations(KELDrwHeaderTolerance& header, KELIDrwDimTolerance& tolerance,
                        KELIDrwDimNumericalDisplay* format) {
  KELDrwDescription* description = nullptr;
  KELUnicodeString name;
  if (format && SUCCEEDED(format->GetDescriptionName(name)) && !name.IsEmpty())
    KELDrwPropertiesServices::GetDescription("NUMERICAL_DISPLAY", name, &description);
  const auto held = KELDrwDescription_var::Adopt(description);
  auto* display = dynamic_cast<KELDrwNumDispDescr*>(description);
  HRESULT result = S_OK;
  double upper = 0, lower = 0;
  if (FAILED(header.GetUpperDeviation(upper)) || FAILED(header.GetLowerDeviation(lower))) {
    result = E_FAIL;
  } else {
    if (display) {
      KELDrwPropertiesServices::ConvertNumDispToModel(display, upper);
      KELDrwPropertiesServices::ConvertNumDispToModel(display, lower);
    }
    tolerance.SetUpperDeviation(upper);
    tolerance.SetLowerDeviation(lower);
  }
  return result;
}

// One creation write into a dimension: what every step needs, and the result they share.
struct DimensionWrite {
  KELDrwPropTbManagerImpl& manager;
  KELIDrwDimDimension& dimension;
  const bool stored;
  const bool styleMode = manager.HasStyles() != 0;
  HRESULT result = S_OK;

  // A header is taken when it is there, answers, and is enabled or styles do not decide.
  bool Accepted(KELCommandHeader* header, long status) {
    auto* property = static_cast<KELDrwPropertiesHeader*>(header);
    bool ok = header && !FAILED(status) && (!styleMode || property->GetSensitivity() == KELSensEnabled);
    if (!ok) result = E_FAIL;
    return ok;
  }
  // Without the header the step fails.
  template <class H>
  H* Required() {
    H* header = manager.FindHeader<H>();
    if (!header) result = E_FAIL;
    return header;
  }
};

void WriteLineShape(DimensionWrite& w) {
  auto* line = w.Required<KELDrwHeaderDimLine>();
  if (!line) return;
  int shape = 0;
  long status = w.stored ? line->GetStoredValue(shape) : line->GetSelectedValue(shape);
  KELIDrwDimDimensionLine* found = nullptr;
  if (w.Accepted(line, status) && SUCCEEDED(w.dimension.GetDimensionLine(&found)) && found)
    KELIDrwDimDimensionLine_var::Adopt(found)->SetRepresentation(shape);
}

// The display header's length or angle name; the header may be missing.
void WriteDisplayNames(DimensionWrite& w) {
  auto* display = w.manager.FindHeader<KELDrwHeaderNumericalDisplay>();
  if (!display) return;
  auto numerical = KELVar<KELIDrwNumericalProperties>(&w.dimension);
  auto write = [&](int which, bool angle) {
    if (!numerical) return;
    KELUnicodeString name;
    long status = angle ? (w.stored ? display->GetStoredAngleValue(name) : display->GetSelectedAngleValue(name))
                        : (w.stored ? display->GetStoredLengthValue(name) : display->GetSelectedLengthValue(name));
    if (FAILED(status)) w.result = E_FAIL;
    else numerical->SetDisplayDescriptionName(which, name);
  };
  int code = 0;
  w.dimension.GetDimType(code);
  if (code == 14) {
    // A chamfer shows a length and an angle in the order of its representation.
    int representation = 2;
    if (auto chamfer = KELVar<KELIDftDimChamfer>(&w.dimension)) chamfer->GetRepresentation(representation);
    write(1, representation == 4);
    write(2, representation == 3);
  } else {
    write(1, code == 4 || code == 15);
  }
}

void WritePrecision(DimensionWrite& w) {
  auto* precision = w.Required<KELDrwHeaderPrecision>();
  if (!precision) return;
  double value = 0.1;
  long status = w.stored ? precision->GetStoredValue(value) : precision->GetSelectedValue(value);
  if (w.Accepted(precision, status))
    if (auto numerical = KELVar<KELIDrwNumericalProperties>(&w.dimension))
      KELDrwHeaderPrecision::WritePrecision(*numerical, value);
}

// A fit brings its deviations for the dimension's size (twice a half dimension's value).
void WriteFitDeviations(DimensionWrite& w, KELDrwHeaderTolerance& header, const DimensionParts& parts) {
  double nominal = 0;
  int half = 0;
  if (parts.value) parts.value->GetModelValue(nominal);
  if (SUCCEEDED(w.dimension.GetHalfDimension(half)) && half == 1) nominal *= 2;
  double upper = 0, lower = 0;
  KELUnicodeString first;
  if (SUCCEEDED(header.GetFirstFit(first)) &&
      KELDrwPropertiesServices::GetToleranceNumFromAlpha(nominal, first, upper, lower) >= 0) {
    parts.tolerance->SetUpperDeviation(upper);
    parts.tolerance->SetLowerDeviation(lower);
  }
}

void WriteFits(KELDrwHeaderTolerance& header, const DimensionParts& parts) {
  KELUnicodeString first, second;
  if (parts.alpha && SUCCEEDED(header.GetFirstFit(first)) && SUCCEEDED(header.GetSecondFit(second))) {
    parts.alpha->SetFirstFit(first);
    parts.alpha->SetSecondFit(second);
  }
}

// The tolerance's values, by the kind of line the description header has selected.
void WriteToleranceValues(DimensionWrite& w, KELDrwHeaderToleranceDescription& description,
                          KELDrwHeaderTolerance& tolerance, const DimensionParts& parts) {
  switch (description.GetSelectedLineType()) {
    case 1:
    case 2:
      if (FAILED(WriteDeviations(tolerance, *parts.tolerance, parts.format.get()))) w.result = E_FAIL;
      break;
    case 4:
      WriteFitDeviations(w, tolerance, parts);
      WriteFits(tolerance, parts);
      break;
    case 3:
    case 5: WriteFits(tolerance, parts); break;
    default: break;
  }
}

void WriteTolerance(DimensionWrite& w, const DimensionParts& parts) {
  auto* description = w.manager.FindHeader<KELDrwHeaderToleranceDescription>();
  auto* tolerance = w.manager.FindHeader<KELDrwHeaderTolerance>();
  KELUnicodeString name;
  long status = !description ? E_FAIL
                : w.stored   ? description->GetStoredValue(name)
                             : description->GetSelectedValue(name);
  if (w.Accepted(description, status) && parts.tolerance) parts.tolerance->SetDescriptionName(name);
  if (description && tolerance && parts.tolerance && (!w.styleMode || tolerance->GetSensitivity() == KELSensEnabled))
    WriteToleranceValues(w, *description, *tolerance, parts);
}

// The dimension's lines take the toolbar's colour; its thickness only while styles decide.
void WriteDimensionLines(DimensionWrite& w) {
  auto lines = KELVar<KELIVisProperties>(&w.dimension);
  KELVisPropertiesValues values;
  if (lines && SUCCEEDED(WriteGraphic(values, KELVisPropertyColor, w.stored)) &&
      SUCCEEDED(WriteGraphic(values, KELVisPropertyWidth, w.stored))) {
    lines->SetPropertiesAtt(values, KELVisPropertyColor, KELVisGeomLine);
    if (w.styleMode) lines->SetPropertiesAtt(values, KELVisPropertyWidth, KELVisGeomLine);
  } else {
    w.result = E_FAIL;
  }
}

HRESULT WriteDimension(KELIDrwDimDimension* dimension, unsigned char refresh, unsigned char withTolerance,
                       bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!dimension || dimension->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  if (stored) TakeCreationStyle(dimension);
  DimensionWrite w{*manager, *dimension, stored};
  // Read before any step writes: the tolerance and the format are those the dimension had.
  const DimensionParts parts(*dimension);
  WriteLineShape(w);
  WriteDisplayNames(w);
  WritePrecision(w);
  if (withTolerance) WriteTolerance(w, parts);
  WriteDimensionLines(w);
  if (refresh) {
    auto properties = KELVar<KELIDrwProperties>(dimension);
    return properties ? properties->Refresh(0) : E_FAIL;
  }
  return w.result;
}

// ---- the graphic values a creation command takes from the toolbar ----

// One graphic property of the toolbar: the property types it answers to, where its value goes in
// a value set, and its header's value when the header is enabled and answers 0.
struct GraphicRow {
  int propertyType;
  bool (*value)(KELDrwPropTbManagerImpl& manager, bool stored, KELVisPropertiesValues& v, HRESULT& set);
};

template <class H>
H* EnabledGraphicHeader(KELDrwPropTbManagerImpl& manager) {
  auto* header = manager.FindHeader<H>();
  return header && header->GetSensitivity() == KELSensEnabled ? header : nullptr;
}

// A row of one number (thickness, line type, point type): its enabled header's value, set by put.
template <class H, class Put>
bool NumberRow(KELDrwPropTbManagerImpl& m, bool stored, HRESULT& set, Put put) {
  auto* h = EnabledGraphicHeader<H>(m);
  unsigned int n = 0;
  if (!h || (stored ? h->GetStoredValue(&n) : h->GetSelectedValue(&n)) != 0) return false;
  set = put(n);
  return true;
}

const GraphicRow kGraphicRows[] = {
    {0,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       auto* h = EnabledGraphicHeader<KELDrwHeaderColorR11>(m);
       unsigned int r = 255, g = 255, b = 255, a = 255;
       if (!h || (stored ? h->GetStoredValue(&r, &g, &b, &a) : h->GetSelectedValue(&r, &g, &b, &a)) != 0) return false;
       set = v.SetColor(r, g, b, 0);
       return true;
     }},
    {4,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       return NumberRow<KELDrwHeaderThicknessR11>(m, stored, set, [&](unsigned int n) { return v.SetWidth(n, 0); });
     }},
    {3,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       return NumberRow<KELDrwHeaderLineTypeR11>(m, stored, set, [&](unsigned int n) { return v.SetLineType(n, 0); });
     }},
    {2,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       return NumberRow<KELDrwHeaderSymbol>(m, stored, set, [&](unsigned int n) { return v.SetSymbol(n); });
     }},
};

bool Covers(int asked, int row) { return asked == row || asked == 11; }

HRESULT WriteGraphic(KELVisPropertiesValues& values, int propertyType, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  const HRESULT toolbox = KELDrwGraphPropTbToolbox::GetToolbarValues(values, static_cast<unsigned>(propertyType));
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return toolbox;
  for (const GraphicRow& row : kGraphicRows) {
    HRESULT set = S_OK;
    if (Covers(propertyType, row.propertyType) && row.value(*manager, stored, values, set) && FAILED(set))
      return E_FAIL;
  }
  return S_OK;
}

HRESULT WriteGraphicObject(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                           unsigned char dispatch, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!object || object->IsNull()) return E_INVALIDARG;
  if (stored) TakeCreationStyle(object);
  HRESULT result = KELDrwGraphPropTbToolbox::ApplyToolbarValues(object, geomType, propertyType, false);
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return result;
  result = S_OK;
  KELVisPropertiesValues values;
  for (const GraphicRow& row : kGraphicRows) {
    HRESULT set = S_OK;
    if (!Covers(static_cast<int>(propertyType), row.propertyType) || !row.value(*manager, stored, values, set))
      continue;
    const int geom = static_cast<int>(geomType);
    bool written = SUCCEEDED(set) && SUCCEEDED(object->SetPropertiesAtt(values, row.propertyType, geom, 0, 0));
    // What the object holds takes its colour too.
    if (written && row.propertyType == KELVisPropertyColor)
      written = SUCCEEDED(object->SetHeldPropertiesAtt(values, row.propertyType, geom, 0, 0));
    if (!written) result = E_FAIL;
  }
  if (dispatch)
    result = KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, static_cast<int>(geomType),
                                                                  static_cast<int>(propertyType), values);
  return result;
}

// ---- the pattern a creation command takes from the toolbar ----

KELDrwHeaderPattern* PatternHeader(KELDrwPropTbManagerImpl* manager) {
  return manager ? manager->FindHeader<KELDrwHeaderPattern>() : nullptr;
}

// The pattern object takes the pattern the enabled header shows (or keeps for new objects).
HRESULT WriteFill(KELIDrwPattern* pattern, unsigned char refresh, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!pattern || pattern->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  KELDrwHeaderPattern* header = PatternHeader(manager);
  if (!header || header->GetSensitivity() != KELSensEnabled) return E_FAIL;
  KELPatternVisu* description = nullptr;
  if (FAILED(stored ? header->GetStoredValue(&description) : header->GetSelectedValue(&description)) || !description)
    return E_FAIL;
  const std::unique_ptr<KELPatternVisu> owned(description);
  HRESULT result = pattern->SetPatternVisu(description);
  if (refresh) {
    auto properties = KELVar<KELIDrwProperties>(pattern);
    result = properties ? properties->Refresh(0) : E_FAIL;
  }
  return result;
}

}  // namespace

bool KELDrwCreationValues::Refused() {
  return (KELFrmAutomation::IsScriptFromDocument() || KELFrmAutomation::IsMacroPlayerOn()) &&
         !KELFrmAutomation::IsMacroRecorderOn();
}

HRESULT KELDrwCreationValues::ApplyText(KELIDrwTextProperties* text, unsigned char refresh, unsigned char withSymbol,
                                        bool stored) {
  return WriteText(text, refresh, withSymbol, stored);
}
HRESULT KELDrwCreationValues::ApplyDimension(KELIDrwDimDimension* dimension, unsigned char refresh,
                                             unsigned char withTolerance, bool stored) {
  return WriteDimension(dimension, refresh, withTolerance, stored);
}
HRESULT KELDrwCreationValues::FillGraphic(KELVisPropertiesValues& values, int propertyType, bool stored) {
  return WriteGraphic(values, propertyType, stored);
}
HRESULT KELDrwCreationValues::ApplyGraphic(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                                           unsigned char dispatch, bool stored) {
  return WriteGraphicObject(object, geomType, propertyType, dispatch, stored);
}
HRESULT KELDrwCreationValues::ApplyPattern(KELIDrwPattern* pattern, unsigned char refresh, bool stored) {
  return WriteFill(pattern, refresh, stored);
}

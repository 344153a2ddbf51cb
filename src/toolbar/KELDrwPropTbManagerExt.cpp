#include "KELDrwPropTbManagerExt.h"

#include <memory>

#include "KELCommandHeader.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwDraftingSettingCtrl.h"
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
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmAutomation.h"
#include "KELFrmEditor.h"
#include "KELIAnnotationStandard.h"
#include "KELIDrwPlacement.h"
#include "KELKindCast.h"
#include "KELPatternVisu.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerExt, KELBaseUnknown, KELClassKind::DataExtension, "DraftingUI",
                       "KELFrmEditor");
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerExt(
    KELDrwPropTbManagerExt::MetaObject(), &KELMakeExtension<KELDrwPropTbManagerExt>,
    {KELIDrwPropTBManager::ClassId()});

namespace {
// A script started from a document, or a macro replay, may not drive the toolbars unless the
// macro recorder is on.
bool Refused() {
  return (KELFrmAutomation::IsScriptFromDocument() || KELFrmAutomation::IsMacroPlayerOn()) &&
         !KELFrmAutomation::IsMacroRecorderOn();
}

KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }

// The manager when a command may drive its work list: none without a manager or while it follows
// the selection.
KELDrwPropTbManagerImpl* DrivenManager() {
  KELDrwPropTbManagerImpl* manager = Manager();
  int following = 0;
  if (manager) manager->GetFollowingSelection(following);
  return following ? nullptr : manager;
}

// The style header, only while a manager runs.
KELDrwStyleHeaderHooks* StyleHeader(KELDrwPropTbManagerImpl* manager) {
  return manager ? KELDrwStyleHeaderHooks::Find() : nullptr;
}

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
    {kHeaderName<KELDrwHeaderThicknessR11>,
     &ReadNumber<KELDrwHeaderThicknessR11>,
     [](KELIDrwTextProperties& t, const TextValue& v) {
       t.SetFrameThickness(v.number);
       t.SetShapesThickness(v.number);
     }},
    {kHeaderName<KELDrwHeaderLineTypeR11>,
     &ReadNumber<KELDrwHeaderLineTypeR11>,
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

// Writes the toolbar's text values into a text; answers 0, or E_FAIL when a row could not be
// applied (its header missing, its value unreadable, or neutral while styles decide).
HRESULT ApplyText(KELIDrwTextProperties* text, unsigned char refresh, unsigned char withSymbol, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!text || text->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  const bool styleMode = manager->HasStyles() != 0;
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

HRESULT FillGraphic(KELVisPropertiesValues& values, int propertyType, bool stored);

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
HRESULT WriteDeviations(KELDrwHeaderTolerance& header, KELIDrwDimTolerance& tolerance, KELIDrwDimNumericalDisplay* format) {
  KELDrwDescription* description = nullptr;
  KELUnicodeString name;
  if (format && SUCCEEDED(format->GetDescriptionName(name)) && !name.IsEmpty())
    KELDrwPropertiesServices::GetDescription("NUMERICAL_DISPLAY", name, &description);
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
  if (description) description->Release();
  return result;
}

HRESULT ApplyDimension(KELIDrwDimDimension* dimension, unsigned char refresh, unsigned char withTolerance, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!dimension || dimension->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  const bool styleMode = manager->HasStyles() != 0;
  HRESULT result = S_OK;
  // A header is taken when it is there, answers, and is enabled or styles do not decide.
  auto accepted = [&](KELCommandHeader* header, long status) {
    auto* property = static_cast<KELDrwPropertiesHeader*>(header);
    bool ok = header && !FAILED(status) && (!styleMode || property->GetSensitivity() == KELSensEnabled);
    if (!ok) result = E_FAIL;
    return ok;
  };
  DimensionParts parts(*dimension);

  if (auto* line = manager->FindHeader<KELDrwHeaderDimLine>()) {
    int shape = 0;
    long status = stored ? line->GetStoredValue(shape) : line->GetSelectedValue(shape);
    KELIDrwDimDimensionLine* found = nullptr;
    if (accepted(line, status) && SUCCEEDED(dimension->GetDimensionLine(&found)) && found)
      KELIDrwDimDimensionLine_var::Adopt(found)->SetRepresentation(shape);
  } else {
    result = E_FAIL;
  }

  if (auto* display = manager->FindHeader<KELDrwHeaderNumericalDisplay>()) {
    auto name = [&](bool angle, KELUnicodeString& out) {
      long status = angle ? (stored ? display->GetStoredAngleValue(out) : display->GetSelectedAngleValue(out))
                          : (stored ? display->GetStoredLengthValue(out) : display->GetSelectedLengthValue(out));
      if (FAILED(status)) result = E_FAIL;
      return !FAILED(status);
    };
    auto numerical = KELVar<KELIDrwNumericalProperties>(dimension);
    auto write = [&](int which, bool angle) {
      KELUnicodeString n;
      if (numerical && name(angle, n)) numerical->SetDisplayDescriptionName(which, n);
    };
    int code = 0;
    dimension->GetDimType(code);
    if (code == 14) {
      // A chamfer shows a length and an angle in the order of its representation.
      int representation = 2;
      if (auto chamfer = KELVar<KELIDftDimChamfer>(dimension)) chamfer->GetRepresentation(representation);
      write(1, representation == 4);
      write(2, representation == 3);
    } else {
      write(1, code == 4 || code == 15);
    }
  }

  if (auto* precision =
          manager->FindHeader<KELDrwHeaderPrecision>()) {
    double value = 0.1;
    long status = stored ? precision->GetStoredValue(value) : precision->GetSelectedValue(value);
    if (accepted(precision, status))
      if (auto numerical = KELVar<KELIDrwNumericalProperties>(dimension))
        KELDrwHeaderPrecision::WritePrecision(*numerical, value);
  } else {
    result = E_FAIL;
  }

  if (withTolerance) {
    auto* description = manager->FindHeader<KELDrwHeaderToleranceDescription>();
    auto* tolerance = manager->FindHeader<KELDrwHeaderTolerance>();
    KELUnicodeString name;
    long status = !description ? E_FAIL : stored ? description->GetStoredValue(name) : description->GetSelectedValue(name);
    if (accepted(description, status) && parts.tolerance) parts.tolerance->SetDescriptionName(name);
    if (description && tolerance && parts.tolerance &&
        (!styleMode || tolerance->GetSensitivity() == KELSensEnabled)) {
      KELUnicodeString first, second;
      switch (description->GetSelectedLineType()) {
        case 1:
        case 2:
          if (FAILED(WriteDeviations(*tolerance, *parts.tolerance, parts.format.get()))) result = E_FAIL;
          break;
        case 4: {
          double nominal = 0;
          int half = 0;
          if (parts.value) parts.value->GetModelValue(nominal);
          if (SUCCEEDED(dimension->GetHalfDimension(half)) && half == 1) nominal *= 2;
          double upper = 0, lower = 0;
          if (SUCCEEDED(tolerance->GetFirstFit(first)) &&
              KELDrwPropertiesServices::GetToleranceNumFromAlpha(nominal, first, upper, lower) >= 0) {
            parts.tolerance->SetUpperDeviation(upper);
            parts.tolerance->SetLowerDeviation(lower);
          }
          [[fallthrough]];
        }
        case 3:
        case 5:
          if (parts.alpha && SUCCEEDED(tolerance->GetFirstFit(first)) && SUCCEEDED(tolerance->GetSecondFit(second))) {
            parts.alpha->SetFirstFit(first);
            parts.alpha->SetSecondFit(second);
          }
          break;
        default: break;
      }
    }
  }

  // The dimension's lines take the toolbar's colour; its thickness only while styles decide.
  auto lines = KELVar<KELIVisProperties>(dimension);
  KELVisPropertiesValues values;
  if (lines && SUCCEEDED(FillGraphic(values, KELVisPropertyColor, stored)) &&
      SUCCEEDED(FillGraphic(values, KELVisPropertyWidth, stored))) {
    lines->SetPropertiesAtt(values, KELVisPropertyColor, KELVisGeomLine);
    if (styleMode) lines->SetPropertiesAtt(values, KELVisPropertyWidth, KELVisGeomLine);
  } else {
    result = E_FAIL;
  }

  if (refresh) {
    auto properties = KELVar<KELIDrwProperties>(dimension);
    result = properties ? properties->Refresh(0) : E_FAIL;
  }
  return result;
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
       auto* h = EnabledGraphicHeader<KELDrwHeaderThicknessR11>(m);
       unsigned int index = 0;
       if (!h || (stored ? h->GetStoredValue(&index) : h->GetSelectedValue(&index)) != 0) return false;
       set = v.SetWidth(index, 0);
       return true;
     }},
    {3,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       auto* h = EnabledGraphicHeader<KELDrwHeaderLineTypeR11>(m);
       unsigned int type = 0;
       if (!h || (stored ? h->GetStoredValue(&type) : h->GetSelectedValue(&type)) != 0) return false;
       set = v.SetLineType(type, 0);
       return true;
     }},
    {2,
     [](KELDrwPropTbManagerImpl& m, bool stored, KELVisPropertiesValues& v, HRESULT& set) {
       auto* h = EnabledGraphicHeader<KELDrwHeaderSymbol>(m);
       unsigned int type = 0;
       if (!h || (stored ? h->GetStoredValue(&type) : h->GetSelectedValue(&type)) != 0) return false;
       set = v.SetSymbol(type);
       return true;
     }},
};

bool Covers(int asked, int row) { return asked == row || asked == 11; }

HRESULT FillGraphic(KELVisPropertiesValues& values, int propertyType, bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  const HRESULT toolbox = KELDrwGraphPropTbToolbox::GetToolbarValues(values, static_cast<unsigned>(propertyType));
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return toolbox;
  for (const GraphicRow& row : kGraphicRows) {
    HRESULT set = S_OK;
    if (Covers(propertyType, row.propertyType) && row.value(*manager, stored, values, set) && FAILED(set)) return E_FAIL;
  }
  return S_OK;
}

HRESULT ApplyGraphic(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType, unsigned char dispatch,
                     bool stored) {
  if (Refused()) return E_ACCESSDENIED;
  if (!object || object->IsNull()) return E_INVALIDARG;
  HRESULT result = KELDrwGraphPropTbToolbox::ApplyToolbarValues(object, geomType, propertyType, false);
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return result;
  result = S_OK;
  KELVisPropertiesValues values;
  for (const GraphicRow& row : kGraphicRows) {
    HRESULT set = S_OK;
    if (!Covers(static_cast<int>(propertyType), row.propertyType) || !row.value(*manager, stored, values, set)) continue;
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
HRESULT ApplyFill(KELIDrwPattern* pattern, unsigned char refresh, bool stored) {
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

// The object's interface for the Apply... operations that take any object.
template <class I, class F>
HRESULT WithInterface(KELBaseUnknown* object, F apply) {
  if (Refused()) return E_ACCESSDENIED;
  if (!object || object->IsNull()) return E_INVALIDARG;
  auto typed = KELVar<I>(object);
  return typed ? apply(typed.get()) : E_FAIL;
}
}  // namespace

KELDrwPropTbManagerExt::KELDrwPropTbManagerExt() = default;
KELDrwPropTbManagerExt::~KELDrwPropTbManagerExt() = default;

// ---- style header entries ----

HRESULT KELDrwPropTbManagerExt::RestrictStylesToTypeAndNames(const KELUnicodeString& type,
                                                             const KELListValKELUnicodeString& names,
                                                             const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  if (!style) return E_FAIL;
  style->RestrictStylesToTypeAndNames(type, names, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToTypes(const KELListValKELUnicodeString& types,
                                                      const KELUnicodeString& name, const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  if (!style) return E_FAIL;
  style->RestrictStylesToTypes(types, name, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                                                     const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->RestrictStylesToType(type, name, force) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetSelectedStyle(type, name) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetCurrentStyleName(const KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetCurrentStyleName(type, KELUnicodeString(), name) : E_FAIL;
}

unsigned char KELDrwPropTbManagerExt::IsCreationWithoutStyle() {
  if (Refused()) return 0;
  if (KELDrwPropTbManagerImpl* manager = Manager()) {
    KELDrwStyleHeaderHooks* style = StyleHeader(manager);
    return style ? style->IsCreationWithoutStyle() : 0;
  }
  // Without toolbars, where the host's graphic-properties toolbar stands in for them, the user's
  // drafting option decides.
  if (!KELDrwGraphPropTbToolbox::GetManager()) return 0;
  KELSettingRepository* options = KELSettingRepository::GetRepository(KELDrwDraftingOptions);
  if (!options) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return 1;
  }
  int fromStyles = 0;
  options->ReadAttr(KELDrwUseStyleCreateObjectsSetting, &fromStyles, 1);
  return fromStyles == 0 ? 1 : 0;
}

unsigned char KELDrwPropTbManagerExt::IsUserDefaultMode() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->IsUserDefaultMode() : 0;
}

unsigned char KELDrwPropTbManagerExt::UsesStyleForCreation() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? !style->IsCreationWithoutStyle() : 1;
}

// ---- values applied to new objects: they need the value headers, which are served later ----

HRESULT KELDrwPropTbManagerExt::ApplyTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                      unsigned char withSymbol) {
  return ApplyText(text, refresh, withSymbol, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                    unsigned char withSymbol) {
  return WithInterface<KELIDrwTextProperties>(object, [&](KELIDrwTextProperties* t) { return ApplyTextPropertiesTo(t, refresh, withSymbol); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                            unsigned char withSymbol) {
  return ApplyText(text, refresh, withSymbol, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                          unsigned char withSymbol) {
  return WithInterface<KELIDrwTextProperties>(object, [&](KELIDrwTextProperties* t) { return ApplyStoredTextPropertiesTo(t, refresh, withSymbol); });
}
HRESULT KELDrwPropTbManagerExt::ApplyDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                                     unsigned char withTolerance) {
  return ApplyDimension(dimension, refresh, withTolerance, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyDimProperties(KELBaseUnknown* object, unsigned char refresh,
                                                   unsigned char withTolerance) {
  return WithInterface<KELIDrwDimDimension>(
      object, [&](KELIDrwDimDimension* d) { return ApplyDimPropertiesTo(d, refresh, withTolerance); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                                           unsigned char withTolerance) {
  return ApplyDimension(dimension, refresh, withTolerance, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimProperties(KELBaseUnknown* object, unsigned char refresh,
                                                         unsigned char withTolerance) {
  return WithInterface<KELIDrwDimDimension>(
      object, [&](KELIDrwDimDimension* d) { return ApplyStoredDimPropertiesTo(d, refresh, withTolerance); });
}
HRESULT KELDrwPropTbManagerExt::GetPatternIndex(unsigned int& index) {
  index = 0;
  if (Refused()) return E_ACCESSDENIED;
  KELDrwHeaderPattern* header = PatternHeader(Manager());
  KELPatternVisu* pattern = nullptr;
  if (!header || FAILED(header->GetSelectedValue(&pattern)) || !pattern) return E_FAIL;
  const std::unique_ptr<KELPatternVisu> owned(pattern);
  index = pattern->GetIndex();
  return S_OK;
}
HRESULT KELDrwPropTbManagerExt::ApplyPatternTo(KELIDrwPattern* pattern, unsigned char refresh) {
  return ApplyFill(pattern, refresh, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyPattern(KELBaseUnknown* object, unsigned char refresh) {
  return WithInterface<KELIDrwPattern>(object, [&](KELIDrwPattern* p) { return ApplyPatternTo(p, refresh); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPatternTo(KELIDrwPattern* pattern, unsigned char refresh) {
  return ApplyFill(pattern, refresh, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPattern(KELBaseUnknown* object, unsigned char refresh) {
  return WithInterface<KELIDrwPattern>(object, [&](KELIDrwPattern* p) { return ApplyStoredPatternTo(p, refresh); });
}
HRESULT KELDrwPropTbManagerExt::ApplyVisPropertiesTo(KELIVisProperties* object, unsigned int geomType,
                                                     unsigned int propertyType, unsigned char dispatch) {
  return ApplyGraphic(object, geomType, propertyType, dispatch, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyVisProperties(KELBaseUnknown* object, unsigned int geomType,
                                                   unsigned int propertyType, unsigned char dispatch) {
  return WithInterface<KELIVisProperties>(
      object, [&](KELIVisProperties* v) { return ApplyVisPropertiesTo(v, geomType, propertyType, dispatch); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisPropertiesTo(KELIVisProperties* object, unsigned int geomType,
                                                           unsigned int propertyType, unsigned char dispatch) {
  return ApplyGraphic(object, geomType, propertyType, dispatch, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisProperties(KELBaseUnknown* object, unsigned int geomType,
                                                         unsigned int propertyType, unsigned char dispatch) {
  return WithInterface<KELIVisProperties>(
      object, [&](KELIVisProperties* v) { return ApplyStoredVisPropertiesTo(v, geomType, propertyType, dispatch); });
}
HRESULT KELDrwPropTbManagerExt::FillVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) {
  return FillGraphic(values, propertyType, false);
}
HRESULT KELDrwPropTbManagerExt::FillStoredVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) {
  return FillGraphic(values, propertyType, true);
}
HRESULT KELDrwPropTbManagerExt::GetPrecision(double& precision) {
  precision = 0;
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  auto* header = manager ? manager->FindHeader<KELDrwHeaderPrecision>()
                         : nullptr;
  if (!header) return E_FAIL;
  double value = 0;
  if (FAILED(header->GetSelectedValue(value))) return E_FAIL;
  precision = value;
  return S_OK;
}

// ---- driving the manager ----

HRESULT KELDrwPropTbManagerExt::FollowSelection(int follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->FollowSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetFollowingSelection(int& follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->GetFollowingSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::Refresh(int kind) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  if (kind == 1 || kind == 2)
    if (KELDrwStyleHeaderHooks* style = StyleHeader(manager)) style->ReloadCurrentStyle();
  manager->RefreshHeaders(kind);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::SetUndoSuppression(int suppress) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->SetUndoSuppression(suppress) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetUndoSuppression(int& suppress) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->GetUndoSuppression(suppress) : E_FAIL;
}

namespace {
KELFrmEditor* EditorOf(KELBaseUnknown* extension) { return dynamic_cast<KELFrmEditor*>(extension->GetImpl()); }
}  // namespace

// The host's graphic-properties toolbar shows a command's objects as well (it answers only while
// the drafting graphic toolbar is not shown); a null or null-reporting object is handed to neither.
HRESULT KELDrwPropTbManagerExt::ClearObjects() {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwGraphPropTbToolbox::Empty();
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->ClearObjects() : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::AddObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  if (object && !object->IsNull()) KELDrwGraphPropTbToolbox::AddElement(EditorOf(this), object, refresh != 0);
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->AddObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::RemoveObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  // Taken back from the host toolbar whatever the manager does, as AddObject handed it over.
  if (object && !object->IsNull()) KELDrwGraphPropTbToolbox::RemoveElement(EditorOf(this), object, refresh != 0);
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->RemoveObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties(KELIDrwTextProperties** text) {
  if (Refused()) return E_ACCESSDENIED;
  if (!text) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *text = nullptr;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  void* out = nullptr;
  if (FAILED(manager->QueryInterface(KELIDrwTextProperties::ClassId(), &out))) return E_FAIL;
  *text = static_cast<KELIDrwTextProperties*>(out);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties2(KELIDrwTextProperties** text) { return GetTextProperties(text); }

HRESULT KELDrwPropTbManagerExt::GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetPointGraphicProperties(KELIPointGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}

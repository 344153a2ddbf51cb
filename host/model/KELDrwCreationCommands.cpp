#include "KELDrwCreationCommands.h"

#include "KELDocument.h"
#include "KELFrmEditor.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwPropTBManager.h"
#include "KELPatternVisu.h"
#include "KELUndo.h"

namespace {
// A new shape's area fill takes the toolbar's creation pattern: the pattern its style gave it, or
// else a new pattern of its drawing, which the shape keeps only when the toolbar gave it one.
HRESULT ApplyStoredFill(KELIDrwPropTBManager& toolbars, KELDrwElement& shape) {
  KELIDrwPatternProperties_var fill(shape.AsUnknown());
  if (!fill) return E_FAIL;
  KELBaseUnknown* given = nullptr;
  fill->GetPattern(&given);
  // Adopt takes over the reference GetPattern handed out, so it is released on either path. A
  // pattern already present is changed in place and no new one is made.
  if (auto styled = KELBaseUnknown_var::Adopt(given)) return toolbars.ApplyStoredPattern(styled.get(), 0);
  KELBaseUnknown* made = nullptr;
  fill->GetFactory(&made);
  KELIDrwFactory_var factory(KELBaseUnknown_var::Adopt(made).get());
  KELIDrwPattern* raw = nullptr;
  const KELSolidPattern placeholder(255, 255, 255);
  if (!factory || FAILED(factory->CreatePattern(&placeholder, &raw)) || !raw) return E_FAIL;
  auto pattern = KELIDrwPattern_var::Adopt(raw);
  HRESULT s = fill->SetPattern(pattern.get());
  if (FAILED(s)) return s;
  s = toolbars.ApplyStoredPattern(pattern.get(), 0);
  // The placeholder had to be set before the toolbar could fill it, so a refusal takes it off
  // again; otherwise the shape would stay filled with plain white (255, 255, 255).
  if (FAILED(s)) fill->SetPattern(nullptr);
  return s;
}

// The values each kind takes from the toolbars, answering the first failure (or 0).
HRESULT ApplyToolbarValues(KELIDrwPropTBManager& toolbars, KELDrwElement& e) {
  KELBaseUnknown* object = e.AsUnknown();
  switch (e.GetKind()) {
    case KELDrwElementKind::Text: return toolbars.ApplyStoredTextProperties(object, 1, 1);
    case KELDrwElementKind::Dimension: return toolbars.ApplyStoredDimProperties(object, 1, 1);
    case KELDrwElementKind::Curve: return toolbars.ApplyStoredVisProperties(object, 3, 11, 1);
    case KELDrwElementKind::Point: return toolbars.ApplyStoredVisProperties(object, 4, 11, 1);
    case KELDrwElementKind::Shape: {
      HRESULT lines = toolbars.ApplyStoredVisProperties(object, 3, 11, 1);
      HRESULT fill = ApplyStoredFill(toolbars, e);
      return FAILED(lines) ? lines : fill;
    }
    default: return E_INVALIDARG;
  }
}

// Where new objects are made from styles, the new object first takes the current style of the
// first of its style types that has one; the toolbar's values follow for what the style leaves.
HRESULT ApplyCurrentStyle(KELIDrwPropTBManager& toolbars, KELDocument& document, KELDrwElement& e) {
  // S_FALSE is a success code: having no style to apply is normal, and Create must not report it
  // as a failure.
  if (!toolbars.UsesStyleForCreation()) return S_FALSE;
  KELIDftElementWithStyle_var styled(e.AsUnknown());
  KELIDftStyleManager_var styles(document.GetStandard());
  if (!styled || !styles) return S_FALSE;
  KELListValKELUnicodeString types;
  styled->GetStyleTypes(types);
  for (const KELUnicodeString& type : types) {
    KELUnicodeString name;
    KELIDftStyle* style = nullptr;
    if (FAILED(toolbars.GetCurrentStyleName(type, name)) || name.IsEmpty() ||
        FAILED(styles->GetStyle(name, type, &style)) || !style)
      continue;
    HRESULT applied = styled->ApplyStyle(style);
    style->Release();
    // The first style found ends the search, even if applying it fails; later types are not tried.
    return applied;
  }
  return S_FALSE;
}

// A new dimension writes its value as its standard's default display of its kind, as the
// standard file names it; its style and the toolbar may then give it another.
void TakeStandardDisplay(KELDocument& document, KELDrwElement& dimension) {
  KELIDftStandard* standard = document.GetStandard();
  KELIDrwDimDimension_var measured(dimension.AsUnknown());
  KELIDrwNumericalProperties_var numerical(dimension.AsUnknown());
  if (!standard || !measured || !numerical) return;
  int code = 0;
  measured->GetDimType(code);
  const bool angle = code == 4 || code == 21;
  KELUnicodeString name;
  if (SUCCEEDED(standard->GetSettingValue(
          angle ? "General.DefaultNumericalFormatAngle" : "General.DefaultNumericalFormatLength", 1, name)) &&
      !name.IsEmpty())
    numerical->SetDisplayDescriptionName(KELDrwDimMainDisplay, name);
}

const char* KindName(KELDrwElementKind kind) {
  switch (kind) {
    case KELDrwElementKind::Text: return "Text";
    case KELDrwElementKind::Dimension: return "Dimension";
    case KELDrwElementKind::Curve: return "Curve";
    case KELDrwElementKind::Point: return "Point";
    case KELDrwElementKind::Shape: return "Shape";
    default: return nullptr;
  }
}
}  // namespace

std::string KELDrwCreationCommands::StepName(KELDrwElementKind kind) {
  const char* name = KindName(kind);
  return name ? std::string("Create ") + name : std::string();
}

KELDrwCreationCommands::Result KELDrwCreationCommands::Create(KELFrmEditor* editor, KELDrwElementKind kind,
                                                              const KELString& name, Toolbars toolbars) {
  Result result;
  auto* document = editor ? dynamic_cast<KELDocument*>(editor->GetDocument()) : nullptr;
  if (!document || !KindName(kind)) return result;
  result.element = document->CreateElementAsUser(kind, name);
  if (kind == KELDrwElementKind::Dimension) TakeStandardDisplay(*document, *result.element);
  KELIDrwPropTBManager_var automation(static_cast<KELBaseUnknown*>(editor));
  if (automation) {
    if (toolbars == Toolbars::OwnObject) {
      automation->FollowSelection(0);
      automation->AddObject(result.element->AsUnknown(), 1);
    }
    const HRESULT styled = ApplyCurrentStyle(*automation, *document, *result.element);
    result.applied = ApplyToolbarValues(*automation, *result.element);
    if (FAILED(styled)) result.applied = styled;
    if (toolbars == Toolbars::OwnObject) {
      automation->ClearObjects();
      automation->FollowSelection(1);
    }
  }
  const std::string step = StepName(kind);
  KELUndoStack::Get().CloseStep(step, step);
  return result;
}

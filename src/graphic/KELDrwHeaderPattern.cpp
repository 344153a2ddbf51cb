#include "KELDrwHeaderPattern.h"

#include <memory>
#include <numbers>
#include <utility>

#include "KEL2DBagRep.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDftEditorToolbox.h"
#include "KELDftModelToolbox.h"
#include "KELDftPatternToolBox.h"
#include "KELDrwCommonValue.h"
#include "KELDrwPatternChooserCmd.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELIDrwPattern.h"
#include "KELIDrwPlacement.h"
#include "KELPatternCell.h"
#include "KELPatternVisu.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderPattern, KELDrwGraphicChooserHeader);

namespace {
using Owned = std::unique_ptr<KELPatternVisu>;

KELPatternVisu* CloneOf(const KELPatternVisu* p) { return p ? p->Clone() : nullptr; }

// A single hatching at 45 degrees, pitch 3.
Owned DefaultPattern() {
  auto hatching = std::make_unique<KELHatchingPattern>(0);
  hatching->flag = false;
  hatching->InitHatch(1);
  KELHatchingPattern::Hatching& h = hatching->GetHatching(1);
  h.offset = 0;
  h.angle = static_cast<float>(std::numbers::pi / 4 * (180.0 / std::numbers::pi));
  h.pitch = 3.0f;
  h.thickness = 1;
  h.lineType = 1;
  h.color = 112;
  return hatching;
}

// The description of a pattern object of the model, or null.
Owned DescriptionOf(KELIDrwPattern* pattern) {
  KELPatternVisu* out = nullptr;
  if (!pattern || FAILED(pattern->GetPatternVisu(&out))) return nullptr;
  return Owned(out);
}

// What makes the object's new patterns: its pattern properties' factory, else its owner's.
KELIDrwFactory_var FactoryOf(KELBaseUnknown* object, KELISpecObject* modelObject) {
  KELBaseUnknown* maker = nullptr;
  if (KELIDrwPatternProperties_var properties{object}) {
    if (FAILED(properties->GetFactory(&maker))) KELDrwReport(KELDrwReportKind::IsFalse);
  } else {
    modelObject->GetOwner(&maker);
  }
  auto held = KELBaseUnknown_var::Adopt(maker);
  return KELIDrwFactory_var(held.get());
}

// Announces every element of a list as modified (null entries are reported and skipped).
template <class I, class F>
void ForEachIn(const KELListValKELBaseUnknown_var& list, F f) {
  for (int i = 1; i <= list.Size(); ++i) {
    KELVar<I> item(list[i].get());
    if (!item) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
      continue;
    }
    f(item.get());
  }
}

// The generated views of the active drawing draw the shapes again.
void RefreshGeneratedViews() {
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetActiveWorkingForm(KELIDrawing::ClassId(), &out)) || !out) return;
  auto drawing = KELIDrawing_var::Adopt(static_cast<KELIDrawing*>(out));
  KELListValKELBaseUnknown_var sheets;
  drawing->GetSheets(sheets);
  ForEachIn<KELISheet>(sheets, [](KELISheet* sheet) {
    KELListValKELBaseUnknown_var views;
    sheet->GetViews(views);
    ForEachIn<KELIView>(views, [](KELIView* view) {
      if (view->IsSketched() != 0) return;
      KELBaseUnknown* r = nullptr;
      view->GetGenerationResult(&r);
      auto result = KELIDrwResult_var(KELBaseUnknown_var::Adopt(r).get());
      KELBaseUnknown* h = nullptr;
      if (result) result->GetHlrView(&h);
      auto hlr = KELIHlrView_var(KELBaseUnknown_var::Adopt(h).get());
      if (!hlr) {
        KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
        return;
      }
      KELListValKELBaseUnknown_var elements;
      hlr->GetElements(elements);
      for (int i = 1; i <= elements.Size(); ++i)
        KELDfsVisuEventsToolbox::DispatchModify(elements[i].get(), CLSID_KELBaseUnknown);
    });
  });
}

// A pattern made for an object that did not take it leaves the model again.
void Discard(KELIDrwPattern* pattern) {
  if (KELISpecObject_var modelObject{pattern}) KELDftModelToolbox::DeleteSpec(modelObject);
}
}  // namespace

KELDrwHeaderPattern::KELDrwHeaderPattern(KELDrwPropTbValues* values)
    : KELDrwGraphicChooserHeader("DrwPattern", "I_GraphicChooser", values) {
  SetPattern(DefaultPattern().get());
}

KELDrwHeaderPattern::~KELDrwHeaderPattern() {
  CloseChooser();
  if (KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout()) {
    if (KELCallbackManager* manager = layout->GetCallbackManager()) {
      RemoveCallbacksOn(manager, KELFrmEditor::EDITOR_ACTIVATED());
      RemoveCallbacksOn(manager, KELFrmEditor::EDITOR_DEACTIVATED());
    }
  }
}

KELString KELDrwHeaderPattern::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwGraphicChooserHeader") : KELDrwPropertiesHeader::GetResourceFile(level - 1);
}

void KELDrwHeaderPattern::ResetValue() { SetPattern(DefaultPattern().get()); }

void KELDrwHeaderPattern::SetPattern(const KELPatternVisu* pattern) {
  // Copied first: the argument may be the header's own current or creation pattern.
  Owned copy(CloneOf(pattern));
  _current.reset(CloneOf(copy.get()));
  if (_workList.IsEmpty()) _creation.reset(CloneOf(copy.get()));
  auto* bag = new KEL2DBagRep();
  if (copy) {
    auto* cell = new KELPatternCell();
    cell->AddDraw(copy.get(), KELMathPoint2Df{-11, -11}, KELMathPoint2Df{11, 11}, bag, 1);
    cell->RequestDelayedDestruction();
  }
  SetBagRep(bag);
}

KELPatternVisu* KELDrwHeaderPattern::PatternOf(KELBaseUnknown* object, HRESULT* answer) {
  // The pattern properties' pattern wins over the shape's, so the shape's description is made only
  // when they give none: one description per object on the selection's path, the same answer.
  HRESULT read = S_OK;  // an object that offers neither holds none
  auto found = [&](Owned own) {
    if (answer) *answer = read;
    return own.release();
  };
  if (KELIDrwPatternProperties_var properties{object}) {
    KELBaseUnknown* p = nullptr;
    read = properties->GetPattern(&p);
    if (SUCCEEDED(read) && p) {
      auto held = KELBaseUnknown_var::Adopt(p);
      if (Owned own = DescriptionOf(KELIDrwPattern_var(held.get()))) return found(std::move(own));
    }
  }
  if (KELIDrawShape_var shape{object}) {
    KELIDrwPattern* p = nullptr;
    read = shape->GetPattern(&p);
    if (SUCCEEDED(read) && p) return found(DescriptionOf(KELIDrwPattern_var::Adopt(p)));
  }
  return found(nullptr);
}

void KELDrwHeaderPattern::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    // What the next shape gets: one pattern, never mixed nor locked by the shapes that were
    // selected (a style that locks it keeps it disabled).
    _standardElement = nullptr;
    const bool shownForSelection = _status == KELStatusReadOnly || FAILED(_status);
    _status = KELStatusOK;
    if (GetSensitivity() == KELSensNeutral || shownForSelection) SetSensitivity(KELSensEnabled);
    SetPattern(_creation.get());
    return;
  }
  _standardElement = nullptr;
  for (void* p : _workList)
    if (!_standardElement) _standardElement = KELIDftElementWithStandard_var(static_cast<KELBaseUnknown*>(p));
  // An object without a pattern holds "none", a value like any other: a shape without one and a
  // hatched shape disagree, in whichever order they were selected. A read that fails holds no
  // value and is not compared, as the graphic combos pass theirs over.
  using Shared = std::shared_ptr<const KELPatternVisu>;
  Shared reference;
  _status = KELDrwCommonValue<KELBaseUnknown>(
      _workList, Shared(), reference,
      [](KELBaseUnknown* object, Shared& value) {
        HRESULT answer = S_OK;
        value = Shared(PatternOf(object, &answer));
        return answer;
      },
      [](const Shared& a, const Shared& b) {
        if (!a || !b) return !a && !b;
        return a->IsEqual(a.get(), b.get()) != 0;
      },
      {KELDrwAnswerPolicy::Text, KELDrwWithoutInterface::Skipped, KELDrwFailedRead::Skipped});
  if (_status == KELStatusMixed || FAILED(_status)) {
    SetPattern(nullptr);
    SetSensitivity(_status == KELStatusMixed ? KELSensNeutral : KELSensDisabled);
    return;
  }
  // Read-only objects show the pattern they hold, which cannot be changed.
  SetSensitivity(_status == KELStatusReadOnly ? KELSensDisabled : KELSensEnabled);
  SetPattern(reference.get());
}

void KELDrwHeaderPattern::ApplyToWorkList(const int&) {
  if (GetSensitivity() != KELSensEnabled) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (!_current) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // Each object gets a pattern of its own, made by its factory from the current description.
  auto write = [this](KELISpecObject& modelObject) -> HRESULT {
    KELBaseUnknown_var object(&modelObject);
    KELIDrwFactory_var factory = FactoryOf(object.get(), &modelObject);
    if (!factory) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
      return E_FAIL;
    }
    KELIDrwPattern_var pattern;
    if (FAILED(KELDftPatternToolBox::CreatePatternFromPatternVisu(factory, _current.get(), pattern))) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return E_FAIL;
    }
    if (!pattern) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
      return E_FAIL;
    }
    if (KELIDrawShape_var shape{object.get()}) {
      KELIDrwPattern* previous = nullptr;
      shape->GetPattern(&previous);
      auto old = KELISpecObject_var(KELIDrwPattern_var::Adopt(previous).get());
      KELIDrwPatternHolder* h = nullptr;
      shape->GetPatternHolder(&h);
      auto holder = KELIDrwPatternHolder_var::Adopt(h);
      // The old pattern leaves the model only once the shape holds the new one: a shape that
      // refuses (read-only) keeps its pattern, and the new one goes.
      const HRESULT taken = holder ? holder->SetPattern(KELISpecObject_var(pattern.get())) : E_FAIL;
      if (SUCCEEDED(taken)) {
        if (old) KELDftModelToolbox::DeleteSpec(old);
      } else {
        Discard(pattern);
      }
      RefreshGeneratedViews();
      return taken;
    }
    if (KELIDrwPatternProperties_var properties{object.get()}) {
      const HRESULT taken = properties->SetPattern(pattern);
      if (SUCCEEDED(taken)) KELDfsVisuEventsToolbox::DispatchModify(properties.get(), CLSID_KELBaseUnknown);
      else Discard(pattern);
      return taken;
    }
    Discard(pattern);
    return E_FAIL;
  };
  FinishApply(KELDrwWriteEach<KELISpecObject>(_workList, write));
}

void KELDrwHeaderPattern::GetPushBActivateNotification() {
  if (_chooser) return;
  SetSensitivity(KELSensEnabled);
  auto* chooser = new KELDrwPatternChooserCmd(this, _standardElement);
  _chooser = chooser;
  // Only this chooser's end forgets it: one that ended earlier may die after the next opened.
  AddCallback(chooser, KELCommand::Delete(), [this, chooser](const KELCallbackEvent&) {
    if (_chooser == chooser) _chooser = nullptr;
  });
  KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
  KELCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (!manager) return;
  // One subscription each, however often the chooser was opened.
  for (const char* change : {KELFrmEditor::EDITOR_ACTIVATED(), KELFrmEditor::EDITOR_DEACTIVATED()}) {
    RemoveCallbacksOn(manager, change);
    AddCallback(manager, change, [this](const KELCallbackEvent&) { CloseChooser(); });
  }
}

void KELDrwHeaderPattern::CloseChooser() {
  KELDrwPatternChooserCmd* chooser = _chooser;
  if (!chooser) return;
  ForgetChooser(chooser);
  // Its dialog lives until the host is idle: a late OK must not reach this header.
  chooser->ForgetHeader();
  chooser->RequestDelayedDestruction();
}

void KELDrwHeaderPattern::ForgetChooser(KELDrwPatternChooserCmd* chooser) {
  if (!chooser || chooser != _chooser) return;
  RemoveCallbacksOn(chooser, KELCommand::Delete());
  _chooser = nullptr;
}

void KELDrwHeaderPattern::OnPatternChosen(const KELPatternVisu* pattern) {
  if (!pattern) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  SetPattern(pattern);
  if (_workList.IsEmpty()) RememberForNewObjects([this](KELDrwPropTbValues& v) { v.RememberPattern(_creation.get()); });
  ApplyToWorkList(1);
}

long KELDrwHeaderPattern::GetSelectedValue(KELPatternVisu** out) {
  if (!out) return E_FAIL;
  *out = CloneOf(_current.get());
  return _status;
}

long KELDrwHeaderPattern::GetStoredValue(KELPatternVisu** out) {
  if (!out) return E_FAIL;
  *out = CloneOf(_creation.get());
  return _status;
}

#include "KELDrwGraphPropTbToolbox.h"

#include "KELCommandHeader.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwReport.h"
#include "KELFrmEditor.h"
#include "KELGraphicPropertiesToolbarManager.h"
#include "KELIBuildPath.h"
#include "KELPathElement.h"

namespace {
constexpr unsigned int kAll = 11;
bool Covers(unsigned int selector, int property) {
  return selector == kAll || selector == static_cast<unsigned int>(property);
}
constexpr int kValid = 8;

// The object's path from the editor's path element; null after the report of what was missing.
KELVar<KELPathElement> PathFromEditor(KELFrmEditor* editor, KELBaseUnknown* object,
                                      const std::source_location& where = std::source_location::current()) {
  if (!editor || !object) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return {};
  }
  auto start = KELVar<KELPathElement>::Adopt(new KELPathElement(editor->GetPathRootObject()));
  KELIBuildPath_var builder(object);
  if (!builder) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, where);
    return {};
  }
  KELPathElement* path = nullptr;
  if (FAILED(builder->ExtractPathElement(start.get(), &path)) || !path) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return {};
  }
  return KELVar<KELPathElement>::Adopt(path);
}

// Hands the toolbar's operation the object's path and answers 0 (what the toolbar answers is its
// own: an object it did not show is no failure of the caller's); withoutToolbar when the toolbar
// does not answer.
using KELDrwToolbarPathOp = HRESULT (KELGraphicPropertiesToolbarManager::*)(KELPathElement*, bool);
long OnPath(KELFrmEditor* editor, KELBaseUnknown* object, bool refresh, long withoutToolbar, KELDrwToolbarPathOp op,
            const std::source_location& where = std::source_location::current()) {
  KELGraphicPropertiesToolbarManager* toolbar = KELDrwGraphPropTbToolbox::GetManager();
  if (!toolbar) return withoutToolbar;
  KELVar<KELPathElement> path = PathFromEditor(editor, object, where);
  if (!path) return E_UNEXPECTED;
  (toolbar->*op)(path.get(), refresh);
  return S_OK;
}
}  // namespace

KELGraphicPropertiesToolbarManager* KELDrwGraphPropTbToolbox::GetManager() {
  if (KELCommandHeader::GetHeaderFromList("DrwColor", 0)) return nullptr;
  if (KELCommandHeader::GetHeaderFromList("KELDrwCalloutEndEdition", 0)) return nullptr;
  return KELGraphicPropertiesToolbarManager::GetManager();
}

long KELDrwGraphPropTbToolbox::AddElement(KELFrmEditor* editor, KELBaseUnknown* object, bool refresh) {
  return OnPath(editor, object, refresh, E_FAIL, &KELGraphicPropertiesToolbarManager::AddElement);
}

long KELDrwGraphPropTbToolbox::RemoveElement(KELFrmEditor* editor, KELBaseUnknown* object, bool refresh) {
  return OnPath(editor, object, refresh, S_FALSE, &KELGraphicPropertiesToolbarManager::RemoveElement);
}

long KELDrwGraphPropTbToolbox::Empty() {
  KELGraphicPropertiesToolbarManager* toolbar = GetManager();
  if (!toolbar) return E_FAIL;
  toolbar->Empty(0);
  return S_OK;
}

long KELDrwGraphPropTbToolbox::ApplyToolbarValues(KELIVisProperties* object, unsigned int geometryType,
                                                  unsigned int selector, bool dispatch) {
  KELGraphicPropertiesToolbarManager* toolbar = GetManager();
  if (!toolbar) return E_FAIL;
  if (!object) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  KELVisPropertiesValues values;
  long answer = S_OK;
  const int geometry = static_cast<int>(geometryType);
  // One property: the default's flag, the toolbar's value and state, then the set and the write.
  auto apply = [&](int property, auto queryDefault, auto queryValue, auto set) {
    if (!Covers(selector, property)) return;
    int flag = 0, state = 16;
    if (queryDefault(flag) != S_OK || queryValue(state) != S_OK) {
      answer = E_FAIL;
      return;
    }
    if (flag != 1 || state != kValid) return;
    if (FAILED(set()) || FAILED(object->SetPropertiesAtt(values, property, geometry))) answer = E_FAIL;
  };
  unsigned int r = 255, g = 255, b = 255, dr = 255, dg = 255, db = 255;
  apply(
      KELVisPropertyColor, [&](int& f) { return toolbar->GetDefaultCreationColor(dr, dg, db, f); },
      [&](int& s) { return toolbar->GetColor(r, g, b, s, 1); }, [&] { return values.SetColor(r, g, b, 0); });
  unsigned int line = 1, defaultLine = 1;
  apply(
      KELVisPropertyLineType, [&](int& f) { return toolbar->GetDefaultCreationLineType(defaultLine, f); },
      [&](int& s) { return toolbar->GetLineType(line, s, 1); }, [&] { return values.SetLineType(line, 0); });
  unsigned int width = 1, defaultWidth = 1;
  apply(
      KELVisPropertyWidth, [&](int& f) { return toolbar->GetDefaultCreationWidth(defaultWidth, f); },
      [&](int& s) { return toolbar->GetWidth(width, s, 1); }, [&] { return values.SetWidth(width, 0); });
  unsigned int symbol = 0, defaultSymbol = 0;
  apply(
      KELVisPropertySymbol, [&](int& f) { return toolbar->GetDefaultCreationSymbolType(defaultSymbol, f); },
      [&](int& s) { return toolbar->GetSymbolType(symbol, s, 1); }, [&] { return values.SetSymbol(symbol); });
  if (dispatch)
    answer = KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, geometry, static_cast<int>(selector), values);
  return answer;
}

long KELDrwGraphPropTbToolbox::GetToolbarValues(KELVisPropertiesValues& values, unsigned int selector) {
  KELGraphicPropertiesToolbarManager* toolbar = GetManager();
  if (!toolbar) return E_FAIL;
  long answer = S_OK;
  auto take = [&](int property, auto query, auto set) {
    if (!Covers(selector, property)) return;
    int state = 0x40202;
    if (query(state) == S_OK && state == kValid && FAILED(set())) answer = E_FAIL;
  };
  unsigned int r = 255, g = 255, b = 255;
  take(
      KELVisPropertyColor, [&](int& s) { return toolbar->GetColor(r, g, b, s, 1); },
      [&] { return values.SetColor(r, g, b, 0); });
  unsigned int line = 1;
  // The toolbar's line type 0 (none chosen) is the solid line.
  take(
      KELVisPropertyLineType, [&](int& s) { return toolbar->GetLineType(line, s, 1); },
      [&] { return values.SetLineType(line == 0 ? 1 : line, 0); });
  unsigned int width = 1;
  take(
      KELVisPropertyWidth, [&](int& s) { return toolbar->GetWidth(width, s, 1); },
      [&] { return values.SetWidth(width, 0); });
  unsigned int symbol = 0;
  take(
      KELVisPropertySymbol, [&](int& s) { return toolbar->GetSymbolType(symbol, s, 1); },
      [&] { return values.SetSymbol(symbol); });
  return answer;
}

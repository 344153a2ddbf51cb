#include "KELDrwHeaderColorR11.h"

#include "KELDftEditorToolbox.h"
#include "KELDrwGraphicAttributeAccess.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELIDftDocument.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderColorR11, KELDrwComboColorHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr unsigned int kOpaque = 255;

unsigned int g_default[3] = {0, 0, 0};

// Whether the drafting standard of the active working view gives views a sheet colour other than
// black (then drawings are shown on a dark sheet and objects default to white).
bool ViewSheetIsColored() {
  KELIDftElementWithStandard* view = nullptr;
  if (FAILED(KELDftEditorToolbox::GetActiveWorkingView(KELIDftElementWithStandard::ClassId(),
                                                       reinterpret_cast<void**>(&view))) ||
      !view)
    return false;
  auto element = KELIDftElementWithStandard_var::Adopt(view);
  KELIDftStandard* standard = nullptr;
  if (FAILED(element->GetStandard(&standard)) || !standard) return false;
  auto held = KELIDftStandard_var::Adopt(standard);
  int rgb[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (FAILED(held->GetSettingValue("General.SheetColors.View.Color", i + 1, rgb[i]))) return false;
  return rgb[0] != 0 || rgb[1] != 0 || rgb[2] != 0;
}
}  // namespace

void KELDrwHeaderColorR11::GetDefaultColor(unsigned int& red, unsigned int& green, unsigned int& blue) {
  red = g_default[0], green = g_default[1], blue = g_default[2];
}

KELDrwHeaderColorR11::KELDrwHeaderColorR11(KELDrwPropTbValues* values)
    : KELDrwComboColorHeader("DrwColor", kStyle, values) {
  SetVisibleTextWidth(4);
  SetVisibleTextHeight(12);
  g_default[0] = g_default[1] = g_default[2] = 0;
  if (GetWksContext() == KELDrwPropTbValues::LayoutContext && ViewSheetIsColored())
    g_default[0] = g_default[1] = g_default[2] = 255;
  _creation[0] = g_default[0], _creation[1] = g_default[1], _creation[2] = g_default[2], _creation[3] = kOpaque;
  SetSelectedColor(_creation[0], _creation[1], _creation[2]);
}

KELDrwHeaderColorR11::~KELDrwHeaderColorR11() = default;

void KELDrwHeaderColorR11::ResetValue() { SetSelectedColor(_creation[0], _creation[1], _creation[2]); }

void KELDrwHeaderColorR11::UpdateFromWorkList() {
  long status = _status;
  if (_workList.IsEmpty()) {
    if (!KELDrwGraphicAttributeAccess::CreationStatus(*this, status)) return;
    ValueSelectColor(this, status, _creation[0], _creation[1], _creation[2], kOpaque, KELDlgNoNotify);
    return;
  }
  KELVisPropertiesValues reference;
  reference.SetColor(g_default[0], g_default[1], g_default[2]);
  _status = KELDrwGraphicAttributeAccess::Read(_workList, _alikeRead, KELDrwGraphicAttributeAccess::Color, reference);
  unsigned int r, g, b;
  reference.GetColor(r, g, b);
  ValueSelectColor(this, _status, r, g, b, kOpaque, KELDlgNoNotify);
}

void KELDrwHeaderColorR11::ApplyToWorkList(const int&) {
  if (GetSensitivity() != KELSensEnabled) return;
  unsigned int r, g, b;
  GetSelectedColor(&r, &g, &b);
  KELVisPropertiesValues values;
  values.SetColor(r, g, b, 1);
  FinishApply(KELDrwGraphicAttributeAccess::Write(_workList, KELDrwGraphicAttributeAccess::Color, values));
}

void KELDrwHeaderColorR11::GetComboSelectNotification(void*) {
  if (_workList.IsEmpty()) {
    GetSelectedColor(&_creation[0], &_creation[1], &_creation[2]);
    RememberForNewObjects([&](KELDrwPropTbValues& v) { v.RememberColor(_creation[0], _creation[1], _creation[2]); });
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

long KELDrwHeaderColorR11::GetSelectedValue(unsigned int* red, unsigned int* green, unsigned int* blue,
                                            unsigned int* alpha) {
  GetSelectedColor(red, green, blue);
  if (alpha) *alpha = kOpaque;
  return _status;
}

long KELDrwHeaderColorR11::GetStoredValue(unsigned int* red, unsigned int* green, unsigned int* blue,
                                          unsigned int* alpha) {
  unsigned int* out[4] = {red, green, blue, alpha};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = _creation[i];
  return _status;
}

int KELDrwHeaderColorR11::SetValue(unsigned int red, unsigned int green, unsigned int blue, unsigned int,
                                   int applyNow) {
  SetSelectedColor(red, green, blue);
  GetSelectedColor(&_creation[0], &_creation[1], &_creation[2]);
  _creation[3] = kOpaque;
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

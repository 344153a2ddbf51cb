/*
 * Shows which of four dimension line shapes the selected dimensions have and writes a newly chosen
 * one to them. UpdateFromWorkList reads the selection through ReadShape and decides which icons
 * are enabled; a choice reaches GetIBoxSelectNotification, then ApplyToWorkList, which writes
 * through WriteShape. With nothing selected, the choice is kept in _shape, which
 * UpdateFromWorkList shows for an empty selection. Shapes count from 0 but sensitivity positions
 * from 1, so shape s is tested at position s + 1.
 */
#include "KELDrwHeaderDimLine.h"

#include "KELCatalogs.h"
#include "KELDrwCommonValue.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderDimLine, KELDrwIconBoxHeader);

namespace {
constexpr int kShapes = 4;
constexpr int kTwoParts = 1;  // the shapes from 2 on are leaders

// The order matters: an icon's place in the list is the number given to SetRepresentation, so the
// third name stands for shape 2.
KELListValKELString Icons() {
  KELListValKELString icons;
  for (const char* icon :
       {"I_DimensionLine1part", "I_DimensionLine2parts", "I_DimensionLeader1part", "I_DimensionLeader2parts"})
    icons.Append(KELString(icon));
  return icons;
}

// Only 0 means yes. A positive answer would pass SUCCEEDED, so that macro cannot replace this
// test.
bool Allowed(long answer) { return answer == 0; }
}  // namespace

KELDrwHeaderDimLine::KELDrwHeaderDimLine(KELDrwPropTbValues* values)
    : KELDrwIconBoxHeader("DrwDimLine", 1, KELListValKELString(), 1, values) {
  SetIconList(Icons());
  _shape = 0;
  SetSelect(0, KELDlgNoNotify);
}

KELDrwHeaderDimLine::~KELDrwHeaderDimLine() = default;

void KELDrwHeaderDimLine::GetShortHelpMessages(KELListValKELUnicodeString& messages) {
  messages.RemoveAll();
  for (const char* key :
       {"KELDrwHeaderDimLine1", "KELDrwHeaderDimLine2", "KELDrwHeaderDimLine3", "KELDrwHeaderDimLine4"})
    messages.Append(KELMsgCatalog::BuildMessage("KELDrwHeaderDimLine", key));
}

void KELDrwHeaderDimLine::ResetValue() {
  _shape = 0;
  SetSelect(0, KELDlgNoNotify);
}

// Leaves 0 in shape whenever nothing could be read, which lets ShapeOf drop the answer. A
// dimension that succeeds without handing out a line keeps that success code and so counts as
// shape 0.
HRESULT KELDrwHeaderDimLine::ReadShape(KELIDrwDimDimension* dimension, int& shape) {
  shape = 0;
  KELIDrwDimDimensionLine* found = nullptr;
  HRESULT answer = dimension->GetDimensionLine(&found);
  if (FAILED(answer) || !found) return answer;
  auto line = KELIDrwDimDimensionLine_var::Adopt(found);
  answer = line->GetRepresentation(shape);
  if (FAILED(answer)) shape = 0;
  return answer;
}

int KELDrwHeaderDimLine::ShapeOf(KELIDrwDimDimension* dimension) {
  int shape = 0;
  ReadShape(dimension, shape);
  return shape;
}

void KELDrwHeaderDimLine::UpdateFromWorkList() {
  _status = KELStatusOK;
  if (_workList.IsEmpty()) {
    // Every shape can be chosen for the dimensions created next, whatever was selected before.
    SetSensitivityPriv(0, KELSensEnabled);
    SetSensitivity(KELSensEnabled);
    SetSelect(_shape, KELDlgNoNotify);
    return;
  }
  // A shape is offered when one selected dimension at least can take it.
  bool twoParts = false, leaders = false;
  for (void* object : _workList) {
    KELIDrwDimDimension_var dimension(static_cast<KELBaseUnknown*>(object));
    if (!dimension) continue;
    if (!twoParts) twoParts = Allowed(KELDrwPropertiesServices::DimLine2Parts(dimension.get()));
    if (!leaders) leaders = Allowed(KELDrwPropertiesServices::DimLineLeader2Parts(dimension.get()));
    if (twoParts && leaders) break;
  }
  // Position 2 is shape 1; positions 3 and 4 are shapes 2 and 3, which share one test. Position 1
  // is not touched here, because WriteShape takes shape 0 without a test.
  SetSensitivityPriv(2, twoParts ? KELSensEnabled : KELSensDisabled);
  SetSensitivityPriv(3, leaders ? KELSensEnabled : KELSensDisabled);
  SetSensitivityPriv(4, leaders ? KELSensEnabled : KELSensDisabled);
  int shape = 0;
  _status = KELDrwCommonValue<KELIDrwDimDimension>(
      _workList, 0, shape, [](KELIDrwDimDimension* d, int& v) { return ReadShape(d, v); },
      [](int a, int b) { return a == b; });
  if (_status == KELStatusMixed) {
    // Dimensions of different shapes: neutral, as every header shows a mixed selection.
    SetSensitivity(KELSensNeutral);
    SetSelect(-1, KELDlgNoNotify);
    return;
  }
  // Read-only dimensions show their shape, which cannot be changed.
  SetSensitivity(_status == KELStatusReadOnly ? KELSensDisabled : KELSensEnabled);
  SetSelect(shape, KELDlgNoNotify);
}

// Has to run before ApplyToWorkList, which accepts a shape only at KELSensEnabled: a position left
// neutral by a mixed selection would be turned down. Disabled positions stay disabled.
void KELDrwHeaderDimLine::EnableNeutralButtons() {
  for (int i = 1; i <= kShapes; ++i)
    if (GetSensitivityPriv(i) == KELSensNeutral) SetSensitivityPriv(i, KELSensEnabled);
}

void KELDrwHeaderDimLine::GetIBoxSelectNotification(int index) {
  EnableNeutralButtons();
  if (_workList.IsEmpty()) {
    _shape = index;
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberDimLine(_shape); });
  }
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  ApplyToWorkList(1);
}

HRESULT KELDrwHeaderDimLine::WriteShape(KELIDrwDimDimension& dimension, int shape) {
  KELIDrwDimDimensionLine* found = nullptr;
  const HRESULT got = dimension.GetDimensionLine(&found);
  // A null line is a failure here, unlike in ReadShape: there is nothing to write to.
  if (FAILED(got) || !found) return FAILED(got) ? got : E_FAIL;
  auto line = KELIDrwDimDimensionLine_var::Adopt(found);
  // A dimension that cannot take the shape keeps its own, without refusing the others'.
  bool takes = shape == 0;
  if (shape == kTwoParts) takes = Allowed(KELDrwPropertiesServices::DimLine2Parts(&dimension));
  if (shape > kTwoParts) takes = Allowed(KELDrwPropertiesServices::DimLineLeader2Parts(&dimension));
  if (!takes) return S_FALSE;
  const HRESULT written = line->SetRepresentation(shape);
  if (FAILED(written)) return written;
  line->ResetSymbols(0);
  line->ResetValuePosition(0);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Placing needs two distinct end points: (0,0) and (50,0) qualify, (10,5) twice does not.
  // Without them the shape still counts as written, since SetRepresentation's answer is returned.
  if (SUCCEEDED(dimension.GetEndPoint(0, x0, y0)) && SUCCEEDED(dimension.GetEndPoint(1, x1, y1)) &&
      (x0 != x1 || y0 != y1))
    dimension.PlaceFromPoint(1);
  return written;
}

void KELDrwHeaderDimLine::ApplyToWorkList(const int&) {
  const int shape = GetSelect();
  // With no icon selected the index is -1, which fails the first test; shape 3 is checked at
  // position 4.
  const bool usable = shape >= 0 && shape < kShapes && GetSensitivityPriv(shape + 1) == KELSensEnabled;
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwDimDimension>(
      _workList, [shape](KELIDrwDimDimension& dimension) { return WriteShape(dimension, shape); },
      [this](KELIDrwDimDimension& dimension) {
        return KELDrwRefreshWrittenDimension(*this, &dimension, KELDrwUnrefreshable::Succeeds);
      },
      [usable] { return usable; });
  FinishApply(outcome, kRefusedByDimensions);
}

int KELDrwHeaderDimLine::SetValue(int shape, int applyNow) {
  SetSelect(shape, KELDlgNoNotify);
  // Read back from the box, so _shape holds what it really selected rather than the argument.
  _shape = GetSelect();
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    EnableNeutralButtons();
    ApplyToWorkList(1);
  }
  return 0;
}

long KELDrwHeaderDimLine::GetSelectedValue(int& shape) {
  shape = GetSelect();
  return _status;
}

long KELDrwHeaderDimLine::GetStoredValue(int& shape) {
  shape = _shape;
  return _status;
}

#include "KELDrwHeaderEngineeringSymbols.h"

#include <algorithm>

#include "KELDrwCommonValue.h"
#include "KELDrwEngineeringSymbolsIconBox.h"
#include "KELDrwEngineeringSymbolsRepTBar.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwToolbarRepServices.h"
#include "KELDrwWriteEach.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"
#include "KELIDrwTextProperties.h"
#include "KELPreferenceRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderEngineeringSymbols, KELDrwPropertiesHeader);

namespace {
constexpr int kMaxIconsPerRow = 40;

KELSysPreferenceRepository* Preferences() {
  return KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
}
}  // namespace

KELDrwHeaderEngineeringSymbols::KELDrwHeaderEngineeringSymbols(KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader("DrwDimSymbol", values) {
  _status = KELStatusOK;
  ValueSelect(this, _status, _current, KELDlgNoNotify);
  ReadIconsPerRow();
}

KELDrwHeaderEngineeringSymbols::~KELDrwHeaderEngineeringSymbols() = default;

KELString KELDrwHeaderEngineeringSymbols::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwHeaderEngineeringSymbols") : KELDrwPropertiesHeader::GetResourceFile(level - 1);
}

// A count that no panel could have given (a damaged file) leaves the count as it was.
void KELDrwHeaderEngineeringSymbols::ReadIconsPerRow() {
  KELSysPreferenceRepository* preferences = Preferences();
  if (!preferences) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  int count = 0;
  if (preferences->ReadAttr(IconsPerRowKey, &count, 1) == 1 && count >= 1 && count <= kMaxIconsPerRow)
    _iconsPerRow = count;
}

// ---- representations ----

KELCmdStarterRep* KELDrwHeaderEngineeringSymbols::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return nullptr;
  }
  auto* rep = new KELDrwEngineeringSymbolsRepTBar(starter, parent, this, _iconsPerRow);
  KELDrwEngineeringSymbolsIconBox* box = rep->GetIconBox();
  if (!box) {
    rep->ForgetHeader();
    rep->RequestDelayedDestruction();
    return nullptr;
  }
  box->UpdateWithSymbolList(nullptr, KELListValKELUnicodeString(), 1, 0);
  _reps.Add(starter, rep);
  const KELString longHelpId = KELDrwToolbarRepServices::SetHeaderTexts(this);
  _reps.SetHelpText<KELDrwEngineeringSymbolsIconBox>(KELDrwHelpText::LongHelpId, KELUnicodeString(longHelpId));
  box->SetSelect(_current, KELDlgNoNotify);
  Register();
  return rep;
}

void KELDrwHeaderEngineeringSymbols::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter || !starter->GetRep()) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  _reps.Drop(starter);
  Unregister();
}

void KELDrwHeaderEngineeringSymbols::SetHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDrwEngineeringSymbolsIconBox>(KELDrwHelpText::Help, text);
}
void KELDrwHeaderEngineeringSymbols::SetShortHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDrwEngineeringSymbolsIconBox>(KELDrwHelpText::ShortHelp, text);
}
void KELDrwHeaderEngineeringSymbols::SetLongHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDrwEngineeringSymbolsIconBox>(KELDrwHelpText::LongHelp, text);
}

unsigned long KELDrwHeaderEngineeringSymbols::DoGetSensitivity() {
  auto* box = _reps.FirstWidget<KELDrwEngineeringSymbolsIconBox>();
  return box ? box->GetSensitivity() : KELSensDisabled;
}

void KELDrwHeaderEngineeringSymbols::DoSetSensitivity(unsigned long sensitivity) {
  _reps.ForEachWidget<KELDrwEngineeringSymbolsIconBox>(
      [&](KELDrwEngineeringSymbolsIconBox* box) { box->SetSensitivity(sensitivity); });
}

// ---- the boxes ----

long KELDrwHeaderEngineeringSymbols::UpdateSymbolList(KELIDftStandard* standard,
                                                      const KELListValKELUnicodeString& symbols) {
  bool reached = false;
  _reps.ForEachWidget<KELDrwEngineeringSymbolsIconBox>([&](KELDrwEngineeringSymbolsIconBox* box) {
    box->UpdateWithSymbolList(standard, symbols, 1, 0);
    reached = true;
  });
  return reached ? S_OK : E_FAIL;
}

void KELDrwHeaderEngineeringSymbols::SelectSymbol(const KELUnicodeString& symbol, int notify) {
  _reps.ForEachWidget<KELDrwEngineeringSymbolsIconBox>(
      [&](KELDrwEngineeringSymbolsIconBox* box) { box->SetSelect(symbol, notify); });
}

KELUnicodeString KELDrwHeaderEngineeringSymbols::GetShownSymbol() {
  for (KELCmdStarterRep* r : _reps) {
    auto* rep = dynamic_cast<KELDrwEngineeringSymbolsRepTBar*>(r);
    if (KELDrwEngineeringSymbolsIconBox* box = rep ? rep->GetIconBox() : nullptr) return box->GetSelect();
    if (!rep) KELDrwReport(KELDrwReportKind::OnPointer);
  }
  return NoSymbol;
}

void KELDrwHeaderEngineeringSymbols::SetIconsPerRow(int count) {
  _iconsPerRow = count;
  if (KELSysPreferenceRepository* preferences = Preferences()) {
    preferences->WriteAttr(IconsPerRowKey, &count, 1);
    preferences->SaveRepository();
  } else {
    KELDrwReport(KELDrwReportKind::OnPointer);
  }
  _reps.ForEachWidget<KELDrwEngineeringSymbolsIconBox>(
      [&](KELDrwEngineeringSymbolsIconBox* box) { box->SetNumIconPerRow(count); });
}

// ---- values ----

long KELDrwHeaderEngineeringSymbols::GetSelectedValue(KELUnicodeString& symbol) {
  symbol = GetShownSymbol();
  return _status;
}

long KELDrwHeaderEngineeringSymbols::GetStoredValue(KELUnicodeString& symbol) {
  symbol = _current;
  return _status;
}

int KELDrwHeaderEngineeringSymbols::SetValue(const KELUnicodeString& symbol, int applyNow) {
  SelectSymbol(symbol, KELDlgNoNotify);
  _current = GetShownSymbol();
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

void KELDrwHeaderEngineeringSymbols::ResetValue() {
  _current = NoSymbol;
  _status = KELStatusOK;
  ValueSelect(this, _status, _current, KELDlgNoNotify);
  ReadIconsPerRow();
}

void KELDrwHeaderEngineeringSymbols::OnSymbolChosen(const KELUnicodeString& symbol) {
  SelectSymbol(symbol, KELDlgNoNotify);
  if (_workList.IsEmpty()) {
    _current = symbol;
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberSymbol(_current); });
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

bool KELDrwHeaderEngineeringSymbols::OfferSupportedSymbols() {
  KELListValKELUnicodeString collected, ordered;
  KELIDftStandard_var standard;
  // While every object is a text that tells what it supports, only the texts that came and went
  // are read; otherwise each is read in turn, reporting what fails.
  bool clean = true;
  _supported.Update(_workList, [&clean](KELBaseUnknown* object, KELListValKELUnicodeString& supported) {
    KELIDrwTextProperties_var text(object);
    const HRESULT answer = text ? text->GetSupportedSymbols(supported) : E_NOINTERFACE;
    if (FAILED(answer)) clean = false;
    return SUCCEEDED(answer);
  });
  if (!clean) _supported.Forget();
  const int read = clean ? std::min(_workList.Size(), 1) : _workList.Size();
  if (clean)
    for (const KELDrwAnswerTally::Entry& entry : _supported.Entries())
      for (const KELUnicodeString& name : entry.answer)
        if (!collected.Locate(name)) collected.Append(name);
  for (int k = 1; k <= read; ++k) {
    auto* object = static_cast<KELBaseUnknown*>(_workList[k]);
    KELIDrwTextProperties_var text(object);
    if (!text) {
      KELDrwReport(KELDrwReportKind::None, "Failed to KELIDrwTextProperties");
      collected.RemoveAll();
      break;
    }
    if (!clean) {
      KELListValKELUnicodeString supported;
      const HRESULT answer = text->GetSupportedSymbols(supported);
      if (FAILED(answer)) {
        if (answer != E_NOTIMPL) KELDrwReport(KELDrwReportKind::None, "Failed to GetSupportedSymbols");
        continue;
      }
      // Each name once: only whether some text supports a symbol matters, and a long selection
      // would otherwise collect every text's list.
      for (const KELUnicodeString& name : supported)
        if (!collected.Locate(name)) collected.Append(name);
    }
    if (k != 1) continue;
    KELIDftElementWithStandard_var element(object);
    if (!element) {
      KELDrwReport(KELDrwReportKind::None, "Failed to KELIDftElementWithStandard");
      collected.RemoveAll();
      break;
    }
    KELIDftStandard* found = nullptr;
    element->GetStandard(&found);
    standard = KELIDftStandard_var::Adopt(found);
    KELIDftAnnDataFromStd_var annotation(standard.get());
    if (!annotation) {
      KELDrwReport(KELDrwReportKind::None, "hAnnStd is NULL_var");
      break;
    }
    if (FAILED(annotation->GetListOfOrderedEngSymbols(ordered))) {
      KELDrwReport(KELDrwReportKind::None, "Failed to KELIDftAnnDataFromStd::GetListOfOrderedEngSymbols");
      collected.RemoveAll();
      break;
    }
  }
  KELListValKELUnicodeString common;
  KELListValKELUnicodeString::Intersection(ordered, collected, common);
  collected.RemoveAll();
  for (int i = common.Size(); i >= 1; --i) collected.Append(common[i]);
  if (standard) UpdateSymbolList(standard.get(), collected);
  return clean;
}

void KELDrwHeaderEngineeringSymbols::ReportObjectsWithoutText() const {
  for (void* object : _workList)
    if (!KELIDrwTextProperties_var(static_cast<KELBaseUnknown*>(object)))
      KELDrwReport(KELDrwReportKind::None, "Failed to KELIDrwTextProperties");
}

void KELDrwHeaderEngineeringSymbols::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    _status = KELStatusOK;
    ValueSelect(this, _status, _current, KELDlgNoNotify);
    return;
  }
  // Every object told what symbols it supports as a text: none lacks text properties, and the
  // list is not walked again to say so.
  if (!OfferSupportedSymbols()) ReportObjectsWithoutText();

  // A symbol read that answers S_FALSE or mixed counts as no symbol; a failed read takes no part
  // in the comparison: it stands for the last symbol read. An object without text properties takes
  // no part either, wherever it stands in the selection.
  KELUnicodeString last = NoSymbol;
  auto read = [&last](KELIDrwTextProperties* text, KELUnicodeString& name) {
    HRESULT answer = text->GetSymbol(name);
    if (answer == KELStatusMixed || answer == S_FALSE) {
      name = NoSymbol;
      answer = S_OK;
    } else if (FAILED(answer)) {
      if (answer != E_NOTIMPL) KELDrwReport(KELDrwReportKind::None);
      name = last;
      return answer;
    }
    last = name;
    return answer;
  };
  KELUnicodeString reference;
  _status = KELDrwCommonValue<KELIDrwTextProperties>(
      _workList, _alikeRead, KELUnicodeString(NoSymbol), reference, read,
      [](const KELUnicodeString& a, const KELUnicodeString& b) { return a == b; });
  ValueSelect(this, _status, reference, KELDlgNoNotify);
}

void KELDrwHeaderEngineeringSymbols::ApplyToWorkList(const int&) {
  ReportObjectsWithoutText();
  const KELUnicodeString symbol = GetShownSymbol();
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList, [&](KELIDrwTextProperties& text) { return text.SetSymbol(symbol); },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); });
  FinishApply(outcome, kRefusedByTexts);
}

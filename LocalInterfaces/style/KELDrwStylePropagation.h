// What the propagations of a style share: the toolbar is served row by row. A row resolves one
// value of the style through the values holder, finds its header through the property toolbar
// manager (never making one), gives it the sensitivity its mode and the resolve answer call for
// and, when the style header asks for values, shows the value without applying it. Each
// propagation is a stateless object whose one operation keeps the tally of one call here and
// reads as its table of rows; the propagations differ only in the rules below.
#pragma once
#include <source_location>

#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwReport.h"
#include "KELKindCast.h"

struct KELDrwStyleRowRules {
  // A mixed answer of the style shows the header neutral (else it stays enabled).
  bool mixedIsNeutral = true;
  // The header takes the answer as its status: 0, or mixed.
  bool setsStatus = false;
  // A header missing from the toolbar counts as a failure of the propagation, reported or not.
  bool missingCounts = true;
  bool missingReported = false;
};

class KELDrwStyleRows {
 public:
  KELDrwStyleRows(unsigned char update, KELDrwStyleRowRules rules) : _update(update), _rules(rules) {}

  // One row: resolve fills value (preset by the caller) and answers the status; a failed resolve
  // counts and leaves the header alone. Otherwise the header of that class and identifier gets
  // its sensitivity and, when updating, set(header, value).
  template <class H, class T, class Resolve, class Set>
  void Row(const char* className, const char* id, int mode, T value, Resolve resolve, Set set,
           const std::source_location& where = std::source_location::current()) {
    HRESULT resolved = resolve(value);
    if (FAILED(resolved)) {
      ++_errors;
      return;
    }
    Serve<H>(
        className, id, mode, resolved, [&](H* header) { set(header, value); }, where);
  }

  // Serves a header with a value resolved already (rows whose resolve has steps of its own). A
  // failed answer leaves the header alone; counting it is the caller's.
  template <class H, class Set>
  void Serve(const char* className, const char* id, int mode, HRESULT resolved, Set set,
             const std::source_location& where = std::source_location::current()) {
    if (FAILED(resolved)) return;
    KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
    if (!manager) return;
    auto* header = dynamic_cast<H*>(manager->FindHeader(className, id));
    if (!header) {
      if (_rules.missingReported) KELDrwReport(KELDrwReportKind::OnPointer, "", where);
      if (_rules.missingCounts) ++_errors;
      return;
    }
    const bool mixed = resolved == KELStatusMixed;
    unsigned long sensitivity = KELSensEnabled;
    if (mode == KELDrwPropTbValues::LockedToStyle) sensitivity = KELSensDisabled;
    else if (mixed && _rules.mixedIsNeutral) sensitivity = KELSensNeutral;
    header->SetSensitivity(sensitivity);
    if (_rules.setsStatus) header->SetStatus(mixed ? KELStatusMixed : KELStatusOK);
    if (_update) set(header);
  }

  void CountError() { ++_errors; }
  // E_FAIL when a row failed, else 0.
  long Answer() const { return _errors > 0 ? E_FAIL : S_OK; }
  unsigned char Updating() const { return _update; }

 private:
  unsigned char _update;
  KELDrwStyleRowRules _rules;
  int _errors = 0;
};

// A row whose header class is not in the library yet is served for its sensitivity only.
inline constexpr auto KELDrwStyleSensitivityOnly = [](KELDrwPropertiesHeader*, const auto&) {};

// The toolbar representations of one header, in the order they were made: one per toolbar that
// shows the header. The header holds the list; the host owns the representations and destroys
// them by delayed destruction, so a representation may outlive its header and is told to forget
// it. Rep is the header's representation class (a KELDrwRepTBar); it need only be complete where
// the list adds, drops or is destroyed.
//
// Usage, in a header:
//   KELDrwRepList<KELDrwComboRepTBar> _reps;
//   CreateToolbarRep:  auto* rep = _reps.Add(starter, new KELDrwComboRepTBar(starter, parent, this, style));
//   DestroyToolbarRep: _reps.Drop(starter);
//   SetHelp:           _reps.SetHelpText<KELDlgCombo>(KELDrwHelpText::Help, text);
//   anything else:     _reps.ForEachWidget<KELDlgCombo>([&](KELDlgCombo* c) { c->SetSelect(i, 0); });
#pragma once
#include <source_location>
#include <type_traits>

#include "KELCollections.h"
#include "KELCommandHeader.h"
#include "KELDialog.h"
#include "KELDrwReport.h"
#include "KELDuiPropTBExport.h"

// The help texts a header hands to its widgets.
enum class KELDrwHelpText { Help, ShortHelp, LongHelp, LongHelpId };

// One help text set on one widget.
inline void KELDrwSetHelpText(KELDialog* widget, KELDrwHelpText which, const KELUnicodeString& text) {
  switch (which) {
    case KELDrwHelpText::Help: widget->SetHelp(text); break;
    case KELDrwHelpText::ShortHelp: widget->SetShortHelp(text); break;
    case KELDrwHelpText::LongHelp: widget->SetLongHelp(text); break;
    case KELDrwHelpText::LongHelpId: widget->SetLongHelpId(text); break;
  }
}

// The order of a walk over the representations.
enum class KELDrwRepOrder { FirstToLast, LastToFirst };

template <class Rep>
class KEL_PROPTB_EXPORT KELDrwRepList {
 public:
  KELDrwRepList() = default;
  KELDrwRepList(const KELDrwRepList&) = delete;
  KELDrwRepList& operator=(const KELDrwRepList&) = delete;
  // Representations still waiting for their destruction must not call back into the header.
  ~KELDrwRepList() {
    for (KELCmdStarterRep* rep : _reps) static_cast<Rep*>(rep)->ForgetHeader();
  }

  int Size() const { return _reps.Size(); }
  bool IsEmpty() const { return _reps.IsEmpty(); }
  // Representation i (1-based), the first and the last; null when there is none.
  Rep* Get(int i) const { return i >= 1 && i <= _reps.Size() ? static_cast<Rep*>(_reps[i]) : nullptr; }
  Rep* First() const { return Get(1); }
  Rep* Last() const { return Get(_reps.Size()); }

  // A header's CreateToolbarRep: the new representation joins the list and becomes the starter's.
  Rep* Add(KELCmdStarter* starter, Rep* rep) {
    if (!rep) return nullptr;
    _reps.Append(rep);
    if (starter) starter->SetRep(rep);
    return rep;
  }
  // A header's DestroyToolbarRep: the starter's representation leaves the list and the starter,
  // forgets the header (a click before the host is idle must not reach it) and dies by delayed
  // destruction. Nothing when the starter has no representation of this list.
  void Drop(KELCmdStarter* starter) {
    KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
    if (!rep) return;
    _reps.RemoveValue(rep);
    starter->SetRep(nullptr);
    if (auto* own = dynamic_cast<Rep*>(rep)) own->ForgetHeader();
    rep->RequestDelayedDestruction();
  }

  // f on the widget of every representation whose dialog is a W: f(W*), or f(Rep*, W*). A
  // representation without one is passed over, with the assertion report at the caller's place
  // unless missing is Quiet.
  template <class W, class F>
  void ForEachWidget(F f, KELDrwIfMissing missing = KELDrwIfMissing::Report,
                     KELDrwRepOrder order = KELDrwRepOrder::FirstToLast,
                     const std::source_location& where = std::source_location::current()) const {
    const int n = _reps.Size();
    for (int k = 1; k <= n; ++k) {
      KELCmdStarterRep* rep = _reps[order == KELDrwRepOrder::FirstToLast ? k : n + 1 - k];
      W* widget = rep ? dynamic_cast<W*>(rep->GetDialog()) : nullptr;
      if (!widget) {
        if (missing == KELDrwIfMissing::Report) KELDrwReport(KELDrwReportKind::OnPointer, "", where);
        continue;
      }
      if constexpr (std::is_invocable_v<F, W*>) f(widget);
      else f(static_cast<Rep*>(rep), widget);
    }
  }
  // The widget of the first representation, as a W, or null.
  template <class W>
  W* FirstWidget() const {
    KELCmdStarterRep* rep = _reps.IsEmpty() ? nullptr : _reps[1];
    return rep ? dynamic_cast<W*>(rep->GetDialog()) : nullptr;
  }
  // A help text of the header onto the widget of every representation, as ForEachWidget walks.
  template <class W = KELDialog>
  void SetHelpText(KELDrwHelpText which, const KELUnicodeString& text,
                   KELDrwIfMissing missing = KELDrwIfMissing::Report,
                   KELDrwRepOrder order = KELDrwRepOrder::FirstToLast,
                   const std::source_location& where = std::source_location::current()) const {
    ForEachWidget<W>([&](W* w) { KELDrwSetHelpText(w, which, text); }, missing, order, where);
  }

  auto begin() const { return _reps.begin(); }
  auto end() const { return _reps.end(); }
  // For the host's helpers that take the plain list.
  KELListPtr<KELCmdStarterRep>& Raw() { return _reps; }

 private:
  KELListPtr<KELCmdStarterRep> _reps;
};

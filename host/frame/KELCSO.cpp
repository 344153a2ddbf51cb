/*
 * Keeps the selection as an ordered list of handles without nulls or duplicates, compared by
 * pointer. The single-element calls wrap their argument in a list and go through the list
 * versions. Each change first updates the selection, then passes the difference to Publish, so
 * subscribers that query the selection during the callback see its new state.
 */
#include "KELCSO.h"

#include <algorithm>

#include "KELPointerTable.h"

KEL_IMPLEMENT_HOST_CLASS(KELCSOChangeNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELCSO, KELEventSubscriber);

KELCSOChangeNotification::KELCSOChangeNotification(KELListValKELBaseUnknown_var removed,
                                                   KELListValKELBaseUnknown_var added)
    : KELNotification(0), _removed(std::move(removed)), _added(std::move(added)) {}

KELCSO::KELCSO() = default;
KELCSO::~KELCSO() = default;

bool KELCSO::Contains(const KELBaseUnknown* element) const {
  for (const auto& e : _elements)
    if (e.get() == element) return true;
  return false;
}

void KELCSO::Publish(KELListValKELBaseUnknown_var removed, KELListValKELBaseUnknown_var added) {
  if (removed.IsEmpty() && added.IsEmpty()) return;
  KELCSOChangeNotification n(std::move(removed), std::move(added));
  DispatchCallbacks(&n);
}

void KELCSO::AddElement(KELBaseUnknown* element) {
  KELListValKELBaseUnknown_var one;
  one.Append(KELBaseUnknown_var(element));
  AddElements(one);
}

void KELCSO::AddElements(const KELListValKELBaseUnknown_var& elements) {
  KELPointerTable present(static_cast<std::size_t>(_elements.Size() + elements.Size()));
  for (const auto& e : _elements) present.Insert(e.get());
  KELListValKELBaseUnknown_var added;
  // Insert fails for a pointer already in the table, which drops both selected elements and
  // repeats in the input: adding B, C, C to A, B appends and reports C once.
  for (const auto& e : elements)
    if (e && present.Insert(e.get())) {
      _elements.Append(e);
      added.Append(e);
    }
  Publish({}, std::move(added));
}

void KELCSO::RemoveElement(KELBaseUnknown* element) {
  KELListValKELBaseUnknown_var one;
  one.Append(KELBaseUnknown_var(element));
  RemoveElements(one);
}

void KELCSO::RemoveElements(const KELListValKELBaseUnknown_var& elements) {
  std::vector<KELBaseUnknown_var>& v = _elements.raw();
  // A few elements are looked for one by one: the pass below then starts at the first of them
  // instead of asking a table for every element of a long selection.
  constexpr int kFew = 8;
  const bool few = elements.Size() <= kFew;
  KELPointerTable gone(few ? 0 : static_cast<std::size_t>(elements.Size()));
  KELBaseUnknown* sought[kFew] = {};
  int count = 0;
  // With few elements the scan starts past the end and moves down to the earliest match; if none
  // is selected, the pass below does nothing and no notification goes out. With many, it starts at
  // the front.
  std::size_t first = few ? v.size() : 0;
  for (const auto& e : elements) {
    if (!e) continue;
    if (!few) {
      gone.Insert(e.get());
      continue;
    }
    sought[count++] = e.get();
    auto at = std::find_if(v.begin(), v.end(), [&](const KELBaseUnknown_var& s) { return s.get() == e.get(); });
    first = std::min(first, static_cast<std::size_t>(at - v.begin()));
  }
  auto isGone = [&](KELBaseUnknown* p) {
    if (!few) return gone.Contains(p);
    return std::find(sought, sought + count, p) != sought + count;
  };
  // One pass that moves the handles: no reference is taken or given back for the elements kept.
  KELListValKELBaseUnknown_var removed;
  // Kept elements slide down over the gaps. Removing B from A, B, C, D starts at index 1, moves C
  // to 1 and D to 2, and ends with kept at 3, the new size.
  std::size_t kept = first;
  for (std::size_t i = first; i < v.size(); ++i) {
    KELBaseUnknown_var& e = v[i];
    if (isGone(e.get())) removed.Append(std::move(e));
    else if (kept++ != i) v[kept - 1] = std::move(e);
  }
  v.resize(kept);
  Publish(std::move(removed), {});
}

void KELCSO::Empty() {
  KELListValKELBaseUnknown_var removed = std::move(_elements);
  // Gives the moved-from list a definite empty state before subscribers can look at it.
  _elements = {};
  Publish(std::move(removed), {});
}

void KELCSO::SetElements(const KELListValKELBaseUnknown_var& elements) {
  KELListValKELBaseUnknown_var next;
  KELPointerTable present(static_cast<std::size_t>(elements.Size()));
  for (const auto& e : elements)
    if (e && present.Insert(e.get())) next.Append(e);
  if (next == _elements) return;  // the same selection: nothing changed, nothing to publish
  KELListValKELBaseUnknown_var removed = std::move(_elements);
  _elements = std::move(next);
  // Both lists are complete, not a difference: going from A, B to B, C reports A, B removed and B,
  // C added. The added list is a copy, as the selection keeps its own.
  Publish(std::move(removed), _elements);
}

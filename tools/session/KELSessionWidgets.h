// Finding a widget in the dialog tree of a toolbar representation.
#pragma once
#include "KELCommand.h"
#include "KELDialog.h"

// The first widget of that class in the tree (the root included), or null.
template <class W>
W* KELSessionFindWidget(KELDialog* root) {
  if (!root) return nullptr;
  if (auto* w = dynamic_cast<W*>(root)) return w;
  for (KELCommand* c : root->GetChildren())
    if (W* w = KELSessionFindWidget<W>(dynamic_cast<KELDialog*>(c))) return w;
  return nullptr;
}

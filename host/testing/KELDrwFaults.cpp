/*
 * Lets a test dictate how a model element or standard behaves, by way of a hook the model object
 * owns. The handles only hold a pointer to that hook, so several handles on one object share the
 * same faults. Setters report to the undo stack before they alter the hook, and return the handle
 * so calls can be chained.
 */
#include "KELDrwFaults.h"

#include "KELUndo.h"

// The cast gives null both without a hook and with one of another kind; either way a new hook is
// set on the element. The element must not be null.
KELDrwFaults::KELDrwFaults(KELDrwElement* element) : _hook(dynamic_cast<Hook*>(element->GetHook())) {
  if (_hook) return;
  auto hook = std::make_unique<Hook>();
  // Taken before the move, which hands ownership to the element and empties the local pointer.
  _hook = hook.get();
  element->SetHook(std::move(hook));
}

KELDrwFaults& KELDrwFaults::SetAnswer(KELDrwAnswer answer) {
  KELUndoStack::Get().NoteChange();
  _hook->_answer = answer;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetAttributeAnswer(const std::string& attribute, KELDrwAnswer answer) {
  KELUndoStack::Get().NoteChange();
  _hook->_attributeAnswers[attribute] = answer;
  return *this;
}

KELDrwFaults& KELDrwFaults::Withdraw(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  // Bits accumulate over calls: withdrawing 0x1 and then 0x4 leaves 0x5 withdrawn.
  _hook->_withdrawn |= interfaces;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetRefreshFails(bool fails) {
  KELUndoStack::Get().NoteChange();
  _hook->_refreshFails = fails;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetReportsNull(bool isNull) {
  KELUndoStack::Get().NoteChange();
  _hook->_reportsNull = isNull;
  return *this;
}

int KELDrwFaults::GetRefreshCount() const { return _hook->_refreshCount; }

HRESULT KELDrwFaults::Hook::ReadStatus(const char* attribute) const {
  KELDrwAnswer a = _answer;
  // An entry wins even when it is Normal: with the element set to Fail and "Bold" to Normal,
  // "Bold" reads fine and the others fail.
  if (auto it = _attributeAnswers.find(attribute); it != _attributeAnswers.end()) a = it->second;
  switch (a) {
    case KELDrwAnswer::Normal: return KELStatusOK;
    case KELDrwAnswer::ReadOnly: return KELStatusReadOnly;
    case KELDrwAnswer::Mixed: return KELStatusMixed;
    case KELDrwAnswer::Fail: return E_FAIL;
  }
  return E_FAIL;
}

HRESULT KELDrwFaults::Hook::WriteStatus(const char* attribute) const {
  HRESULT s = ReadStatus(attribute);
  // Tested by value first, since read-only (0x40201) is a success code that FAILED lets through.
  // Mixed (0x40202) is one too and ends as S_OK.
  if (s == KELStatusReadOnly) return E_ACCESSDENIED;
  return FAILED(s) ? s : S_OK;
}

HRESULT KELDrwFaults::Hook::Refresh() {
  // A failing refresh is not counted.
  if (_refreshFails) return E_FAIL;
  ++_refreshCount;
  return S_OK;
}

KELDrwStandardFaults::KELDrwStandardFaults(KELDrwStandard* standard) : _hook(dynamic_cast<Hook*>(standard->GetHook())) {
  if (_hook) return;
  auto hook = std::make_unique<Hook>();
  _hook = hook.get();
  standard->SetHook(std::move(hook));
}

KELDrwStandardFaults& KELDrwStandardFaults::Withdraw(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  _hook->_withdrawn |= interfaces;
  return *this;
}

KELDrwStandardFaults& KELDrwStandardFaults::Offer(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  // Clears just the given bits: offering 0x1 with 0x5 withdrawn leaves 0x4.
  _hook->_withdrawn &= ~interfaces;
  return *this;
}

/*
 * Makes a drafting element or standard give chosen answers through a hook attached to it. The
 * constructors reuse a hook of their own type, so several control objects on one target share its
 * state. The setters call NoteChange on the undo stack before they alter the hook, and return the
 * object for chaining.
 */
#include "KELDrwFaults.h"

#include "KELUndo.h"

KELDrwFaults::KELDrwFaults(KELDrwElement* element) : hook_(dynamic_cast<Hook*>(element->GetHook())) {
  if (hook_) return;
  auto hook = std::make_unique<Hook>();
  // Taken before the move, which leaves the unique_ptr empty; hook_ is usable only while the
  // element keeps the hook.
  hook_ = hook.get();
  element->SetHook(std::move(hook));
}

KELDrwFaults& KELDrwFaults::SetAnswer(KELDrwAnswer answer) {
  KELUndoStack::Get().NoteChange();
  hook_->answer_ = answer;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetAttributeAnswer(const std::string& attribute, KELDrwAnswer answer) {
  KELUndoStack::Get().NoteChange();
  hook_->attributeAnswers_[attribute] = answer;
  return *this;
}

KELDrwFaults& KELDrwFaults::Withdraw(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  hook_->withdrawn_ |= interfaces;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetRefreshFails(bool fails) {
  KELUndoStack::Get().NoteChange();
  hook_->refreshFails_ = fails;
  return *this;
}

KELDrwFaults& KELDrwFaults::SetReportsNull(bool isNull) {
  KELUndoStack::Get().NoteChange();
  hook_->reportsNull_ = isNull;
  return *this;
}

int KELDrwFaults::GetRefreshCount() const { return hook_->refreshCount_; }

HRESULT KELDrwFaults::Hook::ReadStatus(const char* attribute) const {
  KELDrwAnswer a = answer_;
  // An attribute's own answer wins over the general one, even when it is Normal and the general
  // one is Fail.
  if (auto it = attributeAnswers_.find(attribute); it != attributeAnswers_.end()) a = it->second;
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
  // Tested before FAILED, so that read-only refuses a write whether or not its code counts as a
  // failure.
  if (s == KELStatusReadOnly) return E_ACCESSDENIED;
  return FAILED(s) ? s : S_OK;
}

HRESULT KELDrwFaults::Hook::Refresh() {
  if (refreshFails_) return E_FAIL;
  // Only refreshes that succeed are counted.
  ++refreshCount_;
  return S_OK;
}

KELDrwStandardFaults::KELDrwStandardFaults(KELDrwStandard* standard) : hook_(dynamic_cast<Hook*>(standard->GetHook())) {
  if (hook_) return;
  auto hook = std::make_unique<Hook>();
  hook_ = hook.get();
  standard->SetHook(std::move(hook));
}

KELDrwStandardFaults& KELDrwStandardFaults::Withdraw(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  hook_->withdrawn_ |= interfaces;
  return *this;
}

KELDrwStandardFaults& KELDrwStandardFaults::Offer(unsigned interfaces) {
  KELUndoStack::Get().NoteChange();
  // Clears just the given bits: with 5 withdrawn, offering 1 leaves 4.
  hook_->withdrawn_ &= ~interfaces;
  return *this;
}

#include "KELDrwPropertiesHeader.h"

#include <memory>

#include "KELDrwError.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELIDrwCmdHeaderManager.h"
#include "KELKindCast.h"
#include "KELUndo.h"

KEL_IMPLEMENT_CLASS(KELDrwPropertiesHeader, KELCommandHeader);

namespace {
// Trivial local forms of the host's path element and undo request.
class KELDrwPropHdrPathElement : public KELPathElement {
 public:
  using KELPathElement::KELPathElement;
  ~KELDrwPropHdrPathElement() override = default;
};
class KELDrwPropHdrUndoRequest : public KELGPToolbarUndoRequest {
 public:
  using KELGPToolbarUndoRequest::KELGPToolbarUndoRequest;
  ~KELDrwPropHdrUndoRequest() override = default;
};

KELIDrwCmdHeaderManager_var RegistryOf(KELFrmEditor* editor) { return KELIDrwCmdHeaderManager_var(editor); }
}  // namespace

KELDrwPropertiesHeader::KELDrwPropertiesHeader(const KELString& id, KELDrwPropTbValues* values)
    : KELCommandHeader(id, "NotUsed", 1), _values(values) {
  JoinRegistry();
}

KELDrwPropertiesHeader::KELDrwPropertiesHeader(KELCommandHeader* source) : KELCommandHeader(source) {
  if (!source) {
    KELDrwReport(KELDrwReportKind::OnPointer);
  } else if (auto* from = KELKindCast<KELDrwPropertiesHeader>(source)) {
    _values = from->_values;
    // A list of its own: the clone holds its own reference on every object.
    _workList = KELDrwWorkList(from->_workList.Objects());
    _mode = from->_mode;
    _status = from->_status;
  }
  JoinRegistry();
}

void KELDrwPropertiesHeader::JoinRegistry() {
  KELIDrwCmdHeaderManager_var registry = RegistryOf(GetEditor());
  if (!registry) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return;
  }
  registry->AddHeader(this);
}

KELDrwPropertiesHeader::~KELDrwPropertiesHeader() {
  _values = nullptr;
  _workList = KELDrwWorkList();
  KELIDrwCmdHeaderManager_var registry = RegistryOf(GetEditor());
  if (!registry) KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
  else registry->RemoveHeader(this);
}

void KELDrwPropertiesHeader::SetWorkList(const KELRawCollPV& list) {
  // The new references are taken before the old ones go: the lists may share objects.
  _workList = KELDrwWorkList(list);
}

int KELDrwPropertiesHeader::GetWorkListSize() { return _workList.Size(); }
void KELDrwPropertiesHeader::SetEditionModeOn() { _mode = 0; }
void KELDrwPropertiesHeader::SetCreationModeOn() { _mode = 1; }

unsigned long KELDrwPropertiesHeader::GetSensitivity() { return DoGetSensitivity(); }

void KELDrwPropertiesHeader::SetSensitivity(unsigned long sensitivity) {
  DoSetSensitivity(IsAvailable() ? sensitivity : KELSensDisabled);
}

int KELDrwPropertiesHeader::GetWksContext() {
  if (!_values) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return KELDrwPropTbValues::DraftingContext;
  }
  return _values->GetWksType();
}

void KELDrwPropertiesHeader::SendPropEvent(KELNotification* event) {
  KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
  KELCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (manager) manager->DispatchCallbacks(event, nullptr);
}

int KELDrwPropertiesHeader::Register() {
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::GetManager();
  if (!manager) return -1;
  ++_registrations;
  return manager->AddHeaderId(GetID());
}

int KELDrwPropertiesHeader::Unregister() {
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::GetManager();
  if (!manager) return -1;
  // A header shown in two toolbars still serves the one left shown.
  if (_registrations > 1) {
    --_registrations;
    return manager->GetHeaderCount();
  }
  _registrations = 0;
  int left = manager->RemoveHeaderId(GetID());
  if (left == 0) KELDrwPropTbManagerImpl::ReleaseManager();
  return left;
}

void KELDrwPropertiesHeader::FinishApply(const KELDrwWriteOutcome& outcome, const char* refusedKey) {
  // Read the way a selection change reads: a partial refusal shows neutral with what the objects
  // hold, a complete one what they kept; over the selection limit, neutral without reading.
  const KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  if (manager && manager->IsOverSelectionLimit()) {
    SetSensitivity(KELSensNeutral);
    SetStatus(KELStatusMixed);
  } else if (!_workList.IsEmpty()) {
    UpdateFromWorkList();
  }
  if (outcome.NothingWritten() && refusedKey) KELDrwError::ThrowOrShow(KELDrwError(refusedKey));
  ToDoAfterApply();
}

void KELDrwPropertiesHeader::ToDoAfterApply() {
  // Looked at without creating it: a manager made here would outlive every toolbar and change
  // how standard changes and automation calls are answered.
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  if (manager) {
    int suppressed = 0;
    manager->GetUndoSuppression(suppressed);
    if (suppressed == 1) return;
  }
  auto paths = std::make_unique<KELList<KELPathElement*>>();
  for (void* p : _workList) paths->Append(new KELDrwPropHdrPathElement(static_cast<KELBaseUnknown*>(p)));
  if (paths->IsEmpty()) return;
  // One step of the host's undo stack, named by the header's title; the stack keeps the request.
  KELUnicodeString title = GetTitle();
  KELUndoStack::Get().Push(
      KELVar<KELGPToolbarUndoRequest>::Adopt(new KELDrwPropHdrUndoRequest(paths.release(), title, title)));
}

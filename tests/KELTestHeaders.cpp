/*
 * Test headers that log the calls reaching them and stand in a toolbar as a plain check button.
 * Creating a representation registers the header and destroying one unregisters it, and both
 * answers are kept for the suites. The inherited work list feeds both an update, which reads the
 * texts, and an apply, which writes to them.
 */
#include "KELTestHeaders.h"

#include "KELIDrwTextProperties.h"

KEL_IMPLEMENT_CLASS(KELTestHeader, KELDrwPropertiesHeader);

const KELMetaClass& KELTestStyleHeader::MetaObject() {
  static const KELMetaClass meta("KELTestStyleHeader", "KELDrwHeaderStyleR11", KELClassKind::Implementation,
                                 "DraftingUI");
  return meta;
}
const KELMetaClass* KELTestStyleHeader::GetMetaObject() const { return &MetaObject(); }
const char* KELTestStyleHeader::ClassName() { return "KELTestStyleHeader"; }
// MetaObject() builds its static on first use, so this registration finds it ready whatever the
// order of static initialisation.
static const KELMetaClassRegistration kStyleHeaderRegistration(KELTestStyleHeader::MetaObject());

KELTestHeader::KELTestHeader(const KELString& id, KELDrwPropTbValues* values) : KELDrwPropertiesHeader(id, values) {}
KELTestHeader::KELTestHeader(KELCommandHeader* source) : KELDrwPropertiesHeader(source) {}

KELCmdStarterRep* KELTestHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  auto* rep = new KELCmdStarterRep(starter, parent, this);
  rep->SetDialog(new KELDlgCheckButton(parent, "widget" + GetID()));
  starter->SetRep(rep);
  reps.push_back(rep);
  lastRegisterAnswer = Register();
  return rep;
}

void KELTestHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  if (KELCmdStarterRep* rep = starter->GetRep()) {
    std::erase(reps, rep);
    if (KELDialog* d = rep->GetDialog()) {
      d->SetFather(nullptr);
      d->RequestDelayedDestruction();
    }
    rep->RequestDelayedDestruction();
    // The representation is destroyed later, so the starter must drop its pointer now.
    starter->SetRep(nullptr);
  }
  lastUnregisterAnswer = Unregister();
}

void KELTestHeader::SetEditionModeOn() {
  KELDrwPropertiesHeader::SetEditionModeOn();
  Note("mode0");
}

void KELTestHeader::SetCreationModeOn() {
  KELDrwPropertiesHeader::SetCreationModeOn();
  Note("mode1");
}

void KELTestHeader::UpdateFromWorkList() {
  ++updates;
  Note("update");
  // Recounted from zero each time: three texts with two bold give 2, and an element without text
  // properties or whose read fails adds nothing.
  boldCount = 0;
  for (void* p : _workList) {
    KELIDrwTextProperties_var text(static_cast<KELBaseUnknown*>(p));
    unsigned char b = 0;
    if (text && SUCCEEDED(text->GetBold(b)) && b) ++boldCount;
  }
}

void KELTestHeader::ApplyToWorkList(const int&) {
  for (void* p : _workList)
    if (KELIDrwTextProperties_var text{static_cast<KELBaseUnknown*>(p)}) text->SetBold(bold);
  // Called once after the loop, even when the work list is empty.
  ToDoAfterApply();
}

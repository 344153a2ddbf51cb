#include "KELApplicationFrame.h"

KEL_IMPLEMENT_HOST_CLASS(KELFrmWorkshopChanged, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELApplicationFrame, KELEventSubscriber);

// The frame lives until the process ends: panels and subscriptions may still name it while the
// other statics are being torn down.
struct KELApplicationFrameHolder {
  static KELApplicationFrame* Make() { return new KELApplicationFrame(); }
};

KELApplicationFrame* KELApplicationFrame::GetFrame() {
  static KELApplicationFrame* frame = KELApplicationFrameHolder::Make();
  return frame;
}

KELApplicationFrame::KELApplicationFrame() : _mainWindow(new KELDialog(nullptr, "MainWindow")) {}

KELApplicationFrame::~KELApplicationFrame() { _mainWindow->Release(); }

void KELApplicationFrame::SetCurrentWorkshop(const KELString& name) {
  _workshop = name;
  if (!name.IsEmpty()) ++_activations;
  KELFrmWorkshopChanged n(name);
  DispatchCallbacks(&n);
}

namespace {
bool& Balloons() {
  static bool on = true;
  return on;
}
}  // namespace

bool KELFrmBalloons::IsOn() { return Balloons(); }
void KELFrmBalloons::Set(bool on) { Balloons() = on; }

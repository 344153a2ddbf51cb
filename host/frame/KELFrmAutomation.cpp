/*
 * Keeps three independent flags for the whole process in one function-local static, created with
 * all of them false on first use. Setting one leaves the others as they are, and nothing is
 * notified of the change.
 */
#include "KELFrmAutomation.h"

namespace {
struct State {
  bool scriptFromDocument = false, player = false, recorder = false;
};
State& TheState() {
  static State s;
  return s;
}
}  // namespace

bool KELFrmAutomation::IsScriptFromDocument() { return TheState().scriptFromDocument; }
bool KELFrmAutomation::IsMacroPlayerOn() { return TheState().player; }
bool KELFrmAutomation::IsMacroRecorderOn() { return TheState().recorder; }
void KELFrmAutomation::SetScriptFromDocument(bool on) { TheState().scriptFromDocument = on; }
void KELFrmAutomation::SetMacroPlayerOn(bool on) { TheState().player = on; }
void KELFrmAutomation::SetMacroRecorderOn(bool on) { TheState().recorder = on; }

// State of the host's automation layer: where the running script came from and whether the
// macro player or recorder is on. Set by the host's script engine (and by tests).
#pragma once

struct KELFrmAutomation {
  static bool IsScriptFromDocument();
  static bool IsMacroPlayerOn();
  static bool IsMacroRecorderOn();
  static void SetScriptFromDocument(bool on);
  static void SetMacroPlayerOn(bool on);
  static void SetMacroRecorderOn(bool on);
};

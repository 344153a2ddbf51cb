/*
 * Describes a superscript and subscript icon pair to KELDrwTextFlagPairHeader and hands its flag
 * number to callers unchanged as the code. Traits has no remember entry, so a choice made with
 * nothing selected is kept in this header alone.
 */
#include "KELDrwHeaderXScript.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderXScript, KELDrwIconBoxHeader);

const KELDrwTextFlagPairTraits KELDrwHeaderXScript::Traits = {
    .id = "KELDrwXScriptHdr",
    .icons = {"I_Superscript", "I_Subscript"},
    .getA = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetSuperscript(on); },
    .setA = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetSuperscript(on); },
    .getB = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetSubscript(on); },
    .setB = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetSubscript(on); },
};

KELDrwHeaderXScript::KELDrwHeaderXScript(KELDrwPropTbValues* values) : KELDrwTextFlagPairHeader(Traits, values) {}

// The code is -1 for neither, 0 for superscript and 1 for subscript.
long KELDrwHeaderXScript::GetSelectedValue(int& code) {
  code = GetShownFlag();
  return _status;
}

long KELDrwHeaderXScript::GetStoredValue(int& code) {
  code = GetStoredFlag();
  return _status;
}

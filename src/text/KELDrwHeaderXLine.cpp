/*
 * Describes an underline and overline icon pair to KELDrwTextFlagPairHeader, which does the
 * reading and writing, and translates between its single flag number and two separate flags for
 * callers. Flag 0 stands for underline, 1 for overline, and -1 for neither.
 */
#include "KELDrwHeaderXLine.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderXLine, KELDrwIconBoxHeader);

const KELDrwTextFlagPairTraits KELDrwHeaderXLine::Traits = {
    .id = "KELDrwXLineHdr",
    .icons = {"I_UnderScore", "I_OverScore"},
    .getA = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetUnderline(on); },
    .setA = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetUnderline(on); },
    .getB = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetOverline(on); },
    .setB = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetOverline(on); },
    .remember = [](KELDrwPropTbValues& v, unsigned char under,
                   unsigned char over) { return v.RememberXLine(under, over); },
    .refreshesStrikeThru = true,
};

KELDrwHeaderXLine::KELDrwHeaderXLine(KELDrwPropTbValues* values) : KELDrwTextFlagPairHeader(Traits, values) {}

namespace {
// At most one output is set: 0 gives (1, 0), 1 gives (0, 1), and -1 gives (0, 0).
void Split(int flag, unsigned char& underline, unsigned char& overline) {
  underline = flag == 0 ? 1 : 0;
  overline = flag == 1 ? 1 : 0;
}
}  // namespace

long KELDrwHeaderXLine::GetSelectedValue(unsigned char& underline, unsigned char& overline) {
  Split(GetShownFlag(), underline, overline);
  return _status;
}

long KELDrwHeaderXLine::GetStoredValue(unsigned char& underline, unsigned char& overline) {
  Split(GetStoredFlag(), underline, overline);
  return _status;
}

// The box can show one icon, so underline wins when both flags are given. The box is enabled
// before applying because a disabled one is not written.
long KELDrwHeaderXLine::SetValue(unsigned char underline, unsigned char overline, int applyNow) {
  ShowFlag(underline ? 0 : overline ? 1 : -1);
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(0);
  }
  return 0;
}

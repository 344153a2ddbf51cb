// Dimensions, dimension systems and numerical properties of the drafting model, with the parts of
// a dimension: its line, its funnel, and its value with the main and dual components that carry
// the tolerance and the numerical displays. Lengths are in millimetres, angles in degrees.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELString.h"

// Components of a dimension value.
inline constexpr int KELDrwDimMainValue = 1;
inline constexpr int KELDrwDimDualValue = 2;
// The largest deviation the model keeps, in model units.
inline constexpr double KELDrwDimMaxDeviation = 99999999.0;
// Displays of the numerical properties: the main value and the dual value (the displays of their
// tolerances, 2 and 4, are not kept by the reference model).
inline constexpr int KELDrwDimMainDisplay = 1;
inline constexpr int KELDrwDimDualDisplay = 3;
// Precision modes of a display.
inline constexpr int KELDrwDimDecimal = 1;
inline constexpr int KELDrwDimFractional = 2;

// The line of a dimension.
class KELIDrwDimDimensionLine : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimDimensionLine, 0x0B9F0560, 0x758F, 0x4E4B, 0xA5, 0xF6, 0x8E, 0x42, 0xB9, 0xE2, 0x3E,
                        0x55)
 public:
  // The number of end symbols (arrows) the line draws.
  virtual HRESULT GetSymbolCount(int& oCount) = 0;
  // Its shape: 0 a line in one part, 1 in two parts, 2 a leader in one part, 3 in two parts.
  virtual HRESULT GetRepresentation(int& oShape) = 0;
  virtual HRESULT SetRepresentation(int shape) = 0;
  // After a change of shape: the end symbols back to the two of the standard, and the value back
  // to its place on the line (the argument is the host's and 0 here).
  virtual HRESULT ResetSymbols(int mode) = 0;
  virtual HRESULT ResetValuePosition(int mode) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimDimensionLine);

// A straight dimension line.
class KELIDrwDimDimensionLineLinear : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimDimensionLineLinear, 0xAFC7760F, 0x9984, 0x4BF8, 0x8B, 0xAD, 0x4A, 0x1F, 0x35, 0xFF,
                        0x4D, 0x11)
 public:
  // Non-zero when the line is drawn in two parts.
  virtual HRESULT GetTwoPartsFlag(int& oTwoParts) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimDimensionLineLinear);

// The funnel of a dimension (the widening drawn where the value does not fit between the lines).
class KELIDrwDimFunnel : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimFunnel, 0x0D996533, 0xECAD, 0x4DA9, 0x8F, 0xC1, 0x0F, 0x1B, 0x34, 0xBD, 0x4F, 0x13)
 public:
  // Non-zero for each side drawn with a funnel.
  virtual HRESULT GetFunnelFlags(int& oFirstSide, int& oSecondSide) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimFunnel);

// One numerical display of a value component (display 1 is the first).
class KELIDrwDimNumericalDisplay : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimNumericalDisplay, 0x8E1F4F19, 0xB7DC, 0x47CE, 0x89, 0x84, 0x0B, 0x5B, 0x05, 0xC8,
                        0x85, 0x4D)
 public:
  // The name of its "NUMERICAL_DISPLAY" description.
  virtual HRESULT GetDescriptionName(KELUnicodeString& oName) = 0;
  // The decimal step, or the denominator of a fraction.
  virtual HRESULT GetPrecision(double& oPrecision) = 0;
  // 1 decimal, 2 fractional.
  virtual HRESULT GetPrecisionMode(int& oMode) = 0;
  // Which displayed part (1-based) carries the precision.
  virtual HRESULT GetDisplayedFactorNumber(int& oNumber) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimNumericalDisplay);

// The tolerance of a value component.
class KELIDrwDimTolerance : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimTolerance, 0x816C5D35, 0x01E4, 0x48C6, 0xBF, 0x40, 0x7E, 0xFE, 0x69, 0xC6, 0xC9, 0xE7)
 public:
  // The name of its "TOLERANCE" description; empty when the value has no tolerance.
  virtual HRESULT GetDescriptionName(KELUnicodeString& oName) = 0;
  // Upper and lower deviations, in model units.
  virtual HRESULT GetDeviations(double& oUpper, double& oLower) = 0;
  // Called before a change: a tolerance the dimension still takes from its style becomes the
  // dimension's own, so that the change does not reach the style.
  virtual HRESULT Prepare() = 0;
  // An empty name takes the tolerance away. The deviations are model units within
  // ±KELDrwDimMaxDeviation; E_INVALIDARG beyond (or for a value that is no number).
  virtual HRESULT SetDescriptionName(const KELUnicodeString& name) = 0;
  virtual HRESULT SetUpperDeviation(double upper) = 0;
  virtual HRESULT SetLowerDeviation(double lower) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimTolerance);

// The fits of an alphanumerical tolerance ("H7", or "H7" and "f7").
class KELIDrwDimToleranceAlphaNum : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimToleranceAlphaNum, 0x318C30B0, 0xD1C4, 0x4ADD, 0x82, 0x19, 0x1E, 0xCE, 0x23, 0x1D,
                        0x8D, 0xFA)
 public:
  virtual HRESULT GetFirstFit(KELUnicodeString& oFit) = 0;
  virtual HRESULT GetSecondFit(KELUnicodeString& oFit) = 0;
  // A first fit the ISO 286 tables know also gives the deviations: those of the fit for the
  // dimension's size (KELDrwToleranceServices::ConvertTolerance). Another fit keeps them.
  virtual HRESULT SetFirstFit(const KELUnicodeString& fit) = 0;
  virtual HRESULT SetSecondFit(const KELUnicodeString& fit) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimToleranceAlphaNum);

// The main or the dual component of a dimension value.
class KELIDrwDimValueComponent : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimValueComponent, 0x3319EC72, 0x1258, 0x4F10, 0x84, 0x4C, 0x2D, 0xAB, 0x62, 0x85, 0xFF,
                        0xDB)
 public:
  virtual HRESULT GetTolerance(KELIDrwDimTolerance** oTolerance) = 0;
  virtual HRESULT GetNumericalDisplayCount(int& oCount) = 0;
  // Display index (1-based), one reference added; E_INVALIDARG out of range.
  virtual HRESULT GetNumericalDisplay(int index, KELIDrwDimNumericalDisplay** oDisplay) = 0;
  // The component's text pair: the prefix code first, then the text after the value.
  virtual HRESULT GetTextPair(KELUnicodeString& oPrefix, KELUnicodeString& oSuffix) = 0;
  virtual HRESULT SetTextPair(const KELUnicodeString& prefix, const KELUnicodeString& suffix) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimValueComponent);

class KELIDrwDimValue : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimValue, 0x426D2207, 0x6D83, 0x4EF5, 0x9F, 0x74, 0x3B, 0x04, 0x6C, 0x41, 0x33, 0x5C)
 public:
  // KELDrwDimMainValue or KELDrwDimDualValue, one reference added; E_FAIL when the value has no
  // such component (a dimension shown without dual value).
  virtual HRESULT GetComponent(int which, KELIDrwDimValueComponent** oComponent) = 0;
  // The measured value in model units.
  virtual HRESULT GetModelValue(double& oValue) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimValue);

class KELIDrwDimDimension : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimDimension, 0xCFD7FC59, 0x8295, 0x44FA, 0x84, 0xA7, 0xDE, 0x36, 0x9C, 0xCD, 0x79, 0xCB)
 public:
  // The dimension type code, 0 to 26 (distance, angle, radius, ...).
  virtual HRESULT GetDimType(int& code) = 0;
  // Nominal value: millimetres for lengths, degrees for angles.
  virtual HRESULT GetNominalValue(double& value) = 0;
  // The parts of the dimension, one reference added each; E_FAIL and null when it lacks the part.
  virtual HRESULT GetDimensionLine(KELIDrwDimDimensionLine** oLine) = 0;
  virtual HRESULT GetFunnel(KELIDrwDimFunnel** oFunnel) = 0;
  virtual HRESULT GetValue(KELIDrwDimValue** oValue) = 0;
  // End point 0 or 1 of what the dimension measures, in millimetres.
  virtual HRESULT GetEndPoint(int number, double& oX, double& oY) = 0;
  // Lays the dimension out again from that end point (its line starts there).
  virtual HRESULT PlaceFromPoint(int number) = 0;
  // 1 when the dimension is a half dimension (drawn to the axis of a symmetric part: the size it
  // stands for is twice the measured value), else 0.
  virtual HRESULT GetHalfDimension(int& oHalf) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimDimension);

class KELIDrwDimSystem : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimSystem, 0xB1893D87, 0x1FF3, 0x466D, 0x9D, 0xB7, 0xB2, 0x17, 0x9C, 0x22, 0x83, 0x64)
 public:
  // The system's dimensions, one handle each.
  virtual HRESULT GetDimensions(KELListValKELBaseUnknown_var& dimensions) = 0;
  // The host's code of how the system lays its dimensions out.
  virtual HRESULT GetSystemType(int& oType) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimSystem);

class KELIDrwNumericalProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwNumericalProperties, 0x766D02EF, 0x21C1, 0x4050, 0xBA, 0x28, 0x92, 0xF5, 0xBF, 0x06,
                        0xEB, 0xF7)
 public:
  // The precision of the main value's first display.
  virtual HRESULT GetPrecision(double& precision) = 0;
  virtual HRESULT SetPrecision(double precision) = 0;
  // The precision of a display (KELDrwDimMainDisplay, KELDrwDimDualDisplay; E_INVALIDARG for
  // another): the decimal step, or the denominator of a fraction.
  virtual HRESULT GetDisplayPrecision(int display, double& oPrecision) = 0;
  // KELDrwDimDecimal or KELDrwDimFractional. A display whose numerical description is not
  // imperial keeps its decimal mode when asked for fractions and answers 0x40201: its precision
  // is then to be given as a decimal step.
  virtual HRESULT SetDisplayPrecisionMode(int display, int mode) = 0;
  // Above 0.
  virtual HRESULT SetDisplayPrecision(int display, double precision) = 0;
  // The name of the display's "NUMERICAL_DISPLAY" description (kept blank-padded to 16).
  virtual HRESULT GetDisplayDescriptionName(int display, KELUnicodeString& oName) = 0;
  virtual HRESULT SetDisplayDescriptionName(int display, const KELUnicodeString& name) = 0;
};
KEL_DECLARE_VAR(KELIDrwNumericalProperties);

class KELIDrwDimensionProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimensionProperties, 0xB9927D1B, 0xD7AC, 0x49C5, 0xA4, 0xE1, 0xB8, 0x09, 0x6F, 0x24,
                        0x3A, 0x9D)
 public:
  // Representation of the dimension line.
  virtual HRESULT GetDimLineRepresentation(int& representation) = 0;
  virtual HRESULT SetDimLineRepresentation(int representation) = 0;
  // The description names the main and the dual value use (the dual ones empty without a dual
  // value): tolerance descriptions, and the numerical descriptions of the first displays.
  virtual HRESULT GetToleranceDescriptionNames(KELUnicodeString& oMain, KELUnicodeString& oDual) = 0;
  virtual HRESULT GetNumericalDisplayNames(KELUnicodeString& oMain, KELUnicodeString& oDual) = 0;

  // The value format a style gives its dimensions (a drawing dimension answers through its
  // value, GetValue; other objects answer E_NOTIMPL and leave the outputs alone).
  // The tolerance description: its name, the name of its second part and two more parts.
  virtual HRESULT GetToleranceDescription(KELUnicodeString&, KELUnicodeString&, KELUnicodeString&, KELUnicodeString&) {
    return E_NOTIMPL;
  }
  // The two tolerance values, in the order of the description (model units).
  virtual HRESULT GetToleranceValues(double&, double&) { return E_NOTIMPL; }
  // The name of the numerical display description.
  virtual HRESULT GetNumericalDisplayName(KELUnicodeString&) { return E_NOTIMPL; }
  virtual HRESULT GetPrecision(double&) { return E_NOTIMPL; }
};
KEL_DECLARE_VAR(KELIDrwDimensionProperties);

// A chamfer dimension (type code 14).
class KELIDftDimChamfer : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftDimChamfer, 0xCA74FFA7, 0x3C48, 0x4036, 0x86, 0x8F, 0x25, 0xFE, 0xA7, 0xB2, 0xEE, 0xA9)
 public:
  // How the chamfer is written: 1 length × length, 2 length × angle, 3 angle × length, ...
  virtual HRESULT GetRepresentation(int& oRepresentation) = 0;
};
KEL_DECLARE_VAR(KELIDftDimChamfer);

class KELIDftDimCumulate : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftDimCumulate, 0x8FE3F341, 0x515F, 0x4C2D, 0x9D, 0x02, 0x02, 0x41, 0x93, 0x68, 0x62, 0x3F)
 public:
  // S_OK when the dimension is drawn cumulated (from a common origin), S_FALSE when not.
  virtual HRESULT IsCumulated() = 0;
};
KEL_DECLARE_VAR(KELIDftDimCumulate);

// A coordinate dimension: the coordinates of a point.
class KELIDftCoordDimension : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftCoordDimension, 0x25881E91, 0x46E7, 0x4CD6, 0xBA, 0x79, 0xC7, 0x51, 0x82, 0xD6, 0xB1,
                        0xD8)
 public:
  virtual HRESULT GetCoordinates(double& oX, double& oY) = 0;
};
KEL_DECLARE_VAR(KELIDftCoordDimension);

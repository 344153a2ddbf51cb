// The dimension side of the reference model: the parts of a dimension (line, funnel, value,
// value components, tolerance, numerical displays) as objects of their own, each holding its
// dimension alive and answering by the dimension's answer rules:
// "DimensionLine", "Funnel", "DimValue", "Tolerance", "NumericalDisplay", "Chamfer", "Cumulate",
// "DimSystem" and "Style" are the attributes a test can make answer read-only, mixed or fail.
#include <cmath>
#include <string>

#include "KELDrwModel.h"
#include "KELDrwStandardFile.h"
#include "KELDrwToleranceServices.h"

KEL_REGISTER_INTERFACE(KELIDrwDimDimensionLine);
KEL_REGISTER_INTERFACE(KELIDrwDimDimensionLineLinear);
KEL_REGISTER_INTERFACE(KELIDrwDimFunnel);
KEL_REGISTER_INTERFACE(KELIDrwDimNumericalDisplay);
KEL_REGISTER_INTERFACE(KELIDrwDimTolerance);
KEL_REGISTER_INTERFACE(KELIDrwDimToleranceAlphaNum);
KEL_REGISTER_INTERFACE(KELIDrwDimValueComponent);
KEL_REGISTER_INTERFACE(KELIDrwDimValue);
KEL_REGISTER_INTERFACE(KELIDftDimChamfer);
KEL_REGISTER_INTERFACE(KELIDftDimCumulate);
KEL_REGISTER_INTERFACE(KELIDftCoordDimension);

namespace {

// Writes the value only when the status is a success, so a refused read leaves the caller's
// variable as it was. The status itself is passed on unchanged, so a success code other than S_OK
// still reaches the caller along with the value.
template <class T>
HRESULT Answer(HRESULT status, T& out, const T& value) {
  if (SUCCEEDED(status)) out = value;
  return status;
}

// Hands a new part out through its interface: one reference, the one the part was made with.
template <class I, class Part>
HRESULT HandOut(HRESULT status, Part* part, I** out) {
  // The part is already made when this is called, since it is built as an argument; every refusal
  // therefore has to release it or it would leak together with its hold on the dimension. A null
  // out pointer is tested first and answers E_INVALIDARG even when the status has failed too.
  if (!out) {
    part->Release();
    return E_INVALIDARG;
  }
  *out = nullptr;
  // Whatever failure the attribute answers becomes E_FAIL here, and any success becomes S_OK
  // below. A caller learns the finer status from the part's own getters, which ask for it again.
  if (FAILED(status)) {
    part->Release();
    return E_FAIL;
  }
  *out = part;
  return S_OK;
}

// A part of one dimension, for one component of its value where that matters.
class KELDrwDimPart : public virtual KELBaseUnknown {
 public:
  // A part copies nothing from the dimension: Data() and Component() reach into it at each call.
  // Two parts of the same dimension therefore see each other's writes at once, and a part kept
  // across an undo reads the restored values.
  KELDrwDimPart(KELDrwElement* dimension, int component) : _dimension(dimension), _component(component) {}

 protected:
  ~KELDrwDimPart() override = default;
  KELDrwDimensionData& Data() const { return _dimension->Dimension(); }
  // Anything but the dual index means the main component, so parts that have no component of their
  // own, such as the line or the funnel, can be made with the main one.
  KELDrwDimComponentData& Component() const { return _component == KELDrwDimDualValue ? Data().dual : Data().main; }
  HRESULT AnswerFor(const char* attribute) const { return _dimension->AnswerFor(attribute); }
  KELDrwElement* Dimension() const { return _dimension.get(); }
  int ComponentIndex() const { return _component; }

 private:
  KELVar<KELDrwElement> _dimension;
  int _component;
};

class KELDrwDimLinePart : public KELDrwDimPart, public KELIDrwDimDimensionLine, public KELIDrwDimDimensionLineLinear {
 public:
  using KELDrwDimPart::KELDrwDimPart;
  HRESULT GetSymbolCount(int& oCount) override {
    return Answer(AnswerFor("DimensionLine"), oCount, Data().lineSymbolCount);
  }
  HRESULT GetTwoPartsFlag(int& oTwoParts) override {
    return Answer(AnswerFor("DimensionLine"), oTwoParts, Data().lineTwoParts);
  }
  HRESULT GetRepresentation(int& oShape) override {
    return Answer(AnswerFor("DimensionLine"), oShape, Data().lineShape);
  }
  HRESULT SetRepresentation(int shape) override {
    // The four shapes are 0 to 3; another number is refused before anything is journaled.
    if (shape < 0 || shape > 3) return E_INVALIDARG;
    return Dimension()->WriteJournaled("DimensionLine", Data().lineShape, shape);
  }
  // Two end symbols is also the count a new dimension starts with. The argument plays no part in
  // the result.
  HRESULT ResetSymbols(int) override { return Dimension()->WriteJournaled("DimensionLine", Data().lineSymbolCount, 2); }
  HRESULT ResetValuePosition(int) override {
    return Dimension()->WriteJournaled("DimensionLine", Data().valueOffset, 0.0);
  }

 protected:
  ~KELDrwDimLinePart() override = default;
  // The class derives from the linear interface whatever the line is, so this is what withholds it
  // from a line that is not straight. The flag is read at each call rather than when the part is
  // made.
  bool DeclinesInterface(const KELIID& iid) const override {
    return iid == KELIDrwDimDimensionLineLinear::ClassId() && !Data().lineIsLinear;
  }
};

class KELDrwDimFunnelPart : public KELDrwDimPart, public KELIDrwDimFunnel {
 public:
  using KELDrwDimPart::KELDrwDimPart;
  HRESULT GetFunnelFlags(int& oFirst, int& oSecond) override {
    HRESULT s = AnswerFor("Funnel");
    if (SUCCEEDED(s)) oFirst = Data().funnelFirst, oSecond = Data().funnelSecond;
    return s;
  }

 protected:
  ~KELDrwDimFunnelPart() override = default;
};

class KELDrwDimDisplayPart : public KELDrwDimPart, public KELIDrwDimNumericalDisplay {
 public:
  KELDrwDimDisplayPart(KELDrwElement* dimension, int component, int index)
      : KELDrwDimPart(dimension, component), _index(index) {}
  HRESULT GetDescriptionName(KELUnicodeString& oName) override {
    return Answer(AnswerFor("NumericalDisplay"), oName, Display().name);
  }
  HRESULT GetPrecision(double& oPrecision) override {
    return Answer(AnswerFor("NumericalDisplay"), oPrecision, Display().precision);
  }
  HRESULT GetPrecisionMode(int& oMode) override {
    return Answer(AnswerFor("NumericalDisplay"), oMode, Display().precisionMode);
  }
  HRESULT GetDisplayedFactorNumber(int& oNumber) override {
    return Answer(AnswerFor("NumericalDisplay"), oNumber, Display().factorNumber);
  }

 protected:
  ~KELDrwDimDisplayPart() override = default;

 private:
  // Displays are numbered from 1 outside and from 0 in the array: display 1 is displays[0],
  // display 3 is displays[2]. The index is not tested here; GetNumericalDisplay checks it before
  // it makes the part.
  KELDrwDimDisplayData& Display() const { return Component().displays[static_cast<std::size_t>(_index - 1)]; }
  int _index;
};

class KELDrwDimTolerancePart : public KELDrwDimPart, public KELIDrwDimTolerance, public KELIDrwDimToleranceAlphaNum {
 public:
  using KELDrwDimPart::KELDrwDimPart;
  // Marks the tolerance as the dimension's own instead of its style's. None of the setters below
  // does this, so a caller that wants the mark calls Prepare as well.
  HRESULT Prepare() override { return Write(Component().toleranceOwn, true); }
  HRESULT SetDescriptionName(const KELUnicodeString& name) override {
    // Kept as the standard writes its names; an empty name stays empty (no tolerance).
    const KELUnicodeString kept = name.IsEmpty() ? name : KELUnicodeString(KELDrwPadDescriptionName(name.str()));
    return Write(Component().toleranceName, kept);
  }
  HRESULT SetUpperDeviation(double upper) override {
    if (!Deviation(upper)) return E_INVALIDARG;
    return Write(Component().upper, upper);
  }
  HRESULT SetLowerDeviation(double lower) override {
    if (!Deviation(lower)) return E_INVALIDARG;
    return Write(Component().lower, lower);
  }
  // A fit writes its own deviations: one the tables do not give for the dimension's size is
  // refused, and the tolerance stays as it was. An empty fit removes the fit.
  HRESULT SetFirstFit(const KELUnicodeString& fit) override {
    double upper = 0, lower = 0;
    // The deviations are worked out before the first write, so a refused fit changes nothing. An
    // empty fit skips the tables.
    if (!fit.IsEmpty() && FAILED(FitDeviations(fit, upper, lower))) return E_INVALIDARG;
    HRESULT s = Write(Component().firstFit, fit);
    // Removing the fit clears only its name: the deviations it had written stay until they are set
    // anew.
    if (FAILED(s) || fit.IsEmpty()) return s;
    Write(Component().upper, upper);
    Write(Component().lower, lower);
    return s;
  }
  HRESULT SetSecondFit(const KELUnicodeString& fit) override {
    double upper = 0, lower = 0;
    // The second fit is checked against the same tables, but the deviations found are dropped:
    // upper and lower stay those of the first fit or of the deviation setters.
    if (!fit.IsEmpty() && FAILED(FitDeviations(fit, upper, lower))) return E_INVALIDARG;
    return Write(Component().secondFit, fit);
  }
  HRESULT GetDescriptionName(KELUnicodeString& oName) override {
    return Answer(AnswerFor("Tolerance"), oName, Component().toleranceName);
  }
  HRESULT GetDeviations(double& oUpper, double& oLower) override {
    HRESULT s = AnswerFor("Tolerance");
    if (SUCCEEDED(s)) oUpper = Component().upper, oLower = Component().lower;
    return s;
  }
  HRESULT GetFirstFit(KELUnicodeString& oFit) override {
    return Answer(AnswerFor("Tolerance"), oFit, Component().firstFit);
  }
  HRESULT GetSecondFit(KELUnicodeString& oFit) override {
    return Answer(AnswerFor("Tolerance"), oFit, Component().secondFit);
  }

 protected:
  ~KELDrwDimTolerancePart() override = default;

 private:
  template <class T>
  HRESULT Write(T& field, const T& value) const {
    // Every tolerance field is written under the one attribute "Tolerance", the same that the
    // getters ask, so a single answer rule covers reading and writing them.
    return Dimension()->WriteJournaled("Tolerance", field, value);
  }
  // Refuses NaN, infinities and sizes beyond the limit in either direction; a deviation of exactly
  // the limit is accepted.
  static bool Deviation(double v) { return std::isfinite(v) && std::fabs(v) <= KELDrwDimMaxDeviation; }
  // The deviations of an ISO 286 fit for the size the dimension stands for.
  HRESULT FitDeviations(const KELUnicodeString& fit, double& upper, double& lower) const {
    if (fit.str().size() > 4) return E_INVALIDARG;
    // Both codes are four characters filled with blanks, plus the closing zero that the fifth
    // place keeps. Copying only the characters present leaves the rest blank: "H7" becomes "H7"
    // and two blanks. The length test above keeps the copy within the four places.
    char code[5] = "    ", standard[5] = "    ";
    const std::string& f = fit.str();
    f.copy(code, f.size());
    KELIDftStandard* std = nullptr;
    if (SUCCEEDED(Dimension()->GetStandard(&std)) && std) {
      KELString name;
      // A standard name longer than four characters is not cut but left out, and the code stays
      // blank, just as when the dimension has no standard.
      if (SUCCEEDED(std->GetStandardName(name)) && name.str().size() <= 4) name.str().copy(standard, name.str().size());
      std->Release();
    }
    double size = 0;
    if (FAILED(Dimension()->GetNominalValue(size))) return E_FAIL;
    // A half dimension shows only the part up to the axis, while a fit depends on the full size: a
    // value of 12.5 is looked up as 25.
    if (Data().halfDimension == 1) size *= 2;
    return KELDrwToleranceServices::ConvertTolerance(size, code, standard, upper, lower);
  }
};

class KELDrwDimComponentPart : public KELDrwDimPart, public KELIDrwDimValueComponent {
 public:
  using KELDrwDimPart::KELDrwDimPart;
  HRESULT GetTolerance(KELIDrwDimTolerance** oTolerance) override {
    return HandOut(AnswerFor("Tolerance"), new KELDrwDimTolerancePart(Dimension(), ComponentIndex()), oTolerance);
  }
  HRESULT GetNumericalDisplayCount(int& oCount) override {
    return Answer(AnswerFor("NumericalDisplay"), oCount, Component().displayCount);
  }
  HRESULT GetNumericalDisplay(int index, KELIDrwDimNumericalDisplay** oDisplay) override {
    if (oDisplay) *oDisplay = nullptr;
    // The count can only narrow the range, as the array has room for three. With a count of 2,
    // index 2 gives displays[1] and index 3 is refused.
    if (index < 1 || index > Component().displayCount || index > 3) return E_INVALIDARG;
    return HandOut(AnswerFor("NumericalDisplay"), new KELDrwDimDisplayPart(Dimension(), ComponentIndex(), index),
                   oDisplay);
  }
  HRESULT GetTextPair(KELUnicodeString& oPrefix, KELUnicodeString& oSuffix) override {
    HRESULT s = AnswerFor("TextPair");
    if (SUCCEEDED(s)) oPrefix = Component().prefix, oSuffix = Component().suffix;
    return s;
  }
  HRESULT SetTextPair(const KELUnicodeString& prefix, const KELUnicodeString& suffix) override {
    HRESULT s = Dimension()->WriteJournaled("TextPair", Component().prefix, prefix);
    // The suffix is tried only once the prefix has been accepted, and the answer is then the
    // suffix's.
    return FAILED(s) ? s : Dimension()->WriteJournaled("TextPair", Component().suffix, suffix);
  }

 protected:
  ~KELDrwDimComponentPart() override = default;
};

class KELDrwDimValuePart : public KELDrwDimPart, public KELIDrwDimValue {
 public:
  // The value as a whole belongs to neither component; the main index is only a filler here, and
  // GetComponent gives each component part its real one.
  explicit KELDrwDimValuePart(KELDrwElement* dimension) : KELDrwDimPart(dimension, KELDrwDimMainValue) {}
  HRESULT GetComponent(int which, KELIDrwDimValueComponent** oComponent) override {
    if (oComponent) *oComponent = nullptr;
    if (which != KELDrwDimMainValue && which != KELDrwDimDualValue) return E_INVALIDARG;
    const bool present = which == KELDrwDimMainValue ? Data().main.present : Data().dual.present;
    // A component that is not present is refused with E_FAIL without asking the attribute, so a
    // dimension without a dual value answers the same under any "DimValue" rule.
    return HandOut(present ? AnswerFor("DimValue") : E_FAIL, new KELDrwDimComponentPart(Dimension(), which),
                   oComponent);
  }
  HRESULT GetModelValue(double& oValue) override {
    HRESULT s = AnswerFor("DimValue");
    if (FAILED(s)) return s;
    return Dimension()->GetNominalValue(oValue);
  }

 protected:
  ~KELDrwDimValuePart() override = default;
};

}  // namespace

HRESULT KELDrwElement::GetDimensionLine(KELIDrwDimDimensionLine** oLine) {
  return HandOut(AnswerFor("DimensionLine"), new KELDrwDimLinePart(this, KELDrwDimMainValue), oLine);
}

HRESULT KELDrwElement::GetFunnel(KELIDrwDimFunnel** oFunnel) {
  // A dimension without a funnel fails whatever the "Funnel" rule says; the part made for the call
  // is released by HandOut.
  return HandOut(Dimension().hasFunnel ? AnswerFor("Funnel") : E_FAIL,
                 new KELDrwDimFunnelPart(this, KELDrwDimMainValue), oFunnel);
}

HRESULT KELDrwElement::GetValue(KELIDrwDimValue** oValue) {
  return HandOut(AnswerFor("DimValue"), new KELDrwDimValuePart(this), oValue);
}

HRESULT KELDrwElement::GetSystemType(int& oType) {
  return Answer(AnswerFor("DimSystem"), oType, Dimension().systemType);
}

HRESULT KELDrwElement::GetToleranceDescriptionNames(KELUnicodeString& oMain, KELUnicodeString& oDual) {
  HRESULT s = AnswerFor("Tolerance");
  if (FAILED(s)) return s;
  // The stored name of a component that is not present is not reported: the caller gets an empty
  // name and the usual status, not a failure.
  oMain = Dimension().main.present ? Dimension().main.toleranceName : KELUnicodeString();
  oDual = Dimension().dual.present ? Dimension().dual.toleranceName : KELUnicodeString();
  return s;
}

HRESULT KELDrwElement::GetNumericalDisplayNames(KELUnicodeString& oMain, KELUnicodeString& oDual) {
  HRESULT s = AnswerFor("NumericalDisplay");
  if (FAILED(s)) return s;
  // Only the first display of each component is named, even when the component shows two or three.
  oMain = Dimension().main.present ? Dimension().main.displays[0].name : KELUnicodeString();
  oDual = Dimension().dual.present ? Dimension().dual.displays[0].name : KELUnicodeString();
  return s;
}

HRESULT KELDrwElement::GetRepresentation(int& oRepresentation) {
  return Answer(AnswerFor("Chamfer"), oRepresentation, Dimension().chamferRepresentation);
}

HRESULT KELDrwElement::IsCumulated() {
  HRESULT s = AnswerFor("Cumulate");
  if (FAILED(s)) return s;
  // S_FALSE counts as a success, so a caller must compare with S_OK to learn whether the dimension
  // is cumulated; SUCCEEDED alone cannot tell.
  return Dimension().cumulated ? S_OK : S_FALSE;
}

HRESULT KELDrwElement::GetCoordinates(double& oX, double& oY) { return GetPosition(oX, oY); }

namespace {
// "ValueDisplayFormat.MainValue.Precision" → the main component and "Precision".
bool ValueFormatKey(const KELString& key, int& component, std::string& field) {
  static const std::string mainPrefix = "ValueDisplayFormat.MainValue.";
  static const std::string dualPrefix = "ValueDisplayFormat.DualValue.";
  const std::string& k = key.str();
  // Searching backwards from position 0 can match only at the start, which makes this a test for
  // the prefix. "ValueDisplayFormat.DualValue.Precision" gives the dual component and "Precision";
  // with neither prefix both outputs are left alone.
  if (k.rfind(mainPrefix, 0) == 0) component = KELDrwDimMainValue, field = k.substr(mainPrefix.size());
  else if (k.rfind(dualPrefix, 0) == 0) component = KELDrwDimDualValue, field = k.substr(dualPrefix.size());
  else return false;
  return true;
}
}  // namespace

HRESULT KELDrwElement::GetValue(const KELString& key, KELUnicodeString& oValue) {
  int component = 0;
  std::string field;
  // The three keyed overloads share the keys by type: text answers "PrecisionMode", double
  // "Precision" and int "DisplayedFactorNumber". Asking for a key through the wrong type fails
  // with E_FAIL, as an unknown key does.
  if (!ValueFormatKey(key, component, field) || field != "PrecisionMode") return E_FAIL;
  const KELDrwDimComponentData& c = component == KELDrwDimMainValue ? Dimension().main : Dimension().dual;
  if (!c.present) return E_FAIL;
  HRESULT s = AnswerFor("Style");
  if (FAILED(s)) return s;
  // The stored number is given out as the word: 1 as "Decimal", 2 as "Fractional". Any other
  // number fails and leaves the output untouched.
  switch (c.displays[0].precisionMode) {
    case 1: oValue = "Decimal"; return s;
    case 2: oValue = "Fractional"; return s;
  }
  return E_FAIL;
}

HRESULT KELDrwElement::GetValue(const KELString& key, double& oValue) {
  int component = 0;
  std::string field;
  if (!ValueFormatKey(key, component, field) || field != "Precision") return E_FAIL;
  const KELDrwDimComponentData& c = component == KELDrwDimMainValue ? Dimension().main : Dimension().dual;
  if (!c.present) return E_FAIL;
  // Read under "Style", whereas GetDisplayPrecision reads the same stored number under
  // "Precision"; the two can therefore answer differently for one dimension.
  return Answer(AnswerFor("Style"), oValue, c.displays[0].precision);
}

HRESULT KELDrwElement::GetValue(const KELString& key, int& oValue) {
  int component = 0;
  std::string field;
  if (!ValueFormatKey(key, component, field) || field != "DisplayedFactorNumber") return E_FAIL;
  const KELDrwDimComponentData& c = component == KELDrwDimMainValue ? Dimension().main : Dimension().dual;
  if (!c.present) return E_FAIL;
  return Answer(AnswerFor("Style"), oValue, c.displays[0].factorNumber);
}

HRESULT KELDrwElement::GetHalfDimension(int& oHalf) {
  return Answer(AnswerFor("DimType"), oHalf, Dimension().halfDimension);
}

namespace {
// Gives null for an unknown display, which the callers turn into E_INVALIDARG. It does not look at
// whether the component is present, so the dual display can be read and set while no dual value is
// shown.
KELDrwDimComponentData* DisplayComponent(KELDrwDimensionData& d, int display) {
  switch (display) {
    case KELDrwDimMainDisplay: return &d.main;
    case KELDrwDimDualDisplay: return &d.dual;
  }
  return nullptr;
}
}  // namespace

HRESULT KELDrwElement::GetDisplayPrecision(int display, double& oPrecision) {
  KELDrwDimComponentData* c = DisplayComponent(Dimension(), display);
  if (!c) return E_INVALIDARG;
  return Answer(AnswerFor("Precision"), oPrecision, c->displays[0].precision);
}

HRESULT KELDrwElement::SetDisplayPrecisionMode(int display, int mode) {
  KELDrwDimComponentData* c = DisplayComponent(Dimension(), display);
  if (!c || (mode != KELDrwDimDecimal && mode != KELDrwDimFractional)) return E_INVALIDARG;
  if (mode == KELDrwDimFractional) {
    // Fractions are for imperial displays only; a display without a known description takes them.
    int unit = 0;
    // The unit stays 0 when there is no standard, the standard is of another class, or it has no
    // numerical description of that name; 0 passes the test below like 2 does.
    KELIDftStandard* std = nullptr;
    if (SUCCEEDED(GetStandard(&std)) && std) {
      if (auto* drafting = dynamic_cast<KELDrwStandard*>(std)) {
        KELDrwDescription* description = nullptr;
        if (SUCCEEDED(drafting->GetAnnotationStandard()->GetDescription(KELDrwNumericalDisplayType, c->displays[0].name,
                                                                        &description))) {
          if (auto* numerical = dynamic_cast<KELDrwNumDispDescr*>(description)) numerical->UnitType().AsInteger(unit);
          // The description and the standard each came with a reference, and both are given back
          // before the unit is judged.
          description->Release();
        }
      }
      std->Release();
    }
    // With a unit of 1, a request for fractions stores decimal instead and answers
    // KELStatusReadOnly, so the caller can tell that its mode was not taken. A failed write is
    // reported as it is.
    if (unit != 0 && unit != 2) {
      HRESULT s = WriteJournaled("Precision", c->displays[0].precisionMode, KELDrwDimDecimal);
      return FAILED(s) ? s : KELStatusReadOnly;
    }
  }
  return WriteJournaled("Precision", c->displays[0].precisionMode, mode);
}

HRESULT KELDrwElement::SetDisplayPrecision(int display, double precision) {
  KELDrwDimComponentData* c = DisplayComponent(Dimension(), display);
  // Written as a negated comparison so that NaN is refused along with zero and negative numbers;
  // infinity passes it and is caught by the second test.
  if (!c || !(precision > 0) || !std::isfinite(precision)) return E_INVALIDARG;
  return WriteJournaled("Precision", c->displays[0].precision, precision);
}

HRESULT KELDrwElement::GetEndPoint(int number, double& oX, double& oY) {
  if (number != 0 && number != 1) return E_INVALIDARG;
  HRESULT s = AnswerFor("DimensionLine");
  if (SUCCEEDED(s))
    oX = Dimension().endX[static_cast<std::size_t>(number)], oY = Dimension().endY[static_cast<std::size_t>(number)];
  return s;
}

HRESULT KELDrwElement::PlaceFromPoint(int number) {
  if (number != 0 && number != 1) return E_INVALIDARG;
  // Only the number of the end point is stored; the end points themselves do not move.
  return WriteJournaled("DimensionLine", Dimension().placedFrom, number);
}

HRESULT KELDrwElement::GetDisplayDescriptionName(int display, KELUnicodeString& oName) {
  KELDrwDimComponentData* c = DisplayComponent(Dimension(), display);
  if (!c) return E_INVALIDARG;
  return Answer(AnswerFor("NumericalDisplay"), oName, c->displays[0].name);
}

HRESULT KELDrwElement::SetDisplayDescriptionName(int display, const KELUnicodeString& name) {
  KELDrwDimComponentData* c = DisplayComponent(Dimension(), display);
  // An empty name is refused here, unlike for a tolerance, where it means having none.
  if (!c || name.IsEmpty()) return E_INVALIDARG;
  // Padded before it is stored, as the stored name is the one SetDisplayPrecisionMode looks up in
  // the standard.
  return WriteJournaled("NumericalDisplay", c->displays[0].name,
                        KELUnicodeString(KELDrwPadDescriptionName(name.str())));
}

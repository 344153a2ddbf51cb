#include "KELMgnMagnitude.h"

#include <map>

// A unit of a magnitude; as a model object it lives in its magnitude.
class KELMgnUnit : public KELIMgnUnit, public KELISpecObject {
  KEL_DECLARE_CLASS
 public:
  KELMgnUnit(KELMgnMagnitude* magnitude, const KELString& name) : _magnitude(magnitude), _name(name) {}
  HRESULT GetUnitName(KELString& oName) override {
    oName = _name;
    return S_OK;
  }
  KELBaseUnknown* GetFeatContainer() override {
    if (!_magnitude) return nullptr;
    _magnitude->AddRef();
    return _magnitude;
  }
  const KELString& Name() const { return _name; }

 protected:
  ~KELMgnUnit() override = default;

 private:
  KELMgnMagnitude* _magnitude;  // the magnitude holds its units and outlives them
  KELString _name;
};

KEL_IMPLEMENT_HOST_CLASS(KELMgnUnit, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELMgnMagnitude, KELBaseUnknown);
KEL_REGISTER_INTERFACE(KELIMgnUnit);
KEL_REGISTER_INTERFACE(KELIMgnMagnitude);

namespace {
std::map<int, std::function<void()>>& Listeners() {
  static std::map<int, std::function<void()>> listeners;
  return listeners;
}
}  // namespace

KELIMgnMagnitude* KELParmDictionary::LengthType() { return KELMgnMagnitude::Length(); }
KELIMgnMagnitude* KELParmDictionary::AngleType() { return KELMgnMagnitude::Angle(); }

KELMgnMagnitude::KELMgnMagnitude(const KELString& name, std::initializer_list<const char*> units) : _name(name) {
  for (const char* u : units) _units.Append(KELVar<KELMgnUnit>::Adopt(new KELMgnUnit(this, u)));
}
KELMgnMagnitude::~KELMgnMagnitude() = default;

// The magnitudes live as long as the host; they are made on first use and never destroyed, so
// that objects released late at exit may still ask for them.
KELMgnMagnitude* KELMgnMagnitude::Length() {
  static KELMgnMagnitude* length =
      new KELMgnMagnitude("LENGTH", {"MM", "METER", "CM", "KM", "INCH", "FOOT", "F_I_F64", "F_I_F16", "F_I_DEC"});
  return length;
}

KELMgnMagnitude* KELMgnMagnitude::Angle() {
  static KELMgnMagnitude* angle = new KELMgnMagnitude("ANGLE", {"DEGREE", "RADIAN", "GRADE"});
  return angle;
}

HRESULT KELMgnMagnitude::GetMagnitudeName(KELString& oName) {
  oName = _name;
  return S_OK;
}

HRESULT KELMgnMagnitude::GetCurrentUnit(KELISpecObject** oUnit) {
  if (!oUnit) return E_INVALIDARG;
  *oUnit = _units[_current].get();
  (*oUnit)->AddRef();
  return S_OK;
}

HRESULT KELMgnMagnitude::SetCurrentUnit(const KELString& name) {
  for (int i = 1; i <= _units.Size(); ++i) {
    if (!(_units[i]->Name() == name)) continue;
    if (i == _current) return S_OK;
    _current = i;
    // Listeners may add or remove listeners while they are told.
    std::map<int, std::function<void()>> copy = Listeners();
    for (auto& [id, fn] : copy)
      if (Listeners().count(id)) fn();
    return S_OK;
  }
  return E_INVALIDARG;
}

KELString KELMgnMagnitude::GetCurrentUnitName() const { return _units[_current]->Name(); }

KELListValKELString KELMgnMagnitude::GetUnitNames() const {
  KELListValKELString names;
  for (const auto& u : _units) names.Append(u->Name());
  return names;
}

int KELMgnMagnitude::AddUnitsListener(std::function<void()> listener) {
  static int next = 0;
  Listeners()[++next] = std::move(listener);
  return next;
}

void KELMgnMagnitude::RemoveUnitsListener(int id) { Listeners().erase(id); }

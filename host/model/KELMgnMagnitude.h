// The host's magnitudes of length and angle: each has a current unit, chosen by the user among
// its units. Every change of a current unit is announced to the units listeners; the settings
// repository "mgn" joins them to announce its Repository_Modified.
#pragma once
#include <functional>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELIDftDocument.h"

class KELIMgnUnit : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIMgnUnit, 0x86408A79, 0x9EF5, 0x4C7B, 0xBE, 0x07, 0x0A, 0x36, 0x2F, 0x1E, 0xDB, 0x99)
 public:
  // "MM", "INCH", "DEGREE", ...
  virtual HRESULT GetUnitName(KELString& oName) = 0;
};
KEL_DECLARE_VAR(KELIMgnUnit);

class KELIMgnMagnitude : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIMgnMagnitude, 0xA92408BF, 0xF034, 0x465F, 0xB4, 0x95, 0xAC, 0xD2, 0x8D, 0xB4, 0x96, 0xDB)
 public:
  // "LENGTH" or "ANGLE".
  virtual HRESULT GetMagnitudeName(KELString& oName) = 0;
  // The current unit as a model object, one reference added.
  virtual HRESULT GetCurrentUnit(KELISpecObject** oUnit) = 0;
};
KEL_DECLARE_VAR(KELIMgnMagnitude);

// The dictionary of the host's magnitudes. No reference added.
class KELParmDictionary {
 public:
  static KELIMgnMagnitude* LengthType();
  static KELIMgnMagnitude* AngleType();
};

class KELMgnUnit;

class KELMgnMagnitude : public KELIMgnMagnitude {
  KEL_DECLARE_CLASS
 public:
  // The two magnitudes of the dictionary. Length units: "MM" (the first, current at start),
  // "METER", "CM", "KM", "INCH", "FOOT", "F_I_F64", "F_I_F16", "F_I_DEC"; angle units: "DEGREE"
  // (current at start), "RADIAN", "GRADE".
  static KELMgnMagnitude* Length();
  static KELMgnMagnitude* Angle();

  HRESULT GetMagnitudeName(KELString& oName) override;
  HRESULT GetCurrentUnit(KELISpecObject** oUnit) override;
  // The user chooses the current unit: E_INVALIDARG for a unit the magnitude lacks; a change is
  // announced to the units listeners (not a choice of the unit already current).
  HRESULT SetCurrentUnit(const KELString& name);
  KELString GetCurrentUnitName() const;
  KELListValKELString GetUnitNames() const;

  // Listeners of unit changes of either magnitude, called in the order they were added.
  static int AddUnitsListener(std::function<void()> listener);
  static void RemoveUnitsListener(int id);

 protected:
  ~KELMgnMagnitude() override;

 private:
  KELMgnMagnitude(const KELString& name, std::initializer_list<const char*> units);
  KELString _name;
  KELList<KELVar<KELMgnUnit>> _units;
  int _current = 1;
};

// The annotation standard of a drafting standard: its named descriptions (numerical display and
// tolerance formats) and integer parameters, and the annotation data (frames, engineering
// symbols) a drafting standard provides.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELString.h"

// Description types of the annotation standard.
inline constexpr const char* KELDrwNumericalDisplayType = "NUMERICAL_DISPLAY";
inline constexpr const char* KELDrwToleranceType = "TOLERANCE";

// One field of a description as the standard stores it. Reading a field the description lacks
// fails, and so does reading a non-integral number as an integer.
class KELDrwSTDValue {
 public:
  KELDrwSTDValue() = default;
  explicit KELDrwSTDValue(double value) : _set(true), _value(value) {}
  bool IsSet() const { return _set; }
  HRESULT AsInteger(int& oValue) const;
  HRESULT AsDouble(double& oValue) const;

 private:
  bool _set = false;
  double _value = 0.0;
};

// A named description of the annotation standard; it does not change once made. The standard
// hands out a reference for each request (the same description each time); the caller disposes
// of it with Release.
class KELDrwDescription : public KELBaseUnknown {
  KEL_DECLARE_CLASS
 public:
  KELDrwDescription(const KELString& type, const KELUnicodeString& name, std::map<std::string, double> fields);
  const KELString& GetType() const { return _type; }
  // The name as the standard keeps it: blank-padded to 16 characters.
  const KELUnicodeString& GetName() const { return _name; }
  KELDrwSTDValue GetField(const char* field) const;

 protected:
  ~KELDrwDescription() override;

 private:
  KELString _type;
  KELUnicodeString _name;
  std::map<std::string, double> _fields;
};

// "NUMERICAL_DISPLAY": how a dimension value is written.
class KELDrwNumDispDescr : public KELDrwDescription {
  KEL_DECLARE_CLASS
 public:
  using KELDrwDescription::KELDrwDescription;
  KELDrwSTDValue Kind() const { return GetField("kind"); }             // 1 lengths, 2 angles
  KELDrwSTDValue ValueCount() const { return GetField("values"); }     // displayed parts, 1 to 3
  KELDrwSTDValue UnitType() const { return GetField("unit"); }         // 1 metric … 5 grade
  KELDrwSTDValue DisplayFactor() const { return GetField("factor"); }  // model units per displayed unit
  KELDrwSTDValue PartFactor(int part) const;                           // part 1 to 3
  KELDrwSTDValue SeparatorCode() const { return GetField("separator"); }

 protected:
  ~KELDrwNumDispDescr() override;
};

// "TOLERANCE": how a tolerance is written.
class KELDrwTolerDescr : public KELDrwDescription {
  KEL_DECLARE_CLASS
 public:
  using KELDrwDescription::KELDrwDescription;
  KELDrwSTDValue Kind() const { return GetField("kind"); }  // 0 multiple, 1-4 numerical, 5-7 alphanumerical
  // Model units per displayed tolerance unit, when the tolerance is shown in a unit of its own.
  KELDrwSTDValue DisplayFactor() const { return GetField("factor"); }

 protected:
  ~KELDrwTolerDescr() override;
};

// Key of an integer parameter: an 8-character blank-padded name followed by seven address fields.
struct KELAnnStdParameterKey {
  char name[8];
  std::int32_t address[7];
};

class KELIAnnotationStandard : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIAnnotationStandard, 0x78C6B5E1, 0xA52B, 0x4B2F, 0x8B, 0xFA, 0xFF, 0x6A, 0x61, 0xAB, 0xF0,
                        0xCA)
 public:
  // The description of that type and name (compared blank-padded to 16 characters), a new object
  // for the caller; E_FAIL and null when there is none.
  virtual HRESULT GetDescription(const char* type, const KELUnicodeString& name, KELDrwDescription** oDescription) = 0;
  // The descriptions of a type in the standard's order.
  virtual HRESULT GetDescriptionCount(const char* type, int& oCount) = 0;
  virtual HRESULT GetDescriptionNames(const char* type, KELListValKELUnicodeString& oNames) = 0;
  // The index-th description (1-based); E_INVALIDARG out of range.
  virtual HRESULT GetDescriptionAt(const char* type, int index, KELDrwDescription** oDescription) = 0;
  // Reads `count` values of an integer parameter into oValue starting at value `first` (0-based).
  // Only one value can be read into one integer: a count other than 1 is E_INVALIDARG. E_FAIL when
  // the standard has no such parameter or value.
  virtual HRESULT GetIntegerParameter(const KELAnnStdParameterKey& key, int& oValue, int count, int first) = 0;
};
KEL_DECLARE_VAR(KELIAnnotationStandard);

// Answers of GetEngSymbolPictures: the pictures are Base64 bitmaps (0) or host icon names.
inline constexpr HRESULT KELDrwSymbolIsIcon = 0x40201;

class KELIDftAnnDataFromStd : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftAnnDataFromStd, 0xF13B8C39, 0xF4B5, 0x4E3F, 0x8F, 0x95, 0xF7, 0x1B, 0x76, 0xC5, 0x90,
                        0x72)
 public:
  // The names of the standard's frames, in the standard's order.
  virtual HRESULT GetFixedFrameNames(KELListValKELUnicodeString& oNames) = 0;
  // The frame's type code: 1 to 21 a variable frame shape, 51 to 71 a fixed frame of shape
  // code − 50. E_FAIL for an unknown frame.
  virtual HRESULT GetFrameType(const KELUnicodeString& name, int& oTypeCode) = 0;
  // The frame's four parameters, in millimetres: width, height, radius, margin.
  virtual HRESULT GetFrameParameters(const KELUnicodeString& name, double& oP1, double& oP2, double& oP3,
                                     double& oP4) = 0;
  // The engineering symbols the standard offers, in the order it offers them.
  virtual HRESULT GetListOfOrderedEngSymbols(KELListValKELUnicodeString& oNames) = 0;
  // A symbol's small (16 by 16) and large (22 by 22) pictures: 0 when they are Base64 monochrome
  // bitmaps (rows top down, each padded to whole bytes, leftmost pixel in the high bit),
  // KELDrwSymbolIsIcon when they are host icon names; E_FAIL for an unknown symbol.
  virtual HRESULT GetEngSymbolPictures(const KELUnicodeString& name, KELUnicodeString& oSmall,
                                       KELUnicodeString& oLarge) = 0;
};
KEL_DECLARE_VAR(KELIDftAnnDataFromStd);

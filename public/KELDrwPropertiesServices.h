// Services for the drafting modules: the property status of a list of objects and setters over
// such a list; the look-ups of the current annotation standard; conversions between model
// values, displayed values and units; and tests of what a dimension is and accepts.
#pragma once
#include <source_location>
#include <vector>

#include "KELCollections.h"
#include "KELDlgControl.h"
#include "KELDuiPropTBExport.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"
#include "KELIDrwDimensions.h"

class KELCSO;
class KELCmdWorkbench;

// What a mixed selection holds: the distinct values of one property over a list of objects, each
// with the number of objects holding it, as read by the property status services.
template <class T>
struct KEL_PROPTB_EXPORT KELDrwDistinctValues {
  static constexpr int MaxValues = 16;
  struct Entry {
    T value{};
    int count = 0;
  };
  std::vector<Entry> values;  // in first-seen order, at most MaxValues
  int others = 0;             // objects that answered a value beyond the first MaxValues
  long status = 0;            // what the status service answers for the same objects
};

class KEL_PROPTB_EXPORT KELDrwPropertiesServices {
 public:
  // A getter fills value with the object's value and fallback with the value to show when the
  // objects disagree (both cleared before each call) and answers 0 (modifiable), 0x40201
  // (read-only) or a failure. The object is the one behind the interface asked for. A setter
  // answers a failure or not.
  using BooleanGetter = long (*)(KELBaseUnknown* object, unsigned char& value, unsigned char& fallback);
  using DoubleGetter = long (*)(KELBaseUnknown* object, double& value, double& fallback);
  using IntegerGetter = long (*)(KELBaseUnknown* object, int& value, int& fallback);
  using UnsignedIntGetter = long (*)(KELBaseUnknown* object, unsigned int& value, unsigned int& fallback);
  using StringGetter = long (*)(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString& fallback);
  using BooleanSetter = long (*)(KELBaseUnknown* object, unsigned char value);
  using DoubleSetter = long (*)(KELBaseUnknown* object, double value);
  using IntegerSetter = long (*)(KELBaseUnknown* object, int value);
  using UnsignedIntSetter = long (*)(KELBaseUnknown* object, unsigned int value);

  // ---- property status: one value and one status for all the objects ----
  // 0 common value, modifiable; 0x40201 common value, read-only; 0x40202 mixed (oValue: the
  // first modifiable object's fallback); 0x40203 mixed and read-only (the first read-only
  // object's fallback); E_NOTIMPL no object offers the interface; E_FAIL none answered;
  // E_UNEXPECTED null getter or set, or no object. A broken precondition is reported at the
  // caller's place (where), as by every operation of this group.
  static long GetPropertyStatusAsBoolean(KELListValKELBaseUnknown_var& objects, const KELIID& iid, BooleanGetter getter,
                                         unsigned char& oValue,
                                         const std::source_location& where = std::source_location::current());
  static long GetPropertyStatusAsDouble(KELListValKELBaseUnknown_var& objects, const KELIID& iid, DoubleGetter getter,
                                        double& oValue,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyStatusAsInteger(KELListValKELBaseUnknown_var& objects, const KELIID& iid, IntegerGetter getter,
                                         int& oValue,
                                         const std::source_location& where = std::source_location::current());
  static long GetPropertyStatusAsUnsignedInt(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                             UnsignedIntGetter getter, unsigned int& oValue,
                                             const std::source_location& where = std::source_location::current());
  // Over the selected objects (paths): the interface is searched along each path from its leaf.
  static long GetPropertyStatusAsInt(KELCSO* objects, const KELIID& iid, IntegerGetter getter, int& oValue,
                                     const std::source_location& where = std::source_location::current());
  static long GetPropertyStatusAsString(KELCSO* objects, const KELIID& iid, StringGetter getter,
                                        KELUnicodeString& oValue,
                                        const std::source_location& where = std::source_location::current());

  // ---- what a mixed selection holds, only on request ----
  // The distinct values (first-seen order, MaxValues at most, then the count of the objects
  // holding others) of the objects that answer, with the same interface, getter answers,
  // comparison and reports as the status service of that type; oValues.status is its status.
  // Two NaN values count as one. Answers that status.
  static long GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid, BooleanGetter getter,
                                        KELDrwDistinctValues<unsigned char>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid, DoubleGetter getter,
                                        KELDrwDistinctValues<double>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid, IntegerGetter getter,
                                        KELDrwDistinctValues<int>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                        UnsignedIntGetter getter, KELDrwDistinctValues<unsigned int>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid, StringGetter getter,
                                        KELDrwDistinctValues<KELUnicodeString>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELCSO* objects, const KELIID& iid, IntegerGetter getter,
                                        KELDrwDistinctValues<int>& oValues,
                                        const std::source_location& where = std::source_location::current());
  static long GetPropertyDistinctValues(KELCSO* objects, const KELIID& iid, StringGetter getter,
                                        KELDrwDistinctValues<KELUnicodeString>& oValues,
                                        const std::source_location& where = std::source_location::current());

  // ---- one value written to every modifiable object that does not hold it yet ----
  // 0 every object with the interface changed; 1 every one held the value already; 0x40201 every
  // one is read-only; 0x40202 some changed; E_FAIL none changed otherwise (read or write
  // failures); E_NOTIMPL no object offers the interface; E_UNEXPECTED null callback or no object.
  static long SetBooleanProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid, BooleanGetter getter,
                                 BooleanSetter setter, unsigned char value,
                                 const std::source_location& where = std::source_location::current());
  // Values within the drafting tolerance GetDrwTolerance(3) count as equal.
  static long SetDoubleProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid, DoubleGetter getter,
                                DoubleSetter setter, double value,
                                const std::source_location& where = std::source_location::current());
  static long SetIntegerProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid, IntegerGetter getter,
                                 IntegerSetter setter, int value,
                                 const std::source_location& where = std::source_location::current());
  static long SetUnsignedIntProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid, UnsignedIntGetter getter,
                                     UnsignedIntSetter setter, unsigned int value,
                                     const std::source_location& where = std::source_location::current());

  // ---- look-ups in the annotation standard of the current editor ----
  // The description of that type ("NUMERICAL_DISPLAY", "TOLERANCE") and name; the caller
  // releases it. E_FAIL when there is none (a null type or an empty name gives a null one).
  static long GetDescription(const char* descriptionType, KELUnicodeString name, KELDrwDescription** oDescription);
  // The names of the numerical display and tolerance descriptions of a dimension's main value
  // (mainValue non-zero) or dual value; the dimension of a dimension system stands for it.
  static long GetDescriptionNames(KELBaseUnknown* dimension, KELUnicodeString& oNumericalDisplayName,
                                  KELUnicodeString& oToleranceName, unsigned char mainValue);
  // The standard's reference of cumulated dimension texts; E_FAIL without a standard.
  static long GetCUMLTextReference(int& oValue);
  // Always null.
  static KELCmdWorkbench* GetCurrentWorkbench();

  // ---- numerical display, tolerance display and units ----
  // Model value (mm, degrees) to displayed value and back, by the description's display factor
  // and unit type; E_FAIL for a null description, a display factor of 0 or an unknown unit type.
  static long ConvertModelToNumDisp(KELDrwNumDispDescr* description, double& value);
  static long ConvertNumDispToModel(KELDrwNumDispDescr* description, double& value);
  // A tolerance value of the dimension from model units to its displayed units and back.
  static long ConvertModelToDisplayTolerance(KELBaseUnknown* dimension, double& value, unsigned char mainValue);
  static long ConvertDisplayToleranceToModel(KELBaseUnknown* dimension, double& value, unsigned char mainValue);
  // The factor from the value's displayed units to the tolerance's; 1 (S_FALSE) when the
  // tolerance is shown in the value's units.
  static long GetToleranceDisplayFactor(KELBaseUnknown* dimension, double& oFactor, unsigned char mainValue);
  // The dialog unit in which the dimension's tolerance is typed; 1 when it has none.
  static long GetToleranceUnit(KELBaseUnknown* dimension, KELDlgControl::KELDlgUnit& oUnit, unsigned char mainValue);
  // Kinds by description name: the drafting unit of a numerical display (255 unknown), the kind
  // of a tolerance description (0 unknown) and its type (1 numerical, 2 alphanumerical, 0 other).
  static int GetBaseUnitFromLabel(const KELUnicodeString& name);
  static int GetToleranceFormatFromLabel(const KELUnicodeString& name);
  static int GetToleranceTypeFromLabel(const KELUnicodeString& name);
  // The deviations (upper, lower; mm) of a fit ("H7") for a nominal size in mm, by the current
  // standard; E_INVALIDARG for a fit of 5 characters or more.
  static long GetToleranceNumFromAlpha(double nominal, KELUnicodeString fit, double& oFirst, double& oSecond);
  // The drafting unit code of a dialog unit, 255 for none; always 0.
  static long ConvertDlgUnitToDrwUnit(KELDlgControl::KELDlgUnit unit, int& oDrwUnit);
  // Every "." and then every "," of the text becomes the user's decimal character.
  static long ConvertNumToLocale(KELUnicodeString& text);

  // ---- dimension line shapes (0 allowed, 1 refused, E_FAIL for a type not handled) ----
  static long DimLine2Parts(KELIDrwDimDimension* dimension);
  static long DimLineLeader2Parts(KELIDrwDimDimension* dimension);
  // 1 when the dimension has a funnel set, 0 when not, E_FAIL for null or a type not handled.
  static long Funnel(KELIDrwDimDimension* dimension);
  // What numerical displays an object needs: 0 lengths, 1 angles, 2 both (chamfers), 255 none.
  static int IsLengthAndOrAngleDescription(KELBaseUnknown_var& object);
};

// The factor to metres of the user's current length unit.
KEL_PROPTB_EXPORT double MgnLengthUnitToMKS();
// Gives a control the dialog unit of a drafting unit (when it has one) and the precision.
KEL_PROPTB_EXPORT void SetControlUnitToDimUnit(KELDlgControl* control, int drwUnit, int precision);

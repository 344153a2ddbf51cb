/*
 * Reads or writes one property across many drawing objects, and converts dimension and tolerance
 * values between model units and the units the annotation standard displays. The property calls
 * share a few templates: each object is queried for an interface, a getter callback is run on it,
 * and the answers are merged into one status, optionally with a tally of distinct values. The unit
 * calls start from the names of a dimension's descriptions, look them up in the current standard
 * and apply the factor and unit type found there. The remaining calls classify dimensions by type.
 * Results use HRESULT-style codes in which S_FALSE and the positive KELStatus codes carry meaning,
 * so callers should compare exact values.
 */
#include "KELDrwPropertiesServices.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "KELAnnStandardDescriptionServices.h"
#include "KELCSO.h"
#include "KELDfuFrameToolbox.h"
#include "KELDrwAnswerCount.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwDimensionTests.h"
#include "KELDrwPropertiesConversions.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwToleranceServices.h"
#include "KELEnvironment.h"
#include "KELMgnMagnitude.h"
#include "KELPathElement.h"

using Unit = KELDlgControl::KELDlgUnit;

namespace {

// ---- property status ----

// The object behind the interface a query hands out, as the callbacks take it, or null when the
// object lacks the interface.
KELBaseUnknown_var QueryObject(KELBaseUnknown* object, const KELIID& iid) {
  // QueryInterface hands back an untyped pointer that already carries a reference. The
  // dictionary's root function turns it into the base pointer, whose address can differ from the
  // interface's under multiple inheritance; without a root function the plain cast assumes the two
  // addresses agree. Adopt takes over the reference, so it is released once, when the returned
  // handle dies.
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out)) || !out) return nullptr;
  const KELInterfaceInfo* info = KELInterfaceDictionary::Find(iid);
  return KELBaseUnknown_var::Adopt(info && info->root ? info->root(out) : static_cast<KELBaseUnknown*>(out));
}

// The answers of the objects, gathered into one value and one status.
template <class T>
class Aggregate {
 public:
  // Records an object that was reached but lacks the interface, so that the final status can take
  // it into account without a getter ever being run on it.
  void WithoutInterface() { _count.WithoutInterface(); }

  // Asks one object and takes its answer.
  template <class Getter, class Differs, class Tally>
  void Ask(KELBaseUnknown* object, Getter getter, T& oValue, Differs differs, Tally& tally,
           const std::source_location& where) {
    // Both values start zeroed or empty, so a getter that leaves its fallback unwritten
    // contributes that neutral value to a mixed status.
    T value{}, fallback{};
    const long answer = getter(object, value, fallback);
    // A failed read drops the object entirely: it enters no count, does not reach the tally and
    // cannot make the values differ.
    if (answer < 0) return;
    if (answer != KELStatusOK && answer != KELStatusReadOnly) {
      KELDrwReport(KELDrwReportKind::IsFalse, "", where);  // a getter may only answer 0 or 0x40201
      return;
    }
    // The first object that answers, modifiable or read-only, sets the reference value, and later
    // answers are compared with that one only. This is enough: with 5, 5, 7 the third answer sets
    // _differ, and once set it stays set.
    if (_count.Modifiable() + _count.ReadOnly() == 0) oValue = value;
    else if (differs(value, oValue)) _differ = true;
    // The tally also receives the first value, so its counts add up to the number of objects that
    // answered.
    tally(value);
    // The first fallback of each kind is what a mixed status shows.
    if (answer == KELStatusOK && _count.Modifiable() == 0) _modifiableFallback = fallback;
    // Both fallback tests must run before Count, because they recognise the first answer of a kind
    // by its count still being zero. Counting first would mean no fallback is ever kept.
    if (answer == KELStatusReadOnly && _count.ReadOnly() == 0) _readOnlyFallback = fallback;
    _count.Count(answer);
  }

  // Call this once, after the last Ask. When the values agree, oValue keeps the first value read;
  // a mixed status overwrites it with the fallback of the first modifiable or first read-only
  // object, so the caller never gets one object's value presented as if it were common.
  long Status(T& oValue) const {
    const long status = _count.Status(0, _differ);
    if (status == KELStatusMixed) oValue = _modifiableFallback;
    if (status == KELStatusMixedReadOnly) oValue = _readOnlyFallback;
    return status;
  }

 private:
  KELDrwAnswerCount _count{KELDrwAnswerPolicy::Full};
  bool _differ = false;
  T _modifiableFallback{}, _readOnlyFallback{};
};

// Counts nothing: the status services themselves.
struct NoTally {
  // A template call operator lets one empty type serve as the default tally for every value type
  // used here.
  template <class T>
  void operator()(const T&) {}
};

// Walks the list once and leaves the merging to Aggregate. The tally is taken by forwarding
// reference so that a caller can pass a temporary, which lives until the call returns. A missing
// getter or an empty list gives E_UNEXPECTED before oValue is touched.
template <class T, class Getter, class Differs, class Tally = NoTally>
long StatusOfList(KELListValKELBaseUnknown_var& objects, const KELIID& iid, Getter getter, T& oValue, Differs differs,
                  const std::source_location& where, Tally&& tally = Tally()) {
  if (!getter) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  if (objects.Size() < 1) {
    KELDrwReport(KELDrwReportKind::IsFalse, "", where);
    return E_UNEXPECTED;
  }
  Aggregate<T> aggregate;
  // The list counts from 1, so the loop runs up to and including Size().
  for (int i = 1; i <= objects.Size(); ++i) {
    KELBaseUnknown* object = objects[i].get();
    if (!object) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, where);
      // A null entry is reported but does not stop the loop. It is not counted as lacking the
      // interface either, so it has no effect on the status.
      continue;
    }
    if (const auto itf = QueryObject(object, iid)) aggregate.Ask(itf, getter, oValue, differs, tally, where);
    else aggregate.WithoutInterface();
  }
  return aggregate.Status(oValue);
}

// Same procedure as StatusOfList, for a selection whose elements are paths rather than the objects
// themselves.
template <class T, class Getter, class Differs, class Tally = NoTally>
long StatusOfSelection(KELCSO* objects, const KELIID& iid, Getter getter, T& oValue, Differs differs,
                       const std::source_location& where, Tally&& tally = Tally()) {
  if (!getter || !objects) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  if (objects->GetSize() < 1) {
    KELDrwReport(KELDrwReportKind::IsFalse, "", where);
    return E_UNEXPECTED;
  }
  Aggregate<T> aggregate;
  for (int i = 1; i <= objects->GetSize(); ++i) {
    // Only path elements can be searched for the interface. Any other element, or a null one, is
    // reported and skipped without entering a count.
    auto* path = dynamic_cast<KELPathElement*>(objects->Get(i));
    if (!path) {
      KELDrwReport(KELDrwReportKind::OnPointer, "", where);
      continue;
    }
    // Search looks along the path for something that offers the interface. It may find nothing:
    // QueryObject accepts null and returns null, and the element then counts as lacking the
    // interface.
    if (const auto itf = QueryObject(path->Search(iid), iid)) aggregate.Ask(itf, getter, oValue, differs, tally, where);
    else aggregate.WithoutInterface();
  }
  return aggregate.Status(oValue);
}

// Reads each object before writing it, so that read-only objects are left alone and objects
// already holding the value are not written again. One failing object does not stop the others,
// and changes already made are not undone, so a failure or mixed status can follow a partly
// updated list.
template <class T, class Getter, class Setter, class Equal>
long SetOnList(KELListValKELBaseUnknown_var& objects, const KELIID& iid, Getter getter, Setter setter, T value,
               Equal equal, const std::source_location& where) {
  if (!getter || !setter) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  if (objects.Size() < 1) {
    KELDrwReport(KELDrwReportKind::IsFalse, "", where);
    return E_UNEXPECTED;
  }
  // withInterface is the total the other three are measured against. A failed read, a failed write
  // or an unexpected positive answer raises only withInterface, which keeps any "all objects"
  // result from being reported.
  int withInterface = 0, readOnly = 0, alreadyEqual = 0, changed = 0;
  for (int i = 1; i <= objects.Size(); ++i) {
    KELBaseUnknown* object = objects[i].get();
    if (!object) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, where);
      continue;
    }
    const auto itf = QueryObject(object, iid);
    // Objects without the interface are left out of the total, so a list in which 2 of 5 objects
    // offer it can still answer S_OK when those 2 are changed.
    if (!itf) continue;
    ++withInterface;
    T current{}, fallback{};
    const long answer = getter(itf, current, fallback);
    if (answer < 0) {
      KELDrwReport(KELDrwReportKind::IsFalse, "", where);
    } else if (answer == KELStatusReadOnly) {
      ++readOnly;
    } else if (answer == KELStatusOK) {
      if (equal(current, value)) ++alreadyEqual;
      else if (setter(itf, value) < 0) KELDrwReport(KELDrwReportKind::IsFalse, "", where);
      else ++changed;
    }
  }
  // The counts are compared with the objects that offer the interface: nothing left to do is
  // S_FALSE, nothing modifiable is read-only, a partial change is mixed, and when nothing could
  // be changed for any other reason (failed reads or writes) the answer is a failure.
  if (withInterface == 0) return E_NOTIMPL;
  // The order only matters for readability, since withInterface is above zero here and at most one
  // of the three counts can equal it. With 3 objects, 1 changed and 2 already equal give
  // KELStatusMixed; 1 already equal and 2 read-only give E_FAIL, as no count reaches 3 and nothing
  // changed.
  if (changed == withInterface) return S_OK;
  if (alreadyEqual == withInterface) return S_FALSE;
  if (readOnly == withInterface) return KELStatusReadOnly;
  return changed > 0 ? KELStatusMixed : E_FAIL;
}

// Comparison used by the status services. It is exact for doubles too, so two values that differ
// only in the last bit make the status mixed.
template <class T>
bool Differs(const T& a, const T& b) {
  return a != b;  // a NaN differs from everything
}

// Tallies the values answered into the first MaxValues distinct ones. Neighbours in a selection
// often agree, so the entry matched last is tried first.
template <class T>
class DistinctTally {
 public:
  // Clearing happens in the constructor, before the list is even examined, so results of an
  // earlier call never survive, including when the list turns out to be empty. The tally keeps a
  // reference to the caller's structure, which must outlive it.
  explicit DistinctTally(KELDrwDistinctValues<T>& out) : _out(out) {
    _out.values.clear();
    _out.others = 0;
  }
  void operator()(const T& value) {
    auto& values = _out.values;
    // The size test is needed for the first value, when _last is 0 but the vector is still empty.
    if (_last < values.size() && Same(values[_last].value, value)) {
      ++values[_last].count;
      return;
    }
    // A linear search is enough because the vector never holds more than MaxValues entries. Moving
    // _last to the match makes a following run of the same value cost one comparison each.
    for (std::size_t i = 0; i < values.size(); ++i)
      if (Same(values[i].value, value)) {
        ++values[i].count;
        _last = i;
        return;
      }
    if (values.size() < static_cast<std::size_t>(KELDrwDistinctValues<T>::MaxValues)) {
      values.push_back({value, 1});
      _last = values.size() - 1;
    } else {
      // This counts objects, not distinct values: two objects sharing the same value beyond the
      // limit add 2. The counts of the entries plus others therefore give the number of objects
      // that answered.
      ++_out.others;
    }
  }

 private:
  // As the status services compare, except that NaNs make one value rather than one each.
  static bool Same(const T& a, const T& b) {
    // NaN never equals itself, so without this test a selection full of NaNs would use up the
    // table with entries of count 1. The status is computed separately and still treats those NaNs
    // as different.
    if constexpr (std::is_floating_point_v<T>)
      if (std::isnan(a) && std::isnan(b)) return true;
    return !Differs(a, b);
  }
  KELDrwDistinctValues<T>& _out;
  std::size_t _last = 0;
};

// Runs the ordinary status pass with a tally attached, so the objects are read once for both
// results. The common value goes into a local that is dropped, because the entries already hold
// it; the status is stored in oValues and also returned.
template <class T, class Getter>
long DistinctOfList(KELListValKELBaseUnknown_var& objects, const KELIID& iid, Getter getter,
                    KELDrwDistinctValues<T>& oValues, const std::source_location& where) {
  T shown{};
  oValues.status = StatusOfList(objects, iid, getter, shown, Differs<T>, where, DistinctTally<T>(oValues));
  return oValues.status;
}

// The selection counterpart of DistinctOfList, with the same handling of the status and the
// dropped common value.
template <class T, class Getter>
long DistinctOfSelection(KELCSO* objects, const KELIID& iid, Getter getter, KELDrwDistinctValues<T>& oValues,
                         const std::source_location& where) {
  T shown{};
  oValues.status = StatusOfSelection(objects, iid, getter, shown, Differs<T>, where, DistinctTally<T>(oValues));
  return oValues.status;
}
template <class T>
bool Equal(const T& a, const T& b) {
  return a == b;
}

// ---- units ----

// Unit types of a numerical display description: the unit its values are shown in, beside the
// model's (millimetres for lengths, degrees for angles).
struct UnitTypeUnits {
  int unitType;
  int model;
  int display;
};
// Type 2 shows a millimetre model in inches, types 3 and 5 show a degree model in radians and
// grades, and types 1 and 4 show the model unit itself. A new unit type needs a row here and a
// case in GetFormatDisplayUnitFromNumDesc, which switches on the same numbers.
constexpr UnitTypeUnits kUnitTypes[] = {
    {1, KELDrwUnitCode::Millimetre, KELDrwUnitCode::Millimetre}, {2, KELDrwUnitCode::Millimetre, KELDrwUnitCode::Inch},
    {3, KELDrwUnitCode::Degree, KELDrwUnitCode::Radian},         {4, KELDrwUnitCode::Degree, KELDrwUnitCode::Degree},
    {5, KELDrwUnitCode::Degree, KELDrwUnitCode::Grade},
};

// The result points into the constant table, so it stays valid and must not be freed. Null means
// the type is not listed.
const UnitTypeUnits* UnitsOfType(int unitType) {
  for (const UnitTypeUnits& u : kUnitTypes)
    if (u.unitType == unitType) return &u;
  return nullptr;
}

// Model units to the units a description's unit type displays, and back; false for a unit type
// that is not known.
bool ConvertForUnitType(int unitType, double& value, bool toDisplay) {
  // The conversion goes through MKS units. For type 2 towards the display, 25.4 mm becomes 0.0254
  // m and then 1 inch; for type 5, 90 degrees become 100 grades. The display factor is not applied
  // here: callers do that themselves.
  const UnitTypeUnits* u = UnitsOfType(unitType);
  if (!u) return false;
  // Returning early for equal units avoids the trip through MKS, which could change the last
  // digits of a value that needs no conversion.
  if (u->model == u->display) return true;
  const int from = toDisplay ? u->model : u->display;
  const int to = toDisplay ? u->display : u->model;
  value = KELDfuFrameToolbox::ConvertMKSToUnit(to, KELDfuFrameToolbox::ConvertUnitToMKS(from, value));
  return true;
}
bool ModelToDisplayUnit(int unitType, double& value) { return ConvertForUnitType(unitType, value, true); }
bool DisplayToModelUnit(int unitType, double& value) { return ConvertForUnitType(unitType, value, false); }

// The factor starts at 0 and callers test for 0 before using it, so a factor that could not be
// read is handled like a zero one and never becomes a divisor.
double DisplayFactorOf(KELDrwNumDispDescr* description) {
  double factor = 0;
  description->DisplayFactor().AsDouble(factor);
  return factor;
}

// The starting value 0 is not in kUnitTypes, so a type that could not be read makes the unit
// conversion answer false.
int UnitTypeOf(KELDrwNumDispDescr* description) {
  int unitType = 0;
  description->UnitType().AsInteger(unitType);
  return unitType;
}

bool DialogUnitOf(int drafting, Unit& out) { return KELDfuFrameToolbox::DialogUnitOf(drafting, out); }

}  // namespace

// ---- property status ----

long KELDrwPropertiesServices::GetPropertyStatusAsBoolean(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                          BooleanGetter getter, unsigned char& oValue,
                                                          const std::source_location& where) {
  return StatusOfList(objects, iid, getter, oValue, Differs<unsigned char>, where);
}

// Compares the values exactly, while SetDoubleProperty accepts a tolerance. Objects that the
// setter considers equal can therefore still show a mixed status here.
long KELDrwPropertiesServices::GetPropertyStatusAsDouble(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         DoubleGetter getter, double& oValue,
                                                         const std::source_location& where) {
  return StatusOfList(objects, iid, getter, oValue, Differs<double>, where);
}

long KELDrwPropertiesServices::GetPropertyStatusAsInteger(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                          IntegerGetter getter, int& oValue,
                                                          const std::source_location& where) {
  return StatusOfList(objects, iid, getter, oValue, Differs<int>, where);
}

long KELDrwPropertiesServices::GetPropertyStatusAsUnsignedInt(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                              UnsignedIntGetter getter, unsigned int& oValue,
                                                              const std::source_location& where) {
  return StatusOfList(objects, iid, getter, oValue, Differs<unsigned int>, where);
}

// Works on a selection, so the getter runs on whatever Search finds along each path, not
// necessarily on the selected element itself.
long KELDrwPropertiesServices::GetPropertyStatusAsInt(KELCSO* objects, const KELIID& iid, IntegerGetter getter,
                                                      int& oValue, const std::source_location& where) {
  return StatusOfSelection(objects, iid, getter, oValue, Differs<int>, where);
}

long KELDrwPropertiesServices::GetPropertyStatusAsString(KELCSO* objects, const KELIID& iid, StringGetter getter,
                                                         KELUnicodeString& oValue, const std::source_location& where) {
  return StatusOfSelection(objects, iid, getter, oValue, Differs<KELUnicodeString>, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         BooleanGetter getter,
                                                         KELDrwDistinctValues<unsigned char>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfList(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         DoubleGetter getter, KELDrwDistinctValues<double>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfList(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         IntegerGetter getter, KELDrwDistinctValues<int>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfList(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         UnsignedIntGetter getter,
                                                         KELDrwDistinctValues<unsigned int>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfList(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                         StringGetter getter,
                                                         KELDrwDistinctValues<KELUnicodeString>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfList(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELCSO* objects, const KELIID& iid, IntegerGetter getter,
                                                         KELDrwDistinctValues<int>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfSelection(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::GetPropertyDistinctValues(KELCSO* objects, const KELIID& iid, StringGetter getter,
                                                         KELDrwDistinctValues<KELUnicodeString>& oValues,
                                                         const std::source_location& where) {
  return DistinctOfSelection(objects, iid, getter, oValues, where);
}

long KELDrwPropertiesServices::SetBooleanProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                  BooleanGetter getter, BooleanSetter setter, unsigned char value,
                                                  const std::source_location& where) {
  return SetOnList(objects, iid, getter, setter, value, Equal<unsigned char>, where);
}

long KELDrwPropertiesServices::SetDoubleProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                 DoubleGetter getter, DoubleSetter setter, double value,
                                                 const std::source_location& where) {
  // An object within GetDrwTolerance(3) of the requested value is not written and counts as
  // already equal, so a call that asks only for tiny changes answers S_FALSE. A current value of
  // NaN fails this test and is therefore overwritten.
  return SetOnList(
      objects, iid, getter, setter, value, [](double a, double b) { return std::fabs(a - b) <= GetDrwTolerance(3); },
      where);
}

long KELDrwPropertiesServices::SetIntegerProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                  IntegerGetter getter, IntegerSetter setter, int value,
                                                  const std::source_location& where) {
  return SetOnList(objects, iid, getter, setter, value, Equal<int>, where);
}

long KELDrwPropertiesServices::SetUnsignedIntProperty(KELListValKELBaseUnknown_var& objects, const KELIID& iid,
                                                      UnsignedIntGetter getter, UnsignedIntSetter setter,
                                                      unsigned int value, const std::source_location& where) {
  return SetOnList(objects, iid, getter, setter, value, Equal<unsigned int>, where);
}

// ---- look-ups in the annotation standard ----

long KELDrwPropertiesServices::GetDescription(const char* descriptionType, KELUnicodeString name,
                                              KELDrwDescription** oDescription) {
  // The null test on the output pointer comes first because the next branch writes through it.
  if (!oDescription) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  if (!descriptionType || name.IsEmpty()) {
    *oDescription = nullptr;
    return E_FAIL;
  }
  KELIAnnotationStandard_var standard = KELDrwCurrentAnnotationStandard();
  if (!standard) return E_FAIL;
  KELDrwDescription* found = nullptr;
  const HRESULT result = standard->GetDescription(descriptionType, name, &found);
  *oDescription = found;
  // Success of the look-up alone is not enough: a null description also becomes E_FAIL, so S_OK
  // guarantees a non-null *oDescription.
  return SUCCEEDED(result) && found ? S_OK : E_FAIL;
}

// Finds both names by one of two routes: directly from the dimension's properties interface, or by
// walking from the dimension to the value component, its tolerance and its first numerical
// display. mainValue selects the main or the dual value on either route. The tolerance name is
// written first, so after a failure it may be set while the other is not; use the names only after
// S_OK.
long KELDrwPropertiesServices::GetDescriptionNames(KELBaseUnknown* dimension, KELUnicodeString& oNumericalDisplayName,
                                                   KELUnicodeString& oToleranceName, unsigned char mainValue) {
  if (!dimension) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  // Both calls in this branch return the main and dual names together, so the same two locals are
  // reused once the wanted tolerance name has been copied out.
  if (KELIDrwDimensionProperties_var properties{dimension}) {
    KELUnicodeString main, dual;
    if (FAILED(properties->GetToleranceDescriptionNames(main, dual))) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return E_UNEXPECTED;
    }
    oToleranceName = mainValue ? main : dual;
    if (FAILED(properties->GetNumericalDisplayNames(main, dual))) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return E_UNEXPECTED;
    }
    oNumericalDisplayName = mainValue ? main : dual;
    return S_OK;
  }
  KELIDrwDimDimension_var dim = KELDrwDimensionOf(dimension);
  if (!dim) return E_UNEXPECTED;
  KELIDrwDimValueComponent_var component = KELDrwComponentOf(dim, mainValue);
  if (!component) return E_UNEXPECTED;
  KELIDrwDimTolerance* tolerance = nullptr;
  if (FAILED(component->GetTolerance(&tolerance)) || !tolerance) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  // GetTolerance hands over a counted pointer; Adopt takes charge of it, so every return below
  // releases it.
  auto tol = KELIDrwDimTolerance_var::Adopt(tolerance);
  if (FAILED(tol->GetDescriptionName(oToleranceName))) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  KELIDrwDimNumericalDisplay_var display = KELDrwFirstDisplayOf(component);
  if (!display) return E_UNEXPECTED;
  if (FAILED(display->GetDescriptionName(oNumericalDisplayName))) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  return S_OK;
}

long KELDrwPropertiesServices::GetCUMLTextReference(int& oValue) {
  KELIAnnotationStandard_var standard = KELDrwCurrentAnnotationStandard();
  if (!standard) return E_FAIL;
  const KELAnnStdParameterKey key{{'S', 'R', 'E', 'F', 'D', 'I', ' ', ' '}, {0, 4, 1, 4, 2, -1, 26}};
  standard->GetIntegerParameter(key, oValue, 1, 0);
  return S_OK;
}

KELCmdWorkbench* KELDrwPropertiesServices::GetCurrentWorkbench() { return nullptr; }

// ---- numerical display and tolerance display ----

long KELDrwPropertiesServices::ConvertModelToNumDisp(KELDrwNumDispDescr* description, double& value) {
  if (!description) return E_FAIL;
  const double factor = DisplayFactorOf(description);
  if (factor == 0) return E_FAIL;
  value /= factor;
  return ModelToDisplayUnit(UnitTypeOf(description), value) ? S_OK : E_FAIL;
}

// Inverse of ConvertModelToNumDisp: with unit type 2 and factor 12, 1 becomes 12 inches and then
// 304.8 mm. Both steps are plain scalings, so the factor may be applied before the unit change
// here as well. After E_FAIL value may already be multiplied.
long KELDrwPropertiesServices::ConvertNumDispToModel(KELDrwNumDispDescr* description, double& value) {
  if (!description) return E_FAIL;
  const double factor = DisplayFactorOf(description);
  if (factor == 0) return E_FAIL;
  value *= factor;
  return DisplayToModelUnit(UnitTypeOf(description), value) ? S_OK : E_FAIL;
}

// Needs both descriptions, because the factor is worked out from the numerical display and the
// tolerance together. The result of the retrieval is passed on unless negative, so S_FALSE reaches
// the callers, who treat it as "use factor 1".
long KELDrwPropertiesServices::GetToleranceDisplayFactor(KELBaseUnknown* dimension, double& oFactor,
                                                         unsigned char mainValue) {
  KELUnicodeString numericalName, toleranceName;
  if (GetDescriptionNames(dimension, numericalName, toleranceName, mainValue) != S_OK) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  KELIAnnotationStandard_var standard = KELDrwCurrentAnnotationStandard();
  if (!standard) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  auto tolerance = KELDrwFindDescription<KELDrwTolerDescr>(standard, KELDrwToleranceType, toleranceName);
  auto numerical = KELDrwFindDescription<KELDrwNumDispDescr>(standard, KELDrwNumericalDisplayType, numericalName);
  if (!numerical || !tolerance) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  const HRESULT result =
      KELAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(numerical, tolerance, oFactor);
  if (result < 0) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  return result;
}

// Applies the numerical display's conversion and then the extra tolerance factor. For unit type 1,
// display factor 1000 and tolerance factor 1000, 0.05 mm becomes 0.00005 m and is then shown as
// 0.05. GetToleranceUnit supplies the matching unit, here metres turned into millimetres.
long KELDrwPropertiesServices::ConvertModelToDisplayTolerance(KELBaseUnknown* dimension, double& value,
                                                              unsigned char mainValue) {
  KELUnicodeString numericalName, toleranceName;
  if (GetDescriptionNames(dimension, numericalName, toleranceName, mainValue) != S_OK) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  if (!numericalName.IsEmpty()) {
    auto numerical = KELDrwFindDescription<KELDrwNumDispDescr>(KELDrwCurrentAnnotationStandard(),
                                                               KELDrwNumericalDisplayType, numericalName);
    // When the description is missing or its factor is 0, the value stays in model units and only
    // the tolerance factor below is applied.
    if (numerical && DisplayFactorOf(numerical) != 0) {
      value /= DisplayFactorOf(numerical);
      ModelToDisplayUnit(UnitTypeOf(numerical), value);
    }
  }
  double factor = 1.0;
  // S_FALSE means no factor is to be used, whatever the call may have left in the variable, hence
  // the reset to 1.
  if (GetToleranceDisplayFactor(dimension, factor, mainValue) == S_FALSE) factor = 1.0;
  value *= factor;
  return S_OK;
}

// Undoes ConvertModelToDisplayTolerance in the opposite order: the tolerance factor is removed
// first, then the display factor and unit. With both factors at 1000 and unit type 1, an entered
// 0.05 becomes 0.00005 and then 0.05 mm.
long KELDrwPropertiesServices::ConvertDisplayToleranceToModel(KELBaseUnknown* dimension, double& value,
                                                              unsigned char mainValue) {
  double factor = 1.0;
  if (GetToleranceDisplayFactor(dimension, factor, mainValue) == S_FALSE) factor = 1.0;
  // The factor is a divisor here, so one that is practically zero is replaced by 1 to keep the
  // result finite.
  if (std::fabs(factor) < GetDrwTolerance(3)) factor = 1.0;
  value /= factor;
  KELUnicodeString numericalName, toleranceName;
  if (GetDescriptionNames(dimension, numericalName, toleranceName, mainValue) != S_OK) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  auto numerical = KELDrwFindDescription<KELDrwNumDispDescr>(KELDrwCurrentAnnotationStandard(),
                                                             KELDrwNumericalDisplayType, numericalName);
  if (numerical && DisplayFactorOf(numerical) != 0) {
    value *= DisplayFactorOf(numerical);
    DisplayToModelUnit(UnitTypeOf(numerical), value);
  }
  return S_OK;
}

// Determines the dialog unit in which a tolerance is to be shown: first the unit of the displayed
// value, then that unit refined by the tolerance factor. S_FALSE without a dialog unit for the
// drafting unit leaves oUnit as it was; S_FALSE from the refinement leaves the base unit in it.
long KELDrwPropertiesServices::GetToleranceUnit(KELBaseUnknown* dimension, Unit& oUnit, unsigned char mainValue) {
  double factor = 1.0;
  const long factorResult = GetToleranceDisplayFactor(dimension, factor, mainValue);
  if (factorResult < 0) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  KELUnicodeString numericalName, toleranceName;
  if (GetDescriptionNames(dimension, numericalName, toleranceName, mainValue) != S_OK) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  int factorNumber = 1, precisionMode = 1;
  double precision = 0.001;
  // The same three settings live in two places. Dimensions offering the properties interface keep
  // them in their style; for the others they are read from the first numerical display of the
  // chosen value component.
  if (KELOffersInterface(dimension, KELIDrwDimensionProperties::ClassId())) {
    if (KELDrwPropertiesConversions::GetValueFormatParametersFromStyle(
            KELIDftStyle_var(dimension), mainValue, factorNumber, precisionMode, precision) != S_OK) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return E_UNEXPECTED;
    }
  } else {
    KELIDrwDimDimension_var dim = KELDrwDimensionOf(dimension);
    KELIDrwDimValueComponent_var component = dim ? KELDrwComponentOf(dim, mainValue) : KELIDrwDimValueComponent_var();
    KELIDrwDimNumericalDisplay_var display =
        component ? KELDrwFirstDisplayOf(component) : KELIDrwDimNumericalDisplay_var();
    if (!display) return E_UNEXPECTED;
    if (FAILED(display->GetPrecision(precision)) || FAILED(display->GetPrecisionMode(precisionMode)) ||
        FAILED(display->GetDisplayedFactorNumber(factorNumber))) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return E_UNEXPECTED;
    }
  }
  int drafting = KELDrwUnitCode::NoUnit;
  // factorNumber is passed as the index of the displayed part, so it must lie between 1 and the
  // description's number of parts or the call fails.
  if (KELDrwPropertiesConversions::GetFormatDisplayUnitFromNumDesc(numericalName, precisionMode, precision,
                                                                   factorNumber, drafting) != S_OK) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  Unit base{};
  if (!DialogUnitOf(drafting, base)) return S_FALSE;
  if (factorResult == S_FALSE) {
    oUnit = base;
    return S_OK;
  }
  return KELDrwPropertiesConversions::GetToleranceUnitFromBaseUnit(base, factor, oUnit);
}

// A larger factor means a smaller unit: a metre base with factor 1000 gives millimetres. oUnit is
// set to the base before anything else, so it is valid even when S_FALSE says that no unit fits
// the factor.
long KELDrwPropertiesConversions::GetToleranceUnitFromBaseUnit(Unit base, double factor, Unit& oUnit) {
  oUnit = base;
  if (factor == 1.0) return S_OK;
  // Relies on the length units being numbered consecutively from metre to decimal feet-inch;
  // reordering that enumeration would change which bases are accepted.
  if (base < KELDlgControl::KELDlgUnitMeter || base > KELDlgControl::KELDlgUnitFeetInchDec) return S_FALSE;
  struct Step {
    Unit base;
    double factor;
    Unit unit;
  };
  // Each row says how many of the smaller unit make one base unit, for example 12 inches to the
  // foot. All the feet-inch formats go to plain inches.
  static constexpr Step steps[] = {
      {KELDlgControl::KELDlgUnitMeter, 100, KELDlgControl::KELDlgUnitCentimeter},
      {KELDlgControl::KELDlgUnitMeter, 1000, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitMeter, 1000000, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitMillimeter, 1000, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitCentimeter, 10, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitCentimeter, 10000, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitKilometer, 1000, KELDlgControl::KELDlgUnitMeter},
      {KELDlgControl::KELDlgUnitKilometer, 100000, KELDlgControl::KELDlgUnitCentimeter},
      {KELDlgControl::KELDlgUnitKilometer, 1000000, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitFoot, 12, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitFeetInch64, 12, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitFeetInch16, 12, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitFeetInchDec, 12, KELDlgControl::KELDlgUnitInch},
  };
  // Exact comparison works because the listed factors are whole numbers that a double holds
  // exactly. A computed factor such as 999.9999 finds no row and ends in S_FALSE.
  for (const Step& s : steps)
    if (s.base == base && s.factor == factor) {
      oUnit = s.unit;
      return S_OK;
    }
  return S_FALSE;
}

// Picks the drafting unit from the unit type, the factor of the chosen part and, for inches, the
// precision. S_OK does not promise a unit: an unlisted combination leaves NoUnit in oDrwUnit,
// which the caller has to handle.
long KELDrwPropertiesConversions::GetFormatDisplayUnitFromNumDesc(KELUnicodeString& numDispName, int precisionMode,
                                                                  double precision, int valueIndex, int& oDrwUnit) {
  KELIAnnotationStandard_var standard = KELDrwCurrentAnnotationStandard();
  if (!standard) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  auto description = KELDrwFindDescription<KELDrwNumDispDescr>(standard, KELDrwNumericalDisplayType, numDispName);
  if (!description) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  oDrwUnit = KELDrwUnitCode::NoUnit;
  int parts = 0;
  description->ValueCount().AsInteger(parts);
  if (valueIndex < 1 || valueIndex > parts) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  // Position counted from the end, used for degrees: with 3 parts, index 3 gives 1 and index 1
  // gives 3.
  const int fromLast = parts - valueIndex + 1;
  double f = 0;
  // Part factors are read for one to three parts; with more, f stays 0 and matches no metric unit.
  // The unit depends on the product of both factors: display factor 1 with part factor 12 gives
  // 12, which is a foot for unit type 2.
  if (parts >= 1 && parts <= 3) {
    double partFactor = 0;
    description->PartFactor(valueIndex).AsDouble(partFactor);
    f = DisplayFactorOf(description) * partFactor;
  }
  using namespace KELDrwUnitCode;
  switch (UnitTypeOf(description)) {
    case 1:
      // f is the number of millimetres in the displayed unit, so display factor 10 with part
      // factor 1 gives centimetres. The match is exact, and a factor between the listed ones gives
      // NoUnit.
      oDrwUnit = f == 0.001       ? Micron
                 : f == 1.0       ? Millimetre
                 : f == 10.0      ? Centimetre
                 : f == 1000.0    ? Metre
                 : f == 1000000.0 ? Kilometre
                                  : NoUnit;
      break;
    case 2:
      // In decimal mode the factor alone decides, with feet-inch decimal for anything but 12 and
      // 1. In the other mode precision is the denominator of the fraction: 64 and 16 have
      // feet-inch units of their own, while 32, for example, gives plain inches.
      if (precisionMode == 1) oDrwUnit = f == 12.0 ? Foot : f == 1.0 ? Inch : FeetInchDecimal;
      else if (f != 1.0) oDrwUnit = NoUnit;
      else oDrwUnit = precision == 64.0 ? FeetInch64 : precision == 16.0 ? FeetInch16 : Inch;
      break;
    case 3: oDrwUnit = Radian; break;
    case 5: oDrwUnit = Grade; break;
    case 4:
      // With three parts, index 3 selects degrees, index 2 degrees and minutes, and index 1
      // degrees, minutes and seconds. With a single part, index 1 is already the last, so the
      // result is degrees.
      oDrwUnit = fromLast == 1 ? Degree : fromLast == 2 ? DegreeMinute : fromLast == 3 ? DegreeMinuteSecond : NoUnit;
      break;
    default: oDrwUnit = NoUnit;
  }
  return S_OK;
}

// Turns the style's text and number settings into the values GetFormatDisplayUnitFromNumDesc
// expects, 1 for decimal and 2 for fractional. Outputs are filled one after another, so after a
// failure some may be new and others old.
long KELDrwPropertiesConversions::GetValueFormatParametersFromStyle(const KELIDftStyle_var& style,
                                                                    unsigned char mainValue, int& oFactorNumber,
                                                                    int& oPrecisionMode, double& oPrecision) {
  if (!style) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  const KELString prefix = mainValue ? "ValueDisplayFormat.MainValue." : "ValueDisplayFormat.DualValue.";
  KELUnicodeString mode;
  // A failed read is only reported here; the text is then still empty, matches neither word below
  // and ends in E_UNEXPECTED.
  if (FAILED(style->GetValue(prefix + "PrecisionMode", mode))) KELDrwReport(KELDrwReportKind::IsFalse);
  if (mode == KELUnicodeString("Decimal")) {
    oPrecisionMode = 1;
  } else if (mode == KELUnicodeString("Fractional")) {
    oPrecisionMode = 2;
  } else {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  if (FAILED(style->GetValue(prefix + "Precision", oPrecision)) ||
      FAILED(style->GetValue(prefix + "DisplayedFactorNumber", oFactorNumber))) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  return S_OK;
}

// ---- kinds by description name ----

int KELDrwPropertiesServices::GetBaseUnitFromLabel(const KELUnicodeString& name) {
  auto description =
      KELDrwFindDescription<KELDrwNumDispDescr>(KELDrwCurrentAnnotationStandard(), KELDrwNumericalDisplayType, name);
  // The unit a description's unit type displays, whatever its factor.
  const UnitTypeUnits* units = description ? UnitsOfType(UnitTypeOf(description)) : nullptr;
  // A description of unit type 2 answers Inch even when its factor of 12 makes it display feet. An
  // unknown name and an unlisted unit type both give NoUnit.
  return units ? units->display : KELDrwUnitCode::NoUnit;
}

int KELDrwPropertiesServices::GetToleranceFormatFromLabel(const KELUnicodeString& name) {
  auto description =
      KELDrwFindDescription<KELDrwTolerDescr>(KELDrwCurrentAnnotationStandard(), KELDrwToleranceType, name);
  int kind = 0;
  // The value is set back to 0 because a failed read may have written to it. Callers thus see 0
  // for an unknown name as well as for an unreadable kind.
  if (description && FAILED(description->Kind().AsInteger(kind))) kind = 0;
  return kind;
}

int KELDrwPropertiesServices::GetToleranceTypeFromLabel(const KELUnicodeString& name) {
  // Groups the kinds into two ranges: 3 gives 1 and 6 gives 2, while 0 and anything above 7 give
  // 0. A name that is not found has kind 0 and so also ends up as 0.
  const int kind = GetToleranceFormatFromLabel(name);
  if (kind >= 1 && kind <= 4) return 1;
  if (kind >= 5 && kind <= 7) return 2;
  return 0;
}

// ---- fits, dialog units, decimal character ----

long KELDrwPropertiesServices::GetToleranceNumFromAlpha(double nominal, KELUnicodeString fit, double& oFirst,
                                                        double& oSecond) {
  // The host reads fits and standard names from fields of 4 characters.
  if (fit.GetLengthInChar() >= 5 || fit.str().size() > 4) return E_INVALIDARG;
  KELString standardName;
  if (KELIDftStandard_var standard = KELDrwCurrentStandard()) standard->GetStandardName(standardName);
  if (standardName.str().size() > 4) return E_INVALIDARG;
  // The arrays start as four blanks plus a terminator. copy writes at most 4 characters and adds
  // no terminator, so a shorter text stays padded, "H7" becoming "H7" and two blanks, and the
  // fifth byte still ends the string. The length tests above keep a longer text from being cut
  // silently into a different fit.
  char fitField[5] = "    ";
  char standardField[5] = "    ";
  fit.str().copy(fitField, 4);
  standardName.str().copy(standardField, 4);
  // Both results are cleared before the conversion, so they do not carry over values the caller
  // had there before.
  oFirst = 0.0;
  oSecond = 0.0;
  return KELDrwToleranceServices::ConvertTolerance(nominal, fitField, standardField, oFirst, oSecond);
}

long KELDrwPropertiesServices::ConvertDlgUnitToDrwUnit(Unit unit, int& oDrwUnit) {
  oDrwUnit = KELDfuFrameToolbox::DrwUnitOf(unit);
  return S_OK;
}

// Turns both points and commas into the local decimal character: "3.5" becomes "3,5" where that is
// a comma, and "3,5" becomes "3.5" where it is a point. The text must therefore hold a plain
// number without thousands separators, which would be turned into decimal characters too.
long KELDrwPropertiesServices::ConvertNumToLocale(KELUnicodeString& text) {
  const char decimal = KELSysGetLocalDecimalChar();
  if (decimal == '\0') {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  std::string s = text.str();
  for (char& c : s)
    if (c == '.') c = decimal;
  for (char& c : s)
    if (c == ',') c = decimal;
  text = KELUnicodeString(s);
  return S_OK;
}

// Returns how many metres one current length unit holds, so multiplying by it gives metres. The
// name starts as "MM", so 0.001 is the answer when no current unit can be found; a name that is
// found but not listed gives 1.0.
double MgnLengthUnitToMKS() {
  KELString name = "MM";
  if (KELIMgnMagnitude* length = KELParmDictionary::LengthType()) {
    KELISpecObject* unit = nullptr;
    if (SUCCEEDED(length->GetCurrentUnit(&unit)) && unit) {
      // GetCurrentUnit hands over a counted pointer, which Adopt releases at the end of this
      // block. The name is copied out before that happens.
      auto feature = KELISpecObject_var::Adopt(unit);
      if (KELIMgnUnit_var named{feature.get()}) named->GetUnitName(name);
    }
  }
  // The inch and the foot as the host's magnitude tables keep them (a little above the exact
  // factors).
  static const double inch = std::bit_cast<double>(std::uint64_t{0x3F9A027525460B00});
  // Spelling out the bits fixes the exact double; writing 0.3048 would give a neighbouring value
  // and slightly different results from the host's tables.
  static const double foot = std::bit_cast<double>(std::uint64_t{0x3FD381D7DBF48824});
  if (name == "MM") return 0.001;
  if (name == "METER") return 1.0;
  if (name == "CM") return 0.01;
  if (name == "KM") return 1000.0;
  if (name == "INCH") return inch;
  // The feet-inch formats differ only in how the inches are written, so they share the factor of
  // the foot.
  if (name == "FOOT" || name == "F_I_F64" || name == "F_I_F16" || name == "F_I_DEC") return foot;
  return 1.0;
}

void SetControlUnitToDimUnit(KELDlgControl* control, int drwUnit, int precision) {
  if (!control) return;
  Unit unit{};
  // When the drafting unit has no dialog counterpart the control keeps its present unit, and only
  // the precision is changed.
  if (DialogUnitOf(drwUnit, unit)) control->SetUnit(unit);
  control->SetPrecision(precision, KELDlgNoNotify);
}

// ---- dimension line shapes ----

namespace {
// Two parts (or a leader in two parts) by the dimension's type: 0 allowed, 1 refused, E_FAIL.
long TwoPartsByType(KELIDrwDimDimension* dimension, bool leader) {
  // The code starts at -1, which no case lists, so a type that was not read ends in E_FAIL. The
  // same goes for types absent from the switch, such as 13.
  int code = -1;
  dimension->GetDimType(code);
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 22:
    case 24:
    case 25:
    case 26: return 0;
    // For these types the answer depends on the dimension's own line: it is 1 only if the line is
    // linear and its two-parts flag can be read and is not zero. A missing line or a failed read
    // counts as 0.
    case 5:
    case 23: {
      KELIDrwDimDimensionLine* line = nullptr;
      if (FAILED(dimension->GetDimensionLine(&line)) || !line) return 0;
      auto l = KELIDrwDimDimensionLine_var::Adopt(line);
      KELIDrwDimDimensionLineLinear_var linear(l.get());
      int twoParts = 0;
      return linear && SUCCEEDED(linear->GetTwoPartsFlag(twoParts)) && twoParts != 0 ? 1 : 0;
    }
    // A chamfer's answer depends on its representation, and the line and its leader exclude each
    // other: representation 2 refuses the leader and accepts the line, representation 3 the
    // reverse. Any other representation is an error.
    case 14: {
      KELIDftDimChamfer_var chamfer(dimension);
      int representation = 0;
      if (!chamfer || FAILED(chamfer->GetRepresentation(representation))) return E_FAIL;
      if (representation == 2) return leader ? 1 : 0;
      if (representation == 3) return leader ? 0 : 1;
      return E_FAIL;
    }
  }
  return E_FAIL;
}
}  // namespace

long KELDrwPropertiesServices::DimLine2Parts(KELIDrwDimDimension* dimension) {
  if (!dimension) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  // This test comes before the type, because a cumulated dimension answers 1 even when its type
  // alone would give 0. DimLineLeader2Parts makes no such test.
  if (KELIDftDimCumulate_var cumulate{dimension})
    if (cumulate->IsCumulated() == S_OK) return 1;
  return TwoPartsByType(dimension, false);
}

long KELDrwPropertiesServices::DimLineLeader2Parts(KELIDrwDimDimension* dimension) {
  if (!dimension) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  return TwoPartsByType(dimension, true);
}

// Decides in two stages: some types answer 1 at once, and the accepted others go on to have their
// actual funnel examined. Types 1 and 3, which TwoPartsByType accepts, are not listed here and
// give E_FAIL.
long KELDrwPropertiesServices::Funnel(KELIDrwDimDimension* dimension) {
  if (!dimension) return E_FAIL;
  int code = -1;
  dimension->GetDimType(code);
  switch (code) {
    case 4:
    case 5:
    case 9:
    case 23: return 1;
    // Representation 2 settles the answer at once, while representation 3 leaves the switch and is
    // judged by its funnel like an ordinary dimension.
    case 14: {
      KELIDftDimChamfer_var chamfer(dimension);
      int representation = 0;
      if (!chamfer || FAILED(chamfer->GetRepresentation(representation))) return E_FAIL;
      if (representation == 2) return 1;
      if (representation != 3) return E_FAIL;
      break;
    }
    case 0:
    case 2:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 24:
    case 25:
    case 26: break;
    default: return E_FAIL;
  }
  KELIDrwDimFunnel* funnel = nullptr;
  // A dimension without a funnel object is an ordinary case and gives 0, not an error.
  if (FAILED(dimension->GetFunnel(&funnel)) || !funnel) return 0;
  auto f = KELIDrwDimFunnel_var::Adopt(funnel);
  int first = 1, second = 1;
  // One flag that is set is enough for 1. If the flags cannot be read the answer is 0, whatever
  // the variables started with.
  return SUCCEEDED(f->GetFunnelFlags(first, second)) && (first || second) ? 1 : 0;
}

// Answers 0 for lengths, 1 for angles, 2 for chamfers and 255 when the object cannot be
// classified. 255 is an ordinary int and not a negative code, so callers have to test for it
// explicitly.
int KELDrwPropertiesServices::IsLengthAndOrAngleDescription(KELBaseUnknown_var& object) {
  if (!object) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return 255;
  }
  KELIDrwDimDimension_var dimension;
  if (KELIDrwDimSystem_var system{object.get()}) {
    KELListValKELBaseUnknown_var dimensions;
    if (FAILED(system->GetDimensions(dimensions)) || dimensions.IsEmpty()) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return 255;
    }
    // The first dimension, at index 1, stands for the whole system, so the others are not
    // examined.
    dimension = KELIDrwDimDimension_var(dimensions[1].get());
  } else {
    dimension = KELIDrwDimDimension_var(object.get());
  }
  if (dimension) {
    // Radius and diameter count as lengths, since their values are distances.
    if (IsDistanceLengthDim(dimension) || IsRadiusDim(dimension) || IsDiameterDim(dimension)) return 0;
    if (IsAngleDim(dimension)) return 1;
    if (IsChamferDim(dimension)) return 2;
    return 255;
  }
  // Reached only when no dimension interface was found. Coordinate dimensions do not offer it, yet
  // they show lengths, hence the separate test.
  if (KELOffersInterface(object, KELIDftCoordDimension::ClassId())) return 0;
  KELDrwReport(KELDrwReportKind::IsFalse, KELDrwReportText::NotYetSupported);
  return 255;
}

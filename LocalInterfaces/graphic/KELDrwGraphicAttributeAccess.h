// How the colour, thickness, line-type and point-type headers read and write the graphic
// attributes of their objects through KELIVisProperties: which geometry each property is looked
// for in, how a composite's parts are read together, how a change is announced, and the common
// value and status of a work list.
#pragma once
#include <source_location>

#include "KELCollections.h"
#include "KELIVisProperties.h"

class KELDrwPropertiesHeader;
class KELDrwPropTbValues;

class KELDrwGraphicAttributeAccess {
 public:
  struct Property {
    int type;              // KELVisProperty…
    int geomTypes[3];      // the geometry types tried, in order (0 ends the list)
    int flag;              // passed to reads and writes
    bool dispatchWritten;  // announce what the object holds after the write (else the values given)
  };
  static const Property Color, Thickness, LineType;

  // The common value of a non-empty work list and its status. reference comes in as the default
  // value and goes out as the value to show.
  // An object without the interface is reported (at the caller's place) and not counted.
  static long Read(const KELRawCollPV& list, const Property& property, KELVisPropertiesValues& reference,
                   const std::source_location& where = std::source_location::current());
  // The same for the point type (geometry 4 only; objects without the interface are passed over).
  static long ReadPointType(const KELRawCollPV& list, unsigned int& pointType);
  // What one object answers for the property: read receives its value (that property only). A
  // composite whose parts disagree answers mixed. asWhole is the empty path that names an object as
  // a whole, when the caller holds one for a whole list (null: one is made).
  static HRESULT ReadObject(KELIVisProperties* vis, const Property& property, KELVisPropertiesValues& read,
                            KELPathElement* asWhole = nullptr);
  // The same for the point type.
  static HRESULT ReadPointTypeOf(KELIVisProperties* vis, unsigned int& pointType);
  // Writes the property of values into every object of the list and announces each change.
  // Answers true when every write, or every announcement, failed (also for an empty list): the
  // caller then shows what the objects really hold.
  static bool Write(const KELRawCollPV& list, const Property& property, const KELVisPropertiesValues& values);
  static bool WritePointType(const KELRawCollPV& list, const KELVisPropertiesValues& values);

  // With nothing selected: the status to show the creation value with (the header is enabled
  // while the manager follows the selection). False, with the report, without a manager.
  static bool CreationStatus(KELDrwPropertiesHeader& header, long& status,
                             const std::source_location& where = std::source_location::current());
  // A creation value picked by the user goes to the values holder; without one, the report.
  template <class F>
  static void Remember(KELDrwPropTbValues* values, F remember,
                       const std::source_location& where = std::source_location::current()) {
    if (values)
      remember(*values);
    else
      ReportNoValues(where);
  }

  // Whether two value sets agree on one property.
  static bool Same(const KELVisPropertiesValues& a, const KELVisPropertiesValues& b, int propertyType);
  // Copies one property from a set into another.
  static void Copy(const KELVisPropertiesValues& from, KELVisPropertiesValues& to, int propertyType);

 private:
  static void ReportNoValues(const std::source_location& where);
};

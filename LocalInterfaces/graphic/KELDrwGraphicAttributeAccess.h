// How the colour, thickness, line-type and point-type headers read and write the graphic
// attributes of their objects through KELIVisProperties: which geometry each property is looked
// for in, how a composite's parts are read together, and how a change is announced. The loops
// over the work list are the kernel's; this class says what one object answers and takes.
#pragma once
#include <source_location>

#include "KELCollections.h"
#include "KELDrwWorkList.h"
#include "KELDrwWriteOutcome.h"
#include "KELIVisProperties.h"

class KELDrwPropertiesHeader;

class KELDrwGraphicAttributeAccess {
 public:
  struct Property {
    int type;              // KELVisProperty…
    int geomTypes[3];      // the geometry types tried, in order (0 ends the list)
    int flag;              // passed to reads and writes
    bool dispatchWritten;  // announce what the object holds after the write (else the values given)
    // The geometry types are looked up in the object and resolved for it as a whole; else the
    // first one is addressed directly (a composite's point type is that of its points).
    bool probed;
  };
  static const Property Color, Thickness, LineType, PointType;

  // The common value of a non-empty work list and its status. reference comes in as the default
  // value and goes out as the value to show. An object whose read fails holds no value to show:
  // it is counted, never compared, wherever it stands in the selection. alike is the header's last
  // read (see KELDrwCommonValue).
  static long Read(const KELDrwWorkList& list, KELDrwAlikeRead& alike, const Property& property,
                   KELVisPropertiesValues& reference);
  // What one object answers for the property: read receives its value (that property only). A
  // composite whose parts disagree answers mixed. asWhole is the empty path that names an object as
  // a whole, when the caller holds one for a whole list (null: one is made).
  static HRESULT ReadObject(KELIVisProperties* vis, const Property& property, KELVisPropertiesValues& read,
                            KELPathElement* asWhole = nullptr);
  // Writes the property of values into every object of the list; each accepted write is
  // announced. An object that does not carry the property refuses it.
  static KELDrwWriteOutcome Write(const KELRawCollPV& list, const Property& property,
                                  const KELVisPropertiesValues& values);

  // With nothing selected: the status to show the creation value with (the header is enabled
  // while the manager follows the selection). False, with the report, without a manager.
  static bool CreationStatus(KELDrwPropertiesHeader& header, long& status,
                             const std::source_location& where = std::source_location::current());

  // What a header of a one-number property (thickness, line type, point type) shows: with nothing
  // selected its creation value, shown with CreationStatus's status; else the common value of its
  // objects, value coming in as the one shown when none answers. The header's status is set either
  // way; false, with the report, when there is nothing to show (no manager).
  static bool ShownNumber(KELDrwPropertiesHeader& header, const KELDrwWorkList& list, KELDrwAlikeRead& alike,
                          const Property& property, unsigned int creation, unsigned int& value,
                          const std::source_location& where = std::source_location::current());
  // Whether two value sets agree on one property.
  static bool Same(const KELVisPropertiesValues& a, const KELVisPropertiesValues& b, int propertyType);
  // Copies one property from a set into another.
  static void Copy(const KELVisPropertiesValues& from, KELVisPropertiesValues& to, int propertyType);
};

#include "KELDrwGraphicAttributeAccess.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwCommonValue.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELPathElement.h"

// Colours are looked for on lines, then points, then both; a colour write redraws at once.
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::Color = {
    KELVisPropertyColor, {KELVisGeomLine, KELVisGeomPoint, KELVisGeomBoth}, 1, true, true};
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::Thickness = {
    KELVisPropertyWidth, {KELVisGeomLine, KELVisGeomBoth, 0}, 0, false, true};
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::LineType = {
    KELVisPropertyLineType, {KELVisGeomLine, KELVisGeomBoth, 0}, 0, false, true};
// Point types live on points only: read and written there, whatever else the object holds.
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::PointType = {
    KELVisPropertySymbol, {KELVisGeomPoint, 0, 0}, 0, false, false};

namespace {
constexpr int kNoSubType = 0;

// The first geometry type of the property that the object defines, 0 when none.
int FirstDefined(KELIVisProperties* vis, const KELDrwGraphicAttributeAccess::Property& property) {
  for (int geom : property.geomTypes) {
    if (geom == 0) break;
    int probe = geom;
    if (SUCCEEDED(vis->IsGeomTypeDefined(probe))) return geom;
  }
  return 0;
}

// The empty path that names an object as a whole; one serves every object of a list.
KELVar<KELPathElement> WholeObject() {
  return KELVar<KELPathElement>::Adopt(new KELPathElement(KELListValKELBaseUnknown_var()));
}

// Whether the object carries the property through the probed geometry type (for the object as
// a whole); subType receives the sub-type to address.
bool Resolves(KELIVisProperties* vis, KELPathElement* asWhole, int propertyType, int probed, int& subType) {
  int geom = 0;  // anything but the probed type
  subType = kNoSubType;
  vis->GetTypeToUse(asWhole, propertyType, geom, subType);
  return geom == probed;
}

}  // namespace

HRESULT KELDrwGraphicAttributeAccess::ReadObject(KELIVisProperties* vis, const Property& property,
                                                 KELVisPropertiesValues& read, KELPathElement* asWhole) {
  if (!property.probed)
    return vis->GetPropertiesAtt(read, property.type, property.geomTypes[0], kNoSubType, property.flag);
  const int geom = FirstDefined(vis, property);
  if (geom == 0) return E_FAIL;
  int subType = kNoSubType;
  KELVar<KELPathElement> own;
  if (!asWhole) {
    own = WholeObject();
    asWhole = own.get();
  }
  if (!Resolves(vis, asWhole, property.type, geom, subType)) return E_FAIL;
  if (geom != KELVisGeomBoth) return vis->GetPropertiesAtt(read, property.type, geom, subType, property.flag);
  // A composite: the property has one value only when every part has the same.
  KELVisPropertiesValues whole;
  if (FAILED(vis->GetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, subType, 1))) return E_FAIL;
  int inherited = 0;
  whole.GetInheritance(property.type, inherited);
  if (!inherited) return KELStatusMixed;
  return vis->GetPropertiesAtt(read, property.type, KELVisGeomBoth, subType, property.flag);
}

bool KELDrwGraphicAttributeAccess::Same(const KELVisPropertiesValues& a, const KELVisPropertiesValues& b,
                                        int propertyType) {
  unsigned int x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
  switch (propertyType) {
    case KELVisPropertyColor:
      a.GetColor(x[0], x[1], x[2]);
      b.GetColor(y[0], y[1], y[2]);
      break;
    case KELVisPropertyWidth:
      a.GetWidth(x[0]);
      b.GetWidth(y[0]);
      break;
    case KELVisPropertyLineType:
      a.GetLineType(x[0]);
      b.GetLineType(y[0]);
      break;
    case KELVisPropertySymbol:
      a.GetSymbol(x[0]);
      b.GetSymbol(y[0]);
      break;
    default: return false;
  }
  return x[0] == y[0] && x[1] == y[1] && x[2] == y[2];
}

void KELDrwGraphicAttributeAccess::Copy(const KELVisPropertiesValues& from, KELVisPropertiesValues& to,
                                        int propertyType) {
  unsigned int v[3] = {0, 0, 0};
  switch (propertyType) {
    case KELVisPropertyColor:
      from.GetColor(v[0], v[1], v[2]);
      to.SetColor(v[0], v[1], v[2]);
      break;
    case KELVisPropertyWidth:
      from.GetWidth(v[0]);
      to.SetWidth(v[0]);
      break;
    case KELVisPropertyLineType:
      from.GetLineType(v[0]);
      to.SetLineType(v[0]);
      break;
    case KELVisPropertySymbol:
      from.GetSymbol(v[0]);
      to.SetSymbol(v[0]);
      break;
    default: break;
  }
}

long KELDrwGraphicAttributeAccess::Read(const KELDrwWorkList& list, KELDrwAlikeRead& alike, const Property& property,
                                        KELVisPropertiesValues& reference) {
  const KELVisPropertiesValues start = reference;
  const KELVar<KELPathElement> asWhole = WholeObject();
  return KELDrwCommonValue<KELIVisProperties>(
      list, alike, start, reference,
      [&](KELIVisProperties* vis, KELVisPropertiesValues& value) {
        KELVisPropertiesValues read;
        const HRESULT answer = ReadObject(vis, property, read, asWhole.get());
        if (SUCCEEDED(answer) && answer != KELStatusMixed) Copy(read, value, property.type);
        return answer;
      },
      [&](const KELVisPropertiesValues& a, const KELVisPropertiesValues& b) { return Same(a, b, property.type); },
      {KELDrwAnswerPolicy::Text, KELDrwWithoutInterface::Skipped, KELDrwFailedRead::Skipped});
}

namespace {
// The object a change is announced for: the object itself, not the interface it was written
// through.
KELBaseUnknown_var ObjectOf(KELIVisProperties& vis) {
  void* out = nullptr;
  if (FAILED(vis.QueryInterface(KELBaseUnknown::ClassId(), &out)) || !out) return {};
  return KELBaseUnknown_var::Adopt(static_cast<KELBaseUnknown*>(out));
}

// The geometry type the property is written into, 0 when the object does not carry it; subType
// receives the sub-type to address.
int WrittenGeometry(KELIVisProperties& vis, const KELDrwGraphicAttributeAccess::Property& property,
                    KELPathElement* asWhole, int& subType) {
  subType = kNoSubType;
  if (!property.probed) return property.geomTypes[0];
  const int geom = FirstDefined(&vis, property);
  return geom != 0 && Resolves(&vis, asWhole, property.type, geom, subType) ? geom : 0;
}
}  // namespace

KELDrwWriteOutcome KELDrwGraphicAttributeAccess::Write(const KELRawCollPV& list, const Property& property,
                                                       const KELVisPropertiesValues& values) {
  const int p = property.type;
  const KELVar<KELPathElement> asWhole = WholeObject();
  int geom = 0, subType = kNoSubType;  // of the object being written, for its announcement
  auto write = [&](KELIVisProperties& vis) -> HRESULT {
    geom = WrittenGeometry(vis, property, asWhole.get(), subType);
    if (geom == 0) return E_FAIL;
    if (property.probed && geom == KELVisGeomBoth) {
      // The parts of a composite first share the property, so that one write reaches them all.
      KELVisPropertiesValues whole;
      if (SUCCEEDED(vis.GetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, subType, property.flag))) {
        whole.SetInheritance(p, 1);
        if (SUCCEEDED(vis.SetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, subType, property.flag)))
          KELDfsVisuEventsToolbox::DispatchModifyVisProperties(ObjectOf(vis).get(), KELVisGeomBoth, KELVisPropertyAll,
                                                               whole);
      }
    }
    return vis.SetPropertiesAtt(values, p, geom, subType, property.flag);
  };
  auto announce = [&](KELIVisProperties& vis) -> HRESULT {
    if (!property.dispatchWritten)
      return KELDfsVisuEventsToolbox::DispatchModifyVisProperties(ObjectOf(vis).get(), geom, p, values);
    KELVisPropertiesValues held;
    vis.GetPropertiesAtt(held, p, geom, kNoSubType, property.flag);
    return KELDfsVisuEventsToolbox::DispatchModifyVisProperties(ObjectOf(vis).get(), geom, p, held);
  };
  return KELDrwWriteEach<KELIVisProperties>(list, write, announce);
}

namespace {
// The one number of a thickness, line type or point type in a value set.
void SetNumber(KELVisPropertiesValues& values, int propertyType, unsigned int n) {
  if (propertyType == KELVisPropertyWidth) values.SetWidth(n);
  else if (propertyType == KELVisPropertyLineType) values.SetLineType(n);
  else values.SetSymbol(n);
}
void GetNumber(const KELVisPropertiesValues& values, int propertyType, unsigned int& n) {
  if (propertyType == KELVisPropertyWidth) values.GetWidth(n);
  else if (propertyType == KELVisPropertyLineType) values.GetLineType(n);
  else values.GetSymbol(n);
}
}  // namespace

bool KELDrwGraphicAttributeAccess::ShownNumber(KELDrwPropertiesHeader& header, const KELDrwWorkList& list,
                                               KELDrwAlikeRead& alike, const Property& property, unsigned int creation,
                                               unsigned int& value, const std::source_location& where) {
  if (list.IsEmpty()) {
    long status = 0;
    if (!CreationStatus(header, status, where)) return false;
    value = creation;
    return true;
  }
  KELVisPropertiesValues reference;
  SetNumber(reference, property.type, value);
  header.SetStatus(Read(list, alike, property, reference));
  GetNumber(reference, property.type, value);
  return true;
}

bool KELDrwGraphicAttributeAccess::CreationStatus(KELDrwPropertiesHeader& header, long& status,
                                                  const std::source_location& where) {
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  if (!manager) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return false;
  }
  int follows = 0;
  manager->GetFollowingSelection(follows);
  status = header.GetStatus();
  if (follows) {
    header.SetSensitivity(KELSensEnabled);
    status = KELStatusOK;
  } else if (status < 0) {
    status = KELStatusOK;
  }
  header.SetStatus(status);
  return true;
}

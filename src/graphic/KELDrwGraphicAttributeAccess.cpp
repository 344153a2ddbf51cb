#include "KELDrwGraphicAttributeAccess.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwReport.h"
#include "KELDrwTextCommonValue.h"
#include "KELPathElement.h"

// Colours are looked for on lines, then points, then both; a colour write redraws at once.
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::Color = {
    KELVisPropertyColor, {KELVisGeomLine, KELVisGeomPoint, KELVisGeomBoth}, 1, true};
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::Thickness = {
    KELVisPropertyWidth, {KELVisGeomLine, KELVisGeomBoth, 0}, 0, false};
const KELDrwGraphicAttributeAccess::Property KELDrwGraphicAttributeAccess::LineType = {
    KELVisPropertyLineType, {KELVisGeomLine, KELVisGeomBoth, 0}, 0, false};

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

HRESULT KELDrwGraphicAttributeAccess::ReadPointTypeOf(KELIVisProperties* vis, unsigned int& pointType) {
  KELVisPropertiesValues read;
  HRESULT result = vis->GetPropertiesAtt(read, KELVisPropertySymbol, KELVisGeomPoint, kNoSubType, 0);
  if (SUCCEEDED(result) && FAILED(read.GetSymbol(pointType))) result = E_FAIL;
  return result;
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

long KELDrwGraphicAttributeAccess::Read(const KELRawCollPV& list, const Property& property,
                                        KELVisPropertiesValues& reference, const std::source_location& where) {
  const KELVisPropertiesValues start = reference;
  KELDrwTextAnswerCount count;
  bool referenceSet = false;
  const KELVar<KELPathElement> asWhole = WholeObject();
  for (void* object : list) {
    KELIVisProperties_var vis(static_cast<KELBaseUnknown*>(object));
    if (!vis) {
      KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, where);
      continue;
    }
    KELVisPropertiesValues read, current = start;
    HRESULT result = ReadObject(vis.get(), property, read, asWhole.get());
    if (SUCCEEDED(result) && result != KELStatusMixed) {
      Copy(read, current, property.type);
      if (!referenceSet) Copy(current, reference, property.type);
      referenceSet = true;
    }
    count.Count(result);
    if (!Same(current, reference, property.type)) return KELStatusMixed;
  }
  return count.Status(list.Size());
}

long KELDrwGraphicAttributeAccess::ReadPointType(const KELRawCollPV& list, unsigned int& pointType) {
  KELDrwTextAnswerCount count;
  unsigned int reference = 8, running = 8;
  for (int i = 1; i <= list.Size(); ++i) {
    KELIVisProperties_var vis(static_cast<KELBaseUnknown*>(list[i]));
    if (!vis) continue;
    const HRESULT result = ReadPointTypeOf(vis.get(), i == 1 ? reference : running);
    count.Count(result);
    if (i > 1 && running != reference) {
      pointType = reference;
      return KELStatusMixed;
    }
  }
  pointType = reference;
  return count.Status(list.Size());
}

bool KELDrwGraphicAttributeAccess::Write(const KELRawCollPV& list, const Property& property,
                                         const KELVisPropertiesValues& values) {
  const int p = property.type;
  int writeFailures = 0, dispatchFailures = 0;
  const KELVar<KELPathElement> asWhole = WholeObject();
  for (void* item : list) {
    auto* object = static_cast<KELBaseUnknown*>(item);
    KELIVisProperties_var vis(object);
    if (!vis) continue;
    const int geom = FirstDefined(vis.get(), property);
    if (geom == 0) continue;
    int subType = kNoSubType;
    const bool resolved = Resolves(vis.get(), asWhole.get(), p, geom, subType);
    HRESULT written = S_OK, dispatched = S_OK;
    if (resolved && geom == KELVisGeomBoth) {
      // The parts of a composite first share the property, so that one write reaches them all.
      KELVisPropertiesValues whole;
      if (SUCCEEDED(vis->GetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, subType, property.flag))) {
        whole.SetInheritance(p, 1);
        if (SUCCEEDED(vis->SetPropertiesAtt(whole, KELVisPropertyAll, KELVisGeomBoth, subType, property.flag)))
          dispatched =
              KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, KELVisGeomBoth, KELVisPropertyAll, whole);
      }
    }
    if (resolved) written = vis->SetPropertiesAtt(values, p, geom, subType, property.flag);
    if (property.dispatchWritten) {
      if (resolved) {
        KELVisPropertiesValues held;
        vis->GetPropertiesAtt(held, p, geom, kNoSubType, property.flag);
        dispatched = KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, geom, p, held);
      }
    } else {
      dispatched = KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, geom, p, values);
    }
    if (FAILED(written)) ++writeFailures;
    if (FAILED(dispatched)) ++dispatchFailures;
  }
  return writeFailures == list.Size() || dispatchFailures == list.Size();
}

bool KELDrwGraphicAttributeAccess::WritePointType(const KELRawCollPV& list, const KELVisPropertiesValues& values) {
  int writeFailures = 0, dispatchFailures = 0;
  for (void* item : list) {
    auto* object = static_cast<KELBaseUnknown*>(item);
    KELIVisProperties_var vis(object);
    if (!vis) continue;
    if (FAILED(vis->SetPropertiesAtt(values, KELVisPropertySymbol, KELVisGeomPoint, kNoSubType, 0))) ++writeFailures;
    if (FAILED(KELDfsVisuEventsToolbox::DispatchModifyVisProperties(object, KELVisGeomPoint, KELVisPropertySymbol,
                                                                    values)))
      ++dispatchFailures;
  }
  return writeFailures == list.Size() || dispatchFailures == list.Size();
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

void KELDrwGraphicAttributeAccess::ReportNoValues(const std::source_location& where) {
  KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager, where);
}

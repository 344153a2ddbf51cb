// The automation interface of the property toolbars on an editor. Stateless: every operation
// works on the single property toolbar manager (never created here) and its headers.
#pragma once
#include "KELIDrwPropTBManager.h"

// Lets a command drive the property toolbars through an editor: restrict the styles on offer, put
// toolbar values on a new object, choose which objects the headers work on, and read back what the
// toolbars show. The class keeps no data member, so what one call changes reaches the next through
// the manager: following, undo suppression and the work list live there. Values for new objects
// come by way of KELDrwCreationValues, whose stored flag separates the Stored operations from the
// plain ones. The work-list calls mirror the manager's own methods of the same names, whose
// refresh argument decides whether the headers are brought up to date at once.
class KELDrwPropTbManagerExt : public KELIDrwPropTBManager {
  KEL_DECLARE_CLASS
 public:
  KELDrwPropTbManagerExt();
  ~KELDrwPropTbManagerExt() override;

  HRESULT RestrictStylesToTypeAndNames(const KELUnicodeString& type, const KELListValKELUnicodeString& names,
                                       const unsigned char& force) override;
  HRESULT RestrictStylesToTypes(const KELListValKELUnicodeString& types, const KELUnicodeString& name,
                                const unsigned char& force) override;
  HRESULT RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                               const unsigned char& force) override;
  HRESULT GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) override;
  HRESULT GetCurrentStyleName(const KELUnicodeString& type, KELUnicodeString& name) override;
  // The answer is the return value itself, with no HRESULT beside it, so a caller cannot tell a
  // failure from a plain 0; the same holds for IsUserDefaultMode and UsesStyleForCreation.
  unsigned char IsCreationWithoutStyle() override;
  // The To form takes the typed interface directly, while its partner without To takes a
  // KELBaseUnknown, which must offer that interface for the values to be written.
  HRESULT ApplyTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh, unsigned char withSymbol) override;
  HRESULT ApplyTextProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withSymbol) override;
  HRESULT ApplyStoredTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                      unsigned char withSymbol) override;
  HRESULT ApplyStoredTextProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withSymbol) override;
  HRESULT ApplyDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                               unsigned char withTolerance) override;
  HRESULT ApplyDimProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withTolerance) override;
  HRESULT ApplyStoredDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                     unsigned char withTolerance) override;
  HRESULT ApplyStoredDimProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withTolerance) override;
  HRESULT GetPatternIndex(unsigned int& index) override;
  HRESULT ApplyPatternTo(KELIDrwPattern* pattern, unsigned char refresh) override;
  HRESULT ApplyPattern(KELBaseUnknown* object, unsigned char refresh) override;
  HRESULT ApplyStoredPatternTo(KELIDrwPattern* pattern, unsigned char refresh) override;
  HRESULT ApplyStoredPattern(KELBaseUnknown* object, unsigned char refresh) override;
  HRESULT ApplyVisPropertiesTo(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                               unsigned char dispatch) override;
  HRESULT ApplyVisProperties(KELBaseUnknown* object, unsigned int geomType, unsigned int propertyType,
                             unsigned char dispatch) override;
  HRESULT ApplyStoredVisPropertiesTo(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                                     unsigned char dispatch) override;
  HRESULT ApplyStoredVisProperties(KELBaseUnknown* object, unsigned int geomType, unsigned int propertyType,
                                   unsigned char dispatch) override;
  // Fills a values structure instead of writing into an object, so a command can have the graphic
  // values before its object exists.
  HRESULT FillVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) override;
  HRESULT FillStoredVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) override;
  HRESULT FollowSelection(int follow) override;
  HRESULT GetFollowingSelection(int& follow) override;
  // The kinds are those of the manager's RefreshHeaders: 0 is a plain refresh, 1 and 2 follow a
  // change of the standard.
  HRESULT Refresh(int kind) override;
  HRESULT SetUndoSuppression(int suppress) override;
  HRESULT GetUndoSuppression(int& suppress) override;
  HRESULT ClearObjects() override;
  HRESULT AddObject(KELBaseUnknown* object, unsigned char refresh) override;
  // The work list may hold an object more than once and a removal takes out its first occurrence:
  // added twice and removed once, it is still listed once. An object that is not listed is
  // ignored.
  HRESULT RemoveObject(KELBaseUnknown* object, unsigned char refresh) override;
  HRESULT GetPrecision(double& precision) override;
  HRESULT GetTextProperties(KELIDrwTextProperties** text) override;
  HRESULT GetTextProperties2(KELIDrwTextProperties** text) override;
  unsigned char IsUserDefaultMode() override;
  // Answers success without doing anything, so the status tells a caller nothing about the
  // toolbars.
  HRESULT Reserved() override { return S_OK; }
  unsigned char UsesStyleForCreation() override;
  HRESULT GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) override;
  HRESULT GetPointGraphicProperties(KELIPointGraphicProperties_var& out) override;
};

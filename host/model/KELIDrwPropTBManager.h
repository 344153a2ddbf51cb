// The automation interface of the property toolbars, served on every editor: creation commands
// read the toolbar values, apply them to new objects, drive the toolbars with their own objects,
// steer the style combo and ask for refreshes.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPattern.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"

// Graphic property sets of line and point geometry (not offered by the property toolbars).
class KELILineicGraphicProperties : public virtual KELBaseUnknown {
  // Declares no method of its own, so a holder can do no more with it than with KELBaseUnknown;
  // what it adds is an identity and a type for the handle that GetLineicGraphicProperties fills.
  KEL_DECLARE_INTERFACE(KELILineicGraphicProperties, 0xD54CC2ED, 0x0C11, 0x4C8B, 0xBA, 0x30, 0xC0, 0xE5, 0xF0, 0xBD,
                        0x04, 0x8E)
};
// Has to stand before KELIDrwPropTBManager, whose GetLineicGraphicProperties names
// KELILineicGraphicProperties_var in its signature.
KEL_DECLARE_VAR(KELILineicGraphicProperties);
class KELIPointGraphicProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIPointGraphicProperties, 0xF2248C7A, 0x6C5D, 0x44A7, 0x89, 0xC1, 0xDB, 0x9E, 0xA0, 0xC5,
                        0x2F, 0x16)
};
KEL_DECLARE_VAR(KELIPointGraphicProperties);

// Callers reach these methods through the virtual table, which follows the order of declaration,
// so inserting, removing or moving one shifts the later ones for any caller not rebuilt with this
// header. In the Apply families, a name ending in To takes the typed interface, while its twin
// takes a plain KELBaseUnknown and leaves finding that interface to the implementation.
class KELIDrwPropTBManager : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPropTBManager, 0x3A7FA5C5, 0xFD5B, 0x4400, 0x82, 0xCA, 0xCA, 0x92, 0x72, 0x05, 0x9E,
                        0x1F)
 public:
  // The three Restrict calls differ in which side is a list: one type with several names here,
  // several types with one name next, then one of each. The flag is a const reference, so a
  // literal can be passed.
  virtual HRESULT RestrictStylesToTypeAndNames(const KELUnicodeString& type, const KELListValKELUnicodeString& names,
                                               const unsigned char& force) = 0;
  virtual HRESULT RestrictStylesToTypes(const KELListValKELUnicodeString& types, const KELUnicodeString& name,
                                        const unsigned char& force) = 0;
  virtual HRESULT RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                                       const unsigned char& force) = 0;
  // The type comes out together with the name, whereas GetCurrentStyleName needs the type from the
  // caller and fills in the name alone.
  virtual HRESULT GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) = 0;
  virtual HRESULT GetCurrentStyleName(const KELUnicodeString& type, KELUnicodeString& name) = 0;
  // Answers the flag itself and not an HRESULT, so a caller cannot tell a failure from a plain no.
  virtual unsigned char IsCreationWithoutStyle() = 0;
  virtual HRESULT ApplyTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                        unsigned char withSymbol) = 0;
  virtual HRESULT ApplyTextProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withSymbol) = 0;
  virtual HRESULT ApplyStoredTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                              unsigned char withSymbol) = 0;
  virtual HRESULT ApplyStoredTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                            unsigned char withSymbol) = 0;
  // Same four forms as for texts, with tolerance in place of symbol. The two flags have the same
  // type, so the compiler does not notice them being swapped.
  virtual HRESULT ApplyDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                       unsigned char withTolerance) = 0;
  virtual HRESULT ApplyDimProperties(KELBaseUnknown* object, unsigned char refresh, unsigned char withTolerance) = 0;
  virtual HRESULT ApplyStoredDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                             unsigned char withTolerance) = 0;
  virtual HRESULT ApplyStoredDimProperties(KELBaseUnknown* object, unsigned char refresh,
                                           unsigned char withTolerance) = 0;
  virtual HRESULT GetPatternIndex(unsigned int& index) = 0;
  // The target is a pattern object, not the element filled with it; ApplyPattern is the form for a
  // caller holding just a KELBaseUnknown.
  virtual HRESULT ApplyPatternTo(KELIDrwPattern* pattern, unsigned char refresh) = 0;
  virtual HRESULT ApplyPattern(KELBaseUnknown* object, unsigned char refresh) = 0;
  virtual HRESULT ApplyStoredPatternTo(KELIDrwPattern* pattern, unsigned char refresh) = 0;
  virtual HRESULT ApplyStoredPattern(KELBaseUnknown* object, unsigned char refresh) = 0;
  // The codes are those of KELIVisProperties: geomType 3 with propertyType 4 means the width of
  // lines. A 3 is also a valid propertyType (line type), so exchanged arguments can still look
  // valid.
  virtual HRESULT ApplyVisPropertiesTo(KELIVisProperties* object, unsigned int geomType, unsigned int propertyType,
                                       unsigned char dispatch) = 0;
  virtual HRESULT ApplyVisProperties(KELBaseUnknown* object, unsigned int geomType, unsigned int propertyType,
                                     unsigned char dispatch) = 0;
  virtual HRESULT ApplyStoredVisPropertiesTo(KELIVisProperties* object, unsigned int geomType,
                                             unsigned int propertyType, unsigned char dispatch) = 0;
  virtual HRESULT ApplyStoredVisProperties(KELBaseUnknown* object, unsigned int geomType, unsigned int propertyType,
                                           unsigned char dispatch) = 0;
  // The caller supplies the set. A new KELVisPropertiesValues starts white and opaque with width,
  // line type and symbol at 1, so a value the call does not write still reads as one of these.
  virtual HRESULT FillVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) = 0;
  virtual HRESULT FillStoredVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) = 0;
  // Takes the same int that GetFollowingSelection gives back, so a command can read the state
  // first and restore it when it ends.
  virtual HRESULT FollowSelection(int follow) = 0;
  virtual HRESULT GetFollowingSelection(int& follow) = 0;
  virtual HRESULT Refresh(int kind) = 0;
  virtual HRESULT SetUndoSuppression(int suppress) = 0;
  virtual HRESULT GetUndoSuppression(int& suppress) = 0;
  // Has no refresh flag, unlike AddObject and RemoveObject, where the caller chooses it for each
  // object.
  virtual HRESULT ClearObjects() = 0;
  virtual HRESULT AddObject(KELBaseUnknown* object, unsigned char refresh) = 0;
  virtual HRESULT RemoveObject(KELBaseUnknown* object, unsigned char refresh) = 0;
  virtual HRESULT GetPrecision(double& precision) = 0;
  virtual HRESULT GetTextProperties(KELIDrwTextProperties** text) = 0;
  virtual HRESULT GetTextProperties2(KELIDrwTextProperties** text) = 0;
  virtual unsigned char IsUserDefaultMode() = 0;
  // Takes a place in the virtual table: without it, UsesStyleForCreation and the two getters after
  // it would each move up by one.
  virtual HRESULT Reserved() = 0;
  virtual unsigned char UsesStyleForCreation() = 0;
  virtual HRESULT GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) = 0;
  virtual HRESULT GetPointGraphicProperties(KELIPointGraphicProperties_var& out) = 0;
};
KEL_DECLARE_VAR(KELIDrwPropTBManager);

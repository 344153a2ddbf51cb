// Document-level interfaces: the drawing, links to documents, model objects, the drafting standard
// and the observation of its changes, compound containers and the style manager.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELString.h"

class KELDocument;

class KELIDrawing : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrawing, 0x9F7DEFA6, 0xFEFB, 0x4BE5, 0xA5, 0x76, 0xC2, 0x0B, 0x1A, 0xFB, 0x4B, 0x03)
 public:
  virtual HRESULT GetDrawingName(KELString& name) = 0;
  // The drawing's sheets (each offers KELISheet), one handle each, in the drawing's order.
  virtual HRESULT GetSheets(KELListValKELBaseUnknown_var& oSheets) = 0;
};
inline constexpr KELIID IID_KELIDrawing = KELIDrawing::ClassId();
KEL_DECLARE_VAR(KELIDrawing);

class KELILinkableObject : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELILinkableObject, 0xAA509DD0, 0x1D52, 0x49F2, 0xA3, 0x98, 0x84, 0x81, 0x03, 0x00, 0x7D, 0xF7)
 public:
  // The document holding the object; no reference added; null when it is in none.
  virtual KELDocument* GetDocument() = 0;
};
KEL_DECLARE_VAR(KELILinkableObject);

class KELISpecObject : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELISpecObject, 0x15020355, 0xBA2B, 0x4B26, 0x9F, 0x92, 0xD0, 0x5D, 0x6F, 0x82, 0x49, 0xF6)
 public:
  // The container the feature lives in, one reference added; null when none.
  virtual KELBaseUnknown* GetFeatContainer() = 0;
  // What owns the model object (its container, unless the object says otherwise), one reference;
  // E_FAIL and null when nothing does.
  virtual HRESULT GetOwner(KELBaseUnknown** oOwner) {
    if (!oOwner) return E_INVALIDARG;
    *oOwner = GetFeatContainer();
    return *oOwner ? S_OK : E_FAIL;
  }
};
KEL_DECLARE_VAR(KELISpecObject);

// Value types of the settings of a drafting standard.
inline constexpr int KELDftStdIntegerType = 2;
inline constexpr int KELDftStdRealType = 4;
inline constexpr int KELDftStdTextType = 6;

class KELIDftStandard : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStandard, 0x0086A121, 0xE059, 0x4E1D, 0x9E, 0xEC, 0x4B, 0x7B, 0xC1, 0x72, 0x79, 0x79)
 public:
  virtual HRESULT GetStandardName(KELString& name) = 0;
  // The value type (KELDftStd...Type) and the number of values of a setting such as
  // "General.DefaultTextFont"; E_FAIL when the standard has no such setting.
  virtual HRESULT GetSettingInfo(const KELString& key, int& oType, int& oCount) = 0;
  // The i-th value (1-based) of a setting. E_FAIL for an unknown key; E_INVALIDARG for an index
  // out of range or a setting of another type. The output is left alone on failure.
  virtual HRESULT GetSettingValue(const KELString& key, int index, KELUnicodeString& oValue) = 0;
  virtual HRESULT GetSettingValue(const KELString& key, int index, double& oValue) = 0;
  virtual HRESULT GetSettingValue(const KELString& key, int index, int& oValue) = 0;
};
KEL_DECLARE_VAR(KELIDftStandard);

class KELIDftElementWithStandard : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftElementWithStandard, 0x1689A41C, 0x52D5, 0x4FFD, 0x9F, 0xF0, 0x63, 0x45, 0xF1, 0x4D,
                        0x76, 0x50)
 public:
  // The drafting standard of the element, one reference added; E_FAIL and null when it has none.
  virtual HRESULT GetStandard(KELIDftStandard** standard) = 0;
};
KEL_DECLARE_VAR(KELIDftElementWithStandard);

// What the editor edits in place (a drawing, a view, a sheet): the host hands the UI-active object
// out through this interface.
class KELIDftUIActiveObject : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftUIActiveObject, 0x282C698A, 0x9523, 0x11D4, 0x9F, 0x01, 0x00, 0x50, 0x8B, 0x67, 0x53,
                        0x0D)
 public:
  // The element whose standard applies to this object when the object is no element with a
  // standard itself (its nearest enclosing one), one reference added; E_FAIL and null when none.
  virtual HRESULT GetElementWithStandard(KELIDftElementWithStandard** oElement) = 0;
};
KEL_DECLARE_VAR(KELIDftUIActiveObject);

// Observer of standard changes, in the host's slot order.
class KELIDftStdModifObserver : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStdModifObserver, 0x0AD87421, 0xB9F7, 0x4AC0, 0xB0, 0x05, 0xDD, 0x64, 0x52, 0x92, 0x2C,
                        0x25)
 public:
  virtual void OnStandardModificationStart() = 0;
  // The standard was changed; the argument is the changed element, when known.
  virtual void OnStandardModified(KELBaseUnknown* changed) = 0;
  virtual void OnStandardModificationEnd() = 0;
  // The standard was reloaded from its file.
  virtual void OnStandardReloaded() = 0;
};
KEL_DECLARE_VAR(KELIDftStdModifObserver);

class KELIDftStdModifObservable : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStdModifObservable, 0x2560D844, 0x9BA3, 0x4A5C, 0xAE, 0x7E, 0x1E, 0x0D, 0xED, 0x4E, 0x71,
                        0x96)
 public:
  // Observers are not reference counted: each removes itself before it dies.
  virtual HRESULT AddStdModifObserver(KELIDftStdModifObserver* observer) = 0;
  virtual HRESULT RemoveStdModifObserver(KELIDftStdModifObserver* observer) = 0;
};
KEL_DECLARE_VAR(KELIDftStdModifObservable);

class KELICompoundContainer : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELICompoundContainer, 0x3BF10788, 0x29D5, 0x490F, 0x98, 0xE8, 0x42, 0x76, 0xD3, 0xDE, 0xB0,
                        0x01)
 public:
  // The sub-container of that name, one reference added; null when none.
  virtual KELBaseUnknown* GetContainer(const KELString& name) = 0;
};
KEL_DECLARE_VAR(KELICompoundContainer);

// A container of standard features, reached as the feature container of a style manager.
class KELIDrwAccessContainer : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwAccessContainer, 0x1822AEAC, 0x85FF, 0x43F0, 0xAE, 0x1C, 0xA3, 0xE6, 0xA2, 0xB9, 0xDF,
                        0x62)
 public:
  // The first member of the container that offers the interface, one reference added; E_FAIL and
  // null when no member does.
  virtual HRESULT GetMember(const KELIID& iid, void** out) = 0;
};
KEL_DECLARE_VAR(KELIDrwAccessContainer);

class KELIDftStyleManager;

// Reading an object's values by style key ("ValueDisplayFormat.MainValue.Precision", ...). A style
// of the drafting standard (a named set of values for one kind of object, read through the facets
// it offers: text, dimension, graphic and pattern interfaces) also gives its name and object type;
// an object that is no style answers E_NOTIMPL there and leaves the output alone.
class KELIDftStyle : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStyle, 0x6E191595, 0xE5B9, 0x46D6, 0x89, 0xE7, 0xEE, 0xA3, 0x13, 0xFD, 0xB7, 0xA2)
 public:
  // E_FAIL for a key the object does not know; the output is left alone on failure.
  virtual HRESULT GetValue(const KELString& key, KELUnicodeString& oValue) = 0;
  virtual HRESULT GetValue(const KELString& key, double& oValue) = 0;
  virtual HRESULT GetValue(const KELString& key, int& oValue) = 0;
  virtual HRESULT GetStyleName(KELUnicodeString&) { return E_NOTIMPL; }
  // The type of the objects the style is for ("DistanceLengthDimension", "Text", ...).
  virtual HRESULT GetObjectType(KELUnicodeString&) { return E_NOTIMPL; }
  // The style manager holding the style, one reference added; E_FAIL and null when none does.
  virtual HRESULT GetStyleManager(KELIDftStyleManager** oManager) {
    if (oManager) *oManager = nullptr;
    return E_NOTIMPL;
  }
};
KEL_DECLARE_VAR(KELIDftStyle);

// The styles of a drawing's standard, and the current style of each object type (the one objects
// created next take).
class KELIDftStyleManager : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStyleManager, 0xD18EA6F0, 0xA51D, 0x43DF, 0x9B, 0x2D, 0xB7, 0xEB, 0x68, 0xF8, 0xE3, 0x4D)
 public:
  virtual HRESULT GetStyleCount(int& count) = 0;
  // The styles of an object type (of every type when type is empty), only those of that name when
  // name is not empty, in the standard's order; each element offers KELIDftStyle. S_OK, also when
  // none fits.
  virtual HRESULT GetStyles(const KELUnicodeString& type, const KELUnicodeString& name,
                            KELListValKELBaseUnknown_var& oStyles) = 0;
  // The style of that name and type, one reference added; E_FAIL and null when there is none.
  virtual HRESULT GetStyle(const KELUnicodeString& name, const KELUnicodeString& type, KELIDftStyle** oStyle) = 0;
  // The name of the type's current style; with a name filter, the filter's name when the type has
  // a style of that name. E_FAIL and an empty name when the type has no (such) style.
  virtual HRESULT GetCurrentStyleName(const KELUnicodeString& type, const KELUnicodeString& filter,
                                      KELUnicodeString& oName) = 0;
  // Makes the style the current one of its type; E_FAIL when the type has no style of that name.
  virtual HRESULT SetCurrentStyle(const KELUnicodeString& name, const KELUnicodeString& type) = 0;
};
KEL_DECLARE_VAR(KELIDftStyleManager);

// A drawing element that takes styles: the style types it accepts (a balloon is a text and a
// balloon), and the application of a style, which writes the style's values into it.
class KELIDftElementWithStyle : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftElementWithStyle, 0x4D0B8E31, 0x6A2F, 0x4E77, 0x8C, 0x15, 0x2B, 0x93, 0xD4, 0x70, 0xA1,
                        0x5E)
 public:
  virtual HRESULT GetStyleTypes(KELListValKELUnicodeString& oTypes) = 0;
  // E_INVALIDARG for a null style or one of a type the element does not accept; E_FAIL when a
  // value was refused (the values written before it stay, each journaled).
  virtual HRESULT ApplyStyle(KELIDftStyle* style) = 0;
  // The name of the style last applied; empty when none was.
  virtual HRESULT GetStyleName(KELUnicodeString& oName) = 0;
};
KEL_DECLARE_VAR(KELIDftElementWithStyle);

// A view of a drawing: generated from a model (it has a generation result) or sketched by the
// user (it has none).
class KELIView : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIView, 0x91C4F2A7, 0x3B08, 0x4D6E, 0xB5, 0x5A, 0x0E, 0x7C, 0x29, 0xF1, 0x84, 0x3D)
 public:
  // 1 for a sketched view, 0 for a generated one.
  virtual int IsSketched() = 0;
  // The generation result (offers KELIDrwResult), one reference; E_FAIL and null for a sketched
  // view or one not generated yet.
  virtual HRESULT GetGenerationResult(KELBaseUnknown** oResult) = 0;
};
KEL_DECLARE_VAR(KELIView);

// The drawing's container of defaults: whether objects created next take the user's defaults
// rather than the standard's (the mode of a drawing without styles).
class KELIDrwDefaultContainer : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDefaultContainer, 0x2E6A9D14, 0xC7B3, 0x4F02, 0x9E, 0x48, 0x71, 0x0D, 0xBA, 0x36, 0x5C,
                        0xE9)
 public:
  virtual HRESULT SetUserDefault(bool on) = 0;
  virtual bool GetUserDefault() = 0;
};
KEL_DECLARE_VAR(KELIDrwDefaultContainer);

// The drafting standard of a drawing: its settings, its style manager, its annotation data, and
// the container of standard features that holds its annotation standard. A drawing gets its own
// standard object; the content read from the standard's file is shared.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwStandardFile.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"

class KELDrwAnnotationStandard : public KELIAnnotationStandard {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwAnnotationStandard(std::shared_ptr<const KELDrwStandardDefinition> definition);

  HRESULT GetDescription(const char* type, const KELUnicodeString& name, KELDrwDescription** oDescription) override;
  HRESULT GetDescriptionCount(const char* type, int& oCount) override;
  HRESULT GetDescriptionNames(const char* type, KELListValKELUnicodeString& oNames) override;
  HRESULT GetDescriptionAt(const char* type, int index, KELDrwDescription** oDescription) override;
  HRESULT GetIntegerParameter(const KELAnnStdParameterKey& key, int& oValue, int count, int first) override;

 protected:
  ~KELDrwAnnotationStandard() override;

 private:
  // The descriptions of a type, in the definition's order, made when first asked: a description
  // cannot change, so every request of it shares one.
  const std::vector<KELVar<KELDrwDescription>>& OfType(const char* type);

  std::shared_ptr<const KELDrwStandardDefinition> _definition;
  std::map<std::string, std::vector<KELVar<KELDrwDescription>>, std::less<>> _byType;
};

// The container of a standard's features: its members answer by interface.
class KELDrwStdContainer : public KELIDrwAccessContainer {
  KEL_DECLARE_CLASS
 public:
  KELDrwStdContainer();
  HRESULT GetMember(const KELIID& iid, void** out) override;
  void AddMember(KELBaseUnknown* member);
  // Takes the member out (a standard whose annotation standard was not loaded).
  void RemoveMember(KELBaseUnknown* member);

 protected:
  ~KELDrwStdContainer() override;

 private:
  KELListValKELBaseUnknown_var _members;
};

class KELDrwStyle;

// The drawing's container of defaults, a member of its standard's container of features.
class KELDrwDefaultContainer : public KELIDrwDefaultContainer {
  KEL_DECLARE_CLASS
 public:
  KELDrwDefaultContainer();
  HRESULT SetUserDefault(bool on) override;
  bool GetUserDefault() override { return _userDefault; }

 protected:
  ~KELDrwDefaultContainer() override;

 private:
  bool _userDefault = false;
};

// Interfaces a standard can be made to lack (tests, sessions).
enum KELDrwStdInterfaceBit : unsigned {
  KELDrwStdOffersStyleManager = 1u << 0,
  KELDrwStdOffersAnnotationData = 1u << 1,
};

// Changes what a standard offers: a standard owns the hook attached to it (the testing
// library's); without one it offers every interface it has.
class KELDrwStandardHook {
 public:
  virtual ~KELDrwStandardHook() = default;
  // Interfaces the standard declines although it has them.
  virtual unsigned Withdrawn() const = 0;
};

class KELDrwStandard : public KELIDftStandard,
                       public KELIDftStyleManager,
                       public KELISpecObject,
                       public KELIDftAnnDataFromStd {
  KEL_DECLARE_CLASS
 public:
  // A standard of that name without settings, descriptions or annotation data.
  explicit KELDrwStandard(const KELString& name);
  explicit KELDrwStandard(std::shared_ptr<const KELDrwStandardDefinition> definition);

  const KELDrwStandardDefinition& GetDefinition() const { return *_definition; }
  KELDrwStdContainer* GetStdContainer() const { return _container.get(); }
  KELDrwAnnotationStandard* GetAnnotationStandard() const { return _annotation.get(); }
  // The standard owns its hook; null takes it away.
  void SetHook(std::unique_ptr<KELDrwStandardHook> hook) { _hook = std::move(hook); }
  KELDrwStandardHook* GetHook() const { return _hook.get(); }
  // A style beyond those of the standard's file (one reference taken); the first style of a type
  // becomes its current one.
  void AddStyle(KELDrwStyle* style);
  KELDrwDefaultContainer* GetDefaultContainer() const { return _defaults.get(); }

  // KELIDftStandard
  HRESULT GetStandardName(KELString& name) override;
  HRESULT GetSettingInfo(const KELString& key, int& oType, int& oCount) override;
  HRESULT GetSettingValue(const KELString& key, int index, KELUnicodeString& oValue) override;
  HRESULT GetSettingValue(const KELString& key, int index, double& oValue) override;
  HRESULT GetSettingValue(const KELString& key, int index, int& oValue) override;
  // KELIDftStyleManager
  HRESULT GetStyleCount(int& count) override;
  HRESULT GetStyles(const KELUnicodeString& type, const KELUnicodeString& name,
                    KELListValKELBaseUnknown_var& oStyles) override;
  HRESULT GetStyle(const KELUnicodeString& name, const KELUnicodeString& type, KELIDftStyle** oStyle) override;
  HRESULT GetCurrentStyleName(const KELUnicodeString& type, const KELUnicodeString& filter,
                              KELUnicodeString& oName) override;
  HRESULT SetCurrentStyle(const KELUnicodeString& name, const KELUnicodeString& type) override;
  // KELISpecObject: the standard lives in its container of standard features.
  KELBaseUnknown* GetFeatContainer() override;
  // KELIDftAnnDataFromStd
  HRESULT GetFixedFrameNames(KELListValKELUnicodeString& oNames) override;
  HRESULT GetFrameType(const KELUnicodeString& name, int& oTypeCode) override;
  HRESULT GetFrameParameters(const KELUnicodeString& name, double& oP1, double& oP2, double& oP3, double& oP4) override;
  HRESULT GetListOfOrderedEngSymbols(KELListValKELUnicodeString& oNames) override;
  HRESULT GetEngSymbolPictures(const KELUnicodeString& name, KELUnicodeString& oSmall,
                               KELUnicodeString& oLarge) override;
  // The frames a text of this standard supports unless told otherwise, in order: the variable
  // frames, then the fixed frames not among them. Made once: texts ask it at every read.
  const KELListValKELUnicodeString& DefaultSupportedFrames();

 protected:
  ~KELDrwStandard() override;
  bool DeclinesInterface(const KELIID& iid) const override;

 private:
  const KELDrwStdSetting* Setting(const KELString& key, int type, int index, HRESULT& status) const;
  const KELDrwStdFrame* Frame(const KELUnicodeString& name) const;

  std::shared_ptr<const KELDrwStandardDefinition> _definition;
  KELVar<KELDrwStdContainer> _container;
  KELVar<KELDrwAnnotationStandard> _annotation;
  KELDrwStyle* Find(const std::string& name, const std::string& type) const;

  std::vector<KELVar<KELDrwStyle>> _styles;
  // The styles of a type, and of a type and a name, in the order they came (held by _styles):
  // the toolbars look up the style of every selected object.
  std::map<std::string, std::vector<KELDrwStyle*>, std::less<>> _byType;
  std::map<std::pair<std::string, std::string>, std::vector<KELDrwStyle*>> _byTypeAndName;
  std::map<std::string, std::string> _current;  // object type -> current style name
  KELVar<KELDrwDefaultContainer> _defaults;
  std::unique_ptr<KELDrwStandardHook> _hook;
  // Made when first asked from the definition, which does not change.
  std::optional<KELListValKELUnicodeString> _fixedFrames, _supportedFrames, _symbolOrder;
};

/*
 * Answers settings, styles, frames, symbols and annotation descriptions from a constant definition
 * that several standards can share. What may differ per drawing, namely the style objects, the
 * current style of each type and the user default flag, lives in the standard object and its
 * default container. The constructor sets up the container members first, then fills the style
 * indexes through AddStyle, on which the later style lookups rely. Lists derived from the
 * definition are built at the first request and kept.
 */
#include "KELDrwStandard.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "KELDrwStyle.h"
#include "KELDrwVariableFrames.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwDescription, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELDrwNumDispDescr, KELDrwDescription);
KEL_IMPLEMENT_HOST_CLASS(KELDrwTolerDescr, KELDrwDescription);
KEL_IMPLEMENT_HOST_CLASS(KELDrwAnnotationStandard, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELDrwStdContainer, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELDrwStandard, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELDrwDefaultContainer, KELBaseUnknown);

KEL_REGISTER_INTERFACE(KELIAnnotationStandard);
KEL_REGISTER_INTERFACE(KELIDftAnnDataFromStd);
KEL_REGISTER_INTERFACE(KELIDrwAccessContainer);

// ---- description values ----

HRESULT KELDrwSTDValue::AsDouble(double& oValue) const {
  if (!_set) return E_FAIL;
  oValue = _value;
  return S_OK;
}

HRESULT KELDrwSTDValue::AsInteger(int& oValue) const {
  // Only whole numbers in the 32-bit range pass: 2.0 gives 2, while 2.5 and 3000000000.0 fail. The
  // range is tested before the cast because converting an out-of-range double to int is undefined.
  // NaN fails too, since it never equals its own floor.
  if (!_set || std::floor(_value) != _value || _value < -2147483648.0 || _value > 2147483647.0) return E_FAIL;
  oValue = static_cast<int>(_value);
  return S_OK;
}

KELDrwDescription::KELDrwDescription(const KELString& type, const KELUnicodeString& name,
                                     std::map<std::string, double> fields)
    : _type(type), _name(name), _fields(std::move(fields)) {}
KELDrwDescription::~KELDrwDescription() = default;

KELDrwSTDValue KELDrwDescription::GetField(const char* field) const {
  // A null or unknown field name gives an empty value instead of an error, which keeps a missing
  // field distinct from one that holds 0.
  auto it = field ? _fields.find(field) : _fields.end();
  return it == _fields.end() ? KELDrwSTDValue() : KELDrwSTDValue(it->second);
}

KELDrwNumDispDescr::~KELDrwNumDispDescr() = default;
KELDrwTolerDescr::~KELDrwTolerDescr() = default;

KELDrwSTDValue KELDrwNumDispDescr::PartFactor(int part) const {
  // Parts count from 1 to 3 and map to field names, so part 2 reads "part2"; other numbers give an
  // empty value without a lookup.
  if (part < 1 || part > 3) return KELDrwSTDValue();
  return GetField(("part" + std::to_string(part)).c_str());
}

// ---- annotation standard ----

namespace {
// Every type other than the numerical display one becomes a tolerance description. The new
// object's initial reference belongs to the caller, which takes it over with Adopt.
KELDrwDescription* MakeDescription(const KELDrwStdDescription& d) {
  if (d.type == KELDrwNumericalDisplayType) return new KELDrwNumDispDescr(d.type, d.name, d.fields);
  return new KELDrwTolerDescr(d.type, d.name, d.fields);
}

// Stands in when a standard has only a name or was given a null definition, so _definition is
// never null in a standard and its methods use it unchecked.
std::shared_ptr<const KELDrwStandardDefinition> EmptyDefinition(const KELString& name) {
  auto d = std::make_shared<KELDrwStandardDefinition>();
  d->name = name.str();
  return d;
}
}  // namespace

KELDrwAnnotationStandard::KELDrwAnnotationStandard(std::shared_ptr<const KELDrwStandardDefinition> definition)
    : _definition(std::move(definition)) {}
KELDrwAnnotationStandard::~KELDrwAnnotationStandard() = default;

const std::vector<KELVar<KELDrwDescription>>& KELDrwAnnotationStandard::OfType(const char* type) {
  static const std::vector<KELVar<KELDrwDescription>> none;
  if (!type) return none;
  // The map's std::less<> comparator allows a lookup by string_view, so a hit builds no
  // std::string.
  auto it = _byType.find(std::string_view(type));
  if (it != _byType.end()) return it->second;
  std::vector<KELVar<KELDrwDescription>> made;
  for (const auto& d : _definition->descriptions)
    if (d.type == type) made.push_back(KELVar<KELDrwDescription>::Adopt(MakeDescription(d)));
  // A type without descriptions is stored as an empty list, so the definition is scanned once per
  // type. The returned reference stays valid when other types are added, because std::map does not
  // move its elements.
  return _byType.emplace(type, std::move(made)).first->second;
}

namespace {
// A description handed out: the caller's reference.
KELDrwDescription* Give(const KELVar<KELDrwDescription>& d) {
  d->AddRef();
  return d.get();
}
}  // namespace

HRESULT KELDrwAnnotationStandard::GetDescription(const char* type, const KELUnicodeString& name,
                                                 KELDrwDescription** oDescription) {
  if (!oDescription) return E_INVALIDARG;
  *oDescription = nullptr;
  // The comparison below is exact, so the requested name is first brought to padded form. A null
  // type simply finds nothing here and ends in E_FAIL, whereas the count and name requests reject
  // it as an invalid argument.
  const std::string padded = KELDrwPadDescriptionName(name.str());
  for (const KELVar<KELDrwDescription>& d : OfType(type))
    if (d->GetName().str() == padded) {
      *oDescription = Give(d);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KELDrwAnnotationStandard::GetDescriptionCount(const char* type, int& oCount) {
  if (!type) return E_INVALIDARG;
  oCount = static_cast<int>(OfType(type).size());
  return S_OK;
}

HRESULT KELDrwAnnotationStandard::GetDescriptionNames(const char* type, KELListValKELUnicodeString& oNames) {
  if (!type) return E_INVALIDARG;
  oNames.RemoveAll();
  for (const KELVar<KELDrwDescription>& d : OfType(type)) oNames.Append(d->GetName());
  return S_OK;
}

HRESULT KELDrwAnnotationStandard::GetDescriptionAt(const char* type, int index, KELDrwDescription** oDescription) {
  if (!oDescription) return E_INVALIDARG;
  *oDescription = nullptr;
  const auto& list = OfType(type);
  // Positions count from 1: with three descriptions, 3 reads list element 2, while 0 and 4 are
  // refused. A null type gives an empty list, so every index is refused.
  if (index < 1 || index > static_cast<int>(list.size())) return E_INVALIDARG;
  *oDescription = Give(list[static_cast<std::size_t>(index - 1)]);
  return S_OK;
}

HRESULT KELDrwAnnotationStandard::GetIntegerParameter(const KELAnnStdParameterKey& key, int& oValue, int count,
                                                      int first) {
  // One value is read per call, and first is a zero-based offset: for a parameter with four
  // values, 3 reads the last and 4 fails with E_FAIL.
  if (count != 1 || first < 0) return E_INVALIDARG;
  // Parameters are known by name; the address fields say where the host's own tables keep them,
  // which this standard, read from a file, does not need.
  std::string name(key.name, std::find(key.name, key.name + sizeof key.name, '\0'));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The name ends at the first zero character or at the end of the fixed array, so a full array
  // needs no terminator. Trailing blanks are dropped before the lookup, leading ones are kept.
  auto it = _definition->parameters.find(name);
  if (it == _definition->parameters.end() || first >= static_cast<int>(it->second.size())) return E_FAIL;
  oValue = it->second[static_cast<std::size_t>(first)];
  return S_OK;
}

// ---- container of standard features ----

KELDrwStdContainer::KELDrwStdContainer() = default;
KELDrwStdContainer::~KELDrwStdContainer() = default;

HRESULT KELDrwStdContainer::GetMember(const KELIID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Members are asked in the order they were added, and the first that supports the interface
  // wins. QueryInterface supplies the caller's reference.
  for (const auto& m : _members)
    if (m && SUCCEEDED(m->QueryInterface(iid, out))) return S_OK;
  return E_FAIL;
}

void KELDrwStdContainer::AddMember(KELBaseUnknown* member) {
  if (member) _members.Append(KELBaseUnknown_var(member));
}

void KELDrwStdContainer::RemoveMember(KELBaseUnknown* member) {
  // Runs from the last position down, so removing an entry does not shift those still to be
  // visited; a member added twice is taken out twice.
  for (int i = _members.Size(); i >= 1; --i)
    if (_members[i].get() == member) _members.RemovePosition(i);
}

// ---- drafting standard ----

KELDrwStandard::KELDrwStandard(const KELString& name) : KELDrwStandard(EmptyDefinition(name)) {}

// Members are initialised in declaration order, not in the order written here. _definition must
// stay declared before _annotation, which is built from the member because the parameter may
// already have been moved from.
KELDrwStandard::KELDrwStandard(std::shared_ptr<const KELDrwStandardDefinition> definition)
    : _definition(definition ? std::move(definition) : EmptyDefinition("")),
      _container(KELVar<KELDrwStdContainer>::Adopt(new KELDrwStdContainer())),
      _annotation(KELVar<KELDrwAnnotationStandard>::Adopt(new KELDrwAnnotationStandard(_definition))),
      _defaults(KELVar<KELDrwDefaultContainer>::Adopt(new KELDrwDefaultContainer())) {
  // This order decides which member GetMember asks first.
  _container->AddMember(_annotation.get());
  _container->AddMember(_defaults.get());
  // Each drawing gets styles of its own: which one is current is the drawing's.
  for (const KELDrwStdStyle& d : _definition->styles) {
    // Adopt takes over the new style's initial reference and drops it at the end of each pass; the
    // style lives on through the reference AddStyle stores.
    auto style = KELVar<KELDrwStyle>::Adopt(KELDrwStyle::FromDefinition(d));
    AddStyle(style.get());
    // Must follow AddStyle, which makes the first style of a type current. With styles A and B of
    // one type and only B flagged, A is current until this line replaces it; if several are
    // flagged, the last wins.
    if (d.current) _current[d.type] = d.name;
  }
}

KELDrwStandard::~KELDrwStandard() = default;

// Returns true for an interface to be refused. Only the style manager and the annotation data can
// be withdrawn, and without a hook neither is.
bool KELDrwStandard::DeclinesInterface(const KELIID& iid) const {
  const unsigned withdrawn = _hook ? _hook->Withdrawn() : 0u;
  if (iid == KELIDftStyleManager::ClassId()) return (withdrawn & KELDrwStdOffersStyleManager) != 0;
  if (iid == KELIDftAnnDataFromStd::ClassId()) return (withdrawn & KELDrwStdOffersAnnotationData) != 0;
  return false;
}

void KELDrwStandard::AddStyle(KELDrwStyle* style) {
  if (!style) return;
  // This entry holds the counted reference; the two maps keep plain pointers, so a style must not
  // leave _styles while they still list it.
  _styles.emplace_back(style);
  _byType[style->ObjectType().str()].push_back(style);
  _byTypeAndName[{style->ObjectType().str(), style->Name().str()}].push_back(style);
  style->SetStyleManager(this);
  // emplace does nothing when the type already has a current style, so later additions do not
  // displace it.
  _current.emplace(style->ObjectType().str(), style->Name().str());
}

KELDrwStyle* KELDrwStandard::Find(const std::string& name, const std::string& type) const {
  // The key is type first, then name, the reverse of the parameters. Among styles of equal type
  // and name the earliest added is found; front() is valid because a list comes into being only
  // when AddStyle puts a style in it.
  auto it = _byTypeAndName.find({type, name});
  return it == _byTypeAndName.end() ? nullptr : it->second.front();
}

KELDrwDefaultContainer::KELDrwDefaultContainer() = default;
KELDrwDefaultContainer::~KELDrwDefaultContainer() = default;

HRESULT KELDrwDefaultContainer::SetUserDefault(bool on) {
  _userDefault = on;
  return S_OK;
}

HRESULT KELDrwStandard::GetStandardName(KELString& name) {
  name = KELString(_definition->name);
  return S_OK;
}

HRESULT KELDrwStandard::GetSettingInfo(const KELString& key, int& oType, int& oCount) {
  auto it = _definition->settings.find(key.str());
  // An unknown key leaves both outputs as they were.
  if (it == _definition->settings.end()) return E_FAIL;
  oType = it->second.type;
  oCount = it->second.Count();
  return S_OK;
}

// Common check for the three GetSettingValue overloads. An unknown key gives E_FAIL, while a wrong
// type or an index outside 1 to Count() gives E_INVALIDARG, so callers can tell a missing setting
// from a misread one. The pointer refers into the definition and is not for the caller to free.
const KELDrwStdSetting* KELDrwStandard::Setting(const KELString& key, int type, int index, HRESULT& status) const {
  auto it = _definition->settings.find(key.str());
  if (it == _definition->settings.end()) {
    status = E_FAIL;
    return nullptr;
  }
  if (it->second.type != type || index < 1 || index > it->second.Count()) {
    status = E_INVALIDARG;
    return nullptr;
  }
  status = S_OK;
  return &it->second;
}

HRESULT KELDrwStandard::GetSettingValue(const KELString& key, int index, KELUnicodeString& oValue) {
  // Setting writes the status on every path, so it needs no initial value here. The overload
  // chosen by the output's type fixes the expected setting type: nothing is converted, and an
  // integer setting read as a double is refused.
  HRESULT status;
  if (const KELDrwStdSetting* s = Setting(key, KELDftStdTextType, index, status))
    oValue = KELUnicodeString(s->texts[static_cast<std::size_t>(index - 1)]);
  return status;
}

HRESULT KELDrwStandard::GetSettingValue(const KELString& key, int index, double& oValue) {
  HRESULT status;
  if (const KELDrwStdSetting* s = Setting(key, KELDftStdRealType, index, status))
    oValue = s->reals[static_cast<std::size_t>(index - 1)];
  return status;
}

HRESULT KELDrwStandard::GetSettingValue(const KELString& key, int index, int& oValue) {
  HRESULT status;
  if (const KELDrwStdSetting* s = Setting(key, KELDftStdIntegerType, index, status))
    oValue = s->integers[static_cast<std::size_t>(index - 1)];
  return status;
}

HRESULT KELDrwStandard::GetStyleCount(int& count) {
  count = static_cast<int>(_styles.size());
  return S_OK;
}

HRESULT KELDrwStandard::GetStyles(const KELUnicodeString& type, const KELUnicodeString& name,
                                  KELListValKELBaseUnknown_var& oStyles) {
  oStyles.RemoveAll();
  auto append = [&](KELDrwStyle* style) { oStyles.Append(KELBaseUnknown_var(style->AsUnknown())); };
  // An empty type or name matches everything. Without a type all styles are scanned; with one, the
  // indexes give the answer directly. All branches keep the order in which styles were added, and
  // no match is an empty list with S_OK.
  if (type.IsEmpty()) {
    for (const auto& style : _styles)
      if (name.IsEmpty() || style->Name() == name) append(style.get());
  } else if (name.IsEmpty()) {
    if (auto it = _byType.find(type.str()); it != _byType.end())
      for (KELDrwStyle* style : it->second) append(style);
  } else if (auto it = _byTypeAndName.find({type.str(), name.str()}); it != _byTypeAndName.end()) {
    for (KELDrwStyle* style : it->second) append(style);
  }
  return S_OK;
}

HRESULT KELDrwStandard::GetStyle(const KELUnicodeString& name, const KELUnicodeString& type, KELIDftStyle** oStyle) {
  if (!oStyle) return E_INVALIDARG;
  *oStyle = nullptr;
  KELDrwStyle* style = Find(name.str(), type.str());
  if (!style) return E_FAIL;
  style->AddRef();
  *oStyle = style;
  return S_OK;
}

HRESULT KELDrwStandard::GetCurrentStyleName(const KELUnicodeString& type, const KELUnicodeString& filter,
                                            KELUnicodeString& oName) {
  oName = KELUnicodeString();
  // A filter is taken as a style name: if that style exists for the type, its name is the answer
  // and the current style is not consulted. An empty filter asks for the current style.
  if (!filter.IsEmpty()) {
    if (!Find(filter.str(), type.str())) return E_FAIL;
    oName = filter;
    return S_OK;
  }
  auto it = _current.find(type.str());
  if (it == _current.end()) return E_FAIL;
  oName = KELUnicodeString(it->second);
  return S_OK;
}

HRESULT KELDrwStandard::SetCurrentStyle(const KELUnicodeString& name, const KELUnicodeString& type) {
  // Refusing an unknown style leaves the previous current one in place.
  if (!Find(name.str(), type.str())) return E_FAIL;
  _current[type.str()] = name.str();
  return S_OK;
}

KELBaseUnknown* KELDrwStandard::GetFeatContainer() {
  // The returned pointer carries a reference that the caller must release.
  _container->AddRef();
  return _container.get();
}

const KELDrwStdFrame* KELDrwStandard::Frame(const KELUnicodeString& name) const {
  for (const auto& f : _definition->frames)
    if (f.name == name.str()) return &f;
  return nullptr;
}

HRESULT KELDrwStandard::GetFixedFrameNames(KELListValKELUnicodeString& oNames) {
  // The optional separates a list not built yet from an empty one, so a definition without frames
  // is not scanned again at each call.
  if (!_fixedFrames) {
    _fixedFrames.emplace();
    for (const auto& f : _definition->frames) _fixedFrames->Append(KELUnicodeString(f.name));
  }
  oNames = *_fixedFrames;
  return S_OK;
}

const KELListValKELUnicodeString& KELDrwStandard::DefaultSupportedFrames() {
  if (!_supportedFrames) {
    _supportedFrames.emplace();
    for (const KELDrwVariableFrame& f : kKELDrwVariableFrames) _supportedFrames->Append(KELUnicodeString(f.name));
    // Locate keeps each fixed frame name single: variable frames A and B with file frames B and C
    // give A, B, C.
    for (const auto& f : _definition->frames)
      if (!_supportedFrames->Locate(KELUnicodeString(f.name))) _supportedFrames->Append(KELUnicodeString(f.name));
  }
  return *_supportedFrames;
}

// The variable frames are the host's own: a standard knows them even when its file does not list them.
HRESULT KELDrwStandard::GetFrameType(const KELUnicodeString& name, int& oTypeCode) {
  // The definition's own entry comes first, so its type code overrides that of a variable frame
  // with the same name.
  const KELDrwStdFrame* f = Frame(name);
  if (!f) {
    for (const KELDrwVariableFrame& v : kKELDrwVariableFrames)
      if (name == v.name) {
        oTypeCode = v.type;
        return S_OK;
      }
    return E_FAIL;
  }
  oTypeCode = f->typeCode;
  return S_OK;
}

HRESULT KELDrwStandard::GetFrameParameters(const KELUnicodeString& name, double& oP1, double& oP2, double& oP3,
                                           double& oP4) {
  const KELDrwStdFrame* f = Frame(name);
  // Parameters come only from the definition: a variable frame that it does not list has a type in
  // GetFrameType but fails here.
  if (!f) return E_FAIL;
  oP1 = f->parameters[0], oP2 = f->parameters[1], oP3 = f->parameters[2], oP4 = f->parameters[3];
  return S_OK;
}

HRESULT KELDrwStandard::GetListOfOrderedEngSymbols(KELListValKELUnicodeString& oNames) {
  if (!_symbolOrder) {
    _symbolOrder.emplace();
    for (const auto& n : _definition->symbolOrder) _symbolOrder->Append(KELUnicodeString(n));
  }
  oNames = *_symbolOrder;
  return S_OK;
}

HRESULT KELDrwStandard::GetEngSymbolPictures(const KELUnicodeString& name, KELUnicodeString& oSmall,
                                             KELUnicodeString& oLarge) {
  for (const auto& s : _definition->symbols)
    if (s.name == name.str()) {
      oSmall = KELUnicodeString(s.small);
      oLarge = KELUnicodeString(s.large);
      // Both pictures are filled in either way; the status alone tells an icon from other
      // pictures, so a caller should not treat every result other than S_OK as a missing symbol.
      return s.icon ? KELDrwSymbolIsIcon : S_OK;
    }
  return E_FAIL;
}

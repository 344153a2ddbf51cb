/*
 * Holds the paths of the objects shown and, for each property, a displayed value with its state
 * and a separate creation value with its flag. Displayed values come either from ReadElements,
 * which compares the attributes of the paths' leaves, or from the setters, which overwrite them
 * without touching the objects. The next refresh that finds a readable value replaces what a
 * setter stored. Creation values take no part in this and change only through their own setters or
 * Reset.
 */
#include "KELGraphicPropertiesToolbarManager.h"

#include "KELIVisProperties.h"
#include "KELPathElement.h"

namespace {
// Only values the graphic attributes can take are shown.
bool Valid(KELGraphicPropertiesToolbarManager::Property p, const std::array<unsigned int, 3>& v) {
  // The values are unsigned, so an upper bound is enough where 0 is allowed: a width of 63 passes
  // and 64 is refused. Symbols start at 1, hence their extra lower bound.
  switch (p) {
    case KELGraphicPropertiesToolbarManager::Color: return v[0] <= 255 && v[1] <= 255 && v[2] <= 255;
    case KELGraphicPropertiesToolbarManager::Symbol: return v[0] >= 1 && v[0] <= 31;
    // Widths and line types from 0, as the model takes them (the first weight step, the break line).
    default: return v[0] <= 63;
  }
}
int PropertyType(KELGraphicPropertiesToolbarManager::Property p) {
  switch (p) {
    case KELGraphicPropertiesToolbarManager::Color: return KELVisPropertyColor;
    case KELGraphicPropertiesToolbarManager::LineType: return KELVisPropertyLineType;
    case KELGraphicPropertiesToolbarManager::Width: return KELVisPropertyWidth;
    default: return KELVisPropertySymbol;
  }
}
}  // namespace

KELGraphicPropertiesToolbarManager::KELGraphicPropertiesToolbarManager() { Reset(); }

KELGraphicPropertiesToolbarManager* KELGraphicPropertiesToolbarManager::GetManager() {
  // Made on the first call and not deleted, so the paths it holds keep their references until they
  // are removed, emptied or reset.
  static KELGraphicPropertiesToolbarManager* toolbar = new KELGraphicPropertiesToolbarManager();
  return toolbar;
}

void KELGraphicPropertiesToolbarManager::Reset() {
  _paths.clear();
  for (Value& v : _values) v = Value{};
  // The 255 that Value starts with suits a colour but is out of range for these three, so they
  // start at 1.
  for (Property p : {LineType, Width, Symbol}) _values[p].shown = _values[p].creation = {1, 0, 0};
}

HRESULT KELGraphicPropertiesToolbarManager::AddElement(KELPathElement* path, bool refresh) {
  if (!path) return E_INVALIDARG;
  _paths.emplace_back(path);
  // Passing false for all but the last of several additions reads the attributes once instead of
  // once per path.
  if (refresh) ReadElements();
  return S_OK;
}

HRESULT KELGraphicPropertiesToolbarManager::RemoveElement(KELPathElement* path, bool refresh) {
  for (auto it = _paths.begin(); it != _paths.end(); ++it) {
    // The list is typed on the base class, but AddElement puts only path elements in it, which
    // makes this downcast valid.
    auto* shown = static_cast<KELPathElement*>(static_cast<KELBaseUnknown*>(it->get()));
    // Another path to the same leaf matches as well, so the caller need not keep the one it added.
    // Only the first match goes: an object added twice stays shown once.
    if (shown == path || (path && shown->GetLeaf() == path->GetLeaf())) {
      _paths.erase(it);
      if (refresh) ReadElements();
      // Leaving at once matters, because the erase has invalidated the iterator.
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT KELGraphicPropertiesToolbarManager::Empty(int refresh) {
  _paths.clear();
  // With no paths left, the refresh sets each state to 16 but keeps the last values; without it
  // the states stay as they were.
  if (refresh) ReadElements();
  return S_OK;
}

// The common value of the objects shown, per property: 8 when they all share it, 32 when not.
void KELGraphicPropertiesToolbarManager::ReadElements() {
  for (int i = 0; i < PropertyCount; ++i) {
    auto p = static_cast<Property>(i);
    bool any = false, mixed = false;
    std::array<unsigned int, 3> common{};
    for (const auto& held : _paths) {
      auto* path = static_cast<KELPathElement*>(static_cast<KELBaseUnknown*>(held.get()));
      KELIVisProperties_var vis(path->GetLeaf());
      // Objects without graphic properties, or whose attribute cannot be read below, are left out
      // of the comparison and do not make the value mixed.
      if (!vis) continue;
      // Symbols are read from the point geometry, the other properties from the line geometry.
      const int geometry = p == Symbol ? KELVisGeomPoint : KELVisGeomLine;
      KELVisPropertiesValues values;
      if (FAILED(vis->GetPropertiesAtt(values, PropertyType(p), geometry))) continue;
      // Single-value properties fill only the first slot; the zeros in the others let whole arrays
      // be compared.
      std::array<unsigned int, 3> v{};
      if (p == Color) values.GetColor(v[0], v[1], v[2]);
      else if (p == LineType) values.GetLineType(v[0]);
      else if (p == Width) values.GetWidth(v[0]);
      else values.GetSymbol(v[0]);
      // Each value is compared with the first one read, which stays the common value. Widths 2, 2
      // and 5 give a shown value of 2 with state 32.
      if (any && v != common) mixed = true;
      if (!any) common = v;
      any = true;
    }
    if (any) _values[p].shown = common;
    _values[p].state = !any ? 16 : mixed ? 32 : 8;
  }
}

HRESULT KELGraphicPropertiesToolbarManager::Get(Property p, std::array<unsigned int, 3>& v, int& state) const {
  v = _values[p].shown;
  state = _values[p].state;
  return S_OK;
}

HRESULT KELGraphicPropertiesToolbarManager::Set(Property p, const std::array<unsigned int, 3>& v, int state) {
  // State 16 is refused here: it is set only by ReadElements and Reset. A refused call leaves the
  // previous value and state in place.
  if (!Valid(p, v) || (state != 8 && state != 32)) return E_INVALIDARG;
  _values[p].shown = v;
  _values[p].state = state;
  return S_OK;
}

HRESULT KELGraphicPropertiesToolbarManager::GetColor(unsigned int& r, unsigned int& g, unsigned int& b, int& state,
                                                     int) {
  // The unnamed last argument is ignored here and in the other getters and setters of shown
  // values, as there is one shown value per property.
  std::array<unsigned int, 3> v{};
  Get(Color, v, state);
  r = v[0], g = v[1], b = v[2];
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetLineType(unsigned int& value, int& state, int) {
  std::array<unsigned int, 3> v{};
  Get(LineType, v, state);
  value = v[0];
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetWidth(unsigned int& value, int& state, int) {
  std::array<unsigned int, 3> v{};
  Get(Width, v, state);
  value = v[0];
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetSymbolType(unsigned int& value, int& state, int) {
  std::array<unsigned int, 3> v{};
  Get(Symbol, v, state);
  value = v[0];
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::SetColor(unsigned int r, unsigned int g, unsigned int b, int state, int) {
  return Set(Color, {r, g, b}, state);
}
HRESULT KELGraphicPropertiesToolbarManager::SetLineType(unsigned int value, int state, int) {
  return Set(LineType, {value, 0, 0}, state);
}
HRESULT KELGraphicPropertiesToolbarManager::SetWidth(unsigned int value, int state, int) {
  return Set(Width, {value, 0, 0}, state);
}
HRESULT KELGraphicPropertiesToolbarManager::SetSymbolType(unsigned int value, int state, int) {
  return Set(Symbol, {value, 0, 0}, state);
}

HRESULT KELGraphicPropertiesToolbarManager::GetDefaultCreationColor(unsigned int& r, unsigned int& g, unsigned int& b,
                                                                    int& flag) {
  r = _values[Color].creation[0], g = _values[Color].creation[1], b = _values[Color].creation[2];
  flag = _values[Color].creationFlag;
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetDefaultCreationLineType(unsigned int& value, int& flag) {
  value = _values[LineType].creation[0], flag = _values[LineType].creationFlag;
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetDefaultCreationWidth(unsigned int& value, int& flag) {
  value = _values[Width].creation[0], flag = _values[Width].creationFlag;
  return S_OK;
}
HRESULT KELGraphicPropertiesToolbarManager::GetDefaultCreationSymbolType(unsigned int& value, int& flag) {
  value = _values[Symbol].creation[0], flag = _values[Symbol].creationFlag;
  return S_OK;
}

namespace {
// A template because Value is private to the class: the type is deduced from the argument and need
// not be named here.
template <class V>
HRESULT SetCreation(V& value, bool valid, const std::array<unsigned int, 3>& v, int flag) {
  if (!valid) return E_INVALIDARG;
  value.creation = v;
  // Any nonzero flag is stored as 1. With 0 the value is still recorded, but its getter reports it
  // as not set.
  value.creationFlag = flag ? 1 : 0;
  return S_OK;
}
}  // namespace

HRESULT KELGraphicPropertiesToolbarManager::SetDefaultCreationColor(unsigned int r, unsigned int g, unsigned int b,
                                                                    int flag, int) {
  // The channels are checked together, so one above 255 rejects the whole colour and keeps the
  // earlier one.
  return SetCreation(_values[Color], Valid(Color, {r, g, b}), {r, g, b}, flag);
}
HRESULT KELGraphicPropertiesToolbarManager::SetDefaultCreationLineType(unsigned int value, int flag, int) {
  return SetCreation(_values[LineType], Valid(LineType, {value, 0, 0}), {value, 0, 0}, flag);
}
HRESULT KELGraphicPropertiesToolbarManager::SetDefaultCreationWidth(unsigned int value, int flag, int) {
  return SetCreation(_values[Width], Valid(Width, {value, 0, 0}), {value, 0, 0}, flag);
}
HRESULT KELGraphicPropertiesToolbarManager::SetDefaultCreationSymbolType(unsigned int value, int flag, int) {
  return SetCreation(_values[Symbol], Valid(Symbol, {value, 0, 0}), {value, 0, 0}, flag);
}

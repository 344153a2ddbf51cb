/*
 * Keeps the program-wide tables by which classes, interfaces and extensions are found, and answers
 * class tests by following base names through them. Registration objects enter meta-classes and
 * extensions when constructed and take them out when destroyed. An extension lookup starts at a
 * given meta-class, climbs through its bases and remembers the outcome, so a change to the
 * extension table has to empty that memory as well.
 */
#include "KELMetaClass.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

namespace {

// Function-local statics: registrations run from static initialisers of any library.
std::map<std::string, const KELMetaClass*>& Classes() {
  static std::map<std::string, const KELMetaClass*> classes;
  return classes;
}
std::unordered_map<KELIID, KELInterfaceInfo, KELIIDHash>& Interfaces() {
  static std::unordered_map<KELIID, KELInterfaceInfo, KELIIDHash> interfaces;
  return interfaces;
}
std::map<std::string, std::vector<KELExtensionInfo>>& Extensions() {
  static std::map<std::string, std::vector<KELExtensionInfo>> extensions;
  return extensions;
}

// What FindForClass found, per class and interface; emptied by every registration change, which
// may also move the entries it points to.
struct FoundKey {
  const KELMetaClass* meta;
  KELIID iid;
  bool operator==(const FoundKey& o) const { return meta == o.meta && iid == o.iid; }
};
// Only d1 and d2 of the identifier enter the hash; keys that differ elsewhere collide and are told
// apart by operator==. The multiplication carries differences upwards, so the shift drops the 24
// low bits, which depend on the fewest input bits.
struct FoundKeyHash {
  std::size_t operator()(const FoundKey& k) const noexcept {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.meta) ^ (std::uint64_t{k.iid.d1} << 32 | k.iid.d2);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 24);
  }
};
std::unordered_map<FoundKey, const KELExtensionInfo*, FoundKeyHash>& Found() {
  // Never destroyed: objects may still be queried while the program exits.
  static auto& found = *new std::unordered_map<FoundKey, const KELExtensionInfo*, FoundKeyHash>();
  return found;
}

}  // namespace

std::string KELIID::ToString() const {
  // The text has 38 characters: 32 hex digits, four hyphens and two braces. With the terminator it
  // fills 39 of the 40 bytes.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", d1, d2, d3, d4[0], d4[1], d4[2],
                d4[3], d4[4], d4[5], d4[6], d4[7]);
  return buf;
}

KELMetaClass::KELMetaClass(const char* name, const char* baseName, KELClassKind kind, const char* framework,
                           const char* extendedClass)
    : _name(name), _baseName(baseName), _kind(kind), _framework(framework), _extended(extendedClass) {}

// A found base is kept, while a failed search is not, so the next call tries again. A class that
// names itself as its base counts as a root; otherwise the walk in IsAKindOf would never end.
const KELMetaClass* KELMetaClass::Base() const {
  // Resolved lazily: a base may be registered after its subclass.
  if (!_base && _baseName && std::strcmp(_baseName, _name) != 0) _base = Find(_baseName);
  return _base;
}

bool KELMetaClass::IsAKindOf(const char* className) const {
  if (!className) return false;
  for (const KELMetaClass* m = this; m; m = m->Base()) {
    if (std::strcmp(m->_name, className) == 0) return true;
    // A base not loaded (yet) still counts by its name.
    if (!m->Base() && m->_baseName && std::strcmp(m->_baseName, className) == 0) return true;
  }
  return false;
}

const KELMetaClass* KELMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  auto it = Classes().find(name);
  return it == Classes().end() ? nullptr : it->second;
}

std::vector<const KELMetaClass*> KELMetaClass::All() {
  std::vector<const KELMetaClass*> out;
  for (auto& [name, meta] : Classes()) out.push_back(meta);
  return out;
}

KELMetaClassRegistration::KELMetaClassRegistration(const KELMetaClass& m) : meta(&m) { Classes()[m.Name()] = &m; }
KELMetaClassRegistration::~KELMetaClassRegistration() {
  auto it = Classes().find(meta->Name());
  // Another meta-class may have taken over the name since, because registering overwrites; its
  // entry has to survive this destructor.
  if (it != Classes().end() && it->second == meta) Classes().erase(it);
}

void KELInterfaceDictionary::Register(const KELInterfaceInfo& info) { Interfaces()[info.iid] = info; }
void KELInterfaceDictionary::Unregister(const KELIID& iid) { Interfaces().erase(iid); }
// The pointer stays valid until the identifier is unregistered, since an unordered_map does not
// move its elements when it grows.
const KELInterfaceInfo* KELInterfaceDictionary::Find(const KELIID& iid) {
  auto& map = Interfaces();
  auto it = map.find(iid);
  return it == map.end() ? nullptr : &it->second;
}
const KELInterfaceInfo* KELInterfaceDictionary::FindByName(const char* name) {
  if (!name) return nullptr;
  for (auto& [iid, info] : Interfaces())
    if (std::strcmp(info.name, name) == 0) return &info;
  return nullptr;
}

void KELExtensionRegistry::Register(const KELMetaClass& meta, KELExtensionFactory make,
                                    std::vector<KELIID> interfaces) {
  if (!meta.ExtendedClass()) return;
  // Appending keeps registration order, and Find takes the first match, so of two extensions of
  // one class listing the same interface the earlier one answers.
  Extensions()[meta.ExtendedClass()].push_back(KELExtensionInfo{&meta, make, std::move(interfaces)});
  Found().clear();
}

void KELExtensionRegistry::Unregister(const KELMetaClass& meta) {
  if (!meta.ExtendedClass()) return;
  auto it = Extensions().find(meta.ExtendedClass());
  if (it == Extensions().end()) return;
  std::erase_if(it->second, [&](const KELExtensionInfo& e) { return e.meta == &meta; });
  Found().clear();
}

// The nearest class wins: if B derives from A and both have an extension for iid, a query on B
// gets B's. A walk that finds nothing is stored as null too, so repeating it costs one hash lookup
// instead of another climb.
const KELExtensionInfo* KELExtensionRegistry::FindForClass(const KELMetaClass* meta, const KELIID& iid) {
  auto& found = Found();
  const FoundKey key{meta, iid};
  if (auto it = found.find(key); it != found.end()) return it->second;
  const KELExtensionInfo* ext = nullptr;
  for (const KELMetaClass* m = meta; m && !ext; m = m->Base()) ext = Find(m->Name(), iid);
  found.emplace(key, ext);
  return ext;
}

// The result points into the vector of that class, so it must not be kept across a registration or
// unregistration for the same class.
const KELExtensionInfo* KELExtensionRegistry::Find(const char* extendedClass, const KELIID& iid) {
  auto& map = Extensions();
  // Leaves before the name is copied into a std::string key for the search.
  if (map.empty()) return nullptr;
  auto it = map.find(extendedClass);
  if (it == map.end()) return nullptr;
  for (const KELExtensionInfo& e : it->second)
    for (const KELIID& i : e.interfaces)
      if (i == iid) return &e;
  return nullptr;
}

KELExtensionRegistration::KELExtensionRegistration(const KELMetaClass& m, KELExtensionFactory make,
                                                   std::vector<KELIID> interfaces)
    : meta(&m) {
  // Only the address of m is kept, and the destructor unregisters by it, so the meta-class must
  // outlive this object.
  KELExtensionRegistry::Register(m, make, std::move(interfaces));
}
KELExtensionRegistration::~KELExtensionRegistration() { KELExtensionRegistry::Unregister(*meta); }

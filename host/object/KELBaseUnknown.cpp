#include "KELBaseUnknown.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace {
// Where an interface sits in an object depends only on the object's dynamic type: the result of
// the dictionary cast is kept per type and interface, as an offset (or "not implemented"). The
// type is keyed by the address of its type_info (a type seen through two shared objects may get
// two entries; each is right), in a flat table: a query must not hash the type's name.
constexpr std::ptrdiff_t kNotImplemented = PTRDIFF_MIN;

class CastCache {
 public:
  // The entry of the type and interface; *found tells whether it was there.
  std::ptrdiff_t* Find(const std::type_info* type, const KELIID& iid, bool& found) {
    found = false;
    if (_entries.empty()) return nullptr;
    std::size_t i = Hash(type, iid) & (_entries.size() - 1);
    while (_entries[i].type) {
      if (_entries[i].type == type && _entries[i].iid == iid) {
        found = true;
        return &_entries[i].offset;
      }
      i = (i + 1) & (_entries.size() - 1);
    }
    return nullptr;
  }
  void Add(const std::type_info* type, const KELIID& iid, std::ptrdiff_t offset) {
    if (2 * (_count + 1) > _entries.size()) Grow();
    Place(Entry{type, iid, offset});
    ++_count;
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    KELIID iid{};
    std::ptrdiff_t offset = 0;
  };
  static std::size_t Hash(const std::type_info* type, const KELIID& iid) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(type) ^ (std::uint64_t{iid.d1} << 32 | iid.d2);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 24);
  }
  void Place(const Entry& e) {
    std::size_t i = Hash(e.type, e.iid) & (_entries.size() - 1);
    while (_entries[i].type) i = (i + 1) & (_entries.size() - 1);
    _entries[i] = e;
  }
  void Grow() {
    std::vector<Entry> old = std::move(_entries);
    _entries.assign(old.empty() ? 256 : 2 * old.size(), Entry{});
    for (const Entry& e : old)
      if (e.type) Place(e);
  }
  std::vector<Entry> _entries;
  std::size_t _count = 0;
};

void* CastTo(KELBaseUnknown* object, const KELIID& iid) {
  // Never destroyed: objects may still be released while the program exits.
  static CastCache& cache = *new CastCache();
  const std::type_info* type = &typeid(*object);
  bool found = false;
  std::ptrdiff_t* offset = cache.Find(type, iid, found);
  if (!found) {
    const KELInterfaceInfo* info = KELInterfaceDictionary::Find(iid);
    if (!info) return nullptr;  // not cached: the interface may be registered later
    void* p = info->cast(object);
    // The distance is counted from the KELBaseUnknown part: an interface found 16 bytes after it
    // is stored as 16 and added back for any object of the same type. A failed cast is kept too,
    // which spares repeating it.
    std::ptrdiff_t o = p ? static_cast<char*>(p) - reinterpret_cast<char*>(object) : kNotImplemented;
    cache.Add(type, iid, o);
    return p;
  }
  return *offset == kNotImplemented ? nullptr : reinterpret_cast<char*>(object) + *offset;
}
}  // namespace

KELInterfaceRegistration::KELInterfaceRegistration(const KELInterfaceInfo& info) : iid(info.iid) {
  KELInterfaceDictionary::Register(info);
}
KELInterfaceRegistration::~KELInterfaceRegistration() { KELInterfaceDictionary::Unregister(iid); }

const KELMetaClass& KELBaseUnknown::MetaObject() {
  static const KELMetaClass meta("KELBaseUnknown", nullptr, KELClassKind::Implementation, "KELHost");
  return meta;
}
static const KELMetaClassRegistration kel_meta_registration_KELBaseUnknown(KELBaseUnknown::MetaObject());
KEL_REGISTER_INTERFACE(KELBaseUnknown);

KELBaseUnknown::KELBaseUnknown() = default;

KELBaseUnknown::~KELBaseUnknown() {
  if (_extras && _extras->anchor) _extras->anchor->object = nullptr;
  DestroyExtensions();
}

KELBaseUnknown::Extras& KELBaseUnknown::TheExtras() {
  if (!_extras) _extras = std::make_unique<Extras>();
  return *_extras;
}

const KELMetaClass* KELBaseUnknown::GetMetaObject() const { return &MetaObject(); }
const char* KELBaseUnknown::IsA() const { return GetMetaObject()->Name(); }
int KELBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className) ? 1 : 0; }

unsigned long KELBaseUnknown::AddRef() {
  if (_dataExtension && Extended()) return Extended()->AddRef();
  return ++_refs;
}

unsigned long KELBaseUnknown::Release() {
  if (_dataExtension && Extended()) return Extended()->Release();
  if (--_refs > 0) return _refs;
  // Hold a guard reference while the extensions die: they may query this object.
  _refs = 1;
  DestroyObject();
  return 0;
}

void KELBaseUnknown::DestroyObject() {
  _destroying = true;
  if (_extras && _extras->anchor) _extras->anchor->object = nullptr;
  DestroyExtensions();
  KELBaseUnknown* held = Extended();  // a code extension keeps its extended object alive
  delete this;
  if (held) held->Release();
}

void KELBaseUnknown::LearnQuery(const KELIID& iid, unsigned bit, void* answer) {
  if (!bit || !answer) return;
  // One table per dynamic type: where an interface sits from the root depends only on it. Never
  // destroyed: objects may still be queried while the program exits.
  static auto& tables = *new std::vector<std::pair<const std::type_info*, std::unique_ptr<KELQueryTable>>>();
  const std::type_info* type = &typeid(*this);
  KELQueryTable* table = nullptr;
  for (auto& [t, known] : tables)
    if (t == type) table = known.get();
  if (!table) table = tables.emplace_back(type, std::make_unique<KELQueryTable>()).second.get();
  KELQueryTable::Entry& e = table->entries[KELQueryTable::Slot(iid)];
  if (!e.bit) e = {iid, bit, static_cast<char*>(answer) - reinterpret_cast<char*>(this)};
  _queryTable = table;
}

unsigned long KELBaseUnknown::GetRefCount() const {
  if (_dataExtension && Extended()) return Extended()->GetRefCount();
  return _refs;
}

KELBaseUnknown* KELBaseUnknown::GetImpl(int) {
  KELBaseUnknown* extended = Extended();
  return extended ? extended : this;
}

void KELBaseUnknown::DestroyExtensions() {
  _destroying = true;
  while (_extras && !_extras->dataExtensions.empty()) {
    KELBaseUnknown* ext = _extras->dataExtensions.back().second;
    _extras->dataExtensions.pop_back();
    delete ext;
  }
}

std::shared_ptr<KELWeakAnchor> KELBaseUnknown::Anchor() {
  KELBaseUnknown* impl = GetImpl(0);
  if (impl != this) return impl->Anchor();
  Extras& extras = TheExtras();
  if (!extras.anchor) extras.anchor = std::make_shared<KELWeakAnchor>(KELWeakAnchor{_destroying ? nullptr : this});
  return extras.anchor;
}

HRESULT KELBaseUnknown::QueryInterface(const KELIID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (KELBaseUnknown* extended = Extended()) {
    // An extension answers its own interfaces, and the extended object's otherwise.
    if (!(iid == KELBaseUnknown::ClassId()))
      if (void* p = CastTo(this, iid)) {
        AddRef();
        *out = p;
        return S_OK;
      }
    // Identity queries land here as well, so an extension and its extended object answer the same
    // KELBaseUnknown pointer.
    return extended->QueryInterface(iid, out);
  }
  if (iid == KELBaseUnknown::ClassId()) {
    AddRef();
    *out = static_cast<void*>(this);
    return S_OK;
  }
  // A declined interface ends the query: the extensions are not asked for it either.
  if (DeclinesInterface(iid)) return E_NOINTERFACE;
  if (void* p = CastTo(this, iid)) {
    AddRef();
    *out = p;
    return S_OK;
  }
  // QueryExtension has already arranged the caller's reference, so none is added here.
  if (void* p = QueryExtension(iid)) {
    *out = p;
    return S_OK;
  }
  return E_NOINTERFACE;
}

void* KELBaseUnknown::QueryExtension(const KELIID& iid) {
  if (_destroying) return nullptr;
  // The casts below answer nothing for an interface the dictionary does not know; an extension
  // is made only for a known one.
  if (const KELExtensionInfo* ext = KELExtensionRegistry::FindForClass(GetMetaObject(), iid)) {
    if (ext->meta->Kind() == KELClassKind::DataExtension) {
      KELBaseUnknown* instance = nullptr;
      if (_extras)
        for (auto& [meta, obj] : _extras->dataExtensions)
          if (meta == ext->meta) instance = obj;
      if (!instance) {
        if (!KELInterfaceDictionary::Find(iid)) return nullptr;
        instance = ext->make();
        if (!instance) return nullptr;
        instance->TheExtras().extended = this;
        instance->_dataExtension = true;
        TheExtras().dataExtensions.emplace_back(ext->meta, instance);
      }
      void* p = CastTo(instance, iid);  // the offset remembered per class, as for the object's own
      if (p) AddRef();
      return p;
    }
    // Code extension: a fresh instance holding the extended object alive while it is used.
    if (!KELInterfaceDictionary::Find(iid)) return nullptr;
    KELBaseUnknown* instance = ext->make();
    if (!instance) return nullptr;
    void* p = CastTo(instance, iid);
    if (!p) {
      delete instance;
      return nullptr;
    }
    instance->TheExtras().extended = this;
    AddRef();
    return p;
  }
  return nullptr;
}

KELBaseUnknown* KELGetIdentity(KELBaseUnknown* object) {
  if (!object) return nullptr;
  void* out = nullptr;
  if (FAILED(object->QueryInterface(KELBaseUnknown::ClassId(), &out))) return nullptr;
  return static_cast<KELBaseUnknown*>(out);
}

bool KELOffersInterface(KELBaseUnknown* object, const KELIID& iid) {
  if (!object) return false;
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out)) || !out) return false;
  const KELInterfaceInfo* info = KELInterfaceDictionary::Find(iid);
  // The interface pointer may lie inside the object, away from its KELBaseUnknown part; root
  // converts it back so that Release is called on the right address.
  KELBaseUnknown* root = info && info->root ? info->root(out) : static_cast<KELBaseUnknown*>(out);
  root->Release();
  return true;
}

KELInterfaceSet::KELInterfaceSet(std::vector<KELIID> iids) : _iids(std::move(iids)) {
  static int made = 0;
  _id = made++;
  if (_iids.size() > 64) _iids.resize(64);
}

unsigned long long KELInterfaceSet::Bit(const KELIID& iid) const {
  for (std::size_t i = 0; i < _iids.size(); ++i)
    if (_iids[i] == iid) return 1ull << i;
  return 0;
}

unsigned long long KELBaseUnknown::OfferedInterfaces(const KELInterfaceSet& set) {
  unsigned long long mask = 0;
  for (int i = 0; i < set.Size(); ++i)
    if (KELOffersInterface(this, set[i])) mask |= 1ull << i;
  return mask;
}

KELBaseUnknown_WR::KELBaseUnknown_WR(KELBaseUnknown* object) {
  if (object) _anchor = object->Anchor();
}

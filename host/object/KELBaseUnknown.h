// The root of the host's object model: reference counting, interface queries, identity,
// weak references, meta-class tests, and the data and code extensions of an object.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "KELIID.h"
#include "KELMetaClass.h"
#include "KELTypes.h"

// Declares the identifier and the dictionary name of an interface class.
#define KEL_DECLARE_INTERFACE(I, a, b, c, d0, d1, d2, d3, d4, d5, d6, d7)                         \
 public:                                                                                          \
  static constexpr KELIID ClassId() { return KELIID{a, b, c, {d0, d1, d2, d3, d4, d5, d6, d7}}; } \
  static const char* ClassName() { return #I; }                                                   \
                                                                                                  \
 private:

// Registers an interface in the host dictionary (one static object in the defining file).
#define KEL_REGISTER_INTERFACE_FW(I, Framework)                                                                        \
  static const KELInterfaceRegistration kel_interface_registration_##I(KELInterfaceInfo{                               \
      I::ClassId(), #I, Framework, [](KELBaseUnknown* o) -> void* { return static_cast<void*>(dynamic_cast<I*>(o)); }, \
      [](void* p) -> KELBaseUnknown* { return static_cast<I*>(p); }})
#define KEL_REGISTER_INTERFACE(I) KEL_REGISTER_INTERFACE_FW(I, "KELHost")

struct KELInterfaceRegistration {
  explicit KELInterfaceRegistration(const KELInterfaceInfo& info);
  ~KELInterfaceRegistration();
  KELIID iid;
};

// Interfaces asked about together (64 at most): an object tells in one call which of them it
// answers (OfferedInterfaces), where one query each would cost a reference and a release each.
class KELInterfaceSet {
 public:
  KELInterfaceSet(std::initializer_list<KELIID> iids) : KELInterfaceSet(std::vector<KELIID>(iids)) {}
  explicit KELInterfaceSet(std::vector<KELIID> iids);
  int Size() const { return static_cast<int>(_iids.size()); }
  const KELIID& operator[](int i) const { return _iids[static_cast<std::size_t>(i)]; }
  // Distinct for every set made, from 0: objects may keep what they learnt about a set by it.
  int Id() const { return _id; }
  // The bit of an interface of the set (0 when it is not in the set).
  unsigned long long Bit(const KELIID& iid) const;

 private:
  std::vector<KELIID> _iids;
  int _id;
};

struct KELWeakAnchor {
  KELBaseUnknown* object;
};

// What a class of objects answers without a call: per slot of an interface identifier, the
// interface, the object's bit that says it answers it, and where it sits from the root object.
// Filled by the class as its queries learn it; an empty or another interface's slot answers nothing.
struct KELQueryTable {
  struct Entry {
    KELIID iid{};
    unsigned bit = 0;
    std::ptrdiff_t offset = 0;
  };
  static constexpr std::size_t kSlots = 64;
  static constexpr std::size_t Slot(const KELIID& iid) { return (iid.d1 * 0x9E3779B1u >> 26) % kSlots; }
  Entry entries[kSlots];
};

class KELBaseUnknown {
 public:
  static constexpr KELIID ClassId() { return KELIID{0x4B454C00, 0x0001, 0x0001, {0x80, 0, 0, 0, 0, 0, 0, 0x01}}; }
  static const char* ClassName() { return "KELBaseUnknown"; }
  static const KELMetaClass& MetaObject();

  KELBaseUnknown();
  KELBaseUnknown(const KELBaseUnknown&) = delete;
  KELBaseUnknown& operator=(const KELBaseUnknown&) = delete;

  // Answers S_OK and one new reference in *out, or E_NOINTERFACE and null.
  virtual HRESULT QueryInterface(const KELIID& iid, void** out);
  virtual unsigned long AddRef();
  virtual unsigned long Release();
  // The implementation object: the extended object for an extension, this otherwise. No reference added.
  virtual KELBaseUnknown* GetImpl(int mode = 0);
  // Bit i set when the object answers the set's interface i, exactly as QueryInterface would.
  virtual unsigned long long OfferedInterfaces(const KELInterfaceSet& set);
  // A null object stands in for "none" where a host call must return an object.
  virtual int IsNull() const { return 0; }
  virtual const KELMetaClass* GetMetaObject() const;

  const char* IsA() const;
  int IsAKindOf(const char* className) const;
  // Current reference count of the implementation object (for diagnostics and tests).
  virtual unsigned long GetRefCount() const;

  // The interface from the object's query table, one reference added, exactly as QueryInterface
  // would answer it; null where the table does not answer (QueryInterface decides). Inline and
  // without a call: the toolbars query every selected object.
  template <class I>
  I* QueryFromTable() {
    constexpr KELIID iid = I::ClassId();
    return static_cast<I*>(AnswerFromTable(iid, KELQueryTable::Slot(iid)));
  }
  void* AnswerFromTable(const KELIID& iid) { return AnswerFromTable(iid, KELQueryTable::Slot(iid)); }
  // Gives back a reference while others remain, as Release would, for an object with a query
  // table (which counts in the root); false where Release must be called.
  bool ReleaseShared() {
    if (!_queryTable || _refs <= 1) return false;
    --_refs;
    return true;
  }

 protected:
  virtual ~KELBaseUnknown();
  // An object may decline an interface it implements (the reference model uses this to make an
  // object lack one). Called for the object's own interfaces, not for its extensions.
  virtual bool DeclinesInterface(const KELIID&) const { return false; }
  // Destroys the data extensions; a derived destructor calls it first when extensions need the
  // derived parts of the object alive. Called again by the base destructor, then a no-op.
  void DestroyExtensions();
  // The last reference was given back: the object dies, its extensions first. The caller holds
  // one guard reference for them (an object that keeps its own count sets it to 1).
  void DestroyObject();
  // The object learnt that it answers iid from its bit, at that offset from its root object:
  // its class's table gets the entry (unless another interface holds the slot) and the object
  // answers from it.
  void LearnQuery(const KELIID& iid, unsigned bit, void* answer);

 private:
  friend class KELBaseUnknown_WR;
  void* QueryExtension(const KELIID& iid);
  std::shared_ptr<KELWeakAnchor> Anchor();

  // Data extensions, the weak anchor and, for an extension, the object it extends, made when
  // first needed: most objects have none of them, and every object of the model carries this base.
  struct Extras {
    std::vector<std::pair<const KELMetaClass*, KELBaseUnknown*>> dataExtensions;
    std::shared_ptr<KELWeakAnchor> anchor;
    KELBaseUnknown* extended = nullptr;
  };
  Extras& TheExtras();
  void* AnswerFromTable(const KELIID& iid, std::size_t slot) {
    const KELQueryTable* table = _queryTable;
    if (!table) return nullptr;
    const KELQueryTable::Entry& e = table->entries[slot];
    if (!(e.iid == iid) || (_tableBits & e.bit) == 0) return nullptr;
    ++_refs;
    return reinterpret_cast<char*>(this) + e.offset;
  }
  KELBaseUnknown* Extended() const { return _extras ? _extras->extended : nullptr; }

  unsigned _refs = 1;

 protected:
  // The bits of the table's entries the object answers now, and the table of its class (null:
  // every query calls QueryInterface). An object that sets a table answers those interfaces from
  // its bits and counts its references here (AddRef and Release as they are).
  unsigned _tableBits = 0;
  const KELQueryTable* _queryTable = nullptr;

 private:
  bool _destroying = false;
  bool _dataExtension = false;
  std::unique_ptr<Extras> _extras;
};

// Smart handle of an interface: made from another object it queries the interface; it releases
// what it holds on destruction.
template <class I>
class KELVar {
 public:
  KELVar() = default;
  KELVar(std::nullptr_t) {}
  template <class J, class = std::enable_if_t<std::is_base_of_v<KELBaseUnknown, J>>>
  KELVar(J* object) {  // NOLINT: implicit like the host's handles
    if (!object) return;
    if constexpr (std::is_base_of_v<I, J>) {
      _p = object;
      _p->AddRef();
    } else {
      if ((_p = static_cast<KELBaseUnknown*>(object)->template QueryFromTable<I>())) return;
      void* out = nullptr;
      if (SUCCEEDED(object->QueryInterface(I::ClassId(), &out))) _p = static_cast<I*>(out);
    }
  }
  KELVar(const KELVar& other) : _p(other._p) {
    if (_p) _p->AddRef();
  }
  KELVar(KELVar&& other) noexcept : _p(other._p) { other._p = nullptr; }
  template <class J>
  KELVar(const KELVar<J>& other) : KELVar(other.get()) {}
  ~KELVar() { Reset(); }
  KELVar& operator=(KELVar other) noexcept {
    std::swap(_p, other._p);
    return *this;
  }

  // Takes over one reference the caller already owns.
  static KELVar Adopt(I* p) {
    KELVar v;
    v._p = p;
    return v;
  }
  I* Detach() { return std::exchange(_p, nullptr); }
  void Reset() {
    if (!_p) return;
    I* p = std::exchange(_p, nullptr);
    if (!static_cast<KELBaseUnknown*>(p)->ReleaseShared()) p->Release();
  }

  I* get() const { return _p; }
  I* operator->() const { return _p; }
  I& operator*() const { return *_p; }
  operator I*() const { return _p; }  // NOLINT
  explicit operator bool() const { return _p != nullptr; }
  bool operator!() const { return _p == nullptr; }
  friend bool operator==(const KELVar& v, std::nullptr_t) { return v._p == nullptr; }

 private:
  I* _p = nullptr;
};

#define KEL_DECLARE_VAR(I) using I##_var = KELVar<I>
KEL_DECLARE_VAR(KELBaseUnknown);

// Queries an interface and hands back a raw pointer holding one reference (or null).
template <class I>
I* KELQuery(KELBaseUnknown* object) {
  if (!object) return nullptr;
  if (I* p = object->QueryFromTable<I>()) return p;
  void* out = nullptr;
  return SUCCEEDED(object->QueryInterface(I::ClassId(), &out)) ? static_cast<I*>(out) : nullptr;
}

// The object's identity: the implementation object answered for KELBaseUnknown, one reference held.
KELBaseUnknown* KELGetIdentity(KELBaseUnknown* object);
// True when the object answers the interface (the reference the query took is given back).
bool KELOffersInterface(KELBaseUnknown* object, const KELIID& iid);

// Weak reference: resolves to the object while it lives, to null afterwards.
class KELBaseUnknown_WR {
 public:
  KELBaseUnknown_WR() = default;
  explicit KELBaseUnknown_WR(KELBaseUnknown* object);
  // The object, no reference added, or null once it died.
  KELBaseUnknown* Get() const { return _anchor ? _anchor->object : nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // Two weak references are equal when they were made of the same object.
  friend bool operator==(const KELBaseUnknown_WR& a, const KELBaseUnknown_WR& b) { return a._anchor == b._anchor; }

 private:
  std::shared_ptr<KELWeakAnchor> _anchor;
};

// Helpers for registering extensions and their factories.
template <class T>
KELBaseUnknown* KELMakeExtension() {
  return new T();
}

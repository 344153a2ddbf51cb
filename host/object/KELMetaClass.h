// Meta-classes: every class of the host and of its plug-ins is registered under a framework with
// its name, the name of its base and its kind; class tests go by name through the bases.
#pragma once
#include <string>
#include <vector>

#include "KELIID.h"

enum class KELClassKind { Implementation, DataExtension, CodeExtension, Interface };

class KELBaseUnknown;

class KELMetaClass {
 public:
  // extendedClass: the class an extension extends (nullptr for a plain class or an interface).
  KELMetaClass(const char* name, const char* baseName, KELClassKind kind, const char* framework,
               const char* extendedClass = nullptr);

  const char* Name() const { return _name; }
  const char* BaseName() const { return _baseName; }
  KELClassKind Kind() const { return _kind; }
  const char* Framework() const { return _framework; }
  const char* ExtendedClass() const { return _extended; }
  // The registered meta-class of the base, or nullptr (unregistered or root).
  const KELMetaClass* Base() const;
  // True when this class or one of its bases has the given name.
  bool IsAKindOf(const char* className) const;

  static const KELMetaClass* Find(const char* name);
  static std::vector<const KELMetaClass*> All();

 private:
  const char* _name;
  const char* _baseName;
  KELClassKind _kind;
  const char* _framework;
  const char* _extended;
  mutable const KELMetaClass* _base = nullptr;
};

// Registers a meta-class at load time (a static object of the defining file).
struct KELMetaClassRegistration {
  explicit KELMetaClassRegistration(const KELMetaClass& meta);
  ~KELMetaClassRegistration();
  const KELMetaClass* meta;
};

// Interface dictionary: identifier -> name and the cast that finds the interface on an object.
using KELInterfaceCast = void* (*)(KELBaseUnknown*);
// Back from an interface pointer (as handed out by QueryInterface) to the object's root.
using KELInterfaceRoot = KELBaseUnknown* (*)(void*);
struct KELInterfaceInfo {
  KELIID iid;
  const char* name;
  const char* framework;
  KELInterfaceCast cast;
  KELInterfaceRoot root;
};

class KELInterfaceDictionary {
 public:
  static void Register(const KELInterfaceInfo& info);
  static void Unregister(const KELIID& iid);
  static const KELInterfaceInfo* Find(const KELIID& iid);
  static const KELInterfaceInfo* FindByName(const char* name);
};

// Extensions: a data extension is made once per extended object on the first query of one of its
// interfaces and lives as long as that object; a code extension is made on each query and lives as
// long as the interface pointer handed out.
using KELExtensionFactory = KELBaseUnknown* (*)();
struct KELExtensionInfo {
  const KELMetaClass* meta;
  KELExtensionFactory make;
  std::vector<KELIID> interfaces;
};

class KELExtensionRegistry {
 public:
  static void Register(const KELMetaClass& meta, KELExtensionFactory make, std::vector<KELIID> interfaces);
  static void Unregister(const KELMetaClass& meta);
  // The extension of the named extended class that implements iid, or nullptr.
  static const KELExtensionInfo* Find(const char* extendedClass, const KELIID& iid);
  // The first extension implementing iid of the class or of a base, walking up from the class;
  // remembered per class and interface until the registrations change (every query of an
  // interface that an extension serves asks it).
  static const KELExtensionInfo* FindForClass(const KELMetaClass* meta, const KELIID& iid);
};

struct KELExtensionRegistration {
  KELExtensionRegistration(const KELMetaClass& meta, KELExtensionFactory make, std::vector<KELIID> interfaces);
  ~KELExtensionRegistration();
  const KELMetaClass* meta;
};

// Class declaration helpers.
#define KEL_DECLARE_CLASS                             \
 public:                                              \
  const KELMetaClass* GetMetaObject() const override; \
  static const KELMetaClass& MetaObject();            \
  static const char* ClassName();                     \
                                                      \
 private:

#define KEL_IMPLEMENT_CLASS_FW(Class, Base, Kind, Framework, Extended)        \
  const KELMetaClass& Class::MetaObject() {                                   \
    static const KELMetaClass meta(#Class, #Base, Kind, Framework, Extended); \
    return meta;                                                              \
  }                                                                           \
  const KELMetaClass* Class::GetMetaObject() const { return &MetaObject(); }  \
  const char* Class::ClassName() { return #Class; }                           \
  static const KELMetaClassRegistration kel_meta_registration_##Class(Class::MetaObject())

// Host classes live in the host's own framework; the library's classes in "DraftingUI".
#define KEL_IMPLEMENT_HOST_CLASS(Class, Base) \
  KEL_IMPLEMENT_CLASS_FW(Class, Base, KELClassKind::Implementation, "KELHost", nullptr)
#define KEL_IMPLEMENT_CLASS(Class, Base) \
  KEL_IMPLEMENT_CLASS_FW(Class, Base, KELClassKind::Implementation, "DraftingUI", nullptr)

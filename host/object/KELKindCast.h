// The host's class test by name, then the language's cast: the object as a T when its
// meta-class is (or derives from) the class named and it really is a T; null otherwise (and for
// a null object). The name defaults to T's own meta-class name.
#pragma once

template <class T, class From>
T* KELKindCast(From* object, const char* className) {
  return object && object->IsAKindOf(className) ? dynamic_cast<T*>(object) : nullptr;
}

// Usage: KELKindCast<KELDrwComboHeader>(header)
template <class T, class From>
T* KELKindCast(From* object) {
  return KELKindCast<T>(object, T::ClassName());
}

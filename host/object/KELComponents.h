// Components the host makes by name: a module registers a factory under a class name at load
// time, and any other module instantiates it by that name and the interface it wants.
#pragma once
#include "KELBaseUnknown.h"

using KELComponentFactory = KELBaseUnknown* (*)();

struct KELComponentRegistration {
  KELComponentRegistration(const char* name, KELComponentFactory make);
  ~KELComponentRegistration();
  const char* name;
};

// A new instance of the named component, asked for the interface (one reference in *out).
// E_FAIL when no component has that name, E_NOINTERFACE when it lacks the interface; *out is null
// then.
HRESULT KELInstantiateComponent(const char* name, const KELIID& iid, void** out);

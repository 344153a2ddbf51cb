/*
 * Keeps factories by class name and makes an instance on request, handed out through the interface
 * wanted.
 */
#include "KELComponents.h"

#include <map>
#include <string>

namespace {
std::map<std::string, KELComponentFactory>& Factories() {
  static std::map<std::string, KELComponentFactory> factories;
  return factories;
}
}  // namespace

KELComponentRegistration::KELComponentRegistration(const char* n, KELComponentFactory make) : name(n) {
  if (n && make) Factories()[n] = make;
}
KELComponentRegistration::~KELComponentRegistration() {
  if (name) Factories().erase(name);
}

HRESULT KELInstantiateComponent(const char* name, const KELIID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  auto it = name ? Factories().find(name) : Factories().end();
  if (it == Factories().end()) return E_FAIL;
  KELBaseUnknown* instance = it->second();
  if (!instance) return E_FAIL;
  HRESULT status = instance->QueryInterface(iid, out);
  // Gives back the reference the instance was made with: after a successful query the caller's
  // remains, after a failed one the instance dies here.
  instance->Release();
  return SUCCEEDED(status) && *out ? S_OK : E_NOINTERFACE;
}

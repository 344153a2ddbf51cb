/*
 * Keeps one map from command name to creation function, shared by the static methods; Create looks
 * the name up through Find and calls the function it gets.
 */
#include "KELCommandRegistry.h"

#include <map>
#include <string>

namespace {
// Made on first use: libraries register from their static initialisers.
std::map<std::string, KELCommandCreator>& Bindings() {
  static std::map<std::string, KELCommandCreator> bindings;
  return bindings;
}
}  // namespace

bool KELCommandRegistry::Register(const KELString& name, KELCommandCreator create) {
  if (name.IsEmpty() || !create) return false;
  // emplace leaves an existing entry alone, so binding the same pair twice still answers true.
  auto [it, added] = Bindings().emplace(name.str(), create);
  return added || it->second == create;
}

bool KELCommandRegistry::Unregister(const KELString& name) { return Bindings().erase(name.str()) > 0; }

KELCommandCreator KELCommandRegistry::Find(const KELString& name) {
  auto it = Bindings().find(name.str());
  return it == Bindings().end() ? nullptr : it->second;
}

KELCommand* KELCommandRegistry::Create(const KELString& name) {
  KELCommandCreator create = Find(name);
  return create ? create() : nullptr;
}

// The host's commands by name: a library binds a command name to its exported creation function
// when it is loaded; the host makes the command from its name.
#pragma once
#include "KELCommand.h"
#include "KELString.h"

using KELCommandCreator = KELCommand* (*)();

class KELCommandRegistry {
 public:
  // Binds the name to the function; false for an empty name, a null function, or a name already
  // bound to another function (the first binding stays).
  static bool Register(const KELString& name, KELCommandCreator create);
  static bool Unregister(const KELString& name);
  // The function bound to the name, null when none.
  static KELCommandCreator Find(const KELString& name);
  // A new command made by the function bound to the name (its creator's reference), null when
  // the name is bound to nothing.
  static KELCommand* Create(const KELString& name);
};

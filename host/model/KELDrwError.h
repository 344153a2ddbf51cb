// The host's drafting error: a user-facing message taken from a message catalog. Its
// throw-or-show operation either throws it to a host caller that catches drafting errors or
// shows it to the user; the reference host always shows it: the message is written to the
// error log and kept in the list of shown errors, where the session runner and tests read it.
#pragma once
#include <vector>

#include "KELString.h"

class KELDrwError {
 public:
  // Message key and catalog; the behaviour is the host's (0: an error the user acknowledges). The
  // parameters fill the message's /p1 … /pN.
  KELDrwError(const KELString& key, const KELString& catalog = "KELDrwError", int behaviour = 0,
              std::vector<KELUnicodeString> parameters = {});

  const KELString& GetKey() const { return _key; }
  const KELString& GetCatalog() const { return _catalog; }
  int GetBehaviour() const { return _behaviour; }
  // The text shown: the catalog's message, or the key itself when the catalog lacks it.
  KELUnicodeString GetMessage() const;

  static void ThrowOrShow(const KELDrwError& error);

  struct Shown {
    KELString key;
    KELUnicodeString message;
  };
  static const std::vector<Shown>& GetShownErrors();
  static void ClearShownErrors();

 private:
  KELString _key;
  KELString _catalog;
  int _behaviour;
  std::vector<KELUnicodeString> _parameters;
};

// A session played line by line for the fuzz targets, with the checks that hold for any script.
// Besides the runner's own actions, a line "null NAME" deletes the object as far as the toolbars
// can tell: it reports itself null from then on, and the host announces that objects changed, as
// it does after a deletion. After every line: a table of the toolbars lists each control once; a
// control refused as disabled is not shown enabled; no toolbar action changes an object that
// reports null (undo and redo may, and so may the script's own "set", which is no toolbar's); the
// host's logs stay bounded however long the session.
#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "KELSessionRunner.h"

class KELDrwElement;

class KELFuzzSessionPlayer {
 public:
  // Empties the settings folder and the host's logs first.
  KELFuzzSessionPlayer();
  ~KELFuzzSessionPlayer();
  KELFuzzSessionPlayer(const KELFuzzSessionPlayer&) = delete;
  KELFuzzSessionPlayer& operator=(const KELFuzzSessionPlayer&) = delete;

  // Plays one line and checks what must hold after it; false when the runner refused it.
  bool Play(const std::string& line);
  KELSessionRunner& Runner() { return _runner; }
  // What the last line printed, and the message it got when refused.
  const std::string& Printed() const { return _printed; }
  const std::string& Message() const { return _message; }

 private:
  // Made before the runner: a fresh settings folder and empty logs.
  struct Fresh {
    Fresh();
  } _fresh;
  std::ostringstream _out, _err;
  KELSessionRunner _runner;
  std::vector<KELDrwElement*> _nulled;
  std::vector<std::pair<std::string, std::string>> _rows;  // of the last table printed
  std::string _printed, _message;
  int _number = 0;
};

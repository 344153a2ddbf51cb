// Plays a session script through the session runner, as a user of kel-session does, and gives
// back what the runner printed after the last action: the suites check what a user reads.
#pragma once
#include <sstream>
#include <string>

#include "KELSessionRunner.h"

struct KELTestPlayed {
  std::string all;   // everything the runner printed
  std::string last;  // from the last action's "> " line on
  int refused = 0;   // lines that could not be played
};

inline KELTestPlayed KELTestPlaySession(const std::string& script, KELSessionOptions options = {}) {
  std::ostringstream out, err;
  KELTestPlayed played;
  {
    KELSessionRunner runner(out, err, options);
    std::istringstream in(script);
    played.refused = runner.Play(in);
  }
  played.all = out.str() + err.str();
  const std::string text = out.str();
  const std::size_t at = text.rfind("\n> ");
  played.last = at == std::string::npos ? text : text.substr(at + 1);
  return played;
}

// The session runner on any script, with the checks of KELFuzzSessionPlayer after every line.
#include "KELFuzzSessionPlayer.h"
#include "KELFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KELFuzzSessionPlayer player;
  for (const std::string& line : KELFuzzLines(KELFuzzText(data, size))) player.Play(line);
  return 0;
}

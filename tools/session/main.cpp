// The session runner: plays a drafting session on the reference host and shows, after each
// action, what the property toolbars show.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "KELSessionKeys.h"
#include "KELSessionRunner.h"

namespace {
// Answers the exit status for a bad command line, so that main can return the call itself; --help
// drops it and exits with 0.
int Usage() {
  std::cerr << "usage: kel-session [--compact|--full] [--json] [--html FILE] [SCRIPT|-]\n"
               "       kel-session --keys\n"
               "  with no script, plays the built-in tour; '-' reads actions from standard input\n"
               "  --html FILE also draws the session as a self-contained HTML page\n"
               "  --keys lists every factory key: its toolbar, its control, its identifier and its title\n";
  return 2;
}
}  // namespace

// Exit status: 0 when every line was played, 1 when some were not, 2 for a bad command line or a
// file that cannot be read or written.
int main(int argc, char** argv) {
  KELSessionOptions options;
  const char* script = nullptr;
  bool keys = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--full")) options.full = true;
    else if (!std::strcmp(argv[i], "--compact")) options.full = false;
    else if (!std::strcmp(argv[i], "--json")) options.json = true;
    else if (!std::strcmp(argv[i], "--keys")) keys = true;
    else if (!std::strcmp(argv[i], "--html") && i + 1 < argc && *argv[i + 1]) options.html = argv[++i];
    else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return Usage(), 0;
    else if (!script && (argv[i][0] != '-' || !std::strcmp(argv[i], "-"))) script = argv[i];
    else return Usage();
  }
  if (keys && (script || !options.html.empty())) return Usage();
  int errors = 0;
  {
    KELSessionRunner runner(std::cout, std::cerr, options);
    if (keys) {
      // The headers are made in the runner's frame, as a workbench makes them.
      KELSessionPrintKeys(std::cout);
      return 0;
    }
    if (!script) {
      std::istringstream tour(KELSessionRunner::Tour());
      errors = runner.Play(tour);
    } else if (!std::strcmp(script, "-")) {
      errors = runner.Play(std::cin);
    } else {
      std::ifstream in(script);
      if (!in) {
        std::cerr << "kel-session: cannot read '" << script << "'\n";
        return 2;
      }
      errors = runner.Play(in);
    }
    std::string error;
    // Reached even when lines failed, so the page is still written; a failure here returns 2
    // before the count of failed lines is printed.
    if (!runner.WriteHtml(error)) {
      std::cerr << "kel-session: " << error << "\n";
      return 2;
    }
  }
  if (errors) std::cerr << errors << (errors == 1 ? " line" : " lines") << " could not be played\n";
  // The count itself is not returned, since many systems keep only eight bits of the status and
  // 256 failures would read as 0.
  return errors ? 1 : 0;
}

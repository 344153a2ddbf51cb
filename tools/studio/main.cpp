// kel-studio [SCRIPT] [--record FILE] [--screenshot FILE]: the desktop workbench. Opens the
// drawing the script builds (the example drawing when none is given), shows it with the property
// toolbars, and lets a person select, click, pick and type as in a drafting program. --record
// writes every action as a session script kel-session replays; --screenshot draws the window
// once the script is played, writes it as a PNG and exits.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <iostream>

#include "KELStudioApp.h"
#include "KELStudioSession.h"
#include "KELStudioWindow.h"

namespace {
int Usage() {
  std::cerr << "usage: kel-studio [SCRIPT] [--record FILE] [--screenshot FILE]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string script, record, screenshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--record" || arg == "--screenshot") && i + 1 < argc) {
      (arg == "--record" ? record : screenshot) = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
      script = arg;
    } else {
      return Usage();
    }
  }
  if (script.empty()) script = KEL_STUDIO_EXAMPLE;
  std::ifstream in(script);
  if (!in) {
    std::cerr << "kel-studio: cannot read " << script << "\n";
    return 1;
  }
  QApplication application(argc, argv);
  KELStudioSetUpApplication(application);
  int status = 0;
  {
    KELStudioSession session;
    std::string errors;
    session.PlayScript(in, errors);
    if (!errors.empty()) std::cerr << script << ": lines refused:\n" << errors;
    if (!record.empty() && !session.RecordTo(record)) {
      std::cerr << "kel-studio: cannot write " << record << "\n";
      return 1;
    }
    KELStudioWindow window(session);
    window.setWindowTitle(QString("kel-studio — %1").arg(QString::fromStdString(script)));
    window.show();
    if (!screenshot.empty()) {
      QApplication::processEvents();
      if (!window.grab().save(QString::fromStdString(screenshot))) {
        std::cerr << "kel-studio: cannot write " << screenshot << "\n";
        return 1;
      }
      return errors.empty() ? 0 : 1;
    }
    status = application.exec();
  }
  return status;
}

// The workbench's own cost beside the toolbar's: a rubber band releasing N texts until the
// toolbars show their values and the canvas is drawn again, and a click of the Qt Bold button
// over them until the canvas is drawn again, each beside the same change made without the window
// (the editor's selection changed, or the host's Bold button clicked, and the host idle: what the
// toolbar does by itself). The two take turns in one drawing, one step each per iteration, so
// that both meet the same load of the machine. Also a repaint of the whole drawing after a zoom
// to fit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDlgControl.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELFrmEditor.h"
#include "KELSessionWidgets.h"
#include "KELStudioApp.h"
#include "KELStudioBridges.h"
#include "KELStudioCanvas.h"
#include "KELStudioSession.h"
#include "KELStudioWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// N texts on a grid, the text toolbar shown, the window open.
struct Drawing {
  explicit Drawing(int n) {
    KELDocument* document = session.GetDocument();
    const int columns = 400;
    for (int i = 0; i < n; ++i) {
      std::string name = "T";
      name += std::to_string(i);
      KELDrwElement* e = document->CreateElement(KELDrwElementKind::Text, name.c_str());
      e->Text().string = KELUnicodeString("Note");
      e->Placement().x = (i % columns) * 14.0;
      e->Placement().y = -(i / columns) * 6.0;
    }
    session.Play(
        "show DrwFontName DrwFontSize DrwBold DrwItalic DrwUnderline DrwJustifLeft DrwJustifCenter DrwJustifRight");
    window = std::make_unique<KELStudioWindow>(session);
    window->resize(1280, 800);
    window->show();
    QApplication::processEvents();
    for (int i = 1; i <= document->GetElementCount(); ++i)
      all.Append(KELBaseUnknown_var::Adopt(document->MakePath(document->GetElement(i))));
  }
  ~Drawing() {
    window.reset();
    KELCSO* cso = session.Runner().GetEditor()->GetCSO();
    cso->Empty();
    KELHostIdle();
  }
  KELCSO* Cso() { return session.Runner().GetEditor()->GetCSO(); }
  // The band from corner to corner of the canvas (the drawing was fitted into it).
  void Band() {
    KELStudioCanvas* canvas = window->GetCanvas();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(canvas, &event);
    };
    const QPoint from(1, 1), to(canvas->width() - 2, canvas->height() - 2);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    canvas->repaint();
  }
  KELDlgCheckButton* HostBold() {
    for (const auto& [key, header] : session.GetShownHeaders())
      if (key == "DrwBold") {
        KELCmdStarter* starter = session.GetToolbar()->FindStarter(header);
        return KELSessionFindWidget<KELDlgCheckButton>(starter && starter->GetRep() ? starter->GetRep()->GetDialog()
                                                                                    : nullptr);
      }
    return nullptr;
  }
  KELStudioSession session;
  std::unique_ptr<KELStudioWindow> window;
  KELListValKELBaseUnknown_var all;
};

void Report(benchmark::State& state, double studio, double toolbar, int n) {
  state.counters["studio_ms"] = benchmark::Counter(studio * 1e3 / state.iterations());
  state.counters["toolbar_ms"] = benchmark::Counter(toolbar * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(toolbar > 0 ? studio / toolbar : 0);
  state.counters["objects"] = n;
}

void RubberBand(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Drawing d(n);
  // A first band makes the elements' selection paths, once (the toolbar's side has its paths
  // made): what is measured is every band after it.
  d.Band();
  d.session.Select({}, KELStudioSession::Selection::Replace);
  d.window->Sync(KELStudioWindow::Change::Selection);
  double studio = 0, toolbar = 0;
  for (auto _ : state) {
    // The window: the band released, the toolbars read, the canvas drawn.
    Clock::time_point t = Clock::now();
    d.Band();
    const double s = Seconds(t);
    state.SetIterationTime(s);
    studio += s;
    state.PauseTiming();
    if (d.session.GetSelectionSize() != n) {
      std::fprintf(stderr, "the band took %d objects of %d\n", d.session.GetSelectionSize(), n);
      std::abort();
    }
    d.session.Select({}, KELStudioSession::Selection::Replace);
    d.window->Sync(KELStudioWindow::Change::Selection);
    // The toolbar alone: the same selection through the editor, then idle.
    t = Clock::now();
    d.Cso()->SetElements(d.all);
    KELHostIdle();
    toolbar += Seconds(t);
    d.Cso()->Empty();
    KELHostIdle();
    d.window->Sync(KELStudioWindow::Change::Selection);
    state.ResumeTiming();
  }
  Report(state, studio, toolbar, n);
}

void BoldClick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Drawing d(n);
  d.Band();
  auto* bold = d.window->FindBridge("DrwBold")->GetWidget();
  double studio = 0, toolbar = 0;
  for (auto _ : state) {
    // The window: the Qt button clicked, the host's button, the write, the bridges, the canvas.
    Clock::time_point t = Clock::now();
    QTest::mouseClick(bold, Qt::LeftButton);
    d.window->GetCanvas()->repaint();
    const double s = Seconds(t);
    state.SetIterationTime(s);
    studio += s;
    state.PauseTiming();
    // The toolbar alone: the host's button clicked, then idle.
    KELDlgCheckButton* host = d.HostBold();
    t = Clock::now();
    host->Click();
    KELHostIdle();
    toolbar += Seconds(t);
    d.window->Sync();
    state.ResumeTiming();
  }
  Report(state, studio, toolbar, n);
}

void Repaint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Drawing d(n);
  KELStudioCanvas* canvas = d.window->GetCanvas();
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    canvas->ZoomToFit();
    canvas->repaint();
    state.SetIterationTime(Seconds(t));
  }
  state.counters["objects"] = n;
}

}  // namespace

BENCHMARK(RubberBand)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BoldClick)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(Repaint)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  KELStudioSetUpApplication(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

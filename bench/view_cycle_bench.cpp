// The sampling cycle with the Qt view attached on the offscreen platform,
// including the repaint the view does for it: the posted paint events are
// processed inside each measured iteration.
#include <QApplication>
#include <QEvent>
#include <QRegion>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/cycle_rig.h"
#include "runtime/qt/client_area.h"
#include "runtime/qt/qt_form_view.h"

namespace {

// Counts the paint events every widget of the application receives.
class PaintCounter final : public QObject {
public:
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

constexpr QRect kPicture{0, 0, 626, 626};

// One measured iteration: the cycle, then the paints it caused. False when
// it repainted the picture anywhere but where a marker was or is now.
// Not inlined, so a profiler can collect this function alone
// (valgrind --tool=callgrind --toggle-collect='*CycleAndRepaint*').
[[gnu::noinline]] bool CycleAndRepaint(bench::CycleRig& rig, rtqt::QtFormView& view, std::uint64_t n,
                                       QWidget* const (&markers)[2]) {
    QRect before[2];
    for (int i = 0; i < 2; ++i) before[i] = markers[i]->geometry();
    view.Client().ResetPaintLog();

    rig.Cycle(n);
    QApplication::processEvents();

    // Qt joins a marker's old and new place into one rectangle.
    QRegion allowed;
    for (int i = 0; i < 2; ++i) allowed += before[i].united(markers[i]->geometry());
    return ((view.Client().PaintedRegion() & kPicture) - allowed).isEmpty();
}

// With `wide`, the inversion and a calibration put readings of -46.3 to
// -43.8 on x and y, wider than their labels at the labels' font: every
// cycle fits both captions to a smaller size.
void CycleWithQtView(benchmark::State& state, bool wide) {
    bench::CycleRig rig;
    rtqt::QtFormView view(rig.frm.Form(), rtqt::ViewOptions{.realClock = false, .onFatalError = {}});
    if (!rig.Open()) {
        state.SkipWithError("the remote did not open");
        return;
    }
    if (wide) {
        rig.frm.hanten.Click();
        for (rt::Label* cal : {&rig.frm.calx, &rig.frm.caly}) cal->SetCaption("-44.9");
    }
    QApplication::processEvents();  // the first paint of the whole window
    QWidget* const markers[2] = {view.WidgetOf("Shape1"), view.WidgetOf("Shape2")};

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    long long pictureRepaints = 0;
    std::uint64_t n = 1;
    for (auto _ : state)
        if (!CycleAndRepaint(rig, view, n++, markers)) ++pictureRepaints;
    qApp->removeEventFilter(&counter);

    if (!rig.StillOpen()) state.SkipWithError("the remote was given up or recording stopped");
    if (pictureRepaints != 0) state.SkipWithError("a cycle repainted the background picture beyond the markers");
    state.counters["paints_per_cycle"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
void BM_CycleWithQtView(benchmark::State& state) { CycleWithQtView(state, false); }
void BM_CycleWithQtViewWideReadings(benchmark::State& state) { CycleWithQtView(state, true); }

// Qt paints partly on its own worker threads: count their CPU time too, and
// time by the clock, since the GUI thread waits for them.
BENCHMARK(BM_CycleWithQtView)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_CycleWithQtViewWideReadings)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

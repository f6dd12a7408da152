// The benchmarks' entry: one QApplication on the offscreen platform (unless
// told otherwise) for the view benchmark, then Google Benchmark's runner.
#include <benchmark/benchmark.h>

#ifdef ACCELMON_BENCH_WITH_QT
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef ACCELMON_BENCH_WITH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

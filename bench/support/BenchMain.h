#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// Draws and windows go to the offscreen platform unless the caller chose one.
inline void DefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the command line names, reported by `reporter` (the
// console's when null); 1 for an argument the library does not know.
inline int RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

// Runs the benchmarks over one `Fixture`, built once the application `App`
// exists and reached through `current` while they run.
template <class App, class Fixture>
int RunWithFixture(int& argc, char** argv, Fixture*& current)
{
    DefaultToOffscreen();
    App app(argc, argv);
    Fixture fixture;
    current = &fixture;
    const int code = RunBenchmarks(argc, argv);
    current = nullptr;
    return code;
}

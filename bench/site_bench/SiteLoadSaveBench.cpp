// Loads and saves a synthetic site of 300 items and 10,000 site notes, and
// reports each as a ratio to copying the same files with plain file copies
// (the baseline), measured in the same run.

#include "FakeKinds.h"

#include "document/ProgramSheets.h"
#include "files/GenbaRecord.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds one site in a temporary folder on first use, then times plain copies of its files,
// loading it and saving it. The cases share that site and the program's global state, such as
// OpenGenba. Benchmarks run in the order they are registered, so the baseline comes first, and its
// call to Site() creates the files and globals that the load and save cases rely on.
constexpr int ItemCount = 300;
constexpr int NoteCount = 10000;
constexpr int PayloadBytes = 16 * 1024;
const QString SiteName = QStringLiteral("ベンチ現場");
const int Kinds[] = {KindWater, KindInclino, KindTilt, KindExpand, KindOther, KindRain, KindGps, KindAnchorLdm};

struct SyntheticSite {
    QTemporaryDir temp;

    // The order matters: the data root is set before the program folders are created, the fake
    // kinds are installed before their records are made, and OpenGenba carries the name before the
    // site is loaded.
    SyntheticSite()
    {
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        SystemModule::CreateProgramFolders();
        FileModule::GenbaListFolder = temp.filePath(QStringLiteral("sites"));
        QDir().mkpath(SiteFolder());
        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = SiteName;
        FileModule::LoadGenbaData(SiteName);
        for (int i = 0; i < ItemCount; ++i) {
            // Items cycle through the eight kinds: item 27 takes Kinds[3], KindExpand, and a 16
            // KiB payload of 'b', as 27 % 26 is 1.
            const int kind = Kinds[i % std::size(Kinds)];
            const int32_t slot = KindRegistry::Find(kind)->New(QStringLiteral("item-%1").arg(i));
            FakeKinds::Table(kind)[size_t(slot)].payload = QByteArray(PayloadBytes, char('a' + i % 26));
            FakeKinds::Table(kind)[size_t(slot)].unsaved = true;
        }
        RecInfoModule::RirekiItems.resize(NoteCount);
        for (int i = 0; i < NoteCount; ++i)
            RecInfoModule::RirekiItems[size_t(i)] =
                RirekiItem{40000.0 + i, QStringLiteral("観測"), QStringLiteral("定期観測 %1 回目").arg(i)};
        // This save puts on disk the files that the baseline lists.
        FileModule::SaveGenbaData();
    }

    QString SiteFolder() const { return FileModule::GenbaListFolder + QLatin1Char('/') + SiteName; }
};

SyntheticSite& Site()
{
    // Built at the first call, which falls inside a running benchmark and so after the application
    // object exists.
    static SyntheticSite site;
    return site;
}

void BM_Baseline_PlainFileCopies(benchmark::State& state)
{
    const QString source = Site().SiteFolder();
    const QString target = Site().temp.filePath(QStringLiteral("copy"));
    const QStringList files = QDir(source).entryList(QDir::Files);
    for (auto _ : state) {
        // QFile::copy does not overwrite an existing file, so the last round's copies must go
        // first; this removal counts in the measured time.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        for (const QString& file : files)
            QFile::copy(source + QLatin1Char('/') + file, target + QLatin1Char('/') + file);
    }
    state.SetItemsProcessed(state.iterations() * files.size());
}

void BM_LoadSite(benchmark::State& state)
{
    const GenbaRecord listed = OpenGenba;
    for (auto _ : state) {
        // Each load starts from the same record, whatever the previous one left in OpenGenba.
        OpenGenba = listed;
        ProgramSheets::Replace();
        if (!FileModule::LoadGenbaData(SiteName))
            state.SkipWithError("the site did not load");
    }
}

void BM_SaveSite(benchmark::State& state)
{
    for (auto _ : state) {
        // Repeated for every save and timed with it, so no iteration depends on the change marks
        // the last save left.
        FileModule::MarkAllChanged();
        if (!FileModule::SaveGenbaData().ok)
            state.SkipWithError("the site did not save");
    }
}

BENCHMARK(BM_Baseline_PlainFileCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x plain copies of the same files (" + std::to_string(ItemCount) + " items, " +
                           std::to_string(NoteCount) + " notes)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

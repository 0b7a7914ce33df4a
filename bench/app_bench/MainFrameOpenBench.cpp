// Opens a synthetic site of 2,000 items spread over eleven kinds into the main
// window, tree built, and reports it as a ratio to reading the same site
// without a window (FileModule::LoadGenbaData, the baseline), measured in the
// same run; a site of 200 items beside it shows that the open grows in
// proportion to the items. Each open also gives the ratio of the best of
// alternating rounds of opening and reading (x_alternating), which a busy
// moment on the machine does not tilt toward either side. The tree rebuild
// alone is timed at sizes ten times apart.

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/ProgramComposition.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"
#include "support/AlternatingRounds.h"
#include "support/RatioReporter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int ItemCount = 2000;
constexpr int SmallItemCount = ItemCount / 10;
const int Kinds[] = {KindWater, KindInclino, KindTilt,     KindExpand,    KindOther,    KindGps,
                     KindRain,  KindTemperat, KindFlowMeter, KindAnchorLdm, KindClinoPole};

// The program as it starts, once for every site below.
struct BenchProgram {
    QTemporaryDir temp;

    BenchProgram()
    {
        MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box&) { return QMessageBox::No; });
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ProgramComposition::Compose();
        SystemModule::CreateProgramFolders();
        // Auto-save and loading on demand off: every file is read at the open.
        ProgramSettings.LoadOnDemand = false;
        ProgramSettings.MainWindowState = 0;
        ProgramSettings.MainLeft = 0;
        ProgramSettings.MainTop = 0;
        ProgramSettings.MainWidth = 12000;
        ProgramSettings.MainHeight = 9000;
        FileModule::GenbaListFolder = temp.filePath(QStringLiteral("sites"));
    }
};

BenchProgram& Program()
{
    static BenchProgram program;
    return program;
}

struct SyntheticSite {
    QString name;
    GenbaRecord listed;

    SyntheticSite(const QString& siteName, int items) : name(siteName)
    {
        Program();
        QDir().mkpath(FileModule::GenbaListFolder + QLatin1Char('/') + name);
        GenbaModule::InitGenba();
        OpenGenba.Name = name;
        FileModule::LoadGenbaData(name);
        for (int i = 0; i < items; ++i) {
            const KindDescriptor* kind = KindRegistry::Find(Kinds[i % std::size(Kinds)]);
            kind->SetUnsaved(kind->New(QStringLiteral("item-%1").arg(i)), true);
        }
        OpenGenba.Changed = true;
        if (!FileModule::SaveGenbaData().ok)
            std::fprintf(stderr, "the synthetic site was not saved\n");
        listed = OpenGenba;
        ReleaseSite();
    }

    static void ReleaseSite()
    {
        FileModule::RemoveWorkFolder();
        GenbaModule::InitGenba();
    }
};

SyntheticSite& Site(int items)
{
    static SyntheticSite large(QStringLiteral("ベンチ現場"), ItemCount);
    static SyntheticSite small(QStringLiteral("ベンチ現場小"), SmallItemCount);
    return items == ItemCount ? large : small;
}

// One read of the site without a window; false when it did not load.
bool LoadSite(const SyntheticSite& site)
{
    OpenGenba = site.listed;
    return FileModule::LoadGenbaData(site.name);
}

// One open in the main window, drawn; false when it did not open.
bool OpenSite(const SyntheticSite& site)
{
    OpenGenba = site.listed;
    const bool opened = MainFrame::ShowMainFrame();
    QApplication::processEvents();
    return opened;
}

bool TreeIsWhole(int items)
{
    return MainFrame::Current()->Tree().NodeCount() == 1 + int(std::size(Kinds)) + items;
}

void CloseSite()
{
    delete MainFrame::Current();
    SyntheticSite::ReleaseSite();
}

void BM_Baseline_LoadGenbaData(benchmark::State& state, int items)
{
    const SyntheticSite& site = Site(items);
    for (auto _ : state) {
        if (!LoadSite(site))
            state.SkipWithError("the site did not load");
        state.PauseTiming();
        SyntheticSite::ReleaseSite();
        state.ResumeTiming();
    }
}

void BM_OpenInMainWindow(benchmark::State& state, int items)
{
    const SyntheticSite& site = Site(items);
    for (auto _ : state) {
        if (!OpenSite(site))
            state.SkipWithError("the site did not open");
        state.PauseTiming();
        if (!TreeIsWhole(items))
            state.SkipWithError("the tree is not whole");
        CloseSite();
        state.ResumeTiming();
    }
    const BestTimes best = BestOfAlternatingRounds(
        5,
        [&] {
            const double seconds = SecondsOf([&] { OpenSite(site); });
            CloseSite();
            return seconds;
        },
        [&] {
            const double seconds = SecondsOf([&] { LoadSite(site); });
            SyntheticSite::ReleaseSite();
            return seconds;
        });
    state.counters["x_alternating"] = best.Ratio();
    state.counters["open_ms"] = best.subject * 1000;
    state.counters["read_ms"] = best.baseline * 1000;
}

// The rebuild of the tree alone, from name lists of state.range(0) items.
void BM_TreeRebuild(benchmark::State& state)
{
    GenbaRecord record;
    record.Name = QStringLiteral("ベンチ現場");
    for (int i = 0; i < state.range(0); ++i)
        record.NameList[size_t(Kinds[i % std::size(Kinds)])].append(QStringLiteral("item-%1").arg(i));
    OpenGenba = record;
    PicExplorer tree;
    tree.resize(240, 600);
    tree.show();
    for (auto _ : state) {
        tree.SetGenbaTree();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    OpenGenba = GenbaRecord{};
}

// Each open follows the reading of its own site.
BENCHMARK_CAPTURE(BM_Baseline_LoadGenbaData, 200_items, SmallItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenInMainWindow, 200_items, SmallItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_LoadGenbaData, 2000_items, ItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenInMainWindow, 2000_items, ItemCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeRebuild)
    ->Arg(SmallItemCount)
    ->Arg(ItemCount / 4)
    ->Arg(ItemCount)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Windows are made but never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Site(ItemCount);
    Site(SmallItemCount);
    RatioReporter reporter("x reading the same site without a window");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

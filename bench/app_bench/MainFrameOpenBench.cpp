// Opens a synthetic site of 2,000 items spread over eleven kinds into the main
// window, tree built, and reports it as a ratio to reading the same site
// without a window (FileModule::LoadGenbaData, the baseline), measured in the
// same run. The tree rebuild alone is timed at two sizes to show that it grows
// in proportion to the items.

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
#include "support/RatioReporter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int ItemCount = 2000;
const QString SiteName = QStringLiteral("ベンチ現場");
const int Kinds[] = {KindWater, KindInclino, KindTilt,     KindExpand,    KindOther,    KindGps,
                     KindRain,  KindTemperat, KindFlowMeter, KindAnchorLdm, KindClinoPole};

struct SyntheticSite {
    QTemporaryDir temp;
    GenbaRecord listed;

    SyntheticSite()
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
        QDir().mkpath(FileModule::GenbaListFolder + QLatin1Char('/') + SiteName);
        GenbaModule::InitGenba();
        OpenGenba.Name = SiteName;
        FileModule::LoadGenbaData(SiteName);
        for (int i = 0; i < ItemCount; ++i) {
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

SyntheticSite& Site()
{
    static SyntheticSite site;
    return site;
}

void BM_Baseline_LoadGenbaData(benchmark::State& state)
{
    for (auto _ : state) {
        OpenGenba = Site().listed;
        if (!FileModule::LoadGenbaData(SiteName))
            state.SkipWithError("the site did not load");
        state.PauseTiming();
        SyntheticSite::ReleaseSite();
        state.ResumeTiming();
    }
}

void BM_OpenInMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        OpenGenba = Site().listed;
        if (!MainFrame::ShowMainFrame())
            state.SkipWithError("the site did not open");
        QApplication::processEvents();
        state.PauseTiming();
        if (MainFrame::Current()->Tree().NodeCount() != 1 + int(std::size(Kinds)) + ItemCount)
            state.SkipWithError("the tree is not whole");
        delete MainFrame::Current();
        SyntheticSite::ReleaseSite();
        state.ResumeTiming();
    }
}

// The rebuild of the tree alone, from name lists of state.range(0) items.
void BM_TreeRebuild(benchmark::State& state)
{
    GenbaRecord record;
    record.Name = SiteName;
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

BENCHMARK(BM_Baseline_LoadGenbaData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeRebuild)->Arg(ItemCount / 4)->Arg(ItemCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Windows are made but never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Site();
    RatioReporter reporter("x reading the same site without a window (" + std::to_string(ItemCount) + " items)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

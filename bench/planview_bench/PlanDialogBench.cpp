// The plan-view property dialog over a site of 500 instruments and weather
// gauges of ten kinds opened with loading on demand: opening it for a new plan
// and for a plan holding 200 of them, and changing its kind filter, each against
// filling a bare two-column list with the same 500 rows' texts in the same run.
// No item's readings may be read meanwhile: a case that reads any fails.

#include "OnDemandRecords.h"
#include "support/AlternatingRounds.h"

#include "exchange/derived/DerivedKinds.h"
#include "exchange/planview/PlanViewKinds.h"
#include "exchange/planview/PlanePropertyForm.h"
#include "exchange/planview/PlaneModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/ItemModule.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/weather/WeatherKinds.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace DerivedKinds;

constexpr int PerKind = 50;
constexpr int ReadingsPerItem = 400;
constexpr int PlanEntries = 200;
const QString SiteName = QStringLiteral("五百計器");
const QString EditedPlan = QStringLiteral("二百計器の平面図");

template <class K>
void AddKind(const QString& prefix, std::vector<ItemRef>& planned)
{
    for (int i = 0; i < PerKind; ++i) {
        const QString name = prefix + QString::number(i + 1);
        OnDemandRecords::AddItem<K>(name, 1, ReadingsPerItem);
        if (i < PlanEntries / 10)
            planned.push_back(ItemRef{int16_t(K::Code), name});
    }
}

// How many items hold their readings in memory.
int ItemsRead()
{
    return OnDemandRecords::CountHolding(WaterKind::Table(), TiltKind::Table(), ExpandKind::Table(),
                                         OtherKind::Table(), GpsKind::Table(), ClinoPoleKind::Table(),
                                         AnchorLdmKind::Table(), FlowMeterKind::Table(), WeatherModule::WeatherRecords);
}

void ClearSite()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        if (const KindDescriptor* ops = KindRegistry::Find(kind); ops && ops->Clear)
            ops->Clear();
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = SiteName;
}

struct OnDemandSite {
    QTemporaryDir folder;
    // The texts of the 500 rows the dialog lists for a new plan.
    std::vector<QStringList> rows;
    bool ready = false;
    const char* failure = nullptr;

    OnDemandSite()
    {
        failure = Make();
        ready = failure == nullptr;
    }

    // Saves the site and opens it on demand; what went wrong, or null.
    const char* Make()
    {
        SystemModule::SetDataRoot(folder.filePath(QStringLiteral("data")));
        FileModule::GenbaListFolder = folder.filePath(QStringLiteral("sites"));
        if (!SystemModule::CreateProgramFolders() ||
            !QDir().mkpath(FileModule::GenbaListFolder + QLatin1Char('/') + SiteName))
            return "the folders could not be made";
        WaterModule::RegisterWaterKinds();
        RegisterTiltExpandGpsOtherKinds();
        RegisterAnchorLdmClinoPoleKinds();
        RegisterFlowMeterKinds();
        RegisterWeatherKinds();
        RegisterPlanViewKinds();
        // A message would wait for a click that never comes; it is told and the case fails.
        MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box& box) {
            std::fprintf(stderr, "%s\n", box.text.toUtf8().constData());
            return QMessageBox::Ok;
        });
        ClearSite();
        // The empty site opened first, as the user has it before making items.
        if (!FileModule::LoadGenbaData(SiteName))
            return "the empty site could not be opened";
        std::vector<ItemRef> planned;
        AddKind<WaterKind>(QStringLiteral("水位"), planned);
        AddKind<TiltKind>(QStringLiteral("傾斜"), planned);
        AddKind<ExpandKind>(QStringLiteral("伸縮"), planned);
        AddKind<GpsKind>(QStringLiteral("GPS"), planned);
        AddKind<ClinoPoleKind>(QStringLiteral("クリノ"), planned);
        AddKind<AnchorLdmKind>(QStringLiteral("荷重"), planned);
        AddKind<FlowMeterKind>(QStringLiteral("流量"), planned);
        AddKind<OtherKind>(QStringLiteral("その他"), planned);
        AddKind<WeatherKind<KindRain>>(QStringLiteral("雨量"), planned);
        AddKind<WeatherKind<KindTemperat>>(QStringLiteral("気温"), planned);
        PlaneItemRecord& plan = PlaneItems.at(size_t(PlaneModule::AddPlane(EditedPlan)));
        plan.CoordType = 1;
        plan.Items = planned;
        plan.Count = int32_t(planned.size());
        plan.Modified = true;
        if (!FileModule::SaveGenbaData().ok)
            return "the site could not be saved";
        for (const ItemRef& item : ItemModule::SiteItems(1))
            rows.push_back({item.Name, GenbaModule::GetKindName(item.Kind)});
        if (rows.size() != 10 * PerKind)
            return "the site does not hold its 500 items";
        if (!Reopen())
            return "the site could not be opened on demand";
        return nullptr;
    }

    ~OnDemandSite()
    {
        ClearSite();
        MessageBoxes::SetHandler({});
        SystemModule::SetDataRoot({});
        FileModule::GenbaListFolder.clear();
    }

    // The site as a user opens it with loading on demand: no readings in memory.
    static bool Reopen()
    {
        ClearSite();
        FileModule::LoadDynaActive = true;
        const QString siteFolder = FileModule::GenbaListFolder + QLatin1Char('/') + SiteName + QLatin1Char('/');
        const QString siteFile = siteFolder + SiteName + QStringLiteral(".gen");
        return GenbaModule::ReadGenbaFile(siteFile, OpenGenba) && FileModule::LoadGenbaData(SiteName) &&
               ItemsRead() == 0 && PlaneItems.size() == 1;
    }
};

OnDemandSite& DialogSite()
{
    static OnDemandSite site;
    return site;
}

bool SiteReady(benchmark::State& state)
{
    if (!DialogSite().ready)
        state.SkipWithError(DialogSite().failure);
    return DialogSite().ready;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QTreeWidget* BareList()
{
    auto* list = new QTreeWidget;
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("名前"), QStringLiteral("データ種類")});
    list->resize(250, 300);
    return list;
}

void FillBareList(QTreeWidget& list)
{
    list.clear();
    for (const QStringList& row : DialogSite().rows)
        new QTreeWidgetItem(&list, row);
}

// A case that read readings is no result.
bool NothingRead(benchmark::State& state)
{
    const int read = ItemsRead();
    state.counters["items_read"] = read;
    if (read != 0)
        state.SkipWithError("the dialog read the readings of items loaded on demand");
    return read == 0;
}

// A new bare list filled with the 500 rows and shown, until idle.
double TimeNewBareList()
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<QTreeWidget> list(BareList());
    FillBareList(*list);
    list->show();
    QApplication::processEvents();
    return SecondsSince(start);
}

// A shown bare list left on a tenth of the rows, filled with all 500 again.
double TimeRefilledBareList(QTreeWidget& list)
{
    list.clear();
    for (size_t i = 0; i < DialogSite().rows.size() / 10; ++i)
        new QTreeWidgetItem(&list, DialogSite().rows[i]);
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    FillBareList(list);
    QApplication::processEvents();
    return SecondsSince(start);
}

// Besides the mean against the baseline case before it, each case times its
// bare list in alternating rounds and gives the best of each side: on a busy
// machine the steadier ratio.
void ReportBest(benchmark::State& state, const BestTimes& best)
{
    state.counters["best_ms"] = best.subject * 1e3;
    state.counters["bare_best_ms"] = best.baseline * 1e3;
    state.counters["x_bare_best"] = best.Ratio();
}

void BM_Baseline_NewBareListOf500Rows(benchmark::State& state)
{
    if (!SiteReady(state))
        return;
    for (auto _ : state)
        state.SetIterationTime(TimeNewBareList());
}

// Opens the dialog (for `plan`, or a new one when empty) on a site just opened
// on demand; the time from its making until it is shown and idle.
void OpenDialog(benchmark::State& state, const QString& plan)
{
    if (!SiteReady(state))
        return;
    BestTimes best;
    for (auto _ : state) {
        if (!OnDemandSite::Reopen()) {
            state.SkipWithError("the site could not be opened again");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        auto dialog = std::make_unique<PlanePropertyForm>();
        dialog->flg = plan.isEmpty() ? int16_t(-1) : int16_t(0);
        dialog->InfoName = plan;
        dialog->show();
        QApplication::processEvents();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        best.subject = std::min(best.subject, seconds);
        const int listed = dialog->findChild<QTreeWidget*>(QStringLiteral("lvwSrc"))->topLevelItemCount();
        const int chosen = dialog->findChild<QTreeWidget*>(QStringLiteral("lvwDst"))->topLevelItemCount();
        dialog->reject();
        if (listed != 10 * PerKind || chosen != (plan.isEmpty() ? 0 : PlanEntries)) {
            state.SkipWithError("the dialog did not list the site's items");
            return;
        }
        if (!NothingRead(state))
            return;
        best.baseline = std::min(best.baseline, TimeNewBareList());
    }
    ReportBest(state, best);
}

void BM_PlanDialog_OpenNew(benchmark::State& state)
{
    OpenDialog(state, {});
}

void BM_PlanDialog_OpenPlanOf200(benchmark::State& state)
{
    OpenDialog(state, EditedPlan);
}

void BM_Baseline_RefillBareListWith500Rows(benchmark::State& state)
{
    if (!SiteReady(state))
        return;
    std::unique_ptr<QTreeWidget> list(BareList());
    list->show();
    for (auto _ : state)
        state.SetIterationTime(TimeRefilledBareList(*list));
}

// From one kind back to every kind: the 500 rows again.
void BM_PlanDialog_KindFilterToAll(benchmark::State& state)
{
    if (!SiteReady(state) || !OnDemandSite::Reopen())
        return;
    auto dialog = std::make_unique<PlanePropertyForm>();
    dialog->flg = -1;
    dialog->show();
    QApplication::processEvents();
    std::unique_ptr<QTreeWidget> bare(BareList());
    bare->show();
    auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const auto choose = [filter](int entry) {
        filter->setCurrentIndex(entry);
        emit filter->activated(entry);
        QApplication::processEvents();
    };
    BestTimes best;
    for (auto _ : state) {
        choose(3); // 孔内水位
        const auto start = std::chrono::steady_clock::now();
        choose(0); // すべてのデータ
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        best.subject = std::min(best.subject, seconds);
        best.baseline = std::min(best.baseline, TimeRefilledBareList(*bare));
    }
    const int listed = dialog->findChild<QTreeWidget*>(QStringLiteral("lvwSrc"))->topLevelItemCount();
    dialog->reject();
    if (listed != 10 * PerKind)
        state.SkipWithError("the filter did not list the site's items");
    if (NothingRead(state))
        ReportBest(state, best);
}

BENCHMARK(BM_Baseline_NewBareListOf500Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlanDialog_OpenNew)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlanDialog_OpenPlanOf200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Baseline_RefillBareListWith500Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_PlanDialog_KindFilterToAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

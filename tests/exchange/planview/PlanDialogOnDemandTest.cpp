// The plan-view and cross-section dialogs over a site opened with loading on
// demand: the candidates, their coordinate types and the kind filter come from
// what the site load keeps in memory, and no item's readings are read.

#include "../InstTextTestSite.h"
#include "OnDemandRecords.h"
#include "TempSite.h"
#include "WindowDriving.h"

#include "exchange/derived/DerivedKinds.h"
#include "exchange/planview/CrossPropertyForm.h"
#include "exchange/planview/PlanViewKinds.h"
#include "exchange/planview/PlanePropertyForm.h"
#include "exchange/planview/PlaneModule.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace DerivedKinds;
using OnDemandRecords::AddItem;

// Items `<prefix>1`, `<prefix>2`, ... of the kind, the odd ones in latitude and
// longitude, the even ones in drawing coordinates, each with two readings.
template <class K>
void AddItems(const char* prefix, int count)
{
    for (int i = 1; i <= count; ++i)
        AddItem<K>(QString::fromLatin1(prefix) + QString::number(i), int16_t(i % 2), 2);
}

// How many items of the site have their readings in memory.
int LoadedItems()
{
    return OnDemandRecords::CountHolding(WaterKind::Table(), TiltKind::Table(), GpsKind::Table(),
                                         ClinoPoleKind::Table(), FlowMeterKind::Table(),
                                         WeatherModule::WeatherRecords, InclinoKind::Table());
}

class PlanDialogOnDemandTest : public TempSiteTest<InstTextTestSite> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        KindRegistry::Reset();
        RegisterEveryKind();
        RegisterPlanViewKinds();
        ClearAll();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        // The empty site opened first, as the user has it before making items.
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

        AddItems<WaterKind>("W", 3);
        AddItems<TiltKind>("T", 3);
        AddItems<GpsKind>("G", 2);
        AddItems<ClinoPoleKind>("C", 2);
        AddItems<FlowMeterKind>("F", 2);
        AddItems<WeatherKind<KindRain>>("R", 3);
        AddItems<WeatherKind<KindTemperat>>("K", 2);
        InclinoKind::SetUnsaved(InclinoKind::Table()[size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B1")))]);
        PlaneItemRecord& plan = PlaneItems.at(size_t(PlaneModule::AddPlane(QStringLiteral("地図"))));
        plan.CoordType = 1;
        plan.Items = {{KindTilt, "T3"}, {KindRain, "R1"}, {KindFlowMeter, "F1"}, {KindTilt, "消えた"}};
        plan.Count = 4;
        plan.Modified = true;
        const FileModule::SaveResult saved = FileModule::SaveGenbaData();
        ASSERT_TRUE(saved.ok) << saved.failures.join('|').toStdString() << messages.join('|').toStdString();

        // Opened again as the user opens it: the site file, then the items on demand.
        ClearAll();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        FileModule::LoadDynaActive = true;
        const QString siteFile = SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen");
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(siteFile, OpenGenba));
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(OpenGenba.Count(KindTilt), 3);
        ASSERT_EQ(LoadedItems(), 0) << "the site is opened without its readings";
    }

    void TearDown() override
    {
        ClearAll();
        KindRegistry::Reset();
        TempSiteTest::TearDown();
    }

    static void ClearAll()
    {
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            if (const KindDescriptor* ops = KindRegistry::Find(kind); ops && ops->Clear)
                ops->Clear();
    }

    static QStringList Rows(QDialog& dialog, const char* list)
    {
        QStringList rows;
        auto* view = Child<QTreeWidget>(dialog, QString::fromLatin1(list));
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            rows << view->topLevelItem(row)->text(0);
        return rows;
    }

    static void Filter(QDialog& dialog, int entry)
    {
        ChooseEntry(Child<QComboBox>(dialog, QStringLiteral("Combo1")), entry);
    }
};

TEST_F(PlanDialogOnDemandTest, ThePlanDialogsListAndFilterTheSiteWithoutReadingAnyReadings)
{
    {
        PlanePropertyForm dialog;
        dialog.flg = -1;
        ExecWith(dialog, [&] {
            // A new plan starts on latitude and longitude: the odd items.
            EXPECT_EQ(Rows(dialog, "lvwSrc"),
                      (QStringList{"W1", "W3", "T1", "T3", "G1", "C1", "F1", "R1", "R3", "K1"}));
            Filter(dialog, 2); // 気象データ
            EXPECT_EQ(Rows(dialog, "lvwSrc"), (QStringList{"R1", "R3", "K1"}));
            Filter(dialog, 1); // 計器データ
            EXPECT_EQ(Rows(dialog, "lvwSrc"), (QStringList{"W1", "W3", "T1", "T3", "G1", "C1", "F1"}));
            SaveShot(dialog, QStringLiteral("PlanDialogOnDemand"));
            // The kind column fits every kind name the list can show.
            auto* list = Child<QTreeWidget>(dialog, QStringLiteral("lvwSrc"));
            for (int16_t kind : ItemModule::ListedKinds)
                EXPECT_GT(list->header()->sectionSize(1),
                          list->fontMetrics().horizontalAdvance(GenbaModule::GetKindName(kind)))
                    << kind;
            Press(dialog, QStringLiteral("ComCancel"));
        });
        EXPECT_EQ(LoadedItems(), 0);
    }
    {
        PlanePropertyForm dialog;
        dialog.flg = 0;
        dialog.InfoName = QStringLiteral("地図");
        ExecWith(dialog, [&] {
            // The entry of an item the site no longer holds is left out.
            EXPECT_EQ(Rows(dialog, "lvwDst"), (QStringList{"T3", "F1", "R1"}));
            Filter(dialog, 0);
            EXPECT_EQ(Rows(dialog, "lvwSrc").size(), 10);
            Press(dialog, QStringLiteral("ComCancel"));
        });
        EXPECT_EQ(LoadedItems(), 0);
    }
    {
        CrossPropertyForm dialog;
        dialog.flg = -1;
        ExecWith(dialog, [&] {
            EXPECT_EQ(Rows(dialog, "lvwSrc"), (QStringList{"W1", "W2", "W3", "B1"}));
            Filter(dialog, 2); // 孔内傾斜計
            EXPECT_EQ(Rows(dialog, "lvwSrc"), QStringList{"B1"});
            Press(dialog, QStringLiteral("ComCancel"));
        });
        EXPECT_EQ(LoadedItems(), 0);
    }
}

} // namespace

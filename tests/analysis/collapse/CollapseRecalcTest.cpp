// How a failure-prediction figure learns that it must compute again: a change
// of its instrument's readings marks it, the sheet's recalculation pass
// computes it, and the sheet's settings renew its automatic scales unless a
// computation is still pending.
#include "CollapseSite.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseRecalcMarks.h"
#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CollapseRecalcTest : public CollapseSiteTest {
protected:
    void SetUp() override
    {
        CollapseSiteTest::SetUp();
        CollapseRecalcMarks::Register();
    }
    void TearDown() override
    {
        SoukanAllModule2nd::UnregisterRecalcTraits(CFigCollapse::TypeCode);
        CollapseSiteTest::TearDown();
    }

    // One sheet holding a secondary-creep prediction on extensometer "C",
    // which moved 1 mm in its first ten minutes.
    CFigCollapse& PlaceOnSheet()
    {
        AddExpand(QStringLiteral("C"), {{Base, 0.0}, {Base + 10 * Minute, 1.0}});
        sheet = sheets.Add(std::make_shared<CDrawInfo>());
        auto* figure = static_cast<CFigCollapse*>(sheet->LstFigure.Add(std::make_unique<CFigCollapse>()));
        figure->CalcType = CollapseSecondaryCreep;
        figure->fileName = QStringLiteral("C");
        figure->CalcStartTime = Base;
        return *figure;
    }

    ColDrawInfo sheets;
    CDrawInfo* sheet = nullptr;
};

TEST_F(CollapseRecalcTest, ItsExtensometerMarksItUnderItsKindAndEveryOneOrABoreholeSearchMarksIt)
{
    struct Case {
        int32_t kind;
        const char* name;
        bool marked;
    };
    const Case cases[] = {
        {CFigCollapse::ExtensometerKind, "C", true},
        {SoukanAllModule2nd::RecalcEveryFigure, "anything", true},
        {SoukanAllModule2nd::RecalcBoreholeInstrument, "", true},
        {CFigCollapse::OtherSeriesKind, "C", false},
        {CFigCollapse::ExtensometerKind, "c", false},
        {CFigCollapse::ExtensometerKind, "D", false},
        {0, "C", false},
    };
    CFigCollapse& figure = PlaceOnSheet();
    for (const Case& c : cases) {
        figure.bRecalcNeed = false;
        SoukanAllModule2nd::SetRecalcNeedByKeiki(sheets, c.kind, QString::fromUtf8(c.name));
        EXPECT_EQ(figure.bRecalcNeed, c.marked) << c.kind << " " << c.name;
    }
    // A figure whose instrument is not in the site is not found by name.
    figure.bRecalcNeed = false;
    figure.fileName = QStringLiteral("gone");
    SoukanAllModule2nd::SetRecalcNeedByKeiki(sheets, CFigCollapse::ExtensometerKind, QStringLiteral("gone"));
    EXPECT_FALSE(figure.bRecalcNeed);
}

TEST_F(CollapseRecalcTest, OnlyATypeTheSearchesDoNotKnowCanBeAdded)
{
    ASSERT_NE(SoukanAllModule2nd::RecalcTraitsOf(CFigCollapse::TypeCode), nullptr);
    const SoukanAllModule2nd::RecalcFigureTraits& collapse =
        *SoukanAllModule2nd::RecalcTraitsOf(CFigCollapse::TypeCode);
    EXPECT_FALSE(SoukanAllModule2nd::RegisterRecalcTraits(23, collapse)) << "the scatter figure's own";
    EXPECT_FALSE(SoukanAllModule2nd::RegisterRecalcTraits(40, SoukanAllModule2nd::RecalcFigureTraits{})) << "no functions";
    EXPECT_EQ(SoukanAllModule2nd::RecalcTraitsOf(40), nullptr);
    SoukanAllModule2nd::UnregisterRecalcTraits(CFigCollapse::TypeCode);
    EXPECT_EQ(SoukanAllModule2nd::RecalcTraitsOf(CFigCollapse::TypeCode), nullptr);

    // Unregistered, the figure is passed over as before.
    CFigCollapse& figure = PlaceOnSheet();
    SoukanAllModule2nd::SetRecalcNeedByKeiki(sheets, SoukanAllModule2nd::RecalcEveryFigure, QString());
    EXPECT_FALSE(figure.bRecalcNeed);
}

TEST_F(CollapseRecalcTest, TheSheetsRecalculationPassComputesAMarkedFigureOnly)
{
    CFigCollapse& figure = PlaceOnSheet();
    sheet->RecalcOperation();
    EXPECT_EQ(figure.AnswerTime, NoDate) << "an unmarked figure keeps what it holds";
    EXPECT_FALSE(figure.IsCollectionExist(CollapseSeriesAllReadings));

    SoukanAllModule2nd::SetRecalcNeedByKeiki(sheets, CFigCollapse::ExtensometerKind, QStringLiteral("C"));
    ASSERT_TRUE(figure.bRecalcNeed);
    sheet->RecalcOperation();
    EXPECT_FALSE(figure.bRecalcNeed);
    EXPECT_EQ(figure.AnswerTimeIndex, 1);
    EXPECT_NEAR((figure.AnswerTime - Base) * 1440.0, 452.898, 5E-4);
    EXPECT_EQ(figure.CollapseDataArray(CollapseSeriesAllReadings).size(), 2u);
    // Its automatic displacement scale now covers the readings.
    EXPECT_NE(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), MissingValue);
}

TEST_F(CollapseRecalcTest, TheSheetsSettingsRenewTheScalesUnlessAComputationIsPending)
{
    CFigCollapse& figure = PlaceOnSheet();
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, {{Base, 0.0, MissingValue}, {Base + 1, 52.0, MissingValue}});

    figure.bRecalcNeed = true;
    figure.RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), MissingValue)
        << "the pending computation renews them";
    EXPECT_EQ(figure.AnswerTime, NoDate) << "nothing is computed here";

    figure.bRecalcNeed = false;
    figure.RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), 55.0);
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMin), -5.0);
    EXPECT_EQ(figure.AnswerTime, NoDate);
}

} // namespace

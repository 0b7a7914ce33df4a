// The period-split scatter figure through the composed program: a new
// sheet's settings place it from the figure-row dialog, the figure holds its
// periods, point lists and formulas, and the site saved and opened again from
// the sheet's leaf gives the same figure, byte for byte.

#include "ChartSheetRoadFixture.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "files/InstrumentKind.h"

#include <QComboBox>

namespace {

class SplitScatterSheetRoadTest : public ChartSheetRoadFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({}, [] { OpenGenba.StartDate = Day0; });
        ASSERT_NE(Open(), nullptr);
    }

    // What a recalculation leaves: two periods, their lists and one formula
    // with a yearly child.
    static void FillAsRecalculated(CFigScatterSpan& figure)
    {
        CScatterSpan before;
        before.SpanName = QStringLiteral("施工前");
        before.StaDate = Day0;
        before.EndDate = Day0 + 29;
        before.Color = 2;
        before.DivType = 1;
        before.KinjiFlg = FileTrue;
        CScatterSpan after = before;
        after.SpanName = QStringLiteral("施工後");
        after.StaDate = Day0 + 30;
        after.EndDate = Day0 + 59;
        after.Color = 9;
        after.KinjiFlg = FileFalse;
        figure.mColSpan = {before, after};
        figure.mColSpanData = {{{Day0 + 1, 12.5, 101.0}, {Day0 + 2, 30.0, 102.5}}, {{Day0 + 31, 8.0, 99.0}}};
        CRegFormula fit;
        fit.Title = before.SpanName;
        fit.analyzeA = 0.0857143;
        fit.analyzeB = 99.928571;
        fit.analyzeR = 1.0;
        fit.spanIndex = 1;
        CRegFormula year = fit;
        year.Title = QStringLiteral("2024年");
        year.spanIndex = 0;
        fit.ColRegFormula = {year};
        figure.mColRegFormula = {fit};
        figure.isJiScatterSpanDiv = FileTrue;
    }
};

TEST_F(SplitScatterSheetRoadTest, PlacedFromTheSheetSettingsSavedAndReopenedWhole)
{
    // ---- グラフ(&G)...: a period-split scatter row, OK.
    NewGraph([&](TempWizardForm& settings) {
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int entry = DrawDefine::FigTypeToListIndex(CFigScatterSpan::TypeCode);
            EXPECT_EQ(kinds->itemText(entry), QStringLiteral("散布図(排水ボーリング機能低下)"));
            ChooseEntry(kinds, entry);
            EXPECT_EQ(kinds->currentIndex(), entry) << "the kind is taken, not refused";
            EXPECT_LE(Child<QComboBox>(row, QStringLiteral("Combo2"))->count(), 1) << "no partner";
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    auto* figure = dynamic_cast<CFigScatterSpan*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ScatAxis(0).FileKind, KindRain);
    EXPECT_EQ(figure->ScatAxis(1).FileKind, KindWater);
    EXPECT_GE(figure->Height(), 1.0);

    FillAsRecalculated(*figure);
    Settle();

    // ---- Saved and opened again from its leaf: the same figure, unmarked.
    const QString name = sheet->Caption;
    CDrawInfo* reopened = SavedAndOpenedAgain(name, SheetBytes(*sheet), true);
    ASSERT_NE(reopened, nullptr);
    auto* read = dynamic_cast<CFigScatterSpan*>(reopened->LstFigure.Item(1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->bRecalcNeed, FileFalse);
    ASSERT_EQ(read->mColSpan.size(), 2u);
    EXPECT_EQ(read->mColSpan[1].SpanName, QStringLiteral("施工後"));
    ASSERT_EQ(read->mColSpanData.size(), 2u);
    EXPECT_EQ(read->mColSpanData[0].size(), 2u);
    EXPECT_EQ(read->GetLastPlotDate(), Day0 + 31);
    ASSERT_EQ(read->mColRegFormula.size(), 1u);
    EXPECT_EQ(read->mColRegFormula[0].ColRegFormula.size(), 1u);
    EXPECT_EQ(read->isJiScatterSpanDiv, FileTrue);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace

// A run of the sheet settings dialog on a sheet: the dialog works on copies,
// a cancelled run leaves the sheet's bytes as they were, a confirmed one hands
// the copies over, stacks the figures and follows with the window; the
// undrawn-date copier sees the dialog's figures only while the run lasts.

#include "SheetBytes.h"
#include "SheetTestSupport.h"

#include "document/DrawingCheckDataCopier_.h"
#include "document/templates/SheetSettingsEntry.h"
#include "document/templates/TempWizardForm.h"

#include <memory>

namespace {

class SheetSettingsEntryTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        CDrawInfo::SetGenbaChanged = [this] { ++siteChanged; };
        sheet = FilledSheet();
        sheet->AutoFinish = false;
        sheet->LstFigure.Item(1)->SetHeight(10.0);
        AddFigure(sheet->LstFigure, 18, 6)->SetHeight(20.0);
        sheet->LstFigure.SetGraphsHeight();
        sheet->LstFigure.SetGraphWidth(sheet->GraphInfo().WidthTotal());
    }
    void TearDown() override
    {
        CDrawInfo::SetGenbaChanged = nullptr;
        DrawingCheckDataCopier_::TargetLstFigure = nullptr;
        sheet.reset();
        SheetTest::TearDown();
    }

    FakeSheetWindow& Window() const { return *windows.front(); }

    // Edits every part the dialog hands back: the name, the period switch, the
    // frame, the paper (turned upright only), the rows (a third figure, the
    // first one taller) and a text.
    static void EditEverything(TempWizardForm& form)
    {
        form.GraphName = QStringLiteral("水位と雨量");
        form.bAutoFinish = true;
        form.GraphInfo->SetWidthTotal(250.0);
        form.PaperInfo->PaperView = 1;
        form.LstFigure.Item(1)->SetHeight(15.0);
        auto third = std::make_unique<TestFigure>(17, 7);
        third->SetHeight(30.0);
        form.LstFigure.Add(std::move(third));
        form.LstText.Remove(1);
    }

    std::unique_ptr<CDrawInfo> sheet;
    int siteChanged = 0;
};

TEST_F(SheetSettingsEntryTest, TheDialogIsHandedCopiesAndTheCopierSeesThemOnlyDuringTheRun)
{
    TempWizardForm form;
    {
        SheetSettingsEntry entry(*sheet, form, 1);
        EXPECT_EQ(form.showmode, 1);
        EXPECT_EQ(form.GraphName, QStringLiteral("G1"));
        EXPECT_FALSE(form.bAutoFinish);
        ASSERT_TRUE(form.GraphInfo && form.PaperInfo);
        EXPECT_NE(form.GraphInfo.get(), &sheet->GraphInfo());
        EXPECT_NE(form.PaperInfo.get(), &sheet->PaperInfo());
        EXPECT_EQ(form.GraphInfo->WidthTotal(), sheet->GraphInfo().WidthTotal());
        const std::pair<const ColFigure*, const ColFigure*> lists[] = {
            {&form.LstFigure, &sheet->LstFigure}, {&form.LstText, &sheet->LstText},
            {&form.LstQuote, &sheet->LstQuote},   {&form.LstDimension, &sheet->LstDimension},
            {&form.lstbar, &sheet->lstbar},
        };
        for (const auto& [copy, own] : lists) {
            EXPECT_EQ(Ids(*copy), Ids(*own));
            EXPECT_NE(copy->Item(1), own->Item(1)) << "a deep copy";
        }
        EXPECT_EQ(DrawingCheckDataCopier_::TargetLstFigure, &form.LstFigure);
        EXPECT_FALSE(entry.Confirmed());
    }
    EXPECT_EQ(DrawingCheckDataCopier_::TargetLstFigure, nullptr);
}

// Cancel or the close box: whatever was edited, the sheet saves the same
// bytes, and neither it, the site nor its window is touched.
TEST_F(SheetSettingsEntryTest, ACancelledRunLeavesTheSheetByteIdentical)
{
    sheet->IsShown = true;
    const QByteArray before = SheetBytes(*sheet);
    const double offsetX = sheet->PaperOffsetX();
    TempWizardForm form;
    {
        SheetSettingsEntry entry(*sheet, form, 1);
        EditEverything(form);
        entry.TakeOver(); // not confirmed: nothing
    }
    EXPECT_EQ(SheetBytes(*sheet), before);
    EXPECT_EQ(sheet->Caption, QStringLiteral("G1"));
    EXPECT_EQ(sheet->PaperOffsetX(), offsetX);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);
    EXPECT_TRUE(Window().calls.isEmpty());
    EXPECT_EQ(Window().zoomSets, 0);
    EXPECT_EQ(DrawingCheckDataCopier_::TargetLstFigure, nullptr);
}

TEST_F(SheetSettingsEntryTest, AConfirmedRunHandsTheCopiesOverAndStacksTheFigures)
{
    sheet->IsShown = true;
    // A figure of type 100 or above among the graphs keeps its own place.
    TestFigure* annotation = AddFigure(sheet->LstFigure, 151, 8);
    annotation->SetBottom(-5.0);
    annotation->SetHeight(50.0);
    annotation->SetWidth(12.0);
    Window().zoom = 2.5;

    TempWizardForm form;
    SheetSettingsEntry entry(*sheet, form, 1);
    EditEverything(form);
    form.ret = -1;
    ASSERT_TRUE(entry.Confirmed());
    const CFigure* firstCopy = form.LstFigure.Item(1);
    entry.TakeOver();

    EXPECT_EQ(sheet->Caption, QStringLiteral("水位と雨量"));
    EXPECT_TRUE(sheet->AutoFinish);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_EQ(sheet->LstFigure.Item(1), firstCopy) << "the dialog's figures, not copies of them";
    EXPECT_EQ(Ids(sheet->LstFigure), QList<int>({1, 6, 8, 7}));
    EXPECT_TRUE(sheet->LstText.count() == 0);
    EXPECT_EQ(sheet->GraphInfo().WidthTotal(), 250.0);
    // Bottom up without gaps in list order, all at the graph's total width.
    const std::pair<double, double> placed[] = {{0.0, 15.0}, {15.0, 20.0}, {-5.0, 50.0}, {35.0, 30.0}};
    for (int32_t i = 1; i <= 4; ++i) {
        const CFigure& figure = *sheet->LstFigure.Item(i);
        EXPECT_EQ(figure.Bottom(), placed[i - 1].first) << i;
        EXPECT_EQ(figure.Height(), placed[i - 1].second) << i;
        EXPECT_EQ(figure.Width(), figure.FigType() < 100 ? 250.0 : 12.0) << i;
    }
    // Turned upright: the paper is centred anew.
    EXPECT_EQ(sheet->PaperInfo().PaperView, 1);
    EXPECT_EQ(sheet->PaperOffsetX(), -sheet->PaperInfo().Length_X() / 2.0);
    EXPECT_EQ(sheet->PaperOffsetY(), -sheet->PaperInfo().Length_Y() / 2.0);
    EXPECT_LT(sheet->PaperInfo().Length_X(), sheet->PaperInfo().Length_Y());
    // The window takes the name, its zoom again for the new paper, and redraws.
    EXPECT_EQ(Window().calls, QStringList({"Caption 水位と雨量", "Refresh"}));
    EXPECT_EQ(Window().zoomSets, 1);
    EXPECT_EQ(Window().zoom, 2.5);
    // The dialog keeps nothing of what the sheet now owns.
    EXPECT_FALSE(form.GraphInfo);
    EXPECT_FALSE(form.PaperInfo);
    EXPECT_EQ(form.LstFigure.count() + form.LstText.count() + form.LstQuote.count() + form.LstDimension.count()
                  + form.lstbar.count(),
              0);

    // The new frame and paper tell the sheet of their changes as its own did.
    sheet->GraphInfo().SetWidthTotal(180.0);
    EXPECT_EQ(sheet->LstFigure.Item(1)->Width(), 180.0);
    sheet->PaperInfo().SetPaperSize(5);
    EXPECT_EQ(sheet->PaperOffsetX(), -sheet->PaperInfo().Length_X() / 2.0);

    // Once only.
    entry.TakeOver();
    EXPECT_EQ(siteChanged, 1);
    EXPECT_EQ(Ids(sheet->LstFigure), QList<int>({1, 6, 8, 7}));
}

TEST_F(SheetSettingsEntryTest, AClosedWindowIsLeftAloneAndTheCopierLetsGoAfterOK)
{
    TempWizardForm form;
    {
        SheetSettingsEntry entry(*sheet, form, 0);
        form.GraphName = QStringLiteral("無題1");
        form.ret = -1;
        entry.TakeOver();
        EXPECT_EQ(sheet->Caption, QStringLiteral("無題1"));
    }
    EXPECT_TRUE(Window().calls.isEmpty());
    EXPECT_EQ(Window().zoomSets, 0);
    EXPECT_EQ(DrawingCheckDataCopier_::TargetLstFigure, nullptr);
}

} // namespace

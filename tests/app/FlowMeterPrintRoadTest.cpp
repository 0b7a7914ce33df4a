// A user prints a flow meter's data list through the composed program: the
// entry window opened from the site tree, its "印刷..." opens the list's print
// dialog over the flow meter read back from the saved site, "印刷..." there reaches the preview and
// "Excel出力" writes a workbook that openpyxl reads.

#include "FileDialogDriving.h"
#include "IndependentReaders.h"
#include "SheetSiteFixture.h"

#include "common/OleDate.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsPrForm.h"
#include "site/entry/EntryForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The texts of one page in the order of the document's elements; other kinds of element are
// skipped. Pages count from 1, so the last one is PageCount().
QStringList TextsOn(const PrintDocument& doc, int page)
{
    QStringList texts;
    for (const auto& e : doc.Elements(page))
        if (e.kind == PrintDocument::ElementKind::Text)
            texts << e.text;
    return texts;
}

// Both tests reach the print dialog through PrintFromEntryWindow and differ only in what they do
// inside it.
class FlowMeterPrintRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // 40 + 3 x 50 + 1 daily readings: five pages.
        MakeSite({QStringLiteral("W-1")}, [] {
            const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1"));
            FlowMeterGaugeRecord& gauge = FlowMeterModule::FlowMeterTable[size_t(index)];
            gauge.Loaded = true;
            // The last reading stands alone on page 5. With 190 the list would fill four pages
            // exactly, so the page count also shows a change in how many rows a page takes.
            FlowMeterModule::ResizeFlowMeterPoints(gauge, 191);
            // The flow tells which reading it is: i = 0 is 12000 on 1 January 2024, i = 190 is
            // 12190 on 9 July. The tests look for these two on the first and last page.
            for (int i = 0; i < 191; ++i)
                gauge.Points[size_t(i)] = {double(OleDate::DayNumber(2024, 1, 1) + i), 12000.0 + i, QString()};
            // A spreadsheet would evaluate this as a formula if it were not written as text; the
            // workbook test looks for the unchanged string.
            gauge.Points[0].remark = QStringLiteral("=1+1");
        });
        ASSERT_NE(Open(), nullptr);
    }

    // "印刷..." of the flow meter's entry window, opened from its leaf in the site tree.
    void PrintFromEntryWindow(const std::function<void(TsPrForm&)>& user)
    {
        EntryForm* form = OpenEntryWindow(KindFlowMeter, QStringLiteral("F-1"));
        ASSERT_NE(form, nullptr);
        bool reached = false;
        // The callback runs while Press is still waiting on the modal dialog, which is why it may
        // hold the local flag and user by reference. The flag catches a dialog that never came up,
        // in which case none of the checks in user would have run.
        OnModalOnceShown<TsPrForm>([&](TsPrForm& dialog) {
            reached = true;
            user(dialog);
        });
        Press(*form, QStringLiteral("cmdPrint"));
        Settle();
        EXPECT_TRUE(reached) << messages.join(u'|').toStdString();
    }
};

TEST_F(FlowMeterPrintRoadTest, PrintReachesThePreviewOfTheList)
{
    // Filled in by the preview's callback and checked once all windows are closed. If the preview
    // never opens, pages stays 0 and the checks fail.
    int pages = 0;
    QStringList first, last;
    PrintFromEntryWindow([&](TsPrForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("流量計データ一覧表の印刷"));
        EXPECT_EQ(dialog.vaSpread1->MaxRows(), 191);
        // The period dialog ticks this grid through the print engine's hook.
        ASSERT_TRUE(bool(PrintModule::DateGridOfKind));
        // While the dialog is open the hook hands out its grid; the end of the test asks again,
        // after it has closed.
        EXPECT_EQ(PrintModule::DateGridOfKind(KindFlowMeter), dialog.vaSpread1);
        // Must be waiting before Command2 is clicked, because the preview is modal in its turn and
        // the click returns only when it has been rejected.
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            first = TextsOn(preview.vsPrint->Document(), 1);
            last = TextsOn(preview.vsPrint->Document(), pages);
            SaveShot(preview, QStringLiteral("FlowMeterPrintRoadPreview"));
            preview.reject();
        });
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        // Leaves the print dialog, so this click has to come last.
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    EXPECT_EQ(pages, 5);
    EXPECT_TRUE(first.contains(QStringLiteral("流量計データ一覧表")));
    EXPECT_TRUE(first.contains(QStringLiteral("1/5")));
    EXPECT_TRUE(first.contains(QStringLiteral("(L/min)")));
    EXPECT_TRUE(first.contains(QStringLiteral("12000.000")));
    EXPECT_TRUE(last.contains(QStringLiteral("5/5")));
    // 12000 + 190, the flow of the 191st reading.
    EXPECT_TRUE(last.contains(QStringLiteral("12190.000")));
    // The hook can still be called after the dialog has closed and must answer null, not a pointer
    // to the destroyed grid.
    EXPECT_EQ(PrintModule::DateGridOfKind(KindFlowMeter), nullptr) << "the dialog is gone";
}

TEST_F(FlowMeterPrintRoadTest, ExcelOutputWritesFivePageSheets)
{
    // Asked first, so that nothing is opened or written when the workbook could not be read back.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString path = QDir(temp.path()).filePath(QStringLiteral("流量.xlsx"));
    PrintFromEntryWindow([&](TsPrForm& dialog) {
        OnModalOnceShown<QFileDialog>(
            [&](QFileDialog& save) { TypeFileName(save, QStringLiteral("流量計データ一覧表 F-1.xlsx"), path); });
        answer = QMessageBox::No; // do not open the saved book
        QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    ASSERT_TRUE(QFileInfo::exists(path));
    // The script prints three lines: the count of texts starting with '#' in all sheets, then what
    // the first sheet holds, then what the fifth holds. The reader puts the sheet names in front,
    // so the script's own output starts at lines[1].
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("marks = [c.value for ws in wb.worksheets for r in ws.iter_rows() for c in r\n"
                             "         if isinstance(c.value, str) and c.value.startswith('#')]\n"
                             "print(len(marks))\n"
                             "vals = [c.value for r in wb.worksheets[0].iter_rows() for c in r if c.value is not None]\n"
                             "print('流量計データ一覧表' in vals, '(L/min)' in vals, 12000.0 in vals, '=1+1' in vals)\n"
                             "vals = [c.value for r in wb.worksheets[4].iter_rows() for c in r if c.value is not None]\n"
                             "print(12190.0 in vals, '観測年月日' in vals, '北斜面' in vals)\n"));
    // The checks below use value(), which gives an empty string for a line that is not there:
    // short output fails a comparison and does not crash the test.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3,p4,p5"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    // The flows are numbers; a remark like a formula stays text.
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True True"));
    EXPECT_EQ(lines.value(3), QStringLiteral("True True False")) << "the head block is on page 1 only";
}

} // namespace

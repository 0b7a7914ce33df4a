// The batch regression's dialog writing its workbook through the program's own
// writer, read back by openpyxl: the sheet "相関図一覧" on A3 landscape, the
// title, labels and coefficient texts as text at their cells, and every plot
// placed at its cell.

#include "EmptySiteTest.h"
#include "FileDialogDriving.h"
#include "IndependentReaders.h"
#include "WindowDriving.h"

#include "analysis/regression/ARWAllCorrelationForm.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "app/startup/ProgramComposition.h"
#include "files/KindRegistry.h"
#include "files/SystemModule.h"
#include "instruments/water/WaterModule.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Drives the batch regression dialog from two small water gauges to a saved .xlsx, then checks
// that file with readers separate from the writer. The fixture composes the program, points its
// data root at one temporary folder and keeps workbooks in another, so listing the second shows
// nothing but output. Gauge records are static and outlive a test, so teardown empties them. The
// test first saves once, then cancels a second save and expects the folder and the recorded
// message boxes unchanged.
class ARWAllCorrelationWorkbookTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        SystemModule::SetDataRoot(data_.path());
    }
    void TearDown() override
    {
        SystemModule::SetDataRoot(QString());
        // Find can return null, so the records are cleared only when the water kind is registered.
        if (const KindDescriptor* water = KindRegistry::Find(KindWater))
            water->Clear();
        EmptySiteTest::TearDown();
    }
    static void AddWater(const QString& name, const std::vector<double>& values)
    {
        // New returns the record's index. The reference is used only within this call, before
        // another gauge is added.
        WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(KindRegistry::Find(KindWater)->New(name))];
        for (size_t i = 0; i < values.size(); ++i)
            gauge.Points.push_back({43922.0 + double(i), values[i], QString()}); // from 2020/04/01
        // The count is taken before the blank record is appended, so ten values give PointCount 10
        // and eleven entries in Points.
        gauge.PointCount = int32_t(values.size());
        gauge.Points.emplace_back();
        gauge.Loaded = true;
    }
    QTemporaryDir data_;
    QTemporaryDir books_;
};

TEST_F(ARWAllCorrelationWorkbookTest, TheWorkbookHoldsEveryPlotAtItsCellWithItsTexts)
{
    // Both gauges cover the same ten days, 43922 to 43931, so each reading has a partner.
    AddWater(QStringLiteral("W1"), {1, 2, 4, 3, 5, 7, 6, 8, 9, 11});
    AddWater(QStringLiteral("W2"), {2, 2, 3, 5, 4, 6, 8, 7, 9, 9});
    ARWAllCorrelationForm form;
    ASSERT_TRUE(form.ShowInDirect());
    ASSERT_EQ(form.PatternTotal(), 8);
    form.show();
    const QString path = books_.filePath(QStringLiteral("batch.xlsx"));
    // Armed before the click, because the click does not return until the modal dialog has closed.
    OnModalOnceShown<QFileDialog>([&](QFileDialog& dialog) { TypeFileName(dialog, QStringLiteral("相関図一覧.xlsx"), path); });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CommandOutput")), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u) << messages.join(" / ").toStdString();
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Question); // offered for opening
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("batch.xlsx")));

    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "print(ws.page_setup.paperSize, ws.page_setup.orientation)\n"
                             "for ref in ('A1', 'A3', 'Q3', 'A11', 'I19'):\n"
                             "    print(ref, ws[ref].data_type, ws[ref].value)\n"
                             "print(ws['C7'].data_type, ws['C7'].value.split('   ')[0])\n"
                             "print(ws['K7'].data_type, ws['K7'].value.split('   ')[0])\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("相関図一覧"));
    EXPECT_EQ(lines.value(1), QStringLiteral("8 landscape"));
    EXPECT_EQ(lines.value(2), QStringLiteral("A1 s 相関図一覧"));
    EXPECT_EQ(lines.value(3), QStringLiteral("A3 s [1]"));
    EXPECT_EQ(lines.value(4), QStringLiteral("Q3 s [3]"));
    EXPECT_EQ(lines.value(5), QStringLiteral("A11 s [4]"));
    // Labels run three to a row, eight columns and eight rows apart: [8] has index 7, so column 8
    // * (7 % 3) = 8, which is I, and row 3 + 8 * (7 / 3) = 19.
    EXPECT_EQ(lines.value(6), QStringLiteral("I19 s [8]"));
    EXPECT_EQ(lines.value(7), QStringLiteral("s 相関係数 : 1.00000"));
    // W1 on itself: linear r is 1; the exponential fit's r is below it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^s 相関係数:0\\.\\d{5}$")).match(lines.value(8)).hasMatch())
        << lines.value(8).toStdString();
    const QStringList pictures = IndependentReaders::ReadWorkbookPictures(path);
    ASSERT_EQ(pictures.size(), 8);
    // A pixel at 96 dpi is 914400 / 96 = 9525 EMU, so the size is checked in both units.
    const QString emu = QStringLiteral(",%1,%2,453,429").arg(453 * 9525).arg(429 * 9525);
    EXPECT_EQ(pictures[0], QStringLiteral("相関図一覧,4,0") + emu);
    EXPECT_EQ(pictures[3], QStringLiteral("相関図一覧,12,0") + emu);
    EXPECT_EQ(pictures[7], QStringLiteral("相関図一覧,20,8") + emu);

    // A second output whose save is cancelled writes no workbook.
    OnModalOnceShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CommandOutput")), Qt::LeftButton);
    EXPECT_EQ(QDir(books_.path()).entryList(QDir::Files), QStringList{QStringLiteral("batch.xlsx")});
    EXPECT_EQ(boxes.size(), 1u) << messages.join(" / ").toStdString();
}

} // namespace

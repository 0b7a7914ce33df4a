// A user prints the weather calculation sheet through the composed program:
// "印刷..." of a rain gauge's entry window opens the report chooser, its OK
// the sheet dialog; a temperature gauge's opens the sheet dialog directly;
// the preview saves the sheet as PDF, which poppler reads back.

#include "IndependentReaders.h"
#include "SheetSiteFixture.h"

#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/weather/RainPrSelectForm.h"
#include "reports/weather/WeatherPrForm.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class WeatherPrintRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            const auto add = [](int kind, const QString& name, double first, double value) {
                const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
                WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
                for (int i = 0; i < 12; ++i)
                    gauge.Points.push_back({first + i, value + i, {}});
                gauge.PointCount = int32_t(gauge.Points.size());
            };
            add(KindRain, QStringLiteral("雨量1"), double(OleDate::DayNumber(2024, 3, 25)), 1.0);
            add(KindTemperat, QStringLiteral("気温1"), double(OleDate::DayNumber(2024, 3, 25)), 10.0);
        });
        ASSERT_NE(Open(), nullptr);
        PreviewDlg::AskPdfFileName = [this](QWidget*, const QString&) { return pdfPath; };
    }
    void TearDown() override
    {
        PreviewDlg::AskPdfFileName = {};
        SheetSiteFixture::TearDown();
    }

    QPushButton* PrintButtonOf(int16_t kind, const QString& name)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(kind, name)));
        Settle();
        QPushButton* print = nullptr;
        for (QMdiSubWindow* document : Documents())
            if (document->windowTitle().contains(name))
                print = ButtonCaptioned(*document, QStringLiteral("印刷..."));
        return print;
    }

    // In the sheet dialog: "印刷...", the preview's PDF button, then close both.
    void PrintToPdf(WeatherPrForm& dialog)
    {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
            preview.reject();
        });
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    }

    QString pdfPath;
    int pages = 0;
};

TEST_F(WeatherPrintRoadTest, RainGoesThroughTheChooserToTheSheetAndItsPdf)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr) << messages.join(u'|').toStdString();
    pdfPath = QDir(temp.path()).filePath(QStringLiteral("雨量.pdf"));
    Frame().Timer1().start();
    bool chosen = false, reached = false;
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        chosen = true;
        EXPECT_FALSE(Frame().Timer1().isActive()) << "the auto-save clock waits for the reports";
        OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
            reached = true;
            EXPECT_EQ(dialog.fileName, QStringLiteral("雨量1"));
            EXPECT_EQ(dialog.Kind, KindRain);
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), 12);
            PrintToPdf(dialog);
        });
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(chosen);
    ASSERT_TRUE(reached);
    EXPECT_TRUE(Frame().Timer1().isActive());
    EXPECT_EQ(pages, 1);
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(pdfPath);
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("降水量計算書"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("雨量1")));
    // The reader may close up the blanks before "合計".
    EXPECT_TRUE(pdf.text.contains(QRegularExpression(QStringLiteral("3月\\s*合計")))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QRegularExpression(QStringLiteral("4月\\s*合計"))));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("(mm/日)")));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdfPath, 1, QStringLiteral("WeatherCalcSheetPage1.png"), 90));
}

TEST_F(WeatherPrintRoadTest, TemperatureOpensTheSheetDialogDirectly)
{
    QPushButton* print = PrintButtonOf(KindTemperat, QStringLiteral("気温1"));
    ASSERT_NE(print, nullptr);
    pdfPath = QDir(temp.path()).filePath(QStringLiteral("気温.pdf"));
    bool reached = false;
    OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
        reached = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("気象情報計算書の印刷"));
        EXPECT_EQ(dialog.Kind, KindTemperat);
        PrintToPdf(dialog);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(reached);
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(pdfPath);
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("気温計算書"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("前回気温差")));
}

} // namespace

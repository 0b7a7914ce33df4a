// The effective-rainfall dialog in print and text mode, driven as a user
// drives it.

#include "WeatherSheetFixture.h"
#include "timeseries/TemplateMarks.h"

#include "WindowDriving.h"

#include "common/forms/DoubleInput.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/RainPrForm.h"
#include "reports/weather/WeatherReports.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test puts a gauge into the global weather records, opens a RainPrForm by the gauge's name,
// and types and clicks in its widgets. The gauge has to exist before the form is constructed,
// because the form receives just the name and takes its default period from the readings. What the
// dialog tells the user is collected in messages, and clearing that list between steps ties a
// count of one to the latest action. Accepted settings are read back from
// RainRptModule::EffectiveRainSetting or from the request, and workbook output from the log xls.
class RainPrFormTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        // The base set-up resets the print settings and installs the recording workbook writer.
        // The page builders are registered as well because sheets are printed by title, through
        // the builder registered for it.
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
    }
    // A DoubleInput wraps its line edit, so typing and reading the shown text go through the
    // child. The pointer is null if the input has no such child.
    static QLineEdit* BoxOf(DoubleInput* input) { return input->findChild<QLineEdit*>(); }
};

TEST_F(RainPrFormTest, ADailyGaugeStartsItsPeriodAfterTheAccumulatedDays)
{
    // Sixty days from 1 April end on 30 May. The default 30 accumulated days use up April, so the
    // first day with a full lead-in is 1 April + 30 = 1 May.
    Gauge(7, Daily(60, 1.0, WeatherDay(2020, 4, 1)));
    RainPrForm form(QStringLiteral("R-1"), 0, 0);
    form.show();
    SaveShot(form, QStringLiteral("RainPrForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("実効雨量計算書の印刷"));
    EXPECT_EQ(form.TextSpan[0]->text(), QStringLiteral("2020/05/01"));
    EXPECT_EQ(form.TextSpan[1]->text(), QStringLiteral("2020/05/30"));
    EXPECT_EQ(BoxOf(form.InputAlpha)->text(), QStringLiteral("0.900"));
    EXPECT_EQ(BoxOf(form.InputDay)->text(), QStringLiteral("30"));
    EXPECT_FALSE(form.TextSpanH[0]->isVisible());
    EXPECT_FALSE(form.CommandText->isVisible());
    EXPECT_EQ(PrintModule::WeatherPrintSetting.WeatherName, QStringLiteral("R-1")) << "the settings' working copy";

    // Out of range: the range is told and the value comes back.
    TypeInto(BoxOf(form.InputAlpha), QStringLiteral("1.5"));
    // Clicking another box takes the focus away from the edited one, and that is when its value is
    // checked.
    ClickInto(form.TextSpan[0]);
    // ASSERT rather than EXPECT, because messages[0] is read next and must not be indexed in an
    // empty list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("入力範囲(0.001～1.000)"))) << messages[0].toStdString();
    EXPECT_EQ(BoxOf(form.InputAlpha)->text(), QStringLiteral("0.900"));
    messages.clear();
    TypeInto(BoxOf(form.InputDay), QStringLiteral("0"));
    ClickInto(form.TextSpan[0]);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("入力範囲(1～999)"))) << messages[0].toStdString();
    messages.clear();

    // A date that cannot be read, then a start after the end.
    TypeInto(form.TextSpan[0], QStringLiteral("2020/13/45"));
    ClickInto(form.TextSpan[1]);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("日時の指定方法が違います。"));
    EXPECT_EQ(form.TextSpan[0]->text(), QStringLiteral("2020/05/01"));
    messages.clear();
    // 31 May is a readable date, so leaving the box says nothing. It lies one day after the end,
    // 30 May, which is checked when Print is clicked, hence one message for both steps.
    TypeInto(form.TextSpan[0], QStringLiteral("2020/05/31"));
    ClickInto(form.TextSpan[1]);
    QTest::mouseClick(form.CommandPrint, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("開始日を終了日より以前にしてください"));
}

TEST_F(RainPrFormTest, PrintStoresTheSettingsAndShowsTheSheet)
{
    // Forty days from 1 April end on 10 May: 30 days of lead-in, then 1 to 10 May. These 40 rows
    // exceed the 35 of a first page, so a second one is needed.
    Gauge(7, Daily(40, 1.0, WeatherDay(2020, 4, 1)));
    RainPrForm form(QStringLiteral("R-1"), 0, 0);
    int pages = 0;
    ExecWith(form, [&] {
        QTest::mouseClick(form.CheckPracticalFormula, Qt::LeftButton);
        // The preview's handler is set up before the click on Print, because that click opens the
        // modal preview and returns after it has closed. The page count is read while the preview
        // still exists.
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            preview.reject();
        });
        QTest::mouseClick(form.CommandPrint, Qt::LeftButton);
        form.reject();
    });
    EXPECT_EQ(pages, 2) << "30 lead-in days and 10 days of the period";
    const EffectiveRainSettings& s = RainRptModule::EffectiveRainSetting;
    // Type 1 comes from the click on CheckPracticalFormula. The days, the factor and the start
    // date are the defaults the dialog opened with, stored unedited.
    EXPECT_EQ(s.CalcType, 1);
    EXPECT_EQ(s.AccumulatedDays, 30);
    EXPECT_DOUBLE_EQ(s.Alpha, 0.9);
    EXPECT_EQ(s.StartDate, WeatherDay(2020, 5, 1));
}

// The limit counts the rows printed: six years of hours are 52,561 rows,
// over a thousand pages, though they are only 2,191 days.
TEST_F(RainPrFormTest, AnHourlyPeriodIsLimitedByTheRowsItPrints)
{
    const double t0 = WeatherDay(2018, 1, 1);
    // Two readings 2,190 days apart are enough, since the rows follow the hours between them: 2190
    // * 24 + 1 = 52,561. Counted as days, the 2,191 rows would fit on 45 pages (35 rows, then 50 a
    // page) and the limit would not be met.
    Gauge(7, {{t0, 1.0}, {t0 + 6 * 365, 1.0}}, 1);
    RainPrForm form(QStringLiteral("R-1"), 1, 0);
    // The form is not shown here, and isVisible() is false for the children of a hidden window.
    // isVisibleTo() tells whether the widget would appear once the form does.
    EXPECT_FALSE(form.InputDay->isVisibleTo(&form));
    EXPECT_TRUE(form.TextSpanH[0]->isVisibleTo(&form));
    EXPECT_EQ(form.TextSpanH[0]->text(), QStringLiteral("00:00"));
    QTest::mouseClick(form.CommandPrint, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。"));
}

TEST_F(RainPrFormTest, TextModeAcceptsTheSettingsForTheTextWriter)
{
    Gauge(7, Daily(45, 1.0, WeatherDay(2020, 4, 1)));
    {
        // The inner block destroys the cancelled form before AskEffectiveRainSettings opens one of
        // its own.
        RainPrForm form(QStringLiteral("R-1"), 0, 1);
        form.show();
        SaveShot(form, QStringLiteral("RainPrFormText"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("実効雨量テキストファイル書出"));
        EXPECT_TRUE(form.CommandText->isVisible());
        EXPECT_FALSE(form.CommandPrint->isVisible());
        ExecWith(form, [&] { QTest::mouseClick(form.CommandCancel, Qt::LeftButton); });
        EXPECT_EQ(form.UnloadFlg, 0);
    }
    EffectiveRainRequest request;
    // The click is arranged beforehand because AskEffectiveRainSettings blocks until its dialog
    // closes.
    OnNextModal<RainPrForm>([](RainPrForm& form) { QTest::mouseClick(form.CommandText, Qt::LeftButton); });
    ASSERT_TRUE(WeatherReports::AskEffectiveRainSettings(nullptr, QStringLiteral("R-1"), 0, request));
    EXPECT_EQ(request.GaugeName, QStringLiteral("R-1"));
    EXPECT_EQ(request.RDays, 30);
    EXPECT_EQ(request.DateStart, WeatherDay(2020, 5, 1));
    // Forty-five days from 1 April end on 15 May, and the period offered runs to the last reading.
    EXPECT_EQ(request.DateEnd, WeatherDay(2020, 5, 15));
    EXPECT_EQ(request.CalcType, 0);
}

// An emptied period box is no period: text mode does not hand it to the text
// writer, print mode builds nothing, and the dialog says why.
TEST_F(RainPrFormTest, AnEmptiedPeriodIsRefused)
{
    Gauge(7, Daily(45, 1.0, WeatherDay(2020, 4, 1)));
    // Declared outside the loops so that one counter covers the four combinations of mode and box.
    // It also keeps an unexpected preview from blocking the test.
    const ModalRejecter<PreviewDlg> previews;
    for (const int16_t mode : {1, 0}) {
        for (const int box : {0, 1}) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(box));
            RainPrForm form(QStringLiteral("R-1"), 0, mode);
            ExecWith(form, [&] {
                TypeInto(form.TextSpan[size_t(box)], QString());
                // With two boxes, 1 - box is the other one, and clicking it makes the emptied box
                // lose the focus.
                ClickInto(form.TextSpan[size_t(1 - box)]);
                // Whatever was said on leaving the box is dropped here, so the single message
                // counted below belongs to the button.
                messages.clear();
                QTest::mouseClick(mode == 1 ? form.CommandText : form.CommandPrint, Qt::LeftButton);
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages[0], QStringLiteral("日時の指定方法が違います。"));
                // A refusal keeps the dialog open for another try, so the test has to end it with
                // Cancel.
                EXPECT_TRUE(form.isVisible());
                QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
            });
            EXPECT_EQ(form.UnloadFlg, 0);
        }
    }
    EXPECT_EQ(previews.Count(), 0);
}

TEST_F(RainPrFormTest, WorkbookUsesTheFirstPageOfTheCalculationType)
{
    // Eighty days make 80 rows including the lead-in: 35 on the first sheet and 45 on the second.
    Gauge(7, Daily(80, 1.0, WeatherDay(2020, 4, 1)));
    RainPrForm form(QStringLiteral("R-1"), 0, 0);
    QTest::mouseClick(form.CommandExcel, Qt::LeftButton);
    // The collected messages are printed on failure, because a workbook that could not be built
    // reports its reason there.
    ASSERT_EQ(xls.sheets.size(), 2u) << messages.join(u'|').toStdString();
    EXPECT_EQ(xls.sheets[0].templateSheet, QStringLiteral("1stPage1"));
    EXPECT_EQ(xls.sheets[1].templateSheet, QStringLiteral("OtherPage"));
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("Rin003.xlsx")));
    const XlsLog::Page& p1 = xls.sheets[0];
    EXPECT_EQ(p1.texts.at(QStringLiteral("strAlfa")), QStringLiteral("0.900"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strN")), QStringLiteral("30"));
    const QStringList effective = p1.columns.at(QStringLiteral("strEffectRainFall"));
    // Index 0 to 29 are the 30 lead-in days, and index 30 is 1 May, the first row with a value.
    // The column has 35 entries, one for each row of the first page.
    ASSERT_EQ(effective.size(), 35);
    EXPECT_EQ(effective[29], QString()) << "the lead-in has none";
    EXPECT_FALSE(effective[30].isEmpty());
    EXPECT_EQ(p1.columns.at(QStringLiteral("strRainFall"))[0], QStringLiteral("       1.0"));
    EXPECT_TRUE(xls.shown);
}

} // namespace

namespace {

// The shipped template Rin003, read by openpyxl, marks exactly the cells the
// workbook fills on the first page of each calculation type and on later pages.
TEST_F(RainPrFormTest, TemplateMarksTheKeysOfEachCalculationType)
{
    // The template is read through Python, so without the module there is nothing to compare with
    // and the test is skipped instead of failing.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/Rin003.xlsx"));
    // One sheet for the first page of each of the three calculation types, and one shared by the
    // later pages.
    ASSERT_EQ(marks.size(), 4u);
    Gauge(7, Daily(90, 1.0, WeatherDay(2020, 4, 1)));
    for (const auto& [type, first] : {std::pair{int16_t(0), "1stPage1"}, {int16_t(1), "1stPage2"}, {int16_t(2), "1stPageH"}}) {
        // The log is emptied on each pass so that sheets[0] and sheets[1] belong to the type under
        // test.
        xls = {};
        EffectiveRainSettings& s = RainRptModule::EffectiveRainSetting;
        // The settings are written directly, without the dialog. The period of 61 days is longer
        // than the 35 rows of a first page, so there is also a later page to compare.
        s.StartDate = WeatherDay(2020, 5, 1);
        s.EndDate = WeatherDay(2020, 6, 30);
        s.CalcType = type;
        PrintModule::PrintItemName = QStringLiteral("R-1");
        RainRptModule::BuildCalcSheetExcel(nullptr);
        ASSERT_GE(xls.sheets.size(), 2u) << first;
        EXPECT_EQ(xls.sheets[0].templateSheet, QLatin1String(first));
        // The two key sets must be equal, so a mark that is not filled fails just as a filled key
        // without a mark does.
        EXPECT_EQ(marks.at(QLatin1String(first)), TemplateMarks::KeysOf(xls.sheets[0])) << first;
        EXPECT_EQ(marks.at(QStringLiteral("OtherPage")), TemplateMarks::KeysOf(xls.sheets[1])) << first;
    }
}

} // namespace

// The weather report chooser, the weather sheet dialog and its print
// settings, driven as a user drives them.

#include "WeatherSheetFixture.h"

#include "WindowDriving.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/weather/RainPrSelectForm.h"
#include "reports/weather/WeatherDtPrForm.h"
#include "reports/weather/WeatherPrForm.h"
#include "reports/weather/WeatherReports.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The tests open the chooser, the sheet dialog and its settings dialog on gauges that AddGauge
// stores in the global records. Unlike Gauge of the base class, AddGauge leaves the print settings
// and the sheet table alone, because filling them is the work of the dialogs under test. Input
// goes through the widgets, and results are read from the grid, from
// PrintModule::WeatherPrintSetting and from messages. Reactions to a modal dialog are set up
// before the click that opens it, since that click returns once the dialog is closed.
class WeatherDialogsTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
    }
    // Reads the tick column, column 1, from top to bottom. Grid rows count from 1 because row 0 is
    // the header, so entry i of the list belongs to reading i.
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QString text;
            grid.GetText(1, r, text);
            ticks << text;
        }
        return ticks;
    }
    static void AddGauge(int16_t kind, const std::vector<std::pair<double, double>>& readings, int16_t interval = 0,
                         const QString& name = QStringLiteral("R-1"))
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        gauge.Unit = QStringLiteral("mm");
        for (const auto& [date, value] : readings)
            gauge.Points.push_back({date, value, {}});
        // The count is kept beside the list and has to be set again after the points are added.
        gauge.PointCount = int32_t(gauge.Points.size());
    }
    // The print settings as "印刷の設定..." of the sheet dialog opens them.
    static void Settings(WeatherPrForm& form, const std::function<void(WeatherDtPrForm&)>& user)
    {
        // The handler keeps its own copy of user, as it runs later, from inside the dialog's event
        // loop. user has to close the dialog itself, or the click below does not return.
        OnNextModal<WeatherDtPrForm>([user](WeatherDtPrForm& dialog) { user(dialog); });
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }
};

TEST_F(WeatherDialogsTest, ChooserOffersTheReportsOfTheGauge)
{
    AddGauge(7, {{WeatherDay(2024, 3, 1), 1.0}});
    AddGauge(8, {{WeatherDay(2024, 3, 1), 1.0}}, 0, QStringLiteral("S-1"));
    AddGauge(7, {{WeatherDay(2024, 3, 1), 1.0}}, 2, QStringLiteral("R-2"));
    {
        RainPrSelectForm chooser(7, QStringLiteral("R-1"));
        chooser.show();
        SaveShot(chooser, QStringLiteral("RainPrSelectForm"));
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("気象情報印刷タイプの選択"));
        EXPECT_TRUE(chooser.Option1[0]->isEnabled());
        EXPECT_TRUE(chooser.Option1[0]->isChecked());
        EXPECT_TRUE(chooser.Option1[1]->isEnabled());
        EXPECT_TRUE(chooser.Option1[2]->isEnabled()) << "daily rain has its effective rainfall";
    }
    // A gauge of kind 8 and a rain gauge with interval 2 both leave the third report disabled, so
    // the kind and the interval each count.
    for (const auto& [kind, name] : {std::pair{int16_t(8), "S-1"}, {int16_t(7), "R-2"}}) {
        RainPrSelectForm chooser(kind, QString::fromLatin1(name));
        EXPECT_FALSE(chooser.Option1[2]->isEnabled()) << name;
    }
    // OK without a click chooses the weather sheet; cancel chooses nothing.
    int16_t choice = -1;
    OnNextModal<RainPrSelectForm>([](RainPrSelectForm& chooser) { QTest::mouseClick(chooser.Command1, Qt::LeftButton); });
    EXPECT_TRUE(RainPrSelectForm::ShowForm(nullptr, 7, QStringLiteral("R-1"), choice));
    // choice started at -1, so the 0 was written by ShowForm.
    EXPECT_EQ(choice, 0);
    OnNextModal<RainPrSelectForm>([](RainPrSelectForm& chooser) { QTest::mouseClick(chooser.Command2, Qt::LeftButton); });
    EXPECT_FALSE(RainPrSelectForm::ShowForm(nullptr, 7, QStringLiteral("R-1"), choice));
}

TEST_F(WeatherDialogsTest, SheetDialogListsTheReadingsAndNeverTicksAnUndatedOne)
{
    // The middle reading has neither a date nor a value. It keeps its row in the grid, so the rows
    // still match the indexes of the readings.
    AddGauge(7, {{WeatherDay(2024, 3, 1, 10), 1.25}, {NoDate, M}, {WeatherDay(2024, 3, 2, 11), 2.0}}, 1);
    WeatherPrForm form(QStringLiteral("R-1"), 7);
    form.show();
    SaveShot(form, QStringLiteral("WeatherPrForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("気象情報計算書の印刷"));
    SpreadGrid& grid = *form.vaSpread1;
    QString text;
    grid.GetText(2, 1, text);
    EXPECT_EQ(text, QStringLiteral("2024/03/01 10:00"));
    grid.GetText(2, 2, text);
    EXPECT_EQ(text, QStringLiteral("(日付なし)"));
    grid.GetText(3, 2, text);
    EXPECT_EQ(text, QString()) << "a missing value is blank";
    // 1.25 is rounded half up to one decimal. Rounding to the even digit would show 1.2.
    grid.GetText(3, 1, text);
    EXPECT_EQ(text, QStringLiteral("1.3"));
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    // Row 0 is the header. The signal is emitted directly and stands for a user's click on the
    // heading of the tick column.
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0"})) << "the first header click unticks";
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
    // Ticking the whole list passes over the undated row, just as the header click does.
    QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    // The undated reading counts here although it cannot be ticked.
    EXPECT_EQ(PrintModule::WeatherPrintSetting.DateCount, 3);
}

TEST_F(WeatherDialogsTest, SheetDialogRefusesMoreThanThePageLimit)
{
    // With 40 rows on the first page and 50 on each later one, 50,001 rows need 1,001 pages even
    // before total lines are added.
    AddGauge(7, Daily(50001, 0.5, WeatherDay(1960, 1, 1)));
    WeatherPrForm form(QStringLiteral("R-1"), 7);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。"));
    EXPECT_EQ(WeatherRptModule::SheetTable().RowCount, 0) << "nothing is prepared";
}

TEST_F(WeatherDialogsTest, ThePageLimitCountsTheMonthlyTotalLinesTheSheetPrints)
{
    // 49,000 ticked days fill 981 pages, but with a total line after each of
    // their 1,610 months the sheet would print 1,013.
    AddGauge(7, Daily(49000, 0.5, WeatherDay(1960, 1, 1)));
    WeatherPrForm form(QStringLiteral("R-1"), 7);
    // If a preview did open it would be rejected instead of blocking the test, and the count below
    // would show it.
    ModalRejecter<PreviewDlg> previews;
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_EQ(previews.Count(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。"));
    EXPECT_EQ(WeatherRptModule::SheetTable().RowCount, 0) << "nothing is left prepared";
}

TEST_F(WeatherDialogsTest, PrintShowsThePreviewWithTheDialogDisabledMeanwhile)
{
    AddGauge(10, Daily(3, 12.5));
    WeatherPrForm form(QStringLiteral("R-1"), 10);
    bool disabled = false;
    // The builder registered here under the sheet's title notes the state of the dialog and then
    // hands over to the real one, so the page is still drawn and can be counted.
    PrintModule::RegisterPageBuilder(WeatherRptModule::SheetTitle,
                                     [&](PrintDocument& doc, const int16_t& left, const int16_t& top, QWidget* owner) {
                                         // The comparison comes first, so isEnabled() is called on
                                         // the owner only when it is this form.
                                         disabled = owner == &form && !owner->isEnabled();
                                         WeatherRptModule::BuildCalcSheet(doc, left, top, owner);
                                     });
    int pages = 0;
    ExecWith(form, [&] {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            preview.reject();
        });
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        // ExecWith runs the form's own event loop, which ends when the form is closed.
        form.reject();
    });
    EXPECT_TRUE(disabled);
    EXPECT_EQ(pages, 1);
}

TEST_F(WeatherDialogsTest, SettingsPeriodFindsTheReadingsInsideIt)
{
    AddGauge(7, {{WeatherDay(2024, 3, 1), 1.0}, {WeatherDay(2024, 3, 5), 2.0}, {WeatherDay(2024, 3, 9), 3.0}});
    WeatherPrForm form(QStringLiteral("R-1"), 7);
    Settings(form, [&](WeatherDtPrForm& dialog) {
        SaveShot(dialog, QStringLiteral("WeatherDtPrForm"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("印刷の設定 (気象情報）"));
        EXPECT_EQ(dialog.Frame2->title(), QStringLiteral("累積降水量"));
        EXPECT_EQ(dialog.LabelDate[0]->text(), QStringLiteral("2024/03/01"));
        // 6 to 8 March holds none of the readings of 1, 5 and 9 March, so OK is refused. Moving
        // the start back to 2 March takes in the one of 5 March.
        dialog.LabelDate[0]->setText(QStringLiteral("2024/03/06"));
        dialog.LabelDate[1]->setText(QStringLiteral("2024/03/08"));
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("設定期間が不正です。"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.LabelDate[0]->setText(QStringLiteral("2024/03/02"));
        QTest::mouseClick(dialog.Option1[1], Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    // Start and end are indexes into the readings, both inclusive: one reading in the period gives
    // 1 and 1.
    EXPECT_EQ(s.StartIndex, 1);
    EXPECT_EQ(s.EndIndex, 1);
    EXPECT_EQ(s.SumUnit, 1);
    // The ticks of the sheet dialog follow the period accepted in the settings.
    EXPECT_EQ(Ticks(*form.vaSpread1), QStringList({"0", "1", "0"}));
}

TEST_F(WeatherDialogsTest, SettingsChecksTextsAndNumbersOnLeaving)
{
    AddGauge(8, Daily(3));
    WeatherPrForm form(QStringLiteral("R-1"), 8);
    Settings(form, [&](WeatherDtPrForm& dialog) {
        EXPECT_EQ(dialog.Frame2->title(), QStringLiteral("累積積雪量"));
        // The limit counts bytes, two for each of these characters: 31 make 62 and are refused, 30
        // make exactly 60 and pass.
        TypeInto(dialog.Text1, QString(31, QChar(0x5730)));
        ClickInto(dialog.Text2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)"));
        // The refused text is replaced by the one that stood there before, the site name from the
        // fixture.
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("赤倉地区"));
        TypeInto(dialog.Text1, QString(30, QChar(0x5730)));
        ClickInto(dialog.Text2);
        EXPECT_EQ(messages.size(), 1) << "sixty bytes are accepted";
        messages.clear();
        // A hidden widget cannot take the keyboard focus, so the panel is shown before typing.
        dialog.Picture1[1]->setVisible(true);
        // 12.5 lies inside 0 to 90, so it is the decimal that is refused, and the message speaks
        // of precision.
        TypeInto(dialog.Text6[0], QStringLiteral("12.5"));
        ClickInto(dialog.Text2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("値の精度が有効ではありません。"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("入力範囲(0～90)")));
        messages.clear();
        TypeInto(dialog.Text4, QString());
        ClickInto(dialog.Text2);
        EXPECT_TRUE(messages.isEmpty());
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    EXPECT_EQ(s.GenbaName, QString(30, QChar(0x5730)));
    EXPECT_EQ(s.KansokuH, M) << "an empty elevation is none";

    // Cancel after edits changes nothing.
    const QString before = s.WeatherName;
    Settings(form, [&](WeatherDtPrForm& dialog) {
        TypeInto(dialog.Text2, QStringLiteral("別名"));
        QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    });
    // s refers to the global settings while before is a copy, so this compares the state after
    // Cancel with the state before it.
    EXPECT_EQ(s.WeatherName, before);
}

// A gauge timed to the second: the labels show minutes, and OK on an
// unchanged label keeps the reading it stood for.
TEST_F(WeatherDialogsTest, AnUnchangedPeriodLabelKeepsItsReadingToTheSecond)
{
    // The readings are 30 seconds apart and share the label 10:00. If OK read the label back as a
    // time, the period would end at 10:00:00 and lose the second reading, giving EndIndex 0.
    const double t = WeatherDay(2024, 3, 1, 10);
    AddGauge(7, {{t, 1.0}, {t + 30.0 / 86400, 2.0}}, 3);
    WeatherPrForm form(QStringLiteral("R-1"), 7);
    Settings(form, [&](WeatherDtPrForm& dialog) {
        EXPECT_EQ(dialog.LabelDate[1]->text(), QStringLiteral("2024/03/01 10:00"));
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    EXPECT_EQ(PrintModule::WeatherPrintSetting.EndIndex, 1);
    EXPECT_EQ(Ticks(*form.vaSpread1), QStringList({"1", "1"}));
}

} // namespace

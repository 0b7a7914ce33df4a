// The dialogs of the water-level measurement table and the report choice,
// driven as a user drives them.

#include "WaterReportFixture.h"

#include "WindowDriving.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "document/dates/DateForm.h"
#include "print/PreviewDlg.h"
#include "reports/water/WaterPrForm.h"
#include "reports/water/WaterPrSelectForm.h"
#include "reports/water/WaterYearRptModule.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Opens the dialogs on a small site and drives them with clicks and typed text, then checks
// widgets, messages and the state they leave in PrintModule, WaterRptModule and
// WaterYearRptModule. A click that opens a modal dialog returns only when that dialog has closed,
// so the handler that will work in it is registered before the click. Each such handler has to
// close its dialog, and a flag set inside it shows that it ran at all. Gauges come from the base
// fixture; this class adds the hook through which print code finds the grid of a dialog.
class WaterPrFormsTest : public WaterReportFixture {
protected:
    void SetUp() override
    {
        WaterReportFixture::SetUp();
        PrintModule::DateGridOfKind = TsPrForm::DateGridOfKind;
    }
    void TearDown() override
    {
        // The hook goes first, in reverse order of SetUp, so that no later test finds it set.
        PrintModule::DateGridOfKind = {};
        WaterReportFixture::TearDown();
    }
    // The tick column from top to bottom, "1" for ticked and "0" for not. Rows count from 1
    // because row 0 holds the column captions.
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
    // Column comes before row, as in GetText. A cell that yields no text gives an empty string,
    // which is how a missing level is checked.
    static QString Cell(SpreadGrid& grid, int col, int row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
};

TEST_F(WaterPrFormsTest, ThePrintDialogListsTheLevelsAndPrintsTheTicks)
{
    const int32_t index = AddWater(QStringLiteral("B-1"), {{0, 1.5}, {1, 2.25}, {2, MissingValue}}, 1);
    WaterGaugeRecord& gauge = Gauge(index);
    // The second reading loses its date but keeps its level, while the third has a date and no
    // level. The ticks "1", "0", "1" below show that the date decides the first tick, not the
    // level.
    gauge.Points[1].date = NoDate;
    gauge.PipeType = 1;
    gauge.Header.PipeHeight = 0.5;
    gauge.Header.DecimalDigits = 2;
    // The fixture has already set two decimals, so without a different value here the check after
    // the opening could not tell a reset from no change.
    WaterRptModule::SetSheetDecimals(4);
    WaterPrForm form(QStringLiteral("B-1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位計算書の印刷"));
    EXPECT_EQ(WaterRptModule::GetSheetDecimals(), 2) << "every opening starts at two decimals";
    SpreadGrid& grid = *form.vaSpread1;
    EXPECT_EQ(Cell(grid, 3, 0), QStringLiteral("地下水位GL-"));
    EXPECT_EQ(Cell(grid, 2, 1), QStringLiteral("2024/04/01 00:00"));
    EXPECT_EQ(Cell(grid, 2, 2), QStringLiteral("(日付なし)"));
    // Stored level 1.5 plus pipe height 0.5 gives 2.00, written with the two digits of the gauge
    // header.
    EXPECT_EQ(Cell(grid, 3, 1), QStringLiteral("2.00")) << "the offset is added";
    EXPECT_EQ(Cell(grid, 3, 3), QString());
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    EXPECT_EQ(TsPrForm::DateGridOfKind(KindWater), &grid);
    EXPECT_EQ(PrintModule::WaterPrintHeader.KeikiName, QStringLiteral("B-1"));
    // Indexes count from 0, so three readings end at 2.
    EXPECT_EQ(PrintModule::WaterPrintHeader.EndIndex, 2);
    form.show();
    SaveShot(form, QStringLiteral("WaterPrForm"));
    form.hide();

    // "印刷..." copies the ticks and builds the sheet in the preview.
    bool previewed = false;
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        previewed = true;
        // Rows 1 and 3 are ticked. The reading without a level counts too, since the tick alone is
        // copied.
        EXPECT_EQ(WaterRptModule::Table().FlaggedRowCount, 2);
        EXPECT_GE(preview.vsPrint->Document().PageCount(), 1);
        preview.reject();
    });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(form.isEnabled()) << "the dialog is usable again after the build";
}

TEST_F(WaterPrFormsTest, ThePrintSettingsCheckTheTextsAndNarrowThePeriod)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}, {1, 2.0}, {2, 3.0}, {3, 4.0}});
    WaterPrForm print(QStringLiteral("B-1"));
    OnNextModal<WaterDtPrForm>([&](WaterDtPrForm& form) {
        SaveShot(form, QStringLiteral("WaterDtPrForm"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷の設定 (孔内水位）"));
        EXPECT_TRUE(form.Option2[0]->isChecked());
        EXPECT_EQ(form.Option2[0]->text(), QStringLiteral("第 2 位"));
        EXPECT_FALSE(form.Option2[3]->isVisibleTo(&form));
        EXPECT_EQ(form.LabelDate[0]->text(), QStringLiteral("2024/04/01"));
        EXPECT_EQ(form.LabelDate[1]->text(), QStringLiteral("2024/04/04"));
        // 31 full-width characters take 62 half-width places, two over the limit of 60. The text
        // is checked when the focus leaves the box, hence the click into the next one.
        TypeInto(form.Text1, QString(31, QChar(0x5730)));
        ClickInto(form.Text2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)"));
        // The value lies within the range but has four decimals where three are allowed, so the
        // message speaks of precision.
        TypeInto(form.Text5, QStringLiteral("12.3456"));
        ClickInto(form.Text2);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1], QStringLiteral("値の精度が有効ではありません。\r入力範囲(-999.999～9999.999)"));
        TypeInto(form.Text5, QStringLiteral("12.5"));
        ClickInto(form.Text2);
        EXPECT_EQ(form.Text5->text().trimmed(), QStringLiteral("12.500"));
        EXPECT_TRUE(form.Text5->text().startsWith(u' ')) << "right-aligned behind blanks";
        // The labels are written directly, without the calendar. 04/02 to 04/03 covers the second
        // and third of the four daily readings, which become StartIndex 1 and EndIndex 2.
        form.LabelDate[0]->setText(QStringLiteral("2024/04/02"));
        form.LabelDate[1]->setText(QStringLiteral("2024/04/03"));
        // The first option stands for two decimals, so the second gives the 3 read back from
        // GetSheetDecimals.
        form.Option2[1]->click();
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    QTest::mouseClick(print.Command1, Qt::LeftButton);
    const WaterPrintHeaderRecord& h = PrintModule::WaterPrintHeader;
    EXPECT_EQ(h.StartIndex, 1);
    EXPECT_EQ(h.EndIndex, 2);
    EXPECT_DOUBLE_EQ(h.Hyoukou, 12.5);
    EXPECT_EQ(WaterRptModule::GetSheetDecimals(), 3);
    // The narrowed period reaches the grid of the dialog behind: the first and last rows lose
    // their ticks.
    EXPECT_EQ(Ticks(*print.vaSpread1), QStringList({"0", "1", "1", "0"}));
}

// A cancelled calendar leaves the period label as it was, an empty one too.
TEST_F(WaterPrFormsTest, ACancelledCalendarLeavesThePeriodLabel)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}, {3, 4.0}});
    WaterPrForm print(QStringLiteral("B-1"));
    bool reached = false;
    OnNextModal<WaterDtPrForm>([&](WaterDtPrForm& form) {
        reached = true;
        for (const QString& shown : {QString(), QStringLiteral("2024/04/02")}) {
            form.LabelDate[0]->setText(shown);
            bool calendar = false;
            // Registered anew in each round, because a handler serves one dialog. It may hold a
            // reference to the local flag, as the click below returns only after the calendar has
            // closed.
            OnModalOnceShown<DateForm>([&](DateForm& dates) {
                calendar = true;
                QTest::mouseClick(ButtonCaptioned(dates, QStringLiteral("キャンセル")), Qt::LeftButton);
            });
            QTest::mouseClick(form.CommandDate[0], Qt::LeftButton);
            EXPECT_TRUE(calendar);
            EXPECT_EQ(form.LabelDate[0]->text(), shown);
        }
        QTest::mouseClick(form.Command4, Qt::LeftButton);
    });
    QTest::mouseClick(print.Command1, Qt::LeftButton);
    EXPECT_TRUE(reached);
}

TEST_F(WaterPrFormsTest, TheChoiceFollowsTheGaugesInterval)
{
    struct Case {
        int16_t interval;
        bool month, yearTime, monthTime;
    };
    // Interval 0 allows neither the monthly report nor a specified time. Interval 1 allows the
    // month, but the specified time only for the year; interval 2 allows both.
    const Case cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const Case& c : cases) {
        // Each round adds "B-1" again, so the gauge of the round before must go, or the name would
        // stand for two gauges.
        ClearWater();
        AddWater(QStringLiteral("B-1"), {{0, 1.0}}, c.interval);
        WaterPrSelectForm form;
        // The name is set before Load, which takes no argument and needs it to find the gauge
        // whose interval decides the choices.
        form.fileName = QStringLiteral("B-1");
        form.Load();
        EXPECT_EQ(form.PrintTypeRadio[2]->isEnabled(), c.month) << c.interval;
        EXPECT_TRUE(form.PrintTypeRadio[0]->isChecked());
        EXPECT_FALSE(form.BaseRadio[0]->isEnabled()) << "no basis for the calculation sheet";
        EXPECT_FALSE(form.HourEdit->isEnabled());
        EXPECT_EQ(form.HourEdit->text(), QStringLiteral("12"));
        EXPECT_EQ(form.MinuteEdit->text(), QStringLiteral("00"));
        EXPECT_TRUE(form.HelpButton->isEnabled());
        form.PrintTypeRadio[1]->click();
        EXPECT_EQ(form.LabelChoiceGuide->text(), QStringLiteral("( 各日ごと )"));
        EXPECT_EQ(form.OutPutBaseFrame->title(), QStringLiteral("年報の出力基準"));
        EXPECT_EQ(form.BaseRadio[3]->isEnabled(), c.yearTime) << c.interval;
        // A click on a disabled radio button does nothing, so the monthly checks would then look
        // at the annual settings.
        if (c.month) {
            form.PrintTypeRadio[2]->click();
            EXPECT_EQ(form.BaseRadio[3]->isEnabled(), c.monthTime) << c.interval;
            // The form has not been shown yet, so isVisible would be false for every child.
            // isVisibleTo tells whether the box would show along with the form.
            EXPECT_FALSE(form.HourEdit->isVisibleTo(&form));
            EXPECT_TRUE(form.EveryHourLabel->isVisibleTo(&form));
        }
        form.OptionWaterAveCalc[1]->click();
        EXPECT_FALSE(form.HelpButton->isEnabled());
        if (c.interval == 2) {
            form.show();
            SaveShot(form, QStringLiteral("WaterPrSelectForm"));
        }
    }
}

TEST_F(WaterPrFormsTest, TheTimeBoxesStepWrapAndRefuse)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}}, 1);
    WaterPrSelectForm form;
    form.fileName = QStringLiteral("B-1");
    form.Load();
    // Shown this time, because the boxes must be able to take the keyboard focus.
    form.show();
    // The hour box opens only for a report with the specified-time basis; the calculation sheet
    // chosen at first has no basis.
    form.PrintTypeRadio[1]->click();
    form.BaseRadio[3]->click();
    ASSERT_TRUE(form.HourEdit->isEnabled());
    struct Step {
        QLineEdit* box;
        const char* before;
        QToolButton* button;
        const char* after;
    };
    // Hours run from 0 to 23 without a leading zero, minutes from 00 to 59 with two digits, so 5
    // steps up to "06". Both wrap at either end.
    const Step steps[] = {{form.HourEdit, "0", form.HourDown, "23"},   {form.HourEdit, "23", form.HourUp, "0"},
                          {form.HourEdit, "8", form.HourDown, "7"},    {form.MinuteEdit, "5", form.MinuteUp, "06"},
                          {form.MinuteEdit, "00", form.MinuteDown, "59"}, {form.MinuteEdit, "59", form.MinuteUp, "00"}};
    for (const Step& s : steps) {
        s.box->setText(QString::fromLatin1(s.before));
        s.button->click();
        EXPECT_EQ(s.box->text(), QString::fromLatin1(s.after)) << s.before;
    }
    TypeInto(form.HourEdit, QStringLiteral("24"));
    ClickInto(form.MinuteEdit);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("時は、0～23の範囲で入力してください。"));
    EXPECT_EQ(form.HourEdit->text(), QStringLiteral("24")) << "the text stays as typed";
    // The refused box takes the focus back, although the click went to the minutes.
    EXPECT_TRUE(form.HourEdit->hasFocus());
    // Halves go to even.
    for (const auto& [typed, hour] : {std::pair{"7.5", 8}, std::pair{"8.5", 8}, std::pair{"-0.4", 0}}) {
        // 7.5 and 8.5 both become 8. -0.4 rounds to 0 and is accepted, although it is negative as
        // typed.
        form.HourEdit->setText(QString::fromLatin1(typed));
        form.MinuteEdit->setText(QStringLiteral("30"));
        form.OptionWaterAveCalc[1]->click();
        form.OKButton->click();
        EXPECT_EQ(form.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(WaterYearRptModule::GetSpecifiedHour(), hour) << typed;
        EXPECT_EQ(WaterYearRptModule::GetSpecifiedMinute(), 30);
        EXPECT_EQ(WaterYearRptModule::GetReportBasis(), WaterReports::BasisSpecifiedTime);
        EXPECT_EQ(WaterYearRptModule::GetReportKind(), WaterReports::ReportYear);
        EXPECT_EQ(WaterReports::AverageMethod, WaterReports::AveragePlain);
        // OK has closed the dialog and left Accepted as its result. Both are undone, so that the
        // next value is judged by its own click.
        form.setResult(0);
        form.show();
    }
}

TEST_F(WaterPrFormsTest, OkWithTheCalculationSheetOpensItsDialog)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}, {1, 2.0}});
    bool reached = false;
    OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        // The click on OK returns before the dialog of the sheet is up, so there is still time to
        // register its handler.
        OnModalOnceShown<WaterPrForm>([&](WaterPrForm& form) {
            reached = true;
            EXPECT_EQ(form.fileName, QStringLiteral("B-1"));
            EXPECT_EQ(form.vaSpread1->MaxRows(), 2);
            QTest::mouseClick(form.Command3, Qt::LeftButton);
        });
    });
    // Returns only after both dialogs have closed, so the flag and the report kind can be read
    // straight away.
    WaterReports::ShowPrint(nullptr, QStringLiteral("B-1"), 0);
    EXPECT_TRUE(reached);
    EXPECT_EQ(WaterYearRptModule::GetReportKind(), WaterReports::ReportCalcSheet);

    // Guide window: a picture and no title text.
    WaterPrSelectForm chooser;
    chooser.fileName = QStringLiteral("B-1");
    chooser.Load();
    // The help button can be clicked because the fixture starts with the time-weighted average;
    // the plain one disables it.
    OnNextModal<GuideForm1>([](GuideForm1& guide) {
        EXPECT_EQ(guide.windowTitle(), QStringLiteral(" "));
        SaveShot(guide, QStringLiteral("GuideForm1"));
        QTest::mouseClick(guide.CommandClose, Qt::LeftButton);
    });
    QTest::mouseClick(chooser.HelpButton, Qt::LeftButton);
}

} // namespace

// The print dialogs and settings dialogs of the time-series sheets, driven as
// a user drives them.

#include "TsSheetFixture.h"

#include "PageTexts.h"
#include "WindowDriving.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "reports/timeseries/TsDtPrForm.h"
#include "reports/timeseries/TsPrForm.h"
#include "reports/timeseries/TsReports.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Works the print dialogs of the time-series sheets, and the settings dialog behind their
// Command1, with clicks, typed texts and grid edits. Gauges are added before Open, since the
// dialog fills its grid and the print header of its kind when it is created. Results are read from
// the grid's ticks and locks, the global PrintModule headers, the preview and the recorded
// workbook. TsDtPrFormTest adds a ready print dialog over five readings, FlowMeterPrFormTest a
// flow meter gauge. A handler for a modal window is queued before the click that opens it, because
// that click returns only after the window has closed.
class TsPrFormTest : public TsSheetFixture {
protected:
    void SetUp() override
    {
        TsSheetFixture::SetUp();
        TsReports::RegisterPageBuilders();
        // A global hook, emptied again in TearDown so that it does not carry over into tests of
        // other fixtures.
        PrintModule::DateGridOfKind = TsPrForm::DateGridOfKind;
    }
    void TearDown() override
    {
        PrintModule::DateGridOfKind = {};
        TsSheetFixture::TearDown();
    }

    // The ticks are texts in column 1, "1" for ticked and "0" for not. Rows count from 1.
    static QString Tick(SpreadGrid& grid, int row)
    {
        QString text;
        grid.GetText(1, row, text);
        return text;
    }
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            ticks << Tick(grid, r);
        return ticks;
    }
    static bool Locked(SpreadGrid& grid, int row)
    {
        // Lock reports on the current cell, so the cell is chosen first; the grid's current cell
        // stays there afterwards.
        grid.SetCol(1);
        grid.SetRow(row);
        return grid.Lock();
    }
    // Emits the grid's own signal for column 1 of header row 0, so the dialog need not be shown
    // and no mouse position is needed.
    static void ClickHeader(SpreadGrid& grid) { emit grid.Click(1, 0); }

    std::unique_ptr<TsPrForm> Open(int16_t kind, const QString& name)
    {
        const TsPrKind* description = TsPrForm::KindOf(kind);
        EXPECT_NE(description, nullptr);
        // The dialog is created but not shown. Tests that want a picture call show, and those that
        // print run it through ExecWith.
        return std::make_unique<TsPrForm>(*description, name);
    }
};

TEST_F(TsPrFormTest, UndatedReadingsAreNeverTickedByTheDialog)
{
    OtherGaugeRecord& gauge = AddOther(QStringLiteral("O-1"), {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
    // Points[1] is grid row 2. The date is removed before Open, as the ticks are first set while
    // the dialog opens.
    gauge.Points[1].date = NoDate;
    gauge.ValueName = QStringLiteral("水圧");
    gauge.Header.DecimalDigits = 2;
    auto form = Open(KindOther, QStringLiteral("O-1"));
    SpreadGrid& grid = *form->vaSpread1;
    QString text;
    grid.GetText(2, 2, text);
    EXPECT_EQ(text, QStringLiteral("(日付なし)"));
    grid.GetText(3, 1, text);
    EXPECT_EQ(text, QStringLiteral("1.00")) << "the grid shows the instrument's decimals";
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1", "1"}));
    EXPECT_FALSE(Locked(grid, 1)) << "other series: every tick can be clicked";
    // Header cell after opening: unticks all; again: ticks the dated rows.
    ClickHeader(grid);
    // Opening leaves the dated rows ticked, so the first header click has to be the one that
    // clears.
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0", "0"}));
    ClickHeader(grid);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1", "1"}));
    QTest::mouseClick(form->CommandCheckOff, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0", "0"}));
    // The toggle takes the button into account: the last header click ticked the rows, yet after
    // 全OFF the next one ticks again instead of clearing.
    ClickHeader(grid);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1", "1"}));
    grid.SetText(1, 2, QStringLiteral("1"));
    QTest::mouseClick(form->CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Tick(grid, 2), QStringLiteral("1")) << "全ON leaves a hand-ticked undated row as it is";
    // The title word is taken from the gauge's ValueName on opening, without a visit to the
    // settings.
    EXPECT_EQ(PrintModule::OtherPrintHeader.TitleWord, QStringLiteral("水圧"));
    // The printed decimals are a setting of their own: they stay at 1 while the grid shows the
    // gauge's 2.
    EXPECT_EQ(OtherRptModule::GetDecimals(), 1);
    form->show();
    SaveShot(*form, QStringLiteral("TsPrFormOther"));
}

TEST_F(TsPrFormTest, DifferenceReadingsLockTheTicksOfTiltmeters)
{
    for (int16_t mode : {0, 1}) {
        // Records and names are emptied together, so the second pass finds one "T-1", the one with
        // the new mode.
        TiltGauges.clear();
        OpenGenba.NameList[KindTilt].clear();
        AddTilt(QStringLiteral("T-1"), {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}}, mode);
        auto form = Open(KindTilt, QStringLiteral("T-1"));
        // Mode 0 locks the ticks and mode 1 leaves them free. The lock stops a click into the
        // cell, while 全OFF writes the cell from the program and still works.
        EXPECT_EQ(Locked(*form->vaSpread1, 2), mode == 0) << mode;
        QTest::mouseClick(form->CommandCheckOff, Qt::LeftButton);
        EXPECT_EQ(Ticks(*form->vaSpread1), QStringList({"0", "0", "0"})) << "全OFF works on locked ticks";
        if (mode == 0) {
            form->show();
            SaveShot(*form, QStringLiteral("TsPrFormTilt"));
        }
    }
}

TEST_F(TsPrFormTest, WithoutReadingsTheDialogOffersWhatStillWorks)
{
    AddOther(QStringLiteral("O-1"), {});
    AddGps(QStringLiteral("G-1"), {});
    auto other = Open(KindOther, QStringLiteral("O-1"));
    // The kinds differ here: without readings the other series lose Excel output, while the GPS
    // dialog keeps it and loses only settings and print among the three buttons checked.
    EXPECT_FALSE(other->Command2->isEnabled());
    EXPECT_FALSE(other->ExcelButton->isEnabled());
    EXPECT_FALSE(other->CommandCheckOn->isEnabled());
    EXPECT_EQ(PrintModule::OtherPrintHeader.StartIndex, -1);
    auto gps = Open(KindGps, QStringLiteral("G-1"));
    EXPECT_FALSE(gps->Command1->isEnabled());
    EXPECT_FALSE(gps->Command2->isEnabled());
    EXPECT_TRUE(gps->ExcelButton->isEnabled());
    // The output still makes one sheet, with no column filled.
    QTest::mouseClick(gps->ExcelButton, Qt::LeftButton);
    ASSERT_EQ(xls.sheets.size(), 1u) << "the header block alone";
    EXPECT_TRUE(xls.sheets[0].columns.empty());
}

TEST_F(TsPrFormTest, TooManyTickedRowsAreRefused)
{
    std::vector<std::tuple<double, double, double>> readings(33001, {0, 1, 1});
    // Hourly steps give each reading its own date, so no row is undated and opening ticks all
    // 33001 of them.
    for (size_t i = 0; i < readings.size(); ++i)
        std::get<0>(readings[i]) = double(i) / 24;
    AddTilt(QStringLiteral("T-1"), readings, 1).InpType = 1;
    auto form = Open(KindTilt, QStringLiteral("T-1"));
    // No handler waits for a preview, as the refusal has to come before one opens.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。"));
    // Excel output makes the same check for itself: a second message appears and no sheet is
    // begun.
    QTest::mouseClick(form->ExcelButton, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(xls.sheets.empty());
}

TEST_F(TsPrFormTest, PrintBuildsWithTheDialogDisabledAndShowsThePreview)
{
    AddTilt(QStringLiteral("T-1"), {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}}, 1);
    auto form = Open(KindTilt, QStringLiteral("T-1"));
    bool disabledWhileBuilding = false;
    // Takes the place of the builder that SetUp registered under this name. The wrapper notes the
    // owner's state and then calls the real builder, so a normal page still results. It refers to
    // locals of this test; the next SetUp registers the usual builders again.
    PrintModule::RegisterPageBuilder(QStringLiteral("地盤傾斜計計算書"),
                                     [&](PrintDocument& doc, const int16_t& left, const int16_t& top, QWidget* owner) {
                                         disabledWhileBuilding = owner == form.get() && !owner->isEnabled();
                                         TiltRptModule::BuildCalcSheet(doc, left, top, owner);
                                     });
    int pages = 0;
    bool enabledAgain = false;
    ExecWith(*form, [&] {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            // Read while the preview is up. A modal window blocks input to the dialog but does not
            // change isEnabled, so this shows that the dialog itself was enabled again before the
            // preview.
            enabledAgain = form->isEnabled();
            preview.reject();
        });
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        EXPECT_TRUE(form->isVisible()) << "the dialog stays for another output";
        // Closes the print dialog so that ExecWith can return; the preview has already been closed
        // by its own handler.
        form->reject();
    });
    EXPECT_TRUE(disabledWhileBuilding);
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(pages, 1);
}

TEST_F(TsPrFormTest, ExcelOutputWaitsForTheWorkbookWriter)
{
    AddAnchor(QStringLiteral("A-1"), {{0, 12.5}, {1, 13.5}});
    auto form = Open(KindAnchorLdm, QStringLiteral("A-1"));
    // An empty factory means that no writer is available. The dialog must answer with a message
    // and remain usable for the outputs below.
    TsXlsWriter::Create = {};
    QTest::mouseClick(form->ExcelButton, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Excel出力はまだ利用できません。"));
    // The recorder writes into the fixture's xls, so the sheets can be checked after the writer
    // itself is gone.
    TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    form->vaSpread1->SetText(1, 1, QStringLiteral("0"));
    QTest::mouseClick(form->ExcelButton, Qt::LeftButton);
    ASSERT_EQ(xls.sheets.size(), 1u);
    // With row 1 unticked, 12.5 is left out and 13.5 moves up to the first place. The place behind
    // it is written as an empty text.
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strvalue")].mid(0, 2), QStringList({"13.500", ""}));
    // A second output takes the ticks as they are now.
    xls = {};
    QTest::mouseClick(form->CommandCheckOn, Qt::LeftButton);
    QTest::mouseClick(form->ExcelButton, Qt::LeftButton);
    EXPECT_EQ(xls.sheets.at(0).columns[QStringLiteral("strvalue")].mid(0, 2), QStringList({"12.500", "13.500"}));
}

class TsDtPrFormTest : public TsPrFormTest {
protected:
    void SetUp() override
    {
        // The base set-up installs the page builders and the grid hook, which have to be there
        // before the print dialog is opened below.
        TsPrFormTest::SetUp();
        OtherGaugeRecord& gauge =
            AddOther(QStringLiteral("O-1"), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}, 1);
        // Index 2, grid row 3, loses its date before Open. It lies in the middle, so a period
        // around it shows how an undated reading inside the range is treated.
        gauge.Points[2].date = NoDate;
        print = Open(KindOther, QStringLiteral("O-1"));
    }
    void TearDown() override
    {
        // The dialog goes first, while the hook and the fixture's data are still in place.
        print.reset();
        TsPrFormTest::TearDown();
    }
    // The settings dialog as "印刷の設定..." opens it; `user` acts in it.
    void Settings(const std::function<void(TsDtPrForm&)>& user)
    {
        // The callback is copied into the handler. The click below returns once the settings are
        // closed, so callers can check the stored header straight after this method.
        OnNextModal<TsDtPrForm>([user](TsDtPrForm& form) { user(form); });
        QTest::mouseClick(print->Command1, Qt::LeftButton);
    }
    static QString DateLabel(double day)
    {
        // Fractions give times between the daily readings: 3.5 lies half a day after the fourth
        // one.
        const double date = ChartRecordingView::Day0 + day;
        return TypeModule::FormatDateOrBlank(date, NoDate, 1) + u' ' + TypeModule::FormatDateOrBlank(date, NoDate, 60);
    }
    std::unique_ptr<TsPrForm> print;
};

TEST_F(TsDtPrFormTest, TextsAreCheckedOnLeavingAndAgainOnOk)
{
    Settings([&](TsDtPrForm& form) {
        SaveShot(form, QStringLiteral("TsDtPrFormOther"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷の設定 (その他時系列)"));
        EXPECT_EQ(form.LabelDate[0]->text(), DateLabel(0));
        // Length counts in half-width units, two for a full-width character: 31 of them make 62
        // and exceed 60.
        TypeInto(form.Text1, QString(31, QChar(0x5730)));
        ClickInto(form.Text2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)"));
        // The refused text is replaced by the one that was there before.
        EXPECT_EQ(form.Text1->text(), QStringLiteral("赤倉地区"));
        TypeInto(form.Text1, QString(30, QChar(0x5730)));
        ClickInto(form.Text2);
        EXPECT_EQ(messages.size(), 1) << "30 full-width characters are 60 bytes";
        // A text set without leaving its box is checked again by OK.
        form.Text3->setText(QString(26, QChar(0x5730)));
        // setText does not move the focus, so the check on leaving has not run for Text3. Its
        // limit is 50, and 26 full-width characters make 52.
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角50文字)"));
        EXPECT_TRUE(form.isVisible());
        // Leaves by cancel although Text1 now holds an accepted new text, so the check below can
        // tell whether anything was written.
        form.reject();
    });
    EXPECT_EQ(PrintModule::OtherPrintHeader.GenbaName, QStringLiteral("赤倉地区")) << "cancel writes nothing";
}

TEST_F(TsDtPrFormTest, ElevationChecks)
{
    Settings([&](TsDtPrForm& form) {
        // For a refused text only the message is compared; shown counts for the accepted ones.
        struct Case {
            const char* typed;
            const char16_t* message;
            const char* shown;
        };
        // What counts is the value, not the digits typed: "1.2340" fits three decimals and is
        // shown as 1.234, while "1.2345" needs a fourth and is refused.
        const Case cases[] = {
            {"10000", u"値が有効範囲にありません。\r入力範囲(-999.999～9999.999)", ""},
            {"1.2345", u"値の精度が有効ではありません。\r入力範囲(-999.999～9999.999)", ""},
            {"abc", u"値が有効ではありません。\r入力範囲(-999.999～9999.999)", ""},
            {"1.2340", nullptr, "1.234"},
            {"9999.999", nullptr, "9999.999"},
            {"", nullptr, ""},
        };
        for (const Case& c : cases) {
            messages.clear();
            TypeInto(form.Text5, QString::fromLatin1(c.typed));
            ClickInto(form.Text2);
            if (c.message) {
                ASSERT_EQ(messages.size(), 1) << c.typed;
                EXPECT_EQ(messages[0], QString::fromUtf16(c.message)) << c.typed;
            } else {
                EXPECT_TRUE(messages.isEmpty()) << c.typed;
                // The box pads the number with spaces to align it, so they are trimmed before
                // comparing.
                EXPECT_EQ(form.Text5->text().trimmed(), QString::fromLatin1(c.shown)) << c.typed;
            }
        }
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    // The last case leaves the box empty, and OK stores that as MissingValue.
    EXPECT_EQ(PrintModule::OtherPrintHeader.Hyoukou, MissingValue);
}

TEST_F(TsDtPrFormTest, OkNarrowsThePeriodAndTicksItInThePrintDialog)
{
    Settings([&](TsDtPrForm& form) {
        // In the right order, but no reading lies between day 3.5 and day 3.7, so the period is
        // refused.
        form.LabelDate[0]->setText(DateLabel(3.5));
        form.LabelDate[1]->setText(DateLabel(3.7));
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("設定期間が不正です。"));
        // Covers days 1 to 3, that is indexes 1 to 3 with the undated reading at index 2 among
        // them.
        form.LabelDate[0]->setText(DateLabel(0.5));
        form.LabelDate[1]->setText(DateLabel(3.5));
        // Option2[3] is the choice of four decimals; Option1[1] ends up as ChangeMode 1 in the
        // header.
        form.Option2[3]->click();
        form.Option1[1]->click();
        TypeInto(form.Text9, QStringLiteral("Suiatsu"));
        // Leaving Text9 runs its check before OK is pressed.
        ClickInto(form.Text2);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    const PrintHeader& h = PrintModule::OtherPrintHeader;
    // The header keeps indexes from 0: day 0.5 moves up to the reading of day 1, day 3.5 down to
    // that of day 3.
    EXPECT_EQ(h.StartIndex, 1);
    EXPECT_EQ(h.EndIndex, 3);
    EXPECT_EQ(h.ChangeMode, 1);
    EXPECT_EQ(h.TitleWord, QStringLiteral("Suiatsu"));
    EXPECT_EQ(OtherRptModule::GetDecimals(), 4);
    SpreadGrid& grid = *print->vaSpread1;
    // Rows 1 and 5 fall outside the period and are cleared, rows 2 and 4 are ticked, and row 3 is
    // left at "0".
    EXPECT_EQ(Ticks(grid), QStringList({"0", "1", "0", "1", "0"})) << "the undated reading keeps its tick";
    EXPECT_TRUE(Locked(grid, 1));
    EXPECT_FALSE(Locked(grid, 2));
    // After the settings, 全ON ticks only the dated rows of the period.
    QTest::mouseClick(print->CommandCheckOff, Qt::LeftButton);
    QTest::mouseClick(print->CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "1", "0", "1", "0"}));
    // Opening again shows the stored decimals.
    Settings([&](TsDtPrForm& form) {
        // The choice is restored from the header: four decimals select Option2[3].
        EXPECT_TRUE(form.Option2[3]->isChecked());
        form.reject();
    });
}

TEST_F(TsDtPrFormTest, TheOtherKindsShowTheirOwnFields)
{
    // One reading for each gauge is enough, but there has to be one: the GPS dialog disables
    // Command1, which the loop clicks, when it has none.
    AddGps(QStringLiteral("G-1"), {{0, 1, 2, 3}}, 1);
    AddClino(QStringLiteral("C-1"), {{0, 1, 2, 3}});
    AddAnchor(QStringLiteral("A-1"), {{0, 1}});
    // The three flags say whether Text9, FrameOutput and Command5 are to be seen for the kind.
    // decimals is the number preset on opening, so 3 expects Option2[2] to be checked.
    struct Case {
        int16_t kind;
        const char* name;
        const char16_t* title;
        bool titleWord, frame, help;
        int decimals;
    };
    const Case cases[] = {
        {KindGps, "G-1", u"印刷の設定 (ＧＰＳ)", true, false, true, 3},
        {KindClinoPole, "C-1", u"印刷の設定 (クリノポールデータ一覧表)", false, false, false, 3},
        {KindAnchorLdm, "A-1", u"印刷の設定 (アンカー荷重計データ一覧表)", false, false, false, 3},
    };
    for (const Case& c : cases) {
        auto form = Open(c.kind, QString::fromLatin1(c.name));
        // The handler refers to c, which is still valid because the click further down ends only
        // after the settings are closed.
        OnNextModal<TsDtPrForm>([&](TsDtPrForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf16(c.title));
            // isVisible is true only while the window around the widget is shown as well, so these
            // checks have to run inside the handler.
            EXPECT_EQ(dialog.Text9->isVisible(), c.titleWord) << c.name;
            EXPECT_EQ(dialog.FrameOutput->isVisible(), c.frame) << c.name;
            EXPECT_EQ(dialog.Command5->isVisible(), c.help) << c.name;
            EXPECT_FALSE(dialog.Option2[3]->isVisible()) << c.name;
            EXPECT_TRUE(dialog.Option2[size_t(c.decimals - 1)]->isChecked()) << c.name;
            SaveShot(dialog, QStringLiteral("TsDtPrForm_%1").arg(QLatin1String(c.name)));
            // OK with nothing changed must be accepted for these kinds too, otherwise the dialog
            // would stay open and the click would not return.
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        form->show();
        SaveShot(*form, QStringLiteral("TsPrForm_%1").arg(QLatin1String(c.name)));
    }
}

// The flow meter data list's print dialog and its settings.
class FlowMeterPrFormTest : public TsPrFormTest {
protected:
    void SetUp() override
    {
        // The base fixture sets up the hook and the page builders; only the flow meter's own
        // global state is reset here.
        TsPrFormTest::SetUp();
        FlowMeterModule::ClearFlowMeterTable();
        // Dialogs write into this global header, so without a reset a test could pass on values
        // left by the one before.
        PrintModule::FlowMeterPrintHeader = FlowMeterPrintSettings{};
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the flow meter data first, then the base fixture.
        FlowMeterModule::ClearFlowMeterTable();
        TsPrFormTest::TearDown();
    }

    // "F-1", hourly readings 0..n-1 hours from the first day, flow 10 + i.
    static FlowMeterGaugeRecord& Flow(int n, int16_t interval = 1)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1"));
        // Gauges live in a global table and are reached by index. The returned reference ends with
        // ClearFlowMeterTable.
        FlowMeterGaugeRecord& gauge = FlowMeterModule::FlowMeterTable[size_t(index)];
        gauge.Loaded = true;
        gauge.InputInterval = interval;
        gauge.Header.FlowMeterUnit = QStringLiteral("m3/min");
        gauge.Header.Position.Elevation = 150.25;
        FlowMeterModule::ResizeFlowMeterPoints(gauge, n);
        // Writes into existing points, hence the resize before it. Flow(4) gives 10.0, 11.0, 12.0
        // and 13.0, one hour apart.
        for (int i = 0; i < n; ++i)
            gauge.Points[size_t(i)] = {Hour(i), 10.0 + i, QString()};
        return gauge;
    }
    // Dates count in days, so one hour is 1/24 and Hour(12) is Day0 + 0.5.
    static double Hour(double h) { return ChartRecordingView::Day0 + h / 24.0; }
    static QString Label(double h)
    {
        return TypeModule::FormatDateOrBlank(Hour(h), NoDate, 1) + u' ' + TypeModule::FormatDateOrBlank(Hour(h), NoDate, 60);
    }
    // Hides the base Open, which takes kind and name, and so has to call it with its class name.
    std::unique_ptr<TsPrForm> Open() { return TsPrFormTest::Open(KindFlowMeter, QStringLiteral("F-1")); }
    static QString Cell(SpreadGrid& grid, int col, int row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
    // "印刷の設定..." of the open dialog; `user` acts in the settings.
    void Settings(TsPrForm& print, const std::function<void(TsDtPrForm&)>& user)
    {
        // Has to be in place before the click, as the settings dialog takes over until it is
        // closed.
        OnNextModal<TsDtPrForm>([user](TsDtPrForm& form) { user(form); });
        QTest::mouseClick(print.Command1, Qt::LeftButton);
    }
};

TEST_F(FlowMeterPrFormTest, UndatedReadingsAreNeverTickedByAllOn)
{
    // Points[2] is the third of four readings and shows in grid row 3. It is changed before Open
    // reads the gauge.
    Flow(4).Points[2].date = NoDate;
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("流量計データ一覧表の印刷"));
    SpreadGrid& grid = *form->vaSpread1;
    EXPECT_EQ(Cell(grid, 2, 2), Label(1)) << "hourly readings show the time with seconds";
    EXPECT_EQ(Cell(grid, 2, 3), QStringLiteral("(日付なし)"));
    EXPECT_EQ(Cell(grid, 3, 1), QStringLiteral("10.000")) << "three decimals in the grid";
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "0", "1"}));
    QTest::mouseClick(form->CommandCheckOff, Qt::LeftButton);
    QTest::mouseClick(form->CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "0", "1"}));
    // The pair of clicks goes once through the toggle and ends ticked again, which must leave the
    // undated row alone.
    emit grid.Click(1, 0);
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "0", "1"})) << "the header toggle ticks dated rows only";
    // Ticks the undated row as a user would. 全ON passes over such rows, so it neither sets nor
    // clears this tick.
    grid.SetText(1, 3, QStringLiteral("1"));
    QTest::mouseClick(form->CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid).value(2), QStringLiteral("1")) << "a hand tick stays";
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    EXPECT_EQ(s.FlowUnit, QStringLiteral("m3/min"));
    EXPECT_EQ(s.Hyoukou, 150.25);
    EXPECT_EQ(s.GenbaName, QStringLiteral("赤倉地区"));
    // Counts the undated reading as well: four points, of which three are ticked.
    EXPECT_EQ(s.DateCount, 4);
    EXPECT_EQ(FlowMeterPrtModule::GetDecimalDigits(), 3);
    form->show();
    SaveShot(*form, QStringLiteral("FlowMeterPrForm"));
}

TEST_F(FlowMeterPrFormTest, WithoutReadingsNothingCanBeOutput)
{
    Flow(0);
    auto form = Open();
    // Unlike the GPS dialog, this one also disables Excel output when there are no readings.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Command1, form->Command2, form->ExcelButton,
                                                      form->CommandCheckOn, form->CommandCheckOff, form->vaSpread1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(PrintModule::FlowMeterPrintHeader.StartIndex, -1);
    EXPECT_EQ(form->vaSpread1->MaxRows(), 0);
}

TEST_F(FlowMeterPrFormTest, ThePeriodMustHoldReadings)
{
    Flow(5);
    auto print = Open();
    Settings(*print, [&](TsDtPrForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷の設定 (流量計データ一覧表)"));
        EXPECT_EQ(form.LabelDate[0]->text(), Label(0));
        EXPECT_EQ(form.LabelDate[1]->text(), Label(4));
        SaveShot(form, QStringLiteral("FlowMeterDtPrForm"));
        struct Case {
            double start, end;
        };
        // After the last reading; before the first; the end before the start.
        for (const Case c : {Case{4.5, 6}, {-3, -0.5}, {3, 1}}) {
            // Emptied for each case, so the count of 1 below belongs to this click alone.
            messages.clear();
            form.LabelDate[0]->setText(Label(c.start));
            form.LabelDate[1]->setText(Label(c.end));
            QTest::mouseClick(form.Command3, Qt::LeftButton);
            ASSERT_EQ(messages.size(), 1) << c.start;
            EXPECT_EQ(messages[0], QStringLiteral("設定期間が不正です。")) << c.start;
            EXPECT_TRUE(form.isVisible());
        }
        // Between readings: from the later one to the earlier one.
        form.LabelDate[0]->setText(Label(0.5));
        form.LabelDate[1]->setText(Label(3.5));
        // Selects two decimals, as Option2 counts from 0; before this the dialog starts with
        // three.
        form.Option2[1]->click();
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    // Start and end are fitted to readings inside the period: 0.5 becomes index 1 and 3.5 becomes
    // index 3.
    EXPECT_EQ(s.StartIndex, 1);
    EXPECT_EQ(s.EndIndex, 3);
    EXPECT_EQ(FlowMeterPrtModule::GetDecimalDigits(), 2);
    SpreadGrid& grid = *print->vaSpread1;
    EXPECT_EQ(Ticks(grid), QStringList({"0", "1", "1", "1", "0"}));
    // Grid row 1 is index 0, just before the period, and row 2 is index 1, its first reading.
    EXPECT_TRUE(Locked(grid, 1));
    EXPECT_FALSE(Locked(grid, 2));
    // The printed list follows: three rows of two decimals.
    int pages = 0;
    QStringList texts;
    // print->reject comes last, since ExecWith keeps the dialog running until it is closed.
    ExecWith(*print, [&] {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            // The texts are copied while the preview is open, as its document is not used after
            // the preview is closed.
            texts = TextsOn(preview.vsPrint->Document(), 1);
            preview.reject();
        });
        QTest::mouseClick(print->Command2, Qt::LeftButton);
        print->reject();
    });
    EXPECT_EQ(pages, 1);
    // Flow is 10 + index, so the period prints 11, 12 and 13. The space in front is part of the
    // printed text, and contains looks for exact entries.
    EXPECT_TRUE(texts.contains(QStringLiteral(" 11.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 13.00")));
    EXPECT_FALSE(texts.contains(QStringLiteral(" 10.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(m3/min)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("    150.250")));
}

TEST_F(FlowMeterPrFormTest, HeadTextsAndElevationAreChecked)
{
    Flow(3);
    auto print = Open();
    Settings(*print, [&](TsDtPrForm& form) {
        struct Case {
            QLineEdit* box;
            QString typed;
            const char16_t* message; // none: taken
        };
        const Case cases[] = {
            {form.Text1, QString(60, u'a'), nullptr},
            {form.Text1, QString(61, u'a'), u"値が有効範囲にありません。\r入力範囲(半角60文字)"},
            {form.Text5, QStringLiteral("9999.999"), nullptr},
            {form.Text5, QStringLiteral("-999.999"), nullptr},
            {form.Text5, QStringLiteral("10000"), u"値が有効範囲にありません。\r入力範囲(-999.999～9999.999)"},
            {form.Text5, QStringLiteral("1.2345"), u"値の精度が有効ではありません。\r入力範囲(-999.999～9999.999)"},
            {form.Text5, QStringLiteral("abc"), u"値が有効ではありません。\r入力範囲(-999.999～9999.999)"},
            {form.Text5, QString(), nullptr},
        };
        for (const Case& c : cases) {
            messages.clear();
            // Each case starts from what the one before left: when "10000" is refused, the box
            // must show -999.999 as it was formatted after being accepted.
            const QString before = c.box->text();
            TypeInto(c.box, c.typed);
            // The click takes the focus away from the typed box, which starts its check; Text2
            // itself is not among the tested boxes.
            ClickInto(form.Text2);
            if (c.message) {
                ASSERT_EQ(messages.size(), 1) << c.typed.toStdString();
                EXPECT_EQ(messages[0], QString::fromUtf16(c.message)) << c.typed.toStdString();
                EXPECT_EQ(c.box->text(), before) << "the last accepted text comes back";
            } else {
                EXPECT_TRUE(messages.isEmpty()) << c.typed.toStdString();
                // The elevation shows aligned, its sign in a column of its own.
                EXPECT_EQ(c.box->text().remove(u' '), c.typed) << c.typed.toStdString();
            }
        }
        // Stores what the last accepted cases left: 60 letters in Text1 and an empty elevation.
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    EXPECT_EQ(s.GenbaName, QString(60, u'a'));
    EXPECT_EQ(s.Hyoukou, MissingValue) << "an empty elevation prints blank";
}

} // namespace

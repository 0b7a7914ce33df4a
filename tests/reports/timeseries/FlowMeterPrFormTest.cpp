// The flow meter data list's print dialog and its settings, driven as a user
// drives them.

#include "TsSheetFixture.h"

#include "PageTexts.h"
#include "WindowDriving.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/TsDtPrForm.h"
#include "reports/timeseries/TsPrForm.h"
#include "reports/timeseries/TsReports.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the print dialog of the flow meter gauge "F-1" and the settings dialog behind its
// Command1 by clicks, typed texts and grid edits. A test fills FlowMeterTable through Flow first
// and calls Open after that, as opening the dialog already copies values of the gauge into the
// global PrintModule::FlowMeterPrintHeader. Settings then needs the open dialog, since it queues
// the user's steps and clicks Command1. What OK accepts shows up in that header, in the ticks and
// locks of the print dialog's grid, and on the printed page.
class FlowMeterPrFormTest : public TsSheetFixture {
protected:
    void SetUp() override
    {
        TsSheetFixture::SetUp();
        FlowMeterModule::ClearFlowMeterTable();
        // The header is global and outlives a dialog, so a fresh one keeps a StartIndex or Hyoukou
        // left by one test from meeting the expectations of the next.
        PrintModule::FlowMeterPrintHeader = FlowMeterPrintSettings{};
        TsReports::RegisterPageBuilders();
        PrintModule::DateGridOfKind = TsPrForm::DateGridOfKind;
    }
    void TearDown() override
    {
        PrintModule::DateGridOfKind = {};
        FlowMeterModule::ClearFlowMeterTable();
        TsSheetFixture::TearDown();
    }

    // "F-1", hourly readings 0..n-1 hours from the first day, flow 10 + i.
    static FlowMeterGaugeRecord& Flow(int n, int16_t interval = 1)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1"));
        // The reference returned at the end points into the global table, so it must not be used
        // after ClearFlowMeterTable.
        FlowMeterGaugeRecord& gauge = FlowMeterModule::FlowMeterTable[size_t(index)];
        gauge.Loaded = true;
        gauge.InputInterval = interval;
        gauge.Header.FlowMeterUnit = QStringLiteral("m3/min");
        gauge.Header.Position.Elevation = 150.25;
        FlowMeterModule::ResizeFlowMeterPoints(gauge, n);
        // The loop indexes Points directly, so the resize has to come first. For n = 5 the
        // readings are 10.0 to 14.0 at hours 0 to 4.
        for (int i = 0; i < n; ++i)
            gauge.Points[size_t(i)] = {Hour(i), 10.0 + i, QString()};
        return gauge;
    }
    static double Hour(double h) { return ChartRecordingView::Day0 + h / 24.0; }
    static QString Label(double h)
    {
        // Serves both ways: as the text expected in the grid and the settings, and as the text the
        // tests put into LabelDate.
        return TypeModule::FormatDateOrBlank(Hour(h), NoDate, 1) + u' ' + TypeModule::FormatDateOrBlank(Hour(h), NoDate, 60);
    }
    std::unique_ptr<TsPrForm> Open()
    {
        const TsPrKind* kind = TsPrForm::KindOf(KindFlowMeter);
        EXPECT_NE(kind, nullptr);
        return std::make_unique<TsPrForm>(*kind, QStringLiteral("F-1"));
    }
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        // Data rows count from 1, so grid row r shows Points[r - 1]; the list returned here counts
        // from 0 again.
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QString text;
            grid.GetText(1, r, text);
            ticks << text;
        }
        return ticks;
    }
    static QString Cell(SpreadGrid& grid, int col, int row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
    static bool Locked(SpreadGrid& grid, int row)
    {
        // Lock answers for the current cell, so column and row are set first. This moves the
        // grid's current cell.
        grid.SetCol(1);
        grid.SetRow(row);
        return grid.Lock();
    }
    // "印刷の設定..." of the open dialog; `user` acts in the settings.
    void Settings(TsPrForm& print, const std::function<void(TsDtPrForm&)>& user)
    {
        // Queued before the click, because the click opens a modal dialog and does not return
        // until that is closed. Checks after Settings therefore see what OK has stored.
        OnNextModal<TsDtPrForm>([user](TsDtPrForm& form) { user(form); });
        QTest::mouseClick(print.Command1, Qt::LeftButton);
    }
};

TEST_F(FlowMeterPrFormTest, UndatedReadingsAreNeverTickedByAllOn)
{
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
    // Column 1 of row 0 is the header cell. It toggles, so two clicks bring the ticks back, and
    // the undated third row must not gain one on the way.
    emit grid.Click(1, 0);
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "0", "1"})) << "the header toggle ticks dated rows only";
    grid.SetText(1, 3, QStringLiteral("1"));
    QTest::mouseClick(form->CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid).value(2), QStringLiteral("1")) << "a hand tick stays";
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    // No settings dialog was opened here: opening the print dialog alone fills the header.
    // DateCount is 4, so the undated reading is counted too.
    EXPECT_EQ(s.FlowUnit, QStringLiteral("m3/min"));
    EXPECT_EQ(s.Hyoukou, 150.25);
    EXPECT_EQ(s.GenbaName, QStringLiteral("赤倉地区"));
    EXPECT_EQ(s.DateCount, 4);
    EXPECT_EQ(FlowMeterPrtModule::GetDecimalDigits(), 3);
    form->show();
    SaveShot(*form, QStringLiteral("FlowMeterPrForm"));
}

TEST_F(FlowMeterPrFormTest, WithoutReadingsNothingCanBeOutput)
{
    Flow(0);
    auto form = Open();
    for (QWidget* w : std::initializer_list<QWidget*>{form->Command1, form->Command2, form->ExcelButton,
                                                      form->CommandCheckOn, form->CommandCheckOff, form->vaSpread1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // An index of -1 stands for "no reading", as 0 would already name the first one.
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
        // Option2[i] stands for i + 1 decimals, so this picks two.
        form.Option2[1]->click();
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    // The bounds move inwards to the nearest readings: 0.5 goes up to hour 1 (index 1), 3.5 goes
    // down to hour 3 (index 3).
    EXPECT_EQ(s.StartIndex, 1);
    EXPECT_EQ(s.EndIndex, 3);
    EXPECT_EQ(FlowMeterPrtModule::GetDecimalDigits(), 2);
    SpreadGrid& grid = *print->vaSpread1;
    // Indexes 1 to 3 are grid rows 2 to 4. Rows outside the period lose their tick and are locked,
    // so a click cannot bring them back.
    EXPECT_EQ(Ticks(grid), QStringList({"0", "1", "1", "1", "0"}));
    EXPECT_TRUE(Locked(grid, 1));
    EXPECT_FALSE(Locked(grid, 2));
    // The printed list follows: three rows of two decimals.
    int pages = 0;
    QStringList texts;
    // The steps run while the print dialog is open. Both reject calls are needed: the first ends
    // the preview and lets the click return, the second ends the print dialog.
    ExecWith(*print, [&] {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            texts = TextsOn(preview.vsPrint->Document(), 1);
            preview.reject();
        });
        QTest::mouseClick(print->Command2, Qt::LeftButton);
        print->reject();
    });
    EXPECT_EQ(pages, 1);
    // Index 1 holds 10 + 1 = 11 and index 3 holds 13; the 10 of index 0 is outside the period.
    // contains compares whole texts, so the leading spaces count.
    EXPECT_TRUE(texts.contains(QStringLiteral(" 11.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 13.00")));
    EXPECT_FALSE(texts.contains(QStringLiteral(" 10.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(m3/min)")));
    // The elevation keeps three decimals although two were chosen for the flow.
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
            // The cases build on each other: after 61 letters are refused, the 60 letters accepted
            // by the case before must be back.
            const QString before = c.box->text();
            TypeInto(c.box, c.typed);
            // Moving the focus to another box makes the form check the one just left.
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
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    const FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    EXPECT_EQ(s.GenbaName, QString(60, u'a'));
    // The gauge supplied 150.25 on opening, so MissingValue shows that OK stored the emptied box.
    EXPECT_EQ(s.Hyoukou, MissingValue) << "an empty elevation prints blank";
}

} // namespace

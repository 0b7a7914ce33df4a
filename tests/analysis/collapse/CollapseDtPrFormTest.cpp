// The sheet dialog of the failure-prediction calculation sheet driven as a
// user drives it: what it opens with, the byte limits of the header texts,
// the elevation box, the focus order, the options, and the outputs, which
// keep the dialog disabled while they build.

#include "CollapseSite.h"
#include "../../support/WindowDriving.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "analysis/collapse/sheet/CollapseDtPrForm.h"
#include "common/HelpTopics.h"
#include "files/GenbaRecord.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QRadioButton>

#include <functional>

namespace collapse_sheet_dialog {
namespace {

// Times are counted in days, so a minute is 1/1440 and the ten minutes between readings are about
// 0.00694.
constexpr double Minute = 1.0 / 1440.0;

// Gathers the non-empty texts of one page in the order the document holds them, leaving out the
// other kinds of element, so that a test can look for a text without knowing its place.
QStringList PageTexts(const PrintDocument& document, int32_t page)
{
    QStringList texts;
    for (const auto& e : document.Elements(page))
        if (e.kind == PrintDocument::ElementKind::Text && !e.text.isEmpty())
            texts << e.text;
    return texts;
}

// Each test starts from one gauge and one figure that share the name E-1. WithDialog opens the
// dialog on that figure, hands it to the test's function and closes it again. Header texts come
// from the site and gauge records, the pages from the figure's two series, and message boxes are
// collected in `boxes`, where the tests look for refusals.
class CollapseDtPrFormTest : public CollapseSiteTest {
protected:
    void SetUp() override
    {
        CollapseSiteTest::SetUp();
        OpenGenba.Name = QStringLiteral("北山地区");
        // The reference leads to the stored record, so the header set through it is what the
        // dialog later reads.
        ExpandGaugeRecord& gauge = AddExpand(QStringLiteral("E-1"), {{Base, 0.0}, {Base + 1, 1.0}});
        gauge.Header.LineName = QStringLiteral("A測線");
        gauge.Header.BlockName = QStringLiteral("Bブロック");
        gauge.Header.Position.Elevation = 123.4;
        figure.DataType = CFigCollapse::ExtensometerKind;
        figure.fileName = QStringLiteral("E-1");
        // Secondary creep over 30 readings ten minutes apart, each interval
        // predicting a failure a day after its start.
        figure.CalcType = CollapseSecondaryCreep;
        figure.CalcStartTime = Base;
        figure.AnswerTime = Base + 2;
        figure.AnswerCollapse = 50.0;
        // Index 25 lies beyond the 22 rows of the first page, among the rows of the second.
        figure.AnswerTimeIndex = 25;
        ColElementScatter picked, times;
        for (int k = 1; k <= 30; ++k) {
            // The last reading has no interval after it, so its third value is missing and it gets
            // no failure time: 30 readings, 29 predictions.
            picked.emplace_back(Base + k * 10 * Minute, double(k), k == 30 ? MissingValue : 0.5);
            // The predicted time moves by one minute per reading: k = 1 gives a day and 1 minute
            // after Base with the value 41, k = 29 gives a day and 29 minutes with 69.
            if (k < 30)
                times.emplace_back(Base + k * 10 * Minute, Base + 1 + k * Minute, 40.0 + k);
        }
        figure.SetCollapseDataArray(CollapseSeriesPicked, picked);
        figure.SetCollapseDataArray(CollapseSeriesFailureTimes, times);
        // As the composition registers it: the sheet prints its dialog's report.
        PrintModule::RegisterPageBuilder(CollapseDtPrForm::SheetTitle, [](PrintDocument& control, const int16_t& left,
                                                                          const int16_t& top, QWidget* owner) {
            // The builder receives a plain widget as owner. The cast gives null for any other kind
            // of window, and then nothing is printed.
            if (auto* form = qobject_cast<CollapseDtPrForm*>(owner))
                form->ReportData().PrintReport(control, left, top, form->ProgressBar1);
        });
    }
    // The page builder and the file name hook are static and outlive a test. They are emptied
    // here, since a builder may hold references to the locals of a test that has ended.
    void TearDown() override
    {
        PrintModule::RegisterPageBuilder(CollapseDtPrForm::SheetTitle, {});
        PreviewDlg::AskPdfFileName = {};
        CollapseSiteTest::TearDown();
    }

    // Runs `user` on the dialog shown modally through ShowForm.
    void WithDialog(const std::function<void(CollapseDtPrForm&)>& user)
    {
        // Set up before ShowForm, which returns only once the dialog is closed. A failed ASSERT
        // leaves just the user function, so the reject after it still runs and the test cannot
        // hang on an open dialog.
        OnNextModal<CollapseDtPrForm>([user](CollapseDtPrForm& form) {
            user(form);
            form.reject();
        });
        // ShowForm gives true although the dialog was rejected, so its result does not tell how
        // the dialog was left.
        EXPECT_TRUE(CollapseDtPrForm::ShowForm(nullptr, figure));
    }

    CFigCollapse figure;
};

TEST_F(CollapseDtPrFormTest, OpensWithTheFiguresHeaderBothBoxesTickedAndTheDecidingPage)
{
    WithDialog([](CollapseDtPrForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("崩壊予測時間一覧表の印刷"));
        EXPECT_EQ(form.GenbaTextbox->text(), QStringLiteral("北山地区"));
        EXPECT_EQ(form.KoubanTextbox->text(), QStringLiteral("E-1"));
        EXPECT_EQ(form.SokusenTextbox->text(), QStringLiteral("A測線"));
        EXPECT_EQ(form.BlockTextbox->text(), QStringLiteral("Bブロック"));
        // Three decimals with one leading blank. This opening form is 8 characters wide, while a
        // value typed and left is set out over 13.
        EXPECT_EQ(form.HyoukouTextbox->text(), QStringLiteral(" 123.400"));
        EXPECT_TRUE(form.IsPrintGaiyouCheckbox->isChecked());
        EXPECT_TRUE(form.IsUseFilterCheckbox->isChecked());
        EXPECT_TRUE(form.PrintOption[0]->isChecked());
        EXPECT_FALSE(form.PrintOption[1]->isChecked());
        EXPECT_EQ(form.PrintOption[0]->text(), QStringLiteral("予測時間が決定したページのみ印刷する"));
        EXPECT_EQ(form.ExcelButton->text(), QStringLiteral("Excel出力"));
        SaveShot(form, QStringLiteral("CollapseDtPrForm"));
    });
    EXPECT_TRUE(boxes.empty());
}

// What is typed lasts for one opening: the next shows the figure's header again.
TEST_F(CollapseDtPrFormTest, AReopenedDialogShowsTheFiguresHeaderAgain)
{
    WithDialog([](CollapseDtPrForm& form) {
        // A text reaches the report when its box is left: typing into the elevation box leaves
        // this one, and the click into the block name leaves the elevation.
        TypeInto(form.GenbaTextbox, QStringLiteral("南斜面"));
        TypeInto(form.HyoukouTextbox, QStringLiteral("5"));
        ClickInto(form.BlockTextbox);
        form.PrintOption[1]->click();
        EXPECT_EQ(form.ReportData().genba, QStringLiteral("南斜面"));
    });
    WithDialog([](CollapseDtPrForm& form) {
        EXPECT_EQ(form.GenbaTextbox->text(), QStringLiteral("北山地区"));
        EXPECT_EQ(form.HyoukouTextbox->text(), QStringLiteral(" 123.400"));
        EXPECT_TRUE(form.PrintOption[0]->isChecked());
    });
    // The typed texts went to the report alone; the site and gauge records keep their values.
    EXPECT_EQ(OpenGenba.Name, QStringLiteral("北山地区"));
    EXPECT_EQ(ExpandGauges[0].Header.Position.Elevation, 123.4);
}

TEST_F(CollapseDtPrFormTest, AnInstrumentWithoutAnElevationShowsAnEmptyBox)
{
    // A missing elevation must show as an empty box, not as the number that marks it, and the
    // report keeps the mark.
    ExpandGauges[0].Header.Position.Elevation = MissingValue;
    WithDialog([](CollapseDtPrForm& form) {
        EXPECT_EQ(form.HyoukouTextbox->text(), QString());
        EXPECT_EQ(form.ReportData().Hyoukou, MissingValue);
    });
}

// Each header box holds so many bytes of the code page: a full-width
// character counts two.
TEST_F(CollapseDtPrFormTest, HeaderTextsAreRefusedOverTheirByteLimits)
{
    WithDialog([this](CollapseDtPrForm& form) {
        // The limits are in bytes, `within` is in characters: 30 full-width characters or 60
        // half-width ones both fill 60 bytes. One more letter makes 62 or 61 bytes and has to be
        // refused.
        const struct {
            QLineEdit* box;
            // A pointer to member, so that one loop can read a different text of the report for
            // each box.
            QString CCollapseReport::*field;
            const char* range;
            QChar letter;
            int within;
        } cases[] = {
            {form.GenbaTextbox, &CCollapseReport::genba, "半角60文字", QChar(0x5730), 30},
            {form.KoubanTextbox, &CCollapseReport::Kouban, "半角60文字", QChar('K'), 60},
            {form.SokusenTextbox, &CCollapseReport::Sokusen, "半角50文字", QChar(0x7DDA), 25},
            {form.BlockTextbox, &CCollapseReport::BlockName, "半角50文字", QChar('b'), 50},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.range + std::to_string(c.within));
            const QString kept = form.ReportData().*c.field;
            const QString within(c.within, c.letter);
            TypeInto(c.box, within);
            // The check runs when the box loses the focus, so the click elsewhere is what triggers
            // it.
            ClickInto(form.HyoukouTextbox);
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(form.ReportData().*c.field, within);

            // A refusal has four effects: one warning, the stored text kept, the box set back to
            // it, and the focus returned to the box.
            TypeInto(c.box, within + c.letter);
            ClickInto(form.HyoukouTextbox);
            // Stops before boxes[0] is read from an empty list.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QStringLiteral("値が有効範囲にありません。\r入力範囲(") +
                                               QString::fromUtf8(c.range) + QLatin1Char(')'));
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(form.ReportData().*c.field, within) << "the stored text stays";
            EXPECT_EQ(c.box->text(), within) << "the box shows it again";
            EXPECT_TRUE(c.box->hasFocus());
            // The next round expects no message after its first text, so this warning must not be
            // left over.
            boxes.clear();
            (void)kept;
        }
        // Texts go to the builder as typed, a mark-shaped text too.
        TypeInto(form.GenbaTextbox, QStringLiteral(" #genba# "));
        ClickInto(form.HyoukouTextbox);
        EXPECT_EQ(form.ReportData().genba, QStringLiteral(" #genba# "));
    });
}

TEST_F(CollapseDtPrFormTest, TheElevationIsCheckedAgainstItsRangeAndDecimals)
{
    WithDialog([this](CollapseDtPrForm& form) {
        const QString range = QStringLiteral("\r入力範囲(-999.999～9999.999)");
        // The order of the rows matters, since a refused entry falls back to the last accepted
        // one: the three refusals show the -999.999 of the second row. Range, precision and form
        // have messages of their own: 10000 is too large, 1.2345 has a fourth decimal, abc is no
        // number. An empty box is accepted and stored as missing.
        const struct {
            const char* typed;
            const char* message; // none when accepted
            double stored;
            const char* shown;
        } cases[] = {
            {"9999.999", nullptr, 9999.999, "     9999.999"},
            // Nine places before the point, the sign five of them left of it.
            {"-999.999", nullptr, -999.999, "    - 999.999"},
            {"10000", "値が有効範囲にありません。", -999.999, "    - 999.999"},
            {"1.2345", "値の精度が有効ではありません。", -999.999, "    - 999.999"},
            {"abc", "値が有効ではありません。", -999.999, "    - 999.999"},
            {"12.5", nullptr, 12.5, "       12.500"},
            {"", nullptr, MissingValue, ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            boxes.clear();
            TypeInto(form.HyoukouTextbox, QString::fromUtf8(c.typed));
            ClickInto(form.GenbaTextbox);
            if (c.message) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.message) + range);
                // After a refusal the focus is back in the box, though the click went to another
                // one.
                EXPECT_TRUE(form.HyoukouTextbox->hasFocus());
            } else {
                EXPECT_TRUE(boxes.empty());
            }
            EXPECT_EQ(form.ReportData().Hyoukou, c.stored);
            EXPECT_EQ(form.HyoukouTextbox->text(), QString::fromUtf8(c.shown));
        }
    });
}

TEST_F(CollapseDtPrFormTest, EnterRunsFromTheBlockNameToPrintAndUpRunsBack)
{
    WithDialog([](CollapseDtPrForm& form) {
        // The elevation box is not part of this run, and the order is that of the Enter key.
        const std::vector<QWidget*> order = {form.BlockTextbox, form.SokusenTextbox, form.GenbaTextbox,
                                             form.KoubanTextbox, form.PrintButton};
        form.BlockTextbox->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (size_t i = 1; i < order.size(); ++i) {
            // Sent to whichever widget has the focus, not to the one expected, so every step
            // starts from where the dialog really went.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
        }
        // Up from the instrument name runs back to the block name.
        form.KoubanTextbox->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Counts 2, 1, 0: testing before the decrement keeps the unsigned index from wrapping
        // below zero inside the loop.
        for (size_t i = 3; i-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
        }
        // Down moves on as Enter does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), form.SokusenTextbox);
    });
}

TEST_F(CollapseDtPrFormTest, TheOptionsSetTheBuilderAndHelpOpensItsTopic)
{
    int32_t topic = 0;
    // The hook is static and holds a reference to a local, so it is emptied again before the test
    // returns.
    HelpTopics::ShowTopic = [&topic](int32_t t) { topic = t; };
    WithDialog([](CollapseDtPrForm& form) {
        CCollapseReport& report = form.ReportData();
        // Both boxes open ticked, so the first click clears the flag; the second click on the
        // filter box further down sets it again.
        form.IsPrintGaiyouCheckbox->click();
        EXPECT_FALSE(report.IsPrintSummary);
        form.IsUseFilterCheckbox->click();
        EXPECT_FALSE(report.IsUseFilter);
        form.PrintOption[1]->click();
        EXPECT_FALSE(report.IsPrintLastPageOnly);
        form.PrintOption[0]->click();
        EXPECT_TRUE(report.IsPrintLastPageOnly);
        form.IsUseFilterCheckbox->click();
        EXPECT_TRUE(report.IsUseFilter);
        QTest::mouseClick(form.HelpButton, Qt::LeftButton);
    });
    HelpTopics::ShowTopic = {};
    EXPECT_EQ(topic, 90102);
}

// 印刷 builds the pages from the figure with the options and texts as they
// stand and shows them in the preview; the dialog stays open to print again.
TEST_F(CollapseDtPrFormTest, PrintShowsThePagesOfTheOptionsAsTheyStandInThePreview)
{
    WithDialog([this](CollapseDtPrForm& form) {
        // The box is not left before printing, so the click on the print button itself has to
        // bring this text into the report.
        TypeInto(form.GenbaTextbox, QStringLiteral("南斜面"));
        form.PrintOption[1]->click();
        form.IsPrintGaiyouCheckbox->click();
        int32_t pages = 0;
        QStringList first;
        // Set up while the sheet dialog is already open, as the preview is a second modal window
        // above it. The page count and texts are copied out here because they are read after the
        // preview has closed.
        OnNextModal<PreviewDlg>([&](PreviewDlg& preview) {
            pages = preview.vsPrint->PageCount();
            first = PageTexts(preview.vsPrint->Document(), 1);
            SaveShot(preview, QStringLiteral("CollapseDtPrFormPreview"));
            preview.reject();
        });
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        EXPECT_TRUE(boxes.empty()) << messages.join('|').toStdString();
        // 30 readings from the start: pages of 22 and 8 rows, no summary.
        EXPECT_EQ(form.ReportData().PageCount(), 2);
        EXPECT_EQ(pages, 2);
        EXPECT_TRUE(first.contains(QStringLiteral("南斜面"))) << first.join('|').toStdString();
        EXPECT_EQ(form.ReportData().genba, QStringLiteral("南斜面")) << "the box was checked on the click";
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isEnabled());

        // Printed again on the deciding page alone.
        form.PrintOption[0]->click();
        // Rejects each preview that opens and counts it; without it the click would wait on an
        // open preview.
        const ModalRejecter<PreviewDlg> previews;
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        EXPECT_EQ(previews.Count(), 1);
        // One page in place of the two above, so the pages were built anew with the changed
        // option.
        EXPECT_EQ(form.ReportData().PageCount(), 1);
    });
    EXPECT_EQ(figure.fileName, QStringLiteral("E-1")) << "the figure is only read";
}

TEST_F(CollapseDtPrFormTest, AFigureWithoutReadingsPrintsNothingAndSaysSo)
{
    figure.SetCollapseDataArray(CollapseSeriesPicked, {});
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, {});
    WithDialog([this](CollapseDtPrForm& form) {
        // Asks for all pages, so that the empty result comes from the missing readings and not
        // from the lack of a deciding page.
        form.PrintOption[1]->click();
        const ModalRejecter<PreviewDlg> previews;
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        EXPECT_EQ(previews.Count(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("印刷するデータがありません。"));
        EXPECT_TRUE(form.isEnabled());
    });
}

// The outputs let window events run while they build: meanwhile the dialog is
// disabled, and neither a close nor a second output reaches it or frees the
// report under the build.
TEST_F(CollapseDtPrFormTest, TheDialogIsDisabledAndCannotCloseOrStartAgainWhileAnOutputBuilds)
{
    int builds = 0;
    bool disabled = false;
    bool open = false;
    CollapseDtPrForm* shown = nullptr;
    // Run from inside an output, this tries everything that could close the dialog or start
    // another output. It notes what it sees in the flags, which the test checks once the output is
    // done. While `shown` is null it does nothing.
    const auto meddle = [&] {
        if (!shown)
            return;
        CollapseDtPrForm& form = *shown;
        disabled = !form.isEnabled() && form.IsBuilding();
        // What a user's events could reach while the build runs.
        form.close();
        form.reject();
        // Qt ignores click() on a disabled button, and a button is disabled along with its dialog.
        form.PrintButton->click();
        form.ExcelButton->click();
        // Delivers whatever the attempts have queued before the visibility is read, so that a
        // delayed close would show.
        QApplication::processEvents();
        open = form.isVisible();
    };
    // Takes the place of the builder from SetUp, in order to meddle in the middle of the build and
    // only then print from the same report.
    PrintModule::RegisterPageBuilder(CollapseDtPrForm::SheetTitle,
                                     [&](PrintDocument& control, const int16_t& left, const int16_t& top,
                                         QWidget* owner) {
                                         ++builds;
                                         meddle();
                                         auto* form = qobject_cast<CollapseDtPrForm*>(owner);
                                         ASSERT_NE(form, nullptr);
                                         // The report is still there to print.
                                         EXPECT_TRUE(form->ReportData().PrintReport(control, left, top,
                                                                                   form->ProgressBar1));
                                     });
    WithDialog([&](CollapseDtPrForm& form) {
        shown = &form;
        const ModalRejecter<PreviewDlg> previews;
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        // A second build would mean that the click made during the first one got through.
        EXPECT_EQ(builds, 1);
        EXPECT_TRUE(disabled);
        EXPECT_TRUE(open);
        EXPECT_EQ(previews.Count(), 1);
        EXPECT_TRUE(form.isEnabled());
        EXPECT_FALSE(form.IsBuilding());

        // The workbook output: whatever it says, it says so with the dialog disabled.
        disabled = open = false;
        boxes.clear();
        // Here the message box is the way into the running output: the handler records it, meddles
        // and answers Ok.
        MessageBoxes::SetHandler([&](QWidget*, const MessageBoxes::Box& box) {
            boxes.push_back(box);
            meddle();
            return QMessageBox::Ok;
        });
        QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
        // Without a message the handler would not have run, and the two checks below would have
        // nothing to go by.
        EXPECT_FALSE(boxes.empty());
        EXPECT_TRUE(disabled);
        EXPECT_TRUE(open);
        EXPECT_EQ(builds, 1) << "no print started from inside the workbook output";
        EXPECT_TRUE(form.isEnabled());
        // The form is about to close, so any later call of `meddle` has to find no dialog.
        shown = nullptr;
    });
}

} // namespace
} // namespace collapse_sheet_dialog

// A user sets up the inclinometer variation-by-depth chart through the
// composed program: a survey typed in the gauge's entry window (opened from
// the site tree), then グラフ(&G)..., the sheet settings, 追加... with the
// chart kind and its own settings dialog: the gauge, two reference dates
// marked in 作図/基準日設定... and five depths, OK. The sheet draws the chart,
// is saved and found again the same.

#include "ChartRecordingView.h"
#include "DatePicking.h"
#include "GridTyping.h"
#include "SheetBytes.h"
#include "SheetSiteFixture.h"

#include "../document/dates/PlotDateTestSupport.h"

#include "document/dates/PlotDateForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/depthcharts/AccIncCtlForm.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Drives the composed program from gauge entry to a drawn and saved sheet, using nested modal
// dialogs that are answered by handlers queued beforehand. SetUp makes one inclinometer, B-1, with
// two surveys ten days apart and six depths, and opens the site. The test then types a third
// survey, builds a chart through three levels of settings dialogs plus the date picker, and reads
// the figure back from the sheet. The gauge records are shared program state, so what the entry
// window stores is what the chart later draws from.
class DepthChartSettingsRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // An ASSERT that fails inside the base SetUp returns from that function alone, so the
        // failure has to be looked up here before the site is built on a half-made fixture.
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            for (int s = 0; s < 2; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = ChartRecordingView::Day0 + 10 * s;
                InclinoModule::ResizeSurveyRows(survey, 6);
                for (size_t r = 0; r < 6; ++r) {
                    survey.Depth[r] = double(r + 1);
                    // The first survey (s = 0) is all zeros and the second falls with depth: 6, 5,
                    // 4, 3, 2, 1 for depths 1 to 6. The depths therefore move by different amounts
                    // and give the chart curves that can be told apart.
                    survey.X0[r] = survey.Y0[r] = s * (6.0 - double(r));
                    survey.X180[r] = survey.Y180[r] = 0.0;
                }
                record.Surveys.push_back(survey);
            }
            // The count is kept beside the vector and is not derived from it, so it must match the
            // two surveys pushed above.
            record.SurveyCount = 2;
            record.Loaded = true;
        });
        ASSERT_NE(Open(), nullptr);
    }
};

TEST_F(DepthChartSettingsRoadTest, TheChartIsSetUpInItsDialogDrawnSavedAndFoundAgain)
{
    auto* entry = OpenEntryWindow<InclinoForm>(KindInclino, QStringLiteral("B-1"));
    ASSERT_NE(entry, nullptr);
    PickDateThrough(*entry, "ComAdd", ChartRecordingView::Day0 + 20.0);
    // Picking the date opened another window. The entry window is made active again, and the
    // events are processed, before key strokes are sent to its grid.
    QApplication::setActiveWindow(entry->window());
    QApplication::processEvents();
    for (int row = 1; row <= 6; ++row) {
        // Row 1 gets 24, row 2 gets 20, and so on down to 4 in row 6, which is four times the
        // second survey's values. Columns 2 and 4 take the tilt, columns 3 and 5 take zero.
        const QString tilt = QString::number(4 * (7 - row));
        GridTyping::TypeEnter(entry->Grid(), row, 2, tilt);
        GridTyping::TypeEnter(entry->Grid(), row, 3, QStringLiteral("0"));
        GridTyping::TypeEnter(entry->Grid(), row, 4, tilt);
        GridTyping::TypeEnter(entry->Grid(), row, 5, QStringLiteral("0"));
    }
    Press(*entry, QStringLiteral("ComClose"));
    Settle();
    // Two surveys came from SetUp and one was typed. A count of 3 shows that closing the window
    // left the new survey in the shared record, before a chart is built on it.
    ASSERT_EQ(InclinoModule::InclinoRecords[0].SurveyCount, 3);

    // The expectations inside the handlers run only if their dialogs appear. This flag makes a
    // chart dialog that did not open fail the test instead of passing unnoticed.
    bool opened = false;
    NewGraph([&opened](TempWizardForm& settings) {
        // A modal dialog holds up the code that opened it until it closes. So at each level the
        // handler for the next dialog is queued first, and the button that opens that dialog is
        // pressed afterwards.
        OnNextModal<TempItemForm>([&opened](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            ChooseEntry(kinds, DrawDefine::FigTypeToListIndex(CFigIncacc::TypeCode));
            OnNextModal<AccIncCtlForm>([&opened](AccIncCtlForm& chart) {
                opened = true;
                EXPECT_EQ(chart.windowTitle(), QStringLiteral("孔内傾斜計(深度別変動図)の詳細設定"));
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("Combo1")), 0);
                OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
                    QTableView* grid = GridView(dates, QStringLiteral("vaSpread1"));
                    // One click in the second date's row is enough for two reference dates: the
                    // checks below find Day0 first in the list and Day0 + 10 after it.
                    ClickCell(grid, 2, 3);
                    Press(dates, QStringLiteral("OKButton"));
                });
                Press(chart, QStringLiteral("CommandPick"));
                EXPECT_TRUE(Child<QLabel>(chart, QStringLiteral("LblRefDateText"))->isVisible());
                // Entry r of the depth list goes into slot r, so the five slots receive depths 1
                // to 5. The sixth slot is left alone and is checked for MissingValue below.
                for (int r = 0; r < 5; ++r)
                    ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo3_%1").arg(r)), r);
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo6_0")), 2);
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("Combo3")), 1);
                SaveShot(chart, QStringLiteral("AccIncCtlFormRoad"));
                Press(chart, QStringLiteral("OKButton"));
            });
            Press(row, QStringLiteral("Command4"));
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(opened) << "詳細設定... opens the chart's own dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    const auto* chart = dynamic_cast<const CFigIncacc*>(sheet->LstFigure.Item(1));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->fileName, QStringLiteral("B-1"));
    // The lists count from 1, whereas the depth and mark slots read below count from 0.
    ASSERT_EQ(chart->CLSRefDateList.count(), 2);
    EXPECT_EQ(chart->CLSRefDateList.Item(1), ChartRecordingView::Day0);
    EXPECT_EQ(chart->CLSRefDateList.Item(2), ChartRecordingView::Day0 + 10.0);
    EXPECT_EQ(chart->DateStd, ChartRecordingView::Day0);
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_EQ(chart->Depth(i), double(i + 1));
    EXPECT_EQ(chart->Depth(5), MissingValue);
    EXPECT_EQ(chart->LMark(0), 2);
    EXPECT_EQ(chart->DrawStyle, 1);
    EXPECT_GT(chart->DataYMax, chart->DataYMin) << "the scale was set from the data";
    int strokes = 0;
    const QString drawn = DrawnTexts(*sheet, &strokes);
    EXPECT_TRUE(drawn.contains(QStringLiteral("深度別変動量"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("５ｍ"))) << "the legend names the fifth depth: " << drawn.toStdString();
    EXPECT_GT(strokes, 20);

    // The bytes and the drawn texts are taken from the sheet before it is closed, since the
    // pointer to compare with afterwards is the one of the reopened sheet.
    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace

// A user makes a graph through the composed program, as the user goes: from a
// site with tiltmeter and rain readings, グラフ(&G)... of the main window, the
// template choice, the sheet settings dialog with a rain chart under a
// tiltmeter chart added through the row dialog and set up in their own
// settings dialogs; the sheet is drawn with both charts, renamed from its leaf,
// left untouched by a cancelled dialog, saved and found again. Every way into
// the settings opens the same dialog; a cancelled new sheet leaves nothing.

#include "ChartRecordingView.h"
#include "SeriesChartReadings.h"
#include "SheetBytes.h"
#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "document/templates/SelectTempForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDefine.h"
#include "files/FileModule.h"
#include "drawing/frmIndivStyleEdit.h"
#include "files/KindRegistry.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"
#include "instruments/flowmeter/chart/FlowMeterCtlForm.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/pipestrain/figure/DistCtlForm.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/multilayer/figure/StratumCtlForm.h"
#include "platform/grid/SpreadGrid.h"
#include "instruments/timeseries/charts/CFigTiltA.h"
#include "instruments/timeseries/charts/TiltCtlAForm.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/RainCtlForm.h"
#include "platform/RecordingSurface.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <cmath>

namespace {

// Drives the program's own dialogs from nested handlers: a test registers what to do in the next
// modal dialog, then presses the control that opens it, and the handler runs while that press is
// still under way. SetUp fills a site with one tiltmeter and one rain gauge and opens it.
// AddChartRow carries a chart from the sheet settings through the row dialog into the chart's own
// dialog and back. The tests then compare the sheet object, its serialized bytes, its drawn texts,
// the tree, the windows and the files on disk, often against values kept from an earlier step.
class SheetSettingsRoadTest : public SheetSiteFixture,
                              protected SeriesChartReadings,
                              protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so the failure
        // has to be asked for here. Without this the site would be built on a fixture that is half
        // set up.
        if (HasFatalFailure())
            return;
        // Sixty days of readings from the site's first day.
        MakeSite({QStringLiteral("W-1")}, [] {
            // The reading days below are offsets counted from this date, so day 0 falls on the
            // site's first day.
            OpenGenba.StartDate = ChartRecordingView::Day0;
            std::vector<std::tuple<double, double, double>> tilt;
            std::vector<std::pair<double, double>> rain;
            for (int day = 0; day < 60; ++day) {
                // A rising wave in one direction and a straight fall in the other, so the two
                // series differ. Day 0 gives 0 and 0; day 9 gives 4.5 + 10·sin(1), about 12.9, and
                // -1.8.
                tilt.emplace_back(day, 0.5 * day + 10.0 * std::sin(day / 9.0), -0.2 * day);
                // One heavy day a week over a light background of 0, 1 or 2. Day 3 gives 43, day
                // 10 gives 50 and day 59 gives 99, while day 4 gives 4 % 3 = 1.
                rain.emplace_back(day, day % 7 == 3 ? 40.0 + day : double(day % 3));
            }
            AddTilt(QStringLiteral("T-1"), tilt);
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
        });
        ASSERT_NE(Open(), nullptr);
        // Both instruments must have reached the tree before a test starts, because the chart
        // dialogs are later asked for them by these names.
        ASSERT_NE(Tree().Node(Tree().SearthTreeNodes(KindTilt, QStringLiteral("T-1"))), nullptr);
        ASSERT_NE(Tree().Node(Tree().SearthTreeNodes(KindRain, QStringLiteral("R-1"))), nullptr);
    }

    // 追加... of the figure rows: the row dialog takes the chart kind, opens
    // its 詳細設定... where `chart` sets the chart up, then OK.
    template <class ChartDialog>
    static void AddChartRow(TempWizardForm& settings, int16_t figType, std::function<void(ChartDialog&)> chart)
    {
        // Captured by reference in both nested handlers. That works because they run before the
        // Press on the settings dialog returns, while this frame is still alive; the flag can
        // therefore be read right after that press.
        bool chartOpened = false;
        OnNextModal<TempItemForm>([&chartOpened, figType, chart](TempItemForm& row) {
            // The combo box has its own order, so the figure's type code is translated to a list
            // index and not used as one.
            ChooseEntry(Child<QComboBox>(row, QStringLiteral("Combo1")), DrawDefine::FigTypeToListIndex(figType));
            // Registered after the kind is chosen and before Command4 is pressed. That press opens
            // the chart's modal dialog and does not return until it is left, so a handler
            // registered afterwards would come too late.
            OnNextModal<ChartDialog>([&chartOpened, chart](ChartDialog& dialog) {
                chartOpened = true;
                chart(dialog);
            });
            // Command4 opens the chart's dialog, and by the time it returns the handler above has
            // left that dialog. Command1 then accepts the row with the chart as it was set up;
            // pressed first, it would close the row dialog before the chart was reached.
            Press(row, QStringLiteral("Command4"));
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        EXPECT_TRUE(chartOpened) << "詳細設定... opens the chart's own dialog";
    }

    // The path follows from the caption alone, so after a rename the old and the new caption name
    // two different files. The test uses this to see the new file appear and the old one go.
    static QString SheetFile(const QString& folder, const QString& caption)
    {
        return QDir(folder).filePath(caption + QStringLiteral(".grf"));
    }
};

// Follows one sheet through its whole life, each stage building on the one before: created, drawn,
// renamed, cancelled, saved and reopened. The texts in `drawn` and the bytes in `savedBytes` and
// `fileBytes` are kept from earlier stages and compared in later ones, so the order of the stages
// matters.
TEST_F(SheetSettingsRoadTest, AGraphIsMadeDrawnRenamedKeptByCancelAndFoundAgain)
{
    // ---- グラフ(&G)...: the new sheet's settings, two chart rows, OK.
    QString offeredName;
    NewGraph([&](TempWizardForm& settings) {
        // Read inside the handler, while the dialog exists, and checked after it has closed. It
        // must be taken before anything is typed, as it is the name the program itself offers.
        offeredName = Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
        // Bottom row first: the rain chart, then the tiltmeter chart above it.
        AddChartRow<RainCtlForm>(settings, CFigRain::TypeCode, [](RainCtlForm& rain) {
            ChooseText(Child<QComboBox>(rain, QStringLiteral("Combo1")), QStringLiteral("R-1"));
            Press(rain, QStringLiteral("OKButton"));
        });
        AddChartRow<TiltCtlAForm>(settings, CFigTiltA::TypeCode, [](TiltCtlAForm& tilt) {
            ChooseText(Child<QComboBox>(tilt, QStringLiteral("Combo1")), QStringLiteral("T-1"));
            Press(tilt, QStringLiteral("OKButton"));
        });
        SaveShot(settings, QStringLiteral("SheetSettingsRoadNewSheet"));
        // Command3 is the OK of the sheet settings. Both rows have to be added before it, since
        // the sheet is looked up straight afterwards and must hold two figures.
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(offeredName, QStringLiteral("無題1"));
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 2);
    // Figures are counted from 1, in the order in which the rows were added. The type is asserted
    // before the static_casts below, which check nothing themselves and would be undefined on a
    // figure of another class.
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigRain::TypeCode);
    ASSERT_EQ(sheet->LstFigure.Item(2)->FigType(), CFigTiltA::TypeCode);
    EXPECT_EQ(static_cast<const CFigRain&>(*sheet->LstFigure.Item(1)).fileName(), QStringLiteral("R-1"));
    EXPECT_EQ(static_cast<const CFigTiltA&>(*sheet->LstFigure.Item(2)).fileName, QStringLiteral("T-1"));
    // Stacked from the bottom of the graph area at the graph's width.
    EXPECT_EQ(sheet->LstFigure.Item(1)->Bottom(), 0.0);
    // An exact comparison is right here: the first chart starts at 0.0, so the second one's bottom
    // is the first one's height with no rounding in between.
    EXPECT_EQ(sheet->LstFigure.Item(2)->Bottom(), sheet->LstFigure.Item(1)->Height());
    EXPECT_EQ(sheet->LstFigure.Item(2)->Width(), sheet->GraphInfo().WidthTotal());
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    EXPECT_TRUE(OpenGenba.Changed);
    ASSERT_EQ(Documents().size(), 1);
    EXPECT_EQ(Documents()[0]->windowTitle(), QStringLiteral("無題1"));
    SaveShot(*Documents()[0], QStringLiteral("SheetSettingsRoadSheet"));

    // Both charts are drawn with their readings: their titles, the
    // tiltmeter's legend, and strokes that go when a chart loses its instrument.
    int strokes = 0;
    // Besides the texts, the number of strokes is taken as the reference for the loop below, which
    // draws the sheet again with one chart at a time deprived of its readings.
    const QString drawn = DrawnTexts(*sheet, &strokes);
    // The chart draws Latin letters, digits and signs in their full-width forms, so the instrument
    // T-1 has to be looked for as Ｔ－１. The half-width name would not be found.
    for (const char* text : {"地盤傾斜量（秒）", "Ｔ－１　Ｎ－Ｓ", "降水量（ｍｍ）"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text << " in " << drawn.toStdString();
    for (int32_t row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        // The instrument is taken away on a copy, made afresh for each row. The real sheet keeps
        // both charts for the later stages, and the other chart of the copy keeps its readings, so
        // a drop in strokes belongs to the one chart that was emptied.
        const std::unique_ptr<CDrawInfo> withoutReadings = sheet->Copy();
        CFigure& chart = *withoutReadings->LstFigure.Item(row);
        if (row == 1)
            static_cast<CFigRain&>(chart).SetfileName(QString());
        else
            static_cast<CFigTiltA&>(chart).fileName.clear();
        int fewer = 0;
        DrawnTexts(*withoutReadings, &fewer);
        // More than 50 strokes must disappear, which a lost label or axis line would hardly
        // account for, but a series of 60 daily readings does. With 400 strokes in the full
        // drawing, 349 left would pass and 350 would fail.
        EXPECT_LT(fewer + 50, strokes) << "the chart's series";
    }

    // ---- Saved; 設定 on the sheet's leaf: a new name, which the tree, the
    // window and the site's files follow.
    ASSERT_TRUE(Frame().SaveGenba());
    const QString siteFolder = SiteFolder(siteName);
    EXPECT_TRUE(QFile::exists(SheetFile(siteFolder, QStringLiteral("無題1"))));
    // The leaf is clicked first because the menu item works on what is selected in the tree; the
    // assertion that the item is enabled confirms that the click arrived.
    QTest::mouseClick(Tree().GenbaTreeView->viewport(), Qt::LeftButton, {},
                      Tree().GenbaTreeView->visualItemRect(SheetLeaf(QStringLiteral("無題1"))).center());
    ASSERT_TRUE(Frame().Menus().Item(QStringLiteral("mnuDataSet"))->isEnabled());
    OnNextModal<TempWizardForm>([](TempWizardForm& settings) {
        EXPECT_EQ(Child<QLineEdit>(settings, QStringLiteral("Text15"))->text(), QStringLiteral("無題1"));
        TypeInto(Child<QLineEdit>(settings, QStringLiteral("Text15")), QStringLiteral("傾斜と雨量"));
        Press(settings, QStringLiteral("Command3"));
    });
    Frame().Menus().Item(QStringLiteral("mnuDataSet"))->trigger();
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // Compares pointers: the rename must change the sheet in place and not put a new one in its
    // stead. The rest of the test goes on using `sheet` and relies on this.
    ASSERT_EQ(sheet, Sheet(QStringLiteral("傾斜と雨量")));
    EXPECT_EQ(GraphLeaves(), QStringList({"傾斜と雨量"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"傾斜と雨量"}));
    EXPECT_EQ(Documents()[0]->windowTitle(), QStringLiteral("傾斜と雨量"));

    // ---- Saved; then the window's 設定 with edits, and キャンセル: nothing changes.
    ASSERT_TRUE(Frame().SaveGenba());
    // The mark must be down before the cancelled edit, or the same check after it could not tell
    // whether the cancel had raised it.
    EXPECT_FALSE(OpenGenba.Changed);
    const QByteArray savedBytes = SheetBytes(*sheet);
    const QByteArray fileBytes = ReadFile(SheetFile(siteFolder, QStringLiteral("傾斜と雨量")));
    // Guards the comparison after the next save, which would also hold if both reads gave nothing.
    ASSERT_FALSE(fileBytes.isEmpty());
    EXPECT_FALSE(QFile::exists(SheetFile(siteFolder, QStringLiteral("無題1")))) << "the old name's file went";
    auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(window, nullptr);
    // Changes both the name and the paper orientation before cancelling, so that more than the
    // caption is at stake. The tab is switched first because the radio button has to be on the
    // shown page to receive a real click.
    OnNextModal<TempWizardForm>([](TempWizardForm& settings) {
        TypeInto(Child<QLineEdit>(settings, QStringLiteral("Text15")), QStringLiteral("別の名前"));
        Child<QTabWidget>(settings, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        QTest::mouseClick(Child<QRadioButton>(settings, QStringLiteral("optOrientation1")), Qt::LeftButton);
        Press(settings, QStringLiteral("Command4"));
    });
    ClickButton(window->Toolbar(), window->ToolbarAction(QStringLiteral("GR_PROPERTY")));
    Settle();
    EXPECT_EQ(SheetBytes(*sheet), savedBytes);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(GraphLeaves(), QStringList({"傾斜と雨量"}));
    EXPECT_EQ(Documents()[0]->windowTitle(), QStringLiteral("傾斜と雨量"));
    // Saves once more after the cancel. Equal bytes in memory are not enough here; the file
    // written from them must be the same as the one before the dialog was opened.
    ASSERT_TRUE(Frame().SaveGenba());
    EXPECT_EQ(ReadFile(SheetFile(siteFolder, QStringLiteral("傾斜と雨量"))), fileBytes);

    // ---- Closed and opened again: the same sheet, drawn the same.
    Open();
    // Looked up again by its caption, since the site has been opened anew. The earlier `sheet` and
    // `window` pointers belong to the previous opening and should not be used from here on.
    CDrawInfo* reopened = Sheet(QStringLiteral("傾斜と雨量"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(GraphLeaves(), QStringList({"傾斜と雨量"}));
    EXPECT_EQ(SheetBytes(*reopened), savedBytes);
    // The reference was drawn while the sheet still had its first name, so this equality also
    // depends on the caption not being among the drawn texts.
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
}

// The row dialog offers the inclinometer's displacement figure; its
// 詳細設定... opens the figure's own settings, where the inclinometer, a
// reference date, the plot dates, a style and the pattern are set. The figure
// is placed with them, saved with the site and read back the same.
TEST_F(SheetSettingsRoadTest, TheRowDialogPlacesAnInclinometerFigureSetUpInItsOwnDialog)
{
    // Builds another site in place of the one from SetUp, holding just the gauge this test needs.
    // It shows in the program only after the Open() that follows.
    MakeSite({QStringLiteral("W-1")}, [] {
        const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
        // Checked before the index is turned into size_t, where a negative result would become a
        // huge subscript. The assertion leaves this lambda alone, not the test.
        ASSERT_GE(index, 0);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        // Set well below the readings, which end at depth 5. The test later expects a DrawDepth of
        // 35, a value the readings alone could not lead to.
        record.Header.DrillDepth = 30;
        for (int s = 0; s < 4; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = ChartRecordingView::Day0 + 10 * s;
            // The rows must exist before the loop writes to them, as the subscripts below do not
            // grow the vectors.
            InclinoModule::ResizeSurveyRows(survey, 5);
            for (int r = 0; r < 5; ++r) {
                survey.Depth[size_t(r)] = r + 1.0;
                // The two opposite readings mirror each other and grow with the survey and towards
                // the top. Survey 0 is zero throughout; survey 3 gives 15 and -15 in the first row
                // and 3 and -3 in the fifth.
                survey.X0[size_t(r)] = s * (5 - r);
                survey.X180[size_t(r)] = -s * (5 - r);
                survey.Y0[size_t(r)] = 0;
                survey.Y180[size_t(r)] = 0;
            }
            record.Surveys.push_back(survey);
        }
        // The count is a separate field that pushing surveys does not touch, so it is set by hand
        // to match the four passes of the loop.
        record.SurveyCount = 4;
        record.Loaded = true;
    });
    ASSERT_NE(Open(), nullptr);
    bool opened = false;
    NewGraph([&](TempWizardForm& settings) {
        // The same nesting as in AddChartRow, written out because the text of the combo entry is
        // checked here before the entry is chosen.
        OnNextModal<TempItemForm>([&opened](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int entry = DrawDefine::FigTypeToListIndex(CFigInclino::TypeCode);
            EXPECT_EQ(kinds->itemText(entry), QStringLiteral("孔内傾斜計(変位柱状図)"));
            ChooseEntry(kinds, entry);
            OnNextModal<InclinoCtlForm>([&opened](InclinoCtlForm& figure) {
                opened = true;
                // Reads one of the two header lines of the reference column. The checks below join
                // them with a bar, so that a text which moves from one line to the other shows up
                // even though the words stay the same.
                const auto header = [&figure](int line) {
                    return figure.vaSpread1->ColHeaderText(InclinoCtlForm::ReferenceColumn, line);
                };
                EXPECT_EQ(header(0) + u'|' + header(1), QStringLiteral("基準日|設定"));
                // Choosing the gauge resets the grid, so it has to come before the clicks and
                // texts that edit the rows; done later, it would wipe them out.
                ChooseEntry(figure.Combo1, 0);
                EXPECT_EQ(header(0) + u'|' + header(1), QStringLiteral("基準日 設定|")) << "reset with the grid";
                TypeInto(figure.Text4, QStringLiteral("B-1孔"));
                // Pattern A: a second reference date; the last survey left undrawn.
                auto* view = figure.vaSpread1->findChild<QTableView*>();
                // Takes rows and columns counted from 1, as the form's column constants are, and
                // turns them into the model's indexes from 0: row 3 becomes index 2. The rectangle
                // is in viewport coordinates, so the click goes to the viewport and not to the
                // view.
                const auto click = [view](int row, int col) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      view->visualRect(view->model()->index(row - 1, col - 1)).center());
                };
                click(3, InclinoCtlForm::ReferenceColumn);
                // The click on the style button of row 2 opens the style dialog, so its handler
                // has to be waiting by then. This one edit is the single entry later expected in
                // the figure's list of individual styles.
                OnNextModal<frmIndivStyleEdit>([](frmIndivStyleEdit& style) {
                    Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(4);
                    Press(style, QStringLiteral("CommandSet"));
                });
                click(2, InclinoCtlForm::StyleButtonColumn);
                // The column comes first and the row second here, the other way round from the
                // click helper. Row 4 is the last of the four surveys, which makes it the one
                // undrawn date counted below.
                figure.vaSpread1->SetText(InclinoCtlForm::DrawColumn, 4, QStringLiteral("0"));
                figure.TabStrip1->setCurrentIndex(1);
                TypeInto(figure.Text5, QStringLiteral("10"));
                // A radio button reacts only on its indicator and label, so the click is aimed
                // near the left edge; the centre of a wide button may be blank. Index 2 is what
                // the test then expects as DrawStyle.
                QTest::mouseClick(figure.Option1[2], Qt::LeftButton, {}, QPoint(8, 8));
                SaveShot(figure, QStringLiteral("InclinoCtlFormRoad"));
                Press(figure, QStringLiteral("OKButton"));
            });
            Press(row, QStringLiteral("Command4"));
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        Press(settings, QStringLiteral("Command3"));
    });
    // The checks inside the handler are silent if it never runs, so the fact that it did is tested
    // out here.
    EXPECT_TRUE(opened) << "詳細設定... opens the inclinometer figure's settings";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigInclino::TypeCode);
    const auto& figure = static_cast<const CFigInclino&>(*sheet->LstFigure.Item(1));
    EXPECT_EQ(figure.fileName, QStringLiteral("B-1"));
    EXPECT_EQ(figure.KoName, QStringLiteral("B-1孔"));
    EXPECT_EQ(figure.DrawStyle, 2);
    // Follows from the 10 typed into Text5. The pipe strain test types 1000 and expects 0.02; both
    // agree with 20 divided by the typed number, so a larger entry gives a smaller rate.
    EXPECT_DOUBLE_EQ(figure.MoveRate, 2.0);
    EXPECT_EQ(figure.ListDateStandard.count(), 2);
    EXPECT_EQ(figure.LstDateUndraw.count(), 1);
    EXPECT_EQ(figure.PCLsIndivStyleList.PINtCount(), 1);
    EXPECT_EQ(figure.DrawDepth, 35.0);
    const QString drawn = DrawnTexts(*sheet);
    EXPECT_TRUE(drawn.contains(QStringLiteral("Ｂ－１孔（Ｘ）"))) << drawn.toStdString();

    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
}

// The row dialog offers the pipe strain gauge figure; its 詳細設定... opens
// the figure's own settings. Set up there, the figure is placed, drawn and
// saved; opened again from the sheet's settings, Cancel in the figure's
// dialog leaves the sheet as it was and OK changes it and its drawing.
TEST_F(SheetSettingsRoadTest, TheRowDialogPlacesAPipeStrainFigureSetUpInItsOwnDialog)
{
    MakeSite({QStringLiteral("W-1")}, [] {
        const int32_t index = KindRegistry::Find(KindDist)->New(QStringLiteral("P-1"));
        ASSERT_GE(index, 0);
        DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        record.Header.DrillDepth = 30;
        record.GaugeLayout = 1;
        for (int s = 0; s < 4; ++s) {
            DistSurvey survey;
            survey.SurveyDate = ChartRecordingView::Day0 + 10 * s;
            DistModule::SizeSurveyRows(survey, 5, false);
            for (int r = 0; r < 5; ++r) {
                survey.Depth[size_t(r)] = r + 1.0;
                // The first survey is a flat 100, and later ones bend away from it, most at the
                // top. Survey 3 gives 100 + 20·3·5 = 400 in the first row and 160 in the fifth.
                // The Y readings stay at 100, so the change is in X alone.
                survey.XN[size_t(r)] = 100.0 + 20.0 * s * (5 - r);
                survey.XR[size_t(r)] = 0;
                survey.YN[size_t(r)] = 100.0;
                survey.YR[size_t(r)] = 0;
            }
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = 4;
        record.Loaded = true;
    });
    ASSERT_NE(Open(), nullptr);
    NewGraph([&](TempWizardForm& settings) {
        AddChartRow<DistCtlForm>(settings, CFigDist::TypeCode, [](DistCtlForm& figure) {
            ChooseEntry(figure.Combo1, 0);
            TypeInto(figure.Text4, QStringLiteral("P-1孔"));
            auto* view = figure.vaSpread1->findChild<QTableView*>();
            // Index 2 is the third row of the grid, and the column constant, counted from 1, is
            // lowered by one to suit the model. Together with the reference date already there,
            // this click makes the two expected below.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(2, DistCtlForm::ReferenceColumn - 1)).center());
            figure.vaSpread1->SetText(DistCtlForm::DrawColumn, 4, QStringLiteral("0"));
            figure.TabStrip1->setCurrentIndex(1);
            TypeInto(figure.Text5, QStringLiteral("1000"));
            QTest::mouseClick(figure.Option1[2], Qt::LeftButton, {}, QPoint(8, 8));
            SaveShot(figure, QStringLiteral("DistCtlFormRoad"));
            Press(figure, QStringLiteral("OKButton"));
        });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigDist::TypeCode);
    // A function and not a stored reference: accepting the settings later in this test may put
    // another figure object in the sheet, and each call fetches the one that is there now.
    const auto figure = [sheet] { return static_cast<const CFigDist*>(sheet->LstFigure.Item(1)); };
    EXPECT_EQ(figure()->fileName, QStringLiteral("P-1"));
    EXPECT_EQ(figure()->KoName, QStringLiteral("P-1孔"));
    EXPECT_EQ(figure()->DrawStyle, 2);
    EXPECT_DOUBLE_EQ(figure()->MoveRate, 0.02);
    EXPECT_EQ(figure()->ListDateStandard.count(), 2);
    EXPECT_EQ(figure()->LstDateUndraw.count(), 1);
    EXPECT_EQ(figure()->DrawDepth, 35.0);
    const QString drawn = DrawnTexts(*sheet);
    EXPECT_TRUE(drawn.contains(QStringLiteral("Ｐ－１孔（Ｘ）"))) << drawn.toStdString();

    ASSERT_TRUE(Frame().SaveGenba());
    // The reference for both edits below: the cancelled one must leave exactly these bytes, the
    // accepted one must not.
    const QByteArray saved = SheetBytes(*sheet);
    auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(window, nullptr);
    // The sheet's settings, the figure's row, 詳細設定...: `figureDialog`
    // edits the figure and leaves its dialog; both dialogs above it take OK.
    const auto editRow = [&](std::function<void(DistCtlForm&)> figureDialog) {
        bool reached = false;
        OnNextModal<TempWizardForm>([&](TempWizardForm& settings) {
            auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
            // Moves to the first row with text in it, which is the figure's, as the sheet holds
            // just one. A cell that was never filled has no item, so the pointer is tested before
            // its text is read. The change button then works on this current row.
            for (int r = 0; r < rows->rowCount(); ++r) {
                if (rows->item(r, 0) && !rows->item(r, 0)->text().trimmed().isEmpty()) {
                    rows->setCurrentCell(r, 0);
                    break;
                }
            }
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                OnNextModal<DistCtlForm>([&](DistCtlForm& dialog) {
                    reached = true;
                    figureDialog(dialog);
                });
                Press(row, QStringLiteral("Command4"));
                // The row and the sheet settings are accepted even when the figure's own dialog
                // was cancelled. The cancel case therefore also shows that passing an untouched
                // figure back through two OKs alters nothing.
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemChange"));
            Press(settings, QStringLiteral("Command3"));
        });
        ClickButton(window->Toolbar(), window->ToolbarAction(QStringLiteral("GR_PROPERTY")));
        Settle();
        EXPECT_TRUE(reached) << "変更... and 詳細設定... reach the figure's settings";
    };
    editRow([](DistCtlForm& dialog) {
        EXPECT_EQ(dialog.Text4->text(), QStringLiteral("P-1孔"));
        // Choosing the gauge again resets the grid, so the cancel has to undo this as well as the
        // typed texts.
        ChooseEntry(dialog.Combo1, 0);
        TypeInto(dialog.Text4, QStringLiteral("別の孔"));
        dialog.TabStrip1->setCurrentIndex(1);
        TypeInto(dialog.Text2, QStringLiteral("12"));
        Press(dialog, QStringLiteral("CANCELButton"));
    });
    EXPECT_EQ(SheetBytes(*sheet), saved) << "Cancel in the figure's settings changes nothing";
    EXPECT_EQ(DrawnTexts(*sheet), drawn);

    editRow([](DistCtlForm& dialog) {
        TypeInto(dialog.Text4, QStringLiteral("Q-2孔"));
        Press(dialog, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(figure()->KoName, QStringLiteral("Q-2孔"));
    EXPECT_NE(SheetBytes(*sheet), saved);
    const QString redrawn = DrawnTexts(*sheet);
    EXPECT_TRUE(redrawn.contains(QStringLiteral("Ｑ－２孔（Ｘ）"))) << redrawn.toStdString();
    // Finding the new title is not enough by itself, since the old one could still be drawn beside
    // it.
    EXPECT_FALSE(redrawn.contains(QStringLiteral("Ｐ－１孔")));
}

// The row dialog offers the multi-layer gauge figure; its 詳細設定... opens
// the figure's own settings. Set up there, the figure is placed and drawn
// with its gauge, and the sheet saved and opened again holds it as it was.
TEST_F(SheetSettingsRoadTest, TheRowDialogPlacesAMultiLayerFigureSetUpInItsOwnDialog)
{
    MakeSite({QStringLiteral("W-1")}, [] {
        const int32_t index = KindRegistry::Find(KindStratum)->New(QStringLiteral("M-1"));
        ASSERT_GE(index, 0);
        StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
        record.Header.DrillDepth = 30;
        record.Header.ValueMode = 1;
        for (int s = 0; s < 4; ++s) {
            StratumSurvey survey;
            survey.SurveyDate = ChartRecordingView::Day0 + 10 * s;
            for (int r = 0; r < 5; ++r) {
                // Rows and columns are counted from 1: column 1 takes the depths 1 to 5, column 2
                // the values. Survey 0 is zero, and survey 3 runs from -30 in the first row to -6
                // in the fifth.
                StratumModule::SetStratumCell(survey, r + 1, 1, r + 1.0);
                StratumModule::SetStratumCell(survey, r + 1, 2, -2.0 * s * (5 - r));
            }
            // Inserted at its own position, not appended, so the four surveys take the first four
            // places in date order even if the vector already holds something behind them.
            // Position s is valid because each earlier pass has added one.
            record.Surveys.insert(record.Surveys.begin() + s, survey);
        }
        record.SurveyCount = 4;
        record.Loaded = true;
    });
    ASSERT_NE(Open(), nullptr);
    NewGraph([&](TempWizardForm& settings) {
        AddChartRow<StratumCtlForm>(settings, CFigStratum::TypeCode, [](StratumCtlForm& figure) {
            EXPECT_EQ(figure.windowTitle(), QStringLiteral("多層移動量計(変位柱状図)の詳細設定"));
            ChooseEntry(figure.Combo1, 0);
            TypeInto(figure.Text4, QStringLiteral("M-1孔"));
            figure.vaSpread1->SetText(StratumCtlForm::DrawColumn, 4, QStringLiteral("0"));
            figure.TabStrip1->setCurrentIndex(1);
            TypeInto(figure.Text5, QStringLiteral("10"));
            Press(figure, QStringLiteral("OKButton"));
        });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigStratum::TypeCode);
    const auto& figure = static_cast<const CFigStratum&>(*sheet->LstFigure.Item(1));
    EXPECT_EQ(figure.fileName, QStringLiteral("M-1"));
    EXPECT_EQ(figure.KoName, QStringLiteral("M-1孔"));
    EXPECT_DOUBLE_EQ(figure.MoveRate, 2.0);
    EXPECT_EQ(figure.LstDateUndraw.count(), 1);
    EXPECT_EQ(figure.DrawDepth, 35.0);
    const QString drawn = DrawnTexts(*sheet);
    EXPECT_TRUE(drawn.contains(QStringLiteral("Ｍ－１孔"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("１０ｍｍ"))) << drawn.toStdString();
    // Read after DrawnTexts, since it reports on a drawing that has taken place. The value is the
    // depth of the fifth and last row of readings.
    EXPECT_EQ(figure.LastDeepest(), 5.0) << "the profiles were drawn";

    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
}

// The row dialog offers the flow-meter chart; its 詳細設定... opens the
// chart's own settings. Set up there, the chart is placed and drawn with its
// flow meter, and the sheet saved and opened again holds it as it was.
TEST_F(SheetSettingsRoadTest, TheRowDialogPlacesAFlowMeterChartSetUpInItsOwnDialog)
{
    MakeSite({QStringLiteral("W-1")}, [] {
        OpenGenba.StartDate = ChartRecordingView::Day0;
        const int32_t index = KindRegistry::Find(KindFlowMeter)->New(QStringLiteral("F-1"));
        ASSERT_GE(index, 0);
        FlowMeterGaugeRecord& record = FlowMeterModule::FlowMeterTable[size_t(index)];
        // The values swing around 20, between about 10 near day 42 and about 30 near day 14, which
        // gives the chart a real range from which to propose a scale.
        for (int day = 0; day < 60; ++day)
            record.Points.push_back({ChartRecordingView::Day0 + day, 20.0 + 10.0 * std::sin(day / 9.0), {}});
        // Taken before the empty element is added below, so it says 60 while the vector ends up
        // with 61. Swapping these two lines would count the blank point as a reading.
        record.PointCount = int32_t(record.Points.size());
        record.Points.emplace_back();
        record.Loaded = true;
        record.Modified = true;
    });
    ASSERT_NE(Open(), nullptr);
    NewGraph([&](TempWizardForm& settings) {
        AddChartRow<FlowMeterCtlForm>(settings, CFigFlowMeter::TypeCode, [](FlowMeterCtlForm& chart) {
            EXPECT_EQ(chart.windowTitle(), QStringLiteral("流量計の詳細設定"));
            // The choice has to come before the check of Text6 on the second page, because the
            // scale there is proposed from the chosen meter.
            ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo3_0")), 0);
            Child<QTabWidget>(chart, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
            EXPECT_FALSE(Child<QLineEdit>(chart, QStringLiteral("Text6"))->text().trimmed().isEmpty())
                << "the scale proposed from the chosen flow meter";
            TypeInto(Child<QLineEdit>(chart, QStringLiteral("txtFlowMeterUnit")), QStringLiteral("m3/h"));
            SaveShot(chart, QStringLiteral("FlowMeterCtlFormRoad"));
            Press(chart, QStringLiteral("OKButton"));
        });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigFlowMeter::TypeCode);
    const auto& chart = static_cast<const CFigFlowMeter&>(*sheet->LstFigure.Item(1));
    // These slots are counted from 0, unlike the figures of the sheet, where the first is Item(1).
    EXPECT_EQ(chart.Data(0), QStringLiteral("F-1"));
    EXPECT_EQ(chart.PSTrInstUnit, QStringLiteral("m3/h"));
    const QString drawn = DrawnTexts(*sheet);
    EXPECT_TRUE(drawn.contains(QStringLiteral("Ｆ－１"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("ｍ３／ｈ"))) << drawn.toStdString();

    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
}

// The sheet window's Ctrl+R and the graph menu's 設定(&S)... open the same
// dialog on the active sheet: OK renames the sheet, its leaf, its window and
// the site's sheet names; Escape and the close box leave everything as it was.
TEST_F(SheetSettingsRoadTest, EveryWayIntoTheSettingsOfASheetOpensTheDialog)
{
    // Accepted without adding a row, so the sheet has no charts; the cases below are about its
    // name and its settings dialog alone.
    NewGraph([](TempWizardForm& settings) { Press(settings, QStringLiteral("Command3")); });
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(window, nullptr);
    QAction* graphSet = Frame().Menus().Item(QStringLiteral("mnuGraphSet"));
    ASSERT_TRUE(graphSet->isEnabled());
    // The key goes to the picture inside the window, as it would with the sheet in use. The window
    // pointer is captured once, so the cases count on the same window staying open throughout.
    const auto ctrlR = [window] { QTest::keyClick(&window->Picture(), Qt::Key_R, Qt::ControlModifier); };
    const auto graphMenu = [graphSet] { graphSet->trigger(); };
    // How the dialog is left: OK, Escape or the close box.
    enum class Leave { Ok, Escape, CloseBox };
    struct Case {
        const char* way;
        std::function<void()> open;
        Leave leave;
        const char* typed;
        const char* name; // the sheet's name afterwards
    };
    // The cases run in this order on one sheet, and a case that is cancelled expects the name left
    // by the last accepted one: the second types 別の名前 but expects 経時変化 from the first. Moving a
    // case means working out the expected names again.
    const Case cases[] = {
        {"Ctrl+R, OK", ctrlR, Leave::Ok, "経時変化", "経時変化"},
        {"graph menu, Escape", graphMenu, Leave::Escape, "別の名前", "経時変化"},
        {"graph menu, OK", graphMenu, Leave::Ok, "傾斜と雨量", "傾斜と雨量"},
        {"Ctrl+R, close box", ctrlR, Leave::CloseBox, "別の名前", "傾斜と雨量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Taken anew for each case, because an accepted case changes both the bytes and the name
        // the next one starts from.
        const QByteArray before = SheetBytes(*sheet);
        const QString previous = sheet->Caption;
        bool opened = false;
        OnNextModal<TempWizardForm>([&](TempWizardForm& settings) {
            opened = true;
            EXPECT_EQ(settings.showmode, 1);
            EXPECT_EQ(settings.GraphName, previous);
            TypeInto(Child<QLineEdit>(settings, QStringLiteral("Text15")), QString::fromUtf8(c.typed));
            if (c.leave == Leave::Ok)
                Press(settings, QStringLiteral("Command3"));
            else if (c.leave == Leave::Escape)
                QTest::keyClick(&settings, Qt::Key_Escape);
            else
                settings.close();
        });
        c.open();
        Settle();
        // Without this the Escape and close-box cases would pass even if no dialog had come up, as
        // they expect nothing to change.
        EXPECT_TRUE(opened);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(sheet->Caption, name);
        // An accepted rename is meant to change the bytes, so they are compared just for the two
        // ways of leaving without OK.
        if (c.leave != Leave::Ok) {
            EXPECT_EQ(SheetBytes(*sheet), before);
        }
        EXPECT_EQ(GraphLeaves(), QStringList{name});
        EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList{name});
        EXPECT_EQ(Documents()[0]->windowTitle(), name);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A new sheet cancelled in its settings leaves no file, no leaf, no window
// and no changed mark, not even after a save.
TEST_F(SheetSettingsRoadTest, ACancelledNewSheetLeavesNothingBehind)
{
    NewGraph([](TempWizardForm& settings) {
        // A name is typed before the cancel, so there is an edit to throw away and not just an
        // untouched dialog.
        TypeInto(Child<QLineEdit>(settings, QStringLiteral("Text15")), QStringLiteral("捨てるグラフ"));
        Press(settings, QStringLiteral("Command4"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
    EXPECT_TRUE(GraphLeaves().isEmpty());
    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
    // A sheet left over in memory might show up on disk only once the site is written, so the
    // folders are searched after a save. Both the site's folder and the working folder are looked
    // through, as a stray file could be in either.
    ASSERT_TRUE(Frame().SaveGenba());
    for (const QString& folder : {SiteFolder(siteName), Work()}) {
        const QStringList sheets = QDir(folder).entryList({QStringLiteral("*.grf")}, QDir::Files);
        EXPECT_TRUE(sheets.isEmpty()) << folder.toStdString() << ": " << sheets.join(' ').toStdString();
    }
}

} // namespace

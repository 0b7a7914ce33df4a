// The all-instrument CSV table from the composed program: the Data menu's
// import submenu runs "CSV 一斉出力(&V)..." on a site with one instrument of
// every kind; the choice dialog is driven as a user does, the file is named in
// the save dialog and read back. While the export runs the main window takes
// no second export and does not close.

#include "DepthProfileCtlGrid.h"
#include "FileDialogDriving.h"
#include "ReadOnlyFolder.h"
#include "SheetSiteFixture.h"

#include "analysis/correlation/SoukanChoiceForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// One instrument of every kind, named after its kind's code.
constexpr int16_t EveryKind[] = {KindWater, KindInclino, KindDist,     KindStratum,   KindTilt,
                                 KindExpand, KindOther,  KindRain,     KindSnow,      KindMeltSnow,
                                 KindTemperat, KindGps,  KindClinoPole, KindAnchorLdm, KindFlowMeter};

// Each test starts from the same site, made and opened in SetUp. The dialogs run modally inside
// the menu click, so a test installs its dialog handlers first, then clicks, and checks messages,
// captions and files once the click has returned.
class AllInstrumentCsvRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // site would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(files.isValid());
        MakeSite({}, [] {
            // Maps each kind to the index New gave its instrument. Every kind keeps its records in
            // its own container, so the index means nothing without the kind.
            std::map<int, int32_t> slot;
            for (int16_t kind : EveryKind)
                slot[kind] = KindRegistry::Find(kind)->New(QStringLiteral("K%1").arg(kind));
            // Midnight of 1 May and the afternoon of 3 May: the table spans three days, and 2 May
            // has no reading at all.
            const double d1 = DateOfText("2024/05/01");
            const double d2 = DateOfText("2024/05/03 15:00");
            WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(slot[KindWater])];
            // The table shows the change since the first reading: 1.0 then 1.25 gives 0.000 on the
            // first day and 0.250 on the third.
            water.Points = {{d1, 1.0, {}}, {d2, 1.25, {}}};
            water.PointCount = 2;
            InclinoSurvey survey;
            survey.SurveyDate = d1;
            survey.RowCount = 1;
            // The arrays run one entry past RowCount, and that extra entry holds MissingValue.
            survey.Depth = {12.5, MissingValue};
            survey.X0 = {10, MissingValue};
            survey.X180 = {4, MissingValue};
            survey.Y0 = {1, MissingValue};
            survey.Y180 = {1, MissingValue};
            InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(slot[KindInclino])];
            inclino.Surveys = {survey, survey};
            // The second survey is a copy with a later date and X0 raised from 10 to 12. Half the
            // difference of the two X readings goes from (10 - 4) / 2 = 3 to (12 - 4) / 2 = 4,
            // which agrees with the 1.000 expected on the third day.
            inclino.Surveys[1].SurveyDate = d2;
            inclino.Surveys[1].X0[0] = 12;
            inclino.SurveyCount = 2;
            DistGaugeRecord& dist = DistModule::DistGauges[size_t(slot[KindDist])];
            dist.GaugeLayout = 0;
            DistSurvey strain;
            strain.SurveyDate = d1;
            strain.RowCount = 1;
            strain.Depth = {2.0, MissingValue};
            strain.XN = {30, MissingValue};
            strain.XR = {10, MissingValue};
            // With no Y readings the pipe strain gauge offers one direction, hence a single row in
            // the choice dialog.
            strain.YN = strain.YR = {MissingValue, MissingValue};
            dist.Surveys = {strain};
            dist.SurveyCount = 1;
            StratumSurvey layer;
            layer.SurveyDate = d1;
            layer.RowCount = 1;
            layer.Depth = {3.0, MissingValue};
            layer.Value = {2.0, MissingValue};
            StratumGaugeRecord& stratum = StratumModule::StratumRecords[size_t(slot[KindStratum])];
            stratum.Surveys = {layer};
            stratum.SurveyCount = 1;
            TiltGaugeRecord& tilt = TiltGauges[size_t(slot[KindTilt])];
            tilt.Coef = 1;
            tilt.Header.ValueMode = 1;
            // X grows by 3 and Y by 4, so the composite grows by sqrt(9 + 16) = 5. The third,
            // empty point lies beyond PointCount.
            tilt.Points = {{d1, 1, 2, {}}, {d2, 4, 6, {}}, {}};
            tilt.PointCount = 2;
            ExpandGauges[size_t(slot[KindExpand])].Points = {{d2, 7.0, {}}};
            ExpandGauges[size_t(slot[KindExpand])].PointCount = 1;
            OtherGauges[size_t(slot[KindOther])].Coef = 1;
            OtherGauges[size_t(slot[KindOther])].Points = {{d1, 3.0, {}}};
            OtherGauges[size_t(slot[KindOther])].PointCount = 1;
            // Counts through the four weather kinds, so it relies on their codes being
            // consecutive. The reading is 10 plus the code, which lets a value in the table tell
            // which gauge it came from.
            for (int kind = KindRain; kind <= KindTemperat; ++kind) {
                WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(slot[kind])];
                gauge.Points = {{d2, 10.0 + kind, {}}};
                gauge.PointCount = 1;
            }
        });
        ASSERT_NE(Open(), nullptr);
        // Connected after Open, so the titles set while opening are not collected. The export
        // reports its progress in the title, and this list is the only trace of it once the title
        // is restored.
        QObject::connect(&Frame(), &QWidget::windowTitleChanged, &Frame(), [this](const QString& title) { captions << title; });
    }

    QTemporaryDir files;
    QStringList captions;
};

// Nearly all the work happens inside the nested handlers: the choice dialog's handler presses OK,
// which brings up the save dialog, whose handler types the path.
TEST_F(AllInstrumentCsvRoadTest, TheDataMenuWritesTheChosenColumnsOfEveryInstrument)
{
    const QString title = Frame().windowTitle();
    const QString path = files.filePath(QStringLiteral("一斉.csv"));
    bool shown = false;
    OnModalOnceShown<SoukanChoiceForm>([&](SoukanChoiceForm& form) {
        shown = true;
        // Water, inclinometer X and Y, one pipe strain direction, a layer,
        // three tilt components, extensometer, other series, four weather gauges.
        QStringList rows;
        // The grid counts rows and columns from 1. The texts are gathered just to make a wrong row
        // count readable.
        for (int32_t row = 1; row <= form.SelectSpread->MaxRows(); ++row) {
            QStringList cells;
            for (int32_t col = 1; col <= 3; ++col) {
                QString text;
                form.SelectSpread->GetText(col, row, text);
                cells << text;
            }
            rows << cells.join(u' ');
        }
        // 1 water + 2 inclinometer + 1 pipe strain + 1 layer + 3 tilt + 1 extensometer + 1 other +
        // 4 weather = 14. The last four kinds were given no readings and have no row.
        EXPECT_EQ(form.SelectSpread->MaxRows(), 14) << rows.join(u'\n').toStdString();
        EXPECT_EQ(form.TextStartDate->text(), QStringLiteral("2024/05/01"));
        EXPECT_EQ(form.TextEndDate->text(), QStringLiteral("2024/05/03"));
        // The running export takes no second start, and its window stays.
        Frame().Menus().Item(QStringLiteral("mnuDataAllCsv"))->trigger();
        // A second export would have put another dialog on top of this one.
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        EXPECT_FALSE(Frame().close());
        // The inclinometer's Y column is left out by a click on its name.
        DepthProfileCtlGrid::ClickCell(*form.SelectSpread, 3, 1);
        // One of the 14 columns was clicked off, leaving 13.
        EXPECT_EQ(form.LabelCols->text(), QStringLiteral("現在 13 列 (最大255列設定可能)"));
        EXPECT_EQ(form.LabelFileSize->text(), QStringLiteral("CSV File Size 0.0 MB (推定)"));
        SaveShot(form, QStringLiteral("SoukanChoiceForm"));
        // Installed before OK is pressed, because that press is what opens the save dialog.
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            EXPECT_EQ(save.windowTitle(), QStringLiteral("一斉計器情報を CSV File として保存"));
            SaveShot(save, QStringLiteral("SoukanCsvSaveDialog"));
            TypeFileName(save, QStringLiteral("*.csv"), path);
        });
        Press(form, QStringLiteral("CommandOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllCsv"));
    // If the dialog never came up, none of the checks inside its handler ran, and the rest would
    // have no meaning.
    ASSERT_TRUE(shown);
    EXPECT_EQ(messages, QStringList{QStringLiteral("CSV 一斉出力は終了しました")});
    EXPECT_EQ(Frame().windowTitle(), title);
    EXPECT_TRUE(Frame().isVisible());
    // Titles are compared whole, elapsed time included, so these steps must pass while the clock
    // still shows 0:00.
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 0:00 ] 観測情報収集中 - K0"))) << captions.join(u'\n').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 0:00 ] テキスト作成中 - K1 (孔内傾斜)-X12.50m  0% 完了")));
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 0:00 ] 計器情報の収集完了(ファイル名指定)")));

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = Cp932::Decode(written.readAll()).split(QStringLiteral("\r\n"));
    // Seven heading lines, one line for each day from 1 to 3 May, and the empty piece that split
    // leaves after the final line break.
    ASSERT_EQ(lines.size(), 7 + 3 + 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.last(), QString());
    // Skips the date column and takes the next 14 fields: 13 names and an empty one, since the
    // line ends in a comma. K1 stands once because its Y column was left out; K4 stands three
    // times for the tilt components.
    EXPECT_EQ(lines[0].split(u',').mid(1, 14).join(u'|').remove(u' '),
              QStringLiteral("K0|K1|K2|K3|K4|K4|K4|K5|K6|K7|K8|K9|K10|"));
    EXPECT_EQ(lines[1].split(u',')[2].trimmed(), QStringLiteral("(孔内傾斜)-X"));
    const QStringList first = lines[7].split(u',');
    const QStringList third = lines[9].split(u',');
    EXPECT_EQ(first[0], QStringLiteral("2024/05/01"));
    EXPECT_EQ(first[1].trimmed(), QStringLiteral("0.000"));
    // The afternoon reading lies on its own day; the tilt's composite grew by 5.
    EXPECT_EQ(third[1].trimmed(), QStringLiteral("0.250"));
    EXPECT_EQ(third[2].trimmed(), QStringLiteral("1.000"));
    // Field 7 is the third K4 column, the composite.
    EXPECT_EQ(third[7].trimmed(), QStringLiteral("5.0"));
    // Field 10 is K7, whose only reading is 10 + 7.
    EXPECT_EQ(third[10].trimmed(), QStringLiteral("17.0"));
}

TEST_F(AllInstrumentCsvRoadTest, CancellingTheSaveDialogWritesNothingAndTellsNothing)
{
    bool shown = false;
    OnModalOnceShown<SoukanChoiceForm>([&](SoukanChoiceForm& form) {
        shown = true;
        // Cancelling comes after the choice was confirmed, so the export is already under way when
        // it has to stop.
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) { save.reject(); });
        Press(form, QStringLiteral("CommandOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllCsv"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(files.path()).isEmpty());
    // A cancelled export must also clear its running state, as a running one refuses a new start
    // and keeps the window from closing.
    EXPECT_FALSE(Frame().ExportRunning());
}

} // namespace

namespace {

// Two exports on one site: the first loses an instrument midway but still finishes, the second
// cannot write its file.
TEST_F(AllInstrumentCsvRoadTest, AColumnWhoseInstrumentWentIsNamedAndAFailedWriteKeepsTheOldFile)
{
    const QString path = files.filePath(QStringLiteral("old.csv"));
    {
        // The inner scope closes the file, so its text is on disk and no handle is open when the
        // export comes to replace it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old table\r\n");
    }
    // The instrument goes while the choice is made.
    OnModalOnceShown<SoukanChoiceForm>([&](SoukanChoiceForm& form) {
        // The dialog already lists K0 when the gauge is removed, so the export meets a chosen
        // column without an instrument.
        ASSERT_TRUE(WaterModule::RemoveWaterGauge(QStringLiteral("K0")));
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            TypeFileName(save, QStringLiteral("*.csv"), files.filePath(QStringLiteral("new.csv")));
        });
        Press(form, QStringLiteral("CommandOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllCsv"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("CSV 一斉出力は終了しました")));
    // The finishing message ends with the name of the column that could not be filled, on a line
    // of its own.
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("\nK0 (水位)"))) << messages[0].toStdString();

    // Cleared so that the count below covers the second export alone.
    messages.clear();
    // Locked only now, because the first export had to write new.csv into the same folder.
    ReadOnlyFolder locked(files.path());
    if (!locked.Held())
        GTEST_SKIP() << "the folder could not be made read-only";
    OnModalOnceShown<SoukanChoiceForm>([&](SoukanChoiceForm& form) {
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            // The file dialog's own question: the old file is to be replaced.
            OnModalOnceShown<QMessageBox>([](QMessageBox& question) {
                // Answering Yes lets the export go on to the write itself, so the failure comes
                // from there and not from the dialog.
                QTest::mouseClick(question.button(QMessageBox::Yes), Qt::LeftButton);
            });
            TypeFileName(save, QStringLiteral("*.csv"), path);
        });
        Press(form, QStringLiteral("CommandOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllCsv"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("CSV ファイルを書き込めませんでした。"))) << messages[0].toStdString();
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old table must be there byte for byte: a failed write may neither empty nor shorten it.
    EXPECT_EQ(old.readAll(), QByteArray("old table\r\n"));
}

} // namespace

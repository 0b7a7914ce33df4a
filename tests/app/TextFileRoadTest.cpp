// The text files of the composed program: an instrument window's
// "テキスト操作..." opens the chooser; a tiltmeter is written to a text file
// another reader takes line by line, and a water level and a rain gauge read
// one at the active row of their grid, which shows the readings read.

#include "GridTyping.h"
#include "IndependentReaders.h"
#include "LargeFileBound.h"
#include "SheetSiteFixture.h"

#include "exchange/InstTextFolderPanel.h"
#include "exchange/InstTextLines.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadForm.h"
#include "exchange/TextWriteForm.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"
#include "site/entry/EntryForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Sends text files out of and into instrument windows, with four gauges of different kinds made in
// SetUp. Each case opens an entry window, presses its text button, and steers the chooser and then
// the read or write dialog through handlers registered before the click that opens each. Files lie
// in a temporary folder and are encoded as CP932. Results are checked in the written bytes, or in
// the gauge records and the grid.
class TextFileRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it is tested
        // here before a site is built on it.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(files.isValid());
        // W-1 is named in the list and already exists when the lambda runs, so it is looked up
        // there, while the other three gauges are created inside it.
        MakeSite({QStringLiteral("W-1")}, [] {
            const int32_t w = WaterModule::FindWaterGauge(QStringLiteral("W-1"), true);
            // The gap on 2024/05/02 is left for the reading that a later test brings in from a
            // file.
            WaterModule::WaterRecords[size_t(w)].Points = {ObservationPoint{DateOfText("2024/05/01"), 1.0, QString()},
                                                           ObservationPoint{DateOfText("2024/05/03"), 3.0, QString()}};
            WaterModule::WaterRecords[size_t(w)].PointCount = 2;
            const int32_t t = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
            // The list has a second, empty entry but PointCount is 1, so the text file expected
            // from this gauge has a single reading line.
            TiltGauges[size_t(t)].Points = {TiltObservationPoint{DateOfText("2024/05/01"), 12.5, -3.0, QStringLiteral("初回")},
                                            {}};
            TiltGauges[size_t(t)].PointCount = 1;
            const int32_t r = WeatherModule::NewRainGauge(QStringLiteral("R-1"));
            WeatherGaugeRecord& rain = WeatherModule::WeatherRecords[size_t(r)];
            rain.ScaleMin = 0;
            rain.ScaleMax = 9999.9;
            rain.IntDigits = 4;
            // One decimal place is what makes 12.55 in the rain file below a value that cannot be
            // kept whole.
            rain.DecDigits = 1;
            rain.Points = {ObservationPoint{DateOfText("2024/06/01"), 5.0, QString()},
                           ObservationPoint{DateOfText("2024/06/04"), 4.0, QString()}};
            rain.PointCount = 2;
            ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("C-1"));
        });
        ASSERT_NE(Open(), nullptr);
    }

    static EntryForm* OpenWindow(int16_t kind, const QString& name) { return OpenEntryWindow(kind, name); }

    // Reads `file` from the folder into the window's instrument at grid row `row`.
    void ReadInto(EntryForm& form, int32_t row, const QString& file, const QString& shot)
    {
        // The active row has to be set before the dialogs open, since the file is read in at that
        // row.
        GridTyping::Activate(form.Grid(), row, 1);
        bool chosen = false;
        OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
            chosen = true;
            EXPECT_TRUE(chooser.CommandInput->isEnabled());
            OnModalOnceShown<TextReadForm>([&](TextReadForm& dialog) {
                ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
                dialog.Panel()->SelectFile(file);
                SaveShot(dialog, shot);
                QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
            });
            QTest::mouseClick(chooser.CommandInput, Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComLoad")), Qt::LeftButton);
        EXPECT_TRUE(chosen);
    }

    QString WriteFile(const QString& name, const QStringList& lines)
    {
        QFile file(files.filePath(name));
        // EXPECT is used because googletest's ASSERT macros return without a value and do not
        // compile in a function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932::EncodeLines(lines));
        return file.fileName();
    }

    QTemporaryDir files;
};

TEST_F(TextFileRoadTest, ATiltmeterWindowWritesItsReadingsThroughTheChooser)
{
    EntryForm* form = OpenWindow(KindTilt, QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    bool chosen = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        chosen = true;
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("テキストファイル操作"));
        EXPECT_TRUE(chooser.CommandOutput->isEnabled());
        EXPECT_FALSE(chooser.CommandOutputDos->isEnabled()); // a tiltmeter has no format file
        EXPECT_TRUE(chooser.CommandInputDos->isEnabled());
        SaveShot(chooser, QStringLiteral("TextFileForm"));
        OnModalOnceShown<TextWriteForm>([&](TextWriteForm& dialog) {
            // The proposed name is the gauge's name with the extension for its kind.
            EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("T-1.ttl"));
            ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
            SaveShot(dialog, QStringLiteral("TextWriteForm"));
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutput, Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(*form, QStringLiteral("ComLoad")), Qt::LeftButton);
    EXPECT_TRUE(chosen);
    QFile written(files.filePath(QStringLiteral("T-1.ttl")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Python's own Shift-JIS codec reads the file back.
    const QByteArray bytes = written.readAll();
    // The first line marks the kind of file. Both values are padded on the left to seven
    // characters, and each line, the last one too, ends in CR LF.
    EXPECT_EQ(Cp932::Decode(bytes), QStringLiteral("TLT\r\n2024/05/01,   12.5,   -3.0,初回\r\n"));
    // newline='' stops Python from turning CR LF into LF, so the split at CR LF works, and element
    // 1 is the reading after the TLT line.
    const IndependentReaders::PythonRun python = IndependentReaders::RunPython(
        QStringLiteral("import sys; t = open(sys.argv[1], encoding='cp932', newline='')"
                       ".read(); print(repr(t.split('\\r\\n')[1].split(',')))"),
        {written.fileName()}, 30000);
    ASSERT_TRUE(python.ok) << python.failure.toStdString();
    EXPECT_EQ(QString::fromUtf8(python.output).trimmed(),
              QStringLiteral("['2024/05/01', '   12.5', '   -3.0', '初回']"));
    // The folder chosen in the dialog is kept in the program settings.
    EXPECT_TRUE(ProgramSettings.TextFileFolder == files.path());
}

TEST_F(TextFileRoadTest, AWaterLevelAndARainWindowReadAFileAtTheActiveRow)
{
    EntryForm* water = OpenWindow(KindWater, QStringLiteral("W-1"));
    ASSERT_NE(water, nullptr);
    WriteFile(QStringLiteral("w.twa"), {QStringLiteral("WAT"), QStringLiteral("2024/05/02,2.5,読込")});
    // Row 2 held 2024/05/03. The new reading of 05/02 takes that place, index 1, and the old one
    // moves to index 2, so the dates stay in order.
    ReadInto(*water, 2, QStringLiteral("w.twa"), QStringLiteral("TextReadForm"));
    const WaterGaugeRecord& record = WaterModule::WaterRecords[0];
    ASSERT_EQ(record.PointCount, 3);
    EXPECT_EQ(record.Points[1].remark, QStringLiteral("読込"));
    EXPECT_TRUE(record.Unsaved);
    // The grid shows the readings as they are now.
    EXPECT_EQ(GridTyping::CellText(water->Grid(), 2, 6), QStringLiteral("2.5000"));

    EntryForm* rain = OpenWindow(KindRain, QStringLiteral("R-1"));
    ASSERT_NE(rain, nullptr);
    // Both dates fall between the existing 06/01 and 06/04, so the two readings land at indexes 1
    // and 2. The comma at the end of each line leaves the remark empty.
    WriteFile(QStringLiteral("r.tri"), {QStringLiteral("RIN"), QStringLiteral("2024/06/02,1.5,"),
                                        QStringLiteral("2024/06/03,12.55,")});
    ReadInto(*rain, 2, QStringLiteral("r.tri"), QStringLiteral("TextReadFormRain"));
    const int32_t r = WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("R-1"), true);
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(r)];
    ASSERT_EQ(gauge.PointCount, 4);
    // 12.55 becomes 12.5 and not 12.6: the second decimal is dropped, not rounded. The message
    // reports this without stopping the read, as both readings are in the record.
    EXPECT_EQ(gauge.Points[2].value, 12.5);
    EXPECT_TRUE(messages.contains(QStringLiteral("変換できない値がありました。")));
}

TEST_F(TextFileRoadTest, AFileLargerThanTheReadersHoldIsRefusedBeforeAnyOfItIsRead)
{
    EntryForm* water = OpenWindow(KindWater, QStringLiteral("W-1"));
    ASSERT_NE(water, nullptr);
    // The file begins with a proper header and reading, so its size, one byte over the limit, is
    // what gets it refused. A sparse file reaches that size without filling the disk.
    ASSERT_TRUE(LargeFileBound::MakeSparse(files.filePath(QStringLiteral("big.twa")),
                                           Cp932::EncodeLines({QStringLiteral("WAT"), QStringLiteral("2024/05/02,2.5,")}),
                                           InstTextLines::MaxFileBytes + 1));
    GridTyping::Activate(water->Grid(), 2, 1);
    // Stays -1 where the byte counter is not available (a negative count), and the bound below
    // then holds without measuring anything.
    int64_t read = -1;
    bool stayed = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        OnModalOnceShown<TextReadForm>([&](TextReadForm& dialog) {
            ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
            dialog.Panel()->SelectFile(QStringLiteral("big.twa"));
            // Taken right before the click, so that opening the folder and selecting the file are
            // not counted.
            const int64_t before = LargeFileBound::BytesReadSoFar();
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
            if (before >= 0)
                read = LargeFileBound::BytesReadSoFar() - before;
            // The dialog stays for another choice.
            stayed = dialog.isVisible();
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandInput, Qt::LeftButton);
        // Cancelling the reader may leave the chooser open. It has to be closed too, or the click
        // on ComLoad would not return.
        if (chooser.isVisible())
            chooser.reject();
    });
    QTest::mouseClick(Child<QPushButton>(*water, QStringLiteral("ComLoad")), Qt::LeftButton);
    EXPECT_TRUE(stayed);
    // 1 << 20 is 1,048,576 bytes, which leaves room for small reads by the program itself but is
    // far below the size of the file.
    EXPECT_LT(read, 1 << 20);
    // Comparing the whole list also shows that no second message followed.
    EXPECT_EQ(messages, QStringList{QStringLiteral("「big.twa」は大きすぎるため読み込めません（1 GB まで）。")});
    // The two readings from SetUp are still the only ones, and a refused file does not mark the
    // gauge as changed.
    EXPECT_EQ(WaterModule::WaterRecords[0].PointCount, 2);
    EXPECT_FALSE(WaterModule::WaterRecords[0].Unsaved);
}

// The clinopole window's text export writes the modeller's short form when its
// option is ticked: the name as typed, no extension added.
TEST_F(TextFileRoadTest, AClinopoleWindowWritesTheModellersFileThroughTheChooser)
{
    EntryForm* form = OpenWindow(KindClinoPole, QStringLiteral("C-1"));
    ASSERT_NE(form, nullptr);
    bool written = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        OnModalOnceShown<TextWriteForm>([&](TextWriteForm& dialog) {
            ASSERT_TRUE(dialog.Panel()->OpenFolder(files.path()));
            auto* modeller = Child<QCheckBox>(dialog, QStringLiteral("Check1"));
            ASSERT_TRUE(modeller->isVisible());
            QTest::mouseClick(modeller, Qt::LeftButton);
            // The name is checked after the tick, because the option decides the proposed
            // extension.
            EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("C-1.csv"));
            SaveShot(dialog, QStringLiteral("TextWriteFormModellerRoad"));
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("ComOK")), Qt::LeftButton);
            // Read inside the handler, while the dialog still exists; Accepted shows that ComOK
            // went through.
            written = dialog.result() == QDialog::Accepted;
        });
        QTest::mouseClick(chooser.CommandOutput, Qt::LeftButton);
    });
    // The series windows name the button after their own layout.
    QTest::mouseClick(Child<QPushButton>(*form, QStringLiteral("cmdTextLoad")), Qt::LeftButton);
    EXPECT_TRUE(written);
    QFile file(files.filePath(QStringLiteral("C-1.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR on each line and gives an empty fifth piece after the last
    // line end.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // name, position, direction and the reading count, each ended by CR LF
    EXPECT_EQ(lines[0], QByteArray("C-1\r"));
    // C-1 was created in SetUp without readings, so its count is 0 and no reading lines follow.
    EXPECT_EQ(lines[3], QByteArray("0\r"));
    // The modeller's file replaces the ordinary text file instead of being written beside it.
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("C-1.tcl"))));
}

} // namespace

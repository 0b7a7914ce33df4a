// The ground tiltmeter's data sheet: composed from the working settings and
// the calculation sheet's values, refused without readings in its test period,
// written from its save dialog, accepted by readers we did not write against
// our DTDs, and read back.

#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XMLTiltForm.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/XmlSheetDefaults.h"
#include "platform/Cp932.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The result of FromParts is dereferenced unchecked, so pass only real calendar dates. An OLE date
// counts days, with the time of day as the fraction: adding 1 moves to the next day, and 23.0 / 24
// to eleven at night.
double SheetDay(int y, int m, int d)
{
    return *OleDate::FromParts(y, m, d);
}

// A calculation sheet as the program's makes it from readings entered as
// differences with a unit coefficient: the change is the reading, the
// cumulative change their sum from the first reading of the period.
bool DifferenceSheet(int32_t index, int32_t first, int32_t last, XMLTiltModule::TiltSheet& sheet)
{
    const TiltGaugeRecord& g = TiltGauges[size_t(index)];
    sheet.Rows.assign(size_t(g.PointCount), {});
    double ns = 0, ew = 0;
    for (int32_t i = first; i <= last; ++i) {
        const TiltObservationPoint& p = g.Points[size_t(i)];
        XMLTiltModule::TiltSheetRow& row = sheet.Rows[size_t(i)];
        ns += p.TiltNS;
        ew += p.TiltEW;
        // Elapsed days count from the first reading of the period, not of the gauge. The fifth
        // value is the length of the (N-S, E-W) change, and the last two are running sums that
        // already include this reading.
        row = {p.Date, int32_t(p.Date - g.Points[size_t(first)].Date), p.TiltNS, p.TiltEW, std::hypot(p.TiltNS, p.TiltEW),
               ns, ew};
    }
    // A fixed value with more digits than the sheet shows, so that rounding can be seen: with
    // Decimals at 2 it is written as 1.23.
    sheet.DailyMean = 1.2345;
    return true;
}

// Gives each test one gauge, T-1, with 102 daily readings, and puts DifferenceSheet behind the
// sheet writer. The gauge list, the open site, the hook and the Cur... working copies are shared
// program state rather than members, so a test calls Ready before it alters or composes from the
// working copies. The dialog test goes without Ready and lets the form fill them.
class XmlTiltSheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        TiltGauges.clear();
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/resources"));
        OpenGenba.Name = QStringLiteral("現場A");
        OpenGenba.InCharge = QStringLiteral("担当者");
        OpenGenba.Contractor = QStringLiteral("受注者");
        OpenGenba.Client = QStringLiteral("発注者");
        // The writer gets its rows through this hook. While it is null a write fails, as the
        // refusal test checks.
        XMLTiltModule::CalcSheetValuesHook = DifferenceSheet;
        index = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
        // This reference points into the gauge list, so no gauge may be added while it is in use.
        TiltGaugeRecord& g = TiltGauges[size_t(index)];
        g.LoadedFlg = true;
        g.Header.Position.Elevation = 50;
        g.Header.Position.Latitude = {35, 40, 5, 0};
        // The fourth number is in ten-thousandths of a second: 12 and 3456 make the 12.3456 that
        // the dialog shows.
        g.Header.Position.Longitude = {139, 45, 12, 3456};
        // 102 days, the cumulative N-S change from -35 to 120.
        for (int day = 0; day <= 101; ++day)
            g.Points.push_back({SheetDay(2021, 1, 1) + day, day == 0 ? -35.0 : day == 1 ? 155.0 : 0.0, day * 0.5, {}});
        // The count is taken before the blank point is added, so PointCount is 102 while the
        // vector holds 103. Loops over the readings must stop at PointCount, not at the vector's
        // size.
        g.PointCount = int32_t(g.Points.size());
        g.Points.push_back({});
    }
    void TearDown() override
    {
        // The hook would outlive the test and feed these made-up values to whatever runs next, so
        // it is cleared along with the gauges and the resource path.
        XMLTiltModule::CalcSheetValuesHook = nullptr;
        TiltGauges.clear();
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }
    // The working copies of the tiltmeter, ready to write.
    void Ready()
    {
        ASSERT_TRUE(XMLStandardModule::BeginTiltXmlSettings(index));
        XMLStandardModule::CurXmlTilt.Sketch[3] = 1;
        XMLStandardModule::CurXmlHeader.BoringNo = 1;
        XMLStandardModule::CurXmlHeader.Decimals = 2;
    }
    // Takes the first child of each name along a path separated by slashes. A missing name gives a
    // null element, whose children are null and whose text is empty, so a wrong path shows up as a
    // text mismatch and not as a crash.
    static QDomElement At(const QDomElement& parent, const QString& path)
    {
        QDomElement e = parent;
        for (const QString& name : path.split(QLatin1Char('/')))
            e = e.firstChildElement(name);
        return e;
    }
    int32_t index = 0;
    QTemporaryDir folder;
};

TEST_F(XmlTiltSheetTest, ComposedFromTheCalculationSheet)
{
    Ready();
    // The proposed period spans the gauge's readings, from 1 January to 12 April 2021, which is
    // 101 days for 102 readings.
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TestEnd - XMLStandardModule::CurXmlHeader.TestStart, 101);
    std::vector<int> rates;
    const QByteArray bytes = XMLTiltModule::ComposeTiltXmlSheet([&rates](int r) { rates.push_back(r); });
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = Cp932::Decode(bytes);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
    QDomDocument document;
    ASSERT_TRUE(bool(document.setContent(text)));
    const QDomElement test = document.documentElement().firstChildElement(QStringLiteral("試験情報"));
    // The coefficient is padded on the left to nine characters, and the blanks belong to the
    // expected text.
    EXPECT_EQ(At(test, QStringLiteral("測定内容/N-S方向傾斜計の仕様/N-S方向_較正係数")).text(), QStringLiteral("   1.0000"));
    // Ready marked Sketch[3], and the index gives the file name. The count on the next line shows
    // that unmarked sketches leave no element behind.
    EXPECT_EQ(At(test, QStringLiteral("試験方法スケッチ")).text(), QStringLiteral("SH03.TIF"));
    EXPECT_EQ(test.elementsByTagName(QStringLiteral("試験方法スケッチ")).size(), 1);
    struct Case {
        const char* path;
        QString text;
    } const results[] = {
        {"測定結果/測定日", QStringLiteral("2021-04-12")},
        {"測定結果/経過日数", QStringLiteral("101")},
        {"測定結果/N-S方向傾斜角/N-S方向傾斜角_累積変動量", QStringLiteral("120.0")},
        {"測定結果/E-W方向傾斜角/E-W方向傾斜角_変動量", QStringLiteral("50.5")},
        {"測定結果/日平均傾斜角変動量", QStringLiteral("1.23")},
        // From the first row (-35, 0) to the last (120, 2575.5).
        {"測定結果/累積傾斜角変動量", QStringLiteral("2580.2")},
        {"グラフ/グラフ基本情報/グラフタイトル", QStringLiteral("傾斜変動量経時変化図")},
    };
    for (const Case& c : results)
        EXPECT_EQ(At(test, QString::fromUtf8(c.path)).text(), c.text) << c.path;
    const QDomNodeList axes = test.elementsByTagName(QStringLiteral("軸"));
    ASSERT_EQ(axes.size(), 2);
    // 101 days: five steps of 21 days.
    EXPECT_EQ(At(axes.item(0).toElement(), QStringLiteral("目盛/目盛間隔")).text(), QStringLiteral(" 21"));
    // Five steps of 21 days make 105 days from 1 January, so the axis ends on 16 April, four days
    // after the last reading.
    EXPECT_EQ(At(axes.item(0).toElement(), QStringLiteral("目盛/最大値")).text(), QStringLiteral("2021-04-16"));
    // The cumulative changes -35 to 2575.5 (E-W): a range of 2610.5 in steps of 1000.
    EXPECT_EQ(At(axes.item(1).toElement(), QStringLiteral("目盛/目盛間隔")).text(), QStringLiteral("1000"));
    const QDomNodeList series = test.elementsByTagName(QStringLiteral("データ系列"));
    ASSERT_EQ(series.size(), 5);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(At(series.item(s).toElement(), QStringLiteral("データ項目番号")).text(), QString::number(s + 1));
        // All 102 readings have a date and values, so no point drops out of a series.
        EXPECT_EQ(series.item(s).toElement().elementsByTagName(QStringLiteral("XY値")).size(), 102) << s;
    }
    // Calling front or back on an empty vector is undefined, so the test must stop here if no
    // progress was reported.
    ASSERT_FALSE(rates.empty());
    EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end()));
    EXPECT_EQ(rates.front(), 50);
    EXPECT_EQ(rates.back(), 100);
}

TEST_F(XmlTiltSheetTest, ValueAxisOfTheCumulativeChanges)
{
    // -35 to 120: a range of 155, steps of 50 on -50 to 150.
    for (TiltObservationPoint& p : TiltGauges[size_t(index)].Points)
        p.TiltEW = p.Date == NoDate ? MissingValue : 0;
    Ready();
    QDomDocument document;
    ASSERT_TRUE(bool(document.setContent(Cp932::Decode(XMLTiltModule::ComposeTiltXmlSheet()))));
    const QDomElement axis = document.elementsByTagName(QStringLiteral("軸")).item(1).toElement();
    EXPECT_EQ(At(axis, QStringLiteral("目盛/最小値")).text(), QStringLiteral("-50"));
    EXPECT_EQ(At(axis, QStringLiteral("目盛/最大値")).text(), QStringLiteral("150"));
    EXPECT_EQ(At(axis, QStringLiteral("目盛/目盛間隔")).text(), QStringLiteral("50"));
}

TEST_F(XmlTiltSheetTest, RequiredFieldsAndAPeriodWithoutReadingsAreRefused)
{
    struct Case {
        std::function<void()> change;
        QString missing;
    };
    // An empty text means that the settings are accepted. The case that clears both the install
    // date and the N-S maker expects the date alone, because the check names just the first
    // missing field. A serial number of blanks is let through.
    const Case cases[] = {
        {[] {}, QString()},
        {[] { XMLStandardModule::CurXmlTilt.Sketch[3] = 0; }, QStringLiteral("試験方法スケッチ情報（最低1個必要です）")},
        {[] {
             XMLStandardModule::CurXmlTilt.InstallDate = NoDate;
             XMLStandardModule::CurXmlTilt.NsMaker.clear();
         },
         QStringLiteral("傾斜計設置年月日")},
        {[] { XMLStandardModule::CurXmlTilt.EwCoef = MissingValue; }, QStringLiteral("E-W方向(較正係数)")},
        {[] { XMLStandardModule::CurXmlTilt.NsSerial = QStringLiteral("  "); }, QString()},
        // A period after every reading: no row to summarise, nothing written.
        {[] {
             XMLStandardModule::CurXmlHeader.TestStart = SheetDay(2022, 1, 1);
             XMLStandardModule::CurXmlHeader.TestEnd = SheetDay(2022, 2, 1);
         },
         QStringLiteral("試験期間 (期間内に地盤傾斜計データがありません)")},
    };
    for (const Case& c : cases) {
        // Without this reload the gaps made by one case would still be there in the next, and the
        // check would name the wrong field.
        Ready();
        c.change();
        EXPECT_EQ(XMLTiltModule::CheckRequiredFields(), c.missing);
    }
    const QString path = folder.path() + QStringLiteral("/none.xml");
    // Relies on the loop's last case, whose period in 2022 is still in the working copies. That
    // case must stay last, or this write would have readings to work with.
    const XMLStandardModule::XmlSaveResult refused = XMLTiltModule::WriteTiltXmlSheet(path);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, QStringLiteral("試験期間内に地盤傾斜計データがありません。"));
    EXPECT_FALSE(QFileInfo::exists(path));
    // Without the calculation sheet nothing is written either.
    Ready();
    // Ready has just restored a period with readings, so the null hook is the one reason left for
    // the refusal.
    XMLTiltModule::CalcSheetValuesHook = nullptr;
    EXPECT_FALSE(XMLTiltModule::WriteTiltXmlSheet(path).ok);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(XmlTiltSheetTest, TestPeriodRunsFromItsStartToTheEndOfItsLastDay)
{
    Ready();
    XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    TiltGaugeRecord& g = TiltGauges[size_t(index)];
    // Moves point 10 from 11 January to the last minute of the 10th, and point 11 from the 12th to
    // midnight of the 11th. A period ending on the 10th must then take in point 10 and leave out
    // point 11.
    g.Points[10].Date = SheetDay(2021, 1, 10) + 23.0 / 24 + 59.0 / 1440; // 23:59 of the end day
    g.Points[11].Date = SheetDay(2021, 1, 11);                           // 00:00 of the next
    struct Case {
        double start;
        double end;
        int32_t first;
        int32_t last;
    } const cases[] = {
        {SheetDay(2021, 1, 3), SheetDay(2021, 1, 10), 2, 10},
        {SheetDay(2021, 1, 1), SheetDay(2021, 1, 1), 0, 0},
        {SheetDay(2022, 1, 1), SheetDay(2022, 1, 9), -1, -1},
        {NoDate, SheetDay(2021, 1, 9), -1, -1},
    };
    for (const Case& c : cases) {
        h.TestStart = c.start;
        h.TestEnd = c.end;
        const XMLTiltModule::TestPeriod period = XMLTiltModule::FindTestPeriod(index);
        EXPECT_EQ(period.First, c.first) << c.start;
        EXPECT_EQ(period.Last, c.last) << c.start;
    }
    EXPECT_EQ(XMLTiltModule::FindTestPeriod(-1).First, -1);
}

TEST_F(XmlTiltSheetTest, CautionCharactersAndGraphRows)
{
    Ready();
    XMLStandardModule::CurXmlTilt.NsMaker = QStringLiteral("ｱｲｳ（株）");
    XMLStandardModule::CurXmlTilt.Comment = QStringLiteral("ｱｱｱ");
    // Each field with caution characters gets one line, ended by CR LF, that lists a repeated
    // character once: ｱｱｱ is reported as a single ｱ. The 株 between the brackets is not a caution
    // character.
    EXPECT_EQ(XMLTiltModule::FindCautionCharacters(),
              QStringLiteral("NS計器・製作会社 - 注意文字 : （ ） ｱ ｲ ｳ\r\n特記事項 - 注意文字 : ｱ\r\n"));
    XMLTiltModule::TiltSheet sheet;
    sheet.Rows.resize(2);
    // Has both E-W values but lacks the combined change and the N-S sum, so of the columns asked
    // for below just column 2 can be drawn.
    sheet.Rows[0] = {SheetDay(2021, 1, 1), 0, 1.0, 2.0, MissingValue, MissingValue, 2.0};
    EXPECT_FALSE(XMLTiltModule::HasGraphValue(sheet, 1, 0)); // a change without its cumulative change
    EXPECT_TRUE(XMLTiltModule::HasGraphValue(sheet, 2, 0));
    EXPECT_FALSE(XMLTiltModule::HasGraphValue(sheet, 3, 0));
    EXPECT_FALSE(XMLTiltModule::HasGraphValue(sheet, 2, 1)); // no date
    // The sheet has two rows, so row 2 is past the end and must be answered with false instead of
    // being read.
    EXPECT_FALSE(XMLTiltModule::HasGraphValue(sheet, 2, 2));
    EXPECT_FALSE(XMLTiltModule::HasGraphValue(sheet, 4, 0));
}

TEST(XmlTiltSecondsTest, SecondsSplitIntoWholeAndTenThousandths)
{
    struct Case {
        const char* text;
        int16_t seconds;
        int16_t fraction;
    } const cases[] = {{"12.3456", 12, 3456}, {"-1.5", -2, 5000}, {"5", 5, 0}, {"0.0001", 0, 1}};
    for (const Case& c : cases) {
        InstAngle angle{35, 40, 0, 0};
        XmlSaveFrame::ReadSeconds(QString::fromLatin1(c.text), angle);
        EXPECT_EQ(angle.Seconds, c.seconds) << c.text;
        EXPECT_EQ(angle.Fraction, c.fraction) << c.text;
    }
}

TEST_F(XmlTiltSheetTest, SavedFromTheDialogAndReadBack)
{
    XMLTiltForm form;
    form.Index1 = index;
    ExecWith(form, [&] {
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(folder.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("t1.xml"));
        // The boring number also names the sub-folder: 2 puts the sheet in BRG0002 under the
        // chosen folder.
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("2"));
        SaveShot(form, QStringLiteral("XMLTiltFormTitle"));
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("TabStrip"));
        tabs->setCurrentIndex(1);
        auto* seconds = Child<QLineEdit>(form, QStringLiteral("TextLocation10"));
        EXPECT_EQ(seconds->text(), QStringLiteral("12.3456"));
        SaveShot(form, QStringLiteral("XMLTiltFormLocation"));
        tabs->setCurrentIndex(2);
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TextInst3"))->text(), QStringLiteral("1.0"));
        // Without a sketch the instrument page names what is missing.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().contains(QStringLiteral("試験方法スケッチ情報（最低1個必要です）")));
        EXPECT_EQ(tabs->currentIndex(), 2);
        Child<QLineEdit>(form, QStringLiteral("TextInst1"))->setText(QStringLiteral("測器社"));
        Child<QLineEdit>(form, QStringLiteral("TextInst2"))->setText(QStringLiteral("N-77"));
        // Copies the N-S instrument's entries to the E-W one. The serial number is checked here,
        // and the maker further down in the saved record.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSame")), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TextInst5"))->text(), QStringLiteral("N-77"));
        Child<QCheckBox>(form, QStringLiteral("CheckSketch2"))->setChecked(true);
        SaveShot(form, QStringLiteral("XMLTiltFormInstrument"));
        // Drops the message of the refused save, so that the check after the second click speaks
        // for that save alone.
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        // A successful save leaves the dialog open, so it has to be closed for ExecWith to return.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    const QString path = folder.path() + QStringLiteral("/BRG0002/t1.xml");
    ASSERT_TRUE(QFileInfo::exists(path));
    const auto check = IndependentReaders::CheckXmlSheet(path);
    EXPECT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
    EXPECT_EQ(check.rootTag, QStringLiteral("水管式地盤傾斜計を用いた地表面の傾斜変動量測定データシート情報"));
    const TiltGaugeRecord& kept = TiltGauges[size_t(index)];
    EXPECT_EQ(kept.XmlHeader.TestCode, QStringLiteral("B1721"));
    EXPECT_EQ(kept.XmlHeader.Position.Longitude, (InstAngle{139, 45, 12, 3456}));
    EXPECT_EQ(kept.XmlTilt.Sketch[2], 1);
    EXPECT_EQ(kept.XmlTilt.EwMaker, QStringLiteral("測器社"));
    // Saving the sheet also stores its settings in the gauge record, which therefore counts as
    // changed.
    EXPECT_TRUE(kept.UnsavedFlg);
    // Streamed to the file, the sheet is byte for byte the one composed in memory.
    EXPECT_EQ(SafeFile::ReadFileWhole(path).value_or(QByteArray()), XMLTiltModule::ComposeTiltXmlSheet());

    TiltGaugeRecord fresh;
    ASSERT_TRUE(XMLTiltModule::ReadTiltXml(path, fresh, 0, true));
    // The loop indexes both records up to this count, so a difference has to end the test here.
    ASSERT_EQ(fresh.PointCount, kept.PointCount);
    for (int32_t i = 0; i < kept.PointCount; ++i) {
        // Dates pass through text as calendar date and time, hence a tolerance of 1e-9 days, under
        // a tenth of a millisecond. The tilts are multiples of 0.5, which decimal text and binary
        // doubles both hold exactly.
        EXPECT_NEAR(fresh.Points[size_t(i)].Date, kept.Points[size_t(i)].Date, 1e-9) << i;
        EXPECT_DOUBLE_EQ(fresh.Points[size_t(i)].TiltNS, kept.Points[size_t(i)].TiltNS) << i;
        EXPECT_DOUBLE_EQ(fresh.Points[size_t(i)].TiltEW, kept.Points[size_t(i)].TiltEW) << i;
    }
}

} // namespace

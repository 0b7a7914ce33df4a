/*
 * Writes instruments with InstTextWriter::WriteTextFile and checks the exact text, the file name,
 * what is left on disk after a refusal, and that InstTextReader gets the same readings back. Most
 * checks of the text go through Written, which writes one instrument and returns the decoded file.
 * `answer` is the reply given to the replace question, and `messages` holds the boxes shown, so
 * both are set before a call that depends on them.
 */
#include "InstTextTestSite.h"

#include "common/TypeModule.h"
#include "exchange/InstTextReader.h"
#include "exchange/InstTextWriter.h"
#include "files/FileModule.h"

#include <QFileInfo>

namespace {

ObservationPoint P(const char* date, double value, const char* remark)
{
    return ObservationPoint{D(date), value, QString::fromUtf8(remark)};
}

class InstTextWriterTest : public InstTextTestSite {
protected:
    static void SetInterval(int16_t kind, int32_t index, int16_t interval)
    {
        const size_t i = size_t(index);
        switch (kind) {
        case KindWater: WaterModule::WaterRecords[i].InputInterval = interval; break;
        case KindTilt: TiltGauges[i].InpType = interval; break;
        case KindExpand: ExpandGauges[i].InpType = interval; break;
        case KindOther: OtherGauges[i].InpType = interval; break;
        case KindGps: GpsGauges[i].InpType = interval; break;
        case KindClinoPole: ClinoPoleModule::Gauges()[i].InpType = interval; break;
        case KindAnchorLdm: AnchorLdmModule::Gauges()[i].InpType = interval; break;
        case KindFlowMeter: FlowMeterModule::FlowMeterTable[i].InputInterval = interval; break;
        // The default takes the index into WeatherRecords, so a kind that is not named above must
        // be a weather kind.
        default: WeatherModule::WeatherRecords[i].InputInterval = interval; break;
        }
    }

    QString Written(int16_t kind, const QString& name, const QString& separator = QStringLiteral(","))
    {
        // Not const, because the writer adds the extension to it and the file is then read under
        // the changed name. A second call for the same kind meets the file of the first and relies
        // on the replace question being accepted.
        QString fileName = QStringLiteral("out");
        EXPECT_TRUE(InstTextWriter::WriteTextFile(nullptr, kind, dir.path(), fileName, name, separator));
        return Cp932::Decode(ReadBytes(fileName));
    }
};

TEST_F(InstTextWriterTest, ReadingsAreWrittenInTheColumnsOfTheirKind)
{
    const int32_t w = New(KindWater, QStringLiteral("W-1"));
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
    water.Header.DecimalDigits = 3;
    water.Points = {P("2021/03/04", 1.25, "a"), P("2021/03/05", -1.5, ""), P("2021/03/06", MissingValue, "x,y"),
                    P("2021/03/07", 1234.5, "")};
    // The count is kept apart from the vector and has to be set along with it.
    water.PointCount = 4;
    // With three decimals a value is padded to seven characters, so 1.25 gives `  1.250`. 1234.5
    // needs eight and widens its field instead of being cut. A missing value leaves the field
    // empty without padding, and the comma in the remark `x,y` is written as it is.
    EXPECT_EQ(Written(KindWater, QStringLiteral("W-1")),
              QStringLiteral("WAT\r\n2021/03/04,  1.250,a\r\n2021/03/05, -1.500,\r\n2021/03/06,,x,y\r\n"
                             "2021/03/07,1234.500,\r\n"));
    // Blank-separated: the padding blanks follow the separator.
    EXPECT_EQ(Written(KindWater, QStringLiteral("W-1"), QStringLiteral(" ")).section(QStringLiteral("\r\n"), 1, 1),
              QStringLiteral("2021/03/04   1.250 a"));

    // A level that includes the pipe height is written with it; a missing one stays empty.
    water.PipeType = 1;
    // A level of 2.0 is written as 2.0 + 0.5 = 2.500. The missing mark must be tested before the
    // height is added, or the sum would be written as if it were a level.
    water.Header.PipeHeight = 0.5;
    water.Points = {P("2021/03/04", 2.0, ""), P("2021/03/05", MissingValue, "")};
    water.PointCount = 2;
    EXPECT_EQ(Written(KindWater, QStringLiteral("W-1")),
              QStringLiteral("WAT\r\n2021/03/04,  2.500,\r\n2021/03/05,,\r\n"));

    // An hourly tiltmeter writes the hour as its own field.
    const int32_t t = New(KindTilt, QStringLiteral("T-1"));
    TiltGauges[size_t(t)].InpType = 1;
    // The vector holds a second, empty reading, but PointCount is 1, so just the first is written.
    TiltGauges[size_t(t)].Points = {TiltObservationPoint{D("2021/03/04 13:00"), 1.25, -3.0, QStringLiteral("m")}, {}};
    TiltGauges[size_t(t)].PointCount = 1;
    // An exact half is rounded away from zero, 1.25 to 1.3 here and -2.25 to -2.3 in the survey
    // below, where printf would commonly give 1.2 and -2.2. Reading cuts instead of rounding.
    EXPECT_EQ(Written(KindTilt, QStringLiteral("T-1")), QStringLiteral("TLT\r\n2021/03/04,13,    1.3,   -3.0,m\r\n"));

    // A multi-layer survey at 10:30 keeps its date only; an instrument without readings gives the code alone.
    const int32_t s = New(KindStratum, QStringLiteral("S-1"));
    StratumSurvey survey;
    survey.SurveyDate = D("2021/03/04 10:30");
    survey.Remark = QStringLiteral("r");
    // RowCount limits the rows in the same way: the second depth and value are not written.
    survey.RowCount = 1;
    survey.Depth = {1.5, MissingValue};
    survey.Value = {-2.25, MissingValue};
    StratumModule::StratumRecords[size_t(s)].Surveys = {survey};
    StratumModule::StratumRecords[size_t(s)].SurveyCount = 1;
    EXPECT_EQ(Written(KindStratum, QStringLiteral("S-1")), QStringLiteral("STA\r\n2021/03/04,r\r\n   1.50,   -2.3\r\n"));
    New(KindGps, QStringLiteral("G-1"));
    EXPECT_EQ(Written(KindGps, QStringLiteral("G-1")), QStringLiteral("GPS\r\n"));
}

TEST_F(InstTextWriterTest, TheNameGetsTheExtensionOnlyWithoutADot)
{
    New(KindOther, QStringLiteral("O-1"));
    QString plain = QStringLiteral("O-1");
    ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindOther, dir.path(), plain, QStringLiteral("O-1"), ","));
    EXPECT_EQ(plain, QStringLiteral("O-1.tot"));
    // The `.2` counts as an extension already, so the kind's own is not added and the name comes
    // back unchanged.
    QString dotted = QStringLiteral("No.2");
    ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindOther, dir.path(), dotted, QStringLiteral("O-1"), ","));
    EXPECT_EQ(dotted, QStringLiteral("No.2"));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("No.2"))));
}

TEST_F(InstTextWriterTest, AFailureOrARefusalLeavesTheOldFileAsItWas)
{
    New(KindExpand, QStringLiteral("E-1"));
    // Not empty on purpose, since ReadBytes also returns an empty array for a file that is gone.
    const QByteArray old("old contents");
    WriteBytes(QStringLiteral("e.tex"), old);

    // Declined replace question.
    answer = QMessageBox::Cancel;
    QString name = QStringLiteral("e.tex");
    EXPECT_FALSE(InstTextWriter::WriteTextFile(nullptr, KindExpand, dir.path(), name, QStringLiteral("E-1"), ","));
    EXPECT_EQ(messages, QStringList{QStringLiteral("同一ファイルがあります。上書きしてもよろしいですか？")});
    EXPECT_EQ(ReadBytes(QStringLiteral("e.tex")), old);

    // An instrument that is not there: looked up before anything is written.
    messages.clear();
    // With OK set, a declined question cannot be what stops the write. The list below holds no
    // question at all, so the instrument is looked up before the user is asked.
    answer = QMessageBox::Ok;
    EXPECT_FALSE(InstTextWriter::WriteTextFile(nullptr, KindExpand, dir.path(), name, QStringLiteral("none"), ","));
    EXPECT_EQ(messages, QStringList{QStringLiteral("保存に失敗しました。\r")});
    EXPECT_EQ(ReadBytes(QStringLiteral("e.tex")), old);

    // A folder that is not there.
    messages.clear();
    QString other = QStringLiteral("x.tex");
    // Folders that are missing are not created; the write fails with the same message as an
    // unknown instrument.
    EXPECT_FALSE(InstTextWriter::WriteTextFile(nullptr, KindExpand, Path(QStringLiteral("missing/deeper")), other,
                                               QStringLiteral("E-1"), ","));
    EXPECT_EQ(messages, QStringList{QStringLiteral("保存に失敗しました。\r")});

    // Replaced on OK, whole.
    messages.clear();
    EXPECT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindExpand, dir.path(), name, QStringLiteral("E-1"), ","));
    // E-1 has no readings, so the new file is the code line alone, with nothing left of the longer
    // old contents.
    EXPECT_EQ(ReadBytes(QStringLiteral("e.tex")), QByteArray("EXP\r\n"));
    // Hidden files are counted as well, and the failed write of x.tex must not have left anything
    // in this folder either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

// Every kind written with commas reads back into an empty instrument equal.
TEST_F(InstTextWriterTest, EveryKindReadsBackWhatItWrote)
{
    // These kinds are reached through InstTextSeriesAccess. SetInterval relies on the list too, as
    // it treats a kind it does not name as a weather gauge.
    const int16_t kinds[] = {KindWater, KindTilt,  KindExpand,   KindOther, KindRain,      KindSnow,
                             KindMeltSnow, KindTemperat, KindGps, KindClinoPole, KindAnchorLdm, KindFlowMeter};
    for (const int16_t kind : kinds) {
        SCOPED_TRACE(kind);
        const int32_t source = New(kind, QStringLiteral("A"));
        const int32_t target = New(kind, QStringLiteral("B"));
        // The minutes, the comma and the double-byte text are what a write or read could lose. One
        // decimal in the values is coarse enough to come back unchanged for each kind.
        InstTextReading r1{D("2021/03/04 05:06"), {1.5, -2.5, 3.5}, QStringLiteral("備考,あり")};
        // The remark is a blank because that is what the reader gives for a line without one; an
        // empty string would not compare equal.
        InstTextReading r2{D("2021/03/05 00:00"), {MissingValue, 0.5, MissingValue}, QStringLiteral(" ")};
        InstTextSeries access = InstTextSeriesAccess::For(kind);
        access.insertBlock(source, 0, {r1, r2});
        // Set before writing, since the interval decides whether the time goes into the file; with
        // dates alone 05:06 would be lost.
        SetInterval(kind, source, IntervalMinute);
        SetInterval(kind, target, IntervalMinute);
        QString name = QStringLiteral("rt");
        ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, kind, dir.path(), name, QStringLiteral("A"), ","));
        // The reader is not told by the file which time columns it has, so the resolution is taken
        // from the instrument that was written.
        const int16_t resolution = access.inputInterval(source);
        InstTextReader reader;
        reader.Kind = kind;
        reader.InfoName = QStringLiteral("B");
        ASSERT_TRUE(reader.ReadSeries(Path(name), resolution)) << name.toStdString();
        // Compared as stored in both tables, not with r1 and r2, so values beyond those a kind
        // keeps do not matter.
        std::vector<InstTextReading> a;
        std::vector<InstTextReading> b;
        access.forEach(source, [&a](const InstTextReading& r) { a.push_back(r); });
        access.forEach(access.find(QStringLiteral("B")), [&b](const InstTextReading& r) { b.push_back(r); });
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].date, b[i].date);
            EXPECT_EQ(a[i].values, b[i].values);
            EXPECT_EQ(a[i].remark, b[i].remark);
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        messages.clear();
    }
}

} // namespace

#include "InstTextTestSite.h"
#include "RandomTextFiles.h"

#include "common/TypeModule.h"
#include "exchange/InstTextReader.h"
#include "exchange/InstTextSeries.h"
#include "exchange/InstTextWriter.h"

namespace {

class InstTextDepthReaderTest : public InstTextTestSite {
protected:
    InstTextReader Reader(int16_t kind, int16_t style = 0, int16_t duplicate = 0)
    {
        InstTextReader reader;
        reader.Kind = kind;
        reader.InfoName = QStringLiteral("B-1");
        reader.ReadStyle = style;
        reader.AskDuplicate = [this, duplicate](int16_t& answer) {
            ++asked;
            answer = duplicate;
            return !cancelDuplicate;
        };
        return reader;
    }
    InclinoGaugeRecord& Inclino() { return InclinoModule::InclinoRecords[0]; }

    int asked = 0;
    bool cancelDuplicate = false;
};

TEST_F(InstTextDepthReaderTest, SurveysAreReadWithTheirRowsAndRemarks)
{
    New(KindInclino, QStringLiteral("B-1"));
    Inclino().Header.DecimalDigits = 2;
    const QString path = WriteLines(QStringLiteral("a.tic"),
                                    {QStringLiteral("ICL"), QStringLiteral("ignored before the first date"),
                                     QStringLiteral("2021/03/04,9,,,a,,"), QStringLiteral("0.50,1.234,2,3,4"),
                                     QString(), QStringLiteral("1.50,5,6,7,8"), QString(), QString(),
                                     QStringLiteral("2021/03/05,10,,"), QStringLiteral("0.123,1,1,1,1")});
    InstTextReader reader = Reader(KindInclino);
    ASSERT_TRUE(reader.ReadDepth(path, 1));
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(Inclino().SurveyCount, 2);
    const InclinoSurvey& first = Inclino().Surveys[0];
    EXPECT_EQ(first.SurveyDate, D("2021/03/04 09:00"));
    EXPECT_EQ(first.Note, QStringLiteral("a"));
    // The empty line inside the survey stays as a row of missing values; those at the end add none.
    ASSERT_EQ(first.RowCount, 3);
    EXPECT_DOUBLE_EQ(first.X0[0], 1.23); // cut to the instrument's two decimals, no message for it
    EXPECT_EQ(first.Depth[1], MissingValue);
    EXPECT_EQ(first.Y180[2], 8);
    const InclinoSurvey& second = Inclino().Surveys[1];
    EXPECT_EQ(second.Note, QString()); // a remark of commas only
    EXPECT_DOUBLE_EQ(second.Depth[0], 0.12);
    // The depth with three decimals is what the message is about.
    EXPECT_EQ(messages, QStringList{QStringLiteral("変換できない値がありました。")});
    EXPECT_TRUE(Inclino().Unsaved);
}

TEST_F(InstTextDepthReaderTest, ADuplicateDateIsSkippedOrReplacedAsChosen)
{
    New(KindInclino, QStringLiteral("B-1"));
    const int32_t at = InclinoModule::AddSurvey(D("2021/03/04"), 0);
    Inclino().Surveys[size_t(at)].Coefficient = 2.5;
    Inclino().Surveys[size_t(at)].Note = QStringLiteral("kept");
    const QString path = WriteLines(QStringLiteral("a.tic"), {QStringLiteral("ICL"), QStringLiteral("2021/03/04,new"),
                                                              QStringLiteral("1,1,1,1,1")});
    InstTextReader skip = Reader(KindInclino, 0, 0);
    ASSERT_TRUE(skip.ReadDepth(path, 0));
    EXPECT_EQ(Inclino().Surveys[0].Note, QStringLiteral("kept"));
    EXPECT_EQ(Inclino().Surveys[0].RowCount, 0);

    InstTextReader replace = Reader(KindInclino, 0, 1);
    ASSERT_TRUE(replace.ReadDepth(path, 0));
    EXPECT_EQ(Inclino().SurveyCount, 1);
    EXPECT_EQ(Inclino().Surveys[0].Note, QStringLiteral("new"));
    EXPECT_EQ(Inclino().Surveys[0].Coefficient, 1.0);
    EXPECT_EQ(Inclino().Surveys[0].RowCount, 1);

    // Cancelling the option dialog reads nothing.
    cancelDuplicate = true;
    InstTextReader cancelled = Reader(KindInclino, 0, 1);
    Inclino().Unsaved = false;
    EXPECT_FALSE(cancelled.ReadDepth(path, 0));
    EXPECT_FALSE(Inclino().Unsaved);
}

TEST_F(InstTextDepthReaderTest, ClearModeAsksFirstAndKeepsTheLastBlockOfADate)
{
    New(KindInclino, QStringLiteral("B-1"));
    InclinoModule::AddSurvey(D("2020/01/01"), 0);
    Inclino().CasingTiltCorrection = -1;
    const QString path =
        WriteLines(QStringLiteral("a.tic"), {QStringLiteral("ICL"), QStringLiteral("2021/03/04,one"),
                                             QStringLiteral("1,1,1,1,1"), QStringLiteral("2021/03/04,two"),
                                             QStringLiteral("2,2,2,2,2"), QStringLiteral("3,3,3,3,3")});
    answer = QMessageBox::Cancel;
    InstTextReader reader = Reader(KindInclino, 1);
    EXPECT_TRUE(reader.ReadDepth(path, 0));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Inclino().SurveyCount, 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("このデータを読み込むときに、既存データを破棄します。\n\n"
                                                   "このまま実行してよろしいですか？")});
    answer = QMessageBox::Ok;
    EXPECT_TRUE(reader.ReadDepth(path, 0));
    ASSERT_EQ(Inclino().SurveyCount, 1);
    EXPECT_EQ(Inclino().Surveys[0].Note, QStringLiteral("two"));
    EXPECT_EQ(Inclino().Surveys[0].RowCount, 2);
    EXPECT_EQ(Inclino().CasingTiltCorrection, 0);
}

TEST_F(InstTextDepthReaderTest, AnUnreadableDateLineLeavesTheInstrumentAsItWas)
{
    New(KindInclino, QStringLiteral("B-1"));
    const QString path = WriteLines(QStringLiteral("bad.tic"),
                                    {QStringLiteral("ICL"), QStringLiteral("2021/03/04,9,a"), QStringLiteral("1,1,1,1,1"),
                                     QStringLiteral("2021/03/05,nine,b"), QStringLiteral("1,1,1,1,1")});
    InstTextReader reader = Reader(KindInclino);
    EXPECT_FALSE(reader.ReadDepth(path, 1));
    EXPECT_EQ(Inclino().SurveyCount, 0);
    EXPECT_FALSE(Inclino().Unsaved);
    EXPECT_EQ(messages, QStringList{QStringLiteral("「bad.tic」の 4 行目を読み込めません。\r日付を読み取れません。")});
}

TEST_F(InstTextDepthReaderTest, PipeStrainAndMultiLayerFollowTheirLayouts)
{
    New(KindDist, QStringLiteral("B-1"));
    DistModule::DistGauges[0].GaugeLayout = 0;
    const QString dst = WriteLines(QStringLiteral("a.tds"), {QStringLiteral("DST"), QStringLiteral("2021/03/04,x"),
                                                             QStringLiteral("1,10,20,30,40")});
    InstTextReader reader = Reader(KindDist);
    ASSERT_TRUE(reader.ReadDepth(dst, 0));
    const DistSurvey& survey = DistModule::DistGauges[0].Surveys[0];
    EXPECT_EQ(survey.XN[0], 10);
    EXPECT_EQ(survey.XR[0], 20);
    EXPECT_EQ(survey.YN[0], MissingValue); // one direction: no Y readings
    EXPECT_EQ(survey.YR[0], MissingValue);

    New(KindStratum, QStringLiteral("B-1"));
    QStringList lines{QStringLiteral("STA"), QStringLiteral("1899/12/31,old"), QStringLiteral("1,1"),
                      QStringLiteral("2021/03/04,10:30,r,,"), QStringLiteral("0.1,1")};
    for (int i = 2; i <= 1001; ++i)
        lines << QStringLiteral("%1,%2").arg(i / 10.0).arg(i);
    lines << QStringLiteral("2021/03/05") << QStringLiteral("5,5");
    InstTextReader stratum = Reader(KindStratum);
    ASSERT_TRUE(stratum.ReadDepth(WriteLines(QStringLiteral("a.tst"), lines), 2));
    EXPECT_EQ(asked, 1); // the multi-layer reader asks nothing
    const StratumGaugeRecord& record = StratumModule::StratumRecords[0];
    ASSERT_EQ(record.SurveyCount, 2);
    EXPECT_EQ(record.Surveys[0].SurveyDate, D("2021/03/04")); // the time is not read
    EXPECT_EQ(record.Surveys[0].Remark, QStringLiteral("10:30,r")); // everything after the first comma
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(record.Surveys[0].RowCount, 1000); // the 1001st row is left out
    EXPECT_EQ(record.Surveys[1].RowCount, 1);
}

TEST_F(InstTextDepthReaderTest, EveryDepthKindReadsBackWhatItWrote)
{
    New(KindDist, QStringLiteral("A"));
    New(KindDist, QStringLiteral("B-1"));
    DistModule::DistGauges[0].GaugeLayout = 1;
    DistModule::DistGauges[1].GaugeLayout = 1;
    DistModule::DistGauges[0].InputInterval = 2;
    DistModule::AddSurveyInRecord(D("2021/03/04 05:06"), DistModule::DistGauges[0]);
    DistSurvey& survey = DistModule::DistGauges[0].Surveys[0];
    survey.Remark = QStringLiteral("備考");
    survey.RowCount = 2;
    survey.Depth = {0.5, 1.5, MissingValue};
    survey.XN = {1, MissingValue, MissingValue};
    survey.XR = {-2, 3, MissingValue};
    survey.YN = {4, 5, MissingValue};
    survey.YR = {6, 7, MissingValue};
    QString name = QStringLiteral("rt");
    ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindDist, dir.path(), name, QStringLiteral("A"), ","));
    InstTextReader reader = Reader(KindDist);
    ASSERT_TRUE(reader.ReadDepth(Path(name), 2));
    const DistSurvey& back = DistModule::DistGauges[1].Surveys[0];
    EXPECT_EQ(back.SurveyDate, survey.SurveyDate);
    EXPECT_EQ(back.Remark, survey.Remark);
    EXPECT_EQ(back.RowCount, 2);
    for (size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(back.Depth[r], survey.Depth[r]);
        EXPECT_EQ(back.XN[r], survey.XN[r]);
        EXPECT_EQ(back.XR[r], survey.XR[r]);
        EXPECT_EQ(back.YN[r], survey.YN[r]);
        EXPECT_EQ(back.YR[r], survey.YR[r]);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InstTextDepthReaderTest, InclinometerAndMultiLayerFilesReadBackToo)
{
    New(KindInclino, QStringLiteral("A"));
    New(KindInclino, QStringLiteral("B-1"));
    InclinoModule::InclinoRecords[0].InputInterval = 1;
    InclinoModule::InclinoRecords[0].Header.DecimalDigits = 2;
    InclinoModule::InclinoRecords[1].Header.DecimalDigits = 2;
    InclinoModule::AddSurvey(D("2021/03/04 09:00"), 0);
    InclinoSurvey& survey = InclinoModule::InclinoRecords[0].Surveys[0];
    survey.Note = QStringLiteral("記事");
    survey.RowCount = 1;
    survey.Depth = {0.5, MissingValue};
    survey.X0 = {1.25, MissingValue};
    survey.X180 = {-2.5, MissingValue};
    survey.Y0 = {MissingValue, MissingValue};
    survey.Y180 = {3.75, MissingValue};
    QString name = QStringLiteral("rt");
    ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindInclino, dir.path(), name, QStringLiteral("A"), ","));
    InstTextReader reader = Reader(KindInclino);
    ASSERT_TRUE(reader.ReadDepth(Path(name), 1));
    const InclinoSurvey& back = InclinoModule::InclinoRecords[1].Surveys[0];
    EXPECT_EQ(back.SurveyDate, survey.SurveyDate);
    EXPECT_EQ(back.Note, survey.Note);
    EXPECT_EQ(back.X0[0], 1.25);
    EXPECT_EQ(back.X180[0], -2.5);
    EXPECT_EQ(back.Y0[0], MissingValue);
    EXPECT_EQ(back.Y180[0], 3.75);

    New(KindStratum, QStringLiteral("A"));
    New(KindStratum, QStringLiteral("B-1"));
    StratumModule::AddSurvey(D("2021/03/04"), 0);
    StratumSurvey& layer = StratumModule::StratumRecords[0].Surveys[0];
    layer.Remark = QStringLiteral("r");
    layer.RowCount = 2;
    layer.Depth = {1.5, 2.5, MissingValue};
    layer.Value = {-2.5, MissingValue, MissingValue};
    QString stratumName = QStringLiteral("rt2");
    ASSERT_TRUE(InstTextWriter::WriteTextFile(nullptr, KindStratum, dir.path(), stratumName, QStringLiteral("A"), " "));
    InstTextReader stratum = Reader(KindStratum);
    stratum.Separator = 1;
    ASSERT_TRUE(stratum.ReadDepth(Path(stratumName), 0));
    const StratumSurvey& read = StratumModule::StratumRecords[1].Surveys[0];
    EXPECT_EQ(read.Remark, QStringLiteral("r"));
    ASSERT_EQ(read.RowCount, 2);
    EXPECT_EQ(read.Depth[1], 2.5);
    EXPECT_EQ(read.Value[0], -2.5);
    EXPECT_EQ(read.Value[1], MissingValue);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InstTextDepthReaderTest, CloudFilesInsertTheirReadingsOrNone)
{
    const int32_t index = New(KindClinoPole, QStringLiteral("B-1"));
    InstTextSeriesAccess::For(KindClinoPole)
        .insertBlock(index, 0, {InstTextReading{D("2021/03/10"), {9, 9, 9}, QStringLiteral("old")}});
    InstTextReader reader;
    reader.Kind = KindClinoPole;
    reader.InfoName = QStringLiteral("B-1");
    const QString good = WriteLines(QStringLiteral("c.csv"),
                                    {QStringLiteral("年/月/日,時:分,可視,X,Y,温度,モード"), QString(), QStringLiteral("   "),
                                     QStringLiteral("2021/03/01,ignored,1,1234.5,2,3,0"),
                                     QStringLiteral("2021/03/02 10:00,,1,1,2,3,0"), QStringLiteral("2021/03/03,,1,1,2,3,0,x")});
    EXPECT_TRUE(reader.ReadClinoPoleCloud(good));
    const ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[size_t(index)];
    ASSERT_EQ(record.Count, 4);
    EXPECT_EQ(record.Points[0].date, D("2021/03/01"));
    EXPECT_EQ(record.Points[0].X, 1234.5); // no limits apply
    EXPECT_EQ(record.Points[1].date, D("2021/03/02 10:00"));
    EXPECT_EQ(record.Points[3].remark, QStringLiteral("old"));

    const QString bad = WriteLines(QStringLiteral("bad.csv"), {QStringLiteral("head"), QStringLiteral("2021/03/04,,1,1,2,3,0"),
                                                               QStringLiteral("2021/03/05,,1,x,2,3,0")});
    EXPECT_FALSE(reader.ReadClinoPoleCloud(bad));
    EXPECT_EQ(ClinoPoleModule::Gauges()[size_t(index)].Count, 4);
    EXPECT_EQ(messages, QStringList{QStringLiteral("「bad.csv」の 3 行目を読み込めません。\r数値を読み取れません。")});
    messages.clear();
    EXPECT_FALSE(reader.ReadClinoPoleCloud(WriteLines(QStringLiteral("six.csv"), {QStringLiteral("h"),
                                                                                QStringLiteral("2021/03/04,,1,1,2,3")})));
    EXPECT_EQ(messages, QStringList{QStringLiteral("「six.csv」の 2 行目を読み込めません。\r項目が足りません。")});
    messages.clear();
    EXPECT_FALSE(reader.ReadClinoPoleCloud(WriteLines(QStringLiteral("head.csv"), {QStringLiteral("h")})));
    EXPECT_TRUE(messages.isEmpty());
}

// Random files of the three depth kinds, mostly plain and now and then not
// (odd numbers, blanks, full-width and kana characters, bytes that are no
// character, dates out of range), read in every mode: the answers, the
// messages and the surveys digest as they did before the reader took the
// bytes of plain lines itself.
TEST_F(InstTextDepthReaderTest, RandomDepthFilesReadAsRecorded)
{
    RandomTextFiles random(58);
    const std::vector<int16_t> kinds = {KindInclino, KindDist, KindStratum};
    const std::vector<QString> dates = {"2021/03/04", "2021/3/5", "2021/03/04", "2020/02/29", "2021/03/06"};
    const std::vector<QString> badDates = {"1899/12/31", "2021/13/01", "21/3/4", "2021/02/30"};
    const std::vector<QString> codes = {"ICL", "DST", "STA"};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int round = 0; round < 300; ++round) {
        const int16_t kind = random.PickOf(kinds);
        const int16_t blank = int16_t(random.Below(2));
        QStringList lines{random.OneIn(30) ? QStringLiteral("XXX") : codes[size_t(kind - KindInclino)]};
        const uint32_t count = random.Below(40);
        for (uint32_t k = 0; k < count; ++k) {
            if (random.OneIn(6)) {
                QStringList fields{random.OneIn(15) ? random.PickOf(badDates) : random.PickOf(dates)};
                // Mostly an hour and a minute, and a remark.
                const uint32_t more = random.OneIn(8) ? random.Below(5) : 3;
                for (uint32_t m = 0; m < more; ++m)
                    fields << (m == 2 || random.OneIn(10) ? random.Field() : QString::number(random.Below(24)));
                lines << random.Join(fields, blank);
            } else if (random.OneIn(12)) {
                lines << QString();
            } else {
                QStringList fields;
                const uint32_t n = 1 + random.Below(6);
                for (uint32_t m = 0; m < n; ++m)
                    fields << random.Field();
                lines << random.Join(fields, blank);
            }
        }
        WriteBytes(QStringLiteral("d.txt"), random.Bytes(lines));
        ClearTables();
        OpenGenba = GenbaRecord{};
        messages.clear();
        New(kind, QStringLiteral("B-1"));
        if (kind == KindInclino)
            Inclino().Header.DecimalDigits = int16_t(random.Below(4));
        if (kind == KindDist)
            DistModule::DistGauges[0].GaugeLayout = int16_t(random.Below(2));
        InstTextReader reader = Reader(kind, int16_t(random.Below(2)), int16_t(random.Below(2)));
        reader.Separator = blank;
        AddToDigest(digest, double(reader.ReadDepth(Path(QStringLiteral("d.txt")), int16_t(random.Below(3)))));
        for (const QString& message : messages)
            AddToDigest(digest, message);
        if (kind == KindInclino) {
            for (const InclinoSurvey& survey : Inclino().Surveys) {
                AddToDigest(digest, survey.SurveyDate);
                AddToDigest(digest, double(survey.RowCount));
                for (const auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                    AddToDigest(digest, *column);
                AddToDigest(digest, survey.Note);
            }
        } else if (kind == KindDist) {
            for (const DistSurvey& survey : DistModule::DistGauges[0].Surveys) {
                AddToDigest(digest, survey.SurveyDate);
                AddToDigest(digest, double(survey.RowCount));
                for (const auto* column : {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR})
                    AddToDigest(digest, *column);
                AddToDigest(digest, survey.Remark);
            }
        } else {
            for (const StratumSurvey& survey : StratumModule::StratumRecords[0].Surveys) {
                AddToDigest(digest, survey.SurveyDate);
                AddToDigest(digest, double(survey.RowCount));
                AddToDigest(digest, survey.Depth);
                AddToDigest(digest, survey.Value);
                AddToDigest(digest, survey.Remark);
            }
        }
    }
    EXPECT_EQ(digest.result().toHex().toStdString(), "19896e4f2f0a5589132684a8c16d85438a7b9bd143c1bd45fb1aa2a461c8da0a");
}

} // namespace

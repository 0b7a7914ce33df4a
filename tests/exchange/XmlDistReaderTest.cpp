// Pipe strain gauge data sheets read into a gauge: one file for one direction,
// an X-side and a Y-side file joined by depth for two, and the dialog that
// names the two files.

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "exchange/xml/XMLDistModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test writes small sheets into the temporary folder with Write and hands the path to
// ReadDistXml. Its side argument is 0 for a one-direction gauge, 1 for the X file and 2 for the Y
// file.
class XmlDistReaderTest : public EmptySiteTest {
protected:
    // The gauge list is static and outlives the fixture, so it is emptied here; otherwise the
    // dialog test's gauge would still be listed when the next test starts.
    void TearDown() override
    {
        DistModule::DistGauges.clear();
        EmptySiteTest::TearDown();
    }
    // The result of FromParts is dereferenced unchecked, so pass real calendar dates.
    static double Day(int y, int m, int d) { return *OleDate::FromParts(y, m, d); }

    // A sheet of surveys: each a date and (depth, N, R) rows.
    QString Write(const QString& name, const QString& code,
                  const std::vector<std::pair<QString, std::vector<std::array<QString, 3>>>>& surveys,
                  const QString& extra = QStringLiteral("<下端深度>30</下端深度>"))
    {
        // Each row also gets a fixed 初期値 of 9, unlike the R values the tests check, so a reader
        // taking the initial value for R would show up as a wrong number.
        QString body;
        for (const auto& [date, rows] : surveys) {
            body += QStringLiteral("<測定><測定日>") + date + QStringLiteral("</測定日>");
            for (const auto& row : rows)
                body += QStringLiteral("<測定値><設置深度>") + row[0] + QStringLiteral("</設置深度><地中ひずみ計の測定値Nμ>") + row[1] +
                        QStringLiteral("</地中ひずみ計の測定値Nμ><地中ひずみ計の測定値Rμ>") + row[2] +
                        QStringLiteral("</地中ひずみ計の測定値Rμ><初期値>9</初期値></測定値>");
            body += QStringLiteral("</測定>");
        }
        // A name used twice in one test overwrites the earlier file, because the open below
        // truncates.
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes must be CP932 to agree with the Shift_JIS declaration; the tag names
        // themselves are Japanese, so a mismatch would lose the elements and not just their texts.
        f.write(Cp932::Encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<s><試験コード>") + code +
                              QStringLiteral("</試験コード><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>1</経度_秒>"
                                             "<緯度_度>35</緯度_度><緯度_分>40</緯度_分><緯度_秒>5</緯度_秒><標高>10</標高>") +
                              extra + body + QStringLiteral("</s>")));
        // The file object is destroyed on return, which flushes and closes it before the caller
        // can read the path.
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(XmlDistReaderTest, TwoSidesJoinByDepth)
{
    DistGaugeRecord gauge;
    gauge.GaugeLayout = 1;
    // The blanks around the code are deliberate: the reader has to accept them.
    const QString x = Write(QStringLiteral("x.xml"), QStringLiteral(" B1731 "),
                            {{QStringLiteral("2021-04-05"), {{{"1.0", "10", "11"}}, {{"2.0", "20", "21"}}, {{"3.0", "30", "31"}}}}});
    // 1.0005 is close enough to 1.0 to join that row, 4.0 matches nothing and adds a row, and the
    // row without a depth is dropped: 3 + 1 = 4 rows.
    const QString y = Write(QStringLiteral("y.xml"), QStringLiteral("B1731"),
                            {{QStringLiteral("2021-04-05"), {{{"1.0005", "40", "41"}}, {{"4.0", "50", "51"}}, {{"", "9", "9"}}}}});
    ASSERT_TRUE(XMLDistModule::ReadDistXml(x, gauge, 1, true));
    ASSERT_TRUE(XMLDistModule::ReadDistXml(y, gauge, 2, true));
    ASSERT_EQ(gauge.SurveyCount, 1);
    const DistSurvey& s = gauge.Surveys[0];
    EXPECT_EQ(s.SurveyDate, Day(2021, 4, 5));
    ASSERT_EQ(s.RowCount, 4);
    // The joined row keeps the X file's depth of 1.0, not the 1.0005 that came second.
    EXPECT_DOUBLE_EQ(s.Depth[0], 1.0);
    EXPECT_DOUBLE_EQ(s.XN[0], 10);
    EXPECT_DOUBLE_EQ(s.YN[0], 40);
    EXPECT_DOUBLE_EQ(s.Depth[3], 4.0);
    // A depth known to one side alone holds the missing value marker on the other side.
    EXPECT_EQ(s.XN[3], MissingValue);
    EXPECT_DOUBLE_EQ(s.YR[3], 51);
    EXPECT_DOUBLE_EQ(gauge.Header.DrillDepth, 30);

    // The X side again: its readings replaced, the Y side kept.
    const QString x2 = Write(QStringLiteral("x2.xml"), QStringLiteral("B1731"),
                             {{QStringLiteral("2021-04-05"), {{{"1.0", "12", "13"}}}}}, {});
    ASSERT_TRUE(XMLDistModule::ReadDistXml(x2, gauge, 1, true));
    const DistSurvey& t = gauge.Surveys[0];
    EXPECT_DOUBLE_EQ(t.XN[0], 12);
    EXPECT_DOUBLE_EQ(t.YN[0], 40);
    // The new X file has no row at 2.0, so the old reading of 20 is cleared there rather than
    // kept.
    EXPECT_EQ(t.XN[1], MissingValue);
    EXPECT_EQ(gauge.Header.DrillDepth, MissingValue); // no 下端深度 in that file
}

TEST_F(XmlDistReaderTest, OneSideReplacesSurveysAndRefusalsChangeNothing)
{
    DistGaugeRecord gauge;
    gauge.GaugeLayout = 0;
    // A survey with two rows and a coefficient of 2.5 waits on a date the file also has. After the
    // read it must have one row and the coefficient 1.0, which shows it was replaced and not
    // merged.
    DistModule::AddSurveyInRecord(Day(2021, 4, 5), gauge);
    DistModule::SizeSurveyRows(gauge.Surveys[0], 2, false);
    gauge.Surveys[0].Coefficient = 2.5;
    // SurveyCount is a separate field from the Surveys list and has to be set along with it.
    gauge.SurveyCount = 1;
    // The surveys are out of order and the last has no usable date. The reader sorts by date and
    // drops the undated one, leaving April 1 and then April 5.
    const QString path = Write(QStringLiteral("a.xml"), QStringLiteral("B1731"),
                               {{QStringLiteral("2021-04-05"), {{{"1.5", "1", "2"}}}},
                                {QStringLiteral("2021-04-01"), {{{"1.5", "3", "4"}}}},
                                {QStringLiteral("not a date"), {{{"1.5", "5", "6"}}}}});
    ASSERT_TRUE(XMLDistModule::ReadDistXml(path, gauge, 0, true));
    ASSERT_EQ(gauge.SurveyCount, 2);
    EXPECT_EQ(gauge.Surveys[0].SurveyDate, Day(2021, 4, 1));
    EXPECT_EQ(gauge.Surveys[1].RowCount, 1);
    EXPECT_DOUBLE_EQ(gauge.Surveys[1].Coefficient, 1.0);
    EXPECT_DOUBLE_EQ(gauge.Surveys[1].XN[0], 1);

    // A full copy, so that the refused reads below can be compared with the state before them.
    const DistGaugeRecord before = gauge;
    // Two refusals: a code that differs in case alone, and a path whose file name is swapped after
    // writing so that nothing exists there.
    for (const QString& bad : {Write(QStringLiteral("b.xml"), QStringLiteral("b1731"), {}),
                               Write(QStringLiteral("c.xml"), QStringLiteral("B1731"), {}).replace(QStringLiteral("c.xml"), QStringLiteral("missing.xml"))}) {
        messages.clear();
        EXPECT_FALSE(XMLDistModule::ReadDistXml(bad, gauge, 0, true));
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(gauge.SurveyCount, before.SurveyCount);
        EXPECT_EQ(gauge.Header, before.Header);
    }
    // The list is cleared at the start of each pass, so what remains here is the message for the
    // absent file.
    EXPECT_EQ(messages.value(0).contains(QStringLiteral("の読み込みに失敗しました。")), true);
}

TEST_F(XmlDistReaderTest, TwoFileDialogNamesWhatIsWrong)
{
    const int32_t index = DistModule::NewDistGauge(QStringLiteral("D-1"));
    DistModule::DistGauges[size_t(index)].GaugeLayout = 1;
    DistModule::DistGauges[size_t(index)].Loaded = true;
    // A well-formed sheet whose test code is that of another sheet type, so the refusal comes from
    // the code and not from the parsing.
    const QString refused = Write(QStringLiteral("r.xml"), QStringLiteral("B1312"), {});
    XMLDistForm2Gauge form;
    form.Index1 = index;
    // The message list is not cleared between the clicks, so the indexes 0, 1 and 2 follow the
    // order of the three refusals.
    ExecWith(form, [&] {
        SaveShot(form, QStringLiteral("XMLDistForm2Gauge"));
        auto* ok = Child<QPushButton>(form, QStringLiteral("CommandOK2"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(messages.value(0), QStringLiteral("ファイルが選択されていません。"));
        // The path has 9 + 40 + 4 = 53 characters. The message shows its last 40 after the dots:
        // 36 letters and the extension.
        const QString longPath = QStringLiteral("/nowhere/") + QString(40, QLatin1Char('a')) + QStringLiteral(".xml");
        Child<QLineEdit>(form, QStringLiteral("TextLoadXML0"))->setText(longPath);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(messages.value(1), QStringLiteral("指定したファイルは存在しません。 - ...") + longPath.right(40));
        Child<QLineEdit>(form, QStringLiteral("TextLoadXML0"))->setText(refused);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(messages.value(2), QStringLiteral("このデータファイルはパイプ式歪計データに反映できません"));
        // A refusal leaves the dialog open and unconfirmed, so the user can name another file;
        // Cancel is what closes it.
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.DialogOK);
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    // A refused read must not mark the gauge as changed.
    EXPECT_FALSE(DistModule::DistGauges[size_t(index)].Unsaved);
}

} // namespace

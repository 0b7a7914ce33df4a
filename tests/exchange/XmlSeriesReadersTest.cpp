// Tiltmeter and extensometer data sheets read into their instruments: the
// series of the record's input form merged by date, readings kept in date
// order, refused sheets leaving the record as it was.

#include "EmptySiteTest.h"

#include "common/OleDate.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Feeds small handmade sheets to the tiltmeter and extensometer readers and checks what ends up in
// the record. Write wraps a test code and a body in a fixed head with position and elevation, and
// Series builds one numbered data series for such a body. Each test prepares a record, passes it
// to a reader with the path and compares it afterwards. The sheets share one file name, so a sheet
// lasts only until the next Write.
class XmlSeriesReadersTest : public EmptySiteTest {
protected:
    static double Day(int y, int m, int d) { return *OleDate::FromParts(y, m, d); }

    QString Write(const QString& code, const QString& body)
    {
        const QString path = folder.filePath(QStringLiteral("in.xml"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Encoded to match the Shift_JIS declaration. The position comes in parts: the seconds
        // 12.3456 are expected back as 12 and 3456.
        f.write(Cp932::Encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<s><試験コード>") + code +
                              QStringLiteral("</試験コード><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>12.3456</経度_秒>"
                                             "<緯度_度>35</緯度_度><緯度_分>40</緯度_分><緯度_秒>5</緯度_秒><標高>100</標高>") +
                              body + QStringLiteral("</s>")));
        return path;
    }
    // Points go in as given, malformed ones too. An empty list makes a series that has a number
    // but no values.
    static QString Series(int number, const QStringList& points)
    {
        QString text = QStringLiteral("<データ系列><データ項目番号>") + QString::number(number) + QStringLiteral("</データ項目番号>");
        for (const QString& p : points)
            text += QStringLiteral("<XY値>") + p + QStringLiteral("</XY値>");
        return text + QStringLiteral("</データ系列>");
    }
    QTemporaryDir folder;
};

TEST_F(XmlSeriesReadersTest, TiltSeriesMergeByDate)
{
    TiltGaugeRecord tilt;
    tilt.Header.ValueMode = 0;
    // The old reading of 2 January lies between the dates of the sheet, so the merge has to insert
    // on both sides of it. The empty second point is the spare, which PointCount leaves out.
    tilt.Points = {{Day(2020, 1, 2), 9, 9, {}}, {}};
    tilt.PointCount = 1;
    // The blanks around the code are tolerated. In series 1 the last three points lack a readable
    // date, a value separator or a value, and none of them may become a reading.
    const QString path =
        Write(QStringLiteral(" B1721 "),
              Series(1, {"2020/01/03,2.5", "2020/01/01,1", "2020/01/01,1.5", "abc,1", "2020/01/04", "2020/01/05,"}) +
                  Series(2, {"2020/01/01,-0.3", "2020/01/06,4"}) + Series(3, {"2020/01/07,7"}) +
                  QStringLiteral("<コメント>メモ</コメント>"));
    ASSERT_TRUE(XMLTiltModule::ReadTiltXml(path, tilt, 0, true));
    // 1 January comes from both series, 2 January from the record, 3 January from series 1 and 6
    // January from series 2. The 7th stands only in series 3, which this form does not take.
    ASSERT_EQ(tilt.PointCount, 4);
    EXPECT_EQ(tilt.Points.size(), 5u); // the spare after the readings
    EXPECT_EQ(tilt.Points[0].Date, Day(2020, 1, 1));
    EXPECT_DOUBLE_EQ(tilt.Points[0].TiltNS, 1.5); // the later of the same date
    EXPECT_DOUBLE_EQ(tilt.Points[0].TiltEW, -0.3);
    EXPECT_EQ(tilt.Points[1].Date, Day(2020, 1, 2));
    EXPECT_EQ(tilt.Points[2].Date, Day(2020, 1, 3));
    // Series 2 has nothing for 3 January. The gap must be marked as missing and not as a measured
    // zero.
    EXPECT_EQ(tilt.Points[2].TiltEW, MissingValue);
    EXPECT_EQ(tilt.Points[3].Date, Day(2020, 1, 6));
    EXPECT_EQ(tilt.Header.Remark, QStringLiteral("メモ"));
    EXPECT_EQ(tilt.Header.Position.Longitude, (InstAngle{139, 45, 12, 3456}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(XmlSeriesReadersTest, TiltRefusalsLeaveTheRecord)
{
    TiltGaugeRecord tilt;
    tilt.Header.ValueMode = 0;
    const TiltGaugeRecord before = tilt;
    // The first case shows that the code is compared with regard to case, though blanks are
    // forgiven. The second is a valid tiltmeter sheet whose series 3 and 4 do not belong to value
    // mode 0.
    const struct {
        QString code;
        QString body;
        QString message;
    } cases[] = {
        {QStringLiteral("b1721"), Series(1, {"2020/01/01,1"}), QStringLiteral("このデータファイルは地盤傾斜計データに反映できません")},
        {QStringLiteral("B1721"), Series(3, {"2020/01/01,1"}) + Series(4, {}),
         QStringLiteral("このデータファイルはデータ入力形式（前回差⇔累積）が違います。")},
    };
    for (const auto& c : cases) {
        messages.clear();
        EXPECT_FALSE(XMLTiltModule::ReadTiltXml(Write(c.code, c.body), tilt, 0, true));
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(tilt.Points, before.Points);
        EXPECT_EQ(tilt.Header, before.Header);
    }
    // The cumulative form takes that sheet.
    tilt.Header.ValueMode = 1;
    // The same body now gives one reading, from series 3. The empty series 4 adds none.
    EXPECT_TRUE(XMLTiltModule::ReadTiltXml(Write(QStringLiteral("B1721"), cases[1].body), tilt, 0, true));
    EXPECT_EQ(tilt.PointCount, 1);
}

TEST_F(XmlSeriesReadersTest, ExtensometerReadingsInDateOrder)
{
    ExpandGaugeRecord expand;
    expand.Points = {{Day(2020, 1, 2), 5, {}}, {}};
    expand.PointCount = 1;
    const QString path = Write(QStringLiteral("B1725"),
                               QStringLiteral("<杭_記録器_の設置場所>北側</杭_記録器_の設置場所>"
                                              "<測定><測定日>2020-01-03</測定日><変位量>1.5</変位量></測定>"
                                              "<測定><測定日>2020-01-01</測定日><変位量></変位量></測定>"
                                              "<測定><測定日>x</測定日><変位量>2</変位量></測定>"));
    // The other reads pass true as their last argument and set no answer. This one passes false,
    // so a Yes is kept ready for a question box.
    answer = QMessageBox::Yes;
    ASSERT_TRUE(XMLExpandModule::ReadExpandXml(path, expand, 1, false));
    // Three measurements from the sheet join the one already there. The one dated "x" is kept too,
    // without a date, and stands last; the tiltmeter reader drops such a point.
    ASSERT_EQ(expand.PointCount, 4);
    EXPECT_EQ(expand.Points[0].date, Day(2020, 1, 1));
    EXPECT_EQ(expand.Points[0].value, MissingValue); // blank stays missing
    EXPECT_EQ(expand.Points[1].date, Day(2020, 1, 2));
    EXPECT_DOUBLE_EQ(expand.Points[2].value, 1.5);
    EXPECT_EQ(expand.Points[3].date, NoDate);
    EXPECT_EQ(expand.Header.InstallPlace, QStringLiteral("北側"));

    // The first measurement of the next sheet has its date and the second lacks the element
    // altogether. That refuses the whole sheet, so 5 January must not arrive either. An unreadable
    // date, as above, does not refuse it.
    const ExpandGaugeRecord before = expand;
    messages.clear();
    EXPECT_FALSE(XMLExpandModule::ReadExpandXml(
        Write(QStringLiteral("B1725"), QStringLiteral("<測定><測定日>2020-01-05</測定日></測定><測定><変位量>1</変位量></測定>")),
        expand, 0, true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("要素「測定日」がありません。")));
    EXPECT_EQ(expand.PointCount, before.PointCount);
    EXPECT_EQ(expand.Points.size(), before.Points.size());
    // The code of a tiltmeter sheet is enough for the refusal, even with an empty body.
    EXPECT_FALSE(XMLExpandModule::ReadExpandXml(Write(QStringLiteral("B1721"), {}), expand, 0, true));
    EXPECT_EQ(messages.last(), QStringLiteral("このデータファイルは地盤伸縮計データに反映できません"));
}

} // namespace

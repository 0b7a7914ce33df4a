// The daily-conversion dialog as a user meets it: its layout for each group
// of kinds (a picture of each), the name checks, the messages, and the water
// level converted together with its borehole.

#include "DerivedSiteTest.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "exchange/derived/DataConvertDay.h"
#include "files/GenbaRecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// All dates of this suite fall in March 2021, so DayAt(1, 23) is 23:00 on the first. The result of
// FromParts is dereferenced directly, so d and h must form a real day and hour.
double DayAt(int d, int h)
{
    return *OleDate::FromParts(2021, 3, d, h);
}

class DataConvertDayTest : public DerivedSiteTest {
protected:
    // Hourly readings of two days: 1, 2, 6 on the first and 4 on the second.
    template <class Points>
    static void FillHourly(Points& points, int32_t& count)
    {
        using Point = typename Points::value_type;
        points.clear();
        // The values are chosen so that the rules disagree about the first day: the smallest is 1,
        // the one at 12:00 is 2, the one nearest to 23:00 is 6, the mean is 3 and the sum 9. A
        // wrong rule therefore shows up in the value alone.
        const std::pair<double, double> readings[] = {{DayAt(1, 6), 1}, {DayAt(1, 12), 2}, {DayAt(1, 23), 6},
                                                      {DayAt(2, 9), 4}};
        for (const auto& [date, value] : readings) {
            Point p;
            // The point types differ in their field names, so the branch is chosen at compile time
            // by whether the type has a Date member. The further tilt column is not set here.
            if constexpr (requires { p.Date; }) {
                p.Date = date;
                p.TiltNS = value;
            } else {
                p.date = date;
                p.value = value;
            }
            points.push_back(p);
        }
        // Counted before the spare is appended: a tiltmeter ends with a count of 4 and five
        // elements, and the spare must not be counted as a reading.
        count = int32_t(points.size());
        if constexpr (!std::is_same_v<Point, ObservationPoint>)
            points.emplace_back(); // a tiltmeter keeps a spare reading
    }

    // The result refers into the shared table. The tests finish with it before adding another
    // water level, and look records up afresh afterwards.
    static WaterGaugeRecord& NewWater(const QString& name, bool readings = true)
    {
        WaterGaugeRecord& w = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(name))];
        // Marks the source as not yet daily; a converted set carries 0 here.
        w.InputInterval = 1;
        if (readings)
            FillHourly(w.Points, w.PointCount);
        return w;
    }

    // Two surveys on one day, at 08:00 and 17:00, so that a conversion has something to reduce.
    static InclinoGaugeRecord& NewInclino(const QString& name)
    {
        InclinoGaugeRecord& b = InclinoModule::InclinoRecords[size_t(InclinoModule::NewInclinoGauge(name))];
        b.InputInterval = 1;
        for (int h : {8, 17}) {
            InclinoSurvey s;
            s.SurveyDate = DayAt(1, h);
            b.Surveys.push_back(s);
        }
        // The count is kept by hand and must match the two surveys pushed above.
        b.SurveyCount = 2;
        return b;
    }

    // Opens the dialog on the item; `user` acts in it. The dialog's answer.
    bool Show(int16_t kind, const QString& name, const std::function<void(DataConvertDay&)>& user)
    {
        DataConvertDay dialog;
        // The handler has to be registered before ShowForm, which does not return until the modal
        // dialog is closed.
        OnNextModal<DataConvertDay>([&](DataConvertDay& shown) {
            user(shown);
            // A refused name, or a `user` that only looks, leaves the dialog open. Cancelling it
            // here lets ShowForm return; otherwise the test would hang.
            if (shown.isVisible())
                QTest::mouseClick(shown.CANCELButton, Qt::LeftButton);
        });
        return dialog.ShowForm(kind, name);
    }

    // Clicking OK closes the dialog only if the name and the source are accepted, so a caller can
    // test isVisible() afterwards to see a refusal.
    static void Create(DataConvertDay& dialog, const QString& name)
    {
        TypeInto(dialog.txtDataName, name);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    }
};

TEST_F(DataConvertDayTest, EachGroupOfKindsHasItsLayout)
{
    NewWater("W");
    // Shares its name with the borehole made below and is marked as owned by it, which is what
    // gives this water level a different layout from "W".
    WaterGaugeRecord& owned = NewWater("B");
    owned.Header.WaterObserve = 1;
    owned.OwnerKind = KindInclino;
    NewInclino("B").Header.WaterObserve = 1;
    // Mode 0 is the difference from the previous reading and mode 1 the cumulative value; each has
    // its own fixed rule and caption.
    for (int16_t mode : {0, 1}) {
        TiltGaugeRecord& t = TiltGauges[size_t(TiltModule::NewTiltGauge(mode ? "T累積" : "T前回差"))];
        t.InpType = 1;
        t.Header.ValueMode = mode;
        FillHourly(t.Points, t.PointCount);
    }
    for (int16_t kind : {KindRain, KindSnow}) {
        WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(New(kind, kind == KindRain ? "R" : "S"))];
        g.InputInterval = 1;
        FillHourly(g.Points, g.PointCount);
    }

    struct Layout {
        int16_t kind;
        const char* name;
        const char* shot;
        bool method;            // the method frame, or the comment of a fixed rule
        const char* comment;
        // Compared only where `method` is true, as is the statistic frame. In the rows with a
        // fixed rule these entries are not checked.
        int checkedType;        // the OptConvertType selected
        bool byValueOffered;    // "測定値で変換" shown and enabled
        bool statisticFrame;
        const char* lowest;     // caption of OptInputType 1
    };
    const Layout layouts[] = {
        {KindWater, "W", "DataConvertDay_Water", true, "", 0, true, true, "最高水位"},
        {KindWater, "B", "DataConvertDay_WaterOfBorehole", true, "", 1, false, true, "最高水位"},
        {KindInclino, "B", "DataConvertDay_Inclino", true, "", 2, false, false, "最抵↓"},
        {KindTilt, "T累積", "DataConvertDay_TiltCumulative", false, "※同一観測日の最終データを観測値とします。", 1,
         false, false, "最抵↓"},
        {KindTilt, "T前回差", "DataConvertDay_TiltDifference", false, "※同一観測日で合計します。", 0, false, false,
         "最抵↓"},
        {KindRain, "R", "DataConvertDay_Rain", false, "※同一観測日で合計します。", 0, false, false, "最抵↓"},
        {KindSnow, "S", "DataConvertDay_Snow", true, "", 0, true, true, "最抵↓"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.shot);
        Show(l.kind, QString::fromUtf8(l.name), [&](DataConvertDay& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("\"日\"間隔にまとめてコピー"));
            EXPECT_EQ(d.LblSelectData->text(), QString::fromUtf8(l.name));
            EXPECT_EQ(d.LblTime->text(), QStringLiteral("年月日時"));
            // The kinds up to KindStratum are named by borehole number, the later ones by
            // instrument name, so this check depends on the order of the kind constants.
            const QString word = l.kind <= KindStratum ? QStringLiteral("孔番号") : QStringLiteral("計器名");
            EXPECT_EQ(d.LblName1->text(), word + QStringLiteral("(新規作成)"));
            EXPECT_EQ(d.FrameHenkan->isVisible(), l.method);
            EXPECT_EQ(d.LblComment->isVisible(), !l.method);
            if (!l.method) {
                EXPECT_EQ(d.LblComment->text(), QString::fromUtf8(l.comment));
            }
            if (l.method) {
                EXPECT_TRUE(d.OptConvertType[size_t(l.checkedType)]->isChecked());
                // A single flag covers both ways of not offering the choice: the button may be
                // hidden or merely disabled.
                EXPECT_EQ(d.OptConvertType[0]->isVisible() && d.OptConvertType[0]->isEnabled(), l.byValueOffered);
                EXPECT_EQ(d.FrameSokutei->isVisible(), l.statisticFrame);
                EXPECT_EQ(d.OptInputType[1]->text(), QString::fromUtf8(l.lowest));
                EXPECT_EQ(d.OptConvertType[2]->isVisible(), l.kind == KindInclino);
                // The hour list belongs to the nearest-hour choice (1) alone. A borehole starts
                // with choice 2, so its list is disabled.
                EXPECT_EQ(d.CmbTime->isEnabled(), l.checkedType == 1);
            }
            EXPECT_EQ(d.LblRuiseki->text(), l.kind != KindTilt            ? QString()
                                            : QString::fromUtf8(l.name) == "T累積" ? QStringLiteral("(データ入力形式 ： 累積)")
                                                                                : QStringLiteral("(データ入力形式 ： 前回差)"));
            // The name is the one thing that must be entered, so typing has to work without a
            // click first.
            EXPECT_EQ(QApplication::focusWidget(), d.txtDataName);
            SaveShot(d, QString::fromLatin1(l.shot));
        });
    }
}

TEST_F(DataConvertDayTest, TheRuleChosenMakesTheSet)
{
    NewWater("W");
    TiltGaugeRecord& t = TiltGauges[size_t(TiltModule::NewTiltGauge("T"))];
    t.InpType = 1;
    t.Header.ValueMode = 1;
    FillHourly(t.Points, t.PointCount);

    // "最高水位" takes the smallest stored value of the day.
    EXPECT_TRUE(Show(KindWater, "W", [](DataConvertDay& d) {
        QTest::mouseClick(d.OptInputType[1], Qt::LeftButton);
        // The blanks around the name are trimmed: the record is checked below as "日W".
        Create(d, QStringLiteral("  日W  "));
    }));
    // A new set is added as the last of its kind, so back() is the one just made.
    const WaterGaugeRecord& made = WaterModule::WaterRecords.back();
    EXPECT_EQ(made.Header.Name, QStringLiteral("日W"));
    ASSERT_EQ(made.PointCount, 2);
    EXPECT_EQ(made.Points[0].value, 1);

    // The hour chosen: 12 o'clock.
    EXPECT_TRUE(Show(KindWater, "W", [](DataConvertDay& d) {
        // Choosing the hour rule swaps the inputs: the hour list becomes enabled and the statistic
        // buttons disabled.
        QTest::mouseClick(d.OptConvertType[1], Qt::LeftButton);
        EXPECT_TRUE(d.CmbTime->isEnabled());
        EXPECT_FALSE(d.OptInputType[0]->isEnabled());
        // The index equals the hour. For 12 the first day's readings are 6, 0 and 11 hours away,
        // so the one at 12:00 with value 2 is taken.
        d.CmbTime->setCurrentIndex(12);
        Create(d, QStringLiteral("W12"));
    }));
    EXPECT_EQ(WaterModule::WaterRecords.back().Points[0].value, 2);

    // A cumulative tiltmeter keeps each day's reading nearest to 23:00.
    EXPECT_TRUE(Show(KindTilt, "T", [](DataConvertDay& d) { Create(d, QStringLiteral("TD")); }));
    // Nothing is chosen in the dialog here. The first day yields its 23:00 reading, 6, and the
    // second its only one, at 09:00, 4.
    ASSERT_EQ(TiltGauges.back().PointCount, 2);
    EXPECT_EQ(TiltGauges.back().Points[0].TiltNS, 6);
    EXPECT_EQ(TiltGauges.back().Points[1].TiltNS, 4);
}

TEST_F(DataConvertDayTest, ARefusedNameMakesNothing)
{
    NewWater("W");
    // This one has no readings; it serves the last refusal below and is the second of the two
    // water levels counted in the loop.
    NewWater("E", false);
    const QString thirty(30, QChar(0x3042));
    struct Case {
        QString name;
        QString message;
    };
    // In order: no name; 31 full-width characters, which are 62 bytes against a limit of 60; a
    // forbidden "/"; and "w", which clashes with "W" because case is ignored.
    const Case cases[] = {
        {QString(), QStringLiteral("孔番号(新規作成)を入力してください。")},
        {thirty + QChar(0x3042), QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)")},
        {QStringLiteral("../x"), QStringLiteral("\\ / : , ; * ? \"< > | の文字は使用できません。")},
        {QStringLiteral("w"), QStringLiteral("この呼称はすでに存在するので使用できません。")},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the list compared below holds this case's message alone.
        messages.clear();
        EXPECT_FALSE(Show(KindWater, "W", [&](DataConvertDay& d) {
            Create(d, c.name);
            EXPECT_TRUE(d.isVisible());
        }));
        EXPECT_EQ(messages, QStringList{c.message}) << c.name.toStdString();
        EXPECT_EQ(OpenGenba.Count(KindWater), 2);
    }
    messages.clear();
    // The name is acceptable here; it is the source without readings that is refused.
    EXPECT_FALSE(Show(KindWater, "E", [](DataConvertDay& d) { Create(d, QStringLiteral("ED")); }));
    EXPECT_EQ(messages, QStringList{QStringLiteral("データが入力されていないので、作成できません。")});
    // Thirty full-width characters are sixty bytes: taken.
    EXPECT_TRUE(Show(KindWater, "W", [&](DataConvertDay& d) { Create(d, thirty); }));
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), thirty);
}

TEST_F(DataConvertDayTest, ABoreholeAndItsWaterLevelAreConvertedTogether)
{
    NewInclino("B").Header.WaterObserve = 1;
    // The pair is tied by the same name, by WaterObserve on both and by the owner kind of the
    // water level.
    WaterGaugeRecord& water = NewWater("B");
    water.Header.WaterObserve = 1;
    water.OwnerKind = KindInclino;
    EXPECT_TRUE(Show(KindInclino, "B", [](DataConvertDay& d) {
        EXPECT_TRUE(d.OptConvertType[2]->isChecked());
        Create(d, QStringLiteral("B日"));
    }));
    EXPECT_EQ(OpenGenba.NameList[KindInclino].last(), QStringLiteral("B日"));
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("B日"));
    // The new survey is dated at midnight of its day, although its sources were taken at 08:00 and
    // 17:00.
    EXPECT_EQ(InclinoModule::InclinoRecords.back().Surveys[0].SurveyDate, DayAt(1, 0));
    EXPECT_EQ(WaterModule::WaterRecords.back().Points[0].value, 6); // nearest to 23:00
    EXPECT_EQ(WaterModule::WaterRecords.back().OwnerKind, KindInclino);

    // A water level with no readings: the borehole's set is made, and the
    // user is told which was not.
    NewInclino("C").Header.WaterObserve = 1;
    WaterGaugeRecord& empty = NewWater("C", false);
    empty.Header.WaterObserve = 1;
    empty.OwnerKind = KindInclino;
    messages.clear();
    // The answer is still true, since the borehole's own set was made; the skipped water level is
    // reported only by the message.
    EXPECT_TRUE(Show(KindInclino, "C", [](DataConvertDay& d) { Create(d, QStringLiteral("C日")); }));
    EXPECT_EQ(messages, QStringList{QStringLiteral("孔内水位「C」はデータが入力されていないので、作成できませんでした。")});
    EXPECT_EQ(OpenGenba.NameList[KindInclino].last(), QStringLiteral("C日"));
    EXPECT_FALSE(OpenGenba.NameList[KindWater].contains(QStringLiteral("C日")));
}

} // namespace

// The dialog "2つのデータを結合", driven as a user does: only a matching pair
// can be joined, the new name gets the typed-name checks, and "作成" makes the
// joined set at the end of its kind.

#include "InstTextTestSite.h"
#include "WindowDriving.h"

#include "exchange/derived/DataCombination.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A test fills the gauge tables, then hands Run a callback that plays the user. Widgets are
// checked in the callback while the dialog is open; what was made is checked afterwards in
// OpenGenba.NameList and the gauge tables.
class DataCombinationFormTest : public InstTextTestSite {
protected:
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        RegisterEveryKind();
    }

    // A water level of that interval with a reading on each day given.
    static void Water(const char* name, int16_t interval, const std::vector<const char*>& days, double value = 1)
    {
        const int32_t i = New(KindWater, QString::fromUtf8(name));
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(i)];
        record.InputInterval = interval;
        for (const char* day : days)
            record.Points.push_back({D(day), value, QString::fromUtf8(name)});
        // The count is a field of its own beside the list and has to be set with it; an empty day
        // list leaves it at 0, which the dialog reports as a data set without readings.
        record.PointCount = int32_t(record.Points.size());
        record.Loaded = true;
        // Memo and the remarks hold the gauge's own name, so a joined set shows which source gave
        // its settings and its readings.
        record.Memo = QString::fromUtf8(name);
    }

    static QLabel* Label(QWidget& form, const char* name) { return Child<QLabel>(form, QString::fromLatin1(name)); }

    // Shows the dialog for data 1; `user` acts in it and closes it. Its result.
    bool Run(int16_t kind, const char* name, const std::function<void(DataCombination&)>& user)
    {
        // The form lives only in this call: the callback may use pointers to its widgets while
        // ExecWith runs, and Result has to be read before the form goes out of scope.
        DataCombination form(nullptr, kind, QString::fromUtf8(name));
        ExecWith(form, [&] { user(form); });
        return form.Result;
    }
};

TEST_F(DataCombinationFormTest, OnlyAPairOfTheSameIntervalCanBeJoined)
{
    // W-1 and W-3 share interval 0, W-2 has 1. W-1 and W-3 both have 2020/01/03, with values 1 and
    // 5, so the winner on that date can be told from the value.
    Water("W-1", 0, {"2020/01/01", "2020/01/03"});
    Water("W-2", 1, {"2020/01/02"});
    Water("W-3", 0, {"2020/01/02", "2020/01/03"}, 5);
    const bool made = Run(KindWater, "W-1", [this](DataCombination& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("2つのデータを結合"));
        auto* list = Child<QComboBox>(form, QStringLiteral("CmbDataName"));
        // Three water levels exist but two are offered: data 1 itself is left out. W-2 is at entry
        // 0 and is already chosen when the dialog opens, so the mismatch shows without any action.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), QStringLiteral("W-2"));
        EXPECT_EQ(Label(form, "LblName_0")->text(), QStringLiteral("孔番号    ："));
        EXPECT_EQ(Label(form, "LblData1")->text(), QStringLiteral("W-1"));
        EXPECT_EQ(Label(form, "LblTime_0")->text(), QStringLiteral("年月日"));
        EXPECT_EQ(Label(form, "LblTime_1")->text(), QStringLiteral("年月日時"));
        EXPECT_TRUE(Label(form, "LblComment")->isVisible());
        EXPECT_EQ(Label(form, "LblComment")->text(), QStringLiteral("※観測間隔を同じにして下さい。"));
        EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("OKButton"))->isEnabled());
        SaveShot(form, QStringLiteral("DataCombination_Mismatch"));
        // Entry 1 is W-3, whose interval equals that of W-1; the choice alone must hide the note
        // and enable the button.
        ChooseEntry(list, 1);
        EXPECT_FALSE(Label(form, "LblComment")->isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("OKButton"))->isEnabled());
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("W-4"));
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptSameData_1")), Qt::LeftButton);
        SaveShot(form, QStringLiteral("DataCombination_Water"));
        Press(form, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(made);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("W-4"));
    const WaterGaugeRecord& joined = WaterModule::WaterRecords.back();
    EXPECT_EQ(joined.Memo, QStringLiteral("W-3")) << "data 2 preferred gives its settings";
    // 2020/01/01 comes from W-1, 2020/01/02 from W-3 and the shared 2020/01/03 from W-3 alone, so
    // four source readings become three.
    ASSERT_EQ(joined.PointCount, 3);
    EXPECT_EQ(joined.Points[2].value, 5) << "and wins on the shared date";
}

TEST_F(DataCombinationFormTest, TiltmetersMustShareTheInputFormToo)
{
    for (const char* name : {"T-1", "T-2"}) {
        const int32_t i = New(KindTilt, QString::fromUtf8(name));
        // Both gauges get the same InpType, so ValueMode is what keeps them apart: T-1 at 1 shows
        // as 累積, T-2 at 0 as 前回差.
        TiltGauges[size_t(i)].InpType = 1;
        TiltGauges[size_t(i)].Header.ValueMode = i == 0 ? 1 : 0;
    }
    EXPECT_FALSE(Run(KindTilt, "T-1", [](DataCombination& form) {
        EXPECT_EQ(Label(form, "LblName_1")->text(), QStringLiteral("計器名    ："));
        EXPECT_EQ(Label(form, "LblRuiseki_0")->text(), QStringLiteral("データ入力形式 ： 累積"));
        EXPECT_EQ(Label(form, "LblRuiseki_1")->text(), QStringLiteral("データ入力形式 ： 前回差"));
        EXPECT_TRUE(Label(form, "LblComment")->isVisible());
        EXPECT_EQ(Label(form, "LblComment")->text(), QStringLiteral("※観測間隔および入力形式を同じにして下さい。"));
        EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("OKButton"))->isEnabled());
        SaveShot(form, QStringLiteral("DataCombination_Tilt"));
        Press(form, QStringLiteral("CANCELButton"));
    }));
    // A multi-layer gauge's interval counts as day: only the input form decides.
    for (const char* name : {"M-1", "M-2"})
        New(KindStratum, QString::fromUtf8(name));
    EXPECT_FALSE(Run(KindStratum, "M-1", [](DataCombination& form) {
        EXPECT_EQ(Label(form, "LblTime_0")->text(), QStringLiteral("年月日"));
        EXPECT_EQ(Label(form, "LblTime_1")->text(), QStringLiteral("年月日"));
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("OKButton"))->isEnabled());
        Press(form, QStringLiteral("CANCELButton"));
    }));
}

TEST_F(DataCombinationFormTest, TheButtonAsksForWhatIsMissing)
{
    // With a single water level there is no data 2. The button still answers here: it asks for the
    // name first and, once that is given, for the second data set.
    Water("W-1", 0, {});
    EXPECT_FALSE(Run(KindWater, "W-1", [this](DataCombination& form) {
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("CmbDataName"))->count(), 0);
        EXPECT_TRUE(Label(form, "LblComment")->isVisible());
        SaveShot(form, QStringLiteral("DataCombination_Single"));
        auto* name = Child<QLineEdit>(form, QStringLiteral("txtDataName"));
        TypeInto(name, QStringLiteral("   "));
        Press(form, QStringLiteral("OKButton"));
        EXPECT_EQ(name->text(), QString()) << "blanks only become empty";
        EXPECT_EQ(messages.value(0), QStringLiteral("孔番号を入力してください。"));
        TypeInto(name, QStringLiteral("W-9"));
        Press(form, QStringLiteral("OKButton"));
        EXPECT_EQ(messages.value(1), QStringLiteral("データ2の孔番号を選択してください。"));
        EXPECT_EQ(boxes.at(1).icon, MessageBoxes::Icon::Information);
        Press(form, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(OpenGenba.NameList[KindWater].size(), 1);
}

// The name box's check on leaving: a refused name keeps the focus and makes nothing.
TEST_F(DataCombinationFormTest, TheNewNameGetsTheTypedNameChecks)
{
    Water("W-1", 0, {"2020/01/01"});
    Water("W-2", 0, {"2020/01/02"});
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)");
    // The first name is 30 full-width characters at two bytes each plus one half-width letter, 61
    // bytes against a limit of 60. "w-2" clashes with the existing W-2, so names are compared
    // without regard to case. The last two hold a path separator.
    const struct {
        QString typed;
        QStringList said;
    } refused[] = {
        {QString(30, QChar(0x3042)) + QLatin1Char('x'), {range}},
        {QStringLiteral("w-2"), {QStringLiteral("この呼称はすでに存在するので使用できません。")}},
        {QStringLiteral("../x"), {FileModule::InvalidNameMessage()}},
        {QStringLiteral("a/b"), {FileModule::InvalidNameMessage()}},
    };
    const bool made = Run(KindWater, "W-1", [&](DataCombination& form) {
        auto* name = Child<QLineEdit>(form, QStringLiteral("txtDataName"));
        // One dialog serves all cases, which works because a refusal leaves it open; the message
        // list is emptied each time so that it holds the current case only.
        for (const auto& c : refused) {
            SCOPED_TRACE(c.typed.toStdString());
            messages.clear();
            TypeInto(name, c.typed);
            Press(form, QStringLiteral("OKButton"));
            // Lets pending events run before the focus is looked at, as a focus change may still
            // be waiting in the queue.
            QApplication::processEvents();
            // Pressing the button also takes the focus out of the name box. The whole list is
            // compared, so the same refusal given twice, once on leaving and once for the button,
            // would fail.
            EXPECT_EQ(messages, c.said);
            EXPECT_EQ(OpenGenba.NameList[KindWater].size(), 2);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), name);
        }
        // Tab order: list, name, the two sides, create, cancel, help.
        QStringList order;
        QWidget* at = Child<QComboBox>(form, QStringLiteral("CmbDataName"));
        // Qt's focus chain is a ring that also holds widgets that take no focus, so those are
        // stepped over. The seven steps count the combo box itself as the first stop.
        for (int step = 0; step < 7; ++step, at = at->nextInFocusChain()) {
            while (at->focusPolicy() == Qt::NoFocus)
                at = at->nextInFocusChain();
            order << at->objectName();
        }
        EXPECT_EQ(order, (QStringList{"CmbDataName", "txtDataName", "OptSameData_0", "OptSameData_1", "OKButton",
                                      "CANCELButton", "HELPButton"}));
        // Up goes back to the list, Enter on to the sides.
        TypeInto(name, QStringLiteral("W-5"));
        QTest::keyClick(name, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>(form, QStringLiteral("CmbDataName")));
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>(form, QStringLiteral("OptSameData_0")));
        EXPECT_TRUE(form.isVisible()) << "Enter makes nothing";
        messages.clear();
        // A line break pasted into the name goes; 60 bytes are accepted.
        name->setFocus();
        // 15 + 15 characters at two bytes each make exactly 60; a line break kept in the name
        // would put it over the limit.
        name->setText(QString(15, QChar(0x3044)) + QStringLiteral("\n") + QString(15, QChar(0x3044)));
        Press(form, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(made);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QString(30, QChar(0x3044)));
}

TEST_F(DataCombinationFormTest, AnEmptyDataOneIsNamedAndNothingIsMade)
{
    Water("W-1", 0, {});
    Water("W-2", 0, {"2020/01/02"});
    // Both intervals are 0, so the pair matches and the button is enabled; the lack of readings is
    // found only when it is pressed, and the dialog then stays open.
    EXPECT_FALSE(Run(KindWater, "W-1", [this](DataCombination& form) {
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("W-3"));
        Press(form, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("[データ1]の入力データがありません。")});
        EXPECT_TRUE(form.isVisible());
        Press(form, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(OpenGenba.NameList[KindWater].size(), 2);
}

TEST_F(DataCombinationFormTest, ASnowGaugeIsJoinedWithASnowGauge)
{
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, QString>>{
             {KindRain, "R-1"}, {KindSnow, "S-1"}, {KindSnow, "S-2"}, {KindMeltSnow, "M-1"}}) {
        const int32_t i = New(kind, name);
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(i)];
        // S-2 is dated a day after S-1, so although S-2 is data 1 the joined set begins with the
        // reading of S-1.
        gauge.Points = {{D(name == QStringLiteral("S-2") ? "2020/01/02" : "2020/01/01"), 1, name}};
        gauge.PointCount = 1;
        gauge.Loaded = true;
    }
    ASSERT_TRUE(Run(KindSnow, "S-2", [](DataCombination& form) {
        auto* list = Child<QComboBox>(form, QStringLiteral("CmbDataName"));
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->itemText(0), QStringLiteral("S-1"));
        EXPECT_EQ(Label(form, "LblName_2")->text(), QStringLiteral("計器名    ："));
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtDataName")), QStringLiteral("S-3"));
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(OpenGenba.NameList[KindSnow], (QStringList{"S-1", "S-2", "S-3"}));
    // The weather kinds share one table: S-3 takes position 3, right after the two snow gauges at
    // 1 and 2, and M-1 moves from 3 to 4.
    const WeatherGaugeRecord& joined = WeatherModule::WeatherRecords[3];
    EXPECT_EQ(joined.Name, QStringLiteral("S-3"));
    ASSERT_EQ(joined.PointCount, 2);
    EXPECT_EQ(joined.Points[0].remark, QStringLiteral("S-1"));
    EXPECT_EQ(WeatherModule::WeatherRecords[4].Name, QStringLiteral("M-1"));
}

} // namespace

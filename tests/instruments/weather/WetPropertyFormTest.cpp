#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "files/FileModule.h"
#include "instruments/weather/WeatherForm.h"
#include "instruments/weather/WetModule.h"
#include "instruments/weather/WetPropertyForm.h"
#include "site/EditFormSlots.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

namespace {

using WeatherModule::WeatherRecords;

const QString Duplicate = QStringLiteral("この呼称はすでに存在するので使用できません。");
const QString NoName = QStringLiteral("計器名が入力されていません。");
const QString MinuteOnlyForRain = QStringLiteral("観測間隔を「年月日時分」に設定できるのは降水量のみです");

QString Range(const char* first, const char* range)
{
    return QString::fromUtf8(first) + QStringLiteral("\r入力範囲(") + QString::fromUtf8(range) + QLatin1Char(')');
}

const char* const OutOfRange = "値が有効範囲にありません。";
const char* const NotANumber = "値が有効ではありません。";
const char* const TooPrecise = "値の精度が有効ではありません。";

class WetPropertyFormTest : public WeatherSiteFixture {
protected:
    void SetUp() override
    {
        WeatherSiteFixture::SetUp();
        savedCoordType = ProgramSettings.NewWeatherCoordType;
        ProgramSettings.NewWeatherCoordType = 1;
        OpenGenba.JpCoordNo = 9;
    }

    void TearDown() override
    {
        ProgramSettings.NewWeatherCoordType = savedCoordType;
        EditFormSlots::Table(EditFormKind::Weather).clear();
        WeatherSiteFixture::TearDown();
    }

    void RunNew(int kindNew, const std::function<void()>& user)
    {
        form.flg = -1;
        form.KindNew = int16_t(kindNew);
        ExecWith(form, user);
    }
    void RunSettings(int kind, const QString& name, const std::function<void()>& user)
    {
        form.flg = 0;
        form.Kind = int16_t(kind);
        form.InfoName = name;
        ExecWith(form, user);
    }

    template <typename T>
    T* Get(const QString& name)
    {
        return Child<T>(form, name);
    }
    QLineEdit* Box(const QString& name) { return Get<QLineEdit>(name); }
    // Types into the box and leaves it with Enter, which runs its check.
    void Enter(const QString& name, const QString& text)
    {
        TypeInto(Box(name), text);
        QTest::keyClick(Box(name), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Click(const QString& name) { ClickInto(Get<QWidget>(name)); }
    void Ok() { Click(QStringLiteral("ComOK")); }
    void Cancel() { Click(QStringLiteral("ComCancel")); }

    // A gauge of the kind with a described position and one reading.
    WeatherGaugeRecord& AddGauge(int kind, const QString& name, int16_t interval = 0)
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
        record.InputInterval = interval;
        record.PointName = QStringLiteral("観測所");
        record.Remarks = QStringLiteral("備考");
        record.Position.CoordType = 1;
        record.Position.Elevation = 120.5;
        record.Position.Latitude = {35, 40, 12, 3400};
        record.Position.Longitude = {139, 45, 0, 0};
        record.Position.PlaneX = -12345.678;
        record.Points.push_back({45000.0, 3.5, QString()});
        record.PointCount = 1;
        record.Unsaved = false;
        record.WindowEdited = false;
        OpenGenba.Changed = false;
        return record;
    }

    int16_t savedCoordType = 1;
    WetPropertyForm form;
};

TEST_F(WetPropertyFormTest, ANewGaugeIsRegisteredWithEveryFieldOfItsChosenKind)
{
    RunNew(KindSnow, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("気象の新規登録"));
        EXPECT_TRUE(Get<QRadioButton>("Option1_8")->isChecked());
        for (int kind = KindRain; kind <= KindTemperat; ++kind)
            EXPECT_TRUE(Get<QRadioButton>(QStringLiteral("Option1_%1").arg(kind))->isEnabled());
        EXPECT_EQ(Get<QRadioButton>("Option2_2")->text(), QStringLiteral("平面直角(9系)"));
        EXPECT_TRUE(Get<QRadioButton>("Option2_1")->isChecked());
        EXPECT_TRUE(Get<QWidget>("Picture1_1")->isVisible());
        EXPECT_FALSE(Get<QWidget>("Picture1_0")->isVisible());
        EXPECT_TRUE(Get<QComboBox>("Combo1")->isVisible());
        EXPECT_FALSE(Get<QLabel>("LabelComboLock")->isVisible());
        EXPECT_FALSE(Get<QLineEdit>("Text9")->isVisible());

        Enter("Text1", QStringLiteral("積雪計A"));
        Enter("Text2", QStringLiteral("山頂"));
        Enter("Text3", QStringLiteral("-12.5"));
        EXPECT_EQ(Box("Text3")->text(), QStringLiteral("    -  12.500"));
        Enter("Text6_0", QStringLiteral("35"));
        EXPECT_EQ(Box("Text6_0")->text(), QStringLiteral("  35"));
        Enter("Text6_1", QStringLiteral("40"));
        Enter("Text6_2", QStringLiteral("12.34"));
        EXPECT_EQ(Box("Text6_2")->text(), QStringLiteral(" 12.3400"));
        Enter("Text7_0", QStringLiteral("139"));
        Enter("Text7_2", QStringLiteral("5.25"));
        EXPECT_EQ(Box("Text7_2")->text(), QStringLiteral("  5.2500"));
        // Each form keeps what was typed in it when another is chosen.
        Click("Option2_2");
        EXPECT_TRUE(Get<QWidget>("Picture1_2")->isVisible());
        Enter("txtPlaneX", QStringLiteral("-1234.5"));
        Click("Option2_0");
        EXPECT_TRUE(Get<QWidget>("Picture1_0")->isVisible());
        Enter("Text4", QStringLiteral("10"));
        Enter("Text8", QStringLiteral("メモ"));
        Get<QComboBox>("Combo1")->setCurrentIndex(1);
        emit Get<QComboBox>("Combo1")->activated(1);
        SaveShot(form, QStringLiteral("WetPropertyForm"));
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.Kind, KindSnow);
    EXPECT_EQ(form.InfoName, QStringLiteral("積雪計A"));
    ASSERT_EQ(OpenGenba.NameList[KindSnow], QStringList{QStringLiteral("積雪計A")});
    ASSERT_EQ(WeatherRecords.size(), 1u);
    const WeatherGaugeRecord& r = WeatherRecords[0];
    EXPECT_EQ(r.Name, QStringLiteral("積雪計A"));
    EXPECT_EQ(r.KindText, QStringLiteral("積雪量"));
    EXPECT_EQ(r.PointName, QStringLiteral("山頂"));
    EXPECT_EQ(r.Remarks, QStringLiteral("メモ"));
    EXPECT_EQ(r.InputInterval, 1);
    EXPECT_EQ(r.Position.CoordType, 0);
    EXPECT_EQ(r.Position.Elevation, -12.5);
    EXPECT_EQ(r.Position.X, 10.0);
    EXPECT_EQ(r.Position.Y, MissingValue);
    EXPECT_EQ(r.Position.PlaneX, -1234.5);
    EXPECT_EQ(r.Position.PlaneY, MissingValue);
    EXPECT_EQ(r.Position.Latitude, (InstAngle{35, 40, 12, 3400}));
    EXPECT_EQ(r.Position.Longitude, (InstAngle{139, MissingInt16, 5, 2500}));
    EXPECT_TRUE(r.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // The next registration starts with the form chosen at the last OK; from
    // the site's root (no kind) rain is preselected.
    EXPECT_EQ(ProgramSettings.NewWeatherCoordType, 0);
    RunNew(0, [&] {
        EXPECT_TRUE(Get<QRadioButton>("Option1_7")->isChecked());
        EXPECT_TRUE(Get<QRadioButton>("Option2_0")->isChecked());
        EXPECT_TRUE(Get<QWidget>("Picture1_0")->isVisible());
        EXPECT_TRUE(Box("Text1")->text().isEmpty());
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
}

TEST_F(WetPropertyFormTest, TypedNamesAndTextsAreCheckedWithTheirExactMessages)
{
    AddGauge(KindRain, QStringLiteral("R1"));
    struct Case {
        const char* box;
        QString text;
        QString message; // empty: accepted
    };
    const std::vector<Case> cases = {
        {"Text1", QString(60, u'a'), {}},
        {"Text1", QString(30, u'雨'), {}},
        {"Text1", QString(61, u'a'), Range(OutOfRange, "半角60文字")},
        {"Text1", QString(31, u'雨'), Range(OutOfRange, "半角60文字")},
        {"Text1", QStringLiteral("a/b"), FileModule::InvalidNameMessage()},
        {"Text1", QStringLiteral("a|b"), FileModule::InvalidNameMessage()},
        // Another gauge of the kind in other letter case.
        {"Text1", QStringLiteral("r1"), Duplicate},
        {"Text2", QString(50, u'a'), {}},
        {"Text2", QString(25, u'山') + QStringLiteral("a"), Range(OutOfRange, "半角50文字")},
        {"Text8", QString(25, u'備'), {}},
        {"Text8", QString(51, u'a'), Range(OutOfRange, "半角50文字")},
    };
    RunNew(KindRain, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box + (" " + c.text.toStdString()));
            const QString name = QString::fromLatin1(c.box);
            const QString before = Box(name)->text();
            messages.clear();
            boxes.clear();
            Enter(name, c.text);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
                EXPECT_EQ(Box(name)->text(), c.text);
                continue;
            }
            ASSERT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(Box(name)->text(), before);
            QApplication::processEvents();
            EXPECT_TRUE(Box(name)->hasFocus());
        }
        // Blanks and line breaks of a typed name are cleaned away.
        Enter("Text1", QStringLiteral("  R2  "));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("R2"));
        Cancel();
    });
    // The same name under another kind is free.
    messages.clear();
    RunNew(KindSnow, [&] {
        Enter("Text1", QStringLiteral("R1"));
        EXPECT_TRUE(messages.isEmpty());
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(OpenGenba.NameList[KindSnow], QStringList{QStringLiteral("R1")});
}

TEST_F(WetPropertyFormTest, NumericBoxesRefuseWithTheirCodeAndRangeAndShowAcceptedValuesFormatted)
{
    struct Case {
        const char* box;
        const char* text;
        QString message;  // empty: accepted
        QString shown;    // the box afterwards
    };
    const std::vector<Case> cases = {
        {"Text3", "1.2345", Range(TooPrecise, "-999.999～9999.999"), {}},
        {"Text3", "abc", Range(NotANumber, "-999.999～9999.999"), {}},
        {"Text3", "10000", Range(OutOfRange, "-999.999～9999.999"), {}},
        {"Text3", "9999.999", {}, QStringLiteral("     9999.999")},
        {"Text3", "", {}, {}},
        {"Text6_0", "45.0", {}, QStringLiteral("  45")},
        {"Text6_0", "91", Range(OutOfRange, "0～90"), QStringLiteral("  45")},
        {"Text7_0", "180", {}, QStringLiteral(" 180")},
        {"Text7_0", "181", Range(OutOfRange, "0～180"), QStringLiteral(" 180")},
        {"Text6_1", "60", Range(OutOfRange, "0～59"), {}},
        {"Text6_2", "60", Range(OutOfRange, "0.0～59.9999"), {}},
        {"Text6_2", "12.34567", Range(TooPrecise, "0.0～59.9999"), {}},
        {"Text6_2", "59.9999", {}, QStringLiteral(" 59.9999")},
    };
    RunNew(KindRain, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text);
            const QString name = QString::fromLatin1(c.box);
            messages.clear();
            Enter(name, QString::fromUtf8(c.text));
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            EXPECT_EQ(Box(name)->text(), c.shown);
        }
        SaveShot(form, QStringLiteral("WetPropertyForm_latitude"));
        // The drawing and plane-rectangular boxes, each on its own panel.
        Click("Option2_0");
        messages.clear();
        Enter("Text4", QStringLiteral("12345678"));
        EXPECT_EQ(messages, QStringList{Range(OutOfRange, "-9999999.999～9999999.999")});
        Enter("Text5", QStringLiteral(" -9999999.999"));
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral(" -9999999.999"));
        Click("Option2_2");
        messages.clear();
        Enter("txtPlaneY", QStringLiteral("1.0001"));
        EXPECT_EQ(messages, QStringList{Range(TooPrecise, "-9999999.999～9999999.999")});
        EXPECT_TRUE(Box("txtPlaneY")->text().isEmpty());
        Enter("txtPlaneY", QStringLiteral("-76543.21"));
        EXPECT_EQ(Box("txtPlaneY")->text(), QStringLiteral(" -  76543.210"));
        Enter("Text1", QStringLiteral("R1"));
        Ok();
    });
    ASSERT_EQ(WeatherRecords.size(), 1u);
    const InstPosition& p = WeatherRecords[0].Position;
    EXPECT_EQ(p.CoordType, 2);
    EXPECT_EQ(p.Elevation, MissingValue);
    EXPECT_EQ(p.X, MissingValue);
    EXPECT_EQ(p.Y, -9999999.999);
    EXPECT_EQ(p.PlaneX, MissingValue);
    EXPECT_EQ(p.PlaneY, -76543.21);
    EXPECT_EQ(p.Latitude, (InstAngle{45, MissingInt16, 59, 9999}));
    EXPECT_EQ(p.Longitude.Degrees, 180);
}

TEST_F(WetPropertyFormTest, OkRefusesAnEmptyNameAndTheMinuteIntervalForAnyKindButRain)
{
    RunNew(KindTemperat, [&] {
        Ok();
        ASSERT_EQ(messages, QStringList{NoName});
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        QApplication::processEvents();
        EXPECT_TRUE(Box("Text1")->hasFocus());
        Enter("Text1", QStringLiteral("T1"));
        auto* combo = Get<QComboBox>("Combo1");
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        messages.clear();
        boxes.clear();
        Ok();
        ASSERT_EQ(messages, QStringList{MinuteOnlyForRain});
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::None);
        EXPECT_TRUE(combo->hasFocus());
        // Rain may be read per minute.
        Click("Option1_7");
        messages.clear();
        Ok();
    });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.Kind, KindRain);
    ASSERT_EQ(OpenGenba.NameList[KindRain], QStringList{QStringLiteral("T1")});
    EXPECT_EQ(WeatherRecords[0].InputInterval, 2);
    EXPECT_TRUE(OpenGenba.NameList[KindTemperat].isEmpty());
}

// A name checked against one kind must not land on another kind's gauge of
// that name when the kind is changed before OK.
TEST_F(WetPropertyFormTest, ANameFreeUnderTheFirstKindIsCheckedAgainUnderTheKindFinallyChosen)
{
    WeatherGaugeRecord& snow = AddGauge(KindSnow, QStringLiteral("A"), 1);
    const WeatherGaugeRecord before = snow;
    RunNew(KindRain, [&] {
        Enter("Text1", QStringLiteral("A"));
        EXPECT_TRUE(messages.isEmpty());
        Click("Option1_8");
        Enter("Text2", QStringLiteral("別の地点"));
        Ok();
        EXPECT_EQ(messages, QStringList{Duplicate});
        EXPECT_TRUE(form.isVisible());
        QApplication::processEvents();
        EXPECT_TRUE(Box("Text1")->hasFocus());
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    ASSERT_EQ(WeatherRecords.size(), 1u);
    EXPECT_EQ(OpenGenba.NameList[KindSnow], QStringList{QStringLiteral("A")});
    const WeatherGaugeRecord& after = WeatherRecords[0];
    EXPECT_EQ(after.PointName, before.PointName);
    EXPECT_EQ(after.Position, before.Position);
    EXPECT_EQ(after.InputInterval, before.InputInterval);
    EXPECT_FALSE(after.Unsaved);
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(WetPropertyFormTest, SettingsShowTheGaugeAndOkWithoutAChangeMarksNothing)
{
    AddGauge(KindRain, QStringLiteral("R0"));
    AddGauge(KindRain, QStringLiteral("R1"), 1);
    RunSettings(KindRain, QStringLiteral("R1"), [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("気象情報の設定"));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("R1"));
        EXPECT_EQ(Box("Text2")->text(), QStringLiteral("観測所"));
        EXPECT_EQ(Box("Text3")->text(), QStringLiteral("      120.500"));
        EXPECT_EQ(Box("Text6_2")->text(), QStringLiteral(" 12.3400"));
        EXPECT_EQ(Box("txtPlaneX")->text(), QStringLiteral(" -  12345.678"));
        EXPECT_TRUE(Get<QRadioButton>("Option1_7")->isEnabled());
        EXPECT_FALSE(Get<QRadioButton>("Option1_8")->isEnabled());
        EXPECT_FALSE(Get<QComboBox>("Combo1")->isVisible());
        EXPECT_TRUE(Get<QLabel>("LabelComboLock")->isVisible());
        EXPECT_EQ(Get<QLabel>("LabelComboLock")->text(), QStringLiteral("[ 年月日時 ]"));
        EXPECT_TRUE(Get<QPushButton>("ComOK")->isVisible());
        // The gauge's own name in other letter case is no duplicate.
        Enter("Text1", QStringLiteral("R1"));
        EXPECT_TRUE(messages.isEmpty());
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.InfoName, QStringLiteral("R1"));
    EXPECT_FALSE(WeatherRecords[1].Unsaved);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());

    // Renaming: the old file goes at the next save, and the open entry window follows.
    auto window = std::make_unique<WeatherForm>(KindRain, QStringLiteral("R1"), 1);
    EditFormSlots::Table(EditFormKind::Weather).assign(1, EditFormSlot{window.get(), false});
    RunSettings(KindRain, QStringLiteral("R1"), [&] {
        Enter("Text1", QStringLiteral("R0"));
        EXPECT_EQ(messages, QStringList{Duplicate});
        Enter("Text1", QStringLiteral("雨量計1"));
        Ok();
    });
    EXPECT_EQ(form.InfoName, QStringLiteral("雨量計1"));
    EXPECT_EQ(OpenGenba.NameList[KindRain], (QStringList{"R0", "雨量計1"}));
    EXPECT_EQ(WeatherRecords[1].Name, QStringLiteral("雨量計1"));
    EXPECT_EQ(WeatherRecords[1].InputInterval, 1);
    EXPECT_TRUE(WeatherRecords[1].Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(PendingDeletions::Current().Items(), QStringList{QStringLiteral("R1.rin")});
    EXPECT_EQ(window->InfoName(), QStringLiteral("雨量計1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("降水量 - 雨量計1"));
}

TEST_F(WetPropertyFormTest, CancelLeavesTheStoreAndTheDiskAsTheyWere)
{
    AddGauge(KindMeltSnow, QStringLiteral("M2"));
    const QString path = SiteFolder() + QStringLiteral("/M2.mts");
    WriteFile(path, DataFile(KindMeltSnow, QByteArrayLiteral("body")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const std::vector<WeatherGaugeRecord> before = WeatherRecords;
    const QStringList names = OpenGenba.NameList[KindMeltSnow];
    RunSettings(KindMeltSnow, QStringLiteral("M2"), [&] {
        Enter("Text1", QStringLiteral("M1"));
        Enter("Text2", QStringLiteral("変更"));
        Enter("Text3", QStringLiteral("5"));
        Click("Option2_0");
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    EXPECT_EQ(OpenGenba.NameList[KindMeltSnow], names);
    ASSERT_EQ(WeatherRecords.size(), before.size());
    EXPECT_EQ(WeatherRecords[0].Name, before[0].Name);
    EXPECT_EQ(WeatherRecords[0].PointName, before[0].PointName);
    EXPECT_EQ(WeatherRecords[0].Position, before[0].Position);
    EXPECT_FALSE(WeatherRecords[0].Unsaved);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(ProgramSettings.NewWeatherCoordType, 1);
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_FALSE(QFile::exists(SiteFolder() + QStringLiteral("/M1.mts")));
}

TEST_F(WetPropertyFormTest, AnotherSitesGaugeIsShownReadOnlyAndCannotBeStored)
{
    const QString stored = QStringLiteral("<隣の雨量計>*/data/隣の現場");
    AddGauge(KindRain, stored);
    RunSettings(KindRain, stored, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("気象情報の設定（他現場の参照）"));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("隣の雨量計"));
        EXPECT_TRUE(Box("Text9")->isVisible());
        EXPECT_TRUE(Get<QLabel>("Label1_17")->isVisible());
        EXPECT_EQ(Box("Text9")->text(), QStringLiteral("/data/隣の現場"));
        for (const char* name : {"Text1", "Text2", "Text3", "Text6_0", "Text7_2", "txtPlaneX", "Text8"})
            EXPECT_TRUE(Box(QString::fromLatin1(name))->isReadOnly()) << name;
        EXPECT_FALSE(Get<QPushButton>("ComOK")->isVisible());
        EXPECT_EQ(Get<QPushButton>("ComCancel")->text(), QStringLiteral("閉じる"));
        // The coordinate forms still switch the panel shown.
        Click("Option2_2");
        EXPECT_TRUE(Get<QWidget>("Picture1_2")->isVisible());
        // Typing into a locked box changes nothing.
        TypeInto(Box("Text2"), QStringLiteral("x"));
        EXPECT_EQ(Box("Text2")->text(), QStringLiteral("観測所"));
        SaveShot(form, QStringLiteral("WetPropertyForm_reference"));
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    EXPECT_EQ(WeatherRecords[0].Name, stored);
    EXPECT_FALSE(WeatherRecords[0].Unsaved);
    EXPECT_TRUE(messages.isEmpty());

    // An ordinary gauge opened next is editable again.
    AddGauge(KindRain, QStringLiteral("R1"));
    RunSettings(KindRain, QStringLiteral("R1"), [&] {
        EXPECT_FALSE(Box("Text1")->isReadOnly());
        EXPECT_FALSE(Box("Text9")->isVisible());
        EXPECT_TRUE(Get<QPushButton>("ComOK")->isVisible());
        EXPECT_EQ(Get<QPushButton>("ComCancel")->text(), QStringLiteral("キャンセル"));
        Cancel();
    });
}

TEST_F(WetPropertyFormTest, AGaugeThatCannotBeFoundOrConfirmedOnlyCloses)
{
    RunSettings(KindRain, QStringLiteral("none"), [&] {
        EXPECT_FALSE(Get<QPushButton>("ComOK")->isEnabled());
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    EXPECT_TRUE(WeatherRecords.empty());

    // A snow-depth gauge stored with the minute interval: OK refuses, Cancel closes.
    AddGauge(KindSnow, QStringLiteral("S1"), 2);
    RunSettings(KindSnow, QStringLiteral("S1"), [&] {
        Ok();
        EXPECT_EQ(messages, QStringList{MinuteOnlyForRain});
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
}

TEST_F(WetPropertyFormTest, UpDownAndEnterMoveBetweenTheBoxes)
{
    RunNew(KindRain, [&] {
        TypeInto(Box("Text2"), QStringLiteral("地点"));
        QTest::keyClick(Box("Text2"), Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_TRUE(Get<QRadioButton>("Option2_1")->hasFocus());
        QTest::keyClick(Get<QRadioButton>("Option2_1"), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(Get<QWidget>("Option2_2")->hasFocus() || Box("Text3")->hasFocus());
        Box("Text3")->setFocus();
        QApplication::processEvents();
        QTest::keyClick(Box("Text3"), Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_FALSE(Box("Text3")->hasFocus());
        Box("Text8")->setFocus();
        QApplication::processEvents();
        QTest::keyClick(Box("Text8"), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(Get<QPushButton>("ComOK")->hasFocus());
        Cancel();
    });
    EXPECT_EQ(OpenGenba.NameList[KindRain].size(), 0);
}

} // namespace

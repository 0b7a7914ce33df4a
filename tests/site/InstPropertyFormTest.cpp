/*
 * Drives a live InstPropertyForm through its widgets and checks what it shows, what it refuses and
 * what it stores. A test sets the form's public fields for a new registration or for an existing
 * record, runs a lambda while the dialog is open, and ends that lambda with OK or Cancel.
 * Afterwards UnloadFlg tells the outcome, -1 after OK and 0 after Cancel, while the fake records
 * and OpenGenba.NameList show what was written. One form serves a whole test, so repeated openings
 * also check that nothing is carried over from the opening before.
 */
#include "site/InstPropertyForm.h"

#include "../support/EmptySiteTest.h"
#include "FakePropertyRecords.h"
#include "WindowDriving.h"
#include "common/ProgramSettings.h"
#include "common/forms/DoubleInput.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Refusal expected for a name already in use. The names test meets it by typing "w-1" while "W-1"
// is registered, so the comparison ignores case.
const QString Duplicate = QStringLiteral("この呼称はすでに存在するので使用できません。");

// Joins a message and its permitted range with a lone carriage return, for example a refusal
// followed by "0～90" in brackets. Tests compare whole strings, so the \r and the brackets must
// match the form's text exactly. Both arguments are UTF-8 because they hold Japanese text.
QString Range(const char* first, const char* range)
{
    return QString::fromUtf8(first) + QStringLiteral("\r入力範囲(") + QString::fromUtf8(range) + QLatin1Char(')');
}

// Builds a record that can pass the form's OK without further typing: it has a name and a depth,
// the two entries an inclinometer is refused for lacking.
InstrumentProperties Named(int kind, const QString& name)
{
    InstrumentProperties p;
    // Clearing comes first, since it resets the header whose name, kind and depth are set next.
    InstModule::ClearInstHeader(p.Header);
    p.Header.Name = name;
    p.Header.Kind = int16_t(kind);
    // Within the 1.00 to 250.00 that the depth box accepts.
    p.Header.DrillDepth = 30;
    return p;
}

// Holds the fake records and the form under test, and sets the global state that the form reads or
// writes to known values before each test.
class InstPropertyFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // The form writes this setting when a new registration is stored. Without the reset, a
        // test that stored coordinate type 1 would change the type the next test starts with.
        ProgramSettings.NewInstCoordType = 0;
        // The rename test counts the pending deletions, so entries left by an earlier test would
        // spoil its total.
        PendingDeletions::Replace();
        // The number appears in the caption of the plane coordinate option, which the layout test
        // expects as "平面直角(9系)".
        OpenGenba.JpCoordNo = 9;
    }

    // Opens a new registration of the kind and runs `user` inside it.
    void RunNew(int kind, const std::function<void()>& user)
    {
        // -1 opens the form for a new registration, which takes its kind from KindNew; 0 opens an
        // existing record, found by Kind and InfoName.
        form.flg = -1;
        form.KindNew = int16_t(kind);
        ExecWith(form, user);
    }
    // Opens the record of that kind and name for editing. Kind and InfoName are set anew each time
    // because the form changes them: a paired gauge opened as KindWater leaves KindInclino behind,
    // and a rename leaves the new name.
    void RunSettings(int kind, const QString& name, const std::function<void()>& user)
    {
        form.flg = 0;
        form.Kind = int16_t(kind);
        form.InfoName = name;
        ExecWith(form, user);
    }
    template <typename T>
    T* Get(const char* name)
    {
        return Child<T>(form, QString::fromLatin1(name));
    }
    QLineEdit* Box(const char* name) { return Get<QLineEdit>(name); }
    // Types into the box and leaves it with Enter, which runs its check.
    void Enter(const char* name, const QString& text)
    {
        TypeInto(Box(name), text);
        QTest::keyClick(Box(name), Qt::Key_Return);
        // Lets events posted by the key press be handled, so that callers see the final text and
        // focus.
        QApplication::processEvents();
    }
    void Ok() { ClickInto(Get<QPushButton>("ComOK")); }
    void Cancel() { ClickInto(Get<QPushButton>("ComCancel")); }

    FakePropertyRecords fake;
    InstPropertyForm form;
};

// One row of the layout table. `shown` and `hidden` are object names parted by exactly one space;
// a second space would make the split yield an empty name.
struct KindLayoutCase {
    int kind;
    const char* nameLabel;
    const char* elevationLabel;
    QStringList intervals;
    // The entry expected to be chosen when the form opens; it must be one of `intervals`.
    const char* interval;
    const char* shown;  // the frames shown besides position and interval
    const char* hidden; // frames that must be hidden
    // Read for kinds 1 to 3 alone. In the other rows its value is not checked.
    bool water;         // "する" chosen
};

// Opens the same form for one kind after another, so a frame left visible by the previous kind is
// caught by the next row. Kind 1 shows Frame1_10, for instance, and kind 2 directly after it must
// hide it.
TEST_F(InstPropertyFormTest, EachKindOfANewRegistrationLaysOutItsOwnFramesAndDefaults)
{
    const QStringList three = {"年月日", "年月日時", "年月日時分"};
    const QStringList four = three + QStringList{"年月日時分秒"};
    // Kind 3 offers a single interval, and kind 15 is the one row that starts on minutes instead
    // of days.
    const std::vector<KindLayoutCase> cases = {
        {0, "孔番号", "孔口標高", three, "年月日", "Frame1_10 Frame1_4", "Frame1_9 Frame1_2 Frame1_3", false},
        {1, "孔番号", "孔口標高", three, "年月日", "Frame1_10 Frame1_4 Frame1_9", "Frame1_2 Frame1_3", true},
        {2, "孔番号", "孔口標高", three, "年月日", "Frame1_2 Frame1_4 Frame1_9", "Frame1_10 Frame1_3", true},
        {3, "孔番号", "孔口標高", {"年月日"}, "年月日", "Frame1_3 Frame1_4 Frame1_9", "Frame1_10 Frame1_2", false},
        {4, "計器名", "計器標高", three, "年月日", "Frame1_3 Frame1_5 KyakuXCombo", "Frame1_4 Frame1_9", false},
        {5, "計器名", "計器標高", three, "年月日", "Frame1_3 Frame1_5", "Frame1_4 KyakuXCombo", false},
        {6, "計器名", "計器標高", four, "年月日", "Frame1_10 Frame1_6 Text10", "Frame1_4 Frame1_5", false},
        {12, "計器名", "計器標高", four, "年月日", "Frame1_6", "Text10 Frame1_10 Frame1_3", false},
        {15, "センサ名", "計器標高", three, "年月日時分", "fraClinoPole", "Frame1_4 Frame1_6 Frame1_10", false},
        {16, "計器名", "計器標高", four, "年月日", "cmdAncLdmDetailsEdit", "Frame1_4 Frame1_6 fraFlowMeter", false},
        {17, "計器名", "計器標高", four, "年月日", "fraFlowMeter", "Frame1_4 fraClinoPole Frame1_10", false},
    };
    for (const KindLayoutCase& c : cases) {
        SCOPED_TRACE(c.kind);
        RunNew(c.kind, [&] {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("計器の新規登録"));
            // The suffix of the Option1 buttons is the kind number itself, so kind 12 must check
            // Option1_12.
            EXPECT_TRUE(Get<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(c.kind)))->isChecked());
            EXPECT_EQ(Get<QLabel>("Label1_0")->text(), QString::fromUtf8(c.nameLabel));
            EXPECT_EQ(Get<QLabel>("Label1_2")->text(), QString::fromUtf8(c.elevationLabel));
            auto* combo = Get<QComboBox>("Combo1");
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            EXPECT_EQ(items, c.intervals);
            EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.interval));
            EXPECT_TRUE(combo->isVisible());
            // Kind 3 has nothing to choose from, so its combo stays visible but disabled.
            EXPECT_EQ(combo->isEnabled(), c.kind != 3);
            for (const QString& name : QString::fromUtf8(c.shown).split(u' '))
                EXPECT_TRUE(Get<QWidget>(qPrintable(name))->isVisible()) << name.toStdString();
            for (const QString& name : QString::fromUtf8(c.hidden).split(u' '))
                EXPECT_FALSE(Get<QWidget>(qPrintable(name))->isVisible()) << name.toStdString();
            // Kinds 1 to 3 ask whether the water level is observed too. Pipe height and decimal
            // digits belong to that answer and appear only with "する", which is preset for kinds 1
            // and 2 but not for 3.
            if (c.kind >= 1 && c.kind <= 3) {
                EXPECT_EQ(Get<QRadioButton>("Option3_0")->isChecked(), c.water);
                EXPECT_EQ(Get<QLineEdit>("PipeHeightEdit")->isVisible(), c.water);
                EXPECT_EQ(Get<QComboBox>("Combo4")->isVisible(), c.water);
            }
            EXPECT_EQ(Get<QRadioButton>("Option1_12")->text(), QStringLiteral("ＧＰＳ"));
            EXPECT_EQ(Get<QRadioButton>("Option2_2")->text(), QStringLiteral("平面直角(9系)"));
            QApplication::processEvents();
            // The kind is padded to two digits, so kind 3 gives "InstPropertyForm_kind03" and the
            // pictures sort in kind order.
            SaveShot(form, QStringLiteral("InstPropertyForm_kind%1").arg(c.kind, 2, 10, QLatin1Char('0')));
            Cancel();
        });
        EXPECT_EQ(form.UnloadFlg, 0);
    }
    EXPECT_TRUE(fake.records.empty());
}

// A new inclinometer with water observation on yields two records from one OK: its own and a
// water-level gauge of the same name.
TEST_F(InstPropertyFormTest, ANewInclinometerStoresItselfAndItsPairedWaterLevelGauge)
{
    RunNew(KindInclino, [&] {
        Enter("Text1", QStringLiteral("  B-1 "));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("B-1"));
        Enter("Text2", QStringLiteral("25.5"));
        Enter("PipeHeightEdit", QStringLiteral("0.5"));
        // Switches to the angle type of coordinates, stored as CoordType 1, which the seconds box
        // typed into next belongs to.
        QTest::mouseClick(Get<QRadioButton>("Option2_1"), Qt::LeftButton);
        // The seconds are stored as two integers, 12 and 3456, so the fraction counts
        // ten-thousandths.
        Enter("Text6_2", QStringLiteral("12.3456"));
        QApplication::processEvents();
        SaveShot(form, QStringLiteral("InstPropertyForm_latitude"));
        auto* digits = Get<QComboBox>("Combo4");
        digits->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is raised by hand to make the form see one.
        emit digits->activated(1);
        Enter("Text11", QStringLiteral("測線A"));
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.Kind, KindInclino);
    EXPECT_EQ(form.InfoName, QStringLiteral("B-1"));
    EXPECT_EQ(form.opIndex3, 0);
    ASSERT_EQ(OpenGenba.NameList[KindInclino], QStringList{"B-1"});
    ASSERT_EQ(OpenGenba.NameList[KindWater], QStringList{"B-1"});
    const InstrumentProperties& inclino = fake.At(KindInclino, 0);
    EXPECT_EQ(inclino.Header.DrillDepth, 25.5);
    EXPECT_EQ(inclino.Header.PipeHeight, 0.5);
    EXPECT_EQ(inclino.Header.WaterObserve, -1);
    EXPECT_EQ(inclino.Header.LineName, QStringLiteral("測線A"));
    EXPECT_EQ(inclino.Header.Position.CoordType, 1);
    EXPECT_EQ(inclino.Header.Position.Latitude.Seconds, 12);
    EXPECT_EQ(inclino.Header.Position.Latitude.Fraction, 3456);
    // The digits chosen in Combo4 go to the paired gauge, which gets 4, while the inclinometer
    // itself keeps 3.
    EXPECT_EQ(inclino.Header.DecimalDigits, 3);
    const InstrumentProperties& water = fake.At(KindWater, 0);
    // Both OwnerKind and the header's Kind name the inclinometer although the record lies in the
    // water-level table. A test that builds a pair by hand has to set it up the same way.
    EXPECT_EQ(water.OwnerKind, KindInclino);
    EXPECT_EQ(water.Header.Kind, KindInclino);
    EXPECT_EQ(water.Header.WaterObserve, -1);
    EXPECT_EQ(water.Header.DecimalDigits, 4);
    EXPECT_EQ(water.Header.Position, inclino.Header.Position);
    // The extra parentheses are needed because the comma inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_EQ((fake.marked[{KindInclino, 0}]), 1);
    EXPECT_EQ((fake.marked[{KindWater, 0}]), 1);
    // Storing the registration also records its coordinate type as the default for the next new
    // one, which the last opening of this test relies on.
    EXPECT_EQ(ProgramSettings.NewInstCoordType, 1);

    // The next registration starts with the coordinate type last stored, and
    // the seconds come back as they were typed.
    fake.At(KindInclino, 0).Header.Position.Latitude = {35, 10, 12, 3456};
    RunSettings(KindInclino, QStringLiteral("B-1"), [&] {
        EXPECT_EQ(Box("Text6_2")->text().trimmed(), QStringLiteral("12.3456"));
        Cancel();
    });
    // -1 names no kind, so the form falls back to kind 0 even though an inclinometer was open just
    // before.
    RunNew(-1, [&] {
        EXPECT_TRUE(Get<QRadioButton>("Option1_0")->isChecked());
        EXPECT_TRUE(Get<QRadioButton>("Option2_1")->isChecked());
        EXPECT_TRUE(Get<QWidget>("Picture1_1")->isVisible());
        Cancel();
    });
}

// Each row leaves one required entry empty and expects its message, with the cursor put into the
// box to be filled. The two KindOther rows show the order of checks: the value name is asked for
// before its unit.
TEST_F(InstPropertyFormTest, OkRefusesMissingNameDepthAndValueTextsAndStoresNothing)
{
    struct Case {
        int kind;
        const char* name;
        const char* depth;
        const char* valueName;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {KindWater, "", "10", "", "計器の呼称が入力されていません。", "Text1"},
        {KindInclino, "I-1", "", "", "削孔深度が入力されていません。", "Text2"},
        {KindOther, "O-1", "", "", "観測値名が入力されていません。", "Text9"},
        {KindOther, "O-1", "", "雨", "観測値単位が入力されていません。", "Text10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The whole list is compared below, so messages from the row before must go first.
        messages.clear();
        RunNew(c.kind, [&] {
            Enter("Text1", QString::fromUtf8(c.name));
            // An empty text means the box is left untouched, not that an empty entry is confirmed.
            if (*c.depth)
                Enter("Text2", QString::fromUtf8(c.depth));
            if (*c.valueName)
                Enter("Text9", QString::fromUtf8(c.valueName));
            Ok();
            // A refused OK keeps the dialog open, so it must still be cancelled to end the run.
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>(c.focus));
            Cancel();
        });
        EXPECT_EQ(form.UnloadFlg, 0);
    }
    EXPECT_TRUE(fake.records.empty());
    EXPECT_TRUE(OpenGenba.NameList[KindOther].isEmpty());

    // A ground tiltmeter needs no drill depth.
    RunNew(KindTilt, [&] {
        Enter("Text1", QStringLiteral("T-1"));
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList{"T-1"});
}

// The table runs inside a single opening, and a refused entry falls back on what an earlier row
// had accepted, so the order of the rows is part of the test.
TEST_F(InstPropertyFormTest, NumericBoxesAcceptTheirRangeAndRestoreTheLastGoodValue)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* shown; // after leaving
        QString message;   // empty: accepted
    };
    // "5.000" is taken first, and the three refusals after it must bring it back. "1.2345" lies
    // within the range but has four decimals, so it gets the precision message instead of the
    // range one. An emptied pipe height turns into 0.000, while an emptied depth stays blank.
    // Text2 and Text4 refuse their first entry and go back to blank, as nothing was accepted there
    // yet.
    const std::vector<Case> cases = {
        {"PipeHeightEdit", "5.000", "    5.000", {}},
        {"PipeHeightEdit", "10", "    5.000", Range("値が有効範囲にありません。", "0.000～9.999")},
        {"PipeHeightEdit", "1.2345", "    5.000", Range("値の精度が有効ではありません。", "0.000～9.999")},
        {"PipeHeightEdit", "abc", "    5.000", Range("値が有効ではありません。", "0.000～9.999")},
        {"PipeHeightEdit", "", "    0.000", {}},
        {"Text2", "0.5", "", Range("値が有効範囲にありません。", "1.00～250.00")},
        {"Text2", "250", "  250.00", {}},
        {"Text2", "", "", {}},
        // The minus sign stands at column 4 after an edit.
        {"Text3", "-12.5", "    -  12.500", {}},
        {"Text4", "12345678", "", Range("値が有効範囲にありません。", "-9999999.999～9999999.999")},
    };
    RunNew(KindWater, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            messages.clear();
            Enter(c.box, QString::fromUtf8(c.typed));
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            EXPECT_EQ(Box(c.box)->text(), QString::fromUtf8(c.shown));
            // A refusal must also bring the focus back to the box, although Enter would have moved
            // it on.
            if (!c.message.isEmpty()) {
                EXPECT_EQ(QApplication::focusWidget(), Box(c.box));
            }
        }
        // Each part of an angle is checked by itself.
        QTest::mouseClick(Get<QRadioButton>("Option2_1"), Qt::LeftButton);
        messages.clear();
        Enter("Text6_0", QStringLiteral("90"));
        Enter("Text6_1", QStringLiteral("59"));
        Enter("Text6_2", QStringLiteral("59.9999"));
        // A zero fraction is accepted in this whole-number box and dropped, so "12.0" is shown as
        // 12, right-aligned to four characters.
        Enter("Text7_1", QStringLiteral("12.0"));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(Box("Text7_1")->text(), QStringLiteral("  12"));
        Enter("Text6_0", QStringLiteral("-1"));
        // Back in the box, the last value taken is selected whole for typing over.
        EXPECT_EQ(QApplication::focusWidget(), Box("Text6_0"));
        EXPECT_EQ(Box("Text6_0")->text(), QStringLiteral("  90"));
        EXPECT_EQ(Box("Text6_0")->selectedText(), QStringLiteral("  90"));
        // The list was last cleared before the accepted angles, so it now holds exactly the two
        // refusals, in typing order. Their ranges differ: 0～90 for Text6_0 and 0～180 for Text7_0.
        Enter("Text7_0", QStringLiteral("-1"));
        EXPECT_EQ(messages, (QStringList{Range("値が有効範囲にありません。", "0～90"),
                                         Range("値が有効範囲にありません。", "0～180")}));
        // The drawing coordinates typed earlier stay while another type is shown.
        QTest::mouseClick(Get<QRadioButton>("Option2_0"), Qt::LeftButton);
        EXPECT_EQ(Box("Text3")->text(), QStringLiteral("    -  12.500"));
        Cancel();
    });
}

// Lengths count a full-width character as two. A name may take 60, so 30 of 孔 fit and 31, making
// 62, do not.
TEST_F(InstPropertyFormTest, NamesAndTextsAreLimitedInBytesAndNamesMustBeUnusedFileNames)
{
    // A gauge of another kind than the one being registered: a new inclinometer must not take the
    // name of an existing water-level gauge.
    fake.Add(KindWater, Named(KindWater, QStringLiteral("W-1")));
    RunNew(KindInclino, [&] {
        struct Case {
            QString typed;
            QString message;
        };
        // The first row has to be accepted, because its name is the one that the three refusals
        // after it must restore.
        const std::vector<Case> cases = {
            {QString(30, QChar(u'孔')), {}},
            {QString(31, QChar(u'孔')), Range("値が有効範囲にありません。", "半角60文字")},
            {QStringLiteral("a/b"), FileModule::InvalidNameMessage()},
            {QStringLiteral("w-1"), Duplicate},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            messages.clear();
            Enter("Text1", c.typed);
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            // A refused name gives back the last accepted one.
            EXPECT_EQ(Box("Text1")->text(), QString(30, QChar(u'孔')));
        }
        messages.clear();
        // Changes the kind within the open registration, since Text9 belongs to the frame of kind
        // 6.
        QTest::mouseClick(Get<QRadioButton>("Option1_6"), Qt::LeftButton);
        Enter("Text9", QString(21, QLatin1Char('a')));
        EXPECT_EQ(messages, QStringList{Range("値が有効範囲にありません。", "半角20文字")});
        EXPECT_EQ(Box("Text9")->text(), QString());
        messages.clear();
        // Ten full-width characters make exactly 20, the limit that 21 single letters exceeded by
        // one.
        Enter("Text9", QString(10, QChar(u'雨')));
        EXPECT_TRUE(messages.isEmpty());
        Cancel();
    });
}

// The water-level leaf of an inclinometer's borehole opens the inclinometer.
TEST_F(InstPropertyFormTest, APairedWaterLevelOpensItsOwnerAndARenameMovesBoth)
{
    // Sets up by hand the pair of records that storing a new inclinometer with water observation
    // would create.
    InstrumentProperties owner = Named(KindInclino, QStringLiteral("B-2"));
    owner.Header.WaterObserve = -1;
    owner.Header.PipeHeight = 0.5;
    owner.InputInterval = 1;
    fake.Add(KindInclino, owner);
    // Copied from the finished owner so that both share name, pipe height and interval; the
    // header's Kind stays that of the inclinometer, as in a stored pair.
    InstrumentProperties water = owner;
    water.OwnerKind = KindInclino;
    // Given a value of its own so the test can tell that saving through the owner does not replace
    // the gauge's digits.
    water.Header.DecimalDigits = 4;
    fake.Add(KindWater, water);

    RunSettings(KindWater, QStringLiteral("B-2"), [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("計器情報の設定"));
        // Opened as KindWater, yet the inclinometer's button is checked: the form has switched to
        // the owner. The other kind and the choice to stop observing are locked.
        EXPECT_TRUE(Get<QRadioButton>("Option1_1")->isChecked());
        EXPECT_TRUE(Get<QRadioButton>("Option1_1")->isEnabled());
        EXPECT_FALSE(Get<QRadioButton>("Option1_0")->isEnabled());
        EXPECT_FALSE(Get<QRadioButton>("Option3_1")->isEnabled());
        // For an existing record the interval is a fixed label instead of a combo. InputInterval 1
        // is the second entry, counted from zero, hence "年月日時".
        EXPECT_FALSE(Get<QComboBox>("Combo1")->isVisible());
        EXPECT_EQ(Get<QLabel>("LabelComboLock")->text(), QStringLiteral("[ 年月日時 ]"));
        EXPECT_EQ(Get<QLabel>("LabelComboLock4")->text(), QStringLiteral("[ 第４位 ]"));
        EXPECT_TRUE(Get<QLabel>("LabelComboLock4")->isVisible());
        SaveShot(form, QStringLiteral("InstPropertyForm_settings"));
        // Its own water level does not clash with its name.
        Enter("Text1", QStringLiteral("b-2"));
        EXPECT_TRUE(messages.isEmpty());
        Enter("Text1", QStringLiteral("B-3"));
        // The stored height is 0.5, so the gauge's readings must shift by old minus new, 0.5 - 0.3
        // = 0.2.
        Enter("PipeHeightEdit", QStringLiteral("0.3"));
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    // The caller gets the owner's kind and the new name back, not the KindWater it passed in.
    EXPECT_EQ(form.Kind, KindInclino);
    EXPECT_EQ(form.opIndex3, 0);
    EXPECT_EQ(form.InfoName, QStringLiteral("B-3"));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList{"B-3"});
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{"B-3"});
    EXPECT_EQ(fake.At(KindWater, 0).Header.DecimalDigits, 4);
    EXPECT_EQ(fake.At(KindWater, 0).InputInterval, 1);
    EXPECT_EQ(fake.At(KindInclino, 0).InputInterval, 1);
    // The readings follow the new pipe height, with the rename in the same OK.
    EXPECT_DOUBLE_EQ((fake.shifted[{KindWater, 0}]), 0.2);
    EXPECT_EQ((fake.marked[{KindWater, 0}]), 1);
    // Two in each list, since the one rename covers the inclinometer and its paired gauge.
    EXPECT_EQ(PendingDeletions::Current().Items().size(), 2);
    EXPECT_EQ(fake.refreshed.size(), 2u);
}

// Values pass through formatted text boxes and back, so an OK without any edit must reproduce them
// exactly; otherwise the record would count as changed.
TEST_F(InstPropertyFormTest, SettingsClosedWithoutChangeMarkNothingAndCancelStoresNothing)
{
    InstrumentProperties gauge = Named(KindWater, QStringLiteral("W-1"));
    gauge.Header.PipeHeight = 0.5;
    // A negative elevation is used because the boxes place the minus sign apart from the digits,
    // which the way back has to undo.
    gauge.Header.Position.Elevation = -3.25;
    fake.Add(KindWater, gauge);
    // A copy, not a reference, so that the later comparison is not made against the stored record
    // itself.
    const InstrumentProperties before = fake.At(KindWater, 0);

    RunSettings(KindWater, QStringLiteral("W-1"), [&] { Ok(); });
    // -1 tells that OK was chosen, not that something changed.
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_TRUE(fake.marked.empty());
    EXPECT_TRUE(fake.shifted.empty());
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(fake.At(KindWater, 0).Header.Position, before.Header.Position);

    RunSettings(KindWater, QStringLiteral("W-1"), [&] {
        Enter("Text1", QStringLiteral("W-9"));
        Enter("Text13", QStringLiteral("備考"));
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{"W-1"});
    EXPECT_EQ(fake.At(KindWater, 0).Header.Remark, QString());
}

// The item starts unloaded. After OK it must be loaded and must carry the edit, so loading may not
// replace the new header with the old one.
TEST_F(InstPropertyFormTest, AHeaderEditedForAnItemStillOnDiskLandsInTheLoadedRecord)
{
    fake.Add(KindTilt, Named(KindTilt, QStringLiteral("T-1")), /*loaded=*/false);
    RunSettings(KindTilt, QStringLiteral("T-1"), [&] {
        Enter("Text13", QStringLiteral("再設置"));
        Ok();
    });
    EXPECT_EQ(form.UnloadFlg, -1);
    EXPECT_TRUE(FakeKinds::Table(KindTilt)[0].loaded);
    EXPECT_EQ(fake.At(KindTilt, 0).Header.Remark, QStringLiteral("再設置"));
    EXPECT_EQ((fake.marked[{KindTilt, 0}]), 1);
}

// Changes one entry that belongs to a single kind and checks that this alone marks the record,
// while values the user did not touch, such as the interval, survive.
TEST_F(InstPropertyFormTest, KindOwnFieldsMarkTheirRecordModified)
{
    InstrumentProperties clino = Named(KindClinoPole, QStringLiteral("C-1"));
    clino.Header.ClinoPoleTh1 = 0.5;
    clino.Header.ClinoPoleTh2 = 0.8;
    clino.InputInterval = 2;
    fake.Add(KindClinoPole, clino);
    RunSettings(KindClinoPole, QStringLiteral("C-1"), [&] {
        auto* second = Get<DoubleInput>("InputClinoPoleTh_1");
        // The second threshold goes from 0.8 to 0.9 and the first stays at 0.5.
        second->SetValue(0.9);
        Ok();
    });
    EXPECT_EQ((fake.marked[{KindClinoPole, 0}]), 1);
    EXPECT_EQ(fake.At(KindClinoPole, 0).Header.ClinoPoleTh2, 0.9);
    EXPECT_EQ(fake.At(KindClinoPole, 0).InputInterval, 2);

    fake.Add(KindFlowMeter, Named(KindFlowMeter, QStringLiteral("F-1")));
    RunSettings(KindFlowMeter, QStringLiteral("F-1"), [&] {
        // Surrounding blanks are removed before the unit is stored.
        Enter("txtFlowMeterUnit", QStringLiteral(" m3/h "));
        Ok();
    });
    EXPECT_EQ(fake.At(KindFlowMeter, 0).Header.FlowMeterUnit, QStringLiteral("m3/h"));
    EXPECT_EQ((fake.marked[{KindFlowMeter, 0}]), 1);
    RunSettings(KindFlowMeter, QStringLiteral("F-1"), [&] {
        // The button puts the default unit in the box, but the record takes it only with the OK
        // below.
        ClickInto(Get<QPushButton>("cmdInitFlowMeterUnit"));
        EXPECT_EQ(Box("txtFlowMeterUnit")->text(), QStringLiteral("L/min"));
        Ok();
    });
    EXPECT_EQ(fake.At(KindFlowMeter, 0).Header.FlowMeterUnit, QStringLiteral("L/min"));

    // A new anchor starts with no reference loads, whatever the last one had.
    InstrumentProperties anchor = Named(KindAnchorLdm, QStringLiteral("A-1"));
    anchor.ReferenceLoads[0] = 300;
    fake.Add(KindAnchorLdm, anchor);
    // Opened and cancelled merely to bring the load of 300 into the form, so that the registration
    // after it would show any leftover.
    RunSettings(KindAnchorLdm, QStringLiteral("A-1"), [&] { Cancel(); });
    RunNew(KindAnchorLdm, [&] {
        Enter("Text1", QStringLiteral("A-2"));
        Ok();
    });
    // A-1 holds index 0, so the new anchor is record 1.
    EXPECT_EQ(fake.At(KindAnchorLdm, 1).ReferenceLoads[0], MissingValue);
}

// An item referenced from another site is recognised by its name, a bracketed name followed by a
// folder. The form shows the two parts in separate boxes and offers no way to store.
TEST_F(InstPropertyFormTest, AReferencedItemOpensReadOnlyWithOnlyTheCloseButton)
{
    InstrumentProperties tilt = Named(KindTilt, QStringLiteral("<T-5> /sites/other"));
    // Gives the read-only label a definite text: KyakuX 1 is shown as "=   S , E" in place of the
    // combo.
    tilt.Header.KyakuX = 1;
    fake.Add(KindTilt, tilt);
    RunSettings(KindTilt, QStringLiteral("<T-5> /sites/other"), [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("計器情報の設定（他現場の参照）"));
        EXPECT_EQ(Box("Text1")->text(), FileModule::RefItemName(QStringLiteral("<T-5> /sites/other")));
        EXPECT_TRUE(Box("Text1")->isReadOnly());
        EXPECT_EQ(Box("Text14")->text(), FileModule::RefItemFolder(QStringLiteral("<T-5> /sites/other")));
        EXPECT_TRUE(Box("Text14")->isVisible());
        EXPECT_FALSE(Get<QPushButton>("ComOK")->isVisible());
        EXPECT_EQ(Get<QPushButton>("ComCancel")->text(), QStringLiteral("閉じる"));
        EXPECT_EQ(Get<QLabel>("LabelComboLockK")->text(), QStringLiteral("=   S , E"));
        EXPECT_FALSE(Get<QComboBox>("KyakuXCombo")->isVisible());
        SaveShot(form, QStringLiteral("InstPropertyForm_reference"));
        Cancel();
    });
    EXPECT_EQ(form.UnloadFlg, 0);
    EXPECT_TRUE(fake.marked.empty());

    // The next opening of the same dialog is editable again.
    fake.Add(KindTilt, Named(KindTilt, QStringLiteral("T-6")));
    RunSettings(KindTilt, QStringLiteral("T-6"), [&] {
        EXPECT_FALSE(Box("Text1")->isReadOnly());
        EXPECT_TRUE(Get<QPushButton>("ComOK")->isVisible());
        EXPECT_TRUE(Get<QComboBox>("KyakuXCombo")->isVisible());
        Cancel();
    });
}

// Checks the keys that move the focus: Enter must leave a combo without altering its choice, and
// Down leaves a text box for the next control.
TEST_F(InstPropertyFormTest, EnterOnAComboMovesOnWithoutChangingTheChoice)
{
    RunNew(KindWater, [&] {
        auto* combo = Get<QComboBox>("Combo1");
        combo->setFocus();
        // Lets the focus change take effect before the key is sent; the same is done before the
        // Down key.
        QApplication::processEvents();
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>("Combo3"));
        Box("Text1")->setFocus();
        QApplication::processEvents();
        QTest::keyClick(Box("Text1"), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>("Option1_0"));
        Cancel();
    });
}

} // namespace

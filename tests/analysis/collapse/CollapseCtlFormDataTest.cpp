// The failure-prediction settings dialog driven as a user drives it: its
// opening on a working copy, OK, Cancel and the close box against the
// figure's record, the data page's lists and layouts by method, the checks of
// the count, interval and pile span, the creep start and the recalculation.
#include "CollapseFigureFixture.h"
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"

#include "analysis/collapse/CollapseCtlForm.h"
#include "analysis/collapse/CollapseEstimateDataSelectForm.h"
#include "analysis/collapse/sheet/CollapseDtPrForm.h"
#include "../../support/WindowDriving.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace CollapseCtlFormDataTests {

using namespace CollapseFigureFixture;

// Dates are counted in days, so a minute is 1/1440.
constexpr double Minute = 1.0 / 1440.0;

template <class T>
T* Widget(QWidget& form, const QString& name)
{
    // The lookup goes by object name, so these names are part of what the tests rely on: renaming
    // a control in the dialog breaks them at run time, not when compiling.
    T* widget = form.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// `user` acts on the next modal dialog of type T, which it must close.
template <class T>
void WhenModal(std::function<void(T&)> user)
{
    // Must be called before the call that opens the dialog, since that call blocks until the
    // dialog closes. The timer fires inside the dialog's own event loop. WhenModal has returned by
    // then, so the lambda holds its own copy of `user`.
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda; the test itself goes on.
        ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected kind opened";
        QApplication::setActiveWindow(dialog);
        user(*dialog);
        QApplication::processEvents();
        // A dialog left open would keep the blocked call waiting and hang the run, so it is
        // reported and then closed by force.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(-1);
        }
    });
}

// Writes the picture into the current directory for looking at. Only the saving is checked; the
// picture is not compared with anything.
void SavePagePng(QWidget& widget, const QString& name)
{
    EXPECT_TRUE(widget.grab().save(QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

double At(int year, int month, int day, int hour = 0, int minute = 0)
{
    // The result is dereferenced unchecked, so the parts must name a real date and time.
    return *OleDate::FromParts(year, month, day, hour, minute, 0);
}

// The tests count from this moment: the second reading of 伸縮E1 lies on it, and the third ten
// minutes later.
const double CreepStart = At(2023, 3, 15, 8, 0);

// Each test gets the same three instruments: 伸縮E1, which the dialog offers, 差分E2, which it leaves
// out, and 他O1 of the other kind. Settings points a figure to the first, and the remaining helpers
// work the dialog's controls by name.
class CollapseCtlFormDataTest : public SiteTest {
protected:
    void SetUp() override
    {
        SiteTest::SetUp();
        // A cumulative hourly extensometer, one typed as differences, and a daily other series.
        ExpandGaugeRecord& cumulative =
            AddExpand(QStringLiteral("伸縮E1"), {{CreepStart - 1, 50.0}, {CreepStart, 100.0},
                                                 {CreepStart + 10 * Minute, 101.0}},
                      1);
        // ValueMode 1 marks cumulative readings and 0 differences. The dialog lists only the
        // cumulative extensometers, which several tests rely on.
        cumulative.Header.ValueMode = 1;
        AddExpand(QStringLiteral("差分E2"), {{CreepStart, 1.0}}, 1).Header.ValueMode = 0;
        OtherGaugeRecord& other = AddOther(QStringLiteral("他O1"), {{CreepStart, 3.0}}, 0);
        // Differs from the mm given when no instrument is found, so a test can tell a successful
        // lookup from the fallback.
        other.ValueUnit = QStringLiteral("cm");
    }

    // A complete, valid set of inputs for 伸縮E1: ten-minute steps, 250 trials, a pile span of 10.
    // The answers are not set, so tests that need an old result put it in afterwards.
    static void Settings(CFigCollapse& figure, int32_t method = CollapseSecondaryCreep)
    {
        figure.CalcType = method;
        figure.DataType = CFigCollapse::ExtensometerKind;
        figure.fileName = QStringLiteral("伸縮E1");
        figure.CalcStartTime = CreepStart;
        figure.CalcStep = 10;
        figure.CalcStepType = 2;
        figure.CalcCount = 250;
        figure.KuiSpan = 10.0;
    }

    static QLineEdit& Box(CollapseCtlForm& form, const char* name)
    {
        return *Widget<QLineEdit>(form, QString::fromLatin1(name));
    }
    static QComboBox& List(CollapseCtlForm& form, const char* name)
    {
        return *Widget<QComboBox>(form, QString::fromLatin1(name));
    }
    static QStringList Items(const QComboBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to reach the dialog's handler.
    static void Choose(QComboBox& list, int index)
    {
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // Types into a box and runs its check as leaving it does.
    static bool Leave(CollapseCtlForm& form, bool (CollapseCtlForm::*check)(), QLineEdit& box, const QString& text)
    {
        // Calling the check directly avoids real focus changes, so the form need not be shown. The
        // return value tells whether the text was accepted.
        box.setText(text);
        return (form.*check)();
    }
};

// Two dialogs are opened on the same figure, one with the interval in minutes and one in days, to
// show which setting decides the format of the result time.
TEST_F(CollapseCtlFormDataTest, OpeningFillsTheDataPageFromTheFigure)
{
    CFigCollapse figure;
    Settings(figure);
    figure.AnswerTime = At(2023, 3, 15, 15, 33);
    figure.AnswerKaiki = 0.98765;
    CollapseCtlForm form;
    form.Open(figure);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("崩壊予測グラフの詳細設定"));
    EXPECT_EQ(form.width(), 11220 / 15);
    EXPECT_FALSE(form.IsLoading);
    EXPECT_TRUE(Widget<QRadioButton>(form, "CalcTypeOption1")->isChecked());
    EXPECT_TRUE(Widget<QRadioButton>(form, "DataTypeOption0")->isChecked());
    // The extensometer typed as differences is not offered.
    QComboBox& names = List(form, "FileNameCombo");
    EXPECT_EQ(Items(names), QStringList{QStringLiteral("伸縮E1")});
    EXPECT_EQ(names.currentIndex(), 0);
    EXPECT_EQ(Box(form, "CalcStartTimeTextbox").text(), QStringLiteral("2023/03/15 08:00"));
    EXPECT_EQ(List(form, "CalcStepTypeCombo").currentText(), QStringLiteral("分"));
    EXPECT_EQ(Items(List(form, "CalcStepTypeCombo")),
              (QStringList{QStringLiteral("日"), QStringLiteral("時"), QStringLiteral("分")}));
    EXPECT_EQ(Box(form, "CalcStepTextbox").text(), QStringLiteral("10"));
    EXPECT_EQ(Box(form, "CalcCountTextbox").text(), QStringLiteral("250"));
    EXPECT_EQ(Box(form, "TextKuiSpan").text(), QStringLiteral("10.000"));
    EXPECT_EQ(Box(form, "AnswerTimeTextbox").text(), QStringLiteral("2023/03/15 15:33"));
    // Shown with three decimals: 0.98765 becomes 0.988.
    EXPECT_EQ(Box(form, "AnswerKaikiTextbox").text(), QStringLiteral("0.988"));

    // The result time follows the interval's unit, not the instrument's.
    figure.CalcStepType = 0;
    CollapseCtlForm daily;
    daily.Open(figure);
    EXPECT_EQ(Box(daily, "AnswerTimeTextbox").text(), QStringLiteral("2023/03/15"));

    // Filling the controls changes nothing of the working copy.
    const QByteArray loaded = Saved(form.WorkFigure());
    form.LoadFields();
    EXPECT_EQ(Saved(form.WorkFigure()), loaded);
    // The first form was opened while the unit was 2, so the figure must get that value back
    // before the two records can be equal.
    figure.CalcStepType = 2;
    EXPECT_EQ(loaded, Saved(figure));
}

// Not listed and not found are different cases. 差分E2 still exists, so its interval decides how the
// start time is written, with hours and minutes; the instruments that are gone give the date
// alone.
TEST_F(CollapseCtlFormDataTest, AnInstrumentNotListedOrNotFoundSelectsNothing)
{
    struct Case {
        int16_t kind;
        const char* name;
        QString start;
    };
    // The extensometer typed as differences, a series that is gone: no item,
    // and the start time as a date alone (the interval of no instrument).
    for (const Case& c : {Case{CFigCollapse::ExtensometerKind, "差分E2", QStringLiteral("2023/03/15 08:00")},
                          Case{CFigCollapse::OtherSeriesKind, "消えたO9", QStringLiteral("2023/03/15")},
                          Case{CFigCollapse::ExtensometerKind, "消えたE9", QStringLiteral("2023/03/15")}}) {
        CFigCollapse figure;
        Settings(figure);
        figure.DataType = c.kind;
        figure.fileName = QString::fromUtf8(c.name);
        CollapseCtlForm form;
        form.Open(figure);
        EXPECT_EQ(List(form, "FileNameCombo").currentIndex(), -1) << c.name;
        EXPECT_EQ(Box(form, "CalcStartTimeTextbox").text(), c.start) << c.name;
        // Opening must not clear the name although the list shows no selection, or merely opening
        // the dialog would alter the settings.
        EXPECT_EQ(form.WorkFigure().fileName, figure.fileName);
    }
    // A kind of neither option selects neither.
    CFigCollapse figure;
    Settings(figure);
    figure.DataType = 3;
    CollapseCtlForm form;
    form.Open(figure);
    EXPECT_FALSE(Widget<QRadioButton>(form, "DataTypeOption0")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(form, "DataTypeOption1")->isChecked());
    // With no kind chosen there are no instruments to offer.
    EXPECT_EQ(List(form, "FileNameCombo").count(), 0);
}

// Method 0, tertiary creep, shows the count and the correlation; method 1, secondary creep, shows
// the pile span; method 2, inverse velocity, shows neither. The two groups are never visible
// together, so they can share a row.
TEST_F(CollapseCtlFormDataTest, TheMethodDecidesTheCountPileSpanAndCorrelationRows)
{
    struct Case {
        int method;
        bool count;
        bool pile;
    };
    CFigCollapse figure;
    // Opens with method 0 because the loop starts with 1: each click below then really changes the
    // method, the last one back to 0 included.
    Settings(figure, CollapseTertiaryCreep);
    figure.AnswerTime = CreepStart + 1;
    figure.AnswerKaiki = 0.5;
    CollapseCtlForm form;
    form.Open(figure);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{0, true, false}}) {
        Widget<QRadioButton>(form, QStringLiteral("CalcTypeOption%1").arg(c.method))->click();
        EXPECT_EQ(form.WorkFigure().CalcType, c.method);
        // isHidden is read rather than isVisible, so the check concerns what was set on the
        // control itself, not the state of its page or window.
        for (const char* name : {"LabelCalcCount0", "LabelCalcCount1", "LabelAnswerKaiki"})
            EXPECT_EQ(!Widget<QLabel>(form, QString::fromLatin1(name))->isHidden(), c.count) << name;
        EXPECT_EQ(!Box(form, "CalcCountTextbox").isHidden(), c.count);
        EXPECT_EQ(!Box(form, "AnswerKaikiTextbox").isHidden(), c.count);
        for (const char* name : {"LabelKuiSpan0", "LabelKuiSpan1"})
            EXPECT_EQ(!Widget<QLabel>(form, QString::fromLatin1(name))->isHidden(), c.pile) << name;
        EXPECT_EQ(!Box(form, "TextKuiSpan").isHidden(), c.pile);
        // The pile span takes the count's row.
        EXPECT_EQ(Box(form, "TextKuiSpan").geometry().top(), Box(form, "CalcCountTextbox").geometry().top());
        // A change of method empties the results without a recalculation.
        EXPECT_EQ(Box(form, "AnswerTimeTextbox").text(), QString());
        EXPECT_EQ(Box(form, "AnswerKaikiTextbox").text(), QString());
        // Only the boxes are emptied; the working copy still holds the old answer.
        EXPECT_EQ(form.WorkFigure().AnswerTime, figure.AnswerTime);
        QApplication::processEvents();
        SavePagePng(form, QStringLiteral("CollapseCtlFormData%1").arg(c.method));
    }
    form.close();
}

// After the change of kind the copy holds a name that the new kind does not have. That in-between
// state must be harmless: no selection, no start, and the fallback unit.
TEST_F(CollapseCtlFormDataTest, AnotherKindRefillsTheListAndEmptiesTheStartAndResults)
{
    CFigCollapse figure;
    Settings(figure);
    figure.AnswerTime = CreepStart + 1;
    CollapseCtlForm form;
    form.Open(figure);
    Widget<QRadioButton>(form, "DataTypeOption1")->click();
    EXPECT_EQ(form.WorkFigure().DataType, CFigCollapse::OtherSeriesKind);
    QComboBox& names = List(form, "FileNameCombo");
    EXPECT_EQ(Items(names), QStringList{QStringLiteral("他O1")});
    EXPECT_EQ(names.currentIndex(), -1);
    EXPECT_EQ(Box(form, "CalcStartTimeTextbox").text(), QString());
    EXPECT_EQ(Box(form, "AnswerTimeTextbox").text(), QString());
    // The name stays until an item is clicked.
    EXPECT_EQ(form.WorkFigure().fileName, QStringLiteral("伸縮E1"));
    // 伸縮E1 is no other series, so the lookup finds nothing and gives mm until 他O1 is chosen.
    EXPECT_EQ(form.WorkFigure().GetUnitString(), QStringLiteral("mm"));
    Choose(names, 0);
    EXPECT_EQ(form.WorkFigure().fileName, QStringLiteral("他O1"));
    EXPECT_EQ(form.WorkFigure().GetUnitString(), QStringLiteral("cm"));
    // The kind already chosen, clicked again, changes nothing.
    form.CalcStartTimeTextbox->setText(QStringLiteral("2023/03/15"));
    Widget<QRadioButton>(form, "DataTypeOption1")->click();
    EXPECT_EQ(names.currentIndex(), 0);
    EXPECT_EQ(form.CalcStartTimeTextbox->text(), QStringLiteral("2023/03/15"));
}

// The step is not converted between units. It is kept if the new unit allows the number and
// otherwise becomes 1: 300 minutes changed to days gives 1, since days end at 99, while 99 minutes
// changed to days stays 99.
TEST_F(CollapseCtlFormDataTest, TheUnitChangeKeepsOnlyStepsTheNewUnitAllows)
{
    struct Case {
        int16_t unit;
        int16_t step;
        int newUnit;
        int16_t kept;
    };
    for (const Case& c : {Case{2, 300, 0, 1}, Case{2, 300, 1, 1}, Case{2, 99, 0, 99}, Case{2, 239, 1, 239},
                          Case{1, 200, 2, 200}, Case{0, 99, 2, 99}, Case{1, 200, 0, 1}}) {
        CFigCollapse figure;
        Settings(figure);
        figure.CalcStepType = c.unit;
        figure.CalcStep = c.step;
        CollapseCtlForm form;
        form.Open(figure);
        // The position in the list is the unit's number itself: 0 days, 1 hours, 2 minutes.
        Choose(List(form, "CalcStepTypeCombo"), c.newUnit);
        EXPECT_EQ(form.WorkFigure().CalcStepType, c.newUnit);
        EXPECT_EQ(form.WorkFigure().CalcStep, c.kept) << c.unit << " " << c.step << " " << c.newUnit;
        // The box must follow the copy, or the next check of the box would read the old number
        // back.
        EXPECT_EQ(Box(form, "CalcStepTextbox").text(), QString::number(c.kept));
    }
}

// A refused text and an empty one both put the stored value back into the box; they differ only in
// the message and the return value. The upper limit of the interval depends on the unit: 99 days,
// 239 hours or 1439 minutes.
TEST_F(CollapseCtlFormDataTest, CountAndIntervalChecksRefuseWithTheRangeAndKeepTheValue)
{
    // The \r is part of the message; each case adds its own range and the closing bracket.
    const QString outOfRange = QStringLiteral("値が有効範囲にありません。\r入力範囲(");
    struct Case {
        const char* box;
        int unit;
        QString text;
        QString message; // empty: accepted
        int16_t stored;
    };
    const std::vector<Case> cases{
        {"CalcCountTextbox", 2, QStringLiteral("0"), outOfRange + QStringLiteral("1～9999)"), 250},
        {"CalcCountTextbox", 2, QStringLiteral("10000"), outOfRange + QStringLiteral("1～9999)"), 250},
        {"CalcCountTextbox", 2, QStringLiteral("12.5"),
         QStringLiteral("値の精度が有効ではありません。\r入力範囲(1～9999)"), 250},
        {"CalcCountTextbox", 2, QStringLiteral("abc"), QStringLiteral("値が有効ではありません。\r入力範囲(1～9999)"),
         250},
        {"CalcCountTextbox", 2, QStringLiteral("  "), QString(), 250},
        {"CalcCountTextbox", 2, QStringLiteral("9999"), QString(), 9999},
        {"CalcStepTextbox", 0, QStringLiteral("150"), outOfRange + QStringLiteral("1～99)"), 10},
        {"CalcStepTextbox", 1, QStringLiteral("240"), outOfRange + QStringLiteral("1～239)"), 10},
        {"CalcStepTextbox", 2, QStringLiteral("1440"), outOfRange + QStringLiteral("1～1439)"), 10},
        {"CalcStepTextbox", 2, QStringLiteral("1439"), QString(), 1439},
        {"CalcStepTextbox", 1, QString(), QString(), 10},
    };
    for (const Case& c : cases) {
        RecordedMessageBoxes boxes;
        CFigCollapse figure;
        Settings(figure);
        // Set before Open, since the check takes its range from the unit in the working copy.
        figure.CalcStepType = int16_t(c.unit);
        CollapseCtlForm form;
        form.Open(figure);
        // The name of the box decides which check runs and which member is compared.
        const bool count = QByteArray(c.box) == "CalcCountTextbox";
        QLineEdit& box = Box(form, c.box);
        const bool accepted = Leave(form, count ? &CollapseCtlForm::CalcCountTextbox_LostFocus
                                                : &CollapseCtlForm::CalcStepTextbox_LostFocus,
                                    box, c.text);
        EXPECT_EQ(accepted, c.message.isEmpty()) << c.box << " " << c.text.toStdString();
        EXPECT_EQ(boxes.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Accepted cases record no message, so the first one may be read only when there is one.
        if (!boxes.boxes.empty()) {
            EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(boxes.boxes[0].title, MessageBoxes::ProgramTitle());
        }
        const int16_t stored = count ? form.WorkFigure().CalcCount : form.WorkFigure().CalcStep;
        EXPECT_EQ(stored, c.stored) << c.box << " " << c.text.toStdString();
        // Holds for accepted and refused texts alike: the box always ends with the stored number.
        EXPECT_EQ(box.text(), QString::number(c.stored));
    }
}

// 0 and 100 fall outside the range, and 12.3456 has one decimal too many, which brings a message
// of its own. An empty box keeps the stored span without a message.
TEST_F(CollapseCtlFormDataTest, ThePileSpanTakesThreeDecimalsWithinItsRange)
{
    const QString range = QStringLiteral("\r入力範囲(0.001～99.999)");
    struct Case {
        QString text;
        QString message;
        double stored;
        QString shown;
    };
    for (const Case& c : {Case{QStringLiteral("0"), QStringLiteral("値が有効範囲にありません。") + range, 12.5,
                               QStringLiteral("12.500")},
                          Case{QStringLiteral("100"), QStringLiteral("値が有効範囲にありません。") + range, 12.5,
                               QStringLiteral("12.500")},
                          Case{QStringLiteral("12.3456"), QStringLiteral("値の精度が有効ではありません。") + range,
                               12.5, QStringLiteral("12.500")},
                          Case{QString(), QString(), 12.5, QStringLiteral("12.500")},
                          Case{QStringLiteral("10"), QString(), 10.0, QStringLiteral("10.000")},
                          Case{QStringLiteral("0.001"), QString(), 0.001, QStringLiteral("0.001")},
                          Case{QStringLiteral("99.999"), QString(), 99.999, QStringLiteral("99.999")}}) {
        RecordedMessageBoxes boxes;
        CFigCollapse figure;
        Settings(figure);
        // Differs from the 10.0 in Settings, so the case that types 10 proves that a new value was
        // stored.
        figure.KuiSpan = 12.5;
        CollapseCtlForm form;
        form.Open(figure);
        // An accepted value is rewritten with three decimals, so the typed 10 is shown as 10.000.
        EXPECT_EQ(Leave(form, &CollapseCtlForm::TextKuiSpan_LostFocus, Box(form, "TextKuiSpan"), c.text),
                  c.message.isEmpty());
        EXPECT_EQ(boxes.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(form.WorkFigure().KuiSpan, c.stored) << c.text.toStdString();
        EXPECT_EQ(Box(form, "TextKuiSpan").text(), c.shown);
        // The page is not switched.
        EXPECT_EQ(form.TabStrip1->currentIndex(), 0);
    }
}

// Here the checks run through real focus changes, unlike the tests that call them directly, so the
// form must be shown and active.
TEST_F(CollapseCtlFormDataTest, LeavingARefusedBoxGivesItTheFocusBack)
{
    RecordedMessageBoxes boxes;
    CFigCollapse figure;
    Settings(figure);
    CollapseCtlForm form;
    form.Open(figure);
    form.show();
    // Without an active window Qt would not deliver the focus changes the test depends on.
    QApplication::setActiveWindow(&form);
    QLineEdit& span = Box(form, "TextKuiSpan");
    span.setFocus();
    QApplication::processEvents();
    span.setText(QStringLiteral("100"));
    Box(form, "CalcStepTextbox").setFocus();
    // Events are run twice before looking, so that the check and the return of the focus have both
    // finished.
    QApplication::processEvents();
    QApplication::processEvents();
    // Exactly one message: neither the message box nor the returning focus may start the check a
    // second time.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &span);
    EXPECT_EQ(span.text(), QStringLiteral("10.000"));
    // Leaving for Cancel checks nothing: Cancel discards every input.
    QLineEdit& step = Box(form, "CalcStepTextbox");
    step.setFocus();
    QApplication::processEvents();
    step.setText(QStringLiteral("0"));
    // The 0 in the interval box is out of range and would normally bring a message; the unchanged
    // count shows that the check was skipped.
    form.CancelButton->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(form.WorkFigure().CalcStep, 10);
    // OK reached without the focus leaving a refused box checks it first.
    step.setFocus();
    QApplication::processEvents();
    step.setText(QStringLiteral("0"));
    // The test is only meaningful while the box still has the focus, since its text has then not
    // been checked yet.
    ASSERT_EQ(QApplication::focusWidget(), &step);
    // Called directly, because a mouse click could move the focus first and run the check by that
    // way.
    form.OKButton_Click();
    EXPECT_EQ(boxes.boxes.size(), 2u);
    // A refused box stops OK: no result is set and the dialog stays open with the old value back
    // in the box.
    EXPECT_EQ(form.DialogResult(), CollapseCtlForm::ResultNone);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(step.text(), QStringLiteral("10"));
    form.close();
}

// Every way of closing makes the same two changes first, the method and KessokuType, so only the
// way of closing decides whether the figure changes.
TEST_F(CollapseCtlFormDataTest, OkWritesTheCopyBackCancelAndTheCloseBoxLeaveTheFigure)
{
    enum Way { Ok, Cancel, CloseBox, Escape };
    for (const Way way : {Ok, Cancel, CloseBox, Escape}) {
        CFigCollapse figure;
        Settings(figure);
        // Fill sets many members, some of which Settings has just set, so the ones the dialog
        // needs are assigned again afterwards.
        Fill(figure);
        figure.CalcType = CollapseSecondaryCreep;
        figure.DataType = CFigCollapse::ExtensometerKind;
        figure.fileName = QStringLiteral("伸縮E1");
        figure.CalcStartTime = CreepStart;
        // The opposite of the 0 set in the dialog, so a copy written back can be recognised.
        figure.LineKessokuType = 1;
        // Cleared so that the true after OK can only come from the dialog.
        figure.bRecalcNeed = false;
        // Scales that OK's checks pass.
        for (const int16_t axis : {CollapseAxisCorrelation, CollapseAxisDisplacement}) {
            figure.SetMemoriValue(axis, CollapseScaleMax, 1.0);
            figure.SetMemoriValue(axis, CollapseScaleMin, 0.0);
        }
        const QByteArray before = Saved(figure);
        RecordedMessageBoxes boxes;
        int32_t result = -1;
        // Queued before ShowProperty, which does not return until the dialog has closed.
        WhenModal<CollapseCtlForm>([way, &result](CollapseCtlForm& form) {
            EXPECT_EQ(form.DialogResult(), CollapseCtlForm::ResultNone);
            Widget<QRadioButton>(form, "CalcTypeOption2")->click();
            form.KessokuType = 0;
            if (way == Ok)
                QTest::mouseClick(form.OKButton, Qt::LeftButton);
            else if (way == Cancel)
                QTest::mouseClick(form.CancelButton, Qt::LeftButton);
            else if (way == CloseBox)
                form.close();
            else
                QTest::keyClick(&form, Qt::Key_Escape);
            // Read inside the callback, while the dialog object still exists.
            result = form.DialogResult();
        });
        // Through the figure's own command, as the sheet opens it.
        const bool changed = figure.ShowProperty();
        // The return value tells the caller whether the figure has changed, so it must be true for
        // OK alone.
        EXPECT_EQ(changed, way == Ok) << way;
        EXPECT_EQ(boxes.Texts(), QStringList{}) << way;
        if (way == Ok) {
            EXPECT_EQ(result, CollapseCtlForm::ResultOk);
            EXPECT_EQ(figure.CalcType, CollapseInverseVelocity);
            EXPECT_EQ(figure.LineKessokuType, 0);
            EXPECT_TRUE(figure.bRecalcNeed);
            EXPECT_EQ(figure.CalcStartTime, CreepStart);
        } else {
            // The close box and Escape leave ResultNone; only the Cancel button sets ResultCancel.
            // Both must discard the copy.
            EXPECT_EQ(result, way == Cancel ? CollapseCtlForm::ResultCancel : CollapseCtlForm::ResultNone) << way;
            EXPECT_FALSE(figure.bRecalcNeed);
            const QByteArray after = Saved(figure);
            // Compared first so that a difference in length is reported as such.
            ASSERT_EQ(after.size(), before.size());
            EXPECT_TRUE(after == before) << way;
        }
    }
}

TEST_F(CollapseCtlFormDataTest, TheStartTimeTextBecomesTheStartOnlyWhenItNamesADay)
{
    // What the dialog writes reads back, in every date format and interval.
    const double start = At(2019, 4, 30, 23, 59) + 15.0 / 86400.0;
    for (const int16_t format : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)})
        for (const int16_t interval : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
            // A global setting that both the writing and the reading of the text use, so the two
            // must run under the same value.
            CurrentDateFormat = format;
            const QString text = TypeModule::FormatSurveyDateTime(start, interval);
            // Interval 0 keeps only the day and interval 3 everything. Intervals 1 and 2 drop the
            // 15 seconds but keep the minutes, 23:59.
            const double expected = interval == 0 ? At(2019, 4, 30) : interval == 3 ? start : At(2019, 4, 30, 23, 59);
            EXPECT_NEAR(CollapseCtlForm::StartTimeOf(text), expected, 1E-9) << text.toStdString();
        }
    // Put back to 1 because the texts below, and later tests, are written in that format.
    CurrentDateFormat = 1;
    // The no-date marker's time, a time alone, no date at all: no start.
    for (const QString& text : {QString(), QStringLiteral(" 00:00"), QStringLiteral("12:30"), QStringLiteral("abc"),
                                QStringLiteral("2023/13/45 08:00"), QStringLiteral("2023/03/15 25:61")})
        EXPECT_EQ(CollapseCtlForm::StartTimeOf(text), NoDate) << text.toStdString();
    // NoDate must give an empty box, not a date that could be read back as a start.
    EXPECT_EQ(CollapseCtlForm::SurveyDateText(NoDate, 2), QString());

    // OK takes the box's text, unreadable or not.
    for (const bool readable : {true, false}) {
        CFigCollapse figure;
        Settings(figure);
        CollapseCtlForm form;
        form.Open(figure);
        // A start that cannot be read does not stop OK; it is stored as NoDate and replaces the
        // earlier start.
        form.CalcStartTimeTextbox->setText(readable ? QStringLiteral("2023/03/16 09:10") : QStringLiteral(" 00:00"));
        form.OKButton_Click();
        EXPECT_EQ(form.DialogResult(), CollapseCtlForm::ResultOk);
        // OK only sets the result; Finish is what writes the copy to the figure.
        EXPECT_TRUE(form.Finish());
        EXPECT_EQ(figure.CalcStartTime, readable ? At(2023, 3, 16, 9, 10) : NoDate);
    }
}

// Runs the picker twice, first cancelled and then used. A new start makes the old answers invalid,
// so they are emptied only when a reading was really taken.
TEST_F(CollapseCtlFormDataTest, TheStartButtonTakesAReadingOfTheChosenInstrument)
{
    CFigCollapse figure;
    Settings(figure);
    figure.AnswerTime = CreepStart + 1;
    figure.AnswerKaiki = 0.9;
    CollapseCtlForm form;
    form.Open(figure);
    // Cancelled: nothing changes.
    WhenModal<CollapseEstimateDataSelectForm>([](CollapseEstimateDataSelectForm& picker) {
        // All three readings of 伸縮E1 are offered, the one before the current start included.
        EXPECT_EQ(picker.Readings().size(), 3u);
        picker.reject();
    });
    form.SelectCalcStartTimeButton_Click();
    EXPECT_EQ(form.CalcStartTimeTextbox->text(), QStringLiteral("2023/03/15 08:00"));
    EXPECT_FALSE(form.AnswerTimeTextbox->text().isEmpty());
    // Chosen: the reading's time to the instrument's interval, the results emptied.
    WhenModal<CollapseEstimateDataSelectForm>([](CollapseEstimateDataSelectForm& picker) {
        auto* grid = picker.findChild<SpreadGrid*>(QStringLiteral("DataSpread"));
        // The click goes to a place on the screen, so the picker must be laid out and shown first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        GridTyping::ClickCell(*grid, 3, 2);
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("SelectButton")), Qt::LeftButton);
    });
    form.SelectCalcStartTimeButton_Click();
    // The third reading lies ten minutes after CreepStart, hence 08:10.
    EXPECT_EQ(form.CalcStartTimeTextbox->text(), QStringLiteral("2023/03/15 08:10"));
    EXPECT_EQ(form.AnswerTimeTextbox->text(), QString());
    EXPECT_EQ(form.AnswerKaikiTextbox->text(), QString());
    // The pick reaches the copy only at a calculation or OK.
    EXPECT_EQ(form.WorkFigure().CalcStartTime, CreepStart);
}

// The kind is checked before the instrument. An unlisted name counts as not selected, even for
// 差分E2, whose record exists.
TEST_F(CollapseCtlFormDataTest, TheStartButtonNeedsAKindAndAnInstrumentWithReadings)
{
    struct Case {
        int16_t kind;
        const char* name;
        QString message;
    };
    for (const Case& c : {Case{3, "伸縮E1", QStringLiteral("データの種類を選択して下さい。")},
                          Case{CFigCollapse::ExtensometerKind, "差分E2", QStringLiteral("計器が選択されていません。")},
                          Case{CFigCollapse::OtherSeriesKind, "消えたO9", QStringLiteral("計器が選択されていません。")}}) {
        RecordedMessageBoxes boxes;
        CFigCollapse figure;
        Settings(figure);
        figure.DataType = c.kind;
        figure.fileName = QString::fromUtf8(c.name);
        CollapseCtlForm form;
        form.Open(figure);
        form.SelectCalcStartTimeButton_Click();
        EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(boxes.boxes.at(0).icon, MessageBoxes::Icon::Warning);
    }
    // A listed instrument whose readings cannot be had shows no empty list.
    RecordedMessageBoxes boxes;
    CFigCollapse figure;
    Settings(figure);
    CollapseCtlForm form;
    form.Open(figure);
    // Removed after Open, so the list still shows the instrument while its record is gone. The
    // message takes the place of the picker, and the start stays as it was.
    ExpandGauges.clear();
    form.SelectCalcStartTimeButton_Click();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("計器のデータを読み込めません。")});
    EXPECT_EQ(form.CalcStartTimeTextbox->text(), QStringLiteral("2023/03/15 08:00"));
}

// The steps share one form and one list of messages, so each expected count includes the messages
// before it.
TEST_F(CollapseCtlFormDataTest, TheCheckButtonRecalculatesTheCopyFromTheBoxesStart)
{
    RecordedMessageBoxes boxes;
    CFigCollapse figure;
    Settings(figure);
    CollapseCtlForm form;
    form.Open(figure);
    form.CalcStartTimeTextbox->clear();
    form.CommandCalcCheck_Click();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("あらかじめ計算開始日時を指定してください。")});
    // Without a start the calculation is not begun, and the copy keeps its empty answer.
    EXPECT_EQ(form.WorkFigure().AnswerTime, NoDate);

    form.CalcStartTimeTextbox->setText(QStringLiteral("2023/03/15 08:00"));
    form.CommandCalcCheck_Click();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // Two readings from the start: the secondary-creep answer of the figure's own run.
    EXPECT_NEAR((form.WorkFigure().AnswerTime - CreepStart) * 1440, 452.898, 5E-4);
    EXPECT_EQ(form.AnswerTimeTextbox->text(),
              CollapseCtlForm::SurveyDateText(form.WorkFigure().AnswerTime, form.WorkFigure().CalcStepType));
    EXPECT_FALSE(form.AnswerTimeTextbox->text().isEmpty());
    // The figure itself is not touched before OK.
    EXPECT_EQ(figure.AnswerTime, NoDate);

    // No answer: the controls show the reset answers, no warning of a fault.
    form.CalcStartTimeTextbox->setText(QStringLiteral("2023/03/15 08:10"));
    form.CommandCalcCheck_Click();
    EXPECT_EQ(form.WorkFigure().AnswerTime, NoDate);
    EXPECT_EQ(form.AnswerTimeTextbox->text(), QString());
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // A run that stops on a fault says so and shows the reset answers.
    AddOther(QStringLiteral("同時O2"), {{CreepStart, 0.0}, {CreepStart, 2.0}}, 2);
    // The kind comes first, because the list must be refilled before 同時O2 can be found in it.
    form.DataTypeOption[1]->click();
    Choose(*form.FileNameCombo, form.FileNameCombo->findText(QStringLiteral("同時O2")));
    // An answer put in beforehand, so that NoDate afterwards proves the failed run reset it.
    form.WorkFigure().AnswerTime = CreepStart;
    // Typed again, since the change of kind emptied the box.
    form.CalcStartTimeTextbox->setText(QStringLiteral("2023/03/15 08:00"));
    form.CommandCalcCheck_Click();
    // An ASSERT, because the lines below read the second message.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("計算できない箇所があります。"));
    EXPECT_EQ(boxes.boxes[1].title, QStringLiteral("崩壊予測"));
    EXPECT_EQ(boxes.boxes[1].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(form.WorkFigure().AnswerTime, NoDate);
    EXPECT_EQ(form.AnswerTimeTextbox->text(), QString());
}

// The same doubtful result is used for both commands: the check button only warns, while printing
// asks and may be stopped. The blocks build on one another through the form.
TEST_F(CollapseCtlFormDataTest, AnAnswerAtTheEndOfTheTrialsIsWarnedOrAskedBeforePrinting)
{
    // A tertiary creep that still accelerates at its last trial.
    std::vector<Reading> readings;
    // The displacement grows with the square of the hour: 100.5 after one hour, 102 after two,
    // 160.5 after eleven, so the movement gets faster up to the last reading.
    for (int k = 0; k < 12; ++k)
        readings.push_back({CreepStart + k * 60 * Minute, 100.0 + k * k * 0.5});
    AddExpand(QStringLiteral("加速E3"), readings, 2).Header.ValueMode = 1;
    CFigCollapse figure;
    Settings(figure, CollapseTertiaryCreep);
    figure.fileName = QStringLiteral("加速E3");
    // Only three trials at a step of 1 cut the search short, so the result at its end is in doubt.
    figure.CalcCount = 3;
    figure.CalcStep = 1;
    CollapseCtlForm form;
    form.Open(figure);
    {
        RecordedMessageBoxes boxes;
        form.CommandCalcCheck_Click();
        // Everything below depends on a doubtful result, so the test stops here if the calculation
        // gives another.
        ASSERT_FALSE(form.WorkFigure().IsCollapseTimeRight());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("崩壊予測時間 - 結果"));
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("崩壊予測時間が正しく計算されていない可能性があります。\r\n"
                                                      "計算間隔または計算回数を伸ばしてみてください。"));
    }
    {
        // Cancel stops before the sheet.
        RecordedMessageBoxes boxes;
        boxes.answer = QMessageBox::Cancel;
        // Emptied so that an answer afterwards shows that printing calculated again.
        form.WorkFigure().AnswerTime = NoDate;
        form.CommandPrint_Click();
        // One message only: printing asks its own question and does not show the warning of the
        // check button as well.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("崩壊予測時間が正しく計算されていない可能性があります。\r\n"
                                                      "このまま印刷処理に進みますか？"));
        EXPECT_EQ(boxes.boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // The print recalculated first.
        EXPECT_NE(form.WorkFigure().AnswerTime, NoDate);
    }
    {
        // OK goes on to the sheet dialog of the calculation.
        RecordedMessageBoxes boxes;
        boxes.answer = QMessageBox::Ok;
        QString sheetTitle;
        // Queued before the print command, since the sheet dialog blocks it. Closing the sheet at
        // once is enough, because only its title is needed.
        OnNextModal<CollapseDtPrForm>([&sheetTitle](CollapseDtPrForm& sheet) {
            sheetTitle = sheet.windowTitle();
            sheet.reject();
        });
        form.CommandPrint_Click();
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(sheetTitle, QStringLiteral("崩壊予測時間一覧表の印刷"));
    }
    {
        RecordedMessageBoxes boxes;
        // A blank start is refused before any calculation, so the question about the doubtful
        // result does not appear.
        form.CalcStartTimeTextbox->setText(QStringLiteral(" "));
        form.CommandPrint_Click();
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("あらかじめ計算開始日時を指定してください。")});
    }
}

TEST_F(CollapseCtlFormDataTest, HelpShowsTheTopicOfTheDialogAndThePagesSwitch)
{
    int32_t asked = 0;
    // Replaces the display of the help by a recorder. It refers to the local variable, so it must
    // be removed before the test ends.
    HelpTopics::ShowTopic = [&asked](int32_t topic) { asked = topic; };
    CFigCollapse figure;
    Settings(figure);
    CollapseCtlForm form;
    form.Open(figure);
    QTest::mouseClick(form.HELPButton, Qt::LeftButton);
    HelpTopics::ShowTopic = nullptr;
    // With no display set, a click on the help button must simply do nothing.
    form.HELPButton->click();
    EXPECT_EQ(asked, 90101);
    // The help file holds the dialog's topic, and its sheet's, under headings of their own.
    QFile help(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
               QStringLiteral("/../../../resources/help/Tervixhelp.html"));
    // The path starts from this source file, so the test reads the help file in the source tree
    // and does not depend on the current directory.
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"90101\"></a><h2>崩壊予測グラフの詳細設定</h2>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"90102\"></a><h2>崩壊予測時間一覧表の印刷</h2>")));
    EXPECT_EQ(form.TabStrip1->tabText(0), QStringLiteral("データ"));
    EXPECT_EQ(form.TabStrip1->tabText(1), QStringLiteral("全体"));
    form.TabStrip1->setCurrentIndex(1);
    // The form is never shown, so isVisible would be false for both pages; isHidden tells which
    // one was switched off.
    EXPECT_TRUE(form.TabPictureBox[0]->isHidden());
    EXPECT_FALSE(form.TabPictureBox[1]->isHidden());
    // Switching back must undo both changes, not just show the first page over the second.
    form.TabStrip1->setCurrentIndex(0);
    EXPECT_FALSE(form.TabPictureBox[0]->isHidden());
    EXPECT_TRUE(form.TabPictureBox[1]->isHidden());
}

} // namespace CollapseCtlFormDataTests

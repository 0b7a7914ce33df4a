// The analysis periods of the threshold effective-rainfall settings dialog:
// the simple setting from the chosen data, the calendar buttons, typed days,
// the problem list and the keys of the four period boxes.

#include "DrainageSite.h"
#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "common/OleDate.h"
#include "document/dates/DateForm.h"
#include "instruments/water/WaterModule.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace DrainageSite;

// Looks a child widget up by its object name, at any depth below the form. A wrong name is
// recorded as a failure that quotes the name, but a null pointer still comes back, and the callers
// below use the result without testing it.
template <class T>
T* PeriodWidget(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The order is that of the four days: start and end before the works, then start and end after
// them. The problem list test fills the boxes by index from it, and the key test takes it as the
// order of the focus ring, so the names must not be rearranged.
const char* const PeriodBoxNames[] = {"txtBeginDateInBeforeExec", "txtEndDateInBeforeExec", "txtBeginDateInAfterExec",
                                      "txtEndDateInAfterExec"};

// Gives each test three gauges whose spans differ, so a proposed period shows which data it came
// from: rain 2007/01/01 to 2009/12/31, water level 2006/06/01 to 2010/03/31, extensometer 2008
// alone.
class WaterExclusionFormPeriodsTest : public DrainageFixture {
protected:
    void SetUp() override
    {
        DrainageFixture::SetUp();
        AddWeather(KindRain, QStringLiteral("雨量R"), IntervalDay,
                   {{At(2007, 1, 1), 10}, {At(2008, 6, 1), 5}, {At(2009, 12, 31), 0}});
        AddWater(QStringLiteral("水位W"), {{At(2006, 6, 1), 3.0}, {At(2010, 3, 31), 2.5}});
        AddExpand(QStringLiteral("伸縮X"), {{At(2008, 1, 1), 0.0}, {At(2008, 12, 31), 1.0}});
    }

    // Answers the calendar, once it is shown, with its OK (true) or Cancel.
    static void AnswerCalendar(bool ok, QString* caption = nullptr)
    {
        // Has to be called before the click that opens the calendar, because that click does not
        // return until the modal dialog has closed. The zero timer then fires inside the dialog's
        // own event loop. The caption pointer is written at that moment, so its target must still
        // be alive.
        QTimer::singleShot(0, [ok, caption] {
            auto* calendar = qobject_cast<DateForm*>(QApplication::activeModalWidget());
            ASSERT_NE(calendar, nullptr);
            // The title is read before the button press, which ends the dialog.
            if (caption)
                *caption = calendar->windowTitle();
            QTest::mouseClick(PeriodWidget<QPushButton>(*calendar, ok ? "ComOK" : "ComCancel"), Qt::LeftButton);
        });
    }

    // The whole list stands in one label, each problem closed by a carriage return and line feed.
    // An empty text means that the four days have no problem.
    static QString Problems(WaterExclusionForm& form) { return PeriodWidget<QLabel>(form, "lblValidateStateBegin")->text(); }
};

// Rain and water level overlap from 2007/01/01 to 2009/12/31. The period before the works is the
// first year of that overlap, up to 2008/01/01, and the period after them is its last year,
// counted back from the end to 2008/12/31.
TEST_F(WaterExclusionFormPeriodsTest, TheSimpleSettingProposesThePeriodsFromTheChosenData)
{
    CFigWaterExclusion figure;
    figure.CalcEffectRainClass = 1;
    figure.RainDataName = QStringLiteral("雨量R");
    figure.FluctuationDataType = 0;
    figure.FluctuationDataName = QStringLiteral("水位W");
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    // The answers are used up in order, one for each question, so the first click is declined and
    // the second accepted.
    boxes.answers = {QMessageBox::No, QMessageBox::Yes};
    auto* simple = PeriodWidget<QPushButton>(form, "cmdAutoTermSet");
    EXPECT_EQ(simple->text(), QStringLiteral("簡易設定"));

    // No keeps the periods as they were.
    QTest::mouseClick(simple, Qt::LeftButton);
    EXPECT_EQ(form.WorkFigure().BeginDateInBeforeExec, NoDate);
    QTest::mouseClick(simple, Qt::LeftButton);
    // A hard stop, since the lines below index the second recorded box.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("解析期間を \r\n 施工前 2007/01/01 ～ 2008/01/01\r\n"
                                                  " 施工後 2008/12/31 ～ 2009/12/31\r\nに設定しますか？"));
    EXPECT_EQ(boxes.boxes[1].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(boxes.boxes[1].buttons, QMessageBox::Yes | QMessageBox::No);
    // The dialog edits its own working copy; these checks read that copy, and the loaded figure is
    // compared separately at the end.
    const CFigWaterExclusion& work = form.WorkFigure();
    EXPECT_EQ(work.BeginDateInBeforeExec, At(2007, 1, 1));
    EXPECT_EQ(work.EndDateInBeforeExec, At(2008, 1, 1));
    EXPECT_EQ(work.BeginDateInAfterExec, At(2008, 12, 31));
    EXPECT_EQ(work.EndDateInAfterExec, At(2009, 12, 31));
    EXPECT_EQ(PeriodWidget<QLineEdit>(form, "txtBeginDateInAfterExec")->text(), QStringLiteral("2008/12/31"));
    EXPECT_EQ(Problems(form), QString());
    EXPECT_EQ(form.Term(WaterExclusionForm::AfterEnd), At(2009, 12, 31));
    EXPECT_EQ(figure.BeginDateInBeforeExec, NoDate) << "only OK writes the figure";
    ASSERT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormPeriods.png")));
}

TEST_F(WaterExclusionFormPeriodsTest, TheSimpleSettingWithOneOrNoDataChosen)
{
    struct Case {
        const char* label;
        int32_t kind;
        QString rain;
        QString displacement;
        QString expected;
    };
    // With one gauge chosen, its own span sets the periods. The extensometer covers 2008 alone, so
    // one year from its start is 2009/01/01 and one year back from its end is 2007/12/31: the
    // proposal runs past the data on both sides and is not cut to it. With nothing chosen a notice
    // takes the place of the question.
    const Case cases[] = {
        // The inclinometer kind has no data of its own: the rain alone.
        {"rain only", 2, QStringLiteral("雨量R"), QString(),
         QStringLiteral("解析期間を \r\n 施工前 2007/01/01 ～ 2008/01/01\r\n 施工後 2008/12/31 ～ 2009/12/31\r\n"
                        "に設定しますか？")},
        {"extensometer only", 1, QString(), QStringLiteral("伸縮X"),
         QStringLiteral("解析期間を \r\n 施工前 2008/01/01 ～ 2009/01/01\r\n 施工後 2007/12/31 ～ 2008/12/31\r\n"
                        "に設定しますか？")},
        {"nothing", 0, QString(), QString(), QStringLiteral("変位データ・実効雨量データが未選択です。")},
    };
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        figure.CalcEffectRainClass = 1;
        figure.RainDataName = c.rain;
        figure.FluctuationDataType = c.kind;
        figure.FluctuationDataName = c.displacement;
        WaterExclusionForm form;
        form.Load(figure);
        RecordedMessageBoxes boxes;
        // A single answer for whatever box appears. Declining keeps the dates unset, so the same
        // closing check serves the two questions and the notice.
        boxes.answer = QMessageBox::No;
        QTest::mouseClick(PeriodWidget<QPushButton>(form, "cmdAutoTermSet"), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.label;
        EXPECT_EQ(boxes.boxes[0].text, c.expected) << c.label;
        EXPECT_EQ(form.WorkFigure().BeginDateInBeforeExec, NoDate) << c.label;
    }
}

TEST_F(WaterExclusionFormPeriodsTest, TheProblemListNamesEveryProblemOfTheFourDays)
{
    struct Case {
        const char* label;
        QStringList texts;
        QString expected;
    };
    // Touching periods pass: an end of 2008/01/01 may equal the next start. A date that cannot be
    // read, such as month 13, counts as unset. In the reversed case five of the six pairs are
    // named; the start before the works against the end after them gets no line, though 2009 is
    // later than 2006.
    const Case cases[] = {
        {"adjoining periods", {"2007/01/01", "2008/01/01", "2008/01/01", "2009/01/01"}, QString()},
        {"one day before", {"2007/01/01", "2007/01/01", "2008/01/01", "2009/01/01"},
         QStringLiteral("施工前 開始日と施工前 終了日同一日です。\r\n")},
        {"blank and no date", {" ", "2008/01/01", "2008/13/01", ""},
         QStringLiteral("施工前 開始日が未設定です。\r\n施工後 開始日が未設定です。\r\n施工後 終了日が未設定です。\r\n")},
        {"all reversed", {"2009/01/01", "2008/01/01", "2007/01/01", "2006/01/01"},
         QStringLiteral("施工前 開始日が施工前 終了日以後です。\r\n施工前 開始日が施工後 開始日以後です。\r\n"
                        "施工前 終了日が施工後 開始日以後です。\r\n施工前 終了日が施工後 終了日以後です。\r\n"
                        "施工後 開始日が施工後 終了日以後です。\r\n")},
        // The same day at other hours is one day, and not later.
        {"hours of one day", {"2007/01/01", "2008/01/01", "2008/06/01 09:00", "2008/06/01 18:00"},
         QStringLiteral("施工後 開始日と施工後 終了日同一日です。\r\n")},
    };
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            PeriodWidget<QLineEdit>(form, PeriodBoxNames[i])->setText(c.texts[i]);
        // Setting a text does not count as leaving the box, so the list is rebuilt by an explicit
        // call, which judges the texts now in the boxes.
        form.ShowPeriodProblems();
        EXPECT_EQ(Problems(form), c.expected) << c.label;
        // The label is wrapped so that its characters are compared; two plain character pointers
        // would be compared by address.
        if (QByteArray(c.label) == "all reversed")
            ASSERT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormPeriodProblems.png")));
    }
}

TEST_F(WaterExclusionFormPeriodsTest, ATypedDayIsTakenOnLeavingTheBoxAndABadOneIsNot)
{
    CFigWaterExclusion figure;
    figure.BeginDateInBeforeExec = At(2007, 1, 1);
    figure.EndDateInBeforeExec = At(2008, 1, 1);
    figure.BeginDateInAfterExec = At(2008, 6, 1);
    figure.EndDateInAfterExec = At(2009, 6, 1);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    // Focus moves between the boxes only in an active window. Without this the leave handling that
    // takes the typed day would not run.
    QApplication::setActiveWindow(&form);
    auto* beforeEnd = PeriodWidget<QLineEdit>(form, "txtEndDateInBeforeExec");
    auto* afterBegin = PeriodWidget<QLineEdit>(form, "txtBeginDateInAfterExec");

    beforeEnd->setFocus();
    beforeEnd->setText(QStringLiteral("2007-1-1 12:30"));
    afterBegin->setFocus();
    // The time typed stays with the day; the box shows the day.
    EXPECT_EQ(form.WorkFigure().EndDateInBeforeExec, At(2007, 1, 1, 12, 30));
    EXPECT_EQ(beforeEnd->text(), QStringLiteral("2007/01/01"));
    // The period query drops the time of day: 12:30 on 2007/01/01 comes back as the bare day. That
    // is why the list below calls start and end the same day although the stored values differ.
    EXPECT_EQ(form.Term(WaterExclusionForm::BeforeEnd), At(2007, 1, 1));
    EXPECT_EQ(Problems(form), QStringLiteral("施工前 開始日と施工前 終了日同一日です。\r\n"));

    // An emptied box changes neither the day nor the list until a refresh.
    afterBegin->clear();
    beforeEnd->setFocus();
    EXPECT_EQ(form.WorkFigure().BeginDateInAfterExec, At(2008, 6, 1));
    EXPECT_EQ(afterBegin->text(), QString());
    EXPECT_EQ(Problems(form), QStringLiteral("施工前 開始日と施工前 終了日同一日です。\r\n"));
    // Taking a valid day in one box refreshes all of them, so the box emptied above gets its
    // stored day back, and the list is built anew.
    beforeEnd->setText(QStringLiteral("2007/12/31"));
    afterBegin->setFocus();
    EXPECT_EQ(afterBegin->text(), QStringLiteral("2008/06/01"));
    EXPECT_EQ(Problems(form), QString());
}

TEST_F(WaterExclusionFormPeriodsTest, TheCalendarSetsTheDayAndAStartWithoutEndGetsAYear)
{
    CFigWaterExclusion figure;
    // A leap day with a time: the calendar gives back the day alone.
    figure.BeginDateInBeforeExec = At(2008, 2, 29, 15, 0);
    figure.BeginDateInAfterExec = At(2010, 5, 1);
    // Set two months before its start on purpose, for the second calendar answer below.
    figure.EndDateInAfterExec = At(2010, 3, 1);
    WaterExclusionForm form;
    form.Load(figure);
    QString caption;
    AnswerCalendar(true, &caption);
    QTest::mouseClick(PeriodWidget<QPushButton>(form, "BeginDateInBeforeExecButton"), Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("解析期間の設定"));
    EXPECT_EQ(form.WorkFigure().BeginDateInBeforeExec, At(2008, 2, 29));
    // The end was unset, so it becomes the start plus one year. 2009 has no 29 February, which
    // brings 2008/02/29 to 2009/02/28.
    EXPECT_EQ(form.WorkFigure().EndDateInBeforeExec, At(2009, 2, 28));
    EXPECT_EQ(PeriodWidget<QLineEdit>(form, "txtEndDateInBeforeExec")->text(), QStringLiteral("2009/02/28"));

    // A set end stays, even before the new start; the list reports it.
    AnswerCalendar(true);
    QTest::mouseClick(PeriodWidget<QPushButton>(form, "BeginDateInAfterExecButton"), Qt::LeftButton);
    EXPECT_EQ(form.WorkFigure().EndDateInAfterExec, At(2010, 3, 1));
    EXPECT_TRUE(Problems(form).contains(QStringLiteral("施工後 開始日が施工後 終了日以後です。")));

    // Cancel changes nothing; an unset day starts the calendar on today.
    AnswerCalendar(false);
    QTest::mouseClick(PeriodWidget<QPushButton>(form, "EndDateInBeforeExecButton"), Qt::LeftButton);
    EXPECT_EQ(form.WorkFigure().EndDateInBeforeExec, At(2009, 2, 28));
    figure.EndDateInAfterExec = NoDate;
    figure.BeginDateInAfterExec = NoDate;
    // The first dialog works on its own copy, so the two dates cleared in the figure reach a
    // dialog through a new load.
    WaterExclusionForm fresh;
    fresh.Load(figure);
    AnswerCalendar(true);
    QTest::mouseClick(PeriodWidget<QPushButton>(fresh, "EndDateInAfterExecButton"), Qt::LeftButton);
    EXPECT_EQ(fresh.WorkFigure().EndDateInAfterExec, OleDate::Today());
    EXPECT_EQ(fresh.WorkFigure().BeginDateInAfterExec, NoDate) << "only a start gets its end";
}

TEST_F(WaterExclusionFormPeriodsTest, ArrowsAndEnterWalkTheRingOfThePeriodBoxes)
{
    CFigWaterExclusion figure;
    figure.BeginDateInBeforeExec = At(2007, 1, 1);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    QApplication::setActiveWindow(&form);
    std::vector<QLineEdit*> ring;
    for (const char* name : PeriodBoxNames)
        ring.push_back(PeriodWidget<QLineEdit>(form, name));
    ring[0]->setFocus();
    // Lets work queued by the focus change finish before the selection is read; entering a box
    // selects its whole text.
    QCoreApplication::processEvents();
    EXPECT_EQ(ring[0]->selectedText(), QStringLiteral("2007/01/01"));
    // Up from the first box wraps to the last and Down from the last wraps to the first. Return
    // and the keypad Enter both step forward, as Down does.
    QTest::keyClick(ring[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), ring[3]);
    QTest::keyClick(ring[3], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ring[0]);
    QTest::keyClick(ring[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ring[1]);
    QTest::keyClick(ring[1], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), ring[2]);
    // In a dialog Enter can press a default button. The form still being open shows that the boxes
    // kept the key to themselves.
    EXPECT_TRUE(form.isVisible());
}

} // namespace

// The drawing period of the sheet settings dialog, driven as a user does: the
// four boxes, the calendar buttons, "期間更新" and "自動で更新".

#include "RecordedMessageBoxes.h"
#include "TestFigures.h"
#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "document/ProgramSheets.h"
#include "document/dates/DateForm.h"
#include "document/templates/CurrentGraphPeriod.h"
#include "document/templates/TempWizardForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <optional>

namespace {

// The parts must form a real date and time, because the result of FromParts is dereferenced
// without a test. Seconds cannot be given, so the times built here print with :00 at the end.
double At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute);
}

// Passing NoDate for both ends gives a figure without dated data. Partners set through SetFigShare
// are built the same way.
std::unique_ptr<TestFigure> Dated(double start, double end)
{
    auto figure = std::make_unique<TestFigure>(10);
    figure->DataStart = start;
    figure->DataEnd = end;
    return figure;
}

// CurrentDateFormat and CurrentGraphPeriod are program-wide, and the dialog writes the second when
// it draws its dates. Each test therefore starts from format 1 and a default period, and the
// values found before the test come back after it.
class TempWizardFormPeriodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedFormat = CurrentDateFormat;
        savedPeriod = CurrentGraphPeriod;
        CurrentDateFormat = 1;
        CurrentGraphPeriod = {};
    }
    void TearDown() override
    {
        CurrentDateFormat = savedFormat;
        CurrentGraphPeriod = savedPeriod;
        // Reset to NoDate rather than put back to a saved value, so whatever a test left here
        // cannot reach the next one.
        DateDialogValue = NoDate;
    }

    // A dialog over a sheet with this period, handed in as the sheet model does.
    static std::unique_ptr<TempWizardForm> Form(double start, double end)
    {
        auto form = std::make_unique<TempWizardForm>();
        form->GraphInfo = std::make_unique<CGraphInfo>();
        // The tests read the period back through form->GraphInfo, so these two values are both the
        // input of the dialog and the place where its changes show.
        form->GraphInfo->DateStart = start;
        form->GraphInfo->DateEnd = end;
        form->PaperInfo = std::make_unique<CPaperInfo>();
        form->GraphName = QStringLiteral("グラフ1");
        return form;
    }

    // Returns start date, start time, end date and end time in that order; the expected lists in
    // the tests follow it.
    static QStringList Boxes(TempWizardForm& form)
    {
        QStringList texts;
        for (const char* name : {"TextStartDate", "TextStartTime", "TextEndDate", "TextEndTime"})
            texts << Child<QLineEdit>(form, QString::fromLatin1(name))->text();
        return texts;
    }

    // Sends a left click to the named control, then runs the pending events so that queued work is
    // done before the test looks. The form must be on screen first. A modal dialog opened by the
    // click runs inside this call, so its handler has to be registered beforehand.
    static void Click(TempWizardForm& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Takes the place of real message boxes: each box asked is kept in boxes, and the dialog
    // receives answer as the button pressed. Tests clear boxes just before the action they want to
    // count.
    RecordedMessageBoxes messages;

private:
    int16_t savedFormat = 1;
    GraphPeriod savedPeriod;
};

// The dialog is not shown here: DrawDate alone fills the boxes from GraphInfo and copies both ends
// to CurrentGraphPeriod. The last case proves that NoDate is published too, since the case before
// it left real dates there.
TEST_F(TempWizardFormPeriodTest, DrawDateShowsThePeriodInTheSiteFormatAndPublishesIt)
{
    struct Case {
        const char* what;
        int16_t format;
        double start, end;
        QStringList boxes;
    };
    const Case cases[] = {
        {"format 1, times to the second", 1, At(2021, 5, 10, 8, 30), At(2021, 6, 1, 17, 5),
         {"2021/05/10", "08:30:00", "2021/06/01", "17:05:00"}},
        {"format 2", 2, At(2021, 5, 10, 8, 30), At(2021, 6, 1),
         {"2021年05月10日", "08:30:00", "2021年06月01日", "00:00:00"}},
        {"no dates show four empty boxes", 1, NoDate, NoDate, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Must be set before the boxes are drawn, because the texts are made at that moment. 10
        // May 2021 reads 2021/05/10 with format 1 and 2021年05月10日 with format 2, while the time
        // looks the same in both.
        CurrentDateFormat = c.format;
        auto form = Form(c.start, c.end);
        form->DrawDate();
        EXPECT_EQ(Boxes(*form), c.boxes) << c.what;
        EXPECT_EQ(CurrentGraphPeriod.start, c.start) << c.what;
        EXPECT_EQ(CurrentGraphPeriod.end, c.end) << c.what;
    }
}

// One figure dated 2021/04/01 06:00 to 2021/07/01 gives the derived period in each case; what
// varies is the period the sheet has before the click and the button that answers the question.
TEST_F(TempWizardFormPeriodTest, PeriodUpdateAsksWithThePeriodsAndAppliesTheDerivedOne)
{
    struct Case {
        const char* what;
        double start, end; // the sheet's period
        QString question;
        QMessageBox::StandardButton answer;
        bool applied;
    };
    // This half of the question is the same for each case because the figure is. The comparison is
    // exact, down to the CR LF line ends and the full-width tilde U+FF5E, written as an escape so
    // that it is not mistaken for the similar wave dash.
    const QString derived = QStringLiteral("2021/04/01 06:00:00 \uFF5E 2021/07/01 00:00:00 に\r\n変更してよろしいですか ?");
    // With no period only the separators remain of the first half: the blanks between date, time
    // and tilde leave two spaces before the tilde and three after it, the last being the one in
    // front of から.
    const Case cases[] = {
        {"a period by hand", At(2021, 5, 10, 8, 30), At(2021, 6, 1),
         QStringLiteral("現在の作図期間 \r\n2021/05/10 08:30:00 \uFF5E 2021/06/01 00:00:00 から、\r\n") + derived,
         QMessageBox::Ok, true},
        {"no period prints empty dates", NoDate, NoDate,
         QStringLiteral("現在の作図期間 \r\n  \uFF5E   から、\r\n") + derived, QMessageBox::Ok, true},
        {"cancelled", At(2021, 5, 10, 8, 30), At(2021, 6, 1),
         QStringLiteral("現在の作図期間 \r\n2021/05/10 08:30:00 \uFF5E 2021/06/01 00:00:00 から、\r\n") + derived,
         QMessageBox::Cancel, false},
    };
    for (const Case& c : cases) {
        auto form = Form(c.start, c.end);
        form->LstFigure.Add(Dated(At(2021, 4, 1, 6), At(2021, 7, 1)));
        form->show();
        form->DrawDate();
        // Taken before the click, because the cancelled case has to find the same four texts
        // afterwards.
        const QStringList shown = Boxes(*form);
        messages.boxes.clear();
        messages.answer = c.answer;
        Click(*form, "ButtonAutoFinish");
        // A fatal check, since the lines below read boxes[0], which does not exist when no
        // question was asked.
        ASSERT_EQ(messages.boxes.size(), 1u) << c.what;
        const MessageBoxes::Box& box = messages.boxes[0];
        EXPECT_EQ(box.text, c.question) << c.what;
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Question) << c.what;
        EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Cancel) << c.what;
        EXPECT_EQ(box.title, MessageBoxes::ProgramTitle()) << c.what;
        // OK has to reach both the sheet's data and the boxes on screen; Cancel has to leave both
        // as they were.
        if (c.applied) {
            EXPECT_EQ(form->GraphInfo->DateStart, At(2021, 4, 1, 6)) << c.what;
            EXPECT_EQ(form->GraphInfo->DateEnd, At(2021, 7, 1)) << c.what;
            EXPECT_EQ(Boxes(*form), QStringList({"2021/04/01", "06:00:00", "2021/07/01", "00:00:00"})) << c.what;
        } else {
            EXPECT_EQ(form->GraphInfo->DateStart, c.start) << c.what;
            EXPECT_EQ(form->GraphInfo->DateEnd, c.end) << c.what;
            EXPECT_EQ(Boxes(*form), shown) << c.what;
        }
        // The program-wide period keeps what the boxes showed before.
        EXPECT_EQ(CurrentGraphPeriod.start, c.start) << c.what;
        EXPECT_EQ(CurrentGraphPeriod.end, c.end) << c.what;
    }
}

TEST_F(TempWizardFormPeriodTest, TheDerivedPeriodSpansTheFiguresAndTheirPartnersOnly)
{
    struct Figure {
        double start, end;
        // Empty means that the figure has no partner at all, while a pair of NoDate means a
        // partner that has no dated data. Both must leave the derived period alone.
        std::optional<std::pair<double, double>> partner;
    };
    struct Case {
        const char* what;
        std::vector<Figure> figures;
        double start, end; // NoDate: nothing to derive
    };
    // In the first case the start comes from the second figure and the end from the third, so no
    // single figure gives the answer. In the third, undated figures stand before and after the
    // dated one, so NoDate must be passed over and not compared as if it were a date.
    const Case cases[] = {
        {"earliest start, latest end",
         {{At(2021, 3, 1), At(2021, 5, 1), {}}, {At(2021, 2, 1), At(2021, 4, 1), {}}, {At(2021, 4, 1), At(2021, 9, 1), {}}},
         At(2021, 2, 1), At(2021, 9, 1)},
        {"a partner widens its figure's period",
         {{At(2021, 3, 1), At(2021, 5, 1), std::pair{At(2020, 12, 1), At(2021, 6, 1)}}}, At(2020, 12, 1), At(2021, 6, 1)},
        {"one dated figure among undated ones",
         {{NoDate, NoDate, {}}, {At(2021, 3, 1, 9), At(2021, 3, 2, 9), {}}, {NoDate, NoDate, std::pair{NoDate, NoDate}}},
         At(2021, 3, 1, 9), At(2021, 3, 2, 9)},
        {"no figure", {}, NoDate, NoDate},
        {"no figure with dated data", {{NoDate, NoDate, std::pair{NoDate, NoDate}}}, NoDate, NoDate},
    };
    // This period differs from each derived one below, so an applied update and an untouched
    // period cannot be confused.
    const double handStart = At(2021, 5, 10, 8, 30);
    const double handEnd = At(2021, 6, 1);
    for (const Case& c : cases) {
        auto form = Form(handStart, handEnd);
        for (const Figure& f : c.figures) {
            auto figure = Dated(f.start, f.end);
            if (f.partner)
                figure->SetFigShare(Dated(f.partner->first, f.partner->second));
            form->LstFigure.Add(std::move(figure));
        }
        // Texts, leaders, dimension lines and bars never count.
        form->LstText.Add(Dated(At(2000, 1, 1), At(2030, 1, 1)));
        // The years 2000 to 2030 reach beyond each expected period at both ends. Counting even one
        // of these lists would move the result, and in the cases with nothing to derive it would
        // bring the question instead of the warning.
        form->LstQuote.Add(Dated(At(2000, 1, 1), At(2030, 1, 1)));
        form->LstDimension.Add(Dated(At(2000, 1, 1), At(2030, 1, 1)));
        form->lstbar.Add(Dated(At(2000, 1, 1), At(2030, 1, 1)));
        form->show();
        form->DrawDate();
        messages.boxes.clear();
        messages.answer = QMessageBox::Ok;
        Click(*form, "ButtonAutoFinish");
        ASSERT_EQ(messages.boxes.size(), 1u) << c.what;
        // Nothing to derive means a warning with a lone OK button in place of the question. The
        // recorder answers OK here as well, so the unchanged period proves that this OK applies
        // nothing.
        if (c.start == NoDate) {
            EXPECT_EQ(messages.boxes[0].text, QStringLiteral("期限を算出できる作図項目が無いため、更新できません。")) << c.what;
            EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning) << c.what;
            EXPECT_EQ(messages.boxes[0].buttons, QMessageBox::Ok) << c.what;
            EXPECT_EQ(form->GraphInfo->DateStart, handStart) << c.what;
            EXPECT_EQ(form->GraphInfo->DateEnd, handEnd) << c.what;
            EXPECT_EQ(Boxes(*form), QStringList({"2021/05/10", "08:30:00", "2021/06/01", "00:00:00"})) << c.what;
        } else {
            EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Question) << c.what;
            EXPECT_EQ(form->GraphInfo->DateStart, c.start) << c.what;
            EXPECT_EQ(form->GraphInfo->DateEnd, c.end) << c.what;
        }
    }
}

TEST_F(TempWizardFormPeriodTest, AutoFinishLocksExactlyTheElevenPeriodControls)
{
    auto form = Form(At(2021, 5, 10, 8, 30), At(2021, 6, 1));
    form->show();
    form->DrawDate();
    // The test compares this list with the names of all disabled widgets in the frame, so locking
    // one control too many fails just as leaving one out does.
    const QStringList locked = {
        "LabelStartDate0",      "LabelStartDate1",    "TextStartDate", "TextStartTime",
        "LabelEndDate0",        "LabelEndDate1",      "TextEndDate",   "TextEndTime",
        "CommandStartCalendar", "CommandEndCalendar", "ButtonAutoFinish",
    };
    auto* frame = Child<QGroupBox>(*form, QStringLiteral("FramePeriod"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("作図期間"));
    auto* check = Child<QCheckBox>(*form, QStringLiteral("CheckAutoFinish"));
    EXPECT_EQ(check->text(), QStringLiteral("自動で更新"));
    EXPECT_FALSE(check->isChecked());
    const QStringList shown = Boxes(*form);

    // The first click switches on and the second off, on the same dialog, so the second pass also
    // proves that unlocking undoes the locking completely.
    for (const bool on : {true, false}) {
        Click(*form, "CheckAutoFinish");
        EXPECT_EQ(form->bAutoFinish, on);
        // The switch itself must stay enabled, or the user could not turn the automatic update off
        // again.
        EXPECT_TRUE(check->isEnabled());
        QStringList disabled;
        for (QWidget* control : frame->findChildren<QWidget*>())
            if (!control->isEnabled())
                disabled << control->objectName();
        // Both lists are sorted because findChildren follows the order of the object tree, which
        // need not be the order in which the names are written above.
        disabled.sort();
        QStringList expected = on ? locked : QStringList();
        expected.sort();
        EXPECT_EQ(disabled, expected) << (on ? "on" : "off");
        // Switching never touches the period.
        EXPECT_EQ(form->GraphInfo->DateStart, At(2021, 5, 10, 8, 30));
        EXPECT_EQ(form->GraphInfo->DateEnd, At(2021, 6, 1));
        EXPECT_EQ(Boxes(*form), shown);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TempWizardFormPeriodTest, TheCalendarSetsTheDayOfOneEndAndKeepsItsTime)
{
    // Read once up front, because the case with empty boxes expects the calendar to open on the
    // current day.
    const double today = OleDate::Today();
    struct Case {
        const char* what;
        const char* button;
        double start, end;                // the sheet's period
        // A day without its time: a start of 10 May 08:30 opens the calendar at 10 May 00:00.
        double opensAt;                   // the date the calendar is handed
        std::optional<double> answer;     // the calendar's answer; none: cancelled
        double newStart, newEnd;
    };
    const double start = At(2021, 5, 10, 8, 30);
    const double end = At(2021, 5, 20, 12, 0);
    // Only the day of the answer counts. A start of 10 May 08:30 answered with 3 June 17:45
    // becomes 3 June 08:30, although the end is 20 May: the two ends are neither compared nor
    // swapped. An empty time box counts as midnight, and the other end stays NoDate.
    const Case cases[] = {
        {"the day chosen, the time box's time kept", "CommandStartCalendar", start, end, At(2021, 5, 10),
         At(2021, 6, 3, 17, 45), At(2021, 6, 3, 8, 30), end},
        {"the end alone, even before the start", "CommandEndCalendar", start, end, At(2021, 5, 20),
         At(2021, 5, 1, 5, 0), start, At(2021, 5, 1, 12, 0)},
        {"empty boxes: today, then midnight", "CommandStartCalendar", NoDate, NoDate, today,
         At(2021, 6, 3, 17, 45), At(2021, 6, 3), NoDate},
        {"cancelled", "CommandStartCalendar", start, end, At(2021, 5, 10), std::nullopt, start, end},
        {"cancelled end", "CommandEndCalendar", start, end, At(2021, 5, 20), std::nullopt, start, end},
    };
    for (const Case& c : cases) {
        auto form = Form(c.start, c.end);
        form->show();
        form->DrawDate();
        const QStringList before = Boxes(*form);
        // A copy, since the click may change the program-wide period itself.
        const GraphPeriod published = CurrentGraphPeriod;
        // Without this flag the checks inside the handler would be skipped unnoticed if the button
        // opened no calendar.
        bool opened = false;
        // Registered before the click, because the click does not return until the calendar is
        // closed. That is also why the handler may capture the loop's variables by reference.
        OnNextModal<DateForm>([&](DateForm& calendar) {
            opened = true;
            EXPECT_EQ(calendar.SysDate, c.opensAt) << c.what;
            EXPECT_EQ(calendar.InpMode, 0) << c.what;
            if (c.answer) {
                // The day the user picks; the hour stands for one the calendar may carry.
                calendar.SysDate = *c.answer;
                Press(calendar, QStringLiteral("ComOK"));
            } else {
                Press(calendar, QStringLiteral("ComCancel"));
            }
        });
        Click(*form, c.button);
        EXPECT_TRUE(opened) << c.what;
        EXPECT_EQ(form->GraphInfo->DateStart, c.newStart) << c.what;
        EXPECT_EQ(form->GraphInfo->DateEnd, c.newEnd) << c.what;
        if (c.answer) {
            // Code 1 gives the text of a date box and 60 that of a time box. NoDate turns into
            // blank text, so the case with empty boxes expects the end to stay blank.
            const QStringList shown = {TypeModule::FormatDateOrBlank(c.newStart, NoDate, 1),
                                       TypeModule::FormatDateOrBlank(c.newStart, NoDate, 60),
                                       TypeModule::FormatDateOrBlank(c.newEnd, NoDate, 1),
                                       TypeModule::FormatDateOrBlank(c.newEnd, NoDate, 60)};
            EXPECT_EQ(Boxes(*form), shown) << c.what;
            // Choosing a day publishes the new period at once, unlike the update button, which
            // leaves the published one as it was. A cancelled calendar publishes nothing new.
            EXPECT_EQ(CurrentGraphPeriod.start, c.newStart) << c.what;
            EXPECT_EQ(CurrentGraphPeriod.end, c.newEnd) << c.what;
        } else {
            EXPECT_EQ(Boxes(*form), before) << c.what;
            EXPECT_EQ(CurrentGraphPeriod.start, published.start) << c.what;
            EXPECT_EQ(CurrentGraphPeriod.end, published.end) << c.what;
        }
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TempWizardFormPeriodTest, WithAutoFinishOkDerivesThePeriodSilently)
{
    struct Case {
        const char* what;
        double dataStart, dataEnd; // of the one figure
        double start, end;         // the period after OK
    };
    const double handStart = At(2021, 5, 10, 8, 30);
    const double handEnd = At(2021, 6, 1);
    // The hand-set period gives way to the figure's own, from 1 April 06:00 to 1 July. Where the
    // figure has no dates, the period stays and, in contrast to the update button, no warning
    // appears.
    const Case cases[] = {
        {"figures with data", At(2021, 4, 1, 6), At(2021, 7, 1), At(2021, 4, 1, 6), At(2021, 7, 1)},
        {"no dated data keeps the period", NoDate, NoDate, handStart, handEnd},
    };
    if (!Form(handStart, handEnd)->findChild<QPushButton*>(QStringLiteral("Command3")))
        GTEST_SKIP() << "the dialog has no OK button to confirm with";
    for (const Case& c : cases) {
        ProgramSheets::Replace();
        auto form = Form(handStart, handEnd);
        form->LstFigure.Add(Dated(c.dataStart, c.dataEnd));
        // Set before the dialog runs, because loading carries this value into the check box and
        // locks the period controls from it.
        form->bAutoFinish = true;
        messages.boxes.clear();
        // The callback runs while the dialog is open, and pressing Command3 in it ends the dialog.
        // The checks after this call therefore see the state that OK left behind.
        ExecWith(*form, [&] {
            // Loading set the switch and locked the period by hand.
            EXPECT_TRUE(Child<QCheckBox>(*form, QStringLiteral("CheckAutoFinish"))->isChecked()) << c.what;
            EXPECT_FALSE(Child<QPushButton>(*form, QStringLiteral("ButtonAutoFinish"))->isEnabled()) << c.what;
            EXPECT_FALSE(Child<QLineEdit>(*form, QStringLiteral("TextStartDate"))->isEnabled()) << c.what;
            Press(*form, QStringLiteral("Command3"));
        });
        EXPECT_EQ(form->ret, -1) << c.what;
        EXPECT_TRUE(form->bAutoFinish) << c.what;
        EXPECT_TRUE(messages.boxes.empty()) << c.what;
        EXPECT_EQ(form->GraphInfo->DateStart, c.start) << c.what;
        EXPECT_EQ(form->GraphInfo->DateEnd, c.end) << c.what;
        // The program-wide period is the one shown while the dialog was open.
        EXPECT_EQ(CurrentGraphPeriod.start, handStart) << c.what;
        EXPECT_EQ(CurrentGraphPeriod.end, handEnd) << c.what;
    }
    ProgramSheets::Replace();
}

TEST_F(TempWizardFormPeriodTest, ThePeriodFrameShowsItsTextsWhole)
{
    CurrentDateFormat = 4;
    // Month, day, hour and minute of the end all have two digits, so no part of its text is
    // shorter than it can be.
    auto form = Form(At(2021, 5, 10, 8, 30), At(2022, 12, 28, 23, 59));
    form->show();
    form->DrawDate();
    // Widths are reliable only after the layout has run, so pending events are handled before
    // anything is measured.
    QApplication::processEvents();
    auto* frame = Child<QGroupBox>(*form, QStringLiteral("FramePeriod"));
    // Each box is measured with its own font and the text it shows now, and 8 pixels must be left
    // over; the buttons below need 20.
    for (QLineEdit* box : frame->findChildren<QLineEdit*>())
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 8) << box->objectName().toStdString();
    for (QAbstractButton* button : frame->findChildren<QAbstractButton*>())
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 20)
            << button->objectName().toStdString();
    for (QLabel* label : frame->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    // It fits the first tab of the 9960-twip (664-pixel) dialog with room for the tab's margins.
    EXPECT_LE(frame->minimumSizeHint().width(), 620);
    SaveShot(*frame, QStringLiteral("TempWizardFormPeriod"));
    SaveShot(*form, QStringLiteral("TempWizardFormPeriodDialog"));
}

} // namespace

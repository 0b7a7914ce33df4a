// The verification and correction dialog, driven as a user drives it: what it
// shows of the inclinometer, the focus moves of its settings boxes, the graph
// of the results page, and that only OK writes the settings back.

#include "CorrectionTestSupport.h"
#include "RealMessageBoxes.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "document/dates/SelectSurveyDate.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <stdexcept>

namespace {

// ShowForm runs the dialog modally and returns once it closes, so a test queues its steps with a
// zero-delay timer first and calls ShowForm afterwards. The queued steps then run inside the
// dialog's own event loop and have to finish by closing it, usually with CancelButton or OkButton,
// or the test would hang. Message boxes are answered with OK by the handler and their texts
// collected, so none of them waits for a user.
class CorrectionDialogTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        // The handler captures this fixture, so it must not stay installed longer than the fixture
        // lives.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // An empty handler is put in place before the base class tears down, which ends the use of
        // the captured pointer.
        MessageBoxes::SetHandler({});
        CorrectionStoreTest::TearDown();
    }

    // B-2: three surveys on 0.5 m rows down to 5 m, the later ones leaning more at depth.
    int32_t MakeGauge(double timeOfDay = 0.0)
    {
        // The surveys are dated 1, 11 and 21 April 2022, and timeOfDay adds a fraction of a day,
        // 0.5 being noon. The first survey has no lean; in the third it is 2 · 9 · 0.02 = 0.36 in
        // the top row and 0 in the row at 5 m. As the lean goes into X0 and X180 with the same
        // sign, it drops out of X0 − X180 and shows in their sum.
        std::vector<InclinoSurvey> surveys;
        for (int s = 0; s < 3; ++s) {
            SurveyColumns c;
            for (int r = 1; r <= 10; ++r) {
                const double lean = s * (10 - r) * 0.02;
                c.depth.push_back(0.5 * r);
                c.x0.push_back(1.0 + lean);
                c.x180.push_back(-1.0 + lean + 0.01);
                c.y0.push_back(0.5 + lean / 2);
                c.y180.push_back(-0.5 + lean / 2);
            }
            surveys.push_back(MakeCorrectionSurvey(Day(2022, 4, 1 + 10 * s) + timeOfDay, c));
        }
        const int32_t index = AddGauge(std::move(surveys));
        // Fetched after AddGauge, because adding a record may move the stored ones and leave an
        // earlier reference dangling.
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.Name = QStringLiteral("B-2");
        record.Header.DrillDepth = 32.4;
        record.Header.DecimalDigits = 3;
        // Fresh settings without survey rows; the dialog fills the table in its working copy from
        // the surveys above.
        record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
        return index;
    }

    // Turns the settings into the bytes that would be saved, so a comparison covers whatever
    // FileSave writes and not just a few chosen fields.
    static QByteArray Saved(const CTaoreNejireHoseiInfo& settings)
    {
        BinaryWriter writer;
        settings.FileSave(writer);
        return writer.Data();
    }

    // A real click on the second tab, so the conditions are checked and the results worked out
    // before this returns, as they are for a user.
    static void ShowResultsPage(TaoreNejireHoseiForm& form)
    {
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }
    static SpreadGrid& List(TaoreNejireHoseiForm& form)
    {
        return *Child<SpreadGrid>(form, QStringLiteral("HoseiInfoSpread"));
    }
    // Takes row before column like the other helpers here, whereas GetText wants the column first.
    static QString ListText(TaoreNejireHoseiForm& form, int32_t row, int32_t col)
    {
        QString text;
        List(form).GetText(col, row, text);
        return text;
    }
    // Reads the colour from the view's model, which counts from 0, while rows and columns are
    // given from 1 as in the grid.
    static QColor ListBack(TaoreNejireHoseiForm& form, int32_t row, int32_t col)
    {
        QTableView* view = List(form).findChild<QTableView*>();
        return view->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    }
    // The click has to go to the viewport, since visualRect is given in its coordinates. With
    // Shift the selection is extended from the cell clicked before.
    static void ClickListCell(TaoreNejireHoseiForm& form, int32_t row, int32_t col,
                              Qt::KeyboardModifiers modifiers = {})
    {
        QTableView* view = List(form).findChild<QTableView*>();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row - 1, col - 1)).center());
    }
    static QString DateLabel(TaoreNejireHoseiForm& form, int i)
    {
        return Child<QLabel>(form, QStringLiteral("SurveyDateLabel%1").arg(i))->text();
    }
    // 初期値観測日の変更 with the picker's entry chosen, or the picker cancelled (-1).
    static void ChangeBase(TaoreNejireHoseiForm& form, int entry, QString* preselected = nullptr)
    {
        // Arranged before the button is pressed, because the press blocks until the picker is
        // closed. The entry counts from 0, so 1 is the second survey.
        OnNextModal<SelectSurveyDate>([entry, preselected](SelectSurveyDate& picker) {
            auto* combo = Child<QComboBox>(picker, QStringLiteral("DateCombo"));
            // Read before another entry is chosen; afterwards it would give the new date and not
            // the one the picker opened with.
            if (preselected)
                *preselected = combo->currentText();
            if (entry < 0) {
                Press(picker, QStringLiteral("CancelButton"));
                return;
            }
            combo->setCurrentIndex(entry);
            Press(picker, QStringLiteral("OkButton"));
        });
        Press(form, QStringLiteral("ChangeBaseSurveryDateButton"));
    }

    // Texts of the message boxes in the order they came up; an empty list at the end shows that
    // the dialog had nothing to complain about.
    QStringList messages;
};

} // namespace

TEST_F(CorrectionDialogTest, OpensOnTheConditionsWithTheInclinometerAndItsMissingDepthsAtTheShallowest)
{
    const int32_t index = MakeGauge();
    CTaoreNejireHoseiInfo& master = *InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings;
    TaoreNejireHoseiForm form;
    // Proves that the queued steps ran. Should ShowForm return without opening, the checks inside
    // would be skipped and the test would pass unnoticed.
    bool shown = false;
    QTimer::singleShot(0, &form, [&] {
        // Keyboard focus belongs to the active window, so the hasFocus checks below depend on
        // this.
        QApplication::setActiveWindow(&form);
        shown = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("検定・補正 - B-2"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("FileNameLabel"))->text(), QStringLiteral("B-2"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("DepthRangeLabel"))->text(), QStringLiteral("32.40 m"));
        // These three boxes start at 0.50, the shallowest depth of the surveys, because the
        // settings of this gauge hold nothing for them yet.
        for (const char* box : {"ExtraPipeLengthTextBox", "UpperImmovableLayerTextBox", "LowerImmovableLayerTextBox"})
            EXPECT_EQ(Child<QLineEdit>(form, QString::fromLatin1(box))->text().trimmed(), QStringLiteral("0.50"))
                << box;
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"))->text().trimmed(), QStringLiteral("0.5"));
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("InputFrame"))->isVisible());
        EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("OutputFrame"))->isVisible());
        EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("DrawIndividualVisbleCheckBox"))->isChecked());
        // These buttons work on results, and none have been worked out while the conditions page
        // is still the first one shown.
        for (const char* button : {"PrintButton", "MakeDataButton", "Make3dView"})
            EXPECT_FALSE(Child<QWidget>(form, QString::fromLatin1(button))->isEnabled()) << button;
        SaveShot(form, QStringLiteral("TaoreNejireHoseiForm"));

        // Up and Down move through the four boxes and wrap around; Enter moves down the zero-point boxes.
        auto* extra = Child<QLineEdit>(form, QStringLiteral("ExtraPipeLengthTextBox"));
        auto* pitch = Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"));
        auto* upper = Child<QLineEdit>(form, QStringLiteral("UpperImmovableLayerTextBox"));
        // The pipe length box is the first of the four and the pitch box the last, so Up from the
        // first wraps to the last and Down leads back.
        extra->setFocus();
        QTest::keyClick(extra, Qt::Key_Up);
        EXPECT_TRUE(pitch->hasFocus());
        QTest::keyClick(pitch, Qt::Key_Down);
        EXPECT_TRUE(extra->hasFocus());
        upper->setFocus();
        QTest::keyClick(upper, Qt::Key_Return);
        EXPECT_TRUE(Child<QLineEdit>(form, QStringLiteral("LowerImmovableLayerTextBox"))->hasFocus());

        // Shift and a click on the header switch the twist correction.
        auto* twist = Child<QCheckBox>(form, QStringLiteral("CanNejireHoseiCheckbox"));
        QTest::mouseClick(Child<QWidget>(form, QStringLiteral("Frame6")), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_TRUE(twist->isChecked());
        // The switch reaches the working copy at once, without leaving the page or pressing OK.
        EXPECT_EQ(form.WorkingSettings()->CanNejireHosei, 1);
        QTest::mouseClick(Child<QWidget>(form, QStringLiteral("Frame6")), Qt::LeftButton);
        EXPECT_EQ(form.WorkingSettings()->CanNejireHosei, 1) << "a click without Shift changes nothing";
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(master, int16_t(index));
    EXPECT_TRUE(shown);
    EXPECT_EQ(form.WorkingSettings(), nullptr) << "the working copy goes with the dialog";
}

TEST_F(CorrectionDialogTest, CancelAndTheCloseBoxLeaveTheSettingsByteForByte)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // Taken before the dialog opens, as the reference for both ways of leaving it.
    const QByteArray before = Saved(*record.CorrectionSettings);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        TaoreNejireHoseiForm form;
        QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
            // Typing alone does not store the pitch; moving the focus to another box does, which
            // the check for 1.0 further down confirms.
            TypeInto(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox")), QStringLiteral("1.0"));
            Child<QLineEdit>(form, QStringLiteral("ExtraPipeLengthTextBox"))->setFocus();
            QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CanNejireHoseiCheckbox")), Qt::LeftButton);
            // Changed directly in the working copy, so the test also covers the survey table and
            // not just the boxes. Had the dialog worked on the settings themselves, the saved
            // bytes would differ afterwards.
            form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2022, 4, 11);
            auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            EXPECT_DOUBLE_EQ(form.WorkingSettings()->SurveyPitch, 1.0);
            if (closeBox)
                form.close();
            else
                Press(form, QStringLiteral("CancelButton"));
        });
        form.ShowForm(*record.CorrectionSettings, int16_t(index));
        // The close box leaves the result code at 0, the cancel button sets it to 2; both have to
        // discard the changes in the same way.
        EXPECT_EQ(form.ResultCode(), closeBox ? 0 : 2);
        EXPECT_EQ(Saved(*record.CorrectionSettings), before);
        // The working copy held three surveys, so an empty table here shows that not even the
        // filling of the list got through.
        EXPECT_EQ(record.CorrectionSettings->HoseiInfoTable.count(), 0);
        EXPECT_FALSE(record.Unsaved);
    }
}

TEST_F(CorrectionDialogTest, OkWritesTheWorkingCopyBackAndMarksTheInclinometer)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // Kept to compare the address later: OK has to copy the values into this object, because
    // others may hold the same shared pointer.
    CTaoreNejireHoseiInfo* const master = record.CorrectionSettings.get();
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        TypeInto(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox")), QStringLiteral("1.0"));
        // Clicking OK takes the focus from the box, which stores what was typed.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    form.ShowForm(*master, int16_t(index));
    EXPECT_EQ(record.CorrectionSettings.get(), master) << "the inclinometer keeps its own settings object";
    EXPECT_DOUBLE_EQ(master->SurveyPitch, 1.0);
    // Not typed by the test: the value the dialog proposed for an empty setting is written back
    // along with the changed pitch.
    EXPECT_DOUBLE_EQ(master->UpperImmovableLayer, 0.5);
    // Stops here if the table was not written, since the next line reads its second row.
    ASSERT_EQ(master->HoseiInfoTable.count(), 3);
    EXPECT_EQ(master->HoseiInfoTable.Items(2).Info.SurveyDate, Day(2022, 4, 11));
    EXPECT_TRUE(record.Unsaved);
}

// The conditions checked as the results page is asked for, each told in a
// real warning: the box the check sends the user back to holds the keys with
// its whole text selected, so that what is typed next replaces it.
TEST_F(CorrectionDialogTest, ARefusedConditionLeavesItsBoxSelectedWhole)
{
    const int32_t index = MakeGauge();
    CTaoreNejireHoseiInfo& master = *InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings;
    // One entry typed into one box; a case may hold several, typed in the order listed.
    struct Typed {
        const char* box;
        const char* text;
    };
    // The refused box is not necessarily the last one typed into: in the fourth case the lower
    // limit is typed last, but the upper one is sent back.
    struct Case {
        std::vector<Typed> typed;
        const char* refused;
    };
    // B-2's depths run from 0.5 m to 5 m.
    const Case cases[] = {
        {{{"ExtraPipeLengthTextBox", "5.0"}}, "ExtraPipeLengthTextBox"},
        {{{"UpperImmovableLayerTextBox", "9.0"}}, "UpperImmovableLayerTextBox"},
        {{{"LowerImmovableLayerTextBox", "9.0"}}, "LowerImmovableLayerTextBox"},
        {{{"UpperImmovableLayerTextBox", "4.5"}, {"LowerImmovableLayerTextBox", "4.0"}}, "UpperImmovableLayerTextBox"},
    };
    // A pipe length equal to the deepest row, 5.0, is already too much, and 9.0 lies outside the
    // depths altogether. In the last case 4.5 and 4.0 are both within range and fail only as a
    // pair, since the upper limit lies below the lower one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back().box);
        // Created anew for each case, so that the count of one warning is not mixed with those of
        // earlier cases.
        RealMessageBoxes::Shown warnings;
        TaoreNejireHoseiForm form;
        QTimer::singleShot(0, &form, [&] {
            QApplication::setActiveWindow(&form);
            for (const Typed& typed : c.typed)
                TypeInto(Child<QLineEdit>(form, QString::fromLatin1(typed.box)), QString::fromLatin1(typed.text));
            // Moves the focus to a box that is not at fault. This stores the last typed value and
            // makes sure that focus found on the refused box later was put there by the check.
            ClickInto(Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox")));
            ShowResultsPage(form);
            // While the warning is up another window is active, and a box in the dialog cannot
            // have the focus until the dialog is active again.
            EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isActiveWindow(); }));
            QApplication::processEvents();
            EXPECT_EQ(warnings.texts.size(), 1) << warnings.texts.join(u'|').toStdString();
            auto* box = Child<QLineEdit>(form, QString::fromLatin1(c.refused));
            EXPECT_TRUE(box->hasFocus());
            // Needed because the next comparison would also hold for an empty box, where text and
            // selection are both empty.
            EXPECT_FALSE(box->text().isEmpty());
            EXPECT_EQ(box->selectedText(), box->text());
            Press(form, QStringLiteral("CancelButton"));
        });
        form.ShowForm(master, int16_t(index));
    }
}

TEST_F(CorrectionDialogTest, TheResultsPageDrawsTheGraphOfAnAnalysableSurveyOnly)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        // A close asked for while the results are worked out is refused.
        QTimer::singleShot(0, &form, [&form] { form.close(); });
        // The click does not return until the results are ready. The close queued just before
        // arrives during that work, so a dialog still visible and no longer busy shows that the
        // request was turned away.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.Busy());
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("OutputFrame"))->isVisible());
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("SurveyDateLabel0"))->text(), QStringLiteral("観測年月日 2022/04/01"));
        auto* picture = Child<HoseiPictureBox>(form, QStringLiteral("HoseiPictureBox"));
        ASSERT_FALSE(picture->Picture().isNull());
        // An empty picture is filled with the button colour, so a different pixel in the middle
        // means that a graph was drawn there.
        const QColor face = form.palette().color(QPalette::Button);
        EXPECT_NE(picture->Picture().pixelColor(picture->width() / 2, picture->height() / 2), face);
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormResults"));

        // A survey whose base names no survey cannot be analysed: no graph.
        form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2030, 1, 1);
        // Going to the conditions and back makes the dialog check the surveys again; the base date
        // was changed behind its back in the working copy.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        // Draws the third survey whatever row is selected, and clears the surface when that survey
        // cannot be analysed.
        form.DrawGraph(*picture, 3);
        EXPECT_EQ(picture->Picture().pixelColor(picture->width() / 2, picture->height() / 2), face);

        // A double click enlarges the graph of the selected survey; a left click there closes it.
        bool enlarged = false;
        // Has to be in place before the double click, which blocks for as long as the enlarged
        // window is open.
        OnModalOnceShown<InclinoGraphForm>([&enlarged](InclinoGraphForm& graph) {
            enlarged = true;
            QTest::mouseClick(graph.GraphPicbox, Qt::LeftButton);
        });
        QTest::mouseDClick(picture, Qt::LeftButton);
        // Without this a double click that opened nothing would go unnoticed, as the checks live
        // in the callback.
        EXPECT_TRUE(enlarged);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_EQ(form.ResultCode(), 2);
}

// The enlarged window follows its size, closes by a left click, 閉じる or Enter
// and not by Esc or another button, and shows a survey that cannot be
// analysed as an empty surface.
TEST_F(CorrectionDialogTest, TheEnlargedGraphFollowsItsSizeAndClosesOnlyAsItSays)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        const QColor face = form.palette().color(QPalette::Button);

        // Set by the callbacks and reset between the two windows, so each one has to prove that
        // its steps ran.
        bool checked = false;
        InclinoGraphForm graph(&form);
        OnModalOnceShown<InclinoGraphForm>([&](InclinoGraphForm& g) {
            checked = true;
            const QSize before = g.GraphPicbox->size();
            EXPECT_EQ(g.GraphPicbox->Picture().size(), before);
            EXPECT_NE(g.GraphPicbox->Picture().pixelColor(before.width() / 2, 3), face);
            // The distances to the right and bottom edges are noted before resizing; the button
            // and the hint are anchored to the edges, so these have to be the same afterwards,
            // while the hint stays 6 pixels from the left.
            const int buttonRight = g.width() - g.CloseButton->geometry().right();
            const int buttonBottom = g.height() - g.CloseButton->geometry().bottom();
            const int hintBottom = g.height() - g.HintLabel->geometry().bottom();
            g.resize(g.width() + 200, g.height() + 120);
            // Lets the layout and the new drawing catch up with the resize; without it the sizes
            // below could still be the old ones.
            QApplication::processEvents();
            // The surface takes up the whole gain of 200 by 120 pixels, and its picture must have
            // been made again in that size, not stretched.
            EXPECT_EQ(g.GraphPicbox->size(), before + QSize(200, 120));
            EXPECT_EQ(g.GraphPicbox->Picture().size(), g.GraphPicbox->size()) << "drawn again at the new size";
            EXPECT_EQ(g.width() - g.CloseButton->geometry().right(), buttonRight);
            EXPECT_EQ(g.height() - g.CloseButton->geometry().bottom(), buttonBottom);
            EXPECT_EQ(g.HintLabel->x(), 6);
            EXPECT_EQ(g.height() - g.HintLabel->geometry().bottom(), hintBottom);
            SaveShot(g, QStringLiteral("InclinoGraphForm"));
            // Smaller than the margins: the surface keeps its last size.
            const QSize large = g.GraphPicbox->size();
            g.resize(10, 40);
            QApplication::processEvents();
            EXPECT_EQ(g.GraphPicbox->size(), large);
            // Back to a usable size, so that the following clicks and keys go to a window that has
            // room for its parts.
            g.resize(900, 650);

            // None of these three may close the window; the visibility check afterwards covers
            // them together.
            QTest::mouseClick(g.GraphPicbox, Qt::RightButton);
            QTest::mouseClick(g.GraphPicbox, Qt::MiddleButton);
            QTest::keyClick(&g, Qt::Key_Escape);
            EXPECT_TRUE(g.isVisible());
            // Sent to the graph surface and not to the button, so the window itself has to pass
            // Enter on to its default button.
            QTest::keyClick(g.GraphPicbox, Qt::Key_Return);
            EXPECT_FALSE(g.isVisible()) << "Enter presses 閉じる";
        });
        graph.ShowForm(form, 1);
        EXPECT_TRUE(checked);

        // The third survey's base names no survey: nothing to draw.
        form.WorkingSettings()->HoseiInfoTable.Items(3).Info.BaseSurveyDate = Day(2030, 1, 1);
        // The changed base takes effect when the results page is asked for again, as the
        // availability is worked out on the way there.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        InclinoGraphForm empty(&form);
        checked = false;
        OnModalOnceShown<InclinoGraphForm>([&](InclinoGraphForm& g) {
            checked = true;
            const QImage& picture = g.GraphPicbox->Picture();
            EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), face);
            Press(g, QStringLiteral("CloseButton"));
        });
        // The window opens for a survey without results as well; it shows the plain surface
        // instead of refusing.
        empty.ShowForm(form, 3);
        EXPECT_TRUE(checked);
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(CorrectionDialogTest, AnInclinometerOfOneDepthOpensNoDialog)
{
    // A single depth has no pitch and cannot be corrected, so this survey leaves nothing for the
    // dialog to offer.
    const int32_t index = AddGauge({MakeCorrectionSurvey(Day(2022, 4, 1), {{1.0}, {1}, {-1}, {1}, {-1}})});
    CTaoreNejireHoseiInfo master;
    TaoreNejireHoseiForm form;
    // No steps are queued, because ShowForm is expected to return at once after its message. The
    // result code stays 0, as if the dialog had been closed by its box.
    form.ShowForm(master, int16_t(index));
    EXPECT_EQ(messages, QStringList{QStringLiteral("検定・補正できるデータがありません。")});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ResultCode(), 0);
}

TEST_F(CorrectionDialogTest, TheSurveyListSelectsASurveyAndSwitchesItsZeroPointRequests)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        ShowResultsPage(form);
        // Refers to the working copy, which goes when the dialog closes, so it may be used only
        // inside these steps.
        const CHoseiInfoTable& table = form.WorkingSettings()->HoseiInfoTable;
        // Ends the steps early if rows are missing, since the lines below read up to the third
        // one.
        ASSERT_EQ(List(form).MaxRows(), 3);
        EXPECT_EQ(ListText(form, 2, 1), QStringLiteral("2022/04/11"));
        EXPECT_EQ(ListText(form, 3, 2), QStringLiteral("2022/04/01")) << "every survey starts on the first";
        EXPECT_EQ(ListText(form, 1, 3), QStringLiteral("0"));
        // Picture takes the column first: this is column 5 of row 1.
        EXPECT_FALSE(List(form).Picture(5, 1).isNull()) << "the verification icon";
        EXPECT_EQ(ListBack(form, 1, 4), QColor(165, 193, 224)) << "the first survey is highlighted at first";
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(DateLabel(form, i), QStringLiteral("観測年月日 2022/04/01")) << i;
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormList"));

        // Selecting a row moves the highlight across its whole width and brings the date labels on
        // the result tabs up to date; columns 4 and 7 stand for the rest.
        ClickListCell(form, 2, 1);
        EXPECT_EQ(form.SelectedRow(), 2);
        EXPECT_EQ(DateLabel(form, 3), QStringLiteral("観測年月日 2022/04/11"));
        EXPECT_EQ(ListBack(form, 2, 7), QColor(165, 193, 224));
        EXPECT_EQ(ListBack(form, 1, 4), QColor(Qt::white));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("ShiftAmountXLabel"))->text(), QStringLiteral("X方向  補正なし"));

        // A tick recomputes the survey at once; the list keeps its order columns until it is refilled.
        const QString pass = ListText(form, 2, 6), order = ListText(form, 2, 7);
        // Column 3 is the X request and column 4 the Y request; the click must switch the one
        // without touching the other.
        ClickListCell(form, 2, 3);
        EXPECT_TRUE(table.Items(2).Info.RequestDriftX);
        EXPECT_FALSE(table.Items(2).Info.RequestDriftY);
        EXPECT_TRUE(Child<QLabel>(form, QStringLiteral("ShiftAmountXLabel"))
                        ->text()
                        .startsWith(QStringLiteral("X方向  理論補正量 ")));
        // Ticking the box is enough to have the shift amount worked out, with no further button to
        // press.
        EXPECT_NE(table.Items(2).Info.ShiftAmountX, MissingValue);
        EXPECT_EQ(ListText(form, 2, 6), pass);
        EXPECT_EQ(ListText(form, 2, 7), order);

        // Another row of a result grid marks its depth on the graph.
        auto* picture = Child<HoseiPictureBox>(form, QStringLiteral("HoseiPictureBox"));
        const QImage unmarked = picture->Picture();
        SpreadGrid& drift = *Child<SpreadGrid>(form, QStringLiteral("CorrectionSpread"));
        // Row 1 is made active first, so that the step to row 4 is a real change of row even if
        // the grid already stood on one of them.
        for (int32_t r : {1, 4}) {
            drift.SetRow(r);
            drift.SetCol(3);
            drift.SetAction(SpreadActionActiveCell);
        }
        EXPECT_NE(picture->Picture(), unmarked);

        // Sets both requests on all three surveys and fills the list again, which is why the
        // selected row has to be restored by the dialog.
        Press(form, QStringLiteral("HoseiAllButton"));
        for (int32_t r = 1; r <= 3; ++r) {
            EXPECT_TRUE(table.Items(r).Info.RequestDriftX && table.Items(r).Info.RequestDriftY) << r;
            EXPECT_EQ(ListText(form, r, 4), QStringLiteral("1")) << r;
        }
        // Row 2 was clicked before the refill; a list that went back to its first row would lose
        // the highlight here.
        EXPECT_EQ(ListBack(form, 2, 1), QColor(165, 193, 224)) << "the refilled list keeps the selected survey";
        auto* results = Child<QTabBar>(form, QStringLiteral("ResultTabStrip"));
        for (int tab = 0; tab < 4; ++tab) {
            QTest::mouseClick(results, Qt::LeftButton, {}, results->tabRect(tab).center());
            SaveShot(form, QStringLiteral("TaoreNejireHoseiFormResultTab%1").arg(tab));
        }
        Press(form, QStringLiteral("CancelHoseiAllButton"));
        // Both requests are checked in the settings, and the X column in the list, so the two
        // cannot drift apart.
        for (int32_t r = 1; r <= 3; ++r) {
            EXPECT_FALSE(table.Items(r).Info.RequestDriftX || table.Items(r).Info.RequestDriftY) << r;
            EXPECT_EQ(ListText(form, r, 3), QStringLiteral("0")) << r;
        }
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_EQ(form.ResultCode(), 2);
}

TEST_F(CorrectionDialogTest, TheBaseSurveyIsChosenForTheSelectedRowsOrTheActiveOne)
{
    const int32_t index = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        ShowResultsPage(form);
        const CHoseiInfoTable& table = form.WorkingSettings()->HoseiInfoTable;
        // Reads the dates afresh on each call, so the same expression can be used before and after
        // a change.
        const auto bases = [&table] {
            return std::vector<double>{table.Items(1).Info.BaseSurveyDate, table.Items(2).Info.BaseSurveyDate,
                                       table.Items(3).Info.BaseSurveyDate};
        };

        // Rows 2 and 3 selected: both measured against the second survey.
        ClickListCell(form, 2, 1);
        // The Shift click extends the selection from row 2 to row 3, and the change of base
        // applies to both.
        ClickListCell(form, 3, 1, Qt::ShiftModifier);
        QString preselected;
        ChangeBase(form, 1, &preselected);
        EXPECT_EQ(preselected, QStringLiteral("2022/04/01"));
        // The second survey becomes its own base and the third is measured against it. That chain
        // ends properly, so the third stays available; the first row was not selected and keeps
        // its date.
        EXPECT_EQ(bases(), (std::vector<double>{Day(2022, 4, 1), Day(2022, 4, 11), Day(2022, 4, 11)}));
        EXPECT_EQ(ListText(form, 3, 2), QStringLiteral("2022/04/11"));
        EXPECT_EQ(table.Items(3).DriftDataStatus, InclinoDataStatus::Available);

        // The picker cancelled changes nothing.
        ChangeBase(form, -1);
        EXPECT_EQ(bases(), (std::vector<double>{Day(2022, 4, 1), Day(2022, 4, 11), Day(2022, 4, 11)}));

        // One cell: only its survey; the second and third now refer to each other.
        ClickListCell(form, 2, 2);
        ChangeBase(form, 2);
        // Survey 2 now points to 21 April and survey 3 still to 11 April, each naming the other.
        // This is accepted as an entry and then reported as a loop, not refused by the picker.
        EXPECT_EQ(bases(), (std::vector<double>{Day(2022, 4, 1), Day(2022, 4, 21), Day(2022, 4, 11)}));
        EXPECT_EQ(table.Items(2).DriftDataStatus, InclinoDataStatus::BaseLoop);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("DriftDataStatusLabel"))->text(),
                  QStringLiteral("初期値の参照がループしています。"));
        auto* tabs = Child<QTabBar>(form, QStringLiteral("ResultTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        // On the drift tab the error frame takes the place of results that could not be worked
        // out.
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("DriftDataErrorMessageFrame"))->isVisible());
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormLoop"));
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
}

TEST_F(CorrectionDialogTest, ABaseChosenByItsDateTextIsTheSurveysOwnDateToTheSecond)
{
    // Daily surveys taken at noon: the list shows the day only.
    const int32_t index = MakeGauge(0.5);
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // The interval decides how dates are written: 0 gives the day, 1 the day with its time. The
    // stored base date has to be the same in both cases.
    for (int16_t interval : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(interval);
        // Set before the dialog opens, so that the list and the picker are filled with this way of
        // writing dates.
        record.InputInterval = interval;
        TaoreNejireHoseiForm form;
        QTimer::singleShot(0, &form, [&] {
            QApplication::setActiveWindow(&form);
            ShowResultsPage(form);
            EXPECT_EQ(ListText(form, 2, 1),
                      interval == 0 ? QStringLiteral("2022/04/11") : QStringLiteral("2022/04/11 12:00:00"));
            ClickListCell(form, 3, 1);
            QString preselected;
            ChangeBase(form, 1, &preselected);
            // The picker opens on the present base, the first survey, written in the same form as
            // in the list.
            EXPECT_EQ(preselected, ListText(form, 1, 1));
            const CHoseiInfoRow& third = form.WorkingSettings()->HoseiInfoTable.Items(3);
            // Compared exactly: the half day must survive even where the chosen text shows no
            // time. A date rebuilt from the text "2022/04/11" would be midnight, 0.5 short of the
            // survey's own date.
            EXPECT_EQ(third.Info.BaseSurveyDate, Day(2022, 4, 11) + 0.5);
            EXPECT_EQ(third.DriftDataStatus, InclinoDataStatus::Available);
            Press(form, QStringLiteral("CancelButton"));
        });
        form.ShowForm(*record.CorrectionSettings, int16_t(index));
    }
}


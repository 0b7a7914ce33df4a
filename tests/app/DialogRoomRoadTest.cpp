// Dialogs on small screens, through the composed program on a site of every
// instrument kind. 計器の新規登録, opened from the site tree's pop-up on each
// kind's folder and turned to every kind page after opening, keeps its frame
// inside a room of 1024x576 with OK and キャンセル reachable by scrolling, and
// a click on either works. On a 1366x768 screen the program's tallest dialogs
// open as they did without the rule: not wrapped, at their own size and place.
// Each screen is the one screen of a child run of this test program on the
// offscreen platform, configured with that screen.

#include "DialogRoomRoadFixture.h"

#include "analysis/collapse/CollapseCtlForm.h"
#include "analysis/regression/ARWAllCorrelationForm.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "exchange/planview/SelectJpCoordForm.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLTiltForm.h"
#include "exchange/xml/XMLWaterForm.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "print/PreviewDlg.h"

#include <QLayout>

namespace {

class DialogRoomRoadTest : public DialogRoomRoadFixture {
protected:
    void ExpectInRoomWithButtonsReachable(InstPropertyForm& form, const char* what) const
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(room.contains(form.frameGeometry()))
            << form.frameGeometry().y() << "+" << form.frameGeometry().height() << " in " << room.height();
        Reach(form, *Child<QPushButton>(form, QStringLiteral("ComOK")));
        Reach(form, *Child<QPushButton>(form, QStringLiteral("ComCancel")));
    }
};

TEST_F(DialogRoomRoadTest, OnScreenNewInstrumentFitsOnEveryKindPage)
{
    for (const KindPage& opened : KindPages) {
        SCOPED_TRACE(opened.item);
        NewInstrumentFrom(opened.kind, [&](InstPropertyForm& form) {
            EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(opened.kind))->isChecked());
            ExpectInRoomWithButtonsReachable(form, "as opened");
            if (opened.kind == KindAnchorLdm) {
                // From the smallest page to every other, growing after opening.
                for (const KindPage& turned : KindPages) {
                    auto* option = Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(turned.kind));
                    ClickThroughWindow(form, *option);
                    Settle();
                    ASSERT_TRUE(option->isChecked()) << turned.item;
                    ExpectInRoomWithButtonsReachable(form, turned.item);
                }
            }
            ClickThroughWindow(form, *Child<QPushButton>(form, QStringLiteral("ComCancel")));
            Settle();
            EXPECT_FALSE(form.isVisible()) << "キャンセル closed it";
        });
    }

    // OK, scrolled into view on a page that the room cuts, registers the instrument.
    NewInstrumentFrom(KindInclino, [&](InstPropertyForm& form) {
        EXPECT_NE(DialogRoom::AreaOf(form), nullptr) << "the page does not fit the room";
        auto* name = Child<QLineEdit>(form, QStringLiteral("Text1"));
        TypeInto(name, QStringLiteral("I-9"));
        QTest::keyClick(name, Qt::Key_Return);
        auto* depth = Child<QLineEdit>(form, QStringLiteral("Text2"));
        TypeInto(depth, QStringLiteral("20"));
        QTest::keyClick(depth, Qt::Key_Return);
        ClickThroughWindow(form, *Child<QRadioButton>(form, QStringLiteral("Option3_1")));
        ClickThroughWindow(form, *Child<QPushButton>(form, QStringLiteral("ComOK")));
        Settle();
        EXPECT_FALSE(form.isVisible()) << "OK took the instrument";
    });
    EXPECT_GT(Tree().SearthTreeNodes(KindInclino, QStringLiteral("I-9")), 0);
}

TEST_F(DialogRoomRoadTest, OnScreenTheTallestDialogsOpenUnchanged)
{
    struct Tall {
        const char* name;
        std::function<QDialog*(QWidget*)> make;
    };
    const Tall tallest[] = {
        {"PreviewDlg", [](QWidget* p) { return new PreviewDlg(p); }},
        {"XMLTiltForm", [](QWidget* p) { return new XMLTiltForm(p); }},
        {"XMLDistForm", [](QWidget* p) { return new XMLDistForm(p); }},
        {"CollapseCtlForm", [](QWidget* p) { return new CollapseCtlForm(p); }},
        {"ARWScanForm", [](QWidget* p) { return new ARWScanForm(p); }},
        {"InclinoGraphForm", [](QWidget* p) { return new InclinoGraphForm(p); }},
        {"XMLWaterForm", [](QWidget* p) { return new XMLWaterForm(p); }},
        {"ARWAllCorrelationForm", [](QWidget* p) { return new ARWAllCorrelationForm(p); }},
        {"SelectJpCoordForm", [](QWidget* p) { return new SelectJpCoordForm(p); }},
    };
    const auto expectUnchanged = [this](QDialog& dialog, const OpeningRecorder& recorder, QSize size,
                                        const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(recorder.openings.contains(&dialog));
        const OpeningRecorder::Opening& opening = recorder.openings[&dialog];
        EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr);
        EXPECT_EQ(dialog.geometry(), QRect(opening.geometry.topLeft(), size));
        EXPECT_EQ(OpeningRecorder::ParentsOf(dialog), opening.parents);
        EXPECT_TRUE(room.contains(dialog.frameGeometry()));
        EXPECT_GT(dialog.frameGeometry().height(), 576) << "too tall for the small room";
    };
    for (const Tall& tall : tallest) {
        const OpeningRecorder recorder;
        const std::unique_ptr<QDialog> dialog(tall.make(&Frame()));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << tall.name;
        Settle();
        expectUnchanged(*dialog, recorder, recorder.openings.value(dialog.get()).geometry.size(), tall.name);
        dialog->reject();
    }
    // 計器の新規登録 on its tallest page, from the real command, at the size
    // of its fixed-size layout.
    const OpeningRecorder recorder;
    NewInstrumentFrom(KindClinoPole, [&](InstPropertyForm& form) {
        expectUnchanged(form, recorder, form.layout()->totalSizeHint(), "InstPropertyForm");
        form.reject();
    });
}

TEST(DialogRoomRoad, NewInstrumentFitsEveryKindPageOfA1024x576Room)
{
    ChildScreen::Run(ChildScreen::Desk::Offscreen, QSize(1024, 576),
                     QStringLiteral("DialogRoomRoadTest.OnScreenNewInstrumentFitsOnEveryKindPage"));
}

TEST(DialogRoomRoad, TheTallestDialogsOpenUnchangedOnA1366x768Screen)
{
    ChildScreen::Run(ChildScreen::Desk::Offscreen, QSize(1366, 768),
                     QStringLiteral("DialogRoomRoadTest.OnScreenTheTallestDialogsOpenUnchanged"));
}

} // namespace

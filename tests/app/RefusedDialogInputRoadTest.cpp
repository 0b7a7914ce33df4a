// A value refused as the caret leaves its box in a dialog stops the click that
// moved the caret, as it does in the entry windows: through the real main
// window, 計器情報の設定 opened from the toolbar and 現場情報, with the real
// warning and clicks delivered by the window system. The press takes the
// caret before it reaches what was clicked, and the user lets the button go
// while the warning is up: nothing is left drawn pressed, checked or opened,
// and the dialog stays open with the caret back in the box. With a value the
// check takes, the same clicks act at once.

#include "PendingEntryRoadFixture.h"
#include "RealMessageBoxes.h"

#include "site/GenbaPropertyForm.h"
#include "site/InstPropertyForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A control of the dialog clicked after a refused value, and what the click
// does when nothing stops it.
struct Target {
    const char* what;
    QWidget* control;
    std::function<bool()> acted;
};

class RefusedDialogInputRoadTest : public PendingEntryRoadFixture {
protected:
    void SetUp() override
    {
        PendingEntryRoadFixture::SetUp();
        RealMessageBoxes::Show(messages, answer);
        MakeEveryFamily();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    // Where the user clicks the control, on its dialog's window.
    static QPoint On(QWidget& control) { return control.mapTo(control.window(), control.rect().center()); }

    // For each target, "bad" typed into the box and the target clicked: one
    // warning, the click does nothing, the dialog stays with the caret back in
    // the box showing `shown`. Then `good` typed and the target clicked: it acts.
    void ExpectRefusalStopsEachClick(QDialog& dialog, QLineEdit& box, const QString& bad, const QString& good,
                                     const std::vector<Target>& targets)
    {
        for (const Target& target : targets) {
            SCOPED_TRACE(target.what);
            QApplication::setActiveWindow(&dialog);
            Settle();
            const QString shown = box.text();
            TypeInto(&box, bad);
            messages.clear();
            PressLetGoDuringWarning(dialog, Qt::LeftButton, On(*target.control));
            Settle();
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
                EXPECT_FALSE(button->isDown()) << "nothing is left drawn pressed";
            }
            EXPECT_FALSE(target.acted()) << "the click does nothing";
            EXPECT_EQ(box.text(), shown) << "the last value taken is shown again";
            // The user back in the dialog after the warning.
            QApplication::setActiveWindow(&dialog);
            Settle();
            EXPECT_EQ(QApplication::focusWidget(), &box) << "the caret is back in the box";

            TypeInto(&box, good);
            messages.clear();
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, On(*target.control));
            Settle();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            EXPECT_TRUE(target.acted()) << "with a value taken, the click acts at once";
            if (!dialog.isVisible())
                return;
            if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
                EXPECT_FALSE(button->isDown());
            }
        }
    }
};

// 孔口標高 of I-1's settings, opened from the toolbar's 設定 with I-1's leaf
// selected: "abc", then a click on 緯度・経度 or on OK.
TEST_F(RefusedDialogInputRoadTest, ARefusedBoxOfTheInstrumentSettingsStopsTheClickOnARadioButtonOrOk)
{
    QTreeWidget& view = *Tree().GenbaTreeView;
    QTreeWidgetItem* leaf = Tree().Node(Tree().SearthTreeNodes(KindInclino, QStringLiteral("I-1")));
    ASSERT_NE(leaf, nullptr);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(leaf).center());
    QAction* settings = Frame().Menus().Toolbar1Button(21);
    ASSERT_TRUE(settings && settings->text() == QStringLiteral("設定"));
    bool shown = false;
    int result = -1;
    OnModalOnceShown<InstPropertyForm>([&](InstPropertyForm& dialog) {
        shown = true;
        auto* elevation = Child<QLineEdit>(dialog, QStringLiteral("Text3"));
        auto* latLon = Child<QRadioButton>(dialog, QStringLiteral("Option2_1"));
        auto* plan = Child<QRadioButton>(dialog, QStringLiteral("Option2_0"));
        auto* ok = Child<QPushButton>(dialog, QStringLiteral("ComOK"));
        ASSERT_TRUE(elevation && latLon && plan && ok);
        ASSERT_TRUE(plan->isChecked() && latLon->isEnabled());
        // What OK asks for besides.
        QApplication::setActiveWindow(&dialog);
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("Text2")), QStringLiteral("20"));
        const std::vector<Target> targets = {
            {"緯度・経度", latLon, [latLon] { return latLon->isChecked(); }},
            {"OK", ok, [&dialog] { return !dialog.isVisible(); }},
        };
        ExpectRefusalStopsEachClick(dialog, *elevation, QStringLiteral("abc"), QStringLiteral("12.5"), targets);
        if (dialog.isVisible())
            dialog.reject();
        result = dialog.result();
    });
    ClickButton(*Frame().Menus().Toolbar1(), settings);
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, QDialog::Accepted) << "OK took the settings";
    EXPECT_EQ(Inclino().Header.Position.Elevation, 12.5);
}

// 観測開始日 of 現場情報: "abc", then a click on the list 年月日の形式 or on OK.
TEST_F(RefusedDialogInputRoadTest, ARefusedBoxOfTheSiteInformationStopsTheClickOnAListOrOk)
{
    bool shown = false;
    int result = -1;
    OnModalOnceShown<GenbaPropertyForm>([&](GenbaPropertyForm& dialog) {
        shown = true;
        auto* start = Child<QLineEdit>(dialog, QStringLiteral("Text5"));
        auto* formats = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* ok = Child<QPushButton>(dialog, QStringLiteral("ComOK"));
        ASSERT_TRUE(start && formats && ok);
        const std::vector<Target> targets = {
            {"年月日の形式", formats,
             [formats] {
                 const bool open = formats->view()->isVisible();
                 formats->hidePopup();
                 return open;
             }},
            {"OK", ok, [&dialog] { return !dialog.isVisible(); }},
        };
        ExpectRefusalStopsEachClick(dialog, *start, QStringLiteral("abc"), QStringLiteral("2021/03/01"), targets);
        if (dialog.isVisible())
            dialog.reject();
        result = dialog.result();
    });
    ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(3));
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, QDialog::Accepted) << "OK took the site's information";
}

} // namespace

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
#include "RefusedClicks.h"

#include "site/GenbaPropertyForm.h"
#include "site/InstPropertyForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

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
        const std::vector<ClickTarget> targets = {
            {"緯度・経度", latLon, [latLon] { return latLon->isChecked(); }},
            {"OK", ok, [&dialog] { return !dialog.isVisible(); }},
        };
        ExpectRefusalStopsEachClick(dialog, *elevation, QStringLiteral("abc"), QStringLiteral("12.5"), targets,
                                    messages);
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
        const std::vector<ClickTarget> targets = {
            {"年月日の形式", formats,
             [formats] {
                 const bool open = formats->view()->isVisible();
                 formats->hidePopup();
                 return open;
             }},
            {"OK", ok, [&dialog] { return !dialog.isVisible(); }},
        };
        ExpectRefusalStopsEachClick(dialog, *start, QStringLiteral("abc"), QStringLiteral("2021/03/01"), targets,
                                    messages);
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

// A value refused as the user leaves its box is answered in the real warning,
// on a virtual X server with openbox and without a window manager, where the
// window system gives the activation back as a user's desktop does: the box
// has the keys back with its last accepted value, its whole text selected, and
// a digit typed replaces it. M-1's 孔内水位 in its entry window, 自動保存の設定's
// interval and 現場情報's 観測開始日, each left with Tab after "abc".

#include "OnScreenSiteFixture.h"

#include "app/mainframe/AutoSaveForm.h"
#include "common/forms/DocumentHost.h"
#include "site/GenbaPropertyForm.h"

#include <QLineEdit>
#include <QWindow>

namespace {

class RefusedBoxRoadTest : public OnScreenSiteFixture {
protected:
    static void Keys(QWidget& window, const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window.windowHandle(), c.toLatin1());
        Settle();
    }

    // "abc" typed over the box's text and Tab pressed, through its window, the
    // warning answered with its OK; then, the window active again, the box
    // holds `shown` whole and selected, and "7" typed replaces it.
    void ExpectEnteredAnew(QLineEdit& box, const QString& shown)
    {
        QWidget& window = *box.window();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, box.mapTo(&window, box.rect().center()));
        Settle();
        ASSERT_TRUE(box.hasFocus());
        box.selectAll();
        messages.clear();
        Keys(window, QStringLiteral("abc"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        Settle();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        ASSERT_TRUE(BackIn(window)) << "the window never came back";
        EXPECT_TRUE(box.hasFocus()) << "the keys back in the box";
        EXPECT_EQ(box.text(), shown) << "its last accepted value";
        EXPECT_EQ(box.selectedText(), shown) << "selected whole";
        Keys(window, QStringLiteral("7"));
        EXPECT_EQ(box.text(), QStringLiteral("7")) << "the digit typed replaces it";
        EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    }

    // The dialog of type T opened by `open`, its box `name` refused and entered anew.
    template <class T>
    void InDialog(const char* name, const std::function<void()>& open)
    {
        bool shown = false;
        OnModalOnceShown<T>([&](T& dialog) {
            shown = true;
            ASSERT_TRUE(BackIn(dialog));
            auto* box = Child<QLineEdit>(dialog, QString::fromLatin1(name));
            ASSERT_NE(box, nullptr);
            ExpectEnteredAnew(*box, box->text());
            dialog.reject();
        });
        open();
        Settle();
        EXPECT_TRUE(shown);
    }
};

TEST_F(RefusedBoxRoadTest, OnScreenTheLevelOfAnEntryWindow)
{
    QWidget* form = OpenEntryWindow<QWidget>(KindStratum, QStringLiteral("M-1"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(BackIn(Frame()));
    auto* level = Child<QLineEdit>(*form, QStringLiteral("Text1"));
    ASSERT_NE(level, nullptr);
    const QString shown = level->text();
    ASSERT_FALSE(shown.trimmed().isEmpty());
    ExpectEnteredAnew(*level, shown);
    level->setText(shown);
}

TEST_F(RefusedBoxRoadTest, OnScreenTheAutoSaveInterval)
{
    InDialog<AutoSaveForm>("Text1", [] {
        ClickSubmenuItem(QStringLiteral("mnuSetting"), QStringLiteral("mnuDataAutoSave"));
    });
}

TEST_F(RefusedBoxRoadTest, OnScreenTheSitesStartDate)
{
    InDialog<GenbaPropertyForm>("Text5", [] {
        ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(3));
    });
}

TEST(RefusedBoxRoad, ARefusedBoxIsEnteredAnewUnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1024, 600), QStringLiteral("RefusedBoxRoadTest.OnScreen*"));
}

TEST(RefusedBoxRoad, ARefusedBoxIsEnteredAnewWithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1024, 600), QStringLiteral("RefusedBoxRoadTest.OnScreen*"));
}

} // namespace

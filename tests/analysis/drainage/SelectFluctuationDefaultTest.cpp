// The standard-threshold chooser and the explanation window of the judgement,
// driven as the user drives them, with the shipped pages and the help topic.

#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/SelectFluctuationDefault.h"
#include "analysis/drainage/frmHelpWaterExclusion.h"
#include "common/ResourceFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks a child up by its object name. A missing one is reported by that name, but EXPECT does not
// stop the test and null is returned; ASSERT cannot be used in a function that returns a value.
template <class T>
T* FindIn(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Runs `action` on the modal window once it is shown; records whether it was.
void OnceModal(const std::function<void(QWidget&)>& action, bool* shown = nullptr)
{
    // Has to be called before the window opens: the timer is queued now and fires once the
    // window's own event loop runs, while the caller is blocked. The action is copied into the
    // timer, but the flag is held by pointer and must outlive it.
    QTimer::singleShot(0, [action, shown] {
        QWidget* modal = QApplication::activeModalWidget();
        // Leaves only this lambda when no window is modal, so the flag stays false and the caller
        // can tell that the action never ran.
        ASSERT_NE(modal, nullptr);
        if (shown)
            *shown = true;
        action(*modal);
    });
}

// Each call works on a new chooser, so no earlier choice carries over. The action must close the
// window, because exec returns only then and the value is read after it.
QString Chosen(const std::function<void(SelectFluctuationDefault&)>& act)
{
    SelectFluctuationDefault chooser;
    OnceModal([&act](QWidget& shown) { act(*qobject_cast<SelectFluctuationDefault*>(&shown)); });
    chooser.exec();
    return chooser.FSTRGetSelectedValue();
}

TEST(SelectFluctuationDefaultTest, OkGivesTheChosenValueAndCancelOrTheCloseBoxNothing)
{
    SelectFluctuationDefault chooser;
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("変位あり判定しきい値の変動量設定"));
    EXPECT_EQ(FindIn<QLabel>(chooser, "lblTitle")->text(),
              QStringLiteral("上記の値は\r\n地すべり地下水排除工効果判定マニュアル(案)\r\n P.12 3.2.2 "
                             "水位上昇しきい実効雨量 \r\n (1)解析の流れ より採用しました。\r\n\r\n"));
    const QStringList captions{FindIn<QRadioButton>(chooser, "optVDefaultValues0")->text(),
                               FindIn<QRadioButton>(chooser, "optVDefaultValues1")->text(),
                               FindIn<QRadioButton>(chooser, "optVDefaultValues2")->text()};
    EXPECT_EQ(captions, (QStringList{QStringLiteral("0.1"), QStringLiteral("0.5"), QStringLiteral("1.0")}));
    // The first option is preset, which is why OK without any choice gives 0.1 further down.
    EXPECT_TRUE(FindIn<QRadioButton>(chooser, "optVDefaultValues0")->isChecked());
    EXPECT_TRUE(FindIn<QPushButton>(chooser, "cmdOK") != nullptr);
    // Shown without a modal loop, just for the picture; the choices below each run in a chooser of
    // their own.
    chooser.show();
    ASSERT_TRUE(chooser.grab().save(QDir::currentPath() + QStringLiteral("/SelectFluctuationDefault.png")));
    chooser.hide();

    const auto press = [](const char* button) {
        // The button name is captured by value, since the returned action runs after press has
        // ended.
        return [button](SelectFluctuationDefault& shown) {
            QTest::mouseClick(FindIn<QPushButton>(shown, button), Qt::LeftButton);
        };
    };
    EXPECT_EQ(Chosen(press("cmdOK")), QStringLiteral("0.1"));
    EXPECT_EQ(Chosen([](SelectFluctuationDefault& shown) {
                  QTest::mouseClick(FindIn<QRadioButton>(shown, "optVDefaultValues2"), Qt::LeftButton);
                  QTest::mouseClick(FindIn<QPushButton>(shown, "cmdOK"), Qt::LeftButton);
              }),
              QStringLiteral("1.0"));
    // Another option is chosen before Cancel, so the empty result shows that the choice is
    // dropped. Comparing with QString() accepts a null and an empty string alike.
    EXPECT_EQ(Chosen([](SelectFluctuationDefault& shown) {
                  QTest::mouseClick(FindIn<QRadioButton>(shown, "optVDefaultValues1"), Qt::LeftButton);
                  QTest::mouseClick(FindIn<QPushButton>(shown, "cmdCancel"), Qt::LeftButton);
              }),
              QString());
    EXPECT_EQ(Chosen([](SelectFluctuationDefault& shown) { shown.close(); }), QString());
    EXPECT_EQ(Chosen([](SelectFluctuationDefault& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }), QString());
}

// The resource path is shared by the whole program. It is set before each test and emptied after
// it, so a test that points it to another folder does not affect the next.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR)); }
    void TearDown() override { ResourceFolder::SetPath(QString()); }
};

// Every page the dialog and the help window name is shipped, plain HTML with
// its own title as heading.
TEST_F(HelpWindowTest, TheFiveExplanationPagesAreShipped)
{
    // The first title is not among the pages that the next test opens by number; it is checked
    // only here.
    for (const char16_t* title : {u"しきい実効雨量とは", u"変動量について", u"観測期間について", u"KS検定とは", u"有意水準について"}) {
        const QString name = QString::fromUtf16(title);
        QFile page(ResourceFolder::Path() + QStringLiteral("/HtmlHelp/") + name + QStringLiteral(".htm"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<h2>") + name + QStringLiteral("</h2>"))) << name.toStdString();
        QTextBrowser browser;
        // The browser loads the file on its own, so this also checks that the heading comes before
        // any other visible text once the page is rendered.
        browser.setSource(QUrl::fromLocalFile(page.fileName()));
        EXPECT_TRUE(browser.toPlainText().startsWith(name)) << name.toStdString();
    }
    // The help file holds the dialog's topic under a heading of its own.
    QFile help(ResourceFolder::Path() + QStringLiteral("/help/Tervixhelp.html"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    // Anchor and heading are matched as one string, so even a space or line break between them in
    // the help file fails the test.
    EXPECT_TRUE(QString::fromUtf8(help.readAll())
                    .contains(QStringLiteral("<a name=\"90400\"></a><h2>しきい実効雨量グラフの詳細設定</h2>")));
}

TEST_F(HelpWindowTest, EachPageOpensModallyInItsOwnWindowAndClosesWithItsButtonOrEsc)
{
    QWidget owner;
    struct Case {
        int32_t page;
        const char16_t* caption;
        // Pixels, from twips at 15 to the pixel. Integer division cuts the fraction: 5050 / 15 is
        // 336, not 336.67.
        int browserHeight;
        bool useEsc;
        bool withOwner;
    };
    const Case cases[] = {
        {0, u"変動量について", 3555 / 15, false, true},
        {1, u"観測期間について", 5050 / 15, true, true},
        {2, u"KS検定とは", 6165 / 15, false, false},
        {3, u"有意水準について", 7395 / 15, true, true},
    };
    RecordedMessageBoxes boxes;
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        frmHelpWaterExclusion help;
        // The checks on the window run inside the queued action; without this flag a window that
        // never opened would pass them unnoticed.
        bool shown = false;
        OnceModal(
            [&](QWidget& window) {
                EXPECT_EQ(&window, &help);
                EXPECT_EQ(window.windowTitle(), caption);
                // The window is built without a parent, so the owner seen here is the one handed
                // to FSUBShowHelp.
                EXPECT_EQ(window.parentWidget(), c.withOwner ? &owner : nullptr);
                auto* browser = FindIn<QTextBrowser>(window, "wbrDetailInfo");
                // Position and width are the same for each page; only the height follows the page.
                EXPECT_EQ(browser->geometry(), QRect(8, 6, 641, c.browserHeight));
                EXPECT_TRUE(browser->toPlainText().startsWith(caption));
                auto* close = FindIn<QPushButton>(window, "cmdPreviousForm");
                EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
                // The button must lie wholly inside the window for the tallest browser as well as
                // the shortest.
                EXPECT_TRUE(window.rect().contains(close->geometry()));
                EXPECT_TRUE(window.grab().save(QDir::currentPath()
                                               + QStringLiteral("/frmHelpWaterExclusion%1.png").arg(c.page)));
                // Closing comes last, after the checks and the picture, as it ends the modal loop
                // and lets FSUBShowHelp return.
                if (c.useEsc)
                    QTest::keyClick(&window, Qt::Key_Escape);
                else
                    QTest::mouseClick(close, Qt::LeftButton);
            },
            &shown);
        help.FSUBShowHelp(c.page, c.withOwner ? &owner : nullptr);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(help.isVisible());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(HelpWindowTest, AnUnknownPageDoesNothingAndAMissingOneIsTold)
{
    RecordedMessageBoxes boxes;
    // The numbers just outside the valid range 0 to 3. No closing action is queued, so the call
    // has to return by itself.
    for (int32_t page : {-1, 4}) {
        frmHelpWaterExclusion help;
        help.FSUBShowHelp(page, nullptr);
        EXPECT_FALSE(help.isVisible());
    }
    EXPECT_TRUE(boxes.boxes.empty());

    // A folder without the KS page: that one is told, the others still open.
    QTemporaryDir folder;
    // The subfolder is made first because QFile::copy does not create missing directories. Only
    // page 3 is put in it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("HtmlHelp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVIX_RESOURCE_DIR "/HtmlHelp/有意水準について.htm"),
                            folder.filePath(QStringLiteral("HtmlHelp/有意水準について.htm"))));
    ResourceFolder::SetPath(folder.path());
    {
        frmHelpWaterExclusion help;
        help.FSUBShowHelp(2, nullptr);
        EXPECT_FALSE(help.isVisible());
    }
    // Stops here unless exactly one box was shown, as the lines below read the first entry.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Helpを表示できません。"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    bool shown = false;
    frmHelpWaterExclusion help;
    OnceModal([](QWidget& window) { window.close(); }, &shown);
    help.FSUBShowHelp(3, nullptr);
    EXPECT_TRUE(shown);
    // Still the one box from page 2: page 3 opened from the same folder without a message.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

} // namespace

#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/dialogs/frmAbout.h"
#include "app/mainframe/AutoSaveForm.h"
#include "app/mainframe/MainMenus.h"
#include "common/ResourceFolder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

QWidget* ShownHelpWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->findChild<QTextBrowser*>() && top->windowTitle() == QStringLiteral("Tervix ヘルプ") &&
            top->isVisible())
            return top;
    return nullptr;
}

class HelpMenuTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        HtmlHelpModule::CloseAllHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResourceFolder::SetPath({});
        SaveFrameFixture::TearDown();
    }

    // The version box opened from the help menu, its Readme button pressed.
    void PressReadme(MainFrame& frame)
    {
        OnNextModal<frmAbout>([](frmAbout& about) {
            Press(about, QStringLiteral("CommandReadme"));
            Press(about, QStringLiteral("cmdOK"));
        });
        ASSERT_TRUE(frame.Menus().Run(QStringLiteral("mnuHelpVersion")));
    }
};

// The help of a dialog opens on the screen and stays a window of its own: it
// takes the user's clicks while the dialog is still open.
TEST_F(HelpMenuTest, TheHelpOfAModalDialogOpensOnTheScreenAndStaysUsableWhileTheDialogIsOpen)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window at the right edge of the screen: the help beside it would run off.
    frame->setWindowState(Qt::WindowNoState);
    frame->setGeometry(screen.left() + screen.width() / 2, screen.top(), screen.width() / 2, screen.height() / 2);
    bool helpUsable = false;
    OnNextModal<AutoSaveForm>([&](AutoSaveForm& form) {
        Press(form, QStringLiteral("Command1"));
        QPointer<QWidget> help = ShownHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(screen.contains(help->frameGeometry()));
        EXPECT_TRUE(help->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("自動保存")));
        SaveShot(*help, QStringLiteral("HelpWindow-fromDialog"));
        helpUsable = ClickReaches(*help->findChild<QTextBrowser*>()->viewport());
        EXPECT_TRUE(form.isVisible());
        Press(form, QStringLiteral("CancelButton"));
    });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuDataAutoSave")));
    EXPECT_TRUE(helpUsable);
}

// The manual and the Readme are shipped and open; where one is missing the
// user is told which file.
TEST_F(HelpMenuTest, TheManualAndTheReadmeOpenOrAreNamedAsMissing)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Menus().Item(QStringLiteral("mnuHelpManual"))->isEnabled());
    const QString shipped = ResourceFolder::Path();
    const QString manual = shipped + QStringLiteral("/Manual/Manual.pdf");
    const QString readme = shipped + QStringLiteral("/Readme.txt");

    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuHelpManual")));
    PressReadme(*frame);
    EXPECT_EQ(opened, (QStringList{manual, readme}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_GT(QFileInfo(manual).size(), 10000);
    EXPECT_GT(QFileInfo(readme).size(), 100);

    QTemporaryDir empty;
    ResourceFolder::SetPath(empty.path());
    opened.clear();
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuHelpManual")));
    PressReadme(*frame);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("ファイル 「") + empty.path() +
                                         QStringLiteral("/Manual/Manual.pdf」 が見つかりません。"),
                                     QStringLiteral("ファイル 「") + empty.path() +
                                         QStringLiteral("/Readme.txt」 が見つかりません。")}));
}

} // namespace

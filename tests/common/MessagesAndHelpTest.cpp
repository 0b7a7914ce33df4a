/*
 * Checks the exact texts, icons and buttons of the program's message boxes and the behaviour of
 * its help window. Message boxes and requests to open a document are recorded instead of shown, so
 * a test gives an answer beforehand and reads the result afterwards. The hook for opening
 * documents, the resource folder and the open help windows are shared by the whole process. Tests
 * that touch them put them back, because later tests look for the shipped help under the default
 * folder and find the help window by its title.
 */
#include "common/CommonTXModule.h"
#include "common/ErrorMessages.h"
#include "common/HtmlHelpModule.h"
#include "common/ResourceFolder.h"

#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Documents asked to open, in place of the desktop opening them.
struct RecordedUrls {
    RecordedUrls()
    {
        // The hook keeps a pointer to this object, so a copy would record nothing: the urls still
        // go to the object that set the hook.
        HtmlHelpModule::OpenUrl = [this](const QUrl& url) { urls.push_back(url); };
    }
    // Clears the hook instead of restoring an earlier one, so two recorders must not overlap: the
    // end of the inner one would leave the outer one deaf.
    ~RecordedUrls() { HtmlHelpModule::OpenUrl = nullptr; }
    std::vector<QUrl> urls;
};

// Reads the resource folder at each call, so it finds the page only while the default folder is
// set.
QString ShippedHelp()
{
    return ResourceFolder::Path() + QStringLiteral("/help/Tervixhelp.html");
}

// Finds the window by title among the visible top-level windows, so a closed one that still waits
// for deletion is passed over. The caller does not own the result, and gets null when no help is
// shown.
QWidget* ShownHelpWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == QStringLiteral("Tervix ヘルプ") && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

TEST(MessagesAndHelp, ErrorReportsWithTheirExactTexts)
{
    RecordedMessageBoxes boxes;
    CommonTXModule::ReportError(13, QStringLiteral("型が一致しません。"));
    // The out-of-memory code has a text of its own: neither the number nor the description passed
    // here appears in it.
    CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QStringLiteral("メモリが不足しています。"));
    // The brief form quotes the number and description as they are, even with the memory text, and
    // does not ask the user to close the screen.
    CommonTXModule::ReportErrorBrief(7, QStringLiteral("メモリが不足しています。"));
    CommonTXModule::ReportErrorBrief(-5, QStringLiteral("x"));
    // Stops here on a wrong count, since the indexing below would read past the end.
    ASSERT_EQ(boxes.boxes.size(), 4u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("エラーが発生しました。\r\n速やかに「キャンセル」をクリックして、グラフ設定画面を閉じてください。\r\n\r\n"
                                                  "内容： ( No. 13 ) 型が一致しません。"));
    EXPECT_TRUE(boxes.boxes[1].text.startsWith(QStringLiteral("（ 警告 !! ）\r\n\r\nメモリ不足のため")));
    EXPECT_TRUE(boxes.boxes[1].text.endsWith(QStringLiteral("コンピュータおよびプログラムを再起動することを推奨します。")));
    EXPECT_FALSE(boxes.boxes[1].text.contains(QStringLiteral("内容")));
    EXPECT_EQ(boxes.boxes[2].text, QStringLiteral("エラーが発生しました。\r\n\r\n内容： ( No. 7 ) メモリが不足しています。"));
    EXPECT_TRUE(boxes.boxes[3].text.endsWith(QStringLiteral("( No. -5 ) x")));
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
}

TEST(MessagesAndHelp, AWorkbookErrorOffersItsHelpDocumentOnlyWhenOpeningFailed)
{
    RecordedMessageBoxes boxes;
    RecordedUrls opened;
    ResourceFolder::SetPath(QStringLiteral("/opt/tervix-res"));

    // Code 0 gives the plain message with only an OK button, so no answer is needed; -1 adds the
    // question whether to open the instructions.
    ErrorMessages::ReportExcelError(0, QStringLiteral("書き込めません。"));
    EXPECT_EQ(boxes.boxes.back().text, QStringLiteral("Excelファイルをオープンできませんでした。\r書き込めません。"));
    EXPECT_EQ(boxes.boxes.back().buttons, QMessageBox::Ok);

    boxes.answer = QMessageBox::No;
    ErrorMessages::ReportExcelError(-1, QStringLiteral("見つかりません。"));
    EXPECT_EQ(boxes.boxes.back().text,
              QStringLiteral("Excelファイルをオープンできませんでした。\r見つかりません。\r\r対処方法の説明を開きますか？"));
    EXPECT_EQ(boxes.boxes.back().icon, MessageBoxes::Icon::Critical);
    EXPECT_TRUE(opened.urls.empty());

    // A document that is not there is named instead of nothing happening.
    boxes.answer = QMessageBox::Yes;
    ErrorMessages::ReportExcelError(-1, QStringLiteral("見つかりません。"));
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_EQ(boxes.boxes.back().text, QStringLiteral("ファイル 「/opt/tervix-res/Manual/HelpExcel.pdf」 が見つかりません。"));
    EXPECT_EQ(boxes.boxes.back().icon, MessageBoxes::Icon::Warning);

    QTemporaryDir resources;
    ASSERT_TRUE(QDir().mkpath(resources.filePath(QStringLiteral("Manual"))));
    // An empty file is enough, because the document only has to exist for its address to be passed
    // on.
    QFile document(resources.filePath(QStringLiteral("Manual/HelpExcel.pdf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    ResourceFolder::SetPath(resources.path());
    // Counted before the call, so that a "not found" message after the question would show up as a
    // second new box.
    const size_t shown = boxes.boxes.size();
    ErrorMessages::ReportExcelError(-1, QStringLiteral("見つかりません。"));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(resources.filePath(QStringLiteral("Manual/HelpExcel.pdf"))));
    EXPECT_EQ(boxes.boxes.size(), shown + 1) << "only the question";
    // An empty path brings the default folder back, which the help tests below depend on.
    ResourceFolder::SetPath({});
}

// Support addresses are settings a user can edit: only web pages open.
TEST(MessagesAndHelp, OnlyWebAddressesAreOpenedAsLinks)
{
    struct Case {
        const char* target;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.example.jp/support/", true},
        {" http://example.jp/info ", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"www.example.jp", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts the count at zero, so an address opened by one case
        // cannot hide a failure in the next.
        RecordedUrls recorded;
        HtmlHelpModule::OpenLink(nullptr, QString::fromUtf8(c.target));
        EXPECT_EQ(recorded.urls.size(), c.opened ? 1u : 0u) << c.target;
    }
}

// The separator stays with the folder, and a drive colon counts as one: "C:a.pdf" gives "C:" and
// "a.pdf".
TEST(MessagesAndHelp, SplitPathAtTheLastSeparator)
{
    const struct {
        const char* path;
        const char* folder;
        const char* file;
    } cases[] = {
        {"C:\\Tools\\a.pdf", "C:\\Tools\\", "a.pdf"}, {"C:a.pdf", "C:", "a.pdf"}, {"a.pdf", "", "a.pdf"},
        {"C:\\Tools\\", "C:\\Tools\\", ""},            {"/usr/share/a.pdf", "/usr/share/", "a.pdf"},
    };
    for (const auto& c : cases) {
        // Both results start with a wrong text, so a part that should be empty but is left
        // untouched is noticed.
        QString folder = QStringLiteral("old");
        QString file = QStringLiteral("old");
        HtmlHelpModule::SplitPath(QString::fromLatin1(c.path), folder, file);
        EXPECT_EQ(folder, QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(file, QString::fromLatin1(c.file)) << c.path;
    }
}

TEST(MessagesAndHelp, HelpOpensAtItsTopicAndClosesWithTheWindows)
{
    HtmlHelpModule::CloseAllHelp(); // nothing open: nothing happens
    const QString helpFile = ResourceFolder::Path() + QStringLiteral("/help/Tervixhelp.html");
    ASSERT_TRUE(QFile::exists(helpFile)) << helpFile.toStdString();
    QFile file(helpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // Every topic a window of the program asks for has its place in the pages.
    for (int topic : {11021, 20100, 20200, 20203, 20800, 30206, 30604, 40218, 40221, 50104, 60303, 70300, 90600, 99900})
        EXPECT_TRUE(page.contains(QStringLiteral("<a name=\"%1\">").arg(topic))) << topic;

    HtmlHelpModule::ShowHelpContext(nullptr, helpFile, 20800);
    // Becomes null by itself if closing deletes the window, so the last check can accept either a
    // deleted or a hidden window.
    QPointer<QWidget> window;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == QStringLiteral("Tervix ヘルプ") && top->isVisible())
            window = top;
    ASSERT_NE(window, nullptr);
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("現場管理")));
    window->grab().save(QDir::currentPath() + QStringLiteral("/HelpWindow.png"));

    // A missing page is reported inside the window that is already open: the same browser is read
    // again.
    HtmlHelpModule::ShowHelpContext(nullptr, QStringLiteral("/no/such/help.html"), 1);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("が見つかりません。")));
    HtmlHelpModule::CloseAllHelp();
    QApplication::processEvents();
    EXPECT_TRUE(!window || !window->isVisible());
}

// The help opens beside its owner, but never off the screen: beside a window at
// the screen's right edge it moves left until it is wholly on the screen.
TEST(MessagesAndHelp, HelpBesideItsOwnerStaysOnTheScreen)
{
    HtmlHelpModule::CloseAllHelp();
    // No event loop runs between these tests, so deferred deletions are carried out here;
    // otherwise an old help window could live on into this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // Leaves no room on the right. On a screen from 0 to 1919 the owner covers 1619 to 1918, so a
    // help window placed beside it would run off the edge.
    owner.setGeometry(screen.right() - 300, screen.top() + 40, 300, 200);
    owner.show();
    HtmlHelpModule::ShowHelpContext(&owner, ShippedHelp(), 20100);
    QPointer<QWidget> help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    // The frame geometry includes title bar and borders, so these must fit on the screen too.
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << help->frameGeometry().x() << "," << help->frameGeometry().y() << " " << help->frameGeometry().width();
    HtmlHelpModule::CloseAllHelp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A modal dialog does not block the help: opened from the dialog or before it,
// the help takes the user's clicks while the dialog stays open.
TEST(MessagesAndHelp, HelpStaysUsableWhileAModalDialogIsOpen)
{
    for (const bool helpFirst : {false, true}) {
        SCOPED_TRACE(helpFirst ? "help opened before the dialog" : "help opened from the dialog");
        HtmlHelpModule::CloseAllHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (helpFirst)
            HtmlHelpModule::ShowHelpContext(nullptr, ShippedHelp(), 20100);
        QDialog dialog;
        dialog.resize(200, 100);
        bool reached = false;
        // Runs once exec() has shown the dialog and started its loop, so the help is tried while
        // the dialog really blocks other windows. Capturing by reference works because exec() does
        // not return before accept().
        QTimer::singleShot(0, &dialog, [&] {
            if (!helpFirst)
                HtmlHelpModule::ShowHelpContext(nullptr, ShippedHelp(), 20100);
            // Without a help window "reached" stays false and the check after exec() fails,
            // instead of a null pointer being used here.
            if (QWidget* help = ShownHelpWindow())
                reached = ClickReaches(*help->findChild<QTextBrowser*>()->viewport());
            EXPECT_TRUE(dialog.isVisible());
            // Ends exec(); without it the test would hang.
            dialog.accept();
        });
        dialog.exec();
        EXPECT_TRUE(reached);
    }
    HtmlHelpModule::CloseAllHelp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

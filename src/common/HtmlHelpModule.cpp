#include "common/HtmlHelpModule.h"

#include "common/ResourceFolder.h"
#include "common/WindowPlacement.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace HtmlHelpModule {

namespace {

// The help window: a browser over the help file, kept while it is open.
class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Tervix ヘルプ"));
        browser_ = new QTextBrowser(this);
        browser_->setOpenExternalLinks(false);
        browser_->setOpenLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(640, 560);
    }

    void Show(const QString& helpFile, int32_t topic)
    {
        if (QFileInfo(helpFile).isFile()) {
            const QUrl source = QUrl::fromLocalFile(helpFile);
            if (browser_->source() != source)
                browser_->setSource(source);
            browser_->scrollToAnchor(QString::number(topic));
        } else {
            browser_->setHtml(QStringLiteral("<p>ヘルプファイル &lt; %1 &gt; が見つかりません。</p>").arg(helpFile.toHtmlEscaped()));
        }
        show();
        raise();
        activateWindow();
    }

    QTextBrowser* Browser() const { return browser_; }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            StayUsableOverModalWindow();
        return QWidget::event(event);
    }

private:
    // Help is read while a dialog asks for something, so a modal window must
    // not block it: tied to the modal window as its transient child, the help
    // takes input and closes while the dialog stays open. Every later modal
    // window blocks it again, and it ties itself to that one in turn.
    void StayUsableOverModalWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this || !modal->windowHandle())
            return;
        QWindow* own = windowHandle();
        if (own && own->transientParent() != modal->windowHandle())
            own->setTransientParent(modal->windowHandle());
    }

    QTextBrowser* browser_;
};

QPointer<HelpWindow>& OpenWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

QString HelpFilePath()
{
    return ResourceFolder::Path() + QStringLiteral("/help/Tervixhelp.html");
}

void ShowHelpContext(QWidget* owner, const QString& helpFile, int32_t topic)
{
    QPointer<HelpWindow>& window = OpenWindow();
    if (!window)
        window = new HelpWindow;
    // A help window stays a window of its own, beside its owner and on the
    // screen; once shown, its frame is known and counts too.
    const bool placing = owner && !window->isVisible();
    if (placing)
        WindowPlacement::MoveWindow(*window, owner->frameGeometry().topRight());
    window->Show(helpFile, topic);
    if (placing)
        WindowPlacement::MoveWindow(*window, window->frameGeometry().topLeft());
}

void CloseAllHelp()
{
    if (QPointer<HelpWindow>& window = OpenWindow())
        window->close();
}

int32_t OpenLink(QWidget* /*owner*/, const QString& target)
{
    // The addresses come from settings a user can edit: only a web page is
    // opened, never a local file or a program.
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (OpenUrl && url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty())
        OpenUrl(url);
    return 0;
}

void OpenDocument(const QString& path)
{
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        // Said, so that a click on a document that is not there is not silent.
        MessageBoxes::Show(QApplication::activeWindow(), QStringLiteral("ファイル 「") + path +
                                                             QStringLiteral("」 が見つかりません。"),
                           MessageBoxes::Icon::Warning);
        return;
    }
    if (OpenUrl)
        OpenUrl(QUrl::fromLocalFile(path));
}

void SplitPath(const QString& path, QString& folder, QString& fileName)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) {
            folder = path.left(i + 1);
            fileName = path.mid(i + 1);
            return;
        }
    }
    folder.clear();
    fileName = path;
}

} // namespace HtmlHelpModule

#include "common/HtmlHelpModule.h"

#include "common/ResourceFolder.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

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

private:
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
    // A help window stays a window of its own, beside its owner.
    if (owner && !window->isVisible())
        window->move(owner->frameGeometry().topRight());
    window->Show(helpFile, topic);
}

void CloseAllHelp()
{
    if (QPointer<HelpWindow>& window = OpenWindow())
        window->close();
}

int32_t OpenLink(QWidget* /*owner*/, const QString& target)
{
    if (OpenUrl) {
        const QUrl url = QUrl::fromUserInput(target);
        if (url.isValid())
            OpenUrl(url);
    }
    return 0;
}

void OpenDocument(const QString& path)
{
    if (OpenUrl && !path.isEmpty())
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

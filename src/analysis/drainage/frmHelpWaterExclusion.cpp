// The explanation pages of the drainage-works judgement in a window of their own.
#include "analysis/drainage/frmHelpWaterExclusion.h"

#include "common/ResourceFolder.h"
#include "common/forms/NamedButton.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <array>

namespace {

// Lengths in twips; the screen has 15 to a pixel.
constexpr int HelpPx(int twips)
{
    // Integer division drops the fraction of a pixel: CloseLeft, 8510 twips, becomes 567 and not
    // 567.33.
    return twips / 15;
}

struct HelpPage {
    const char16_t* title;
    int browserHeight;
    int closeTop;
    int windowHeight;
};

// A row's position is its page code, so reordering the rows changes which page a caller opens.
// Fewer rows than PageCount would still compile and leave a null title at the end.
constexpr std::array<HelpPage, frmHelpWaterExclusion::PageCount> HelpPages{{
    {u"変動量について", 3555, 3790, 4995},
    {u"観測期間について", 5050, 5300, 6500},
    {u"KS検定とは", 6165, 6435, 7635},
    {u"有意水準について", 7395, 7590, 8805},
}};

constexpr int BrowserLeft = 120;
constexpr int BrowserTop = 90;
constexpr int BrowserWidth = 9615;
constexpr int CloseLeft = 8510;
constexpr int CloseWidth = 1215;
constexpr int CloseHeight = 375;
constexpr int WindowWidth = 9990;
// The window heights include the caption and borders of the window frame.
constexpr int FrameHeight = 480;
constexpr int FrameWidth = 120;

} // namespace

frmHelpWaterExclusion::frmHelpWaterExclusion(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelpWaterExclusion"));
    // The dialog is the browser's Qt parent and deletes it, which is why the destructor has
    // nothing to do for it.
    wbrDetailInfo = new QTextBrowser(this);
    wbrDetailInfo->setObjectName(QStringLiteral("wbrDetailInfo"));
    cmdPreviousForm = FormModule::NamedButton(this, QStringLiteral("閉じる"), "cmdPreviousForm");
    // The close button is the window's cancel button: Esc presses it too.
    connect(cmdPreviousForm, &QPushButton::clicked, this, &QDialog::reject);
}

frmHelpWaterExclusion::~frmHelpWaterExclusion() = default;

QString frmHelpWaterExclusion::PageTitle(int32_t helpClass)
{
    if (helpClass < 0 || helpClass >= PageCount)
        return QString();
    return QString::fromUtf16(HelpPages[size_t(helpClass)].title);
}

QString frmHelpWaterExclusion::PagePath(int32_t helpClass)
{
    const QString title = PageTitle(helpClass);
    if (title.isEmpty())
        return QString();
    // The title doubles as the file name, so code 2 leads to /HtmlHelp/KS検定とは.htm under the
    // resource folder; changing a title in HelpPages also changes the file looked for.
    return ResourceFolder::Path() + QStringLiteral("/HtmlHelp/") + title + QStringLiteral(".htm");
}

void frmHelpWaterExclusion::FSUBShowHelp(int32_t prmvenmHelpClass, QWidget* prmorParentForm)
{
    if (prmvenmHelpClass < 0 || prmvenmHelpClass >= PageCount)
        return;
    const HelpPage& page = HelpPages[size_t(prmvenmHelpClass)];
    setWindowTitle(QString::fromUtf16(page.title));
    wbrDetailInfo->setGeometry(HelpPx(BrowserLeft), HelpPx(BrowserTop), HelpPx(BrowserWidth),
                               HelpPx(page.browserHeight));
    cmdPreviousForm->setGeometry(HelpPx(CloseLeft), HelpPx(page.closeTop), HelpPx(CloseWidth), HelpPx(CloseHeight));
    // setFixedSize counts the area inside the window frame, so the frame's share comes off first:
    // page 0 gets (9990 - 120) / 15 = 658 by (4995 - 480) / 15 = 301 pixels.
    setFixedSize(HelpPx(WindowWidth - FrameWidth), HelpPx(page.windowHeight - FrameHeight));

    const QString path = PagePath(prmvenmHelpClass);
    // Checked before the window is reparented or shown, so a missing page leaves just the message
    // on screen.
    if (!QFileInfo(path).isFile()) {
        MessageBoxes::Show(prmorParentForm, QStringLiteral("Helpを表示できません。"), MessageBoxes::Icon::Warning);
        return;
    }
    wbrDetailInfo->setSource(QUrl::fromLocalFile(path));
    // Passing the present window flags keeps the dialog a window of its own; setParent with the
    // parent alone would clear them and embed it in the form. The new parent also takes over
    // ownership.
    if (prmorParentForm && prmorParentForm != parentWidget())
        setParent(prmorParentForm, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    // Blocks until the dialog is closed, so the caller resumes after that.
    exec();
}

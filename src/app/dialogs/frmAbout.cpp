/*
 * Builds a modal version box in its constructor: a picture beside the title, description, version
 * and notice, with two buttons in a row below. VersionCaption composes the version line from the
 * program's version text and its comments. OK closes the dialog through accept, while the Readme
 * button opens a document and leaves the dialog open.
 */
#include "app/dialogs/frmAbout.h"

#include "app/startup/DlgSplash.h"
#include "common/HtmlHelpModule.h"
#include "common/ResourceFolder.h"
#include "site/ProgramVersion.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The start-up picture at half its size.
constexpr int PictureWidth = DlgSplash::PictureWidth / 2;
constexpr int PictureHeight = DlgSplash::PictureHeight / 2;
constexpr int TextWidth = 330;

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
    , lblVersion(new QLabel(this))
    , lblDisclaimer(new QLabel(this))
    , CommandReadme(new QPushButton(QStringLiteral("Readme.txt 表示"), this))
    , cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("バージョン情報 "));
    setModal(true);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    CommandReadme->setObjectName(QStringLiteral("CommandReadme"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    // Keeping the proportions can leave the pixmap short of the asked size in one direction; the
    // label's fixed size keeps the layout the same either way.
    picture->setPixmap(DlgSplash::Image1().scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
    picture->setFixedSize(PictureWidth, PictureHeight);

    auto* lblTitle = new QLabel(QStringLiteral("Tervix Version7"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // Scaled from the label's own font, so the title grows with the general text size: 10 points
    // become 16.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    auto* lblDescription = new QLabel(QStringLiteral("地すべり観測データ管理システム"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));

    lblVersion->setText(VersionCaption(QString::fromUtf8(MainModule::ProgramVersionComments)));
    lblDisclaimer->setText(QStringLiteral(
        "本プログラムの使用により生じた損害について、作成者は一切の責任を負いません。"
        "計測結果の評価と対策の判断は、現地の状況と合わせて技術者が行ってください。"));
    lblDisclaimer->setWordWrap(true);
    // Wrapped text has no natural width; this one decides where the lines break and so how high
    // the notice gets.
    lblDisclaimer->setFixedWidth(TextWidth);
    lblDisclaimer->setFrameShape(QFrame::StyledPanel);
    lblDisclaimer->setMargin(6);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblDescription);
    text->addSpacing(8);
    text->addWidget(lblVersion);
    text->addStretch(1);
    text->addWidget(lblDisclaimer);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandReadme);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint: the user cannot resize it, and it follows the
    // labels' text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Without this, Readme would become the default button on taking the focus; now Enter still
    // presses OK there.
    CommandReadme->setAutoDefault(false);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(CommandReadme, &QPushButton::clicked, this, &frmAbout::CommandReadmeClick);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmAbout::VersionCaption(const QString& comments)
{
    // Trimmed first, so that spaces alone count as blank: a version text V with " beta " gives "V
    // (beta)", with "  " just "V".
    const QString trimmed = comments.trimmed();
    const QString version = MainModule::GetVersionText();
    return trimmed.isEmpty() ? version : version + QStringLiteral(" (") + trimmed + QLatin1Char(')');
}

void frmAbout::CommandReadmeClick()
{
    HtmlHelpModule::OpenDocument(ResourceFolder::Path() + QStringLiteral("/Readme.txt"));
}

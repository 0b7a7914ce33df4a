#include "app/dialogs/frmPicture.h"

#include "common/forms/TwipsScale.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The band under the picture is 40 pixels high at least; the button sits on it
// 8 pixels from the right and 100 twips from the bottom.
constexpr int BandHeightPixels = 40;
constexpr int ButtonRightPixels = 8;
constexpr int32_t ButtonBottomTwips = 100;
constexpr int32_t BelowPictureTwips = 400;

} // namespace

frmPicture::frmPicture(QWidget* parent)
    : QDialog(parent)
    , Picture1(new QLabel(this))
    , ShapeBottom(new QWidget(this))
    , OKButton(new QPushButton(QStringLiteral("閉じる"), ShapeBottom))
{
    setWindowTitle(QStringLiteral("説明図"));
    setModal(true);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ShapeBottom->setObjectName(QStringLiteral("ShapeBottom"));
    OKButton->setObjectName(QStringLiteral("OKButton"));

    // A window made smaller than its picture cuts the picture off, never the band.
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ShapeBottom->setAutoFillBackground(true);
    ShapeBottom->setBackgroundRole(QPalette::Window);

    const double dpiY = logicalDpiY();
    const int margin = TwipsScale::ToPixels(PictureMarginTwips, logicalDpiX());
    const int buttonBottom = TwipsScale::ToPixels(ButtonBottomTwips, dpiY);
    auto* band = new QHBoxLayout(ShapeBottom);
    band->setContentsMargins(0, 0, ButtonRightPixels, buttonBottom);
    band->addStretch(1);
    band->addWidget(OKButton, 0, Qt::AlignBottom);
    ShapeBottom->setFixedHeight(std::max(BandHeightPixels, OKButton->sizeHint().height() + 2 * buttonBottom));

    // The band runs the whole width. The picture's box reaches the right edge,
    // so a pixel lost in rounding the margins never cuts the picture.
    auto* pictureArea = new QVBoxLayout;
    pictureArea->setContentsMargins(margin, margin, 0, 0);
    pictureArea->addWidget(Picture1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(pictureArea, 1);
    layout->addWidget(ShapeBottom);

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmPicture::SetupPicture(const QString& pictureFile, const QString& caption)
{
    QPixmap picture;
    if (pictureFile.isEmpty() || !picture.load(pictureFile))
        return false;
    setWindowTitle(caption);
    Picture1->setPixmap(picture);

    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const QSize pictureTwips(TwipsScale::FromPixels(picture.width(), dpiX),
                             TwipsScale::FromPixels(picture.height(), dpiY));
    const QSize client = ClientSizeTwips(pictureTwips, TwipsScale::FromPixels(OKButton->sizeHint().height(), dpiY));
    // Qt sizes the inside of a window; its frame comes on top as the system draws it.
    resize(TwipsScale::ToPixels(client.width(), dpiX), TwipsScale::ToPixels(client.height(), dpiY));
    return true;
}

QSize frmPicture::ClientSizeTwips(QSize pictureTwips, int32_t okButtonHeightTwips)
{
    return {pictureTwips.width() + 2 * PictureMarginTwips,
            pictureTwips.height() + BelowPictureTwips + okButtonHeightTwips};
}

void frmPicture::ShowModal(const QString& pictureFile, const QString& caption)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    frmPicture form(owner);
    if (!form.SetupPicture(pictureFile, caption)) {
        MessageBoxes::Show(owner, QStringLiteral("説明図を表示できません。\n") + pictureFile,
                           MessageBoxes::Icon::Warning);
        return;
    }
    form.exec();
}

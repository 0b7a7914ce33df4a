#include "mapviewer/panes/CPaneInfoDlg.h"

#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/panes/PaneDialogUnits.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

const std::array<const char16_t*, CPaneInfoDlg::ListedKindCount> InfoBarKinds{
    u"標準地図", u"淡色地図", u"白地図", u"航空写真", u"シームレス地質図"};

// Keeps a control inside the bar's height: a tall font would otherwise push it below the bar.
QRect InfoBarFit(int x, int y, int width, int height)
{
    height = std::min(height, CPaneInfoDlg::InitialHeight);
    return {x, std::clamp(y, 0, CPaneInfoDlg::InitialHeight - height), width, height};
}

} // namespace

CPaneInfoDlg::CPaneInfoDlg(bool showChooser, PaneSendMessage send, QWidget* parent)
    : QWidget(parent), send_(std::move(send)), showChooser_(showChooser)
{
    setObjectName(QStringLiteral("CPaneInfoDlg"));
    // The bar was designed in an 8-point font, and keeps its height in the frame.
    QFont designed = font();
    designed.setPointSize(8);
    setFont(designed);
    setMinimumHeight(InitialHeight);
    // The frame writes the site name here once the plan is open.
    siteLabel_ = new QLabel(this);
    siteLabel_->setObjectName(QStringLiteral("label%1").arg(int(SiteLabel)));
    kindLabel_ = new QLabel(QStringLiteral("背景地図："), this);
    kindLabel_->setObjectName(QStringLiteral("label%1").arg(int(KindLabel)));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("list%1").arg(int(KindList)));
    for (const char16_t* kind : InfoBarKinds)
        list_->addItem(QString::fromUtf16(kind));
    list_->setCurrentIndex(-1);
    // Only the user's choice tells the frame; the frame's own marking does not come back to it.
    connect(list_, &QComboBox::activated, this, [this](int index) {
        if (send_)
            send_(FrameMessage::BackgroundKindChosen, index);
        // The keys go back to the map.
        if (window() != this)
            window()->setFocus(Qt::OtherFocusReason);
    });
    for (QLabel** hidden : {&hiddenLeft_, &hiddenRight_}) {
        *hidden = new QLabel(QStringLiteral("スタティック"), this);
        (*hidden)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*hidden)->hide();
    }
    hiddenLeft_->setObjectName(QStringLiteral("label%1").arg(int(HiddenLeft)));
    hiddenRight_->setObjectName(QStringLiteral("label%1").arg(int(HiddenRight)));
    SetShowChooser(showChooser_);
    help_ = new CExpButton(this);
    help_->setObjectName(QStringLiteral("button%1").arg(int(MouseHelp)));
    help_->setFocusPolicy(Qt::NoFocus);
    help_->setToolTip(QStringLiteral("マウスの使い方"));
    help_->look = 7;
    help_->toggle = false;
    help_->useDisabledBitmap = false;
    help_->normalBitmap = MouseHelpBitmap(false);
    help_->pressedBitmap = MouseHelpBitmap(true);
    connect(help_, &QPushButton::clicked, this, [this] {
        if (send_)
            send_(FrameMessage::MouseUseHelp, 0);
    });
    LayOut();
    resize(InitialWidth, InitialHeight);
}

CPaneInfoDlg::~CPaneInfoDlg() = default;

QLabel* CPaneInfoDlg::Hidden(int control) const
{
    return control == HiddenLeft ? hiddenLeft_ : control == HiddenRight ? hiddenRight_ : nullptr;
}

void CPaneInfoDlg::SetShowChooser(bool showChooser)
{
    showChooser_ = showChooser;
    kindLabel_->setVisible(showChooser_);
    list_->setVisible(showChooser_);
}

void CPaneInfoDlg::SelectKind(int kind)
{
    if (!showChooser_)
        return;
    list_->setCurrentIndex(kind >= 0 && kind < ListedKindCount ? kind : -1);
}

void CPaneInfoDlg::SetSiteLabel(const QString& text) { siteLabel_->setText(text); }

void CPaneInfoDlg::LayOut()
{
    const QFontMetrics metrics = fontMetrics();
    const PaneDialogUnits units(metrics);
    const int line = metrics.height();
    siteLabel_->setGeometry(InfoBarFit(units.X(7), units.Y(5), units.X(218), std::max(units.Y(10), line)));
    // Texts the font makes wider than their place keep their whole width.
    const int labelWidth = std::max(units.X(37), metrics.horizontalAdvance(kindLabel_->text()) + 2);
    kindLabel_->setGeometry(InfoBarFit(units.X(231), units.Y(5), labelWidth, std::max(units.Y(8), line)));
    const int listWidth = std::max(units.X(87), list_->sizeHint().width());
    list_->setGeometry(InfoBarFit(units.X(271), units.Y(3), listWidth, list_->sizeHint().height()));
    hiddenLeft_->setGeometry(InfoBarFit(units.X(373), units.Y(7), units.X(60), units.Y(13)));
    hiddenRight_->setGeometry(InfoBarFit(units.X(435), units.Y(7), units.X(60), units.Y(13)));
    const int bitmapSide = help_->normalBitmap.height();
    help_->setGeometry(InfoBarFit(units.X(523), units.Y(3), std::max(units.X(16), bitmapSide + 4),
                                  std::max(units.Y(15), bitmapSide + 2)));
    AlignRight();
}

void CPaneInfoDlg::AlignRight()
{
    if (!help_)
        return;
    // Hidden or not, the three keep to the right edge, each with its own size and height.
    const int w = width();
    const int bw = help_->width();
    const int cw = list_->width();
    const int lw = kindLabel_->width();
    help_->move(w - bw - 7, help_->y());
    list_->move(w - bw - cw - 16, list_->y());
    kindLabel_->move(w - bw - cw - lw - 20, kindLabel_->y());
}

void CPaneInfoDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AlignRight();
}

QImage CPaneInfoDlg::MouseHelpBitmap(bool pressed)
{
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(pressed ? QColor(192, 192, 192) : QColor(240, 240, 240));
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed, the picture sinks a pixel right and down.
    if (pressed)
        painter.translate(1, 1);
    // The cable.
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.drawLine(QPointF(6.5, 1), QPointF(6.5, 5));
    // The body of the mouse and the line between its buttons.
    QPainterPath body;
    body.addRoundedRect(QRectF(2.5, 5.5, 8, 12), 4, 4);
    painter.setBrush(Qt::white);
    painter.drawPath(body);
    painter.drawLine(QPointF(2.5, 10.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(6.5, 5.5), QPointF(6.5, 10.5));
    // The red question mark beside it.
    QFont mark = painter.font();
    mark.setPixelSize(12);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(QColor(220, 0, 0));
    painter.drawText(QRectF(10, 3, 10, 15), Qt::AlignCenter, QStringLiteral("?"));
    return bitmap;
}

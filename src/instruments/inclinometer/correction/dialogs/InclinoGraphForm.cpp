#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"

#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The window is laid out in twips of a 96-dpi screen.
constexpr int GraphFormTwipsPerPixel = 15;

QRect GraphFormPlace(int left, int top, int width, int height)
{
    return {left / GraphFormTwipsPerPixel, top / GraphFormTwipsPerPixel, width / GraphFormTwipsPerPixel,
            height / GraphFormTwipsPerPixel};
}

} // namespace

InclinoGraphForm::InclinoGraphForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InclinoGraphForm"));
    setWindowTitle(QStringLiteral("累積変位グラフ"));
    setSizeGripEnabled(true);
    resize(13245 / GraphFormTwipsPerPixel, 9495 / GraphFormTwipsPerPixel);

    GraphPicbox = new HoseiPictureBox(this);
    GraphPicbox->setObjectName(QStringLiteral("GraphPicbox"));
    GraphPicbox->setGeometry(GraphFormPlace(90, 120, 13035, 8715));
    GraphPicbox->setFocusPolicy(Qt::StrongFocus);
    GraphPicbox->installEventFilter(this);

    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(GraphFormPlace(12060, 9000, 1035, 375));
    CloseButton->setDefault(true);
    CloseButton->setAutoDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    HintLabel = new QLabel(QStringLiteral("グラフ部分をクリックすると画面が閉じます。"), this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    QFont hintFont(QStringLiteral("ＭＳ Ｐゴシック"));
    hintFont.setPointSizeF(8.25);
    HintLabel->setFont(hintFont);
    QPalette hintPalette = HintLabel->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(61, 61, 61));
    HintLabel->setPalette(hintPalette);
    // Placed by its lower left corner and as wide as its text needs, so that
    // no screen font cuts it.
    const QRect hint = GraphFormPlace(90, 9210, 3030, 165);
    const QSize needed = HintLabel->sizeHint().expandedTo(hint.size());
    HintLabel->setGeometry(hint.left(), hint.bottom() + 1 - needed.height(), needed.width(), needed.height());

    setTabOrder(GraphPicbox, CloseButton);

    resizers_[0].Initialize(this, GraphPicbox, QvResizer::AnchorLeft | QvResizer::AnchorRight | QvResizer::AnchorTop
                                                   | QvResizer::AnchorBottom);
    resizers_[1].Initialize(this, CloseButton, QvResizer::AnchorRight | QvResizer::AnchorBottom);
    resizers_[2].Initialize(this, HintLabel, QvResizer::AnchorLeft | QvResizer::AnchorBottom);
}

void InclinoGraphForm::ShowForm(TaoreNejireHoseiForm& aParentForm, int32_t aSelectedRow)
{
    owner_ = &aParentForm;
    row_ = aSelectedRow;
    GraphPicboxResize();
    GraphPicbox->setFocus();
    exec();
}

void InclinoGraphForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    for (QvResizer& resizer : resizers_)
        resizer.Resize();
}

void InclinoGraphForm::keyPressEvent(QKeyEvent* event)
{
    // Only Enter, the button and the graph close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InclinoGraphForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GraphPicbox) {
        if (event->type() == QEvent::Resize) {
            // The surface already has its new size: the drawing made here is kept.
            GraphPicboxResize();
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InclinoGraphForm::GraphPicboxResize()
{
    if (owner_)
        owner_->DrawGraph(*GraphPicbox, row_);
}

#include "common/forms/QvResizer.h"

void QvResizer::Initialize(QWidget* aOwnerControl, QWidget* aMyControl, int16_t aAnchors)
{
    owner_ = aOwnerControl;
    control_ = aMyControl;
    anchors_ = aAnchors;
    if (!owner_ || !control_)
        return;
    const QRect client = owner_->rect();
    const QRect place = control_->geometry();
    rightMargin_ = client.width() - (place.x() + place.width());
    bottomMargin_ = client.height() - (place.y() + place.height());
}

void QvResizer::Resize()
{
    if (!owner_ || !control_)
        return;
    const QRect client = owner_->rect();
    QRect place = control_->geometry();

    if (anchors_ & AnchorLeft) {
        if (anchors_ & AnchorRight) {
            const int width = client.width() - place.x() - rightMargin_;
            if (width > 0)
                place.setWidth(width);
        }
    } else if (anchors_ & AnchorRight) {
        place.moveLeft(client.width() - rightMargin_ - place.width());
    }

    if (anchors_ & AnchorTop) {
        if (anchors_ & AnchorBottom) {
            const int height = client.height() - place.y() - bottomMargin_;
            if (height > 0)
                place.setHeight(height);
        }
    } else if (anchors_ & AnchorBottom) {
        place.moveTop(client.height() - bottomMargin_ - place.height());
    }

    if (place != control_->geometry())
        control_->setGeometry(place);
}

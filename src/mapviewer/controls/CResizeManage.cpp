/*
 * Resizes a dialog's child controls along with it. OnSizing turns the new size into one difference
 * from the layout size, and each control applies that difference to its registered rectangle, not
 * its current one, so repeated resizes do not add up.
 */
#include "mapviewer/controls/CResizeManage.h"

CResizeCtrl::CResizeCtrl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growX, bool growY,
                         bool eraseVacated)
    : control_(control), parent_(parent), moveX_(moveX), moveY_(moveY), growX_(growX), growY_(growY),
      eraseVacated_(eraseVacated), registered_(control ? control->geometry() : QRect())
{
}

void CResizeCtrl::Move(int dx, int dy)
{
    if (!control_)
        return;
    const QRect old = control_->geometry();
    // The clamp stops a shrinking control at nothing: registered 100 wide and growing in x, it is
    // 70 wide at dx = -30 and 0 at dx = -150.
    const QRect moved(registered_.left() + (moveX_ ? dx : 0), registered_.top() + (moveY_ ? dy : 0),
                      std::max(0, registered_.width() + (growX_ ? dx : 0)),
                      std::max(0, registered_.height() + (growY_ ? dy : 0)));
    control_->setGeometry(moved);
    // A control that shrank leaves its old place to be painted by the dialog.
    if (eraseVacated_ && parent_ && (moved.width() < old.width() || moved.height() < old.height()))
        parent_->update(old);
    else
        control_->update();
}

void CResizeManage::AddControl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growX, bool growY,
                               bool eraseVacated)
{
    // Without an earlier SetLayoutSize, the parent's size at this first registration becomes the
    // reference, and later parents do not change it.
    if (!layoutSize_.isValid() && parent)
        layoutSize_ = parent->size();
    controls_.push_back(std::make_unique<CResizeCtrl>(parent, control, moveX, moveY, growX, growY, eraseVacated));
}

void CResizeManage::OnSizing(const QSize& size)
{
    const int dx = size.width() - layoutSize_.width();
    const int dy = size.height() - layoutSize_.height();
    for (const auto& control : controls_)
        control->Move(dx, dy);
}

#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

// One child control of a resizable dialog: how it follows the dialog's size,
// from the place it had when it was registered.
class CResizeCtrl {
public:
    CResizeCtrl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growX, bool growY, bool eraseVacated);

    // Places the control by (dx, dy) from its registered rectangle; nothing
    // once the control is gone.
    void Move(int dx, int dy);

private:
    QPointer<QWidget> control_;
    QPointer<QWidget> parent_;
    bool moveX_, moveY_, growX_, growY_, eraseVacated_;
    QRect registered_;
};

// Moves and stretches the registered controls of a dialog as the dialog is
// resized, each by the change of the dialog's size since its layout.
class CResizeManage {
public:
    // The dialog's size at layout time, against which every resize is measured.
    void SetLayoutSize(const QSize& size) { layoutSize_ = size; }
    void AddControl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growX, bool growY,
                    bool eraseVacated = false);
    // The dialog has taken `size`: every control follows, in registration order.
    void OnSizing(const QSize& size);
    void RemoveAll() { controls_.clear(); }

private:
    QSize layoutSize_;
    std::vector<std::unique_ptr<CResizeCtrl>> controls_;
};

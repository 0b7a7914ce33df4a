#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

// Keeps one control anchored to the client area of its owner (the form or a
// frame on it) while the form is resized: the control keeps its distances to the
// owner's right and bottom edges, moving or stretching by its anchors. The form
// calls Resize on each of its resizers from its resize event.
class QvResizer {
public:
    enum Anchor : int16_t {
        AnchorLeft = 1,
        AnchorRight = 2,
        AnchorTop = 4,
        AnchorBottom = 8,
    };

    int16_t Anchors() const { return anchors_; }
    void SetAnchors(int16_t anchors) { anchors_ = anchors; }

    // Call once the controls have their places; records the right and bottom
    // margins of the control within the owner's client area.
    void Initialize(QWidget* aOwnerControl, QWidget* aMyControl, int16_t aAnchors);
    // Re-applies the anchors to the owner's current client area. A width or height
    // that would become 0 or less is not applied.
    void Resize();

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> control_;
    int16_t anchors_ = 0;
    int rightMargin_ = 0;
    int bottomMargin_ = 0;
};

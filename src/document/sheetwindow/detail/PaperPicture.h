/*
 * Passes the painting, size, mouse and key events of a bare widget on to the PaperForm it was made
 * with, which does the work. The widget holds no view state of its own, only a reference, so the
 * form must outlive the events delivered here.
 */
#pragma once

#include "document/sheetwindow/PaperForm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

// The drawing surface of the window: it hands its events to the window.
class PaperPicture final : public QWidget {
public:
    explicit PaperPicture(PaperForm& form) : form_(form)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        // Qt no longer clears the background, so PaintPicture has to cover the whole surface or
        // old pixels stay.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        form_.PaintPicture(painter);
    }
    void resizeEvent(QResizeEvent*) override { form_.PictureResized(); }
    void showEvent(QShowEvent*) override { form_.PictureResized(); }
    void mousePressEvent(QMouseEvent* event) override { form_.PicturePress(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { form_.PictureRelease(event); }
    void mouseMoveEvent(QMouseEvent* event) override { form_.PictureMove(event); }
    void wheelEvent(QWheelEvent* event) override { form_.PictureWheel(event); }
    bool event(QEvent* event) override
    {
        // The window's own keys win over the main window's shortcuts.
        if (event->type() == QEvent::ShortcutOverride && PaperForm::OwnsKey(*static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which then
            // arrives in keyPressEvent.
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys the form turns down go to the base class, which leaves them to the parent widget.
        if (!form_.HandleKey(event))
            QWidget::keyPressEvent(event);
    }

private:
    PaperForm& form_;
};

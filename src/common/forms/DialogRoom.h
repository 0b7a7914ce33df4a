#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QDialog;
class QScrollArea;
class QWindow;

// Every dialog opens inside the room its screen leaves for windows (the
// screen's available geometry), its frame and title bar included.
// - A message box too large for the room keeps its title, icon and buttons in
//   view, its text scrolling in a part cut to the room.
// - A dialog the user can resize, whose content can take the room's size, and
//   each of Qt's own dialogs, are cut to the room by their size alone.
// - Any other dialog whose frame is taller or wider than the room, as it is
//   shown or as its own code grows it later, has its content moved into a
//   scroll area and is cut and placed inside the room: its controls keep their
//   sizes, places, names and tab order, and the focus stays where it was. The
//   content goes back into the dialog as it hides.
// A dialog that fits is left as it is, where Qt places it over the windows
// shown as the window manager frames them now, and so is what the user makes
// of a dialog: a resize, a maximise. A dialog shown before the window manager
// framed it, its frame not yet known, is fitted again once it is.
class DialogRoom final : public QObject {
public:
    // Fits the dialogs shown while it lives.
    DialogRoom();
    ~DialogRoom() override;
    DialogRoom(const DialogRoom&) = delete;
    DialogRoom& operator=(const DialogRoom&) = delete;

    // The program's watch over its dialogs from now on, called once at start-up
    // before any dialog opens; watching twice is watching once.
    static void Watch();

    // The scroll area that holds the dialog's content, or a message box's
    // text, while it does not fit; null while it fits.
    static QScrollArea* AreaOf(const QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Framing {
        QPointer<QDialog> dialog;
        // The frame that the dialog was fitted with.
        QMargins frame;
        // Its size before the fit.
        QSize wanted;
    };

    void Opened(QWindow& window);
    void Framed(QWindow& window);
    void Hidden(QDialog& dialog);
    void FitLater(QDialog& dialog);
    // The frame that the fit took.
    QMargins Fit(QDialog& dialog, bool opening);

    // Shown and sized by their own show handling, their windows not yet mapped.
    QList<QPointer<QDialog>> showing_;
    // Fitted before their own frames were known.
    QList<Framing> framing_;
    // Grown since the event loop last turned.
    QList<QPointer<QDialog>> grown_;
    bool fitting_ = false;
};

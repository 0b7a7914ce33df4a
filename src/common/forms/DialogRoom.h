#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QScrollArea;

// Every dialog opens inside the room its screen leaves for windows (the
// screen's available geometry). A dialog whose frame is taller or wider than
// the room, as it is shown or as it grows later, has its content moved once
// into a scroll area and is cut and placed inside the room, its title bar on
// the screen: its controls keep their sizes, places, names and tab order, and
// the focus stays where it was. A dialog that fits is left as it is.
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

    // The scroll area that holds the dialog's content once it did not fit;
    // null while it has always fitted.
    static QScrollArea* AreaOf(const QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitLater(QDialog& dialog);
    void Fit(QDialog& dialog, bool opening);

    // Shown and sized by their own show handling, their windows not yet mapped.
    QList<QPointer<QDialog>> showing_;
    // Grown since the event loop last turned.
    QList<QPointer<QDialog>> grown_;
    bool fitting_ = false;
};

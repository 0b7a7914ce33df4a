#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// A cancellable message window shown over the window that started a long
// export. The export keeps working on the same thread and asks IsCancelled
// between steps; that call lets pending window events run, so the window paints
// and its cancel button works while the caller is busy.
//
// While shown it blocks input to every other window of the program, so the
// export cannot be started a second time nor its data closed under it.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    // True once the user has asked to cancel (the button, Escape or the close box).
    bool IsCancelled();
    // The text shown from now on.
    void SetMessage(const QString& text);
    QString Message() const;
    // Shows the window over the owner (centred on it; on the screen without one).
    void Show(QWidget* owner);
    // Hides the window.
    void Close();

signals:
    // The user has asked to cancel, for a caller that waits on events rather than asking.
    void CancelRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RequestCancel();

    QLabel* LabelMessage;
    QPushButton* CommandCancel;
    bool cancelled_ = false;
};

#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

// The small window that stands while pages go to the printer: where they go,
// which page is being printed, and a button that stops the printing.
class PrintProgressWindow : public QDialog {
    Q_OBJECT

public:
    PrintProgressWindow(const QString& device, const QString& port, QWidget* parent = nullptr);

    // Shows the page being printed and lets the window answer the user; false
    // once the user has asked to stop.
    bool ShowPage(int32_t page);
    bool Cancelled() const { return cancelled_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLabel* pageLine_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool cancelled_ = false;
};

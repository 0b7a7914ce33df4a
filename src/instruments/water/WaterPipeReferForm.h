#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "地下水位GL-について": a picture of how the level below ground, the pipe
// height and the value typed in the water-level window relate, for the
// window's two level options. Shown modally; "閉じる" closes it.
class WaterPipeReferForm : public QDialog {
    Q_OBJECT
public:
    explicit WaterPipeReferForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Image1;
    QPushButton* OKButton;
};

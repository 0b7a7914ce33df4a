#pragma once

#include "common/forms/QvResizer.h"

#include <QDialog>

#include <array>
#include <cstdint>

class HoseiPictureBox;
class QLabel;
class QPushButton;
class TaoreNejireHoseiForm;

// 累積変位グラフ: the correction-state graph of one survey of the correction
// dialog in a larger, resizable window. The window draws nothing itself: its
// surface goes to the dialog's DrawGraph whenever its size changes. A left
// click on the graph, 閉じる, Enter or the close box closes it; Esc does not.
class InclinoGraphForm : public QDialog {
    Q_OBJECT
public:
    explicit InclinoGraphForm(QWidget* parent = nullptr);

    // Shows the graph of the survey at `aSelectedRow` of the dialog's
    // per-survey list; returns when the window has closed.
    void ShowForm(TaoreNejireHoseiForm& aParentForm, int32_t aSelectedRow);

    HoseiPictureBox* GraphPicbox;
    QPushButton* CloseButton;
    QLabel* HintLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GraphPicboxResize();

    TaoreNejireHoseiForm* owner_ = nullptr;
    int32_t row_ = 0;
    // The graph surface, the close button and the hint, in that order.
    std::array<QvResizer, 3> resizers_;
};

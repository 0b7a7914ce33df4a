#pragma once

#include "document/CCopingFigureInfo.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class CFigure;
class QLabel;
class QPushButton;
class SpreadGrid;

// Picks, among the figures of the sheet being set up in the graph wizard, one
// that shows the same instrument as the figure being edited, so that the caller
// can copy its undrawn survey dates. The dialog only picks; it changes no
// figure. One instance per use.
class CopyUndrawListForm : public QDialog {
    Q_OBJECT
public:
    enum Result : int32_t { ResultChosen = 1, ResultCancel = 2 };
    static constexpr int32_t TierCount = 10;

    explicit CopyUndrawListForm(QWidget* parent = nullptr);

    // Shows the wizard's figures for `target` modally: ResultChosen once a
    // figure was chosen, ResultCancel after Cancel or the close box.
    int32_t ShowForm(CFigure* target);
    // The figure chosen; none until one is.
    CFigure* SelectedFigure() const { return selectedFigure_; }

private:
    enum class CellState { Unavailable, Selectable, Target };

    void FillGrid();
    void ShowCell(int32_t row, int32_t col, CellState state);
    bool IsRegisteredCell(int32_t row, int32_t col) const;
    void ChooseActiveCell();

    CFigure* target_ = nullptr;
    int32_t result_ = ResultCancel;
    std::vector<CCopingFigureInfo> entries_;
    std::array<std::array<CellState, 2>, TierCount> states_{};
    CFigure* selectedFigure_ = nullptr;

    SpreadGrid* FigSpread;
    QLabel* MessageLabel;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

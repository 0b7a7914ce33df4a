#pragma once

#include <QDialog>

#include <cstdint>

class CFigScatterSpan;
class CRegFormula;
class QPushButton;
class SpreadGrid;

// The list of the straight lines fitted to the periods of a period-split
// scatter figure: per fitted period its whole-period line and the lines of
// its years or months, each with r, b and a, in the period's colour. It
// recalculates the figure it is given (the caller gives a copy), writes
// nothing back, and can write the list as a CSV file.
class ScatterSpanFormulaForm : public QDialog {
    Q_OBJECT
public:
    explicit ScatterSpanFormulaForm(QWidget* parent = nullptr);
    ~ScatterSpanFormulaForm() override;

    // Samples and fits every period of the figure, then shows the list
    // modally; returns when it closes.
    void ShowInDirect(CFigScatterSpan& figure);

    // Grid columns.
    enum Column : int32_t { ColTitle = 1, ColTerm, ColR, ColB, ColA };

private:
    void BuildGrid();
    void FormLoad(const CFigScatterSpan& figure);
    void WriteValues(int32_t row, const CRegFormula& formula);
    void CsvButtonClick();

    CFigScatterSpan* figure_ = nullptr; // only while shown
    SpreadGrid* vaFormula = nullptr;
    QPushButton* CommandCsv = nullptr;
    QPushButton* ComClose = nullptr;
};

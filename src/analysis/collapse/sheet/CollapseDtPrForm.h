#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class CCollapseReport;
class CFigCollapse;
class FieldLeaveChecks;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "崩壊予測時間一覧表の印刷": the header texts and options of the calculation
// sheet "崩壊予測計算書" of one failure-prediction figure, printed through the
// preview or written as a workbook. The dialog owns one report builder for its
// opening; every output rebuilds the builder's pages from the figure's results
// as they stand. Nothing typed here is kept in the figure.
class CollapseDtPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    // The title the print engine builds the sheet by.
    static inline const QString SheetTitle = QStringLiteral("崩壊予測計算書");

    // Opens a new dialog on the figure, modally, and answers true once it has
    // been shown and closed; the figure is read, never changed.
    static bool ShowForm(QWidget* parent, CFigCollapse& figure);

    CollapseDtPrForm(QWidget* parent, CFigCollapse& figure);
    ~CollapseDtPrForm() override;

    // The report builder the print engine and the printed pages read.
    CCollapseReport& ReportData() { return *report_; }
    // Fills the controls from the builder.
    void Display();
    // Builds the pages and writes the workbook (the spreadsheet request calls it).
    void CreateExcel() override;

    QLineEdit* GenbaTextbox = nullptr;
    QLineEdit* KoubanTextbox = nullptr;
    QLineEdit* SokusenTextbox = nullptr;
    QLineEdit* BlockTextbox = nullptr;
    QLineEdit* HyoukouTextbox = nullptr;
    QCheckBox* IsPrintGaiyouCheckbox = nullptr;
    QCheckBox* IsUseFilterCheckbox = nullptr;
    QGroupBox* PrintOptionFrame = nullptr;
    std::array<QRadioButton*, 2> PrintOption{};
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* ExcelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* CANCELButton = nullptr;

    // Whether an output is being built: the dialog is disabled meanwhile.
    bool IsBuilding() const { return building_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The header text boxes with their byte limits in the code page.
    enum class HeaderText { Genba, Kouban, Sokusen, Block };

    // CollapseDtPrFormLayout.cpp: the controls, their places and tab order.
    void BuildControls();

    bool LeaveHeaderText(HeaderText which);
    bool LeaveHyoukou();
    QString& StoredText(HeaderText which);
    QLineEdit* Box(HeaderText which) const;
    void ShowHyoukou();
    void PrintClick();
    void ExcelClick();

    CFigCollapse& SourceFigure;
    std::unique_ptr<CCollapseReport> report_;
    FieldLeaveChecks* checks_ = nullptr;
    bool building_ = false;
};

#pragma once

#include "reports/inclinometer/InclinoRptModule.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Excel出力" of an inclinometer's 3-D view workbook: the kind of data, the
// period of survey dates and, after OK, the file name. The entry window has
// no correction data, so only the observed readings are offered here.
class InclinoExcelForm : public QDialog {
    Q_OBJECT
public:
    explicit InclinoExcelForm(int32_t index, QWidget* parent = nullptr);

    // Opens the dialog for inclinometer `index`, modally.
    static void ShowForm(QWidget* owner, int32_t index);

    // "Excelファイルの保存": the chosen file, empty when cancelled.
    static QString AskWorkbookPath(QWidget* owner);

    QRadioButton* DataTypeOption[2] = {};
    QComboBox* CmbDate1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CmbDate2 = nullptr;
    QPushButton* CmdExcel = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CmdHelp = nullptr;

    // What the last OK ended in; nothing written while none ran.
    bool Ran() const { return ran_; }
    InclinoRptModule::View3DOutcome Outcome() const { return outcome_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

    // The two lists hold a text per survey and, as the item's data, the survey's own date.
    void AddDate(const QString& text, double date);
    virtual InclinoRptModule::View3DOutcome Export(const QString& path, double start, double end, QWidget* owner);

    const int32_t index_;

private:
    void FillDateLists();
    void RunOutput();

    // While the workbook is made the dialog takes no command and cannot close.
    bool running_ = false;
    bool ran_ = false;
    InclinoRptModule::View3DOutcome outcome_ = InclinoRptModule::View3DOutcome::Failed;
};

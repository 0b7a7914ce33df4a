#pragma once

#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/ColFigure.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// The sheet settings dialog ("グラフの設定"): name, figure rows, drawing period,
// paper, grid and graph frame of one graph sheet, edited on copies that the
// caller hands in and takes back only after OK. The caller sets the public
// members, shows the dialog modally, then reads `ret` and the members.
class TempWizardForm : public QDialog {
    Q_OBJECT
public:
    explicit TempWizardForm(QWidget* parent = nullptr);
    ~TempWizardForm() override;

    // ---- What the caller hands in and reads back ----
    std::unique_ptr<CGraphInfo> GraphInfo;
    std::unique_ptr<CPaperInfo> PaperInfo;
    ColFigure LstFigure;
    // Carried unchanged so that a template registered from the dialog holds them.
    ColFigure LstText;
    ColFigure LstQuote;
    ColFigure LstDimension;
    ColFigure lstbar;
    // In: the sheet's name; out: the accepted name.
    QString GraphName;
    // The period follows the figures' data ("自動で更新").
    bool bAutoFinish = false;
    // 0 a sheet that was just made, 1 a sheet of the site.
    int16_t showmode = 0;
    // -1 after OK, 0 otherwise.
    int32_t ret = 0;

    // Shows the stored lengths, refreshes the labels and the period.
    void HyjSet();
    // The total height of the figure rows; red and bold above the usable height.
    void TotalTakasa();
    // The usable height (paper height less top and bottom margins), then the total.
    void Drawhight();
    // Shows the period in the four period boxes and sets CurrentGraphPeriod.
    void DrawDate();
    // Grid row 1 to 10 (top down) to its stage, 11 - row; 0 for other rows.
    static int16_t RowtoDan(int32_t row);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Dialog frame, paper and grid, commit and buttons (TempWizardForm.cpp) ----
    void BuildLayout();
    void Form_Load();
    void ShowPaperSize();
    void ApplyGridSwitch();
    void SelectTab(int index);
    void FitToPaper();
    void CommitEntries();
    void RecalcAutoScales();
    void OkClicked();
    void CancelClicked();
    void HelpClicked();
    void RegisterTemplateClicked();
    // Warns, shows tab 1 and moves the focus to `focus` when it is enabled.
    void RefuseOnTab1(const QString& message, QWidget* focus);

    QTabWidget* TabStrip1 = nullptr;
    QWidget* Picture1_0 = nullptr;
    QWidget* Picture1_1 = nullptr;
    QLineEdit* Text15 = nullptr;
    QComboBox* cmbPapSize = nullptr;
    QLineEdit* txtPapWidth = nullptr;
    QLineEdit* txtPapHeight = nullptr;
    QRadioButton* optOrientation1 = nullptr;
    QRadioButton* optOrientation2 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QComboBox* ExCombo2 = nullptr;
    QLineEdit* txtHogOrgX = nullptr;
    QLineEdit* txtHogOrgY = nullptr;
    QLineEdit* txtHogWidth = nullptr;
    QLineEdit* txtHogHeight = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* ComHelp = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QString OpeningName;
    QString AcceptedName;
    bool loaded_ = false;

    // ---- Input fields: focus, keys and the checks on leaving (TempWizardFormFields.cpp) ----
    // Installs the focus and key handling on the twenty text boxes and sets the tab order.
    void SetUpInputFields();
    void BoxGotFocus(QLineEdit* box);
    // True when the key was consumed (Up, Down, Enter move the focus).
    bool BoxKeyDown(QLineEdit* box, int key);
    void BoxLostFocus(QLineEdit* box);
    void LengthBoxLostFocus(QLineEdit* box);
    void NameBoxLostFocus();
    void PeriodBoxLostFocus(QLineEdit* box);

    // ---- Figure rows (TempWizardFormRows.cpp) ----
    // The frame "作図項目": grid, buttons and the two height labels.
    QWidget* BuildFigureRowsFrame();
    void FillFigureGrid();
    void EditRowFigureDirect(int32_t column, int32_t row);
    void AddRowClicked();
    void ChangeRowClicked();
    void DeleteRowClicked();
    void MoveRowUpClicked();
    void MoveRowDownClicked();
    void GridDoubleClicked(int32_t column, int32_t row);
    // The active row of the grid, 1 to 10.
    int32_t ActiveRow() const;
    void SetActiveRow(int32_t row);

    QTableWidget* vaSpread1 = nullptr;
    QPushButton* CommandItemAdd = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* CommandItemChange = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label34 = nullptr;

    // ---- Drawing period (TempWizardFormPeriod.cpp) ----
    // The frame "作図期間": the four period boxes, the calendar buttons,
    // "期間更新" and "自動で更新".
    QWidget* BuildPeriodFrame();
    void EnablePeriodControls(bool flag);
    // interactive: asks before applying and warns when nothing has dated data.
    void UpdatePeriodFromData(bool interactive);
    void CheckAutoFinishClicked();
    void StartCalendarClicked();
    void EndCalendarClicked();

    QLabel* LabelStartDate0 = nullptr;
    QLabel* LabelStartDate1 = nullptr;
    QLineEdit* TextStartDate = nullptr;
    QLineEdit* TextStartTime = nullptr;
    QPushButton* CommandStartCalendar = nullptr;
    QLabel* LabelEndDate0 = nullptr;
    QLabel* LabelEndDate1 = nullptr;
    QLineEdit* TextEndDate = nullptr;
    QLineEdit* TextEndTime = nullptr;
    QPushButton* CommandEndCalendar = nullptr;
    QPushButton* ButtonAutoFinish = nullptr;
    QCheckBox* CheckAutoFinish = nullptr;

    // ---- Template register (TempWizardFormTemplate.cpp) ----
    // Shows the template register; when it closes with OK, writes the template.
    // The dialog stays open; the caller commits the entries first.
    void RunTemplateRegister();
    // Writes the working objects, unchanged, as the template `path` with the
    // description `remark`; false (the user told) when the file was not written.
    bool WriteTemplateFile(const QString& path, const QString& remark);
};

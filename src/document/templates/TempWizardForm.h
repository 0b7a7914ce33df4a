#pragma once

#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/ColFigure.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FieldLeaveChecks;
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
    QWidget* BuildPaperPanel();
    void Form_Load();
    void FillColorCombo();
    void ShowPaperSize();
    void PaperSizeChosen(int index);
    void OrientationChosen(int16_t view);
    void ApplyGridSwitch();
    // Selects the tab as a click on it does (index 0 tab 1, 1 tab 2).
    void SelectTab(int index);
    // Only the selected tab's panel enabled, and the focus onto its first box.
    void TabSwitched();
    // A click on another tab, or a key of the tab strip that changes tabs.
    bool IsTabChoice(const QObject* watched, const QEvent* event) const;
    void FitToPaper();
    void CommitEntries();
    void RecalcAutoScales();
    void OkClicked();
    void CancelClicked();
    void HelpClicked();
    void RegisterTemplateClicked();
    // Warns, shows tab 1 and moves the focus to `focus` when it is enabled.
    void RefuseOnTab1(const QString& message, QWidget* focus);
    // The refusal of OK for the name box's text, empty when it may be the sheet's name.
    QString SheetNameRefusal(const QString& name) const;
    // Whether another sheet of the open site has the name, letter case aside.
    bool IsNameTaken(const QString& name) const;
    // The period may be taken over: its start lies before its end.
    bool IsPeriodInOrder() const;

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
    // What the grid switch enables with "方眼を作図する": the four grid
    // switches, the colour and the grid box with their labels.
    QList<QWidget*> gridControls_;
    QString OpeningName;
    QString AcceptedName;
    bool loaded_ = false;

    // ---- Input fields: focus, keys and the checks on leaving (TempWizardFormFields.cpp) ----
    // One of the fifteen length boxes: the value it edits and its check.
    struct LengthField {
        QLineEdit* box;
        double minimum;
        double maximum;
        int16_t intDigits;
        QString rangeText;
        std::function<double()> get;
        std::function<void(double)> set;
        // The usable height follows the box (paper height, top and bottom margins).
        bool refreshesUsableHeight;
    };
    // Installs the focus and key handling and the checks on leaving on the
    // twenty text boxes, and sets the tab order.
    void SetUpInputFields();
    void SetTabOrder();
    // A length in the dialog's length format: one decimal, the integer part
    // right-aligned to four places.
    static QString LengthText(double value);
    // Shows the stored value of a length box.
    void ShowLength(QLineEdit* box);
    // Each answers false after it has refused the entry and restored the box.
    bool LengthBoxLostFocus(const LengthField& field);
    bool NameBoxLostFocus();
    bool PeriodBoxLostFocus(QLineEdit* box);
    // The refusal text of the name rules a box enforces (length and
    // characters), empty for a usable name.
    static QString NameRuleRefusal(const QString& name);
    // The checks on leaving ran and refused an entry during the current
    // event; a button then does not act on what it would find.
    bool EntryJustRefused() const { return entryJustRefused_; }
    void NoteRefusal();

    std::vector<LengthField> lengthFields_;
    FieldLeaveChecks* leaveChecks_ = nullptr;
    bool entryJustRefused_ = false;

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
    // The active row of the grid, 1 to 10; 0 while no cell is active.
    int32_t ActiveRow() const;
    void SetActiveRow(int32_t row);
    // Writes the figure's height, kind and partner kind into a grid row.
    void WriteFigureRow(int32_t row, const CFigure& figure);
    void ClearFigureRow(int32_t row);
    // The paper height less the top and bottom margins, mm.
    double UsableHeight() const;
    // Opens the item dialog on the row; the edited figure when it closed with OK.
    std::unique_ptr<CFigure> EditInItemForm(int32_t row, std::unique_ptr<CFigure> figure);

    QTableWidget* vaSpread1 = nullptr;
    QPushButton* CommandItemAdd = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* CommandItemChange = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label34 = nullptr;
    // Whether Shift was held at the grid's last double-click.
    bool shiftAtDoubleClick_ = false;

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
    // The period's four box texts, without touching CurrentGraphPeriod.
    void WritePeriodBoxes(double start, double end);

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
    // Shows the template register dialog; true when it closed with OK. The
    // template's path and description it was given are kept for WriteTemplateFile.
    bool ShowTemplateRegister();
    // Writes the working objects, unchanged, as the template the register dialog
    // named last; nothing (false) unless it closed with OK. False, the user
    // told, when the file was not written.
    bool WriteTemplateFile();

    QString registeredPath_;
    QString registeredRemark_;
    bool registered_ = false;
};

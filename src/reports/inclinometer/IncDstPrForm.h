#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class DateGridPrintCore;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// The sheet-type choice of the inclinometer calculation sheets
// ("孔内傾斜計印刷タイプ選択"): OK closes it and opens the print settings of
// the chosen type.
class IncPrSelectForm final : public QDialog {
    Q_OBJECT
public:
    explicit IncPrSelectForm(const QString& fileName, QWidget* parent = nullptr);

    // The chosen type: 0 cumulative, 1 difference, 2 interval composite.
    int16_t ChosenType() const { return chosen_; }
    // Opens the choice for the inclinometer, and after OK its print dialog.
    static void ShowFor(QWidget* owner, const QString& fileName);

    const QString fileName;
    QRadioButton* RptTypeRadio[3] = {};
    QPushButton* OKButtom = nullptr;
    QPushButton* CancelButtom = nullptr;

private:
    int16_t chosen_ = 0;
};

// The print dialog of an inclinometer's calculation sheet: every survey with
// a tick, its coefficient, the base survey date and the progress of a print.
// It prepares the work table and prints the sheet through the preview window.
class IncDstPrForm final : public QDialog {
    Q_OBJECT
public:
    IncDstPrForm(const QString& fileName, int16_t rptType, QWidget* parent = nullptr);
    ~IncDstPrForm() override;

    // The date grid of the open dialog; none while none is open.
    static SpreadGrid* DateGrid();
    // The caption of a sheet type.
    static QString CaptionOf(int16_t rptType);

    // A survey's date as the grid and the base date show it; empty outside the surveys.
    QString SurveyDateText(int32_t survey) const;
    // The first survey on or after the base date; -1 for none.
    int32_t FindBaseSurvey() const;
    // What the calendar's choice does: a date after the last survey is refused,
    // any other snaps to the first survey on or after it.
    void ChooseBaseDate(double date);
    // Ticks the dated rows of the print range (true) or unticks every row.
    void SetAllChecks(bool on);

    const QString fileName;
    const int16_t iRptType;
    // 1 once the interval composite sheet's depths were chosen in its print
    // settings; 0 again when the dialog closes.
    static inline int16_t iDepthSelectComp = 0;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* CommandCheckOn = nullptr;
    QPushButton* CommandCheckOff = nullptr;
    QLabel* LabelDate = nullptr;
    QPushButton* CommandDate = nullptr;
    QPushButton* Command1 = nullptr; // 印刷の設定...
    QPushButton* Command2 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command3 = nullptr; // キャンセル
    QPushButton* Command4 = nullptr; // ヘルプ
    QProgressBar* ProgressBar1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitPrintHeader();
    void FillDateGrid();
    void CommandDateClick();
    void Settings();
    void StartOutput(bool toSpreadsheet);
    void ApplyBaseAndFlags(int32_t base);

    int32_t index_ = -1;
    double baseDate_;
    DateGridPrintCore* core_ = nullptr;
    // While a sheet is built the dialog takes no command and cannot close:
    // the work table belongs to that one run.
    bool building_ = false;
};

#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class ScatterFigureBase;
class FieldLeaveChecks;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class SpreadGrid;

// The settings dialog of one scatter figure: both axis series, the period,
// the pick-up rule, the scales with their automatic values kept up to date
// from a live sampling, the marks, lines and fonts. It works on copies of the
// figure's settings; only OK writes them back and marks the figure for
// recalculation. Control arrays are indexed by the axis (0 X, 1 Y).
class ScatterCtlForm : public QDialog {
    Q_OBJECT
public:
    // Edits the figure in a new modal dialog; -1 after OK (the figure has
    // then been changed and marked), 0 after Cancel or closing the window.
    static int16_t ShowInDirect(ScatterFigureBase& rFigOrg, QWidget* parent = nullptr);

    ~ScatterCtlForm() override;

private:
    explicit ScatterCtlForm(QWidget* parent);

    // ---- working state and its way in and out (ScatterCtlForm.cpp) ----
    void CopyIn(const ScatterFigureBase& figure);
    void WriteBack(ScatterFigureBase& figure);
    void FormLoad();
    void OKButtonClick();
    void TabStripClick();

    // ---- pages (ScatterCtlFormPages.cpp) ----
    void BuildAxisDataPage();
    void BuildAxisFrame(int16_t axis, QGroupBox* frame);
    void BuildWholePage();
    void BuildScaleGrid(QWidget* parent);
    void ConnectHandlers();

    // ---- axis controls and the period (ScatterCtlFormAxes.cpp) ----
    void InitAxisControls();
    void RefillAxisControls(int16_t axis);
    void ShowAxisDataTerm(int16_t axis);
    void LoadAxisControls(int16_t axis);
    void KindClicked(int16_t axis);
    void InstrumentClicked(int16_t axis);
    void ItemClicked(int16_t axis);
    void EditEffectiveRain(int16_t axis);
    void PickDate(int16_t index);
    void SetDateTermFromInstruments();
    void ApplyNoDateLimit(bool noLimit);
    void NoDateLimitClicked();
    void SetGridLineControlsEnabled(bool enabled);
    void StepMarkSize(double step);
    // The mark size of the box, bounded as the up-down buttons bound it; the
    // working size when the box holds no number.
    double TypedMarkSize() const;
    void ShowMarkSize();
    void SetScaleGridEnabled();

    // ---- leaving checks of the text boxes (ScatterCtlFormChecks.cpp) ----
    bool LeaveDepth(int16_t axis);
    bool LeaveDate(int16_t index);
    // The checks of OK on the period and the scales; false after a warning.
    bool CheckOkInputs();
    void ExchangeDatesIfReversed();
    void Warn(const QString& text);
    void RefocusOnFirstPage(QLineEdit* box);

    // ---- the live automatic scales (ScatterCtlFormScales.cpp) ----
    void SampleDataRanges();
    void UpdateAutoScales();
    double CalcAutoMiddle(int16_t axis) const;
    void SetAutoCheck(int32_t col, int32_t row, bool value);
    bool GetAutoCheck(int32_t col, int32_t row) const;
    double ScaleValue(int32_t col, int32_t row) const;
    void SetScaleValue(int32_t col, int32_t row, double value);
    void ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade);
    void AutoCheckClicked(int32_t col, int32_t row);
    void LoadScaleGrid();
    void ReadScaleGrid();

    // Working state, under the figure's names.
    double height_ = 0.0;
    std::array<CDataScatter, 2> axis_;
    QString HeadTitle;
    CFontParam HeadFont;
    CFontParam MeFont;
    double DateFigureStart = NoDate;
    double DateFigureEnd = NoDate;
    bool isDateNoLimit = false;
    int16_t PickupType = 2;
    std::array<int16_t, 3> lColor_{};
    std::array<int16_t, 3> lineStyle_{};
    int16_t LMark = 0;
    double LSize = 0.5;
    bool isSubLine = false;
    bool isSquareDraw = false;
    bool loading_ = false;
    int16_t result_ = 0;
    bool gridEditGuard_ = false;
    bool checking_ = false;
    std::array<double, 2> dataMin_{};
    std::array<double, 2> dataMax_{};
    std::array<int32_t, 2> previousKind_{-1, -1};

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 2> ScatterPic{};
    QLineEdit* TextHeadTitle = nullptr;
    QPushButton* CommandHeadText = nullptr;
    std::array<QLabel*, 2> LabelDate{};
    std::array<QLineEdit*, 2> TextDate{};
    std::array<QPushButton*, 2> DateSetCommand{};
    QCheckBox* CheckNoDateLimit = nullptr;
    QPushButton* CmdSetDateTerm = nullptr;
    std::array<QRadioButton*, 3> Option4{};
    std::array<QGroupBox*, 2> FrameAxis{};
    std::array<QLineEdit*, 2> Text1{};
    std::array<QPushButton*, 2> CommandText{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 2> LabelDep{};
    std::array<QLineEdit*, 2> TextDep{};
    std::array<QLabel*, 2> LabelDepM{};
    std::array<QComboBox*, 2> ComboKind{};
    std::array<QAbstractButton*, 2> CommandJikkou{};
    std::array<QLabel*, 2> Label6{};
    std::array<QComboBox*, 2> Combo4{};
    std::array<SpreadGrid*, 2> vaTerm{}; // vaTermX, vaTermY

    QComboBox* ExCombo4 = nullptr;
    std::array<QComboBox*, 3> ExCombo2{};
    std::array<QComboBox*, 3> ExCombo1{}; // element 0 has no control
    QLineEdit* TextMarkSize = nullptr;
    QToolButton* UpDownMarkSizeUp = nullptr;
    QToolButton* UpDownMarkSizeDown = nullptr;
    QCheckBox* CheckSubLine = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label18 = nullptr;
    QCheckBox* CheckSquareDraw = nullptr;
    QPushButton* CommandMemori = nullptr;
    SpreadGrid* vaSpreadAxisText = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
    FieldLeaveChecks* checks_ = nullptr;
};

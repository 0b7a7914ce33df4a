#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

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

// The settings dialog core of both scatter figures: both axis series, the
// period, the pick-up rule, the scales with their automatic values kept up to
// date from a live sampling, the marks, lines and fonts, on the pages
// "X,Y軸データ" and "全体". It works on copies of the figure's settings; only OK
// writes them back and marks the figure for recalculation. A dialog of one
// figure kind adds its own pages and answers the hooks below. Control arrays
// are indexed by the axis (0 X, 1 Y).
class ScatterCtlCore : public QDialog {
    Q_OBJECT
public:
    ~ScatterCtlCore() override;

protected:
    ScatterCtlCore(const QString& caption, const QString& name, QWidget* parent);

    // Copies the figure in, shows the dialog modally and writes everything
    // back after OK; -1 after OK, 0 after Cancel or closing the window.
    int16_t Edit(ScatterFigureBase& figure);

    // ---- hooks of a dialog that adds pages ----
    // The flag given to the axis choice: true shows "実効雨量" on a rain axis
    // whose gauge is not chosen.
    virtual bool EffectiveRainDefault() const { return false; }
    // After the check boxes of "全体" are set at load.
    virtual void LoadExtraPages() {}
    // At the very end of the load.
    virtual void AfterLoad() {}
    // After an axis's kind really changed, and after its data item changed.
    virtual void AfterKindChanged(int16_t) {}
    virtual void AfterItemChanged(int16_t) {}
    // After OK's checks passed and the controls were read, before it closes.
    virtual void AcceptExtraPages() {}
    // Shows or hides the end date for an open period.
    virtual void ApplyNoDateLimit(bool noLimit);

    // ---- working state and its way in and out (ScatterCtlCore.cpp) ----
    void CopyIn(const ScatterFigureBase& figure);
    void WriteBack(ScatterFigureBase& figure);
    void FormLoad();
    void OKButtonClick();
    // The axes' title, kind, instrument and items as the axis page shows them,
    // into the working axes; nothing is checked.
    void ReadAxisChoices();
    void TabStripClick();

    // ---- pages (ScatterCtlCorePages.cpp) ----
    void BuildAxisDataPage();
    // A new page behind the last tab.
    QWidget* AddPage(const QString& caption);
    void BuildAxisFrame(int16_t axis, QGroupBox* frame);
    void BuildWholePage();
    void BuildScaleGrid(QWidget* parent);
    void ConnectHandlers();

    // ---- axis controls and the period (ScatterCtlCoreAxes.cpp) ----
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
    void NoDateLimitClicked();
    void SetGridLineControlsEnabled(bool enabled);
    void StepMarkSize(double step);
    // The mark size of the box, bounded as the up-down buttons bound it; the
    // working size when the box holds no number.
    double TypedMarkSize() const;
    void ShowMarkSize();
    void SetScaleGridEnabled();

    // ---- leaving checks of the text boxes (ScatterCtlCoreChecks.cpp) ----
    bool LeaveDepth(int16_t axis);
    bool LeaveDate(int16_t index);
    // The checks of OK on the period and the scales; false after a warning.
    bool CheckOkInputs();
    void ExchangeDatesIfReversed();
    void Warn(const QString& text);
    void RefocusOnFirstPage(QLineEdit* box);

    // ---- the live automatic scales (ScatterCtlCoreScales.cpp) ----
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
    std::vector<QWidget*> ScatterPic; // one page a tab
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
    QLabel* Label16 = nullptr;
    QCheckBox* CheckSquareDraw = nullptr;
    QPushButton* CommandMemori = nullptr;
    SpreadGrid* vaSpreadAxisText = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
    FieldLeaveChecks* checks_ = nullptr;
};

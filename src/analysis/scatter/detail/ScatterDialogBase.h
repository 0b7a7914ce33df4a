#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/scatter/ScatterLineSlots.h"
#include "analysis/scatter/ScatterSettings.h"
#include "analysis/scatter/ScatterSpanSampling.h"
#include "analysis/scatter/detail/ScatterLineSettings.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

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
class QVBoxLayout;
class SpreadGrid;

// What the settings dialogs of the scatter figures (one pair of series, or a
// matrix of pairs) have in common: the axis frames, the drawing period and
// pick-up rule, the "全体" page with marks, lines and the scale grid, and their
// handlers. A dialog places the frames on its pages, keeps its series and
// answers the hooks below; where the dialogs' layouts or rules differ, the
// difference is given to the builders as a parameter. Control arrays are
// indexed by the axis (0 X, 1 Y).
class ScatterDialogBase : public QDialog {
    Q_OBJECT
public:
    ~ScatterDialogBase() override;

    // How the scale grid shows and renews its values.
    struct ScaleGridRules {
        // The largest typed value and its decimals in the X and the Y column.
        std::array<double, 2> limits{99999.99, 99999.99};
        std::array<int, 2> decimals{2, 2};
        // A missing stored value shows as an empty cell instead of a number.
        bool blankMissing = false;
        // The automatic renewal writes back every row, not only the ticked.
        bool writesEveryRow = false;
    };

    // Which axis frame a dialog shows.
    enum class AxisFrameKind {
        // One instrument list ("作図データ"), the depth with its unit "m", the
        // sub-item list Combo4.
        OneInstrument,
        // The instruments are chosen per cell elsewhere: no instrument list, a
        // common depth box hinted "Depth(m)", the sub-item list ComboSubdiv.
        CellInstruments,
    };

    // The order and arrangement of the frames of the "全体" page.
    enum class WholePageKind {
        // Left marks and grid lines, right scales and axis lines; the mark
        // before its colour, the scale grid under its check box.
        Scatter,
        // Left axis lines and scales, right grid lines and marks; the colour
        // before the mark, the scale grid above its check box.
        Matrix,
    };

protected:
    ScatterDialogBase(const QString& caption, const QString& name, const ScaleGridRules& rules, QWidget* parent);

    // ---- hooks of a dialog ----
    // Samples the preview the automatic scales rest on, from the controls.
    virtual void SamplePreview() = 0;
    // Refills the axis controls after the axis's kind really changed.
    virtual void ChangeAxisKind(int16_t axis) = 0;
    // After an axis's data item changed.
    virtual void AfterItemChanged(int16_t) {}
    // The stored depth of an axis and where a new accepted depth goes.
    virtual double StoredDepth(int16_t axis) const = 0;
    virtual void StoreDepth(int16_t axis, double depth) = 0;
    // The series whose effective-rain parameters the axis's dialog shows, the
    // rain gauge that decides whether its day parameters apply (empty: they
    // do), and where accepted parameters go.
    virtual const CDataScatter& RainSeries(int16_t axis) const = 0;
    virtual QString RainGauge(int16_t) const { return QString(); }
    virtual void StoreRainParams(int16_t axis, double alpha, int32_t days, int16_t todayNoadd) = 0;
    // The font of the axis's title.
    virtual CFontParam& AxisTitleFont(int16_t axis) = 0;
    // Shows or hides the end date for an open period.
    virtual void ShowNoDateLimit(bool isNoLimit);

    // ---- the figure's settings both dialogs keep alike ----
    // (ScatterDialogBase.cpp) The settings, the three lines and the height
    // of the figure; the interval of its last sampling is the figure's own.
    void CopySharedIn(const ScatterSettings& settings, const ScatterLineSlots& lines, double height);
    // Back into the figure, which the caller then marks for recalculation.
    void WriteSharedBack(ScatterSettings& settings, ScatterLineSlots& lines) const;

    // ---- pages (ScatterDialogBasePages.cpp) ----
    // The tab strip and its first pages, one a caption.
    void BuildTabs(const std::vector<QString>& captions);
    // A new page behind the last tab.
    QWidget* AddPage(const QString& caption);
    // The frame "作図範囲" with both date boxes, the open-period box and
    // "観測期間を代入".
    QGroupBox* BuildPeriodFrame(QWidget* page);
    // The frame "データが複数ある場合" with the three pick-up rules.
    QGroupBox* BuildPickupFrame(QWidget* page);
    // Both axis frames side by side.
    QLayout* BuildAxisFrames(QWidget* page, AxisFrameKind kind);
    void BuildAxisFrame(int16_t axis, QGroupBox* frame, AxisFrameKind kind);
    void BuildWholePage(QWidget* page, WholePageKind kind);
    // The tab strip over OK and Cancel: the dialog's whole layout.
    QVBoxLayout* BuildDialogButtons();
    // The handlers of every shared control.
    void ConnectSharedHandlers();

    // ---- loading and applying the shared controls (ScatterDialogBase.cpp) ----
    // Marks, lines and the mark size.
    void LoadWholePage();
    void ReadWholePage();
    // Dates, the open period and the pick-up rule.
    void LoadPeriod();
    void ReadPeriod();

    // ---- shared handlers (ScatterDialogBase.cpp) ----
    void KindClicked(int16_t axis);
    void ItemClicked(int16_t axis);
    void SubKindClicked();
    bool LeaveDepth(int16_t axis);
    void EditEffectiveRain(int16_t axis);
    bool LeaveDate(int16_t index);
    void PickDate(int16_t index);
    void SetDateTermFromInstruments();
    void NoDateLimitClicked();
    // The date messages of OK; false after a warning.
    bool CheckOkDates();
    void ExchangeDatesIfReversed();
    void StepMarkSize(double step);
    // The mark size of the box, bounded as the up-down buttons bound it; the
    // working size when the box holds no number.
    double TypedMarkSize() const;
    void ShowMarkSize();
    void EnableGridLineControls(bool enabled);
    void Warn(const QString& text);
    void RefocusOnFirstPage(QLineEdit* box);
    // Samples the preview and renews the automatic scales.
    void RefreshPreview();

    // ---- the preview sampling steps (ScatterDialogBasePreview.cpp) ----
    // A series of the axis's kind, item, depth and sub-item as the controls
    // show them, of the instrument, with the effective-rain parameters of `rain`.
    CDataScatter PreviewSeries(int16_t axis, const QString& instrument, const CDataScatter& rain) const;
    // The series' input interval code; -1 without an instrument or when it is
    // not found.
    static int32_t InputStep(const CDataScatter& series);
    // From the start box to the end box, or to the open end.
    void PreviewPeriod(double& start, double& end) const;
    // Both series sampled at the step over the period and paired by date, as
    // the figure samples them; `fineRain` says what the figure makes of the
    // effective rainfall of a minute or second gauge.
    ColElementScatter SamplePairs(int32_t step, const CDataScatter& x, const CDataScatter& y, double start,
                                  double end, ScatterSpanSampling::FineGaugeEffectiveRain fineRain) const;
    // The value ranges of the points into AxisDataMin and AxisDataMax.
    void TakeValueRanges(const ColElementScatter& points);

    // ---- the scale grid (ScatterDialogBaseScales.cpp) ----
    void LoadScaleGrid(const CDataScatter& x, const CDataScatter& y);
    // The grid's values and flags of the axis into the series.
    void StoreScale(int16_t axis, const std::array<double, 5>& values, CDataScatter& series) const;
    // The five values of the axis as numbers, 0 for a cell with none.
    std::array<double, 5> ScaleNumbers(int16_t axis) const;
    void SetScaleCell(int32_t col, int32_t row, double value);
    void SetScaleCellChecked(int32_t col, int32_t row, bool on);
    bool IsScaleCellChecked(int32_t col, int32_t row) const;
    // A value cell as a number; 0 when it holds none.
    double ScaleNumber(int32_t col, int32_t row) const;
    // Whether an axis's scale ends may be taken: the maximum above the
    // minimum, or also equal to it unless `refuseEqual`; warns when not.
    bool CheckScaleEnds(double maximum, double minimum, bool refuseEqual);
    void SetScaleGridEnabled();
    void UpdateAutoScales();
    double CalcAutoOrigin(int16_t axis) const;
    void ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade);
    void ScaleBoxClicked(int32_t col, int32_t row);

    const ScaleGridRules scaleRules_;

    // Working state, under the figures' names.
    double FigureHeight = 0.0;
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
    bool IsLoading = false;
    bool IsAccepted = false;
    bool IsScaleGridBusy = false;
    // The kind each axis showed last, so that choosing it again changes nothing.
    std::array<int32_t, 2> AxisFileKind{-1, -1};
    // The value ranges of the last preview sampling, 0 and 0 without values.
    std::array<double, 2> AxisDataMin{};
    std::array<double, 2> AxisDataMax{};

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
    std::array<QComboBox*, 2> Combo2{}; // OneInstrument frames only
    std::array<QLabel*, 2> LabelDep{};
    std::array<QLineEdit*, 2> TextDep{};
    std::array<QLabel*, 2> LabelDepM{}; // OneInstrument frames only
    std::array<QComboBox*, 2> ComboKind{};
    std::array<QAbstractButton*, 2> CommandJikkou{};
    std::array<QLabel*, 2> Label6{};
    std::array<QComboBox*, 2> Combo4{}; // the sub-item list, ComboSubdiv of the matrix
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

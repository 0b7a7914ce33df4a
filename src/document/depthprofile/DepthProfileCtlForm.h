#pragma once

#include "common/ColDate.h"
#include "document/soil/CHistogramFigure.h"
#include "drawing/CFontParam.h"
#include "drawing/classlIndivStyle.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class CDepthProfileFigure;
class FieldLeaveChecks;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class SpreadGrid;

// What sets one kind's settings dialog apart from the others'.
struct DepthProfileCtlTraits {
    const char16_t* Caption;
    const char16_t* ObjectName;
    // The object names of the two tab pages start with this.
    const char16_t* PagePrefix;
    int32_t HelpTopic;
    // The texts of the scale fraction: its label, the unit after the
    // variation box, and whether the paper length stands over the variation.
    const char16_t* ScaleLabel;
    const char16_t* RateUnit;
    bool PaperOnTop;
    // "1mあたり" and "mmで作図" as the kind writes them, and the last two
    // drawing styles.
    const char16_t* PerMetreLabel;
    const char16_t* DrawnInMmLabel;
    const char16_t* BothLabel;
    const char16_t* CompositeLabel;
    // The variation box: its accepted range, digits and range text; shown
    // with RateDecimals decimals.
    double RateMinimum, RateMaximum;
    int16_t RateIntDigits, RateDecimals;
    const char16_t* RateRange;
    // A gauge without a drilled depth still gets a drawing depth proposed:
    // the one already set, else DefaultDepth.
    bool ProposesDepthWithoutDrill;
};

// The settings dialog shared by the depth-profile figures: the gauge list,
// the survey-date grid with its plot dates, base dates and individual
// styles, the pattern, the value boxes and the sub-dialogs. It works on a copy
// of the figure's settings and writes it back only on OK. A kind supplies its
// gauges and what it adds of its own.
class DepthProfileCtlForm : public QDialog {
    Q_OBJECT
public:
    static constexpr double DefaultDepth = 50;
    // Grid columns.
    enum Column : int32_t {
        DrawColumn = 1,
        DateColumn = 2,
        CoefficientColumn = 3,
        ReferenceColumn = 4,
        StyleButtonColumn = 5,
        ColorColumn = 6,
        LineColumn = 7,
        MarkColumn = 8,
    };

    DepthProfileCtlForm(const DepthProfileCtlTraits& traits, QWidget* parent);
    ~DepthProfileCtlForm() override;

    // ---- the working copy ----
    QString fileName;
    QString KoName;
    CFontParam KoFont;
    QString Title;
    CFontParam TiFont;
    ColDate LstDateUndraw;
    std::array<int16_t, 3> LineCode{};  // line-style codes of X, Y, XY
    std::array<int16_t, 3> LineColor{}; // X, Y, XY
    std::array<int16_t, 3> LineMark{};  // X, Y, XY
    double LSize = 0.5;
    int16_t isLDrawSightDayLine = 0, iLColorSightDayLine = 0, SightDayLineCode = 0;
    int16_t isL5mLine = 0, iLColor5mLine = 0, ScaleLineCode = 0;
    double SiHeight = 20;
    int16_t AutoMePitch = -1, AutoMeSubPitch = 0;
    double MePitch = 2.5, MeSubPitch = 0;
    CFontParam SiFont;
    double DrawDepth = 50;
    CFontParam MeFont;
    int16_t DrawStyle = 0;
    int16_t Extend = -1;
    int16_t ShowDate = -1;
    double MoveRate = 1;
    int16_t AccumFromBottom = -1;
    CHistogramFigure HistogramData;
    double BaseMoveRate = 20;
    int16_t DrawPattern = 0;
    int16_t DrawFigFromDateStd = 1;
    ColDate ListDateStandard;
    int16_t LColorGeneral = 9;
    int16_t bChangedGeneral = -1;
    int16_t BlnIsOldStyleLegend = 0;
    classlIndivStyle PCLsIndivStyleList;
    int16_t XYDrawType = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

    // True after OK with every setting written into the figure (its drawing
    // recording dropped); false after Cancel or the close box.
    bool EditFigure(CDepthProfileFigure& figure);

    // ---- the gauges of the kind ----
    virtual int32_t GaugeCount() const = 0;
    virtual QString GaugeName(int32_t gauge) const = 0;
    // Found by name and read on demand; -1 when missing or unreadable.
    virtual int32_t FindGauge(const QString& name) const = 0;
    // Reads the gauge on demand when the site loads so; false when that fails.
    virtual bool EnsureLoaded(int32_t gauge) const = 0;
    virtual double DrillDepth(int32_t gauge) const = 0;
    virtual int16_t InputInterval(int32_t gauge) const = 0;
    // Surveys held in memory, in date order.
    virtual int32_t SurveyCount(int32_t gauge) const = 0;
    virtual double SurveyDate(int32_t gauge, int32_t survey) const = 0;
    virtual double SurveyCoefficient(int32_t gauge, int32_t survey) const = 0;
    virtual int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore) const = 0;
    virtual int32_t FindSurveyAtDate(double date, int32_t gauge) const = 0;
    // The hole number proposed for a gauge name (without another site's mark).
    virtual QString HoleName(const QString& gaugeName) const = 0;

    // ---- what a kind adds ----
    virtual void CopyInKind(const CDepthProfileFigure& /*figure*/) {}
    virtual void WriteBackKind(CDepthProfileFigure& /*figure*/) {}
    virtual void LoadKind() {}
    virtual void NoGaugeShown() {}
    virtual void GaugeShown(int32_t /*gauge*/) {}
    // Whether the gauge shown can be drawn as the composite of its directions.
    virtual bool CompositeOffered() const { return true; }
    virtual void EnableForPattern();
    virtual void EnableAccumulation();
    virtual void AccumulationChanged(bool /*on*/) {}
    // Called by OK before the dialog closes, with the chosen gauge (-1: none loaded).
    virtual void Accepted(int32_t /*gauge*/) {}
    virtual void Closing() {}

    // The chosen gauge, read on demand; -1 when nothing is chosen or it fails.
    int32_t ChosenGauge() const;
    bool IsChosen() const;
    int32_t CountReferenceMarks() const;
    void ReadReferenceDates();
    void EnableSurveyDayLineStyle(bool on);
    QString Number(double value, int16_t width, int16_t decimals) const;

    // Where a kind puts controls of its own on the data tab: under the plot
    // date frame, and under the accumulation box.
    // The soil column's button stands at the end of SoilColumnRow.
    QVBoxLayout* DateExtras = nullptr;
    QHBoxLayout* SoilColumnRow = nullptr;
    QVBoxLayout* StyleExtras = nullptr;
    bool loading_ = false;
    CDepthProfileFigure* figure_ = nullptr;

private:
    void CopyIn(const CDepthProfileFigure& figure);
    void WriteBack(CDepthProfileFigure& figure);
    void FormLoad();
    void ApplyGaugeChoice();
    void Combo1Click();
    void ShowDepthRange();
    void ShowScalePitch();
    void ShowSubScalePitch();
    bool ReferenceMarksFitPattern() const;
    void OkClick();
    double DepthSpan() const; // figure height less the title band
    QString RateText() const;
    void ProposeDepth(int32_t gauge);

    // ---- input checks and option dependencies ----
    void SetUpChecks();
    bool CheckBox(QLineEdit* box);
    void Refuse(QLineEdit* box, int tab, const QString& message, const QString& restored);
    void MarkSizeLeft();
    void MarkSizeStep(double step);
    void EnableScaleLineStyle(bool on);
    void EnableReferenceColour(bool on);
    void Check3Click(bool on);
    void Check4Click(bool on);

    // ---- survey-date grid and sub-dialogs ----
    void FillGrid(int32_t gauge);
    int32_t FindSurveyByDateText(const QString& text, bool onOrBefore) const;
    void ApplyUndrawList();
    void EnableStepSelection(bool on);
    void ClearStylePictures();
    void ShowIndivStyles();
    void ShowPatternName();
    void ResetReferenceMarks();
    void ShowReferenceMarks();
    // Empties the reference column and puts its header in one line, "基準日 設定".
    void ClearReferenceColumn();
    void CommitIndivStyles();
    QString RowKey(int32_t row) const;
    // The rows that have a style, in row order, with their styles.
    std::vector<std::pair<int32_t, classlIndivStyle::Member>> StyledRows() const;
    double RowDate(int32_t row) const;
    void SetAllDrawBoxes(bool on);
    void GridClick(int32_t col, int32_t row);
    void GridButton(int32_t col, int32_t row);
    void BulkStyles();
    void ClearStyles();
    void EveryNthDate();
    void TermDate();
    void CopyFromOtherFigure();
    void ChoosePattern();
    void MakeHistogram();
    void EditFont(CFontParam& font);

    const DepthProfileCtlTraits& traits_;
    double figureHeight_ = 0;
    int32_t chosenPosition_ = -1;
    bool listGuard_ = false;
    bool result_ = false;
    ColDate surveyDates_;
    FieldLeaveChecks* checks_ = nullptr;

public:
    // ---- controls, by their names ----
    QTabWidget* TabStrip1;
    QComboBox* Combo1;
    QLineEdit* Text4;
    QPushButton* Command2;
    QLineEdit* Text6;
    QPushButton* Command1;
    QPushButton* CommandPatChoice;
    QLabel* LabelPatternName;
    SpreadGrid* vaSpread1;
    QGroupBox* FrameSetDate;
    QPushButton* CommandMakeFig1;
    QPushButton* CommandMakeFig2;
    QLabel* LabelMakeFig1;
    QLineEdit* TextMakeFig;
    QLabel* LabelMakeFig2;
    QPushButton* CommandMakeFig3;
    QPushButton* CommandTermDate;
    QPushButton* CommandOtherGraph;
    QPushButton* CommandMakeHist;
    std::array<QComboBox*, 3> ExCombo2{}; // colours X, Y, XY
    std::array<QComboBox*, 3> ExCombo1{}; // line styles
    std::array<QComboBox*, 3> ExCombo3{}; // marks
    QCheckBox* CheckGeneralColor;
    QLabel* LabelGeneralColor;
    QComboBox* ExComboSta;
    QLineEdit* TextMarkSize;
    QToolButton* UpDownMarkSizeUp;
    QToolButton* UpDownMarkSizeDown;
    QCheckBox* ChkRuiseki;
    QGroupBox* Frame7;
    QCheckBox* CheckTatesen;
    std::array<QLabel*, 2> LabelLineColor{}; // Label26 (survey days), Label24 (scale)
    std::array<QLabel*, 2> LabelLineStyle{}; // Label27, Label25
    std::array<QComboBox*, 2> ExCombo5{};    // colours: 0 survey-day lines, 1 scale lines
    std::array<QComboBox*, 2> ExCombo4{};    // line styles
    QGroupBox* FrameIndivStyle;
    QPushButton* cmdIndivStyleBulkRegist;
    QPushButton* cmdIndivStyleBulkUnRegist;
    std::array<QRadioButton*, 2> OptXYDrawtype{};
    QCheckBox* chkIsOldStyleLegend;
    QLineEdit* Text5;
    QLineEdit* TextPaperSize;
    QCheckBox* Check2;
    QCheckBox* Check1;
    QGroupBox* Frame5;
    QCheckBox* CheckYokoLine;
    QLabel* LabelAuto;
    QCheckBox* Check3;
    QLineEdit* txtMePitch;
    QLabel* Label6;
    QCheckBox* Check4;
    QLineEdit* txtMeSubPitch;
    QLabel* Label23;
    QLineEdit* Text7;
    QPushButton* Command3;
    QGroupBox* Frame3;
    QLineEdit* Text2;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text3;
    QLabel* Label9;
    QPushButton* Command5;
    QGroupBox* Frame6;
    std::array<QRadioButton*, 4> Option1{};
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    QPushButton* HELPButton;
};

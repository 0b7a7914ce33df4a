#pragma once

#include "common/ColDate.h"
#include "document/soil/CHistogramFigure.h"
#include "drawing/CFontParam.h"
#include "drawing/classlIndivStyle.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CFigInclino;
class FieldLeaveChecks;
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

// "孔内傾斜計(変位柱状図)の詳細設定": every setting of one inclinometer figure,
// the survey-date grid with its plot dates, reference dates and individual
// styles, and the sub-dialogs. The dialog works on a copy of the figure's
// settings and writes it back only on OK; the chosen inclinometer's casing-tilt
// flag and correction depths are written on OK, and only when they changed.
class InclinoCtlForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40202;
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

    explicit InclinoCtlForm(QWidget* parent = nullptr);
    ~InclinoCtlForm() override;

    // Edits the figure: true after OK with every setting written into it (its
    // drawing recording dropped); false after Cancel or the close box, the
    // figure untouched.
    bool ShowInDirect(CFigInclino& figure);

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
    int16_t bDeltaLastSurvey = 0;
    double BaseMoveRate = 20;
    int16_t DrawPattern = 0;
    int16_t DrawFigFromDateStd = 1;
    ColDate ListDateStandard;
    int16_t LColorGeneral = 9;
    int16_t bChangedGeneral = -1;
    int16_t BlnIsOldStyleLegend = 0;
    classlIndivStyle PCLsIndivStyleList;
    int16_t XYDrawType = 0;

    // The correction depths confirmed in the casing-tilt correction dialog, one
    // per survey, and the inclinometer they belong to (-1: none).
    std::vector<double> PendingDepths;
    int32_t PendingOwner = -1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- settings dialog ----
    void CopyIn(const CFigInclino& figure);
    void WriteBack(CFigInclino& figure);
    void FormLoad();
    void ApplyGaugeChoice();
    void Combo1Click();
    void ShowDepthRange();
    void ShowScalePitch();
    void ShowSubScalePitch();
    int32_t CountReferenceMarksOk() const;
    void OkClick();
    bool WriteCorrection(int32_t gauge);
    // The record of the chosen inclinometer, loaded; none when nothing is chosen.
    int32_t ChosenGauge() const;
    bool IsChosen() const;
    double DepthSpan() const; // figure height less the title band
    QString Number(double value, int16_t width, int16_t decimals) const;

    // ---- input checks and option dependencies ----
    void SetUpChecks();
    bool CheckBox(QLineEdit* box);
    void Refuse(QLineEdit* box, int tab, const QString& message, const QString& restored);
    void MarkSizeLeft();
    void MarkSizeStep(double step);
    void EnableScaleLineStyle(bool on);
    void EnableSurveyDayLineStyle(bool on);
    void EnableReferenceColour(bool on);
    void Check3Click(bool on);
    void Check4Click(bool on);
    void ChkRuisekiClick(bool on);
    void ChkDeltaLastSurveyClick(bool on);

    // ---- survey-date grid and sub-dialogs ----
    void FillGrid(int32_t gauge);
    int32_t FindSurveyByDateText(const QString& text, bool onOrBefore) const;
    void ApplyUndrawList();
    int32_t CountReferenceMarks() const;
    void EnableStepSelection(bool on);
    void ClearStylePictures();
    void ShowIndivStyles();
    void ShowPatternName();
    void ResetReferenceMarks();
    void ShowReferenceMarks();
    // Empties the reference column and puts its header in one line, "基準日 設定".
    void ClearReferenceColumn();
    void ReadReferenceDates();
    void EnableForPattern();
    void CommitIndivStyles();
    QString RowKey(int32_t row) const;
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
    void CasingTiltCorrection();

    CFigInclino* figure_ = nullptr;
    double figureHeight_ = 0;
    int32_t chosenPosition_ = -1;
    bool loading_ = false;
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
    QCheckBox* CheckHoseiKeisan;
    QPushButton* CommandHoseiKeisan;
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
    QCheckBox* ChkDeltaLastSurvey;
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
    std::array<QRadioButton*, 4> Option1{};
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    QPushButton* HELPButton;
};

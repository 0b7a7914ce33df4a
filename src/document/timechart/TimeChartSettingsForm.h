#pragma once

#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class CTimeChartFigure;
class FieldLeaveChecks;
class MonthLineOption;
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

// What the settings dialogs of the charts of readings against date share: the
// working copy of the common chart settings, the page "全体" (value scale with
// its automatic preview, ticks, tick-label font, grid, zero and month lines,
// the rule for missing readings), the title, legend-font and mark-size
// controls and the optional reference date and time of the page "データ", and
// OK, Cancel and Help. A kind's dialog fills the page "データ" with its own
// series controls, tells how its data range is found and when it has data,
// and copies its own properties in and out around CopyCommonIn and
// WriteCommonBack. Nothing reaches the chart before OK.
class TimeChartSettingsForm : public QDialog {
    Q_OBJECT
public:
    // The texts and limits that differ between the kinds' scale blocks.
    struct ScaleSpec {
        QString unit;              // after each scale box, e.g. "mm"
        QString scaleFrame;        // caption of the scale group
        QString zeroLineCaption;   // empty: the kind has no zero line
        // Caption of the month lines' group, as the kind's dialog writes it.
        QString monthFrame = QStringLiteral("区切り線");
        double limit = 99999.9;    // largest magnitude of a scale value
        int16_t intDigits = 5;     // integer digits the boxes accept
        int16_t textWidth = 6;     // integer positions of a shown value
        QString valueRangeText;    // range text of the maximum and minimum
        QString pitchRangeText;    // range text of the two pitches
        int16_t decimals = 1;      // decimals accepted and shown
        double minPitch = 0.1;     // smallest automatic pitch
        double subPitchFrom = 0.5; // smallest pitch that gets sub-ticks
        // An end already on a multiple of the pitch moves one pitch outward.
        bool stepOutward = false;

        // The scale of a kind whose values go to a thousandth within
        // +-99999.999: pitches from 0.001, sub-ticks from a pitch of 0.005.
        static ScaleSpec Thousandths(const QString& scaleFrame, const QString& unit, bool stepOutward);
    };

    static constexpr int16_t SeriesRows = 10;

    // Working state: the chart's common settings under the chart's names.
    QString Title;
    CFontParam TiFont;
    CFontParam DeFont;
    CFontParam MeFont;
    double DateStd = -657403.0;
    double LSize = 0.5;
    bool AutoDataYMax = true;
    bool AutoDataYMin = true;
    bool AutoMePitch = true;
    bool AutoMeSubPitch = true;
    double DataYMax = 0.0;
    double DataYMin = 0.0;
    double MePitch = 0.0;
    double MeSubPitch = 0.0;
    int16_t MeStyle = 0;
    int16_t MeSubStyle = 0;
    int16_t MeFontPos = 0;
    bool DrawG0 = false;
    bool DrawG1 = false;
    bool DrawG2 = false;
    // By the rows of the page: 0 grid lines (G1), 1 zero line (G0), 2 month lines (G2).
    std::array<int16_t, 3> GridColor{};
    std::array<int16_t, 3> GridStyle{}; // line-style codes
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    int16_t LineKessokuType = 0;
    bool KijunZeroGraph = false;
    // True only after OK closed the dialog.
    bool DialogOK = false;
    bool IsLoading = false;
    double FigHeight = 50.0;
    // The plotted range the automatic scale is proposed from.
    double DataMax = 0.0;
    double DataMin = 0.0;

    // The automatic parts of a scale from a plotted range over a chart height:
    // pitch, sub-pitch, top, bottom, each only where its flag is set, and each
    // within +-limit. A range whose top lies below its bottom counts as empty.
    struct AutoScale {
        bool autoMax = true;
        bool autoMin = true;
        bool autoPitch = true;
        bool autoSubPitch = true;
        double max = 0.0;
        double min = 0.0;
        double pitch = 0.0;
        double subPitch = 0.0;
    };
    static void ProposeScale(AutoScale& scale, double dataMax, double dataMin, double height, double limit,
                             double minPitch = 0.1, double subPitchFrom = 0.5);
    // The same with a kind's constants; with barsFromZero an end on the far
    // side of 0 from every value is 0, so that the bars' base line is an edge.
    static void ProposeScale(AutoScale& scale, double dataMax, double dataMin, double height, const ScaleSpec& spec,
                             bool barsFromZero);

    // The reference date proposed when none is set: the wizard's last period
    // start, or today when that is no date a date box accepts.
    static double ProposedReferenceDate();

protected:
    TimeChartSettingsForm(const QString& caption, ScaleSpec spec, int32_t helpTopic, QWidget* parent);
    ~TimeChartSettingsForm() override;

    // Copies the common settings of the chart in (step A1, A2) and back (A5).
    void CopyCommonIn(const CTimeChartFigure& chart);
    void WriteCommonBack(CTimeChartFigure& chart) const;

    // Shows the dialog modally; DialogOK tells how it closed.
    void RunModal();

    // ---- for the kind ----
    // Puts the kind's values on the page "データ" (loading, IsLoading set).
    virtual void LoadDataPage() = 0;
    // Finds the data range and enables the scale group for it; runs at the
    // end of loading and after every change of what is plotted.
    virtual void RefreshScaleGroup() = 0;
    // Finds DataMax and DataMin from the working state (step D3).
    virtual void RecomputeRange() = 0;
    // Whether the automatic values are computed when a scale box or an
    // automatic box changes; false empties the boxes.
    virtual bool ScaleDataFlag() const { return true; }
    // A kind's check before the scale check of OK; false keeps the dialog open.
    virtual bool ConfirmData() { return true; }
    // A kind's check after the scale check of OK; false keeps the dialog open.
    virtual bool ConfirmAfterScale() { return true; }
    // Whether OK checks that the maximum lies above the minimum.
    virtual bool ScaleCheckedOnOk() const { return true; }
    // Runs when the user ticks an automatic box or a scale box takes a new value.
    virtual void ScaleEdited() {}
    // Whether the automatic scale keeps the bars' base line 0 on its edge.
    virtual bool ScaleBarsFromZero() const { return false; }
    // The kind's rule for the automatic values from DataMax, DataMin and
    // FigHeight; by default the common rule, then AdjustProposal.
    virtual void ProposeAutoScale(AutoScale& scale) const;
    // After OK's check: reads what only OK reads on the page "データ".
    virtual void AcceptDataPage() {}
    // OK's check of the scale order; false keeps the dialog open.
    virtual bool ConfirmScale();
    // A kind's last word on the automatic values proposed from the range.
    virtual void AdjustProposal(AutoScale& /*scale*/) const {}
    // -1 where a scale box shows its value negated (Text6 to Text9 as 0 to 3).
    virtual double ScaleBoxSign(int16_t /*index*/) const { return 1.0; }
    // The check code (TypeModule::CheckNumericText) of a scale box's trimmed
    // text, and the range text of its refusal; by default the kind's ScaleSpec.
    virtual int16_t CheckScaleText(int16_t index, const QString& text) const;
    virtual QString ScaleRangeText(int16_t index) const;

    // Builders of the page "データ", each creating its controls once.
    QWidget* DataPage() const { return dataPage_; }
    // "項目タイトル" with the title box and its font button.
    QLayout* BuildTitleRow(bool withLegendFontButton);
    // The mark-size box with its up-down buttons and unit.
    QGroupBox* BuildMarkSizeGroup(const QString& unit);
    // The reference date and time with its calendar, and, when asked, the
    // option that draws cumulative readings from 0 on that date.
    // A note, when given, stands after the time and follows its enabling.
    QLayout* BuildReferenceDateBlock(const QString& checkCaption, bool withKijunZero, const QString& note = {});
    QPushButton* LegendFontButton() const { return Command2; }
    // Check1 to Check4 and Text6 to Text9 as 0 to 3.
    QCheckBox* AutoCheck(int16_t index) const { return autoChecks_.at(size_t(index)); }
    QLineEdit* ScaleBox(int16_t index) const { return scaleBoxes_.at(size_t(index)); }
    QLineEdit* MarkSizeBox() const { return TextMarkSize; }

    // Builders of a kind's additions to the page "全体".
    // A group put into a column (0 left, 1 right) of the page at a position;
    // a negative position puts it below the column's groups.
    void InsertWholePageGroup(int column, int position, QWidget* group);
    // A row of the scale group under its boxes, e.g. a unit box.
    void AddScaleGroupRow(QWidget* label, QWidget* box);
    // The caption of every unit label beside the scale boxes.
    void SetUnitLabels(const QString& unit);
    // The frames of ticks, sub-ticks, tick labels and grid lines on or off.
    void EnableTickFrames(bool enabled);
    // For a kind that draws no lines between readings: the rule for missing
    // readings is not offered (LineKessokuType passes through).
    void HideMissingReadingRule();

    // The scale group enabled or not as the chart has data, with its values.
    void EnableScaleGroup(bool hasData);
    // Step D4: the automatic values from DataMax and DataMin, shown.
    void ShowScaleValues(bool hasData);
    // Reference date controls for the state of Check8 (step I2).
    void DrawDateStd();
    bool ReferenceDateTicked() const;
    void SelectTab(int index);
    void ShowWarning(const QString& text);

    ScaleSpec spec_;
    QCheckBox* Check8 = nullptr;          // reference date on
    QCheckBox* CheckKijunZero = nullptr;  // only where the kind has it
    FieldLeaveChecks* checks_ = nullptr;

private:
    void BuildWholePage();
    void BuildButtons();
    // Moves OK, Cancel and Help behind every page's controls in the focus chain.
    void PutButtonsLastInTabOrder();
    void FormLoad();
    void ShowScaleTexts();
    QString ScaleText(int16_t index, double value) const;
    bool LeaveScaleBox(int16_t index);
    bool LeaveDateBox(bool timeBox);
    void LeaveMarkSize();
    void StepMarkSize(double step);
    void ShowMarkSize();
    void AutoCheckClicked(int16_t index);
    void Check8Clicked();
    void KijunZeroClicked();
    void PickReferenceDate();
    void LineCheckClicked(int16_t slot);
    void OkClicked();
    void CancelClicked();

    int32_t helpTopic_;
    bool loaded_ = false;

    QTabWidget* TabStrip1;
    QWidget* dataPage_;
    QWidget* wholePage_;
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    QPushButton* HELPButton;

    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* TextMarkSize = nullptr;
    QToolButton* MarkSizeUp = nullptr;
    QToolButton* MarkSizeDown = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label27 = nullptr;

    QGroupBox* scaleFrame_;
    QVBoxLayout* wholeLeft_ = nullptr;
    QVBoxLayout* wholeRight_ = nullptr;
    std::array<QGroupBox*, 4> tickFrames_{};   // 目盛, 補助目盛, 目盛数字, 目盛線
    QLabel* Label12;
    std::array<QCheckBox*, 4> autoChecks_{};   // Check1 to Check4
    std::array<QLineEdit*, 4> scaleBoxes_{};   // Text6 to Text9
    std::array<QLabel*, 4> unitLabels_{};      // Label13 to Label16
    QPushButton* Command5;
    std::array<QRadioButton*, 4> Option1{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 3> Option3{};
    std::array<QCheckBox*, 3> lineChecks_{};   // Check5, Check6, CheckMonthLine
    std::array<QLabel*, 3> colorLabels_{};
    std::array<QLabel*, 3> styleLabels_{};
    std::array<QComboBox*, 3> ExCombo1{};
    std::array<QComboBox*, 3> ExCombo2{};
    MonthLineOption* MonthLineOption1;
    QGroupBox* missingFrame_ = nullptr;
    std::array<QRadioButton*, 2> OptKessokuType{};
    QPushButton* CmdRef;
};

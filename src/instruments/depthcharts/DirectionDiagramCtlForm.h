#pragma once

#include "document/polar/PolarSettingsForm.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CDirectionDiagram;
class DirectionDiagramGauge;
class QButtonGroup;
class QGroupBox;
class QRadioButton;

// What the settings dialog of one borehole family's direction diagram reads
// of its gauges (by their store index) and how its texts and scale differ.
struct DirectionDiagramCtlKind {
    PolarSettingsForm::KindSpec (*Spec)();
    // The frame of the variation choice and its two options (at the depth,
    // summed from the hole bottom).
    const char16_t* VariationFrame;
    std::array<const char16_t*, 2> VariationOptions;
    // A note under the choices on the page "データ"; null: none.
    const char16_t* ListNote;
    // The proposed interval is a whole number.
    bool WholePitch;
    // The most the largest variation of a period counts as.
    double VariationCap;

    // The store indexes of the gauges the dialog offers, in list order.
    std::vector<int32_t> (*ListedGauges)();
    QString (*GaugeName)(int32_t gauge);
    int32_t (*Find)(const QString& name, bool load);
    int32_t (*SurveyCount)(int32_t gauge);
    double (*GetSurveyDate)(int32_t gauge, int32_t survey);
    QString (*GetSurveyDateText)(int32_t gauge, int32_t survey, bool fixedFormat);
    int32_t (*FindSurveyAtDate)(double date, int32_t gauge);
    int32_t (*FindNearestSurvey)(int32_t gauge, double date, bool onOrBefore);
    int32_t (*FindDepthRow)(double depth, int32_t gauge, int32_t survey);
    std::vector<double> (*RowDepths)(int32_t gauge, int32_t survey);
    int16_t (*InputInterval)(int32_t gauge);
    // The diagram's pass over the gauge at the depth: the interval variation
    // or the one summed from the bottom.
    std::unique_ptr<DirectionDiagramGauge> (*OpenGauge)(int32_t gauge, double depth, bool interval);
};

// The settings of a direction diagram: the shared direction-figure dialog
// with the drawing depth, chosen among the depths of the period's first
// survey, and the kind of variation. The scale is proposed once a depth is
// chosen, from the largest variation of the period at that depth.
class DirectionDiagramCtlForm : public PolarSettingsForm {
    Q_OBJECT
public:
    // Working copy of the diagram's own settings.
    int16_t DrawStyle = 0;
    double DrawDepth = MissingValue;

protected:
    DirectionDiagramCtlForm(const DirectionDiagramCtlKind& kind, QWidget* parent);

    // Edits the diagram: true after OK with every setting written into it.
    bool ShowDiagram(CDirectionDiagram& fig);

    QStringList InstrumentNames() const override;
    int32_t FindInstrument(const QString& name) const override;
    int32_t ReadingCount(int32_t index) const override;
    double ReadingDate(int32_t index, int32_t i) const override;
    QString ReadingDateText(int32_t index, int32_t i) const override;
    int32_t ReadingAtDate(int32_t index, double date) const override;
    int32_t ReadingNearDate(int32_t index, double date, bool backward) const override;
    int16_t InputInterval(int32_t index) const override;
    double LargestVariation(int32_t index, int32_t s, int32_t e) const override;
    void EditDates(int32_t index) override { EditPlotDates(index); }
    void LoadKind() override;
    void FollowInstrument(bool chosen) override;
    void PeriodResolved(int32_t s, int32_t e, bool keepChoice) override;
    PolarScale::Proposal ScaleProposal(double largestDistance) const override;
    bool ScaleShown() const override;
    bool CheckKind() override;
    QString DefaultLabel(const QString& name) const override;

private:
    // The store index of a list position; -1 outside the list.
    int32_t GaugeAt(int32_t index) const;
    void FillDepths(int32_t s, int32_t keptEntry);
    void ChangeDrawDepth();
    void ChooseVariation(int16_t style);

    const DirectionDiagramCtlKind& kind_;
    std::vector<int32_t> listed_;
    bool filling_ = false;
    QLabel* LabelDepth;
    QComboBox* Combo4;
    QGroupBox* Frame6;
    std::array<QRadioButton*, 2> Option1{};
    QButtonGroup* options_;
};

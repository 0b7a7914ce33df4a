/*
 * Fits the shared depth-profile settings dialog to multi-layer gauges. A constant traits table
 * supplies the texts and scale limits, and the constructor hides the controls that have no meaning
 * here. The overrides then answer the base class's questions about gauges and surveys from
 * StratumModule's table. Several of them index that table unchecked, so gauge numbers must stay
 * below GaugeCount and survey numbers below SurveyCount.
 */
#include "instruments/multilayer/figure/StratumCtlForm.h"

#include "common/Values.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The initializers must stay in the order the struct declares its members. RateRange is plain
// text, so it has to be changed together with RateMinimum and RateMaximum; 999.9 is also what 3
// integer digits and 1 decimal can hold.
const DepthProfileCtlTraits StratumCtlTraits{
    .Caption = u"多層移動量計(変位柱状図)の詳細設定",
    .ObjectName = u"StratumCtlForm",
    .PagePrefix = u"StratumPic",
    .HelpTopic = 0,
    .ScaleLabel = u"変動量の縮尺 =",
    .RateUnit = u"mm",
    .PaperOnTop = true,
    .PerMetreLabel = u"1mあたり",
    .DrawnInMmLabel = u"mm で作図",
    .BothLabel = u"",
    .CompositeLabel = u"",
    // One bound, the one the message shows.
    .RateMinimum = 0.1,
    .RateMaximum = 999.9,
    .RateIntDigits = 3,
    .RateDecimals = 1,
    .RateRange = u"0.1～999.9",
    .ProposesDepthWithoutDrill = true,
};

const std::vector<StratumGaugeRecord>& Records()
{
    return StratumModule::StratumRecords;
}

} // namespace

StratumCtlForm::StratumCtlForm(QWidget* parent) : DepthProfileCtlForm(StratumCtlTraits, parent)
{
    // The multi-layer dialogs have no help page.
    HELPButton->setEnabled(false);
    HELPButton->hide();
    // One style set, no coefficients, directions, accumulation or drawing order.
    for (size_t k = 1; k < 3; ++k)
        for (QComboBox* combo : {ExCombo2[k], ExCombo1[k], ExCombo3[k]})
            combo->hide();
    // These labels are found by object name, so a name that no longer matches is passed over
    // silently and its label stays on screen.
    for (const char* name : {"Label10", "Label11", "Label15"})
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            label->hide();
    if (auto* order = findChild<QGroupBox*>(QStringLiteral("FrameXYDrawType")))
        order->hide();
    Frame6->hide();
    ChkRuiseki->hide();
    vaSpread1->SetColHidden(CoefficientColumn, true);
}

StratumCtlForm::~StratumCtlForm() = default;

bool StratumCtlForm::ShowInDirect(CFigStratum& figure)
{
    return EditFigure(figure);
}

void StratumCtlForm::EnableForPattern()
{
    // No control of this dialog edits DrawStyle: it goes back as it came.
    const int16_t kept = DrawStyle;
    // The base class may change DrawStyle while it sets up the controls, so the value is saved
    // before the call and put back after it. Without this, OK could write a style the user never
    // chose.
    DepthProfileCtlForm::EnableForPattern();
    DrawStyle = kept;
}

// ---- the gauges ----

int32_t StratumCtlForm::GaugeCount() const
{
    // The site's names; the table keeps a spare record behind them.
    return std::min<int32_t>(OpenGenba.Count(KindStratum), int32_t(Records().size()));
}

QString StratumCtlForm::GaugeName(int32_t gauge) const
{
    return Records()[size_t(gauge)].Header.Name;
}

int32_t StratumCtlForm::FindGauge(const QString& name) const
{
    return StratumModule::FindStratumGauge(name, true);
}

bool StratumCtlForm::EnsureLoaded(int32_t gauge) const
{
    // With loading on demand switched off, the answer is true without asking StratumModule;
    // otherwise the gauge is loaded here if needed, and a failed load gives false.
    return !FileModule::LoadDynaActive || StratumModule::EnsureStratumLoaded(gauge);
}

double StratumCtlForm::DrillDepth(int32_t gauge) const
{
    return Records()[size_t(gauge)].Header.DrillDepth;
}

int16_t StratumCtlForm::InputInterval(int32_t /*gauge*/) const
{
    return 0; // surveys by day
}

int32_t StratumCtlForm::SurveyCount(int32_t gauge) const
{
    if (gauge < 0 || gauge >= GaugeCount())
        return 0;
    const StratumGaugeRecord& record = Records()[size_t(gauge)];
    // The smaller of the recorded count and the surveys in memory is used. A gauge recorded with 8
    // surveys but none loaded gives 0, so a loop up to this count never makes SurveyDate read past
    // the end.
    return std::min<int32_t>(std::max<int32_t>(record.SurveyCount, 0), int32_t(record.Surveys.size()));
}

double StratumCtlForm::SurveyDate(int32_t gauge, int32_t survey) const
{
    // Neither index is checked: the survey must lie between 0 and SurveyCount(gauge) - 1.
    return Records()[size_t(gauge)].Surveys[size_t(survey)].SurveyDate;
}

double StratumCtlForm::SurveyCoefficient(int32_t /*gauge*/, int32_t /*survey*/) const
{
    return MissingValue; // the column is hidden
}

int32_t StratumCtlForm::FindNearestSurvey(int32_t gauge, double date, bool onOrBefore) const
{
    return StratumModule::FindNearestSurvey(gauge, date, onOrBefore);
}

int32_t StratumCtlForm::FindSurveyAtDate(double date, int32_t gauge) const
{
    return StratumModule::FindSurveyAtDate(date, gauge);
}

QString StratumCtlForm::HoleName(const QString& gaugeName) const
{
    return FileModule::RefItemName(gaugeName);
}

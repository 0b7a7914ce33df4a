// The data of the judgement on the dialog's data page: the displacement kind,
// the displacement data set with its threshold and the effective-rainfall
// source, written group by group from the working copy into the controls, and
// the handlers by which the data choices write back into the working copy.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/OptionChoice.h"
#include "analysis/drainage/WaterExlcusionModule.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/ApiWindow.h"
#include "common/TypeModule.h"
#include "document/CDataHelper.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int GroundListDropRows = 20;
// Backgrounds that ApplyEffectRainSource paints: white on the boxes of the source in use, grey on
// those of the other.
const QColor WindowBackground = QColor(Qt::white);
const QColor InactiveBorder = QColor(180, 180, 180);

using WaterExclusionOptions::SelectOption;

// A text that is not in the list leaves the current choice standing, so a caller that wants "no
// match" to show as empty must set the index to -1 first, as the data refreshes below do.
void SelectExactItem(QComboBox& list, const QString& text)
{
    const int found = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        list.setCurrentIndex(found);
}

// Only the Base role, the fill behind entry text, is changed on a copy of the control's own
// palette, so its other colours stay as they were.
void PaintBackground(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

// The readings a gauge holds: its count, trusted no further than its array.
template <class Points>
size_t HeldCount(int32_t count, const Points& points)
{
    // The negative case is cut off before the cast, since -1 as a size_t would become a huge
    // count. With an array of 400, a count of -1 gives 0, 250 gives 250 and 500 gives 400. A
    // result of 0 is possible, so callers test it before they index with count - 1.
    return std::min(size_t(std::max(count, 0)), points.size());
}

} // namespace

// IsBusy is raised while the controls are written, so that handlers which test it ignore the
// signals this causes and do not write half-filled controls back into the working copy. It is
// lowered at the end whatever it was on entry, so a nested call returns with it false.
void WaterExclusionForm::RefreshInputState(int32_t group, bool force)
{
    if (IsBusy && !force)
        return;
    IsBusy = true;
    if (group == GroupAll) {
        // The kind comes last here but before the data set below: it rebuilds the ground gauge
        // list and empties the depth lists, and the data refresh then selects from or fills those
        // lists.
        for (int32_t part : {GroupEffectRainSource, GroupRainData, GroupEffectRainData, GroupAlphaTrial, GroupNTrial,
                             GroupFluctuationKind})
            RunGroup(part);
        // The kind decides which data set is read: 1, for example, leads to GroupExpandData. The
        // nested calls must be forced, because IsBusy is already true here and an unforced one
        // would return at once. Any other kind loads no displacement data.
        switch (Work().FluctuationDataType) {
        case 0:
            RefreshInputState(GroupWaterData, true);
            break;
        case 1:
            RefreshInputState(GroupExpandData, true);
            break;
        case 3:
            RefreshInputState(GroupStratumData, true);
            break;
        default:
            break;
        }
        // The inner refresh ends busy; the periods are still to come.
        IsBusy = true;
        RunGroup(GroupAnalysisPeriods);
    } else {
        RunGroup(group);
    }
    // The bar is drawn after the group has run, because the groups update terms_. In a full
    // refresh the nested call has already drawn it once, with the analysis periods not yet
    // rewritten; this call draws it again with all of them.
    DrawTermGraph();
    ApiWindow::SetComboDropHeight(cmbGroundFluctuationDataName, GroundListDropRows);
    IsBusy = false;
    update();
}

// Writes the controls without touching IsBusy, so the caller has to hold the flag. GroupAll and
// the graph style groups have no case here and do nothing; expanding GroupAll into its parts is
// the work of RefreshInputState.
void WaterExclusionForm::RunGroup(int32_t group)
{
    switch (group) {
    case GroupRainData:
        RefreshRainData(false);
        break;
    case GroupEffectRainData:
        RefreshRainData(true);
        break;
    case GroupAlphaTrial:
        RefreshTrialRange(true);
        break;
    case GroupNTrial:
        RefreshTrialRange(false);
        break;
    case GroupEffectRainSource:
        RefreshEffectRainSource();
        break;
    case GroupWaterData:
        RefreshWaterData();
        break;
    case GroupExpandData:
        RefreshExpandData();
        break;
    case GroupStratumData:
        RefreshStratumData();
        break;
    case GroupAnalysisPeriods:
        RefreshAnalysisPeriods();
        break;
    case GroupFluctuationKind:
        RefreshFluctuationKind();
        break;
    default:
        break;
    }
}

void WaterExclusionForm::DrawTermGraph()
{
    termDrawer_.SetTerms(terms_[RainBegin], terms_[RainEnd], terms_[DeltaBegin], terms_[DeltaEnd], terms_[BeforeBegin],
                         terms_[BeforeEnd], terms_[AfterBegin], terms_[AfterEnd]);
    // The caption follows the checked method button, not FluctuationDataType, so
    // RefreshFluctuationKind has to set that button before the bar is drawn. Button 0 gives the
    // groundwater caption; buttons 1 and 2, or none checked, give the ground displacement one.
    const QString deltaText =
        optThresholdRainCalcOption[0]->isChecked() ? QStringLiteral("地下水位") : QStringLiteral("地盤変位");
    // The drawer paints into the off-screen termGraph_, and the label shows a pixmap made from its
    // image. A change in terms_ is therefore not visible until this method runs again.
    termDrawer_.Draw(*termGraph_, deltaText);
    picTermGraph->setPixmap(QPixmap::fromImage(termGraph_->Image()));
}

void WaterExclusionForm::ShowDataTerm(QLabel& label, double first, double last) const
{
    label.setText(QStringLiteral("観測期間: (") + TypeModule::FormatDateOrBlank(first, NoDate, 1) +
                  QStringLiteral(" ～ ") + TypeModule::FormatDateOrBlank(last, NoDate, 1) + QStringLiteral(")"));
}

// `begin` must be one of the Begin members of TermIndex, because the last day goes into the slot
// after it: DeltaBegin is 2, so slots 2 and 3 are filled. AfterEnd, the last index, would write
// past the array.
void WaterExclusionForm::RememberTerm(TermIndex begin, double first, double last)
{
    terms_[begin] = first;
    terms_[begin + 1] = last;
}

void WaterExclusionForm::RefreshEffectRainSource()
{
    const int32_t source = Work().CalcEffectRainClass;
    // The buttons stand in the reverse order of the stored values: source 1 (trials) is button 0
    // and source 0 (prepared) is button 1. Other values pass -1. optEffectRainCalcClass_Click
    // holds the opposite mapping, and the two must stay in step.
    SelectOption(optEffectRainCalcClass, source == 0 ? 1 : source == 1 ? 0 : -1);
    ApplyEffectRainSource(source);
}

// Works from its argument alone and changes only controls, so a click can apply a new source
// without a whole refresh. A value other than 0 or 1 leaves both panes as they are.
void WaterExclusionForm::ApplyEffectRainSource(int32_t source)
{
    if (source != 0 && source != 1)
        return;
    const bool trials = source == 1;
    picTrialEffectRainData->setEnabled(trials);
    picUseEffectRainData->setEnabled(!trials);
    for (QWidget* control : std::initializer_list<QWidget*>{cmbRainDataName, txtAlphaBegin, txtAlphaEnd, txtAlphaInc,
                                                            txtNBegin, txtNEnd, txtNInc})
        PaintBackground(control, trials ? WindowBackground : InactiveBorder);
    PaintBackground(cmbEffectRainDataName, trials ? InactiveBorder : WindowBackground);
}

// One routine serves both rain lists; `prepared` picks the name, list and label together. An
// unknown gauge name leaves the list's selection unchanged.
void WaterExclusionForm::RefreshRainData(bool prepared)
{
    const CFigWaterExclusion& work = Work();
    const QString& name = prepared ? work.EffectRainDataName : work.RainDataName;
    QComboBox& list = prepared ? *cmbEffectRainDataName : *cmbRainDataName;
    QLabel& label = prepared ? *EffectRainDataTermLabel : *RainDataTermLabel;
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, name, true);
    if (index >= 0)
        SelectExactItem(list, name);
    if (!prepared)
        HasIncudedTodayCheckbox->setChecked(work.HasIncludedTodayData);
    // Both dates start as NoDate so that a gauge without a period can be told apart. One date
    // alone is not enough: the label is then cleared and the rain period in terms_ keeps its
    // earlier value.
    double first = NoDate;
    double last = NoDate;
    CDataHelper::Instance().GetRainSurveyTerm(int16_t(index), first, last);
    if (first != NoDate && last != NoDate) {
        ShowDataTerm(label, first, last);
        RememberTerm(RainBegin, first, last);
    } else {
        label.clear();
    }
}

void WaterExclusionForm::RefreshTrialRange(bool alpha)
{
    const CFigWaterExclusion& work = Work();
    struct Box {
        QLineEdit* box;
        double value;
    };
    // The N values are converted to double so that both ranges go through the same writer. The
    // format rule of each box is looked up by its object name, so a renamed box needs its rule
    // renamed too.
    const std::array<Box, 3> boxes =
        alpha ? std::array<Box, 3>{{{txtAlphaBegin, work.AlphaTrialBegin},
                                    {txtAlphaEnd, work.AlphaTrialEnd},
                                    {txtAlphaInc, work.AlphaTrialInc}}}
              : std::array<Box, 3>{{{txtNBegin, double(work.NTrialBegin)},
                                    {txtNEnd, double(work.NTrialEnd)},
                                    {txtNInc, double(work.NTrialInc)}}};
    for (const Box& b : boxes)
        WaterExlcusionModule::SetFormatedDblToEdit(*b.box, b.value, DblRule(b.box->objectName()));
}

void WaterExclusionForm::RefreshFluctuationKind()
{
    const CFigWaterExclusion& work = Work();
    const int32_t kind = work.FluctuationDataType;
    // Every kind but 0 shows the ground frame. The inner groups are chosen separately, so a kind
    // that is neither 1 nor 3 shows the frame without the extensometer and multi-layer groups.
    fraWaterFluctuationFrame->setVisible(kind == 0);
    fraGroundFluctuationFrame->setVisible(kind != 0);
    ExpandFluctuationFrame->setVisible(kind == 1);
    StratumFluctuationFrame->setVisible(kind == 3);
    SelectOption(optCalcWaterDiffClass, work.WaterLvDiffJudgment != 0 ? 1 : 0);
    // Depths belong to one gauge, so they are dropped on every change of kind. RefreshStratumData
    // fills the multi-layer list again and so has to run after this.
    cmbInclinoDepth->clear();
    cmbStratumDepth->clear();
    // Switched off for every kind first and on again only in case 0, so a new case needs no code
    // of its own to keep the water-level choice disabled.
    fraCalcDisplacementClass->setEnabled(false);
    for (QRadioButton* option : optCalcWaterDiffClass)
        option->setEnabled(false);
    switch (kind) {
    case 0:
        SelectOption(optThresholdRainCalcOption, 0);
        fraCalcDisplacementClass->setEnabled(true);
        for (QRadioButton* option : optCalcWaterDiffClass)
            option->setEnabled(true);
        break;
    case 1:
        SelectOption(optThresholdRainCalcOption, 1);
        fraGroundFluctuationFrame->setTitle(QStringLiteral("地盤変位データ(地盤伸縮計)"));
        GroundFluctuationDataNameLabel->setText(QStringLiteral("地盤伸縮計"));
        cmbGroundFluctuationDataName->clear();
        for (size_t i = 0; i < ExpandGauges.size(); ++i) {
            // The interval is known once the gauge is read; one that cannot
            // be read could not be judged.
            if (!ExpandGauges[i].LoadedFlg && !ExpandModule::EnsureExpandLoaded(int32_t(i)))
                continue;
            // Only named gauges with an InpType of 0 are offered. A gauge left out here cannot be
            // selected by SelectExactItem below, even when the working copy names it.
            if (ExpandGauges[i].InpType == 0 && !ExpandGauges[i].Header.Name.isEmpty())
                cmbGroundFluctuationDataName->addItem(ExpandGauges[i].Header.Name);
        }
        // Qt makes the first item current when items are added to an empty list. Without this
        // reset, a name that is not found would show the first gauge as if it had been chosen.
        cmbGroundFluctuationDataName->setCurrentIndex(-1);
        SelectExactItem(*cmbGroundFluctuationDataName, work.FluctuationDataName);
        SelectOption(optExpandCalcClass, work.ExpandCalcClass == 0 ? 0 : work.ExpandCalcClass == 1 ? 1 : -1);
        break;
    case 3:
        SelectOption(optThresholdRainCalcOption, 2);
        fraGroundFluctuationFrame->setTitle(QStringLiteral("地盤変位データ(多層移動量計)"));
        GroundFluctuationDataNameLabel->setText(QStringLiteral("多層移動量計"));
        cmbGroundFluctuationDataName->clear();
        for (const QString& name : OpenGenba.NameList[KindStratum])
            cmbGroundFluctuationDataName->addItem(name);
        // Only the names are listed here. The gauge that the working copy names is selected later,
        // by RefreshStratumData.
        cmbGroundFluctuationDataName->setCurrentIndex(-1);
        break;
    default:
        SelectOption(optThresholdRainCalcOption, -1);
        break;
    }
}

// The list and the box are emptied first, so a name that matches no gauge ends as an empty choice
// and not as the previous gauge.
void WaterExclusionForm::RefreshWaterData()
{
    const CFigWaterExclusion& work = Work();
    cmbWaterDataName->setCurrentIndex(-1);
    txtWaterFluctuation->clear();
    const int32_t index = WaterModule::FindWaterGauge(work.FluctuationDataName, true);
    if (index < 0) {
        WaterDataTermLabel->clear();
    } else {
        SelectExactItem(*cmbWaterDataName, work.FluctuationDataName);
        const WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
        const size_t count = HeldCount(gauge.PointCount, gauge.Points);
        if (count > 0) {
            // The period is taken from the first and last held readings without a search, which
            // relies on the readings being in date order.
            ShowDataTerm(*WaterDataTermLabel, gauge.Points[0].date, gauge.Points[count - 1].date);
            RememberTerm(DeltaBegin, gauge.Points[0].date, gauge.Points[count - 1].date);
        }
    }
    // Written even when no gauge was found, since the threshold belongs to the figure and not to
    // the gauge. The extensometer and multi-layer boxes show the same FluctuationForJudge, so the
    // value carries over when the kind changes.
    WaterExlcusionModule::SetFormatedDblToEdit(*txtWaterFluctuation, work.FluctuationForJudge,
                                              DblRule(txtWaterFluctuation->objectName()));
}

// Expects the list that RefreshFluctuationKind filled for kind 1. The gauge is looked up in the
// records, not in the list, so its period can be shown even if the list does not offer its name.
void WaterExclusionForm::RefreshExpandData()
{
    const CFigWaterExclusion& work = Work();
    cmbGroundFluctuationDataName->setCurrentIndex(-1);
    txtExpandFluctuation->clear();
    const int32_t index = ExpandModule::FindExpandGauge(work.FluctuationDataName, true);
    if (index < 0) {
        GroundFluctuationDataTermLabel->clear();
    } else {
        SelectExactItem(*cmbGroundFluctuationDataName, work.FluctuationDataName);
        const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        const size_t count = HeldCount(gauge.PointCount, gauge.Points);
        if (count > 0) {
            ShowDataTerm(*GroundFluctuationDataTermLabel, gauge.Points[0].date, gauge.Points[count - 1].date);
            RememberTerm(DeltaBegin, gauge.Points[0].date, gauge.Points[count - 1].date);
        }
    }
    WaterExlcusionModule::SetFormatedDblToEdit(*txtExpandFluctuation, work.FluctuationForJudge,
                                              DblRule(txtExpandFluctuation->objectName()));
}

void WaterExclusionForm::RefreshStratumData()
{
    const CFigWaterExclusion& work = Work();
    cmbGroundFluctuationDataName->setCurrentIndex(-1);
    cmbStratumDepth->setCurrentIndex(-1);
    txtStratumFluctuation->clear();
    const int32_t index = StratumModule::FindStratumGauge(work.FluctuationDataName, true);
    if (index < 0) {
        GroundFluctuationDataTermLabel->clear();
    } else {
        SelectExactItem(*cmbGroundFluctuationDataName, work.FluctuationDataName);
        const StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
        std::vector<double> depths;
        const int32_t found = StratumModule::GetDistinctDepths(gauge, depths);
        const int32_t depthCount = std::min(found, int32_t(depths.size()));
        if (depthCount > 0) {
            cmbStratumDepth->clear();
            // Fifteen significant digits show 0.1 as "0.1" without binary noise. They also let a
            // depth entered with up to that many digits come back as the same double when
            // cmbStratumDepth_Click reads the text, which the exact comparison below depends on.
            for (int32_t i = 0; i < depthCount; ++i)
                cmbStratumDepth->addItem(QString::number(depths[size_t(i)], 'g', 15));
            // The first item of an equal depth is the one chosen.
            const auto first = std::find(depths.begin(), depths.begin() + depthCount, work.DepthForJudge);
            // List positions equal positions in `depths`, as the list was just refilled in that
            // order. With depths 2, 5 and 5.5, a stored depth of 5 selects item 1, while 4 matches
            // nothing and gives -1.
            cmbStratumDepth->setCurrentIndex(first == depths.begin() + depthCount ? -1
                                                                                  : int(first - depths.begin()));
        }
        const size_t surveys = HeldCount(gauge.SurveyCount, gauge.Surveys);
        if (surveys > 0) {
            const double first = gauge.Surveys[0].SurveyDate;
            const double last = gauge.Surveys[surveys - 1].SurveyDate;
            ShowDataTerm(*GroundFluctuationDataTermLabel, first, last);
            RememberTerm(DeltaBegin, first, last);
        }
    }
    WaterExlcusionModule::SetFormatedDblToEdit(*txtStratumFluctuation, work.FluctuationForJudge,
                                              DblRule(txtStratumFluctuation->objectName()));
}

void WaterExclusionForm::RefreshAnalysisPeriods()
{
    const CFigWaterExclusion& work = Work();
    struct Period {
        double date;
        QLineEdit* box;
        TermIndex term;
    };
    // Ties each stored date to its box and its slot in terms_, so that a date cannot be written to
    // one period and remembered for another.
    const Period periods[] = {
        {work.BeginDateInBeforeExec, txtBeginDateInBeforeExec, BeforeBegin},
        {work.EndDateInBeforeExec, txtEndDateInBeforeExec, BeforeEnd},
        {work.BeginDateInAfterExec, txtBeginDateInAfterExec, AfterBegin},
        {work.EndDateInAfterExec, txtEndDateInAfterExec, AfterEnd},
    };
    for (const Period& period : periods) {
        WaterExlcusionModule::SetFormatedDateToEdit(*period.box, period.date, DateRule(period.box->objectName()));
        // The date is read back from the box, so the bar follows what the user sees and not the
        // stored value behind it. If the text gives no date, the slot keeps what it held.
        const double shown = TypeModule::TextToDateOr(period.box->text(), NoDate);
        if (shown != NoDate)
            terms_[period.term] = shown;
    }
}

void WaterExclusionForm::optEffectRainCalcClass_Click(int index)
{
    if (IsBusy)
        return;
    // Button 0 stores 1 (trials) and button 1 stores 0 (prepared), the inverse of the mapping in
    // RefreshEffectRainSource.
    Work().CalcEffectRainClass = index == 0 ? 1 : 0;
    ApplyEffectRainSource(Work().CalcEffectRainClass);
}

void WaterExclusionForm::cmbRainDataName_Click()
{
    if (IsBusy)
        return;
    const QString name = cmbRainDataName->currentText();
    // A text that names no rain gauge, such as that of an emptied list, returns before the working
    // copy is touched, so the earlier gauge stays.
    if (WeatherModule::FindWeatherGauge(KindRain, name, true) < 0)
        return;
    // Stored before the two calls below, because the refresh selects the list item and looks up
    // the period by the name in the working copy.
    Work().RainDataName = name;
    ApplyRainDataChoice(1);
    RefreshInputState(GroupRainData, false);
}

void WaterExclusionForm::cmbEffectRainDataName_Click()
{
    if (IsBusy)
        return;
    const QString name = cmbEffectRainDataName->currentText();
    if (WeatherModule::FindWeatherGauge(KindRain, name, true) < 0)
        return;
    Work().EffectRainDataName = name;
    ApplyRainDataChoice(2);
    RefreshInputState(GroupEffectRainData, false);
}

void WaterExclusionForm::HasIncudedTodayCheckbox_Click()
{
    if (IsBusy)
        return;
    // RefreshRainData sets this same box from the working copy; the busy test above keeps that
    // from being taken as a user's choice.
    Work().HasIncludedTodayData = HasIncudedTodayCheckbox->isChecked();
}

void WaterExclusionForm::cmbWaterDataName_Click()
{
    const QString name = cmbWaterDataName->currentText();
    if (WaterModule::FindWaterGauge(name, true) < 0)
        return;
    // Choosing a water gauge also fixes the kind at 0. The ground list below leaves the kind alone
    // and uses it to decide which group to refresh.
    Work().FluctuationDataType = 0;
    Work().FluctuationDataName = name;
    RefreshInputState(GroupWaterData, false);
}

void WaterExclusionForm::cmbGroundFluctuationDataName_Click()
{
    if (IsBusy)
        return;
    // Stored without a lookup; the refresh does that and clears the period label when no gauge has
    // the name. It must come first, since the refresh resets the list to -1 and selects again from
    // this field.
    Work().FluctuationDataName = cmbGroundFluctuationDataName->currentText();
    if (Work().FluctuationDataType == 1)
        RefreshInputState(GroupExpandData, false);
    else if (Work().FluctuationDataType == 3)
        RefreshInputState(GroupStratumData, false);
}

void WaterExclusionForm::cmbStratumDepth_Click()
{
    if (IsBusy)
        return;
    // The depth is taken from the item's text, so "5.5" is stored as 5.5, with 0.0 handed over as
    // the fallback value. Refilling the list in a refresh does not get this far, because IsBusy is
    // set then.
    Work().DepthForJudge = TypeModule::TextToDoubleOr(cmbStratumDepth->currentText(), 0.0);
}

void WaterExclusionForm::cmbInclinoDepth_Click()
{
    if (IsBusy)
        return;
    // Shares DepthForJudge with the multi-layer list: the working copy holds one depth, whichever
    // list it was chosen in.
    Work().DepthForJudge = TypeModule::TextToDoubleOr(cmbInclinoDepth->currentText(), 0.0);
}

/*
 * Runs the modal settings dialog for the angular-velocity bars of a clinopole. ShowInDirect copies
 * the figure into the form's own fields, runs the dialog and writes the fields back only when
 * DialogOK is set. In between, LoadDataPage fills the controls from the fields. The clinopole and
 * the threshold ticks reach the fields at the click, while colours, line styles and the hatch are
 * read from their combos in AcceptDataPage. The colour and style arrays share one index, 0 for the
 * bars and 1 or 2 for the thresholds. The automatic scale is proposed from DataMax and DataMin, so
 * the range has to be gathered before the scale values are shown.
 */
#include "instruments/timeseries/charts/ClinoPoleCtlCForm.h"

#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int ComboRows = 20;

QLabel* NamedLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QComboBox* NamedCombo(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

// Builds and wires the widgets only. No figure is known at this point, so the combos get their
// items and choices later, in LoadDataPage.
ClinoPoleCtlCForm::ClinoPoleCtlCForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("クリノポール(角速度)の詳細設定"),
                            ScaleSpec::Thousandths(QStringLiteral("角速度の目盛"), QStringLiteral("°/ｈ"), true), 0,
                            parent)
{
    setObjectName(QStringLiteral("ClinoPoleCtlCForm"));
    HideMissingReadingRule();
    QWidget* page = DataPage();

    Combo1 = NamedCombo(QStringLiteral("Combo1"), page);
    Combo1->setMaxVisibleItems(ComboRows);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the list in LoadDataPage does not run SelectData.
    connect(Combo1, &QComboBox::activated, this, [this] { SelectData(); });
    auto* dataRow = new QHBoxLayout;
    dataRow->addWidget(NamedLabel(QStringLiteral("作図データ"), QStringLiteral("Label1_0"), page));
    dataRow->addWidget(Combo1, 1);
    QLayout* title = BuildTitleRow(false);

    // Index 0 the bars, 1 and 2 the thresholds; the page "全体" has the
    // pickers of the grid and month lines.
    const QString suffixes[] = {QStringLiteral("Bar"), QStringLiteral("3"), QStringLiteral("4")};
    // The pickers start out on the page because their frames do not exist yet. The layout of the
    // bars' frame adopts the first pair, and the threshold loop moves the other two pairs.
    for (size_t k = 0; k < 3; ++k) {
        colorCombos_[k] = NamedCombo(QStringLiteral("ExCombo1_") + suffixes[k], page);
        styleCombos_[k] = NamedCombo(QStringLiteral("ExCombo2_") + suffixes[k], page);
    }
    auto* bars = new QGroupBox(QStringLiteral("角速度"), page);
    bars->setObjectName(QStringLiteral("Frame9"));
    ExCombo3 = NamedCombo(QStringLiteral("ExCombo3"), bars);
    auto* barGrid = new QGridLayout(bars);
    barGrid->addWidget(NamedLabel(QStringLiteral("色"), QStringLiteral("Label9"), bars), 0, 0);
    barGrid->addWidget(colorCombos_[0], 0, 1);
    barGrid->addWidget(NamedLabel(QStringLiteral("線種"), QStringLiteral("Label10"), bars), 0, 2);
    barGrid->addWidget(styleCombos_[0], 0, 3);
    barGrid->addWidget(NamedLabel(QStringLiteral("ハッチング"), QStringLiteral("Label11"), bars), 0, 4);
    barGrid->addWidget(ExCombo3, 0, 5);
    barGrid->setColumnStretch(6, 1);

    auto* thresholds = new QHBoxLayout;
    for (int t = 0; t < 2; ++t) {
        const QString number = QString::number(t + 1);
        auto* frame = new QGroupBox(QStringLiteral("閾値") + number, page);
        frame->setObjectName(QStringLiteral("Frame%1").arg(t + 1));
        thresholdChecks_[size_t(t)] = new QCheckBox(QStringLiteral("閾値%1を表示する").arg(number), frame);
        thresholdChecks_[size_t(t)]->setObjectName(QStringLiteral("ChkSikiiti") + number);
        // The name is built in two stages: the threshold number goes in now and the label number
        // later, so threshold 2 gets LblShikiiti2_0 and LblShikiiti2_1.
        const QString labelName = QStringLiteral("LblShikiiti") + number + QStringLiteral("_%1");
        thresholdLabels_[size_t(t)] = {NamedLabel(QStringLiteral("色"), labelName.arg(0), frame),
                                       NamedLabel(QStringLiteral("線種"), labelName.arg(1), frame)};
        // Slot 0 belongs to the bars, so the zero-based threshold t uses slot t + 1: t = 1, the
        // second threshold, takes colorCombos_[2].
        QComboBox* colour = colorCombos_[size_t(t) + 1];
        QComboBox* style = styleCombos_[size_t(t) + 1];
        colour->setParent(frame);
        style->setParent(frame);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(thresholdChecks_[size_t(t)], 0, 0, 1, 2);
        grid->addWidget(thresholdLabels_[size_t(t)][0], 1, 0);
        grid->addWidget(colour, 1, 1);
        grid->addWidget(thresholdLabels_[size_t(t)][1], 2, 0);
        grid->addWidget(style, 2, 1);
        grid->setColumnStretch(2, 1);
        // The clicked signal is not sent by setChecked, which is why LoadDataPage calls
        // ThresholdClicked itself. The lambda copies t because the loop variable is gone by the
        // time of a click.
        connect(thresholdChecks_[size_t(t)], &QCheckBox::clicked, this, [this, t] { ThresholdClicked(t); });
        thresholds->addWidget(frame);
    }
    thresholds->addWidget(LegendFontButton(), 0, Qt::AlignBottom);
    thresholds->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(dataRow);
    layout->addLayout(title);
    layout->addWidget(bars);
    layout->addLayout(thresholds);
    layout->addStretch(1);

    // Tab follows the page as it reads: the bars, each threshold frame, then
    // the legend font button at the right (the pickers were made before
    // their frames, the button by the shared page before all of them).
    QWidget* const chain[] = {colorCombos_[0], styleCombos_[0],     ExCombo3,        thresholdChecks_[0],
                              colorCombos_[1], styleCombos_[1],     thresholdChecks_[1], colorCombos_[2],
                              styleCombos_[2], LegendFontButton()};
    // Each widget is linked to its successor, so the ten entries give nine links and the loop ends
    // one short of the last entry.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

ClinoPoleCtlCForm::~ClinoPoleCtlCForm() = default;

// FigOrg is only read until DialogOK is found true, and that is what leaves it unchanged after a
// cancel.
bool ClinoPoleCtlCForm::ShowInDirect(CFigClinoPoleC& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void ClinoPoleCtlCForm::CopyIn(const CFigClinoPoleC& figure)
{
    // The zero line, reference date, mark size and line rule are no settings
    // of this figure; they pass through as it holds them.
    CopyCommonIn(figure);
    // No clinopole counts as chosen until LoadDataPage has looked up the name. Without the reset,
    // a choice from an earlier showing of the same form would still make ScaleDataFlag answer
    // true.
    ChosenIndex = -1;
    DrawStyle = figure.DrawStyle;
    fileName = figure.fileName;
    HStyle = figure.HStyle;
    BarWidthUserCheck = figure.BarWidthUserCheck;
    BarWidthUser = figure.BarWidthUser;
    PBLnDrawFrameRange = figure.PBLnDrawFrameRange();
    BLnCpFaDrawTh1 = figure.BLnCpFaDrawTh1;
    BLnCpFaDrawTh2 = figure.BLnCpFaDrawTh2;
    LineColor = {figure.lColor, figure.INtCpFaLColorTh1, figure.INtCpFaLColorTh2};
    // The figure holds thickness and style apart, while the pickers work with one combined code.
    // WriteBack splits the code again with LineStyleToPenParts.
    LineStyle = {DrawDefine::PenPartsToLineStyle(figure.LThick, figure.LStyle),
                 DrawDefine::PenPartsToLineStyle(figure.INtCpFaLThickTh1, figure.INtCpFaLStyleTh1),
                 DrawDefine::PenPartsToLineStyle(figure.INtCpFaLThickTh2, figure.INtCpFaLStyleTh2)};
}

// The counterpart of CopyIn: a setting copied there has to be written here too, or the user's
// change is lost on OK. ChosenIndex is left out because the figure refers to its clinopole by
// name.
void ClinoPoleCtlCForm::WriteBack(CFigClinoPoleC& figure) const
{
    WriteCommonBack(figure);
    figure.DrawStyle = DrawStyle;
    figure.fileName = fileName;
    DrawDefine::LineStyleToPenParts(LineStyle[0], figure.LThick, figure.LStyle);
    figure.lColor = LineColor[0];
    figure.HStyle = HStyle;
    DrawDefine::LineStyleToPenParts(LineStyle[1], figure.INtCpFaLThickTh1, figure.INtCpFaLStyleTh1);
    figure.INtCpFaLColorTh1 = LineColor[1];
    DrawDefine::LineStyleToPenParts(LineStyle[2], figure.INtCpFaLThickTh2, figure.INtCpFaLStyleTh2);
    figure.INtCpFaLColorTh2 = LineColor[2];
    figure.BarWidthUserCheck = BarWidthUserCheck;
    figure.BarWidthUser = BarWidthUser;
    figure.SetPBLnDrawFrameRange(PBLnDrawFrameRange);
    figure.BLnCpFaDrawTh1 = BLnCpFaDrawTh1;
    figure.BLnCpFaDrawTh2 = BLnCpFaDrawTh2;
}

void ClinoPoleCtlCForm::LoadDataPage()
{
    // Emptied first, since a second showing of the form would otherwise append the same names
    // again.
    Combo1->clear();
    for (const ClinoPoleGaugeRecord& gauge : ClinoPoleModule::Gauges())
        Combo1->addItem(gauge.Header.Name);
    // The list follows the clinopole table, so a list index is a table index.
    Combo1->setCurrentIndex(CFigClinoPoleC::PlottedIndex(fileName));
    for (size_t k = 0; k < 3; ++k) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *colorCombos_[k], LineColor[k]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *styleCombos_[k], LineStyle[k]);
    }
    ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ExCombo3, HStyle);
    thresholdChecks_[0]->setChecked(BLnCpFaDrawTh1);
    thresholdChecks_[1]->setChecked(BLnCpFaDrawTh2);
    // Brings the labels and pickers of each threshold in line with the tick just set from the
    // fields.
    ThresholdClicked(0);
    ThresholdClicked(1);
    // The range is gathered now, so that the automatic boxes ticked while
    // loading propose from it.
    const int index = Combo1->currentIndex();
    ChosenIndex = index;
    if (index >= 0)
        RecomputeRange();
}

// Takes over the newly picked clinopole. With no choice (index -1) the old name and range stay as
// they are, and the scale group is only disabled.
void ClinoPoleCtlCForm::SelectData()
{
    const int index = Combo1->currentIndex();
    if (index >= 0) {
        // The name has to be set before the range is gathered, because RecomputeRange looks the
        // clinopole up by fileName and not by list index.
        fileName = Combo1->itemText(index);
        RecomputeRange();
    }
    ChosenIndex = index;
    EnableScaleGroup(index >= 0);
    ShowScaleValues(index >= 0);
}

void ClinoPoleCtlCForm::RefreshScaleGroup()
{
    // At the end of loading: the range was gathered with the list filled.
    EnableScaleGroup(ChosenIndex >= 0);
    ShowScaleValues(ChosenIndex >= 0);
}

void ClinoPoleCtlCForm::RecomputeRange()
{
    // Only when a clinopole is chosen; switching a threshold later keeps the range.
    CFigClinoPoleC::DataRangeOf(fileName, BLnCpFaDrawTh1, BLnCpFaDrawTh2, DataMax, DataMin);
}

// Works on the range last gathered and reads no measurements itself, so a stale DataMax or DataMin
// would give a stale proposal.
void ClinoPoleCtlCForm::ProposeAutoScale(AutoScale& scale) const
{
    CFigClinoPoleC::ProposeAutoScale(scale, DataMax, DataMin, FigHeight);
}

// Stores the tick in its field at once and lets the threshold's labels and pickers follow it. The
// pickers are disabled but not cleared, so a threshold switched off keeps its colour and style.
void ClinoPoleCtlCForm::ThresholdClicked(int threshold)
{
    const bool ticked = thresholdChecks_[size_t(threshold)]->isChecked();
    (threshold == 0 ? BLnCpFaDrawTh1 : BLnCpFaDrawTh2) = ticked;
    for (QLabel* label : thresholdLabels_[size_t(threshold)])
        label->setEnabled(ticked);
    colorCombos_[size_t(threshold) + 1]->setEnabled(ticked);
    styleCombos_[size_t(threshold) + 1]->setEnabled(ticked);
}

// Answers false while no clinopole is picked. The tab is changed and the focus set before the
// warning, so the box to fill is already in view when the message appears.
bool ClinoPoleCtlCForm::ConfirmData()
{
    if (Combo1->currentIndex() >= 0)
        return true;
    SelectTab(0);
    // A disabled widget cannot take the focus.
    if (Combo1->isEnabled())
        Combo1->setFocus(Qt::OtherFocusReason);
    ShowWarning(QStringLiteral("作図データを設定してください。"));
    return false;
}

// Reads the controls that have no click handler storing their value. The threshold ticks are
// missing here because ThresholdClicked has already stored them.
void ClinoPoleCtlCForm::AcceptDataPage()
{
    fileName = Combo1->currentText();
    // All three pairs are read, even those of a threshold that is switched off, so its colour and
    // style are still there when it is switched on again.
    for (size_t k = 0; k < 3; ++k) {
        LineColor[k] = ImageComboModule::GetComboIndex(*colorCombos_[k]);
        LineStyle[k] = ImageComboModule::GetComboIndex(*styleCombos_[k]);
    }
    HStyle = ImageComboModule::GetComboIndex(*ExCombo3);
}

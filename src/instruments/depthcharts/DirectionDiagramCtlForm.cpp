/*
 * Runs the settings dialog of a direction diagram: the user picks a gauge, a survey period, a
 * drawing depth and a kind of variation, and a scale is proposed from the largest movement found.
 * The base form works with positions in the gauge list, which the overrides turn into store
 * indexes before asking the kind object. Choosing a gauge empties the depth list, resolving the
 * period fills it, and a change of depth or variation ends in ChangeDrawDepth, which decides
 * whether the scale is proposed anew. While the form is loading, the figure's stored depth and
 * scale are kept.
 */
#include "instruments/depthcharts/DirectionDiagramCtlForm.h"

#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "instruments/depthcharts/CDirectionDiagram.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The last widget before `w` that the Tab key reaches.
QWidget* PreviousTabStop(QWidget* w)
{
    QWidget* p = w->previousInFocusChain();
    // The focus chain is a ring, so the walk ends at `w` itself when no other widget takes Tab
    // focus.
    while (p != w && !(p->focusPolicy() & Qt::TabFocus))
        p = p->previousInFocusChain();
    return p;
}

} // namespace

DirectionDiagramCtlForm::DirectionDiagramCtlForm(const DirectionDiagramCtlKind& kind, QWidget* parent)
    : PolarSettingsForm(kind.Spec(), parent), kind_(kind)
{
    QWidget* page = DataPage();
    LabelDepth = new QLabel(QStringLiteral("作図深度"), page);
    LabelDepth->setObjectName(QStringLiteral("LabelDrawDepth"));
    Combo4 = new QComboBox(page);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setMaxVisibleItems(20);
    Combo4->setMinimumContentsLength(8);
    auto* depthRow = new QHBoxLayout;
    depthRow->addWidget(LabelDepth);
    depthRow->addWidget(Combo4, 1);

    Frame6 = new QGroupBox(QString::fromUtf16(kind.VariationFrame), page);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* choices = new QVBoxLayout(Frame6);
    options_ = new QButtonGroup(this);
    for (int16_t i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf16(kind.VariationOptions[size_t(i)]), Frame6);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The button id is the DrawStyle value that ChooseVariation receives.
        options_->addButton(Option1[size_t(i)], i);
        choices->addWidget(Option1[size_t(i)]);
    }

    // Inserting at 0 and 1 puts both above whatever the corner already holds.
    KindCorner()->insertLayout(0, depthRow);
    KindCorner()->insertWidget(1, Frame6);
    if (kind.ListNote) {
        auto* note = new QLabel(QString::fromUtf16(kind.ListNote), page);
        note->setObjectName(QStringLiteral("LabelListNote"));
        KindCorner()->addWidget(note);
    }
    KindCorner()->addStretch(1);
    // The depth and the variation are chosen before the arrow option below them.
    QWidget* arrow = ArrowCheck();
    // Read before the calls below rearrange the chain. Each call places its second widget right
    // after its first, so they have to run from front to back.
    QWidget* before = PreviousTabStop(arrow);
    QWidget::setTabOrder(before, Combo4);
    QWidget::setTabOrder(Combo4, Option1[0]);
    QWidget::setTabOrder(Option1[0], Option1[1]);
    QWidget::setTabOrder(Option1[1], arrow);

    // The signal also fires when code clears or fills the list; filling_ keeps those changes from
    // altering the depth or the scale.
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            ChangeDrawDepth();
    });
    // idClicked answers clicks, not setChecked, so LoadKind can set a button without proposing a
    // scale.
    connect(options_, &QButtonGroup::idClicked, this, [this](int id) { ChooseVariation(int16_t(id)); });
}

bool DirectionDiagramCtlForm::ShowDiagram(CDirectionDiagram& fig)
{
    // Taken before Run, because the positions the form passes to the overrides refer to this list.
    listed_ = kind_.ListedGauges();
    CopyIn(fig);
    DrawStyle = fig.DrawStyle;
    DrawDepth = fig.DrawDepth;
    // When the dialog is not accepted, neither the common settings nor the style and depth are
    // written back.
    if (!Run(fig))
        return false;
    WriteBack(fig);
    fig.DrawStyle = DrawStyle;
    fig.DrawDepth = DrawDepth;
    return true;
}

// Turns a list position into a store index: with listed_ holding 3 and 7, position 1 gives 7 and
// position 2 gives -1.
int32_t DirectionDiagramCtlForm::GaugeAt(int32_t index) const
{
    return index >= 0 && size_t(index) < listed_.size() ? listed_[size_t(index)] : -1;
}

QStringList DirectionDiagramCtlForm::InstrumentNames() const
{
    QStringList names;
    for (const int32_t gauge : listed_)
        names << kind_.GaugeName(gauge);
    return names;
}

// The reverse of GaugeAt: gauge 7 in a list of 3 and 7 gives 1. A gauge that exists but is not
// listed gives -1, as an unknown name does.
int32_t DirectionDiagramCtlForm::FindInstrument(const QString& name) const
{
    const int32_t gauge = kind_.Find(name, true);
    if (gauge < 0)
        return -1;
    const auto at = std::find(listed_.begin(), listed_.end(), gauge);
    return at == listed_.end() ? -1 : int32_t(at - listed_.begin());
}

int32_t DirectionDiagramCtlForm::ReadingCount(int32_t index) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? 0 : kind_.SurveyCount(gauge);
}

double DirectionDiagramCtlForm::ReadingDate(int32_t index, int32_t i) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? NoDate : kind_.GetSurveyDate(gauge, i);
}

QString DirectionDiagramCtlForm::ReadingDateText(int32_t index, int32_t i) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? QString() : kind_.GetSurveyDateText(gauge, i, false);
}

int32_t DirectionDiagramCtlForm::ReadingAtDate(int32_t index, double date) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? -1 : kind_.FindSurveyAtDate(date, gauge);
}

int32_t DirectionDiagramCtlForm::ReadingNearDate(int32_t index, double date, bool backward) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? -1 : kind_.FindNearestSurvey(gauge, date, backward);
}

int16_t DirectionDiagramCtlForm::InputInterval(int32_t index) const
{
    const int32_t gauge = GaugeAt(index);
    return gauge < 0 ? int16_t(0) : kind_.InputInterval(gauge);
}

// Uses the current DrawDepth and DrawStyle, so both must be set before a scale is proposed. The
// result is 0 when no survey after `s` up to `e` has both components.
double DirectionDiagramCtlForm::LargestVariation(int32_t index, int32_t s, int32_t e) const
{
    const int32_t gauge = GaugeAt(index);
    if (gauge < 0)
        return 0.0;
    const std::unique_ptr<DirectionDiagramGauge> pass = kind_.OpenGauge(gauge, DrawDepth, DrawStyle == 0);
    if (pass->Rows(s) == 0)
        return 0.0;
    // The base survey itself is not visited; undrawn dates take part.
    double largest = 0.0;
    for (int32_t i = s + 1; i <= e; ++i) {
        if (!pass->Holds(i))
            continue;
        // Components 3 and 4 count as a distance of 5; a survey missing either one is passed over.
        const auto [x, y] = pass->Variation(i, s);
        if (x != MissingValue && y != MissingValue)
            largest = std::max(largest, std::sqrt(x * x + y * y));
    }
    return std::min(largest, kind_.VariationCap);
}

// With a height of 200, a TiFont size of 8 and a KoFont size of 4, the length is 96 - 12 = 84.
PolarScale::Proposal DirectionDiagramCtlForm::ScaleProposal(double largestDistance) const
{
    // The radius the figure's height leaves the diagram; its width is not
    // considered.
    const double length = (FigureHeight() - TiFont.Size) / 2.0 - 3.0 * KoFont.Size;
    return PolarScale::ProposeAtLength(largestDistance, length, Spec().minPitch, kind_.WholePitch, Spec().limit);
}

// Any style other than 0 shows as the second option.
void DirectionDiagramCtlForm::LoadKind()
{
    // The stored kind stays as it is until the user chooses.
    Option1[DrawStyle == 0 ? 0 : 1]->setChecked(true);
}

void DirectionDiagramCtlForm::FollowInstrument(bool chosen)
{
    Frame6->setEnabled(chosen);
    LabelDepth->setEnabled(false);
    Combo4->setEnabled(false);
    // While loading, DrawDepth must survive, since FillDepths looks the stored depth up later.
    if (chosen && !Loading()) {
        // Depths of the borehole chosen before are no choice for this one.
        filling_ = true;
        Combo4->clear();
        filling_ = false;
        DrawDepth = MissingValue;
    }
    // After the clearing above no depth is current, so the scale stays disabled until one is
    // chosen.
    SetScaleEnabled(chosen && Combo4->currentIndex() >= 0);
}

void DirectionDiagramCtlForm::PeriodResolved(int32_t s, int32_t e, bool keepChoice)
{
    // With a fixed end date and no end survey, the list is left as it is and locked.
    if (!IsFigureDateLatest && e < 0) {
        LabelDepth->setEnabled(false);
        Combo4->setEnabled(false);
        return;
    }
    LabelDepth->setEnabled(true);
    Combo4->setEnabled(true);
    // The current entry is read here because FillDepths clears the list before it could look.
    FillDepths(s, keepChoice ? Combo4->currentIndex() : -1);
    // Called directly, since the list's own signals are ignored during filling.
    ChangeDrawDepth();
}

void DirectionDiagramCtlForm::FillDepths(int32_t s, int32_t keptEntry)
{
    const int32_t gauge = GaugeAt(SelectedIndex());
    filling_ = true;
    Combo4->clear();
    const std::vector<double> depths = gauge < 0 ? std::vector<double>() : kind_.RowDepths(gauge, s);
    // Rows without a depth get no entry, so each entry carries its row as data. Depths 1.0,
    // missing, 2.0 give entries 0 and 1 with rows 0 and 2.
    for (size_t row = 0; row < depths.size(); ++row) {
        if (depths[row] != MissingValue)
            Combo4->addItem(TypeModule::FormatNumberOrBlank(depths[row], MissingValue, 0, 0, 2).trimmed(),
                            int(row));
    }
    int entry = -1;
    // The stored depth is matched by value to a row of survey `s`, then to the entry carrying that
    // row.
    if (Loading()) {
        const int32_t row = gauge < 0 || DrawDepth == MissingValue ? -1 : kind_.FindDepthRow(DrawDepth, gauge, s);
        entry = row < 0 ? -1 : Combo4->findData(int(row));
    } else if (keptEntry < Combo4->count()) {
        // Kept by position, not by depth: entry 3 stays entry 3 of the new list, and nothing is
        // selected when the list is now too short.
        entry = keptEntry;
    }
    // Needed even for -1, because adding the first item to an empty combo box selects it.
    Combo4->setCurrentIndex(entry);
    filling_ = false;
}

void DirectionDiagramCtlForm::ChangeDrawDepth()
{
    const bool chosen = Combo4->currentIndex() >= 0;
    SetScaleEnabled(chosen);
    if (!chosen) {
        DrawDepth = MissingValue;
    } else {
        // The depth is read back from the entry's text, so it has the precision shown in the list.
        DrawDepth = TypeModule::TextToDoubleOr(Combo4->currentText(), MissingValue);
        // Loading keeps the stored scale; every later choice replaces it.
        if (!Loading()) {
            ProposeScale();
            return;
        }
    }
    ShowScaleValues();
}

// Goes through ChangeDrawDepth because the largest movement depends on the style; with a depth
// chosen, the scale is proposed again.
void DirectionDiagramCtlForm::ChooseVariation(int16_t style)
{
    DrawStyle = style;
    ChangeDrawDepth();
}

bool DirectionDiagramCtlForm::ScaleShown() const
{
    return SelectedIndex() >= 0 && Combo4->currentIndex() >= 0;
}

// Without a depth the user gets a message tied to the depth list, and the check fails.
bool DirectionDiagramCtlForm::CheckKind()
{
    if (Combo4->currentIndex() >= 0)
        return true;
    RefuseOk(Combo4, QStringLiteral("作図深度を設定してください。"));
    return false;
}

QString DirectionDiagramCtlForm::DefaultLabel(const QString& name) const
{
    return FileModule::RefItemName(name);
}

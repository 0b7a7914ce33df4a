/*
 * Builds and runs the settings dialog of a chart whose series each join a borehole with an upper
 * and a lower depth. ShowInDirect copies the chart into the form, runs the dialog and writes back
 * only if it was confirmed. LTopDepthIndex and LBottomDepthIndex hold the working state of all
 * series, while the depth lists show just the rows from FirstShown onwards, so handlers turn a row
 * into a series before storing. Changes of borehole, depth or style lead to RefreshScaleGroup,
 * which recomputes the data range and the enabled controls.
 */
#include "instruments/inclinometer/figure/KukanHendouCtlForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/inclinometer/figure/CFigKukanHendou.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int KukanDropRows = 20;

TimeChartSettingsForm::ScaleSpec KukanScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("mm");
    spec.scaleFrame = QStringLiteral("変動量の目盛");
    spec.zeroLineCaption = QStringLiteral("0m 線を表示する");
    // The limit, the digit counts and the two range texts describe the same bounds and have to
    // change together: five integer digits and three decimals give 99999.999, and 0.001 is the
    // smallest pitch three decimals can show.
    spec.limit = 99999.999;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    spec.decimals = 3;
    spec.minPitch = 0.001;
    spec.subPitchFrom = 0.005;
    return spec;
}

// Any result of 0 or more is a valid index into InclinoRecords, so callers use it without a
// further test. An empty name, which is how an unused series looks, gives -1.
int32_t KukanFindBorehole(const QString& name)
{
    if (name.isEmpty())
        return -1;
    const int32_t index = InclinoModule::FindInclinoGauge(name, true);
    return index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size() ? index : -1;
}

QComboBox* KukanDepthCombo(const QString& name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setMaxVisibleItems(KukanDropRows);
    combo->setMinimumContentsLength(9);
    return combo;
}

// Selects option `k` as the user's click does; none for a value no option stands for.
template <size_t N>
void KukanSelectOption(const std::array<QRadioButton*, N>& options, int16_t k)
{
    // setChecked emits toggled only when the state changes, so an option that is already selected
    // does not run its handler again.
    if (k >= 0 && size_t(k) < N)
        options[size_t(k)]->setChecked(true);
}

} // namespace

KukanHendouCtlForm::KukanHendouCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("孔内傾斜計（区間合成変位図） の詳細設定"), KukanScale(), 0, parent)
{
    setObjectName(QStringLiteral("KukanHendouCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);

    auto* style = new QGroupBox(QStringLiteral("作図スタイル"), page);
    style->setObjectName(QStringLiteral("FrameDrawStyle"));
    auto* styleLayout = new QHBoxLayout(style);
    const char16_t* const styleCaptions[] = {u"地表からの深度で作図", u"標高で作図"};
    for (int16_t k = 0; k < 2; ++k) {
        Option4_[size_t(k)] = new QRadioButton(QString::fromUtf16(styleCaptions[k]), style);
        Option4_[size_t(k)]->setObjectName(QStringLiteral("Option4_%1").arg(k));
        styleLayout->addWidget(Option4_[size_t(k)]);
        connect(Option4_[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            // Switching options emits toggled twice, once for the button going off and once for
            // the one coming on; only the latter stores a value. While the form is loading, the
            // value is stored but the range is not recomputed.
            if (!on)
                return;
            DrawStyle = k;
            if (!IsLoading)
                RefreshScaleGroup();
        });
    }

    series_ = new TimeChartSeriesList(page);
    series_->setObjectName(QStringLiteral("FrameDataSet"));
    series_->SetNameHeading(QStringLiteral("孔番号"));
    std::array<QWidget*, Rows> tops{};
    std::array<QWidget*, Rows> bottoms{};
    for (int16_t r = 0; r < Rows; ++r) {
        TopDepthCombo_[size_t(r)] = KukanDepthCombo(QStringLiteral("TopDepthCombo_%1").arg(r));
        BottomDepthCombo_[size_t(r)] = KukanDepthCombo(QStringLiteral("BottomDepthCombo_%1").arg(r));
        tops[size_t(r)] = TopDepthCombo_[size_t(r)];
        bottoms[size_t(r)] = BottomDepthCombo_[size_t(r)];
        // activated is emitted for a choice by the user and not for changes made in code. The
        // methods below can therefore clear, fill and select in these lists without running the
        // handlers and overwriting the stored indexes.
        connect(TopDepthCombo_[size_t(r)], &QComboBox::activated, this, [this, r] { TopDepthChosen(r); });
        connect(BottomDepthCombo_[size_t(r)], &QComboBox::activated, this, [this, r] { BottomDepthChosen(r); });
    }
    auto* topHead = new QLabel(QStringLiteral("上深度"));
    topHead->setObjectName(QStringLiteral("LabelTopDepth"));
    auto* bottomHead = new QLabel(QStringLiteral("下深度"));
    bottomHead->setObjectName(QStringLiteral("LabelBottomDepth"));
    series_->AddRowColumn(topHead, tops);
    series_->AddRowColumn(bottomHead, bottoms);
    // Each row's depths follow its mark in the tab order, before the next row.
    for (int16_t r = 0; r < Rows; ++r) {
        // The mark list belongs to the series list and is found by its object name; a row without
        // one keeps its default tab order.
        if (auto* mark = series_->findChild<QComboBox*>(QStringLiteral("ExCombo6_%1").arg(r))) {
            setTabOrder(mark, TopDepthCombo_[size_t(r)]);
            setTabOrder(TopDepthCombo_[size_t(r)], BottomDepthCombo_[size_t(r)]);
        }
    }
    series_->InstrumentChosenInRow = [this](int16_t row) { BoreholeChosen(row); };
    // loadingRows_ is read when the callback runs, not when it is set. The same hook thus stores
    // defaults during LoadDataPage and merely displays the stored values at other times.
    series_->RowsShown = [this] { ShowRowDepths(loadingRows_); };

    FrameDataType = new QGroupBox(QStringLiteral("作図変位"), page);
    FrameDataType->setObjectName(QStringLiteral("FrameDataType"));
    auto* typeLayout = new QHBoxLayout(FrameDataType);
    // The position of each caption is the value stored in GraphStyle: 0 for X, 1 for Y and 2 for
    // the combined displacement.
    const char16_t* const typeCaptions[] = {u"X変位のみ", u"Y変位のみ", u"X ,Y合成変位"};
    for (int16_t k = 0; k < 3; ++k) {
        OptionGraphStyle_[size_t(k)] = new QRadioButton(QString::fromUtf16(typeCaptions[k]), FrameDataType);
        OptionGraphStyle_[size_t(k)]->setObjectName(QStringLiteral("OptionGraphStyle_%1").arg(k));
        typeLayout->addWidget(OptionGraphStyle_[size_t(k)]);
        connect(OptionGraphStyle_[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on)
                return;
            GraphStyle = k;
            if (!IsLoading)
                RefreshScaleGroup();
        });
    }
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* top = new QHBoxLayout;
    top->addLayout(title, 1);
    top->addWidget(style);
    auto* below = new QHBoxLayout;
    below->addWidget(FrameDataType, 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(series_, 1);
    layout->addLayout(below);

    if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("TabStrip1")))
        connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { TabChosen(index); });
}

KukanHendouCtlForm::~KukanHendouCtlForm() = default;

// CopyIn has to run before the dialog, which works on the form's own copies. FigOrg stays
// unchanged unless DialogOK is set, and the return value tells the caller whether it was updated.
bool KukanHendouCtlForm::ShowInDirect(CFigKukanHendou& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void KukanHendouCtlForm::CopyIn(const CFigKukanHendou& chart)
{
    CopyCommonIn(chart);
    DrawStyle = chart.DrawStyle;
    GraphStyle = chart.GraphStyle;
    series_->TakeSlotsFrom(chart);
    // The series list carries the slots it knows itself; the depth indexes are kept by this form
    // and are copied separately, here and in WriteBack.
    for (int16_t i = 0; i < SeriesCount; ++i) {
        LTopDepthIndex[size_t(i)] = chart.LTopDepthIndex(i);
        LBottomDepthIndex[size_t(i)] = chart.LBottomDepthIndex(i);
    }
}

void KukanHendouCtlForm::WriteBack(CFigKukanHendou& chart) const
{
    WriteCommonBack(chart);
    chart.DrawStyle = DrawStyle;
    chart.GraphStyle = GraphStyle;
    series_->PutSlotsInto(chart);
    for (int16_t i = 0; i < SeriesCount; ++i) {
        chart.SetLTopDepthIndex(i, LTopDepthIndex[size_t(i)]);
        chart.SetLBottomDepthIndex(i, LBottomDepthIndex[size_t(i)]);
    }
}

// Turns the lower list's selection into the value to store. The list ends with two special entries
// after the depths, hole bottom and then all depths. With 10 depths it has 12 entries: position 11
// gives DepthIndexAllDepths, 10 gives DepthIndexHoleBottom, and 4 is stored as 4. An empty list or
// no selection gives NoDepthIndex.
int16_t KukanHendouCtlForm::GetBottomDepthIndex(const QComboBox& lowerList)
{
    const int n = lowerList.count();
    const int selected = lowerList.currentIndex();
    if (n == 0 || selected < 0)
        return CFigKukanHendou::NoDepthIndex;
    if (selected == n - 1)
        return CFigKukanHendou::DepthIndexAllDepths;
    if (selected == n - 2)
        return CFigKukanHendou::DepthIndexHoleBottom;
    return int16_t(selected);
}

// The inverse of GetBottomDepthIndex. DefaultDepth stands for the deepest real depth, just before
// the two special entries: position 9 in a list of 12. Other values are returned unchanged and may
// lie outside the list, so ShowRowDepths tests the result before selecting it.
int KukanHendouCtlForm::GetBottomListIndex(const QComboBox& lowerList, int16_t index)
{
    const int n = lowerList.count();
    if (n == 0)
        return -1;
    if (index == CFigKukanHendou::DepthIndexAllDepths)
        return n - 1;
    if (index == CFigKukanHendou::DepthIndexHoleBottom)
        return n - 2;
    if (index == DefaultDepth)
        return n - 3;
    return index;
}

// The series shown in row 0. Row r shows series FirstShown() + r, so with 5 at the top, row 2 is
// series 7.
int16_t KukanHendouCtlForm::FirstShown() const
{
    return series_->TopRow();
}

// Fills both lists of a row with the depths of the borehole's first survey, so a list position is
// also the row number within that survey, which is what gets stored. An unknown borehole or one
// without surveys leaves both lists empty. No entry is selected here; that is left to the callers.
void KukanHendouCtlForm::FillDepthCombos(const QString& name, int16_t row)
{
    QComboBox& upper = *TopDepthCombo_[size_t(row)];
    QComboBox& lower = *BottomDepthCombo_[size_t(row)];
    upper.clear();
    lower.clear();
    const int32_t gauge = KukanFindBorehole(name);
    if (gauge < 0)
        return;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    if (record.Surveys.empty())
        return;
    const InclinoSurvey& first = record.Surveys[0];
    const int n = std::min<int>(first.RowCount, int(first.Depth.size()));
    for (int r = 0; r < n; ++r) {
        const QString text =
            TypeModule::FormatNumberOrBlank(first.Depth[size_t(r)], MissingValue, 0, 4, 2) + QStringLiteral("m");
        upper.addItem(text);
        lower.addItem(text);
    }
    // The special entries are added only after real depths. The lower list is therefore either
    // empty or at least three entries long, which keeps the n - 3 in GetBottomListIndex from going
    // negative.
    if (n >= 1) {
        lower.addItem(QStringLiteral("(孔底)"));
        lower.addItem(QStringLiteral("(全深度)"));
    }
}

void KukanHendouCtlForm::ShowRowDepths(bool storeBack)
{
    const int16_t first = FirstShown();
    for (int16_t r = 0; r < Rows; ++r) {
        const size_t s = size_t(first + r);
        const QString& name = series_->SeriesName[s];
        FillDepthCombos(name, r);
        QComboBox& upper = *TopDepthCombo_[size_t(r)];
        QComboBox& lower = *BottomDepthCombo_[size_t(r)];
        if (KukanFindBorehole(name) >= 0) {
            // Defaults are given only while loading, and only to a series with neither index set:
            // from the first depth to the deepest one. A series with one index set goes to the
            // other branch, which shows what is stored.
            if (storeBack && LTopDepthIndex[s] == CFigKukanHendou::NoDepthIndex &&
                LBottomDepthIndex[s] == CFigKukanHendou::NoDepthIndex) {
                upper.setCurrentIndex(upper.count() > 0 ? 0 : -1);
                lower.setCurrentIndex(GetBottomListIndex(lower, DefaultDepth));
            } else {
                // A stored row the first survey no longer holds shows no selection.
                const int top = LTopDepthIndex[s];
                upper.setCurrentIndex(top >= 0 && top < upper.count() ? top : -1);
                const int bottom = GetBottomListIndex(lower, LBottomDepthIndex[s]);
                lower.setCurrentIndex(bottom >= 0 && bottom < lower.count() ? bottom : -1);
            }
            // Loading stores what the lists show; a row they cannot show keeps its value.
            if (storeBack && upper.currentIndex() >= 0 && lower.currentIndex() >= 0) {
                LTopDepthIndex[s] = int16_t(upper.currentIndex());
                LBottomDepthIndex[s] = GetBottomDepthIndex(lower);
            }
        }
        // This runs for rows without a borehole too, since the row may just have shown another
        // series whose upper list was disabled.
        UpdateTopDepthState(int16_t(s), r);
    }
}

void KukanHendouCtlForm::LoadDataPage()
{
    QStringList names;
    for (const InclinoGaugeRecord& record : InclinoModule::InclinoRecords)
        names << record.Header.Name;
    // The series list gets the same lookup as this form uses, so both agree on which names are
    // known boreholes.
    series_->SetInstruments(names, KukanFindBorehole);
    // The flag is up just for the duration of Load, so that rows shown during it store their
    // defaults. The options are selected afterwards, and a stored value without an option leaves
    // the buttons as they are.
    loadingRows_ = true;
    series_->Load();
    loadingRows_ = false;
    KukanSelectOption(Option4_, DrawStyle);
    KukanSelectOption(OptionGraphStyle_, GraphStyle);
}

// SeriesName must already hold the new name when this is called. An empty name clears the lists
// and both indexes; a new borehole starts with its full range of depths, as the former indexes
// referred to another borehole's survey.
void KukanHendouCtlForm::BoreholeChosen(int16_t row)
{
    const size_t s = size_t(FirstShown() + row);
    const QString& name = series_->SeriesName[s];
    QComboBox& upper = *TopDepthCombo_[size_t(row)];
    QComboBox& lower = *BottomDepthCombo_[size_t(row)];
    if (name.isEmpty()) {
        upper.clear();
        lower.clear();
        LTopDepthIndex[s] = CFigKukanHendou::NoDepthIndex;
        LBottomDepthIndex[s] = CFigKukanHendou::NoDepthIndex;
    } else {
        FillDepthCombos(name, row);
        upper.setCurrentIndex(upper.count() > 0 ? 0 : -1);
        lower.setCurrentIndex(GetBottomListIndex(lower, DefaultDepth));
        LTopDepthIndex[s] = int16_t(upper.currentIndex());
        LBottomDepthIndex[s] = GetBottomDepthIndex(lower);
    }
    RefreshScaleGroup();
    UpdateTopDepthState(int16_t(s), row);
}

void KukanHendouCtlForm::TopDepthChosen(int16_t row)
{
    // The upper list has no special entries, so its position is stored as it is.
    LTopDepthIndex[size_t(FirstShown() + row)] = int16_t(TopDepthCombo_[size_t(row)]->currentIndex());
    RefreshScaleGroup();
}

void KukanHendouCtlForm::BottomDepthChosen(int16_t row)
{
    const int16_t s = int16_t(FirstShown() + row);
    LBottomDepthIndex[size_t(s)] = GetBottomDepthIndex(*BottomDepthCombo_[size_t(row)]);
    RefreshScaleGroup();
    // This comes after the index has been stored, because UpdateTopDepthState reads the stored
    // value and not the list.
    UpdateTopDepthState(s, row);
}

// An interval over all depths needs no upper end, so the upper list is disabled and greyed. Its
// selection is kept and applies again once another lower depth is chosen.
void KukanHendouCtlForm::UpdateTopDepthState(int16_t series, int16_t row)
{
    QComboBox& upper = *TopDepthCombo_[size_t(row)];
    const bool whole = LBottomDepthIndex[size_t(series)] == CFigKukanHendou::DepthIndexAllDepths;
    upper.setEnabled(!whole);
    QPalette palette = upper.palette();
    palette.setColor(QPalette::Base, whole ? QColor(192, 192, 192) : QColor(255, 255, 255));
    upper.setPalette(palette);
}

void KukanHendouCtlForm::RefreshScaleGroup()
{
    bool someBorehole = false;
    bool elevationOK = true;
    for (const QString& name : series_->SeriesName) {
        const int32_t gauge = KukanFindBorehole(name);
        if (gauge < 0)
            continue;
        someBorehole = true;
        // The test is written as "not greater than" so that a NaN elevation counts as missing as
        // well. One borehole without an elevation is enough to rule out drawing by elevation, so
        // the loop can stop; someBorehole is already true by then.
        if (!(InclinoModule::InclinoRecords[size_t(gauge)].Header.Position.Elevation > MissingValue)) {
            elevationOK = false;
            break;
        }
    }
    const QCursor busy(Qt::WaitCursor);
    // Override cursors are stacked by Qt, so each set needs its matching restore, which is why the
    // restore stands outside the condition.
    QApplication::setOverrideCursor(busy);
    if (someBorehole)
        RecomputeRange();
    QApplication::restoreOverrideCursor();
    EnableScaleGroup(someBorehole);
    Option4_[1]->setEnabled(someBorehole && elevationOK);
    if (!someBorehole || !elevationOK) {
        // Without the blocker, selecting this option would run its toggled handler, which calls
        // RefreshScaleGroup again. As the handler is silenced, DrawStyle is set by hand.
        const QSignalBlocker quiet(Option4_[0]);
        Option4_[0]->setChecked(true);
        DrawStyle = 0;
    }
    FrameDataType->setEnabled(someBorehole);
    for (QRadioButton* option : OptionGraphStyle_)
        option->setEnabled(someBorehole);
    ShowScaleValues(someBorehole);
}

void KukanHendouCtlForm::RecomputeRange()
{
    // The chart's own rule on the working state.
    CFigKukanHendou scratch;
    // The range is computed by a temporary chart filled from the form, so it reflects settings not
    // yet confirmed while the user's chart is left alone. The results go to DataMax and DataMin,
    // which are not updated when no borehole is chosen.
    scratch.GraphStyle = GraphStyle;
    for (int16_t i = 0; i < SeriesCount; ++i) {
        scratch.SetData(i, series_->SeriesName[size_t(i)]);
        scratch.SetLTopDepthIndex(i, LTopDepthIndex[size_t(i)]);
        scratch.SetLBottomDepthIndex(i, LBottomDepthIndex[size_t(i)]);
    }
    scratch.GetDataRange(DataMax, DataMin);
}

void KukanHendouCtlForm::WarnSeries(const QString& text, int32_t series)
{
    // Series are counted from 0 in the code and from 1 in the message: series 3 is reported as 4.
    ShowWarning(text + QStringLiteral("\r\n( Index = %1 )").arg(series + 1));
}

// Checks the rows now shown, by what their lists display; series scrolled out of view are left to
// ConfirmAfterScale.
bool KukanHendouCtlForm::CheckRowDepths()
{
    const int16_t first = FirstShown();
    for (int16_t r = 0; r < Rows; ++r) {
        const int16_t s = int16_t(first + r);
        if (KukanFindBorehole(series_->SeriesName[size_t(s)]) < 0)
            continue;
        QComboBox& upper = *TopDepthCombo_[size_t(r)];
        QComboBox& lower = *BottomDepthCombo_[size_t(r)];
        if (upper.currentIndex() < 0 || lower.currentIndex() < 0) {
            WarnSeries(QStringLiteral("孔番号を選択している時は、上下深度のコンボボックスも選択してください。"), s);
            // After the warning the row is given the default interval, but the result is still
            // false, so the user sees the new selection before going on.
            upper.setCurrentIndex(upper.count() > 0 ? 0 : -1);
            lower.setCurrentIndex(GetBottomListIndex(lower, DefaultDepth));
            LTopDepthIndex[size_t(s)] = int16_t(upper.currentIndex());
            LBottomDepthIndex[size_t(s)] = GetBottomDepthIndex(lower);
            UpdateTopDepthState(s, r);
            RefreshScaleGroup();
            return false;
        }
        // Equal positions mean the same depth in both lists. The two special entries lie beyond
        // the end of the upper list and so never match. An upper depth below the lower one passes
        // here, as AcceptDataPage puts the pair in order.
        if (upper.currentIndex() == lower.currentIndex()) {
            WarnSeries(QStringLiteral("上深度は下深度より浅い値を選択してください。"), s);
            return false;
        }
    }
    return true;
}

void KukanHendouCtlForm::TabChosen(int index)
{
    if (tabGuard_)
        return;
    if (!CheckRowDepths()) {
        // The page shown stays.
        tabGuard_ = true;
        SelectTab(shownTab_);
        tabGuard_ = false;
        return;
    }
    shownTab_ = index;
}

bool KukanHendouCtlForm::ConfirmAfterScale()
{
    if (!CheckRowDepths())
        return false;
    // The stored indexes of all series are checked as well, since CheckRowDepths sees only the
    // visible rows.
    for (int16_t s = 0; s < SeriesCount; ++s) {
        if (KukanFindBorehole(series_->SeriesName[size_t(s)]) < 0)
            continue;
        const int16_t top = LTopDepthIndex[size_t(s)];
        const int16_t bottom = LBottomDepthIndex[size_t(s)];
        if (top == CFigKukanHendou::NoDepthIndex || bottom == CFigKukanHendou::NoDepthIndex) {
            WarnSeries(QStringLiteral("孔番号を選択している時は、上下深度のコンボボックスも選択してください。"), s);
            return false;
        }
        if (top == bottom) {
            WarnSeries(QStringLiteral("上深度は下深度より浅い値を選択してください。"), s);
            return false;
        }
    }
    RefreshScaleGroup();
    return true;
}

void KukanHendouCtlForm::AcceptDataPage()
{
    // The rows' lists as they stand, then each interval from its shallower end.
    const int16_t first = FirstShown();
    for (int16_t r = 0; r < Rows; ++r) {
        const size_t s = size_t(first + r);
        if (KukanFindBorehole(series_->SeriesName[s]) < 0)
            continue;
        // The rows on screen are read once more from their lists; other series keep the indexes
        // already stored.
        LTopDepthIndex[s] = int16_t(TopDepthCombo_[size_t(r)]->currentIndex());
        LBottomDepthIndex[s] = GetBottomDepthIndex(*BottomDepthCombo_[size_t(r)]);
    }
    for (int16_t s = 0; s < SeriesCount; ++s) {
        int16_t& top = LTopDepthIndex[size_t(s)];
        int16_t& bottom = LBottomDepthIndex[size_t(s)];
        // A pair chosen in reverse is exchanged: top 7 and bottom 3 become 3 and 7. A series with
        // either index unset is left as it is.
        if (top != CFigKukanHendou::NoDepthIndex && bottom != CFigKukanHendou::NoDepthIndex && bottom < top)
            std::swap(top, bottom);
    }
}

/*
 * Lets the user pick a depth interval and keeps it as row indices in InclinoHendouRptModule.
 * LoadMore fills both lists from the gauge named by fileName and restores the stored interval,
 * CheckMore refuses an incomplete or empty one, and StoreMore writes it back. The lower list has
 * the same depth rows as the upper one plus two closing entries, and the code recognises those by
 * their distance from the end.
 */
#include "reports/inclinometer/GouseiHendouryouDetailPrintForm.h"

#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "reports/inclinometer/IncDstPrForm.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The object names set here are how the constructor finds these widgets again, because the frame
// is built as an argument to the base class, before the form's own members exist.
QGroupBox* DepthFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("区間深度"));
    frame->setObjectName(QStringLiteral("DepthFrame"));
    auto* row = new QHBoxLayout(frame);
    const auto add = [&](const QString& caption, const char* labelName, const char* comboName) {
        auto* label = new QLabel(caption);
        label->setObjectName(QLatin1String(labelName));
        auto* combo = new QComboBox;
        combo->setObjectName(QLatin1String(comboName));
        combo->setMaxVisibleItems(20);
        combo->setMinimumContentsLength(10);
        row->addWidget(label);
        row->addWidget(combo, 1);
    };
    add(QStringLiteral("上深度"), "LabelUpperDep", "TopDepthCombo");
    row->addSpacing(16);
    add(QStringLiteral("下深度"), "LabelBottomDep", "BottomDepthCombo");
    return frame;
}

} // namespace

GouseiHendouryouDetailPrintForm::GouseiHendouryouDetailPrintForm(QWidget* parent)
    : DetailPrintForm(parent, DepthFrame())
{
    setObjectName(QStringLiteral("GouseiHendouryouDetailPrintForm"));
    LabelUpperDep = findChild<QLabel*>(QStringLiteral("LabelUpperDep"));
    LabelBottomDep = findChild<QLabel*>(QStringLiteral("LabelBottomDep"));
    TopDepthCombo = findChild<QComboBox*>(QStringLiteral("TopDepthCombo"));
    BottomDepthCombo = findChild<QComboBox*>(QStringLiteral("BottomDepthCombo"));
    setTabOrder(Text3, TopDepthCombo);
    setTabOrder(TopDepthCombo, BottomDepthCombo);
    // Connected after the lookups because the handler uses all of these pointers.
    connect(BottomDepthCombo, &QComboBox::currentIndexChanged, this, [this] { BottomDepthChanged(); });
}

void GouseiHendouryouDetailPrintForm::LoadMore()
{
    setWindowTitle(QStringLiteral("印刷の設定 (区間合成変位量)"));
    TopDepthCombo->clear();
    BottomDepthCombo->clear();
    const int32_t index = InclinoModule::FindInclinoGauge(fileName, true);
    if (index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size()) {
        const InclinoGaugeRecord& g = InclinoModule::InclinoRecords[size_t(index)];
        if (g.SurveyCount > 0 && !g.Surveys.empty()) {
            const InclinoSurvey& first = g.Surveys[0];
            // The stored row count is limited to the depths actually held, so the loop cannot read
            // past the vector.
            const int32_t rows = std::clamp<int32_t>(first.RowCount, 0, int32_t(first.Depth.size()));
            for (int32_t r = 0; r < rows; ++r) {
                const double depth = first.Depth[size_t(r)];
                // A missing depth still gets an entry, without a number, so that the list index
                // stays equal to the survey's row index.
                const QString text =
                    (depth == MissingValue ? QString() : QString::number(depth, 'f', 2)) + QStringLiteral(" m");
                TopDepthCombo->addItem(text);
                BottomDepthCombo->addItem(text);
            }
        }
        // With n depth rows these take indices n and n + 1; with 10 rows, 10 and 11. StoreMore
        // relies on them being the last two, in this order.
        BottomDepthCombo->addItem(QStringLiteral("(孔底)"));
        BottomDepthCombo->addItem(QStringLiteral("(全深度)"));
    }
    const int32_t n = TopDepthCombo->count();
    const int32_t top = InclinoHendouRptModule::TopDepthIndex;
    const int32_t bottom = InclinoHendouRptModule::BottomDepthIndex;
    TopDepthCombo->setCurrentIndex(n == 0 ? -1 : (top >= 0 && top < n ? top : 0));
    if (BottomDepthCombo->count() == 0)
        BottomDepthCombo->setCurrentIndex(-1);
    else if (bottom == InclinoHendouRptModule::SindoHoleBottom)
        BottomDepthCombo->setCurrentIndex(n);
    else if (bottom == InclinoHendouRptModule::SindoAllDepths)
        BottomDepthCombo->setCurrentIndex(n + 1);
    else
        BottomDepthCombo->setCurrentIndex(std::max(0, top) < bottom && bottom < n ? bottom : n - 1);
    // Called directly because the signal comes only when the index changes, while the test also
    // depends on the number of entries, which has just changed.
    BottomDepthChanged();
}

// The upper depth has no meaning for the whole hole, so it is greyed out when the last entry is
// selected. It keeps its selection, which CheckMore still requires.
void GouseiHendouryouDetailPrintForm::BottomDepthChanged()
{
    const int count = BottomDepthCombo->count();
    const bool allDepths = count > 0 && BottomDepthCombo->currentIndex() == count - 1;
    LabelUpperDep->setEnabled(!allDepths);
    TopDepthCombo->setEnabled(!allDepths);
    TopDepthCombo->setStyleSheet(allDepths ? QStringLiteral("QComboBox { background: rgb(224, 224, 224); }")
                                           : QString());
}

QString GouseiHendouryouDetailPrintForm::PeriodRefusal() const
{
    return QStringLiteral("観測期間が不正です。");
}

bool GouseiHendouryouDetailPrintForm::CheckMore()
{
    const int upper = TopDepthCombo->currentIndex();
    const int lower = BottomDepthCombo->currentIndex();
    if (upper < 0 || lower < 0) {
        IncDstPrForm::iDepthSelectComp = 0;
        MessageBoxes::Show(this, QStringLiteral("上深度および下深度を選択してください。"), MessageBoxes::Icon::Warning);
        return false;
    }
    // The upper list holds depth rows only, so equal indices mean the same depth twice, never one
    // of the two closing entries.
    if (upper == lower) {
        MessageBoxes::Show(this, QStringLiteral("上深度は下深度より浅い深度を選択してください。"),
                           MessageBoxes::Icon::Information);
        return false;
    }
    return true;
}

// Needs a selection in both lists, as CheckMore demands.
void GouseiHendouryouDetailPrintForm::StoreMore()
{
    IncDstPrForm::iDepthSelectComp = 1;
    const int upper = TopDepthCombo->currentIndex();
    const int lower = BottomDepthCombo->currentIndex();
    const int count = BottomDepthCombo->count();
    if (lower == count - 2) {
        InclinoHendouRptModule::TopDepthIndex = upper;
        InclinoHendouRptModule::BottomDepthIndex = InclinoHendouRptModule::SindoHoleBottom;
    } else if (lower == count - 1) {
        InclinoHendouRptModule::TopDepthIndex = upper;
        InclinoHendouRptModule::BottomDepthIndex = InclinoHendouRptModule::SindoAllDepths;
    } else {
        // Two depth rows picked in reverse are put in order: upper 7 and lower 3 are stored as 3
        // and 7.
        InclinoHendouRptModule::TopDepthIndex = std::min(upper, lower);
        InclinoHendouRptModule::BottomDepthIndex = std::max(upper, lower);
    }
}

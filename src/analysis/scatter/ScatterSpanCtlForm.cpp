// The settings dialog of the period-split scatter figure: the shared pages of
// the scatter dialog, the period page built behind them, and what the dialog
// adds at load, at OK and when an axis changes.

#include "analysis/scatter/ScatterSpanCtlForm.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "common/SpreadConst.h"
#include "common/forms/NamedButton.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// 11805 by 7695 twips at 15 twips a pixel.
constexpr int SpanFormWidth = 787;
constexpr int SpanFormHeight = 513;

const QColor SpanMirrorColor{225, 255, 255};

QLineEdit* SpanMirrorBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // The drawing period is edited on the first page only.
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, SpanMirrorColor);
    box->setPalette(palette);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("令和88年88月88日")) + 16);
    return box;
}

} // namespace

ScatterSpanCtlForm::ScatterSpanCtlForm(QWidget* parent)
    : ScatterCtlCore(QStringLiteral("散布図(排水ボーリング機能低下)の詳細設定"), QStringLiteral("ScatterSpanCtlForm"),
                     parent)
{
    Label16->setText(QStringLiteral("色 （期間分割なし）"));
    BuildPeriodPage();
    ConnectPeriodHandlers();
    // The period grid may need more than the scatter dialog's width.
    const QMargins margins = layout()->contentsMargins();
    setMinimumWidth(std::max(SpanFormWidth, TabStrip1->minimumSizeHint().width() + margins.left() + margins.right()));
    resize(minimumWidth(), std::max(SpanFormHeight, minimumSizeHint().height()));
}

int16_t ScatterSpanCtlForm::ShowInDirect(CFigScatterSpan& rFigOrg, QWidget* parent)
{
    ScatterSpanCtlForm form(parent);
    form.figure_ = &rFigOrg;
    form.isJiScatterSpanDiv = rFigOrg.isJiScatterSpanDiv != 0;
    const int16_t result = form.Edit(rFigOrg);
    if (result == -1)
        rFigOrg.isJiScatterSpanDiv = form.isJiScatterSpanDiv ? FileTrue : FileFalse;
    return result;
}

void ScatterSpanCtlForm::BuildPeriodPage()
{
    QWidget* page = AddPage(QStringLiteral("期間分割"));

    auto* frame6 = new QGroupBox(QStringLiteral("作図範囲"), page);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* period = new QHBoxLayout(frame6);
    period->addWidget(new QLabel(QStringLiteral("開始日付"), frame6));
    TextStartDate = SpanMirrorBox(QStringLiteral("TextStartDate"), frame6);
    period->addWidget(TextStartDate);
    period->addSpacing(24);
    period->addWidget(new QLabel(QStringLiteral("終了日付"), frame6));
    TextEndDate = SpanMirrorBox(QStringLiteral("TextEndDate"), frame6);
    period->addWidget(TextEndDate);
    // Stands in place of the end date while the period is open.
    LabelNoDateLimit = new QLabel(QStringLiteral("最新の観測日まで作図する"), frame6);
    LabelNoDateLimit->setObjectName(QStringLiteral("LabelNoDateLimit"));
    LabelNoDateLimit->setVisible(false);
    period->addWidget(LabelNoDateLimit);
    period->addStretch(1);

    auto* heading = new QHBoxLayout;
    auto* label13 = new QLabel(QStringLiteral("期間分割"), page);
    label13->setObjectName(QStringLiteral("Label13"));
    heading->addWidget(label13);
    heading->addStretch(1);
    CheckTermDivision = new QCheckBox(QStringLiteral("期間ごとに実効雨量を設定する"), page);
    CheckTermDivision->setObjectName(QStringLiteral("CheckTermDivision"));
    heading->addWidget(CheckTermDivision);

    BuildPeriodGrid(page);
    CommandAddPeriod = FormModule::NamedButton(page, QStringLiteral("追加"), "CommandAddPeriod");
    CommandDelPeriod = FormModule::NamedButton(page, QStringLiteral("削除"), "CommandDelPeriod");
    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(CommandAddPeriod);
    rowButtons->addWidget(CommandDelPeriod);
    rowButtons->addStretch(1);
    auto* periods = new QHBoxLayout;
    periods->addWidget(vaSpreadPeriod, 1);
    periods->addLayout(rowButtons);

    ComExportCsv = FormModule::NamedButton(page, QStringLiteral("相関係数一覧..."), "ComExportCsv");
    ComExportCsv->setToolTip(QStringLiteral("近似線の式情報をCSV出力します。"));
    auto* list = new QHBoxLayout;
    list->addStretch(1);
    list->addWidget(ComExportCsv);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame6);
    layout->addLayout(heading);
    layout->addLayout(periods, 1);
    layout->addLayout(list);

    // The page was built after the dialog's buttons: OK and Cancel follow it.
    QWidget::setTabOrder(ComExportCsv, OKButton);
    QWidget::setTabOrder(OKButton, CANCELButton);
}

void ScatterSpanCtlForm::ConnectPeriodHandlers()
{
    // The mirrors follow the first page's dates as they are typed.
    connect(TextDate[0], &QLineEdit::textChanged, TextStartDate, &QLineEdit::setText);
    connect(TextDate[1], &QLineEdit::textChanged, TextEndDate, &QLineEdit::setText);
    connect(CheckTermDivision, &QCheckBox::clicked, this, [this] { TermDivisionClicked(); });
    connect(CommandAddPeriod, &QPushButton::clicked, this, [this] { AddPeriod(); });
    connect(CommandDelPeriod, &QPushButton::clicked, this, [this] { DeletePeriod(); });
    connect(ComExportCsv, &QPushButton::clicked, this, [this] { ShowFormulaList(); });
    connect(vaSpreadPeriod, &SpreadGrid::ButtonClicked, this,
            [this](int32_t col, int32_t row, int) { PeriodButtonClicked(col, row); });
    // A tick of a check-box cell arrives as a change of that cell.
    connect(vaSpreadPeriod, &SpreadGrid::Change, this,
            [this](int32_t col, int32_t row) { PeriodCheckChanged(col, row); });
    connect(vaSpreadPeriod, &SpreadGrid::Click, this,
            [this](int32_t col, int32_t row) { PeriodCellClicked(col, row); });
    connect(vaSpreadPeriod, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t, int32_t, int32_t, bool&) { NormalisePeriodDates(); });
}

void ScatterSpanCtlForm::LoadExtraPages()
{
    refillGuard_ = false;
    FillPeriodGrid(figure_ ? figure_->mColSpan : std::vector<CScatterSpan>{});
    workingSpans_ = ReadPeriodGrid();
    CheckTermDivision->setChecked(isJiScatterSpanDiv);
    TermDivisionClicked();
}

void ScatterSpanCtlForm::AfterLoad()
{
    UpdateTermDivisionEnabled();
}

void ScatterSpanCtlForm::AcceptExtraPages()
{
    // A date typed into the grid and not yet left is taken as leaving would take it.
    NormalisePeriodDates();
    if (figure_)
        figure_->mColSpan = ReadPeriodGrid();
}

void ScatterSpanCtlForm::ShowNoDateLimit(bool noLimit)
{
    ScatterCtlCore::ShowNoDateLimit(noLimit);
    TextEndDate->setVisible(!noLimit);
    LabelNoDateLimit->setVisible(noLimit);
}

void ScatterSpanCtlForm::UpdateTermDivisionEnabled()
{
    bool effectiveRain = false;
    for (size_t a = 0; a < 2; ++a) {
        effectiveRain = effectiveRain
                        || (SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex())) == KindRain
                            && ComboKind[a]->currentIndex() == EffectiveRainCache::EffectiveRainItem);
    }
    CheckTermDivision->setEnabled(effectiveRain);
}

void ScatterSpanCtlForm::TermDivisionClicked()
{
    // Its own state: the page it sits on is disabled while another is shown.
    isJiScatterSpanDiv = CheckTermDivision->isEnabledTo(ScatterPic[2]) && CheckTermDivision->isChecked();
    vaSpreadPeriod->SetColHidden(11, !isJiScatterSpanDiv);
}

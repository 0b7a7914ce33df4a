/*
 * Fills a two-column grid with the figures of up to ten tiers and lets the user pick one whose
 * data type matches the figure being edited. ShowForm stores the target, resets the result, has
 * FillGrid load the entries and colour the cells, then runs the dialog. FillGrid records the cell
 * states in states_, and ChooseActiveCell later uses those states and the same entries to turn the
 * active cell back into a figure. Both rely on one row rule: entry 1 sits in the bottom row, entry
 * 10 in the top one.
 */
#include "document/dates/CopyUndrawListForm.h"

#include "common/SpreadConst.h"
#include "document/CFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "drawing/DrawDefine.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor CopyUnavailableBack(220, 220, 220);
const QColor CopySelectableText(0, 0, 192);
const QColor CopyTargetText(192, 0, 0);

constexpr int32_t CopyFigureColumn = 1;
constexpr int32_t CopyPartnerColumn = 2;

QString CopyColorStyle(const QColor& text, const QColor& back)
{
    // QColor::name() gives the #rrggbb form that style sheets accept: CopySelectableText (0, 0,
    // 192) becomes #0000c0.
    return QStringLiteral("color: %1; background-color: %2; border: 1px solid gray; padding: 2px 6px;")
        .arg(text.name(), back.name());
}

// The box belongs to the parent, which deletes it. Its colours come from the same constants
// ShowCell uses, so legend and cells change together.
QLabel* CopyLegendBox(const QString& text, const QColor& textColor, const QColor& back, QWidget* parent)
{
    auto* box = new QLabel(text, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(CopyColorStyle(textColor, back));
    return box;
}

} // namespace

CopyUndrawListForm::CopyUndrawListForm(QWidget* parent)
    : QDialog(parent)
    , FigSpread(new SpreadGrid(this))
    , MessageLabel(new QLabel(this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("作図日設定のコピー"));
    setModal(true);
    FigSpread->setObjectName(QStringLiteral("FigSpread"));
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OkButton->setDefault(true);
    // Without this, Cancel would become the default button on taking the focus, and Enter would no
    // longer mean OK.
    CancelButton->setAutoDefault(false);

    FigSpread->SetMaxCols(2);
    FigSpread->SetMaxRows(TierCount);
    FigSpread->SetOperationMode(SpreadOperationMode::ReadOnly);
    FigSpread->SetRow(-1);
    FigSpread->SetCol(-1);
    FigSpread->SetLock(true);
    FigSpread->SetText(CopyFigureColumn, 0, QStringLiteral("作図項目"));
    FigSpread->SetText(CopyPartnerColumn, 0, QStringLiteral("共有作図項目"));
    // Tiers are counted from the bottom: row 2 is headed with 11 - 2 = 9, while rows 1 and 10 get
    // the words for top and bottom.
    for (int32_t row = 1; row <= TierCount; ++row) {
        const QString header = row == 1 ? QStringLiteral("最上段")
            : row == TierCount          ? QStringLiteral("最下段")
                                        : QStringLiteral("%1 段目").arg(TierCount + 1 - row);
        FigSpread->SetText(0, row, header);
    }
    const int nameWidth = fontMetrics().horizontalAdvance(QStringLiteral("孔内傾斜計(変位柱状図)")) + 24;
    FigSpread->SetColWidth(CopyFigureColumn, nameWidth);
    FigSpread->SetColWidth(CopyPartnerColumn, nameWidth);
    const int rowHeight = fontMetrics().height() + 6;
    // Leaves room for the header row and all ten tiers: with a font 14 pixels high a row takes 20,
    // so the height is 11 * 20 + 8 = 228.
    FigSpread->setMinimumSize(2 * nameWidth + fontMetrics().horizontalAdvance(QStringLiteral("最上段")) + 30,
                              (TierCount + 1) * rowHeight + 8);

    auto* legend = new QGroupBox(this);
    auto* legendLayout = new QVBoxLayout(legend);
    legendLayout->addWidget(CopyLegendBox(QStringLiteral("コピー先"), CopyTargetText, Qt::white, legend));
    legendLayout->addWidget(CopyLegendBox(QStringLiteral("選択不可"), Qt::black, CopyUnavailableBack, legend));
    legendLayout->addWidget(CopyLegendBox(QStringLiteral("選択可能"), CopySelectableText, Qt::white, legend));
    legendLayout->addStretch(1);

    auto* gridAndLegend = new QHBoxLayout;
    gridAndLegend->addWidget(FigSpread, 1);
    gridAndLegend->addWidget(legend);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gridAndLegend);
    layout->addWidget(MessageLabel);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(FigSpread, OkButton);
    setTabOrder(OkButton, CancelButton);

    // The header row and header column are numbered 0, so a double-click there does nothing; on a
    // cell it acts like OK.
    connect(FigSpread, &SpreadGrid::DblClick, this, [this](int32_t col, int32_t row) {
        if (row >= 1 && col >= 1)
            ChooseActiveCell();
    });
    connect(OkButton, &QPushButton::clicked, this, &CopyUndrawListForm::ChooseActiveCell);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t CopyUndrawListForm::ShowForm(CFigure* target)
{
    target_ = target;
    // Cancel and the close box only reject the dialog, so the result has to read ResultCancel
    // before exec(); ChooseActiveCell alone replaces it.
    result_ = ResultCancel;
    selectedFigure_ = nullptr;
    FillGrid();
    exec();
    return result_;
}

void CopyUndrawListForm::FillGrid()
{
    FigSpread->SetReDraw(false);
    FigSpread->SetShadowColor(SpreadConst::HeadingColor);
    // With every cell unavailable at first, empty tiers, missing partners and figures of another
    // type need no branch of their own below.
    for (auto& tier : states_)
        tier.fill(CellState::Unavailable);
    FigSpread->SetBlockMode(true);
    FigSpread->SetCol(CopyFigureColumn);
    FigSpread->SetCol2(CopyPartnerColumn);
    FigSpread->SetRow(1);
    FigSpread->SetRow2(TierCount);
    FigSpread->SetAction(SpreadActionClear);
    FigSpread->SetBackColor(CopyUnavailableBack);
    FigSpread->SetForeColor(Qt::black);
    // Block mode has to end here, because ShowCell addresses one cell by its row and column.
    FigSpread->SetBlockMode(false);

    entries_ = DrawingCheckDataCopier_::GetCopingFigureInfoList(target_);
    // The figure being edited is shown but is no source for itself.
    bool anySelectable = false;
    // Entries past the tenth have no row and are left out; a shorter list leaves the upper rows
    // grey.
    for (int32_t i = 1; i <= TierCount && i <= int32_t(entries_.size()); ++i) {
        const CCopingFigureInfo& entry = entries_[size_t(i - 1)];
        // Without a first figure the whole tier stays unavailable, even if the entry has a second
        // one.
        if (!entry.Figure1())
            continue;
        // Entry 1 goes to row 10 and entry 3 to row 8; ChooseActiveCell applies the same formula
        // to get back.
        const int32_t row = TierCount + 1 - i;
        FigSpread->SetText(CopyFigureColumn, row, DrawDefine::FigureTypeName(entry.Figure1()->FigType()));
        // A figure of another type still shows its name, but on grey and not selectable.
        if (entry.IsEqualData1Type(target_)) {
            const bool target = IsRegisteredCell(row, CopyFigureColumn);
            ShowCell(row, CopyFigureColumn, target ? CellState::Target : CellState::Selectable);
            anySelectable = anySelectable || !target;
        }
        if (entry.Figure2()) {
            FigSpread->SetText(CopyPartnerColumn, row, DrawDefine::FigureTypeName(entry.Figure2()->FigType()));
            if (entry.IsEqualData2Type(target_)) {
                const bool target = IsRegisteredCell(row, CopyPartnerColumn);
                ShowCell(row, CopyPartnerColumn, target ? CellState::Target : CellState::Selectable);
                anySelectable = anySelectable || !target;
            }
        }
    }
    FigSpread->SetReDraw(true);

    MessageLabel->setText(anySelectable ? QStringLiteral("コピーする作図項目を選択して下さい。")
                                        : QStringLiteral("コピー可能な作図項目がありません。"));
    MessageLabel->setStyleSheet(anySelectable ? QStringLiteral("color: rgb(0, 0, 255);")
                                              : QStringLiteral("color: rgb(255, 0, 0);"));
}

// Keeps the stored state and the visible colours in step. Rows and columns count from 1 in the
// grid and from 0 in states_.
void CopyUndrawListForm::ShowCell(int32_t row, int32_t col, CellState state)
{
    states_[size_t(row - 1)][size_t(col - 1)] = state;
    FigSpread->SetRow(row);
    FigSpread->SetCol(col);
    FigSpread->SetBackColor(state == CellState::Unavailable ? CopyUnavailableBack : QColor(Qt::white));
    FigSpread->SetForeColor(state == CellState::Target ? CopyTargetText
                                : state == CellState::Selectable ? CopySelectableText
                                                                 : QColor(Qt::black));
}

// The edited figure is recognised by its position, not its pointer, so the copier's indices must
// follow this grid's numbering: rows from the top, columns 1 and 2.
bool CopyUndrawListForm::IsRegisteredCell(int32_t row, int32_t col) const
{
    return DrawingCheckDataCopier_::TargetRowIndex == row && DrawingCheckDataCopier_::TargetColIndex == col;
}

void CopyUndrawListForm::ChooseActiveCell()
{
    const int32_t row = FigSpread->ActiveRow();
    const int32_t col = FigSpread->ActiveCol();
    // Has to be tested before states_ is read: a header cell with row 0 would otherwise index far
    // outside the array.
    const bool inside = row >= 1 && row <= TierCount && (col == CopyFigureColumn || col == CopyPartnerColumn);
    // The figure being edited shows white too but is never its own source.
    if (!inside || states_[size_t(row - 1)][size_t(col - 1)] != CellState::Selectable
        || IsRegisteredCell(row, col)) {
        MessageBoxes::Show(this, QStringLiteral("正しい作図項目を選択して下さい。"), MessageBoxes::Icon::None);
        return;
    }
    // The column decides which of the entry's two figures is meant. The dialog passes on the
    // pointer and never deletes the figure.
    CFigure* chosen = nullptr;
    const size_t entry = size_t(TierCount + 1 - row);
    if (entry <= entries_.size()) {
        const CCopingFigureInfo& info = entries_[entry - 1];
        if (col == CopyFigureColumn && info.IsEqualData1Type(target_))
            chosen = info.Figure1();
        else if (col == CopyPartnerColumn && info.IsEqualData2Type(target_))
            chosen = info.Figure2();
    }
    // Figure and result are set before accept(), since ShowForm returns result_ once exec() ends.
    selectedFigure_ = chosen;
    result_ = ResultChosen;
    accept();
}

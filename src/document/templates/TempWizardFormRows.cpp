/*
 * Shows the figures of LstFigure in a ten-row grid and lets the user add, change, delete and
 * reorder them, with their total height beneath. Grid rows count from the top while list positions
 * count from the bottom, and RowtoDan turns one into the other. The dialogs work on a new figure
 * or on a copy, so cancelling leaves the list as it was. The total is summed from the grid's text
 * and not from the list, so the cells have to be written before TotalTakasa runs.
 */
#include "document/templates/TempWizardForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/FigureFactory.h"
#include "document/templates/TempItemForm.h"
#include "drawing/DrawDefine.h"
#include "platform/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Also the limit that AddRowClicked puts on the list. RowtoDan has the same limit written out as
// 10 and 11, so the two must change together.
constexpr int32_t FigureRowCount = 10;
constexpr int32_t FigureColumnCount = 3;
// Sums of one-decimal heights: a difference below this is rounding, not an excess.
constexpr double FigureRowsHeightTolerance = 0.005;

QString FigureRowsLabelText(double height)
{
    return TypeModule::FormatNumberOrBlank(height, MissingValue, 0, 5, 1);
}

// Notes whether Shift is held when the grid is double-clicked, as the click
// itself reports it.
class FigureRowsShiftWatch : public QObject {
public:
    // The flag is held by reference and must stay valid while the grid receives events; the parent
    // owns the watch.
    FigureRowsShiftWatch(QObject* parent, bool& shift) : QObject(parent), shift_(shift) {}

protected:
    // Installed on the grid's viewport, this runs before the table handles the event, so the flag
    // is already current when cellDoubleClicked is emitted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            shift_ = static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
        // False lets the double-click go on to the table; true would swallow it and no signal
        // would follow.
        return false;
    }

private:
    bool& shift_;
};

} // namespace

// Has to run before the grid is filled or totalled, since those methods use the cells and labels
// created here without checking them.
QWidget* TempWizardForm::BuildFigureRowsFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("作図項目"), this);
    frame->setObjectName(QStringLiteral("FrameFigureRows"));

    vaSpread1 = new QTableWidget(FigureRowCount, FigureColumnCount, frame);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels(
        {QStringLiteral("高さ(mm)"), QStringLiteral("作図項目"), QStringLiteral("共有作図項目")});
    QStringList rowNames;
    for (int16_t row = 1; row <= FigureRowCount; ++row)
        rowNames << DrawDefine::RowPositionName(row);
    vaSpread1->setVerticalHeaderLabels(rowNames);
    for (int row = 0; row < FigureRowCount; ++row) {
        for (int col = 0; col < FigureColumnCount; ++col) {
            // Each cell gets its item now, because item() gives null for a cell that has none, and
            // the row writers and TotalTakasa dereference it directly.
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (col == 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vaSpread1->setItem(row, col, cell);
        }
    }
    // The rows change through the buttons and the double-click only.
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaSpread1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A list of rows: Tab goes on to the buttons instead of from cell to cell.
    vaSpread1->setTabKeyNavigation(false);
    vaSpread1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vaSpread1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vaSpread1->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(200, 255, 160); border: 1px solid #a0a0a0;"
                       " padding: 0px 4px; }"
                       "QTableCornerButton::section { background-color: rgb(200, 255, 160);"
                       " border: 1px solid #a0a0a0; }"));
    const QFontMetrics metrics = vaSpread1->fontMetrics();
    const int rowHeight = metrics.height() + 6;
    vaSpread1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vaSpread1->verticalHeader()->setDefaultSectionSize(rowHeight);
    vaSpread1->verticalHeader()->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("最下段")) + 12);
    vaSpread1->horizontalHeader()->setFixedHeight(rowHeight);
    vaSpread1->horizontalHeader()->setSectionsClickable(false);
    vaSpread1->verticalHeader()->setSectionsClickable(false);
    vaSpread1->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("高さ(mm)")) + 16);
    vaSpread1->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("散布図(排水ボーリング機能低下)")) + 12);
    vaSpread1->horizontalHeader()->setStretchLastSection(true);
    // The last column stretches, so a sample text stands in for its width in the minimum.
    vaSpread1->setMinimumWidth(vaSpread1->verticalHeader()->minimumWidth() + vaSpread1->columnWidth(0) +
                               vaSpread1->columnWidth(1) +
                               metrics.horizontalAdvance(QStringLiteral("多層移動量計(深度別変動図)")) + 16);
    // Ten rows and the header, plus the frame above and below, since without scroll bars a row
    // outside this height could not be reached with one. With a row height of 22 and a frame of 1
    // this is 22 * 11 + 2 = 244.
    vaSpread1->setFixedHeight(rowHeight * (FigureRowCount + 1) + 2 * vaSpread1->frameWidth());
    vaSpread1->viewport()->installEventFilter(new FigureRowsShiftWatch(vaSpread1, shiftAtDoubleClick_));
    // Qt counts cells from 0 and the handlers from 1: the middle cell of the bottom row, (9, 1),
    // arrives as column 2, row 10.
    connect(vaSpread1, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { GridDoubleClicked(column + 1, row + 1); });

    const auto button = [frame](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, frame);
        b->setObjectName(QLatin1String(name));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press
        // one of them.
        b->setAutoDefault(false);
        return b;
    };
    CommandItemAdd = button(QStringLiteral("追加..."), "CommandItemAdd");
    Command8 = button(QStringLiteral("削除"), "Command8");
    CommandItemChange = button(QStringLiteral("変更..."), "CommandItemChange");
    Command10 = button(QStringLiteral("上へ移動"), "Command10");
    Command11 = button(QStringLiteral("下へ移動"), "Command11");
    connect(CommandItemAdd, &QPushButton::clicked, this, &TempWizardForm::AddRowClicked);
    connect(Command8, &QPushButton::clicked, this, &TempWizardForm::DeleteRowClicked);
    connect(CommandItemChange, &QPushButton::clicked, this, &TempWizardForm::ChangeRowClicked);
    connect(Command10, &QPushButton::clicked, this, &TempWizardForm::MoveRowUpClicked);
    connect(Command11, &QPushButton::clicked, this, &TempWizardForm::MoveRowDownClicked);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CommandItemAdd);
    buttons->addWidget(Command8);
    buttons->addWidget(CommandItemChange);
    buttons->addSpacing(12);
    buttons->addWidget(Command10);
    buttons->addWidget(Command11);
    buttons->addStretch(1);

    Label24 = new QLabel(frame);
    Label34 = new QLabel(frame);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label34->setObjectName(QStringLiteral("Label34"));
    for (QLabel* label : {Label24, Label34}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for the widest total in bold, so a red total does not shift the line.
        QFont bold = label->font();
        bold.setBold(true);
        label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("00000.0")) + 4);
    }
    auto* heights = new QHBoxLayout;
    heights->addWidget(new QLabel(QStringLiteral("グラフ全体の高さ"), frame));
    heights->addWidget(Label24);
    heights->addWidget(new QLabel(QStringLiteral("mm"), frame));
    heights->addSpacing(24);
    heights->addWidget(new QLabel(QStringLiteral("グラフ描画可能高さ"), frame));
    heights->addWidget(Label34);
    heights->addWidget(new QLabel(QStringLiteral("mm"), frame));
    heights->addStretch(1);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(vaSpread1, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addLayout(heights, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    return frame;
}

// Rewrites the whole grid from the list, filling it from the bottom. With 3 figures, rows 8, 9 and
// 10 show positions 3, 2 and 1, and rows 1 to 7 are cleared.
void TempWizardForm::FillFigureGrid()
{
    const int32_t n = LstFigure.count();
    for (int32_t row = 1; row <= FigureRowCount; ++row) {
        const CFigure* figure = row > FigureRowCount - n ? LstFigure.Item(RowtoDan(row)) : nullptr;
        if (figure)
            WriteFigureRow(row, *figure);
        else
            ClearFigureRow(row);
    }
}

// Takes the figure itself instead of looking it up, so that a row can be written before its figure
// is in the list. The third cell stays empty without a shared figure.
void TempWizardForm::WriteFigureRow(int32_t row, const CFigure& figure)
{
    vaSpread1->item(row - 1, 0)->setText(TempItemForm::HeightText(figure.Height()));
    vaSpread1->item(row - 1, 1)->setText(DrawDefine::FigureTypeName(figure.FigType()));
    const CFigure* partner = figure.FigShare();
    vaSpread1->item(row - 1, 2)->setText(partner ? DrawDefine::FigureTypeName(partner->FigType()) : QString());
}

void TempWizardForm::ClearFigureRow(int32_t row)
{
    for (int col = 0; col < FigureColumnCount; ++col)
        vaSpread1->item(row - 1, col)->setText(QString());
}

// Paper length less both margins: 297 with margins of 20 and 15 leaves 262. Without PaperInfo it
// is 0, so practically any figure height then counts as too much.
double TempWizardForm::UsableHeight() const
{
    return PaperInfo ? PaperInfo->Length_Y() - PaperInfo->UpperSpace - PaperInfo->LowerSpace : 0.0;
}

void TempWizardForm::TotalTakasa()
{
    // The heights as the grid shows them, each rounded to one decimal.
    double total = 0.0;
    for (int row = 0; row < FigureRowCount; ++row) {
        const QString text = vaSpread1->item(row, 0)->text();
        if (!text.isEmpty())
            total += TypeModule::TextToDoubleOr(text, 0.0);
    }
    // An exact fit may come out a hair below zero and still passes. With 180.0 usable, a total of
    // 180.1 gives -0.1, which is under -0.005, and turns the total red and bold.
    const bool fits = UsableHeight() - total > -FigureRowsHeightTolerance;
    QPalette colours = Label24->palette();
    colours.setColor(QPalette::WindowText, fits ? palette().color(QPalette::ButtonText) : QColor(255, 0, 0));
    Label24->setPalette(colours);
    QFont font = Label24->font();
    font.setBold(!fits);
    Label24->setFont(font);
    Label24->setText(FigureRowsLabelText(total));
}

// The total is redone along with the usable height because its colour depends on both.
void TempWizardForm::Drawhight()
{
    Label34->setText(FigureRowsLabelText(UsableHeight()));
    TotalTakasa();
}

// Row 10 gives 1, row 1 gives 10, and a row outside the grid, such as the 0 of ActiveRow, gives 0,
// which stands for no position. The same subtraction would turn a position back into its row.
int16_t TempWizardForm::RowtoDan(int32_t row)
{
    return row >= 1 && row <= 10 ? int16_t(11 - row) : int16_t(0);
}

// Hands the figure over to a modal dialog and returns what the dialog holds when accepted, which
// need not be the same object. On cancel the result is null and the figure passed in is gone, so
// callers must not pass their only one.
std::unique_ptr<CFigure> TempWizardForm::EditInItemForm(int32_t row, std::unique_ptr<CFigure> figure)
{
    TempItemForm item(this);
    item.Row = int16_t(row);
    item.Fig = std::move(figure);
    item.exec();
    if (!item.ret)
        return nullptr;
    return std::move(item.Fig);
}

void TempWizardForm::AddRowClicked()
{
    const int32_t n = LstFigure.count();
    if (n >= FigureRowCount) {
        MessageBoxes::Show(this, QStringLiteral("追加できません"), MessageBoxes::Icon::Warning);
        return;
    }
    std::unique_ptr<CFigure> blank = DrawDefine::NewFigureOfType(TempItemForm::BlankFigureType);
    if (!blank) {
        TempItemForm::TellNotAvailable(this, TempItemForm::BlankFigureType);
        return;
    }
    // The first free row above the figures: with 3 in the list it is row 7, which matches position
    // 4, where appending puts the new figure.
    const int32_t row = FigureRowCount - n;
    std::unique_ptr<CFigure> figure = EditInItemForm(row, std::move(blank));
    if (!figure)
        return;
    // Written before the figure is moved into the list, as the pointer is empty afterwards.
    WriteFigureRow(row, *figure);
    TotalTakasa();
    LstFigure.Add(std::move(figure), -1);
    SetActiveRow(row);
}

// Does nothing when no row is current or the row is empty; this relies on Item giving null for
// such a position.
void TempWizardForm::ChangeRowClicked()
{
    const int32_t row = ActiveRow();
    const int16_t stage = RowtoDan(row);
    const CFigure* current = LstFigure.Item(stage);
    if (!current)
        return;
    // The dialog gets a copy because it takes ownership, and the original has to survive a cancel.
    std::unique_ptr<CFigure> copy = current->Copy();
    if (!copy)
        return;
    std::unique_ptr<CFigure> figure = EditInItemForm(row, std::move(copy));
    if (!figure)
        return;
    WriteFigureRow(row, *figure);
    TotalTakasa();
    // The figure may be of another kind now; it keeps the row's place.
    LstFigure.Swap(std::move(figure), stage);
}

void TempWizardForm::DeleteRowClicked()
{
    const int32_t row = ActiveRow();
    const int16_t stage = RowtoDan(row);
    if (!LstFigure.Item(stage))
        return;
    const auto answer = MessageBoxes::Show(this, QStringLiteral("削除してよろしいですか？"), MessageBoxes::Icon::Warning,
                                           QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    LstFigure.Remove(stage);
    // The figures above the removed one each drop by one row, so rewriting a single row would not
    // do.
    FillFigureGrid();
    TotalTakasa();
}

void TempWizardForm::MoveRowUpClicked()
{
    const int32_t row = ActiveRow();
    const int16_t stage = RowtoDan(row);
    // The topmost figure has nothing above it to change places with. With 3 figures, row 8 is
    // position 3 and stops here, while row 9 is position 2 and goes on.
    if (row <= 1 || stage < 1 || stage >= LstFigure.count())
        return;
    std::unique_ptr<CFigure> figure = LstFigure.Remove(stage);
    // Only the lowest row draws the bottom side of the graph's frame.
    if (figure->WriteWaku(1))
        figure->SetWriteWaku(1, false);
    // Once removed, the figure that was above it has slid down to `stage`, so inserting at stage +
    // 1 puts this one just over it.
    LstFigure.Add(std::move(figure), stage + 1);
    SetActiveRow(row - 1);
    FillFigureGrid();
}

void TempWizardForm::MoveRowDownClicked()
{
    const int32_t row = ActiveRow();
    // The position below is compared with the count, which rejects empty rows: with 3 figures, row
    // 7 tests 3 >= 3 and stops, row 8 tests 2 and goes on. The bottom row is refused beforehand.
    if (row < 1 || row >= FigureRowCount || RowtoDan(row + 1) >= LstFigure.count())
        return;
    const int16_t stage = RowtoDan(row);
    LstFigure.Add(LstFigure.Remove(stage), stage - 1);
    // The figure now at `stage` came up from below and may have been the lowest, so it gives up
    // the bottom side of the frame.
    CFigure* raised = LstFigure.Item(stage);
    if (raised && raised->WriteWaku(1))
        raised->SetWriteWaku(1, false);
    SetActiveRow(row + 1);
    FillFigureGrid();
}

void TempWizardForm::GridDoubleClicked(int32_t column, int32_t row)
{
    if (row < 1)
        return;
    // A filled row opens for change, or with Shift on a figure's name goes straight to that
    // figure's own properties.
    if (LstFigure.Item(RowtoDan(ActiveRow()))) {
        if (shiftAtDoubleClick_ && (column == 2 || column == 3))
            EditRowFigureDirect(column, row);
        else
            ChangeRowClicked();
    } else if (LstFigure.count() < FigureRowCount) {
        // The new figure goes to the first free row, whichever empty row was clicked.
        AddRowClicked();
    }
}

// Column 2 edits the row's figure and column 3 its shared figure, skipping the item dialog.
void TempWizardForm::EditRowFigureDirect(int32_t column, int32_t row)
{
    const int16_t stage = RowtoDan(row);
    const CFigure* current = LstFigure.Item(stage);
    if (!current || (column != 2 && column != 3))
        return;
    std::unique_ptr<CFigure> copy = current->Copy();
    if (!copy)
        return;
    CFigure* edited = copy.get();
    // The shared figure is reached through the copy, so its edits enter the list together with the
    // copy.
    if (column == 3) {
        edited = copy->FigShare();
        if (!edited)
            return;
        TempItemForm::MarkWaterPartnerOfDepthProfile(*copy, *edited);
    }
    // The plot-date copy dialog refuses the cell being edited as its source.
    DrawingCheckDataCopier_::TargetColIndex = int16_t(column - 1);
    // Both targets have to be set before ShowProperty opens the properties. The column is stored
    // as 1 for the figure and 2 for the shared one.
    DrawingCheckDataCopier_::TargetRowIndex = int16_t(row);
    if (edited->ShowProperty())
        LstFigure.Swap(std::move(copy), stage);
}

// Counted from 1; Qt's -1 for no current cell becomes 0, as does a grid not yet built.
int32_t TempWizardForm::ActiveRow() const
{
    return vaSpread1 ? vaSpread1->currentRow() + 1 : 0;
}

// A row outside the grid is ignored and the current one stays.
void TempWizardForm::SetActiveRow(int32_t row)
{
    if (vaSpread1 && row >= 1 && row <= FigureRowCount)
        vaSpread1->setCurrentCell(row - 1, 0);
}

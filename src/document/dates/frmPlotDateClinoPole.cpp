/*
 * Lets the user mark reference dates in a grid that lists one survey date per row. While the
 * dialog is open the marks live only as cell texts: FSUbShowProperty writes them from the stored
 * lists, MarkCell changes them on a click or the space key, and IsMarked reads them back. The
 * reference list is replaced after the modal loop ends, and only if the OK flag is set. The name,
 * input interval and lists must therefore be set before FSUbShowProperty is called.
 */
#include "document/dates/frmPlotDateClinoPole.h"

#include "common/SpreadConst.h"
#include "document/dates/PlotDateRows.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {


// Grid columns and data rows count from 1; row 0 takes the headings. Survey date n of the list is
// in row n.
constexpr int32_t ClinoDateColumn = 1;
constexpr int32_t ClinoRefColumn = 2;

// Serves both as the picture and as the stored state: IsMarked compares the cell text with it, so
// whatever writes a mark has to use this constant.
const QString ClinoRefMark = QStringLiteral("○");

} // namespace

frmPlotDateClinoPole::frmPlotDateClinoPole(QWidget* parent)
    : QDialog(parent)
    , lblDataName(new QLabel(this))
    , sprDrawData(new SpreadGrid(this))
    , cmdOkBtn(new QPushButton(QStringLiteral("OK"), this))
    , cmdCancelBtn(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("基準日設定"));
    setModal(true);
    lblDataName->setObjectName(QStringLiteral("lblDataName"));
    sprDrawData->setObjectName(QStringLiteral("sprDrawData"));
    cmdOkBtn->setObjectName(QStringLiteral("cmdOkBtn"));
    cmdCancelBtn->setObjectName(QStringLiteral("cmdCancelBtn"));
    // Cancel gives up auto-default so that it does not become the default button on receiving the
    // focus; OK keeps that role.
    cmdOkBtn->setDefault(true);
    cmdCancelBtn->setAutoDefault(false);

    sprDrawData->SetMaxCols(2);
    sprDrawData->SetMaxRows(0);
    sprDrawData->SetText(ClinoDateColumn, 0, QStringLiteral("観測年月日"));
    sprDrawData->SetText(ClinoRefColumn, 0, QStringLiteral("基準日"));
    sprDrawData->SetBlockSelection(false);
    sprDrawData->SetOperationMode(SpreadOperationMode::ReadOnly);
    sprDrawData->SetRow(-1);
    sprDrawData->SetCol(-1);
    sprDrawData->SetLock(true);
    const QFontMetrics metrics = fontMetrics();
    // Sized for a date with a time even if only dates are shown later, because the input interval
    // is set after construction.
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 24;
    const int refWidth = metrics.horizontalAdvance(QStringLiteral("基準日")) + 20;
    sprDrawData->SetColWidth(ClinoDateColumn, dateWidth);
    sprDrawData->SetColWidth(ClinoRefColumn, refWidth);
    const int rowHeaderWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 12;
    // Both columns, the row header and a vertical scroll bar fit side by side; the height allows
    // about twelve lines of text.
    sprDrawData->setMinimumSize(dateWidth + refWidth + rowHeaderWidth
                                    + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                                (metrics.height() + 6) * 12);
    sprDrawData->SetFillCol(ClinoDateColumn);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOkBtn);
    buttons->addWidget(cmdCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDataName);
    layout->addWidget(sprDrawData, 1);
    layout->addLayout(buttons);
    setTabOrder(sprDrawData, cmdOkBtn);
    setTabOrder(cmdOkBtn, cmdCancelBtn);

    // A click on a date or on the heading row changes nothing; only the mark column of a data row
    // responds.
    connect(sprDrawData, &SpreadGrid::Click, this, [this](int32_t col, int32_t row) {
        if (col == ClinoRefColumn && row >= 1)
            MarkCell(row);
    });
    // Space marks from the keyboard as a click does.
    connect(sprDrawData, &SpreadGrid::KeyDown, this, [this](int& key, int) {
        // The active cell must be in the mark column. The key is passed by reference, so the zero
        // goes back to the sender of the signal.
        if (key == Qt::Key_Space && sprDrawData->ActiveCol() == ClinoRefColumn && sprDrawData->ActiveRow() >= 1) {
            MarkCell(sprDrawData->ActiveRow());
            key = 0;
        }
    });
    // The flag has to be set before the dialog closes: FSUbShowProperty tests it, not the result
    // of exec.
    connect(cmdOkBtn, &QPushButton::clicked, this, [this] {
        isDialogOK_ = true;
        accept();
    });
    connect(cmdCancelBtn, &QPushButton::clicked, this, [this] {
        isDialogOK_ = false;
        reject();
    });
}

frmPlotDateClinoPole::~frmPlotDateClinoPole() = default;

// Blocks until the dialog closes. Row n stands for item n of survDates_ both when filling and when
// reading back, so that list must keep its order while the dialog is open.
void frmPlotDateClinoPole::FSUbShowProperty()
{
    // The close box answers as Cancel, whatever the flag held before.
    isDialogOK_ = false;
    lblDataName->setText(QStringLiteral("センサー名 - ") + instName_);

    sprDrawData->SetReDraw(false);
    sprDrawData->SetShadowColor(SpreadConst::HeadingColor);
    sprDrawData->SetLockBackColor(SpreadConst::LockedColor);
    sprDrawData->SetMaxRows(survDates_.count());
    for (int32_t row = 1; row <= survDates_.count(); ++row) {
        sprDrawData->SetText(ClinoDateColumn, row, PlotDateRows::SurveyDateText(survDates_.Item(row), inpType_));
        sprDrawData->SetText(ClinoRefColumn, row, QString());
    }
    sprDrawData->SetReDraw(true);

    sprDrawData->SetReDraw(false);
    // The marks count from 0 and the rows from 1, so row 1 takes marks[0].
    const std::vector<bool> marks = PlotDateRows::RowsOfDates(survDates_, refDates_);
    for (int32_t row = 1; row <= survDates_.count(); ++row)
        sprDrawData->SetText(ClinoRefColumn, row, marks[size_t(row - 1)] ? ClinoRefMark : QString());
    sprDrawData->SetReDraw(true);

    exec();

    if (!isDialogOK_)
        return;
    // Built aside from the survey dates alone, in their order. With three dates and a mark in row
    // 2 the list becomes just item 2; with no mark it becomes empty, and a former reference date
    // that is not among the survey dates drops out.
    ColDate refDates;
    for (int32_t row = 1; row <= survDates_.count(); ++row) {
        if (IsMarked(row))
            refDates.Add(survDates_.Item(row));
    }
    refDates_ = std::move(refDates);
}

// A cell whose text cannot be fetched counts as unmarked.
bool frmPlotDateClinoPole::IsMarked(int32_t row) const
{
    QString text;
    return sprDrawData->GetText(ClinoRefColumn, row, text) && text == ClinoRefMark;
}

// Toggles the mark of one row. With one reference date allowed and row 2 marked, a click on row 5
// clears every row and marks 5; a second click on row 5 leaves no mark at all.
void frmPlotDateClinoPole::MarkCell(int32_t row)
{
    if (row > sprDrawData->MaxRows())
        return;
    // Tested before the loop below clears the column; afterwards the row would look unmarked and a
    // second click could not remove its mark.
    if (IsMarked(row)) {
        sprDrawData->SetText(ClinoRefColumn, row, QString());
        return;
    }
    if (!isMultiRefDate_) {
        for (int32_t other = 1; other <= sprDrawData->MaxRows(); ++other)
            sprDrawData->SetText(ClinoRefColumn, other, QString());
    }
    sprDrawData->SetText(ClinoRefColumn, row, ClinoRefMark);
}

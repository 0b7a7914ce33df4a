/*
 * Offers the instrument kinds in a grid, asks for an output name and passes the ticks and the
 * request's data to ShapefileExport::ExportAll. Run fills the public fields, calls OnInitDialog
 * and then exec, in that order, because the zone check reads those fields. Grid row r, flags_[r -
 * 1] and ShapeExportKinds::Rows()[r - 1] stand for the same kind, so the three must keep one
 * order. The grid holds the live ticks; flags_ follows them only when ReadExportFlags runs, which
 * OK does just before exporting.
 */
#include "mapviewer/export/CShapeExportDlg.h"

#include "common/forms/WritableSaveDialog.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/panes/PaneDialogUnits.h"
#include "mapviewer/export/ExportGrid.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ExportGrid;

// Cancelling and accepting without a file both give an empty string, which OnBnClickedOk takes as
// no choice.
QString AskWithSaveDialog(QWidget* owner, const QString& folder)
{
    WritableSaveDialog dialog(owner, QStringLiteral("名前を付けて保存"));
    dialog.PrepareForSaving({QStringLiteral("Shape File (*.shp)"), QStringLiteral("ALL File (*.*)")},
                            QStringLiteral("shp"), folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

// The leading decimal integer of a cell text, 0 when there is none.
int LeadingInteger(const QString& text)
{
    int value = 0;
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // The sign is noted before the index moves past it; a sign without digits gives 0.
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    // The bound on value keeps the product within int: the last digit is added at 99999 at most,
    // giving 999999. Reading stops at the first other character, so " 12a" gives 12.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 100000; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return negative ? -value : value;
}

} // namespace

QString& CShapeExportDlg::LastFolder()
{
    // Initialised on the first call only. The reference lets OnBnClickedOk assign to it, and the
    // folder then outlives each dialog until the program ends.
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

ShapeExportOutcome CShapeExportDlg::Run(QWidget* owner, const PartsTable* parts, const DisplacementLayers& displacements,
                                        int32_t baseZone, ShapeLocation location)
{
    CShapeExportDlg dialog(owner);
    dialog.parts = parts;
    dialog.displacements = displacements;
    dialog.zone = baseZone;
    dialog.location = location;
    dialog.OnInitDialog();
    dialog.exec();
    return dialog.Outcome();
}

CShapeExportDlg::CShapeExportDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("シェープファイル出力"));
    const PaneDialogUnits units(fontMetrics());

    allOn_ = new QPushButton(QStringLiteral("全ON"), this);
    allOn_->setObjectName(QString::number(AllOn));
    allOff_ = new QPushButton(QStringLiteral("全OFF"), this);
    allOff_->setObjectName(QString::number(AllOff));
    for (QPushButton* button : {allOn_, allOff_}) {
        // Keeps Enter from pressing these buttons when they have the focus, which would overwrite
        // the user's ticks.
        button->setAutoDefault(false);
        button->setMinimumSize(units.X(30), units.Y(13));
    }

    grid_ = new CSpread7U(this);
    grid_->setObjectName(QString::number(Grid));
    grid_->setAccessibleName(QStringLiteral("出力する計器"));
    // Columns count from 1 and this is the last one, so its number is also the column count.
    grid_->SetMaxCols(LayerColumn);
    grid_->SetMaxRows(ShapeExportKinds::RowCount);
    grid_->SetRowHeadersShow(false);
    grid_->SetBlockSelection(false);
    // Row 0 holds the headings; the kinds start at row 1.
    grid_->SetText(TickColumn, 0, QStringLiteral("出力"));
    grid_->SetText(ItemColumn, 0, QStringLiteral("項目"));
    grid_->SetText(LayerColumn, 0, QStringLiteral("レイヤ名"));
    for (int row = 1; row <= ShapeExportKinds::RowCount; ++row) {
        const ShapeExportKind& kind = ShapeExportKinds::Rows()[size_t(row - 1)];
        grid_->SetText(ItemColumn, row, QString::fromUtf16(kind.item));
        grid_->SetText(LayerColumn, row, QString::fromUtf16(kind.layers));
    }
    // Only the tick is the user's to change.
    ExportGrid::LockAllButTicks(*grid_);
    // Every row and every text shows without scrolling.
    const QFontMetrics metrics = grid_->fontMetrics();
    // Widths are measured on fixed sample texts in the grid's font, so a longer text in
    // ShapeExportKinds needs a longer sample here.
    const int tickWidth = metrics.horizontalAdvance(QStringLiteral("出力")) + units.X(12);
    const int itemWidth = metrics.horizontalAdvance(QStringLiteral("アンカー荷重計")) + units.X(8);
    const int layerWidth = metrics.horizontalAdvance(QStringLiteral("EXPAND、EXPAND_SINGLE")) + units.X(8);
    grid_->SetColWidth(TickColumn, tickWidth);
    grid_->SetColWidth(ItemColumn, itemWidth);
    grid_->SetColWidth(LayerColumn, layerWidth);
    grid_->SetFillCol(LayerColumn);
    const int rowHeight = metrics.height() + 6;
    // The extra row in the height is the heading row.
    grid_->setMinimumSize(std::max(units.X(205), tickWidth + itemWidth + layerWidth + 8),
                          std::max(units.Y(150), (ShapeExportKinds::RowCount + 1) * rowHeight + 8));
    grid_->SetRow(1);
    grid_->SetCol(1);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QString::number(Ok));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QString::number(Cancel));
    for (QPushButton* button : {ok_, cancel_})
        button->setMinimumSize(units.X(50), units.Y(14));

    auto* top = new QHBoxLayout;
    top->addWidget(allOn_);
    top->addWidget(allOff_);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch of 1 gives the grid the spare height when the dialog grows.
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    setTabOrder(allOn_, allOff_);
    setTabOrder(allOff_, grid_);
    setTabOrder(grid_, ok_);
    setTabOrder(ok_, cancel_);

    connect(allOn_, &QPushButton::clicked, this, &CShapeExportDlg::OnBnClickedAllOn);
    connect(allOff_, &QPushButton::clicked, this, &CShapeExportDlg::OnBnClickedAllOff);
    // Not connected to accept directly, since the handler may have to keep the dialog open.
    connect(ok_, &QPushButton::clicked, this, &CShapeExportDlg::OnBnClickedOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

CShapeExportDlg::~CShapeExportDlg() = default;

QWidget* CShapeExportDlg::ControlOf(int id) const
{
    switch (id) {
    case Grid:
        return grid_;
    case AllOn:
        return allOn_;
    case AllOff:
        return allOff_;
    case Ok:
        return ok_;
    case Cancel:
        return cancel_;
    default:
        return nullptr;
    }
}

void CShapeExportDlg::OnInitDialog()
{
    epsg_.Load(WktTablePath());
    SetAllTicks(QStringLiteral("1"));
    flags_.fill(true);
    // A bad zone only warns; the dialog still opens. The notice belongs to the parent because this
    // dialog is not on screen yet.
    if (!ShapefileExport::IsZoneValid(zone))
        MessageBoxes::Show(parentWidget(), ShapefileExport::ZoneNotice(zone), MessageBoxes::Icon::Warning);
}

void CShapeExportDlg::SetAllTicks(const QString& text)
{
    // The one-argument SetText writes to the current cell, so row and column are set first; the
    // current cell ends on the last row.
    for (int row = 1; row <= grid_->MaxRows(); ++row) {
        grid_->SetRow(row);
        grid_->SetCol(TickColumn);
        grid_->SetText(text);
    }
}

void CShapeExportDlg::OnBnClickedAllOn() { SetAllTicks(QStringLiteral("1")); }

void CShapeExportDlg::OnBnClickedAllOff() { SetAllTicks(QStringLiteral("0")); }

void CShapeExportDlg::ReadExportFlags()
{
    // Cleared first, so a kind without a grid row counts as unticked; the smaller row count keeps
    // the index inside flags_.
    flags_.fill(false);
    const int rows = std::min<int>(grid_->MaxRows(), ShapeExportKinds::RowCount);
    for (int row = 1; row <= rows; ++row) {
        grid_->SetRow(row);
        grid_->SetCol(TickColumn);
        // Only a leading 1 counts as ticked: "1" gives true, while "0", an empty cell and "12"
        // give false.
        flags_[size_t(row - 1)] = LeadingInteger(grid_->GetValue()) == 1;
    }
}

void CShapeExportDlg::OnBnClickedOk()
{
    // The name dialog opens over the parent window, or over this dialog when it has no parent.
    QWidget* owner = window()->parentWidget() ? window()->parentWidget() : this;
    const QString chosen = AskFileName ? AskFileName(owner, LastFolder()) : AskWithSaveDialog(owner, LastFolder());
    // Giving up the name returns to the grid with the ticks kept.
    if (chosen.isEmpty())
        return;
    ReadExportFlags();
    ShapeExportInputs inputs;
    inputs.parts = parts;
    inputs.displacements = displacements;
    inputs.location = location;
    inputs.baseZone = zone;
    // Lent for the call; the dialog keeps ownership of the table.
    inputs.epsg = &epsg_;
    const ShapeExportOutcome outcome = ShapefileExport::ExportAll(chosen, flags_, inputs);
    // Remembered even when the name is refused below, so the next try starts in the same folder.
    LastFolder() = QFileInfo(chosen).absolutePath();
    if (!outcome.namesTooLong.isEmpty()) {
        // Nothing was written: the user may choose a shorter name.
        MessageBoxes::Show(this, outcome.Message(), MessageBoxes::Icon::Warning);
        return;
    }
    // Stored only past the refusal above, so cancelling after a refused name still gives Run an
    // empty outcome.
    outcome_ = outcome;
    MessageBoxes::Show(this, outcome_.Message(),
                       outcome_.HasTrouble() ? MessageBoxes::Icon::Warning : MessageBoxes::Icon::Information);
    accept();
}

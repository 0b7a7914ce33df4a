/*
 * Lets the user import many exchange files from one folder in a single run. A scan reads each
 * file's header into entries_ in file name order, and the grid shows the same entries grouped by
 * kind; listRow ties an entry to its row and is -1 when it has none. Ticks and import types live
 * in the grid until cmdOKClick copies them into the entries. A rescan replaces the entries and
 * rewrites the rows, so earlier choices are lost.
 */
#include "exchange/frmTextFileInput.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "exchange/BulkFolderRow.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using BulkExchange::BulkImportItem;

namespace {

// The list's kinds in their order.
constexpr int16_t ImportKindOrder[] = {KindWater, KindInclino,   KindDist,      KindStratum,   KindTilt,
                                       KindExpand, KindGps,      KindClinoPole, KindAnchorLdm, KindFlowMeter,
                                       KindOther,  KindRain,     KindSnow,      KindMeltSnow,  KindTemperat};

// An entry of a kind not in the table gets no row and so can never be ticked or imported.
bool InImportOrder(int kind)
{
    for (int16_t k : ImportKindOrder)
        if (k == kind)
            return true;
    return false;
}

// Both texts are shown in the grid and also compared: cmdOKClick tells a replacing import by the
// cell's text being equal to ReplaceType.
const QString AddType = QStringLiteral("追加取り込み");
const QString ReplaceType = QStringLiteral("一旦削除後に取り込み");

} // namespace

frmTextFileInput::frmTextFileInput(QWidget* parent)
    : BulkRunDialog(parent)
    , folder_(new BulkFolderRow(QStringLiteral("取り込み先"), QStringLiteral("CmdPath"),
                                QStringLiteral("ComdOpenFolder"), this))
    , SprdList(new SpreadGrid(this))
    , cmdOK(new QPushButton(QStringLiteral("取り込み"), this))
    , cmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("一括データファイル取り込み"));
    setModal(true);
    SprdList->setObjectName(QStringLiteral("SprdList"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* listButtons = new QHBoxLayout;
    auto* allOn = new QPushButton(QStringLiteral("全ON"), this);
    auto* allOff = new QPushButton(QStringLiteral("全OFF"), this);
    auto* switchAll = new QPushButton(QStringLiteral("全切り替え"), this);
    allOn->setObjectName(QStringLiteral("cmdAllOn"));
    allOff->setObjectName(QStringLiteral("cmdAllOff"));
    switchAll->setObjectName(QStringLiteral("cmdChange"));
    // Without auto-default, Enter elsewhere in the dialog does not set off one of these; the
    // import button keeps Qt's setting.
    for (QPushButton* button : {allOn, allOff, switchAll, cmdCancel}) {
        button->setAutoDefault(false);
        if (button != cmdCancel)
            listButtons->addWidget(button);
    }
    listButtons->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addLayout(listButtons);
    layout->addWidget(SprdList, 1);
    layout->addWidget(ProgressBar());
    layout->addLayout(bottom);
    SprdList->setMinimumHeight(300);

    QList<QWidget*> order = folder_->TabOrder();
    order << allOn << allOff << switchAll << SprdList << cmdOK << cmdCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // A path typed by hand is taken up when the focus leaves the box, in eventFilter.
    folder_->PathBox()->installEventFilter(this);
    connect(folder_, &BulkFolderRow::FolderPicked, this, &frmTextFileInput::RefreshList);
    connect(SprdList, &SpreadGrid::Change, this, &frmTextFileInput::CellChanged);
    connect(allOn, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(allOff, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    connect(switchAll, &QPushButton::clicked, this, &frmTextFileInput::SwitchAllTypes);
    connect(cmdOK, &QPushButton::clicked, this, &frmTextFileInput::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    RefreshList();
}

frmTextFileInput::~frmTextFileInput() = default;

bool frmTextFileInput::ShowForm(QWidget* owner)
{
    frmTextFileInput form(owner);
    form.exec();
    return form.Result();
}

// While an import runs, leaving the box does not rebuild the list: RefreshList replaces entries_,
// and the loop in cmdOKClick holds references into it. The event goes on to the base class in
// either case.
bool frmTextFileInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == folder_->PathBox() && event->type() == QEvent::FocusOut && !Running()) {
        // Another window coming up is no leaving of the box: the ticks stay.
        if (FormModule::FocusMoved(*event))
            RefreshList();
    }
    return QDialog::eventFilter(watched, event);
}

void frmTextFileInput::RefreshList()
{
    if (folder_->FolderExists()) {
        found_ = ScanFolder(folder_->Path());
        cmdOK->setEnabled(found_ > 0);
        FillList();
        return;
    }
    // The import button keeps its state: pressing it tells the folder is missing.
    SprdList->SetMaxRows(0);
    found_ = 0;
}

int32_t frmTextFileInput::ScanFolder(const QString& folder)
{
    std::vector<BulkImportItem> found;
    // Subfolders are not searched; hidden and system files are. The name order set here is also
    // the order of import.
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        BulkImportItem entry;
        // A file that cannot be read, or that is no exchange file, is not listed.
        if (BulkExchange::ReadBulkHeader(file.absoluteFilePath(), entry))
            found.push_back(std::move(entry));
    }
    entries_ = std::move(found);
    return int32_t(entries_.size());
}

// Goes over the entries twice: first to reset listRow and count the rows the grid needs, then to
// hand out rows kind by kind.
void frmTextFileInput::FillList()
{
    SpreadGrid& grid = *SprdList;
    grid.SetReDraw(false);
    grid.SetMaxCols(TypeCol);
    grid.SetMaxRows(0);
    // An entry of a kind the list has no place for takes no row.
    int32_t rows = 0;
    for (BulkImportItem& entry : entries_) {
        entry.listRow = -1;
        if (InImportOrder(entry.kind))
            ++rows;
    }
    grid.SetMaxRows(rows);
    const char* headers[] = {"種類", "選択", "計器名", "同時観測", "開始期間", "終了期間", "取り込みタイプ"};
    for (int32_t col = 1; col <= TypeCol; ++col)
        grid.SetText(col, 0, QString::fromUtf8(headers[col - 1]));
    grid.SetRowHeadersShow(false);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    SpreadCellType types;
    types.kind = SpreadCellType::ComboBox;
    types.items = {AddType, ReplaceType};
    // Row -1 makes the cell types and locks below apply to whole columns.
    grid.SetRow(-1);
    grid.SetCol(SelectCol);
    grid.SetCellType(tick);
    grid.SetCol(TypeCol);
    grid.SetCellType(types);
    for (int32_t col : {KindCol, NameCol, PairCol, FirstCol, LastCol}) {
        grid.SetCol(col);
        grid.SetLock(true);
    }
    // The leading 0 fills the unused column 0. The others add up to 744, so the grid is at least
    // 776 wide.
    const int widths[] = {0, 100, 40, 120, 64, 130, 130, 160};
    int shownWidth = 0;
    for (int32_t col = 1; col <= TypeCol; ++col) {
        grid.SetColWidth(col, widths[col]);
        shownWidth += widths[col];
    }
    // Every column in view, with room for the frame and the vertical scroll bar.
    grid.setMinimumWidth(shownWidth + 32);

    int32_t row = 0;
    // Files A (KindInclino), B (KindWater) and C (KindInclino) get rows 2, 1 and 3, and the kind's
    // name stands only on rows 1 and 2.
    for (int16_t kind : ImportKindOrder) {
        bool first = true;
        for (BulkImportItem& entry : entries_) {
            if (entry.kind != kind)
                continue;
            entry.listRow = ++row;
            if (first)
                grid.SetText(KindCol, row, GenbaModule::GetKindName(kind));
            first = false;
            const int16_t form = entry.inputInterval != 0 ? 400 : 1;
            grid.SetText(SelectCol, row, QStringLiteral("0"));
            grid.SetText(NameCol, row, entry.name);
            grid.SetText(PairCol, row, entry.paired != 0 ? QStringLiteral("○") : QString());
            grid.SetText(FirstCol, row, TypeModule::FormatDateOrBlank(entry.firstDate, NoDate, form));
            grid.SetText(LastCol, row, TypeModule::FormatDateOrBlank(entry.lastDate, NoDate, form));
            // A new row starts unticked and as an addition, so deleting existing data first takes
            // a choice by the user.
            grid.SetText(TypeCol, row, AddType);
        }
    }
    grid.SetReDraw(true);
}

void frmTextFileInput::CellChanged(int32_t col, int32_t row)
{
    if (col != SelectCol || row < 1)
        return;
    // Rows are in kind order and entries_ in folder order, so the entry is looked up by its row
    // and not by index.
    const auto shown = std::find_if(entries_.begin(), entries_.end(),
                                    [row](const BulkImportItem& entry) { return entry.listRow == row; });
    if (shown == entries_.end() || shown->paired == 0)
        return;
    // Instruments observed with a water level are taken together: the first
    // two rows of the name follow the tick.
    const bool on = BulkDialogRows::IsTicked(*SprdList, SelectCol, row);
    // A name on rows 1 and 4 gives both: unticking row 4 unticks row 1 too, and the row just
    // changed gets the state it already has. One that stays -1 was not found.
    int32_t first = -1;
    int32_t second = -1;
    BulkDialogRows::FindRowsByName(*SprdList, NameCol, shown->name, first, second);
    for (int32_t found : {first, second})
        if (found > 0)
            BulkDialogRows::SetTicked(*SprdList, SelectCol, found, on);
}

void frmTextFileInput::SetAllTicks(bool on)
{
    for (int32_t row = 1; row <= SprdList->MaxRows(); ++row)
        BulkDialogRows::SetTicked(*SprdList, SelectCol, row, on);
}

void frmTextFileInput::SwitchAllTypes()
{
    // One state flips for the whole list, so rows set differently by hand all come out with the
    // same type.
    typeToggle_ = typeToggle_ == 0 ? 1 : 0;
    for (int32_t row = 1; row <= SprdList->MaxRows(); ++row)
        SprdList->SetText(TypeCol, row, typeToggle_ == 0 ? AddType : ReplaceType);
}

bool frmTextFileInput::RowTicked(const BulkImportItem& entry) const
{
    // The row test comes first: an entry without a row has no cell to ask.
    return entry.listRow > 0 && BulkDialogRows::IsTicked(*SprdList, SelectCol, entry.listRow);
}

// Stops at the first partner left out and gives its name; partner is untouched when the result is
// true.
bool frmTextFileInput::CheckPartnersSelected(QString& partner) const
{
    for (const BulkImportItem& entry : entries_) {
        if (entry.paired == 0 || !RowTicked(entry))
            continue;
        const bool borehole = entry.kind == KindInclino || entry.kind == KindDist || entry.kind == KindStratum;
        if (entry.kind != KindWater && !borehole)
            continue;
        // A water level looks for the kind in its ownerKind, a borehole instrument for KindWater.
        // A ticked, paired KindInclino entry with an unticked KindWater entry of the same name
        // fails; with no such entry in the folder it passes.
        const int partnerKind = entry.kind == KindWater ? int(entry.ownerKind) : int(KindWater);
        for (const BulkImportItem& other : entries_) {
            // A partner that is not in the folder is not required.
            if (other.name == entry.name && other.kind == partnerKind && !RowTicked(other)) {
                partner = other.name;
                return false;
            }
        }
    }
    return true;
}

void frmTextFileInput::cmdOKClick()
{
    // Stops a second click from starting an import inside the running one.
    if (Running())
        return;
    const auto tell = [this](const QString& text) { MessageBoxes::Show(this, text, MessageBoxes::Icon::Information); };
    if (!folder_->FolderExists()) {
        tell(QStringLiteral("取り込み先のフォルダが存在しません。確認してください。"));
        return;
    }
    if (std::none_of(entries_.begin(), entries_.end(), [this](const BulkImportItem& e) { return RowTicked(e); })) {
        tell(QStringLiteral("出力する項目がありません。"));
        return;
    }
    QString partner;
    if (!CheckPartnersSelected(partner)) {
        tell(QStringLiteral("孔内水位を連動で観測しているため、連動している計器( ") + partner +
             QStringLiteral(" )を選択してください。"));
        return;
    }
    if (MessageBoxes::Show(this, QStringLiteral("データの取り込みを開始しますか？"), MessageBoxes::Icon::Information,
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    int32_t selected = 0;
    for (BulkImportItem& entry : entries_) {
        // Read once before the run: the import below goes by the entries, not by the grid.
        entry.selected = RowTicked(entry);
        QString type;
        if (entry.listRow > 0)
            SprdList->GetText(TypeCol, entry.listRow, type);
        entry.importType = type == ReplaceType ? 1 : 0;
        selected += entry.selected ? 1 : 0;
    }

    // The run is told how many steps to expect; StepRun comes once for each selected file, taken
    // in or not.
    BeginRun(selected);
    QStringList failures;
    int32_t taken = 0;
    // In the folder's order, not the list's.
    for (BulkImportItem& entry : entries_) {
        if (!entry.selected)
            continue;
        // A file that fails does not stop the rest; its message waits for the list shown at the
        // end.
        QString error;
        if (BulkExchange::ImportBulkDataFile(entry.path, entry, &error))
            ++taken;
        else
            failures << error;
        StepRun();
    }
    EndRun();
    if (!failures.isEmpty())
        MessageBoxes::Show(this,
                           BulkDialogRows::FailureList(QStringLiteral("次のファイルを取り込めませんでした。"), failures),
                           MessageBoxes::Icon::Warning);
    // One imported file is enough for success: of five with two failures taken is 3 and the dialog
    // accepts, while five failures reject it.
    result_ = taken > 0;
    if (result_)
        accept();
    else
        reject();
}

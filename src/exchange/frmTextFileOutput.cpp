/*
 * Lets the user tick items of the open site and writes each ticked one as a file in a chosen
 * folder. The constructor builds the widgets and fills list_ and the grid together, so grid row r
 * and list_[r - 1] stand for the same item. Edits go through CellChanged, which keeps cell locks,
 * date texts and linked ticks in order. The run button checks the grid, copies its ticks and
 * periods into list_, asks about files already in the folder, writes from list_, and only then
 * removes older exports.
 */
#include "exchange/frmTextFileOutput.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "exchange/BulkFolderRow.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/SiteFormHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using BulkExchange::BulkExportItem;

namespace {

// Ties a kind to its label. The order of the table below is the order of the grid's rows and also
// that of writing, because both follow list_.
struct ExportKind {
    int16_t kind;
    const char* label;
};

// The list's kinds in their order, with the label of each kind's first row.
constexpr ExportKind ExportKinds[] = {
    {KindWater, "孔内水位"},       {KindInclino, "孔内傾斜計"},     {KindDist, "パイプ式歪計"},
    {KindStratum, "多層移動量計"}, {KindTilt, "地盤傾斜計"},       {KindExpand, "地盤伸縮計"},
    {KindGps, "ＧＰＳ"},           {KindClinoPole, "クリノポール"}, {KindAnchorLdm, "アンカー荷重計"},
    {KindFlowMeter, "流量計"},     {KindOther, "その他時系列"},     {KindRain, "降水量"},
    {KindSnow, "積雪量"},          {KindMeltSnow, "融雪量"},        {KindTemperat, "気温"},
};

// Serves the grid's first column and the failure messages alike, so a failed item is named as the
// list shows it. A kind missing from the table gives a null string, which shows as blank.
QString ExportKindLabel(int kind)
{
    for (const ExportKind& k : ExportKinds)
        if (k.kind == kind)
            return QString::fromUtf8(k.label);
    return QString();
}

// Only a first filter by kind: it holds for the water level itself and for the instruments that
// may be observed together with one. Whether a particular item is linked is answered by
// WaterObserve of its kind's descriptor.
bool ObservesWater(int kind)
{
    return kind == KindWater || kind == KindInclino || kind == KindDist || kind == KindStratum;
}

// White marks a date cell that can be edited, grey one that is locked.
const QColor PeriodOnColor(255, 255, 255);
const QColor PeriodOffColor(220, 220, 220);

} // namespace

// The child widgets get this dialog as parent, so Qt deletes them with it.
frmTextFileOutput::frmTextFileOutput(QWidget* parent)
    : BulkRunDialog(parent)
    , folder_(new BulkFolderRow(QStringLiteral("書き出し先"), QStringLiteral("CmdPath"),
                                QStringLiteral("ComdOpenFolder"), this))
    , SprdList(new SpreadGrid(this))
    , cmdOK(new QPushButton(QStringLiteral("書き出し"), this))
    , cmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("一括データファイル書き出し"));
    setModal(true);
    SprdList->setObjectName(QStringLiteral("SprdList"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* boxButtons = new QHBoxLayout;
    const char* captions[] = {"全ON", "全OFF", "全ON", "全OFF"};
    for (int i = 0; i < 4; ++i) {
        if (i == 0 || i == 2)
            boxButtons->addWidget(new QLabel(i == 0 ? QStringLiteral("選択：") : QStringLiteral("期間指定："), this));
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdCheck_%1").arg(i));
        // A push button in a QDialog is auto-default unless told otherwise, and Enter could then
        // press a tick button instead of starting the export.
        button->setAutoDefault(false);
        boxButtons->addWidget(button);
        if (i == 1)
            boxButtons->addSpacing(24);
        // Buttons 0 and 1 act on the selection column, 2 and 3 on the period column; even numbers
        // tick and odd ones clear. Button 3 thus calls SetAllBoxes(PeriodCol, false).
        connect(button, &QPushButton::clicked, this, [this, i] { SetAllBoxes(i < 2 ? SelectCol : PeriodCol, i % 2 == 0); });
    }
    boxButtons->addStretch(1);

    auto* note = new QLabel(QStringLiteral("※期間指定なしは全てのデータを書き出します"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note);
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    cmdCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addLayout(boxButtons);
    layout->addWidget(SprdList, 1);
    layout->addWidget(ProgressBar());
    layout->addLayout(bottom);
    SprdList->setMinimumHeight(320);

    // Top down, left to right: the folder, the tick buttons, the list, the run buttons.
    QList<QWidget*> order = folder_->TabOrder();
    // The tick buttons have no members, so they are found again by the object names given above;
    // the two name patterns must stay equal, or a null widget enters the tab order.
    for (int i = 0; i < 4; ++i)
        order << findChild<QPushButton*>(QStringLiteral("cmdCheck_%1").arg(i));
    order << SprdList << cmdOK << cmdCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(SprdList, &SpreadGrid::Change, this, &frmTextFileOutput::CellChanged);
    connect(SprdList, &SpreadGrid::ButtonClicked, this,
            [this](int32_t col, int32_t row, int) { CalendarClicked(col, row); });
    connect(cmdOK, &QPushButton::clicked, this, &frmTextFileOutput::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    BuildExportList();
}

frmTextFileOutput::~frmTextFileOutput() = default;

bool frmTextFileOutput::ShowForm(QWidget* owner)
{
    // The dialog lives on the stack, so its result is read before it goes out of scope.
    frmTextFileOutput form(owner);
    form.exec();
    return form.Result();
}

// Fills list_ first and then the grid from it, one row per element in the same order. The other
// methods index list_ by row - 1, so rows must not be added, dropped or sorted on one side alone.
void frmTextFileOutput::BuildExportList()
{
    folder_->PathBox()->clear();
    list_.clear();
    // The count is clamped at 0 because a negative one cast to size_t would ask for an enormous
    // reserve.
    list_.reserve(size_t(std::max(0, GenbaModule::GetInstCount() + GenbaModule::GetWeatherCount())));
    for (const ExportKind& k : ExportKinds) {
        for (const QString& name : OpenGenba.NameList[size_t(k.kind)]) {
            // An item that refers to another site's data is that site's to export.
            if (name.startsWith(QLatin1Char('<')))
                continue;
            BulkExportItem item;
            item.kind = k.kind;
            item.name = name;
            // An item whose data file cannot be read counts as not found.
            const int32_t slot = GenbaModule::FindItemIndex(k.kind, name, false);
            if (slot >= 0) {
                // A negative input type is clamped to 0, the value for which DateText picks its
                // first form. Stratum items skip the query and keep the element's initial
                // interval.
                if (k.kind != KindStratum)
                    item.inputInterval = int16_t(std::max(0, GenbaModule::GetInpType(k.kind, name)));
                const KindDescriptor* descriptor = KindRegistry::Find(k.kind);
                // The descriptor may be absent or lack the WaterObserve hook; the item then stays
                // unpaired and its tick moves alone.
                if (ObservesWater(k.kind) && descriptor && descriptor->WaterObserve)
                    item.paired = descriptor->WaterObserve(slot) != 0;
            }
            list_.push_back(std::move(item));
        }
    }

    SpreadGrid& grid = *SprdList;
    grid.SetReDraw(false);
    grid.SetMaxCols(EndButtonCol);
    grid.SetMaxRows(0);
    grid.SetMaxRows(int32_t(list_.size()));
    // Headers are counted from 0 and grid columns from 1, hence col - 1 below; row 0 is the
    // heading row.
    const char* headers[] = {"種類", "選択", "計器名", "同時観測", "期間指定", "開始期間", "　", "終了期間", "　"};
    for (int32_t col = 1; col <= EndButtonCol; ++col)
        grid.SetText(col, 0, QString::fromUtf8(headers[col - 1]));
    grid.SetRowHeadersShow(false);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    SpreadCellType calendar;
    calendar.kind = SpreadCellType::Button;
    calendar.buttonText = QStringLiteral("日付");
    // Cell types and locks are set once per column with the row at -1, not row by row.
    grid.SetRow(-1);
    for (int32_t col : {SelectCol, PeriodCol}) {
        grid.SetCol(col);
        grid.SetCellType(tick);
    }
    for (int32_t col : {StartButtonCol, EndButtonCol}) {
        grid.SetCol(col);
        grid.SetCellType(calendar);
    }
    for (int32_t col : {KindCol, NameCol, PairCol}) {
        grid.SetCol(col);
        grid.SetLock(true);
    }
    // Element 0 is a filler so that the index equals the column number. The widths add up to 744,
    // which makes the grid at least 776 wide with the 32 added below.
    const int widths[] = {0, 100, 40, 120, 64, 64, 130, 48, 130, 48};
    int shownWidth = 0;
    for (int32_t col = 1; col <= EndButtonCol; ++col) {
        grid.SetColWidth(col, widths[col]);
        shownWidth += widths[col];
    }
    // Every column in view, with room for the frame and the vertical scroll bar.
    grid.setMinimumWidth(shownWidth + 32);
    for (size_t i = 0; i < list_.size(); ++i) {
        const auto row = int32_t(i + 1);
        const BulkExportItem& item = list_[i];
        // The label appears only where the kind changes, which relies on list_ being grouped by
        // kind.
        if (i == 0 || list_[i - 1].kind != item.kind)
            grid.SetText(KindCol, row, ExportKindLabel(item.kind));
        grid.SetText(NameCol, row, item.name);
        grid.SetText(PairCol, row, item.paired ? QStringLiteral("○") : QString());
        grid.SetText(SelectCol, row, QStringLiteral("0"));
        grid.SetText(PeriodCol, row, QStringLiteral("0"));
        // Every row starts unticked, so its period cells start locked and grey.
        SetPeriodCells(row, false);
    }
    grid.SetReDraw(true);
}

// Locks or opens the two date cells and their calendar buttons; only the date cells change colour.
// The texts are left alone, so dates typed earlier come back into use when the box is ticked
// again.
void frmTextFileOutput::SetPeriodCells(int32_t row, bool on)
{
    SpreadGrid& grid = *SprdList;
    grid.SetRow(row);
    for (int32_t col : {StartCol, StartButtonCol, EndCol, EndButtonCol}) {
        grid.SetCol(col);
        grid.SetLock(!on);
        if (col == StartCol || col == EndCol)
            grid.SetBackColor(on ? PeriodOnColor : PeriodOffColor);
    }
}

void frmTextFileOutput::CellChanged(int32_t col, int32_t row)
{
    // The heading row and rows beyond the list have no element in list_, and the handlers below
    // index it without a further check.
    if (row < 1 || row > int32_t(list_.size()))
        return;
    if (col == SelectCol || col == PeriodCol) {
        RowBoxChanged(col, row);
    } else if (col == StartCol || col == EndCol) {
        // A text that is no date is emptied; a date takes the row's form.
        QString text;
        SprdList->GetText(col, row, text);
        const double date = text.trimmed().isEmpty() ? NoDate : TypeModule::TextToDateOr(text.trimmed(), NoDate);
        SprdList->SetText(col, row, DateText(row, date));
    }
}

// Carries a tick over to list_. The period box affects its own row only, while the selection box
// of a paired item also moves its partner. If "B1" is water level in row 1 and inclinometer in row
// 9, both paired, ticking or clearing either sets both rows.
void frmTextFileOutput::RowBoxChanged(int32_t col, int32_t row)
{
    BulkExportItem& item = list_[size_t(row - 1)];
    const bool on = BulkDialogRows::IsTicked(*SprdList, col, row);
    if (col == PeriodCol) {
        SetPeriodCells(row, on);
        item.periodRestricted = on;
        return;
    }
    if (!item.paired) {
        item.selected = on;
        return;
    }
    // A borehole and its water level are written together: the first other
    // row of the name follows.
    int32_t first = -1;
    int32_t second = -1;
    BulkDialogRows::FindRowsByName(*SprdList, NameCol, item.name, first, second);
    // A row that was not found stays below 1 and is skipped, so a paired item without a listed
    // partner still works.
    for (int32_t found : {first, second}) {
        if (found < 1)
            continue;
        BulkDialogRows::SetTicked(*SprdList, SelectCol, found, on);
        list_[size_t(found - 1)].selected = on;
    }
}

// Calls RowBoxChanged for each row itself, so that locks, colours and list_ follow the new ticks.
void frmTextFileOutput::SetAllBoxes(int32_t col, bool on)
{
    for (int32_t row = 1; row <= int32_t(list_.size()); ++row) {
        BulkDialogRows::SetTicked(*SprdList, col, row, on);
        RowBoxChanged(col, row);
    }
}

// An item of interval 0 gets date form 1, any other 400. NoDate gives the blank text, which is how
// CellChanged empties a cell.
QString frmTextFileOutput::DateText(int32_t row, double date) const
{
    const int16_t form = list_[size_t(row - 1)].inputInterval == 0 ? 1 : 400;
    return TypeModule::FormatDateOrBlank(date, NoDate, form);
}

void frmTextFileOutput::CalendarClicked(int32_t col, int32_t row)
{
    if ((col != StartButtonCol && col != EndButtonCol) || row < 1 || row > int32_t(list_.size()))
        return;
    // The calendar is supplied through a hook; while none is set, the button does nothing and
    // dates are typed.
    if (!SiteFormHooks::ShowDateForm)
        return;
    const int32_t dateCol = col == StartButtonCol ? StartCol : EndCol;
    QString text;
    SprdList->GetText(dateCol, row, text);
    // The calendar opens at the cell's date, or today for an empty cell.
    const double start = text.isEmpty() ? NoDate : TypeModule::TextToDateOr(text, NoDate);
    const double chosen = SiteFormHooks::ShowDateForm(this, start, list_[size_t(row - 1)].inputInterval);
    // NoDate from the calendar means that nothing was chosen, and the cell keeps its text.
    if (chosen != NoDate)
        SprdList->SetText(dateCol, row, DateText(row, chosen));
}

// Looks only at rows with both boxes ticked, so leftover dates in other rows cannot block the run.
// Both ends must be filled in.
bool frmTextFileOutput::CheckPeriods() const
{
    for (int32_t row = 1; row <= int32_t(list_.size()); ++row) {
        if (!BulkDialogRows::IsTicked(*SprdList, SelectCol, row) || !BulkDialogRows::IsTicked(*SprdList, PeriodCol, row))
            continue;
        QString start;
        QString end;
        SprdList->GetText(StartCol, row, start);
        SprdList->GetText(EndCol, row, end);
        if (start.isEmpty() || end.isEmpty())
            return false;
        const double from = TypeModule::TextToDateOr(start, NoDate);
        const double to = TypeModule::TextToDateOr(end, NoDate);
        // Equal dates pass, so a period may start and end on the same date; only a start after the
        // end is refused.
        if (from == NoDate || to == NoDate || from > to)
            return false;
    }
    return true;
}

// Counts the ticks in the grid, not the flags in list_, and so gives the right number before
// cmdOKClick has copied them.
int32_t frmTextFileOutput::CountSelectedRows() const
{
    int32_t count = 0;
    for (int32_t row = 1; row <= int32_t(list_.size()); ++row)
        if (BulkDialogRows::IsTicked(*SprdList, SelectCol, row))
            ++count;
    return count;
}

// Finds a ticked item whose linked partner is listed but not ticked, and hands back the name. The
// link is asked of the site data anew instead of being taken from the paired flag stored when the
// list was built.
bool frmTextFileOutput::CheckLinkedSelection(QString& partner) const
{
    const auto rowCount = int32_t(list_.size());
    for (int32_t row = 1; row <= rowCount; ++row) {
        if (!BulkDialogRows::IsTicked(*SprdList, SelectCol, row))
            continue;
        const BulkExportItem& item = list_[size_t(row - 1)];
        if (!ObservesWater(item.kind))
            continue;
        const int32_t slot = GenbaModule::FindItemIndex(item.kind, item.name, false);
        const KindDescriptor* descriptor = KindRegistry::Find(item.kind);
        if (slot < 0 || !descriptor || !descriptor->WaterObserve || descriptor->WaterObserve(slot) == 0)
            continue;
        int partnerKind = KindWater;
        // A borehole instrument's partner is the water level of the same name; a water level's
        // partner is of the kind its owner hook reports. Without that hook the kind is -1, which
        // matches no row, so the item passes.
        if (item.kind == KindWater)
            partnerKind = descriptor->OwnerKind ? descriptor->OwnerKind(slot) : -1;
        for (int32_t other = 1; other <= rowCount; ++other) {
            const BulkExportItem& candidate = list_[size_t(other - 1)];
            if (candidate.name == item.name && candidate.kind == partnerKind &&
                !BulkDialogRows::IsTicked(*SprdList, SelectCol, other)) {
                partner = candidate.name;
                return false;
            }
        }
    }
    return true;
}

// Asks what to do with a folder that already holds files, and only collects the candidates for
// removal; nothing is deleted here.
frmTextFileOutput::Destination frmTextFileOutput::PrepareDestination(const QString& folder, QStringList& oldFiles)
{
    oldFiles.clear();
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Any file counts here, hidden and system ones included, so the question also appears when
    // none of them is an export.
    if (files.isEmpty())
        return Destination::AsItIs;
    MessageBoxes::Box question;
    question.text = QStringLiteral("出力先フォルダにある出力ファイルを全て削除しますか？\n\n"
                                   "[はい]　 … 全てファイルを削除した後、出力する\n"
                                   "[いいえ] … そのまま出力する");
    question.title = QStringLiteral("書き出し");
    question.icon = MessageBoxes::Icon::Warning;
    question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (MessageBoxes::Show(this, question)) {
    case QMessageBox::Yes: break;
    case QMessageBox::No: return Destination::AsItIs;
    // Cancel and any other answer stop the export before a file is written.
    default: return Destination::Cancelled;
    }
    // Only the files of earlier exports go, and only once the new ones are written.
    for (const QFileInfo& file : files)
        if (BulkExchange::HasMarker(file.filePath()))
            oldFiles << file.absoluteFilePath();
    return Destination::RemoveOld;
}

// Goes on after a failed item, so one bad item does not keep the others from being written.
QStringList frmTextFileOutput::WriteExportFiles(const QString& folder, QStringList& written)
{
    QStringList failures;
    for (const BulkExportItem& item : list_) {
        if (!item.selected)
            continue;
        const QString fileName = item.name + BulkExchange::Extension(item.kind);
        // Recorded before the attempt and as an absolute path, the same form as in oldFiles, so
        // that the two lists can be compared.
        written << QFileInfo(QDir(folder).filePath(fileName)).absoluteFilePath();
        if (!BulkExchange::ExportBulkDataFile(item, folder, fileName, item.name))
            failures << ExportKindLabel(item.kind) + QStringLiteral("　") + item.name;
        // Failed items are stepped too, which brings the steps to the number given to BeginRun.
        StepRun();
    }
    return failures;
}

// Each failed check tells the user and returns with the dialog still open and list_ not yet
// updated from the grid.
void frmTextFileOutput::cmdOKClick()
{
    if (Running())
        return;
    const auto tell = [this](const QString& text) { MessageBoxes::Show(this, text, MessageBoxes::Icon::Information); };
    if (!folder_->FolderExists()) {
        tell(QStringLiteral("書き出し先のフォルダが存在しません。確認してください。"));
        return;
    }
    if (!CheckPeriods()) {
        tell(QStringLiteral("指定期間の入力がされていません。入力してください。"));
        return;
    }
    if (CountSelectedRows() == 0) {
        tell(QStringLiteral("出力する項目がありません。"));
        return;
    }
    QString partner;
    if (!CheckLinkedSelection(partner)) {
        tell(QStringLiteral("孔内水位を連動で観測しているため、連動している計器( ") + partner +
             QStringLiteral(" )を選択してください。"));
        return;
    }

    destination_ = folder_->Path();
    // WriteExportFiles reads only list_, so the ticks and dates on screen are copied over here. A
    // period counts only for a selected row; without one, the stored dates are left as they were
    // and the flag is false.
    for (int32_t row = 1; row <= int32_t(list_.size()); ++row) {
        BulkExportItem& item = list_[size_t(row - 1)];
        item.selected = BulkDialogRows::IsTicked(*SprdList, SelectCol, row);
        item.periodRestricted = item.selected && BulkDialogRows::IsTicked(*SprdList, PeriodCol, row);
        if (!item.periodRestricted)
            continue;
        QString start;
        QString end;
        SprdList->GetText(StartCol, row, start);
        SprdList->GetText(EndCol, row, end);
        item.periodStart = TypeModule::TextToDateOr(start, NoDate);
        item.periodEnd = TypeModule::TextToDateOr(end, NoDate);
    }
    QStringList oldFiles;
    const Destination destination = PrepareDestination(destination_, oldFiles);
    if (destination == Destination::Cancelled)
        return;

    BeginRun(CountSelectedRows());
    QStringList written;
    QStringList failures = WriteExportFiles(destination_, written);
    if (destination == Destination::RemoveOld) {
        if (failures.isEmpty()) {
            // A new file may have taken the place of an old one of the same path and must not be
            // removed. With old files A and B and only A written again, just B goes.
            const QSet<QString> kept(written.begin(), written.end());
            for (const QString& old : oldFiles)
                if (!kept.contains(old))
                    QFile::remove(old); // one that cannot go stays, and the next is taken
        } else {
            // After any failure the old files all stay, since one of them may be the only export
            // of the item that failed. The empty entry sets this notice apart from the item names.
            failures << QString() << QStringLiteral("以前の出力ファイルは削除していません。");
        }
    }
    EndRun();
    if (!failures.isEmpty())
        MessageBoxes::Show(this, BulkDialogRows::FailureList(QStringLiteral("次の計器を書き出せませんでした。"), failures),
                           MessageBoxes::Icon::Warning);
    // Set even when some items failed: the result says that an export ran, not that it was
    // complete.
    result_ = true;
    accept();
}

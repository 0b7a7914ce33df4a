/*
 * Exports clinopoles or depth profile figures to a 3D CAD drawing, one ticked grid row at a time.
 * FSUbShowProperty picks the mode and fills the grid; hidden columns carry each row's kind and
 * gauge index, and for figures depthRows_ runs parallel to the grid with pointers into the sheet.
 * The setting button of a row edits the reference dates of a clinopole or the figure itself, after
 * which the figure rows are built again. On export each ticked row is written as a request file,
 * and the drawer is run on it before the next row is taken.
 */
#include "exchange/planview/frmDxfExport.h"

#include "common/ViewSettings.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/TwipsScale.h"
#include "document/CDrawInfo.h"
#include "document/dates/frmPlotDateClinoPole.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "drawing/DrawDefine.h"
#include "exchange/planview/Cad3DDrawer.h"
#include "exchange/planview/DepthProfileSources.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "files/GenbaModule.h"
#include "files/ViewSettingsFile.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/FolderBrowserDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <map>
#include <memory>

namespace {

// One text for both the filling of the kind column and its reading in DxfRowKind, so the two
// cannot drift apart.
const QString& ClinoPoleKindText()
{
    static const QString text = QStringLiteral("CLINOPOLE");
    return text;
}

// The row kinds of the hidden kind column; 0 for a text no export knows.
int32_t DxfRowKind(const QString& text)
{
    if (text == ClinoPoleKindText())
        return 1;
    // This text and the two below have to equal the kindText of the depth profile sources: a row
    // with another text gets 0 and is passed over by the export. The numbers go on to the request
    // writer and the drawer.
    if (text == QLatin1String("DIST"))
        return 2;
    if (text == QLatin1String("INCLINO"))
        return 3;
    if (text == QLatin1String("STRATUM"))
        return 4;
    return 0;
}

// The sizes of the two layouts, in twips.
constexpr double DxfFormWidth = 6570;
// At 96 dpi a pixel is 15 twips, so the form is 438 pixels wide and 362 high for clinopoles.
// Without the scale options it is 318 high.
constexpr double DxfClinoPoleHeight = 5430;
constexpr double DxfDepthHeight = 4770;

} // namespace

frmDxfExport::frmDxfExport(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDxfExport"));
    setWindowTitle(QStringLiteral("3DCAD(DXF)出力"));

    fraScale_ = new QGroupBox(QStringLiteral("スケール"), this);
    fraScale_->setObjectName(QStringLiteral("fraOptionClinoPole0"));
    optScale0_ = new QRadioButton(QStringLiteral("計測値（角度）"), fraScale_);
    optScale0_->setObjectName(QStringLiteral("optScale0"));
    optScale1_ = new QRadioButton(QStringLiteral("ポール長さ"), fraScale_);
    optScale1_->setObjectName(QStringLiteral("optScale1"));
    auto* scaleLayout = new QHBoxLayout(fraScale_);
    scaleLayout->addWidget(optScale0_);
    scaleLayout->addWidget(optScale1_);

    fraMagnification_ = new QWidget(this);
    fraMagnification_->setObjectName(QStringLiteral("fraOptionClinoPole1"));
    auto* lblMagTitle = new QLabel(QStringLiteral("倍率"), fraMagnification_);
    lblMagTitle->setObjectName(QStringLiteral("lblMagTitle"));
    InputScaleRate_ = new DoubleInput(fraMagnification_);
    InputScaleRate_->setObjectName(QStringLiteral("InputScaleRate"));
    auto* magLayout = new QHBoxLayout(fraMagnification_);
    magLayout->setContentsMargins(0, 0, 0, 0);
    magLayout->addWidget(lblMagTitle);
    magLayout->addWidget(InputScaleRate_);

    sprItemList_ = new SpreadGrid(this);
    sprItemList_->setObjectName(QStringLiteral("sprItemList"));

    auto* Label1 = new QLabel(QStringLiteral("出力先"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Only a first text; FSUbShowProperty puts the stored folder here before the dialog appears.
    lblSavePath_ = new QLabel(QStringLiteral("C:\\"), this);
    lblSavePath_->setObjectName(QStringLiteral("lblSavePath"));
    lblSavePath_->setFrameShape(QFrame::StyledPanel);
    lblSavePath_->setMinimumWidth(200);
    cmdSelectSaveFolder_ = new QPushButton(QStringLiteral("参照"), this);
    cmdSelectSaveFolder_->setObjectName(QStringLiteral("cmdSelectSaveFolder"));
    cmdExportBtn_ = new QPushButton(QStringLiteral("出力"), this);
    cmdExportBtn_->setObjectName(QStringLiteral("cmdExportBtn"));
    cmdCancelBtn_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancelBtn_->setObjectName(QStringLiteral("cmdCancelBtn"));
    // Enter in the magnification box moves the focus on; it never exports.
    cmdExportBtn_->setAutoDefault(false);
    cmdCancelBtn_->setAutoDefault(false);
    cmdSelectSaveFolder_->setAutoDefault(false);

    auto* options = new QHBoxLayout;
    options->addWidget(fraScale_);
    options->addWidget(fraMagnification_);
    options->addStretch(1);
    auto* folder = new QHBoxLayout;
    folder->addWidget(Label1);
    folder->addWidget(lblSavePath_, 1);
    folder->addWidget(cmdSelectSaveFolder_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdExportBtn_);
    buttons->addWidget(cmdCancelBtn_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(sprItemList_, 1);
    layout->addLayout(folder);
    layout->addLayout(buttons);

    connect(sprItemList_, &SpreadGrid::ButtonClicked, this,
            [this](int32_t col, int32_t row, int) { OnButtonCell(col, row); });
    connect(cmdSelectSaveFolder_, &QPushButton::clicked, this, &frmDxfExport::OnSelectSaveFolder);
    connect(cmdExportBtn_, &QPushButton::clicked, this, &frmDxfExport::OnExport);
    connect(cmdCancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

frmDxfExport::~frmDxfExport() = default;

bool frmDxfExport::OpenExport3D(CDrawInfo& sheet, int16_t isClinoPole)
{
    frmDxfExport form;
    // Returns only when the dialog has closed, so the sheet reference outlives every use the form
    // makes of it, and SheetChanged is read after the last edit.
    form.FSUbShowProperty(isClinoPole != 0, sheet);
    return form.SheetChanged();
}

void frmDxfExport::FSUbShowProperty(bool isClinoPole, CDrawInfo& sheet)
{
    // Mode and sheet come first, because the arranging and both fills read them.
    isClinoPole_ = isClinoPole;
    sheet_ = &sheet;
    ArrangeForMode();
    if (isClinoPole_) {
        FillClinoPoleRows();
    } else {
        ResetScaleOptions();
        FillDepthFigureRows();
    }
    lblSavePath_->setText(ViewSettings.Cad3DPath.trimmed());
    exec();
}

void frmDxfExport::ArrangeForMode()
{
    const double dpi = logicalDpiY();
    const int height = TwipsScale::ToPixels(isClinoPole_ ? DxfClinoPoleHeight : DxfDepthHeight, dpi);
    // The scale and magnification apply to clinopoles alone; ExportRow does not read them for
    // depth figures.
    fraScale_->setVisible(isClinoPole_);
    fraMagnification_->setVisible(isClinoPole_);
    if (isClinoPole_) {
        optScale0_->setChecked(true);
        InputScaleRate_->DefaultSetting(0.1, 99.9, 2, 1, false, 1.0, true);
    }
    SpreadGrid& grid = *sprItemList_;
    grid.SetReDraw(false);
    grid.SetMaxCols(FigurePosCol);
    // The texts are taken by column number less one, so the columns from TickCol to FigurePosCol
    // must stay in this order and start at 1. A new column needs its text here.
    const char* headers[] = {"出力", isClinoPole_ ? "センサー名" : "グラフ", isClinoPole_ ? "基準日時" : "基準日",
                             "種別", "FileIndex", "GrpFigIndex"};
    for (int32_t col = TickCol; col <= FigurePosCol; ++col)
        grid.SetText(col, 0, QString::fromUtf8(headers[col - 1]));
    grid.SetReDraw(true);
    // The groups were just shown or hidden; the layout has to take that in before minimumSizeHint
    // is asked, or the size would fit the wrong set of controls.
    layout()->activate();
    const QSize wanted(TwipsScale::ToPixels(DxfFormWidth, logicalDpiX()), height);
    // The twips size is a wish: larger fonts can need more room, and the minimum then wins.
    resize(wanted.expandedTo(minimumSizeHint()));
}

void frmDxfExport::ResetScaleOptions()
{
    InputScaleRate_->SetValue(1.0);
    optScale0_->setChecked(true);
}

int16_t frmDxfExport::SelectedScaleOption() const
{
    // 0 stands for the measured angle and 1 for the pole length, as WriteClinoPoleCsv receives it.
    return optScale1_->isChecked() ? 1 : 0;
}

// Sets up the columns for the given number of rows and leaves redrawing off; the caller fills in
// the texts and must turn it on again.
void frmDxfExport::PrepareGrid(int32_t rows)
{
    SpreadGrid& grid = *sprItemList_;
    grid.SetReDraw(false);
    // Through zero rows first, so that a refill starts from an empty grid and not from the rows of
    // the last fill.
    grid.SetMaxRows(0);
    grid.SetMaxRows(rows);
    grid.SetRowHeadersShow(false);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    SpreadCellType button;
    button.kind = SpreadCellType::Button;
    button.buttonText = QStringLiteral("[設定]");
    // Row -1 addresses the whole column, so the cell types below hold for every row at once.
    grid.SetRow(-1);
    grid.SetCol(TickCol);
    grid.SetCellType(tick);
    grid.SetCol(SettingCol);
    grid.SetCellType(button);
    // The tick and setting columns stay unlocked, since they are the ones the user works with.
    for (int32_t col : {NameCol, KindCol, GaugeCol, FigurePosCol}) {
        grid.SetCol(col);
        grid.SetLock(true);
    }
    grid.SetColWidth(TickCol, 40);
    grid.SetColWidth(SettingCol, 72);
    grid.SetFillCol(NameCol);
    // Hidden, but still read: the export takes the kind and the clinopole's index from these
    // cells.
    for (int32_t col : {KindCol, GaugeCol, FigurePosCol})
        grid.SetColHidden(col, true);
}

void frmDxfExport::FillClinoPoleRows()
{
    ResetScaleOptions();
    depthRows_.clear();
    // Names first: finding a clinopole may load it, which must not move the walk.
    QStringList names;
    for (const ClinoPoleGaugeRecord& record : ClinoPoleModule::Gauges())
        names.append(record.Header.Name);
    PrepareGrid(int32_t(names.size()));
    SpreadGrid& grid = *sprItemList_;
    for (int32_t i = 0; i < int32_t(names.size()); ++i) {
        const int32_t row = i + 1;
        const QString& name = names[i];
        grid.SetText(TickCol, row, QStringLiteral("0"));
        grid.SetText(NameCol, row, name);
        grid.SetText(KindCol, row, ClinoPoleKindText());
        // A clinopole that cannot be found or loaded still gets its row, with a negative index.
        // ExportRow refuses it with a message naming the clinopole.
        grid.SetText(GaugeCol, row, QString::number(ClinoPoleModule::FindClinoPoleGauge(name, true)));
        grid.SetText(FigurePosCol, row, QStringLiteral("0"));
    }
    grid.SetReDraw(true);
}

const DepthProfileSource* frmDxfExport::ExportableSource(const CDepthProfileFigure& figure, int32_t& gauge)
{
    // Set before the first check, so the caller has a defined index on each way out.
    gauge = -1;
    const DepthProfileSource* source = DepthProfileSources::ForFigureType(figure.FigType());
    // Three things rule a figure out before the gauge is searched: a type without a source, a
    // source that cannot look up gauges, and a DrawPattern other than 1.
    if (!source || !source->findGauge || figure.DrawPattern != 1)
        return nullptr;
    gauge = source->findGauge(figure.fileName);
    return gauge >= 0 ? source : nullptr;
}

void frmDxfExport::FillDepthFigureRows()
{
    depthRows_.clear();
    const ColFigure& figures = sheet_->LstFigure;
    // Positions count from 1, and the walk goes from the last to the first, so the figure at the
    // end of the list gets the top row. Each fill starts with all rows unticked.
    for (int32_t position = figures.count(); position >= 1; --position) {
        auto* figure = dynamic_cast<CDepthProfileFigure*>(figures.Item(position));
        if (!figure)
            continue;
        DepthRow row;
        row.source = ExportableSource(*figure, row.gauge);
        if (!row.source)
            continue;
        row.figure = figure;
        row.position = position;
        depthRows_.push_back(row);
    }
    // Counted over the listed rows before any label is made, because the first row of a type must
    // already know whether another follows.
    std::map<int16_t, int> perType;
    for (const DepthRow& r : depthRows_)
        ++perType[r.figure->FigType()];

    PrepareGrid(int32_t(depthRows_.size()));
    SpreadGrid& grid = *sprItemList_;
    for (size_t i = 0; i < depthRows_.size(); ++i) {
        const DepthRow& r = depthRows_[i];
        const auto row = int32_t(i + 1);
        const int16_t type = r.figure->FigType();
        QString label = DrawDefine::FigureTypeName(type);
        // The position is added only to tell figures of one type apart. Two of a type at positions
        // 5 and 2 become (5段目) and (2段目); a type that occurs once keeps its bare name. The number
        // counts all figures of the sheet, not the rows.
        if (perType[type] > 1)
            label += QStringLiteral("(%1段目)").arg(r.position);
        grid.SetText(TickCol, row, QStringLiteral("0"));
        grid.SetText(NameCol, row, label);
        grid.SetText(KindCol, row, r.source->kindText);
        grid.SetText(GaugeCol, row, QString::number(r.gauge));
        grid.SetText(FigurePosCol, row, QString::number(r.position));
    }
    grid.SetReDraw(true);
}

QString frmDxfExport::CellText(int32_t col, int32_t row) const
{
    QString text;
    sprItemList_->GetText(col, row, text);
    return text;
}

// Grid row 1 is depthRows_[0]. Null in clinopole mode, where the list is empty, and outside the
// rows. The pointer holds only until FillDepthFigureRows builds the list again.
const frmDxfExport::DepthRow* frmDxfExport::DepthRowAt(int32_t row) const
{
    if (isClinoPole_ || row < 1 || row > int32_t(depthRows_.size()))
        return nullptr;
    return &depthRows_[size_t(row - 1)];
}

int32_t frmDxfExport::CountTickedRows() const
{
    int32_t ticked = 0;
    for (int32_t row = 1; row <= sprItemList_->MaxRows(); ++row) {
        if (CellText(TickCol, row) == QLatin1String("1"))
            ++ticked;
    }
    return ticked;
}

// An empty result lets the export go on. In clinopole mode DepthRowAt gives null for each row, so
// the result is empty there.
QString frmDxfExport::CheckPlotDates() const
{
    QString result;
    try {
        for (int32_t row = 1; row <= sprItemList_->MaxRows(); ++row) {
            const DepthRow* r = DepthRowAt(row);
            if (!r)
                continue;
            const int32_t surveys = r->source->surveyCount ? r->source->surveyCount(r->gauge) : 0;
            // As many undrawn dates as surveys means that no date is left to plot. With 12
            // surveys, 12 undrawn dates put the figure on the list, while 11 let it pass.
            if (r->figure->LstDateUndraw.count() != surveys)
                continue;
            // The heading is added with the first name only, so the text stays empty when no
            // figure is listed.
            if (result.isEmpty())
                result = QStringLiteral("作図日を1つ以上選択してください。\r\n\r\n");
            result += CellText(NameCol, row) + QStringLiteral("\r\n");
        }
    } catch (const std::exception& error) {
        // The error's text takes the place of the list; being non-empty, it is shown as the
        // warning and stops the export.
        return QString::fromUtf8(error.what());
    }
    return result;
}

void frmDxfExport::OnButtonCell(int32_t col, int32_t row)
{
    // The grid reports button clicks with column and row; only a setting button on a real row
    // leads to an edit.
    if (col != SettingCol || row < 1 || row > sprItemList_->MaxRows())
        return;
    if (isClinoPole_)
        EditClinoPoleRefDate(row);
    else
        EditDepthFigure(row);
}

void frmDxfExport::EditDepthFigure(int32_t row)
{
    const DepthRow* r = DepthRowAt(row);
    if (!r)
        return;
    // The property dialog works on a copy, so cancelling leaves the sheet's figure as it was.
    std::unique_ptr<CFigure> copy = r->figure->Copy();
    if (!copy || !copy->ShowProperty())
        return;
    const int32_t position = r->position;
    // The edited copy takes the figure's place; the grid's rows point into the
    // list, so they are made again at once.
    sheet_->LstFigure.Swap(std::move(copy), position);
    // Like any confirmed edit of a figure, the sheet must be written at the next save.
    sheet_->IsChanged = true;
    sheetChanged_ = true;
    sheet_->ViewRefresh();
    // The figure is judged afresh: if its DrawPattern is no longer 1 after the edit, it drops out
    // of the list.
    FillDepthFigureRows();
}

QString frmDxfExport::MissingClinoPoleMessage(const QString& name)
{
    return QStringLiteral("クリノポール「%1」のデータが見つからないか読み込めないため、出力できません。").arg(name);
}

void frmDxfExport::EditClinoPoleRefDate(int32_t row)
{
    const QString name = CellText(NameCol, row);
    // Looked up by name instead of taken from the hidden cell, as the table may have changed since
    // the grid was filled.
    const int32_t index = ClinoPoleModule::FindClinoPoleGauge(name, true);
    if (index < 0) {
        MessageBoxes::Show(this, MissingClinoPoleMessage(name), MessageBoxes::Icon::Warning);
        return;
    }
    auto dialog = std::make_unique<frmPlotDateClinoPole>(this);
    {
        // The reference lives only in this block, so it cannot be used after the dialog has run,
        // when the table may have moved its records.
        const ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[size_t(index)];
        dialog->SetPSTrInstName(record.Header.Name);
        dialog->SetPLNgInpType(record.InpType);
        ColDate& dates = dialog->PCLsSurvDateList();
        dates.Reset();
        dates.inptype = int16_t(record.InpType);
        // Bounded by both Count and the points really held, so a Count larger than the list never
        // reads past its end.
        for (int32_t i = 0; i < record.Count && i < int32_t(record.Points.size()); ++i)
            dates.Add(record.Points[size_t(i)].date);
        // A clinopole without reference dates starts the dialog with an empty list.
        dialog->SetPCLsRefDateList(record.RefDates ? *record.RefDates : ColDate());
        dialog->SetPBLnIsMultiRefDate(false);
    }
    dialog->FSUbShowProperty();
    if (!dialog->PBLnIsDialogOK())
        return;
    // The dialog may have let the table change: look the clinopole up again.
    const int32_t again = ClinoPoleModule::FindClinoPoleGauge(name, true);
    if (again < 0)
        return;
    ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[size_t(again)];
    // A new list replaces the old one instead of changing it, so another holder of the old pointer
    // keeps the dates it had.
    record.RefDates = std::make_shared<ColDate>(dialog->PCLsRefDateList());
    record.NeedSave = true;
    // The reference dates travel in the site's save: without this the site
    // closes without asking and the choice is lost.
    GenbaModule::SetGenbaChanged();
}

void frmDxfExport::OnSelectSaveFolder()
{
    FolderBrowserDialog picker;
    picker.SetShowNewFolderButton(true);
    if (!picker.ShowDialog(this))
        return;
    const QString folder = QDir::toNativeSeparators(picker.SelectedPath());
    lblSavePath_->setText(folder);
    // Kept in the view settings and saved at once, so the next opening starts with this folder
    // even if nothing is exported now.
    ViewSettings.Cad3DPath = folder;
    SystemModule::Save3DCadPath();
}

// Checks the ticks, the plot dates and the folder in turn; the first that fails gives its warning
// and ends the attempt with the dialog still open. Nothing has been written by then.
void frmDxfExport::OnExport()
{
    const auto warn = [this](const QString& text) { MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning); };
    if (CountTickedRows() == 0) {
        warn(QStringLiteral("出力が未選択です。"));
        return;
    }
    if (const QString dates = CheckPlotDates(); !dates.isEmpty()) {
        warn(dates);
        return;
    }
    const QString folder = lblSavePath_->text().trimmed();
    if (folder.isEmpty()) {
        warn(QStringLiteral("保存先が指定されていません。"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        warn(QStringLiteral("保存先が存在しません。"));
        return;
    }
    int32_t written = 0;
    // A row that fails does not stop the others, but a cancelled one ends the loop. With three
    // rows ticked and the second cancelled, the first still counts as written and brings the
    // closing message, and the third is never started.
    for (int32_t row = 1; row <= sprItemList_->MaxRows(); ++row) {
        if (CellText(TickCol, row) != QLatin1String("1"))
            continue;
        const int32_t kind = DxfRowKind(CellText(KindCol, row));
        if (kind == 0)
            continue;
        const RowResult result = ExportRow(kind, row);
        if (result == RowResult::Written)
            ++written;
        else if (result == RowResult::Cancelled)
            break;
    }
    if (written > 0)
        MessageBoxes::Show(this, QStringLiteral("選択された計器を出力しました。"), MessageBoxes::Icon::Information);
}

frmDxfExport::RowResult frmDxfExport::ExportRow(int32_t kind, int32_t row)
{
    bool readable = false;
    // Only the clinopole branch uses this cell; text that is no number leaves readable false and
    // is refused there like a negative index.
    const int32_t gauge = CellText(GaugeCol, row).toInt(&readable);
    const QString requestPath = Cad3DDrawer::RequestPath();
    QString reason;
    bool requestWritten = false;
    if (kind == 1) {
        if (!readable || gauge < 0) {
            MessageBoxes::Show(this, MissingClinoPoleMessage(CellText(NameCol, row)), MessageBoxes::Icon::Warning);
            return RowResult::NotWritten;
        }
        requestWritten = Dxf3DCADModule::WriteClinoPoleCsv(requestPath, gauge, SelectedScaleOption(),
                                                           InputScaleRate_->getValue(), true, &reason);
    } else if (kind >= 2 && kind <= 4) {
        const DepthRow* r = DepthRowAt(row);
        // Without a row behind it nothing is written and reason stays empty, so the message below
        // then shows the general text alone.
        requestWritten = r && Dxf3DCADModule::WriteDepthGaugeRequest(kind, requestPath, r->gauge, *r->figure, &reason);
    } else {
        return RowResult::NotWritten;
    }
    if (!requestWritten) {
        QString text = Dxf3DCADModule::WriteFailedMessage();
        // The writer's reason, when it gives one, goes on a line of its own under the general
        // message.
        if (!reason.isEmpty())
            text += QStringLiteral("\n") + reason;
        MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
        return RowResult::NotWritten;
    }
    // Waits for the drawer, so the ticked rows are drawn one after the other. Ended is what counts
    // as written here; NotStarted falls through to NotWritten, and the export goes on with the
    // next row.
    switch (Cad3DDrawer::RunAndWait(kind, requestPath, lblSavePath_->text().trimmed(), this)) {
    case Cad3DDrawer::RunResult::Ended: return RowResult::Written;
    case Cad3DDrawer::RunResult::Cancelled: return RowResult::Cancelled;
    case Cad3DDrawer::RunResult::NotStarted: break;
    }
    return RowResult::NotWritten;
}

/*
 * Shows an instrument's dated readings in a grid with ticks and sends the ticked ones to a printed
 * sheet or a spreadsheet. The constructor looks up the gauge, fills the kind's print header from
 * it and then fills the grid. For output, the kind's data is prepared, the ticks are copied into
 * it and the sheet is built. The kind supplies the callbacks for these steps, so one dialog serves
 * them all. While a sheet is being built, building_ blocks further commands and closing.
 */
#include "reports/timeseries/TsPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/DateGridPrintCore.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

// The open dialogs by kind number, one for each kind. The pointers are not owned: a form enters
// itself in its constructor and takes itself out in its destructor.
std::map<int32_t, TsPrForm*>& OpenForms()
{
    static std::map<int32_t, TsPrForm*> forms;
    return forms;
}


} // namespace

// Keeps a reference to the kind, which must therefore outlive the form. An unknown instrument name
// still gives a dialog, but with no readings in the grid.
TsPrForm::TsPrForm(const TsPrKind& kind, const QString& name, QWidget* parent)
    : QDialog(parent), fileName(name), kind_(kind)
{
    setObjectName(QStringLiteral("TsPrForm"));
    setWindowTitle(kind.caption);
    setModal(true);

    vaSpread1 = new SpreadGrid;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(kind.valueTitles.size() >= 3 ? 620 : 420, 320);
    core_ = new DateGridPrintCore(
        *vaSpread1, [this] { return std::pair{kind_.header->StartIndex, kind_.header->EndIndex}; }, this);
    core_->SetValueColumns(kind.valueTitles);

    CommandCheckOn = PrintDialogButton(QStringLiteral("全ON"), "CommandCheckOn");
    CommandCheckOff = PrintDialogButton(QStringLiteral("全OFF"), "CommandCheckOff");
    Command1 = PrintDialogButton(QStringLiteral("印刷の設定..."), "Command1");
    Command2 = PrintDialogButton(QStringLiteral("印刷..."), "Command2");
    ExcelButton = PrintDialogButton(QStringLiteral("Excel出力"), "ExcelButton");
    Command3 = PrintDialogButton(QStringLiteral("キャンセル"), "Command3");
    Command4 = PrintDialogButton(QStringLiteral("ヘルプ"), "Command4");
    Command4->setVisible(kind.helpTopic != 0);
    Label1 = new QLabel(kind.hint);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, ExcelButton, Command3, Command4})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(vaSpread1, 1);
    left->addLayout(ticks);
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setTabOrder(vaSpread1, CommandCheckOn);
    setTabOrder(CommandCheckOn, CommandCheckOff);
    setTabOrder(CommandCheckOff, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, ExcelButton);
    setTabOrder(ExcelButton, Command3);
    setTabOrder(Command3, Command4);

    connect(CommandCheckOn, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(true);
        core_->SetHeaderToggle(false);
    });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(false);
        core_->SetHeaderToggle(true);
    });
    connect(Command1, &QPushButton::clicked, this, &TsPrForm::Settings);
    connect(Command2, &QPushButton::clicked, this, [this] { OutputSheet(false); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { OutputSheet(true); });
    connect(Command3, &QPushButton::clicked, this, &TsPrForm::reject);
    connect(Command4, &QPushButton::clicked, this, [this] { HelpTopics::Show(kind_.helpTopic); });

    // Done once vaSpread1 exists, because DateGridOfKind hands out the grid of whatever form is
    // entered here.
    OpenForms()[kind.kind] = this;
    found_ = kind.find(fileName, gauge_);
    // Sets the header's start and end indexes, which the core's range callback reads, before the
    // grid is filled.
    InitPrintSettings();
    FillDateGrid();
    ProgressBar1->setValue(0);
    adjustSize();
    FormModule::CenterForm(this);
}

TsPrForm::~TsPrForm()
{
    if (kind_.clearDates)
        kind_.clearDates();
    auto& forms = OpenForms();
    // The entry is erased only if it is still this form's own; a later form of the same kind would
    // have overwritten it and must stay reachable.
    if (auto it = forms.find(kind_.kind); it != forms.end() && it->second == this)
        forms.erase(it);
}


// Returns null when no dialog of the kind is open. The grid belongs to its form, so the pointer
// must not be kept beyond the form's life.
SpreadGrid* TsPrForm::DateGridOfKind(int32_t kind)
{
    const auto& forms = OpenForms();
    const auto it = forms.find(kind);
    return it == forms.end() ? nullptr : it->second->vaSpread1;
}

// Returns false only for a kind without a description. Otherwise it blocks until the dialog closes
// and returns true, even after a cancel.
bool TsPrForm::ShowFor(QWidget* owner, const QString& name, int16_t kind)
{
    const TsPrKind* description = KindOf(kind);
    if (!description)
        return false;
    TsPrForm form(*description, name, owner);
    form.exec();
    return true;
}

// Overwrites the header with the gauge's own texts and its full range, so settings made in an
// earlier dialog for these fields do not carry over. If the gauge was not found the header is left
// as it was.
void TsPrForm::InitPrintSettings()
{
    if (!found_)
        return;
    PrintHeader& h = *kind_.header;
    h.GenbaName = OpenGenba.Name;
    h.KeikiName = PrintModule::GetPrintItemName(fileName);
    h.Bikou = gauge_.header->Remark;
    h.BlockName = gauge_.header->BlockName;
    h.Sokusen = gauge_.header->LineName;
    h.Hyoukou = gauge_.header->Position.Elevation;
    if (kind_.detailKind)
        h.SetPosition = gauge_.header->InstallPlace;
    // Without readings both indexes become -1, which the settings dialog shows as empty dates.
    // Printing and settings are disabled, while the detail and GPS kinds keep the spreadsheet and
    // tick buttons.
    if (gauge_.count <= 0) {
        h.StartIndex = -1;
        h.EndIndex = -1;
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        vaSpread1->setEnabled(false);
        if (!kind_.detailKind && !kind_.gpsKind) {
            ExcelButton->setEnabled(false);
            CommandCheckOn->setEnabled(false);
            CommandCheckOff->setEnabled(false);
        }
        return;
    }
    // The whole series is the starting period: 12 readings give 0 to 11.
    h.StartIndex = 0;
    h.EndIndex = gauge_.count - 1;
    if (kind_.initExtras)
        kind_.initExtras(gauge_);
    // Dates and DateCount are set to the same length here; the settings dialog looks up its period
    // in them by reading index.
    h.Dates.resize(size_t(gauge_.count));
    for (int32_t i = 0; i < gauge_.count; ++i)
        h.Dates[size_t(i)] = gauge_.date(i);
    h.DateCount = gauge_.count;
}

// Each row is the date text followed by the gauge's values. The time is added only for intervals
// other than 0, and a reading whose date is blank gets no time either.
void TsPrForm::FillDateGrid()
{
    if (!found_)
        return;
    const bool timed = gauge_.interval != 0;
    // Detail kinds take this from the gauge's value mode; the others pass a fixed 1.
    const int16_t lock = kind_.detailKind ? gauge_.header->ValueMode : int16_t(1);
    core_->Fill(
        gauge_.count,
        [this, timed](int32_t i) {
            const double date = gauge_.date(i);
            QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
            if (!text.isEmpty() && timed)
                text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, kind_.timeCode);
            QStringList row{text};
            row << gauge_.values(i);
            return row;
        },
        lock);
}

void TsPrForm::Settings()
{
    if (building_ || !found_ || !kind_.settings)
        return;
    kind_.settings(this, gauge_);
    core_->SetHeaderToggle(false);
}

// The checks come first, so a missing spreadsheet writer or a refused page limit returns before
// any sheet data is touched.
void TsPrForm::OutputSheet(bool toSpreadsheet)
{
    if (building_)
        return;
    if (toSpreadsheet && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    if (!core_->CheckPageLimit(this, kind_.title))
        return;
    PrintModule::PrintItemName = fileName;
    // Runs before the ticks are copied; the other way round, a prepare that resets its rows would
    // wipe the flags just set.
    kind_.prepare();
    if (found_)
        core_->CopyTicks(kind_.setFlag);
    if (toSpreadsheet) {
        // Lives until the return below, so building_ covers the whole spreadsheet output.
        PrintDialogBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    PreviewDlg preview(this);
    {
        // The inner block ends the guard before the preview opens: the document is finished by
        // then, and the dialog must not stay blocked while the user looks at it.
        PrintDialogBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), kind_.title, fileName, this);
    }
    preview.exec();
}

// The spreadsheet counterpart of the PrintSheetByTitle call, with the layout left to the kind's
// own builder.
void TsPrForm::CreateExcel()
{
    kind_.buildExcel(this);
}

// Escape and the cancel button both arrive here. Ignoring them during a build keeps the form alive
// while the builder still uses it as its owner.
void TsPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

// The window's close button is held off in the same way while building_ is set.
void TsPrForm::closeEvent(QCloseEvent* event)
{
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

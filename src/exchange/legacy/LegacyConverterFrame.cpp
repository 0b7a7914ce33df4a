/*
 * Runs a dialog that turns the older edition's data files into instrument text and passes the
 * result straight to the text reader. The base frame has the folder panel, file pattern and
 * separator choice; a derived form supplies the conversion and says when it can run. A click on
 * the convert button goes through RunConvert to the form's Convert, which ends in RunAndRead by
 * way of a temporary file or groups held in memory. busy_ locks the dialog during that time, and
 * UnloadFlg records whether the converted data was read.
 */
#include "exchange/legacy/LegacyConverterFrame.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/forms/WaitCursor.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/TextReadForm.h"
#include "files/FileModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString AllFiles = QStringLiteral("All Files (*.*)");

} // namespace

// Builds the widgets and connections only; the starting folder, pattern and separator are set by
// Load at the first exec. The combo signals used here, activated and textEdited, come from user
// action alone, so code that changes the combo has to set the panel's pattern itself.
LegacyConverterFrame::LegacyConverterFrame(QWidget* parent, const Captions& captions) : QDialog(parent)
{
    setWindowTitle(captions.title);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    panel_ = new InstTextFolderPanel(this);
    top->addWidget(panel_, 1);

    side_ = new QVBoxLayout;
    auto* heading = new QLabel(captions.heading, this);
    heading->setObjectName(QStringLiteral("KindLabel"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    side_->addWidget(heading);
    if (!captions.note.isEmpty()) {
        auto* note = new QLabel(captions.note, this);
        note->setObjectName(QStringLiteral("NoteLabel"));
        note->setWordWrap(true);
        side_->addWidget(note);
    }
    auto* typeLabel = new QLabel(QStringLiteral("ファイルの種類"), this);
    fileTypes_ = new QComboBox(this);
    fileTypes_->setObjectName(QStringLiteral("Combo1"));
    fileTypes_->setEditable(true);
    // A typed pattern must not become an entry: the activated handler counts on the kind's entry
    // at index 0, and Load on the all-files entry being last.
    fileTypes_->setInsertPolicy(QComboBox::NoInsert);
    typeLabel->setBuddy(fileTypes_);
    side_->addWidget(typeLabel);
    side_->addWidget(fileTypes_);

    auto* separator = new QGroupBox(captions.separatorFrame, this);
    separator->setObjectName(QStringLiteral("SeparatorFrame"));
    auto* separatorLayout = new QHBoxLayout(separator);
    blank_ = new QRadioButton(captions.blank, separator);
    blank_->setObjectName(QStringLiteral("OptionBlank"));
    comma_ = new QRadioButton(captions.comma, separator);
    comma_->setObjectName(QStringLiteral("OptionComma"));
    // Only the order on screen changes. ChosenSeparator asks the comma button itself, so its
    // result does not depend on the position.
    separatorLayout->addWidget(captions.commaFirst ? comma_ : blank_);
    separatorLayout->addWidget(captions.commaFirst ? blank_ : comma_);
    side_->addWidget(separator);
    top->addLayout(side_);
    layout->addLayout(top, 1);

    auto* buttons = new QHBoxLayout;
    convert_ = new QPushButton(QStringLiteral("変換"), this);
    convert_->setObjectName(QStringLiteral("ComOK"));
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("ComCancel"));
    buttons->addStretch();
    buttons->addWidget(convert_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    SetFileTypes(captions.typeItem, captions.pattern);
    connect(convert_, &QPushButton::clicked, this, &LegacyConverterFrame::RunConvert);
    connect(cancel_, &QPushButton::clicked, this, &LegacyConverterFrame::reject);
    connect(fileTypes_, &QComboBox::activated, this, [this](int index) {
        panel_->SetPattern(index == 0 && !kindPattern_.isEmpty() ? kindPattern_ : QStringLiteral("*.*"));
    });
    connect(fileTypes_->lineEdit(), &QLineEdit::textEdited, this, &LegacyConverterFrame::ApplyTypedPattern);
    setTabOrder(panel_->DriveList(), panel_->FolderList());
    setTabOrder(panel_->FolderList(), panel_->FileList());
    setTabOrder(panel_->FileList(), fileTypes_);
}

// The all-files entry goes in last, with or without a kind entry before it. The panel keeps its
// present pattern until an entry is picked, a pattern is typed or Load runs.
void LegacyConverterFrame::SetFileTypes(const QString& typeItem, const QString& pattern)
{
    kindPattern_ = pattern;
    fileTypes_->clear();
    if (!typeItem.isEmpty())
        fileTypes_->addItem(typeItem);
    fileTypes_->addItem(AllFiles);
}

// Load runs before the first showing only, so a dialog object shown again keeps its folder,
// pattern and separator.
int LegacyConverterFrame::exec()
{
    if (!loaded_)
        Load();
    return QDialog::exec();
}

void LegacyConverterFrame::Load()
{
    loaded_ = true;
    UnloadFlg = false;
    if (!ProgramSettings.ConversionFolder.isEmpty())
        panel_->OpenFolder(ProgramSettings.ConversionFolder);
    // The last entry is the all-files one in both cases: index 1 of two entries, or index 0 when
    // there is no kind entry.
    fileTypes_->setCurrentIndex(fileTypes_->count() - 1);
    fileTypes_->setEditText(AllFiles);
    // Setting the index from code does not emit activated, so the panel has to be given the
    // matching pattern here.
    panel_->SetPattern(QStringLiteral("*.*"));
    blank_->setChecked(true);
    UpdateConvertButton();
    FormModule::CenterForm(this);
}

// Runs at each keystroke. Text that is blank or not yet a valid pattern leaves the list on the
// last good one; " *.str " is applied as "*.str".
void LegacyConverterFrame::ApplyTypedPattern(const QString& text)
{
    const QString pattern = text.trimmed();
    if (!pattern.isEmpty() && FileModule::IsValidFilePattern(pattern))
        panel_->SetPattern(pattern);
}

// Gives the value the conversion routines take as `blank`: 1 for blank-separated, 0 for comma. It
// is 1 unless the comma button is checked.
int16_t LegacyConverterFrame::ChosenSeparator() const
{
    return comma_->isChecked() ? int16_t(0) : int16_t(1);
}

void LegacyConverterFrame::RememberFolder()
{
    ProgramSettings.ConversionFolder = panel_->Folder();
}

void LegacyConverterFrame::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

bool LegacyConverterFrame::ReadConverted(const QString& path, int32_t row)
{
    return TextReadForm::ReadPrepared(this, Kind, InfoName, row, path, 0);
}

SpreadGrid* LegacyConverterFrame::MakeFileGrid(QWidget* parent, bool depthColumn)
{
    auto* grid = new SpreadGrid(parent);
    grid->setObjectName(QStringLiteral("vaSpread1"));
    grid->SetMaxCols(depthColumn ? 2 : 1);
    // The same number as LegacyConversion::GridRows; change the two together.
    grid->SetMaxRows(100);
    const int32_t nameCol = depthColumn ? 2 : 1;
    grid->SetText(nameCol, 0, QStringLiteral("ファイル名"));
    if (depthColumn) {
        grid->SetText(1, 0, QStringLiteral("深度(m)"));
        SpreadCellType number;
        number.kind = SpreadCellType::Number;
        number.minimum = -999;
        number.maximum = 999;
        number.decimals = 2;
        // SetCellType is given no cell, so the column and row must be set before it.
        grid->SetCol(1);
        grid->SetRow(-1);
        grid->SetCellType(number);
        grid->SetColWidth(1, 80);
    }
    grid->SetFillCol(nameCol);
    grid->setMinimumSize(depthColumn ? 300 : 240, 220);
    return grid;
}

// Hands the new grid back through `grid`. assignColumn is called at each click, not now, so the
// target column can follow the state of the form. The panel's file list is switched to multiple
// selection as well, since one click can assign several files.
QWidget* LegacyConverterFrame::MakeSelectedFilesFrame(bool depthColumn, std::function<int32_t()> assignColumn,
                                                     SpreadGrid*& grid)
{
    auto* frame = new QGroupBox(QStringLiteral("選択ファイル一覧"), this);
    auto* layout = new QVBoxLayout(frame);
    grid = MakeFileGrid(frame, depthColumn);
    layout->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    auto* assign = new QPushButton(QStringLiteral("ファイル代入"), frame);
    assign->setObjectName(QStringLiteral("ComSet"));
    auto* undo = new QPushButton(QStringLiteral("代入取消"), frame);
    undo->setObjectName(QStringLiteral("ComClear"));
    buttons->addWidget(assign);
    buttons->addWidget(undo);
    layout->addLayout(buttons);
    panel_->FileList()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SpreadGrid* target = grid;
    connect(assign, &QPushButton::clicked, this,
            [this, target, assignColumn] { AssignFiles(*target, assignColumn(), SelectedFiles()); });
    connect(undo, &QPushButton::clicked, this, [target] { ClearSelectedCells(*target); });
    return frame;
}

// Index 0 is row 1. Empty rows between filled ones stay in as empty texts, so an index still tells
// its row: files in rows 1 and 3 give three texts, the second empty.
QStringList LegacyConverterFrame::ColumnTexts(const SpreadGrid& grid, int32_t col)
{
    QStringList texts;
    const int32_t last = grid.DataRowCnt();
    for (int32_t row = 1; row <= last; ++row) {
        QString text;
        grid.GetText(col, row, text);
        texts << text.trimmed();
    }
    return texts;
}

// Writes the names downward from the active row, over what is there, and drops those that do not
// fit. With 100 rows, row 99 active and three names, rows 99 and 100 are filled and the third name
// is left out.
void LegacyConverterFrame::AssignFiles(SpreadGrid& grid, int32_t col, const QStringList& names)
{
    const int32_t first = std::max<int32_t>(grid.ActiveRow(), 1);
    int32_t written = 0;
    for (const QString& name : names) {
        if (first + written > grid.MaxRows())
            break;
        grid.SetText(col, first + written, name);
        ++written;
    }
    grid.SetCol(col);
    // Moves on to the row after the last one written, so that the next assignment continues there;
    // in the case above 101 is held at 100.
    grid.SetRow(std::min(first + written, grid.MaxRows()));
    grid.SetAction(SpreadActionActiveCell);
}

// A negative block start stands for the full extent in that direction: columns 2 to 2 with a row
// start of -1 empties column 2 in every row. The lower bound of 1 in the loops keeps the headings
// in row 0.
void LegacyConverterFrame::ClearSelectedCells(SpreadGrid& grid)
{
    const int32_t col = grid.SelBlockCol() < 0 ? 1 : grid.SelBlockCol();
    const int32_t col2 = grid.SelBlockCol() < 0 ? grid.MaxCols() : grid.SelBlockCol2();
    const int32_t row = grid.SelBlockRow() < 0 ? 1 : grid.SelBlockRow();
    const int32_t row2 = grid.SelBlockRow() < 0 ? grid.MaxRows() : grid.SelBlockRow2();
    for (int32_t r = std::max(row, 1); r <= std::min(row2, grid.MaxRows()); ++r)
        for (int32_t c = std::max(col, 1); c <= std::min(col2, grid.MaxCols()); ++c)
            grid.SetText(c, r, QString());
}

// Walks the list itself, so the names come in the order shown and not in the order they were
// clicked.
QStringList LegacyConverterFrame::SelectedFiles() const
{
    QStringList names;
    const QListWidget* list = panel_->FileList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names << list->item(i)->text();
    return names;
}

// The inner block ends the wait cursor before the buttons come back. busy_ must be cleared before
// UpdateConvertButton, which keeps the button off while it is set.
void LegacyConverterFrame::RunConvert()
{
    if (busy_)
        return;
    busy_ = true;
    convert_->setEnabled(false);
    cancel_->setEnabled(false);
    {
        WaitCursor wait;
        Convert();
    }
    busy_ = false;
    UpdateConvertButton();
    cancel_->setEnabled(true);
}

void LegacyConverterFrame::UpdateConvertButton()
{
    convert_->setEnabled(!busy_ && ConvertAvailable());
}

// The temporary folder is deleted with its contents when this returns, so the reader must be done
// with the file by then. RunAndRead makes sure of it by running both steps before it returns.
void LegacyConverterFrame::ConvertAndRead(const QString& tempName, int32_t row,
                                          const std::function<bool(const QString& target, QString& error)>& convert)
{
    UnloadFlg = false;
    QTemporaryDir work;
    if (!work.isValid()) {
        Warn(QStringLiteral("作業用の一時フォルダを作れません。"));
        return;
    }
    const QString target = work.filePath(tempName);
    RunAndRead([&](QString& error) { return convert(target, error); }, [&] { return ReadConverted(target, row); });
}

// As ConvertAndRead, but without a file: tempName is only a name passed to the reader. The groups
// live on this stack frame, so the reader may not keep a reference to them.
void LegacyConverterFrame::ConvertAndReadLayers(
    const QString& tempName, int32_t row,
    const std::function<bool(LegacyConversion::StratumGroups& groups, QString& error)>& convert)
{
    UnloadFlg = false;
    LegacyConversion::StratumGroups groups;
    RunAndRead([&](QString& error) { return convert(groups, error); },
               [&] { return TextReadForm::ReadPreparedLayers(this, Kind, InfoName, row, groups, tempName); });
}

// There are three outcomes. A failed conversion shows its message and closes the dialog with
// UnloadFlg still false; a failed read leaves the dialog open and the folder unremembered; success
// sets UnloadFlg and closes. As accept() is called in two of them, an accepted dialog alone does
// not mean that data was read.
void LegacyConverterFrame::RunAndRead(const std::function<bool(QString& error)>& convert,
                                      const std::function<bool()>& read)
{
    QString error;
    if (!convert(error)) {
        Warn(error);
        RememberFolder();
        accept();
        return;
    }
    if (!read())
        return;
    UnloadFlg = true;
    RememberFolder();
    accept();
}

// The cancel button and the Escape key both arrive here and have no effect during a conversion,
// whose local data is still in use further up the call stack.
void LegacyConverterFrame::reject()
{
    if (!busy_)
        QDialog::reject();
}

void LegacyConverterFrame::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

LegacyFormatFileForm::LegacyFormatFileForm(QWidget* parent, const Captions& captions, bool depthColumn,
                                           int32_t nameColumn, const QString& tempName)
    : LegacyConverterFrame(parent, captions), tempName_(tempName)
{
    auto* frame = new QGroupBox(QStringLiteral("書式ファイル設定"), this);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("書式ファイル名"), frame), 0, 0);
    formatName_ = new QLabel(frame);
    formatName_->setObjectName(QStringLiteral("FormatFileLabel"));
    formatName_->setFrameShape(QFrame::StyledPanel);
    formatName_->setMinimumWidth(140);
    layout->addWidget(formatName_, 0, 1);
    auto* read = new QPushButton(QStringLiteral("書式ファイル読込"), frame);
    read->setObjectName(QStringLiteral("ComRead"));
    layout->addWidget(read, 1, 1, Qt::AlignRight);
    grid_ = MakeFileGrid(frame, depthColumn);
    layout->addWidget(grid_, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);
    Side()->addWidget(frame, 1);
    // Choosing a file only shows its name. The grid is filled when the read button is pressed,
    // using the panel's folder at that moment.
    connect(Panel(), &InstTextFolderPanel::FileChosen, this, [this](const QString& name) { formatName_->setText(name); });
    connect(grid_, &SpreadGrid::Change, this, [this](int32_t, int32_t) { UpdateConvertButton(); });
    connect(read, &QPushButton::clicked, this, [this, nameColumn] {
        if (formatName_->text().isEmpty())
            return;
        ReadFormatFile(nameColumn, FileModule::AddTrailingBackslash(Panel()->Folder()) + formatName_->text());
        UpdateConvertButton();
    });
}

// Clears the format file name after the common start-up; the grid is left as it is.
void LegacyFormatFileForm::Load()
{
    LegacyConverterFrame::Load();
    formatName_->clear();
}

bool LegacyFormatFileForm::ConvertAvailable() const
{
    return grid_ && grid_->DataRowCnt() > 0;
}

// With an empty grid the dialog just closes: the folder is remembered, nothing is converted and
// UnloadFlg stays false.
void LegacyFormatFileForm::Convert()
{
    if (grid_->DataRowCnt() == 0) {
        RememberFolder();
        accept();
        return;
    }
    // Set before ConvertGrid so that the choice is in place when Henkan runs. It belongs to
    // FileModule, not to this dialog, and keeps its value after closing.
    FileModule::TextBlankSeparator = ChosenSeparator();
    ConvertGrid(Panel()->Folder(), tempName_);
}

// Capturing by reference is sound here because ConvertAndRead calls the function before it returns
// and does not store it.
void LegacyFormatFileForm::ConvertGrid(const QString& folder, const QString& tempName)
{
    ConvertAndRead(tempName, 0, [&](const QString& target, QString& error) { return Henkan(folder, target, error); });
}

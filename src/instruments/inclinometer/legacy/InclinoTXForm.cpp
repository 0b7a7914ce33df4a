/*
 * Builds two dialogs that merge X and Y inclinometer data files into one ICL text. InclinoTXForm
 * holds the folder and file pickers and a two-column grid of file names; InclinoTXSForm reuses
 * them but fills the grid from format files. In both, Convert checks the grid, lnclinoHenkan
 * merges its pairs and ReadIclText gets the path of the result, its outcome going into UnloadFlg.
 * The grid holds names without their folder, resolved against folder_ when the files are read, so
 * the folder must still be the right one by then. InfoName has to be set before the dialog is
 * shown, and ReadIclText before Convert runs.
 */
#include "instruments/inclinometer/legacy/InclinoTXForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "files/FileModule.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <optional>

namespace {

// An older edition's data file is a few kilobytes; anything far larger is no such file.
constexpr qint64 MaxDataFileBytes = 16 * 1024 * 1024;

void Warn(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

// The lines of a text file in the system code page, without their line ends;
// a last line end starts no further line. Nothing when it cannot be read.
std::optional<QStringList> ReadLines(const QString& path)
{
    const QFileInfo info(path);
    // The size is tested before reading, so a huge file picked by mistake is not loaded into
    // memory.
    if (!info.isFile() || info.size() > MaxDataFileBytes)
        return std::nullopt;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return std::nullopt;
    QString text = Cp932::Decode(*bytes);
    // CRLF has to be replaced before the lone CR; the other way round each CRLF would become two
    // line ends and put an empty line after every line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped. An empty file therefore
    // gives an empty list, not nullopt, and callers have to test for both.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsNumber(const QString& field)
{
    bool ok = false;
    field.trimmed().toDouble(&ok);
    return ok;
}

QString CellOf(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString text;
    grid.GetText(col, row, text);
    return text.trimmed();
}

} // namespace

// Only the texts and the file pattern differ from the other converter; the protected constructor
// builds all the widgets.
InclinoTXForm::InclinoTXForm(QWidget* parent)
    : InclinoTXForm(QStringLiteral("MS-DOS版 Tervix のデータファイル読込"),
                    {QStringLiteral("孔内傾斜計 Files (*.inc)"), QStringLiteral("All Files (*.*)")},
                    QStringLiteral("*.inc"), parent)
{
    setObjectName(QStringLiteral("InclinoTXForm"));
}

// Shared by both dialogs. The widgets and pattern_ must exist before the SetFolder call at the
// end, which fills the lists at once.
InclinoTXForm::InclinoTXForm(const QString& caption, const QStringList& fileKinds, const QString& filePattern,
                             QWidget* parent)
    : QDialog(parent), fileKinds_(fileKinds), firstPattern_(filePattern), pattern_(filePattern)
{
    setWindowTitle(caption);
    setModal(true);

    auto* pickers = new QGridLayout;
    auto* target = new QLabel(QStringLiteral("孔内傾斜計"), this);
    target->setObjectName(QStringLiteral("LabelKind"));
    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("LabelName"));
    nameLabel_->setFrameShape(QFrame::StyledPanel);
    nameLabel_->setMinimumWidth(160);
    Dir1Path = new QLineEdit(this);
    Dir1Path->setObjectName(QStringLiteral("Dir1Path"));
    Dir1Path->setReadOnly(true);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->addItems(fileKinds_);
    Combo1->setCurrentIndex(0);
    pickers->addWidget(new QLabel(QStringLiteral("フォルダ"), this), 0, 0);
    pickers->addWidget(Dir1Path, 1, 0);
    pickers->addWidget(Dir1, 2, 0);
    pickers->addWidget(new QLabel(QStringLiteral("ファイル"), this), 0, 1);
    pickers->addWidget(File1, 1, 1, 2, 1);
    pickers->addWidget(new QLabel(QStringLiteral("ファイルの種類"), this), 3, 1);
    pickers->addWidget(Combo1, 4, 1);
    Dir1->setMinimumSize(220, 200);
    File1->setMinimumSize(220, 200);

    auto* list = new QGroupBox(QStringLiteral("選択ファイル一覧"), this);
    listFrame_ = list;
    vaSpread1 = new SpreadGrid(list);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(2);
    vaSpread1->SetMaxRows(PairRows);
    vaSpread1->SetText(1, 0, QStringLiteral("X ファイル名"));
    vaSpread1->SetText(2, 0, QStringLiteral("Y ファイル名"));
    vaSpread1->SetColWidth(1, 150);
    vaSpread1->SetColWidth(2, 150);
    vaSpread1->SetAutoClipboard(true);
    vaSpread1->setMinimumSize(360, 240);
    Command3 = new QPushButton(QStringLiteral("ファイル代入"), list);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("代入取消"), list);
    Command4->setObjectName(QStringLiteral("Command4"));
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(Command3);
    listButtons->addWidget(Command4);
    listButtons->addStretch(1);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(vaSpread1, 1);
    listLayout->addLayout(listButtons);

    auto* separators = new QGroupBox(QStringLiteral("区切り文字"), this);
    separatorFrame_ = separators;
    optReadTextType[0] = new QRadioButton(QStringLiteral("カンマ ( , )"), separators);
    optReadTextType[1] = new QRadioButton(QStringLiteral("スペース (  )"), separators);
    auto* sepLayout = new QHBoxLayout(separators);
    for (size_t k = 0; k < 2; ++k) {
        optReadTextType[k]->setObjectName(QStringLiteral("optReadTextType_%1").arg(k));
        sepLayout->addWidget(optReadTextType[k]);
    }
    sepLayout->addStretch(1);

    Command1 = new QPushButton(QStringLiteral("変換"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ComCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    Command9 = new QPushButton(QStringLiteral("ヘルプ"), this);
    Command9->setObjectName(QStringLiteral("Command9"));
    // In a QDialog, Enter presses an auto-default button. With that off, Enter in the editable
    // file type box applies the pattern without starting a conversion or closing the dialog.
    for (QPushButton* b : {Command3, Command4, Command1, ComCancel, Command9})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(separators);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(ComCancel);
    buttons->addWidget(Command9);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* named = new QHBoxLayout;
    named->addWidget(target);
    named->addWidget(nameLabel_, 1);
    left->addLayout(named);
    left->addLayout(pickers);
    top->addLayout(left);
    top->addWidget(list, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // The name is copied out of the item before SetFolder runs, because SetFolder clears Dir1 and
    // so deletes the clicked item. For ".." the joined path still contains the dots; SetFolder
    // cleans them away.
    connect(Dir1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        SetFolder(QDir(folder_).absoluteFilePath(item->data(Qt::UserRole).toString()));
    });
    // Picking from the list and typing a pattern arrive by different signals. Both may fire for
    // one choice, which merely lists the files again.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { ChooseFileType(); });
    connect(Combo1->lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseFileType(); });
    connect(Command3, &QPushButton::clicked, this, [this] { EnterFiles(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ClearSelectedCells(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Convert(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] { reject(); });
    // helpTopic_ is read at the click, not here, so the value InclinoTXSForm sets after this
    // constructor is the one used.
    connect(Command9, &QPushButton::clicked, this, [this] { HelpTopics::Show(helpTopic_); });

    optReadTextType[1]->setChecked(true);
    // Starts in the folder of the last accepted conversion if it still exists, else in the home
    // folder.
    const QString start = FileModule::ConverterFolder;
    SetFolder(!start.isEmpty() && QFileInfo(start).isDir() ? start : QDir::homePath());
}

// Defined here, where QTemporaryDir is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it. Destroying the dialog also removes the temporary
// folder and an ICL text left in it.
InclinoTXForm::~InclinoTXForm() = default;

// Spontaneous events come from the window system, for instance when a minimised window is
// restored. They are passed over so that only a real opening resets UnloadFlg and centres the
// dialog. InfoName is shown here because it is not yet known during construction.
void InclinoTXForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        UnloadFlg = 0;
        nameLabel_->setText(InfoName);
        FormModule::CenterForm(this);
    }
}

// ---- the pickers ----

void InclinoTXForm::SetFolder(const QString& folder)
{
    // A folder that is missing or unreadable changes nothing: folder_, the path box and both lists
    // keep their former state and still agree with each other.
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return;
    folder_ = QDir::cleanPath(dir.absolutePath());
    Dir1Path->setText(QDir::toNativeSeparators(folder_));
    Dir1Path->setToolTip(Dir1Path->text());
    Dir1->clear();
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        up->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(sub, Dir1);
        item->setData(Qt::UserRole, sub);
    }
    ListFiles();
}

// Refills the list from folder_ and pattern_, so whatever was selected in it is lost.
void InclinoTXForm::ListFiles()
{
    File1->clear();
    const QDir dir(folder_);
    File1->addItems(dir.entryList({pattern_}, QDir::Files, QDir::Name));
}

// The first two entries are recognised by their text, as their captions are not patterns
// themselves. Any other text counts as a typed pattern such as "A*.inc"; one that
// IsValidFilePattern refuses leaves the pattern and the list as they were.
void InclinoTXForm::ChooseFileType()
{
    const QString text = Combo1->currentText();
    if (text == Combo1->itemText(0))
        pattern_ = firstPattern_;
    else if (text == Combo1->itemText(1))
        pattern_ = QStringLiteral("*.*");
    else if (FileModule::IsValidFilePattern(text.trimmed()))
        pattern_ = text.trimmed();
    else
        return;
    ListFiles();
}

// Writes the selected files downwards from the active cell, in list order and over what is there.
// With row 111 active and three files selected, rows 111 and 112 are filled and the third file is
// left out.
void InclinoTXForm::EnterFiles()
{
    const int32_t col = std::clamp(vaSpread1->ActiveCol(), 1, 2);
    const int32_t row = std::max(vaSpread1->ActiveRow(), 1);
    int32_t n = 0;
    for (int i = 0; i < File1->count() && row + n <= PairRows; ++i) {
        if (!File1->item(i)->isSelected())
            continue;
        vaSpread1->SetText(col, row + n, File1->item(i)->text());
        ++n;
    }
    // The active cell moves below the last name, so the next batch continues there; the row is
    // held at PairRows when the grid is full.
    vaSpread1->SetRow(std::min(row + n, PairRows));
    vaSpread1->SetCol(col);
    vaSpread1->SetAction(SpreadActionActiveCell);
}

// A negative block column stands for both columns and a negative block row for all rows, so a
// block with both negative clears the whole grid. Block mode is switched off again afterwards so
// that later cell calls address single cells.
void InclinoTXForm::ClearSelectedCells()
{
    const int32_t col = vaSpread1->SelBlockCol();
    const int32_t row = vaSpread1->SelBlockRow();
    vaSpread1->SetBlockMode(true);
    vaSpread1->SetCol(col < 0 ? 1 : col);
    vaSpread1->SetCol2(col < 0 ? 2 : vaSpread1->SelBlockCol2());
    vaSpread1->SetRow(row < 0 ? 1 : row);
    vaSpread1->SetRow2(row < 0 ? PairRows : vaSpread1->SelBlockRow2());
    vaSpread1->SetAction(SpreadActionClear);
    vaSpread1->SetBlockMode(false);
}

// ---- the conversion ----

int32_t InclinoTXForm::LastUsedRow(const SpreadGrid& grid)
{
    return std::min(grid.DataRowCnt(), PairRows);
}

// Backslashes are turned first so that the tests see one kind of separator. The colon test also
// refuses drive-relative names like "C:x.inc", which isAbsolutePath may not report.
QString InclinoTXForm::PathInFolder(const QString& folder, const QString& name)
{
    QString relative = name.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char(':')))
        return {};
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // Cleaning resolves ".." before the comparison. The slash after base matters: from /data/a the
    // name "../ab/x.inc" becomes /data/ab/x.inc, which starts with /data/a but not with /data/a/,
    // and is refused.
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!path.startsWith(base + QLatin1Char('/')))
        return {};
    return path;
}

// Gathers the whole text in memory and writes it at the end, so a pair that fails leaves iclPath
// untouched even if earlier pairs were fine. Differing dates or depths only warn, and the X file's
// values are the ones kept.
bool InclinoTXForm::lnclinoHenkan(QWidget* owner, const SpreadGrid& grid, const QString& folder,
                                  const QString& iclPath, int16_t separatorChoice)
{
    // 1 means a space and any other value a comma, both for splitting the input and for joining
    // the output.
    const int blank = separatorChoice == 1 ? 1 : 0;
    const QString sep = blank ? QStringLiteral(" ") : QStringLiteral(",");
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral("ICL") + crlf;
    QStringList xf;
    QStringList yf;
    for (int32_t row = 1; row <= LastUsedRow(grid); ++row) {
        const QString xName = CellOf(grid, 1, row);
        const QString yName = CellOf(grid, 2, row);
        // Convert turns away grids with half-filled rows beforehand; this skip matters to direct
        // callers of the static method.
        if (xName.isEmpty() || yName.isEmpty())
            continue;
        const QString xPath = PathInFolder(folder, xName);
        const QString yPath = PathInFolder(folder, yName);
        if (xPath.isEmpty() || !QFileInfo(xPath).isFile() || yPath.isEmpty() || !QFileInfo(yPath).isFile()) {
            Warn(owner, QStringLiteral("ファイルが見つかりません。"));
            return false;
        }
        const std::optional<QStringList> xLines = ReadLines(xPath);
        const std::optional<QStringList> yLines = ReadLines(yPath);
        if (!xLines || !yLines || xLines->isEmpty() || yLines->isEmpty()) {
            Warn(owner, QStringLiteral("このファイルは変換できません。"));
            return false;
        }
        // The first line of each file carries the date in three fields. Fields 0 to 2 are indexed
        // directly from here on, which relies on SplitDataLine leaving three entries in the list.
        FileModule::SplitDataLine(xLines->first(), 3, xf, blank);
        FileModule::SplitDataLine(yLines->first(), 3, yf, blank);
        // The fields are joined in file order, so "98 4 1" becomes "98/4/1".
        const QString xDate = xf[0].trimmed() + QLatin1Char('/') + xf[1].trimmed() + QLatin1Char('/') + xf[2].trimmed();
        const QString yDate = yf[0].trimmed() + QLatin1Char('/') + yf[1].trimmed() + QLatin1Char('/') + yf[2].trimmed();
        bool numeric = true;
        for (int k = 0; k < 3; ++k)
            numeric = numeric && IsNumber(xf[k]) && IsNumber(yf[k]);
        // Three numbers that make no date (a month 13) are as unreadable as words.
        const double xDay = numeric ? TypeModule::TextToDateOr(xDate, NoDate) : NoDate;
        // NoDate serves as the one failure mark for both causes, fields that are not numbers and
        // numbers that are not a date, so a single test below covers them.
        const double yDay = numeric ? TypeModule::TextToDateOr(yDate, NoDate) : NoDate;
        if (xDay == NoDate || yDay == NoDate) {
            Warn(owner, QStringLiteral("このファイルは変換できません。"));
            return false;
        }
        // The parsed days are compared rather than the texts, so "98/4/1" and "98/04/01" do not
        // count as different.
        if (xDay != yDay)
            Warn(owner, QStringLiteral("警告!! ") + xName + QStringLiteral(" , ") + yName +
                            QStringLiteral(" 日付が不一致です。"));
        out += xDate + crlf;
        const qsizetype rows = std::min(xLines->size(), yLines->size());
        for (qsizetype i = 1; i < rows; ++i) {
            const QString& xLine = xLines->at(i);
            FileModule::SplitDataLine(xLine, 3, xf, blank);
            FileModule::SplitDataLine(yLines->at(i), 3, yf, blank);
            // Field 0 is compared as text, so "0.5" against "0.50" also warns. The message comes
            // once for each differing row, and the row is still written.
            if (yf[0].trimmed() != xf[0].trimmed()) {
                Warn(owner, QStringLiteral("警告!! ") + xName + QStringLiteral(" , ") + yName +
                                QStringLiteral(" 深度が不一致です。"));
            }
            // The X line goes out whole, followed by fields 1 and 2 of the Y line. With spaces,
            // "0.5 12 13" and "0.5 21 22" give "0.5 12 13 21 22". The Y depth is dropped.
            out += xLine + sep + yf[1].trimmed() + sep + yf[2].trimmed() + crlf;
        }
    }
    QString error;
    if (!SafeFile::WriteFileWhole(iclPath, Cp932::Encode(out), &error)) {
        Warn(owner, QStringLiteral("変換ファイルを書き込めませんでした。") + QLatin1Char('\n') + error);
        return false;
    }
    return true;
}

// Every row up to the last used one needs both names, so an empty row between two pairs is refused
// as well.
void InclinoTXForm::Convert()
{
    const int32_t last = LastUsedRow(*vaSpread1);
    for (int32_t row = 1; row <= last; ++row) {
        if (CellOf(*vaSpread1, 1, row).isEmpty() || CellOf(*vaSpread1, 2, row).isEmpty()) {
            Warn(this, QStringLiteral("変換ファイル名がXYそろっていません。"));
            return;
        }
    }
    const WaitCursor wait;
    const int16_t separator = optReadTextType[0]->isChecked() ? 0 : 1;
    // Must be set before ReadIclText is called, since the reader has to split the text by the same
    // separator it was written with.
    FileModule::TextBlankSeparator = separator;
    // The folder is made at the first conversion and reused by later ones in the same dialog, each
    // overwriting the same Icl.tmp.
    if (!temporary_ || !temporary_->isValid())
        temporary_ = std::make_unique<QTemporaryDir>();
    if (!temporary_->isValid()) {
        Warn(this, QStringLiteral("一時フォルダを作成できませんでした。"));
        return;
    }
    iclPath_ = temporary_->filePath(QStringLiteral("Icl.tmp"));
    if (lnclinoHenkan(this, *vaSpread1, folder_, iclPath_, separator)) {
        // A missing ReadIclText counts as a reader that took nothing. In that case the dialog
        // stays open and the ICL text remains at iclPath_; after a success the text is deleted.
        UnloadFlg = ReadIclText && ReadIclText(iclPath_) ? 1 : 0;
        if (UnloadFlg == 0)
            return;
        QFile::remove(iclPath_);
    }
    // Reached after a failed merge too, with UnloadFlg still 0. An opener should therefore judge
    // by UnloadFlg and not by the dialog result.
    FileModule::ConverterFolder = folder_;
    accept();
}

// ---- the format files ----

InclinoTXSForm::InclinoTXSForm(QWidget* parent)
    : InclinoTXForm(QStringLiteral("MS-DOS版 Tervix の書式ファイル読込"),
                    {QStringLiteral("書式 Files (*.inf)"), QStringLiteral("All Files (*.*)")}, QStringLiteral("*.inf"),
                    parent)
{
    setObjectName(QStringLiteral("InclinoTXSForm"));
    helpTopic_ = HelpTopic;
    listFrame_->setTitle(QStringLiteral("書式ファイル設定"));
    separatorFrame_->setTitle(QStringLiteral("データファイルの区切り文字"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command3->hide();
    Command4->hide();
    Command1->setEnabled(false);

    Label1 = new QLabel(listFrame_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(listFrame_);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command5 = new QPushButton(QStringLiteral("指定"), listFrame_);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command6 = new QPushButton(QStringLiteral("指定"), listFrame_);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command2 = new QPushButton(QStringLiteral("書式ファイル読込"), listFrame_);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* names = new QGridLayout;
    names->addWidget(new QLabel(QStringLiteral("X 書式ファイル名"), listFrame_), 0, 0);
    names->addWidget(Label1, 0, 1);
    names->addWidget(Command5, 0, 2);
    names->addWidget(new QLabel(QStringLiteral("Y 書式ファイル名"), listFrame_), 1, 0);
    names->addWidget(Label2, 1, 1);
    names->addWidget(Command6, 1, 2);
    names->addWidget(Command2, 2, 2);
    names->setColumnStretch(1, 1);
    for (QLabel* label : {Label1, Label2}) {
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(160);
    }
    for (QPushButton* b : {Command5, Command6, Command2})
        b->setAutoDefault(false);
    // The cast relies on the base constructor giving listFrame_ a QVBoxLayout. Index 0 places the
    // name rows above the grid.
    static_cast<QVBoxLayout*>(listFrame_->layout())->insertLayout(0, names);

    // An item can be current without being selected, so both are checked; with no selection the
    // label keeps its former name.
    const auto pick = [this](QLabel* label) {
        if (QListWidgetItem* item = File1->currentItem(); item && item->isSelected())
            label->setText(item->text());
    };
    connect(Command5, &QPushButton::clicked, this, [this, pick] { pick(Label1); });
    connect(Command6, &QPushButton::clicked, this, [this, pick] { pick(Label2); });
    connect(Command2, &QPushButton::clicked, this, [this] { ReadFormatFiles(); });
}

bool InclinoTXSForm::ReadFormatFile(const QString& name, int32_t col)
{
    const QString path = PathInFolder(Folder(), name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Warn(this, QStringLiteral("ファイルが見つかりません。"));
        return false;
    }
    const std::optional<QStringList> lines = ReadLines(path);
    // Two leading lines are required; a file with just those passes and fills no cells.
    if (!lines || lines->size() < 2) {
        Warn(this, QStringLiteral("ファイル形式が違います。"));
        return false;
    }
    // The list starts on line 3; each name stands in double quotes.
    int32_t row = 1;
    for (qsizetype i = 2; i < lines->size() && row <= PairRows; ++i) {
        const QString& line = lines->at(i);
        // A pair of quotes with nothing between them ends the list, and lines after it are
        // ignored.
        if (line == QStringLiteral("\"\""))
            break;
        // Cuts off the first and last character, so "A1.inc" in quotes becomes A1.inc. A shorter
        // line leaves its cell alone but still uses up a row, which keeps the X and Y columns in
        // step.
        if (line.size() > 2)
            vaSpread1->SetText(col, row, line.mid(1, line.size() - 2));
        ++row;
    }
    return true;
}

void InclinoTXSForm::ReadFormatFiles()
{
    // A file that cannot be read leaves its column alone; the other is still read.
    if (!Label1->text().isEmpty())
        ReadFormatFile(Label1->text(), 1);
    if (!Label2->text().isEmpty())
        ReadFormatFile(Label2->text(), 2);
    // Judged by the grid and not by the results of the reads, so names already in it are enough to
    // allow converting.
    if (LastUsedRow(*vaSpread1) >= 1)
        Command1->setEnabled(true);
}

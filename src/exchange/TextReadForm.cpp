/*
 * Lets the user pick a text file with its separator and layout and reads it into one instrument.
 * Load fits the controls to the instrument; ComOK stores the choices, has InstTextWorkCopy prepare
 * a CP932 copy and reads that copy. Dialog and direct entry points alike get an InstTextReader
 * from MakeReaderFor, and most pass it to ReadWithReader, which picks the reading method by kind.
 * The separator travels through the shared FileModule::TextBlankSeparator, so it must be set
 * before the reader is made.
 */
#include "exchange/TextReadForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "common/forms/WaitCursor.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/InstTextKinds.h"
#include "exchange/InstTextSeries.h"
#include "exchange/InstTextWorkCopy.h"
#include "exchange/InstTextWriter.h"
#include "exchange/TextReadFormOption.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "platform/MessageBoxes.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A caption's position is the time resolution handed to the reader: 0 for the day, 1 for the hour,
// 2 for the minute, 3 for the second. Reordering the texts would change how files are read.
const QStringList SingleCaptions = {QStringLiteral("年/月/日, 観測値, 備考"), QStringLiteral("年/月/日, 時, 観測値, 備考"),
                                    QStringLiteral("年/月/日, 時:分, 観測値, 備考"),
                                    QStringLiteral("年/月/日, 時:分:秒, 観測値, 備考")};
const QStringList SurveyCaptions = {QStringLiteral("年/月/日, 記事"), QStringLiteral("年/月/日, 時, 記事"),
                                    QStringLiteral("年/月/日, 時:分, 記事")};

// The data-format options of a kind, by time resolution.
QStringList FormatCaptions(int16_t kind)
{
    switch (kind) {
    case KindWater:
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat: return SingleCaptions.mid(0, 3);
    case KindInclino:
    case KindDist: return SurveyCaptions;
    // No choice of layout: these surveys are dated by the day, and Load then hides all four
    // options.
    case KindStratum: return {};
    case KindTilt:
        return {QStringLiteral("年/月/日, N-S値, E-W値, 記事"), QStringLiteral("年/月/日, 時, N-S値, E-W値, 記事"),
                QStringLiteral("年/月/日, 時:分, N-S値, E-W値, 記事")};
    case KindExpand: return SingleCaptions.mid(0, 3);
    // The fourth entry is no finer time resolution but a layout of its own. ReadWithReader sends
    // index 3 of this kind to ReadClinoPoleCloud.
    case KindClinoPole: return SingleCaptions.mid(0, 3) << QStringLiteral("年/月/日, 時:分, 可視, X, Y, 温度, モード");
    case KindGps:
        return {QStringLiteral("年/月/日, 平面直角X, 平面直角Y, 標高Z, 備考"),
                QStringLiteral("年/月/日, 時, 平面直角X, 平面直角Y, 標高Z, 備考"),
                QStringLiteral("年/月/日, 時:分, 平面直角X, 平面直角Y, 標高Z, 備考"),
                QStringLiteral("年/月/日, 時:分:秒, 平面直角X, 平面直角Y, 標高Z, 備考")};
    default: return SingleCaptions;
    }
}

// 0 stands for a kind without a help topic, for which ComHelp does nothing. The four weather kinds
// share one topic.
int32_t HelpTopicOf(int16_t kind)
{
    switch (kind) {
    case KindWater: return 60401;
    case KindInclino: return 60402;
    case KindDist: return 60403;
    case KindStratum: return 60404;
    case KindTilt: return 60405;
    case KindExpand: return 60406;
    case KindOther: return 60407;
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat: return 60408;
    default: return 0;
    }
}

// The instrument's own input interval; -1 when it is not there.
int16_t IntervalOf(int16_t kind, int32_t index)
{
    // `index` serves directly as a table position here, so it must be one that FindInstrument has
    // found; Load returns before this call when there is none.
    switch (kind) {
    case KindInclino: return InclinoModule::InclinoRecords[size_t(index)].InputInterval;
    case KindDist: return DistModule::DistGauges[size_t(index)].InputInterval;
    case KindStratum: return 0;
    default: return InstTextSeriesAccess::For(kind).inputInterval(index);
    }
}

} // namespace

// Builds the controls without looking at Kind or InfoName, which the caller sets only after
// construction. Whatever depends on the instrument waits for Load.
TextReadForm::TextReadForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextReadForm"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    panel_ = new InstTextFolderPanel(this);
    top->addWidget(panel_, 1);

    auto* side = new QVBoxLayout;
    auto* typeLabel = new QLabel(QStringLiteral("ファイルの種類"), this);
    fileTypes_ = new QComboBox(this);
    fileTypes_->setObjectName(QStringLiteral("Combo1"));
    fileTypes_->setMaxVisibleItems(20);
    typeLabel->setBuddy(fileTypes_);
    side->addWidget(typeLabel);
    side->addWidget(fileTypes_);

    auto* separator = new QGroupBox(QStringLiteral("区切り文字"), this);
    auto* separatorLayout = new QHBoxLayout(separator);
    comma_ = new QRadioButton(QStringLiteral("カンマ ( , )"), separator);
    comma_->setObjectName(QStringLiteral("optReadTextType0"));
    blank_ = new QRadioButton(QStringLiteral("スペース (  )"), separator);
    blank_->setObjectName(QStringLiteral("optReadTextType1"));
    separatorLayout->addWidget(comma_);
    separatorLayout->addWidget(blank_);
    side->addWidget(separator);

    styleFrame_ = new QGroupBox(QStringLiteral("ファイルの読み込みスタイル"), this);
    auto* styleLayout = new QVBoxLayout(styleFrame_);
    append_ = new QRadioButton(QStringLiteral("追加読込（デフォルト）"), styleFrame_);
    append_->setObjectName(QStringLiteral("optReadTextStyle0"));
    clearFirst_ = new QRadioButton(QStringLiteral("データ一旦消去後、読込"), styleFrame_);
    clearFirst_->setObjectName(QStringLiteral("optReadTextStyle1"));
    styleLayout->addWidget(append_);
    styleLayout->addWidget(clearFirst_);
    side->addWidget(styleFrame_);

    formatFrame_ = new QGroupBox(QStringLiteral("データ形式"), this);
    formatFrame_->setObjectName(QStringLiteral("FormatFrame"));
    auto* formatLayout = new QVBoxLayout(formatFrame_);
    formatGroup_ = new QButtonGroup(this);
    // The button's id, its place in `formats_` and the caption's position are one number, so
    // ChooseFormat can take the id as the resolution.
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(formatFrame_);
        option->setObjectName(QStringLiteral("Option%1").arg(i));
        formatGroup_->addButton(option, i);
        formatLayout->addWidget(option);
        formats_ << option;
    }
    formatLabel_ = new QLabel(formatFrame_);
    formatLabel_->setObjectName(QStringLiteral("Label7"));
    formatLabel2_ = new QLabel(formatFrame_);
    formatLabel2_->setObjectName(QStringLiteral("Label8"));
    formatLayout->addWidget(formatLabel_);
    formatLayout->addWidget(formatLabel2_);
    side->addWidget(formatFrame_);
    side->addStretch();
    top->addLayout(side);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ComOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("ComCancel"));
    help_ = new QPushButton(QStringLiteral("ヘルプ"), this);
    help_->setObjectName(QStringLiteral("ComHelp"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &TextReadForm::ComOK);
    connect(cancel_, &QPushButton::clicked, this, &TextReadForm::reject);
    connect(help_, &QPushButton::clicked, this, &TextReadForm::ComHelp);
    // A change made by code also reaches ChooseFileType, hence the blocked signals in Load. The
    // format group reports clicks only, so checking an option in Load does not call ChooseFormat.
    connect(fileTypes_, &QComboBox::currentIndexChanged, this, &TextReadForm::ChooseFileType);
    connect(formatGroup_, &QButtonGroup::idClicked, this, &TextReadForm::ChooseFormat);
    fileTypes_->installEventFilter(this);
    for (QRadioButton* option : formats_)
        option->installEventFilter(this);
    setTabOrder(panel_->DriveList(), panel_->FolderList());
    setTabOrder(panel_->FolderList(), panel_->FileList());
    setTabOrder(panel_->FileList(), fileTypes_);
}

int TextReadForm::exec()
{
    // Set up once, before the dialog is shown; the fields have to be filled by then.
    if (!loaded_)
        Load();
    return QDialog::exec();
}

// Sets what holds for any kind first, so that the early return for a missing instrument leaves a
// usable file list, then fits layout, labels and file types to the instrument.
void TextReadForm::Load()
{
    loaded_ = true;
    UnloadFlg = false;
    // Only these two kinds may clear their data first. The others keep the appending style, which
    // is checked below even while the frame is hidden.
    styleFrame_->setVisible(Kind == KindInclino || Kind == KindDist);
    append_->setChecked(true);
    fileTypes_->blockSignals(true);
    fileTypes_->clear();
    fileTypes_->blockSignals(false);
    formatFrame_->hide();
    formatLabel_->hide();
    formatLabel2_->hide();
    comma_->setChecked(true);
    if (!ProgramSettings.TextFileFolder.isEmpty())
        panel_->OpenFolder(ProgramSettings.TextFileFolder);

    const InstTextKinds::Kind* kind = InstTextKinds::Find(Kind);
    // An unknown kind and a missing instrument both end as -1: the window gets a general title,
    // the list shows all files and the layout frame stays hidden.
    const int32_t index = kind ? InstTextWriter::FindInstrument(Kind, InfoName) : -1;
    if (index < 0) {
        setWindowTitle(QStringLiteral("テキストファイル読込"));
        panel_->SetPattern(QStringLiteral("*.*"));
        return;
    }
    // Row is the reading before which the file's data goes, and the count itself means after the
    // last one. With 10 readings, 25 becomes 10 and -1 becomes 0.
    if (kind->family == InstTextKinds::Family::Series)
        Row = std::clamp<int32_t>(Row, 0, InstTextSeriesAccess::For(Kind).count(index));

    const QStringList captions = FormatCaptions(Kind);
    const int16_t interval = IntervalOf(Kind, index);
    for (int i = 0; i < formats_.size(); ++i) {
        formats_[i]->setVisible(i < captions.size());
        formats_[i]->setText(i < captions.size() ? captions[i] : QString());
        // Finer layouts than the instrument's own cannot be read into it.
        formats_[i]->setEnabled(i <= interval);
    }
    // Its fourth option does not stand for seconds, so the interval comparison above must not
    // disable it.
    if (Kind == KindClinoPole) {
        formats_[3]->setEnabled(true);
        formatLabel_->setText(QStringLiteral("↑クリノポールのみ"));
        formatLabel_->show();
    }
    // For the depth kinds the options describe only the line that opens a survey; these labels
    // show the columns of the depth rows under it.
    if (Kind == KindInclino) {
        formatLabel_->setText(QStringLiteral("深度, X0, X180, Y0, Y180"));
        formatLabel_->show();
    } else if (Kind == KindDist) {
        const bool two = DistModule::DistGauges[size_t(index)].GaugeLayout == 1;
        formatLabel_->setText(two ? QStringLiteral("2方向 4ゲージ") : QStringLiteral("1方向 2ゲージ"));
        formatLabel2_->setText(two ? QStringLiteral("深度, XN, XR, YN, YR") : QStringLiteral("深度, XN, XR"));
        formatLabel_->show();
        formatLabel2_->show();
    } else if (Kind == KindStratum) {
        formatLabel_->setText(QStringLiteral("深度, 観測値"));
        formatLabel_->show();
    }
    // Starts at the instrument's own interval, held within the captions there are: interval 3 with
    // three captions gives 2. Without captions the upper bound is raised from -1 to 0, as clamp
    // needs bounds in order.
    resolution_ = std::clamp<int16_t>(interval, 0, int16_t(std::max<qsizetype>(captions.size() - 1, 0)));
    // Index 3 would preselect the separate layout, which the user has to choose deliberately.
    if (Kind == KindClinoPole)
        resolution_ = std::min<int16_t>(resolution_, 2);
    if (!captions.isEmpty())
        formats_[resolution_]->setChecked(true);
    formatFrame_->show();

    // Has to be stored before ChooseFileType runs below, as entry 0 of the list takes its pattern
    // from here.
    kindPattern_ = InstTextKinds::Pattern(*kind);
    setWindowTitle(kind->title + QStringLiteral("のテキストファイル読込"));
    // The first item added becomes the current one and would set off ChooseFileType while the list
    // is still being filled.
    fileTypes_->blockSignals(true);
    fileTypes_->addItem(kind->title + QStringLiteral(" Files (") + kindPattern_ + QLatin1Char(')'));
    fileTypes_->addItems({QStringLiteral("テキスト Files (*.txt)"), QStringLiteral("テキスト Files (*.prn)"),
                          QStringLiteral("テキスト Files (*.csv)"), QStringLiteral("All Files (*.*)")});
    fileTypes_->blockSignals(false);
    fileTypes_->setCurrentIndex(0);
    // Called by hand, because setting an index that is already current sends no signal and the
    // panel would keep its old pattern.
    ChooseFileType(0);
}

void TextReadForm::ChooseFileType(int index)
{
    // In the order of the list's entries. The empty text only holds place 0, where the kind's own
    // pattern is used.
    static const QStringList patterns = {QString(), QStringLiteral("*.txt"), QStringLiteral("*.prn"),
                                         QStringLiteral("*.csv"), QStringLiteral("*.*")};
    // An emptied list reports -1, which has no pattern.
    if (index < 0 || index >= patterns.size())
        return;
    panel_->SetPattern(index == 0 ? kindPattern_ : patterns[index]);
}

void TextReadForm::ChooseFormat(int index)
{
    resolution_ = int16_t(index);
    // Entry 4 is "All Files": choosing this layout also widens the file list, through the list's
    // change signal.
    if (Kind == KindClinoPole && index == 3)
        fileTypes_->setCurrentIndex(4);
}

void TextReadForm::ComHelp()
{
    if (const int32_t topic = HelpTopicOf(Kind))
        HelpTopics::Show(topic);
}

// Fills a reader with what every way of reading needs.
InstTextReader TextReadForm::MakeReaderFor(QWidget* parent, int16_t kind, const QString& name, int32_t row,
                                           int16_t readStyle, const QString& shown)
{
    InstTextReader reader;
    reader.Kind = kind;
    reader.InfoName = name;
    reader.Row = row;
    reader.ReadStyle = readStyle;
    // Copied when the reader is made, so a later change of the shared setting does not reach it.
    // Callers that bypass ComOK get whatever was set last.
    reader.Separator = FileModule::TextBlankSeparator;
    reader.ShownName = shown;
    reader.Parent = parent;
    // The pointer is captured, so `parent` has to outlive the reader.
    reader.AskDuplicate = [parent](int16_t& duplicate) { return TextReadFormOption::ShowForm(parent, duplicate); };
    return reader;
}

InstTextReader TextReadForm::MakeReader(const QString& shown) const
{
    // The reader takes a changeable widget as the parent of its messages, hence the cast in a
    // const method.
    return MakeReaderFor(const_cast<TextReadForm*>(this), Kind, InfoName, Row, readStyle_, shown);
}

bool TextReadForm::ReadWithReader(InstTextReader& reader, const QString& path, int16_t resolution)
{
    switch (reader.Kind) {
    case KindInclino:
    case KindDist:
    case KindStratum: return reader.ReadDepth(path, resolution);
    case KindClinoPole:
        // Only for this kind does 3 mean another file layout; for the other series it is the
        // resolution by seconds.
        if (resolution == 3)
            return reader.ReadClinoPoleCloud(path);
        return reader.ReadSeries(path, resolution);
    default: return reader.ReadSeries(path, resolution);
    }
}

bool TextReadForm::ReadWith(const QString& path, int16_t resolution, const QString& shown)
{
    InstTextReader reader = MakeReader(shown);
    return ReadWithReader(reader, path, resolution);
}

bool TextReadForm::ReadPrepared(QWidget* parent, int16_t kind, const QString& name, int32_t row, const QString& path,
                                int16_t resolution)
{
    const InstTextKinds::Kind* found = InstTextKinds::Find(kind);
    if (found && found->family == InstTextKinds::Family::Series) {
        const int32_t index = InstTextWriter::FindInstrument(kind, name);
        // Load has not run on this path, so the row is brought into 0 to count here in the same
        // way. When the instrument is not found, the row goes on unchanged.
        if (index >= 0)
            row = std::clamp<int32_t>(row, 0, InstTextSeriesAccess::For(kind).count(index));
    }
    // Always the appending style, and no name to show for the file.
    InstTextReader reader = MakeReaderFor(parent, kind, name, row, 0, {});
    return ReadWithReader(reader, path, resolution);
}

bool TextReadForm::ReadPreparedLayers(QWidget* parent, int16_t kind, const QString& name, int32_t row,
                                      const LayeredDepthText& text, const QString& shown)
{
    // The text is already split into layers in memory, so neither a path nor a resolution is
    // needed, and it bypasses ReadWithReader.
    InstTextReader reader = MakeReaderFor(parent, kind, name, row, 0, shown);
    return reader.ReadLayeredText(text);
}

// The kind read is the form's Kind, not the one in the method's name, here and in the methods
// below that go through ReadWith. The caller must have set Kind, InfoName and Row to match.
bool TextReadForm::ChangeTextInclinoFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextDistFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextStratumFile(const QString& path) { return ReadWith(path, 0, {}); }
bool TextReadForm::ChangeTextTiltFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextExpandFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextOtherFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextWeatherFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextGpsFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextClinoPoleFile(const QString& path, int16_t resolution)
{
    // Goes to ReadSeries directly, so resolution 3 does not switch to the separate layout as it
    // would through ReadWith.
    return MakeReader({}).ReadSeries(path, resolution);
}
bool TextReadForm::ChangeTextAnchorLdmFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ChangeTextFlowMeterFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::ImportWaterTextFile(const QString& path, int16_t resolution) { return ReadWith(path, resolution, {}); }
bool TextReadForm::FBlnImportClinoPoleFileFromRezCloud(const QString& path) { return MakeReader({}).ReadClinoPoleCloud(path); }

void TextReadForm::ComOK()
{
    // The message boxes shown during a reading run an event loop of their own, in which this slot
    // could otherwise be entered again.
    if (busy_)
        return;
    const QString file = panel_->SelectedFile();
    // Tells a list with nothing chosen from a list with nothing in it.
    if (file.isEmpty()) {
        MessageBoxes::Show(this,
                           panel_->FileCount() > 0 ? QStringLiteral("ファイルが選択されていません。")
                                                   : QStringLiteral("読み込めるファイルが存在しません。"),
                           MessageBoxes::Icon::Warning);
        return;
    }
    // Both choices are stored before the reading starts, because MakeReaderFor copies them into
    // the reader.
    FileModule::TextBlankSeparator = comma_->isChecked() ? 0 : 1;
    readStyle_ = append_->isChecked() ? 0 : 1;
    busy_ = true;
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    bool done = false;
    {
        // The inner block sets the lifetimes: on leaving it the temporary folder is deleted with
        // its copy and the wait cursor ends, both before the dialog closes.
        WaitCursor wait;
        QTemporaryDir work;
        QString copy;
        QString error;
        const QString source = QDir(panel_->Folder()).filePath(file);
        auto askUtf8 = [this] {
            return MessageBoxes::Show(this, InstTextWorkCopy::Utf8Question(), MessageBoxes::Icon::Information,
                                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        };
        if (!work.isValid()) {
            error = QStringLiteral("作業用の一時フォルダを作れません。");
        } else if (InstTextWorkCopy::Prepare(source, work, askUtf8, copy, error)) {
            // Reads the copy but passes the chosen file's name for display, so that the user is
            // not shown the name of the work file. `done` only says that the reading took place:
            // when it returns false, UnloadFlg is false and the dialog still closes.
            UnloadFlg = ReadWith(copy, resolution_, file);
            done = true;
        }
        if (!done)
            MessageBoxes::Show(this, error, MessageBoxes::Icon::Warning);
    }
    busy_ = false;
    ok_->setEnabled(true);
    cancel_->setEnabled(true);
    // A failed preparation leaves the dialog open with its controls enabled again, so another file
    // can be tried.
    if (!done)
        return;
    // The folder is remembered only after a reading has taken place, and Load opens it the next
    // time.
    ProgramSettings.TextFileFolder = panel_->Folder();
    accept();
}

void TextReadForm::reject()
{
    // Cancel and the Escape key both arrive here; during a reading they are ignored, as the reader
    // still works with this form as its parent.
    if (!busy_)
        QDialog::reject();
}

void TextReadForm::closeEvent(QCloseEvent* event)
{
    // The window's close button is refused during a reading for the same reason.
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TextReadForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the file type list, and in the options of a water-level file's
    // layout, moves on to the next control instead of pressing OK.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The cast gives null for an object that is no radio button, and null is not in
        // `formats_`, so the test is false for the file type list.
        const bool option = Kind == KindWater && formats_.contains(qobject_cast<QRadioButton*>(watched));
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == fileTypes_ || option)) {
            FormModule::FocusNext(this);
            // Reports the key as handled; passed on, it could still press the default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

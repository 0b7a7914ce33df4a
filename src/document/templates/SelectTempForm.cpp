/*
 * Lets the user pick a template, or none, for a new graph sheet, and makes that sheet while the
 * dialog closes. Row 0 of the list is the entry for no template, so row k above 0 belongs to
 * files_[k - 1]; each lookup and the deletion depend on that offset. OK only sets ret and accepts;
 * done() then calls MakeSheet, which may take ret back when the template cannot be used. DrawInfo
 * holds a sheet after closing only if ret is still true.
 */
#include "document/templates/SelectTempForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/GraphTemplateFiles.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString FormCaption = QStringLiteral("グラフの新規登録");
const QString NoTemplateEntry = QStringLiteral("テンプレートを使用しない");
const QString NoTemplateDescription = QStringLiteral("既存のテンプレートを使用しないで、すべての設定を入力します");
const QString UnreadableDescription = QStringLiteral("※ このテンプレートは読めない形式です ※");
const QString DamagedDescription = QStringLiteral("※ このテンプレートは壊れているため説明を読めません ※");
const QString MissingDescription = QStringLiteral("※ このテンプレートのファイルを開けません ※");
const QString CannotMake = QStringLiteral("指定したテンプレートからグラフが生成できません。");
constexpr int32_t HelpTopic = 40102;
// Has to keep step with LongestRemark in the register dialog; with a higher limit there alone, the
// description label could be too small for the longest text.
constexpr int LongestDescription = 80;

} // namespace

SelectTempForm::SelectTempForm(QWidget* parent)
    : QDialog(parent)
    , List1(new QListWidget(this))
    , Label2(new QLabel(QStringLiteral("説明"), this))
    , Label1(new QLabel(this))
    , ComDel(new QPushButton(QStringLiteral("削除"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("SelectTempForm"));
    setWindowTitle(FormCaption);
    setModal(true);
    List1->setObjectName(QStringLiteral("List1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ComDel->setObjectName(QStringLiteral("ComDel"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComOK->setObjectName(QStringLiteral("ComOK"));

    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setMinimumSize(380, 200);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setWordWrap(true);
    // The longest description a template is registered with (80 full-width
    // characters) shows whole, with a line to spare for where the words break.
    const int descriptionWidth = List1->minimumWidth();
    // The width of U+3042 serves for a full-width character, and the division rounds up. At 12
    // pixels a character, 80 take 960 pixels: (960 + 379) / 380 gives 3 lines, and the spare one
    // makes 4.
    const int descriptionLines = (LongestDescription * fontMetrics().horizontalAdvance(QChar(0x3042)) +
                                  descriptionWidth - 1) / descriptionWidth + 1;
    Label1->setMinimumSize(descriptionWidth, descriptionLines * fontMetrics().lineSpacing() + 8);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setBuddy(List1);
    ComOK->setDefault(true);

    auto* frame = new QGroupBox(QStringLiteral("テンプレートの選択"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(List1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComDel);
    buttons->addWidget(ComHelp);
    buttons->addStretch(1);
    buttons->addWidget(ComCancel);
    buttons->addWidget(ComOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    setTabOrder(List1, ComOK);
    setTabOrder(ComOK, ComCancel);
    setTabOrder(ComCancel, ComDel);
    setTabOrder(ComDel, ComHelp);

    // The selection, not the current row, moves last on a click.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    // The first click of the pair has normally selected the entry already, so ComOK_Click finds
    // it.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { ComOK_Click(); });
    connect(ComOK, &QPushButton::clicked, this, [this] { ComOK_Click(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] {
        ret = false;
        reject();
    });
    connect(ComDel, &QPushButton::clicked, this, [this] { ComDel_Click(); });
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });

    // Runs after the connections are made and before adjustSize, so the dialog is measured and
    // centred with its contents in place.
    Form_Load();
    adjustSize();
    FormModule::CenterForm(this);
}

SelectTempForm::~SelectTempForm() = default;

void SelectTempForm::Form_Load()
{
    ret = false;
    Label1->clear();
    files_ = GraphTemplateFiles::List();
    FillList();
    // This default sheet is what the caller gets when no template is chosen, with only its caption
    // set. Otherwise LoadSheet fills the same object.
    DrawInfo = std::make_shared<CDrawInfo>();
}

// Rebuilds all rows from files_, which must be up to date beforehand. The selection returns to row
// 0, after a deletion too.
void SelectTempForm::FillList()
{
    List1->clear();
    List1->addItem(NoTemplateEntry);
    for (const QString& file : files_)
        List1->addItem(GraphTemplateFiles::DisplayName(file));
    List1->setCurrentRow(0);
    // Sets the description whether or not setCurrentRow reported a change of selection. If it did,
    // the second run merely sets the same text again.
    List1_Click();
}

int SelectTempForm::SelectedEntry() const
{
    const QListWidgetItem* item = List1->currentItem();
    // The current item alone is not enough: it may have been deselected, and that counts as no
    // choice, -1.
    return item && item->isSelected() ? List1->row(item) : -1;
}

void SelectTempForm::List1_Click()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    if (entry == 0) {
        Label1->setText(NoTemplateDescription);
        return;
    }
    // Row 3 stands for files_[2], as row 0 has no file.
    const QString path = QDir(GraphTemplateFiles::Folder()).filePath(files_.value(entry - 1));
    QString description;
    // The file is opened anew at each selection, so one that vanished after listing is reported as
    // Missing. Files without the Template signature are refused here, unlike in the register
    // dialog.
    switch (GraphTemplateFiles::ReadDescription(path, description)) {
    case GraphTemplateFiles::DescriptionResult::Read:
        Label1->setText(description);
        break;
    case GraphTemplateFiles::DescriptionResult::OtherKind:
        Label1->setText(UnreadableDescription);
        break;
    case GraphTemplateFiles::DescriptionResult::Damaged:
        Label1->setText(DamagedDescription);
        break;
    case GraphTemplateFiles::DescriptionResult::Missing:
        Label1->setText(MissingDescription);
        break;
    }
}

void SelectTempForm::ComOK_Click()
{
    if (SelectedEntry() < 0) {
        MessageBoxes::Show(this, QStringLiteral("テンプレートが選択されていません。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Must be set before accept(), which runs done(), and done() makes the sheet only when ret is
    // true.
    ret = true;
    accept();
}

void SelectTempForm::ComDel_Click()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    if (entry == 0) {
        MessageBoxes::Show(this, QStringLiteral("その書式は削除することが出来ません !"), MessageBoxes::Icon::None);
        return;
    }
    const QString file = files_.value(entry - 1);
    // The question names the file with its ending, which the list leaves off. Anything but OK
    // keeps the file.
    if (MessageBoxes::Show(this, file + QStringLiteral("を削除してもよろしいですか。"), MessageBoxes::Icon::Warning,
                           QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const QString path = QDir(GraphTemplateFiles::Folder()).filePath(file);
    // A template that stays on disk stays in the list, so the list never hides one.
    if (QFile::exists(path) && !QFile::remove(path)) {
        MessageBoxes::Show(this, file + QStringLiteral("を削除できませんでした。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Also reached when the file had already gone from the disk, so a stale entry can be cleared.
    // The name is taken out first because FillList builds the rows from files_.
    files_.removeAt(entry - 1);
    FillList();
}

// OK, Cancel, Escape and the window's close button all end here, so the sheet is made or dropped
// in one place.
void SelectTempForm::done(int result)
{
    if (ret)
        MakeSheet();
    // Tested afresh, not as an else, since MakeSheet clears ret on failure. The result code is
    // passed on as it came: after a failed template the dialog still ends as accepted, and only
    // ret and the empty DrawInfo tell the caller.
    if (!ret)
        DrawInfo.reset();
    QDialog::done(result);
}

void SelectTempForm::WarnNoSheet(const QString& firstLine)
{
    MessageBoxes::Show(this,
                       {.text = firstLine + QStringLiteral("\r\n") +
                                QStringLiteral("テンプレートを使用しないでグラフを作成してください。"),
                        .title = FormCaption,
                        .icon = MessageBoxes::Icon::Warning});
    // Clearing ret is what makes done() drop the sheet, so a caller of this method needs only to
    // return.
    ret = false;
}

void SelectTempForm::MakeSheet()
{
    const int entry = SelectedEntry();
    if (entry > 0) {
        const QString path = QDir(GraphTemplateFiles::Folder()).filePath(files_.value(entry - 1));
        // Uses the default version rule: a header "1.11.000" sorts before "1.12.000" and gives
        // OlderVersion. A header version that is merely unknown is let through, so NewerVersion
        // here means a sheet record version of 3 or more.
        switch (GraphTemplateFiles::LoadSheet(path, *DrawInfo)) {
        case GraphTemplateFiles::LoadResult::Loaded:
            break;
        case GraphTemplateFiles::LoadResult::Missing:
        case GraphTemplateFiles::LoadResult::OtherKind:
            WarnNoSheet(CannotMake);
            return;
        case GraphTemplateFiles::LoadResult::OlderVersion:
            WarnNoSheet(QStringLiteral("読めない形式のテンプレートです。"));
            return;
        case GraphTemplateFiles::LoadResult::NewerVersion:
            WarnNoSheet(QStringLiteral("新しいバージョンの%1で作られたテンプレートです。").arg(MessageBoxes::ProgramTitle()));
            return;
        case GraphTemplateFiles::LoadResult::Unreadable:
            MessageBoxes::Show(this, QStringLiteral("Template File Load Error"), MessageBoxes::Icon::Critical);
            // This case does not go through WarnNoSheet, so it has to clear ret itself.
            ret = false;
            return;
        }
    }
    // Comes after loading, because LoadSheet replaces the caption with the template's empty one.
    // With two sheets in the program the new one is called "無題3".
    DrawInfo->Caption = QStringLiteral("無題") + QString::number(ProgramSheets::Current().count() + 1);
}

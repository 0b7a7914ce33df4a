#include "document/frmBunchCad.h"

#include "common/SpreadLib.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/SheetCaptions.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<const char*, 4> BunchCadExtensions{".tlv", ".dxf", ".sfc", ".p21"};

// An empty text names no folder (it would stand for the current directory).
bool BunchCadFolderExists(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

frmBunchCad::frmBunchCad(ColDrawInfo* sheets, QWidget* parent)
    : QDialog(parent)
    , sheets_(sheets)
    , TextPath(new QLineEdit(this))
    , sprGraphList(new SpreadGrid(this))
{
    setWindowTitle(QStringLiteral("グラフ一括CAD出力"));
    setModal(true);
    TextPath->setObjectName(QStringLiteral("TextPath"));
    sprGraphList->setObjectName(QStringLiteral("sprGraphList"));

    auto* commandSetFolder = new QPushButton(QStringLiteral("参照"), this);
    commandSetFolder->setObjectName(QStringLiteral("CommandSetFolder"));
    commandSetFolder->setAutoDefault(false);
    auto* folderFrame = new QGroupBox(QStringLiteral("出力先"), this);
    auto* folderRow = new QHBoxLayout(folderFrame);
    folderRow->addWidget(TextPath, 1);
    folderRow->addWidget(commandSetFolder);

    const std::array<QString, 4> typeCaptions{QStringLiteral("TOLVA5 (*.tlv)"), QStringLiteral("DXF (*.dxf)"),
                                              QStringLiteral("SXF (.sfc)"), QStringLiteral("STEP AP202 (*.p21)")};
    auto* typeFrame = new QGroupBox(QStringLiteral("ファイル形式"), this);
    auto* typeRow = new QHBoxLayout(typeFrame);
    for (std::size_t i = 0; i < OptionExt.size(); ++i) {
        OptionExt[i] = new QRadioButton(typeCaptions[i], typeFrame);
        OptionExt[i]->setObjectName(QStringLiteral("OptionExt_%1").arg(i));
        typeRow->addWidget(OptionExt[i]);
    }
    OptionExt[0]->setChecked(true);

    auto* commandAllOn = new QPushButton(QStringLiteral("全ON"), this);
    auto* commandAllOff = new QPushButton(QStringLiteral("全OFF"), this);
    auto* commandOutput = new QPushButton(QStringLiteral("出力"), this);
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    commandAllOn->setObjectName(QStringLiteral("commandAllOn"));
    commandAllOff->setObjectName(QStringLiteral("commandAllOff"));
    commandOutput->setObjectName(QStringLiteral("commandOutput"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {commandAllOn, commandAllOff, cmdCancel})
        button->setAutoDefault(false);

    auto* tickButtons = new QHBoxLayout;
    tickButtons->addWidget(commandAllOn);
    tickButtons->addWidget(commandAllOff);
    tickButtons->addStretch(1);
    tickButtons->addWidget(commandOutput);
    tickButtons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderFrame);
    layout->addWidget(typeFrame);
    layout->addWidget(sprGraphList, 1);
    layout->addLayout(tickButtons);
    sprGraphList->setMinimumSize(360, 240);

    connect(commandSetFolder, &QPushButton::clicked, this, &frmBunchCad::CommandSetFolderClick);
    connect(commandAllOn, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(commandAllOff, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    connect(commandOutput, &QPushButton::clicked, this, &frmBunchCad::CommandOutputClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    FillList();
}

frmBunchCad::~frmBunchCad() = default;

void frmBunchCad::FillList()
{
    passedOutput_ = false;
    QStringList captions;
    // A list that cannot be collected stays empty.
    basCommon::GetSheetCaptions(sheets_, captions);

    sprGraphList->SetReDraw(false);
    sprGraphList->SetMaxCols(2);
    sprGraphList->SetMaxRows(int32_t(captions.size()));
    sprGraphList->SetText(OutputColumn, 0, QStringLiteral("出力"));
    sprGraphList->SetText(NameColumn, 0, QStringLiteral("グラフ名"));
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    sprGraphList->SetRow(-1);
    sprGraphList->SetCol(OutputColumn);
    sprGraphList->SetCellType(tick);
    // The names become file names: shown, never typed over.
    sprGraphList->SetCol(NameColumn);
    sprGraphList->SetLock(true);
    sprGraphList->SetColWidth(OutputColumn, 40);
    sprGraphList->SetColWidth(NameColumn, 260);
    for (int32_t row = 1; row <= int32_t(captions.size()); ++row)
        sprGraphList->SetText(NameColumn, row, captions.at(row - 1));
    sprGraphList->SetReDraw(true);
}

void frmBunchCad::SetAllTicks(bool on)
{
    sprGraphList->SetReDraw(false);
    for (int32_t row = 1; row <= sprGraphList->MaxRows(); ++row)
        sprGraphList->SetText(OutputColumn, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    sprGraphList->SetReDraw(true);
}

bool frmBunchCad::IsTicked(int32_t row) const
{
    // A cell never ticked has no text and reads as no number: not ticked.
    const std::optional<double> value = SpreadLib_::Instance().GetDouble(*sprGraphList, OutputColumn, row);
    return value && *value == 1.0;
}

QString frmBunchCad::GetExtension() const
{
    for (std::size_t i = 0; i < OptionExt.size(); ++i) {
        if (OptionExt[i]->isChecked())
            return QString::fromLatin1(BunchCadExtensions[i]);
    }
    return {};
}

void frmBunchCad::CommandSetFolderClick()
{
    const QString description = QStringLiteral("フォルダを選択してください。");
    const QString folder = FolderBrowserDialog ? FolderBrowserDialog(this, description)
                                               : QFileDialog::getExistingDirectory(this, description);
    if (!folder.isEmpty())
        TextPath->setText(folder);
}

void frmBunchCad::CommandOutputClick()
{
    QString message;
    if (!BunchCadFolderExists(TextPath->text()))
        message = QStringLiteral("書き出し先のフォルダが存在しません。確認してください。");
    int32_t ticked = 0;
    for (int32_t row = 1; row <= sprGraphList->MaxRows(); ++row) {
        if (IsTicked(row))
            ++ticked;
    }
    if (ticked == 0)
        message = QStringLiteral("グラフを1つ以上選択してください。");
    if (!message.isEmpty()) {
        MessageBoxes::Show(this, message, MessageBoxes::Icon::Warning);
        return;
    }
    passedOutput_ = true;
    accept();
}

int32_t frmBunchCad::BunchCad()
{
    QWidget* owner = parentWidget();
    int32_t written = 0;
    for (int32_t row = 1; row <= sprGraphList->MaxRows(); ++row) {
        if (!IsTicked(row))
            continue;
        const QString name = SpreadLib_::Instance().GetString(*sprGraphList, NameColumn, row);
        CDrawInfo* sheet = sheets_ != nullptr ? sheets_->Item(row) : nullptr;
        if (sheet == nullptr)
            continue;
        if (name.isEmpty() || !CDrawInfo::IsValidCaption(name)) {
            MessageBoxes::Show(owner, QStringLiteral("グラフ名「%1」はファイル名に使えません。").arg(name),
                               MessageBoxes::Icon::Warning);
            continue;
        }
        const QString path = TextPath->text() + QLatin1Char('/') + name + GetExtension();

        bool openedHere = false;
        if (!sheet->IsShown) {
            // A body that cannot be read would be written as an empty drawing.
            if (!sheet->ShowView(true, false)) {
                MessageBoxes::Show(owner, sheet->LoadError(), MessageBoxes::Icon::Warning);
                continue;
            }
            openedHere = true;
        }
        const SheetOutputResult result = sheet->SaveAsDXF(path);
        if (openedHere)
            sheet->ShowView(false, false);
        if (result == SheetOutputResult::Done)
            ++written;
    }
    MessageBoxes::Show(owner, QStringLiteral("%1枚のグラフを一括出力しました。").arg(written),
                       MessageBoxes::Icon::Information);
    return written;
}

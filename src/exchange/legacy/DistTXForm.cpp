#include "exchange/legacy/DistTXForm.h"

#include "exchange/InstTextFolderPanel.h"
#include "exchange/legacy/LegacyConversion.h"
#include "files/FileModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString DistNote()
{
    return QStringLiteral("※XRの値は、XNの値に負記号をかけた値で変換されます。");
}

} // namespace

DistTXForm::DistTXForm(QWidget* parent)
    : LegacyConverterFrame(parent, {QStringLiteral("MS-DOS版 Tervix のデータファイル読込"),
                                    QStringLiteral("パイプ式歪計"), QStringLiteral("パイプ式歪計 Files (*.str)"),
                                    QStringLiteral("*.str"), QStringLiteral("区切り文字"),
                                    QStringLiteral("スペース (  )"), QStringLiteral("カンマ ( , )"), DistNote()})
{
    setObjectName(QStringLiteral("DistTXForm"));
    Panel()->FileList()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* frame = new QGroupBox(QStringLiteral("選択ファイル一覧"), this);
    auto* layout = new QVBoxLayout(frame);
    grid_ = MakeFileGrid(frame, false);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    auto* assign = new QPushButton(QStringLiteral("ファイル代入"), frame);
    assign->setObjectName(QStringLiteral("ComSet"));
    auto* undo = new QPushButton(QStringLiteral("代入取消"), frame);
    undo->setObjectName(QStringLiteral("ComClear"));
    buttons->addWidget(assign);
    buttons->addWidget(undo);
    layout->addLayout(buttons);
    Side()->addWidget(frame, 1);
    connect(assign, &QPushButton::clicked, this, [this] { AssignFiles(*grid_, std::max(grid_->ActiveCol(), 1), SelectedFiles()); });
    connect(undo, &QPushButton::clicked, this, [this] { ClearSelectedCells(*grid_); });
}

bool DistTXForm::DistHenkan(const SpreadGrid& grid, const QString& folder, const QString& target, QString& error)
{
    return LegacyConversion::DistHenkan(ColumnTexts(grid, 1), folder, FileModule::TextBlankSeparator, target, error);
}

void DistTXForm::Convert()
{
    QString first;
    grid_->GetText(1, 1, first);
    if (first.trimmed().isEmpty())
        return;
    FileModule::TextBlankSeparator = ChosenSeparator();
    const QString folder = Panel()->Folder();
    ConvertAndRead(QStringLiteral("Dst.tmp"), 0, [&](const QString& target, QString& error) {
        return DistHenkan(*grid_, folder, target, error);
    });
}

DistTXSForm::DistTXSForm(QWidget* parent)
    : LegacyConverterFrame(parent, {QStringLiteral("MS-DOS版 Tervix の書式ファイル読込"),
                                    QStringLiteral("パイプ式歪計"), QStringLiteral("書式 Files (*.stf)"),
                                    QStringLiteral("*.stf"), QStringLiteral("データファイルの区切り文字"),
                                    QStringLiteral("スペース ( )"), QStringLiteral("カンマ (,)"), DistNote()})
{
    setObjectName(QStringLiteral("DistTXSForm"));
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
    grid_ = MakeFileGrid(frame, false);
    layout->addWidget(grid_, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);
    Side()->addWidget(frame, 1);
    connect(Panel(), &InstTextFolderPanel::FileChosen, this, [this](const QString& name) { formatName_->setText(name); });
    connect(grid_, &SpreadGrid::Change, this, [this](int32_t, int32_t) { UpdateConvertButton(); });
    connect(read, &QPushButton::clicked, this, [this] {
        if (formatName_->text().isEmpty())
            return;
        ReadFormatFile(1, FileModule::AddTrailingBackslash(Panel()->Folder()) + formatName_->text());
        UpdateConvertButton();
    });
}

void DistTXSForm::Load()
{
    LegacyConverterFrame::Load();
    formatName_->clear();
}

void DistTXSForm::ReadFormatFile(int32_t column, const QString& path)
{
    std::vector<LegacyConversion::GridText> names;
    QString error;
    if (!LegacyConversion::ReadDistFormatFile(path, names, error)) {
        Warn(error);
        return;
    }
    for (const auto& [row, name] : names)
        grid_->SetText(column, row, name);
}

bool DistTXSForm::ConvertAvailable() const
{
    return grid_ && grid_->DataRowCnt() > 0;
}

void DistTXSForm::Convert()
{
    if (grid_->DataRowCnt() == 0) {
        RememberFolder();
        accept();
        return;
    }
    FileModule::TextBlankSeparator = ChosenSeparator();
    const QString folder = Panel()->Folder();
    ConvertAndRead(QStringLiteral("Dst.tmp"), 0, [&](const QString& target, QString& error) {
        return DistTXForm::DistHenkan(*grid_, folder, target, error);
    });
}

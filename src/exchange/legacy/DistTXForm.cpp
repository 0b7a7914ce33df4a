/*
 * Converts older pipe strain gauge survey files into one temporary text through a static
 * conversion shared by two dialogs. In the first the user names the files in a grid; in the second
 * a format file fills the grid with names. The conversion takes its separator from
 * FileModule::TextBlankSeparator, which must be set beforehand.
 */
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
    // grid_ is null until this call supplies it; the lambda reads the member only when run. An
    // active column below 1 counts as column 1.
    Side()->addWidget(MakeSelectedFilesFrame(false, [this] { return std::max(grid_->ActiveCol(), 1); }, grid_), 1);
}

// Each value line gains its negated XN: with commas, "1,25" becomes "1,25,-25".
bool DistTXForm::DistHenkan(const SpreadGrid& grid, const QString& folder, const QString& target, QString& error)
{
    return LegacyConversion::DistHenkan(ColumnTexts(grid, 1), folder, FileModule::TextBlankSeparator, target, error);
}

void DistTXForm::Convert()
{
    QString first;
    grid_->GetText(1, 1, first);
    // A blank first row means nothing to convert.
    if (first.trimmed().isEmpty())
        return;
    // Must precede the conversion, which reads this shared setting.
    FileModule::TextBlankSeparator = ChosenSeparator();
    const QString folder = Panel()->Folder();
    ConvertAndRead(QStringLiteral("Dst.tmp"), 0, [&](const QString& target, QString& error) {
        return DistHenkan(*grid_, folder, target, error);
    });
}

DistTXSForm::DistTXSForm(QWidget* parent)
    : LegacyFormatFileForm(parent,
                           {QStringLiteral("MS-DOS版 Tervix の書式ファイル読込"), QStringLiteral("パイプ式歪計"),
                            QStringLiteral("書式 Files (*.stf)"), QStringLiteral("*.stf"),
                            QStringLiteral("データファイルの区切り文字"), QStringLiteral("スペース ( )"),
                            QStringLiteral("カンマ (,)"), DistNote()},
                           false, 1, QStringLiteral("Dst.tmp"))
{
    setObjectName(QStringLiteral("DistTXSForm"));
}

void DistTXSForm::ReadFormatFile(int32_t column, const QString& path)
{
    std::vector<LegacyConversion::GridText> names;
    QString error;
    // Names are gathered first, so a failed read leaves the grid untouched. The file's third line
    // gives row 1.
    if (!LegacyConversion::ReadDistFormatFile(path, names, error)) {
        Warn(error);
        return;
    }
    for (const auto& [row, name] : names)
        Grid()->SetText(column, row, name);
}

bool DistTXSForm::Henkan(const QString& folder, const QString& target, QString& error)
{
    return DistTXForm::DistHenkan(*Grid(), folder, target, error);
}

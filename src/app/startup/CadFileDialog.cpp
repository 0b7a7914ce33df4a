#include "app/startup/CadFileDialog.h"

#include "common/forms/WritableSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSplitter>

namespace CadFileDialog {

namespace {

// The folder of the last file written, so that a run of sheets lands together.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

// Each filter as the dialog lists it, then the patterns it shows. The list hides
// the pattern group, so the caption keeps its own punctuation.
QStringList CadNameFilters()
{
    const std::pair<const char*, const char*> filters[] = {
        {"CAD Files (*.tlv, *.dxf, *.sfc, *.p21)", "*.tlv *.dxf *.sfc *.p21"},
        {"TOLVA5 Files (*.tlv)", "*.tlv"},
        {"DXF Files (*.dxf)", "*.dxf"},
        {"SXF Files (*.sfc)", "*.sfc"},
        {"STEP AP202 Files (*.p21)", "*.p21"},
    };
    QStringList list;
    for (const auto& [caption, patterns] : filters)
        list << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(caption), QString::fromLatin1(patterns));
    return list;
}

} // namespace

QString Ask(QWidget* owner, const QString& caption)
{
    WritableSaveDialog dialog(owner, QStringLiteral("CAD File として保存"));
    dialog.setObjectName(QStringLiteral("CadFileDialog"));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.PrepareForSaving(CadNameFilters(), QStringLiteral("tlv"), LastFolder());
    dialog.selectFile(caption);
    // Room for the places' names beside the folder's files.
    dialog.resize(720, 440);
    if (auto* panes = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        panes->setSizes({170, 550});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace CadFileDialog

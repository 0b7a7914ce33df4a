#include "app/startup/CadFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace CadFileDialog {

namespace {

// The folder of the last file written, so that a run of sheets lands together.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString Ask(QWidget* owner, const QString& caption)
{
    QFileDialog dialog(owner, QStringLiteral("CAD File として保存"));
    dialog.setObjectName(QStringLiteral("CadFileDialog"));
    // Our own dialog on every desktop, so that it looks and answers the same.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("CAD Files (*.tlv *.dxf *.sfc *.p21)"), QStringLiteral("TOLVA5 Files (*.tlv)"),
                           QStringLiteral("DXF Files (*.dxf)"), QStringLiteral("SXF Files (*.sfc)"),
                           QStringLiteral("STEP AP202 Files (*.p21)")});
    dialog.setDefaultSuffix(QStringLiteral("tlv"));
    dialog.setDirectory(LastFolder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                               : LastFolder());
    dialog.selectFile(caption);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace CadFileDialog

#include "site/FolderBrowserDialog.h"

#include <QDir>
#include <QFileInfo>

bool FolderBrowserDialog::ShowDialog(QWidget* owner)
{
    if (!SystemDialog)
        return false;
    const QUrl chosen = SystemDialog(owner, description_, showNewFolderButton_);
    // A virtual place (the network, a trash can) has no local path: callers
    // would otherwise take an empty text for the chosen folder.
    if (chosen.isEmpty() || !chosen.isLocalFile())
        return false;
    const QString path = chosen.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    selectedPath_ = QDir::cleanPath(path);
    return true;
}

#pragma once

#include "app/mainframe/PicExplorer.h"

#include <QStringList>
#include <QTreeWidgetItem>

// Each folder's caption and its leaves, in the order the site tree shows them:
// "caption:leaf,leaf".
inline QStringList SiteTreeRows(PicExplorer& tree)
{
    QStringList rows;
    const QTreeWidgetItem* root = tree.Node(1);
    for (int f = 0; f < root->childCount(); ++f) {
        const QTreeWidgetItem* folder = root->child(f);
        QStringList leaves;
        for (int l = 0; l < folder->childCount(); ++l)
            leaves << folder->child(l)->text(0);
        rows << folder->text(0) + QLatin1Char(':') + leaves.join(u',');
    }
    return rows;
}

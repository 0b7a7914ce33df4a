/*
 * Stateless helpers for rounding, date text, the program folder and emptying a folder; none of
 * them calls another.
 */
#include "mapviewer/controls/KitUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

double RoundTo4Decimals(double x)
{
    if (x == 0)
        return 0;
    if (x > 0) {
        double y = x * 1e4 + 0.5;
        if (y - std::floor(y) > 0.999999999)
            y += 5e-10;
        return std::floor(y) / 1e4;
    }
    // Below half a step the sum further down would still be positive and abs would lose the sign:
    // -0.00002 gives 0.3, and floor(-0.3) would make it -0.0001.
    if (std::abs(x) < 0.5e-4)
        return 0;
    // -1.23455 gives 12345 here; an error leaving 12345.0000000001 would floor to -12346, so the
    // step back keeps -12345.
    double d = std::abs(x * 1e4 + 0.5);
    if (d - std::floor(d) < 1e-9)
        d -= 5e-10;
    return std::floor(-d) / 1e4;
}

QString FormatJapaneseDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1年 %2月 %3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString GetModuleFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
}

void DeleteFolderContents(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isDir is also true for a link to a folder.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

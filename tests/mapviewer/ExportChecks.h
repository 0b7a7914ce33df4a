#pragma once

// The export dialogs' grids clicked as a user clicks them, and the exports'
// files as readers we did not write see them: ezdxf for DXF, ogrinfo for
// shapefiles.

#include "mapviewer/controls/CSpread7U.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

inline QString GridText(CSpread7U& grid, int col, int row)
{
    QString text;
    grid.SpreadGrid::GetText(col, row, text);
    return text;
}

// The check cell of `row` (from 1) clicked as a user does.
inline void ClickTick(CSpread7U& grid, int row)
{
    auto* view = grid.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// ezdxf's view of a DXF file: audit errors, the layers in the table that hold
// no entity, the texts.
inline QString EzdxfReport(const QString& path)
{
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
used = {e.dxf.layer for e in doc.modelspace()}
standard = {'0', 'Defpoints'}
empty = sorted(l.dxf.name for l in doc.layers if l.dxf.name not in used and l.dxf.name not in standard)
print('errors', len(auditor.errors))
print('empty', ' '.join(empty))
for e in doc.modelspace().query('TEXT'):
    print('text', e.dxf.layer, e.dxf.text)
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("ezdxf failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// What ogrinfo prints for the arguments; empty when it fails.
inline QString Ogrinfo(const QStringList& arguments)
{
    QProcess ogrinfo;
    ogrinfo.start(QStringLiteral("ogrinfo"), arguments);
    if (!ogrinfo.waitForStarted() || !ogrinfo.waitForFinished(60000) || ogrinfo.exitCode() != 0)
        return {};
    return QString::fromUtf8(ogrinfo.readAllStandardOutput());
}

#pragma once

// The records of the direction figures and diagrams written and read back,
// and every setting they share put away from its default.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/polar/CPolarFigure.h"

#include <gtest/gtest.h>

namespace PolarFigureRecords {

inline QByteArray Saved(const CFigure& figure, const QString& version, int16_t mode = 0)
{
    BinaryWriter writer;
    figure.FileSave(writer, mode, version);
    return writer.TakeData();
}

// Reads the record and expects every byte of it to be taken.
inline void Load(CFigure& figure, const QByteArray& bytes, const QString& version, int16_t mode = 0)
{
    BinaryReader reader(bytes);
    figure.FileLoad(reader, mode, 2, version);
    EXPECT_TRUE(reader.AtEnd()) << reader.Remaining() << " bytes left at " << version.toStdString();
}

// Every shared setting away from its default, the period from `day0`.
inline void Fill(CPolarFigure& f, double day0)
{
    f.SetLeft(3.0);
    f.SetBottom(4.0);
    f.SetWidth(300.0);
    f.SetHeight(150.0);
    f.SetColor(2);
    f.SetThick(3);
    f.SetStyle(1);
    f.SetWriteWaku(2, false);
    f.fileName = QStringLiteral("P-1");
    f.KoName = QStringLiteral("孔1");
    f.KoFont.Size = 4.0;
    f.Title = QStringLiteral("方向");
    f.TiFont.Color = 5;
    f.DateStart = day0;
    f.DateEnd = day0 + 9.0;
    f.DrawArrow = true;
    f.DataMax = 12.0;
    f.MePitch = 2.0;
    f.MeFont.Size = 2.5;
    f.LStyle = 1;
    f.LThick = 3;
    f.lColor = 4;
    f.LMark = 6;
    f.LSize = 1.5;
    f.LStyleW = 2;
    f.LThickW = 5;
    f.LColorW = 7;
    f.IsFigureDateLatest = true;
    f.SetAxisLargeText(0, QStringLiteral("北"));
    f.SetAxisSmallText(3, QStringLiteral("1"));
    f.LstDateUndraw.Add(day0 + 2.0);
    f.DrawFigFromDateStd = 5;
}

} // namespace PolarFigureRecords

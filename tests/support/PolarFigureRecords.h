#pragma once

// The records of the direction figures and diagrams written and read back,
// every setting they share put away from its default, and the records whose
// name, title or ring values have no usable size.

#include "ChartRecordingView.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/polar/CPolarFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// Ring-value sizes that are no positive number: the one a damaged diagram
// held, a small negative one, none, no number and endless ones.
inline constexpr double UnusableValueSizes[] = {-5.5e303,
                                                -3.0,
                                                0.0,
                                                std::numeric_limits<double>::quiet_NaN(),
                                                std::numeric_limits<double>::infinity(),
                                                -std::numeric_limits<double>::infinity()};

// The radii of the circles a pass drew, in paper mm.
inline std::vector<double> DrawnRadii(ChartRecordingView& v, CFigure& figure)
{
    v.surface.Clear();
    figure.Draw(v.view, v.graph, 1.0);
    std::vector<double> radii;
    for (const SurfaceCall& c : v.surface.Calls()) {
        if (c.name == QLatin1String("Ellipse"))
            radii.push_back(std::abs(c.args[2] - c.args[0]) / 20.0);
    }
    return radii;
}

// The texts whose sizes lay the figure out: the name and the title set its
// margins, the ring values where its rings stop.
struct TextFont {
    const char* what;
    CFontParam CPolarFigure::*font;
};
inline constexpr TextFont LayingOutFonts[] = {
    {"name", &CPolarFigure::KoFont}, {"title", &CPolarFigure::TiFont}, {"ring values", &CPolarFigure::MeFont}};

// The figure's own record with each of its laying-out texts at each unusable
// size is refused and leaves the figure, and the rings it draws, as they were.
// A copy given such a size draws no ring beyond the axes its box allows
// (`half` mm long with the usual margins, half the box's shorter side at
// most) nor more rings than its scale holds.
inline void ExpectUnusableTextSizesRefused(ChartRecordingView& v, CPolarFigure& figure, double half)
{
    const QString version = QStringLiteral("7.03.000");
    const std::vector<double> usual = DrawnRadii(v, figure);
    ASSERT_FALSE(usual.empty()) << "the usual size draws rings";
    const QByteArray kept = Saved(figure, version);
    for (const TextFont& text : LayingOutFonts)
        for (const double size : UnusableValueSizes) {
            SCOPED_TRACE(testing::Message() << text.what << " of size " << size);
            std::unique_ptr<CFigure> copy = figure.Copy();
            auto& damaged = static_cast<CPolarFigure&>(*copy);
            (damaged.*text.font).Size = size;
            BinaryReader reader(Saved(damaged, version));
            EXPECT_THROW(figure.FileLoad(reader, 0, 2, version), DataFileError);
            EXPECT_EQ(Saved(figure, version), kept);
            EXPECT_EQ(DrawnRadii(v, figure), usual);

            const std::vector<double> rings = DrawnRadii(v, damaged);
            EXPECT_LE(rings.size(), size_t(std::ceil(damaged.DataMax / damaged.MePitch)));
            const double room = text.font == &CPolarFigure::MeFont
                                    ? half
                                    : std::min(damaged.Width(), damaged.Height()) / 2.0;
            if (!rings.empty()) {
                EXPECT_LE(*std::max_element(rings.begin(), rings.end()), room + 0.1);
            }
        }
}

} // namespace PolarFigureRecords

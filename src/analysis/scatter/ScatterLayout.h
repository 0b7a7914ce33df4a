#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

// Where the parts of a scatter diagram stand on paper, as functions of
// numbers (millimetres, y up): the plot area inside the figure's box, the
// mapping of scale values onto it, and the places of the heading texts.
namespace ScatterLayout {

// The whole millimetre nearest to v, a half to the even neighbour (46.5 gives
// 46, 59.5 gives 60): every layout of the scatter figures rounds so.
inline double WholeMm(double v)
{
    return std::nearbyint(v);
}

// A rectangle of paper millimetres.
struct PlotArea {
    double Left = 0.0;
    double Bottom = 0.0;
    double Width = 0.0;
    double Height = 0.0;
};

// What the plot area is laid out from.
struct FrameInput {
    double Left = 0.0, Bottom = 0.0, Width = 0.0, Height = 0.0; // the figure's box
    double HeadSize = 0.0;        // hs, the title's height
    double NumberSize = 0.0;      // ms, the scale numbers' height
    double YTitleSize = 0.0;      // yts, the Y title's height
    qsizetype YTitleChars = 0;    // characters of the Y title
    bool YTitleAcross = true;     // the Y title font's Direction is 1
    qsizetype YMinimumChars = 0;  // characters of the Y minimum's scale number
    bool Square = false;          // both axes of one length
};

// The band widths the layout keeps left of the plot area: the Y title's and
// the Y numbers'.
struct Bands {
    double YTitle = 0.0;   // ytw
    double YNumbers = 0.0; // ylw
};
Bands LeftBands(const FrameInput& in);

// The plot area: the box less the Y title and number bands on the left, the
// heading above and the number band below, each rounded to whole millimetres
// (a half to even); with Square the shorter side both ways, centred on the
// figure when that leaves the bands room, else in the space beside them.
PlotArea PlotAreaOf(const FrameInput& in);

// The period-split figure's plot area: the scatter diagram's, laid out in the
// box less five title heights on the right, where the names of the yearly and
// monthly lines stand.
PlotArea SpanPlotAreaOf(const FrameInput& in);

// Paper x (or y) of a scale value on an axis from `min` at `start` to `max`
// at start + length. False, and nothing placed, for a scale range that is not
// positive.
bool PaperOf(double value, double min, double max, double start, double length, double& paper);

// Whether a paper point lies inside the plot area or on its border, within
// Eps millimetres.
bool InPlotArea(const PlotArea& area, double x, double y);

// The heading block: title centred right of a 5 mm margin below the top,
// its underline, and the two instrument lines starting after the underline.
struct Heading {
    double TitleX = 0.0, TitleY = 0.0;
    double UnderlineStart = 0.0, UnderlineEnd = 0.0, UnderlineY = 0.0;
    double LinesStart = 0.0; // left end of the instrument lines
    double FirstLineY = 0.0, SecondLineY = 0.0;
};
Heading HeadingOf(double left, double top, double headSize, qsizetype titleChars);
// The centre x of an instrument line of `chars` characters starting at `start`.
inline double InstrumentLineCentre(double start, double headSize, qsizetype chars)
{
    return start + double(chars) * headSize / 2.0;
}

// A point on paper, in millimetres.
struct PaperPoint {
    double X = 0.0;
    double Y = 0.0;
};

// Where the name of a fitted line from `left` (on the plot's left edge) to
// `right` (on its right edge) is anchored: the line's crossing with the top
// edge when its right end is above it; its crossing with `lowest` (the
// lowest place a name may take) when its right end is below that; else the
// right end. A level line wholly above the top or below `lowest` crosses
// neither and gets no anchor: no part of it is in the plot, so its name
// would name nothing.
std::optional<PaperPoint> LineLabelAnchor(PaperPoint left, PaperPoint right, double top, double lowest);

} // namespace ScatterLayout

#include "print/LabelFit.h"

#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace LabelFit {

namespace {

// What a caption keeps clear of a rule's ink: half a point.
constexpr double Clearance = 10;

// Half the ink of a rule as PrintLayoutForm draws it, five twips a weight.
double HalfInk(const LayoutLine& line)
{
    return line.BorderWidth * 5 / 2.0;
}

// The room inside the rules, clear of their ink.
struct Room {
    double left, right, top, bottom;
};

Room RoomOf(const Rules& rules)
{
    return {rules.left.X1 + HalfInk(rules.left) + Clearance, rules.right.X1 - HalfInk(rules.right) - Clearance,
            rules.top.Y1 + HalfInk(rules.top) + Clearance, rules.bottom.Y1 - HalfInk(rules.bottom) - Clearance};
}

class Layout {
public:
    Layout(const LayoutLabel& designed, const Rules& rules, Across across)
        : designed_(designed), rules_(rules), room_(RoomOf(rules)), across_(across)
    {
    }

    double Width(const QString& text, double size) const
    {
        return PrintDocument::MeasureWidth(designed_.FontName, size, designed_.FontBold, designed_.FontItalic, text);
    }
    double Height(double size) const
    {
        return PrintDocument::MeasureHeight(designed_.FontName, size, designed_.FontBold, designed_.FontItalic);
    }
    double RoomHeight() const { return room_.bottom - room_.top; }
    double Middle() const { return (room_.top + room_.bottom) / 2; }

    // The line of `text` at `size` and `top`, where the label places it
    // across, and whether it stays clear of the side rules.
    std::pair<Line, bool> Placed(const QString& text, double size, double top) const
    {
        const double width = Width(text, size);
        Line line{text, size, designed_.Left, int32_t(std::nearbyint(top)), int32_t(std::nearbyint(width))};
        if (across_ == Across::Centred)
            line.left = PrintModule::CenteredLeft(rules_.left.X1, rules_.right.X1, line.width, size);
        return {line, line.left >= room_.left && line.left + width <= room_.right};
    }

private:
    const LayoutLabel& designed_;
    const Rules& rules_;
    Room room_;
    Across across_;
};

// A half-width letter, digit or sign: a run of them is one word or number
// ("No.12", "B-1"), to be broken only after a hyphen.
bool InWord(QChar c)
{
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

bool BreaksWord(const QString& caption, qsizetype at)
{
    return InWord(caption[at - 1]) && InWord(caption[at]) && caption[at - 1] != u'-';
}

// Where `caption` breaks into two lines whose longer is the shortest at
// `size`: among all breaks, or only among those that keep words whole.
// -1 where there is none.
int BestBreak(const Layout& layout, const QString& caption, double size, bool keepWords)
{
    int best = -1;
    double shortest = std::numeric_limits<double>::infinity();
    for (qsizetype at = 1; at < caption.size(); ++at) {
        if (caption[at].isLowSurrogate() || (keepWords && BreaksWord(caption, at)))
            continue;
        const QString first = caption.left(at).trimmed(), second = caption.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        // Of breaks as good, the last: the first line the longer.
        const double longer = std::max(layout.Width(first, size), layout.Width(second, size));
        if (longer <= shortest) {
            shortest = longer;
            best = int(at);
        }
    }
    return best;
}

// The two lines of `caption` broken at `at`, at `size`, one under the other
// in the middle of the room, and whether they fit inside it.
std::pair<std::vector<Line>, bool> TwoLines(const Layout& layout, const QString& caption, int at, double size)
{
    const double height = layout.Height(size);
    bool inside = 2 * height <= layout.RoomHeight();
    std::vector<Line> lines;
    const QString parts[] = {caption.left(at).trimmed(), caption.mid(at).trimmed()};
    for (int i = 0; i < 2; ++i) {
        auto [line, clear] = layout.Placed(parts[i], size, layout.Middle() - height + i * height);
        inside = inside && clear;
        lines.push_back(std::move(line));
    }
    return {std::move(lines), inside};
}

} // namespace

std::vector<Line> Fit(const LayoutLabel& designed, const QString& caption, const Rules& rules, Across across)
{
    const Layout layout(designed, rules, across);
    if (auto [line, clear] = layout.Placed(caption, designed.FontSize, designed.Top); clear)
        return {std::move(line)};
    const double smallest = std::ceil(designed.FontSize / 2);
    const auto oneLine = [&](double size) { return layout.Placed(caption, size, layout.Middle() - layout.Height(size) / 2); };
    // The breaks scale with the type, so they are found once.
    const int keepingWords = BestBreak(layout, caption, designed.FontSize, true);
    const int anywhere = BestBreak(layout, caption, designed.FontSize, false);
    // The label's size, then whole points below it.
    for (double size = designed.FontSize; size >= smallest; size = std::ceil(size) - 1) {
        if (size < designed.FontSize && layout.Height(size) <= layout.RoomHeight())
            if (auto [line, clear] = oneLine(size); clear)
                return {std::move(line)};
        for (const int at : {keepingWords, anywhere})
            if (at >= 0)
                if (auto [lines, inside] = TwoLines(layout, caption, at, size); inside)
                    return std::move(lines);
    }
    if (anywhere < 0)
        return {oneLine(smallest).first};
    return TwoLines(layout, caption, anywhere, smallest).first;
}

void Apply(const std::vector<Line>& lines, const LayoutLabel& designed, LayoutLabel& first, LayoutLabel& second)
{
    const auto set = [](LayoutLabel& label, const Line& line) {
        label.Caption = line.caption;
        label.FontSize = line.fontSize;
        label.Left = line.left;
        label.Top = line.top;
        label.Width = line.width;
        label.AutoSize = true;
    };
    set(first, lines.at(0));
    if (lines.size() > 1) {
        set(second, lines[1]);
        return;
    }
    second.Caption.clear();
    second.FontSize = designed.FontSize;
    second.Left = designed.Left;
    second.Top = designed.Top;
}

} // namespace LabelFit

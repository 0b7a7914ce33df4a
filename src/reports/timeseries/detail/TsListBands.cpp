/*
 * Builds the lines and labels shared by the head and closing bands of a data list, in fixed
 * coordinates. Head draws the frame and rules first, then the title and page label, then the
 * caption rows through AddRow. The form comes back by value, so a caller can add further rows and
 * the verticals of AddColumnRules to it.
 */
#include "reports/timeseries/detail/TsListBands.h"

namespace TsListBands {

using namespace TsSheetFrame;

LayoutForm Head(const QString& name, int32_t bottom, std::initializer_list<int32_t> rules)
{
    LayoutForm f(name);
    f.AddLine(Rule(Indexed("Line4", 1), 300, 420, 9720, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, bottom, 9720, bottom, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 420, 300, bottom, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 420, 9720, bottom, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1560, 420, 1560, bottom));
    int i = 0;
    // The rules are numbered in the order given: the first y gets index 0, the next 1.
    for (const int32_t y : rules)
        f.AddLine(Rule(Indexed("Line2", i++), 300, y, 9720, y));
    // These two verticals cross only the 計器名 row and box in the elevation caption, whose
    // characters start at 6660 to 7560.
    f.AddLine(Rule(Indexed("Line3", 6), 6570, 1320, 6570, 1620));
    f.AddLine(Rule(Indexed("Line3", 7), 7830, 1320, 7830, 1620));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QString(), 3120, 0, 15.75, 3975, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3120, 300, 7095, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    AddRow(f, QStringLiteral("現場名"), {360, 810, 1260}, 465, QStringLiteral("strGenba"), 7395);
    AddRow(f, QStringLiteral("測線名"), {360, 810, 1260}, 765, QStringLiteral("strSokusen"), 7515);
    AddRow(f, QStringLiteral("ブロック名"), {360, 585, 810, 1035, 1260}, 1065, QStringLiteral("strBlock"), 7515);
    AddRow(f, QStringLiteral("計器名"), {360, 810, 1260}, 1365, QStringLiteral("strKouban"), 4900);
    AddCaptionChars(f, QStringLiteral("計器標高"), {6660, 6960, 7260, 7560}, 1365);
    f.AddLabel(Text(QStringLiteral("strHyoukou"), QString(), 7920, 1365, 11.25, 1365));
    f.AddLabel(Text(QString(), QStringLiteral("m"), 9450, 1380));
    return f;
}

void AddRow(LayoutForm& f, const QString& caption, std::initializer_list<int32_t> xs, int32_t top, const QString& label,
            int32_t width)
{
    AddCaptionChars(f, caption, xs, top);
    f.AddLabel(Text(label, QString(), 1620, top, 11.25, width));
}

void AddColumnRules(LayoutForm& f, std::initializer_list<std::pair<const char*, int32_t>> lines, int32_t y1,
                    int32_t y2)
{
    for (const auto& [name, x] : lines) {
        const QString n = QLatin1String(name);
        // The name alone decides the width, so renaming a line can change its weight.
        const int16_t width = n.startsWith(u"Line5") ? 3 : (n == u"Line6(0)" || n == u"Line6(7)") ? 2 : 1;
        f.AddLine(Rule(n, x, y1, x, y2, width));
    }
}

LayoutForm End(const QString& name)
{
    LayoutForm f(name);
    // Drawn at y 0 of its own band over the same 300 to 9720 span as the head frame.
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    return f;
}

} // namespace TsListBands

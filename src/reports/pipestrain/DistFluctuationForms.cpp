/*
 * Builds three bands of a printed list as sets of named labels and lines at fixed twip positions:
 * a page header, a column header and one depth row. The constructors create the fixed captions
 * with their text and the value labels empty, so a value label is reached later by its name, as
 * the setters here do. ColumnLines draws the vertical lines of both the column header and the
 * depth row, which keeps their columns aligned. The setters change the stored labels and lines in
 * place, so they act on a band that is already built. The constructors finish by adding an EndLine
 * marker at the band's own height.
 */
#include "reports/pipestrain/DistFluctuationForms.h"

#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/timeseries/TsSheetFrame.h"

namespace {

using DepthSheetFrame::Marker;
using TsSheetFrame::Indexed;
using TsSheetFrame::Rule;

// The size comes last, after the tag, so a label in another font size has to spell out width,
// height and tag first, as the 15.75 point title and the 9 point remarks do. Width and height stay
// 0 for captions placed by their left top corner alone.
LayoutLabel Label(const QString& name, const QString& caption, int32_t left, int32_t top, int32_t width = 0,
                  int32_t height = 0, const QString& tag = {}, double size = 11.25)
{
    return {.Name = name, .Caption = caption, .Tag = tag, .FontName = QStringLiteral("ＭＳ 明朝"), .FontSize = size,
            .Left = left, .Top = top, .Width = width, .Height = height};
}

// Shared right edge: horizontal rules end here and the right side line stands here, so changing it
// moves both together. The labels have their own fixed positions and do not follow.
constexpr int32_t Right = 9440;
// The column dividers of the six dates and the remarks.
constexpr int32_t Dividers[] = {1920, 2970, 4020, 5070, 6120, 7170};

// Depth divider, date and remark dividers and the frame's sides, y0 to y1.
void ColumnLines(LayoutForm& f, int32_t y0, int32_t y1)
{
    f.AddLine(Rule(QStringLiteral("Line5(3)"), 0, y0, 0, y1, 3));
    f.AddLine(Rule(QStringLiteral("Line5(4)"), Right, y0, Right, y1, 3));
    f.AddLine(Rule(QStringLiteral("Line6(0)"), 870, y0, 870, y1, 2));
    // Element numbers follow the names, not the order from left to right: the divider at 1920 is
    // Line6(2) and the one at 2970 is Line6(1). The list must stay as long as Dividers, because
    // both are read with the same k.
    const int elements[] = {2, 1, 3, 4, 5, 6};
    for (size_t k = 0; k < std::size(Dividers); ++k)
        f.AddLine(Rule(Indexed("Line6", elements[k]), Dividers[k], y0, Dividers[k], y1));
}

} // namespace

PDistFluctuationHeaderForm::PDistFluctuationHeaderForm() : form_(QStringLiteral("PDistFluctuationHeaderForm"))
{
    LayoutLabel title =
        Label(QStringLiteral("Label1"), DistRptModule::FluctuationListTitle, 3240, 0, 3105, 315, {}, 15.75);
    title.FontBold = true;
    title.Heading = true;
    form_.AddLabel(title);
    form_.AddLine(Rule(QStringLiteral("Line1"), 3300, 300, 6180, 300));
    form_.AddLabel(Label(QStringLiteral("strPage"), QString(), 8550, 0, 915, 255, QStringLiteral("r")));
    form_.AddLine(Rule(QStringLiteral("Line4(1)"), 0, 480, Right, 480, 3));
    form_.AddLine(Rule(QStringLiteral("Line4(0)"), 0, 1380, Right, 1380, 3));
    form_.AddLine(Rule(QStringLiteral("Line5(0)"), 0, 480, 0, 1380, 3));
    form_.AddLine(Rule(QStringLiteral("Line3(1)"), Right, 480, Right, 1380, 3));
    form_.AddLine(Rule(QStringLiteral("Line3(0)"), 1380, 480, 1380, 1380));
    form_.AddLine(Rule(QStringLiteral("Line2(0)"), 0, 780, Right, 780));
    form_.AddLine(Rule(QStringLiteral("Line2(1)"), 0, 1080, Right, 1080));
    // One entry per caption, set letter by letter so that captions of three and five letters fill
    // the same width from 120 to 1080. The letters pair with element numbers in order, for example
    // the second letter of the block caption is Label4(8) at 360.
    const struct {
        const char16_t* letters;
        std::initializer_list<int> elements;
        std::initializer_list<int32_t> lefts;
        int32_t top;
        const char* field;
        int32_t width;
    } rows[] = {
        {u"現場名", {11, 1, 2}, {120, 600, 1080}, 540, "strGenba", 7905},
        {u"測線名", {3, 5, 4}, {120, 600, 1080}, 825, "strSokusen", 7905},
        {u"ブロック名", {6, 8, 7, 10, 9}, {120, 360, 600, 840, 1080}, 1125, "strBlock", 7935},
    };
    // The element and left iterators advance with the letters and are not checked against their
    // ends, so both lists need at least as many entries as the caption has letters.
    for (const auto& row : rows) {
        const QString letters = QString::fromUtf16(row.letters);
        auto element = row.elements.begin();
        auto left = row.lefts.begin();
        for (qsizetype i = 0; i < letters.size(); ++i, ++element, ++left)
            form_.AddLabel(Label(Indexed("Label4", *element), letters.mid(i, 1), *left, row.top));
        form_.AddLabel(Label(QLatin1String(row.field), QString(), 1440, row.top, row.width, 225));
    }
    form_.AddLine(Marker(QStringLiteral("EndLine"), 0, EndLineY()));
}

PDistFluctuationTopForm::PDistFluctuationTopForm() : form_(QStringLiteral("PDistFluctuationTopForm"))
{
    const auto add = [&](const char* name, const QString& caption, int32_t left, int32_t top, int32_t width = 0,
                         int32_t height = 0, const QString& tag = {}) {
        form_.AddLabel(Label(QLatin1String(name), caption, left, top, width, height, tag));
    };
    add("strKoubanChr", QStringLiteral("孔 番 号:"), 60, 0);
    add("strKouban", QString(), 1140, 0, 2115, 255);
    add("Label2(0)", QStringLiteral("孔口標高:"), 4380, 0);
    add("strHyoukou", QString(), 5520, 0, 2355, 225);
    add("strPage", QString(), 8550, 0, 915, 255, QStringLiteral("r"));
    add("strKijunBiChr", QStringLiteral("基 準 日:"), 60, 270);
    add("strKijunBi", QString(), 1140, 270, 2115, 225);
    add("Label2(1)", QStringLiteral("削孔深度:"), 4380, 270);
    add("strKouteiSindo", QString(), 5520, 270, 1005, 225);
    add("Label14(0)", QStringLiteral("(m)"), 6600, 270, 450, 225, QStringLiteral("c"));
    add("Label1", QStringLiteral("観測期間:"), 60, 540);
    add("strKikan", QString(), 1140, 540, 2115, 225);
    add("strDirection", QString(), 7560, 540, 1875, 255, QStringLiteral("r"));
    form_.AddLine(Rule(QStringLiteral("Line4(2)"), 0, 840, Right, 840, 3));
    form_.AddLine(Rule(QStringLiteral("Line4(0)"), 0, 1380, Right, 1380, 3));
    ColumnLines(form_, 840, 1380);
    add("Label10(0)", QStringLiteral("深度"), 75, 900, 720, 225, QStringLiteral("c"));
    add("Label14(3)", QStringLiteral("(m)"), 90, 1140, 720, 225, QStringLiteral("c"));
    // The labels repeat at the 1050 pitch of the dividers, 60 right of the line before them: k = 0
    // spans 930 to 1875 inside the column 870 to 1920, and k = 5 spans 6180 to 7125 inside 6120 to
    // 7170.
    for (int k = 0; k < 6; ++k) {
        form_.AddLabel(Label(Indexed("strDate", k), QString(), 930 + 1050 * k, 900, 945, 195));
        form_.AddLabel(Label(Indexed("strTime", k), QString(), 930 + 1050 * k, 1140, 945, 195, QStringLiteral("c")));
    }
    add("Label2(2)", QStringLiteral("備考"), 7230, 1010, 2145, 255, QStringLiteral("c"));
    form_.AddLine(Marker(QStringLiteral("EndLine"), 0, EndLineY()));
}

void PDistFluctuationTopForm::SetDateTimeType(int32_t type)
{
    // The constructor places the labels for date over time, so the layout for type 0 takes effect
    // only through this call. Calling it again with another type moves the dates back, since both
    // positions are absolute.
    dateTimeType_ = type;
    for (int k = 0; k < 6; ++k) {
        form_.Label(Indexed("strDate", k)).Top = type != 0 ? 900 : 1010;
        form_.Label(Indexed("strTime", k)).Enabled = type != 0;
    }
}

void PDistFluctuationTopForm::SetGuageDirection(int32_t direction)
{
    // The caption changes for 1, 2 and 3 alone; after 2, a call with 0 stores 0 and leaves the X
    // caption standing.
    direction_ = direction;
    LayoutLabel& caption = form_.Label(QStringLiteral("strDirection"));
    if (direction == 1)
        caption.Caption.clear();
    else if (direction == 2)
        caption.Caption = QStringLiteral("X方向");
    else if (direction == 3)
        caption.Caption = QStringLiteral("Y方向");
}

PDistFluctuationRowForm::PDistFluctuationRowForm() : form_(QStringLiteral("PDistFluctuationRowForm"))
{
    // A new row starts as a middle row: top line hidden, bottom line thin. The column lines span
    // the full height of 240, so rows stacked at that pitch show unbroken dividers.
    LayoutLine top = Rule(QStringLiteral("TopLine"), 0, 0, Right, 0, 3);
    top.Visible = false;
    form_.AddLine(top);
    form_.AddLine(Rule(QStringLiteral("BottomLine"), 0, 240, Right, 240, 1));
    ColumnLines(form_, 0, 240);
    form_.AddLabel(Label(QStringLiteral("strDepth"), QString(), 60, 10, 720, 225, QStringLiteral("r")));
    // Value k sits 180 right of its column's left line and is 720 wide: k = 0 covers 1050 to 1770
    // in the column 870 to 1920.
    for (int k = 0; k < 6; ++k)
        form_.AddLabel(Label(Indexed("strValue", k), QString(), 1050 + 1050 * k, 10, 720, 195, QStringLiteral("r")));
    form_.AddLabel(Label(QStringLiteral("strBikou"), QString(), 7230, 29, 2220, 195, {}, 9));
    form_.AddLine(Marker(QStringLiteral("EndLine"), 0, EndLineY()));
}

bool PDistFluctuationRowForm::isTopRow()
{
    return form_.Line(QStringLiteral("TopLine")).Visible;
}

void PDistFluctuationRowForm::SetIsTopRow(bool top)
{
    form_.Line(QStringLiteral("TopLine")).Visible = top;
}

bool PDistFluctuationRowForm::isBottomRow()
{
    // The line's width is the only record of this state, so the 3 here must match the one
    // SetIsBottomRow writes and differ from the constructor's 1.
    return form_.Line(QStringLiteral("BottomLine")).BorderWidth == 3;
}

void PDistFluctuationRowForm::SetIsBottomRow(bool bottom)
{
    form_.Line(QStringLiteral("BottomLine")).BorderWidth = bottom ? 3 : 1;
}

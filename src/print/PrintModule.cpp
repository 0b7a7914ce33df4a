/*
 * Builds calculation sheets by title and renders their layout forms onto a PrintDocument.
 * PrintSheetByTitle sets paper, orientation and origin for the title, then runs the builder
 * registered under it between StartDoc and EndDoc. Builders draw their bands through
 * PrintLayoutForm, which reads the scales and PrintItemName from the shared print state, so that
 * state has to be set before a builder runs. The remaining functions fill or empty the shared
 * headers, place labels, compose names and tick date rows.
 */
#include "print/PrintModule.h"

#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintJobName.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PrintModule {

namespace {

// The registry is a function-local static, built on the first call, so a builder can register from
// another source file's static initialiser before anything here has been initialised.
QHash<QString, PageBuilder>& Builders()
{
    static QHash<QString, PageBuilder> builders;
    return builders;
}

// The Windows pen style of a line's border style.
int32_t PenStyleOfBorder(int16_t borderStyle)
{
    switch (borderStyle) {
    case 0: return 5; // transparent: the null pen
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 6;
    default: return 0;
    }
}

// Whole points, ties to even, at least 1.
double PrintedFontSize(double size)
{
    const double points = std::nearbyint(size * PrintFontScale);
    return std::max(points, 1.0);
}

// The font settings last sent to the document, so that a run of labels in one font sends them
// once. It holds only while nothing else changes the document's font; PrintLayoutForm makes a new
// one for each form.
struct FontCache {
    QString name;
    double size;
    bool bold, italic;
    uint32_t colour;
};

void ApplyLabelFont(PrintDocument& control, FontCache& cache, const LayoutLabel& label)
{
    const double size = PrintedFontSize(label.FontSize);
    if (label.FontName != cache.name) {
        cache.name = label.FontName;
        control.SetFontName(label.FontName);
    }
    if (size != cache.size) {
        cache.size = size;
        control.SetFontSize(size);
    }
    if (label.FontBold != cache.bold) {
        cache.bold = label.FontBold;
        control.SetFontBold(label.FontBold);
    }
    if (label.FontItalic != cache.italic) {
        cache.italic = label.FontItalic;
        control.SetFontItalic(label.FontItalic);
    }
    if (label.ForeColor != cache.colour) {
        cache.colour = label.ForeColor;
        control.SetTextColor(label.ForeColor);
    }
}

// The label's font has to be set on the document beforehand, since TextWidth measures in the
// current font.
void DrawLabel(PrintDocument& control, const LayoutLabel& label, double x, double y)
{
    const double sx = PrintScaleX, sy = PrintScaleY;
    // Tag "e" spreads the caption over the label's width: three characters measuring 400 together
    // in a width of 1000 leave gaps of (1000 - 400) / 2 = 300. A caption wider than the label
    // gives a negative gap, and the characters close up.
    if (label.Tag == u"e") {
        const QString& s = label.Caption;
        if (s.isEmpty())
            return;
        // One character has no gap to spread; it stands at the left.
        const double gap = s.size() > 1 ? (label.Width * sx - control.TextWidth(s)) / (s.size() - 1) : 0;
        double cx = label.Left * sx + x;
        for (const QChar c : s) {
            control.SetCurrentX(cx);
            control.SetCurrentY(label.Top * sy + y);
            control.Text(QString(c));
            cx += control.TextWidth(QString(c)) + gap;
        }
        return;
    }
    // In a width of 1000 a text of 400 moves 300 right for "c" and 600 for "r"; other tags leave
    // it at the left edge. A text wider than the label makes the shift negative.
    const double w = std::nearbyint(control.TextWidth(label.Caption));
    double cx = x + label.Left * sx;
    if (label.Tag == u"c")
        cx += (label.Width * sx - w) / 2;
    else if (label.Tag == u"r")
        cx += label.Width * sx - w;
    control.SetCurrentX(cx);
    control.SetCurrentY(y + label.Top * sy);
    control.Text(label.Enabled ? label.Caption : QString());
}

// Overwrites the label's Width with its caption's measured width at the layout font size, before
// any print scaling, so caption and font have to be final when this is called.
void AutoSize(LayoutLabel& label)
{
    label.AutoSize = true;
    label.Width = static_cast<int32_t>(std::nearbyint(PrintDocument::MeasureWidth(
        label.FontName, label.FontSize, label.FontBold, label.FontItalic, label.Caption)));
}

void ClearDates(PrintHeader& header)
{
    header.Dates.clear();
    header.Dates.shrink_to_fit();
}

void ClearDates(WeatherPrintSettings& settings)
{
    settings.DateList.clear();
    settings.DateList.shrink_to_fit();
}

// The heading a label gives the job's name: none unless it is the sheet's
// heading and prints a caption.
QString JobHeadingOfLabel(const LayoutLabel& label)
{
    if (!label.Heading || !label.Enabled || label.Caption.isEmpty())
        return {};
    return label.JobHeading.isEmpty() ? label.Caption : label.JobHeading;
}

} // namespace

int16_t ToTwips16(double value)
{
    const double rounded = std::nearbyint(value);
    // The comparison is negated so that a NaN also ends here instead of reaching the cast, which
    // is undefined for it. Out-of-range values stop at the ends: 40000 gives 32767.
    if (!(rounded >= std::numeric_limits<int16_t>::min()))
        return std::numeric_limits<int16_t>::min();
    if (rounded > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(rounded);
}

void RegisterPageBuilder(const QString& title, PageBuilder builder)
{
    if (builder)
        Builders().insert(title, std::move(builder));
    else
        Builders().remove(title);
}

bool HasPageBuilder(const QString& title)
{
    return Builders().contains(title);
}

SheetGeometry GeometryOfTitle(const QString& title)
{
    // Titles are matched whole, so a difference in spacing or character width drops a sheet to the
    // A4 portrait default at the end, without an error.
    static const QString landscape[] = {
        QStringLiteral("孔内傾斜計計算書"), QStringLiteral("パイプ式歪計計算書 (2方向4ゲージ)"),
        QStringLiteral("地盤傾斜計計算書"), QStringLiteral("気象年報"),
        QStringLiteral("観測情報年報"),     QStringLiteral("孔内年報"),
        QStringLiteral("孔内月報"),
    };
    const int16_t paper = title == u"孔内月報" ? PrintDocument::PaperA3 : PrintDocument::PaperA4;
    if (std::find(std::begin(landscape), std::end(landscape), title) != std::end(landscape))
        return {paper, PrintDocument::Landscape, int16_t(title == u"孔内月報" ? 900 : 620), 1200};
    if (title == u"ＧＰＳ計算書")
        return {paper, PrintDocument::Landscape, 120, 420};
    return {paper, PrintDocument::Portrait, 850, 420};
}

void RecordPageOrientation(const PrintDocument& control)
{
    RecordPageOrientation(control, control.Orientation());
}

void RecordPageOrientation(const PrintDocument& control, int16_t orientation)
{
    const int32_t page = control.CurrentPage();
    if (page < 0)
        return;
    // The page number is the index itself, so with pages counted from 1 slot 0 is unused.
    // Recording page 3 in an empty list makes four entries, the skipped ones 0, portrait.
    if (size_t(page) >= PageOrientations.size())
        PageOrientations.resize(size_t(page) + 1, 0);
    PageOrientations[size_t(page)] = orientation;
}

void ClearPrintDates() { ClearDates(SheetPrintHeader); }
void ClearWaterPrintDates() { ClearDates(WaterPrintHeader); }
void ClearWeatherPrintDates() { ClearDates(WeatherPrintHeader); }
void ClearGpsPrintDates() { ClearDates(GpsPrintHeader); }
void ClearOtherPrintDates() { ClearDates(OtherPrintHeader); }
void ClearRainPrintDates() { ClearDates(RainPrintHeader); }
void ClearClinoPolePrintDates() { ClearDates(ClinoPolePrintHeader); }
void ClearAnchorLdmPrintDates() { ClearDates(AnchorLdmPrintHeader); }
void ClearFlowMeterPrintDates() { ClearDates(FlowMeterPrintHeader); }

void PrintSheetByTitle(PrintDocument& control, const QString& title, const QString& itemName, QWidget* owner)
{
    // Stored before the builder runs because PrintLayoutForm combines it with the heading it finds
    // on page one. The name set next stands only until such a heading replaces it.
    PrintItemName = itemName;
    control.SetDocName(JobName(title, itemName));
    const SheetGeometry geometry = GeometryOfTitle(title);
    control.SetPaperSize(geometry.paperSize);
    control.SetOrientation(geometry.orientation);
    PrintScaleX = 1;
    PrintScaleY = 1;
    PrintFontScale = std::min(PrintScaleX, PrintScaleY);
    // The floor drops the fraction before the half-even rounding can raise it: a margin of 100.7
    // with an offset of 850 gives 950, not 951.
    PrintLeft = ToTwips16(std::floor((control.MarginLeft() + geometry.offsetX) * PrintScaleX));
    PrintTop = ToTwips16(std::floor((control.MarginTop() + geometry.offsetY) * PrintScaleY));
    control.StartDoc();
    // A copy: a builder may register others while it runs.
    const PageBuilder builder = Builders().value(title);
    if (builder) {
        try {
            builder(control, PrintLeft, PrintTop, owner);
        } catch (...) {
            // The document is ended before the exception goes on, so a failing builder does not
            // leave it started.
            control.EndDoc();
            throw;
        }
    }
    control.EndDoc();
}

void PrintLayoutForm(PrintDocument& control, const LayoutForm& form, int16_t x, int16_t y)
{
    const double sx = PrintScaleX, sy = PrintScaleY;
    FontCache cache{control.FontName(), control.FontSize(), control.FontBold(), control.FontItalic(),
                    control.TextColor()};
    for (const LayoutForm::Control& item : form.Controls()) {
        if (const auto* line = std::get_if<LayoutLine>(&item)) {
            if (!line->Visible)
                continue;
            control.SetPenStyle(PenStyleOfBorder(line->BorderStyle));
            control.SetPenWidth(line->BorderWidth * 5);
            control.DrawLine(ToTwips16(line->X1 * sx + x), ToTwips16(line->Y1 * sy + y),
                             ToTwips16(line->X2 * sx + x), ToTwips16(line->Y2 * sy + y));
        } else if (const auto* label = std::get_if<LayoutLabel>(&item)) {
            // The heading the first page prints names the document, so that
            // its print job says what it holds.
            if (const QString heading = JobHeadingOfLabel(*label); !heading.isEmpty() && control.CurrentPage() == 1)
                control.SetDocName(JobName(heading, PrintItemName));
            ApplyLabelFont(control, cache, *label);
            DrawLabel(control, *label, x, y);
        } else if (const auto* shape = std::get_if<LayoutShape>(&item)) {
            // Only shape kind 0 is drawn. No pen is set for it, so its outline takes the pen the
            // document has at that point, such as that of the last line drawn.
            if (shape->Shape != 0 || !shape->Visible)
                continue;
            control.SetBrushStyle(PrintDocument::BrushTransparent);
            control.DrawRectangle(ToTwips16(shape->Left * sx + x), ToTwips16(shape->Top * sy + y),
                                  ToTwips16((shape->Left + shape->Width) * sx + x),
                                  ToTwips16((shape->Top + shape->Height) * sy + y));
        }
    }
}

int16_t CenteredLeft(double lineAX, double lineBX, double width, double fontSize)
{
    // The label stands (size - 1)^2 / 2 twips right of exact centring, as the
    // sheets were laid out with.
    const double inset = (fontSize - 1) * (fontSize - 1);
    // For lines at 1000 and 3000, a width of 800 and size 9, the inset is 64 and the left is (4000
    // - 736) / 2 = 1632, 32 right of exact centring.
    return ToTwips16((lineAX + lineBX - (width - inset)) / 2);
}

int16_t RightAlignedLeft(double x, double width)
{
    return ToTwips16(x - width);
}

int16_t GetCenteredLeft(LayoutLabel& label, const LayoutLine& lineA, const LayoutLine& lineB)
{
    AutoSize(label);
    return CenteredLeft(lineA.X1, lineB.X1, label.Width, label.FontSize);
}

int16_t GetRightAlignedLeft(LayoutLabel& label, int16_t x)
{
    AutoSize(label);
    return RightAlignedLeft(x, label.Width);
}

QString GetPrintItemName(const QString& name)
{
    if (name.startsWith(u'<'))
        return FileModule::RefItemName(name);
    return name;
}

QString JobName(const QString& heading, const QString& itemName)
{
    const QString item = GetPrintItemName(itemName);
    return item.isEmpty() ? heading : heading + u' ' + item;
}

QString JobHeadingOf(const LayoutForm& band)
{
    // The first label with a heading wins here, whereas PrintLayoutForm renames the document at
    // each one it meets on page one, so the two can differ for a band with several.
    for (const LayoutForm::Control& item : band.Controls())
        if (const auto* label = std::get_if<LayoutLabel>(&item))
            if (QString heading = JobHeadingOfLabel(*label); !heading.isEmpty())
                return heading;
    return {};
}

QString WorkbookFileName(const QString& heading, const QString& itemName)
{
    return PrintJobName::FileName(JobName(heading, itemName), QStringLiteral("xlsx"));
}

namespace {

// Whole seconds and the fraction kept in 1/10000 s; no value when the seconds were never given.
double SecondsOf(const InstAngle& angle)
{
    // The marker is tested before the fraction is added, since the sum would no longer equal it.
    // Seconds 12 with fraction 3456 give 12.3456.
    if (angle.Seconds == MissingInt16)
        return MissingValue;
    return angle.Seconds + angle.Fraction / 10000.0;
}

} // namespace

void SetWaterPrintHeader(const QString& name)
{
    // An unset hook counts like an unknown name. Both leave before the first assignment, so the
    // header keeps its earlier contents whole.
    const std::optional<WaterGaugeFacts> gauge = WaterGaugeOfName ? WaterGaugeOfName(name) : std::nullopt;
    if (!gauge)
        return;
    const InstHeader& header = gauge->header;
    WaterPrintHeaderRecord& print = WaterPrintHeader;
    print.GenbaName = OpenGenba.Name;
    print.KeikiName = GetPrintItemName(name);
    print.Bikou = header.Remark;
    print.BlockName = header.BlockName;
    print.Sokusen = header.LineName;
    print.SetPosition = header.InstallPlace;
    print.Hyoukou = header.Position.Elevation;
    print.DateCount = gauge->readingCount;
    print.Mode = 0;
    const InstPosition& position = header.Position;
    print.CoordType = position.CoordType;
    // A point given in plane rectangular coordinates prints those; the others print their drawing X and Y.
    const bool plane = position.CoordType == 2;
    print.PosX = plane ? position.PlaneX : position.X;
    print.PosY = plane ? position.PlaneY : position.Y;
    print.LatDeg = position.Latitude.Degrees;
    print.LatMin = position.Latitude.Minutes;
    print.LatSec = SecondsOf(position.Latitude);
    print.LonDeg = position.Longitude.Degrees;
    print.LonMin = position.Longitude.Minutes;
    print.LonSec = SecondsOf(position.Longitude);
}

void CheckDateRowsInRange(int32_t kind, int32_t first, int32_t last, int16_t& flag)
{
    // The flag is the caller's own variable and stays changed after the call, even when no grid is
    // found.
    if (kind != 3 && kind != 4 && kind != 5)
        flag = 1;
    SpreadGrid* grid = DateGridOfKind ? DateGridOfKind(kind) : nullptr;
    if (grid)
        CheckDateRowsInRange(*grid, first, last, flag);
}

void CheckDateRowsInRange(SpreadGrid& grid, int32_t first, int32_t last, int16_t flag)
{
    const int32_t rows = grid.MaxRows();
    // Row 1 holds index 0: first 2 and last 4 select rows 3 to 5. A range of -1 to -1 selects no
    // row, so every row is unticked and locked.
    for (int32_t r = 1; r <= rows; ++r) {
        QString date;
        grid.GetText(2, r, date);
        const bool inside = r - 1 >= first && r - 1 <= last;
        // An undated row inside the range matches neither branch and keeps the tick it had.
        if (!inside)
            grid.SetText(1, r, QStringLiteral("0"));
        else if (date != u"(日付なし)")
            grid.SetText(1, r, QStringLiteral("1"));
        // SetLock takes no cell, so column and row have to be chosen first.
        grid.SetCol(1);
        grid.SetRow(r);
        grid.SetLock(inside ? flag == 0 : true);
    }
}

} // namespace PrintModule

/*
 * Records drawing calls as one list of operations per page and later replays a list either onto a
 * painter or into plain elements. Setters only change members; a drawing call compares them with
 * what the page last recorded, adds state operations where they differ, then adds itself.
 * Operations refer to shared tables and one text pool by index or offset, so StartDoc must empty
 * pages, tables and pool together. Measuring and drawing build their fonts through the same
 * function, with one font pixel equal to one twip.
 */
#include "platform/printdoc/PrintDocument.h"

#include "platform/SurfaceState.h"
#include "platform/printdoc/PrintJobName.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr double TwipsPerMm = 1440.0 / 25.4;

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Metrics are asked for thousands of times per sheet; one per font.
const QFontMetricsF& MetricsOf(const QString& name, double points, bool bold, bool italic)
{
    // The shared pointer keeps a metrics object at a fixed address when the hash grows. Callers
    // hold on to the returned reference, and metrics_ stores its address, so entries must not be
    // removed or replaced.
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    // The separator keeps a name that ends in digits from running into the size.
    const QString key = name + QLatin1Char('\x1f') + QString::number(points, 'g', 10) + (bold ? u'B' : u'b') +
                        (italic ? u'I' : u'i');
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(PrintDocument::ToQFont(name, points, bold, italic)));
    return *it.value();
}

// Dashes in twips, so that a thin printed line still shows its pattern.
QPen MakePen(int32_t style, int32_t width, uint32_t colour)
{
    if (style == 5)
        return QPen(Qt::NoPen);
    // Widths below 3 twips are drawn as 3, so width 0 does not become Qt's cosmetic one-pixel pen.
    const double w = std::max(width, 3);
    QPen pen(FromBgr(colour), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dash lengths in pen widths, so dividing by w keeps them constant in twips: at
    // width 3 a dash is 30 units, at width 9 it is 10, and both come to 90 twips.
    const double dash = 90 / w, dot = 20 / w, gap = 40 / w;
    switch (style) {
    case 1: pen.setDashPattern({dash, gap}); break;
    case 2: pen.setDashPattern({dot, gap}); break;
    case 3: pen.setDashPattern({dash, gap, dot, gap}); break;
    case 4: pen.setDashPattern({dash, gap, dot, gap, dot, gap}); break;
    default: break;
    }
    return pen;
}

} // namespace

PrintDocument::PrintDocument() : fontName_(QStringLiteral("ＭＳ 明朝")) {}

PrintDocument::~PrintDocument() = default;

QString PrintDocument::DocName() const
{
    // docName_ stays empty until a name is set; the fallback is worked out on each call and not
    // stored.
    return docName_.isEmpty() ? PrintJobName::Clean(QString()) : docName_;
}

void PrintDocument::SetDocName(const QString& name)
{
    docName_ = PrintJobName::Clean(name);
}

QSizeF PrintDocument::PaperTwips(int16_t code)
{
    double w = 210, h = 297;
    switch (code) {
    case 1: w = 215.9; h = 279.4; break;  // Letter
    case 8: w = 297; h = 420; break;      // A3
    case 11: w = 148; h = 210; break;     // A5
    case 12: w = 257; h = 364; break;     // B4 (JIS)
    case 13: w = 182; h = 257; break;     // B5 (JIS)
    default: break;                       // A4 and every other code
    }
    // Rounded to whole twips: A4 is 11905.5 by 16837.8 before rounding and 11906 by 16838 after.
    return {std::round(w * TwipsPerMm), std::round(h * TwipsPerMm)};
}

QString PrintDocument::PaperName(int16_t code)
{
    // Fewer codes have a name than a size: code 1 is measured as Letter by PaperTwips but gets an
    // empty name here.
    switch (code) {
    case 8: return QStringLiteral("A3");
    case 9:
    case 10: return QStringLiteral("A4");
    case 11: return QStringLiteral("A5");
    case 12: return QStringLiteral("B4");
    case 13: return QStringLiteral("B5");
    default: return {};
    }
}

QFont PrintDocument::ToQFont(const QString& fontName, double points, bool bold, bool italic)
{
    QFont font(SurfaceFonts::InstalledFace(fontName));
    // With the painter scaled to twips, a pixel size is a size in twips: 10.5 points become 210.
    // The lower bound of 1 is there because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, int(std::lround(points * TwipsPerPoint))));
    font.setBold(bold);
    font.setItalic(italic);
    // Without hinting and kerning, glyph advances don't depend on the device's pixel grid or on
    // neighbouring letters, so widths measured at layout time fit the text when it is drawn at
    // another scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

void PrintDocument::SetFontSize(double points)
{
    // NaN fails the first test and infinity the second, so neither reaches the rounding in
    // ToQFont. An unchanged size keeps the metrics already found.
    if (points > 0 && std::isfinite(points) && points != fontSize_) {
        fontSize_ = points;
        metrics_ = nullptr;
    }
}

const QFontMetricsF& PrintDocument::CurrentMetrics() const
{
    // The font setters clear this pointer, so a run of font changes costs one cache lookup, at the
    // next measurement.
    if (!metrics_)
        metrics_ = &MetricsOf(fontName_, fontSize_, fontBold_, fontItalic_);
    return *metrics_;
}

void PrintDocument::StartDoc()
{
    // Operations hold indexes into the tables and offsets into the pool, so all of them are
    // cleared in one go. Font, pen, brush, colours, paper and name carry over to the new document.
    pages_.clear();
    texts_.clear();
    fonts_.clear();
    pens_.clear();
    brushes_.clear();
    open_ = true;
    currentX_ = currentY_ = 0;
    BeginPage();
}

void PrintDocument::EndDoc()
{
    // The pages stay readable after this; only drawing and NewPage stop working. Earlier pages
    // gave back their spare capacity in NewPage, so the last one is left to trim.
    open_ = false;
    texts_.shrink_to_fit();
    if (!pages_.empty())
        pages_.back().ops.shrink_to_fit();
}

void PrintDocument::NewPage()
{
    if (!open_)
        return;
    // An open document has at least one page, because StartDoc begins it, so back() is valid here.
    pages_.back().ops.shrink_to_fit();
    BeginPage();
}

void PrintDocument::BeginPage()
{
    // A new page starts with its recorded state at -1, so its first drawings write their state
    // again. That lets a page be replayed alone, without the pages before it. Paper and
    // orientation are fixed here; later changes apply from the next page.
    Page page;
    page.paperSize = paperSize_;
    page.orientation = orientation_;
    pages_.push_back(std::move(page));
    // The x position is left as it is; StartDoc resets it, a new page does not.
    currentY_ = 0;
}

PrintDocument::Page* PrintDocument::Building()
{
    // The pointer goes stale when a page is added, since the vector may move its pages; fetch it
    // again for each drawing.
    return open_ && !pages_.empty() ? &pages_.back() : nullptr;
}

template <class Setting>
uint32_t PrintDocument::IndexOf(std::vector<Setting>& table, const Setting& setting)
{
    // Tables hold a handful of entries; the newest is the likeliest match.
    for (size_t i = table.size(); i-- > 0;) {
        if (table[i] == setting)
            return static_cast<uint32_t>(i);
    }
    // Entries are only appended until the next StartDoc, so an index already stored in an
    // operation keeps its meaning.
    table.push_back(setting);
    return static_cast<uint32_t>(table.size() - 1);
}

void PrintDocument::RecordPen(Page& page)
{
    // Compared at drawing time, not in the setters: a pen changed to red and back to black between
    // two black lines adds no operation.
    const auto index = static_cast<int32_t>(IndexOf(pens_, PenSetting{penStyle_, penWidth_, penColor_}));
    if (index != page.pen) {
        page.pen = index;
        page.ops.push_back(Op{OpKind::Pen, 0, uint32_t(index), 0, 0, 0, 0});
    }
}

void PrintDocument::RecordBrush(Page& page)
{
    const auto index = static_cast<int32_t>(IndexOf(brushes_, BrushSetting{brushStyle_, brushColor_}));
    if (index != page.brush) {
        page.brush = index;
        page.ops.push_back(Op{OpKind::Brush, 0, uint32_t(index), 0, 0, 0, 0});
    }
}

void PrintDocument::RecordText(Page& page)
{
    const auto index = static_cast<int32_t>(IndexOf(fonts_, FontSetting{fontName_, fontSize_, fontBold_, fontItalic_}));
    if (index != page.font) {
        page.font = index;
        page.ops.push_back(Op{OpKind::Font, 0, uint32_t(index), 0, 0, 0, 0});
    }
    // textColor is 64 bits wide so that -1 differs from any colour, black (0) included. The colour
    // itself goes into ref, without a table.
    if (int64_t(textColor_) != page.textColor) {
        page.textColor = textColor_;
        page.ops.push_back(Op{OpKind::TextColor, 0, textColor_, 0, 0, 0, 0});
    }
}

void PrintDocument::DrawLine(double x1, double y1, double x2, double y2)
{
    Page* page = Building();
    if (!page)
        return;
    RecordPen(*page);
    page->ops.push_back(Op{OpKind::Line, 0, 0, float(x1), float(y1), float(x2), float(y2)});
}

void PrintDocument::DrawRectangle(double left, double top, double right, double bottom)
{
    Page* page = Building();
    if (!page)
        return;
    // State operations must come before the shape, because replay applies the list in order.
    RecordPen(*page);
    RecordBrush(*page);
    page->ops.push_back(Op{OpKind::Rectangle, 0, 0, float(left), float(top), float(right), float(bottom)});
}

void PrintDocument::Text(const QString& text)
{
    Page* page = Building();
    if (!page || text.isEmpty())
        return;
    RecordText(*page);
    // An operation stores the length in 16 bits, so a text is cut after 65535 UTF-16 units.
    const QString part = text.left(0xFFFF);
    // Repeated texts (headings, units) share their characters with the last one.
    uint32_t offset = static_cast<uint32_t>(texts_.size());
    const size_t n = static_cast<size_t>(part.size());
    const auto* chars = reinterpret_cast<const char16_t*>(part.utf16());
    // The match is against the end of the pool: with "ABCkN" stored, "kN" gets offset 3 and adds
    // nothing.
    if (n <= texts_.size() && std::u16string_view(texts_).substr(texts_.size() - n) == std::u16string_view(chars, n))
        offset = static_cast<uint32_t>(texts_.size() - n);
    else
        texts_.append(chars, n);
    page->ops.push_back(Op{OpKind::Text, uint16_t(n), offset, float(currentX_), float(currentY_), 0, 0});
    currentX_ += TextWidth(part);
}

double PrintDocument::TextWidth(const QString& text) const
{
    return CurrentMetrics().horizontalAdvance(text);
}

double PrintDocument::TextHeight(const QString&) const
{
    // The height belongs to the font, so the text does not affect it, line breaks included.
    return CurrentMetrics().height();
}

double PrintDocument::MeasureWidth(const QString& fontName, double points, bool bold, bool italic, const QString& text)
{
    return MetricsOf(fontName, points, bold, italic).horizontalAdvance(text);
}

double PrintDocument::MeasureHeight(const QString& fontName, double points, bool bold, bool italic)
{
    return MetricsOf(fontName, points, bold, italic).height();
}

const PrintDocument::Page* PrintDocument::PageAt(int32_t page) const
{
    // Pages count from 1; 0, negative numbers and numbers past the end give null, which callers
    // must check.
    if (page < 1 || page > PageCount())
        return nullptr;
    return &pages_[size_t(page - 1)];
}

int16_t PrintDocument::PagePaperSize(int32_t page) const
{
    const Page* p = PageAt(page);
    // For a page that does not exist the current setting answers, so a size is available even
    // before StartDoc.
    return p ? p->paperSize : paperSize_;
}

int16_t PrintDocument::PageOrientation(int32_t page) const
{
    const Page* p = PageAt(page);
    return p ? p->orientation : orientation_;
}

QSizeF PrintDocument::PageSizeTwips(int32_t page) const
{
    const QSizeF size = PaperTwips(PagePaperSize(page));
    // PaperTwips is always portrait; A4 landscape becomes 16838 by 11906.
    return PageOrientation(page) == Landscape ? size.transposed() : size;
}

void PrintDocument::RenderPage(QPainter& painter, int32_t pageNo) const
{
    const Page* page = PageAt(pageNo);
    if (!page)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pen, brush and text colour are kept in locals, as the painter has a single pen for lines and
    // text; each drawing sets what it needs.
    QPen pen = MakePen(0, 0, 0);
    QBrush brush(Qt::NoBrush);
    QColor textColour(Qt::black);
    const QFontMetricsF* metrics = nullptr;
    for (const Op& op : page->ops) {
        switch (op.kind) {
        case OpKind::Font: {
            const FontSetting& f = fonts_[op.ref];
            painter.setFont(ToQFont(f.name, f.points, f.bold, f.italic));
            metrics = &MetricsOf(f.name, f.points, f.bold, f.italic);
            break;
        }
        case OpKind::Pen: {
            const PenSetting& p = pens_[op.ref];
            pen = MakePen(p.style, p.width, p.colour);
            break;
        }
        case OpKind::Brush: {
            const BrushSetting& b = brushes_[op.ref];
            brush = b.style == BrushSolid ? QBrush(FromBgr(b.colour)) : QBrush(Qt::NoBrush);
            break;
        }
        case OpKind::TextColor: textColour = FromBgr(op.ref); break;
        case OpKind::Line:
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        case OpKind::Rectangle:
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
            break;
        case OpKind::Text: {
            painter.setPen(textColour);
            const QString text = QString::fromUtf16(texts_.data() + op.ref, op.length);
            const double ascent = metrics ? metrics->ascent() : 0;
            // Qt places text by its baseline, while the recorded y is the top: y 100 with an
            // ascent of 170 draws at 270.
            painter.drawText(QPointF(op.x1, op.y1 + ascent), text);
            break;
        }
        }
    }
    painter.restore();
}

std::vector<PrintDocument::Element> PrintDocument::Elements(int32_t pageNo) const
{
    std::vector<Element> elements;
    const Page* page = PageAt(pageNo);
    if (!page)
        return elements;
    // Carries the state forward through the list; each drawing takes a copy and adds its kind and
    // coordinates. Of the brush only the style is passed on, as an element has no brush colour.
    Element state;
    for (const Op& op : page->ops) {
        switch (op.kind) {
        case OpKind::Font: {
            const FontSetting& f = fonts_[op.ref];
            state.fontName = f.name;
            state.fontSize = f.points;
            state.fontBold = f.bold;
            state.fontItalic = f.italic;
            break;
        }
        case OpKind::Pen:
            state.penStyle = pens_[op.ref].style;
            state.penWidth = pens_[op.ref].width;
            state.penColor = pens_[op.ref].colour;
            break;
        case OpKind::Brush: state.brushStyle = brushes_[op.ref].style; break;
        case OpKind::TextColor: state.textColor = op.ref; break;
        case OpKind::Line:
        case OpKind::Rectangle:
        case OpKind::Text: {
            Element e = state;
            e.kind = op.kind == OpKind::Line ? ElementKind::Line
                     : op.kind == OpKind::Rectangle ? ElementKind::Rectangle
                                                    : ElementKind::Text;
            e.x1 = op.x1;
            e.y1 = op.y1;
            e.x2 = op.x2;
            e.y2 = op.y2;
            if (op.kind == OpKind::Text)
                e.text = QString::fromUtf16(texts_.data() + op.ref, op.length);
            elements.push_back(std::move(e));
            break;
        }
        }
    }
    return elements;
}

size_t PrintDocument::MemoryBytes() const
{
    // An estimate from reserved capacity, not used size; the metrics cache shared by all documents
    // is not counted.
    size_t bytes = sizeof(*this) + pages_.capacity() * sizeof(Page) + texts_.capacity() * sizeof(char16_t);
    for (const Page& page : pages_)
        bytes += page.ops.capacity() * sizeof(Op);
    for (const FontSetting& f : fonts_)
        bytes += sizeof(FontSetting) + size_t(f.name.capacity()) * 2;
    bytes += pens_.capacity() * sizeof(PenSetting) + brushes_.capacity() * sizeof(BrushSetting);
    return bytes;
}

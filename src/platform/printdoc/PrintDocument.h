#pragma once

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;

// A document of pages laid out in twips (1440 to the inch) from the top-left
// corner of the page, y downwards, as the print preview shows it and the
// printer or a PDF file receives it. Pages are kept as compact display lists:
// drawing state (font, pen, brush, text colour) is shared through small tables
// and recorded only where it changes, and all texts share one character pool,
// so a sheet of a thousand pages stays a few megabytes.
//
// The calls follow the print-preview vocabulary the sheets are written in:
// paper size codes of the printer interface (8 A3, 9 A4), orientation 0
// portrait and 1 landscape, StartDoc / NewPage / EndDoc, a current position
// that text output starts from, and pen and brush styles of the graphics
// interface. Drawing outside StartDoc / EndDoc is ignored.
class PrintDocument {
public:
    static constexpr int16_t PaperA3 = 8;
    static constexpr int16_t PaperA4 = 9;
    static constexpr int16_t Portrait = 0;
    static constexpr int16_t Landscape = 1;
    static constexpr int32_t BrushSolid = 0;
    static constexpr int32_t BrushTransparent = 1;

    // What a page holds, decoded for readers and tests.
    enum class ElementKind : uint8_t { Line, Rectangle, Text };
    struct Element {
        ElementKind kind = ElementKind::Line;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a text's x1, y1 is its top-left corner
        QString text;
        QString fontName;
        double fontSize = 0;
        bool fontBold = false, fontItalic = false;
        uint32_t textColor = 0;
        int32_t penStyle = 0, penWidth = 0;
        uint32_t penColor = 0;
        int32_t brushStyle = 0;
    };

    PrintDocument();
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // Paper and orientation of the pages begun from now on.
    int16_t PaperSize() const { return paperSize_; }
    void SetPaperSize(int16_t code) { paperSize_ = code; }
    int16_t Orientation() const { return orientation_; }
    void SetOrientation(int16_t orientation) { orientation_ = orientation == Landscape ? Landscape : Portrait; }
    // The page origin the sheets add their own offsets to: the pages are
    // printed whole, from the paper's corner.
    int32_t MarginLeft() const { return 0; }
    int32_t MarginTop() const { return 0; }

    // Portrait width and height in twips of a paper size code; A4 for a code
    // without a known size.
    static QSizeF PaperTwips(int16_t code);
    // The name of a paper size code ("A3", "A4" ...), empty for others.
    static QString PaperName(int16_t code);

    // The name of what the document holds ("地盤傾斜計計算書 T-1"): the name of
    // its print job in the printer's queue and the title of its PDF file, kept
    // as a print job can carry it (PrintJobName::Clean); the program's name
    // until the document is named. A new document keeps the name until it is
    // given another.
    QString DocName() const;
    void SetDocName(const QString& name);

    // Discards every page and begins page 1.
    void StartDoc();
    void EndDoc();
    // Begins the next page (nothing outside a document).
    void NewPage();
    bool IsOpen() const { return open_; }
    // The page being built (the last one once the document is ended); 0 before any.
    int32_t CurrentPage() const { return static_cast<int32_t>(pages_.size()); }
    int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name)
    {
        fontName_ = name;
        metrics_ = nullptr;
    }
    double FontSize() const { return fontSize_; }
    // Sizes in points; a size of 0 or less keeps the current one.
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold)
    {
        fontBold_ = bold;
        metrics_ = nullptr;
    }
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool italic)
    {
        fontItalic_ = italic;
        metrics_ = nullptr;
    }
    // Colours are 0x00BBGGRR.
    uint32_t TextColor() const { return textColor_; }
    void SetTextColor(uint32_t colour) { textColor_ = colour & 0xFFFFFFu; }

    // Pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
    // 6 inside frame (drawn solid); widths in twips, 0 the thinnest line.
    int32_t PenStyle() const { return penStyle_; }
    void SetPenStyle(int32_t style) { penStyle_ = (style >= 0 && style <= 6) ? style : 0; }
    int32_t PenWidth() const { return penWidth_; }
    void SetPenWidth(int32_t twips) { penWidth_ = twips < 0 ? 0 : twips; }
    uint32_t PenColor() const { return penColor_; }
    void SetPenColor(uint32_t colour) { penColor_ = colour & 0xFFFFFFu; }
    int32_t BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(int32_t style) { brushStyle_ = style == BrushSolid ? BrushSolid : BrushTransparent; }
    uint32_t BrushColor() const { return brushColor_; }
    void SetBrushColor(uint32_t colour) { brushColor_ = colour & 0xFFFFFFu; }

    void DrawLine(double x1, double y1, double x2, double y2);
    // Outlined with the pen and filled with the brush; corners in any order.
    void DrawRectangle(double left, double top, double right, double bottom);
    // Writes a text whose top-left corner is the current position, in the
    // current font and text colour; the current x moves past it.
    void Text(const QString& text);

    // Measures in twips in the current font, as the text is drawn.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // The same for any font, without a document.
    static double MeasureWidth(const QString& fontName, double points, bool bold, bool italic, const QString& text);
    static double MeasureHeight(const QString& fontName, double points, bool bold, bool italic);

    // Paper, orientation and oriented size in twips of a page (from 1).
    int16_t PagePaperSize(int32_t page) const;
    int16_t PageOrientation(int32_t page) const;
    QSizeF PageSizeTwips(int32_t page) const;

    // Draws a page (from 1) with the painter mapping twips onto its device.
    void RenderPage(QPainter& painter, int32_t page) const;
    std::vector<Element> Elements(int32_t page) const;

    // Bytes held by the pages, their texts and the state tables.
    size_t MemoryBytes() const;

    // The Qt font of a font setting, sized in twips.
    static QFont ToQFont(const QString& fontName, double points, bool bold, bool italic);

private:
    enum class OpKind : uint8_t { Font, Pen, Brush, TextColor, Line, Rectangle, Text };
    // One display-list entry: a state change (ref = table index or colour) or
    // a drawing (coordinates; for a text ref is its offset in the pool and
    // length its number of characters).
    struct Op {
        OpKind kind;
        uint16_t length;
        uint32_t ref;
        float x1, y1, x2, y2;
    };
    struct FontSetting {
        QString name;
        double points;
        bool bold, italic;
        bool operator==(const FontSetting&) const = default;
    };
    struct PenSetting {
        int32_t style, width;
        uint32_t colour;
        bool operator==(const PenSetting&) const = default;
    };
    struct BrushSetting {
        int32_t style;
        uint32_t colour;
        bool operator==(const BrushSetting&) const = default;
    };
    struct Page {
        int16_t paperSize;
        int16_t orientation;
        std::vector<Op> ops;
        // The state last recorded on this page; -1 none yet.
        int32_t font = -1, pen = -1, brush = -1;
        int64_t textColor = -1;
    };

    Page* Building();
    void RecordPen(Page& page);
    void RecordBrush(Page& page);
    void RecordText(Page& page);
    template <class Setting>
    static uint32_t IndexOf(std::vector<Setting>& table, const Setting& setting);
    void BeginPage();
    const QFontMetricsF& CurrentMetrics() const;
    const Page* PageAt(int32_t page) const;

    QString docName_;
    int16_t paperSize_ = PaperA4;
    int16_t orientation_ = Portrait;
    bool open_ = false;
    double currentX_ = 0, currentY_ = 0;
    QString fontName_;
    double fontSize_ = 10;
    bool fontBold_ = false, fontItalic_ = false;
    // The metrics of the current font, found again after a font change.
    mutable const QFontMetricsF* metrics_ = nullptr;
    uint32_t textColor_ = 0;
    int32_t penStyle_ = 0, penWidth_ = 0;
    uint32_t penColor_ = 0;
    int32_t brushStyle_ = BrushTransparent;
    uint32_t brushColor_ = 0xFFFFFFu;

    std::vector<Page> pages_;
    std::u16string texts_;
    std::vector<FontSetting> fonts_;
    std::vector<PenSetting> pens_;
    std::vector<BrushSetting> brushes_;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QSizeF>
#include <QString>

#include <algorithm>

class QPainter;

// The picture box that the regression plots draw on: a white image of a fixed
// size in twips, with a text position, lines, circles and text at that
// position, and a save of the image as a Windows bitmap. Coordinates are
// twips from the top-left corner, drawn at 96 dots per inch so that a saved
// bitmap is the same on every screen.
class PlotPictureBox {
public:
    static constexpr double TwipsPerPixel = 15.0;

    // What a save of the image did; `errorText` says why it failed.
    struct SaveResult {
        bool saved = false;
        QString errorText;
    };

    PlotPictureBox(double widthTwips, double heightTwips);
    PlotPictureBox(const PlotPictureBox&) = delete;
    PlotPictureBox& operator=(const PlotPictureBox&) = delete;
    virtual ~PlotPictureBox() = default;

    double Width() const { return width_; }
    double Height() const { return height_; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    // The font and colours of the texts and of a cleared box; a Windows face
    // name draws in its installed counterpart.
    void SetFont(const QString& face, double points);
    void SetFontSize(double points);
    double FontSize() const { return fontPoints_; }
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }
    const QColor& ForeColor() const { return foreColor_; }
    void SetBackColor(const QColor& colour) { backColor_ = colour; }

    // The pen of lines and boxes: its width in pixels (at least 1) and style.
    enum class LineStyle { Solid, Dot };
    void SetDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawStyle(LineStyle style) { drawStyle_ = style; }
    LineStyle DrawStyle() const { return drawStyle_; }

    // A font made for one step and selected into the box in place of its own,
    // as a device-context font: a face, a character height in pixels and an
    // escapement in tenths of a degree counter-clockwise. A vertical-writing
    // face ("@" before the name) stands full-width characters upright when
    // the text runs down the box.
    struct MadeFont {
        QString face;
        int pixelHeight = 0;
        int escapement = 0;
    };
    // Selects a made font for its own lifetime and puts the box's font back
    // when it ends.
    class FontSelection {
    public:
        FontSelection(PlotPictureBox& box, const MadeFont& font);
        ~FontSelection();
        FontSelection(const FontSelection&) = delete;
        FontSelection& operator=(const FontSelection&) = delete;

    private:
        PlotPictureBox& box_;
        QFont keptFont_;
        MadeFont keptMade_;
        bool keptHasMade_;
    };

    // The size of a text in the selected font in pixels, as the device context
    // measures it: the advance along the text and the cell height.
    QSizeF TextExtent(const QString& text) const;

    // Fills the box with its background colour and puts the text position
    // back at the top-left corner.
    virtual void Cls();
    virtual void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // An unfilled circle around the centre.
    virtual void Circle(double x, double y, double radius, const QColor& colour);
    // The outline of the rectangle between two corners, and the rectangle
    // filled, outline and inside in the one colour.
    virtual void Box(double x1, double y1, double x2, double y2, const QColor& colour);
    virtual void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour);
    // The text with its top-left corner at the text position, in the fore
    // colour; the position then moves to the start of the next line.
    virtual void Print(const QString& text);

    // The box as drawn so far.
    const QImage& Image() const { return image_; }
    // Writes the image as a bitmap file whole or not at all: a failed save
    // leaves an older file of that name as it was.
    SaveResult SaveBitmap(const QString& path) const;

private:
    QPen PenOf(const QColor& colour) const;
    void PrintTurned(QPainter& painter, const QString& text) const;

    double width_;
    double height_;
    double currentX_ = 0;
    double currentY_ = 0;
    QFont font_;
    double fontPoints_ = 9;
    MadeFont made_;
    bool hasMade_ = false;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};
    QImage image_;
};

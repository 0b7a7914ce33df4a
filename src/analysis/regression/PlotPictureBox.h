#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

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
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }
    void SetBackColor(const QColor& colour) { backColor_ = colour; }

    // Fills the box with its background colour and puts the text position
    // back at the top-left corner.
    virtual void Cls();
    virtual void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // An unfilled circle around the centre.
    virtual void Circle(double x, double y, double radius, const QColor& colour);
    // The text with its top-left corner at the text position, in the fore
    // colour; the position then moves to the start of the next line.
    virtual void Print(const QString& text);

    // The box as drawn so far.
    const QImage& Image() const { return image_; }
    // Writes the image as a bitmap file whole or not at all: a failed save
    // leaves an older file of that name as it was.
    SaveResult SaveBitmap(const QString& path) const;

private:
    double width_;
    double height_;
    double currentX_ = 0;
    double currentY_ = 0;
    QFont font_;
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};
    QImage image_;
};

/*
 * Passes drawing calls on to the real PlotPictureBox and also appends them to lists, so a test can
 * check both the pixels and the recorded geometry. Px and Py turn twips into percent on the way
 * in, and TextsAt and LinesOf pick entries out again by height or colour. Clearing the box empties
 * the lists, so they describe what was drawn since the last Cls.
 */
#pragma once

// A picture box that keeps, beside its image, every call the plot made on it,
// with positions back in percent of the box, so tests read what was drawn.

#include "analysis/regression/PlotPictureBox.h"

#include <QColor>
#include <QString>

#include <vector>

struct PlottedLine {
    double px1, py1, px2, py2;
    QColor colour;
};
// The centre is in percent of the box, but the radius stays in twips as it was passed.
struct PlottedCircle {
    double px, py, radius;
    QColor colour;
};
struct PlottedText {
    double px, py;
    QString text;
};

class RecordingPictureBox : public PlotPictureBox {
public:
    RecordingPictureBox() : PlotPictureBox(6795, 6435) {}

    void Cls() override
    {
        PlotPictureBox::Cls();
        // This count is not reset with the lists, so it covers the whole life of the box.
        ++clears;
        lines.clear();
        circles.clear();
        texts.clear();
    }
    void Line(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        PlotPictureBox::Line(x1, y1, x2, y2, colour);
        lines.push_back({Px(x1), Py(y1), Px(x2), Py(y2), colour});
    }
    void Circle(double x, double y, double radius, const QColor& colour) override
    {
        PlotPictureBox::Circle(x, y, radius, colour);
        circles.push_back({Px(x), Py(y), radius, colour});
    }
    void Print(const QString& text) override
    {
        // Recorded before the base call, because printing moves the current position to the start
        // of the next line.
        texts.push_back({Px(CurrentX()), Py(CurrentY()), text});
        PlotPictureBox::Print(text);
    }

    // The texts printed at a height, left to right.
    std::vector<QString> TextsAt(double py) const
    {
        std::vector<const PlottedText*> found;
        // Heights went from percent to twips and back, so they are compared with a tolerance
        // instead of exactly.
        for (const PlottedText& t : texts)
            if (std::abs(t.py - py) < 1E-9)
                found.push_back(&t);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->px < b->px; });
        std::vector<QString> out;
        for (auto* t : found)
            out.push_back(t->text);
        return out;
    }
    std::vector<PlottedLine> LinesOf(const QColor& colour) const
    {
        std::vector<PlottedLine> out;
        for (const PlottedLine& l : lines)
            if (l.colour == colour)
                out.push_back(l);
        return out;
    }

    int clears = 0;
    std::vector<PlottedLine> lines;
    std::vector<PlottedCircle> circles;
    std::vector<PlottedText> texts;

private:
    double Px(double x) const { return x * 100 / Width(); }
    // Twips count down from the top and percent counts up from the bottom: y = 0 gives 100, and y
    // = 643.5 of 6435 gives 90.
    double Py(double y) const { return 100 - y * 100 / Height(); }
};

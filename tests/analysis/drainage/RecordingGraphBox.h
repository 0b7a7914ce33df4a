/*
 * Each drawing override passes the call to PlotPictureBox and appends a record of it with the pen
 * state in force, so picture and records stay in step. Cls empties both, which makes the records
 * describe the drawing since the last clear. Tests then search them with CallsOf and TextOf.
 */
#pragma once

// A picture box that keeps, beside its image, every call a graph made on it in
// twips, so tests read what was drawn.

#include "analysis/regression/PlotPictureBox.h"

#include <QColor>
#include <QString>

#include <vector>

// The corners are kept in the order given, without sorting, so a test can also see the direction
// of drawing.
struct BoxCall {
    enum Kind { Line, Box, FilledBox } kind;
    double x1, y1, x2, y2;
    QColor colour;
    int width;
    PlotPictureBox::LineStyle style;
};
struct BoxText {
    double x, y;
    QString text;
    QColor colour;
    double points;
};

class RecordingGraphBox : public PlotPictureBox {
public:
    RecordingGraphBox(double widthTwips, double heightTwips) : PlotPictureBox(widthTwips, heightTwips) {}

    void Cls() override
    {
        PlotPictureBox::Cls();
        // Unlike the lists, this count is not reset, so it tells how often the box was cleared
        // over its lifetime.
        ++clears;
        calls.clear();
        texts.clear();
    }
    void Line(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        PlotPictureBox::Line(x1, y1, x2, y2, colour);
        calls.push_back({BoxCall::Line, x1, y1, x2, y2, colour, DrawWidth(), DrawStyle()});
    }
    void Box(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        PlotPictureBox::Box(x1, y1, x2, y2, colour);
        calls.push_back({BoxCall::Box, x1, y1, x2, y2, colour, DrawWidth(), DrawStyle()});
    }
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        PlotPictureBox::FilledBox(x1, y1, x2, y2, colour);
        calls.push_back({BoxCall::FilledBox, x1, y1, x2, y2, colour, DrawWidth(), DrawStyle()});
    }
    void Print(const QString& text) override
    {
        // Recorded before the base call, so the position is where the text begins, whatever
        // printing does to the cursor.
        texts.push_back({CurrentX(), CurrentY(), text, ForeColor(), FontSize()});
        PlotPictureBox::Print(text);
    }

    std::vector<BoxCall> CallsOf(BoxCall::Kind kind, const QColor& colour) const
    {
        std::vector<BoxCall> out;
        for (const BoxCall& c : calls)
            if (c.kind == kind && c.colour == colour)
                out.push_back(c);
        return out;
    }
    // Gives the first match, or null if the text was not printed. The pointer leads into the list
    // and must not be used after a further Print or Cls.
    const BoxText* TextOf(const QString& text) const
    {
        for (const BoxText& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }

    int clears = 0;
    std::vector<BoxCall> calls;
    std::vector<BoxText> texts;
};

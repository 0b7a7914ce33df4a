#pragma once

// What the text routines need of a rotated text box (the text figure that
// draws one string at an angle): its angle, and a place for the size its text
// measured when it was last drawn, which the box uses for its outline and hit
// tests.
class IRotatedTextBox {
public:
    virtual ~IRotatedTextBox() = default;

    // Degrees, counter-clockwise.
    virtual double Angle() const = 0;
    // Millimetres of paper.
    virtual void SetTextWidth(double width) = 0;
    virtual void SetTextHeight(double height) = 0;
};

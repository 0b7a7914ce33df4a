#pragma once

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// A layout-only form: the lines, labels and at most one rectangle of one band
// of a printed sheet, positioned in twips from the band's top-left corner. A
// page builder describes each band once, then sets captions, lefts, enabled
// states and line visibility before each drawing of it.
struct LayoutLine {
    QString Name{};
    bool Visible = true;
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int16_t BorderStyle = 1;
    int16_t BorderWidth = 1;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct LayoutLabel {
    QString Name{};
    QString Caption{};
    // "c" centred, "r" right-aligned, "e" spread over the width, else left-aligned.
    QString Tag{};
    QString FontName = QStringLiteral("ＭＳ 明朝");
    double FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;
    uint32_t ForeColor = 0; // 0x00BBGGRR
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool Enabled = true;
    bool AutoSize = false;
    // The sheet's heading: printed on the first page, it names the print job
    // (PrintModule::PrintLayoutForm).
    bool Heading = false;
    // What the heading names the job by where two sheets of one item print the
    // same heading: the heading with the sheet's kind, as its print dialog
    // names it ("孔内傾斜計計算書(変動量差)"); empty: the caption.
    QString JobHeading{};
};

struct LayoutShape {
    QString Name{};
    int16_t Shape = 0; // 0 rectangle
    bool Visible = true;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

class LayoutForm {
public:
    using Control = std::variant<LayoutLine, LayoutLabel, LayoutShape>;

    LayoutForm() = default;
    explicit LayoutForm(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }

    // Controls are drawn in the order they were added. The reference answered
    // holds until the next control is added.
    LayoutLine& AddLine(LayoutLine line);
    LayoutLabel& AddLabel(LayoutLabel label);
    LayoutShape& AddShape(LayoutShape shape);

    // The control of a name; a name the form does not hold is a builder's
    // error and throws std::out_of_range.
    LayoutLine& Line(const QString& name);
    LayoutLabel& Label(const QString& name);
    LayoutShape& Shape(const QString& name);

    const std::vector<Control>& Controls() const { return controls_; }

private:
    template <class T>
    T& Find(const QString& name);

    QString name_;
    std::vector<Control> controls_;
};

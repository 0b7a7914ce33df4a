#pragma once

#include "common/MathModule.h"
#include "document/CFigure.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigText2.h"
#include "document/geometry/IControlPoint.h"

#include <QString>

#include <memory>
#include <vector>

// What leaders, dimension lines and bars have in common: a box with the pen
// codes (the figure's own CFigure record), a set of line parts, an upper text
// box whose font serves both texts, and a second text drawn on the other side
// of the line. The parts' positions are not stored; every layout computes
// them again from the figure's own fields. The box only ever grows, so that
// the sheet, which draws a figure only where its box meets the view, never
// misses a place the figure has occupied.
class AnnotationFigure : public CFigure, public IControlPoint {
public:
    // The text drawn below the line (or bar).
    QString str2;

    // The upper text box; its font is that of both texts.
    CFigText2& Text() const { return *text_; }
    // Replaces the text box; none is ignored.
    void SetText(std::unique_ptr<CFigText2> text);
    CFontParam& Font() const { return text_->Font(); }
    void SetFont(const CFontParam& font) { text_->SetFont(font); }
    QString str() const { return text_->str(); }
    void SetStr(const QString& value) { text_->SetStr(value); }
    double TextWidth() const { return text_->TextWidth(); }
    void SetTextWidth(double value) { text_->SetTextWidth(value); }
    double TextHeight() const { return text_->TextHeight(); }
    void SetTextHeight(double value) { text_->SetTextHeight(value); }
    // Measures the upper text on the view, as a draw would.
    void SetTextSizeFromViewInfo(CViewInfo& vinfo) { text_->SetTextSizeFromViewInfo(vinfo); }

    // The box's pen codes; where the figure says so they pass at once to every
    // line part and the text box (whose font takes a colour too).
    void SetColor(int16_t value) override;
    void SetThick(int16_t value) override;
    void SetStyle(int32_t value) override;

    // Annotations are edited in their own dialogs and list editors.
    bool ShowProperty() override { return false; }

protected:
    // The strokes of an arrow head: 3 mm long, 15 degrees either side of the line.
    static constexpr double ArrowLength = 3.0;
    static constexpr double ArrowHalfAngle = MathModule::Pi / 12.0;

    // Whether the pen codes reach the parts when they are set (leaders and
    // dimension lines) or only at the next layout (bars).
    enum class PenPassing { ToParts, AtLayout };

    AnnotationFigure(int lineCount, PenPassing passing);

    static void SetEnds(CFigLine& line, const Vector& from, const Vector& to);

    int LineCount() const { return int(lines_.size()); }
    CFigLine& LineAt(int index) const { return *lines_[size_t(index)]; }
    // Replaces a line part; none is ignored.
    void SetLineAt(int index, std::unique_ptr<CFigLine> line);

    // The box, the pen codes, copies of the other's line parts and text box
    // (the text brought up to date first when `updateText`), and its second
    // text.
    void CopyPartsFrom(const AnnotationFigure& other, bool updateText);

    // Widens the box to take in a part's box.
    void GrowBoxOver(const CFigure& part);

    // A fresh copy of the upper text box holding the second text, with its
    // vertical alignment and its anchor's y; brought up to date.
    std::unique_ptr<CFigText2> SecondText(int32_t valign, double orgY) const;

    // The figure's record parts read aside: a reader commits them only when the
    // whole record has been read.
    struct ReadParts {
        CFigure box;
        std::unique_ptr<CFigText2> text;
    };
    void CommitRead(ReadParts& parts);

private:
    template <typename Set>
    void PassToParts(Set set);

    PenPassing passing_;
    std::vector<std::unique_ptr<CFigLine>> lines_;
    std::unique_ptr<CFigText2> text_;
};

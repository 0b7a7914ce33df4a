#include "document/annotations/AnnotationFigure.h"

#include "document/FigLib_.h"

namespace {

std::unique_ptr<CFigLine> LineCopy(const CFigLine& line)
{
    return std::unique_ptr<CFigLine>(static_cast<CFigLine*>(line.Copy().release()));
}

std::unique_ptr<CFigText2> TextCopy(const CFigText2& text)
{
    return std::unique_ptr<CFigText2>(static_cast<CFigText2*>(text.Copy().release()));
}

} // namespace

AnnotationFigure::AnnotationFigure(int lineCount, PenPassing passing)
    : passing_(passing), text_(std::make_unique<CFigText2>())
{
    for (int i = 0; i < lineCount; ++i)
        lines_.push_back(std::make_unique<CFigLine>());
}

void AnnotationFigure::SetEnds(CFigLine& line, const Vector& from, const Vector& to)
{
    line.StartX = from.X;
    line.StartY = from.Y;
    line.EndX = to.X;
    line.EndY = to.Y;
}

void AnnotationFigure::SetText(std::unique_ptr<CFigText2> text)
{
    if (text)
        text_ = std::move(text);
}

void AnnotationFigure::SetLineAt(int index, std::unique_ptr<CFigLine> line)
{
    if (line)
        lines_[size_t(index)] = std::move(line);
}

template <typename Set>
void AnnotationFigure::PassToParts(Set set)
{
    if (passing_ == PenPassing::AtLayout)
        return;
    for (const auto& line : lines_)
        set(*line);
    set(*text_);
}

void AnnotationFigure::SetColor(int16_t value)
{
    CFigure::SetColor(value);
    PassToParts([value](CFigure& part) { part.SetColor(value); });
}

void AnnotationFigure::SetThick(int16_t value)
{
    CFigure::SetThick(value);
    PassToParts([value](CFigure& part) { part.SetThick(value); });
}

void AnnotationFigure::SetStyle(int32_t value)
{
    CFigure::SetStyle(value);
    PassToParts([value](CFigure& part) { part.SetStyle(value); });
}

void AnnotationFigure::CopyPartsFrom(const AnnotationFigure& other, bool updateText)
{
    CopyBaseRecordFrom(other);
    for (size_t i = 0; i < lines_.size() && i < other.lines_.size(); ++i)
        lines_[i] = LineCopy(*other.lines_[i]);
    text_ = TextCopy(*other.text_);
    if (updateText)
        text_->Update();
    str2 = other.str2;
}

void AnnotationFigure::GrowBoxOver(const CFigure& part)
{
    FigLib_::UnionBoundingBox(part, *this);
}

std::unique_ptr<CFigText2> AnnotationFigure::SecondText(int32_t valign, double orgY) const
{
    auto second = TextCopy(*text_);
    second->SetStr(str2);
    second->valign = valign;
    second->SetOrgY(orgY);
    second->Update();
    return second;
}

void AnnotationFigure::CommitRead(ReadParts& parts)
{
    CopyBaseRecordFrom(parts.box);
    if (parts.text)
        text_ = std::move(parts.text);
}

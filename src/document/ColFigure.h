#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CFigure;
class CGraphInfo;
class CViewInfo;

// The ordered figures of a sheet (its graphs, texts, leaders, dimension lines or
// bars), at positions 1 to count. The list owns its figures; callers use them
// through the pointers it hands out and take one out with Remove or Swap.
class ColFigure {
public:
    ColFigure();
    ~ColFigure();
    ColFigure(ColFigure&&) noexcept;
    ColFigure& operator=(ColFigure&&) noexcept;

    int32_t count() const { return int32_t(figures_.size()); }
    // The figure at a position; none outside 1 to count.
    CFigure* Item(int32_t index) const;
    // Inserts before the figure at `index` (1 to count); appends for any other
    // index. Returns the figure; none, adding nothing, for no figure.
    CFigure* Add(std::unique_ptr<CFigure> objNewMember, int32_t index = -1);
    // Takes the figure at a position out of the list; none outside 1 to count.
    std::unique_ptr<CFigure> Remove(int32_t index);
    // Puts `obj` at the position and hands back the figure that was there; none
    // (and `obj` dropped) outside 1 to count or for no figure.
    std::unique_ptr<CFigure> Swap(std::unique_ptr<CFigure> obj, int32_t index);
    // A list of copies of every figure, in order. A placeholder that cannot be
    // copied is left out.
    ColFigure Copy() const;

    auto begin() const { return figures_.begin(); }
    auto end() const { return figures_.end(); }

    // The list record: the count, then each figure's type code and record.
    // Reading replaces the content only when the whole list has been read; a
    // damaged list, or a figure type this build cannot create, throws
    // DataFileError and leaves the list as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);
    // Figures that an older format cannot hold are written as blank elements. A
    // figure lent out for a drag is written in its place.
    // Throws DataFileError, writing nothing, when no blank can be created.
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // Sets the width of every graph figure (type below 100).
    void SetGraphWidth(double width);
    // Stacks the graph figures from y 0 upwards in list order; their total height.
    double SetGraphsHeight();
    // The nearest figure of the type at or before StartIdx, a partner included.
    CFigure* SearchAsType(int16_t FType, int32_t StartIdx) const;
    // The same, with the position where it was found (the owner's for a
    // partner), -1 for none.
    CFigure* FCLsSearchAsTypeAndFigIndex(int16_t prmvintFigType, int32_t prmvintStartIdx,
                                         int32_t& prmvlngFigIndex) const;
    // Draws the figures that lie in the view, last to first, preparing the
    // frame's depth list and survey-date scale for each depth figure.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    // Clears the drawing cache of every figure, in list order.
    void CacheClear();
    // Widens the four values over the figures' boxes.
    void GetMinMax(double& MinX, double& MinY, double& MaxX, double& MaxY) const;

private:
    void PrepareDepthFigure(const CFigure& figure, int32_t position, CGraphInfo& ginfo) const;

    std::vector<std::unique_ptr<CFigure>> figures_;
};

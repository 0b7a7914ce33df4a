#pragma once

#include "cadcontrol/objects/CStroke.h"

#include <memory>
#include <vector>

namespace Brindle {

// The shapes of a drawing in drawing order; owns them.
class CObjManage {
public:
    void AddTail(std::unique_ptr<CStroke> shape, int /*mode*/ = 0) { shapes_.push_back(std::move(shape)); }
    void DeleteAll() { shapes_.clear(); }
    int Count() const { return static_cast<int>(shapes_.size()); }
    bool IsEmpty() const { return shapes_.empty(); }
    CStroke* At(int i) { return shapes_[static_cast<size_t>(i)].get(); }
    const CStroke* At(int i) const { return shapes_[static_cast<size_t>(i)].get(); }

    // Moves every shape by (dx, dy).
    void Offset(double dx, double dy);
    // The extents of every shape; empty for an empty drawing.
    CadBox GetMinMax() const;
    // The number of shapes on each layer 0 to layerCount - 1; shapes of other
    // layers are not counted.
    std::vector<int> CountStrokeEachLayer(int layerCount) const;
    // The font names of the texts, each once, in drawing order.
    QStringList ListupUsedFontName() const;
    int HighestGroup() const;

    std::vector<std::unique_ptr<CStroke>>& Shapes() { return shapes_; }
    const std::vector<std::unique_ptr<CStroke>>& Shapes() const { return shapes_; }

private:
    std::vector<std::unique_ptr<CStroke>> shapes_;
};

} // namespace Brindle

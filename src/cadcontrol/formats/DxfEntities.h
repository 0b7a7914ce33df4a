#pragma once

// The entity records of the DXF files: how each shape kind is written and read
// back, the LAYER table, blocks and INSERT. Only the DXF writer and reader use
// this header.

#include "cadcontrol/formats/DxfPairReader.h"
#include "cadcontrol/formats/DxfPairWriter.h"
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CStroke.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brindle {

// Paper millimetres to the real-world coordinates of the file:
// X(x) = s (x - P.x) / u + F.x, lengths s l / u.
struct DxfTransform {
    double s = 1000.0;
    double u = 1000.0;
    CadPoint P;
    CadPoint F;

    double X(double x) const { return s * (x - P.x) / u + F.x; }
    double Y(double y) const { return s * (y - P.y) / u + F.y; }
    double L(double l) const { return s * l / u; }
};

// The DXF line-type name of a line-type style: 1 HIDDEN, 2 DOT, 3 DASHDOT,
// 4 DIVIDE, any other CONTINUOUS.
std::string_view DxfLineTypeName(int style);

// The line-type style of a DXF line-type name (0 for names it does not know).
int DxfStyleOfLineType(std::string_view name);
// The first line type of the style and DXF colour number (a colour outside 1 to
// 255 matches any); else the first of the style; else 0 (-1 for an empty table).
int DxfFindLineType(const CLTypeArray& lineTypes, int style, int color);

// What every entity of one shape carries: its layer's export name (already in
// code page 932), its line-type name and colour number.
struct DxfShapeStyle {
    std::string_view layer;
    std::string_view lineType;
    int color = 7;
};

// Writes each shape as entity records. Dimension lines also need a geometry
// block, which goes to `blocks` (the BLOCKS section, written only when there is
// a dimension line, before the entities): a writer given every shape by
// WriteBlock numbers the blocks as one given them by Write names them.
class DxfEntityWriter {
public:
    DxfEntityWriter(DxfPairWriter& entities, DxfPairWriter& blocks, const DxfTransform& t)
        : out_(entities), blocks_(blocks), t_(t)
    {
    }

    void Write(const CStroke& shape, const DxfShapeStyle& style);
    // The geometry block of a dimension line; nothing for any other shape.
    void WriteBlock(const CStroke& shape, const DxfShapeStyle& style);
    int DimensionCount() const { return dimensions_; }

private:
    void Head(DxfPairWriter& w, std::string_view name, const DxfShapeStyle& st, std::string_view subclass = {});
    void Polyline(const CLine& s, const DxfShapeStyle& st);
    void Arc(const CArc& s, const DxfShapeStyle& st);
    void Ellipse(const CEllipse& s, const DxfShapeStyle& st);
    void Spline(const CSpline& s, const DxfShapeStyle& st);
    void Text(DxfPairWriter& w, const CText& s, const DxfShapeStyle& st);
    void Leader(const CPulloutLine& s, const DxfShapeStyle& st);
    void Dimension(const CSizeLine& s, const DxfShapeStyle& st);
    void DimensionBlock(const CSizeLine& s, const DxfShapeStyle& st);
    void Hatch(const CHatch& s, const DxfShapeStyle& st);
    void Line(DxfPairWriter& w, const CadPoint& a, const CadPoint& b, const DxfShapeStyle& st);
    static std::string DimensionBlockName(int number);

    DxfPairWriter& out_;
    DxfPairWriter& blocks_;
    DxfTransform t_;
    int dimensions_ = 0;
};

// ---- Reading ----

class DxfBlockList;

// An INSERT: the block's name, where and how it is placed.
struct DxfInsert {
    std::string name;
    CadPoint at;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0; // radians
};

struct DxfBlock {
    std::string name;
    CadPoint base;
    std::vector<std::unique_ptr<CStroke>> shapes;
    std::vector<DxfInsert> inserts; // blocks placed inside this one
    // What a dimension takes from its geometry block, found once while the
    // block is read rather than by every dimension that names it.
    const CLine* firstLine = nullptr;
    const CText* firstText = nullptr;
};

// The blocks of one file. A name finds the first block read under it, in
// constant time, however many blocks the file holds.
class DxfBlockList {
public:
    void Add(std::unique_ptr<DxfBlock> block);
    const DxfBlock* Find(std::string_view name) const;
    size_t Size() const { return blocks_.size(); }
    // Destroys the blocks, the last read first.
    void Clear();

private:
    std::vector<std::unique_ptr<DxfBlock>> blocks_;
    std::unordered_map<std::string_view, const DxfBlock*> byName_; // views of the blocks' own names
};

// What every reading call is handed: the layer table, the line types, and the
// blocks read so far (dimension lines find their geometry there).
struct DxfReadContext {
    DxfReadContext(const CLayerActivation& layers, const CLTypeArray& lineTypes, const DxfBlockList* blocks)
        : layers(layers), lineTypes(lineTypes), blocks(blocks)
    {
    }

    const CLayerActivation& layers;
    const CLTypeArray& lineTypes;
    const DxfBlockList* blocks;

    // The layer of an entity's group 8; layer 0 for a name the table lacks.
    int LayerIndex(std::string_view name) const;

private:
    mutable std::string lastLayerName_;
    mutable int lastLayerIndex_ = -1;
};

// True for the entity names that make a shape (LINE, POLYLINE, MLINE, SOLID,
// TRACE, CIRCLE, ARC, TEXT, MTEXT, SPLINE, ELLIPSE, DIMENSION, LEADER).
bool IsDxfShapeName(std::string_view name);

// Reads the entity whose name the reader's value holds; leaves the reader on
// the code-0 pair that follows it. `result` is negative when the shape is to be
// discarded, 2 for a closed spline.
std::unique_ptr<CStroke> ReadDxfShape(DxfPairReader& r, const DxfReadContext& ctx, int& result);

// The closed spline made from an open one read from a SPLINE with its closed flag.
std::unique_ptr<CStroke> MakeDxfClosedSpline(const CSpline& open);

// Reads an INSERT's pairs; leaves the reader on the code-0 pair that follows.
DxfInsert ReadDxfInsert(DxfPairReader& r);

// Reads one BLOCK up to and past its ENDBLK; -1 when the file ends inside it.
int ReadDxfBlock(DxfPairReader& r, const DxfReadContext& ctx, DxfBlock& block);

// What the INSERTs of one file may cost in all, however their blocks nest:
// every INSERT followed (placing something or not) and every shape placed
// takes one item, and every point a placed shape copies takes one point. The
// sizes are what a drawing can reasonably hold; a file that needs more is
// refused, however small it is.
struct DxfInsertBudget {
    size_t items = 1'000'000;
    size_t points = 8'000'000; // some 128 MB of copied coordinates
};

inline constexpr int MaxDxfInsertDepth = 16;

// Places the blocks that the INSERTs of one file name, paid from one budget.
// What an INSERT costs is known before anything is copied, from what each
// block costs at each nesting level, worked out once.
class DxfInsertExpander {
public:
    explicit DxfInsertExpander(const DxfBlockList& blocks, DxfInsertBudget budget = {})
        : blocks_(blocks), left_(budget)
    {
    }

    // The shapes the INSERT places: the block's shapes and those of the blocks
    // it places in turn, nested at most `MaxDxfInsertDepth` deep. Nothing when
    // the block is unknown; nothing, and Refused() from then on, when they
    // would cost more than the budget has left.
    std::vector<std::unique_ptr<CStroke>> Expand(const DxfInsert& insert);

    bool Refused() const { return refused_; }
    const DxfInsertBudget& Left() const { return left_; }
    // How many block costs were worked out: the work of pricing the INSERTs.
    size_t CostsWorkedOut() const { return costsWorkedOut_; }

private:
    struct Cost {
        size_t items = 0;
        size_t points = 0;
        void Add(const Cost& c);
    };
    struct BlockCosts {
        std::optional<Cost> shapes;
        std::array<std::optional<Cost>, MaxDxfInsertDepth> atDepth;
    };
    Cost InsertCost(const DxfInsert& insert, int depth);
    Cost BlockCost(const DxfBlock& block, int depth);

    const DxfBlockList& blocks_;
    DxfInsertBudget left_;
    bool refused_ = false;
    size_t costsWorkedOut_ = 0;
    // Valid while the block list keeps its size: a block added later may be
    // the one a name was missing.
    std::unordered_map<const DxfBlock*, BlockCosts> costs_;
    size_t costsForBlocks_ = 0;
};

// Reads the LAYER table (after its "2:LAYER" pair) up to ENDTAB into the layer
// table: an entry whose name the table knows keeps its place, any other takes
// the first layer no entry of the file has taken; at most `limit` entries.
void ReadDxfLayerTable(DxfPairReader& r, CLayerActivation& layers, const CLTypeArray& lineTypes, int limit);

} // namespace Brindle

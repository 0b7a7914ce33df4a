/*
 * Copies the shapes of blocks to where INSERTs put them, and fills the layer table from the LAYER
 * records. Expand first prices an INSERT through InsertCost and BlockCost, which call each other
 * down the nesting, and takes the price off the budget. DxfExpandInto then walks the same tree,
 * cloning each shape and mapping it by the transforms composed on the way. Both walks must stop at
 * the same depth and on the same unknown names, or the price would no longer bound the copying.
 */
#include "cadcontrol/formats/DxfEntities.h"

#include "platform/Cp932.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Brindle {

namespace {

// x' = a x + c y + e, y' = b x + d y + f.
struct DxfAffine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

    CadPoint Map(const CadPoint& p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    double Det() const { return a * d - b * c; }
    bool Mirrored() const { return Det() < 0.0; }
    // How lengths grow (exact for similar transforms, a mean otherwise).
    double LengthScale() const { return std::sqrt(std::fabs(Det())); }
    // The direction of the mapped x axis.
    double Rotation() const { return std::atan2(b, a); }
    // A direction in radians, mapped.
    double MapAngle(double angle) const { return Mirrored() ? Rotation() - angle : Rotation() + angle; }

    // This transform after `inner`.
    DxfAffine After(const DxfAffine& inner) const
    {
        DxfAffine r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        // The inner offset passes through the outer scale and turn before the outer offset is
        // added: an inner e of 3 under an outer scale of 2 and e of 5 gives 11.
        r.e = a * inner.e + c * inner.f + e;
        r.f = b * inner.e + d * inner.f + f;
        return r;
    }

    // Block coordinates to the coordinates of the INSERT: take off the base
    // point, scale, turn, move to the insertion point.
    static DxfAffine OfInsert(const DxfInsert& ins, const CadPoint& base)
    {
        const double cr = std::cos(ins.rotation), sr = std::sin(ins.rotation);
        DxfAffine t;
        t.a = cr * ins.scaleX;
        t.b = sr * ins.scaleX;
        t.c = -sr * ins.scaleY;
        t.d = cr * ins.scaleY;
        // Solved so that the base point lands on the insertion point: base x 1, scale 2, no turn
        // and insertion x 10 give e = 8, and 1 maps to 2 + 8 = 10.
        t.e = ins.at.x - (t.a * base.x + t.c * base.y);
        t.f = ins.at.y - (t.b * base.x + t.d * base.y);
        return t;
    }
};

void DxfMapPoints(std::vector<CadPoint>& points, const DxfAffine& t)
{
    for (CadPoint& p : points)
        p = t.Map(p);
}

void DxfMapText(CText& s, const DxfAffine& t)
{
    s.org = t.Map(s.org);
    s.angle = t.MapAngle(s.angle);
    s.height *= t.LengthScale();
    s.width *= t.LengthScale();
    s.blank *= t.LengthScale();
}

void DxfMapShape(CStroke& shape, const DxfAffine& t)
{
    // One factor serves radii and text sizes, so a circle stays a circle under uneven scales: 2
    // and 8 give sqrt(16) = 4.
    const double k = t.LengthScale();
    if (auto* line = dynamic_cast<CLine*>(&shape)) {
        DxfMapPoints(line->points, t);
    } else if (auto* arc = dynamic_cast<CArc*>(&shape)) {
        arc->centre = t.Map(arc->centre);
        arc->radius *= k;
        if (arc->arcFlag != 0) {
            const double s = t.MapAngle(arc->startAngle), e = t.MapAngle(arc->endAngle);
            // Mirroring reverses the sense of turning, so the ends swap: with scaleY -1, an arc
            // from 0 to 90 degrees maps to 0 and -90 and is stored as -90 to 0.
            arc->startAngle = t.Mirrored() ? e : s;
            arc->endAngle = t.Mirrored() ? s : e;
        }
    } else if (auto* ellipse = dynamic_cast<CEllipse*>(&shape)) {
        ellipse->centre = t.Map(ellipse->centre);
        ellipse->angleO = t.MapAngle(ellipse->angleO);
        ellipse->radiusA *= k;
        ellipse->radiusB *= k;
        // The end angles go with angleO, mapped above, so a turn leaves them alone; a mirror
        // negates and swaps them, 10 to 80 degrees becoming -80 to -10.
        if (t.Mirrored() && ellipse->openFlag != 0) {
            const double s = ellipse->startAngle;
            ellipse->startAngle = -ellipse->endAngle;
            ellipse->endAngle = -s;
        }
    } else if (auto* spline = dynamic_cast<CSpline*>(&shape)) {
        DxfMapPoints(spline->points, t);
    } else if (auto* text = dynamic_cast<CText*>(&shape)) {
        DxfMapText(*text, t);
    } else if (auto* arrow = dynamic_cast<CPulloutLine*>(&shape)) {
        DxfMapPoints(arrow->leader, t);
        arrow->textHeight *= k;
        arrow->textWidth *= k;
    } else if (auto* size = dynamic_cast<CSizeLine*>(&shape)) {
        for (CadPoint& p : size->p)
            p = t.Map(p);
        DxfMapText(size->text, t);
    } else if (auto* hatch = dynamic_cast<CHatch*>(&shape)) {
        DxfMapPoints(hatch->outline, t);
    }
}

// The points a copy of the shape duplicates. Texts share their characters with
// the original, so only coordinate lists cost anything in proportion.
size_t DxfCopiedPoints(const CStroke& shape)
{
    if (const auto* line = dynamic_cast<const CLine*>(&shape))
        return line->points.size();
    if (const auto* spline = dynamic_cast<const CSpline*>(&shape))
        return spline->points.size();
    if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&shape))
        return arrow->leader.size();
    if (const auto* hatch = dynamic_cast<const CHatch*>(&shape))
        return hatch->outline.size();
    return 0;
}

// Copies the block's shapes and those of the blocks it places, already paid for.
void DxfExpandInto(const DxfInsert& insert, const DxfBlockList& blocks, const DxfAffine& outer, int depth,
                   std::vector<std::unique_ptr<CStroke>>& out)
{
    const DxfBlock* block = blocks.Find(insert.name);
    // The depth limit also ends a block that places itself, directly or through others; depths 0
    // to 15 are copied.
    if (!block || depth >= MaxDxfInsertDepth)
        return;
    const DxfAffine t = outer.After(DxfAffine::OfInsert(insert, block->base));
    for (const auto& shape : block->shapes) {
        auto copy = shape->Clone();
        DxfMapShape(*copy, t);
        out.push_back(std::move(copy));
    }
    for (const DxfInsert& inner : block->inserts)
        DxfExpandInto(inner, blocks, t, depth + 1, out);
}

size_t DxfSaturatingSum(size_t a, size_t b)
{
    // Stops at the maximum, since a wrapped sum would look cheap and pass the budget test.
    return a > std::numeric_limits<size_t>::max() - b ? std::numeric_limits<size_t>::max() : a + b;
}

} // namespace

void DxfBlockList::Add(std::unique_ptr<DxfBlock> block)
{
    // The key views the name inside the heap-allocated block, which stays put when blocks_ grows;
    // the name must not change while it is listed. For a repeated name try_emplace keeps the first
    // block.
    byName_.try_emplace(std::string_view(block->name), block.get());
    blocks_.push_back(std::move(block));
}

const DxfBlock* DxfBlockList::Find(std::string_view name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void DxfBlockList::Clear()
{
    // The map goes first, as its keys and pointers refer to the blocks.
    byName_.clear();
    while (!blocks_.empty())
        blocks_.pop_back();
}

void DxfInsertExpander::Cost::Add(const Cost& c)
{
    items = DxfSaturatingSum(items, c.items);
    points = DxfSaturatingSum(points, c.points);
}

DxfInsertExpander::Cost DxfInsertExpander::InsertCost(const DxfInsert& insert, int depth)
{
    // Every INSERT followed is paid, even one that places nothing: blocks that
    // hold only INSERTs would otherwise multiply for free.
    Cost cost{1, 0};
    const DxfBlock* block = blocks_.Find(insert.name);
    // The same test as in DxfExpandInto; it also keeps `depth` within the atDepth array.
    if (block && depth < MaxDxfInsertDepth)
        cost.Add(BlockCost(*block, depth));
    return cost;
}

DxfInsertExpander::Cost DxfInsertExpander::BlockCost(const DxfBlock& block, int depth)
{
    // Remembered by block and depth, because the nesting limit cuts off more the deeper a block
    // sits. In a chain of 12 blocks, each placing the next twice, the last would otherwise be
    // priced 2048 times instead of once.
    BlockCosts& known = costs_[&block];
    std::optional<Cost>& atDepth = known.atDepth[size_t(depth)];
    if (atDepth)
        return *atDepth;
    ++costsWorkedOut_;
    if (!known.shapes) {
        Cost shapes;
        for (const auto& shape : block.shapes)
            shapes.Add({1, DxfCopiedPoints(*shape)});
        known.shapes = shapes;
    }
    Cost cost = *known.shapes;
    for (const DxfInsert& inner : block.inserts) {
        cost.Add(InsertCost(inner, depth + 1));
        // The cut-short sum can still be remembered: left_ never grows, so what exceeds it now
        // exceeds it later.
        if (cost.items > left_.items || cost.points > left_.points)
            break; // already more than can be paid; the rest changes nothing
    }
    // The entry stays where it is while the map grows below.
    atDepth = cost;
    return cost;
}

std::vector<std::unique_ptr<CStroke>> DxfInsertExpander::Expand(const DxfInsert& insert)
{
    if (refused_)
        return {};
    if (costsForBlocks_ != blocks_.Size()) {
        costs_.clear();
        costsForBlocks_ = blocks_.Size();
    }
    // A block of 3 shapes that places a block of 4 shapes twice costs 1 + 3 + 2 * (1 + 4) = 14
    // items.
    const Cost cost = InsertCost(insert, 0);
    if (cost.items > left_.items || cost.points > left_.points) {
        refused_ = true;
        return {};
    }
    // Cannot wrap below zero after the test above.
    left_.items -= cost.items;
    left_.points -= cost.points;
    std::vector<std::unique_ptr<CStroke>> out;
    // An upper bound, as followed INSERTs are counted too: 14 slots for the 11 shapes of that
    // example.
    out.reserve(cost.items);
    DxfExpandInto(insert, blocks_, DxfAffine{}, 0, out);
    return out;
}

void ReadDxfLayerTable(DxfPairReader& r, CLayerActivation& layers, const CLTypeArray& lineTypes, int limit)
{
    // Entries are collected first because placing them takes two passes over the whole table.
    struct Entry {
        QString name;
        int color = 7;
        // Used only after the reading loop has ended, so the text it views must outlive the later
        // Next() calls.
        std::string_view lineType;
    };
    std::vector<Entry> entries;
    Entry* current = nullptr;
    while (r.Next()) {
        if (r.Code() == 0) {
            if (r.Value() == "ENDTAB" || r.Value() == "ENDSEC")
                break;
            // Pairs of other records, and of layers beyond `limit`, are skipped while this is
            // null.
            current = nullptr;
            if (r.Value() == "LAYER" && int(entries.size()) < limit) {
                entries.emplace_back();
                current = &entries.back();
            }
            continue;
        }
        if (!current)
            continue;
        switch (r.Code()) {
        case 2: current->name = Cp932::Decode(QByteArrayView(r.Value().data(), qsizetype(r.Value().size()))); break;
        case 62: current->color = r.Int(); break;
        case 6: current->lineType = r.Value(); break;
        default: break;
        }
    }

    // The line type a layer depends on: the first of its style and colour.
    auto lineTypeOf = [&lineTypes](const Entry& e) {
        // The sign of the colour is not part of its number, and max turns the -1 of an empty
        // line-type table into 0.
        return std::max(DxfFindLineType(lineTypes, DxfStyleOfLineType(e.lineType), std::abs(e.color)), 0);
    };

    std::vector<bool> taken(size_t(layers.GetCount()), false);
    std::vector<bool> placed(entries.size(), false);
    auto apply = [&](size_t k, int index) {
        CLayer& layer = *layers.GetLayer(index);
        const Entry& e = entries[k];
        if (layer.exportName != e.name && layer.name != e.name) {
            layer.name = e.name;
            layer.exportName = e.name;
        }
        layer.SetDependLinetypeId(lineTypeOf(e));
        // In DXF a negative colour marks a layer that is off: -3 is colour 3 with state 0.
        layer.state = e.color < 0 ? 0 : 1;
        taken[size_t(index)] = true;
        placed[k] = true;
    };
    // Names the table knows keep their layers; the others take free ones.
    for (size_t k = 0; k < entries.size(); ++k) {
        const int index = layers.GetLayerIndex(entries[k].name);
        if (index >= 0 && !taken[size_t(index)])
            apply(k, index);
    }
    // Moves only forward, since a taken layer is not released; entries left when the layers run
    // out are dropped.
    int next = 0;
    for (size_t k = 0; k < entries.size(); ++k) {
        if (placed[k])
            continue;
        while (next < layers.GetCount() && taken[size_t(next)])
            ++next;
        if (next >= layers.GetCount())
            break;
        apply(k, next);
    }
}

} // namespace Brindle

/*
 * Turns the parsed records of an SXF or STEP file into a checked read model and hands out its
 * tables, curves, parts and sheets. Opening builds the whole model before anything is handed out,
 * and one bad curve, part or sheet refuses the file. STEP_ReadSssemblyName steps through the
 * assemblies of a kind, and Transe_SFigTable copies the shapes of the one named. Curves and parts
 * have to be collected into a symbol list before a sheet is translated, because its fills, hatch
 * outlines and placed parts are looked up there by name. The model stays unchanged by this except
 * for its read positions.
 */
#include "cadcontrol/formats/sxf/Cadcommon.h"
#include "cadcontrol/formats/sxf/StepFile.h"
#include "cadcontrol/formats/CadFileIO.h"
#include "cadcontrol/formats/sxf/Stepwright.h"
#include "cadcontrol/formats/sxf/StepwrightTables.h"
#include "cadcontrol/formats/sxf/SxfShapeRecords.h"

#include <QFile>

#include <cmath>
#include <unordered_map>

namespace Brindle {

namespace {

// Given as bounds wherever a file integer is cast to int32_t and has no narrower range of its own.
constexpr int64_t SxfInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t SxfInt32Max = std::numeric_limits<int32_t>::max();
// What placing parts may copy in all (shapes, points, text), so that a small
// file cannot place a large part a million times.
constexpr int64_t MaxSxfCopyWeight = 4'000'000;
// A sheet larger than this (mm) is no paper.
constexpr double MaxSxfSheetSize = 1.0e7;
// A user-defined font with 256 dashes still passes; one with 257 refuses the file.
constexpr size_t MaxSxfDashCount = 256;

// Curve 3 becomes "CCURVE_ORG3". Fills and hatches keep this name, not an index, so the spelling
// must be the same where a curve is handed out and where it is looked up.
QString SxfCurveSymbolName(int32_t number)
{
    return QStringLiteral("CCURVE_ORG%1").arg(number);
}

// Deep copy: the model keeps its own shapes, so the same curve or part can be handed out again.
std::vector<std::unique_ptr<CStroke>> CloneSxfShapes(const std::vector<std::unique_ptr<CStroke>>& shapes)
{
    std::vector<std::unique_ptr<CStroke>> out;
    out.reserve(shapes.size());
    for (const auto& s : shapes)
        out.push_back(s->Clone());
    return out;
}

// Gives the first symbol of that name, or null when the list is null or holds none. The pointer
// belongs to the list and lasts only as long as the symbol stays in it.
const SxfSymbol* FindSxfSymbol(const SxfSymbolList* symbols, const QString& name)
{
    if (!symbols)
        return nullptr;
    for (const auto& s : *symbols)
        if (s->name == name)
            return s.get();
    return nullptr;
}

} // namespace

// Owns everything it hands out and needs nothing of the parsed file once Build has returned. The
// public members serve the read calls after that; the private ones only resolve and check
// references while Build runs.
struct Stepwright::ReadModel {
    struct Layer {
        int32_t index = 0;
        QString name;
        int32_t display = 1;
    };
    struct Curve {
        int32_t number = 0;
        std::array<int32_t, 3> values{};
        std::vector<std::unique_ptr<CStroke>> shapes;
    };
    struct Part {
        QString name;
        std::vector<std::unique_ptr<CStroke>> shapes;
    };
    // The kind decides which fields count: Shape uses `shape`; Fill uses `symbol` and `fillColor`;
    // Hatch uses `shape` and `symbol`; Locate uses `symbol`, `layer`, `x` and `y`. The others keep
    // their defaults.
    struct Feature {
        enum Kind { Shape, Fill, Hatch, Locate };
        Kind kind = Shape;
        std::unique_ptr<CStroke> shape;
        QString symbol;
        int32_t fillColor = -1;
        int32_t layer = 0;
        double x = 0.0;
        double y = 0.0;
    };
    struct Sheet {
        QString name;
        int32_t sizeCode = 0;
        int32_t orientation = 0;
        double width = 0.0;
        double height = 0.0;
        std::vector<Feature> features;
    };

    std::vector<Layer> layers;
    std::vector<CLineType2> lineTypes;
    std::vector<Curve> curves;
    std::vector<Part> parts;
    std::vector<Sheet> sheets;
    // Read position for each assembly kind, indexed by the SxfAssemblyKind value itself; the kinds
    // run from 1 to 3, hence four slots.
    std::array<size_t, 4> next{};
    // Index of the sheet handed out last, -1 until there is one. It tells sheets of the same name
    // apart.
    qsizetype currentSheet = -1;

    bool Build(const StepExchange& file, QString& why);

private:
    struct Font {
        QString name;
        int32_t style = 0;
        std::vector<double> dashes;
    };

    const StepRecord* Resolve(int32_t ref, const char* name, bool claim);
    std::unique_ptr<CStroke> ShapeOf(int32_t ref);
    bool ReadTables(QString& why);
    bool ReadCurve(const StepRecord& r);
    bool ReadPart(const StepRecord& r);
    bool ReadSheet(const StepRecord& r);

    const StepExchange* file_ = nullptr;
    // Record id to position in file_->data. The maps below are keyed by record id too, since that
    // is what a reference in the file holds.
    std::unordered_map<int32_t, size_t> indexOfId_;
    // Parallel to file_->data, so indexed by position and not by record id.
    std::vector<bool> claimed_;
    std::unordered_map<int32_t, int32_t> layerOfRef_;
    std::unordered_map<int32_t, int32_t> colorOfRef_;
    std::unordered_map<int32_t, Font> fontOfRef_;
    std::unordered_map<int32_t, double> widthOfRef_;
    std::unordered_map<int32_t, QString> textFontOfRef_;
    // Record id of a composite curve to its index in `curves`; curveUsed_ is indexed the same way.
    std::unordered_map<int32_t, size_t> curveOfRef_;
    std::vector<bool> curveUsed_;
    // Weight of one copy of each part, by part name. It also serves as the set of part names
    // already taken.
    std::unordered_map<QString, int64_t> partWeight_;
    // Running total over the placed parts of all sheets, not of one sheet.
    int64_t copyWeight_ = 0;
    SxfShapeReadContext context_;
};

// The record `ref` names, when it exists and is called `name` (any shape record
// for "*"). A claimed record may belong to one owner only.
const StepRecord* Stepwright::ReadModel::Resolve(int32_t ref, const char* name, bool claim)
{
    const auto it = indexOfId_.find(ref);
    if (it == indexOfId_.end())
        return nullptr;
    const StepRecord& r = file_->data[it->second];
    const bool fits = qstrcmp(name, "*") == 0 ? IsSxfShapeRecordName(r.name) : r.name == name;
    if (!fits)
        return nullptr;
    // Claiming comes after the name check, so a reference of the wrong kind marks nothing. A
    // second claim gives null, which the callers treat as a bad record: a line listed both in a
    // curve and on a sheet refuses the file.
    if (claim) {
        if (claimed_[it->second])
            return nullptr;
        claimed_[it->second] = true;
    }
    return &r;
}

// Fetches and claims in one step, so call it once per reference. Null means an unknown, wrongly
// named or already claimed record, or one that yields no shape.
std::unique_ptr<CStroke> Stepwright::ReadModel::ShapeOf(int32_t ref)
{
    const StepRecord* r = Resolve(ref, "*", true);
    return r ? SxfShapeFromRecord(*r, context_) : nullptr;
}

// Fills the lookup maps in a first pass and builds the line types in a second. Curves, parts and
// sheets resolve their layers, colours and fonts through these maps, so this has to run before
// them.
bool Stepwright::ReadModel::ReadTables(QString& why)
{
    for (const StepRecord& r : file_->data) {
        StepParams p(r);
        if (r.name == "LAYER" && p.RequireCount(3)) {
            Layer layer;
            // Bounded by the number of layers, as ReadSxfTables uses this index to find the layer
            // to update.
            layer.index = static_cast<int32_t>(p.Int(0, 0, CLayerActivation::DefaultCount - 1));
            layer.name = p.Str(1);
            layer.display = static_cast<int32_t>(p.Int(2, SxfInt32Min, SxfInt32Max));
            layerOfRef_[r.id] = layer.index;
            layers.push_back(std::move(layer));
        } else if (r.name == "PRE_DEFINED_COLOUR" && p.RequireCount(1)) {
            // An unknown colour name marks the record as failed; the fallback 0 only fills the map
            // until the check at the end of the loop body refuses the file.
            const auto rgb = SxfPredefinedColorOf(p.Str(0));
            if (!rgb)
                p.Fail();
            colorOfRef_[r.id] = rgb.value_or(0);
        } else if (r.name == "USER_DEFINED_COLOUR" && p.RequireCount(3)) {
            // Packs red, green and blue as 0x00BBGGRR: 255, 128, 0 gives 255 | 128 << 8 | 0 << 16
            // = 0x0080FF, the same value as the pre-defined orange.
            colorOfRef_[r.id] = static_cast<int32_t>(p.Int(0, 0, 255) | p.Int(1, 0, 255) << 8 | p.Int(2, 0, 255) << 16);
        } else if (r.name == "PRE_DEFINED_FONT" && p.RequireCount(1)) {
            const auto style = SxfPredefinedFontStyleOf(p.Str(0));
            if (!style)
                p.Fail();
            // A pre-defined font carries only its name in the file. The style comes from the
            // position of that name in the table ("chain" is 3), and the line-type name and dashes
            // are the defaults of that style.
            Font font{SxfDefaultLineTypeName(style.value_or(0)), style.value_or(0), {}};
            CLineType2 model;
            model.SetDefaultSegment(font.style);
            font.dashes = model.dashes;
            fontOfRef_[r.id] = std::move(font);
        } else if (r.name == "USER_DEFINED_FONT" && p.RequireCount(3)) {
            Font font{p.Str(0), static_cast<int32_t>(p.Int(1, SxfInt32Min, SxfInt32Max)), p.Reals(2)};
            if (font.dashes.size() > MaxSxfDashCount)
                p.Fail();
            fontOfRef_[r.id] = std::move(font);
        } else if (r.name == "WIDTH" && p.RequireCount(1)) {
            widthOfRef_[r.id] = p.Real(0);
        } else if (r.name == "TEXT_FONT" && p.RequireCount(1)) {
            textFontOfRef_[r.id] = p.Str(0);
        } else {
            continue;
        }
        // Catches the failures marked in the branches above as well as values that could not be
        // read.
        if (!p.Ok()) {
            why = QStringLiteral("bad table entry #%1").arg(r.id);
            return false;
        }
    }
    // Line styles once every table entry is known, in file order.
    for (const StepRecord& r : file_->data) {
        // A style may stand in the file before the colour, font or width it refers to, which is
        // why it is not handled in the first loop. The order of lineTypes is the file order of
        // these records.
        if (r.name != "LINE_STYLE")
            continue;
        StepParams p(r);
        if (!p.RequireCount(3)) {
            why = QStringLiteral("bad line style #%1").arg(r.id);
            return false;
        }
        const auto colour = colorOfRef_.find(p.RefOrUnset(0));
        const auto font = fontOfRef_.find(p.RefOrUnset(1));
        const auto width = widthOfRef_.find(p.RefOrUnset(2));
        // All three references must hit an entry of the right table; a reference to a record of
        // another kind is simply not found in that map.
        if (!p.Ok() || colour == colorOfRef_.end() || font == fontOfRef_.end() || width == widthOfRef_.end()) {
            why = QStringLiteral("bad line style #%1").arg(r.id);
            return false;
        }
        lineTypes.emplace_back(font->second.name, font->second.style, CLineType2::CodeOfWidth(width->second),
                               width->second, colour->second, colour->second, font->second.dashes);
    }
    return true;
}

// Adds one curve, or returns false and so refuses the file. Members are claimed as they are read,
// so a shape of a curve cannot also be listed in a part or on a sheet.
bool Stepwright::ReadModel::ReadCurve(const StepRecord& r)
{
    StepParams p(r);
    if (!p.RequireCount(5))
        return false;
    Curve curve;
    // Numbers start at 0, which keeps them apart from the -1 that STEP_ReadSssemblyName returns at
    // the end.
    curve.number = static_cast<int32_t>(p.Int(0, 0, SxfInt32Max));
    const auto layer = context_.layerIndex(p.RefOrUnset(1));
    // The order is line type, layer, scale, as SxfAssemblyRecord expects, while the record itself
    // holds the layer first.
    curve.values = {static_cast<int32_t>(p.Int(2, SxfInt32Min, SxfInt32Max)), layer.value_or(0),
                    static_cast<int32_t>(p.Int(3, SxfInt32Min, SxfInt32Max))};
    const std::vector<int32_t> members = p.Refs(4);
    if (!p.Ok() || !layer)
        return false;
    // The symbol name is made from the number, so two curves with one number could not be told
    // apart by name.
    for (const Curve& other : curves)
        if (other.number == curve.number)
            return false;
    for (int32_t ref : members) {
        std::unique_ptr<CStroke> s = ShapeOf(ref);
        if (!s)
            return false;
        // An outline may consist of lines, arcs, ellipses and splines only; any other shape, such
        // as text, refuses the curve.
        const int kind = s->GetStrokeType();
        if (kind != StrokeLine && kind != StrokeArc && kind != StrokeEllipse && kind != StrokeSpline)
            return false;
        curve.shapes.push_back(std::move(s));
    }
    // The size before the push is the index the curve is about to get.
    curveOfRef_[r.id] = curves.size();
    curves.push_back(std::move(curve));
    return true;
}

// Adds one part and notes its weight for ReadSheet, which charges that weight each time the part
// is placed.
bool Stepwright::ReadModel::ReadPart(const StepRecord& r)
{
    StepParams p(r);
    if (!p.RequireCount(2))
        return false;
    Part part;
    part.name = p.Str(0);
    const std::vector<int32_t> members = p.Refs(1);
    if (!p.Ok() || partWeight_.count(part.name) != 0)
        return false;
    // Curves and parts share one name space in the symbol list, and curves are searched first.
    // With curve 3 in the file, a part called "CCURVE_ORG3" would never be found.
    for (const Curve& c : curves)
        if (SxfCurveSymbolName(c.number) == part.name)
            return false;
    int64_t weight = 0;
    for (int32_t ref : members) {
        std::unique_ptr<CStroke> s = ShapeOf(ref);
        if (!s)
            return false;
        weight += SxfShapeWeight(*s);
        part.shapes.push_back(std::move(s));
    }
    partWeight_[part.name] = weight;
    parts.push_back(std::move(part));
    return true;
}

// Adds one sheet with its features in file order, which is also the order in which the shapes are
// handed out. Curves and parts must be complete by now, since features refer to them by index and
// weight.
bool Stepwright::ReadModel::ReadSheet(const StepRecord& r)
{
    StepParams p(r);
    if (!p.RequireCount(6))
        return false;
    Sheet sheet;
    sheet.name = p.Str(0);
    sheet.sizeCode = static_cast<int32_t>(p.Int(1, SxfInt32Min, SxfInt32Max));
    sheet.orientation = static_cast<int32_t>(p.Int(2, SxfInt32Min, SxfInt32Max));
    sheet.width = p.Real(3);
    sheet.height = p.Real(4);
    const std::vector<int32_t> refs = p.Refs(5);
    // Written as a negated range so that a NaN, for which every comparison is false, is refused
    // too. Zero is allowed.
    if (!p.Ok() || !(sheet.width >= 0.0 && sheet.width <= MaxSxfSheetSize)
        || !(sheet.height >= 0.0 && sheet.height <= MaxSxfSheetSize))
        return false;

    // Gives the number of the curve behind a reference and marks it as used, so a curve can
    // outline one fill or one hatch, not both and not twice.
    auto claimCurve = [this](int32_t ref) -> std::optional<int32_t> {
        const auto it = curveOfRef_.find(ref);
        if (it == curveOfRef_.end() || curveUsed_[it->second])
            return std::nullopt;
        curveUsed_[it->second] = true;
        return curves[it->second].number;
    };
    for (int32_t ref : refs) {
        const auto at = indexOfId_.find(ref);
        if (at == indexOfId_.end())
            return false;
        const QByteArray& name = file_->data[at->second].name;
        Feature f;
        if (IsSxfShapeRecordName(name)) {
            f.shape = ShapeOf(ref);
            if (!f.shape)
                return false;
        } else if (name == "FILL_AREA" || name == "HATCH" || name == "SFIG_LOCATE") {
            // Claimed like a shape, so listing the same fill, hatch or placement twice refuses the
            // sheet.
            const StepRecord* fr = Resolve(ref, name.constData(), true);
            if (!fr)
                return false;
            StepParams fp(*fr);
            if (name == "FILL_AREA") {
                f.kind = Feature::Fill;
                const auto colour = fp.RequireCount(2) ? colorOfRef_.find(fp.RefOrUnset(0)) : colorOfRef_.end();
                const auto number = claimCurve(fp.RefOrUnset(1));
                if (!fp.Ok() || colour == colorOfRef_.end() || !number)
                    return false;
                f.fillColor = colour->second;
                f.symbol = SxfCurveSymbolName(*number);
            } else if (name == "HATCH") {
                f.kind = Feature::Hatch;
                int32_t curveRef = 0;
                f.shape = SxfHatchFromRecord(*fr, context_, curveRef);
                // The curve is claimed only once the hatch itself could be read; a missing hatch
                // and a missing curve both end as an empty number.
                const auto number = f.shape ? claimCurve(curveRef) : std::nullopt;
                if (!number)
                    return false;
                f.symbol = SxfCurveSymbolName(*number);
            } else {
                f.kind = Feature::Locate;
                const auto layer = fp.RequireCount(4) ? context_.layerIndex(fp.RefOrUnset(0)) : std::nullopt;
                f.symbol = fp.Str(1);
                f.x = fp.Real(2);
                f.y = fp.Real(3);
                // The part must already be known by name, so a placement cannot bring in a part
                // the file does not define.
                const auto weight = partWeight_.find(f.symbol);
                if (!fp.Ok() || !layer || weight == partWeight_.end())
                    return false;
                f.layer = *layer;
                // Charged per placement: a part of weight 1,500,000 passes twice (3,000,000) and
                // refuses the file the third time (4,500,000 is above 4,000,000). The sum is
                // checked here, before any copy is made.
                copyWeight_ += weight->second;
                if (copyWeight_ > MaxSxfCopyWeight)
                    return false;
            }
        } else {
            return false;
        }
        sheet.features.push_back(std::move(f));
    }
    sheets.push_back(std::move(sheet));
    return true;
}

// Runs the passes in the order their references need and stops at the first error with its reason
// in `why`. Meant for a fresh model: nothing is cleared beforehand, and after a failure the model
// is half filled and should be dropped.
bool Stepwright::ReadModel::Build(const StepExchange& file, QString& why)
{
    file_ = &file;
    claimed_.assign(file.data.size(), false);
    for (size_t i = 0; i < file.data.size(); ++i)
        indexOfId_[file.data[i].id] = i;
    // These functions capture `this`, so the model must stay at its address; OpenForReading
    // therefore keeps it behind a pointer. Reference 0 stands for layer 0, while any other unknown
    // reference gives no value.
    context_.layerIndex = [this](int32_t ref) -> std::optional<int32_t> {
        if (ref == 0)
            return 0;
        const auto it = layerOfRef_.find(ref);
        return it == layerOfRef_.end() ? std::nullopt : std::optional<int32_t>(it->second);
    };
    context_.fontName = [this](int32_t ref) -> std::optional<QString> {
        const auto it = textFontOfRef_.find(ref);
        return it == textFontOfRef_.end() ? std::nullopt : std::optional<QString>(it->second);
    };

    if (!ReadTables(why))
        return false;
    // Curves before parts before sheets: each refers only to those before it.
    for (const StepRecord& r : file.data)
        if (r.name == "COMPOSITE_CURVE" && !ReadCurve(r)) {
            why = QStringLiteral("bad composite curve #%1").arg(r.id);
            return false;
        }
    // Sized once all curves are in and before the first sheet claims one.
    curveUsed_.assign(curves.size(), false);
    for (const StepRecord& r : file.data)
        if (r.name == "SFIG_ORG" && !ReadPart(r)) {
            why = QStringLiteral("bad part #%1").arg(r.id);
            return false;
        }
    for (const StepRecord& r : file.data)
        if (r.name == "SHEET" && !ReadSheet(r)) {
            why = QStringLiteral("bad sheet #%1").arg(r.id);
            return false;
        }
    if (sheets.empty()) {
        why = QStringLiteral("the file holds no sheet");
        return false;
    }
    // The parsed file belongs to the caller and goes away after this call, so no pointer to it is
    // kept.
    file_ = nullptr;
    return true;
}

// Here, where the read model is a complete type.
Stepwright::Stepwright() = default;
Stepwright::~Stepwright() = default;

// Reads, parses and builds into locals; read_ and mode_ are set only when all three have
// succeeded.
int Stepwright::OpenForReading(const QString& path)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes, MaxFileBytes))
        return Fail(QStringLiteral("file could not be read"));

    StepExchange exchange;
    QString why;
    if (!ReadStepExchange(bytes, featureForm_ ? StepEncoding::SxfFeatureComments : StepEncoding::Part21, exchange,
                          &why))
        return Fail(why);
    auto model = std::make_unique<ReadModel>();
    if (!model->Build(exchange, why))
        return Fail(why);
    read_ = std::move(model);
    mode_ = ReadMode;
    return 0;
}

// Drops the model with all its shapes. The read functions then behave as if no file were open;
// shapes handed out before are copies and stay valid.
void Stepwright::CloseReadModel()
{
    read_.reset();
}

void Stepwright::ReadSxfTables(CLTypeArray& lineTypes, CLayerActivation& layers)
{
    Log(QStringLiteral("ReadSxfTables"));
    if (!read_)
        return;
    // A file without line styles leaves the caller's line types as they are.
    if (!read_->lineTypes.empty()) {
        lineTypes.InitLType();
        for (const CLineType2& lt : read_->lineTypes)
            lineTypes.Add(lt);
    }
    // Updates only layers that the file lists and the drawing has; others keep their name and
    // state. If two entries share an index, the later one wins.
    for (const ReadModel::Layer& l : read_->layers)
        if (CLayer* layer = layers.GetLayer(l.index)) {
            layer->exportName = l.name;
            layer->state = l.display;
        }
}

// Only logs the call. The model has to stay, as the assemblies are still read from it afterwards.
void Stepwright::CloseSxfTables()
{
    Log(QStringLiteral("CloseSxfTables"));
}

// Each kind has its own position, so reading parts does not disturb the sheets. With two parts the
// calls return 0, 1 and then -1 with endFlag 1. Curves return the number from the file, parts and
// sheets their index from 0.
int Stepwright::STEP_ReadSssemblyName(int kind, SxfAssemblyRecord& record, int& endFlag)
{
    Log(QStringLiteral("STEP_ReadSssemblyName(%1)").arg(kind));
    record = {};
    endFlag = 0;
    if (!read_ || kind < SxfSheet || kind > SxfCompositeCurve) {
        endFlag = 1;
        return -1;
    }
    size_t& next = read_->next[static_cast<size_t>(kind)];
    if (kind == SxfCompositeCurve && next < read_->curves.size()) {
        const ReadModel::Curve& c = read_->curves[next++];
        record.number = c.number;
        record.name = SxfCurveSymbolName(c.number);
        record.values = c.values;
        return record.number;
    }
    if (kind == SxfPart && next < read_->parts.size()) {
        // The number is taken before the next line advances `next`.
        record.number = static_cast<int32_t>(next);
        record.name = read_->parts[next++].name;
        return record.number;
    }
    if (kind == SxfSheet && next < read_->sheets.size()) {
        const ReadModel::Sheet& s = read_->sheets[next];
        // Remembered so that the Transe_SFigTable call that follows takes this very sheet, even if
        // another has the same name.
        read_->currentSheet = static_cast<qsizetype>(next);
        record.number = static_cast<int32_t>(next++);
        record.name = s.name;
        record.sizeCode = s.sizeCode;
        record.orientation = s.orientation;
        record.width = s.width;
        record.height = s.height;
        return record.number;
    }
    endFlag = 1;
    return -1;
}

// Resets the caller's record only; the assembly remains in the model and the read position does
// not move back.
void Stepwright::STEP_DeleteAssembly(int kind, SxfAssemblyRecord& record)
{
    Log(QStringLiteral("STEP_DeleteAssembly(%1)").arg(kind));
    record = {};
}

// Looks among the curves first, then the parts, and appends copies of the shapes under the asked
// name. For an unknown name the list stays as it was.
void Stepwright::Transe_SFigTable(SxfSymbolList& list, const QString& name, const SxfSymbolList*)
{
    Log(QStringLiteral("Transe_SFigTable(%1)").arg(name));
    if (!read_)
        return;
    auto symbol = std::make_unique<SxfSymbol>();
    symbol->name = name;
    bool found = false;
    for (const ReadModel::Curve& c : read_->curves)
        if (SxfCurveSymbolName(c.number) == name) {
            symbol->shapes = CloneSxfShapes(c.shapes);
            found = true;
            break;
        }
    for (size_t i = 0; !found && i < read_->parts.size(); ++i)
        if (read_->parts[i].name == name) {
            symbol->shapes = CloneSxfShapes(read_->parts[i].shapes);
            found = true;
        }
    if (found)
        list.push_back(std::move(symbol));
}

void Stepwright::Transe_SFigTable(CObjManage& shapes, const QString& name, const SxfSymbolList* symbols)
{
    Log(QStringLiteral("Transe_SFigTable(%1)").arg(name));
    if (!read_)
        return;
    const ReadModel::Sheet* sheet = nullptr;
    // Sheet names may repeat, so the one handed out last is preferred when its name fits;
    // otherwise the first sheet of that name is taken.
    if (read_->currentSheet >= 0 && read_->sheets[static_cast<size_t>(read_->currentSheet)].name == name)
        sheet = &read_->sheets[static_cast<size_t>(read_->currentSheet)];
    for (size_t i = 0; !sheet && i < read_->sheets.size(); ++i)
        if (read_->sheets[i].name == name)
            sheet = &read_->sheets[i];
    if (!sheet)
        return;

    // Marks where this call's shapes begin, so that the shift at the end leaves shapes already in
    // the list alone.
    const int first = shapes.Count();
    for (const ReadModel::Feature& f : sheet->features) {
        // Null when the list lacks the name: a fill or a placed part then adds nothing, and a
        // hatch is added without the outline of its curve.
        const SxfSymbol* symbol = f.kind == ReadModel::Feature::Shape ? nullptr : FindSxfSymbol(symbols, f.symbol);
        switch (f.kind) {
        case ReadModel::Feature::Shape: shapes.AddTail(f.shape->Clone(), 0); break;
        case ReadModel::Feature::Fill:
            if (symbol)
                for (const auto& s : symbol->shapes) {
                    auto copy = s->Clone();
                    // A fill has no shape of its own: it comes out as copies of its outline shapes
                    // with the fill colour set.
                    copy->fillColor = f.fillColor;
                    shapes.AddTail(std::move(copy), 0);
                }
            break;
        case ReadModel::Feature::Hatch: {
            auto copy = f.shape->Clone();
            if (symbol)
                for (const auto& s : symbol->shapes)
                    if (const auto* line = dynamic_cast<const CLine*>(s.get()))
                        static_cast<CHatch&>(*copy).outline.insert(static_cast<CHatch&>(*copy).outline.end(),
                                                                   line->points.begin(), line->points.end());
            shapes.AddTail(std::move(copy), 0);
            break;
        }
        case ReadModel::Feature::Locate:
            if (symbol)
                for (const auto& s : symbol->shapes) {
                    auto copy = s->Clone();
                    copy->Offset(f.x, f.y);
                    // The layer of the placement replaces the one each shape had inside the part.
                    copy->SetProperty(PropLayer, f.layer);
                    shapes.AddTail(std::move(copy), 0);
                }
            break;
        }
    }
    // The file measures from the whole-millimetre half paper left of and below
    // the paper's centre; hand out coordinates from its lower-left corner.
    const double dx = sheet->width / 2 - std::trunc(sheet->width / 2);
    // The shift is the fraction lost by truncating the half size: a 420 x 297 sheet has halves 210
    // and 148.5, so dx is 0 and dy is 0.5. With even whole sizes both are 0 and the loop is
    // skipped.
    const double dy = sheet->height / 2 - std::trunc(sheet->height / 2);
    if (dx != 0.0 || dy != 0.0)
        for (int i = first; i < shapes.Count(); ++i)
            shapes.At(i)->Offset(dx, dy);
}

} // namespace Brindle

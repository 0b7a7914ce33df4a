/*
 * Collects a drawing as numbered records in `records_` and turns them into text in one go when the
 * file is closed. The table writers keep lists of record ids that run parallel to the caller's
 * colour, line type and width tables, so a 1-based table number can later be turned into a
 * reference. The order of calls matters: open, layer table, attribute tables, hatch curves, sheet,
 * features, close. STEP_WriteHatchCurve leaves a map from shape to curve that STEP_WriteFeature
 * uses to choose between a fill and a plain shape, and the features are then hung on the last
 * sheet. The free functions at the end work on symbols and line lists and use none of this state.
 */
#include "cadcontrol/formats/sxf/Stepwright.h"

#include "cadcontrol/formats/sxf/Cadcommon.h"
#include "cadcontrol/formats/sxf/StepFile.h"
#include "cadcontrol/formats/sxf/StepwrightTables.h"
#include "cadcontrol/formats/sxf/SxfShapeRecords.h"

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

namespace Brindle {

namespace {

const QString StepwrightMessageTitle = QStringLiteral("SXF");

QString StepwrightLogNumber(double v)
{
    return QString::fromLatin1(StepSyntax::RealText(v));
}

// Besides keeping NaN out of the file, this keeps table lookups working: NaN compares unequal to
// itself, so a NaN width would miss its own entry and add a new one at every call.
double StepwrightFiniteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

void Stepwright::Log(const QString& line)
{
    if (log_)
        log_->append(line);
}

// Returns -1 so that a caller can report and leave in one statement, `return Fail(...)`; success
// is 0.
int Stepwright::Fail(const QString& why)
{
    Cadcommon::SXFPushMsg(why, -1, StepwrightMessageTitle);
    return -1;
}

// `mode_` is -1 while no file is open and is set for writing only once the device has opened, so a
// failed open for writing leaves the object ready for another try.
int Stepwright::STEP_FileOpen(const QString& path, int mode, const QString& header4, const QString& header5)
{
    Log(QStringLiteral("STEP_FileOpen(%1)").arg(mode));
    if (mode_ != -1)
        return Fail(QStringLiteral("a file is already open"));
    // The suffix alone picks the encoding, in any letter case: "plan.SFC" gives the feature form,
    // while any other suffix gives Part 21.
    featureForm_ = QFileInfo(path).suffix().compare(QLatin1String("sfc"), Qt::CaseInsensitive) == 0;
    if (mode == ReadMode)
        return OpenForReading(path);
    if (mode != WriteMode)
        return Fail(QStringLiteral("unknown mode"));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so an existing
    // drawing at `path` stays intact until STEP_FileClose succeeds.
    out_ = std::make_unique<QSaveFile>(path);
    if (!out_->open(QIODevice::WriteOnly)) {
        // The text must be copied out before `reset()` destroys the device that holds it.
        const QString why = out_->errorString();
        out_.reset();
        return Fail(why);
    }
    mode_ = WriteMode;
    header4_ = header4;
    header5_ = header5;
    return 0;
}

// Ends either mode. For writing, it builds the three header records, encodes everything and
// commits.
int Stepwright::STEP_FileClose()
{
    Log(QStringLiteral("STEP_FileClose"));
    const int mode = mode_;
    // Cleared before any of the exits below, so a failed close also leaves no file open.
    mode_ = -1;
    if (mode == ReadMode) {
        CloseReadModel();
        return 0;
    }
    if (mode != WriteMode || !out_)
        return Fail(QStringLiteral("no file is open"));

    StepExchange exchange;
    const QString description = featureForm_ ? QStringLiteral("SCADEC level2 feature_mode")
                                             : QStringLiteral("Brindle2 drawing");
    exchange.header.push_back({0, "FILE_DESCRIPTION",
                               {StepValue::List({StepValue::Str(description)}), StepValue::Str(QStringLiteral("2;1"))}});
    exchange.header.push_back(
        {0, "FILE_NAME",
         {StepValue::Str(QFileInfo(out_->fileName()).fileName()),
          StepValue::Str(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)),
          StepValue::List({StepValue::Str(header4_)}), StepValue::List({StepValue::Str(header5_)}),
          StepValue::Str(QStringLiteral("Brindle2")), StepValue::Str(QStringLiteral("Brindle2")),
          StepValue::Str(QString())}});
    exchange.header.push_back(
        {0, "FILE_SCHEMA", {StepValue::List({StepValue::Str(QStringLiteral("ASSOCIATIVE_DRAFT"))})}});
    exchange.data = std::move(records_);
    // A moved-from vector is valid but its content is unspecified; clearing it guarantees an empty
    // list.
    records_.clear();

    const QByteArray text = WriteStepExchange(
        exchange, featureForm_ ? StepEncoding::SxfFeatureComments : StepEncoding::Part21);
    // A short write counts as a failure, and `commit()` is then not tried, so a truncated file
    // can't replace the target.
    const bool written = out_->write(text) == text.size();
    const bool committed = written && out_->commit();
    if (!committed)
        out_->cancelWriting();
    const QString why = out_->errorString();
    out_.reset();
    return committed ? 0 : Fail(why);
}

// Ids rise by one per record, and records are written in the order of these calls. A record that
// refers to another needs its id, so the one referred to is added first. Records stay in memory
// until the close, which lets STEP_WriteFeature still extend a sheet added earlier.
int32_t Stepwright::AddRecord(const QByteArray& name, std::vector<StepValue> params)
{
    const int32_t id = nextId_++;
    records_.push_back({id, name, std::move(params)});
    return id;
}

// Numbers are 1-based: 3 gives `ids[2]`. Zero, a negative number or one past the end gives an
// unset parameter instead of failing.
StepValue Stepwright::NumberedRef(const std::vector<int32_t>& ids, int32_t number) const
{
    if (number < 1 || static_cast<size_t>(number) > ids.size())
        return StepValue::None();
    return StepValue::Ref(ids[static_cast<size_t>(number - 1)]);
}

// ---- Layers ----

void Stepwright::MakeOptimizedLayerTable(const CObjManage& shapes, const CLayerActivation& layers)
{
    Log(QStringLiteral("MakeOptimizedLayerTable"));
    usedLayers_.clear();
    layerEntriesWritten_ = 0;
    layerRecordOfIndex_.clear();
    const int count = std::min(layers.GetCount(), CLayerActivation::DefaultCount);
    const std::vector<int> perLayer = shapes.CountStrokeEachLayer(count);
    for (int i = 0; i < count; ++i)
        if (perLayer[static_cast<size_t>(i)] > 0)
            usedLayers_.push_back(i);
}

// Which layer is meant depends on how many calls came before, not on an argument, so the caller
// must pass names in the order of the used layers.
void Stepwright::STEP_WriteTableLayer(const QString& exportName, int display)
{
    Log(QStringLiteral("STEP_WriteTableLayer(%1,%2)").arg(exportName).arg(display));
    // Entries follow the optimised table; one beyond it has no layer of its own.
    const int index = layerEntriesWritten_ < usedLayers_.size() ? usedLayers_[layerEntriesWritten_] : -1;
    ++layerEntriesWritten_;
    if (index < 0)
        return;
    layerRecordOfIndex_[index] =
        AddRecord("LAYER", {StepValue::Int(index), StepValue::Str(exportName), StepValue::Int(display)});
}

// ---- Colours ----

void Stepwright::CreatePreColorsSTEP(SxfColorTable& table)
{
    table.clear();
    for (const SxfPredefinedColor& c : SxfPredefinedColors)
        table.push_back({QString::fromLatin1(c.name), c.rgb, true});
}

// Rebuilds `colorRecords_` with one record per table entry, in table order, so that colour number
// n is `colorRecords_[n - 1]`.
void Stepwright::STEP_WriteTablePreColor(const SxfColorTable& table)
{
    Log(QStringLiteral("STEP_WriteTablePreColor(%1)").arg(table.size()));
    colorRecords_.clear();
    for (const SxfColorEntry& c : table) {
        if (c.predefined)
            colorRecords_.push_back(AddRecord("PRE_DEFINED_COLOUR", {StepValue::Str(c.name)}));
        else
            colorRecords_.push_back(AddRecord("USER_DEFINED_COLOUR", SxfUserColorParams(c.rgb)));
    }
}

// Returns the 1-based number of the colour, adding it if the table lacks it. `kind` is only
// logged.
int Stepwright::SetColorsSTEP(int32_t color, SxfColorTable& table, int kind)
{
    Log(QStringLiteral("SetColorsSTEP(%1,%2)").arg(color).arg(kind));
    // Only the low 24 bits count, so 0x01FF0000 and 0x00FF0000 share one entry.
    const int32_t rgb = color & 0xFFFFFF;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].rgb == rgb)
            return static_cast<int>(i + 1);
    // Table and record list grow together. They must have equal lengths on entry, or the number
    // returned would select a different record.
    table.push_back({QString(), rgb, false});
    colorRecords_.push_back(AddRecord("USER_DEFINED_COLOUR", SxfUserColorParams(rgb)));
    return static_cast<int>(table.size());
}

// ---- Line types ----

void Stepwright::CreatePreLTypesSTEP(SxfLineTypeTable& table)
{
    table.clear();
    for (int style = 0; style < SxfPredefinedFontCount; ++style) {
        CLineType2 model;
        model.SetDefaultSegment(style);
        table.push_back({QString::fromLatin1(SxfPredefinedFontNames[style]), style, model.dashes, true});
    }
}

// A predefined type is written by name alone; a user-defined one also carries its style and dash
// lengths.
void Stepwright::STEP_WriteTablePreLineType(const SxfLineTypeTable& table)
{
    Log(QStringLiteral("STEP_WriteTablePreLineType(%1)").arg(table.size()));
    lineTypeRecords_.clear();
    for (const SxfLineTypeEntry& t : table) {
        if (t.predefined)
            lineTypeRecords_.push_back(AddRecord("PRE_DEFINED_FONT", {StepValue::Str(t.name)}));
        else
            lineTypeRecords_.push_back(AddRecord(
                "USER_DEFINED_FONT", {StepValue::Str(t.name), StepValue::Int(t.style), StepValue::Reals(t.dashes)}));
    }
}

// Finds or adds a line type and returns its 1-based number. An unchanged predefined style 2
// returns 3. If its name or dashes differ from the default, it is looked up among the user-defined
// entries and added there when no entry matches.
int Stepwright::SetLTypesSTEP(const CLineType2& lineType, SxfLineTypeTable& table)
{
    Log(QStringLiteral("SetLTypesSTEP(%1,%2)").arg(lineType.name).arg(lineType.style));
    // The cleaned dashes are used for comparing, for the table and for the record, so all three
    // agree.
    std::vector<double> dashes;
    for (double d : lineType.dashes)
        dashes.push_back(StepwrightFiniteOrZero(d));
    if (lineType.style >= 0 && lineType.style < SxfPredefinedFontCount
        && lineType.name == SxfDefaultLineTypeName(lineType.style)) {
        // The second arm is a temporary, so `pre` is a copy kept alive by the reference, not a
        // view into the table. A table too short for the style gives a default entry.
        const SxfLineTypeEntry& pre = table.size() > static_cast<size_t>(lineType.style)
            ? table[static_cast<size_t>(lineType.style)]
            : SxfLineTypeEntry{};
        if (pre.predefined && pre.style == lineType.style && pre.dashes == dashes)
            return lineType.style + 1;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        const SxfLineTypeEntry& t = table[i];
        if (!t.predefined && t.name == lineType.name && t.style == lineType.style && t.dashes == dashes)
            return static_cast<int>(i + 1);
    }
    table.push_back({lineType.name, lineType.style, dashes, false});
    lineTypeRecords_.push_back(AddRecord(
        "USER_DEFINED_FONT", {StepValue::Str(lineType.name), StepValue::Int(lineType.style), StepValue::Reals(dashes)}));
    return static_cast<int>(table.size());
}

// ---- Widths ----

void Stepwright::CreatePreWidthsSTEP(SxfWidthTable& table)
{
    table.clear();
    for (double mm : SxfPredefinedWidths)
        table.push_back({mm, true});
}

// Extends the table only and adds no records, so it must run before STEP_WriteTablePreLineWidth;
// run later, it would put `widthRecords_` out of step with the table. A width used by several line
// types is added once.
void Stepwright::CreateUserLineWidth(SxfWidthTable& table, const CLTypeArray& lineTypes)
{
    for (const CLineType2& lt : lineTypes.Items()) {
        const double mm = StepwrightFiniteOrZero(lt.widthMm);
        const bool known = std::any_of(table.begin(), table.end(), [mm](const SxfWidthEntry& w) { return w.mm == mm; });
        if (!known)
            table.push_back({mm, false});
    }
}

void Stepwright::STEP_WriteTablePreLineWidth(const SxfWidthTable& table)
{
    Log(QStringLiteral("STEP_WriteTablePreLineWidth(%1)").arg(table.size()));
    widthRecords_.clear();
    for (const SxfWidthEntry& w : table)
        widthRecords_.push_back(AddRecord("WIDTH", {StepValue::Number(w.mm)}));
}

// Widths are compared exactly, without tolerance, so two values that differ in the last bit get
// separate numbers. As with colours, table and records must match in length on entry.
int Stepwright::SetWidthsSTEP(double widthMm, SxfWidthTable& table)
{
    Log(QStringLiteral("SetWidthsSTEP(%1)").arg(StepwrightLogNumber(widthMm)));
    const double mm = StepwrightFiniteOrZero(widthMm);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].mm == mm)
            return static_cast<int>(i + 1);
    table.push_back({mm, false});
    widthRecords_.push_back(AddRecord("WIDTH", {StepValue::Number(mm)}));
    return static_cast<int>(table.size());
}

// ---- Fonts ----

void Stepwright::STEP_WriteTableTextFont(const QString& fontName)
{
    Log(QStringLiteral("STEP_WriteTableTextFont(%1)").arg(fontName));
    if (!textFontRecords_.contains(fontName))
        textFontRecords_.insert(fontName, AddRecord("TEXT_FONT", {StepValue::Str(fontName)}));
}

// Shares its map with STEP_WriteTableTextFont, so a font name has one record whichever of the two
// meets it first.
int32_t Stepwright::TextFontRecord(const QString& fontName)
{
    // A font that the table lacks (a dimension's text) is added when first used.
    if (!textFontRecords_.contains(fontName))
        textFontRecords_.insert(fontName, AddRecord("TEXT_FONT", {StepValue::Str(fontName)}));
    return textFontRecords_.value(fontName);
}

// ---- Figures ----

void Stepwright::EnsureLineStyles(const std::vector<SxfLineTypeRecord>& records)
{
    if (!lineStyleRecords_.empty() || records.empty())
        return;
    for (const SxfLineTypeRecord& r : records)
        lineStyleRecords_.push_back(AddRecord("LINE_STYLE", {NumberedRef(colorRecords_, r.colorNumber),
                                                             NumberedRef(lineTypeRecords_, r.lineTypeNumber),
                                                             NumberedRef(widthRecords_, r.widthNumber)}));
}

namespace {

SxfShapeWriteContext StepwrightShapeContext(const std::unordered_map<int, int32_t>& layers,
                                            const std::function<int32_t(const QString&)>& font, double dx,
                                            double dy)
{
    SxfShapeWriteContext c;
    // Holds the layer map by reference, so the context must not outlive it. A layer that got no
    // record yields an unset parameter.
    c.layerRef = [&layers](int32_t index) {
        const auto it = layers.find(index);
        return it == layers.end() ? StepValue::None() : StepValue::Ref(it->second);
    };
    c.fontRef = [font](const QString& name) { return StepValue::Ref(font(name)); };
    c.dx = StepwrightFiniteOrZero(dx);
    c.dy = StepwrightFiniteOrZero(dy);
    return c;
}

// True for hatches and for filled closed shapes, where a `fillColor` of -1 means no fill. The
// range test depends on the order of the stroke kinds from StrokeLine to StrokeSpline.
bool NeedsSxfCurve(const CStroke& s)
{
    const int kind = s.GetStrokeType();
    if (kind == StrokeHatch)
        return true;
    return kind >= StrokeLine && kind <= StrokeSpline && s.IsPolygon() && s.fillColor != -1;
}

} // namespace

// Writes the boundary of each hatch or filled shape as a COMPOSITE_CURVE with one member. It must
// run before STEP_WriteFeature, which treats a shape without a curve as a plain one.
void Stepwright::STEP_WriteHatchCurve(const CObjManage& shapes, const std::vector<SxfLineTypeRecord>& records,
                                      const QStringList& fontNames, double halfX, double halfY)
{
    Log(QStringLiteral("STEP_WriteHatchCurve(%1,%2)").arg(StepwrightLogNumber(halfX), StepwrightLogNumber(halfY)));
    (void)fontNames;
    EnsureLineStyles(records);
    const SxfShapeWriteContext c = StepwrightShapeContext(
        layerRecordOfIndex_, [this](const QString& f) { return TextFontRecord(f); }, halfX, halfY);
    for (const auto& s : shapes.Shapes()) {
        if (!NeedsSxfCurve(*s))
            continue;
        StepRecord member;
        if (const auto* hatch = dynamic_cast<const CHatch*>(s.get())) {
            // A hatch has its boundary only as points, so a temporary closed line with the hatch's
            // own properties stands in for it and goes through the same conversion as other
            // shapes.
            CLine outline(s->GetProperty(PropLineType), s->GetProperty(PropLayer), s->GetProperty(PropScale),
                          s->group);
            outline.points = hatch->outline;
            outline.closed = true;
            SxfShapeRecord(outline, c, member);
        } else if (!SxfShapeRecord(*s, c, member)) {
            continue;
        }
        const int32_t memberId = AddRecord(member.name, std::move(member.params));
        // The key is the shape's address, so STEP_WriteFeature must be given the same shape
        // objects, still alive.
        curveOfShape_[s.get()] = AddRecord(
            "COMPOSITE_CURVE", {StepValue::Int(++curveCount_), c.layerRef(s->GetProperty(PropLayer)),
                                StepValue::Int(s->GetProperty(PropLineType)), StepValue::Int(s->GetProperty(PropScale)),
                                StepValue::List({StepValue::Ref(memberId)})});
    }
}

// Writes no figure parts; its one effect is to add the line styles if they are not there yet.
void Stepwright::STEP_WriteFigParts(const CObjManage&, const std::vector<SxfLineTypeRecord>& records,
                                    const QStringList&, double halfX, double halfY)
{
    Log(QStringLiteral("STEP_WriteFigParts(%1,%2)").arg(StepwrightLogNumber(halfX), StepwrightLogNumber(halfY)));
    EnsureLineStyles(records);
}

void Stepwright::STEP_WriteAssemblySheet(const QString& sheetName, int sizeCode, int orientation, double width,
                                         double height)
{
    Log(QStringLiteral("STEP_WriteAssemblySheet(%1,%2,%3,%4,%5)")
            .arg(sheetName)
            .arg(sizeCode)
            .arg(orientation)
            .arg(StepwrightLogNumber(width), StepwrightLogNumber(height)));
    // The empty list must stay the last parameter: STEP_WriteFeature fills it through
    // `params.back()`.
    AddRecord("SHEET", {StepValue::Str(sheetName), StepValue::Int(sizeCode), StepValue::Int(orientation),
                        StepValue::Number(width), StepValue::Number(height), StepValue::List({})});
    // An index is kept rather than a pointer, because later additions may reallocate `records_`.
    sheetRecord_ = static_cast<qsizetype>(records_.size()) - 1;
}

// Writes one feature per shape, in shape order: a hatch or FILL_AREA where a curve exists,
// otherwise the shape's own record. Shapes that SxfShapeRecord can't convert are left out.
void Stepwright::STEP_WriteFeature(const CObjManage& shapes, const std::vector<SxfLineTypeRecord>& records,
                                   const QStringList& fontNames, double halfX, double halfY)
{
    Log(QStringLiteral("STEP_WriteFeature(%1,%2)").arg(StepwrightLogNumber(halfX), StepwrightLogNumber(halfY)));
    (void)fontNames;
    EnsureLineStyles(records);
    const SxfShapeWriteContext c = StepwrightShapeContext(
        layerRecordOfIndex_, [this](const QString& f) { return TextFontRecord(f); }, halfX, halfY);
    std::vector<StepValue> features;
    for (const auto& s : shapes.Shapes()) {
        const auto curve = curveOfShape_.find(s.get());
        if (curve != curveOfShape_.end()) {
            if (const auto* hatch = dynamic_cast<const CHatch*>(s.get())) {
                StepRecord r = SxfHatchRecord(*hatch, c, curve->second);
                features.push_back(StepValue::Ref(AddRecord(r.name, std::move(r.params))));
            } else {
                // A fill colour number outside the table resolves to unset; the shape's raw colour
                // then gets a record of its own, which is not entered in `colorRecords_`.
                StepValue colour = NumberedRef(colorRecords_, s->fillColorNumber);
                if (colour.kind == StepValue::Kind::Unset)
                    colour = StepValue::Ref(AddRecord("USER_DEFINED_COLOUR", SxfUserColorParams(s->fillColor)));
                features.push_back(
                    StepValue::Ref(AddRecord("FILL_AREA", {colour, StepValue::Ref(curve->second)})));
            }
            continue;
        }
        StepRecord r;
        if (SxfShapeRecord(*s, c, r))
            features.push_back(StepValue::Ref(AddRecord(r.name, std::move(r.params))));
    }
    // Features belong to the sheet written last; without one they stand alone.
    if (sheetRecord_ >= 0 && sheetRecord_ < static_cast<qsizetype>(records_.size())) {
        // This reference is taken only after the loop, since each AddRecord call there could move
        // the records and leave it dangling.
        auto& list = records_[static_cast<size_t>(sheetRecord_)].params.back().items;
        list.insert(list.end(), features.begin(), features.end());
    }
}

// ---- Symbols ----

void SetPropListSxf(SxfSymbolList& list, int first, int32_t v0, int32_t v1, int32_t v2)
{
    // Sets three consecutive properties on every shape of every symbol; with `first` 4 they are 4,
    // 5 and 6.
    for (auto& symbol : list)
        for (auto& s : symbol->shapes) {
            s->SetProperty(first, v0);
            s->SetProperty(first + 1, v1);
            s->SetProperty(first + 2, v2);
        }
}

std::unique_ptr<SxfSymbol> CreateExternallyDefinedSymbol(const QString& name)
{
    auto symbol = std::make_unique<SxfSymbol>();
    symbol->name = name;
    return symbol;
}

// Joins open lines that follow one another in the list, where one ends at the point the next
// starts. Lines that touch but are not neighbours, or that meet end to end, stay separate. It
// takes over the shapes and leaves the input list empty.
std::vector<std::unique_ptr<CStroke>> MakeConnectList(std::vector<std::unique_ptr<CStroke>>& shapes, int,
                                                      int precision)
{
    // A precision of 100 gives a tolerance of 0.01; zero or less demands equal coordinates.
    const double tolerance = precision > 0 ? 1.0 / precision : 0.0;
    auto meets = [tolerance](const CadPoint& a, const CadPoint& b) {
        // The tolerance applies to x and y separately, so it describes a square, not a circle.
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    };
    std::vector<std::unique_ptr<CStroke>> out;
    for (auto& s : shapes) {
        auto* line = dynamic_cast<CLine*>(s.get());
        auto* last = out.empty() ? nullptr : dynamic_cast<CLine*>(out.back().get());
        if (line && last && !line->closed && !last->closed && !line->points.empty() && !last->points.empty()
            && meets(last->points.back(), line->points.front())) {
            // The first point of the added line is dropped as a duplicate: (0,0),(1,0) and
            // (1,0),(2,0) become (0,0),(1,0),(2,0). The next line is then tested against the new
            // end, so whole chains merge into the first line, which keeps its own properties.
            last->points.insert(last->points.end(), line->points.begin() + 1, line->points.end());
            continue;
        }
        out.push_back(std::move(s));
    }
    // Also frees the lines whose points were merged, as they were not moved to `out`.
    shapes.clear();
    return out;
}

} // namespace Brindle

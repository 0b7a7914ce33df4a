#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadFileIO.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfEntities.h"
#include "cadcontrol/formats/DxfLibraryState.h"


#include <cmath>

namespace Brindle {

namespace {

// The handles of the tables and their entries, given in writing order. Release
// 2000, which the header declares, wants one on every table and every entry,
// each entry naming its table as owner; readers repair a table without them.
// The entities carry none: a reader numbers them from $HANDSEED on.
class DxfTableHandles {
public:
    // A table's head: its handle, no owner, the symbol-table marker and count.
    void Head(DxfPairWriter& w, std::string_view table, int count)
    {
        table_ = next_++;
        w.Str(0, "TABLE");
        w.Str(2, table);
        w.Handle(5, table_);
        w.Str(330, "0");
        w.Str(100, "AcDbSymbolTable");
        w.Int(70, count);
    }
    // The start of an entry of the table last opened, with its record marker.
    void Entry(DxfPairWriter& w, std::string_view kind, std::string_view record)
    {
        w.Str(0, kind);
        w.Handle(5, next_++);
        w.Handle(330, table_);
        w.Str(100, "AcDbSymbolTableRecord");
        w.Str(100, record);
    }
    // The first handle no table took.
    unsigned Seed() const { return next_; }

private:
    unsigned next_ = 1;
    unsigned table_ = 0;
};

void WriteDxfHeader(DxfPairWriter& w, const CFerruleWinDoc& doc, const DxfTransform& t, unsigned handleSeed)
{
    CadBox box = doc.shapes.GetMinMax();
    if (box.IsEmpty())
        box = CadBox{0.0, 0.0, 0.0, 0.0}; // an empty drawing spans the paper's zero point
    const double halfW = doc.paper.width / 2.0;
    const double halfH = doc.paper.height / 2.0;

    w.Str(0, "SECTION");
    w.Str(2, "HEADER");
    w.Str(9, "$DWGCODEPAGE");
    w.Str(3, "ANSI_932");
    // Splines, ellipses, leaders and hatches are entities of release 2000; a
    // file without a version is taken for release 12, whose readers drop their
    // data (a hatch comes out solid, a closed spline open).
    w.Str(9, "$ACADVER");
    w.Str(1, "AC1015");
    w.Str(9, "$HANDSEED");
    w.Handle(5, handleSeed);
    w.Str(9, "$INSBASE");
    w.Str(10, "0.0");
    w.Str(20, "0.0");
    w.Str(9, "$EXTMIN");
    w.Fixed(10, t.X(box.minX));
    w.Fixed(20, t.Y(box.minY));
    w.Str(9, "$EXTMAX");
    w.Fixed(10, t.X(box.maxX));
    w.Fixed(20, t.Y(box.maxY));
    w.Str(9, "$LIMMIN");
    w.Fixed(10, t.X(-halfW));
    w.Fixed(20, t.Y(-halfH));
    w.Str(9, "$LIMMAX");
    w.Fixed(10, t.X(halfW));
    w.Fixed(20, t.Y(halfH));
    w.Str(9, "$PEXTMIN");
    w.Fixed(10, t.X(-halfW));
    w.Fixed(20, t.Y(-halfH));
    w.Str(30, "0.0");
    w.Str(9, "$PEXTMAX");
    w.Fixed(10, t.X(halfW));
    w.Fixed(20, t.Y(halfH));
    w.Str(30, "0.0");
    w.Str(9, "$TEXTSIZE");
    w.Fixed(40, 0.2 * t.s);
    w.Str(9, "$TEXTSTYLE");
    w.Str(7, "STANDARD");
    w.Str(0, "ENDSEC");
}

void WriteDxfViewportTable(DxfPairWriter& w, DxfTableHandles& handles)
{
    handles.Head(w, "VPORT", 2);
    handles.Entry(w, "VPORT", "AcDbViewportTableRecord");
    w.Str(2, "*ACTIVE");
    w.Int(70, 0);
    static constexpr std::pair<int, const char*> Reals[] = {
        {10, "0.0"},  {20, "0.0"},  {11, "1.0"},  {21, "1.0"},        {12, "133.704061"}, {22, "73.599415"},
        {13, "0.0"},  {23, "0.0"},  {14, "10.0"}, {24, "10.0"},       {15, "10.0"},       {25, "10.0"},
        {16, "0.0"},  {26, "0.0"},  {36, "1.0"},  {17, "0.0"},        {27, "0.0"},        {37, "0.0"},
        {40, "105.004406"}, {41, "1.818328"}, {42, "50.0"}, {43, "0.0"}, {44, "0.0"},     {50, "0.0"},
        {51, "0.0"}};
    for (const auto& [code, value] : Reals)
        w.Str(code, value);
    static constexpr std::pair<int, int> Ints[] = {{71, 0}, {72, 100}, {73, 1}, {74, 0},
                                                   {75, 0}, {76, 0},   {77, 0}, {78, 0}};
    for (const auto& [code, value] : Ints)
        w.Int(code, value);
    w.Str(0, "ENDTAB");
}

void WriteDxfLineTypeTable(DxfPairWriter& w, DxfTableHandles& handles)
{
    // The descriptions draw the patterns with the half-width middle dot of code
    // page 932 (the byte 0xA5).
    struct Entry {
        const char* name;
        const char* description;
        int count;
        const char* total;
        std::initializer_list<const char*> elements;
    };
    static const Entry Entries[] = {
        {"CONTINUOUS", "Solid line", 0, "0.0", {}},
        {"HIDDEN", "------------------------", 2, "12.6", {"8.4", "-4.2"}},
        {"DOT", "\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5", 2,
         "8.0", {"6.0", "-2.0"}},
        {"DASHDOT", "--\xA5--\xA5--\xA5--\xA5--\xA5--\xA5--\xA5--", 4, "50.5", {"30.0", "-9.0", "2.5", "-9.0"}},
        {"DIVIDE", "--\xA5\xA5--\xA5\xA5--\xA5\xA5--\xA5\xA5--\xA5\xA5--", 6, "58.0",
         {"30.0", "-9.0", "2.5", "-5.0", "2.5", "-9.0"}},
    };
    handles.Head(w, "LTYPE", 5);
    for (const Entry& e : Entries) {
        handles.Entry(w, "LTYPE", "AcDbLinetypeTableRecord");
        w.Str(2, e.name);
        w.Int(70, 64);
        w.Str(3, e.description);
        w.Int(72, 65);
        w.Int(73, e.count);
        w.Str(40, e.total);
        for (const char* element : e.elements)
            w.Str(49, element);
    }
    w.Str(0, "ENDTAB");
}

// One LAYER entry per layer that carries shapes; of layers sharing an export
// name only the one the name lookup finds, or the first with shapes.
void WriteDxfLayerTable(DxfPairWriter& w, const CFerruleWinDoc& doc, DxfTableHandles& handles)
{
    const int count = doc.layers.GetCount();
    const std::vector<int> shapes = doc.shapes.CountStrokeEachLayer(count);
    handles.Head(w, "LAYER", count);
    for (int i = 0; i < count; ++i) {
        if (shapes[size_t(i)] <= 0)
            continue;
        const CLayer& layer = *doc.layers.GetLayer(i);
        const QString name = layer.GetExportName();
        const int j = doc.layers.GetLayerIndex(name);
        if (j != i && j >= 0 && shapes[size_t(j)] > 0)
            continue;
        const CLineType2* lt = doc.lineTypes.GetLtype(layer.dependLineTypeId);
        handles.Entry(w, "LAYER", "AcDbLayerTableRecord");
        w.Text(2, name);
        w.Int(70, 64);
        w.Int(62, layer.GetColorCode(doc.lineTypes));
        w.Str(6, DxfLineTypeName(lt ? lt->style : 0));
    }
    w.Str(0, "ENDTAB");
}

void WriteDxfTables(DxfPairWriter& w, const CFerruleWinDoc& doc, DxfTableHandles& handles)
{
    w.Str(0, "SECTION");
    w.Str(2, "TABLES");
    WriteDxfViewportTable(w, handles);
    WriteDxfLineTypeTable(w, handles);
    WriteDxfLayerTable(w, doc, handles);
    handles.Head(w, "STYLE", 1);
    handles.Entry(w, "STYLE", "AcDbTextStyleTableRecord");
    w.Str(2, "STANDARD");
    w.Int(70, 64);
    w.Str(40, "0.0");
    w.Str(41, "1.0");
    w.Str(50, "0.0");
    w.Int(71, 0);
    w.Str(42, "0.2");
    w.Str(3, "TXT");
    w.Str(4, "BIGFONT");
    w.Str(0, "ENDTAB");
    for (const char* table : {"VIEW", "UCS"}) {
        handles.Head(w, table, 0);
        w.Str(0, "ENDTAB");
    }
    w.Str(0, "ENDSEC");
}

// The style of each shape's entities: its layer's export name in code page
// 932 (encoded once a layer), its line type and colour.
class DxfShapeStyles {
public:
    explicit DxfShapeStyles(const CFerruleWinDoc& doc)
        : doc_(doc), layerNames_(size_t(doc.layers.GetCount())), layerEncoded_(layerNames_.size(), false)
    {
    }

    DxfShapeStyle Of(const CStroke& shape)
    {
        const int layerIndex = shape.GetProperty(PropLayer);
        const CLayer* layer = doc_.layers.GetLayer(layerIndex);
        DxfShapeStyle style;
        if (layer) {
            if (!layerEncoded_[size_t(layerIndex)]) {
                layerNames_[size_t(layerIndex)] = DxfPairWriter::EncodeText(layer->GetExportName());
                layerEncoded_[size_t(layerIndex)] = true;
            }
            style.layer = layerNames_[size_t(layerIndex)];
        } else {
            style.layer = defaultLayer_;
        }
        int lineType = shape.GetProperty(PropLineType);
        if (lineType < 0)
            lineType = layer ? layer->dependLineTypeId : -1;
        const CLineType2* lt = doc_.lineTypes.GetLtype(lineType);
        style.lineType = DxfLineTypeName(lt ? lt->style : 0);
        style.color = lt ? DxfColorNumber(lt->color1) : 7;
        return style;
    }

private:
    const CFerruleWinDoc& doc_;
    std::vector<std::string> layerNames_;
    std::vector<bool> layerEncoded_;
    const std::string defaultLayer_ = "0";
};

// The geometry blocks of the dimension lines, in the order of the shapes.
void WriteDxfBlocks(DxfPairWriter& blocks, const CFerruleWinDoc& doc, const DxfTransform& t)
{
    DxfShapeStyles styles(doc);
    DxfPairWriter noEntities;
    DxfEntityWriter writer(noEntities, blocks, t);
    for (const auto& shape : doc.shapes.Shapes())
        writer.WriteBlock(*shape, styles.Of(*shape));
}

// A piece of the entities goes to the file once it is this large: the text of
// a large drawing never stands whole in memory, and what is written was made
// moments before, still in the cache.
constexpr size_t DxfEntityPieceBytes = size_t(1) << 18;

// Walks the shapes once: each writes its entity records through the encoder,
// whose text goes to the file piece by piece, within a long polyline too.
// False once a piece could not be written.
bool WriteDxfEntities(AtomicFileWriter& file, const CFerruleWinDoc& doc, const DxfTransform& t)
{
    DxfShapeStyles styles(doc);
    DxfPairWriter entities;
    DxfPairWriter blocksAgain; // written before, by WriteDxfBlocks
    DxfEntityWriter writer(entities, blocksAgain, t);
    entities.SendTo([&file](std::string_view piece) { return file.Append(piece); }, DxfEntityPieceBytes);
    entities.Str(0, "SECTION");
    entities.Str(2, "ENTITIES");
    for (const auto& shape : doc.shapes.Shapes()) {
        writer.Write(*shape, styles.Of(*shape));
        entities.SendFullPiece();
    }
    entities.Str(0, "ENDSEC");
    entities.Str(0, "EOF");
    return entities.SendRest();
}

} // namespace

bool WriteDxf(const CFerruleWinDoc& doc, const QString& path)
{
    DxfTransform t;
    t.s = double(doc.nextScale);
    t.u = DxfUnitFactor();
    if (!std::isfinite(t.u) || t.u == 0.0)
        t.u = 1.0;
    t.P = doc.paperOriginPoint;
    t.F = doc.fieldOriginPoint;

    // The tables first: the header names the first handle they leave free.
    DxfTableHandles handles;
    DxfPairWriter tables;
    WriteDxfTables(tables, doc, handles);
    DxfPairWriter header;
    WriteDxfHeader(header, doc, t, handles.Seed());
    DxfPairWriter blocks;
    WriteDxfBlocks(blocks, doc, t);

    // The text replaces the target only once completely written.
    AtomicFileWriter file(path);
    file.Append(header.Bytes());
    file.Append(tables.Bytes());
    // Only dimension lines need blocks: their section appears only with them.
    if (blocks.Size() > 0) {
        DxfPairWriter section;
        section.Str(0, "SECTION");
        section.Str(2, "BLOCKS");
        file.Append(section.Bytes());
        file.Append(blocks.Bytes());
        section.Clear();
        section.Str(0, "ENDSEC");
        file.Append(section.Bytes());
    }
    return WriteDxfEntities(file, doc, t) && file.Commit();
}

} // namespace Brindle

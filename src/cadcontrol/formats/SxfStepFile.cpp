/*
 * Writes a drawing as an SXF file through a Stepwright and reads one back. The writer puts out the
 * layer, colour, line type, width and font tables first and remembers the number each line type
 * received, since the geometry written afterwards refers to those numbers. The reader loads the
 * tables, then goes through composite curves, parts and sheets in that order, gathering the first
 * two as symbols that the sheets draw on. WriteSxfStep and ReadSxfStep connect a CFerruleWinDoc to
 * this work and give each call a Stepwright of its own.
 */
#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/sxf/Cadcommon.h"
#include "cadcontrol/formats/sxf/SxfStepDocument.h"

#include <cmath>
#include <limits>

namespace Brindle {

namespace {

// A whole number of millimetres; a value with no whole form counts as 0.
double SxfTruncatedMm(double v)
{
    return std::isfinite(v) ? std::trunc(v) : 0.0;
}

// Paper types 0 to 4 are their own sheet code and the rest become 9. The reader turns codes above
// 4 into type 13, so type 7 is written as 9 and read back as 13.
int SxfSheetSizeCode(int32_t paperType)
{
    return paperType >= 0 && paperType <= 4 ? paperType : 9;
}

SxfStepDocument SxfStepPartsOf(CFerruleWinDoc& doc)
{
    // The values are matched by position, so their order has to follow SxfStepDocument.
    return {doc.shapes, doc.layers, doc.lineTypes, doc.paper, doc.headerStrings[2], doc.headerStrings[3],
            doc.headerStrings[4]};
}

// What the tables of one write hold; emptied before and after by living only
// for that write.
struct SxfWriteTables {
    SxfColorTable colors;
    SxfLineTypeTable lineTypes;
    SxfWidthTable widths;
    std::vector<SxfLineTypeRecord> records;
    QStringList fontNames;
};

} // namespace

QString SxfStepReadError()
{
    return QStringLiteral("ファイルを読み込めませんでした。(%1)").arg(-1);
}

bool WriteSxfStepDocument(SxfStepDocument& doc, const QString& path, Stepwright& sw)
{
    // Halved first and truncated after: a width of 297 gives 148.
    const double halfX = SxfTruncatedMm(doc.paper.width / 2);
    const double halfY = SxfTruncatedMm(doc.paper.height / 2);
    if (sw.STEP_FileOpen(path, Stepwright::WriteMode, doc.header4, doc.header5) < 0)
        return false;

    SxfWriteTables t;

    sw.MakeOptimizedLayerTable(doc.shapes, doc.layers);
    const std::vector<int> perLayer = doc.shapes.CountStrokeEachLayer(CLayerActivation::DefaultCount);
    // A layer gets an entry only if it exists and at least one shape lies on it. A state other
    // than 0 is written as 1.
    for (int i = 0; i < CLayerActivation::DefaultCount; ++i) {
        const CLayer* layer = doc.layers.GetLayer(i);
        if (layer && perLayer[static_cast<size_t>(i)] > 0)
            sw.STEP_WriteTableLayer(layer->GetExportName(), layer->state != 0 ? 1 : 0);
    }

    // One record per line type, at the same index as in the list. The colour, line type and width
    // passes below fill in one number each, so a record is complete only after the third.
    t.records.resize(static_cast<size_t>(doc.lineTypes.size()));

    Stepwright::CreatePreColorsSTEP(t.colors);
    sw.STEP_WriteTablePreColor(t.colors);
    for (int i = 0; i < doc.lineTypes.size(); ++i) {
        const CLineType2& lt = *doc.lineTypes.GetLtype(i);
        t.records[static_cast<size_t>(i)].colorNumber = sw.SetColorsSTEP(lt.color2, t.colors, lt.colorClass);
    }
    for (auto& s : doc.shapes.Shapes()) {
        const int kind = s->GetStrokeType();
        // A fill colour of -1 means no fill. The number is stored in the shape itself, so writing
        // changes the drawing's shapes, and it must be there before the geometry calls below
        // receive them.
        if (kind >= StrokeLine && kind <= StrokeSpline && s->IsPolygon() && s->fillColor != -1)
            s->fillColorNumber = sw.SetColorsSTEP(s->fillColor, t.colors, 1);
    }

    Stepwright::CreatePreLTypesSTEP(t.lineTypes);
    sw.STEP_WriteTablePreLineType(t.lineTypes);
    for (int i = 0; i < doc.lineTypes.size(); ++i)
        t.records[static_cast<size_t>(i)].lineTypeNumber = sw.SetLTypesSTEP(*doc.lineTypes.GetLtype(i), t.lineTypes);

    Stepwright::CreatePreWidthsSTEP(t.widths);
    // The widths of the drawing join the predefined ones before the table is written, and the
    // numbers are looked up last, in the finished table.
    Stepwright::CreateUserLineWidth(t.widths, doc.lineTypes);
    sw.STEP_WriteTablePreLineWidth(t.widths);
    for (int i = 0; i < doc.lineTypes.size(); ++i)
        t.records[static_cast<size_t>(i)].widthNumber = sw.SetWidthsSTEP(doc.lineTypes.GetLtype(i)->widthMm, t.widths);

    // The Mincho font leads the list whether texts use it or not.
    const QString mincho = QStringLiteral("ＭＳ 明朝");
    t.fontNames = doc.shapes.ListupUsedFontName();
    // Removed before it is prepended so that it does not appear twice: a list of A, Mincho, B
    // becomes Mincho, A, B.
    t.fontNames.removeOne(mincho);
    t.fontNames.prepend(mincho);
    for (const QString& font : t.fontNames)
        sw.STEP_WriteTableTextFont(font);

    // From here on shapes are written with the records and font names collected above, so no table
    // may change any more.
    sw.STEP_WriteHatchCurve(doc.shapes, t.records, t.fontNames, halfX, halfY);
    sw.STEP_WriteFigParts(doc.shapes, t.records, t.fontNames, halfX, halfY);
    sw.STEP_WriteAssemblySheet(doc.sheetName, SxfSheetSizeCode(doc.paper.type), 1, SxfTruncatedMm(doc.paper.width),
                               SxfTruncatedMm(doc.paper.height));
    sw.STEP_WriteFeature(doc.shapes, t.records, t.fontNames, halfX, halfY);
    // The file exists only once the close has written and committed it.
    return sw.STEP_FileClose() >= 0;
}

bool ReadSxfStepDocument(SxfStepDocument& doc, const QString& path, Stepwright& sw, QString* error)
{
    // Takes the pending message off so that it does not linger for a later failure on this thread.
    // Its text is dropped; the caller receives the fixed message of SxfStepReadError.
    auto fail = [error]() {
        QString message;
        int code = 0;
        QString title;
        Cadcommon::SXFPopMsg(message, code, title);
        if (error)
            *error = SxfStepReadError();
        return false;
    };
    if (sw.STEP_FileOpen(path, Stepwright::ReadMode, doc.header4, doc.header5) < 0)
        return fail();
    sw.ReadSxfTables(doc.lineTypes, doc.layers);

    SxfSymbolList symbols;
    int end = 0;
    while (!end) {
        SxfAssemblyRecord record;
        // The call sets end, but the loop tests it only at the top, so a record delivered together
        // with end is still handled. A negative result stops the loop without failing the read.
        const int n = sw.STEP_ReadSssemblyName(SxfCompositeCurve, record, end);
        if (n < 0)
            break;
        // A list of its own for each curve, so that the properties set below touch this curve and
        // not those gathered earlier. For n = 3 the name looked up is CCURVE_ORG3.
        SxfSymbolList curve;
        sw.Transe_SFigTable(curve, QStringLiteral("CCURVE_ORG%1").arg(n), nullptr);
        SetPropListSxf(curve, 0, record.values[0], record.values[1], record.values[2]);
        for (auto& symbol : curve)
            symbols.push_back(std::move(symbol));
        sw.STEP_DeleteAssembly(SxfCompositeCurve, record);
    }

    // Runs while the list holds composite curves alone; the hatch symbols and parts added below do
    // not go through it.
    for (auto& symbol : symbols)
        symbol->shapes = MakeConnectList(symbol->shapes, 0, 100);
    symbols.push_back(CreateExternallyDefinedSymbol(QStringLiteral("sxf_hatch_style_7_symbol")));
    symbols.push_back(CreateExternallyDefinedSymbol(QStringLiteral("sxf_hatch_style_8_symbol")));

    end = 0;
    while (!end) {
        SxfAssemblyRecord record;
        if (sw.STEP_ReadSssemblyName(SxfPart, record, end) < 0)
            break;
        // Copied out because the record is handed to STEP_DeleteAssembly before the name is used.
        const QString name = record.name;
        sw.STEP_DeleteAssembly(SxfPart, record);
        sw.Transe_SFigTable(symbols, name, nullptr);
    }

    end = 0;
    while (!end) {
        SxfAssemblyRecord record;
        if (sw.STEP_ReadSssemblyName(SxfSheet, record, end) < 0)
            break;
        // With several sheets, the size and type of the last one read stand.
        doc.paper.width = record.width;
        doc.paper.height = record.height;
        doc.paper.type = record.sizeCode > 4 ? 13 : record.sizeCode;
        const QString name = record.name;
        sw.STEP_DeleteAssembly(SxfSheet, record);
        sw.Transe_SFigTable(doc.shapes, name, &symbols);
    }

    // Sheet coordinates run from the paper's lower-left corner; the drawing's
    // paper lies centred on zero.
    doc.shapes.Offset(-doc.paper.width / 2, -doc.paper.height / 2);

    sw.CloseSxfTables();
    symbols.clear();
    // A failing close fails the whole read, although the document has been changed by then. After
    // false its contents are not a complete drawing.
    if (sw.STEP_FileClose() < 0)
        return fail();

    // The width codes are derived from the millimetre widths once all line types are in place.
    doc.lineTypes.SetSequentialID();
    for (CLineType2& lt : doc.lineTypes.Items())
        lt.widthCode = CLineType2::CodeOfWidth(lt.widthMm);
    return true;
}

bool WriteSxfStep(CFerruleWinDoc& doc, const QString& path)
{
    SxfStepDocument parts = SxfStepPartsOf(doc);
    Stepwright stepwright;
    return WriteSxfStepDocument(parts, path, stepwright);
}

bool ReadSxfStep(CFerruleWinDoc& doc, const QString& path, QString* error)
{
    SxfStepDocument parts = SxfStepPartsOf(doc);
    Stepwright stepwright;
    return ReadSxfStepDocument(parts, path, stepwright, error);
}

} // namespace Brindle

#pragma once

#include "cadcontrol/formats/sxf/StepSyntax.h"
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CLineType2.h"
#include "cadcontrol/objects/CObjManage.h"

#include <QHash>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Brindle {

// ---- Tables the control keeps for the time of one write ----

struct SxfColorEntry {
    QString name; // pre-defined colours only
    int32_t rgb = 0; // 0x00BBGGRR
    bool predefined = false;
};

struct SxfLineTypeEntry {
    QString name;
    int32_t style = 0;
    std::vector<double> dashes;
    bool predefined = false;
};

struct SxfWidthEntry {
    double mm = 0.0;
    bool predefined = false;
};

using SxfColorTable = std::vector<SxfColorEntry>;
using SxfLineTypeTable = std::vector<SxfLineTypeEntry>;
using SxfWidthTable = std::vector<SxfWidthEntry>;

// One per line type of the drawing, in table order; numbers count from 1 in
// the colour, line-type and width tables.
struct SxfLineTypeRecord {
    int32_t reserved = 0;
    int32_t colorNumber = 0;
    int32_t lineTypeNumber = 0;
    int32_t widthNumber = 0;
};

// ---- Reading ----

// Kinds of assemblies in a file.
enum SxfAssemblyKind : int { SxfSheet = 1, SxfPart = 2, SxfCompositeCurve = 3 };

// What STEP_ReadSssemblyName gives of an assembly. A composite curve carries
// three values: line-type index, layer index and scale of its shapes; a sheet
// its size code, orientation, width and height.
struct SxfAssemblyRecord {
    int32_t number = -1;
    QString name;
    std::array<int32_t, 3> values{};
    int32_t sizeCode = 0;
    int32_t orientation = 0;
    double width = 0.0;
    double height = 0.0;
};

// A named figure read from a file (a composite curve, a part, an externally
// defined symbol) with its shapes and base point.
struct SxfSymbol {
    QString name;
    std::vector<std::unique_ptr<CStroke>> shapes;
    double baseX = 0.0;
    double baseY = 0.0;
};

using SxfSymbolList = std::vector<std::unique_ptr<SxfSymbol>>;

// Sets properties first, first + 1 and first + 2 of every shape of every symbol.
void SetPropListSxf(SxfSymbolList& list, int first, int32_t v0, int32_t v1, int32_t v2);

// A symbol that the file names but does not define: a name and no shapes.
std::unique_ptr<SxfSymbol> CreateExternallyDefinedSymbol(const QString& name);

// Joins open polylines that follow on one another (the first point of one on
// the last point of the one before, within 1/precision mm) into one polyline;
// everything else is kept as it stands, in order. `shapes` is emptied.
std::vector<std::unique_ptr<CStroke>> MakeConnectList(std::vector<std::unique_ptr<CStroke>>& shapes, int mode,
                                                      int precision);

// The SXF and STEP library: one file, open for reading or writing. The file
// format follows the extension: ".sfc" (either case) the SXF feature-comment
// form, anything else the ISO 10303-21 form. Writing builds the whole text in
// memory and commits it on STEP_FileClose, so a failure leaves no file behind.
// A failing open or close leaves its message with Cadcommon.
class Stepwright {
public:
    enum Mode : int { ReadMode = 0, WriteMode = 1 };

    // Files above this size are refused before they are read.
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;

    Stepwright();
    ~Stepwright();
    Stepwright(const Stepwright&) = delete;
    Stepwright& operator=(const Stepwright&) = delete;

    // When set, every call of the write and read functions appends one line to
    // `log` ("STEP_WriteTableLayer(A,1)"), for whoever wants to see the order.
    void SetCallLog(QStringList* log) { log_ = log; }

    // Negative on failure. Header strings 4 and 5 name the author and the
    // organisation of a written file.
    int STEP_FileOpen(const QString& path, int mode, const QString& header4, const QString& header5);
    // Writes and commits a written file; negative on failure.
    int STEP_FileClose();

    // ---- Reading ----
    void ReadSxfTables(CLTypeArray& lineTypes, CLayerActivation& layers);
    void CloseSxfTables();
    // The next assembly of `kind`: its number (negative when there is none
    // left, with `endFlag` set to 1).
    int STEP_ReadSssemblyName(int kind, SxfAssemblyRecord& record, int& endFlag);
    void STEP_DeleteAssembly(int kind, SxfAssemblyRecord& record);
    // A composite curve ("CCURVE_ORG<n>") or a part, as a symbol appended to `list`.
    void Transe_SFigTable(SxfSymbolList& list, const QString& name, const SxfSymbolList* symbols);
    // The sheet handed out last under `name`: its shapes appended to `shapes`,
    // with fills, hatch outlines and placed parts taken from `symbols`. Shape
    // coordinates come out from the sheet's lower-left corner.
    void Transe_SFigTable(CObjManage& shapes, const QString& name, const SxfSymbolList* symbols);

    // ---- Writing ----
    // Numbers the layers that carry shapes, in index order; the layer entries
    // written next belong to them in that order.
    void MakeOptimizedLayerTable(const CObjManage& shapes, const CLayerActivation& layers);
    void STEP_WriteTableLayer(const QString& exportName, int display);

    static void CreatePreColorsSTEP(SxfColorTable& table);
    void STEP_WriteTablePreColor(const SxfColorTable& table);
    // The number of `color` in the table, adding (and writing) a user-defined
    // colour when none matches exactly. `kind` does not change the number.
    int SetColorsSTEP(int32_t color, SxfColorTable& table, int kind);

    static void CreatePreLTypesSTEP(SxfLineTypeTable& table);
    void STEP_WriteTablePreLineType(const SxfLineTypeTable& table);
    // A pre-defined line type when name, style and dashes are those of a
    // default line type of that style; otherwise a user-defined one.
    int SetLTypesSTEP(const CLineType2& lineType, SxfLineTypeTable& table);

    static void CreatePreWidthsSTEP(SxfWidthTable& table);
    // Adds the widths of the line types that no entry has yet.
    static void CreateUserLineWidth(SxfWidthTable& table, const CLTypeArray& lineTypes);
    void STEP_WriteTablePreLineWidth(const SxfWidthTable& table);
    int SetWidthsSTEP(double widthMm, SxfWidthTable& table);

    void STEP_WriteTableTextFont(const QString& fontName);

    // Shapes are written in sheet coordinates: paper coordinates moved by the
    // half paper size. Hatches and filled closed shapes get a composite curve
    // of their outline; the feature of a shape refers to its curve.
    void STEP_WriteHatchCurve(const CObjManage& shapes, const std::vector<SxfLineTypeRecord>& records,
                              const QStringList& fontNames, double halfX, double halfY);
    // The drawing holds no compound figures: no part is written.
    void STEP_WriteFigParts(const CObjManage& shapes, const std::vector<SxfLineTypeRecord>& records,
                            const QStringList& fontNames, double halfX, double halfY);
    void STEP_WriteFeature(const CObjManage& shapes, const std::vector<SxfLineTypeRecord>& records,
                           const QStringList& fontNames, double halfX, double halfY);
    void STEP_WriteAssemblySheet(const QString& sheetName, int sizeCode, int orientation, double width,
                                 double height);

    struct ReadModel;

private:
    void Log(const QString& line);
    int Fail(const QString& why);
    int32_t AddRecord(const QByteArray& name, std::vector<StepValue> params);
    void EnsureLineStyles(const std::vector<SxfLineTypeRecord>& records);
    int32_t TextFontRecord(const QString& fontName);
    StepValue NumberedRef(const std::vector<int32_t>& ids, int32_t number) const;
    int OpenForReading(const QString& path);
    void CloseReadModel();

    QStringList* log_ = nullptr;
    int mode_ = -1;
    bool featureForm_ = false;

    // Writing.
    std::unique_ptr<QSaveFile> out_;
    QString header4_;
    QString header5_;
    std::vector<StepRecord> records_;
    int32_t nextId_ = 1;
    std::vector<int> usedLayers_;
    size_t layerEntriesWritten_ = 0;
    std::unordered_map<int, int32_t> layerRecordOfIndex_;
    std::vector<int32_t> colorRecords_;
    std::vector<int32_t> lineTypeRecords_;
    std::vector<int32_t> widthRecords_;
    std::vector<int32_t> lineStyleRecords_;
    QHash<QString, int32_t> textFontRecords_;
    std::unordered_map<const CStroke*, int32_t> curveOfShape_;
    int32_t curveCount_ = 0;
    qsizetype sheetRecord_ = -1; // index in records_

    // Reading.
    std::unique_ptr<ReadModel> read_;
};

} // namespace Brindle

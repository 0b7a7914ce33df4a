#pragma once

#include "drawing/CFontParam.h"

#include <QLineF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CViewInfo;

// The soil and rock column of one borehole: up to 100 layers, each a depth
// range (metres) with a symbol of the soil and rock symbol catalogue and the
// name written beside it, and the font of those names. The depth figures each
// own one, save it inside their own record, copy it with CopyData and draw it
// beside their depth axis; the column input dialog edits a copy.
//
// Layers 0 to 99 are the column. Slots 100 to 198 exist only for the indexed
// members (the input dialog writes the upper depth of slot 100); nothing
// initialises, copies, saves or draws them. A layer is in use while its lower
// depth is not MissingValue; the used layers end at the first empty one.
class CHistogramFigure {
public:
    static constexpr int16_t LayerCount = 100;
    static constexpr int16_t SlotCount = 199;
    // Symbol ids run from 0 (no symbol) to 210.
    static constexpr int32_t LastSoilId = 210;
    static constexpr int32_t SymbolCount = LastSoilId + 1;
    // The record's last layer index as FileSave writes it.
    static constexpr int16_t SavedLastIndex = LayerCount - 1;

    // The font of the layer names.
    CFontParam TextFont;

    CHistogramFigure();
    CHistogramFigure(const CHistogramFigure&) = delete;
    CHistogramFigure& operator=(const CHistogramFigure&) = delete;

    // Empties layers 0 to 99 and gives the column a new default font.
    void InitData();
    // Makes this column a copy of `basedata`: layers 0 to 99 and the font.
    void CopyData(const CHistogramFigure& basedata);

    // The column record: the last layer index (16-bit), one entry per layer up
    // to it (upper and lower depth, soil id, counted name), then the font
    // record. FileSave writes 100 entries, all empty in template mode (1).
    // FileLoad fills the layers the record holds and leaves the others; a
    // damaged record (index outside -1 to 198, a soil id outside 0 to 210, a
    // short file) throws DataFileError and leaves the column as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // One slot, 0 to 198; another index throws std::out_of_range and nothing
    // is read or written.
    double UpperDepth(int16_t idx) const;
    void SetUpperDepth(int16_t idx, double vNewValue);
    double LowerDepth(int16_t idx) const;
    void SetLowerDepth(int16_t idx, double vNewValue);
    int32_t soilId(int16_t idx) const;
    void SetSoilId(int16_t idx, int32_t vNewValue);
    QString SoilName(int16_t idx) const;
    void SetSoilName(int16_t idx, const QString& vNewValue);

    // The last used layer: one before the first layer whose lower depth is
    // MissingValue; -1 for an empty column, 99 when every layer is used.
    int32_t HistMaxIndex() const;

    // The line work of a layer whose symbol has no picture, in the box X1..x2,
    // Y1 (upper depth) .. Y2 (lower depth), paper millimetres, with the view's
    // current pen and the line pattern `Style`, clipped to the view. Nothing for
    // the other symbols or a layer index outside 0 to 198.
    void DrawLineSoilZone(int32_t LineID, CViewInfo& vinfo, int16_t Style, double rate, double X1, double Y1,
                          double x2, double Y2) const;
    // One layer's box as the owners fill it: the symbol's pattern picture when it
    // has one, else its line work. Nothing for a layer index outside 0 to 198.
    void DrawLayerBox(int32_t LineID, CViewInfo& vinfo, int16_t Style, double rate, double X1, double Y1, double x2,
                      double Y2) const;
    // The lines of the line work of symbol `soilId` in a box, in drawing order.
    static std::vector<QLineF> SoilZoneLines(int32_t soilId, double X1, double Y1, double x2, double Y2);

    // The symbol catalogue.
    //
    // The symbol of `name` in a set: category 0 soil (ids 0 to 3, 40 to 59),
    // 1 rock (0 to 39), 2 standard (60 to 210). Mode 0 answers its position in
    // the symbol list order, any other mode its id; nothing when the set has no
    // such name or the category is another.
    static std::optional<int16_t> GetHistogramId(int16_t category, const QString& name, int16_t Mode);
    // Of symbol `LoPostNo` (a negative id counts as 0): mode 0 its name, 1 its
    // pattern path, 2 its list text ("group|name", or the name alone without a
    // group); the empty text for another mode or an id above 210.
    static QString GetHistogramInfo(int32_t LoPostNo, int16_t Mode);
    // The symbol list order: position 0 id 0, 1 to 151 ids 60 to 210, 152 to
    // 210 ids 1 to 59.
    static std::array<int32_t, SymbolCount> GetComboArray();
    // The list position of a symbol id (a negative id counts as 0); 0, the
    // empty entry, for an id above 210.
    static int16_t getComboId(int32_t soilId);

private:
    struct Slot {
        double upper = 0.0;
        double lower = 0.0;
        int32_t soil = 0;
        QString name;
    };
    const Slot& At(int16_t idx) const;
    Slot& At(int16_t idx);

    std::array<Slot, SlotCount> slots_{};
};

#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// One reference list of instrument makers and models, with the row chosen
// last and the five rows chosen most recently. Once sized, the name arrays
// hold one spare, empty entry after the last row; a cleared list holds none.
// Row operations ignore indexes outside the list rather than trusting them.
class CInstReferenceBase {
public:
    static constexpr int32_t NearUseSlots = 5;

    int32_t InstCount() const { return instCount_; }
    // Resizes the rows the way SetDimension(false, count) does, so the count
    // always matches the names.
    void SetInstCount(int32_t count) { SetDimension(false, count); }

    // The row chosen last; -1 when none.
    int32_t LastSetIndex = -1;

    void InitData();
    void CopyData(const CInstReferenceBase& basedata);

    // One list record at the reader's position. The list is cleared first; a
    // damaged record throws DataFileError and leaves the list empty. A slot or
    // LastSetIndex that names no row of the record is read as -1.
    void FileLoad(BinaryReader& file, const QString& version);
    // One list record; throws DataFileError (nothing of the record written)
    // when a text is too long to be stored.
    void FileSave(BinaryWriter& file, const QString& version) const;

    // Slot 0 is the most recent; -1 marks an empty slot and answers any index
    // outside 0 to 4.
    int32_t NearUseIndex(int32_t slot) const;
    void SetNearUseIndex(int32_t slot, int32_t value);

    // Texts of rows 0 to InstCount (the spare included); empty outside.
    QString MakerName(int32_t index) const;
    void SetMakerName(int32_t index, const QString& text);
    QString InstName(int32_t index) const;
    void SetInstName(int32_t index, const QString& text);
    void SetMakerInstName(int32_t index, const QString& vNewMaker, const QString& vNewInst);

    // Sets the row count (a negative one counts as 0) and sizes the names to
    // one more entry. `SinkiOrCopy` true empties every text; false keeps the
    // texts of the rows that remain, and the spare stays empty. The slots and
    // LastSetIndex are not touched.
    void SetDimension(bool SinkiOrCopy, int32_t NewInstCount);

    void AddData();
    // The index corrections keep the slots and LastSetIndex on their rows.
    void InsertData(int32_t InsertID);
    void DeleteData(int32_t deleteID);
    void DataUpDown(int32_t pickID, int32_t swapID);
    // The row becomes the most recent and LastSetIndex.
    void UpdateNearIndex(int32_t selectID);

    bool IsNearUseExists() const;
    // 1 when a slot holds the row, otherwise 0: the dialog multiplies a row height by it.
    int32_t IsNearUseIndex(int32_t checkID) const;

    // Same count, LastSetIndex, slots and row texts; whether a list without
    // rows keeps its spare entry does not count.
    bool operator==(const CInstReferenceBase& other) const;

private:
    bool IsRow(int32_t index) const { return index >= 0 && index < instCount_; }
    bool IsEntry(int32_t index) const { return index >= 0 && size_t(index) < makers_.size(); }
    void ForgetIndexesOutsideRows();

    int32_t instCount_ = 0;
    std::array<int32_t, NearUseSlots> nearUse_{-1, -1, -1, -1, -1};
    std::vector<QString> makers_;
    std::vector<QString> insts_;
};

#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class BinaryReader;
class BinaryWriter;
class CViewInfo;

// The sheet of paper a graph sheet is laid on: its size, orientation, margins and
// an optional millimetre grid, which it draws at the start of every screen or
// printer pass. Drawing works in paper-centred millimetres, y up.
class CPaperInfo {
public:
    CPaperInfo();

    int16_t PaperView = 2; // 1 portrait, anything else landscape
    double LeftSpace = 10.0;
    double RightSpace = 10.0;
    double UpperSpace = 8.5;
    double LowerSpace = 8.5;
    bool IsGraph = false;
    int16_t GridColor = 11;
    bool GraphOneflg = false;
    bool GraphFiveflg = false;
    bool GraphTenflg = true;
    bool GraphFiftyflg = true;
    // The grid box, from the paper's lower-left corner.
    double GridOrgX = 10.0;
    double GridOrgY = 8.5;
    double GridWidth = 0.0;
    double GridHeight = 0.0;

    // The owning sheet re-derives its paper origin.
    std::function<void()> ChangedPaperOrg;

    // Standard size number (1 to 13; 0 the user's own size). Setting another
    // number takes its portrait lengths from the size table and raises
    // ChangedPaperOrg; 0 keeps the lengths and raises nothing.
    int16_t PaperSize() const { return paperSize_; }
    void SetPaperSize(int16_t value);

    // Width and height of the paper as it lies; a setter raises ChangedPaperOrg
    // only for a changed value.
    double Length_X() const;
    double Length_Y() const;
    void SetLength_X(double value);
    void SetLength_Y(double value);

    // The 96-byte record, the same in every mode and version. Fields are stored
    // as read, without events. A size number outside the list, paper sides or
    // grid box outside 0 to 3000 mm or margins outside 0 to 999.9 mm throw
    // DataFileError. A failed read leaves the paper as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, const QString& LoadVersion);
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    std::unique_ptr<CPaperInfo> Copy() const;

    // Paper outline (screen only) and the visible part of the grid; `rate` is
    // the view's paper millimetres per device millimetre.
    void Draw(CViewInfo& vinfo, double rate) const;

private:
    void SetPortraitLength(double& field, double value);

    int16_t paperSize_ = 0;
    double portraitWidth_ = 0.0;
    double portraitHeight_ = 0.0;
};

#pragma once

#include "exchange/legacy/LegacyConverterFrame.h"

#include <array>

class FieldLeaveChecks;
class QLabel;
class QLineEdit;
class SpreadGrid;

// "MS-DOS版 Tervix のデータファイル読込" of a multi-layer gauge: one
// older-edition file (*.mlm) per layer, each assigned to the depth of its
// grid row; the depths can be made from a depth range. The files' readings
// are regrouped by observation date into the gauge's surveys.
class StratumTXForm : public LegacyConverterFrame {
    Q_OBJECT
public:
    explicit StratumTXForm(QWidget* parent = nullptr);

    // The files of the grid's column 2 with the depths of column 1, read from
    // `folder`, into the temporary multi-layer text file `target`.
    static bool StratumHenkan(const SpreadGrid& grid, const QString& folder, const QString& target, QString& error);
    // The same regrouped and held in memory.
    static bool StratumRegroup(const SpreadGrid& grid, const QString& folder, LegacyConversion::StratumGroups& groups,
                               QString& error);

    // Rewrites the depth column from the depth range; the file names stay.
    void FillDepthColumn();

    SpreadGrid* Grid() const { return grid_; }
    // Start, end and pitch.
    QLineEdit* DepthBox(int which) const { return boxes_[size_t(which)]; }

protected:
    void Convert() override;

private:
    bool LeaveDepthBox(int which);

    SpreadGrid* grid_ = nullptr;
    std::array<QLineEdit*, 3> boxes_{};
    // The boxes' last accepted values; unset until a box accepts a number.
    std::array<double, 3> accepted_{};
    std::array<bool, 3> set_{};
    // The range last told to hold more depths than rows: told once, not at every box left.
    std::array<double, 3> toldTooMany_{};
    FieldLeaveChecks* checks_ = nullptr;
};

// "MS-DOS版 Tervix の書式ファイル読込" of a multi-layer gauge: an
// older-edition format file (*.mlf) gives the depth range and the layers' files.
class StratumTXSForm : public LegacyFormatFileForm {
    Q_OBJECT
public:
    explicit StratumTXSForm(QWidget* parent = nullptr);

    // Depths into column 1 and names into `column`, from row 1 on; rows it
    // does not reach keep their text.
    void ReadFormatFile(int32_t column, const QString& path) override;

protected:
    bool Henkan(const QString& folder, const QString& target, QString& error) override;
    // The text stays in memory for the reader.
    void ConvertGrid(const QString& folder, const QString& tempName) override;
};

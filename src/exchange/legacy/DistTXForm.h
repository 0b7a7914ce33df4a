#pragma once

#include "exchange/legacy/LegacyConverterFrame.h"

class QLabel;
class SpreadGrid;

// "MS-DOS版 Tervix のデータファイル読込" of a one-direction pipe strain
// gauge: older-edition survey files (*.str), one observation date each,
// assigned to the rows of a file grid and read as surveys, XR the negative of XN.
class DistTXForm : public LegacyConverterFrame {
    Q_OBJECT
public:
    explicit DistTXForm(QWidget* parent = nullptr);

    // The data files named in the grid's column 1, read from `folder`, into
    // the temporary pipe strain text file `target`.
    static bool DistHenkan(const SpreadGrid& grid, const QString& folder, const QString& target, QString& error);

    SpreadGrid* Grid() const { return grid_; }

protected:
    void Convert() override;

private:
    SpreadGrid* grid_ = nullptr;
};

// "MS-DOS版 Tervix の書式ファイル読込" of a one-direction pipe strain gauge:
// an older-edition format file (*.stf) lists the survey files.
class DistTXSForm : public LegacyFormatFileForm {
    Q_OBJECT
public:
    explicit DistTXSForm(QWidget* parent = nullptr);

    // Reads the format file into the grid, names into `column`; the rows it
    // does not reach keep their text.
    void ReadFormatFile(int32_t column, const QString& path) override;

protected:
    bool Henkan(const QString& folder, const QString& target, QString& error) override;
};

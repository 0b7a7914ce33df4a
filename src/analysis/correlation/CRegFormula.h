#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// One fitted straight line y = b + a·x with its correlation coefficient (never
// negative), the period it belongs to, and as children the lines of the
// period's calendar years or months. Two levels only: a child has no children.
class CRegFormula {
public:
    QString Title;            // the period's name; "2024年" or "2024年3月" for a child
    double analyzeA = 0.0;    // slope; MissingValue when no line was fitted
    double analyzeB = 0.0;    // intercept
    double analyzeR = 0.0;    // |r|
    int32_t spanIndex = 0;    // 1-based position of the period in its figure; 0 in a child
    std::vector<CRegFormula> ColRegFormula; // the children, by ascending year or month

    // A copy with copies of the children (their own children are not carried).
    CRegFormula Copy() const;

    // The five fields, the child count and each child's five fields; the same
    // in every version and mode. Loaded children are appended to those held. A
    // bad record (cut short, a child count that the rest cannot hold) throws
    // DataFileError and leaves the formula as it was.
    void DataFileLoad(BinaryReader& reader, int16_t mode, const QString& version);
    void DataFileSave(BinaryWriter& writer, int16_t mode, const QString& version) const;

    // "Title,r,a,b", numbers in their general text form, an empty field for a
    // missing value; nothing is quoted.
    QString CsvString() const;
    // All three values were fitted.
    bool IsValid() const;

    bool operator==(const CRegFormula&) const = default;

private:
    static CRegFormula CopyFields(const CRegFormula& from);
    static void ReadFields(BinaryReader& reader, CRegFormula& into);
    static void WriteFields(BinaryWriter& writer, const CRegFormula& from);
};

// The fitted formulas of a figure, one per fitted period, in period order.
using ColRegFormula = std::vector<CRegFormula>;

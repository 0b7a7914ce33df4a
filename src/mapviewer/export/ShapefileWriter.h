#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

// One shapefile set (the main file, its index, its attribute table and, when
// asked for, its projection file) written through shapelib into a private
// folder and put beside the chosen name only once every file of it is whole:
// a set that fails leaves the files it would replace as they were.

// One record of the attribute table. The name is in the Japanese code page.
struct ShapeAttributes {
    std::string name;
    double positionX = -9999;
    double positionY = -9999;
    double angle = -9999;
    double difference = -9999;
};

// Where the shapes of a set go while it is written.
class ShapeRecordSink {
public:
    virtual ~ShapeRecordSink() = default;
    // Appends one shape of `count` vertices and its record; false when it
    // could not be written.
    virtual bool Add(const double* x, const double* y, int count, const ShapeAttributes& record) = 0;
};

struct ShapefileSetRequest {
    // The main file as it is to lie beside the chosen name (".shp" or ".SHP").
    QString shpPath;
    // shapelib's shape type: SHPT_POINT or SHPT_ARC.
    int shapeType = 0;
    // Writes the projection file at the path it is given, in the private
    // folder; unset: the set has none.
    std::function<bool(const QString& prjPath)> writePrj;
    // Writes the records; false stops the set as failed.
    std::function<bool(ShapeRecordSink&)> writeRecords;
};

struct ShapefileSetOutcome {
    enum class Status { Written, CannotCreate, CannotWrite, CannotReplace };
    Status status = Status::CannotCreate;
    // The main file as it lies (shapelib names it ".shp" whatever the case
    // of the name asked for).
    QString shpPath;
    bool Ok() const { return status == Status::Written; }
};

// A private folder inside the target folder, removed with whatever is left in
// it; the sets of one export are written in it one after another.
class ShapefileStaging {
public:
    explicit ShapefileStaging(const QString& targetFolder);
    ~ShapefileStaging();
    ShapefileStaging(const ShapefileStaging&) = delete;
    ShapefileStaging& operator=(const ShapefileStaging&) = delete;

    // False when the folder could not be made (the target folder is missing
    // or cannot be written).
    bool IsValid() const;
    ShapefileSetOutcome Write(const ShapefileSetRequest& request);

private:
    struct Folder;
    std::unique_ptr<Folder> folder_;
    int setCount_ = 0;
};

namespace ShapefileTable {
// The five fields of every table: GaugeName (text 30), PositionX and
// PositionY (15.6), Angle (9.5), Difference (12.3).
inline constexpr int NameWidth = 30;
// The marker of a missing number.
inline constexpr double Missing = -9999;
// The value as written: a value that is unset, or no finite number, is missing.
double Written(double value);
// The name cut to the field's 30 bytes before a whole character.
std::string CutName(const std::string& name);
} // namespace ShapefileTable

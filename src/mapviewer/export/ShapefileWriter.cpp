#include "mapviewer/export/ShapefileWriter.h"

#include "files/SafeFileBatch.h"
#include "mapviewer/export/SerialWorker.h"
#include "mapviewer/export/ShapelibFileHooks.h"
#include "mapviewer/request/GeoPoint.h"
#include "mapviewer/request/TextCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <shapefil.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The table's text is in the Japanese code page; the language driver byte
// 0x13 says so inside the table itself, where GIS readers look for it.
constexpr char TableCodePage[] = "LDID/19";

struct TableField {
    const char* name;
    DBFFieldType type;
    int width;
    int decimals;
};

constexpr std::array<TableField, 5> TableFields = {{
    {"GaugeName", FTString, ShapefileTable::NameWidth, 0},
    {"PositionX", FTDouble, 15, 6},
    {"PositionY", FTDouble, 15, 6},
    {"Angle", FTDouble, 9, 5},
    {"Difference", FTDouble, 12, 3},
}};

// A number fits its field when the field keeps every digit before the point;
// shapelib cuts what passes the width, which only loses decimals then.
bool FitsField(double value, const TableField& field)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%*.*f", field.width, field.decimals, value);
    const char* point = std::strchr(text.data(), '.');
    const std::size_t whole = point ? std::size_t(point - text.data()) : std::strlen(text.data());
    return whole <= std::size_t(field.width);
}

class ShapelibSink : public ShapeRecordSink {
public:
    ShapelibSink(SHPHandle shapes, DBFHandle table, int shapeType, const ShapelibFileHooks::SetWatch& watch)
        : shapes_(shapes), table_(table), type_(shapeType), watch_(watch)
    {
    }

    bool Add(const double* x, const double* y, int count, const ShapeAttributes& record) override
    {
        if (!(type_ == SHPT_ARC ? WriteLine(x, y, count) : WriteSimple(x, y, count)))
            return false;
        const std::string name = ShapefileTable::CutName(record.name);
        bool ok = DBFWriteStringAttribute(table_, index_, 0, name.c_str()) != 0;
        const std::array<double, 4> numbers = {record.positionX, record.positionY, record.angle, record.difference};
        for (std::size_t f = 0; f < numbers.size(); ++f) {
            const double value = ShapefileTable::Written(numbers[f]);
            ok = FitsField(value, TableFields[f + 1]) && ok;
            DBFWriteDoubleAttribute(table_, index_, int(f + 1), value);
        }
        ++index_;
        return ok && !watch_.WriteFailed();
    }

private:
    bool WriteSimple(const double* x, const double* y, int count)
    {
        SHPObject* shape = SHPCreateSimpleObject(type_, count, x, y, nullptr);
        if (!shape)
            return false;
        const bool written = SHPWriteObject(shapes_, -1, shape) >= 0;
        SHPDestroyObject(shape);
        return written;
    }

    // A line of one part goes to shapelib as the object it would make of the
    // vertices, without copies of them: a path of thousands of vertices would
    // otherwise be copied and get heights and measures of zero made anew.
    bool WriteLine(const double* x, const double* y, int count)
    {
        if (zeros_.size() < std::size_t(count))
            zeros_.resize(std::size_t(count), 0.0);
        int partStart = 0;
        int partType = SHPP_RING;
        SHPObject line{};
        line.nSHPType = SHPT_ARC;
        line.nShapeId = -1;
        line.nParts = 1;
        line.panPartStart = &partStart;
        line.panPartType = &partType;
        line.nVertices = count;
        line.padfX = const_cast<double*>(x);
        line.padfY = const_cast<double*>(y);
        line.padfZ = zeros_.data();
        line.padfM = zeros_.data();
        SHPComputeExtents(&line);
        return SHPWriteObject(shapes_, -1, &line) >= 0;
    }

    SHPHandle shapes_;
    DBFHandle table_;
    int type_;
    const ShapelibFileHooks::SetWatch& watch_;
    int index_ = 0;
    // The heights and measures of the lines: zeros, as many as the longest has vertices.
    std::vector<double> zeros_;
};

QByteArray NarrowPath(const QString& path) { return QFile::encodeName(path); }

void StartWriteback(const QString& path)
{
    const int fd = ::open(NarrowPath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

} // namespace

namespace ShapefileTable {

double Written(double value)
{
    if (!std::isfinite(value) || std::abs(value - Geo::UnsetCoordinate) < 1e-13)
        return Missing;
    return value;
}

std::string CutName(const std::string& name)
{
    if (name.size() <= std::size_t(NameWidth))
        return name;
    QString wide;
    MultiByteToWide(name, wide);
    std::array<char, NameWidth + 1> buffer{};
    WideToMultiByteBuffer(wide, buffer.data(), buffer.size());
    return buffer.data();
}

} // namespace ShapefileTable

struct ShapefileStaging::Folder {
    // The old files of the sets an export replaces, held while the sets are put
    // in place and let go on a thread of their own once the export is done: where
    // the file system discards the blocks it frees, freeing a large file keeps the
    // disk busy, and neither the user nor the flushes of the next sets need wait
    // for it.
    class ReplacedFiles {
    public:
        ReplacedFiles() = default;
        ~ReplacedFiles()
        {
            if (!held_.empty())
                Releaser().Post([held = std::move(held_)] {
                    for (int fd : held)
                        ::close(fd);
                });
        }
        ReplacedFiles(const ReplacedFiles&) = delete;
        ReplacedFiles& operator=(const ReplacedFiles&) = delete;

        void Hold(const QString& path)
        {
            const int fd = ::open(NarrowPath(path).constData(), O_PATH | O_CLOEXEC);
            if (fd >= 0)
                held_.push_back(fd);
        }

    private:
        static SerialWorker& Releaser()
        {
            static SerialWorker worker;
            return worker;
        }

        std::vector<int> held_;
    };

    explicit Folder(const QString& target) : dir(QDir(target).filePath(QStringLiteral(".shapefiles-XXXXXX"))) {}
    // Declared before the folder, so they are let go after it is removed.
    ReplacedFiles replaced;
    QTemporaryDir dir;
    // Brings each set's files to the disk while they are written.
    SerialWorker flusher;
};

ShapefileStaging::ShapefileStaging(const QString& targetFolder) : folder_(std::make_unique<Folder>(targetFolder)) {}

ShapefileStaging::~ShapefileStaging() = default;

bool ShapefileStaging::IsValid() const { return folder_->dir.isValid(); }

ShapefileSetOutcome ShapefileStaging::Write(const ShapefileSetRequest& request)
{
    using Status = ShapefileSetOutcome::Status;
    const QString target = request.shpPath.left(request.shpPath.size() - 4);
    const QString placedShp = target + QStringLiteral(".shp");
    if (!IsValid())
        return {Status::CannotCreate, placedShp};
    // A short name of its own in the private folder; the chosen name is only
    // given when the set is put in place.
    const QString stem = folder_->dir.filePath(QStringLiteral("set%1").arg(++setCount_));
    std::vector<std::pair<QString, QString>> files = {
        {stem + QStringLiteral(".shp"), placedShp},
        {stem + QStringLiteral(".shx"), target + QStringLiteral(".shx")},
        {stem + QStringLiteral(".dbf"), target + QStringLiteral(".dbf")},
    };
    if (request.writePrj) {
        files.emplace_back(stem + QStringLiteral(".prj"), target + QStringLiteral(".prj"));
        if (!request.writePrj(files.back().first))
            return {Status::CannotWrite, placedShp};
    }

    ShapelibFileHooks::SetWatch watch(folder_->flusher);
    SAHooks* hooks = ShapelibFileHooks::Hooks();
    SHPHandle shapes = SHPCreateLL(NarrowPath(files[0].first).constData(), request.shapeType, hooks);
    DBFHandle table = DBFCreateLL(NarrowPath(files[2].first).constData(), TableCodePage, hooks);
    if (!shapes || !table) {
        if (table)
            DBFClose(table);
        if (shapes)
            SHPClose(shapes);
        return {Status::CannotCreate, placedShp};
    }
    bool ok = true;
    for (const TableField& field : TableFields)
        ok = DBFAddField(table, field.name, field.type, field.width, field.decimals) >= 0 && ok;
    if (ok && request.writeRecords) {
        ShapelibSink sink(shapes, table, request.shapeType, watch);
        ok = request.writeRecords(sink);
    }
    DBFClose(table);
    SHPClose(shapes);
    if (!ok || !watch.Succeeded())
        return {Status::CannotWrite, placedShp};

    // The files go to the disk together: each one's flush before it is put
    // in place then finds its writing under way.
    for (const auto& [staged, placed] : files)
        StartWriteback(staged);
    // Where a name is taken by something that is no file, none of the set is
    // put in place, so no half of it replaces an old set.
    for (const auto& [staged, placed] : files) {
        const QFileInfo info(placed);
        if (info.exists() && !info.isFile())
            return {Status::CannotReplace, placedShp};
    }
    for (const auto& [staged, placed] : files)
        folder_->replaced.Hold(placed);
    SafeFileBatch batch;
    for (const auto& [staged, placed] : files)
        if (!batch.Link(staged, placed))
            return {Status::CannotReplace, placedShp};
    if (!batch.Commit().isEmpty())
        return {Status::CannotReplace, placedShp};
    return {Status::Written, placedShp};
}

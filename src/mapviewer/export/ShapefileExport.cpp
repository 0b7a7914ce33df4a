/*
 * Turns the ticked kinds into shapefile sets beside a chosen name and words the result for the
 * user. ExportAll refuses an unusable name before it touches the disk, then takes the kinds in
 * write order and hands each main file to one staging folder as a request with callbacks. The
 * staging runs those callbacks inside Write, so they may borrow the loop's locals by reference. A
 * displacement kind's segment file reuses the path ends kept while its path file was written,
 * which spares a second walk. The outcome collects names as sets finish, and Message turns it into
 * text.
 */
#include "mapviewer/export/ShapefileExport.h"

#include "mapviewer/export/CEpsgManager.h"
#include "mapviewer/export/DisplacementShapesAhead.h"
#include "mapviewer/export/OtherKindShapefiles.h"
#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/export/ShapefileWriter.h"
#include "mapviewer/request/TextCodePage.h"

#include <QFileInfo>

#include <shapefil.h>

#include <optional>

namespace {

// The plane-rectangular systems of JGD2011 are EPSG 6669 (zone 1) to 6687.
constexpr int32_t Jgd2011ZoneCodeBase = 6668;

// Only the all-lower and all-upper forms pass, so "plan.Shp" is refused. KindFileName relies on
// this check, as it cuts exactly four characters without looking at them.
bool HasShapeExtension(const QString& name)
{
    const QString extension = name.right(4);
    return name.size() >= 4 && (extension == u".shp" || extension == u".SHP");
}

// The main files of a row: the path file first, then a displacement kind's segment file.
std::vector<std::pair<QString, bool>> RowFiles(const QString& chosen, const ShapeExportKind& kind)
{
    std::vector<std::pair<QString, bool>> files = {{ShapefileExport::KindFileName(chosen, kind.suffix), false}};
    // A null singleSuffix means the kind has no segment file, and the list then holds one entry.
    if (kind.singleSuffix)
        files.emplace_back(ShapefileExport::KindFileName(chosen, kind.singleSuffix), true);
    return files;
}

// The segment from the first to the last vertex, or the whole path.
bool AddDisplacementShape(ShapeRecordSink& sink, const DisplacementShape& shape, bool single)
{
    const ShapeAttributes record{shape.name, shape.positionX, shape.positionY, shape.angle, shape.difference};
    if (!single)
        return sink.Add(shape.x.data(), shape.y.data(), int(shape.x.size()), record);
    // A path (0,0), (3,1), (5,4) becomes the line (0,0) to (5,4). The path must have at least one
    // vertex; with just one, both ends are the same point.
    const double x[2] = {shape.x.front(), shape.x.back()};
    const double y[2] = {shape.y.front(), shape.y.back()};
    return sink.Add(x, y, 2, record);
}

// The first and last vertex of each path of a kind, with its record.
struct PathEnds {
    std::vector<DisplacementShape> shapes;
    // True only after a walk over the full paths ran to its end; until then the shapes may be a
    // partial list and must not be used for the segment file.
    bool complete = false;

    void Keep(const DisplacementShape& path)
    {
        DisplacementShape& kept = shapes.emplace_back();
        kept.name = path.name;
        kept.x = {path.x.front(), path.x.back()};
        kept.y = {path.y.front(), path.y.back()};
        kept.positionX = path.positionX;
        kept.positionY = path.positionY;
        kept.angle = path.angle;
        kept.difference = path.difference;
    }
};

QString FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names.append(QStringLiteral("・") + QFileInfo(path).fileName());
    return names.join(QLatin1Char('\n'));
}

} // namespace

QString ShapeExportOutcome::Message() const
{
    // A refused export wrote nothing, so each refusal is returned alone, ahead of the parts that
    // report on sets.
    if (wrongExtension)
        return QStringLiteral("ファイル名の拡張子が \".shp\" でも \".SHP\" でもないため、シェープファイルは出力しませんでした。");
    if (!namesTooLong.isEmpty())
        return QStringLiteral("出力するファイルの名前が長すぎるため、シェープファイルを出力できません。\n"
                              "短い名前か浅いフォルダを指定してください。\n") +
               FileNames(namesTooLong);
    QStringList parts;
    // The text for no output appears only when both lists are empty, as when no kind is ticked;
    // with failures alone, the failure part stands by itself.
    if (!written.isEmpty())
        parts.append(QStringLiteral("シェープファイルを出力しました。\n") + FileNames(written));
    else if (failed.isEmpty())
        parts.append(QStringLiteral("出力したシェープファイルはありません。"));
    if (!failed.isEmpty())
        parts.append(QStringLiteral("書き込み先のファイルが使用中、または書き込み禁止状態のため\n"
                                    "シェープファイル出力を中断しました\n") +
                     FileNames(failed));
    if (!kindsWithoutScale.empty()) {
        QStringList kinds;
        for (DisplacementKind kind : kindsWithoutScale)
            kinds.append(ShapeExportKinds::DisplayName(ShapeExportKinds::RowOf(kind)));
        parts.append(QStringLiteral("次の計器は変位の縮尺が 0 のため、変位を除いて位置と名前だけを出力しました。\n") +
                     kinds.join(QStringLiteral("、")));
    }
    return parts.join(QStringLiteral("\n\n"));
}

namespace ShapefileExport {

bool IsZoneValid(int32_t zone) { return zone >= 1 && zone <= 19; }

QString ZoneNotice(int32_t zone)
{
    return QStringLiteral("平面直角座標系の系番号 %1 は 1 から 19 の範囲にありません。\n"
                          "緯度経度で配置された計器はシェープファイルに出力しません。")
        .arg(zone);
}

QString KindFileName(const QString& chosen, const char* suffix)
{
    // The extension keeps its case: "plan.SHP" with the suffix "_A" gives "plan_A.SHP".
    return chosen.left(chosen.size() - 4) + QLatin1String(suffix) + chosen.right(4);
}

ShapeExportOutcome ExportAll(const QString& chosen, const ShapeExportFlags& flags, const ShapeExportInputs& inputs)
{
    ShapeExportOutcome outcome;
    if (!HasShapeExtension(chosen)) {
        outcome.wrongExtension = true;
        return outcome;
    }
    const std::array<int, ShapeExportKinds::RowCount>& order = ShapeExportKinds::WriteOrder();
    // All names are measured before the first set is written, so one name that is too long stops
    // the whole export instead of leaving it half done. A name of exactly MaxNarrowName bytes
    // still passes.
    for (int row : order)
        if (flags[size_t(row - 1)])
            for (const auto& [file, single] : RowFiles(chosen, ShapeExportKinds::Rows()[size_t(row - 1)]))
                if (NarrowLength(file) > MaxNarrowName)
                    outcome.namesTooLong.append(file);
    if (!outcome.namesTooLong.isEmpty())
        return outcome;

    PlaneRectConverter converter;
    const bool zoneValid = IsZoneValid(inputs.baseZone);
    if (zoneValid)
        converter.SetZoneOrigin(uint32_t(inputs.baseZone));
    const PlaneRectConverter* placing = zoneValid ? &converter : nullptr;
    // Static and empty, so that parts can be a reference in both cases and the request's table is
    // not copied.
    static const PartsTable NoParts;
    const PartsTable& parts = inputs.parts ? *inputs.parts : NoParts;

    // Made after the refusals, so a refused export creates no folder. If the folder cannot be
    // made, each Write reports a failure and the names end up in failed.
    ShapefileStaging staging(QFileInfo(chosen).absolutePath());
    for (int row : order) {
        if (!flags[size_t(row - 1)])
            continue;
        const ShapeExportKind& kind = ShapeExportKinds::Rows()[size_t(row - 1)];
        const std::string kindName = ShapeExportKinds::KindName(kind);
        ShapefileSetRequest request;
        const int referType = FirstPointReferType(parts, kindName);
        if (inputs.epsg && (referType == 1 || referType == 2)) {
            CEpsgManager* epsg = inputs.epsg;
            // Zone 9, for example, gives 6668 + 9 = 6677.
            const int32_t code = Jgd2011ZoneCodeBase + inputs.baseZone;
            request.writePrj = [epsg, code](const QString& path) { return epsg->WritePrj(path, code); };
        }
        std::optional<DisplacementShapeSource> source;
        if (kind.displacement) {
            source = DisplacementShapeSource{*kind.displacement, inputs.displacements[size_t(*kind.displacement)],
                                             &parts, inputs.location, placing};
            // Only a kind with instruments has displacements to leave out.
            if (source->layer.data && source->layer.data->ActiveCount() > 0 &&
                !DisplacementShapefiles::DisplacementScale(source->kind, source->layer.settings))
                outcome.kindsWithoutScale.push_back(source->kind);
        }
        request.shapeType = source ? SHPT_ARC : SHPT_POINT;
        // Fresh for each kind, and outside the file loop so that the path file's ends are still
        // there for the segment file.
        PathEnds ends;
        for (const auto& [file, single] : RowFiles(chosen, kind)) {
            request.shpPath = file;
            if (source) {
                // The copy single = single is needed because C++17 lambdas cannot capture a
                // structured binding directly.
                request.writeRecords = [&source, &ends, single = single](ShapeRecordSink& sink) {
                    // The segment file takes the ends of the paths just written.
                    if (single && ends.complete) {
                        // The kept shapes already have just two vertices, so they are written as
                        // they stand, with single false.
                        for (const DisplacementShape& shape : ends.shapes)
                            if (!AddDisplacementShape(sink, shape, false))
                                return false;
                        return true;
                    }
                    // Reached for the path file, and for the segment file when the path walk did
                    // not finish or never began. The flag is set on a copy, so source stays as it
                    // was for the kind's other file.
                    DisplacementShapeSource walk = *source;
                    walk.endsOnly = single;
                    ends.shapes.clear();
                    const bool whole = DisplacementShapesAhead::ForEachShape(walk, [&](const DisplacementShape& shape) {
                        if (!single)
                            ends.Keep(shape);
                        return AddDisplacementShape(sink, shape, single);
                    });
                    ends.complete = whole && !single;
                    return whole;
                };
            } else {
                request.writeRecords = [&parts, &kindName, placing](ShapeRecordSink& sink) {
                    return OtherKindShapefiles::ForEachPoint(parts, kindName, placing, [&](const KindPoint& point) {
                        // Points share the five-column table of the displacement kinds but have no
                        // angle or difference, so those two get the missing marker.
                        const ShapeAttributes record{point.name, point.x, point.y, ShapefileTable::Missing,
                                                     ShapefileTable::Missing};
                        return sink.Add(&point.x, &point.y, 1, record);
                    });
                };
            }
            // A failed set does not end the loop; the remaining files are still tried, and each
            // lands in exactly one of the two lists.
            const ShapefileSetOutcome set = staging.Write(request);
            (set.Ok() ? outcome.written : outcome.failed).append(set.shpPath);
        }
    }
    return outcome;
}

} // namespace ShapefileExport

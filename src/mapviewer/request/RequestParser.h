#pragma once

#include "mapviewer/request/GeoPoint.h"
#include "mapviewer/request/ParserBase.h"
#include "mapviewer/request/RequestRecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The request "Request.xml" that the main program leaves in the viewer's folder:
// the asking program and its mode, the map centre, and one part per instrument
// with its points. The file is in the Japanese code page and its texts are
// kept as those bytes.
class RequestParser : public ParserBase {
public:
    // Plane X (northing) and Y (easting) of a zone to longitude (x) and latitude
    // (y) in degrees; the empty point when the conversion fails.
    using XyToBlFunction = std::function<Geo::PointD(double x, double y, int zone)>;

    // A request is far smaller than this; a larger file is no request.
    static constexpr int64_t MaxFileBytes = 8 * 1024 * 1024;
    // Parts sharing an id each carry the points of all of them, so a small file
    // could ask for millions of points; beyond this many the file is refused.
    static constexpr int64_t MaxPointRecords = 4 * 1024 * 1024;
    // The request nests four deep; a deeper file is refused before it is parsed.
    static constexpr int MaxNesting = 32;

    // Without a conversion every plane position is left unconverted.
    explicit RequestParser(XyToBlFunction xyToBl = {});

    // Reads the request at `path`. False, with no parts and the default centre,
    // when the file is missing, too large, not well-formed, has a document type
    // declaration or no "param", a number that cannot be read or is out of
    // range (for a mode that starts the map, a centre off the globe, also one
    // whose zone conversion failed), or a part without "points".
    bool Read(const QString& path) override;
    // Reads the request from its bytes, as Read does from a file.
    bool ReadBytes(const std::string& bytes);

    const std::string& GetHostName() const { return hostName_; }
    std::string GetMode() const { return mode_; }
    // Exactly "Map": the mode is compared case-sensitively.
    bool IsMapMode() const { return mode_ == "Map"; }
    // Whether a mode starts the viewer in figure mode: its upper-case form
    // holds "FIGURE" (so "figure" and "Figure" do, "Map" does not). Every
    // other mode starts the map, and its centre is checked as the map's.
    static bool StartsFigureMode(const std::string& mode);
    const CenterPosRecord& GetCenterPos() const { return centerPos_; }
    const std::vector<PartsRecord>& GetParts() const { return parts_; }

private:
    void Reset();
    bool Parse(const std::string& bytes);

    std::string hostName_ = "UnKnown";
    std::string mode_ = "Map";
    CenterPosRecord centerPos_;
    std::vector<PartsRecord> parts_;
    XyToBlFunction xyToBl_;
};

enum class RequestFileResult { Missing, Read, Unreadable };

// Reads the request at `path` into `parser`, then deletes the file whether it
// was read or not, so that the next start never takes it up again. Missing
// (nothing read, nothing deleted) when there is no such file.
RequestFileResult ReadAndDeleteRequest(RequestParser& parser, const QString& path);

#pragma once

#include "mapviewer/request/GeoPoint.h"

#include <memory>
#include <string>
#include <vector>

// The records of the request: the map centre, and one part per instrument with
// its points. Names, ids and paths are narrow texts in the Japanese code page,
// compared byte for byte; whoever shows one converts it.

// A key that no other record has, made when a record is made; copies keep it.
std::string NewRecordKey();

class PointRecord {
public:
    PointRecord();
    virtual ~PointRecord() = default;
    PointRecord(const PointRecord&) = default;
    PointRecord& operator=(const PointRecord&) = default;

    const std::string& GetKey() const { return key_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    int GetReferType() const { return referType_; }
    void SetReferType(int referType) { referType_ = referType; }
    int GetJpRectNo() const { return jpRectNo_; }
    void SetJpRectNo(int jpRectNo) { jpRectNo_ = jpRectNo; }
    Geo::PointD& GetPlanePoint() { return plane_; }
    const Geo::PointD& GetPlanePoint() const { return plane_; }
    Geo::PointBL& GetLonLatPoint() { return lonLat_; }
    const Geo::PointBL& GetLonLatPoint() const { return lonLat_; }
    // Kept with the point for whoever needs it; the viewer never opens it.
    const std::string& GetFilePath() const { return filePath_; }
    void SetFilePath(std::string path) { filePath_ = std::move(path); }

private:
    std::string key_;
    std::string name_;
    bool visible_ = true;
    int referType_ = 1;
    int jpRectNo_ = 0;
    Geo::PointD plane_;
    Geo::PointBL lonLat_;
    std::string filePath_;
};

class PartsRecord {
public:
    PartsRecord();
    virtual ~PartsRecord() = default;
    PartsRecord(const PartsRecord&) = default;
    PartsRecord& operator=(const PartsRecord&) = default;

    const std::string& GetKey() const { return key_; }
    const std::string& GetId() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetShape() const { return shape_; }
    void SetShape(int shape) { shape_ = shape; }
    int GetColor() const { return color_; }
    void SetColor(int color) { color_ = color; }
    // Parts of one id hold the same points, so copies share them until one of
    // them is changed: the non-const access first takes a copy of its own.
    // A reference it gave stays this part's only until the part is copied.
    // Read through a const part, so that reading takes no copy.
    std::vector<PointRecord>& GetPoints();
    const std::vector<PointRecord>& GetPoints() const { return *points_; }
    void SharePointsWith(const PartsRecord& other) { points_ = other.points_; }

private:
    std::string key_;
    std::string id_ = "UnKnown";
    std::string name_;
    int shape_ = 1;
    int color_ = 255;
    std::shared_ptr<std::vector<PointRecord>> points_ = std::make_shared<std::vector<PointRecord>>();
};

struct CenterPosRecord {
    virtual ~CenterPosRecord() = default;

    int gsiClass = 0;
    int level = 5;
    double scaleRate = 0.8128668946369415;
    double lonX = 137.77694444444447;
    double latY = 38.25573888888889;
    int jpRectNo = 0;
    int baseJpProjNo = 0;
};

// The main frame's copy of the request's parts, lent to the views and exports.
using PartsTable = std::vector<PartsRecord>;

// The visibility of the first point of the first part that has points and whose
// id holds kindName + instrumentName; false when there is no such part.
bool IsPartsVisible(const PartsTable& parts, const std::string& kindName, const std::string& instrumentName);

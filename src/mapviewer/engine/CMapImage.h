#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class PlanArchiveReader;
class PlanArchiveWriter;

// A point of plan coordinates: x to the right, y upwards.
struct CDPoint {
    double x = 0.0;
    double y = 0.0;
};

// One background picture of the figure mode: its file, the plan rectangle it is
// stretched over (left/top corner to right/bottom corner), whether it is shown,
// and the decoded picture.
class CMapImage {
public:
    // Pictures beyond these are not decoded: a scanned site drawing is far
    // smaller, and a larger one would take gigabytes once decoded. The pixel
    // limit keeps a decoded picture below the image reader's own allocation
    // limit, so that this check, with its message, is the one that refuses.
    static constexpr int MaxPictureSide = 20000;
    static constexpr qint64 MaxPicturePixels = qint64(60) * 1000 * 1000;
    static constexpr qint64 MaxPictureFileBytes = qint64(256) * 1024 * 1024;

    enum class Hit { None, Body, Corner };

    CMapImage() = default;
    virtual ~CMapImage() = default;

    QString fileName;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool shown = true;
    // Set once the picture has a place on the plan; a picture just chosen has none.
    bool placed = false;

    // Placed on the plan with a rectangle that is not empty.
    bool IsValid() const;
    // Decodes the picture of `fileName` within the limits above. False, with the
    // reason in `errorText` when given, for a missing, damaged, non-picture or
    // too large file; the picture is then left out (none is held).
    bool LoadPicture(QString* errorText = nullptr);
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    QSize PictureSize() const { return picture_.size(); }

    // Remembers what a press at (x, y) grabbed: the right/bottom corner within
    // the tolerances, else the rectangle's inside, else nothing.
    void SetMouseStatus(double x, double y, double xTolerance, double yTolerance);
    Hit GetHit() const { return hit_; }
    bool IsHit() const { return hit_ != Hit::None; }
    void ClearHit() { hit_ = Hit::None; }
    // Moves the rectangle (a body grab) or its right/bottom corner (a corner grab).
    void Drag(double dx, double dy);

    void Store(PlanArchiveWriter& archive) const;
    bool Load(PlanArchiveReader& archive);

private:
    QImage picture_;
    Hit hit_ = Hit::None;
};

// Decodes a picture with the limits of CMapImage; a null image and the reason
// when it cannot or must not be decoded.
QImage DecodeBackgroundPicture(const QString& path, QString* errorText = nullptr);

// The background pictures of a case, in drawing order.
class CPrmBackground {
public:
    int GetSize() const { return static_cast<int>(images_.size()); }
    // Null outside 0 .. GetSize() - 1.
    CMapImage* GetAt(int index) const;
    CMapImage& Add(std::unique_ptr<CMapImage> image);
    bool RemoveAt(int index);
    void Clear() { images_.clear(); }
    int IndexOf(const CMapImage* image) const;

    // A deep copy, pictures included, for editing apart from the case.
    CPrmBackground Clone() const;
    // The same files, places and switches, pictures aside.
    bool HoldsSameAs(const CPrmBackground& other) const;

    void Store(PlanArchiveWriter& archive) const;
    bool Load(PlanArchiveReader& archive);

    // Decodes every picture; those that cannot be decoded stay in the plan but
    // are not drawn. Answers how many were left out.
    int LoadPictures();

private:
    std::vector<std::unique_ptr<CMapImage>> images_;
};

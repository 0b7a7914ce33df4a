/*
 * Decodes background pictures under size limits, keeps their plan rectangles and reads and writes
 * them to a plan archive. A picture passes its file checks and header checks before its pixels are
 * decoded, and each refusal comes back as a null image with a message. Mouse editing is a pair of
 * calls: SetMouseStatus records what a press grabbed, and Drag then moves that part. The archive
 * holds the rectangle and switches without the pixels, so after Load the pictures stay empty until
 * LoadPictures decodes them from their files.
 */
#include "mapviewer/engine/CMapImage.h"

#include "mapviewer/app/PlanArchive.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

QImage DecodeBackgroundPicture(const QString& path, QString* errorText)
{
    // Gives each refusal the same form: the message is written when the caller passed somewhere to
    // put it, and the null image is the failure sign.
    const auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = why;
        return QImage();
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("背景の画像が見つかりません。\n%1").arg(path));
    if (info.size() > CMapImage::MaxPictureFileBytes)
        return fail(QStringLiteral("背景の画像が大きすぎます。\n%1").arg(path));
    QImageReader reader(path);
    // The format is judged from the file's bytes, so a picture with a wrong or missing suffix can
    // still be read.
    reader.setDecideFormatFromContent(true);
    // The size comes from the header: a picture whose header gives none, or one
    // too large, is refused before any pixel is allocated.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return fail(QStringLiteral("背景の画像を読み込めません。\n%1").arg(path));
    // The product is taken in 64 bits. Both limits are needed: 20000 x 3000 is exactly 60,000,000
    // pixels and passes, while 20000 x 20000 fits each side but has 400,000,000.
    if (size.width() > CMapImage::MaxPictureSide || size.height() > CMapImage::MaxPictureSide ||
        qint64(size.width()) * size.height() > CMapImage::MaxPicturePixels)
        return fail(QStringLiteral("背景の画像が大きすぎます。\n%1").arg(path));
    QImage image = reader.read();
    // A readable header does not prove that the pixel data is whole, so the decoded result is
    // checked as well.
    if (image.isNull())
        return fail(QStringLiteral("背景の画像を読み込めません。\n%1").arg(path));
    return image;
}

bool CMapImage::IsValid() const
{
    return placed && std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom) &&
           left != right && top != bottom;
}

bool CMapImage::LoadPicture(QString* errorText)
{
    // The result replaces the held picture even on failure, so a failed reload drops the earlier
    // one.
    picture_ = DecodeBackgroundPicture(fileName, errorText);
    return !picture_.isNull();
}

void CMapImage::SetMouseStatus(double x, double y, double xTolerance, double yTolerance)
{
    hit_ = Hit::None;
    if (!IsValid())
        return;
    // The corner is tested before the inside, because part of its tolerance area lies within the
    // rectangle. With left 0, top 50, right 100, bottom 0 and tolerances of 5, a press at (97, 2)
    // grabs the corner and one at (50, 25) the body.
    if (std::abs(x - right) <= std::abs(xTolerance) && std::abs(y - bottom) <= std::abs(yTolerance)) {
        hit_ = Hit::Corner;
        return;
    }
    // A corner drag can carry right past left or bottom past top, so the bounds are ordered here
    // first.
    const bool insideX = x >= std::min(left, right) && x <= std::max(left, right);
    const bool insideY = y >= std::min(top, bottom) && y <= std::max(top, bottom);
    if (insideX && insideY)
        hit_ = Hit::Body;
}

void CMapImage::Drag(double dx, double dy)
{
    // The amounts are added to the current rectangle, so each call must pass the move since the
    // previous call and not the total since the press.
    switch (hit_) {
    case Hit::Body:
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        break;
    case Hit::Corner:
        right += dx;
        bottom += dy;
        break;
    case Hit::None:
        break;
    }
}

void CMapImage::Store(PlanArchiveWriter& archive) const
{
    // The order and widths here must match Load field by field, since nothing in the record names
    // its fields.
    archive.WriteWideString(fileName);
    archive.WriteDouble(left);
    archive.WriteDouble(top);
    archive.WriteDouble(right);
    archive.WriteDouble(bottom);
    archive.WriteByte(shown ? 1 : 0);
    archive.WriteByte(placed ? 1 : 0);
}

bool CMapImage::Load(PlanArchiveReader& archive)
{
    uint8_t shownByte = 0;
    uint8_t placedByte = 0;
    // The fields are filled as they are read, so a failure can leave this object half changed;
    // CPrmBackground::Load therefore reads into new objects.
    if (!archive.ReadWideString(fileName) || !archive.ReadDouble(left) || !archive.ReadDouble(top) ||
        !archive.ReadDouble(right) || !archive.ReadDouble(bottom) || !archive.ReadByte(shownByte) ||
        !archive.ReadByte(placedByte))
        return false;
    if (shownByte > 1 || placedByte > 1)
        return false;
    shown = shownByte == 1;
    placed = placedByte == 1;
    return true;
}

CMapImage* CPrmBackground::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return images_[static_cast<size_t>(index)].get();
}

CMapImage& CPrmBackground::Add(std::unique_ptr<CMapImage> image)
{
    images_.push_back(std::move(image));
    return *images_.back();
}

bool CPrmBackground::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize())
        return false;
    images_.erase(images_.begin() + index);
    return true;
}

int CPrmBackground::IndexOf(const CMapImage* image) const
{
    // Compares addresses, so a clone with equal contents is not found.
    for (int i = 0; i < GetSize(); ++i)
        if (images_[static_cast<size_t>(i)].get() == image)
            return i;
    return -1;
}

CPrmBackground CPrmBackground::Clone() const
{
    CPrmBackground copy;
    for (const auto& image : images_) {
        auto twin = std::make_unique<CMapImage>(*image);
        // A grab belongs to the press made on the original and must not carry over to the copy.
        twin->ClearHit();
        copy.images_.push_back(std::move(twin));
    }
    return copy;
}

bool CPrmBackground::HoldsSameAs(const CPrmBackground& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const CMapImage& a = *GetAt(i);
        const CMapImage& b = *other.GetAt(i);
        // Coordinates are compared exactly, so even the smallest move counts as a difference.
        if (a.fileName != b.fileName || a.left != b.left || a.top != b.top || a.right != b.right ||
            a.bottom != b.bottom || a.shown != b.shown || a.placed != b.placed)
            return false;
    }
    return true;
}

void CPrmBackground::Store(PlanArchiveWriter& archive) const
{
    archive.WriteUInt32(static_cast<uint32_t>(images_.size()));
    for (const auto& image : images_)
        image->Store(archive);
}

bool CPrmBackground::Load(PlanArchiveReader& archive)
{
    uint32_t count = 0;
    if (!archive.ReadUInt32(count))
        return false;
    // An image takes at least its name's marker and four reals.
    if (count > static_cast<uint64_t>(archive.Remaining()) / 36)
        return false;
    // Images gather in a local list and replace the held ones once all are read, so a failed load
    // leaves the present list as it was.
    std::vector<std::unique_ptr<CMapImage>> read;
    read.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto image = std::make_unique<CMapImage>();
        if (!image->Load(archive))
            return false;
        read.push_back(std::move(image));
    }
    images_ = std::move(read);
    return true;
}

int CPrmBackground::LoadPictures()
{
    int leftOut = 0;
    // An image without a file name is skipped and not counted as left out.
    for (const auto& image : images_)
        if (!image->fileName.isEmpty() && !image->LoadPicture())
            ++leftOut;
    return leftOut;
}

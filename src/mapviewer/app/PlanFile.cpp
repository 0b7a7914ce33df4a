/*
 * Turns a plan into the bytes of its file and back, and decides what happens to unsaved changes on
 * closing. Encode and Decode handle the header and leave the rest to the body; the save and load
 * functions add file access and the messages to the user. On closing, the answer from AskApplyPlan
 * goes to HandleClose, which may run an apply step such as ApplyPlan.
 */
#include "mapviewer/app/PlanFile.h"

#include "files/SafeFile.h"
#include "mapviewer/app/PlanArchive.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

namespace PlanFile {

namespace {

// A plan far beyond any site's is refused before it is read into memory.
constexpr qint64 MaxPlanFileBytes = qint64(256) * 1024 * 1024;

void Warn(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    MessageBoxes::Box box;
    box.text = text;
    box.title = QString::fromUtf8(Caption);
    box.icon = MessageBoxes::Icon::Warning;
    box.buttons = buttons;
    MessageBoxes::Show(parent, box);
}

} // namespace

// The order of the fields is the file format: Decode reads signature, version and title in the
// same order before the body.
QByteArray Encode(const QString& title, const Body& body)
{
    PlanArchiveWriter archive;
    archive.WriteWideString(QString::fromLatin1(Signature));
    archive.WriteInt32(FormatVersion);
    archive.WriteWideString(title);
    body.StoreCore(archive, FormatVersion);
    return archive.Bytes();
}

DecodeResult Decode(QByteArrayView bytes, Body& body)
{
    PlanArchiveReader archive(bytes);
    QString signature;
    if (!archive.ReadWideString(signature) || signature != QLatin1String(Signature))
        return DecodeResult::WrongFormat;
    int32_t version = 0;
    QString title;
    // The title is read only to reach the body behind it. A file that ends within these fields is
    // damaged, while one with a whole header but version 5 is of a wrong format.
    if (!archive.ReadInt32(version) || !archive.ReadWideString(title))
        return DecodeResult::Damaged;
    // Versions after ours are not known to the body; earlier ones it reads itself.
    if (version < 1 || version > FormatVersion)
        return DecodeResult::WrongFormat;
    return body.LoadCore(archive, version) ? DecodeResult::Loaded : DecodeResult::Damaged;
}

bool SavePlanFile(const QString& path, const QString& title, const Body& body, QWidget* parent)
{
    if (!SafeFile::WriteFileWhole(path, Encode(title, body))) {
        Warn(parent, QStringLiteral("File Save Failed."));
        return false;
    }
    return true;
}

bool LoadPlanFile(const QString& path, const QString& appTitle, Body& body, QWidget* parent)
{
    const QFileInfo info(path);
    std::optional<QByteArray> bytes;
    // A folder, a missing file, one over the limit and a failed read all leave the bytes unset and
    // share one message.
    if (info.isFile() && info.size() <= MaxPlanFileBytes)
        bytes = SafeFile::ReadFileWhole(path);
    if (!bytes) {
        Warn(parent, QStringLiteral("File Load Failed."));
        return false;
    }
    switch (Decode(*bytes, body)) {
    case DecodeResult::Loaded:
        return true;
    case DecodeResult::WrongFormat:
        Warn(parent, QStringLiteral("このファイルは") + appTitle + QStringLiteral("に対応したファイル形式ではありません。"));
        return false;
    case DecodeResult::Damaged:
        break;
    }
    Warn(parent, QStringLiteral("File Load Failed."));
    return false;
}

// The view state is stored first so that the save includes it. After a failed save the stored
// state stays, and so does the change flag.
bool ApplyPlan(const std::function<void()>& storePlanState, const std::function<bool()>& savePlanFile,
               const std::function<void()>& resetModify)
{
    storePlanState();
    if (!savePlanFile())
        return false;
    resetModify();
    return true;
}

// Either kind of change is enough to ask. Without one the answer is No, which lets HandleClose
// close the window without saving.
ApplyAnswer AskApplyPlan(bool coreModified, bool planStateUnchanged, const QString& fileName, QWidget* parent)
{
    if (!coreModified && planStateUnchanged)
        return ApplyAnswer::No;
    MessageBoxes::Box box;
    box.text = fileName + QStringLiteral(" の変更を適用しますか？");
    box.title = QString::fromUtf8(Caption);
    box.icon = MessageBoxes::Icon::Question;
    box.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (MessageBoxes::Show(parent, box)) {
    case QMessageBox::Yes:
        return ApplyAnswer::Yes;
    case QMessageBox::No:
        return ApplyAnswer::No;
    // Any other result counts as Cancel, so the window stays open and no changes are lost.
    default:
        return ApplyAnswer::Cancel;
    }
}

bool HandleClose(ApplyAnswer answer, const std::function<bool()>& applyPlan)
{
    switch (answer) {
    case ApplyAnswer::Cancel:
        return false;
    case ApplyAnswer::Yes:
        return applyPlan();
    case ApplyAnswer::No:
        return true;
    }
    // Reached only by a value outside the enumerators; the window then stays open.
    return false;
}

QString WindowTitle(const QString& fileName) { return fileName + QStringLiteral(" - ") + QString::fromUtf8(Caption); }

QString SiteLabel(const QString& caseName) { return QStringLiteral("現場名 ： ") + caseName; }

} // namespace PlanFile

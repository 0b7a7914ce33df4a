#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class PlanArchiveReader;
class PlanArchiveWriter;
class QWidget;

// The plan file (.hei): signature, format version and title, then the plan's
// body, which the plan document writes and reads.
namespace PlanFile {

inline constexpr auto Signature = "KORVA_SOFTWARE_TERV_HEIMEN_DOC";
inline constexpr int FormatVersion = 4;
inline constexpr auto Caption = "Tervix 平面図";

class Body {
public:
    virtual ~Body() = default;
    virtual void StoreCore(PlanArchiveWriter& archive, int version) const = 0;
    // Must leave the document as it was when it answers false.
    virtual bool LoadCore(PlanArchiveReader& archive, int version) = 0;
};

QByteArray Encode(const QString& title, const Body& body);

enum class DecodeResult { Loaded, WrongFormat, Damaged };
DecodeResult Decode(QByteArrayView bytes, Body& body);

// Writes the file whole (a temporary renamed over the old file), so a failed
// save leaves the old plan; says "File Save Failed." and answers false then.
bool SavePlanFile(const QString& path, const QString& title, const Body& body, QWidget* parent);
// Says why a file could not be read and answers false; the body is then as it was.
bool LoadPlanFile(const QString& path, const QString& appTitle, Body& body, QWidget* parent);

// Stores the view state, saves, and clears the change flag only when the save
// succeeded, so the changes are asked about again on closing.
bool ApplyPlan(const std::function<void()>& storePlanState, const std::function<bool()>& savePlanFile,
               const std::function<void()>& resetModify);

enum class ApplyAnswer { Yes, No, Cancel };
// No without asking when nothing changed; else "<name> の変更を適用しますか？".
ApplyAnswer AskApplyPlan(bool coreModified, bool planStateUnchanged, const QString& fileName, QWidget* parent);

// The close handling: true when the window may close. A failed apply keeps it open.
bool HandleClose(ApplyAnswer answer, const std::function<bool()>& applyPlan);

QString WindowTitle(const QString& fileName);
QString SiteLabel(const QString& caseName);

} // namespace PlanFile

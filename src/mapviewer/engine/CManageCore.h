#pragma once

#include "mapviewer/app/PlanFile.h"
#include "mapviewer/engine/CCase.h"
#include "mapviewer/engine/CPerDateKindData.h"
#include "mapviewer/engine/RequestText.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// Texts of the plan file's header and of the wrong-format message.
QString GetAppTitleStr();
QString GetAppVersionStr(int parts);
QString GetAppSubTitleStr();
// The plan file's title: title + " Version" + version + subtitle.
QString PlanFileTitle();

// The plan document: its cases with the active one, the name of the site and
// the map-mode byte, and the body of the plan file. There is always an active
// case, so a caller may use it without a test, and it stays the same object
// when a plan is imported or loaded, so a pointer to it or to its view state
// stays good.
class CManageCore : public PlanFile::Body {
public:
    // The marker file that tells the main program the plan was applied.
    static constexpr auto SaveMarkerName = "Save.txt";

    CManageCore();
    ~CManageCore() override;

    // Reads Request.txt of the viewer's folder (the working folder unless one
    // is given) and takes the plan file path from the plan's name. False when
    // the request text cannot be read; the reason then in LastError. Without
    // one the core starts with no plan file (saving it then fails), so that a
    // viewer started without its requests is ended by the missing Request.xml.
    bool InitCore();
    bool InitCore(const QString& folder);

    // A new plan of one case from the request text: the site's name, and per
    // kind the instruments of the listed data files, all of them selected.
    void ImportRequest();

    CCase* GetActiveCase() const;
    int GetActiveIndex() const { return activeIndex_; }
    // The plan file's name, without its folder.
    QString GetFileName() const;
    bool IsModify() const;

    void StoreCore(PlanArchiveWriter& archive, int version) const override;
    bool LoadCore(PlanArchiveReader& archive, int version) override;

    // Writes the plan file whole and then the marker "Save.txt" beside it, so
    // the main program takes the plan back only when it is complete. False,
    // after "File Save Failed.", when either could not be written.
    bool SavePlan(QWidget* parent) const;
    // Reads the plan file; false after its message, the plan then as it was.
    bool LoadPlan(QWidget* parent);

    // The case list, walked by the viewer.
    int GetCaseCount() const { return static_cast<int>(cases_.size()); }
    CCase* GetAt(int index) const;

    // The per-date data of the active case, read again after an import, a load
    // (ReloadPerDate) and an applied dialog of a kind (ReloadPerDate(kind)).
    const CPerDateSet& PerDate() const { return perDate_; }
    void ReloadPerDate();
    void ReloadPerDate(EngineKind kind);
    // The active case's displacements with its display settings as they are
    // now, for each paint of the overlay.
    DisplacementLayers Layers() const { return perDate_.Layers(*GetActiveCase()); }
    // The files the last reload left out.
    const QStringList& LeftOutFiles() const { return leftOut_; }

    // The request's points, where the drawers place the instruments, and
    // whether the view shows the map; unset, they stand at the case's coordinates.
    struct RequestPoints {
        const PartsTable* parts = nullptr;
        bool mapMode = true;
    };
    std::function<RequestPoints()> requestPoints;
    // Told the messages of the data files left out, each message once in a run.
    std::function<void(const QStringList&)> tellLeftOutFiles;

    const QString& LastError() const { return lastError_; }
    const std::optional<RequestText>& Request() const { return request_; }

    QString folder;
    QString planFilePath;
    // The site's name, copied into the active case by the viewer.
    QString name;
    uint8_t mapMode = 1;

private:
    void TakeCases(std::vector<std::unique_ptr<CCase>> cases, int active);
    QStringList ReloadKinds(int first, int last);
    void TellNewLeftOut(const QStringList& refusals);

    std::vector<std::unique_ptr<CCase>> cases_;
    int activeIndex_ = 0;
    std::optional<RequestText> request_;
    QString lastError_;
    CPerDateSet perDate_;
    QStringList leftOut_;
    QStringList told_;
};

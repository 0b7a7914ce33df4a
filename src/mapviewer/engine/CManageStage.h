#pragma once

#include "mapviewer/engine/CCase.h"
#include "mapviewer/engine/CMapImage.h"
#include "mapviewer/engine/KindDialogState.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CManageCore;
class QWidget;

// What the site settings dialog edits: the case's name and the plan rotation.
struct JobsiteSettings {
    QString siteName;
    double planRotation = 0.0;
};

// The command stage: the editing commands of the plan and the mouse editing of
// a background picture, on the core's active case.
class CManageStage {
public:
    // The offsets from WM_APP of the messages the stage sends the main frame.
    enum FrameMessage : int { Redraw = 0, BackgroundClosed = 103 };
    // The answers a background dialog ends with, passed back in the message.
    enum DialogResult : unsigned { Cancelled = 0, Accepted = 1 };

    // Sends a message to the main frame (WM_APP + offset, with wParam).
    using SendToFrame = std::function<void(int offset, unsigned wParam)>;
    // Runs the site settings dialog on `settings`; true when it ended with OK.
    using JobsiteDialog = std::function<bool(QWidget* owner, JobsiteSettings& settings)>;
    // Opens the modeless background dialog; it calls EndBackgroundDialog when it ends.
    using BackgroundDialog = std::function<void(QWidget* owner, CManageStage& stage)>;
    using MouseUseDialog = std::function<void(QWidget* owner)>;
    // What a kind's dialog shows, taken from the active case and its data files.
    using KindStateOf = std::function<KindDialogState(EngineKind)>;
    // Takes the record of an accepted dialog into the active case.
    using ApplyKindState = std::function<void(EngineKind, const KindDialogState&)>;

    CManageStage();
    ~CManageStage();

    void SetManageCore(CManageCore* core) { core_ = core; }
    // The core's active case; before a core is set, a case of the stage's own.
    CCase* GetActiveCase() const;

    // Site settings: the case's name and rotation from the dialog on OK, the
    // case then changed when they differ.
    void CmdJobsite(QWidget* owner);

    // Opens the background dialog on the active case's pictures, which it edits
    // in place so the view shows every step; 0 when it was already open.
    long CmdBackgroundOpen(QWidget* owner);
    // Ends the dialog: Accepted keeps the pictures (the case changed when they
    // differ from those at opening), anything else puts them back.
    void CmdBackgroundClose(unsigned result);
    bool IsBackgroundOpen() const { return backgroundOpen_; }

    // Steps of the background dialog.
    // Decodes the picture at `path` and adds it, not yet placed, as the one the
    // mouse edits; a picture that cannot be decoded is left out and false.
    bool AddBackgroundPicture(const QString& path, QString* errorText = nullptr);
    bool RemoveBackgroundPicture(int index);
    void SetBackgroundShown(int index, bool shown);
    void SelectBackgroundPicture(int index);
    int SelectedBackgroundPicture() const { return selected_; }
    void SetMouseEditing(bool on);
    // The dialog's end: the close message goes to the frame with `result`.
    void EndBackgroundDialog(unsigned result);

    void MouseUseDlgShow(QWidget* owner);

    // Not 0 while a picture is edited with the mouse.
    int editMode = 0;
    // The picture the mouse edits, or null.
    CMapImage* GetMouseEditMapImage() const;
    // Press, drag and release in plan coordinates. A press on a picture not
    // yet placed places it from `first` to `second`; drags move what
    // SetMouseStatus grabbed by `first`.
    void LButtonDown(const CDPoint& first, const CDPoint& second);
    void MouseMove(const CDPoint& first, const CDPoint& second);
    void LButtonUp(const CDPoint& first, const CDPoint& second);

    SendToFrame sendToFrame;
    // Told when the mouse placed a picture, so an open dialog can show it placed.
    std::function<void()> backgroundPlaced;
    JobsiteDialog jobsiteDialog;
    BackgroundDialog backgroundDialog;
    MouseUseDialog mouseUseDialog;
    KindStateOf kindStateOf;
    ApplyKindState applyKindState;

private:
    void Send(int offset, unsigned wParam) const;

    CManageCore* core_ = nullptr;
    std::unique_ptr<CCase> ownCase_;
    bool backgroundOpen_ = false;
    std::optional<CPrmBackground> backgroundAtOpen_;
    CCase* backgroundCase_ = nullptr;
    int selected_ = -1;
};

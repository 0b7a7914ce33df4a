#include "mapviewer/engine/CManageStage.h"

#include "mapviewer/engine/CInstAngleDlg.h"
#include "mapviewer/engine/CKindDisplayDlg.h"
#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/EngineDialogs.h"

namespace {

constexpr CManageStage::FrameMessage KindClosedMessages[EngineKindCount] = {
    CManageStage::InclinoClosed, CManageStage::DistClosed, CManageStage::TiltClosed,
    CManageStage::GpsClosed,     CManageStage::ExpandClosed,
};

// The dialogs are owned by the frame and delete themselves once closed.
void OpenKindDisplayDialog(QWidget* owner, CManageStage& stage, const KindDialogState& state)
{
    auto* dialog = new CKindDisplayDlg(owner, state, [&stage](std::optional<KindDialogState> accepted) {
        if (accepted)
            stage.EndKindDialog(std::vector<KindDialogState>{std::move(*accepted)});
        else
            stage.EndKindDialog(std::nullopt);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void OpenInstAngleDialog(QWidget* owner, CManageStage& stage, const std::vector<KindDialogState>& states)
{
    auto* dialog = new CInstAngleDlg(owner, states, [&stage](std::optional<std::vector<KindDialogState>> accepted) {
        stage.EndKindDialog(std::move(accepted));
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace

CManageStage::CManageStage()
    : jobsiteDialog(&EngineDialogs::RunJobsiteDialog), backgroundDialog(&EngineDialogs::OpenBackgroundDialog),
      mouseUseDialog(&EngineDialogs::ShowMouseUseDialog), kindDialog(&OpenKindDisplayDialog),
      instAngleDialog(&OpenInstAngleDialog), ownCase_(std::make_unique<CCase>())
{
}

CManageStage::~CManageStage() = default;

CCase* CManageStage::GetActiveCase() const { return core_ ? core_->GetActiveCase() : ownCase_.get(); }

void CManageStage::Send(int offset, unsigned wParam) const
{
    if (sendToFrame)
        sendToFrame(offset, wParam);
}

void CManageStage::CmdJobsite(QWidget* owner)
{
    CCase& active = *GetActiveCase();
    JobsiteSettings settings{active.name, active.planRotation};
    if (!jobsiteDialog || !jobsiteDialog(owner, settings))
        return;
    if (settings.siteName == active.name && settings.planRotation == active.planRotation)
        return;
    active.name = settings.siteName;
    active.planRotation = settings.planRotation;
    active.SetModify();
}

long CManageStage::CmdBackgroundOpen(QWidget* owner)
{
    if (backgroundOpen_)
        return 0;
    backgroundCase_ = GetActiveCase();
    backgroundAtOpen_ = backgroundCase_->background.Clone();
    backgroundOpen_ = true;
    selected_ = backgroundCase_->background.GetSize() > 0 ? 0 : -1;
    editMode = 0;
    if (backgroundDialog)
        backgroundDialog(owner, *this);
    return 1;
}

void CManageStage::CmdBackgroundClose(unsigned result)
{
    if (!backgroundOpen_)
        return;
    CPrmBackground& images = backgroundCase_->background;
    if (result == Accepted) {
        if (!images.HoldsSameAs(*backgroundAtOpen_))
            backgroundCase_->SetModify();
    } else {
        images = std::move(*backgroundAtOpen_);
    }
    for (int i = 0; i < images.GetSize(); ++i)
        images.GetAt(i)->ClearHit();
    backgroundAtOpen_.reset();
    backgroundOpen_ = false;
    backgroundCase_ = nullptr;
    selected_ = -1;
    editMode = 0;
    Send(Redraw, 0);
}

bool CManageStage::AddBackgroundPicture(const QString& path, QString* errorText)
{
    if (!backgroundOpen_)
        return false;
    auto image = std::make_unique<CMapImage>();
    image->fileName = path;
    if (!image->LoadPicture(errorText))
        return false;
    CPrmBackground& images = backgroundCase_->background;
    images.Add(std::move(image));
    selected_ = images.GetSize() - 1;
    return true;
}

bool CManageStage::RemoveBackgroundPicture(int index)
{
    if (!backgroundOpen_ || !backgroundCase_->background.RemoveAt(index))
        return false;
    const int size = backgroundCase_->background.GetSize();
    if (selected_ >= size || selected_ == index)
        selected_ = size > 0 ? std::min(index, size - 1) : -1;
    else if (selected_ > index)
        --selected_;
    Send(Redraw, 0);
    return true;
}

void CManageStage::SetBackgroundShown(int index, bool shown)
{
    if (!backgroundOpen_)
        return;
    if (CMapImage* image = backgroundCase_->background.GetAt(index)) {
        image->shown = shown;
        Send(Redraw, 0);
    }
}

void CManageStage::SelectBackgroundPicture(int index)
{
    if (backgroundOpen_ && backgroundCase_->background.GetAt(index))
        selected_ = index;
}

void CManageStage::SetMouseEditing(bool on)
{
    editMode = backgroundOpen_ && on ? 1 : 0;
    Send(Redraw, 0);
}

void CManageStage::EndBackgroundDialog(unsigned result) { Send(BackgroundClosed, result); }

KindDialogState CManageStage::StateOf(EngineKind kind) const
{
    KindDialogState state = kindStateOf ? kindStateOf(kind) : KindDialogState{};
    state.kind = kind;
    return state;
}

long CManageStage::CmdKindOpen(EngineKind kind, QWidget* owner)
{
    if (kindEditing_)
        return 0;
    kindEditing_ = KindEditing{kind, std::nullopt};
    if (kindDialog)
        kindDialog(owner, *this, StateOf(kind));
    return 1;
}

long CManageStage::CmdInstAngleOpen(QWidget* owner)
{
    if (kindEditing_)
        return 0;
    kindEditing_ = KindEditing{std::nullopt, std::nullopt};
    std::vector<KindDialogState> states;
    for (int kind = 0; kind < EngineKindCount; ++kind)
        states.push_back(StateOf(EngineKind(kind)));
    if (instAngleDialog)
        instAngleDialog(owner, *this, states);
    return 1;
}

void CManageStage::EndKindDialog(std::optional<std::vector<KindDialogState>> accepted)
{
    if (!kindEditing_)
        return;
    kindEditing_->accepted = std::move(accepted);
    const unsigned result = kindEditing_->accepted ? Accepted : Cancelled;
    Send(kindEditing_->kind ? KindClosedMessages[size_t(*kindEditing_->kind)] : InstAngleClosed, result);
}

void CManageStage::CloseKindEditing(std::optional<EngineKind> kind, unsigned result)
{
    // The close of another command than the open one changes nothing.
    if (!kindEditing_ || kindEditing_->kind != kind)
        return;
    const std::optional<std::vector<KindDialogState>> accepted = std::move(kindEditing_->accepted);
    kindEditing_.reset();
    if (result == Accepted && accepted && applyKindState)
        for (const KindDialogState& state : *accepted)
            applyKindState(state.kind, state);
    Send(Redraw, 0);
}

void CManageStage::CmdKindClose(EngineKind kind, unsigned result) { CloseKindEditing(kind, result); }

void CManageStage::CmdInstAngleClose(unsigned result) { CloseKindEditing(std::nullopt, result); }

void CManageStage::MouseUseDlgShow(QWidget* owner)
{
    if (mouseUseDialog)
        mouseUseDialog(owner);
}

CMapImage* CManageStage::GetMouseEditMapImage() const
{
    if (!backgroundOpen_ || editMode == 0)
        return nullptr;
    return backgroundCase_->background.GetAt(selected_);
}

void CManageStage::LButtonDown(const CDPoint& first, const CDPoint& second)
{
    CMapImage* image = GetMouseEditMapImage();
    if (!image || image->IsValid())
        return;
    image->left = first.x;
    image->top = first.y;
    image->right = second.x;
    image->bottom = second.y;
    image->placed = true;
    if (backgroundPlaced)
        backgroundPlaced();
    Send(Redraw, 0);
}

void CManageStage::MouseMove(const CDPoint& first, const CDPoint&)
{
    CMapImage* image = GetMouseEditMapImage();
    if (!image || !image->IsHit())
        return;
    image->Drag(first.x, first.y);
    Send(Redraw, 0);
}

void CManageStage::LButtonUp(const CDPoint& first, const CDPoint&)
{
    CMapImage* image = GetMouseEditMapImage();
    if (!image || !image->IsHit())
        return;
    image->Drag(first.x, first.y);
    image->ClearHit();
    Send(Redraw, 0);
}

/*
 * Builds the plan's dialogs and carries their results to the caller or the stage. The site and
 * help dialogs are modal and live on the stack for one call. The background dialog is modeless:
 * its list, check boxes and buttons act on the stage at once, and its end only tells the stage
 * whether it was accepted or cancelled. Its list is a copy of the active case's pictures, rebuilt
 * by Refill after a change in their number or placing, so that a row number is also a picture
 * index.
 */
#include "mapviewer/engine/EngineDialogs.h"

#include "mapviewer/engine/CManageStage.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace EngineDialogs {

bool RunJobsiteDialog(QWidget* owner, JobsiteSettings& settings)
{
    // Runs on a copy of the settings; the caller's are overwritten only on OK, and the return
    // value says whether that happened.
    CJobsiteDlg dialog(owner, settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.Settings();
    return true;
}

void OpenBackgroundDialog(QWidget* owner, CManageStage& stage)
{
    // Must be on the heap, as show() returns at once and the dialog outlives this call.
    // WA_DeleteOnClose then frees it, so no pointer to it is kept here.
    auto* dialog = new CBackgroundDlg(owner, stage);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void ShowMouseUseDialog(QWidget* owner)
{
    CMouseUseDlg dialog(owner);
    dialog.exec();
}

QString MouseUseText()
{
    return QStringLiteral("地図モード\n"
                          "　左ボタンでドラッグ：地図の移動\n"
                          "　ホイール：拡大・縮小\n"
                          "　左ボタンのダブルクリック：背景地図の再読み込み\n"
                          "\n"
                          "図面モード\n"
                          "　左ボタンでドラッグ：図面の移動\n"
                          "　ホイール：拡大・縮小\n"
                          "\n"
                          "背景の設定で「マウスで配置・移動」がオンのとき\n"
                          "　クリック：追加した画像をその位置に配置\n"
                          "　画像の内側をドラッグ：画像の移動\n"
                          "　画像の右下の角をドラッグ：画像の大きさの変更");
}

} // namespace EngineDialogs

CJobsiteDlg::CJobsiteDlg(QWidget* owner, const JobsiteSettings& settings)
    : QDialog(owner), siteName_(new QLineEdit(settings.siteName)), rotation_(new QDoubleSpinBox)
{
    setWindowTitle(QStringLiteral("現場の設定"));
    // Range and decimals are set before the value because the spin box fits a value to its current
    // limits, by default 0 to 99.99: a rotation of -30 set first would become 0.
    rotation_->setRange(-360.0, 360.0);
    rotation_->setDecimals(2);
    rotation_->setSuffix(QStringLiteral(" 度"));
    rotation_->setValue(settings.planRotation);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("現場名："), siteName_);
    form->addRow(QStringLiteral("図面の回転角（反時計回り）："), rotation_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The widgets were made without a parent; a layout installed on the dialog hands them over to
    // it, and they are destroyed with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The rotation comes back as the spin box holds it, rounded to two decimals and within -360 to
// 360.
JobsiteSettings CJobsiteDlg::Settings() const { return {siteName_->text(), rotation_->value()}; }

CBackgroundDlg::CBackgroundDlg(QWidget* owner, CManageStage& stage)
    : QDialog(owner), stage_(stage), list_(new QListWidget),
      mouseEdit_(new QCheckBox(QStringLiteral("マウスで配置・移動")))
{
    setWindowTitle(QStringLiteral("背景の設定"));
    setModal(false);
    auto* add = new QPushButton(QStringLiteral("追加..."));
    auto* remove = new QPushButton(QStringLiteral("削除"));
    connect(add, &QPushButton::clicked, this, &CBackgroundDlg::AddPicture);
    // Removing a picture shifts the indexes of those after it, so the list is rebuilt at once to
    // keep rows and pictures in step. The row is -1 when none is current.
    connect(remove, &QPushButton::clicked, this, [this] {
        stage_.RemoveBackgroundPicture(list_->currentRow());
        Refill();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { stage_.SelectBackgroundPicture(row); });
    // Fires when the user ticks or clears a row. Changes made by Refill do not come here, as it
    // blocks the list's signals.
    connect(list_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { stage_.SetBackgroundShown(list_->row(item), item->checkState() == Qt::Checked); });
    connect(mouseEdit_, &QCheckBox::toggled, this, [this](bool on) { stage_.SetMouseEditing(on); });
    auto* side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(remove);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(side);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("背景の画像（チェックで表示）：")));
    layout->addLayout(top);
    layout->addWidget(mouseEdit_);
    layout->addWidget(buttons);
    Refill();
    // The stage calls this back so that the list follows a placing made outside the dialog, such
    // as dropping the unplaced mark from a row.
    stage_.backgroundPlaced = [this] { Refill(); };
}

// The callback holds this dialog's address, so it is cleared before the dialog goes; otherwise the
// stage would call into a destroyed object.
CBackgroundDlg::~CBackgroundDlg() { stage_.backgroundPlaced = nullptr; }

void CBackgroundDlg::Refill()
{
    // Without the blocker, clearing and filling the list would reach the stage as if the user had
    // chosen rows and ticked boxes, and could change the selection before it is read back below.
    const QSignalBlocker blocker(list_);
    list_->clear();
    const CPrmBackground& images = stage_.GetActiveCase()->background;
    for (int i = 0; i < images.GetSize(); ++i) {
        const CMapImage& image = *images.GetAt(i);
        QString text = QFileInfo(image.fileName).fileName();
        // The missing picture is tested first, so a file that could not be loaded is marked
        // unreadable even when it has no valid position either.
        if (!image.HasPicture())
            text += QStringLiteral("（読み込めません）");
        else if (!image.IsValid())
            text += QStringLiteral("（未配置）");
        auto* item = new QListWidgetItem(text, list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(image.shown ? Qt::Checked : Qt::Unchecked);
    }
    // Set last, when all rows exist; the selection is kept by the stage, as clearing the list
    // loses its own.
    list_->setCurrentRow(stage_.SelectedBackgroundPicture());
}

void CBackgroundDlg::AddPicture()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("背景の画像を開く"), {},
                                                      QStringLiteral("画像 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)"));
    // The path is empty when the user cancels the file dialog; nothing changes then.
    if (path.isEmpty())
        return;
    QString why;
    // On failure the stage's reason is shown and the list stays as it is.
    if (!stage_.AddBackgroundPicture(path, &why)) {
        MessageBoxes::Box box;
        box.text = why;
        box.title = windowTitle();
        box.icon = MessageBoxes::Icon::Warning;
        MessageBoxes::Show(this, box);
        return;
    }
    Refill();
}

void CBackgroundDlg::done(int result)
{
    // OK, Cancel, Escape and the window's close button all end here. The base class closes the
    // dialog first; the deletion it triggers is deferred to the event loop, so the stage can still
    // be told afterwards.
    QDialog::done(result);
    stage_.EndBackgroundDialog(result == QDialog::Accepted ? CManageStage::Accepted : CManageStage::Cancelled);
}

CMouseUseDlg::CMouseUseDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("マウスの使い方"));
    auto* text = new QLabel(EngineDialogs::MouseUseText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

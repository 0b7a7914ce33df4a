/*
 * Lets the user pick a colour, line style and mark from three combo boxes and hands the choice
 * back through a shared style object and a result code. FINtShowModal refills the pickers, selects
 * the caller's values and blocks in exec() until the window is hidden. The buttons all end in
 * Finish, which stores the code and hides the window. Only the "設定" path writes to config_, so
 * after the other outcomes it still holds its earlier values.
 */
#include "drawing/frmIndivStyleEdit.h"

#include "common/FormModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmIndivStyleEdit::frmIndivStyleEdit(QWidget* parent)
    : QDialog(parent)
    , ComboColor(new StylePicker(this))
    , ComboLineStyle(new StylePicker(this))
    , ComboMark(new StylePicker(this))
{
    setWindowTitle(QStringLiteral("個別スタイルの設定"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("作図・線のスタイル"), this);
    auto* grid = new QGridLayout(frame);
    const auto addPicker = [&](int row, const QString& caption, QComboBox* picker, const char* name) {
        picker->setObjectName(QString::fromLatin1(name));
        // The pickers were created in the initialiser list, before the group box existed, with the
        // dialog as parent. From here on the group box owns them.
        picker->setParent(frame);
        picker->setMinimumWidth(160);
        auto* label = new QLabel(caption, frame);
        label->setBuddy(picker);
        grid->addWidget(label, row, 0);
        grid->addWidget(picker, row, 1);
    };
    addPicker(0, QStringLiteral("色"), ComboColor, "ComboColor");
    addPicker(1, QStringLiteral("線種"), ComboLineStyle, "ComboLineStyle");
    addPicker(2, QStringLiteral("マーク"), ComboMark, "ComboMark");

    const auto addButton = [&](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // Enter in a picker must not press a button ("解除" would drop the style).
        button->setAutoDefault(false);
        return button;
    };
    QPushButton* commandRemove = addButton(QStringLiteral("解除"), "CommandRemove");
    QPushButton* commandSet = addButton(QStringLiteral("設定"), "CommandSet");
    QPushButton* commandCancel = addButton(QStringLiteral("キャンセル"), "CommandCancel");
    // Removing and cancelling skip config_ and differ only in the code they leave.
    connect(commandRemove, &QPushButton::clicked, this, [this] { Finish(ResultRemove); });
    connect(commandSet, &QPushButton::clicked, this, &frmIndivStyleEdit::CommandSetClick);
    connect(commandCancel, &QPushButton::clicked, this, [this] { Finish(ResultCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandRemove);
    buttons->addStretch(1);
    buttons->addWidget(commandSet);
    buttons->addWidget(commandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // FSubDisplayConfig does not fill the pickers itself, so they need their entries even before
    // the first FINtShowModal.
    FillPickers();
}

void frmIndivStyleEdit::SetPCLsConfig(std::shared_ptr<classlIndivStyleMember> config)
{
    // A null pointer is replaced by a fresh member, so config_ is never null and the other methods
    // dereference it without a test. A member handed in stays shared: "設定" writes into the
    // caller's object.
    config_ = config ? std::move(config) : std::make_shared<classlIndivStyleMember>();
}

void frmIndivStyleEdit::FillPickers()
{
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ComboColor, 0);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ComboLineStyle, 0);
    ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ComboMark, 0);
}

void frmIndivStyleEdit::ShowStyle(const classlIndivStyleMember& style)
{
    ImageComboModule::SetComboIndex(*ComboColor, style.PINtLineColor);
    ImageComboModule::SetComboIndex(*ComboLineStyle, style.PINtLineStyle);
    ImageComboModule::SetComboIndex(*ComboMark, style.PINtMarkStyle);
}

void frmIndivStyleEdit::FSubDisplayConfig()
{
    ShowStyle(*config_);
}

int32_t frmIndivStyleEdit::FINtShowModal(const classlIndivStyleMember& clsEditParam)
{
    FillPickers();
    // The close box does not pass through Finish. Without this reset, closing the window after an
    // earlier "設定" would return 1 again instead of 2.
    result_ = ResultCancel;
    ShowStyle(clsEditParam);
    adjustSize();
    FormModule::CenterForm(this);
    // The return value of exec() is ignored, because Finish hides the window without setting a
    // QDialog result; result_ carries the outcome.
    exec();
    return result_;
}

void frmIndivStyleEdit::CommandSetClick()
{
    config_->PINtLineColor = ImageComboModule::GetComboIndex(*ComboColor);
    config_->PINtLineStyle = ImageComboModule::GetComboIndex(*ComboLineStyle);
    config_->PINtMarkStyle = ImageComboModule::GetComboIndex(*ComboMark);
    Finish(ResultSet);
}

void frmIndivStyleEdit::Finish(int32_t code)
{
    result_ = code;
    hide();
}

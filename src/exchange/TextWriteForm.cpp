/*
 * Lets the user name a text file and writes one instrument into it. The caller fills in the public
 * fields, then exec runs Load, which derives the proposed name from the kind. The name is checked
 * whenever the box is left and again on OK, with opText1_ holding the last accepted name to fall
 * back on. ComOK then picks the writer, and the dialog closes only when that writer reports
 * success. busy_ is shared by the event filter, the name check and OK, so that none of them runs
 * inside another.
 */
#include "exchange/TextWriteForm.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/RefusedInput.h"
#include "common/forms/WaitCursor.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/InstTextKinds.h"
#include "exchange/InstTextWriter.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TextWriteForm::TextWriteForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextWriteForm"));
    setWindowTitle(QStringLiteral("テキストファイル書出"));
    auto* layout = new QVBoxLayout(this);
    panel_ = new InstTextFolderPanel(this);
    layout->addWidget(panel_, 1);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("テキストファイル名"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    nameLabel->setBuddy(name_);
    FormModule::SelectAllOnEntry(name_);
    // The filter sees the box lose its focus, which is when eventFilter checks the name.
    name_->installEventFilter(this);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    layout->addLayout(nameRow);

    auto* options = new QHBoxLayout;
    separator_ = new QGroupBox(QStringLiteral("区切り文字"), this);
    auto* separatorLayout = new QHBoxLayout(separator_);
    comma_ = new QRadioButton(QStringLiteral("カンマ ( , )"), separator_);
    comma_->setObjectName(QStringLiteral("Option0"));
    blank_ = new QRadioButton(QStringLiteral("スペース (  )"), separator_);
    blank_->setObjectName(QStringLiteral("Option1"));
    separatorLayout->addWidget(comma_);
    separatorLayout->addWidget(blank_);
    options->addWidget(separator_);
    modeller_ = new QCheckBox(QStringLiteral("DEZIR Modeler 形式"), this);
    modeller_->setObjectName(QStringLiteral("Check1"));
    options->addWidget(modeller_);
    options->addStretch();
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ComOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("ComCancel"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TextWriteForm::ComOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(modeller_, &QCheckBox::toggled, this, &TextWriteForm::ModellerToggled);
    setTabOrder(panel_->DriveList(), panel_->FolderList());
    setTabOrder(panel_->FolderList(), panel_->FileList());
    setTabOrder(panel_->FileList(), name_);
    setTabOrder(name_, comma_);
}

int TextWriteForm::exec()
{
    // Kind, InfoName and Jikkou must be set before the first exec, since loaded_ is never cleared
    // and a second exec keeps the controls as they were left.
    if (!loaded_)
        Load();
    return QDialog::exec();
}

void TextWriteForm::Load()
{
    loaded_ = true;
    UnloadFlg = false;
    opText1_.clear();
    if (!ProgramSettings.TextFileFolder.isEmpty())
        panel_->OpenFolder(ProgramSettings.TextFileFolder);
    const InstTextKinds::Kind* kind = InstTextKinds::Find(Kind);
    // Effective rainfall is tested first, so a rain gauge gets .tjr in that mode and its table
    // extension otherwise. A kind missing from the table gives a null pointer and an empty
    // extension, which leaves the name box empty.
    const QString extension = Kind == KindRain && Jikkou != 0 ? QStringLiteral(".tjr")
                              : kind                         ? QString::fromLatin1(kind->extension)
                                                             : QString();
    name_->setText(extension.isEmpty() ? QString() : FileModule::RefItemName(InfoName) + extension);
    opText1_ = name_->text();
    modeller_->setVisible(Kind == KindClinoPole);
    {
        // Clearing the box at loading keeps the kind's own name just given.
        const QSignalBlocker quiet(modeller_);
        modeller_->setChecked(false);
    }
    // The blocked signal also kept ModellerToggled from running, so the separator group that it
    // may have disabled is enabled here.
    separator_->setEnabled(true);
    comma_->setChecked(true);
}

void TextWriteForm::ModellerToggled(bool modeller)
{
    // The modeller's file has its own layout: no separator to choose, and .csv
    // rather than the clinopole text file's .tcl.
    separator_->setEnabled(!modeller);
    // Switching either way rebuilds the name from InfoName, so a name the user typed is lost. The
    // new name also becomes the one CheckName restores.
    name_->setText(FileModule::RefItemName(InfoName) +
                   (modeller ? QStringLiteral(".csv") : QStringLiteral(".tcl")));
    opText1_ = name_->text();
}

bool TextWriteForm::WriteModellerFile()
{
    // The name is taken as it stands: the modeller's file gets no extension added.
    const QString path = FileModule::AddTrailingBackslash(panel_->Folder()) + name_->text().trimmed();
    // The question about replacing a file comes before anything is written, and declining it
    // returns false, so the dialog stays open for another name.
    if (!InstTextWriter::ConfirmReplace(this, path))
        return false;
    const int32_t index = ClinoPoleModule::FindClinoPoleGauge(InfoName, true);
    if (index < 0)
        return false;
    QString reason;
    if (Dxf3DCADModule::WriteClinoPoleCsv(path, index, 0, 1.0, false, &reason))
        return true;
    MessageBoxes::Show(this,
                       reason.isEmpty() ? QStringLiteral("保存に失敗しました。")
                                        : QStringLiteral("保存に失敗しました。\r\n") + reason,
                       MessageBoxes::Icon::Warning);
    return false;
}

bool TextWriteForm::eventFilter(QObject* watched, QEvent* event)
{
    // While busy_ is set, a message box taking the focus must not start another check. The event
    // is passed on in every case, so the box still handles its own focus change.
    if (watched == name_ && event->type() == QEvent::FocusOut && !busy_ && FormModule::FocusMoved(*event))
        CheckName();
    return QDialog::eventFilter(watched, event);
}

bool TextWriteForm::CheckName()
{
    QString text = name_->text();
    FileModule::RemoveCrLf(text);
    name_->setText(text);
    QString refusal;
    // The limit counts CP932 bytes, not characters: 15 full-width characters make 30 bytes and
    // pass, while 16 make 32 and are refused.
    if (Cp932::ByteLength(text) > 30)
        refusal = TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角30文字"));
    else if (!FileModule::IsValidFileName(text))
        refusal = FileModule::InvalidNameMessage();
    if (refusal.isEmpty()) {
        // Only a name that passed both tests is remembered, so the fallback is never a refused
        // one.
        opText1_ = text;
        return true;
    }
    busy_ = true; // the box's own focus change is no second leave
    RefusedInput::Tell(this, refusal);
    // The refused text is replaced only after the message, so the user can still see it while
    // reading why it was refused.
    name_->setText(opText1_);
    if (name_->isEnabled())
        FormModule::EnterAnew(*name_);
    busy_ = false;
    return false;
}

void TextWriteForm::ComOK()
{
    // The name is checked here as well because Enter presses the default button without the focus
    // leaving the box.
    if (busy_ || !CheckName())
        return;
    // A name of spaces alone counts as empty, and the user is sent back to the box.
    if (name_->text().trimmed().isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("ファイル名を入力してください。"), MessageBoxes::Icon::Warning);
        FormModule::EnterAnew(*name_);
        return;
    }
    const bool blank = blank_->isChecked();
    // This setting is shared with the rest of the program and is stored before writing, so the
    // choice stays even when the write fails.
    FileModule::TextBlankSeparator = blank ? 1 : 0;
    const QString separator = blank ? QStringLiteral(" ") : QStringLiteral(",");
    // The writers get this local copy, so the text in the box stays as the user typed it.
    QString fileName = name_->text();
    bool written = false;
    // Both guards go up before the writer starts, since its messages can move the focus or let a
    // second OK through.
    busy_ = true;
    ok_->setEnabled(false);
    {
        WaitCursor wait;
        // The two special files are tested before the general branch, which goes by the kind alone
        // and would otherwise write the ordinary text file for any kind in the table.
        if (Kind == KindRain && Jikkou != 0)
            written = InstTextWriter::WriteEffectiveRainFile(this, RainRequest, RainInputInterval, panel_->Folder(),
                                                             fileName, separator);
        else if (Kind == KindClinoPole && modeller_->isChecked())
            written = WriteModellerFile();
        else if (InstTextKinds::Find(Kind))
            written = InstTextWriter::WriteTextFile(this, Kind, panel_->Folder(), fileName, InfoName, separator);
        else
            written = true; // a kind without text files writes nothing
    }
    busy_ = false;
    ok_->setEnabled(true);
    // After a failure or a declined replacement the dialog stays open with its entries, ready for
    // another try.
    if (!written)
        return;
    // The folder is remembered only on success, and the next dialog's Load opens it.
    ProgramSettings.TextFileFolder = panel_->Folder();
    accept();
}

#include "site/GenbaPropertyForm.h"

#include "common/ApiWindow.h"
#include "common/CGeoMapConv.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/GenbaList.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"
#include "site/RirekiForm.h"
#include "site/SiteFormHooks.h"
#include "site/SitePrintHeader.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString PropertyRangeText = QStringLiteral("半角60文字");

void ShowPropertyWarning(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

QLineEdit* NewPropertyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // 60 bytes: 30 full-width characters.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(30, QChar(u'現'))) + 16);
    return box;
}

} // namespace

GenbaPropertyForm::GenbaPropertyForm(QWidget* parent)
    : QDialog(parent)
    , Text1(NewPropertyBox(this, QStringLiteral("Text1")))
    , Text2(NewPropertyBox(this, QStringLiteral("Text2")))
    , Text3(NewPropertyBox(this, QStringLiteral("Text3")))
    , Text4(NewPropertyBox(this, QStringLiteral("Text4")))
    , Combo1(new QComboBox(this))
    , Label2(new QLabel(this))
    , Text5(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("日付..."), this))
    , cmbJpCoord(new QComboBox(this))
    , cmdSelJpCoord(new QPushButton(QStringLiteral("..."), this))
    , ComInfo(new QPushButton(QStringLiteral("記事..."), this))
    , ComPrint(new QPushButton(QStringLiteral("印刷..."), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
    , checks_(new FieldLeaveChecks(this))
{
    setWindowTitle(QStringLiteral("現場の新規作成"));
    setModal(true);
    for (int i = 0; i < 5; ++i)
        Text6[size_t(i)] = NewPropertyBox(this, QStringLiteral("Text6_%1").arg(i));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text5->setObjectName(QStringLiteral("Text5"));
    Command1->setObjectName(QStringLiteral("Command1"));
    cmbJpCoord->setObjectName(QStringLiteral("cmbJpCoord"));
    cmdSelJpCoord->setObjectName(QStringLiteral("cmdSelJpCoord"));
    ComInfo->setObjectName(QStringLiteral("ComInfo"));
    ComPrint->setObjectName(QStringLiteral("ComPrint"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));

    Combo1->addItems({QStringLiteral("西暦－記号"), QStringLiteral("西暦－年月日"), QStringLiteral("和暦－記号"),
                      QStringLiteral("和暦－年月日")});
    for (int32_t zone = 1; zone <= CGeoMapConv::GetBaseBLSize(); ++zone)
        cmbJpCoord->addItem(CGeoMapConv::GetBaseBLSign(zone));
    ApiWindow::SetComboDropHeight(cmbJpCoord, 20);
    cmdSelJpCoord->setFixedWidth(cmdSelJpCoord->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    Text5->setMinimumWidth(Text5->fontMetrics().horizontalAdvance(QStringLiteral("令和99年99月99日")) + 16);
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("令和99年99月99日")) + 8);

    auto* grid = new QGridLayout;
    int row = 0;
    auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    auto line = [](std::initializer_list<QWidget*> widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : widgets)
            l->addWidget(w);
        l->addStretch(1);
        return l;
    };
    grid->addWidget(label("現場名"), row, 0);
    grid->addWidget(Text1, row++, 1);
    grid->addWidget(label("発注者"), row, 0);
    grid->addWidget(Text2, row++, 1);
    grid->addWidget(label("受注者"), row, 0);
    grid->addWidget(Text3, row++, 1);
    grid->addWidget(label("担当者"), row, 0);
    grid->addWidget(Text4, row++, 1);
    grid->addWidget(label("年月日の形式"), row, 0);
    grid->addLayout(line({Combo1, label("例"), Label2}), row++, 1);
    grid->addWidget(label("観測開始日"), row, 0);
    grid->addLayout(line({Text5, Command1}), row++, 1);
    grid->addWidget(label("平面直角座標系番号"), row, 0);
    grid->addLayout(line({cmbJpCoord, cmdSelJpCoord}), row++, 1);
    grid->addWidget(label("備考"), row, 0, Qt::AlignTop);
    auto* remarks = new QVBoxLayout;
    for (QLineEdit* box : Text6)
        remarks->addWidget(box);
    grid->addLayout(remarks, row++, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComInfo);
    buttons->addWidget(ComPrint);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    buttons->addWidget(ComHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QList<QWidget*> order = {Text1,   Text2,    Text3,    Text4,    Combo1,   Text5,   Command1,
                                   cmbJpCoord, cmdSelJpCoord, Text6[0], Text6[1], Text6[2], Text6[3], Text6[4],
                                   ComInfo, ComPrint, ComOK,    ComCancel, ComHelp};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QPushButton* b : {Command1, cmdSelJpCoord, ComInfo, ComPrint, ComOK, ComCancel, ComHelp})
        b->setAutoDefault(false);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        FormModule::UseEntryConvention(box);
    for (QLineEdit* box : Text6)
        FormModule::UseEntryConvention(box);
    Combo1->installEventFilter(this);

    checks_->Add(Text1, [this] { return LeaveName(); });
    checks_->Add(Text2, [this] { return LeaveText(Text2, work_.Client); });
    checks_->Add(Text3, [this] { return LeaveText(Text3, work_.Contractor); });
    checks_->Add(Text4, [this] { return LeaveText(Text4, work_.InCharge); });
    checks_->Add(Text5, [this] { return LeaveStartDate(); });
    for (size_t i = 0; i < Text6.size(); ++i)
        checks_->Add(Text6[i], [this, i] { return LeaveText(Text6[i], work_.Gaiyo[i]); });
    checks_->SetNoCheckTarget(ComCancel);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &GenbaPropertyForm::DateFormatChanged);
    connect(Command1, &QPushButton::clicked, this, &GenbaPropertyForm::Command1Click);
    connect(cmdSelJpCoord, &QPushButton::clicked, this, &GenbaPropertyForm::CmdSelJpCoordClick);
    connect(ComInfo, &QPushButton::clicked, this, &GenbaPropertyForm::ComInfoClick);
    connect(ComPrint, &QPushButton::clicked, this, &GenbaPropertyForm::ComPrintClick);
    connect(ComOK, &QPushButton::clicked, this, &GenbaPropertyForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &GenbaPropertyForm::reject);
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void GenbaPropertyForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        okFlag_ = false;
        LoadFromGenba();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void GenbaPropertyForm::LoadFromGenba()
{
    const GenbaRecord& site = OpenGenba;
    newSite_ = site.Name.isEmpty();
    Text1->setReadOnly(!newSite_);
    Text1->setFocusPolicy(newSite_ ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, newSite_ ? QDialog::palette().color(QPalette::Base)
                                              : QDialog::palette().color(QPalette::Button));
    Text1->setPalette(palette);
    setWindowTitle(newSite_ ? QStringLiteral("現場の新規作成") : QStringLiteral("現場情報"));

    work_.Name = site.Name;
    work_.Client = site.Client;
    work_.Contractor = site.Contractor;
    work_.InCharge = site.InCharge;
    work_.DateFormat = site.DateFormat >= 1 && site.DateFormat <= 4 ? site.DateFormat : int16_t(1);
    work_.StartDate = site.StartDate;
    work_.Gaiyo = site.Gaiyo;

    Text1->setText(work_.Name);
    Text2->setText(work_.Client);
    Text3->setText(work_.Contractor);
    Text4->setText(work_.InCharge);
    for (size_t i = 0; i < Text6.size(); ++i)
        Text6[i]->setText(work_.Gaiyo[i]);
    ShowStartDate(work_.StartDate);
    openedZone_ = site.JpCoordNo;
    // The zone table is a window of its own; until it is there the list alone chooses.
    cmdSelJpCoord->setEnabled(bool(SiteFormHooks::SelectJpCoord));
    cmbJpCoord->setCurrentIndex(site.JpCoordNo >= 1 && site.JpCoordNo <= CGeoMapConv::GetBaseBLSize()
                                    ? site.JpCoordNo - 1
                                    : -1);
    {
        // Selecting the format runs the change, which the index may not do alone.
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(work_.DateFormat - 1);
    }
    DateFormatChanged(Combo1->currentIndex());
    (newSite_ ? Text1 : Text2)->setFocus();
}

void GenbaPropertyForm::ShowStartDate(double date)
{
    Text5->setText(TypeModule::FormatDateOrBlank(date, NoDate, work_.DateFormat));
}

void GenbaPropertyForm::DateFormatChanged(int index)
{
    if (index < 0)
        return;
    work_.DateFormat = int16_t(index + 1);
    // The box is shown again in the new format; the start date itself waits for its check.
    ShowStartDate(TypeModule::TextToDateOr(Text5->text(), NoDate));
    Label2->setText(TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, work_.DateFormat));
}

bool GenbaPropertyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GenbaPropertyForm::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+F5 reaches the dialog from whichever control has the focus.
    if (event->key() == Qt::Key_F5 && (event->modifiers() & Qt::ControlModifier)) {
        if (SiteFormHooks::ShowKansokuPrForm)
            SiteFormHooks::ShowKansokuPrForm(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool GenbaPropertyForm::LeaveName()
{
    QString name = FileModule::TrimBlanks(Text1->text());
    FileModule::RemoveCrLf(name);
    Text1->setText(name);
    QString refusal;
    if (Cp932::ByteLength(name) > TextBytes)
        refusal = TypeModule::GetInputRangeMessage(CheckOutOfRange, PropertyRangeText);
    else if (!FileModule::IsValidFileName(name))
        refusal = FileModule::InvalidNameMessage();
    else if (name != OpenGenba.Name && !GenbaModule::IsNewGenbaName(name))
        refusal = QStringLiteral("その現場名はすでに登録されています｡ ");
    if (refusal.isEmpty()) {
        work_.Name = name;
        return true;
    }
    ShowPropertyWarning(this, refusal);
    Text1->setText(work_.Name);
    return false;
}

bool GenbaPropertyForm::LeaveText(QLineEdit* box, QString& field)
{
    if (Cp932::ByteLength(box->text()) <= TextBytes) {
        field = box->text();
        return true;
    }
    ShowPropertyWarning(this, TypeModule::GetInputRangeMessage(CheckOutOfRange, PropertyRangeText));
    box->setText(field);
    return false;
}

bool GenbaPropertyForm::LeaveStartDate()
{
    if (TypeModule::CheckDateTimeText(Text5->text()) != CheckValid) {
        ShowPropertyWarning(this, QStringLiteral("日時の指定方法が違います。"));
        ShowStartDate(work_.StartDate);
        return false;
    }
    work_.StartDate = TypeModule::TextToDateOr(Text5->text(), NoDate);
    ShowStartDate(work_.StartDate);
    return true;
}

void GenbaPropertyForm::Command1Click()
{
    if (!SiteFormHooks::ShowDateForm)
        return;
    const double start = work_.StartDate == NoDate ? OleDate::Today() : work_.StartDate;
    const double chosen = SiteFormHooks::ShowDateForm(this, start, 0);
    if (chosen == NoDate)
        return;
    work_.StartDate = chosen;
    ShowStartDate(work_.StartDate);
}

int16_t GenbaPropertyForm::SelectedZone() const
{
    return cmbJpCoord->currentIndex() >= 0 ? int16_t(cmbJpCoord->currentIndex() + 1) : openedZone_;
}

void GenbaPropertyForm::CmdSelJpCoordClick()
{
    if (!SiteFormHooks::SelectJpCoord)
        return;
    int16_t zone = SelectedZone();
    if (SiteFormHooks::SelectJpCoord(this, zone) && zone >= 1 && zone <= CGeoMapConv::GetBaseBLSize())
        cmbJpCoord->setCurrentIndex(zone - 1);
}

void GenbaPropertyForm::SetPrintHeader()
{
    SitePrintHeader.Name = work_.Name;
    SitePrintHeader.Client = work_.Client;
    SitePrintHeader.Contractor = work_.Contractor;
    SitePrintHeader.InCharge = work_.InCharge;
    SitePrintHeader.StartDate = work_.StartDate;
    SitePrintHeader.Gaiyo = work_.Gaiyo;
    SitePrintHeader.DateFormat = work_.DateFormat;
}

void GenbaPropertyForm::ComInfoClick()
{
    SetPrintHeader();
    RirekiForm notes(this);
    notes.exec();
}

void GenbaPropertyForm::ComPrintClick()
{
    SetPrintHeader();
    if (SiteFormHooks::PrintSiteSummary)
        SiteFormHooks::PrintSiteSummary(this);
}

bool GenbaPropertyForm::CheckInput()
{
    if (work_.Name.isEmpty()) {
        ShowPropertyWarning(this, QStringLiteral("現場名が未入力です。"));
        FormModule::EnterAnew(*Text1);
        return false;
    }
    if (work_.StartDate == NoDate) {
        ShowPropertyWarning(this, QStringLiteral("開始年月日が未入力です。"));
        FormModule::EnterAnew(*Text5);
        return false;
    }
    return true;
}

void GenbaPropertyForm::ComOKClick()
{
    if (!checks_->CheckFocusedBox() || !CheckInput())
        return;
    okFlag_ = true;
    accept();
}

void GenbaPropertyForm::StoreToGenba()
{
    GenbaRecord& site = OpenGenba;
    const bool differs = site.Name != work_.Name || site.Client != work_.Client
        || site.Contractor != work_.Contractor || site.InCharge != work_.InCharge
        || site.StartDate != work_.StartDate || site.DateFormat != work_.DateFormat
        || site.Gaiyo != work_.Gaiyo;
    if (differs)
        GenbaModule::SetGenbaChanged();
    site.Name = work_.Name;
    site.Client = work_.Client;
    site.Contractor = work_.Contractor;
    site.InCharge = work_.InCharge;
    site.StartDate = work_.StartDate;
    site.DateFormat = work_.DateFormat;
    site.Gaiyo = work_.Gaiyo;
    CurrentDateFormat = work_.DateFormat;
    const int16_t zone = SelectedZone();
    if (zone != site.JpCoordNo)
        GenbaModule::SetGenbaChanged();
    site.JpCoordNo = zone;
}

void GenbaPropertyForm::done(int result)
{
    if (okFlag_) {
        StoreToGenba();
        if (newSite_) {
            MainModule::NewGenbaFlg = true;
            if (MainFrameHooks::SetFrameCaption)
                MainFrameHooks::SetFrameCaption();
            if (MainFrameHooks::SetGenbaTree)
                MainFrameHooks::SetGenbaTree();
        }
        GenbaModule::RefreshEditForms();
    } else if (newSite_) {
        MainModule::NewGenbaFlg = false;
        OpenGenba.Changed = false;
    }
    QDialog::done(result);
}

/*
 * Shows a built print document page by page and sends it to the printer or to a PDF file. The
 * constructor makes the controls and connects them; the document is filled into vsPrint
 * afterwards, so everything that depends on its pages waits for the first show event. From then on
 * the page shown, held by vsPrint, is the state the buttons, page label, paper label and
 * orientation are brought in line with after each move. Printing and saving act on that same
 * document and report failures in a message box.
 */
#include "print/PreviewDlg.h"

#include "common/FormModule.h"
#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintJobName.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PrintModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The text offered in CmbZoom and the zoom it sets, which need not be the same number.
struct ZoomEntry {
    const char16_t* text;
    double zoom;
};
// "100%" shows the page at 90 so that a whole A4 page fits the usual screen.
constexpr ZoomEntry ZoomEntries[] = {{u"200%", 200}, {u"150%", 150}, {u"100%", 90},
                                     {u"70%", 70},   {u"50%", 50},   {u"25%", 25}};
// An index into ZoomEntries, so it must move with the table: entry 2 is "100%", which opens the
// page at 90.
constexpr int ZoomEntryAtOpening = 2;
// Smallest window: 3000 twips each way.
constexpr int MinimumSidePixels = 200;

QPushButton* Button(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Buttons in a QDialog are auto-default otherwise, and Enter could then press one, such as a
    // print button.
    button->setAutoDefault(false);
    return button;
}

QLabel* Boxed(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(60);
    return label;
}

} // namespace

PreviewDlg::PreviewDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreviewDlg"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(MinimumSidePixels, MinimumSidePixels);

    // The controls are created without a parent; adding them to the layouts installed on this
    // dialog makes them its children, and it deletes them.
    vsPrint = new PrintPreviewControl;
    vsPrint->setObjectName(QStringLiteral("vsPrint"));
    CmbZoom = new QComboBox;
    CmbZoom->setObjectName(QStringLiteral("CmbZoom"));
    // Items are added in table order, so a combo box index is also an index into ZoomEntries.
    for (const ZoomEntry& entry : ZoomEntries)
        CmbZoom->addItem(QString::fromUtf16(entry.text));
    Command1 = Button(QStringLiteral("<  前ページ"), QStringLiteral("Command1"));
    Command2 = Button(QStringLiteral("次ページ >"), QStringLiteral("Command2"));
    Command3 = Button(QStringLiteral("縮小"), QStringLiteral("Command3"));
    Command4 = Button(QStringLiteral("拡大"), QStringLiteral("Command4"));
    Command5 = Button(QStringLiteral("全印刷..."), QStringLiteral("Command5"));
    Command7 = Button(QStringLiteral("このページを印刷..."), QStringLiteral("Command7"));
    CommandPdf = Button(QStringLiteral("PDFに保存..."), QStringLiteral("CommandPdf"));
    Command6 = Button(QStringLiteral("閉じる"), QStringLiteral("Command6"));
    Check1 = new QCheckBox(QStringLiteral("プリンタの設定を変更後、印刷を開始"));
    Check1->setObjectName(QStringLiteral("Check1"));
    LblPage = Boxed(QStringLiteral("LblPage"));
    LblPage->setAlignment(Qt::AlignCenter);
    Label1 = Boxed(QStringLiteral("Label1"));
    Label4 = Boxed(QStringLiteral("Label4"));

    auto* commands = new QHBoxLayout;
    commands->addWidget(Command1);
    commands->addWidget(LblPage);
    commands->addWidget(Command2);
    commands->addSpacing(12);
    commands->addWidget(Command3);
    commands->addWidget(CmbZoom);
    commands->addWidget(Command4);
    commands->addSpacing(12);
    commands->addWidget(Command5);
    commands->addWidget(Command7);
    commands->addWidget(CommandPdf);
    commands->addStretch(1);
    commands->addWidget(Command6);
    auto* settings = new QHBoxLayout;
    settings->addWidget(Check1);
    settings->addSpacing(16);
    settings->addWidget(new QLabel(QStringLiteral("現在の出力先")));
    settings->addWidget(Label1, 1);
    settings->addSpacing(16);
    settings->addWidget(new QLabel(QStringLiteral("用紙サイズ")));
    settings->addWidget(Label4);
    settings->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(commands);
    layout->addLayout(settings);
    // The stretch gives the preview the height left over when the window grows.
    layout->addWidget(vsPrint, 1);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that selects an entry must also set the zoom itself, as Activate does.
    connect(CmbZoom, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(std::size(ZoomEntries)))
            vsPrint->SetZoom(ZoomEntries[index].zoom);
    });
    connect(Command1, &QPushButton::clicked, this, &PreviewDlg::PreviousPage);
    connect(Command2, &QPushButton::clicked, this, &PreviewDlg::NextPage);
    connect(Command3, &QPushButton::clicked, this, &PreviewDlg::ZoomOut);
    connect(Command4, &QPushButton::clicked, this, &PreviewDlg::ZoomIn);
    connect(Command5, &QPushButton::clicked, this, [this] {
        PrintCommand(PrintPreviewControl::PrintAll, PrintPreviewControl::PrintAllAsk);
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        PrintCommand(PrintPreviewControl::PrintPageShown, PrintPreviewControl::PrintPageShownAsk);
    });
    connect(CommandPdf, &QPushButton::clicked, this, &PreviewDlg::SavePdf);
    connect(Command6, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal is not sent by setChecked, which is why the captions are updated by hand
    // after the box is ticked below.
    connect(Check1, &QCheckBox::clicked, this, &PreviewDlg::UpdatePrintCaptions);

    // Load: the document is built next, then the window is shown.
    const QString device = PrintPreviewControl::DeviceName();
    // An empty device name means there is no printer to show; the label then says so instead of
    // staying blank.
    Label1->setText(device.isEmpty() ? QStringLiteral("(プリンタなし)") : device);
    Check1->setChecked(true);
    UpdatePrintCaptions();
    resize(1000, 760);
    FormModule::CenterForm(this);
}

PreviewDlg::~PreviewDlg() = default;

void PreviewDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever the window is hidden and shown; without the flag the
    // reader would be thrown back to page 1 at the opening zoom.
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

// Needs the finished document, since it reads the page count. It starts on page 1, so the back
// button is off, and the forward button is on only when a second page exists.
void PreviewDlg::Activate()
{
    vsPrint->SetPreviewPage(1);
    FollowPageOrientation();
    Command1->setEnabled(false);
    Command2->setEnabled(vsPrint->PreviewPage() < vsPrint->PageCount());
    CmbZoom->setCurrentIndex(ZoomEntryAtOpening);
    vsPrint->SetZoom(ZoomEntries[ZoomEntryAtOpening].zoom);
    ShowPageState();
}

// Must follow each page change, as both labels are read from the current page; page 2 of 5 shows
// as "2 / 5".
void PreviewDlg::ShowPageState()
{
    LblPage->setText(QStringLiteral("%1 / %2").arg(vsPrint->PreviewPage()).arg(vsPrint->PageCount()));
    // The paper of the page shown: the monthly water report is on A3.
    Label4->setText(PrintDocument::PaperName(vsPrint->Document().PagePaperSize(vsPrint->PreviewPage())));
}

// Moves first and then sets the buttons from the page arrived at: from page 2 of 3 it lands on 1,
// turns the back button off and leaves the forward one on. On page 1 it does not move.
void PreviewDlg::PreviousPage()
{
    if (vsPrint->PreviewPage() > 1)
        vsPrint->SetPreviewPage(vsPrint->PreviewPage() - 1);
    if (vsPrint->PreviewPage() == 1)
        Command1->setEnabled(false);
    if (vsPrint->PreviewPage() < vsPrint->PageCount())
        Command2->setEnabled(true);
    FollowPageOrientation();
    ShowPageState();
}

// The mirror of PreviousPage: from page 2 of 3 it lands on 3, turns the forward button off and
// keeps the back one on.
void PreviewDlg::NextPage()
{
    if (vsPrint->PreviewPage() < vsPrint->PageCount())
        vsPrint->SetPreviewPage(vsPrint->PreviewPage() + 1);
    if (vsPrint->PreviewPage() == vsPrint->PageCount())
        Command2->setEnabled(false);
    if (vsPrint->PreviewPage() > 1)
        Command1->setEnabled(true);
    FollowPageOrientation();
    ShowPageState();
}

// PageOrientations is indexed by the page number itself, so page 1 reads entry 1, not entry 0. A
// page beyond the end of the list leaves the orientation as it is.
void PreviewDlg::FollowPageOrientation()
{
    const auto page = size_t(vsPrint->PreviewPage());
    if (page < PrintModule::PageOrientations.size())
        vsPrint->SetOrientation(int16_t(PrintModule::PageOrientations[page]));
}

// The limit is tested before the step: 20 goes to 10, and a further press does nothing. CmbZoom is
// not changed here, so its text stays at the last entry chosen.
void PreviewDlg::ZoomOut()
{
    if (vsPrint->Zoom() > 10)
        vsPrint->SetZoom(vsPrint->Zoom() - 10);
}

// Steps by 10 while below 200, so from the opening 90 eleven presses reach 200 and the next does
// nothing.
void PreviewDlg::ZoomIn()
{
    if (vsPrint->Zoom() < 200)
        vsPrint->SetZoom(vsPrint->Zoom() + 10);
}

// The dots in a caption tell the user that a dialog comes before printing, so they must agree with
// the choice PrintCommand makes from the same check box.
void PreviewDlg::UpdatePrintCaptions()
{
    const bool ask = Check1->isChecked();
    Command5->setText(ask ? QStringLiteral("全印刷...") : QStringLiteral("全印刷"));
    Command7->setText(ask ? QStringLiteral("このページを印刷...") : QStringLiteral("このページを印刷"));
}

// Both arguments are PrintPreviewControl actions for the same pages, one printing at once and one
// asking first; the check box is read at the moment of the click.
void PreviewDlg::PrintCommand(int direct, int withDialog)
{
    const auto result = vsPrint->PrintDoc(Check1->isChecked() ? withDialog : direct);
    // A printing the user stopped is no failure to report.
    if (!result.Ok() && result.status != PrintDocumentOutput::Status::Cancelled)
        MessageBoxes::Show(this, QStringLiteral("印刷できませんでした。\r") + result.error, MessageBoxes::Icon::Warning);
}

void PreviewDlg::SavePdf()
{
    // Named after the job, two sheets of one item propose two files.
    const QString suggested = PrintJobName::FileName(vsPrint->Document().DocName(), QStringLiteral("pdf"));
    // AskPdfFileName, when set, takes the place of the save dialog and gets the same suggested
    // name; an empty answer from either counts as cancelled.
    const QString path = AskPdfFileName ? AskPdfFileName(this, suggested)
                                        : QFileDialog::getSaveFileName(this, QStringLiteral("PDFに保存"), suggested,
                                                                       QStringLiteral("PDF ファイル (*.pdf)"));
    if (path.isEmpty())
        return;
    const auto result = vsPrint->WritePdf(path);
    if (!result.Ok())
        MessageBoxes::Show(this, QStringLiteral("PDFファイルを保存できませんでした。\r") + result.error,
                           MessageBoxes::Icon::Warning);
}

#include "print/PrintViewForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/WaitCursor.h"
#include "document/CDrawInfo.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/GraphPrintLoad.h"
#include "print/PdfFileChoice.h"
#include "print/PrintScaleBox.h"
#include "print/detail/PrinterNote.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

constexpr double TwipsPerMm = 56.7;
const QColor SheetColor(0, 0, 255);
const QColor PageColor(255, 0, 0);

// The two rectangles of the area preview, recomputed on every paint.
class AreaPreviewPicture : public QWidget {
public:
    AreaPreviewPicture(QWidget* parent, std::function<std::pair<QRectF, QRectF>(QSizeF)> shapes)
        : QWidget(parent), shapes_(std::move(shapes))
    {
        setMinimumSize(220, 170);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        setPalette(colours);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto [sheet, page] = shapes_(QSizeF(width() - 1, height() - 1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(PageColor, 1));
        painter.drawRect(page);
        painter.setPen(QPen(SheetColor, 1, Qt::DashLine));
        painter.drawRect(sheet);
    }

private:
    std::function<std::pair<QRectF, QRectF>(QSizeF)> shapes_;
};

// A legend entry: a short line in the shape's colour, then its name.
QWidget* LegendEntry(QWidget* parent, const QColor& colour, Qt::PenStyle style, const QString& text)
{
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    auto* sample = new QLabel(entry);
    QPixmap line(24, 10);
    line.fill(Qt::transparent);
    {
        QPainter painter(&line);
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(0, 5, 24, 5);
    }
    sample->setPixmap(line);
    row->addWidget(sample);
    row->addWidget(new QLabel(text, entry));
    row->addStretch(1);
    return entry;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(width);
    return box;
}

// Whole millimetres, halves to the even neighbour.
double WholeMm(double mm)
{
    return std::nearbyint(mm);
}

} // namespace

PrintViewForm::PrintViewForm(QWidget* parent)
    : QDialog(parent)
    , Text1(new QLineEdit(this))
    , Text2(new PrintScaleBox(this))
    , Text3(ReadOnlyBox(this, "Text3", 60))
    , Text4(ReadOnlyBox(this, "Text4", 60))
    , Text5(ReadOnlyBox(this, "Text5", 60))
    , Text6(ReadOnlyBox(this, "Text6", 60))
    , Text7(ReadOnlyBox(this, "Text7", 60))
    , Label18(PrinterNote::NoteLabel(this, QStringLiteral("[コントロールパネル]-[プリンタの設定]")))
{
    setWindowTitle(QStringLiteral("グラフの印刷"));
    setModal(true);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setMinimumWidth(260);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFixedWidth(60);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setCursor(Qt::PointingHandCursor);
    Label18->installEventFilter(this);

    auto* comPrint = new QPushButton(QStringLiteral("プリンタ設定..."), this);
    comPrint->setObjectName(QStringLiteral("ComPrint"));
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(QStringLiteral("プリンタ"), this));
    printerRow->addWidget(Text1, 1);
    printerRow->addWidget(comPrint);

    // The note; the link stands in its third line.
    const QString noteTexts[] = {
        QStringLiteral("※ プリンタドライバまたはOS(オペレーティングシステム)等の環境に"),
        QStringLiteral("より、[プリンタの設定...] で設定した値が反映されない場合があります。"),
        QStringLiteral("その際には"),
        QStringLiteral("で再度設定"),
        QStringLiteral("しなおしてください。"),
    };
    auto* note = new QVBoxLayout;
    note->setSpacing(2);
    QLabel* label17[5];
    for (int i = 0; i < 5; ++i) {
        label17[i] = PrinterNote::NoteLabel(this, noteTexts[i]);
        label17[i]->setObjectName(QStringLiteral("Label17_%1").arg(i));
        label17[i]->installEventFilter(this);
    }
    note->addWidget(label17[0]);
    note->addWidget(label17[1]);
    auto* linkLine = new QHBoxLayout;
    linkLine->setSpacing(0);
    linkLine->addWidget(label17[2]);
    linkLine->addWidget(Label18);
    linkLine->addWidget(label17[3]);
    linkLine->addStretch(1);
    note->addLayout(linkLine);
    note->addWidget(label17[4]);

    auto* command1 = new QPushButton(QStringLiteral("←"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFixedWidth(40);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("印刷倍率"), this));
    scaleRow->addWidget(Text2);
    scaleRow->addWidget(new QLabel(QStringLiteral("%"), this));
    scaleRow->addSpacing(12);
    scaleRow->addWidget(command1);
    scaleRow->addSpacing(12);
    scaleRow->addWidget(new QLabel(QStringLiteral("参考倍率"), this));
    scaleRow->addWidget(Text7);
    scaleRow->addWidget(new QLabel(QStringLiteral("%"), this));
    scaleRow->addStretch(1);

    auto* frame = new QGroupBox(QStringLiteral("印刷領域プレビュー"), this);
    Picture1 = new AreaPreviewPicture(frame, [this](QSizeF picture) {
        return AreaPreview(Text2->Value(), PaperWidth, PaperHeight, PrintWidth, PrintHeight, picture);
    });
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* sizes = new QGridLayout;
    const std::pair<const char*, QLineEdit*> sizeBoxes[] = {
        {"設定横", Text3}, {"設定縦", Text5}, {"用紙横", Text4}, {"用紙縦", Text6}};
    int row = 0;
    for (const auto& [caption, box] : sizeBoxes) {
        sizes->addWidget(new QLabel(QString::fromUtf8(caption), frame), row, 0);
        sizes->addWidget(box, row, 1);
        sizes->addWidget(new QLabel(QStringLiteral("mm"), frame), row, 2);
        ++row;
    }
    sizes->setRowStretch(row, 1);
    auto* legend = new QVBoxLayout;
    legend->addWidget(LegendEntry(frame, SheetColor, Qt::DashLine, QStringLiteral("グラフの設定値")));
    legend->addWidget(LegendEntry(frame, PageColor, Qt::SolidLine, QStringLiteral("プリンタ 用紙サイズ")));
    auto* side = new QVBoxLayout;
    side->addLayout(legend);
    side->addSpacing(8);
    side->addLayout(sizes);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(Picture1, 1);
    frameLayout->addLayout(side);

    auto* comHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    auto* comOK = new QPushButton(QStringLiteral("印刷"), this);
    ComCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    comHelp->setObjectName(QStringLiteral("ComHelp"));
    comOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    for (QPushButton* button : {comPrint, command1, comHelp, comOK, ComCancel})
        button->setAutoDefault(false);
    Text2->SetNoCheckTarget(ComCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comHelp);
    buttons->addStretch(1);
    buttons->addWidget(comOK);
    buttons->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerRow);
    layout->addLayout(note);
    layout->addLayout(scaleRow);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    setTabOrder(comPrint, Text2);
    setTabOrder(Text2, command1);
    setTabOrder(command1, comOK);
    setTabOrder(comOK, ComCancel);
    setTabOrder(ComCancel, comHelp);

    connect(comPrint, &QPushButton::clicked, this, &PrintViewForm::ComPrintClick);
    connect(command1, &QPushButton::clicked, this, &PrintViewForm::Command1Click);
    connect(comOK, &QPushButton::clicked, this, &PrintViewForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(comHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(40600); });
    connect(Text2, &PrintScaleBox::ScaleAccepted, this, [this] { Picture1->update(); });
}

PrintViewForm::~PrintViewForm() = default;

int16_t PrintViewForm::AskScale(QWidget* owner, double paperWidth, double paperHeight, int16_t orientation,
                                const QString& jobName)
{
    PrintViewForm form(owner);
    form.Per = 100;
    form.PaperWidth = paperWidth;
    form.PaperHeight = paperHeight;
    form.PaperOrientation = orientation;
    form.exec();
    // A print to a PDF file needs the file's name; without one nothing is printed.
    if (form.Per != PrintScaleBox::NoValue && ApiPrinterSetupModule::PrintsToPdfFile()
        && PdfFileChoice::Ask(owner, 1, jobName).isEmpty())
        return PrintScaleBox::NoValue;
    return form.Per;
}

int PrintViewForm::exec()
{
    Load();
    return QDialog::exec();
}

void PrintViewForm::Load()
{
    GraphPrintLoad::Begin(LinkFlag);
    {
        WaitCursor wait;
        accepted_ = false;
        adjustSize();
        FormModule::CenterForm(this);
        Text2->SetValue(Per);
        RefreshPrinterInfo();
    }
    GraphPrintLoad::End();
}

void PrintViewForm::done(int result)
{
    if (!accepted_)
        Per = PrintScaleBox::NoValue;
    else
        Per = Text2->Value();
    QDialog::done(result);
}

std::optional<int16_t> PrintViewForm::ReferenceScale(double paperWidth, double paperHeight, double pageWidth,
                                                     double pageHeight)
{
    const double paperW = WholeMm(paperWidth);
    const double paperH = WholeMm(paperHeight);
    const double pageW = WholeMm(pageWidth);
    const double pageH = WholeMm(pageHeight);
    if (!(paperW > 0.0 && paperH > 0.0 && pageW > 0.0 && pageH > 0.0))
        return std::nullopt;
    return CDrawInfo::PrintScaleRate(pageW * TwipsPerMm, pageH * TwipsPerMm, paperW, paperH);
}

std::pair<QRectF, QRectF> PrintViewForm::AreaPreview(double per, double paperWidth, double paperHeight,
                                                     double printWidth, double printHeight, const QSizeF& picture)
{
    const double sheetW = per * paperWidth / 100.0;
    const double sheetH = per * paperHeight / 100.0;
    const double across = std::max(sheetW, printWidth);
    const double down = std::max(sheetH, printHeight);
    if (!(across > 0.0 && down > 0.0))
        return {};
    const double factor = down > across ? picture.height() / down / 1.1 : picture.width() / across / 1.1;
    const auto centred = [&picture](double w, double h) {
        return QRectF((picture.width() - w) / 2.0, (picture.height() - h) / 2.0, w, h);
    };
    return {centred(sheetW * factor, sheetH * factor), centred(printWidth * factor, printHeight * factor)};
}

void PrintViewForm::RefreshPrinterInfo()
{
    for (QLineEdit* box : {Text1, Text3, Text4, Text5, Text6, Text7})
        box->clear();
    Text1->setText(ApiPrinterSetupModule::CurrentPrinterCaption());
    const double width = ApiPrinterSetupModule::PageWidthTwips() / TwipsPerMm;
    const double height = ApiPrinterSetupModule::PageHeightTwips() / TwipsPerMm;
    // A page that cannot be read keeps the sizes read before.
    if (width > 0.0 && height > 0.0) {
        PrintWidth = width;
        PrintHeight = height;
    }
    Text4->setText(QString::number(WholeMm(PrintWidth)));
    Text6->setText(QString::number(WholeMm(PrintHeight)));
    Text3->setText(QString::number(PaperWidth, 'g', QLocale::FloatingPointShortest));
    Text5->setText(QString::number(PaperHeight, 'g', QLocale::FloatingPointShortest));
    if (const std::optional<int16_t> reference = ReferenceScale(PaperWidth, PaperHeight, PrintWidth, PrintHeight))
        Text7->setText(QString::number(*reference));
    Picture1->update();
}

void PrintViewForm::ComPrintClick()
{
    if (!ApiPrinterSetupModule::ShowPrinterSetupDialog(ApiPrinterSetupModule::PrintSetupFlags, this))
        return;
    ApiPrinterSetupModule::SavePrinterSettings();
    WaitCursor wait;
    RefreshPrinterInfo();
}

void PrintViewForm::Command1Click()
{
    // Without a reference scale the print scale stays.
    if (Text7->text().isEmpty())
        return;
    Text2->SetValue(int16_t(Text7->text().toInt()));
    Picture1->update();
}

void PrintViewForm::Label18Click()
{
    GraphPrintLoad::FollowSystemPrinterSettings(this, LinkFlag);
    reject();
}

void PrintViewForm::ComOKClick()
{
    // A scale refused on leaving the box is not printed at.
    if (Text2->hasFocus() ? !Text2->Check() : Text2->Refused())
        return;
    accepted_ = true;
    accept();
}

bool PrintViewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label18) {
        if (event->type() == QEvent::Enter)
            PrinterNote::SetLinkHighlighted(Label18, true);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Label18Click();
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        PrinterNote::SetLinkHighlighted(Label18, false);
    }
    return QDialog::eventFilter(watched, event);
}

// The main window's graph print, clipboard copy and batch print commands,
// through the program's composition, on printers that write PDF files.

#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "common/ErrorMessages.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/CopyClipBoadForm.h"
#include "print/GraphPrintLoad.h"
#include "print/PrintViewForm.h"
#include "print/frmSelectSerialPrintGraph.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <new>

namespace {

// Stands for a figure whose drawing asks for more memory than there is.
class MemoryHungryFigure final : public CFigure {
public:
    void Draw(CViewInfo& /*vinfo*/, CGraphInfo& /*ginfo*/, double /*rate*/) override { throw std::bad_alloc(); }
};

class GraphPrintCommandsTest : public SaveFrameFixture {
protected:
    void SetUp() override
    {
        SaveFrameFixture::SetUp();
        ApiPrinterSetupModule::Devices.Names = [] { return QStringList{QStringLiteral("Office")}; };
        ApiPrinterSetupModule::Devices.DefaultName = [] { return QStringLiteral("Office"); };
        ApiPrinterSetupModule::Devices.Open = [this](const QString&) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setOutputFileName(jobs.filePath(QStringLiteral("job%1.pdf").arg(++opened)));
            return printer;
        };
        ApiPrinterSetupModule::Reset();
        GraphPrintLoad::Reset();
    }
    void TearDown() override
    {
        ApiPrinterSetupModule::Reset();
        ApiPrinterSetupModule::Devices = {};
        GraphPrintLoad::Reset();
        SaveFrameFixture::TearDown();
    }

    int Written() const
    {
        return int(QDir(jobs.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }

    QTemporaryDir jobs;
    int opened = 0;
};

TEST_F(GraphPrintCommandsTest, TheSiteTreesBatchPrintAndTheGraphMenuPrintAndCopyTheSheets)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->DrawCol, nullptr);
    for (const QString& caption : {QStringLiteral("経時変化図"), QStringLiteral("分布図")})
        frame->DrawCol->Add(std::make_shared<CDrawInfo>())->Caption = caption;

    OnNextModal<frmSelectSerialPrintGraph>([](frmSelectSerialPrintGraph& form) {
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
    });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    EXPECT_EQ(Written(), 2) << "one print job for each sheet";
    EXPECT_EQ(messages, QStringList{QStringLiteral("2枚を一括印刷しました。")});

    CDrawInfo* sheet = frame->DrawCol->Item(1);
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    OnNextModal<PrintViewForm>(
        [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint")));
    EXPECT_EQ(Written(), 3);

    QGuiApplication::clipboard()->clear();
    OnNextModal<CopyClipBoadForm>(
        [](CopyClipBoadForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("OKButton"))); });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphClipboard")));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(copied->hasImage());
}

TEST_F(GraphPrintCommandsTest, PrintingASheetThatRunsOutOfMemorySaysSoAndTheProgramGoesOn)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->DrawCol, nullptr);
    CDrawInfo* sheet = frame->DrawCol->Add(std::make_shared<CDrawInfo>());
    sheet->Caption = QStringLiteral("経時変化図");
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    QCoreApplication::processEvents();
    sheet->LstFigure.Add(std::make_unique<MemoryHungryFigure>());
    const auto print = [&] {
        OnNextModal<PrintViewForm>(
            [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); });
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint")));
    };

    print();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.front(), QStringLiteral("メモリが不足したため、処理できませんでした。"));
    EXPECT_EQ(messages.count(ErrorMessages::OutOfMemoryText()), messages.size()) << messages.join(' ').toStdString();
    EXPECT_EQ(Written(), 0) << "no half-drawn page is kept";

    // Once the figure draws again, the same command prints.
    messages.clear();
    sheet->LstFigure.Remove(1);
    print();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    EXPECT_EQ(Written(), 1);
}

} // namespace

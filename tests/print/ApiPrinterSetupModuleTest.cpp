/*
 * Checks printer settings on three levels: codes set on a bare QPrinter, choosing, saving and
 * restoring the current printer by name, and the setup dialog, whose place a lambda in
 * PrintSetupDialog takes. The current printer and SavedPrinterSettings belong to the module and
 * carry over from step to step within a test, so the order of calls matters. The tests of the
 * module share a fixture of fake printers and look at the message boxes it records.
 */
#include "FakePrinters.h"

#include "print/PrinterSettingCodes.h"

#include <QPageLayout>

#include <cmath>

using namespace ApiPrinterSetupModule;

class ApiPrinterSetupModuleTest : public FakePrintersTest {};

TEST(PrinterSettingCodesTest, PaperCodesAndBinsMapOntoTheQtPrinterAndUnknownCodesAreRefused)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    struct Case {
        int16_t code;
        double width, length;
    };
    const Case papers[] = {{8, 297, 420}, {9, 210, 297}, {11, 148, 210}, {12, 257, 364}, {13, 182, 257}};
    for (const Case& c : papers) {
        ASSERT_TRUE(PrinterSettingCodes::SetPaperSize(printer, c.code)) << c.code;
        EXPECT_EQ(PrinterSettingCodes::PaperSize(printer), c.code);
        // Sizes are listed in millimetres and read back in tenths: 297 becomes 2970.
        EXPECT_EQ(PrinterSettingCodes::PaperWidthTenthMm(printer), int16_t(c.width * 10)) << c.code;
        EXPECT_EQ(PrinterSettingCodes::PaperLengthTenthMm(printer), int16_t(c.length * 10)) << c.code;
    }
    // Code 256 takes its size from the two further arguments, in tenths of a millimetre: 1234 is
    // 123.4 mm.
    ASSERT_TRUE(PrinterSettingCodes::SetPaperSize(printer, 256, 1234, 2345));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(printer), 256);
    EXPECT_EQ(PrinterSettingCodes::PaperWidthTenthMm(printer), 1234);
    for (const int16_t bad : {int16_t(0), int16_t(-3), int16_t(999)})
        EXPECT_FALSE(PrinterSettingCodes::SetPaperSize(printer, bad)) << bad;
    EXPECT_FALSE(PrinterSettingCodes::SetPaperSize(printer, 256, 0, 2000));
    EXPECT_EQ(PrinterSettingCodes::PaperWidthTenthMm(printer), 1234) << "a refused paper leaves the printer's";

    for (const int16_t bin : {int16_t(1), int16_t(2), int16_t(7), int16_t(11), int16_t(14), int16_t(15)}) {
        ASSERT_TRUE(PrinterSettingCodes::SetPaperBin(printer, bin)) << bin;
        EXPECT_EQ(PrinterSettingCodes::PaperBin(printer), bin);
    }
    EXPECT_FALSE(PrinterSettingCodes::SetPaperBin(printer, 12));
    EXPECT_FALSE(PrinterSettingCodes::SetOrientation(printer, 3));
    ASSERT_TRUE(PrinterSettingCodes::SetOrientation(printer, 2));
    EXPECT_EQ(PrinterSettingCodes::Orientation(printer), 2);
}

TEST_F(ApiPrinterSetupModuleTest, PrintersAreFoundByNameWithoutRegardToLetterCaseTheFirstOfTwinsTaken)
{
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Office A4")) << "the current printer starts on the default";
    EXPECT_FALSE(RestorePrinterSettings()) << "nothing saved yet";

    // The arguments after the name are paper, orientation and bin. The current name then has the
    // installed spelling, not the one asked for.
    EXPECT_TRUE(SelectPrinter(QStringLiteral("plotter a3"), 9, 2, 2));
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Plotter A3"));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(CurrentPrinter()), 9);
    EXPECT_EQ(PrinterSettingCodes::Orientation(CurrentPrinter()), 2);
    EXPECT_EQ(PrinterSettingCodes::PaperBin(CurrentPrinter()), 2);
    SavePrinterSettings();
    ASSERT_TRUE(SavedPrinterSettings.has_value());
    EXPECT_EQ(SavedPrinterSettings->DeviceName, QStringLiteral("Plotter A3"));
    EXPECT_EQ(SavedPrinterSettings->PaperSize, 9);

    EXPECT_TRUE(SelectPrinter(QStringLiteral("office a4"), 8, 1, 1));
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Office A4")) << "of two names alike but for case, the first";

    // A device no longer installed: the current printer stays and takes the settings.
    EXPECT_FALSE(SelectPrinter(QStringLiteral("Gone"), 8, 2, 1));
    // The paper was 8 before the call too; orientation going from 1 to 2 is what shows that the
    // settings were taken although the result is false.
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Office A4"));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(CurrentPrinter()), 8);
    EXPECT_EQ(PrinterSettingCodes::Orientation(CurrentPrinter()), 2);

    EXPECT_TRUE(RestorePrinterSettings());
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Plotter A3"));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(CurrentPrinter()), 9);
    // Orientation 2 puts the 297 mm side across, which makes about 16838 twips.
    EXPECT_NEAR(PageWidthTwips(), 297.0 / 25.4 * 1440.0, 1.0) << "A4 landscape";
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ApiPrinterSetupModuleTest, TheSetupDialogStartsOnTheCurrentPrinterAndItsChoiceButTheCopiesBecomesCurrent)
{
    // A custom size set beforehand shows that the dialog is handed the current printer's settings,
    // not defaults.
    ASSERT_TRUE(PrinterSettingCodes::SetPaperSize(CurrentPrinter(), 256, 1000, 1500));
    PrinterSetup given;
    // Returning true stands for a confirmed dialog. The copy in given is taken before the lambda
    // writes its own choice into setup.
    PrintSetupDialog = [&given](QWidget*, int32_t flags, PrinterSetup& setup) {
        EXPECT_EQ(flags, 64);
        given = setup;
        setup.deviceName = QStringLiteral("plotter A3");
        setup.paperSize = 256;
        setup.paperWidth = 2000;
        setup.paperLength = 3000;
        setup.orientation = 2;
        setup.colorMode = 1;
        setup.copies = 3;
        return true;
    };
    EXPECT_EQ(ShowPrinterSetup(PrintSetupFlags, nullptr), PrinterSetupResult::Applied);
    EXPECT_EQ(given.deviceName, QStringLiteral("Office A4"));
    EXPECT_EQ(given.paperSize, 256);
    EXPECT_EQ(given.paperWidth, 1000);
    EXPECT_EQ(given.paperLength, 1500);
    EXPECT_EQ(given.scale, 100);

    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Plotter A3"));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(CurrentPrinter()), 256);
    // The 200 by 300 mm paper lies on its side under orientation 2, so the page is about 17008
    // twips wide and 11339 high.
    EXPECT_NEAR(PageWidthTwips(), 300.0 / 25.4 * 1440.0, 1.0);
    EXPECT_NEAR(PageHeightTwips(), 200.0 / 25.4 * 1440.0, 1.0);
    EXPECT_EQ(CurrentPrinter().colorMode(), QPrinter::GrayScale);
    // The lambda asked for 3 copies, yet the printer's own count stays at 1.
    EXPECT_EQ(CurrentPrinter().copyCount(), 1);
    EXPECT_FALSE(SavedPrinterSettings.has_value()) << "saving is the caller's step";

    // Cancelled: nothing changes.
    SavePrinterSettings();
    // The setup is altered before false is returned, so a choice applied in spite of the cancel
    // would show as Office A4.
    PrintSetupDialog = [](QWidget*, int32_t, PrinterSetup& setup) {
        setup.deviceName = QStringLiteral("Office A4");
        return false;
    };
    EXPECT_FALSE(ShowPrinterSetupDialog(PrintSetupFlags, nullptr));
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Plotter A3"));
    EXPECT_EQ(SavedPrinterSettings->DeviceName, QStringLiteral("Plotter A3"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ApiPrinterSetupModuleTest, ARefusedPaperIsReportedAsRefusedAndTheOtherSettingsStillApply)
{
    // The fields not written here keep the values they were passed in with, and 999 is a code
    // SetPaperSize refuses.
    PrintSetupDialog = [](QWidget*, int32_t, PrinterSetup& setup) {
        setup.deviceName = QStringLiteral("Plotter A3");
        setup.paperSize = 999;
        setup.orientation = 2;
        return true;
    };
    EXPECT_EQ(ShowPrinterSetup(PrintSetupFlags, nullptr), PrinterSetupResult::PaperRefused);
    // Stops the test before boxes[0] could be read from an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("指定された用紙サイズが不正です"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("プリンタの設定"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(CurrentDeviceName(), QStringLiteral("Plotter A3"));
    EXPECT_EQ(PrinterSettingCodes::PaperSize(CurrentPrinter()), 8) << "the driver's own paper stays";
    EXPECT_EQ(PrinterSettingCodes::Orientation(CurrentPrinter()), 2);
    // The bool form tells whether the dialog was confirmed, the enum form what came of it, so the
    // same refused paper gives true here and PaperRefused above.
    EXPECT_TRUE(ShowPrinterSetupDialog(PrintSetupFlags, nullptr)) << "the dialog was still confirmed";
}

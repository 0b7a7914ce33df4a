/*
 * Keeps one current printer for the whole program, creates it on first use, and lets dialogs
 * replace it, change its settings, or save and restore them. All functions share one state object,
 * in which an empty device name stands for output to a PDF file. Changing printers builds a new
 * QPrinter and swaps it in, so settings are applied after the swap and references to the earlier
 * object end with it. Device lookup and the setup dialog go through replaceable hooks, with Qt's
 * own printers and dialog as the fallback.
 */
#include "print/ApiPrinterSetupModule.h"

#include "platform/MessageBoxes.h"
#include "print/PrinterSettingCodes.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// 25.4 mm make an inch of 1440 twips, so the 210 mm width of A4 comes to about 11906 twips.
constexpr double TwipsPerMillimetre = 1440.0 / 25.4;
constexpr int16_t FullScale = 100;

// `printer` is null until CurrentPrinter first runs and again after Reset. An empty `deviceName`
// means file output only once a printer exists, so read it after calling CurrentPrinter.
struct CurrentPrinterState {
    std::unique_ptr<QPrinter> printer;
    QString deviceName;
    // The driver's own print scale in percent; kept, never drawn with.
    int16_t zoom = FullScale;
    // The PDF file last chosen, where a printer to a file starts.
    QString pdfFile;
};

CurrentPrinterState& State()
{
    // A function-local static is destroyed after main has returned, which is why Install arranges
    // an earlier release of the printer.
    static CurrentPrinterState state;
    return state;
}

QStringList InstalledNames()
{
    using ApiPrinterSetupModule::Devices;
    return Devices.Names ? Devices.Names() : QPrinterInfo::availablePrinterNames();
}

QString DefaultDeviceName()
{
    using ApiPrinterSetupModule::Devices;
    return Devices.DefaultName ? Devices.DefaultName() : QPrinterInfo::defaultPrinterName();
}

// Null when the device cannot be opened; callers must test for it before use.
std::unique_ptr<QPrinter> OpenDevice(const QString& name)
{
    using ApiPrinterSetupModule::Devices;
    if (Devices.Open)
        return Devices.Open(name);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> FilePrinter(const QString& fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return printer;
}

// Takes ownership and destroys the previous printer, so a reference taken earlier from
// CurrentPrinter dangles after this. The scale belongs to the printer and starts again at 100,
// while the remembered PDF file is kept.
void Install(std::unique_ptr<QPrinter> printer, const QString& deviceName)
{
    CurrentPrinterState& state = State();
    // The flag keeps the exit routine from being registered again with each printer change. The
    // routine runs when the application object is destroyed.
    static bool releasedAtExit = false;
    if (!releasedAtExit) {
        // The printer must go while the application's print support is still there.
        qAddPostRoutine([] { ApiPrinterSetupModule::Reset(); });
        releasedAtExit = true;
    }
    state.printer = std::move(printer);
    state.deviceName = deviceName;
    state.zoom = FullScale;
}

// The first installed printer of the name, letter case ignored; empty for none.
QString InstalledName(const QString& name)
{
    for (const QString& installed : InstalledNames()) {
        // The system's own spelling is returned, so asking for "OFFICE" with "Office" installed
        // makes "Office" the stored device name.
        if (installed.compare(name, Qt::CaseInsensitive) == 0)
            return installed;
    }
    return {};
}

// The printer to a PDF file becomes current, on the file given or else on the
// one last chosen.
void UsePdfOutput(const QString& fileName)
{
    CurrentPrinterState& state = State();
    if (!fileName.isEmpty())
        state.pdfFile = fileName;
    Install(FilePrinter(state.pdfFile), QString());
}

// Opens the device before touching the state, so on false the former printer is still current with
// its settings. The empty name is what InstalledName returns for no match.
bool MakeCurrent(const QString& installedName)
{
    if (installedName.isEmpty())
        return false;
    std::unique_ptr<QPrinter> printer = OpenDevice(installedName);
    if (!printer)
        return false;
    Install(std::move(printer), installedName);
    return true;
}

// False only when the paper was refused; a setup without a paper size changes nothing and counts
// as success. For a user-defined paper, a missing width or length is passed on as 0.
bool ApplyPaper(QPrinter& printer, const PrinterSetup& setup)
{
    if (!setup.paperSize)
        return true;
    if (*setup.paperSize == PrinterSettingCodes::UserDefinedPaper)
        return PrinterSettingCodes::SetPaperSize(printer, *setup.paperSize, setup.paperWidth.value_or(0),
                                                 setup.paperLength.value_or(0));
    return PrinterSettingCodes::SetPaperSize(printer, *setup.paperSize);
}

// Every setting but the paper; a refused one is left as the printer has it.
void ApplyOtherSettings(QPrinter& printer, const PrinterSetup& setup)
{
    if (setup.paperBin)
        PrinterSettingCodes::SetPaperBin(printer, *setup.paperBin);
    if (setup.printQuality)
        PrinterSettingCodes::SetPrintQuality(printer, *setup.printQuality);
    if (setup.colorMode)
        PrinterSettingCodes::SetColorMode(printer, *setup.colorMode);
    if (setup.duplex)
        PrinterSettingCodes::SetDuplex(printer, *setup.duplex);
    if (setup.orientation)
        PrinterSettingCodes::SetOrientation(printer, *setup.orientation);
}

// Reads the settings back from the printer, so the result shows what it holds and not what was
// asked of it. Copies and scale are not read here: copies stay 1 and scale stays absent unless the
// caller fills them.
PrinterSetup Describe(const QPrinter& printer, const QString& deviceName)
{
    PrinterSetup setup;
    setup.deviceName = deviceName;
    setup.driverName = printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : QStringLiteral("CUPS");
    setup.portName = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : deviceName;
    const int16_t paper = PrinterSettingCodes::PaperSize(printer);
    setup.paperSize = paper;
    if (paper == PrinterSettingCodes::UserDefinedPaper) {
        setup.paperWidth = PrinterSettingCodes::PaperWidthTenthMm(printer);
        setup.paperLength = PrinterSettingCodes::PaperLengthTenthMm(printer);
    }
    setup.paperBin = PrinterSettingCodes::PaperBin(printer);
    setup.printQuality = PrinterSettingCodes::PrintQuality(printer);
    setup.colorMode = PrinterSettingCodes::ColorMode(printer);
    setup.duplex = PrinterSettingCodes::Duplex(printer);
    setup.orientation = PrinterSettingCodes::Orientation(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        setup.outputFileName = printer.outputFileName();
    return setup;
}

// Works on a separate printer object, so cancelling leaves both the current printer and `setup`
// unchanged.
bool SystemPrintSetupDialog(QWidget* owner, int32_t /*flags*/, PrinterSetup& setup)
{
    std::unique_ptr<QPrinter> printer =
        setup.deviceName.isEmpty() ? FilePrinter(setup.outputFileName) : OpenDevice(setup.deviceName);
    // A device that can no longer be opened still gets a dialog, started on file output.
    if (!printer)
        printer = FilePrinter(setup.outputFileName);
    ApplyPaper(*printer, setup);
    ApplyOtherSettings(*printer, setup);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog can switch between device and file, so the format is read again; the empty name
    // then marks file output for the caller.
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat;
    setup = Describe(*printer, toFile ? QString() : printer->printerName());
    // The count is capped to fit 16 bits: 40000 copies become 32767 instead of wrapping to a
    // negative number.
    setup.copies = int16_t(std::min(printer->copyCount(), 32767));
    return true;
}

} // namespace

namespace ApiPrinterSetupModule {

QPrinter& CurrentPrinter()
{
    CurrentPrinterState& state = State();
    if (!state.printer) {
        // Without a default printer the name is empty, MakeCurrent declines it, and file output is
        // installed, so a printer exists at the return below.
        const QString name = InstalledName(DefaultDeviceName());
        if (!MakeCurrent(name))
            Install(FilePrinter(QString()), QString());
    }
    return *state.printer;
}

QString CurrentDeviceName()
{
    // Called for its side effect: before first use the name in the state would be empty and read
    // as file output.
    CurrentPrinter();
    return State().deviceName;
}

QString CurrentPrinterCaption()
{
    const QString device = CurrentDeviceName();
    return device.isEmpty() ? QStringLiteral("PDF ファイルへの出力") : device;
}

bool PrintsToPdfFile()
{
    // Every installed printer has a name; only the output to a file has none.
    return CurrentDeviceName().isEmpty();
}

QString PdfOutputFile()
{
    // With a device current, the answer is the remembered file, which the next switch to PDF
    // output starts from.
    return PrintsToPdfFile() ? CurrentPrinter().outputFileName() : State().pdfFile;
}

void SetPdfOutputFile(const QString& path)
{
    if (!PrintsToPdfFile())
        return;
    CurrentPrinter().setOutputFileName(path);
    State().pdfFile = path;
}

double PageWidthTwips()
{
    return CurrentPrinter().pageLayout().fullRect(QPageLayout::Millimeter).width() * TwipsPerMillimetre;
}

double PageHeightTwips()
{
    return CurrentPrinter().pageLayout().fullRect(QPageLayout::Millimeter).height() * TwipsPerMillimetre;
}

PrinterSetup DescribeCurrentPrinter()
{
    // The name is passed by reference to the state's own string, so it is right even if
    // CurrentPrinter installs a printer during this call.
    PrinterSetup setup = Describe(CurrentPrinter(), State().deviceName);
    setup.scale = State().zoom;
    return setup;
}

void FollowDefaultPrinter(bool on)
{
    // Turning it off does nothing, and turning it on acts once. The device is opened anew even if
    // it is already current; if there is no default printer, the current one stays.
    if (on)
        MakeCurrent(InstalledName(DefaultDeviceName()));
}

PrinterSetupResult ShowPrinterSetup(int32_t flags, QWidget* owner)
{
    PrinterSetup setup = DescribeCurrentPrinter();
    const bool confirmed =
        PrintSetupDialog ? PrintSetupDialog(owner, flags, setup) : SystemPrintSetupDialog(owner, flags, setup);
    if (!confirmed)
        return PrinterSetupResult::Cancelled;

    if (setup.deviceName.isEmpty())
        UsePdfOutput(setup.outputFileName);
    else
        MakeCurrent(InstalledName(setup.deviceName));

    // Fetched only after the switch above, which may have destroyed the earlier object. If the
    // chosen device was not found or did not open, this is the former printer, and it receives the
    // settings.
    QPrinter& printer = CurrentPrinter();
    PrinterSetupResult result = PrinterSetupResult::Applied;
    if (!ApplyPaper(printer, setup)) {
        MessageBoxes::Box box;
        box.text = QStringLiteral("指定された用紙サイズが不正です");
        box.title = QStringLiteral("プリンタの設定");
        MessageBoxes::Show(owner, box);
        result = PrinterSetupResult::PaperRefused;
    }
    ApplyOtherSettings(printer, setup);
    // An absent, zero or negative scale is ignored. After a switch the scale then stays at the 100
    // set by Install.
    if (setup.scale && *setup.scale > 0)
        State().zoom = *setup.scale;
    return result;
}

bool ShowPrinterSetupDialog(int32_t flags, QWidget* owner)
{
    return ShowPrinterSetup(flags, owner) != PrinterSetupResult::Cancelled;
}

// Overwrites the one saved record. A paper bin that cannot be read is stored as 0.
void SavePrinterSettings()
{
    const QPrinter& printer = CurrentPrinter();
    SavedPrinterSettingsRecord saved;
    saved.DeviceName = State().deviceName;
    saved.PaperSize = PrinterSettingCodes::PaperSize(printer);
    saved.Orientation = PrinterSettingCodes::Orientation(printer);
    saved.PaperBin = PrinterSettingCodes::PaperBin(printer).value_or(0);
    SavedPrinterSettings = saved;
}

bool SelectPrinter(const QString& deviceName, int16_t paperSize, int16_t orientation, int16_t paperBin)
{
    // A choice of PDF output outlasts the default printer that the dialogs follow while they load.
    if (deviceName.isEmpty()) {
        // When output already goes to a file, the printer is kept, and with it its file name and
        // scale.
        if (!PrintsToPdfFile())
            UsePdfOutput(QString());
    } else {
        MakeCurrent(InstalledName(deviceName));
    }
    QPrinter& printer = CurrentPrinter();
    PrinterSettingCodes::SetPaperSize(printer, paperSize);
    PrinterSettingCodes::SetOrientation(printer, orientation);
    PrinterSettingCodes::SetPaperBin(printer, paperBin);
    // Reports only whether the wanted device is current, not whether the three settings were
    // accepted. For a name that is not installed, the settings still go to the printer that stayed
    // current.
    return State().deviceName.compare(deviceName, Qt::CaseInsensitive) == 0;
}

bool RestorePrinterSettings()
{
    if (!SavedPrinterSettings)
        return false;
    const SavedPrinterSettingsRecord saved = *SavedPrinterSettings;
    return SelectPrinter(saved.DeviceName, saved.PaperSize, saved.Orientation, saved.PaperBin);
}

void Reset()
{
    // The hooks for devices and dialog stay in place; the next CurrentPrinter call builds a
    // printer again.
    CurrentPrinterState& state = State();
    state.printer.reset();
    state.deviceName.clear();
    state.zoom = FullScale;
    state.pdfFile.clear();
    SavedPrinterSettings.reset();
}

} // namespace ApiPrinterSetupModule

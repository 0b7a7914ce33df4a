#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// What the print-setup exchange carries about one printer, with the Windows
// codes the program keeps: paper 8 A3, 9 A4, 256 user-defined; orientation 1
// portrait, 2 landscape; colour 1 monochrome, 2 colour; duplex 1 simplex, 2 long
// edge, 3 short edge. A setting that could not be read is absent, so the dialog
// shows the driver's own value for it.
struct PrinterSetup {
    QString deviceName;
    QString driverName;
    QString portName;
    std::optional<int16_t> paperSize;
    // Tenths of a millimetre; given with a user-defined paper only.
    std::optional<int16_t> paperWidth;
    std::optional<int16_t> paperLength;
    std::optional<int16_t> paperBin;
    std::optional<int16_t> printQuality;
    std::optional<int16_t> colorMode;
    std::optional<int16_t> duplex;
    std::optional<int16_t> orientation;
    std::optional<int16_t> scale;
    // The dialog may offer copies; they never reach the printer.
    int16_t copies = 1;
    // Printing to a file in place of a printer: the PDF file chosen in the dialog.
    QString outputFileName;
};

// The printer settings saved for the program run and put back before graph printing.
struct SavedPrinterSettingsRecord {
    QString DeviceName;
    int16_t PaperSize = 0;
    int16_t Orientation = 0;
    int16_t PaperBin = 0;
};

// How the paper size of a printer change ended.
enum class PrinterSetupResult {
    Cancelled,
    Applied,
    // The printer was changed, but the driver refused the paper size; the
    // printer kept its paper, and the user was told.
    PaperRefused,
};

// The application's current printer, on which graph sheets are printed, and the
// one set of printer settings saved for the program run. Graph print dialogs
// change the printer through the print-setup dialog and put the saved settings
// back before they print.
namespace ApiPrinterSetupModule {

// The installed printers in the system's order, the system's default printer,
// and a printer object of one of them with its driver's settings. Each answers
// empty (or none) when there is no such printer. Empty members use the system's
// printers.
struct PrinterDevices {
    std::function<QStringList()> Names;
    std::function<QString()> DefaultName;
    std::function<std::unique_ptr<QPrinter>(const QString& deviceName)> Open;
};
inline PrinterDevices Devices;

// The print-setup dialog: starts on `setup`, and on confirmation answers true
// with the user's choice in it. Empty: the system's print dialog.
inline std::function<bool(QWidget* owner, int32_t flags, PrinterSetup& setup)> PrintSetupDialog;

// The print-setup form of the dialog, as both graph print dialogs ask for it.
constexpr int32_t PrintSetupFlags = 64;

inline std::optional<SavedPrinterSettingsRecord> SavedPrinterSettings;

// The current printer, made on first use from the system's default printer (a
// PDF printer without a file when none is installed).
QPrinter& CurrentPrinter();
// The device name of the current printer; empty for a printer to a file.
QString CurrentDeviceName();
// What the print dialogs show for the current printer: its device name, or
// "PDF ファイルへの出力" for a printer to a file.
QString CurrentPrinterCaption();
// True while the current printer writes PDF files in place of printing on a device.
bool PrintsToPdfFile();
// The file the PDF output goes to; the last one chosen stays for the next
// printer to a file of the program run. Empty before one was chosen.
QString PdfOutputFile();
// Points the printer to a file at `path` and remembers it; a printer on a
// device is left alone.
void SetPdfOutputFile(const QString& path);
// Page width and height in twips (1440 to the inch) for the current orientation.
double PageWidthTwips();
double PageHeightTwips();
// The current printer's settings as the dialog is given them.
PrinterSetup DescribeCurrentPrinter();

// While on, the current printer follows the system's default printer: turning
// it on makes the default printer current with its settings as they now are.
void FollowDefaultPrinter(bool on);

// The print-setup dialog on the current printer; on confirmation the chosen
// printer becomes current with every returned setting but the copies. A paper
// size the driver refuses is told with "指定された用紙サイズが不正です".
PrinterSetupResult ShowPrinterSetup(int32_t flags, QWidget* owner);
// True when the user confirmed the dialog.
bool ShowPrinterSetupDialog(int32_t flags, QWidget* owner);
// Copies the current printer's device name, paper size, orientation and bin.
void SavePrinterSettings();
// Makes the first installed printer of the name (letter case ignored) current
// and gives the current printer the three settings; true when the current
// printer's device name then equals the name, letter case ignored. The empty
// name stands for the output to a PDF file, which then becomes current again.
bool SelectPrinter(const QString& deviceName, int16_t paperSize, int16_t orientation, int16_t paperBin);
// SelectPrinter with the saved settings; false when none were saved.
bool RestorePrinterSettings();

// Forgets the current printer and the saved settings, as at program start.
void Reset();

} // namespace ApiPrinterSetupModule

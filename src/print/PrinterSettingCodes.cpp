#include "print/PrinterSettingCodes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cmath>

namespace {

// Qt's paper sources are the Windows bins less one up to the large-capacity bin.
constexpr int16_t LastCountedBin = 11;
constexpr int16_t CassetteBin = 14;
constexpr int16_t FormSourceBin = 15;

int16_t TenthMm(double mm)
{
    return int16_t(std::lround(mm * 10.0));
}

} // namespace

namespace PrinterSettingCodes {

int16_t PaperSize(const QPrinter& printer)
{
    const QPageSize size = printer.pageLayout().pageSize();
    const int code = size.id() == QPageSize::Custom ? 0 : size.windowsId();
    return code > 0 && code < UserDefinedPaper ? int16_t(code) : UserDefinedPaper;
}

bool SetPaperSize(QPrinter& printer, int16_t code, int16_t widthTenthMm, int16_t lengthTenthMm)
{
    QPageSize wanted;
    if (code == UserDefinedPaper) {
        if (widthTenthMm <= 0 || lengthTenthMm <= 0)
            return false;
        wanted = QPageSize(QSizeF(widthTenthMm / 10.0, lengthTenthMm / 10.0), QPageSize::Millimeter, QString(),
                           QPageSize::ExactMatch);
    } else {
        const QPageSize::PageSizeId id = code > 0 ? QPageSize::id(int(code)) : QPageSize::Custom;
        if (id == QPageSize::Custom)
            return false;
        wanted = QPageSize(id);
    }
    if (!printer.setPageSize(wanted))
        return false;
    // A driver may put its nearest paper in place of the one asked for.
    const QSizeF got = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    const QSizeF want = wanted.size(QPageSize::Millimeter);
    return std::fabs(got.width() - want.width()) < 0.5 && std::fabs(got.height() - want.height()) < 0.5;
}

int16_t PaperWidthTenthMm(const QPrinter& printer)
{
    return TenthMm(printer.pageLayout().pageSize().size(QPageSize::Millimeter).width());
}

int16_t PaperLengthTenthMm(const QPrinter& printer)
{
    return TenthMm(printer.pageLayout().pageSize().size(QPageSize::Millimeter).height());
}

int16_t Orientation(const QPrinter& printer)
{
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool SetOrientation(QPrinter& printer, int16_t code)
{
    if (code != 1 && code != 2)
        return false;
    return printer.setPageOrientation(code == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::optional<int16_t> PaperBin(const QPrinter& printer)
{
    const int source = int(printer.paperSource());
    if (source >= 0 && source < LastCountedBin)
        return int16_t(source + 1);
    if (source == QPrinter::Cassette)
        return CassetteBin;
    if (source == QPrinter::FormSource)
        return FormSourceBin;
    return std::nullopt;
}

bool SetPaperBin(QPrinter& printer, int16_t code)
{
    if (code >= 1 && code <= LastCountedBin)
        printer.setPaperSource(QPrinter::PaperSource(code - 1));
    else if (code == CassetteBin)
        printer.setPaperSource(QPrinter::Cassette);
    else if (code == FormSourceBin)
        printer.setPaperSource(QPrinter::FormSource);
    else
        return false;
    return true;
}

int16_t PrintQuality(const QPrinter& printer)
{
    return int16_t(std::min(printer.resolution(), 32767));
}

bool SetPrintQuality(QPrinter& printer, int16_t dotsPerInch)
{
    // The Windows draft-to-high codes are negative; only a resolution says what to do.
    if (dotsPerInch <= 0)
        return false;
    printer.setResolution(dotsPerInch);
    return true;
}

int16_t ColorMode(const QPrinter& printer)
{
    return printer.colorMode() == QPrinter::Color ? 2 : 1;
}

bool SetColorMode(QPrinter& printer, int16_t code)
{
    if (code != 1 && code != 2)
        return false;
    printer.setColorMode(code == 2 ? QPrinter::Color : QPrinter::GrayScale);
    return true;
}

int16_t Duplex(const QPrinter& printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

bool SetDuplex(QPrinter& printer, int16_t code)
{
    switch (code) {
    case 1:
        printer.setDuplex(QPrinter::DuplexNone);
        return true;
    case 2:
        printer.setDuplex(QPrinter::DuplexLongSide);
        return true;
    case 3:
        printer.setDuplex(QPrinter::DuplexShortSide);
        return true;
    default:
        return false;
    }
}

} // namespace PrinterSettingCodes

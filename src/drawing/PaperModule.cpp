/*
 * Looks up paper sizes in one fixed table and keeps the pair of factors that convert between
 * tenths of a millimetre and device units. SetDeviceFactors must run before a conversion, and
 * again after ScreenPixelsPerMm changes, because the factors are computed from it only there.
 */
#include "drawing/PaperModule.h"

namespace {

struct PaperSize {
    const char16_t* name;
    int16_t shortSide;
    int16_t longSide;
};

// The row number is the paper index, so sizes and names share one order.
constexpr PaperSize PaperSizes[PaperModule::PaperSizeCount] = {
    {u"ユーザー設定", 0, 0},
    {u"A0(841mm×1189mm)", 841, 1189},
    {u"A1(594mm×841mm)", 594, 841},
    {u"A2(420mm×594mm)", 420, 594},
    {u"A3(297mm×420mm)", 297, 420},
    {u"A4(210mm×297mm)", 210, 297},
    {u"JIS B1(728mm×1030mm)", 728, 1030},
    {u"JIS B2(515mm×728mm)", 515, 728},
    {u"JIS B3(364mm×515mm)", 364, 515},
    {u"JIS B4(257mm×364mm)", 257, 364},
    {u"ISO B1(707mm×1000mm)", 707, 1000},
    {u"ISO B2(500mm×707mm)", 500, 707},
    {u"ISO B3(353mm×500mm)", 353, 500},
    {u"ISO B4(250mm×353mm)", 250, 353},
};

double DivideByDeviceFactor(double v, double factor)
{
    return factor == 0.0 ? 0.0 : v / factor;
}

} // namespace

namespace PaperModule {

void PaperSizeOf(int16_t index, int16_t orientation, double& width, double& height)
{
    // Row 0 exists only for its name; its zeros must not overwrite the caller's own size.
    if (index < 1 || index >= PaperSizeCount)
        return;
    const PaperSize& size = PaperSizes[index];
    const bool portrait = orientation == 1;
    width = portrait ? size.shortSide : size.longSide;
    height = portrait ? size.longSide : size.shortSide;
}

QStringList GetPaperNames()
{
    QStringList names;
    names.reserve(PaperSizeCount);
    for (const PaperSize& size : PaperSizes)
        names.append(QString::fromUtf16(size.name));
    return names;
}

void SetDeviceFactors(int16_t viewKind)
{
    if (viewKind >= 0 && viewKind <= 2) {
        // At 4 pixels per millimetre the factors are 0.4 and -0.4, so 100 tenths become 40 pixels
        // across and -40 down.
        DeviceFactorX = ScreenPixelsPerMm / 10.0;
        DeviceFactorY = -ScreenPixelsPerMm / 10.0;
    } else {
        DeviceFactorX = 1.0;
        DeviceFactorY = 1.0;
    }
}

double FromDeviceX(double v)
{
    return DivideByDeviceFactor(v, DeviceFactorX);
}

double FromDeviceY(double v)
{
    return DivideByDeviceFactor(v, DeviceFactorY);
}

} // namespace PaperModule

/*
 * Turns a version record into one code and a readable name. The code is worked out once, at
 * construction, from the basic record alone; the extended record only refines the name with
 * edition, server or release details. The shared checker fills both records from what Qt reports,
 * while a caller with its own records can construct a checker directly.
 */
#include "common/QvWindowsVersionChecker.h"

#include <QOperatingSystemVersion>

#include <algorithm>
#include <iterator>

namespace {

// The bit of SuiteMask by which ToString tells the Home Edition of XP.
constexpr int16_t SuitePersonal = 0x200;

} // namespace

QvWindowsVersionChecker::QvWindowsVersionChecker(const OsVersionRecord& basic, const OsVersionRecord& extended)
    : basic_(basic), extended_(extended), code_(WindowsVersionCode(basic))
{
}

const QvWindowsVersionChecker& QvWindowsVersionChecker::Shared()
{
    // Built on the first call and kept until the program ends, so later calls do not query the
    // system again.
    static const QvWindowsVersionChecker checker(RunningSystem(), RunningSystem());
    return checker;
}

OsVersionRecord QvWindowsVersionChecker::RunningSystem()
{
    // The record starts with all fields zero or empty. Service pack, suite mask and product type
    // are not filled here, and off Windows the platform id stays 0.
    OsVersionRecord record;
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::Windows) {
        record.PlatformId = 2;
        record.MajorVersion = os.majorVersion();
        // Qt reports -1 for a version part it does not know; that becomes 0 so the code lookup
        // sees an ordinary number.
        record.MinorVersion = std::max(os.minorVersion(), 0);
        record.BuildNumber = std::max(os.microVersion(), 0);
    }
    return record;
}

int32_t QvWindowsVersionChecker::WindowsVersionCode(const OsVersionRecord& basic)
{
    // In the 9x family the minor number alone decides; the major number is not looked at.
    if (basic.PlatformId == 1) {
        switch (basic.MinorVersion) {
        case 0:
            return Windows95;
        case 10:
            return Windows98;
        case 90:
            return WindowsMe;
        default:
            return Unknown;
        }
    }
    if (basic.PlatformId != 2)
        return Unknown;
    // Only major version 5 is split by its minor number: 5.1 gives WindowsXP and 5.2
    // Windows2003Server, while 3, 4 and 6 give one code each whatever the minor number.
    switch (basic.MajorVersion) {
    case 3:
        return WindowsNT3;
    case 4:
        return WindowsNT4;
    case 5:
        switch (basic.MinorVersion) {
        case 0:
            return Windows2000;
        case 1:
            return WindowsXP;
        case 2:
            return Windows2003Server;
        default:
            return Unknown;
        }
    case 6:
        return WindowsVista;
    default:
        return Unknown;
    }
}

bool QvWindowsVersionChecker::IsWindows98SecondEdition() const
{
    // Trimming lets a service pack text padded with blanks match as well.
    return code_ == Windows98 && extended_.ServicePack.trimmed() == QLatin1String("A");
}

QString QvWindowsVersionChecker::WindowsVersionToString(int32_t code)
{
    // Indexed by the Code values, so the order here must follow that enum: code 7 is WindowsXP and
    // picks "Windows XP". A new code needs its name at the same position.
    static const char* const names[] = {"Unknown",    "Windows 95", "Windows 98",          "Windows Me",
                                        "Windows NT3", "Windows NT4", "Windows 2000", "Windows XP",
                                        "Windows 2003 Server", "Windows Vista"};
    if (code < 0 || code >= int32_t(std::size(names)))
        return {};
    return QString::fromLatin1(names[code]);
}

QString QvWindowsVersionChecker::ToString() const
{
    QString text = WindowsVersionToString(code_);
    switch (code_) {
    case Windows98:
        if (IsWindows98SecondEdition())
            text += QStringLiteral(" Second Edition");
        break;
    case WindowsNT3:
        // The release comes from the extended record: minor 51 gives "Windows NT3.51", and a minor
        // number not listed leaves the plain name.
        if (extended_.MinorVersion == 1)
            text += QStringLiteral(".1");
        else if (extended_.MinorVersion == 5)
            text += QStringLiteral(".5");
        else if (extended_.MinorVersion == 51)
            text += QStringLiteral(".51");
        break;
    case Windows2000:
        text += IsServer() ? QStringLiteral(" Server") : QStringLiteral(" Workstation");
        break;
    case WindowsXP:
        // The suite bit is tested before the product type, so a record with both the bit and type
        // 1 is named Home Edition, not Professional. Type 3 replaces the whole text instead of
        // adding to it.
        if (extended_.SuiteMask & SuitePersonal)
            text += QStringLiteral(" Home Edition");
        else if (extended_.ProductType == 1)
            text += QStringLiteral(" Professional");
        else if (extended_.ProductType == 3)
            text = QStringLiteral("Windows 2002 .NET Server");
        break;
    default:
        break;
    }
    return text;
}

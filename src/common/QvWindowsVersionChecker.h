#pragma once

#include <QString>

#include <cstdint>

// What the operating system says of its version, in the fields the version
// questions use. On a system that is not Windows the platform id is 0, which
// answers every question with "Unknown" or nothing.
struct OsVersionRecord {
    int32_t MajorVersion = 0;
    int32_t MinorVersion = 0;
    int32_t BuildNumber = 0;
    int32_t PlatformId = 0; // 1 the Windows 9x family, 2 the NT family
    QString ServicePack;
    // The extended part; all zero when the system gives none.
    int16_t ServicePackMajor = 0;
    int16_t ServicePackMinor = 0;
    int16_t SuiteMask = 0;
    uint8_t ProductType = 0; // 1 workstation, 3 server
};

// Answers questions about the running system's version, read once.
class QvWindowsVersionChecker {
public:
    // Version codes; the sheet window repaints in full after a zoom on Vista.
    enum Code : int32_t {
        Unknown = 0,
        Windows95,
        Windows98,
        WindowsMe,
        WindowsNT3,
        WindowsNT4,
        Windows2000,
        WindowsXP,
        Windows2003Server,
        WindowsVista,
    };

    // basic: the plain version query; extended: the extended one (zero when it failed).
    QvWindowsVersionChecker(const OsVersionRecord& basic, const OsVersionRecord& extended);

    // The running system's, made on first use from what Qt reports.
    static const QvWindowsVersionChecker& Shared();
    static OsVersionRecord RunningSystem();

    int32_t WindowsPlatformType() const { return basic_.PlatformId == 1 ? 0 : 1; }
    bool IsWindows98SecondEdition() const;
    bool IsWorkstation() const { return extended_.ProductType == 1; }
    bool IsServer() const { return extended_.ProductType == 3; }
    QString ToString() const;
    static QString WindowsVersionToString(int32_t code);
    // No product query exists off Windows: always 0.
    int32_t WindowsProduct() const { return 0; }
    int32_t WindowsVersion() const { return code_; }
    QString BuildNumber() const { return QString::number(LoWord(basic_.BuildNumber)); }
    static int16_t LoWord(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
    const QString& VersionInfo() const { return extended_.ServicePack; }

    // The code of a basic record.
    static int32_t WindowsVersionCode(const OsVersionRecord& basic);

private:
    OsVersionRecord basic_;
    OsVersionRecord extended_;
    int32_t code_;
};

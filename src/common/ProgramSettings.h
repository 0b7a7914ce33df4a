#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// The end states the settings file tells the next start.
inline constexpr QStringView EndStateRunning = u"異常終了";
inline constexpr QStringView EndStateNormal = u"正常終了";

// The values of the program that outlive a run: folders last used, the main
// window's placement, the auto-save switch and interval, display switches.
// Kept in the program settings file; every subsystem reads and changes the
// one program-wide record `ProgramSettings` directly.
struct ProgramSettingsRecord {
    // One entry per entry window kind: how the Enter key moves in its grid.
    static constexpr int EnterDirectionCount = 12;
    // "Never stored" for the window state, and the placement's unset value.
    static constexpr int16_t NotStored = -32768;

    std::array<int16_t, EnterDirectionCount> EnterDirection{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The date format (a DateFormatKind 1 to 4) of the site opened last; the
    // date formatters use it when a caller gives none.
    int16_t DateFormat = 1;
    // The folder whose sub-folders are the sites. The program folder's
    // "現場一覧" once the program folders are made.
    QString SiteListFolder;
    // Last folders of the text-file windows and of the legacy-file conversion.
    QString TextFileFolder;
    QString ConversionFolder;
    // Coordinate types last chosen for a new instrument and a new weather item.
    int16_t NewInstCoordType = 0;
    int16_t NewWeatherCoordType = 1;
    // 0 normal, 2 maximised; NotStored before the main window first closed.
    int16_t MainWindowState = NotStored;
    // The main window's normal placement, in twips.
    int32_t MainLeft = NotStored;
    int32_t MainTop = NotStored;
    int32_t MainWidth = NotStored;
    int32_t MainHeight = NotStored;
    // Auto-save: 1 on, 0 off; minutes between saves, 1 to 99.
    int16_t AutoSaveOn = 1;
    int16_t AutoSaveInterval = 10;
    // The open site's work folder, without a trailing "/".
    QString WorkFolder;
    // EndStateRunning while the program runs, EndStateNormal after a normal end.
    QString EndState = EndStateRunning.toString();
    // Line joining (0 or 1) of figures whose file stores none.
    int16_t DefaultLineKessokuType = 0;
    // 1: inclinometer figures draw on to 0.5 m below the deepest point.
    int16_t InclinoDrawBelowDeepest = 0;
    // -1 while a sheet window is frozen, 0 otherwise.
    int16_t SheetScreenFixed = 0;
    // Loading on demand; takes effect when the next site opens.
    bool LoadOnDemand = true;
    // The drawing cache: -1 on, 0 off.
    int16_t DrawingCache = 0;
    // The web pages of the help menu: the maker's support page, and the name
    // and page of the outside civil-engineering information service. Not kept
    // in the settings file, whose layout older releases read as it is.
    QString SupportPageAddress = QStringLiteral("https://support.example.jp/tervix/");
    QString InfoServiceName = QStringLiteral("地盤防災ナビ");
    QString InfoServiceAddress = QStringLiteral("https://navi.example.jp/");

    bool operator==(const ProgramSettingsRecord&) const = default;
};

inline ProgramSettingsRecord ProgramSettings;

// Values of the run that the settings file does not keep.
// Whether the data-sheet XML exports check for characters that need care.
inline int16_t XmlCautionCheck = 1;

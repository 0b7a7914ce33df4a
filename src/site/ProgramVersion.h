#pragma once

#include <QString>

#include <cstdint>

// The program's own version, as the user sees it (the site selection window,
// the about box). Its data files carry the format version instead.
namespace MainModule {

inline constexpr int32_t ProgramMajorVersion = 7;
inline constexpr int32_t ProgramMinorVersion = 3;
// The comments of the version information (a trial or special build); blank
// in an ordinary build.
inline constexpr char ProgramVersionComments[] = "";

// "Version " + major + "." + the minor in two digits: "Version 7.03".
QString GetVersionText(int32_t major = ProgramMajorVersion, int32_t minor = ProgramMinorVersion);

} // namespace MainModule

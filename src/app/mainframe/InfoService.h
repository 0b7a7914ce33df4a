#pragma once

// The outside civil-engineering information service that the help menu offers:
// its name as the menu shows it and the page it opens. The address stays a
// reserved example name until the service the program ships with is settled.
namespace InfoService {

inline constexpr const char* DisplayName = "地盤防災ナビ";
inline constexpr const char* Address = "https://navi.example.jp/";

} // namespace InfoService

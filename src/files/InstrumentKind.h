#pragma once

#include "common/TypeModule.h" // InputInterval

#include <QString>

#include <array>
#include <cstdint>

// The kinds of site items. The codes are stored in site files, reference lists
// and bulk files, so they never change.
enum InstrumentKind : int16_t {
    KindWater = 0,
    KindInclino = 1,
    KindDist = 2,
    KindStratum = 3,
    KindTilt = 4,
    KindExpand = 5,
    KindOther = 6,
    KindRain = 7,
    KindSnow = 8,
    KindMeltSnow = 9,
    KindTemperat = 10,
    KindGraph = 11,
    KindGps = 12,
    KindPlane = 13,
    KindCross = 14,
    KindClinoPole = 15,
    KindAnchorLdm = 16,
    KindFlowMeter = 17,
};

inline constexpr int InstrumentKindCount = 18;

inline constexpr bool IsValidKind(int kind) { return kind >= 0 && kind < InstrumentKindCount; }
inline constexpr bool IsWeatherKind(int kind) { return kind >= KindRain && kind <= KindTemperat; }
// The instruments proper: every kind but weather, graph sheets, plan views and cross sections.
inline constexpr bool IsInstrumentKind(int kind)
{
    return IsValidKind(kind) && !IsWeatherKind(kind) && kind != KindGraph && kind != KindPlane && kind != KindCross;
}
// The borehole instruments, which may observe their hole water level as a
// paired water-level gauge of the same name.
inline constexpr bool IsBoreholeKind(int kind) { return kind == KindInclino || kind == KindDist || kind == KindStratum; }

// What each kind is called, where its data lives and how its files are marked.
struct InstrumentKindInfo {
    const char* name;      // Japanese name shown to the user (UTF-8)
    const char* extension; // data-file extension with its dot
    const char* treeKey;   // key of the kind's folder in the site tree
    const char* fileWord;  // kind field of the data-file signature
};

inline constexpr std::array<InstrumentKindInfo, InstrumentKindCount> InstrumentKinds = {{
    {"孔内水位", ".wat", "WATER", "Water_______"},
    {"孔内傾斜計", ".icl", "INCLINO", "Inclino_____"},
    {"パイプ式歪計", ".dst", "DIST", "Dist________"},
    {"多層移動量計", ".sta", "STRATUM", "Stratum_____"},
    {"地盤傾斜計", ".tlt", "TILT", "TIlt________"},
    {"地盤伸縮計", ".exp", "EXPAND", "Expand______"},
    {"その他時系列", ".oth", "OTHER", "Other_______"},
    {"降水量", ".rin", "RAIN", "Rain________"},
    {"積雪量", ".snw", "SNOW", "Snow________"},
    {"融雪量", ".mts", "MELTSNOW", "MeltSnow____"},
    {"気温", ".tpr", "TEMPERAT", "Temperat____"},
    {"グラフ", ".grf", "DRAW", "Draw________"},
    {"ＧＰＳ", ".gps", "GPS", "Gps_________"},
    {"平面図", ".pln", "PLANE", "Plane_______"},
    {"断面図", ".crs", "CROSS", "Cross_______"},
    {"クリノポール", ".cln", "CLINOPOLE", "ClinoPole___"},
    {"アンカー荷重計", ".anw", "ANCHORLDM", "AnchorLdm___"},
    {"流量計", ".flw", "FLOWMETER", "FlowMeter___"},
}};

// The 45-character signature that opens the data files of a kind.
inline QString KindDataSignature(int kind)
{
    return QStringLiteral("Korva_Development_Corp.__Tervix__") +
           (IsValidKind(kind) ? QString::fromLatin1(InstrumentKinds[kind].fileWord) : QString());
}

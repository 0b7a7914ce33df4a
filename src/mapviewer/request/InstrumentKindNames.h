#pragma once

#include <string>

// The Japanese names of the five instrument kinds that the viewer tells apart,
// as the bytes of the Japanese code page. The request names each part by its
// kind and builds its id as kind name + instrument name, and the viewer finds
// an instrument's part by these bytes inside the id, so they are kept narrow:
// the same text as a QString, or in another encoding, matches nothing.
inline const std::string InclinoKindName = "\x8d\x45\x93\xe0\x8c\x58\x8e\xce\x8c\x76"; // 孔内傾斜計
inline const std::string DistKindName = "\x83\x70\x83\x43\x83\x76\x8e\xae\x98\x63\x8c\x76"; // パイプ式歪計
inline const std::string TiltKindName = "\x92\x6e\x94\xd5\x8c\x58\x8e\xce\x8c\x76"; // 地盤傾斜計
// Full-width letters: the half-width "GPS" of the command panel is no kind name.
inline const std::string GpsKindName = "\x82\x66\x82\x6f\x82\x72"; // ＧＰＳ
inline const std::string ExpandKindName = "\x92\x6e\x94\xd5\x90\x4c\x8f\x6b\x8c\x76"; // 地盤伸縮計

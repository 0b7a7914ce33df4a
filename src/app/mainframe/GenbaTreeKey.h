#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The site tree's fixed layout: the key of the root and of each kind's folder,
// the order of the folders under the root, their captions and pictures.
namespace GenbaTreeKey {

inline const QString RootKey = QStringLiteral("GENBA");

// The kinds in the display order of their folders under the root.
inline constexpr int FolderCount = 18;
extern const std::array<int16_t, FolderCount> FolderOrder;

// Kinds in FolderOrder[0, InstrumentFolderEnd) are instruments, then weather up
// to WeatherFolderEnd, then the drawings; the rebuild numbers nodes by group.
inline constexpr int InstrumentFolderEnd = 11;
inline constexpr int WeatherFolderEnd = 15;

// The folder key of a kind; empty for a code outside the kinds.
QString Key(int kind);
// The kind whose folder has the key (compared exactly); nothing for the root
// key, a leaf's empty key or any other text.
std::optional<int> KindOfFolderKey(const QString& key);
// 1-based place of the kind's folder under the root; 0 for a code outside the kinds.
int Position(int kind);

// "孔内水位     (3孔)": the kind name padded with half-width spaces so that the
// "(" lines up in the tree's fixed-pitch font, then the count and unit.
// Empty for a code outside the kinds.
QString FolderCaption(int kind, int32_t count);

// 1-based indexes into MainImage; 0 for a code outside the kinds.
inline constexpr int RootPicture = 1;
int FolderPicture(int kind);
int LeafPicture(int kind);

} // namespace GenbaTreeKey

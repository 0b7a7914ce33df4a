#pragma once

#include <QString>
#include <Qt>

#include <array>
#include <vector>

// The ways a toolbar's buttons show their texts: the name the settings file
// keeps and the caption the customise dialog offers.
struct ToolbarLabelStyle {
    Qt::ToolButtonStyle style;
    const char* storedName;
    const char* caption;
};

inline constexpr std::array<ToolbarLabelStyle, 4> ToolbarLabelStyles{{
    {Qt::ToolButtonTextOnly, "TextOnly", "テキストのみ"},
    {Qt::ToolButtonIconOnly, "IconOnly", "アイコンのみ"},
    {Qt::ToolButtonTextUnderIcon, "TextUnderIcon", "アイコンの下にテキスト"},
    {Qt::ToolButtonTextBesideIcon, "TextBesideIcon", "アイコンの横にテキスト"},
}};

// One toolbar as the user arranged it: its name, whether it shows, how its
// buttons show their texts and which commands it holds, in order.
struct ToolbarSetup {
    // A button slot that holds no command but a separator.
    static constexpr int Separator = 0;

    QString name;
    bool userMade = false;
    bool shown = true;
    Qt::ToolButtonStyle labels = Qt::ToolButtonTextOnly;
    std::vector<int> buttons;

    bool operator==(const ToolbarSetup&) const = default;
};

// The frame's toolbars in the order they are docked at the top: the two of the
// frame ("標準" and "表示") first, then those the user made.
struct ToolbarLayout {
    static constexpr auto StandardName = "標準";
    static constexpr auto DisplayName = "表示";
    // Bounds of an arrangement: what a toolbar row can usefully hold.
    static constexpr int MaxBars = 32;
    static constexpr int MaxButtons = 64;
    static constexpr int MaxNameLength = 64;

    std::vector<ToolbarSetup> bars;

    // The frame's own two toolbars as they come without any settings.
    static ToolbarLayout Defaults();
    // The frame's toolbar of that name as it comes, or nothing for any other.
    static const ToolbarSetup* DefaultOf(const QString& name);

    ToolbarSetup* Find(const QString& name);
    const ToolbarSetup* Find(const QString& name) const;

    // Why `name` cannot name a new toolbar (or rename one) here, empty when it can.
    QString NameProblem(const QString& name, const ToolbarSetup* renamed = nullptr) const;

    bool operator==(const ToolbarLayout&) const = default;
};

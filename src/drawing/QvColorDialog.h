#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// The program's colour chooser: a modal colour dialog started from a given
// colour, offering 16 custom colours of its own. The custom colours live in a
// small settings file, read when the chooser is made and written after each
// confirmed choice, so they are offered again in later uses and later runs.
class QvColorDialog {
public:
    // Flags of Show.
    static constexpr int32_t CC_RGBINIT = 1;  // start from Color (else black)
    static constexpr int32_t CC_FULLOPEN = 2; // custom colours shown (always so here)
    static constexpr int CustomColorCount = 16;

    QvColorDialog();

    // Runs the chooser modally over the owner. True when the user chose a
    // colour: Color is then the choice and the custom colours are kept as the
    // user left them. False keeps both.
    bool Show(QWidget* owner, int32_t flags);

    // RGB value, red in the low byte.
    int32_t Color() const { return color_; }
    void SetColor(int32_t rgb) { color_ = rgb; }

    // One custom colour as RGB; 0 for an index outside 0 to 15, -1 for a stored
    // value that is no RGB colour.
    int32_t CustomColor(int index) const;
    // Ignored for an index outside 0 to 15.
    void SetCustomColor(int index, int32_t rgb);

    // The folder of the settings file; empty means the program's data folder.
    // Tests point it at a temporary folder.
    static void SetSettingsFolder(const QString& folder);
    static QString SettingsFilePath();

private:
    void LoadCustomColors();
    bool SaveCustomColors() const;

    int32_t color_ = 0;
    std::array<int32_t, CustomColorCount> custom_{};
};

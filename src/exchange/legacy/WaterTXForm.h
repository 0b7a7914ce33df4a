#pragma once

#include "exchange/legacy/LegacyConverterFrame.h"

class QLabel;

// "MS-DOS版 Tervix のデータファイル読込" of the time-series kinds (water
// level, tiltmeter, extensometer, other series and the weather series): one
// file of the older edition, which holds the body lines of the kind's text
// file, read into the instrument before reading `Row`.
class WaterTXForm : public LegacyConverterFrame {
    Q_OBJECT
public:
    explicit WaterTXForm(QWidget* parent = nullptr);

    int32_t Row = 0;

    // Whether the dialog serves the kind (0 and 4 to 10).
    static bool Serves(int16_t kind);

    // The conversion steps of the kinds: the temporary text file of the kind
    // at `target` from the older edition's file `source`.
    static bool WaterHenkan(const QString& source, const QString& target, QString& error);
    static bool TiltHenkan(const QString& source, const QString& target, QString& error);
    static bool ExpandHenkan(const QString& source, const QString& target, QString& error);
    static bool OtherHenkan(const QString& source, const QString& target, QString& error);
    static bool RainHenkan(const QString& source, const QString& target, QString& error);
    static bool SnowHenkan(const QString& source, const QString& target, QString& error);
    static bool MeltHenkan(const QString& source, const QString& target, QString& error);
    static bool TemperatHenkan(const QString& source, const QString& target, QString& error);

    QLabel* FileNameLabel() const { return fileName_; }

protected:
    void Load() override;
    void Convert() override;

private:
    QLabel* fileName_ = nullptr;
};

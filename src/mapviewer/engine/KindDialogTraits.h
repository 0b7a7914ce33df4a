#pragma once

#include "mapviewer/engine/CCase.h"

#include <QString>

// What the kind dialogs and the direction dialog say of each instrument kind.
struct KindDialogTraits {
    // The kind's name as the user reads it, in UTF-8.
    const char* name;
    // The unit of its scale amount, as the kind's legend names it, in UTF-8.
    // GPS stations move in metres but their scale amount is in millimetres.
    const char* unit;
    // Inclinometers and pipe strain gauges are read at a chosen depth.
    bool hasDepth;

    QString Name() const { return QString::fromUtf8(name); }
    QString Unit() const { return QString::fromUtf8(unit); }
};

inline const KindDialogTraits& TraitsOf(EngineKind kind)
{
    static constexpr KindDialogTraits traits[EngineKindCount] = {
        {"孔内傾斜計", "mm", true},
        {"パイプ式歪計", "μstrain", true},
        {"地盤傾斜計", "秒", false},
        {"ＧＰＳ", "mm", false},
        {"地盤伸縮計", "mm", false},
    };
    return traits[size_t(kind)];
}

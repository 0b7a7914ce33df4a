#pragma once

#include "document/CFigure.h"

// The empty figure that holds a place in a list, recognised again by its type
// code -100 and its Tag. It has no box, draws nothing, stores nothing (its
// record is empty) and cannot be copied.
class CNullFigure final : public CFigure {
public:
    static constexpr int16_t TypeCode = -100;

    QString Tag;
    // The figure whose place it holds while that figure is lent out of the
    // list; none for a bare placeholder. Not owned.
    const CFigure* Holds = nullptr;

    double Bottom() const override { return 0.0; }
    void SetBottom(double) override {}
    double Left() const override { return 0.0; }
    void SetLeft(double) override {}
    double Width() const override { return 0.0; }
    void SetWidth(double) override {}
    double Height() const override { return 0.0; }
    void SetHeight(double) override {}
    int16_t Color() const override { return 0; }
    void SetColor(int16_t) override {}
    int16_t Thick() const override { return 0; }
    void SetThick(int16_t) override {}
    int32_t Style() const override { return 0; }
    void SetStyle(int32_t) override {}
    double Top() const override { return 0.0; }
    double Right() const override { return 0.0; }

    int16_t FigType() const override { return TypeCode; }

    void FileLoad(BinaryReader&, int16_t, int16_t, const QString&) override {}
    void FileSave(BinaryWriter&, int16_t, const QString&) const override {}
    std::unique_ptr<CFigure> Copy() const override { return nullptr; }
    void Draw(CViewInfo&, CGraphInfo&, double) override {}
    void Move(double, double) override {}
    bool ShowProperty() override { return false; }
};

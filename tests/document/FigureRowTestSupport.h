#pragma once

// The figure kinds that the figure-row dialogs offer here: the real blank row
// and title row, and small chart figures for a few kinds that can share a
// frame, each with a default height of its own and a settings dialog that
// answers for the user. Every other kind has no class entered.

#include "DocumentTestSupport.h"
#include "TestFigures.h"
#include "WindowDriving.h"

#include "document/DrawingCheckDataCopier_.h"
#include "document/FigureFactory.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigTitle.h"
#include "drawing/DrawDefine.h"
#include "platform/MessageBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <vector>

// What a figure's settings dialog saw when it was opened.
struct SettingsOpened {
    int16_t figType;
    int16_t colIndex;
    int16_t rowIndex;
    double height;
    bool sharedByT;
};

class RowTestFigure : public TestFigure {
public:
    RowTestFigure(int16_t type, int16_t id, std::vector<SettingsOpened>* opened, const bool* answer)
        : TestFigure(type, id), opened_(opened), answer_(answer)
    {
    }

    bool SharedByT = false;

    void SetIsSharedByT(bool value) override { SharedByT = value; }
    bool ShowProperty() override
    {
        if (opened_)
            opened_->push_back({FigType(), DrawingCheckDataCopier_::TargetColIndex,
                                DrawingCheckDataCopier_::TargetRowIndex, Height(), SharedByT});
        return answer_ && *answer_;
    }
    std::unique_ptr<CFigure> Copy() const override
    {
        auto copy = std::make_unique<RowTestFigure>(FigType(), Id(), opened_, answer_);
        copy->CopyBaseRecordFrom(*this);
        for (int16_t side = 0; side < 4; ++side)
            copy->SetWriteWaku(side, WriteWaku(side));
        copy->SharedByT = SharedByT;
        if (FigShare())
            copy->SetFigShare(FigShare()->Copy());
        return copy;
    }

private:
    std::vector<SettingsOpened>* opened_;
    const bool* answer_;
};

class FigureRowTest : public ::testing::Test {
protected:
    // The chart kinds entered here and their default heights: water level,
    // displacement by depth, extensometer, rain, regression.
    static constexpr struct {
        int16_t type;
        double height;
    } Charts[] = {{0, 30.0}, {1, 120.0}, {10, 40.0}, {11, 45.0}, {22, 60.0}};

    void SetUp() override
    {
        for (const auto& chart : Charts) {
            FigureFactory::Register(chart.type, [this, chart] {
                auto figure = std::make_unique<RowTestFigure>(chart.type, 0, &opened, &settingsAnswer);
                figure->SetHeight(chart.height);
                return figure;
            });
        }
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            boxes.push_back(box);
            return answer;
        });
        DrawingCheckDataCopier_::TargetColIndex = 0;
        DrawingCheckDataCopier_::TargetRowIndex = 0;
    }

    void TearDown() override
    {
        for (const auto& chart : Charts)
            FigureFactory::Unregister(chart.type);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        FigureFactory::Unregister(CFigTitle::TypeCode);
        MessageBoxes::SetHandler(nullptr);
    }

    // A chart of the kind with its own id and height, optionally with a partner.
    std::unique_ptr<RowTestFigure> Chart(int16_t type, int16_t id, double height, int16_t partnerType = -1)
    {
        auto figure = std::make_unique<RowTestFigure>(type, id, &opened, &settingsAnswer);
        figure->SetHeight(height);
        if (partnerType >= 0)
            figure->SetFigShare(std::make_unique<RowTestFigure>(partnerType, int16_t(id + 100), &opened, &settingsAnswer));
        return figure;
    }

    // Chooses the entry of the drop-down list as a user does with the keyboard.
    static void Choose(QComboBox* combo, int entry) { ChooseEntry(combo, entry); }

    static void ChooseKind(QComboBox* combo, int16_t figType)
    {
        Choose(combo, DrawDefine::FigTypeToListIndex(figType));
    }

    static QStringList Entries(const QComboBox* combo)
    {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }

    std::vector<SettingsOpened> opened;
    bool settingsAnswer = false;
    QStringList messages;
    std::vector<MessageBoxes::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

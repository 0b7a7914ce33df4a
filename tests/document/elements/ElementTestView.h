#pragma once

#include "../DrawTestView.h"

#include "drawing/FontsModule.h"

// The screen view of DrawTestView with a font list: the stroke font first, then
// the Mincho face the elements default to and a Gothic face.
class ElementTestView : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        ASSERT_TRUE(FontsModule::OpenStrokeFont());
        const FontsModule::FontFamily families[] = {
            {QString::fromUtf16(u"ＭＳ Ｐ明朝"), 128, 4},
            {QStringLiteral("IPAGothic"), 128, 4},
        };
        FontsModule::BuildFontList(families);
    }

    void TearDown() override
    {
        FontsModule::CloseStrokeFont();
        FontsModule::BuildFontList({});
        DrawTestView::TearDown();
    }
};

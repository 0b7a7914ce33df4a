/*
 * Builds plain frames, passes them to MainModule::InitShpFrame and reads the colours back from
 * their palettes. The fills depend on how many shapes are passed, the border colour does not.
 */
#include "common/forms/ShpFrame.h"

#include <QFrame>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<QColor> Fills(size_t count)
{
    // Owns the frames while the raw pointers in shapes are in use; only colours leave the
    // function.
    std::vector<std::unique_ptr<QFrame>> owned;
    std::vector<QFrame*> shapes;
    for (size_t i = 0; i < count; ++i) {
        owned.push_back(std::make_unique<QFrame>());
        QPalette palette = owned.back()->palette();
        // A marker colour, so that a fill left untouched can be told from one that was set.
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        owned.back()->setPalette(palette);
        shapes.push_back(owned.back().get());
    }
    MainModule::InitShpFrame(shapes);
    std::vector<QColor> fills;
    for (QFrame* shape : shapes) {
        EXPECT_EQ(shape->palette().color(QPalette::WindowText), QColor(0xA5, 0xA5, 0xA5));
        fills.push_back(shape->palette().color(QPalette::Window));
    }
    return fills;
}

} // namespace

TEST(ShpFrame, FillsByTheNumberOfShapesAndAGreyBorderOnEvery)
{
    // &HBBGGRR values: &HB0D0FF is red FF, green D0, blue B0.
    const std::vector<QColor> four = Fills(4);
    EXPECT_EQ(four[0], QColor(0xFF, 0xD0, 0xB0));
    EXPECT_EQ(four[3], QColor(0xFF, 0xDF, 0xFF));
    const std::vector<QColor> five = Fills(5);
    // The colour at index 3 depends on the count: the last fill of four shapes moves to index 4
    // when there are five.
    EXPECT_EQ(five[3], QColor(0xD0, 0xFF, 0xFF));
    EXPECT_EQ(five[4], QColor(0xFF, 0xDF, 0xFF));
    for (const QColor& fill : Fills(3))
        EXPECT_EQ(fill, QColor(1, 2, 3)); // its own fills
}

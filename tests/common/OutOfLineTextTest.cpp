/*
 * Takes one text through its empty, assigned, copied, moved and cleared states and compares it
 * after each step.
 */
#include "common/OutOfLineText.h"

#include <gtest/gtest.h>

#include <utility>

// One pointer wide; reads, compares, copies and assigns as the text it holds;
// an empty text holds nothing.
TEST(OutOfLineText, HoldsATextAsAQStringDoesInOnePointer)
{
    static_assert(sizeof(OutOfLineText) == sizeof(void*));
    OutOfLineText text;
    EXPECT_TRUE(text.isEmpty());
    // isNull is stricter than isEmpty: an empty text converts to a null QString.
    EXPECT_TRUE(QString(text).isNull());

    text = QStringLiteral("地すべり");
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(text, QStringLiteral("地すべり"));
    EXPECT_EQ(QString(text), QStringLiteral("地すべり"));

    OutOfLineText copy = text;
    text = QStringLiteral("観測");
    EXPECT_EQ(copy, QStringLiteral("地すべり")) << "a copy keeps its own text";
    EXPECT_FALSE(copy == text);
    copy = text;
    EXPECT_EQ(copy, text);

    OutOfLineText moved = std::move(copy);
    EXPECT_EQ(moved, QStringLiteral("観測"));

    // This QString is empty but not null, so it shows that emptiness decides, not nullness.
    moved = QString(QLatin1String(""));
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(moved, OutOfLineText()) << "the empty text and no text are one";
    text.clear();
    EXPECT_EQ(text, QString());
}

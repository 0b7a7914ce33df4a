#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/FigureFactory.h"

TEST(FigureFactoryTest, TableHoldsTheFigureCodesOnly)
{
    for (int16_t code = 0; code <= 37; ++code)
        EXPECT_EQ(FigureFactory::IsFigureTypeCode(code), code != 7) << code;
    for (const int16_t code : {150, 151, 153, 154, 155})
        EXPECT_TRUE(FigureFactory::IsFigureTypeCode(code)) << code;
    for (const int16_t code : {-1, -100, 38, 149, 152, 156})
        EXPECT_FALSE(FigureFactory::IsFigureTypeCode(code)) << code;
}

TEST(FigureFactoryTest, RegisteredClassesAreCreatedAfreshEachTime)
{
    // One class serves the four clinopole variants, as its subsystem enters it.
    for (const int16_t code : {30, 31, 32, 34})
        ASSERT_TRUE(FigureFactory::Register(code, [] { return std::make_unique<TestFigure>(30); }));
    const auto a = DrawDefine::NewFigureOfType(31);
    const auto b = DrawDefine::NewFigureOfType(31);
    const auto c = DrawDefine::NewFigureOfType(34);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(typeid(*a), typeid(*c));
    EXPECT_TRUE(FigureFactory::IsRegistered(31));
    EXPECT_FALSE(FigureFactory::IsRegistered(33)) << "a code of the table without a class";
    for (const int16_t code : {30, 31, 32, 34})
        FigureFactory::Unregister(code);
    EXPECT_FALSE(FigureFactory::IsRegistered(31));
    EXPECT_EQ(DrawDefine::NewFigureOfType(31), nullptr) << "no class entered, nothing created";
}

TEST(FigureFactoryTest, CodesOutsideTheTableCreateNothing)
{
    for (const int16_t code : {7, 152, 38, 149, 156, -1})
        EXPECT_FALSE(FigureFactory::Register(code, [] { return std::make_unique<TestFigure>(); })) << code;
    EXPECT_FALSE(FigureFactory::Register(17, nullptr));
    EXPECT_FALSE(FigureFactory::IsRegistered(17));
    for (const int16_t code : {7, 152, 38, 149, 156, -1, 17})
        EXPECT_EQ(DrawDefine::NewFigureOfType(code), nullptr) << code;
}

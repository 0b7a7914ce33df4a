// Uses the control only as a host does: through the shared library's one header.
#include "cadcontrol/Brindle2.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Brindle;

// The four names are two program names and one class id, the latter with braces and, in lower
// case, without them.
TEST(Brindle2Library, CreatesTheControlByEachOfItsNames)
{
    const char* names[] = {
        "BRINDLE.BrindleCtrl2.1",
        "Brindle6Lib.Brindle6",
        "{5E1A7C33-2B44-4D19-9C0E-7F3A21B6D410}",
        "5e1a7c33-2b44-4d19-9c0e-7f3a21b6d410",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QWidget parent;
        // Declared after the parent, so the control is destroyed first, while its window's parent
        // still exists.
        std::unique_ptr<_DBrindle2> control = CreateBrindleControl(QString::fromLatin1(name), &parent);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Window(), nullptr);
        EXPECT_EQ(control->Window()->parentWidget(), &parent);

        control->SetCoordSpacifyRealscale(1, 0.0, 0.0, 1000.0, 2000.0);
        control->SetPropScale(500);
        // A shape is built in this order: create it, add its points, then enter it. The query
        // after that finds exactly one shape.
        control->CreateLine();
        control->AddPoint(1000.0, 2000.0);
        control->AddPoint(1010.0, 2005.0);
        control->EntryShape();

        ShapeRecordData record;
        ASSERT_EQ(control->PreQueryShape(record, 1, QString()), 1);
        ASSERT_EQ(control->QueryShape(0, record), 1);
        ASSERT_EQ(record.pointCount, 2);
        // The point comes back in the real-scale coordinates it was added with, despite the scale
        // of 500.
        EXPECT_NEAR(record.x[1], 1010.0, 1e-9);
        EXPECT_NEAR(record.y[1], 2005.0, 1e-9);
        control->EndQueryShape(record);

        // The same drawing late-bound, by dispatch identifier.
        QVariantList args{QVariant::fromValue(ShapeRecordData{}), 0, QString()};
        bool ok = false;
        // An empty result would also convert to the number 0, so ok is checked separately to show
        // that the call was carried out.
        EXPECT_EQ(control->Invoke(DispPreQueryShape, args, &ok).toInt(), 1);
        EXPECT_TRUE(ok);
    }
}

// Covers near misses too: an id with one digit changed, one without its closing brace and a
// program name cut short.
TEST(Brindle2Library, AnyOtherNameCreatesNothing)
{
    for (const char* name : {"", "BRINDLE.BrindlePropPage.1", "{5E1A7C34-2B44-4D19-9C0E-7F3A21B6D410}",
                             "{5E1A7C33-2B44-4D19-9C0E-7F3A21B6D410", "Brindle6Lib.Brindle"})
        EXPECT_EQ(CreateBrindleControl(QString::fromLatin1(name)), nullptr) << name;
}

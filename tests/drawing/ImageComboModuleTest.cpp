#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "drawing/PaperModule.h"
#include "drawing/StyleImageLists.h"
#include "drawing/StylePicker.h"
#include "drawing/ZColor_.h"

#include "WindowDriving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QIcon>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Points the colours back at the default palette and its swatches after a test
// that changed them.
class ImageComboModuleTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZColor_::Instance().SetPalette(nullptr);
        StyleImageLists::RebuildColorList();
    }
};

namespace {

QColor IconCentre(const QComboBox& picker, int index)
{
    const QSize size = picker.iconSize();
    const QImage image = picker.itemIcon(index).pixmap(size).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

std::set<QByteArray> DistinctPictures(const StyleImageLists::ImageList& list)
{
    std::set<QByteArray> distinct;
    for (const QImage& image : list.Images) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), int(rgb.sizeInBytes())));
    }
    return distinct;
}

// The straightforward fill, one entry and one converted picture at a time, that
// the pickers' fill must match exactly.
void ReferenceFill(QComboBox& picker, const QStringList& names, const StyleImageLists::ImageList& images,
                   int16_t position)
{
    picker.clear();
    picker.setEditable(false);
    picker.setIconSize(images.ImageSize);
    for (int i = 0; i < names.size(); ++i)
        picker.addItem(QIcon(QPixmap::fromImage(images.Images[size_t(i)])), names.at(i));
    ImageComboModule::SetComboIndex(picker, position);
}

} // namespace

TEST_F(ImageComboModuleTest, PicturesAreDistinctAndLeaveTheDrawingStateAsItWas)
{
    PaperModule::ScreenPixelsPerMm = 3.5;
    PaperModule::SetDeviceFactors(0);
    const struct {
        const StyleImageLists::ImageList& list;
        std::size_t count;
    } cases[] = {
        {StyleImageLists::LineStyleList(), 15},
        {StyleImageLists::MarkStyleList(), 11},
        {StyleImageLists::FillStyleList(), 7},
        {StyleImageLists::ColorList(), 16},
    };
    EXPECT_EQ(PaperModule::ScreenPixelsPerMm, 3.5);
    EXPECT_EQ(PaperModule::DeviceFactorX, 0.35);
    EXPECT_EQ(PaperModule::DeviceFactorY, -0.35);
    PaperModule::ScreenPixelsPerMm = PaperModule::DeviceFactorX = PaperModule::DeviceFactorY = 0.0;

    // One picture per code, each showing something of its own (the first mark
    // and hatch "なし" are blank).
    QImage sheet(440, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int row = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(c.list.Images.size(), c.count);
        EXPECT_EQ(DistinctPictures(c.list).size(), c.count);
        int x = 4;
        for (const QImage& image : c.list.Images) {
            EXPECT_EQ(image.size(), c.list.ImageSize);
            if (x + image.width() > sheet.width()) {
                x = 4;
                row += 20;
            }
            painter.drawImage(x, 4 + row, image);
            x += image.width() + 4;
        }
        row += 30;
    }
    painter.end();
    sheet.save(QDir::currentPath() + QStringLiteral("/StylePictures.png"));
}

TEST_F(ImageComboModuleTest, FillStyleComboFillsEachKindInCodeOrder)
{
    QStringList colourNames;
    for (const QString& name : DrawDefine::GetColorNames())
        colourNames << name;
    const struct {
        int16_t kind;
        QStringList names;
        int16_t position;
    } cases[] = {
        {ImageComboModule::ColorCombo, colourNames, 12},
        {ImageComboModule::LineStyleCombo, DrawDefine::GetLineStyleNames(), 14},
        {ImageComboModule::MarkCombo, DrawDefine::GetMarkNames(), 5},
        {ImageComboModule::HatchCombo, DrawDefine::GetHatchNames(), 6},
        {ImageComboModule::ThicknessCombo, {QStringLiteral("実線(細)"), QStringLiteral("実線(中)"), QStringLiteral("実線(太)")}, 2},
    };
    for (const auto& c : cases) {
        QComboBox picker;
        // Filling twice leaves one set of entries.
        ImageComboModule::FillStyleCombo(c.kind, picker, 0);
        ImageComboModule::FillStyleCombo(c.kind, picker, c.position);
        ASSERT_EQ(picker.count(), c.names.size()) << c.kind;
        for (int i = 0; i < picker.count(); ++i) {
            EXPECT_EQ(picker.itemText(i), c.names.at(i)) << c.kind << " " << i;
            EXPECT_FALSE(picker.itemIcon(i).isNull()) << c.kind << " " << i;
        }
        EXPECT_EQ(ImageComboModule::GetComboIndex(picker), c.position) << c.kind;
        EXPECT_EQ(picker.currentText(), c.names.at(c.position)) << c.kind;
    }

    // The thickness picker shows the first three line-style pictures; position 2
    // is the line-style code of a thick solid line.
    QComboBox thickness;
    ImageComboModule::FillStyleCombo(ImageComboModule::ThicknessCombo, thickness, 2);
    EXPECT_EQ(thickness.currentText(), QStringLiteral("実線(太)"));
    EXPECT_EQ(thickness.itemIcon(2).pixmap(thickness.iconSize()).toImage().convertToFormat(QImage::Format_RGB32),
              StyleImageLists::LineStyleList().Images[2].convertToFormat(QImage::Format_RGB32));
    int16_t penThickness = -1, pattern = -1;
    DrawDefine::LineStyleToPenParts(ImageComboModule::GetComboIndex(thickness), penThickness, pattern);
    EXPECT_EQ(pattern, 0);
    EXPECT_EQ(penThickness, 5);
}

TEST_F(ImageComboModuleTest, SelectionIsNeverLost)
{
    QComboBox picker;
    ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, picker, 3);
    for (int16_t outside : {int16_t(11), int16_t(-1), int16_t(300)}) {
        ImageComboModule::SetComboIndex(picker, 3);
        ImageComboModule::SetComboIndex(picker, outside);
        EXPECT_EQ(ImageComboModule::GetComboIndex(picker), 0) << outside;
    }
    // A colour read from a file outside 0 to 15 selects the first colour.
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, picker, 16);
    EXPECT_EQ(ImageComboModule::GetComboIndex(picker), 0);
    EXPECT_FALSE(picker.isEditable());
    picker.setCurrentIndex(-1);
    EXPECT_EQ(ImageComboModule::GetComboIndex(picker), 0);

    // Any other kind leaves the picker as it was.
    ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, picker, 4);
    for (int16_t kind : {int16_t(5), int16_t(-1)}) {
        ImageComboModule::FillStyleCombo(kind, picker, 1);
        EXPECT_EQ(picker.count(), 7) << kind;
        EXPECT_EQ(ImageComboModule::GetComboIndex(picker), 4) << kind;
    }
}

TEST_F(ImageComboModuleTest, AddComboItemShowsAPictureOnlyFromAnAttachedList)
{
    QComboBox picker;
    ImageComboModule::AddComboItem(picker, QStringLiteral("なし"), 0);
    EXPECT_TRUE(picker.itemIcon(0).isNull());
    ImageComboModule::SetImageList(picker, &StyleImageLists::MarkStyleList());
    ImageComboModule::AddComboItem(picker, QStringLiteral("円"), 1);
    ImageComboModule::AddComboItem(picker, QStringLiteral("外"), 11);
    EXPECT_FALSE(picker.itemIcon(1).isNull());
    EXPECT_TRUE(picker.itemIcon(2).isNull());
    EXPECT_EQ(picker.itemText(1), QStringLiteral("円"));
}

TEST_F(ImageComboModuleTest, APaletteChangeReachesPickersFilledAfterIt)
{
    QComboBox before;
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, before, 3);
    const QColor oldColour = IconCentre(before, 3);

    ColorPalette site = ColorPalette::Default();
    site.ColorName[3] = QStringLiteral("若草");
    site.ColorRGB[3] = WinRgb(170, 210, 60);
    ZColor_::Instance().SetPalette(&site);
    StyleImageLists::RebuildColorList();

    QComboBox after;
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, after, 3);
    EXPECT_EQ(after.currentText(), QStringLiteral("若草"));
    EXPECT_EQ(IconCentre(after, 3), QColor(170, 210, 60));
    EXPECT_EQ(before.itemText(3), DrawDefine::DefaultPaletteNames()[3]);
    EXPECT_EQ(IconCentre(before, 3), oldColour);

    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, before, 3);
    EXPECT_EQ(before.currentText(), QStringLiteral("若草"));

    QWidget form;
    auto* layout = new QFormLayout(&form);
    for (int16_t kind = 0; kind <= 4; ++kind) {
        auto* picker = new QComboBox(&form);
        ImageComboModule::FillStyleCombo(kind, *picker, 3 % (kind == 4 ? 3 : 7));
        layout->addRow(QString::number(kind), picker);
    }
    form.grab().save(QDir::currentPath() + QStringLiteral("/StylePickers.png"));
}

// Each site that opens asks for the swatches again: the same colours keep the
// pictures drawn, a changed colour is drawn anew.
TEST_F(ImageComboModuleTest, SwatchesAreRedrawnOnlyForChangedColours)
{
    StyleImageLists::RebuildColorList();
    const uchar* drawn = StyleImageLists::ColorList().Images[3].constBits();
    ColorPalette site = ColorPalette::Default();
    ZColor_::Instance().SetPalette(&site);
    StyleImageLists::RebuildColorList();
    EXPECT_EQ(StyleImageLists::ColorList().Images[3].constBits(), drawn);

    site.ColorRGB[3] = WinRgb(170, 210, 60);
    StyleImageLists::RebuildColorList();
    const QImage& swatch = StyleImageLists::ColorList().Images[3];
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(170, 210, 60));
}

// A picker filled from the shared icons, in one insertion, is the one the entry
// by entry fill gives: items, pictures to the pixel, selection, the signals its
// handlers get and what it shows closed and dropped down. A second picker reuses
// the icons of the first.
TEST_F(ImageComboModuleTest, FilledPickerIsTheOneTheEntryByEntryFillGives)
{
    QStringList colourNames;
    for (const QString& name : DrawDefine::GetColorNames())
        colourNames << name;
    const struct {
        int16_t kind;
        QStringList names;
        const StyleImageLists::ImageList& images;
        int16_t position;
    } cases[] = {
        {ImageComboModule::ColorCombo, colourNames, StyleImageLists::ColorList(), 12},
        {ImageComboModule::LineStyleCombo, DrawDefine::GetLineStyleNames(), StyleImageLists::LineStyleList(), 14},
        {ImageComboModule::MarkCombo, DrawDefine::GetMarkNames(), StyleImageLists::MarkStyleList(), 0},
        {ImageComboModule::HatchCombo, DrawDefine::GetHatchNames(), StyleImageLists::FillStyleList(), 6},
        {ImageComboModule::ThicknessCombo, DrawDefine::GetLineStyleNames().mid(0, 3), StyleImageLists::LineStyleList(), 1},
    };
    for (const auto& c : cases) {
        QComboBox reference;
        QComboBox filled;
        QComboBox again;
        std::vector<int> referenceSignals, filledSignals;
        // Filled once before, as a dialog's pickers are on every page load.
        ReferenceFill(reference, c.names, c.images, 3);
        ImageComboModule::FillStyleCombo(c.kind, filled, 3);
        QObject::connect(&reference, &QComboBox::currentIndexChanged, [&](int i) { referenceSignals.push_back(i); });
        QObject::connect(&filled, &QComboBox::currentIndexChanged, [&](int i) { filledSignals.push_back(i); });
        ReferenceFill(reference, c.names, c.images, c.position);
        ImageComboModule::FillStyleCombo(c.kind, filled, c.position);
        ImageComboModule::FillStyleCombo(c.kind, again, c.position);

        EXPECT_EQ(filledSignals, referenceSignals) << c.kind;
        ASSERT_EQ(filled.count(), reference.count()) << c.kind;
        EXPECT_EQ(filled.iconSize(), reference.iconSize()) << c.kind;
        EXPECT_EQ(filled.currentIndex(), reference.currentIndex()) << c.kind;
        for (int i = 0; i < filled.count(); ++i) {
            EXPECT_EQ(filled.itemText(i), reference.itemText(i)) << c.kind << " " << i;
            EXPECT_EQ(filled.itemIcon(i).pixmap(filled.iconSize()).toImage(),
                      reference.itemIcon(i).pixmap(reference.iconSize()).toImage())
                << c.kind << " " << i;
            EXPECT_EQ(again.itemIcon(i).cacheKey(), filled.itemIcon(i).cacheKey()) << c.kind << " " << i;
        }
        const ComboShots referenceShown = ShotsOf(reference);
        const ComboShots filledShown = ShotsOf(filled);
        EXPECT_FALSE(filledShown.popup.isNull()) << c.kind;
        EXPECT_EQ(filledShown.closed, referenceShown.closed) << c.kind;
        EXPECT_EQ(filledShown.popup, referenceShown.popup) << c.kind;
    }
}

// A dialog's picker is the plain picker filled the same way to the pixel: its
// size hints before and after its first showing, what it shows closed and
// dropped down, in each kind, in a font of its own, disabled, and after a new
// font. Of several pickers of a kind, only the first measures its entries, and
// none builds its drop-down list before it is shown.
TEST_F(ImageComboModuleTest, StylePickerIsThePlainPickerToThePixel)
{
    QFont large = QApplication::font();
    large.setPointSize(large.pointSize() + 5);
    QFont small = QApplication::font();
    small.setPointSize(std::max(6, small.pointSize() - 2));
    const struct {
        int16_t kind;
        int16_t position;
        bool ownFont;
        bool enabled;
    } cases[] = {
        {ImageComboModule::ColorCombo, 12, false, true},    {ImageComboModule::LineStyleCombo, 14, false, true},
        {ImageComboModule::MarkCombo, 0, false, true},      {ImageComboModule::HatchCombo, 6, false, false},
        {ImageComboModule::ThicknessCombo, 1, false, true}, {ImageComboModule::ColorCombo, 3, true, false},
        {ImageComboModule::MarkCombo, 5, true, true},
    };
    for (const auto& c : cases) {
        QComboBox plain;
        StylePicker first;
        StylePicker second;
        const auto prepare = [&](QComboBox& picker) {
            if (c.ownFont)
                picker.setFont(large);
            picker.setEnabled(c.enabled);
            ImageComboModule::FillStyleCombo(c.kind, picker, c.position);
        };
        prepare(plain);
        prepare(first);
        prepare(second);
        if (!c.ownFont) {
            EXPECT_EQ(first.findChild<QAbstractItemView*>(), nullptr) << c.kind;
            EXPECT_EQ(second.findChild<QAbstractItemView*>(), nullptr) << c.kind;
        }
        for (StylePicker* picker : {&first, &second}) {
            EXPECT_EQ(picker->sizeHint(), plain.sizeHint()) << c.kind;
            EXPECT_EQ(picker->minimumSizeHint(), plain.minimumSizeHint()) << c.kind;
            EXPECT_EQ(picker->PictureSize(), plain.iconSize()) << c.kind;
        }
        const ComboShots plainShown = ShotsOf(plain);
        for (StylePicker* picker : {&first, &second}) {
            const ComboShots shown = ShotsOf(*picker);
            EXPECT_FALSE(shown.popup.isNull()) << c.kind;
            EXPECT_EQ(shown.closed, plainShown.closed) << c.kind;
            EXPECT_EQ(shown.popup, plainShown.popup) << c.kind;
            EXPECT_EQ(picker->iconSize(), plain.iconSize()) << c.kind;
            EXPECT_EQ(picker->sizeHint(), plain.sizeHint()) << c.kind;
            EXPECT_EQ(picker->minimumSizeHint(), plain.minimumSizeHint()) << c.kind;
        }
        // A new font is measured anew, as the plain picker measures it.
        plain.setFont(small);
        first.setFont(small);
        EXPECT_EQ(first.sizeHint(), plain.sizeHint()) << c.kind;
        EXPECT_EQ(first.minimumSizeHint(), plain.minimumSizeHint()) << c.kind;
        EXPECT_EQ(ShotsOf(first).closed, ShotsOf(plain).closed) << c.kind;
    }
}

// The hints are measured once per kind, font, picture size and style, and a
// picker keeps them as a plain one does: a picker measured empty keeps that
// width until it is first shown, whatever it is filled with meanwhile.
TEST_F(ImageComboModuleTest, StylePickerKeepsItsHintsAsAPlainPickerDoes)
{
    QComboBox plain;
    StylePicker picker;
    EXPECT_EQ(picker.sizeHint(), plain.sizeHint());
    EXPECT_EQ(picker.minimumSizeHint(), plain.minimumSizeHint());
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, plain, 2);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, picker, 2);
    EXPECT_EQ(picker.sizeHint(), plain.sizeHint());
    EXPECT_EQ(picker.minimumSizeHint(), plain.minimumSizeHint());
    plain.show();
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.sizeHint(), plain.sizeHint());
    EXPECT_EQ(picker.minimumSizeHint(), plain.minimumSizeHint());

    // Set up otherwise than FillStyleCombo sets up a picker, it is a plain one.
    QComboBox plainLong;
    StylePicker pickerLong;
    for (QComboBox* box : {&plainLong, static_cast<QComboBox*>(&pickerLong)}) {
        box->setMinimumContentsLength(30);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *box, 4);
    }
    EXPECT_EQ(pickerLong.sizeHint(), plainLong.sizeHint());
    EXPECT_EQ(pickerLong.minimumSizeHint(), plainLong.minimumSizeHint());
    const ComboShots plainShown = ShotsOf(plainLong);
    const ComboShots pickerShown = ShotsOf(pickerLong);
    EXPECT_EQ(pickerShown.closed, plainShown.closed);
    EXPECT_EQ(pickerShown.popup, plainShown.popup);
}

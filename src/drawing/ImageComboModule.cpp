#include "drawing/ImageComboModule.h"

#include "drawing/DrawDefine.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QVariant>

namespace {

// The attached list is kept on the picker itself, as a copy, so that a picker
// filled before a palette change keeps its pictures.
constexpr char ImageListProperty[] = "tervixImageList";

QStringList StyleComboNames(int16_t kind)
{
    switch (kind) {
    case ImageComboModule::ColorCombo: {
        QStringList names;
        for (const QString& name : DrawDefine::GetColorNames())
            names << name;
        return names;
    }
    case ImageComboModule::LineStyleCombo:
        return DrawDefine::GetLineStyleNames();
    case ImageComboModule::MarkCombo:
        return DrawDefine::GetMarkNames();
    case ImageComboModule::HatchCombo:
        return DrawDefine::GetHatchNames();
    case ImageComboModule::ThicknessCombo:
        return DrawDefine::GetLineStyleNames().mid(0, 3);
    default:
        return {};
    }
}

const StyleImageLists::ImageList& StyleComboImages(int16_t kind)
{
    switch (kind) {
    case ImageComboModule::ColorCombo:
        return StyleImageLists::ColorList();
    case ImageComboModule::MarkCombo:
        return StyleImageLists::MarkStyleList();
    case ImageComboModule::HatchCombo:
        return StyleImageLists::FillStyleList();
    default:
        return StyleImageLists::LineStyleList();
    }
}

} // namespace

namespace ImageComboModule {

void SetImageList(QComboBox& picker, const StyleImageLists::ImageList* images)
{
    if (images == nullptr) {
        picker.setProperty(ImageListProperty, QVariant());
        return;
    }
    QList<QImage> copy(images->Images.begin(), images->Images.end());
    picker.setProperty(ImageListProperty, QVariant::fromValue(copy));
    picker.setIconSize(images->ImageSize);
}

void AddComboItem(QComboBox& picker, const QString& text, int16_t image)
{
    const QVariant attached = picker.property(ImageListProperty);
    if (attached.isValid()) {
        const auto images = attached.value<QList<QImage>>();
        if (image >= 0 && image < images.size()) {
            picker.addItem(QIcon(QPixmap::fromImage(images.at(image))), text);
            return;
        }
    }
    picker.addItem(text);
}

void SetComboIndex(QComboBox& picker, int16_t position)
{
    if (picker.count() == 0)
        return;
    picker.setCurrentIndex(position >= 0 && position < picker.count() ? position : 0);
}

int16_t GetComboIndex(const QComboBox& picker)
{
    const int index = picker.currentIndex();
    return index >= 0 ? int16_t(index) : int16_t(0);
}

void FillStyleCombo(int16_t kind, QComboBox& picker, int16_t position)
{
    if (kind < ColorCombo || kind > ThicknessCombo)
        return;
    const QStringList names = StyleComboNames(kind);
    picker.clear();
    // A picker offers its entries only: no typed text can leave it without a
    // selection.
    picker.setEditable(false);
    SetImageList(picker, &StyleComboImages(kind));
    for (int16_t i = 0; i < int16_t(names.size()); ++i)
        AddComboItem(picker, names.at(i), i);
    SetComboIndex(picker, position);
}

} // namespace ImageComboModule

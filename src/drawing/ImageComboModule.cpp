#include "drawing/ImageComboModule.h"

#include "drawing/DrawDefine.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// The attached list's icons are kept on the picker itself, as a copy, so that a
// picker filled before a palette change keeps its pictures.
constexpr char ImageListProperty[] = "tervixImageList";

// The icons of an image list, made once for every picker given that list: a
// dialog fills dozens of pickers from the same few lists. An entry stands for
// the exact pictures it was made from (their cache keys change with any new or
// redrawn picture) and their size, so it never shows an old palette.
struct ListIcons {
    QSize size;
    std::vector<qint64> pictures;
    QList<QIcon> icons;
};

// The style lists number five, the palette's swatches a few versions while the program runs;
// a handful of entries is ample, the oldest gives way.
constexpr std::size_t MaxCachedLists = 8;

std::vector<qint64> PictureKeys(const StyleImageLists::ImageList& images)
{
    std::vector<qint64> keys;
    keys.reserve(images.Images.size());
    for (const QImage& image : images.Images)
        keys.push_back(image.cacheKey());
    return keys;
}

const QList<QIcon>& IconsOf(const StyleImageLists::ImageList& images)
{
    static std::vector<ListIcons> cache;
    std::vector<qint64> keys = PictureKeys(images);
    const auto found = std::find_if(cache.begin(), cache.end(), [&](const ListIcons& entry) {
        return entry.size == images.ImageSize && entry.pictures == keys;
    });
    if (found != cache.end())
        return found->icons;
    if (cache.size() >= MaxCachedLists)
        cache.erase(cache.begin());
    ListIcons entry{images.ImageSize, std::move(keys), {}};
    entry.icons.reserve(qsizetype(images.Images.size()));
    for (const QImage& image : images.Images)
        entry.icons.append(QIcon(QPixmap::fromImage(image)));
    cache.push_back(std::move(entry));
    return cache.back().icons;
}

QList<QIcon> AttachedIcons(const QComboBox& picker)
{
    const QVariant attached = picker.property(ImageListProperty);
    return attached.isValid() ? attached.value<QList<QIcon>>() : QList<QIcon>();
}

// Appends the entries in one insertion, as AddComboItem would one by one: the
// same items (text, and the icon where there is one), the same first selection.
void AppendItems(QComboBox& picker, const QStringList& names, const QList<QIcon>& icons)
{
    auto* model = qobject_cast<QStandardItemModel*>(picker.model());
    if (model == nullptr || picker.count() + names.size() > picker.maxCount()) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i < icons.size())
                picker.addItem(icons.at(i), names.at(i));
            else
                picker.addItem(names.at(i));
        }
        return;
    }
    QList<QStandardItem*> items;
    items.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* item = new QStandardItem(names.at(i));
        if (i < icons.size())
            item->setData(icons.at(i), Qt::DecorationRole);
        items.append(item);
    }
    model->invisibleRootItem()->appendRows(items);
}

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
    picker.setProperty(ImageListProperty, QVariant::fromValue(IconsOf(*images)));
    if (auto* stylePicker = qobject_cast<StylePicker*>(&picker))
        stylePicker->SetPictureSize(images->ImageSize);
    else
        picker.setIconSize(images->ImageSize);
}

void AddComboItem(QComboBox& picker, const QString& text, int16_t image)
{
    const QList<QIcon> icons = AttachedIcons(picker);
    if (image >= 0 && image < icons.size())
        picker.addItem(icons.at(image), text);
    else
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
    AppendItems(picker, names, AttachedIcons(picker));
    SetComboIndex(picker, position);
}

} // namespace ImageComboModule

/*
 * Creates group boxes, labels and radio buttons that carry object names. They start without a
 * parent, so adding them to a widget's layout is what gives them an owner.
 */
#include "common/forms/NamedControls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace FormModule {

QGroupBox* NamedFrame(const QString& caption, const char* name)
{
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

QLabel* NamedLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QButtonGroup* AddNamedOptions(QRadioButton** options, size_t count, const char* prefix, const char16_t* const* captions,
                              QBoxLayout* layout, QObject* owner)
{
    // The owner keeps only the group; a QButtonGroup does not own its buttons. With a null layout
    // the caller must place them itself.
    auto* group = new QButtonGroup(owner);
    for (size_t i = 0; i < count; ++i) {
        options[i] = new QRadioButton(QString::fromUtf16(captions[i]));
        options[i]->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        group->addButton(options[i], int(i));
        if (layout)
            layout->addWidget(options[i]);
    }
    return group;
}

} // namespace FormModule

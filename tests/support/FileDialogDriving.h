#pragma once

// Answering a file dialog as a user does: the path typed into its name box.

#include "WindowDriving.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Types `path` over the name the dialog offers (it must offer `suggested`)
// and presses Enter.
inline void TypeFileName(QDialog& dialog, const QString& suggested, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), suggested);
    name->setFocus();
    name->selectAll();
    TypeText(name, path);
    QTest::keyClick(name, Qt::Key_Return);
}

// The next file dialog, once shown, takes `path` typed over what it offers
// (left in `offered` when given).
inline void SaveNextFileAs(const QString& path, QString* offered = nullptr)
{
    OnModalOnceShown<QFileDialog>([path, offered](QFileDialog& save) {
        auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (offered)
            *offered = name->text();
        name->setFocus();
        name->selectAll();
        TypeText(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// The next file dialog, once shown, leaves the name it offers in `offered`
// and is cancelled.
inline void CancelNextFileDialog(QString& offered)
{
    OnModalOnceShown<QFileDialog>([&offered](QFileDialog& dialog) {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            offered = name->text();
        dialog.reject();
    });
}

/*
 * Lays the dialog out once, in its constructor: an icon beside the version and maker lines, a
 * framed notice below them, and an OK button that closes it.
 */
#include "mapviewer/app/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("バージョン情報"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* version = new QLabel(QString::fromUtf8(VersionText), this);
    // The object name lets other code find this label with findChild, whatever text it shows.
    version->setObjectName(QStringLiteral("version"));
    auto* maker = new QLabel(QStringLiteral("Copyright (C) KORVA"), this);
    auto* group = new QGroupBox(this);
    auto* notice = new QLabel(QStringLiteral("地すべり観測データの平面図を表示します。"), group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(notice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    // The button box only emits accepted; without this connection OK would leave the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Created without a parent: addLayout below hands it to top, and top to the dialog's layout.
    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(maker);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

#include "platform/printdoc/PrintProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintProgressWindow::PrintProgressWindow(const QString& device, const QString& port, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintProgressWindow"));
    setWindowTitle(QStringLiteral("印刷中...."));
    setWindowModality(Qt::ApplicationModal);
    auto* deviceLine = new QLabel(QStringLiteral("出力先 %1 ( %2 )").arg(device, port), this);
    deviceLine->setObjectName(QStringLiteral("DeviceLine"));
    pageLine_ = new QLabel(this);
    pageLine_->setObjectName(QStringLiteral("PageLine"));
    cancelButton_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(deviceLine);
    layout->addWidget(pageLine_);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

bool PrintProgressWindow::ShowPage(int32_t page)
{
    pageLine_->setText(QStringLiteral("%1 ﾍﾟｰｼﾞ目を印刷中").arg(page));
    if (!isVisible())
        show();
    // Pages are painted on this thread: let the window draw itself and take the click of its button.
    QApplication::processEvents();
    return !cancelled_;
}

void PrintProgressWindow::closeEvent(QCloseEvent* event)
{
    cancelled_ = true;
    event->ignore();
}

void PrintProgressWindow::reject()
{
    // Escape stops the printing as the button does; the window closes when the printing has stopped.
    cancelled_ = true;
}

#include "common/forms/WaitWindow.h"

#include "common/WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

WaitWindow::WaitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , LabelMessage(new QLabel(this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("お待ちください"));
    setWindowModality(Qt::ApplicationModal);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    LabelMessage->setMinimumWidth(260);
    LabelMessage->setAlignment(Qt::AlignCenter);

    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0); // no known end: a moving bar
    busy->setTextVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandCancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMessage);
    layout->addWidget(busy);
    layout->addLayout(buttons);

    connect(CommandCancel, &QPushButton::clicked, this, &WaitWindow::RequestCancel);
}

bool WaitWindow::IsCancelled()
{
    QCoreApplication::processEvents();
    return cancelled_;
}

void WaitWindow::SetMessage(const QString& text)
{
    LabelMessage->setText(text);
}

QString WaitWindow::Message() const
{
    return LabelMessage->text();
}

void WaitWindow::Show(QWidget* owner)
{
    cancelled_ = false;
    CommandCancel->setEnabled(true);
    adjustSize();
    const QWidget* top = owner != nullptr ? owner->window() : nullptr;
    QRect over;
    if (top != nullptr && top->isVisible())
        over = top->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->geometry();
    if (over.isValid())
        WindowPlacement::MoveWindow(*this, over.center() - QPoint(width() / 2, height() / 2));
    if (top != nullptr && top->windowHandle() != nullptr) {
        winId(); // makes the native window, so that it can be tied to the owner's
        windowHandle()->setTransientParent(top->windowHandle());
    }
    show();
    raise();
    QCoreApplication::processEvents();
}

void WaitWindow::Close()
{
    hide();
}

void WaitWindow::RequestCancel()
{
    cancelled_ = true;
    CommandCancel->setEnabled(false);
    SetMessage(QStringLiteral("キャンセルしています..."));
    emit CancelRequested();
}

void WaitWindow::reject()
{
    // Escape asks to cancel; the window stays until the caller closes it.
    RequestCancel();
}

void WaitWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks to cancel; only the caller's Close hides the window.
    RequestCancel();
    event->ignore();
}

// The axis page of the scatter settings dialog, built in reading order so
// that the tab order follows it, and the wiring of its own handlers.

#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/scatter/detail/ScatterDialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using ScatterDialogParts::NewBox;
using ScatterDialogParts::NewButton;
using ScatterDialogParts::NewLabel;

// The page's fixed illustration: marks of two series scattered about a line.
QPixmap ScatterIllustration()
{
    // The size matches the fixed size BuildAxisDataPage gives the label, so the picture is neither
    // cut nor padded.
    QPixmap picture(200, 120);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(20, 105, 190, 105);
    p.drawLine(20, 105, 20, 10);
    // Pixel y grows downwards, so marks running from (35, 92) to (172, 24) rise to the right of
    // the axes, which meet at (20, 105).
    const QPoint marks[] = {{35, 92}, {48, 85}, {60, 88}, {72, 74}, {85, 70}, {97, 62}, {110, 60},
                            {122, 48}, {135, 50}, {148, 38}, {160, 33}, {172, 24}};
    p.setPen(QPen(QColor(0, 0, 160), 1));
    for (const QPoint& m : marks)
        p.drawEllipse(m, 3, 3);
    return picture;
}

} // namespace

void ScatterCtlCore::BuildAxisDataPage()
{
    // Creates the pages, so ScatterPic[0] can be read only after it. The axis page must stay
    // first, since FormLoad and RefocusOnFirstPage go to it by index 0.
    BuildTabs({QStringLiteral("X,Y軸データ"), QStringLiteral("全体")});
    QWidget* page = ScatterPic[0];

    auto* title = new QHBoxLayout;
    title->addWidget(NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label9"), page));
    TextHeadTitle = NewBox(QStringLiteral("TextHeadTitle"), page);
    title->addWidget(TextHeadTitle, 1);
    CommandHeadText = NewButton(QStringLiteral("書式..."), QStringLiteral("CommandHeadText"), page);
    title->addWidget(CommandHeadText);

    QGroupBox* period = BuildPeriodFrame(page);
    QGroupBox* pickup = BuildPickupFrame(page);
    auto* picture = NewLabel(QString(), QStringLiteral("PictureScatter"), page);
    picture->setPixmap(ScatterIllustration());
    picture->setFixedSize(200, 120);
    QLayout* axes = BuildAxisFrames(page, AxisFrameKind::OneInstrument);

    // The layouts only place widgets that already exist. The tab order comes from the order of
    // creation above, so a new control has to be created at its place in the reading order as well
    // as added here.
    auto* top = new QHBoxLayout;
    top->addWidget(period, 1);
    top->addWidget(pickup);
    top->addWidget(picture, 0, Qt::AlignTop);
    // Belongs to the page and takes over the title, top and axes layouts added to it, so none of
    // them is deleted by hand.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(top);
    layout->addLayout(axes);
    // Takes up the spare height, keeping the frames together at the top.
    layout->addStretch(1);
}

void ScatterCtlCore::ConnectHandlers()
{
    ConnectSharedHandlers();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStripClick(); });
    // The axis is captured by value because the loop variable is gone when the signal arrives. The
    // signal also fires when code changes the selection, hence the IsLoading test in
    // InstrumentClicked.
    for (int16_t i = 0; i < 2; ++i)
        connect(Combo2[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { InstrumentClicked(i); });
}

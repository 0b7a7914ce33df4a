#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "app/dialogs/frmPicture.h"
#include "common/forms/TwipsScale.h"
#include "files/GenbaModule.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A picture file as the help pictures come: a bitmap with a frame and a cross,
// so that a cut-off edge shows in the saved shot.
QString WriteBitmap(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 235));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(30, 60, 160), 3));
    painter.drawRect(1, 1, width - 3, height - 3);
    painter.drawLine(0, 0, width, height);
    painter.drawLine(0, height, width, 0);
    painter.end();
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

QRect InWindow(const QWidget& child, const QWidget& window)
{
    return QRect(child.mapTo(&window, QPoint(0, 0)), child.size());
}

} // namespace

TEST(frmPictureTest, TheWindowIsThePictureWithItsMarginsTheButtonAndTheFrame)
{
    struct Case {
        QSize picture, frame;
        int32_t button;
        QSize window;
    };
    const Case cases[] = {
        {{4500, 3000}, {120, 420}, 375, {4820, 4195}},
        {{15, 15}, {0, 0}, 450, {215, 865}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmPicture::ClientSizeTwips(c.picture, c.button) + c.frame, c.window) << c.picture.width();
}

TEST(frmPictureTest, APictureShowsWholeAtItsMarginWithTheCloseButtonOnTheBandBelow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = WriteBitmap(folder.filePath(QStringLiteral("refCoord.bmp")), 300, 200);
    frmPicture form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("説明図"));
    ASSERT_TRUE(form.SetupPicture(file, QStringLiteral("座標の形式について")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("座標の形式について"));

    const int result = ExecWith(form, [&form] {
        auto* picture = Child<QLabel>(form, QStringLiteral("Picture1"));
        auto* band = form.findChild<QWidget*>(QStringLiteral("ShapeBottom"));
        auto* close = Child<QPushButton>(form, QStringLiteral("OKButton"));
        ASSERT_TRUE(picture && band && close);
        EXPECT_EQ(close->text(), QStringLiteral("閉じる"));

        const double dpiX = form.logicalDpiX();
        const double dpiY = form.logicalDpiY();
        const int margin = TwipsScale::ToPixels(frmPicture::PictureMarginTwips, dpiX);
        const QSize client = frmPicture::ClientSizeTwips(
            {TwipsScale::FromPixels(300, dpiX), TwipsScale::FromPixels(200, dpiY)},
            TwipsScale::FromPixels(close->height(), dpiY));
        EXPECT_EQ(form.size(), QSize(TwipsScale::ToPixels(client.width(), dpiX),
                                     TwipsScale::ToPixels(client.height(), dpiY)));
        EXPECT_EQ(InWindow(*picture, form).topLeft(), QPoint(margin, margin));
        EXPECT_GE(picture->width(), 300);
        EXPECT_GE(picture->height(), 200);
        const QRect bandRect = InWindow(*band, form);
        EXPECT_EQ(bandRect.left(), 0);
        EXPECT_EQ(bandRect.width(), form.width());
        EXPECT_EQ(bandRect.bottom(), form.height() - 1);
        EXPECT_GE(bandRect.top(), margin + 200);
        const QRect button = InWindow(*close, form);
        EXPECT_EQ(form.width() - 1 - button.right(), 8);
        EXPECT_EQ(form.height() - 1 - button.bottom(), TwipsScale::ToPixels(100, dpiY));
        SaveShot(form, QStringLiteral("frmPicture"));

        // Made smaller than its picture, the window keeps the band and the button whole.
        form.resize(200, 150);
        QApplication::processEvents();
        const QRect smaller = InWindow(*close, form);
        EXPECT_EQ(form.width() - 1 - smaller.right(), 8);
        EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(smaller));
        EXPECT_EQ(InWindow(*band, form).bottom(), form.height() - 1);

        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

class frmPictureHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        GenbaModule::SetManualFolder(folder.path());
        GenbaModule::ShowPictureHook = frmPicture::ShowModal;
    }
    void TearDown() override
    {
        GenbaModule::ShowPictureHook = nullptr;
        GenbaModule::SetManualFolder({});
    }

    QTemporaryDir folder;
    RecordedMessageBoxes messages;
};

TEST_F(frmPictureHookTest, TheHelpPictureOpensModallyUnderItsTitleAndCloses)
{
    WriteBitmap(folder.filePath(QStringLiteral("refHeimen.bmp")), 120, 90);
    bool shown = false;
    OnNextModal<frmPicture>([&shown](frmPicture& form) {
        shown = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("平面直角座標系について"));
        QTest::keyClick(&form, Qt::Key_Return);
    });
    GenbaModule::ShowPlaneCoordHelp();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.boxes.empty());
}

// A picture that cannot be read is told; no empty window opens.
TEST_F(frmPictureHookTest, AMissingOrBadPictureFileIsToldInPlaceOfAnEmptyWindow)
{
    QByteArray bitmap;
    {
        const QString good = WriteBitmap(folder.filePath(QStringLiteral("good.bmp")), 40, 30);
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bitmap = file.readAll();
    }
    const std::pair<const char*, QByteArray> cases[] = {
        {"missing", QByteArray()},
        {"truncated", bitmap.left(40)},
        {"wrong signature", QByteArray("XY") + bitmap.mid(2)},
        {"garbage", QByteArray("これは絵ではありません").repeated(20)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QStringLiteral("refCoord.bmp"));
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        messages.boxes.clear();
        GenbaModule::ShowCoordFormatHelp();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("説明図を表示できません。\n") + path);
    }
}

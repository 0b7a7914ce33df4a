#include "WindowDriving.h"

#include "app/dialogs/frmAbout.h"
#include "common/HtmlHelpModule.h"
#include "common/ResourceFolder.h"
#include "site/ProgramVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

TEST(frmAboutTest, TheVersionCaptionTakesTheCommentsOnlyWhenTheyAreNotBlank)
{
    const QString version = MainModule::GetVersionText();
    EXPECT_EQ(version, QStringLiteral("Version 7.03"));
    const std::pair<const char*, QString> cases[] = {
        {"", version},
        {"  \t ", version},
        {" 試用版 ", version + QStringLiteral(" (試用版)")},
    };
    for (const auto& [comments, caption] : cases)
        EXPECT_EQ(frmAbout::VersionCaption(QString::fromUtf8(comments)), caption) << comments;
}

// The program's version information has no comments: the caption stands alone.
// The Readme is the one the build ships.
TEST(frmAboutTest, TheBoxShowsTheVersionOpensTheReadmeAndClosesWithOk)
{
    QList<QUrl> opened;
    HtmlHelpModule::OpenUrl = [&opened](const QUrl& target) { opened << target; };

    frmAbout about;
    const int result = ExecWith(about, [&about] {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報 "));
        EXPECT_EQ(Child<QLabel>(about, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 7.03"));
        EXPECT_FALSE(Child<QLabel>(about, QStringLiteral("lblDisclaimer"))->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(about, QStringLiteral("cmdOK")));
        SaveShot(about, QStringLiteral("frmAbout"));
        auto* readme = Child<QPushButton>(about, QStringLiteral("CommandReadme"));
        EXPECT_EQ(readme->text(), QStringLiteral("Readme.txt 表示"));
        QTest::mouseClick(readme, Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
        // OK stays the default button, so Enter closes the box wherever the focus is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(ResourceFolder::Path() + QStringLiteral("/Readme.txt"))});

    HtmlHelpModule::OpenUrl = nullptr;
}

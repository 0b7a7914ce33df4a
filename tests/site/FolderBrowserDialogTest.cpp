/*
 * Checks the folder picker without opening a real dialog: Answer replaces the static SystemDialog
 * hook with a function that notes its arguments and returns a fixed URL. The tests then compare
 * what ShowDialog returns with what SelectedPath holds. Since the hook outlives a fixture,
 * TearDown resets it to null, and the last test installs none.
 */
#include "site/FolderBrowserDialog.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

class FolderBrowserDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    void TearDown() override { FolderBrowserDialog::SystemDialog = nullptr; }

    // The platform's dialog answers `chosen`; what it was asked is kept.
    void Answer(const QUrl& chosen)
    {
        FolderBrowserDialog::SystemDialog = [this, chosen](QWidget*, const QString& description, bool newFolder) {
            asked = {description, newFolder};
            return chosen;
        };
    }

    QTemporaryDir temp;
    std::optional<std::pair<QString, bool>> asked;
};

TEST_F(FolderBrowserDialogTest, TheDialogIsAskedWithTheDescriptionAndTheNewFolderChoice)
{
    Answer(QUrl::fromLocalFile(temp.path()));
    FolderBrowserDialog picker;
    EXPECT_TRUE(picker.ShowNewFolderButton());
    EXPECT_EQ(picker.SelectedPath(), QString());
    picker.SetDescription(QStringLiteral("フォルダを選択してください。"));
    ASSERT_TRUE(picker.ShowDialog(nullptr));
    // An empty optional never equals a pair, so this also fails when the dialog was not asked at
    // all.
    EXPECT_EQ(asked, std::make_pair(QStringLiteral("フォルダを選択してください。"), true));

    picker.SetShowNewFolderButton(false);
    EXPECT_FALSE(picker.ShowNewFolderButton());
    ASSERT_TRUE(picker.ShowDialog(nullptr));
    // The first showing left true here, so false can come only from the second one.
    EXPECT_EQ(asked->second, false);
}

TEST_F(FolderBrowserDialogTest, OnlyAnExistingLocalFolderIsAChoice)
{
    const QString deeper = temp.filePath(QStringLiteral("観測/現場"));
    ASSERT_TRUE(QDir().mkpath(deeper));
    struct Case {
        const char* what;
        QUrl answer;
        std::optional<QString> chosen; // none: a cancel
    };
    // Root keeps its separator, while a deeper folder loses a trailing one. The row for a file
    // relies on /proc; on a system without it the path is merely missing, which must be refused as
    // well.
    const std::vector<Case> cases = {
        {"cancel", QUrl(), std::nullopt},
        {"network place", QUrl(QStringLiteral("smb://server/share")), std::nullopt},
        {"trash", QUrl(QStringLiteral("trash:///")), std::nullopt},
        {"file address without a path", QUrl(QStringLiteral("file:")), std::nullopt},
        {"missing folder", QUrl::fromLocalFile(temp.filePath(QStringLiteral("nowhere"))), std::nullopt},
        {"a file", QUrl::fromLocalFile(QDir::rootPath() + QStringLiteral("proc/self/status")), std::nullopt},
        {"root", QUrl::fromLocalFile(QStringLiteral("/")), QStringLiteral("/")},
        {"deeper folder", QUrl::fromLocalFile(deeper), deeper},
        {"deeper folder with a trailing separator", QUrl::fromLocalFile(deeper + QLatin1Char('/')), deeper},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Answer(test.answer);
        FolderBrowserDialog picker;
        // An earlier choice that differs from the answers shows whether a refused answer leaves
        // the selection alone.
        picker.SetSelectedPath(QStringLiteral("/前の選択"));
        EXPECT_EQ(picker.ShowDialog(nullptr), test.chosen.has_value());
        EXPECT_EQ(picker.SelectedPath(), test.chosen.value_or(QStringLiteral("/前の選択")));
    }
}

TEST_F(FolderBrowserDialogTest, WithoutAPlatformDialogNothingIsChosen)
{
    FolderBrowserDialog picker;
    EXPECT_FALSE(picker.ShowDialog(nullptr));
    EXPECT_EQ(picker.SelectedPath(), QString());
}

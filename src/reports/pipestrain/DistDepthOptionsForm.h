#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class CDistDepthOptionTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "深度別変動量一覧表の深度別設定": the 100 depth options of one pipe strain
// gauge (depth, text colour, comment) ten at a time, and the program-wide
// comment list. Edits go to a copy of the gauge's table, which OK puts in
// place of the gauge's (marking the gauge modified and writing the user
// comments); Cancel drops it. The report dialog makes a new form for each
// opening and calls ShowForm.
class DistDepthOptionsForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int Rows = 10;
    // Options the grid offers: a table read from a file with fewer is shown
    // with the missing ones at their defaults.
    static constexpr int32_t OptionCount = 100;
    static constexpr int32_t HelpTopic = 50104;

    explicit DistDepthOptionsForm(QWidget* parent = nullptr);
    ~DistDepthOptionsForm() override;

    // Shows the options of gauge `gaugeIndex` modally; nothing for an index
    // the site does not hold.
    void ShowForm(int32_t gaugeIndex);

    std::array<QLabel*, Rows> NoLabel{};
    std::array<QLineEdit*, Rows> DepthTextBox{};
    std::array<QComboBox*, Rows> ColorImageCombo{};
    std::array<QLineEdit*, Rows> CommentTextBox{};
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QPushButton* AddCommentFromListButton = nullptr;
    QListWidget* CommentListbox = nullptr;
    QPushButton* AddNewComment = nullptr;
    QPushButton* DeleteCommnet = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // A comment fits when it takes at most 24 bytes in the Japanese code page.
    static bool IsCommentLengthValid(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildRows();
    void ShowRowsFrom();
    void ShowRow(int r);
    void StoreRow(int r);
    void ScrollRows(int step);
    void SetCurrentRow(int r);
    void FillCommentList();
    void InsertListComment();
    void AddComment();
    void DeleteComment();
    void Accept();
    // The leaving checks of a row's boxes: false, with the message shown, the
    // text selected and the focus given back, for a text that cannot be stored.
    bool CheckDepth(int r);
    bool CheckComment(int r);
    void Refuse(QLineEdit* box);
    bool HandleKey(int r, bool depthColumn, int key);
    int RowOf(QObject* control, int& column) const;

    std::unique_ptr<CDistDepthOptionTable> edit_;
    int32_t gauge_ = -1;
    int32_t first_ = 1;
    int current_ = -1;
    bool activated_ = false;
    // A leaving check refused its box: OK waits until the box has the focus back.
    bool refused_ = false;
};

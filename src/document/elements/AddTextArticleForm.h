#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CFigText;
class CGraphInfo;
class DoubleInput;
class IFigText;
class QCheckBox;
class QComboBox;
class QRadioButton;

// One dated note of the open site, as the sheet hands it to makeTexts.
struct SiteNote {
    double DateTime = 0.0;
    QString Article;
};

// How the texts made from site notes are laid out and what they show.
struct ArticleTextOptions {
    bool SpecifyDate = false; // each text at the x of its note's date
    bool Indent = true;       // one line per note; else side by side
    bool DelOutDate = false;  // leave out notes outside the sheet's period
    bool Date = false;        // "yyyy/mm/dd " before the article
    bool Time = false;        // "HH:nn " before the article
    bool operator==(const ArticleTextOptions&) const = default;
};

// Puts the site's notes on a sheet as free texts in one step: the dialog sets
// the font and direction of the base text and how the texts are laid out;
// makeTexts then makes one text per note from the base text.
class AddTextArticleForm : public QDialog {
    Q_OBJECT
public:
    // The options of the dialog's last OK; every opening starts from the defaults.
    static inline ArticleTextOptions LastOptions;

    // Shows the dialog modally on the base text; true, with the text's face,
    // size, colour and direction updated and the options kept, after OK.
    static bool ShowInDirect(IFigText& rFig, QWidget* parent = nullptr);

    // One new text per note taken, in the notes' order, laid out from the base
    // text's origin (mm from the graph origin, y up). Neither the base text nor
    // the notes change; no note taken gives an empty list.
    static std::vector<std::unique_ptr<CFigText>> makeTexts(const CFigText& basetext, const CGraphInfo& ginfo,
                                                            const std::vector<SiteNote>& notes,
                                                            const ArticleTextOptions& options = LastOptions);

    static constexpr int32_t HelpTopic = 40501;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AddTextArticleForm(const IFigText& text, QWidget* parent);

    void CommandOkClick();

    QString face_;
    double size_;
    int16_t colour_;
    int16_t direction_;
    ArticleTextOptions options_;

    QComboBox* Combo1;
    DoubleInput* SizeInput;
    QComboBox* ExCombo1;
    QRadioButton* Option1[2];
    QCheckBox* SpecifyDateCheck;
    QCheckBox* IndentCheck;
    QCheckBox* DelOutDateCheck;
    QCheckBox* DateCheck;
    QCheckBox* TimeCheck;
};

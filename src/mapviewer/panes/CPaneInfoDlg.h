#pragma once

#include "mapviewer/panes/PaneMessages.h"

#include <QImage>
#include <QWidget>

class CExpButton;
class QComboBox;
class QLabel;

// The body of the information bar at the top of the window: the site name, in
// map mode the list of background maps, and the button that opens the help on
// mouse use. A choice or a click goes to the frame, which does the work.
class CPaneInfoDlg : public QWidget {
    Q_OBJECT
public:
    // The controls by the numbers the program has always given them.
    enum Control : int {
        KindList = 1010,
        KindLabel = 1011,
        HiddenRight = 1014,
        HiddenLeft = 1015,
        SiteLabel = 1013,
        MouseHelp = 1016,
    };
    // The kinds the list offers, in kind order; the landslide map is chosen from the menu only.
    static constexpr int ListedKindCount = 5;
    // The body as the pane first places it, in pixels.
    static constexpr int InitialWidth = 500;
    static constexpr int InitialHeight = 30;

    explicit CPaneInfoDlg(bool showChooser, PaneSendMessage send = {}, QWidget* parent = nullptr);
    ~CPaneInfoDlg() override;

    void SetSendMessage(PaneSendMessage send) { send_ = std::move(send); }
    // The list and its label are shown in map mode only; the frame knows the
    // mode once the request is read, so it may tell the body again.
    void SetShowChooser(bool showChooser);
    bool ShowChooser() const { return showChooser_; }

    // The frame's kind, marked in the list when the list is shown; a kind the
    // list does not offer marks nothing.
    void SelectKind(int kind);
    void SetSiteLabel(const QString& text);

    QComboBox* KindListBox() const { return list_; }
    QLabel* KindLabelText() const { return kindLabel_; }
    QLabel* SiteLabelText() const { return siteLabel_; }
    QLabel* Hidden(int control) const;
    CExpButton* MouseHelpButton() const { return help_; }

    // The button's two pictures: a computer mouse with a red question mark, raised and pressed.
    static QImage MouseHelpBitmap(bool pressed);

    QSize sizeHint() const override { return {InitialWidth, InitialHeight}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void AlignRight();

    PaneSendMessage send_;
    bool showChooser_ = false;
    QLabel* siteLabel_ = nullptr;
    QLabel* kindLabel_ = nullptr;
    QComboBox* list_ = nullptr;
    QLabel* hiddenLeft_ = nullptr;
    QLabel* hiddenRight_ = nullptr;
    CExpButton* help_ = nullptr;
};

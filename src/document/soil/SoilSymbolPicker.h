#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>

class QPushButton;
class QTabWidget;
class QTableWidget;

// The symbol picker of the column input dialog: three tabs, each a list of
// symbols by name with a picture of each (the standard symbols, coloured by
// group, with a button per group; the soil symbols; the rock symbols), and the
// button that sets the picked symbol into the dialog's grid.
class SoilSymbolPicker : public QWidget {
    Q_OBJECT
public:
    explicit SoilSymbolPicker(QWidget* parent = nullptr);

    // The tab shown: 1 standard, 2 soil, 3 rock.
    int CurrentTab() const;
    // The symbol set of the tab shown, as the catalogue's lookups by name take it.
    int16_t SymbolCategory() const;
    // The name in the active row of the tab's list.
    QString SelectedName() const;

    // A picture of the symbol: its pattern tiled, or its line work; a null
    // picture for a symbol that has neither.
    static QPixmap SymbolPicture(int32_t soilId, QSize size);

signals:
    // "選択中の柱状図をセット" was clicked.
    void SetPatternClicked();

private:
    QTableWidget* MakeList(const QString& name, const std::vector<int32_t>& ids, QSize pictureSize);
    void GroupButtonClick(int index);

    QTabWidget* TabSample;
    std::array<QWidget*, 3> PicSample{};
    QTableWidget* vasSample3; // standard symbols
    QTableWidget* vasSample1; // soil symbols
    QTableWidget* vasSample2; // rock symbols
    std::array<QPushButton*, 6> zenGroup{};
    QPushButton* CommandSetPattern;
};

#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;

namespace Windowing {

// Pages under tabs in as many rows as the width needs, every tab whole.
// The row of the front tab lies next to the page and the others above it in
// turn, as desktop tabs in rows do. A person's choice of another tab (a
// press on it; Left and Right while the tabs have the focus; Ctrl+Tab and
// Ctrl+Shift+Tab within the pages) goes to `chosen`; the front tab changes
// only through SetCurrentIndex. A press on a tab gives the tabs the focus.
// A page deleted elsewhere leaves with its tab.
class TabbedPages : public QWidget {
public:
    explicit TabbedPages(QWidget* parent);

    std::function<void(int index)> chosen;

    void AddPage(QWidget* page);
    int Count() const;
    // nullptr for an index outside the pages.
    QWidget* Page(int index) const;
    int IndexOf(const QWidget* page) const;
    // An index outside the pages changes nothing and reads an empty text.
    void SetTabText(int index, const QString& text);
    QString TabText(int index) const;
    int CurrentIndex() const;
    void SetCurrentIndex(int index);

    int RowCount() const { return m_RowCount; }
    // Where the tab lies in the widget, as a press on it finds it.
    QRect TabRect(int index) const { return m_TabRects.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut();
    int TabWidth(int index) const;
    int RowHeight() const;
    // The frame around the page, below the rows of tabs.
    QRect PageFrame() const;
    std::vector<std::vector<int>> SplitIntoRows() const;
    void PlaceRows(const std::vector<std::vector<int>>& rows);
    void Choose(int index);
    void PaintTab(QPainter& painter, int index) const;

    QStackedWidget* m_Pages;
    std::vector<QRect> m_TabRects;
    std::vector<int> m_RowOfTab;
    int m_RowCount = 0;
};

}  // namespace Windowing

#include "windowing/TabbedPages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

namespace Windowing {

namespace {

// Compact tabs, as desktop tabs in rows are: the caption and a few pixels.
constexpr int TextMargin = 5;
constexpr int TextLeading = 7;
// Fusion draws the front tab this much higher than the others, so the
// rows leave that much room above them; and it cuts this much off the foot
// of every tab, where a tab bar overlaps its page.
constexpr int FrontRaise = 2;
constexpr int FusionFootCut = 3;

// Each page holds its own caption, so that it leaves with the page.
constexpr char CaptionProperty[] = "tabCaption";

}  // namespace

TabbedPages::TabbedPages(QWidget* parent) : QWidget(parent), m_Pages(new QStackedWidget(this))
{
    setFocusPolicy(Qt::TabFocus);
    connect(m_Pages, &QStackedWidget::widgetRemoved, this, &TabbedPages::LayOut);
}

void TabbedPages::AddPage(QWidget* page)
{
    m_Pages->addWidget(page);
    LayOut();
}

int TabbedPages::Count() const { return m_Pages->count(); }

QWidget* TabbedPages::Page(int index) const { return m_Pages->widget(index); }

int TabbedPages::IndexOf(const QWidget* page) const { return m_Pages->indexOf(page); }

void TabbedPages::SetTabText(int index, const QString& text)
{
    if (QWidget* page = Page(index)) {
        page->setProperty(CaptionProperty, text);
        LayOut();
    }
}

QString TabbedPages::TabText(int index) const
{
    const QWidget* page = Page(index);
    return page ? page->property(CaptionProperty).toString() : QString();
}

int TabbedPages::CurrentIndex() const { return m_Pages->currentIndex(); }

void TabbedPages::SetCurrentIndex(int index)
{
    m_Pages->setCurrentIndex(index);
    LayOut();
}

void TabbedPages::resizeEvent(QResizeEvent*) { LayOut(); }

int TabbedPages::TabWidth(int index) const
{
    return fontMetrics().horizontalAdvance(TabText(index)) + 2 * TextMargin;
}

int TabbedPages::RowHeight() const { return fontMetrics().height() + TextLeading; }

QRect TabbedPages::PageFrame() const
{
    const int tabsHeight = FrontRaise + m_RowCount * RowHeight();
    return QRect(0, tabsHeight, width(), height() - tabsHeight);
}

// In order, as many tabs to a row as fit whole; a tab wider than the
// pages has a row of its own.
std::vector<std::vector<int>> TabbedPages::SplitIntoRows() const
{
    std::vector<std::vector<int>> rows;
    int used = 0;
    for (int index = 0; index < Count(); ++index) {
        const int tabWidth = TabWidth(index);
        if (rows.empty() || used + tabWidth > width()) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(index);
        used += tabWidth;
    }
    return rows;
}

// The front row at the bottom, the rows after it above, from the top down.
// In several rows, each row's tabs share out the spare width.
void TabbedPages::PlaceRows(const std::vector<std::vector<int>>& rows)
{
    const int rowCount = static_cast<int>(rows.size());
    m_TabRects.assign(static_cast<std::size_t>(Count()), QRect());
    m_RowOfTab.assign(static_cast<std::size_t>(Count()), 0);
    int frontRow = rowCount - 1;
    for (int row = 0; row < rowCount; ++row) {
        for (int index : rows[row]) {
            m_RowOfTab[index] = row;
            if (index == CurrentIndex())
                frontRow = row;
        }
    }
    for (int row = 0; row < rowCount; ++row) {
        const int top = FrontRaise + (row - frontRow - 1 + rowCount) % rowCount * RowHeight();
        const int tabCount = static_cast<int>(rows[row].size());
        int spare = width();
        for (int index : rows[row])
            spare -= TabWidth(index);
        if (rowCount == 1)
            spare = 0;
        int left = 0;
        for (int i = 0; i < tabCount; ++i) {
            const int index = rows[row][i];
            const int share = spare * (i + 1) / tabCount - spare * i / tabCount;
            m_TabRects[index] = QRect(left, top, TabWidth(index) + share, RowHeight());
            left += m_TabRects[index].width();
        }
    }
    m_RowCount = rowCount;
}

void TabbedPages::LayOut()
{
    PlaceRows(SplitIntoRows());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_Pages->setGeometry(PageFrame().adjusted(frame, frame, -frame, -frame));
    update();
}

void TabbedPages::Choose(int index)
{
    if (index >= 0 && index < Count() && index != CurrentIndex() && chosen)
        chosen(index);
}

void TabbedPages::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto pressed = std::find_if(m_TabRects.begin(), m_TabRects.end(),
                                      [event](const QRect& tab) { return tab.contains(event->position().toPoint()); });
    if (pressed == m_TabRects.end())
        return;
    setFocus(Qt::MouseFocusReason);
    Choose(static_cast<int>(pressed - m_TabRects.begin()));
}

void TabbedPages::keyPressEvent(QKeyEvent* event)
{
    const bool controlTab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                            event->modifiers().testFlag(Qt::ControlModifier);
    if ((controlTab || event->matches(QKeySequence::NextChild) || event->matches(QKeySequence::PreviousChild)) &&
        Count() > 1) {
        const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier) ||
                          event->matches(QKeySequence::PreviousChild);
        Choose((CurrentIndex() + (back ? Count() - 1 : 1)) % Count());
    } else if (hasFocus() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        Choose(CurrentIndex() + (event->key() == Qt::Key_Left ? -1 : 1));
    } else {
        event->ignore();
    }
}

void TabbedPages::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.rect = PageFrame();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    // Fusion fills the page's colour below the front tab as far down as the
    // tab lies from the widget's top, over the frame's sides too; only the
    // frame's top line is the tabs' to cover.
    const QRect inside = frame.rect.adjusted(frame.lineWidth, 0, -frame.lineWidth, -frame.lineWidth);
    painter.setClipRegion(QRegion(rect()) - (QRegion(frame.rect) - inside));

    // From the top row down, the front tab last, so that it covers its
    // neighbours and the frame's top line below it.
    std::vector<int> order(static_cast<std::size_t>(Count()));
    for (int index = 0; index < Count(); ++index)
        order[index] = index;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return std::pair(a == CurrentIndex(), TabRect(a).top()) < std::pair(b == CurrentIndex(), TabRect(b).top());
    });
    for (int index : order)
        PaintTab(painter, index);
}

void TabbedPages::PaintTab(QPainter& painter, int index) const
{
    const bool front = index == CurrentIndex();
    const int row = m_RowOfTab[index];
    const bool first = index == 0 || m_RowOfTab[index - 1] != row;
    const bool last = index == Count() - 1 || m_RowOfTab[index + 1] != row;
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (front)
        tab.state |= QStyle::State_Selected;
    tab.shape = QTabBar::RoundedNorth;
    tab.features = QStyleOptionTab::HasFrame;
    tab.tabIndex = index;
    tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                   : first       ? QStyleOptionTab::Beginning
                   : last        ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
    tab.selectedPosition = !last && index + 1 == CurrentIndex()   ? QStyleOptionTab::NextIsSelected
                           : !first && index - 1 == CurrentIndex() ? QStyleOptionTab::PreviousIsSelected
                                                                   : QStyleOptionTab::NotAdjacent;
    tab.rect = TabRect(index).adjusted(0, -FrontRaise, 0, FusionFootCut);
    style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, this);
    style()->drawItemText(&painter, TabRect(index), Qt::AlignCenter, palette(), isEnabled(), TabText(index),
                          QPalette::WindowText);
    if (front && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = TabRect(index).adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace Windowing

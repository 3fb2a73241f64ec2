/*
 * Keeps the caption bytes and hands the text to LabelWidget, which draws it in one of three ways:
 * QLabel's own painting for clipped text, middle elision, or whole fitting lines when word wrap
 * meets a fixed size. FitToText resizes an auto-sized label after caption, wrap, auto-size or
 * geometry changes. ShownText reports the text the paint draws.
 */
#include "windowing/TLabel.h"

#include "windowing/TextBytes.h"
#include "windowing/WholeLines.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace Windowing {

namespace {

// A label shortened in the middle keeps this far from its parent's right edge.
constexpr int ParentEdgeGap = 4;

// The Qt label of a TLabel: draws its text shortened as its size and fit ask.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

    TTextFit fit = tfClip;
    bool autoSize = true;

    // Whole lines apply only to a wrapped label of fixed size; an auto-sized one grows to its text
    // instead.
    bool ShowsWholeLines() const { return wordWrap() && !autoSize; }

    QString ShownText() const
    {
        if (ShowsWholeLines())
            return FittingLines();
        if (fit == tfElideMiddle)
            return fontMetrics().elidedText(text(), Qt::ElideMiddle, ShownWidth());
        return text();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Clipping is left to QLabel's own drawing.
        if (!ShowsWholeLines() && fit == tfClip) {
            QLabel::paintEvent(event);
            return;
        }
        // Tabs are expanded only in the whole-lines mode.
        const int tabs = ShowsWholeLines() ? Qt::TextExpandTabs : 0;
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | tabs, palette(), isEnabled(),
                              ShownText(), foregroundRole());
    }

private:
    int ShownWidth() const
    {
        const int width = contentsRect().width();
        if (!parentWidget())
            return width;
        // With a parent 200 wide and the label at x 150 with no margin, the text may take 200 - 4
        // - 150 = 46 pixels, however wide the label is.
        return std::min(width, parentWidget()->width() - ParentEdgeGap - x() - contentsMargins().left());
    }

    QString FittingLines() const
    {
        // At least one line shows even when the height holds none.
        const int fitting = std::max(1, LinesWithin(font(), contentsRect().height()));
        return WholeLines(text(), font(), contentsRect().width(), fitting);
    }
};

}  // namespace

TLabel::TLabel(TControl* parent) : TControl(parent, new LabelWidget(ClientOf(parent)))
{
    QLabel& label = WidgetAs<QLabel>();
    // Plain text keeps markup in a caption from being interpreted.
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption)
{
    m_Caption = caption;
    WidgetAs<QLabel>().setText(BytesToQString(caption));
    FitToText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    WidgetAs<LabelWidget>().autoSize = autoSize;
    Widget()->update();
    FitToText();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    WidgetAs<QLabel>().setWordWrap(wordWrap);
    FitToText();
}

void TLabel::SetTextFit(TTextFit fit)
{
    WidgetAs<LabelWidget>().fit = fit;
    Widget()->update();
}

std::string TLabel::ShownText() const
{
    return QStringToBytes(WidgetAs<LabelWidget>().ShownText());
}

void TLabel::StateChanged()
{
    // After SetBounds an auto-sized label keeps its position but takes its size from the text
    // again.
    FitToText();
}

void TLabel::FitToText()
{
    auto& label = WidgetAs<LabelWidget>();
    if (!label.autoSize)
        return;
    // A wrapped label keeps its width and takes the height its text needs; otherwise both sides
    // come from sizeHint.
    if (label.wordWrap())
        label.resize(label.width(), label.heightForWidth(label.width()));
    else
        label.resize(label.sizeHint());
}

}  // namespace Windowing

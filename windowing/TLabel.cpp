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

// The Qt label of a TLabel: draws its text shortened as its fit asks.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

    TTextFit fit = tfClip;

    QString ShownText() const
    {
        switch (fit) {
        case tfElideMiddle: return fontMetrics().elidedText(text(), Qt::ElideMiddle, ShownWidth());
        case tfWholeLines: return FittingLines();
        default: return text();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (fit == tfClip) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                              ShownText(), foregroundRole());
    }

private:
    int ShownWidth() const
    {
        const int width = contentsRect().width();
        if (!parentWidget())
            return width;
        return std::min(width, parentWidget()->width() - ParentEdgeGap - x() - contentsMargins().left());
    }

    QString FittingLines() const
    {
        const int fitting = std::max(1, LinesWithin(font(), contentsRect().height()));
        return WholeLines(text(), font(), contentsRect().width(), fitting);
    }
};

}  // namespace

TLabel::TLabel(TControl* parent) : TControl(parent, new LabelWidget(ClientOf(parent)))
{
    QLabel& label = WidgetAs<QLabel>();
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
    m_AutoSize = autoSize;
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
    FitToText();
}

void TLabel::FitToText()
{
    if (!m_AutoSize)
        return;
    QLabel& label = WidgetAs<QLabel>();
    if (label.wordWrap())
        label.resize(label.width(), label.heightForWidth(label.width()));
    else
        label.resize(label.sizeHint());
}

}  // namespace Windowing

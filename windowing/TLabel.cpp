#include "windowing/TLabel.h"

#include "windowing/TextBytes.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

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
        case tfWholeLines: return WholeLines();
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

    QString WholeLines() const
    {
        const int width = contentsRect().width();
        const QFontMetrics metrics = fontMetrics();
        const int fitting = std::max(1, (contentsRect().height() + metrics.leading()) / metrics.lineSpacing());
        QStringList lines = WrappedLines(width);
        if (lines.size() > fitting) {
            lines.resize(fitting);
            lines.back() = WithEllipsis(lines.back(), metrics, width);
        }
        return lines.join(u'\n');
    }

    QStringList WrappedLines(int width) const
    {
        QString text = this->text();
        text.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        }
        layout.endLayout();
        return lines;
    }

    static QString WithEllipsis(QString line, const QFontMetrics& metrics, int width)
    {
        const QChar ellipsis(0x2026);
        while (!line.isEmpty() && (line.endsWith(u' ') || metrics.horizontalAdvance(line + ellipsis) > width))
            line.chop(1);
        return line + ellipsis;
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

#include "windowing/WholeLines.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Windowing {

namespace {

// Tab stops where Qt's labels and painter put them: eight x's apart.
QTextOption LineOption(const QFont& font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(qRound(QFontMetricsF(font).horizontalAdvance(u'x') * 8));
    return option;
}

QStringList WrappedLines(QString text, const QFont& font, int width)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.setTextOption(LineOption(font));
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

const QChar Ellipsis(0x2026);

qreal WidthOf(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.setTextOption(LineOption(font));
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setNumColumns(line.size());
    layout.endLayout();
    return laidOut.naturalTextWidth();
}

QString WithEllipsis(QString line, const QFont& font, int width)
{
    while (!line.isEmpty() && (line.back().isSpace() || WidthOf(line + Ellipsis, font) > width))
        line.chop(1);
    return line + Ellipsis;
}

// Breaking a long text without spaces takes time that grows with the
// square of its length, so only as many characters are laid out as
// `lines` lines and one more could show at a pixel each.
qsizetype CharactersWithin(int width, int lines)
{
    return static_cast<qsizetype>(lines + 1) * (std::max(width, 0) + 1);
}

}  // namespace

QString WholeLines(const QString& text, const QFont& font, int width, int maxLines)
{
    if (maxLines <= 0)
        return {};
    const qsizetype laidOut = CharactersWithin(width, maxLines);
    QStringList lines = WrappedLines(text.left(laidOut), font, width);
    if (lines.size() > maxLines || text.size() > laidOut) {
        lines.resize(std::min<qsizetype>(lines.size(), maxLines));
        lines.back() = WithEllipsis(lines.back(), font, width);
    }
    return lines.join(u'\n');
}

QString WholeLinesCutInTheMiddle(const QString& text, const QFont& font, int width, int maxLines)
{
    // Too few lines for a start, the ellipsis and an end.
    if (maxLines < 3)
        return WholeLines(text, font, width, maxLines);
    const qsizetype laidOut = CharactersWithin(width, maxLines);
    const QStringList start = WrappedLines(text.left(laidOut), font, width);
    if (start.size() <= maxLines && text.size() <= laidOut)
        return start.join(u'\n');
    const QStringList end = text.size() <= laidOut ? start : WrappedLines(text.right(laidOut), font, width);
    const qsizetype startLines = maxLines / 2;
    const qsizetype endLines = std::min<qsizetype>(end.size(), maxLines - startLines - 1);
    return (start.mid(0, startLines) + QStringList{Ellipsis} + end.mid(end.size() - endLines)).join(u'\n');
}

int LinesWithin(const QFont& font, int height)
{
    const QFontMetricsF metrics(font);
    if (height < metrics.height())
        return 0;
    // Qt starts each line on the first whole pixel a line's spacing below the last.
    const qreal spacing = std::max(1.0, std::ceil(metrics.lineSpacing()));
    return 1 + static_cast<int>((height - metrics.height()) / spacing);
}

}  // namespace Windowing

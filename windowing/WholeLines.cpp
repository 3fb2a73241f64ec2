#include "windowing/WholeLines.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace Windowing {

namespace {

QStringList WrappedLines(QString text, const QFont& font, int width)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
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

QString WithEllipsis(QString line, const QFontMetrics& metrics, int width)
{
    const QChar ellipsis(0x2026);
    while (!line.isEmpty() && (line.endsWith(u' ') || metrics.horizontalAdvance(line + ellipsis) > width))
        line.chop(1);
    return line + ellipsis;
}

}  // namespace

QString WholeLines(const QString& text, const QFont& font, int width, int maxLines)
{
    QStringList lines = WrappedLines(text, font, width);
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
        lines.back() = WithEllipsis(lines.back(), QFontMetrics(font), width);
    }
    return lines.join(u'\n');
}

}  // namespace Windowing

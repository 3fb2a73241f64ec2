#pragma once

class QFont;
class QString;

namespace Windowing {

// `text` broken into lines no wider than `width`, between words where it
// can and anywhere else, parted by line feeds. Of a text that takes more
// than `maxLines` lines, the first `maxLines`, the last ending with an
// ellipsis.
QString WholeLines(const QString& text, const QFont& font, int width, int maxLines);

// `text` broken into lines as WholeLines breaks it. Of a text that takes
// more than `maxLines` lines, the first and the last lines, with a line of
// an ellipsis between them: `maxLines` lines in all, so that both the start
// and the end of the text show.
QString WholeLinesCutInTheMiddle(const QString& text, const QFont& font, int width, int maxLines);

// How many lines of `font` Qt draws whole in `height` pixels.
int LinesWithin(const QFont& font, int height);

}  // namespace Windowing

/*
 * Passes typed text through bytes so that the field shows exactly what will be kept.
 */
#include "windowing/TypedText.h"

#include "windowing/TextBytes.h"

#include <QLineEdit>

namespace Windowing {

std::string TakeTypedText(QLineEdit& edit, const QString& typed)
{
    std::string bytes = QStringToBytes(typed);
    const QString shown = BytesToQString(bytes);
    // setText moves the cursor to the end, so the text is reset only when changed, and the cursor
    // is put back.
    if (edit.text() != shown) {
        const int cursor = edit.cursorPosition();
        edit.setText(shown);
        edit.setCursorPosition(cursor);
    }
    return bytes;
}

void ShowFromStart(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    edit.setCursorPosition(0);
}

}  // namespace Windowing

#pragma once

#include <string>

class QLineEdit;
class QString;

namespace Windowing {

// What a person typed into a line edit, as bytes. A character that no byte
// stands for becomes '?', and the field shows the '?' too, with the cursor
// where it was.
std::string TakeTypedText(QLineEdit& edit, const QString& typed);

// Puts a text the program chose into a line edit, shown from its start.
void ShowFromStart(QLineEdit& edit, const QString& text);

}  // namespace Windowing

#pragma once

#include <QFileIconProvider>

namespace Windowing {

// The icons and type names of a file dialog, told from a file's name and
// kind (folder, file, link) alone. Qt's own provider reads a file whose
// name does not tell its type, and the read of a file such as /proc/kmsg
// never returns: this one opens no file.
class FileKindIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace Windowing

/*
 * Answers icons and type names from QFileInfo's kind and from the file name alone, so listing a
 * folder opens no file.
 */
#include "windowing/FileKindIcons.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

namespace Windowing {

QIcon FileKindIcons::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isSymLink())
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirLinkIcon : QStyle::SP_FileLinkIcon);
    return icon(info.isDir() ? Folder : File);
}

QString FileKindIcons::type(const QFileInfo& info) const
{
    if (info.isRoot())
        return "Drive";
    if (info.isDir())
        return "Folder";
    // A link whose target does not exist.
    if (info.isSymLink() && !info.exists())
        return "Shortcut";
    // Only the extension is matched. When the MIME type has no comment, its name is shown instead.
    const QMimeType byName = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

}  // namespace Windowing

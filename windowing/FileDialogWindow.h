#pragma once

#include <QFileDialog>

#include <string>

class QAbstractFileIconProvider;

namespace Windowing {

class TFileDialog;

// Qt's own file dialog set up as a TFileDialog says. Qt adds the default
// suffix to every name without one before it looks for the file; an open
// dialog here has the suffix added only to a name that is no file as it
// stands but is one with the suffix, so an existing file without an
// extension opens as typed. The suffix follows the name as it is typed, so
// that the list and the Open button show the file that the name opens; the
// button opens every file that Enter opens, also one the name filter hides.
// The dialog opens large, its detail columns as wide as what they show.
class FileDialogWindow : public QFileDialog {
public:
    // `icons` must outlive the dialog: its model asks them to the end.
    FileDialogWindow(const TFileDialog& dialog, QAbstractFileIconProvider& icons, QWidget* parent);

    // Opens on `path`, a path of the file system, with its name chosen.
    void Offer(const std::string& path);

protected:
    void accept() override;

private:
    void FitScreen();
    void FitColumnsOnLoading();
    void FollowTypedName();
    void SetSuffixFor(const QString& path);
    void EnableOpenForAFile();
    void AcceptUnasked();

    QString m_Suffix;
    std::string m_DefaultExt;
};

}  // namespace Windowing

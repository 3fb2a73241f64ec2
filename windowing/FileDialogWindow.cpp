#include "windowing/FileDialogWindow.h"

#include "basic/FileSystem.h"

#include "windowing/FileDialogRules.h"
#include "windowing/TFileDialog.h"
#include "windowing/TextBytes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace Windowing {

namespace {

// Wide enough that the detail view shows name, size, type and date whole.
constexpr QSize PreferredSize(900, 600);
// Of the screen, what the dialog may take, leaving room for its frame.
constexpr double MostOfScreen = 0.9;

// Size, type and date as wide as what they show, the name the rest of
// the room that is left beside a scroll bar.
void FitColumns(QTreeView& view)
{
    QHeaderView& header = *view.header();
    int details = 0;
    for (int column = 1; column < header.count(); ++column) {
        view.resizeColumnToContents(column);
        details += header.sectionSize(column);
    }
    const int room = view.maximumViewportSize().width() - view.verticalScrollBar()->sizeHint().width();
    header.resizeSection(0, std::max(room - details, header.minimumSectionSize()));
}

QStringList QtNameFilters(const std::string& filter)
{
    QStringList filters;
    for (const std::string& nameFilter : NameFilters(filter))
        filters << BytesToQString(nameFilter);
    return filters;
}

}  // namespace

FileDialogWindow::FileDialogWindow(const TFileDialog& dialog, QAbstractFileIconProvider& icons, QWidget* parent)
    : QFileDialog(parent),
      m_Suffix(BytesToQString(DefaultSuffix(dialog.DefaultExt()))),
      m_DefaultExt(dialog.DefaultExt())
{
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&icons);
    setAcceptMode(dialog.IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(dialog.HasOption(ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !dialog.HasOption(ofOverwritePrompt));
    setNameFilters(QtNameFilters(dialog.Filter()));
    setDefaultSuffix(m_Suffix);
    FitScreen();
    FitColumnsOnLoading();
    if (!dialog.IsSaveDialog())
        FollowTypedName();
}

void FileDialogWindow::Offer(const std::string& path)
{
    const QString offered = QFile::decodeName(path.c_str());
    if (acceptMode() == AcceptOpen)
        SetSuffixFor(offered);
    selectFile(offered);
}

void FileDialogWindow::accept()
{
    // TFileDialog::Execute refuses a name that the program cannot keep;
    // no question of replacing its file comes first.
    if (acceptMode() == AcceptSave && !Basic::NameFromFileSystem(QStringToPath(selectedFiles().value(0)))) {
        AcceptUnasked();
        return;
    }
    // Decided again on the name as Qt reads it: the folder may have changed
    // since the name was typed.
    if (acceptMode() == AcceptOpen) {
        setDefaultSuffix(QString());
        SetSuffixFor(selectedFiles().value(0));
    }
    QFileDialog::accept();
}

void FileDialogWindow::FitScreen()
{
    resize(PreferredSize.boundedTo(screen()->availableGeometry().size() * MostOfScreen));
}

// Qt gives the detail view's columns widths that cut sizes, types and
// dates; they are fitted to what they show once a folder is read.
void FileDialogWindow::FitColumnsOnLoading()
{
    auto* model = findChild<QFileSystemModel*>();
    auto* view = findChild<QTreeView*>();
    if (model && view)
        connect(model, &QFileSystemModel::directoryLoaded, view, [view] { FitColumns(*view); });
}

void FileDialogWindow::FollowTypedName()
{
    // Qt's name for its name box; without it, accept() alone decides.
    QLineEdit* nameBox = findChild<QLineEdit*>("fileNameEdit");
    if (!nameBox)
        return;
    // textEdited comes before textChanged, on which Qt reads the name to
    // choose its file in the list and to enable the Open button.
    connect(nameBox, &QLineEdit::textEdited, this,
            [this](const QString& name) { SetSuffixFor(directory().absoluteFilePath(name)); });
    connect(nameBox, &QLineEdit::textChanged, this, &FileDialogWindow::EnableOpenForAFile);
}

void FileDialogWindow::SetSuffixFor(const QString& path)
{
    const std::string name = QStringToPath(path);
    const bool withSuffix = !NamesFile(name) && NamesFile(WithDefaultExt(name, m_DefaultExt));
    setDefaultSuffix(withSuffix ? m_Suffix : QString());
}

// Qt enables Open only for a file that its name filter shows; Enter opens
// any file, and so does the button.
void FileDialogWindow::EnableOpenForAFile()
{
    auto* buttons = findChild<QDialogButtonBox*>();
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (open && NamesFile(QStringToPath(selectedFiles().value(0))))
        open->setEnabled(true);
}

// Accepts the chosen name without asking whether to replace its file.
void FileDialogWindow::AcceptUnasked()
{
    const bool asks = !testOption(DontConfirmOverwrite);
    setOption(DontConfirmOverwrite);
    QFileDialog::accept();
    setOption(DontConfirmOverwrite, !asks);
}

}  // namespace Windowing

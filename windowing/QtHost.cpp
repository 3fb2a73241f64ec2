#include "windowing/QtHost.h"

#include "windowing/ColorValue.h"
#include "windowing/FileDialogWindow.h"
#include "windowing/FileKindIcons.h"
#include "windowing/TApplication.h"
#include "windowing/TColorDialog.h"
#include "windowing/TFileDialog.h"
#include "windowing/TForm.h"
#include "windowing/TextBytes.h"
#include "windowing/WholeLines.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace Windowing {

namespace {

// Keeps a modal window above the window it was opened from, without making
// that window its Qt parent (which would also make it the owner).
void StayAbove(QWidget& window, QWidget* owner)
{
    if (!owner || owner == &window)
        return;
    window.winId();
    owner->winId();
    window.windowHandle()->setTransientParent(owner->windowHandle());
}

QMessageBox::Icon IconOf(int flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

// The widest Qt makes a message box of a long text, at most half the screen.
constexpr int MessageBoxWidth = 500;

// The width of the box's label when the box is `boxWidth` wide.
int LabelWidth(QMessageBox& box, const QLabel& label, int boxWidth)
{
    QLayout& layout = *box.layout();
    layout.setGeometry(QRect(0, 0, boxWidth, box.height()));
    return label.contentsRect().width();
}

// The text of a message box broken into lines as wide as its label, so Qt
// wraps it no further, and no more lines than half the screen's height
// holds, so the box and its buttons stay on the screen. A longer text keeps
// its start and its end.
QString MessageLines(const std::string& text, QMessageBox& box)
{
    const QRect screen = box.screen()->availableGeometry();
    const int boxWidth = std::min(MessageBoxWidth, screen.width() / 2);
    // Qt's name for the label of the box's text; without it, the box's own
    // font and width.
    const QLabel* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QFont font = label ? label->font() : box.font();
    const int width = label ? LabelWidth(box, *label, boxWidth) : boxWidth;
    return WholeLinesCutInTheMiddle(BytesToQString(text), font, width, LinesWithin(font, screen.height() / 2));
}

}  // namespace

void QtHost::Run(TForm& mainForm)
{
    mainForm.Widget()->show();
    QApplication::exec();
}

void QtHost::Quit()
{
    QApplication::exit(0);
}

void QtHost::BeginModal(TForm&)
{
}

void QtHost::RunModal(TForm& form)
{
    QWidget& window = *form.Widget();
    StayAbove(window, Application.DialogParent());
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    QEventLoop loop;
    m_ModalLoops.emplace_back(&form, &loop);
    // After QApplication::exit every loop returns at once; do not spin.
    while (form.ModalResult() == mrNone && !Application.Terminated())
        loop.exec();
    m_ModalLoops.pop_back();
}

void QtHost::EndModal(TForm& form)
{
    for (const auto& [modalForm, loop] : m_ModalLoops) {
        if (modalForm == &form)
            loop->exit();
    }
}

void QtHost::FinishModal(TForm& form)
{
    form.Widget()->hide();
}

int QtHost::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    const bool yesNo = (flags & MB_BUTTONMASK) == MB_YESNO;
    QMessageBox box(IconOf(flags), BytesToQString(caption), QString(),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, Application.DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageLines(text, box));
    if (yesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    const int answer = box.exec();
    if (!yesNo)
        return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}

std::optional<std::string> QtHost::ExecuteFileDialog(const TFileDialog& dialog, const std::string& offered)
{
    FileKindIcons icons;
    FileDialogWindow fileDialog(dialog, icons, Application.DialogParent());
    if (!offered.empty())
        fileDialog.Offer(offered);
    while (fileDialog.exec() == QDialog::Accepted && !fileDialog.selectedFiles().isEmpty()) {
        const QString chosen = fileDialog.selectedFiles().constFirst();
        const QDir folder = QFileInfo(chosen).absoluteDir();
        if (!dialog.HasOption(ofPathMustExist) || folder.exists())
            return QStringToPath(chosen);
        QMessageBox::warning(&fileDialog, fileDialog.windowTitle(),
                             QString("The folder %1 does not exist.").arg(folder.path()));
    }
    return std::nullopt;
}

std::optional<TColor> QtHost::ExecuteColorDialog(const TColorDialog& dialog)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(dialog.Color()), Application.DialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

}  // namespace Windowing

// The Qt host of the real programs, driven by timers that act on whichever
// modal window is open, as a person would.
#include "OpenCases.h"
#include "ProgramFixture.h"

#include "support/BlockingFile.h"
#include "support/QStringPrinting.h"
#include "support/TempFiles.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

using namespace Windowing;

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

namespace {

// Waiting acts that have not run yet; each test ends them.
std::vector<std::unique_ptr<QTimer>> Polls;

// Acts on the next modal window of the class Window as soon as it is open.
template <class Window = QWidget>
void WhenModalOpens(std::function<void(std::type_identity_t<Window>& window)> act)
{
    QTimer* poll = Polls.emplace_back(std::make_unique<QTimer>()).get();
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            poll->stop();
            act(*window);
        }
    });
    poll->start(5);
}

QLineEdit& NameBox(QFileDialog& dialog)
{
    return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

QPushButton& OpenButton(QFileDialog& dialog)
{
    return *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
}

// Types over what the name box holds, as a person does; characters beyond
// ASCII come as a keyboard layout gives them, as text.
void TypeName(QFileDialog& dialog, const QString& name)
{
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit& box = NameBox(dialog);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : name) {
        if (character.unicode() < 128)
            QTest::keyClick(&box, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void EnterName(QFileDialog& dialog, const QString& name)
{
    TypeName(dialog, name);
    QTest::keyClick(&NameBox(dialog), Qt::Key_Return);
}

class QtHostTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_Previous = Application.SetHost(nullptr);
    }
    void TearDown() override
    {
        Polls.clear();
        Application.SetHost(m_Previous);
        ProgramTest::TearDown();
    }

private:
    THost* m_Previous = nullptr;
};

TEST_F(QtHostTest, MessageBoxesAnswerOkYesAndNo)
{
    WhenModalOpens([](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(Application.MessageBox("Bundle saved!", "Message", MB_OK), IDOK);
    WhenModalOpens([](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(Application.MessageBox("Replace?", "Already exists", MB_YESNO), IDYES);
    WhenModalOpens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(Application.MessageBox("Delete?", "Delete monster?", MB_YESNO), IDNO);
}

// The height of `text` wrapped at the width of `label`, laid out as that
// label lays out its text.
int WrappedHeight(const QLabel& label, const QString& text)
{
    QLabel probe(text);
    probe.setFont(label.font());
    probe.setTextInteractionFlags(label.textInteractionFlags());
    probe.setIndent(label.indent());
    probe.setWordWrap(true);
    return probe.heightForWidth(label.width());
}

// A long text wraps, anywhere when it has no spaces, every line whole, and
// the box with its buttons stays on the screen, the smallest the programs
// are for. Of a text too long for the screen, the box shows the first and
// the last lines, with a line of an ellipsis between them.
TEST_F(QtHostTest, AMessageBoxWrapsALongTextAndStaysOnTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "the offscreen screen that CTest configures";
    const std::string level = "'" + std::string(300, '7') + "' is not a valid integer value";
    const std::string longLevel = "'" + std::string(3000, '7') + "' is not a valid integer value";
    std::string words;
    while (words.size() < 20000)
        words += "Welcome aboard! ";
    for (const std::string& text : {level, longLevel, std::string(20000, '7'), words}) {
        QString shown;
        WhenModalOpens([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            shown = box.text();
            const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
            // The space where a line breaks takes no room.
            for (const QString& line : shown.split(u'\n'))
                EXPECT_LE(label.fontMetrics().horizontalAdvance(line.trimmed()), label.contentsRect().width());
            QAbstractButton& ok = *box.button(QMessageBox::Ok);
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << text.size();
            EXPECT_TRUE(screen.contains(QRect(ok.mapToGlobal(QPoint()), ok.size()))) << text.size();
            ok.click();
        });
        Application.MessageBox(text, "Ysmeral Creature Editor", MB_ICONSTOP);
        const QString whole = QString::fromLatin1(text);
        if (text == level) {
            EXPECT_EQ(shown.remove(u'\n'), whole);
            continue;
        }
        const QStringList lines = shown.split(u'\n');
        const qsizetype cut = lines.indexOf(QString(QChar(0x2026)));
        ASSERT_GT(cut, 0) << text.size();
        EXPECT_TRUE(whole.startsWith(lines.first(cut).join(QString()))) << text.size();
        EXPECT_TRUE(whole.endsWith(lines.sliced(cut + 1).join(QString()))) << text.size();
        EXPECT_GE(lines.size() - cut - 1, cut - 1) << text.size();
        if (text == longLevel) {
            EXPECT_TRUE(shown.remove(u'\n').endsWith(u"' is not a valid integer value"));
        }
    }
}

// Renames the label of every message box made while it lives, as a Qt
// that calls that label otherwise would have it.
class MessageLabelRenamer : public QObject {
public:
    MessageLabelRenamer() { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<QMessageBox*>(watched)) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->objectName() == "qt_msgbox_label")
                child->setObjectName("renamed");
        }
        return false;
    }
};

// Without a label of the name it knows, the box breaks its text in its own
// font, no wider than half the screen, and stays on the screen.
TEST_F(QtHostTest, AMessageBoxDoesWithoutTheNameOfItsLabel)
{
    const MessageLabelRenamer renamer;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const std::string level = "'" + std::string(3000, '7') + "' is not a valid integer value";
    QString shown;
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.findChild<QLabel*>("qt_msgbox_label"), nullptr);
        EXPECT_TRUE(screen.contains(box.frameGeometry()));
        shown = box.text();
        for (const QString& line : shown.split(u'\n'))
            EXPECT_LE(box.fontMetrics().horizontalAdvance(line.trimmed()), screen.width() / 2);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(Application.MessageBox(level, "Ysmeral Creature Editor", MB_ICONSTOP), IDOK);
    EXPECT_TRUE(shown.remove(u'\n').endsWith(u"' is not a valid integer value"));
}

// The box breaks its text where its label wraps it, once: the lines shown
// take the room of the message wrapped at the label's width, no more.
TEST_F(QtHostTest, TheRefusedNameMessageTakesTheLinesItsLabelNeeds)
{
    const QString message(TFileDialog::UnusableNameMessage);
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
        EXPECT_TRUE(box.text().contains(u'\n'));
        EXPECT_EQ(WrappedHeight(label, box.text()), WrappedHeight(label, message)) << box.text().toStdString();
        box.button(QMessageBox::Ok)->click();
    });
    Application.MessageBox(TFileDialog::UnusableNameMessage, "Error", MB_ICONEXCLAMATION);
}

TEST_F(QtHostTest, AModalFormRunsUntilAButtonOrTheCloseBoxEndsIt)
{
    WhenModalOpens([](QWidget&) { QTest::mouseClick(Dialog->OKBtn->Widget(), Qt::LeftButton); });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    WhenModalOpens([](QWidget& window) { window.close(); });
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    WhenModalOpens([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_EQ(Dialog->Log, (std::vector<std::string>{"show(0)", "ok(1)", "show(0)", "show(0)", "cancel"}));
    EXPECT_FALSE(Dialog->Widget()->isVisible());
}

// A dialog opens with its offered text selected, also when the text is the
// one it held last time: what the person types replaces it.
TEST_F(QtHostTest, TypingReplacesTheTextThatADialogOffers)
{
    const struct {
        const char* offered;
        const char* typed;
    } openings[] = {{"wolf", "wolf2"}, {"wolf", "wolf3"}, {"wolf3", "X"}};
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.typed);
        Dialog->edit->SetText(opening.offered);
        WhenModalOpens([&](QWidget& window) {
            if (!QTest::qWaitForWindowActive(&window)) {
                ADD_FAILURE() << "the dialog never became active";
                window.close();
                return;
            }
            QTest::keyClicks(window.focusWidget(), opening.typed);
            QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(Dialog->ShowModal(), mrOk);
        EXPECT_EQ(Dialog->edit->Text(), opening.typed);
    }
}

TEST_F(QtHostTest, TheSaveDialogAddsTheDefaultExtension)
{
    TestSupport::TempDir dir;
    Dialog->sd_save->SetFilter("Ysmeral Monster Bundle (*.ymb)|*.ymb");
    Dialog->sd_save->SetDefaultExt(".ymb");
    WhenModalOpens([&dir](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Ysmeral Monster Bundle (*.ymb)"});
        dialog.selectFile(QString::fromStdString(dir.Path("goblins")));
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Dialog->sd_save->Execute());
    EXPECT_EQ(Dialog->sd_save->FileName(), dir.Path("goblins.ymb"));
}

struct SaveCase {
    const char* rule;
    TOpenOptions options;
    const char* name;  // in a folder with the file "existing"
    bool asked;
    bool chosen;
};

void PrintTo(const SaveCase& row, std::ostream* out)
{
    *out << row.rule;
}

class QtSaveDialog : public QtHostTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(QtSaveDialog, AsksWhereItsOptionsSay)
{
    const SaveCase& row = GetParam();
    TestSupport::TempDir dir;
    dir.Write("existing", "x");
    const std::string path = dir.Path(row.name);
    Dialog->sd_save->SetOptions(row.options);
    bool asked = false;
    // A question is answered No, and the save dialog then cancelled.
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            asked = true;
            WhenModalOpens<QFileDialog>([](QFileDialog& again) { again.reject(); });
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        dialog.selectFile(QString::fromStdString(path));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(Dialog->sd_save->Execute(), row.chosen);
    EXPECT_EQ(asked, row.asked);
    // Qt's dialog takes a name in a missing folder as relative to its own folder.
    EXPECT_EQ(Dialog->sd_save->FileName().ends_with(row.name), row.chosen) << Dialog->sd_save->FileName();
}

INSTANTIATE_TEST_SUITE_P(
    Options, QtSaveDialog,
    ::testing::Values(SaveCase{"overwrite prompt, existing file", ofOverwritePrompt, "existing", true, false},
                      SaveCase{"no overwrite prompt, existing file", 0, "existing", false, true},
                      SaveCase{"path must exist, missing folder", ofPathMustExist, "missing/new", true, false},
                      SaveCase{"any path, missing folder", 0, "missing/new", false, true}));

class QtOpenDialog : public QtHostTest, public ::testing::WithParamInterface<OpenCase> {};

// While the name is typed, the dialog already chooses the file it opens.
// Where neither the name nor the name with the extension is a file, the
// dialog answers "not found" and stays until the person cancels it.
TEST_P(QtOpenDialog, OpensTheNameAsTypedOrWithTheDefaultExtension)
{
    const OpenCase& row = GetParam();
    TestSupport::TempDir dir;
    SetUpOpenCases(*Dialog->od_open, dir);
    Dialog->od_open->SetFileName(dir.Path("wolf.ymb"));
    QStringList shown;
    bool openable = false;
    QString told;
    bool stayed = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            told = box.text();
            WhenModalOpens<QFileDialog>([&](QFileDialog& again) {
                stayed = &again == &dialog;
                again.reject();
            });
            box.button(QMessageBox::Ok)->click();
        });
        TypeName(dialog, row.typed);
        shown = dialog.selectedFiles();
        openable = OpenButton(dialog).isEnabled();
        QTest::keyClick(&NameBox(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(Dialog->od_open->Execute(), row.opened != nullptr);
    EXPECT_EQ(shown, QStringList{QString::fromStdString(dir.Path(row.opened ? row.opened : row.typed))});
    // The Open button agrees with Enter, also for a file that the name filter hides.
    EXPECT_EQ(openable, row.opened != nullptr);
    EXPECT_EQ(Dialog->od_open->FileName(), dir.Path(row.opened ? row.opened : "wolf.ymb"));
    EXPECT_EQ(stayed, !row.opened);
    EXPECT_EQ(told.section(u'\n', 0, 1), row.opened ? "" : QString(row.typed) + "\nFile not found.");
}

INSTANTIATE_TEST_SUITE_P(Names, QtOpenDialog, ::testing::ValuesIn(OpenCases));

// Qt's dialog names files in Unicode; the program gets Windows-1252 and
// offers that name again.
TEST_F(QtHostTest, TheFileDialogGivesWindows1252NamesAndOffersThemAgain)
{
    TestSupport::TempDir dir;
    std::filesystem::create_directory(dir.Path("b\xC3\xBC" "cher\xE2\x82\xAC"));
    const QString chosen = QString::fromUtf8(dir.Path("b\xC3\xBC" "cher\xE2\x82\xAC/b\xC3\xA4um\xC3\xA9.ymb"));
    QFile(chosen).open(QIODevice::WriteOnly);
    Dialog->od_open->SetOptions(ofFileMustExist);
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Dialog->od_open->Execute());
    EXPECT_EQ(Dialog->od_open->FileName(), dir.Path("b\xFC" "cher\x80/b\xE4um\xE9.ymb"));
    QStringList offered;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        offered = dialog.selectedFiles();
        dialog.reject();
    });
    EXPECT_FALSE(Dialog->od_open->Execute());
    EXPECT_EQ(offered, QStringList{chosen});
}

TEST_F(QtHostTest, AFileNameThatWindows1252CannotHoldIsRefusedAndAskedAgain)
{
    TestSupport::TempDir dir;
    Dialog->sd_save->SetOptions(0);
    QString told;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            told = box.text();
            WhenModalOpens<QFileDialog>([](QFileDialog& again) { again.reject(); });
            box.button(QMessageBox::Ok)->click();
        });
        dialog.selectFile(QString::fromUtf8(dir.Path("\xCE\xA9.ymb")));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_FALSE(Dialog->sd_save->Execute());
    // The box breaks its text into lines.
    EXPECT_EQ(told.remove(u'\n'), QString(TFileDialog::UnusableNameMessage));
    EXPECT_EQ(Dialog->sd_save->FileName(), "");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("\xCE\xA9.ymb")));
}

// Asked again after a refused name, the dialog is where the person typed or
// browsed to, with that name in the name box and no old file chosen.
TEST_F(QtHostTest, ARefusedNameIsAskedForAgainInItsFolder)
{
    TestSupport::TempDir dir;
    const std::string old = dir.Write("old.npc", "x");
    std::filesystem::create_directory(dir.Path("other"));
    const QString other = QString::fromStdString(dir.Path("other"));
    const QString omega = QString::fromUtf8("\xCE\xA9mega.npc");
    Dialog->sd_save->SetOptions(ofOverwritePrompt | ofPathMustExist);
    Dialog->sd_save->SetDefaultExt(".npc");
    for (const QStringList& typed : {QStringList{other + "/" + omega}, QStringList{other, omega}}) {
        SCOPED_TRACE(typed.join(" then ").toStdString());
        Dialog->sd_save->SetFileName(old);
        QString folder;
        QString nameBox;
        QStringList chosen;
        WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
            WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
                WhenModalOpens<QFileDialog>([&](QFileDialog& again) {
                    folder = again.directory().absolutePath();
                    nameBox = NameBox(again).text();
                    chosen = again.selectedFiles();
                    again.reject();
                });
                box.button(QMessageBox::Ok)->click();
            });
            for (const QString& name : typed)
                EnterName(dialog, name);
        });
        EXPECT_FALSE(Dialog->sd_save->Execute());
        EXPECT_EQ(folder, other);
        EXPECT_EQ(nameBox, omega);
        EXPECT_EQ(chosen, QStringList{other + "/" + omega});
        EXPECT_EQ(Dialog->sd_save->FileName(), old);
    }
}

// Qt's own dialog tells the type of a file whose name does not tell it by
// reading the file, and a read of a file such as /proc/kmsg never returns.
// The dialog shows a file that cannot be opened without waiting, and never
// waits.
TEST_F(QtHostTest, TheFileDialogShowsAFileWithoutOpeningIt)
{
    TestSupport::TempDir dir;
    const TestSupport::BlockingFile kmsg(dir.Path("kmsg"), "<6>Linux version");
    ASSERT_TRUE(kmsg.Blocks()) << "the file system gives no leases";
    Dialog->od_open->SetFileName(dir.Path("quest"));
    QString type;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        const auto& model = *dialog.findChild<QFileSystemModel*>();
        constexpr int TypeColumn = 2;
        const auto typeOfFile = [&] { return model.index(QString::fromStdString(dir.Path("kmsg")), TypeColumn); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return typeOfFile().isValid(); }, 10000));
        type = typeOfFile().data().toString();
        dialog.reject();
    });
    EXPECT_FALSE(Dialog->od_open->Execute());
    EXPECT_FALSE(type.isEmpty());
    EXPECT_FALSE(kmsg.Waited());
}

// The dialog opens as large as its detail view needs, within the screen,
// the smallest the programs are for: names, sizes, types and dates show
// whole.
TEST_F(QtHostTest, TheFileDialogShowsItsDetailsWholeOnTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    TestSupport::TempDir dir;
    dir.Write("the-wolves-of-the-northern-forest.ymb", std::string(670000, 'x'));
    dir.Write("wolf.ymb", std::string(712, 'x'));
    std::filesystem::create_directory(dir.Path("quests"));
    Dialog->od_open->SetFilter("Ysmeral Monster Bundle (*.ymb)|*.ymb");
    Dialog->od_open->SetFileName(dir.Path("wolf.ymb"));
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setViewMode(QFileDialog::Detail);
        const auto& view = *dialog.findChild<QTreeView*>();
        const QHeaderView& header = *view.header();
        // QTreeView hides the sizeHintForColumn that QAbstractItemView makes public.
        const QAbstractItemView& items = view;
        const auto whole = [&] {
            for (int column = 0; column < header.count(); ++column) {
                if (header.sectionSize(column) < std::max(items.sizeHintForColumn(column), header.sectionSizeHint(column)))
                    return false;
            }
            return view.model()->rowCount(view.rootIndex()) == 3;
        };
        EXPECT_TRUE(QTest::qWaitFor(whole, 5000));
        EXPECT_LE(header.length(), view.viewport()->width());
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
        dialog.reject();
    });
    EXPECT_FALSE(Dialog->od_open->Execute());
}

// The screens CTest runs this test on, and the size the file dialog opens
// at on each: 900 by 600, or on a smaller screen 90% of it.
struct ScreenCase {
    QSize screen;
    QSize dialog;
};

const ScreenCase ScreenCases[] = {
    {{800, 600}, {720, 540}},
    {{1920, 1080}, {900, 600}},
};

TEST_F(QtHostTest, TheFileDialogOpensAtItsSizeOrMostOfASmallerScreen)
{
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    const auto* row = std::ranges::find(ScreenCases, screen, &ScreenCase::screen);
    ASSERT_NE(row, std::end(ScreenCases)) << "a screen that CTest configures, not " << testing::PrintToString(screen);
    QSize opened;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        opened = dialog.size();
        dialog.reject();
    });
    EXPECT_FALSE(Dialog->od_open->Execute());
    EXPECT_EQ(opened, row->dialog);
}

// A name that the program cannot keep is refused before any question of
// replacing the file of that name.
TEST_F(QtHostTest, ANameThatCannotBeKeptIsRefusedBeforeAskingToReplaceItsFile)
{
    TestSupport::TempDir dir;
    const QString existing = QString::fromUtf8("\xCE\xA9" "exists.quest");
    dir.Write(existing.toStdString(), "x");
    Dialog->sd_save->SetOptions(ofOverwritePrompt);
    Dialog->sd_save->SetDefaultExt(".quest");
    Dialog->sd_save->SetFileName(dir.Path("old.quest"));
    QStringList told;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            told << box.text().remove(u'\n');
            WhenModalOpens<QFileDialog>([](QFileDialog& again) { again.reject(); });
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        EnterName(dialog, existing);
    });
    EXPECT_FALSE(Dialog->sd_save->Execute());
    EXPECT_EQ(told, QStringList{TFileDialog::UnusableNameMessage});
}

TEST_F(QtHostTest, TheColourDialogGivesTheChosenColour)
{
    WhenModalOpens([](QWidget& window) {
        auto& dialog = static_cast<QColorDialog&>(window);
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    ASSERT_TRUE(Dialog->cd_color->Execute());
    EXPECT_EQ(Dialog->cd_color->Color(), RGBColor(1, 2, 3));
}

}  // namespace

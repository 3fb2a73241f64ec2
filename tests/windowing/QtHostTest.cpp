// The Qt host of the real programs, driven by timers that act on whichever
// modal window is open, as a person would.
#include "ProgramFixture.h"

#include "support/TempFiles.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;

namespace {

// Acts on the next modal window as soon as it is open.
void WhenModalOpens(std::function<void(QWidget& window)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start(5);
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

// Real Qt input on shown windows reaches the layer's events: the Qt signals
// are wired to the same entry points that the user actions of tests use.
#include "EventForm.h"

#include "windowing/testing/ScriptedTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Windowing;

namespace {

using Log = std::vector<std::string>;

EventForm* TheForm = nullptr;

class Wiring : public Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Application.CreateForm(TheForm);
        QWidget* window = TheForm->Widget();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget, button, Qt::NoModifier, point);
    }
};

TEST_F(Wiring, KeysIntoAnEditFireOncePerKey)
{
    QWidget* edit = TheForm->edit->Widget();
    edit->setFocus();
    QTest::keyClicks(edit, "15");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    EXPECT_EQ(TheForm->Log, (Log{"edit:OnChange(ab1)", "edit:OnChange(ab15)", "edit:OnChange(ab1)",
                                 "edit:OnChange(ab1\xE9)"}));
}

TEST_F(Wiring, EnterInAnEditOrComboBoxPressesTheDefaultButton)
{
    QWidget* edit = TheForm->edit->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(TheForm->Log, Log{"button:OnClick"});
    QLineEdit* comboEdit = static_cast<QComboBox*>(TheForm->combo->Widget())->lineEdit();
    comboEdit->setFocus();
    QTest::keyClicks(comboEdit, "Beta");
    TheForm->Log.clear();
    QTest::keyClick(comboEdit, Qt::Key_Return);
    EXPECT_EQ(TheForm->Log, Log{"button:OnClick"});
    EXPECT_EQ(TheForm->ComboState(), "-1,Select OneBeta");
}

TEST_F(Wiring, AShortcutReachesTheMenuWhileAnEditHasTheFocus)
{
    QWidget* edit = TheForm->edit->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(TheForm->Log, (Log{"open:OnClick", "save:OnClick"}));
    EXPECT_EQ(TheForm->edit->Text(), "ab");
}

TEST_F(Wiring, ClicksOnListLinesAndEmptySpace)
{
    auto* list = static_cast<QListWidget*>(TheForm->list->Widget());
    ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    ClickAt(list->viewport(), QPoint(5, list->viewport()->height() - 5));
    ClickAt(list->viewport(), list->visualItemRect(list->item(2)).center(), Qt::RightButton);
    EXPECT_EQ(TheForm->Log, (Log{"list:OnClick(1,one|two|three)", "list:OnClick(1,one|two|three)"}));
}

TEST_F(Wiring, AClickOnATreeNodeSelectsItThenFires)
{
    auto* tree = static_cast<QTreeWidget*>(TheForm->tree->Widget());
    ClickAt(tree->viewport(), tree->visualItemRect(&TheForm->leafA->QtItem()).center());
    EXPECT_EQ(TheForm->Log, Log{"tree:OnClick(3,a)"});
}

TEST_F(Wiring, ClicksOnButtonsBoxesImagesAndTabs)
{
    const auto centre = [](const TControl* control) { return control->Widget()->rect().center(); };
    const auto indicator = [](const TControl* control) { return QPoint(6, control->Height() / 2); };
    ClickAt(TheForm->button->Widget(), centre(TheForm->button));
    ClickAt(TheForm->check->Widget(), indicator(TheForm->check));
    ClickAt(TheForm->radioA2->Widget(), indicator(TheForm->radioA2));
    ClickAt(TheForm->radioA2->Widget(), indicator(TheForm->radioA2));
    ClickAt(TheForm->image->Widget(), centre(TheForm->image));
    QTabBar* tabs = static_cast<QTabWidget*>(TheForm->pages->Widget())->tabBar();
    ClickAt(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(TheForm->Log, (Log{"button:OnClick", "check:OnClick(1)", "A2:OnClick(0110)", "image:OnClick",
                                 "pages:OnChange(1)"}));
    EXPECT_TRUE(TheForm->radioA2->Checked());
}

TEST_F(Wiring, TypingAndArrowKeysInAComboBox)
{
    auto* combo = static_cast<QComboBox*>(TheForm->combo->Widget());
    TheForm->combo->SetItemIndex(0);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    TheForm->combo->SetItemIndex(-1);
    QTest::keyClicks(combo->lineEdit(), "gAMMA");
    EXPECT_EQ(TheForm->Log.front(), "combo:OnChange(1,Beta)");
    EXPECT_EQ(TheForm->Log.back(), "combo:OnChange(2,gAMMA)");
    EXPECT_EQ(TheForm->Log.size(), 6u);
}

TEST_F(Wiring, TheCloseBoxOfTheMainFormEndsTheProgram)
{
    TheForm->Widget()->close();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(TheForm->Widget()->isVisible());
}

}  // namespace

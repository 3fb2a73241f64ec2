// Lines added to a list box reach Qt in one insertion, whether or not an
// event loop runs.
#include "windowing/Windowing.h"

#include "support/QStringPrinting.h"

#include <QCoreApplication>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace Windowing;

namespace {

// Counts the queued calls delivered to an object.
class QueuedCalls : public QObject {
public:
    explicit QueuedCalls(QObject& target) { target.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::MetaCall;
        return false;
    }
};

TEST(ListBox, RefillsWithoutAnEventLoopLeaveOneFlushWaiting)
{
    TForm form;
    auto* list = new TListBox(&form);
    QListWidget& shown = list->WidgetAs<QListWidget>();
    for (int fill = 0; fill < 10000; ++fill) {
        list->Items().Clear();
        list->Items().Add("first");
        list->Items().Add(std::to_string(fill));
    }
    QueuedCalls calls(shown);
    QCoreApplication::sendPostedEvents(&shown, QEvent::MetaCall);
    EXPECT_EQ(calls.count, 1);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.item(1)->text(), "9999");

    list->Items().Add("later");
    QCoreApplication::sendPostedEvents(&shown, QEvent::MetaCall);
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(shown.count(), 3);
}

}  // namespace

// What a person sees of a form's fixed pixel layout: captions fit, and a
// group box's children sit inside its frame.
#include "windowing/WholeLines.h"
#include "windowing/Windowing.h"

#include "support/DrawnLines.h"
#include "support/QStringPrinting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QtMath>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace Windowing;
using TestSupport::LinesOf;

namespace {

struct SizedCaption {
    const char* text;
    int width;  // the width the layout gives it
};

}  // namespace

TEST(Look, CaptionsFitTheWidthsOfTheLayout)
{
    const SizedCaption captions[] = {
        {"Description (max 63):", 99},
        {"Objective Type:", 75},
        {"Parameters (numbers):", 105},
        {"Parameter (string):", 85},
    };
    const QFontMetrics metrics(QApplication::font());
    for (const SizedCaption& caption : captions)
        EXPECT_LE(metrics.horizontalAdvance(caption.text), caption.width) << caption.text;
}

TEST(Look, GroupBoxCaptionSitsOnTheFrameLineAboveItsChildren)
{
    TForm form;
    auto* box = new TGroupBox(&form);
    box->SetBounds(8, 8, 217, 49);
    box->SetCaption("Quest Name (id, max 31)");
    auto& widget = static_cast<QGroupBox&>(*box->Widget());

    // The frame's top line, found where no caption covers it.
    const QImage image = widget.grab().toImage();
    const int x = image.width() - 10;
    int line = 0;
    while (line < image.height() && image.pixel(x, line) == image.pixel(x, 0))
        ++line;

    QStyleOptionGroupBox option;
    option.initFrom(&widget);
    option.text = widget.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect caption = widget.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &widget);

    constexpr int ChildTop = 16;
    EXPECT_LT(caption.top(), line);
    EXPECT_GT(caption.bottom(), line);
    EXPECT_LE(line, ChildTop - 4);
}

TEST(Look, WrappingLabelKeepsItsBoundsWhateverItsText)
{
    TForm form;
    TLabel* label = AddWrappingLabel(&form, "Welcome aboard the ferry! Where to, traveller?", 8, 4, 120, 30);
    EXPECT_EQ(label->Widget()->geometry(), QRect(8, 4, 120, 30));
    label->SetCaption("V");
    EXPECT_EQ(label->Widget()->geometry(), QRect(8, 4, 120, 30));
}

namespace {

constexpr char Ellipsis = '\x85';

int WidthOf(const std::string& text)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromLatin1(text).replace('\x85', QChar(0x2026)));
}

}  // namespace

TEST(Look, ALabelShortenedInTheMiddleKeepsTheEndOfItsCaption)
{
    TForm form;
    TGroupBox* page = AddGroupBox(&form, "", 0, 0, 160, 40);
    TLabel* label = AddLabel(page, "Item Storage Box <3>", 40, 8, 0, 0);
    label->SetTextFit(tfElideMiddle);
    EXPECT_EQ(label->ShownText(), "Item Storage Box <3>");

    const std::string caption = "3: Test (Quest: lost_oar_of_the_old_ferryman) <11>";
    label->SetCaption(caption);
    const std::string shown = label->ShownText();
    EXPECT_EQ(label->Caption(), caption);
    EXPECT_EQ(shown.substr(0, 4), "3: T");
    EXPECT_EQ(shown.substr(shown.size() - 5), " <11>");
    EXPECT_NE(shown.find(Ellipsis), std::string::npos);
    EXPECT_LE(40 + WidthOf(shown), 160);
}

// As many lines as Qt draws whole in the label's height, and no more.
TEST(Look, ALabelOfWholeLinesEndsALongTextWithAnEllipsis)
{
    TForm form;
    TLabel* label = AddWrappingLabel(&form, "Where to, traveller?", 8, 4, 120, 30);
    EXPECT_EQ(label->ShownText(), "Where to, traveller?");

    std::string words;
    while (words.size() < 600)
        words += "Welcome aboard! ";
    for (const int height : {30, 33, 35, 36}) {
        label->SetBounds(8, 4, 120, height);
        for (const std::string& caption : {words, std::string(300, '7')}) {
            label->SetCaption(caption);
            const std::string shown = label->ShownText();
            EXPECT_TRUE(TestSupport::DrawnWhole(*label, shown)) << height << ": " << shown;
            EXPECT_FALSE(TestSupport::DrawnWhole(*label, shown + "\nW")) << height << ": " << shown;
            const std::vector<std::string> lines = LinesOf(shown);
            EXPECT_EQ(lines.back().back(), Ellipsis);
            for (const std::string& line : lines)
                EXPECT_LE(WidthOf(line), 120) << line;
            EXPECT_EQ(label->Caption(), caption);
        }
    }
}

// Every label of fixed size that wraps its text shows the lines that fit it
// whole: a word longer than a line is broken, line feeds and tabs take
// effect, and a text left over ends the last line shown with an ellipsis.
TEST(Look, AFixedWrappingLabelShowsWholeLines)
{
    TForm form;
    TLabel* label = AddWrappingLabel(&form, "", 24, 16, 256, 369);
    const std::string longWord(260, 'W');
    std::string fortyLines = "Line\t1";
    for (int i = 2; i <= 40; ++i)
        fortyLines += "\nLine\t" + std::to_string(i);
    const std::string tabbed = "Name:\tTalk\nAnswer:\t\t" + std::string(60, 'a') + " done";
    for (const std::string& caption : {longWord, fortyLines, tabbed}) {
        label->SetCaption(caption);
        const std::string shown = label->ShownText();
        EXPECT_TRUE(TestSupport::DrawnWhole(*label, shown)) << shown;
        for (const std::string& line : LinesOf(shown))
            EXPECT_LE(TestSupport::DrawnRect(*label, line).width(), 256) << line;
        EXPECT_EQ(label->Caption(), caption);
    }

    label->SetCaption(longWord);
    std::string shown = label->ShownText();
    EXPECT_GT(LinesOf(shown).size(), 1u);
    std::erase(shown, '\n');
    EXPECT_EQ(shown, longWord);

    label->SetCaption(fortyLines);
    shown = label->ShownText();
    const std::vector<std::string> lines = LinesOf(shown);
    ASSERT_LT(lines.size(), 40u);
    EXPECT_EQ(lines[0], "Line\t1");
    EXPECT_EQ(lines.back().back(), Ellipsis);
    EXPECT_FALSE(TestSupport::DrawnWhole(*label, shown + "\nW")) << shown;

    label->SetCaption(tabbed);
    shown = label->ShownText();
    std::erase(shown, '\n');
    EXPECT_EQ(shown, tabbed.substr(0, 10) + tabbed.substr(11));
}

namespace {

// Where text after a tab starts, as Qt's labels draw tabs: eight x's apart.
int TabStop()
{
    return qRound(QFontMetricsF(QApplication::font()).horizontalAdvance(u'x') * 8);
}

// How far `text` reaches, to the next whole pixel.
int Advance(const std::string& text)
{
    const QString shown = QString::fromLatin1(text).replace(u'\x85', QChar(0x2026));
    return qCeil(QFontMetricsF(QApplication::font()).horizontalAdvance(shown));
}

// The first column from `from` on where text leaves ink, on an image whose
// bottom right corner is left blank.
int FirstInkColumn(const QImage& image, int from)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int x = from; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

// The first column where `text`, drawn from `x` in the form's font, leaves ink.
int InkStartOf(const QString& text, int x)
{
    QImage image(x + 100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.drawText(QPointF(x, 20), text);
    return FirstInkColumn(image, 0);
}

}  // namespace

TEST(Look, TextAfterATabIsDrawnFromTheTabStop)
{
    TForm form;
    TLabel* label = AddWrappingLabel(&form, "Name:\tTalk", 0, 0, 200, 40);
    const QImage drawn = label->Widget()->grab().toImage();
    EXPECT_EQ(FirstInkColumn(drawn, Advance("Name:")), InkStartOf("Talk", TabStop()));
}

// A line with a tab breaks where the text after the tab, drawn from the
// tab stop, would pass the label's edge: no sooner and no later.
TEST(Look, ALineWithATabBreaksAtItsDrawnWidth)
{
    const int talkEnd = TabStop() + Advance("Talk");
    const struct {
        int width;
        const char* shown;
    } cases[] = {
        {talkEnd + 1, "Name:\tTalk \nabout"},
        {talkEnd - 1, "Name:\t\nTalk about"},
    };
    TForm form;
    for (const auto& row : cases) {
        TLabel* label = AddWrappingLabel(&form, "Name:\tTalk about", 0, 0, row.width, 60);
        EXPECT_EQ(label->ShownText(), row.shown) << row.width;
    }
}

// Of a text left over, the last line shown keeps as much as fits before
// the ellipsis, its tab measured to the tab stop.
TEST(Look, TheEllipsisEndsALineWithATabAsLateAsItFits)
{
    TForm form;
    const int width = TabStop() + Advance("Talk\x85") + 1;
    TLabel* label = AddWrappingLabel(&form, "Name:\tTalk about the ferry", 0, 0, width, 20);
    EXPECT_EQ(label->ShownText(), "Name:\tTalk\x85");
}

namespace {

// Runs `work`; when it takes longer than a person would wait, ends the test
// program, so that a regression fails instead of hanging.
template <class Work>
void WithinSeconds(int seconds, const char* what, Work work)
{
    const std::jthread watchdog([seconds, what](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, std::chrono::seconds(seconds), [] { return false; });
        if (!stop.stop_requested()) {
            std::fprintf(stderr, "%s took longer than %d seconds\n", what, seconds);
            std::_Exit(EXIT_FAILURE);
        }
    });
    work();
}

}  // namespace

// A note or a message of a million characters without a space, as a broken
// file or a long paste could give, shows at once.
TEST(Look, AHugeTextWithoutSpacesShowsAtOnce)
{
    TForm form;
    TLabel* label = AddWrappingLabel(&form, "", 8, 16, 145, 441);
    const std::string digits(1000000, '7');
    const std::string message = "'" + digits + "' is not a valid integer value";
    std::string shown;
    QString cut;
    WithinSeconds(20, "laying out a million characters", [&] {
        label->SetCaption(digits);
        shown = label->ShownText();
        cut = WholeLinesCutInTheMiddle(QString::fromLatin1(message), QApplication::font(), 300, 20);
    });
    EXPECT_TRUE(TestSupport::DrawnWhole(*label, shown));
    EXPECT_EQ(shown.back(), Ellipsis);
    EXPECT_EQ(cut.count(u'\n'), 19);
    EXPECT_TRUE(cut.startsWith(u"'777"));
    EXPECT_TRUE(cut.remove(u'\n').endsWith(u"7' is not a valid integer value"));
}

TEST(Look, WholeLinesOfNoLinesAreNoText)
{
    EXPECT_EQ(WholeLines("Welcome aboard!", QApplication::font(), 120, 0), QString());
}

TEST(Look, ADropDownListIsAsWideAsItsLongestItem)
{
    TForm form;
    auto* combo = Place<TComboBox>(&form, 8, 8, 80, 21);
    for (const char* item : {"Daggers", "Swords (not used)", "Small Crushing", "Large Crushing", "Spears",
                             "Small Swords", "Large Swords", "Small Axes", "Large Axes", "Shortbows", "Longbows"})
        combo->Items().Add(item);
    form.Widget()->show();
    auto& widget = combo->WidgetAs<QComboBox>();
    widget.showPopup();
    QAbstractItemView& list = *widget.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int i = 0; i < widget.count(); ++i) {
        const QRect item = list.visualRect(widget.model()->index(i, 0));
        EXPECT_LE(item.left() + list.fontMetrics().horizontalAdvance(widget.itemText(i)) + 2 * margin,
                  list.viewport()->width()) << widget.itemText(i).toStdString();
    }
    widget.hidePopup();
}

// A window larger than the screen keeps its top-left corner, where its
// title and menu are, on the screen.
TEST(Look, AWindowLargerThanTheScreenShowsItsTopLeftCorner)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TForm form;
    form.SetClientSize(area.width() + 200, area.height() + 100);
    form.Widget()->show();
    EXPECT_EQ(form.Widget()->frameGeometry().topLeft(), area.topLeft());
}

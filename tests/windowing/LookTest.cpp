// What a person sees of a form's fixed pixel layout: captions fit, and a
// group box's children sit inside its frame.
#include "windowing/Windowing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

using namespace Windowing;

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

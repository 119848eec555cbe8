/*
 * Checks how a layout places a caption and a control in a given rectangle, using a table of
 * alignments and size policies with the rectangles expected for each. Stub widgets with fixed
 * hints take the place of real controls, so the results depend on neither fonts nor styles. Each
 * row builds a fresh layout, checks its minimum size, applies the geometry and reads back where
 * the two widgets ended up.
 */
#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cctype>
#include <string>

namespace
{
// A widget whose preferred and minimum size are both the given size.
class cSized : public QWidget
{
public:
    // Hint and minimum are equal, so the policies passed here are the only thing that lets the
    // layout stretch a widget.
    cSized(QSize size, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, QWidget *parent)
        : QWidget(parent), mSize(size)
    {
        setSizePolicy(horizontal, vertical);
    }
    QSize sizeHint() const override { return mSize; }
    QSize minimumSizeHint() const override { return mSize; }

private:
    QSize mSize;
};

// For an 80 x 20 control above-aligned, the caption is centred at 10 + (200 - 60) / 2 = 80 and the
// control at 70, starting at 5 + 10 + 4 = 19. A vertically expanding control gets 100 - 10 - 4 =
// 86 rows. Centring a 300 wide control would start it at -40, so it is held at the left edge, 10.
struct sPlacement
{
    const char *mName;
    eLabelAlignment mAlignment;
    QSize mControlHint;
    QSizePolicy::Policy mHorizontal;
    QSizePolicy::Policy mVertical;
    QRect mLabel;
    QRect mControl;
};

// Area 200 x 100 at (10, 5), spacing 4, caption 60 x 10.
const sPlacement gPlacements[] = {
    {"fixed control under the caption", LABEL_ALIGNMENT_ABOVE, QSize(80, 20), QSizePolicy::Fixed, QSizePolicy::Fixed,
     QRect(80, 5, 60, 10), QRect(70, 19, 80, 20)},
    {"caption at the bottom, space between", LABEL_ALIGNMENT_BELOW, QSize(80, 20), QSizePolicy::Fixed,
     QSizePolicy::Fixed, QRect(80, 95, 60, 10), QRect(70, 5, 80, 20)},
    {"vertically expanding control", LABEL_ALIGNMENT_ABOVE, QSize(80, 20), QSizePolicy::Fixed,
     QSizePolicy::Expanding, QRect(80, 5, 60, 10), QRect(70, 19, 80, 86)},
    {"horizontally expanding control", LABEL_ALIGNMENT_ABOVE, QSize(80, 20), QSizePolicy::Expanding,
     QSizePolicy::Fixed, QRect(80, 5, 60, 10), QRect(10, 19, 200, 20)},
    {"control expanding both ways, caption below", LABEL_ALIGNMENT_BELOW, QSize(80, 20), QSizePolicy::Expanding,
     QSizePolicy::Expanding, QRect(80, 95, 60, 10), QRect(10, 5, 200, 86)},
    {"control wider than the area overflows from its left", LABEL_ALIGNMENT_ABOVE, QSize(300, 20),
     QSizePolicy::Fixed, QSizePolicy::Fixed, QRect(80, 5, 60, 10), QRect(10, 19, 300, 20)},
};

class LabeledComponentPlacement : public ::testing::TestWithParam<sPlacement>
{
};

TEST_P(LabeledComponentPlacement, CaptionAndControlSitWhereTheAlignmentAndExpansionSay)
{
    const sPlacement &row = GetParam();
    QWidget host;
    // Both widgets are children of the host, which deletes them.
    auto *label = new cSized(QSize(60, 10), QSizePolicy::Preferred, QSizePolicy::Preferred, &host);
    auto *control = new cSized(row.mControlHint, row.mHorizontal, row.mVertical, &host);
    cLabeledComponentLayout layout(4, row.mAlignment);
    layout.SetLabel(label);
    layout.SetComponent(control);
    // The widths compete and the heights add up: an 80 x 20 control needs 80 x 34, the 300 wide
    // one 300 x 34.
    EXPECT_EQ(layout.minimumSize(),
              QSize(qMax(60, row.mControlHint.width()), row.mControlHint.height() + 4 + 10));
    // The geometry is set directly, so neither a visible window nor the event loop is needed.
    layout.setGeometry(QRect(10, 5, 200, 100));
    EXPECT_EQ(label->geometry(), row.mLabel);
    EXPECT_EQ(control->geometry(), row.mControl);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabeledComponentPlacement, ::testing::ValuesIn(gPlacements),
                         [](const ::testing::TestParamInfo<sPlacement> &info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are replaced. Row names must stay distinct after that.
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string name;
                             for (const char *c = info.param.mName; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
} // namespace

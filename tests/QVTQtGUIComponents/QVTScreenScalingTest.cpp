/*
 * Checks the rescaling of forms laid out in fixed pixels, from single rectangles to whole widget
 * trees with their size limits, layouts and spacers. ScaleWidgetUIChildren walks down from a form
 * and multiplies what it finds by the static factor of cScreenScaling, rounding some kinds of
 * value and truncating others. Widgets that lay themselves out are skipped along with their
 * children. The factor has to be set before the call, because scaling overwrites the stored
 * values.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Control/BankWidget.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>

namespace
{
// The real strip tile, empty, and a class derived from it.
cChannelStripWidget *EmptyStrip(QWidget *parent)
{
    return new cChannelStripWidget(UNUSED_CHANNEL_KEY, sChannelStripWidgetStyle(), parent);
}

// Has a meta-object and class name of its own, so skipping it takes a test for the base class, not
// a comparison of names. Q_OBJECT in a source file is also why the .moc is included at the end.
class cDerivedStripStandIn : public cChannelStripWidget
{
    Q_OBJECT
public:
    explicit cDerivedStripStandIn(QWidget *parent)
        : cChannelStripWidget(UNUSED_CHANNEL_KEY, sChannelStripWidgetStyle(), parent)
    {
    }
};

class QVTScreenScaling : public testing::Test
{
protected:
    void TearDown() override { cScreenScaling::SetScalingFactor(1.0); }
};

TEST_F(QVTScreenScaling, GeometryRoundsHalvesAwayFromZero)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768), QRect(0, 0, 1536, 1152));
    cScreenScaling::SetScalingFactor(1.25);
    // 2.5, 7.5, 3.75 and 12.5 become 3, 8, 4 and 13. Width and height are scaled by themselves,
    // not derived from scaled edges.
    EXPECT_EQ(cQVTScreenScaling::GetScaledGeometry(QRect(2, 6, 3, 10)), QRect(3, 8, 4, 13));
    cScreenScaling::SetScalingFactor(0.5);
    // -0.5 becomes -1, so halves move away from zero on the negative side too.
    EXPECT_EQ(cQVTScreenScaling::GetScaledGeometry(1, -1, 3, 5), QRect(1, -1, 2, 3));
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(cQVTScreenScaling::GetScaledGeometry(1, 2, 3, 4), QRect(1, 2, 3, 4));
}

TEST_F(QVTScreenScaling, WidgetSizesAndLayoutFollowTheirRules)
{
    cScreenScaling::SetScalingFactor(1.25);
    QWidget form;
    auto *child = new QWidget(&form);
    child->setGeometry(10, 10, 3, 30);
    child->setMinimumSize(3, 3);
    // QWIDGETSIZE_MAX is Qt's value for no limit and must stay as it is; only the height is a real
    // limit.
    child->setMaximumSize(QWIDGETSIZE_MAX, 31);
    auto *layout = new QHBoxLayout(child);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    auto *spacer = new QSpacerItem(3, 7, QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addItem(spacer);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(6);
    layout->addLayout(grid);
    auto *grandChild = new QWidget(child);
    grandChild->setGeometry(4, 4, 8, 8);

    const QRect formGeometry = form.geometry();
    cQVTScreenScaling::ScaleWidgetUIChildren(&form);

    // The form passed in keeps its geometry; scaling starts with its children.
    EXPECT_EQ(form.geometry(), formGeometry);
    EXPECT_EQ(child->pos(), QPoint(13, 13));
    // Sizes round: 3.75 gives 4 and 37.5 gives 38.
    EXPECT_EQ(child->size(), QSize(4, 38));
    EXPECT_EQ(child->minimumSize(), QSize(4, 4));
    EXPECT_EQ(child->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(child->maximumHeight(), 38); // 38.75 truncated
    // Margins and spacing truncate, unlike widget sizes: 3.75 stays 3.
    EXPECT_EQ(layout->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(layout->spacing(), 3);
    EXPECT_EQ(spacer->sizeHint(), QSize(3, 8));
    // QSpacerItem::changeSize falls back to Minimum policies when none are passed, so the old ones
    // have to be handed over explicitly.
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // 6.25 gives 6 and 7.5 gives 7, truncated as well. The grid is nested, so the walk has to
    // enter layouts inside layouts.
    EXPECT_EQ(grid->horizontalSpacing(), 6);
    EXPECT_EQ(grid->verticalSpacing(), 7);
    // Scaled by 1.25 once, from 4 to 5 and 8 to 10; the factor does not build up with depth.
    EXPECT_EQ(grandChild->geometry(), QRect(5, 5, 10, 10));
}

TEST_F(QVTScreenScaling, SelfLayingWidgetsAndTheirChildrenAreLeftAlone)
{
    cScreenScaling::SetScalingFactor(2.0);
    cProjectFontManager::Init(1.0f);
    QWidget form;
    QWidget *strips[] = {EmptyStrip(&form), new cStripDragSourcesFrame(nullptr, 0, 0, &form), new cBankWidget(BANK_LEFT, &form),
                         new cFlickableScrollArea(&form), new cDerivedStripStandIn(&form)};
    QWidget *children[5] = {};
    for (int index = 0; index < 5; ++index)
    {
        strips[index]->setGeometry(10, 10, 20, 20);
        // A plain widget would be scaled if the walk reached it, so its unchanged geometry shows
        // that the walk stops at the strip.
        children[index] = new QWidget(strips[index]);
        children[index]->setGeometry(1, 1, 5, 5);
    }
    cQVTScreenScaling::ScaleWidgetUIChildren(&form);
    for (int index = 0; index < 5; ++index)
    {
        SCOPED_TRACE(strips[index]->metaObject()->className());
        EXPECT_EQ(strips[index]->geometry(), QRect(10, 10, 20, 20));
        EXPECT_EQ(children[index]->geometry(), QRect(1, 1, 5, 5));
    }
}

TEST_F(QVTScreenScaling, FactorOneTouchesNothing)
{
    cScreenScaling::SetScalingFactor(1.0);
    QWidget form;
    auto *child = new QWidget(&form);
    child->setGeometry(3, 3, 3, 3);
    auto *layout = new QHBoxLayout(child);
    layout->setContentsMargins(3, 3, 3, 3);
    cQVTScreenScaling::ScaleWidgetUIChildren(&form);
    cQVTScreenScaling::ScaleWidget(child);
    cQVTScreenScaling::ScaleLayout(layout);
    EXPECT_EQ(child->geometry(), QRect(3, 3, 3, 3));
    EXPECT_EQ(layout->contentsMargins(), QMargins(3, 3, 3, 3));
}
} // namespace

#include "QVTScreenScalingTest.moc"

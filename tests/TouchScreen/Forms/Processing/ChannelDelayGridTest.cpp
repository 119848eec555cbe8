// The delay grid on the real channel model: the gap between its columns
// when the tiles need more room than the grid has, and the permission each
// kind of grid asks the user's profile for.
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include "QVTQtGUIComponents/ChannelDelayWidget.h"
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QGridLayout>

#include <memory>

namespace
{
class ChannelDelayGridTest : public testing::Test
{
protected:
    void SetUp() override { mModel = std::make_unique<cTouchScreenModel>(1.0); }
    void TearDown() override
    {
        mForm.reset();
        mModel.reset();
    }
    cChannelDelayWidgetContainer *Make(const QRect &rect, const QList<eChannelStripType> &types)
    {
        mForm.reset();
        mForm = std::make_unique<cChannelDelayForm>(rect, types, FormTestControlData(), nullptr);
        return mForm->GetWidgetContainer();
    }
    static QGridLayout *Grid(cChannelDelayWidgetContainer *container)
    {
        return container->GetScrollArea()->widget()->findChild<QGridLayout *>();
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cChannelDelayForm> mForm;
};

TEST_F(ChannelDelayGridTest, AGridNarrowerThanItsTilesKeepsNoGapBetweenColumns)
{
    // Too short for every row, and far too narrow for the columns: the
    // room left for a scroll bar is negative.
    cChannelDelayWidgetContainer *container = Make(QRect(0, 0, 200, 300), {INPUT_CHANNEL});
    ASSERT_GT(container->GetTiles().size(), 8);
    ASSERT_NE(Grid(container), nullptr);
    EXPECT_EQ(Grid(container)->horizontalSpacing(), 0);
}

TEST_F(ChannelDelayGridTest, AWideScrollingGridSpreadsItsColumnsByAtMostOneByte)
{
    cChannelDelayWidgetContainer *container = Make(QRect(0, 0, 4000, 300), {INPUT_CHANNEL});
    ASSERT_NE(Grid(container), nullptr);
    EXPECT_EQ(Grid(container)->horizontalSpacing(), 255);
}

TEST_F(ChannelDelayGridTest, EachKindOfGridAsksForItsOwnPermission)
{
    struct sCase
    {
        QList<eChannelStripType> mTypes;
        int mPermission;
    };
    const sCase cases[] = {
        {{INPUT_CHANNEL}, 14},
        {{MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL}, 14},
        {{MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL}, 21},
        {{MAIN_CHANNEL}, 21},
        {{MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL}, 21},
        // Kinds no delay page shows ask for a permission no profile holds.
        {{DCA_CHANNEL}, 54},
        {{MONO_WEDGE_CHANNEL}, 54},
        {{}, 54},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPermission);
        cChannelDelayWidgetContainer *container = Make(QRect(0, 0, 790, 560), c.mTypes);
        EXPECT_EQ(int(container->GetUserPermission()), c.mPermission);
    }
}
} // namespace

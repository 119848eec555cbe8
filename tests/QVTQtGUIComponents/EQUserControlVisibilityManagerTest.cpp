// A parametric band's three value controls and gain highlight on screen,
// shown and hidden by the band's EQ type through the visibility manager:
// on the GUI thread at once, and from another thread in the order the
// types came, once the GUI thread runs.
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

namespace EQUserControlVisibilityManagerTestDetail
{
class EQUserControlVisibilityManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mScreen.resize(300, 200);
        mFrequency = new cValueWidget(0, &mScreen);
        mWidth = new cValueWidget(0, &mScreen);
        mGain = new cValueWidget(0, &mScreen);
        mHighlight = new cCPRHighlightWidget(&mScreen, CPR_TARGET_PEQ_LF_GAIN, QString(), QString(), QColor(0, 0, 0, 0));
        mScreen.show();
        QCoreApplication::processEvents();
    }
    // What is shown: frequency, width, gain, and whether the highlight is on.
    std::vector<bool> Shown() const
    {
        QCoreApplication::processEvents();
        return {mFrequency->isVisibleTo(&mScreen), mWidth->isVisibleTo(&mScreen), mGain->isVisibleTo(&mScreen),
                mHighlight->isEnabled()};
    }

    cCoreRunner mCore;
    QWidget mScreen;
    cValueWidget *mFrequency = nullptr;
    cValueWidget *mWidth = nullptr;
    cValueWidget *mGain = nullptr;
    cCPRHighlightWidget *mHighlight = nullptr;
    cEQUserControlVisibilityManager mManager{nullptr, nullptr};
};

TEST_F(EQUserControlVisibilityManagerTest, EachTypeShowsTheControlsItUses)
{
    mManager.SetState(3); // before Init: nothing
    EXPECT_EQ(Shown(), std::vector<bool>({true, true, true, true}));
    mManager.Init(mFrequency, mWidth, mGain, mHighlight);
    struct sCase
    {
        UBYTE mType;
        std::vector<bool> mShown;
    };
    const sCase cases[] = {
        {1, {true, false, true, true}},   {2, {true, false, true, true}},  {3, {true, false, false, false}},
        {0, {true, true, true, true}},    {4, {true, false, false, false}}, {5, {true, true, true, true}},
        {6, {true, false, false, false}}, {7, {true, false, false, false}},
        // Not a type: the last type's controls stay.
        {8, {true, false, false, false}}, {255, {true, false, false, false}},
    };
    for (const sCase &c : cases)
    {
        mManager.SetState(c.mType);
        EXPECT_EQ(Shown(), c.mShown) << int(c.mType);
    }
    EXPECT_EQ(mManager.GetState(), 7);
}

TEST_F(EQUserControlVisibilityManagerTest, TypesFromAnotherThreadApplyOnTheGUIThreadInTheirOrder)
{
    mManager.Init(mFrequency, mWidth, mGain, mHighlight);
    std::thread dispatch([this] {
        mManager.SetState(3);
        mManager.SetState(1);
        mManager.SetState(4);
    });
    dispatch.join();
    // Nothing has changed on screen before the GUI thread runs.
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_TRUE(mWidth->isVisibleTo(&mScreen));
    EXPECT_EQ(Shown(), std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(mManager.GetState(), 4);
}
} // namespace EQUserControlVisibilityManagerTestDetail

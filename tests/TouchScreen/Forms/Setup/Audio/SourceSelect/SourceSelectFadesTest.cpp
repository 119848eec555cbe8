// The source selector page's fade controls as the chosen selector changes:
// a time set the moment another selector is chosen belongs to that one,
// and the controls show the chosen selector's times only.
#include "SourceSelectFormFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

namespace SourceSelectFormFixture
{
class SourceSelectFades : public cSourceSelectFormFixture
{
protected:
    static UWORD Shown(cUserControlDriverWrapper *driver)
    {
        cSyscallPollLocker lock;
        return static_cast<cContinuousController *>(driver->GetAudioObject())->GetLastValue();
    }
    static UWORD FadeIn(int selector) { return Manager()->GetSourceSelectorClient(selector)->GetFadeInTime(); }
    static UWORD FadeOut(int selector) { return Manager()->GetSourceSelectorClient(selector)->GetFadeOutTime(); }
    // The rack's controller of `selector` takes a time from another object.
    void PostRackTime(int selector, UWORD parameter, UWORD value)
    {
        ASSERT_TRUE(cCoreRunner::Post(ControllerHandle(selector), parameter, {UBYTE(value >> 8), UBYTE(value)}));
    }
};

// The dispatch thread is held while the user chooses the second selector
// and turns the fade-in at once, so that the turn is queued before any
// link the choice might have asked for could be made.
TEST_P(SourceSelectFades, ATimeSetTheMomentAnotherSelectorIsChosenGoesToThatSelector)
{
    Build();
    {
        cSyscallPollLocker lock;
        mForm->GetSelectorList()->SetCurrentIndex(1);
        mForm->GetFadeInDriver()->PostContinuousControllerValue(512);
    }
    ASSERT_TRUE(Until([&] { return FadeIn(1) == 512; }));
    Settle();
    EXPECT_EQ(FadeIn(0), 0) << "the selector chosen before keeps its time";
    EXPECT_EQ(Shown(mForm->GetFadeInDriver()), 512);

    // And back: the first selector's time is shown, and a turn goes to it.
    {
        cSyscallPollLocker lock;
        mForm->GetSelectorList()->SetCurrentIndex(0);
        mForm->GetFadeInDriver()->PostContinuousControllerValue(256);
    }
    ASSERT_TRUE(Until([&] { return FadeIn(0) == 256; }));
    Settle();
    EXPECT_EQ(FadeIn(1), 512);
    EXPECT_EQ(Shown(mForm->GetFadeInDriver()), 256);
}

TEST_P(SourceSelectFades, TheControlsShowTheChosenSelectorsTimesAndNoneOfAnothers)
{
    Build();
    PostRackTime(1, SourceSelectorProtocol::P_FADE_IN_TIME, 300);
    PostRackTime(1, SourceSelectorProtocol::P_FADE_OUT_TIME, 1200);
    ASSERT_TRUE(Until([&] { return FadeIn(1) == 300 && FadeOut(1) == 1200; }));
    EXPECT_EQ(Shown(mForm->GetFadeInDriver()), 0) << "selector 1 is still chosen";

    mForm->GetSelectorList()->SetCurrentIndex(1);
    ASSERT_TRUE(Until([&] { return Shown(mForm->GetFadeInDriver()) == 300; }));
    EXPECT_EQ(Shown(mForm->GetFadeOutDriver()), 1200);

    // The first selector changes on the rack: its client follows, the
    // controls do not.
    PostRackTime(0, SourceSelectorProtocol::P_FADE_IN_TIME, 700);
    ASSERT_TRUE(Until([&] { return FadeIn(0) == 700; }));
    Settle();
    EXPECT_EQ(Shown(mForm->GetFadeInDriver()), 300);
    // The chosen one's change on the rack reaches them.
    PostRackTime(1, SourceSelectorProtocol::P_FADE_OUT_TIME, 2560);
    ASSERT_TRUE(Until([&] { return Shown(mForm->GetFadeOutDriver()) == 2560; }));

    mForm->GetSelectorList()->SetCurrentIndex(0);
    ASSERT_TRUE(Until([&] { return Shown(mForm->GetFadeInDriver()) == 700; }));
    EXPECT_EQ(Shown(mForm->GetFadeOutDriver()), 0);
    // A turn of the fade-out now goes to the first selector's rack object
    // and back, the second keeping its time.
    mForm->GetFadeOutDriver()->PostContinuousControllerValue(128);
    ASSERT_TRUE(Until([&] { return FadeOut(0) == 128; }));
    EXPECT_EQ(FadeOut(1), 2560);
}

INSTANTIATE_TEST_SUITE_P(Factors, SourceSelectFades, testing::Values(1.0));
} // namespace SourceSelectFormFixture

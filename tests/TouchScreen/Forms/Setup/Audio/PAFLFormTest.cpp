// The PAFL setup page's "Set Mix To PAFL" popup offscreen on the channel
// model: it opens on the mix a PAFL number follows and its Apply sends the
// chosen mix for that number to the rack's PAFL gains object.
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLPageFixture.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// SetUp builds the page from the bottom up: rack configuration, channel model, listeners under the
// names the page links to, then the dialog, the form and its holder. The test opens the popup for
// one PAFL number, puts another mix in it, emits its Apply signal and reads what reached mGains.
// TearDown takes the layers down in the reverse order.
class PAFLFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sRackConfiguration rack;
        rack.mMixerConfiguration = MakeMixerConfiguration(4, 2, 0, 0, 8, 4, 0, true, 4, 2, 2);
        // The lambda captures the configuration by value, because the reader is called after this
        // function's local has gone.
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            mGains = std::make_unique<cListener>(MainPAFLGainsProtocol::OBJECT_NAME, 10);
            // What the page links its first bus to: PAFL 1 is mix 24 here.
            mDCA = std::make_unique<cListener>(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300);
            mMonitor = std::make_unique<cListener>(MonitorMixerProtocol::OBJECT_NAME, 0x10);
            mDelay = std::make_unique<cListener>("Delay, Mix Channel 25 - Intermediate", 1);
            mExternalInput = PAFLPageFixtureDetail::MakeExternalInputObjects();
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->show();
        mForm = new cPAFLForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(780, 510));
        // The dialog becomes the holder's Qt parent although mHolder owns it too. TearDown
        // therefore resets the holder first; if the dialog went first, it would delete its child
        // and the unique_ptr would delete it a second time.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    void TearDown() override
    {
        mHolder.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mGains.reset();
            mDCA.reset();
            mMonitor.reset();
            mDelay.reset();
            mExternalInput.clear();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
        // The reader is global state, so it is emptied for the tests that follow.
        sRackConfiguration::SetReader({});
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    // The one listener whose messages the test reads; the others are there for the page to link
    // to.
    std::unique_ptr<cListener> mGains;
    std::unique_ptr<cListener> mDCA;
    std::unique_ptr<cListener> mMonitor;
    std::unique_ptr<cListener> mDelay;
    std::vector<std::unique_ptr<cListener>> mExternalInput;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPAFLForm *mForm = nullptr; // the holder's
};

TEST_F(PAFLFormTest, ThePopupOpensOnTheFollowedMixAndApplySendsTheChoiceForThatNumber)
{
    cChannelSelectPopup *popup = mForm->GetTargetMixSelectPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "TargetPAFLMixSelectPopup");
    {
        // Its drivers carry the screen's prefix once.
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName("Un TargetPAFLMixSelectPopup Channel Select Driver"), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName("Un TargetPAFLMixSelectPopup Channel Number Driver"), nullptr);
    }
    EXPECT_FALSE(popup->IsDisplayed());
    // What building the page sent must arrive before Clear, or it would be counted with the single
    // message expected from Apply.
    ASSERT_TRUE(cCoreRunner::Settle());
    mGains->Clear();

    mForm->SelectTargetMix(1);
    EXPECT_TRUE(popup->IsDisplayed());
    // Waited for, because the followed mix may reach the popup after it has opened.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return popup->mSelectedKey == sChannelStripKey{MAIN_CHANNEL, 0}; }));

    // Differs from the mix the popup opened on in both type and index, so sending the old
    // selection would fail. The key is set and the signal emitted directly, without going through
    // the popup's buttons.
    popup->mSelectedKey = sChannelStripKey{STEREO_AUX_CHANNEL, 2};
    emit popup->ApplyPressed();
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mGains->Take();
    ASSERT_EQ(sent.size(), 1u);
    // The PAFL number picks the method: 0x1000 plus the 1 given to SelectTargetMix. The payload is
    // the channel type followed by the index within that type.
    EXPECT_EQ(sent[0].mMethod, 0x1001);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{STEREO_AUX_CHANNEL, 2}));
}
} // namespace

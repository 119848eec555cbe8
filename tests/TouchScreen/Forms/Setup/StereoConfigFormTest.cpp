// The input stereo page offscreen against the real rack discovery object,
// which finds a stand-in "ZK Box Identification" on the running core: the
// grid, the buttons following the edits, the table sent on confirmation,
// and changes made elsewhere with and without pending edits.
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "Common/Misc/LockedSingleton.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QVTCommon/Surface/FakeIdentification.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace StereoConfigFormTestDetail
{
// The identification methods the page's apply reaches.
constexpr UWORD SET_INPUT_CONFIGURATION = 265;
constexpr UWORD INPUT_CONFIGURATION = 0x1003;

class cQuietOwner : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override { emit cUIManagerHolder::Instance()->InputConfigurationChanged(); }
    void StageBoxInitialEnquiryComplete() override {}
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override {}
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override {}
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override {}
};

tIdentificationBytes Table(std::initializer_list<int> stereoPairs)
{
    tIdentificationBytes table(64, 0);
    for (int pair : stereoPairs)
        table[size_t(pair)] = 1;
    return table;
}

class StereoConfigFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        {
            cSyscallPollLocker lock;
            mIdentification = std::make_unique<cFakeIdentification>("ZK Box Identification", 8);
            mIdentification->mReplies = {
                {256, cFakeIdentification::Text("QVTHV20StageboxV1.9A - Rev. 81794")},
                {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
                {259, cFakeIdentification::Text("Main Rack", 16)},
                {261, tIdentificationBytes(49, ' ')},
                {263, cFakeIdentification::Text("DSP-1.9.81794")},
                {274, {1, 0, 1, 0}},
                {275, {5, 0, 0}},
                {257, {0}},
            };
            mIdentification->mCommands = {{264, true}, {265, true}, {272, true}, {273, true}, {260, true}, {262, true}};
            // The mixer configuration ends the initial enquiry (10 mono
            // groups, 10 mono auxes, mode 1, stereo mains, one PAFL bus).
            mIdentification->mParameters = {
                {0x1004, {1}}, {0x1002, {10, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1, 0xFF}}, {INPUT_CONFIGURATION, Table({3})}};
            mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 320);
            mMIDI = std::make_unique<cProbe>(RackObjectNames::MIDI_MANAGER, 1);
        }
        cDiscovery::Instance()->Connect("", &mOwner, false);
        ASSERT_TRUE(RackReports(Table({3})));
        mForm = std::make_unique<cStereoConfigForm>(FormTestControlData(), nullptr);
        mForm->show();
    }
    void TearDown() override
    {
        mForm.reset();
        cDiscovery::DeleteInstance();
        {
            cSyscallPollLocker lock;
            mIdentification.reset();
            mMapper.reset();
            mMIDI.reset();
        }
        mModel.reset();
    }
    // Until the rack's discovery object holds the table.
    bool RackReports(const tIdentificationBytes &table)
    {
        return WaitFor(
            [&]
            {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                cSyscallPollLocker lock;
                const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
                return rack != nullptr && std::equal(table.begin(), table.end(), rack->GetInputConfiguration().begin());
            },
            10000);
    }
    static void Toggle(cSwitchWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    int Sent()
    {
        cSyscallPollLocker lock;
        return mIdentification->CountOf(SET_INPUT_CONFIGURATION);
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    cQuietOwner mOwner;
    std::unique_ptr<cFakeIdentification> mIdentification;
    std::unique_ptr<cProbe> mMapper;
    std::unique_ptr<cProbe> mMIDI;
    std::unique_ptr<cStereoConfigForm> mForm;
};
} // namespace StereoConfigFormTestDetail

namespace
{
using namespace StereoConfigFormTestDetail;

TEST_P(StereoConfigFormTest, TheGridShowsEveryPairInRowsOfEightLoadedFromTheRack)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("StereoConfigForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("StereoConfig"));
    auto *first = mForm->findChild<cTextDisplay *>(QStringLiteral("StereoLabel1"));
    auto *last = mForm->findChild<cTextDisplay *>(QStringLiteral("StereoLabel64"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->GetText(), QStringLiteral("1 / 2"));
    EXPECT_EQ(last->GetText(), QStringLiteral("127 / 128"));
    for (int n : {0, 7, 8, 63})
        EXPECT_EQ(mForm->GetPairSwitch(n)->objectName(), QStringLiteral("StereoSwitch%1").arg(n + 1));
    // Cell 8 starts the second row.
    EXPECT_GT(mForm->GetSwitchGlobalY(8), mForm->GetSwitchGlobalY(7));
    EXPECT_EQ(mForm->GetSwitchGlobalY(9), mForm->GetSwitchGlobalY(8));
    EXPECT_LT(mForm->GetSwitchGlobalX(8), mForm->GetSwitchGlobalX(7));
    EXPECT_EQ(mForm->GetPairSwitch(3)->GetState(), 1);
    EXPECT_EQ(mForm->GetPairSwitch(2)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(0)->GetLabelText(), QStringLiteral("Mono"));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
}

TEST_P(StereoConfigFormTest, AnEditUndoneLeavesNothingToApplyAndCancelRestoresTheRacksTable)
{
    Toggle(mForm->GetPairSwitch(0));
    EXPECT_EQ(mForm->GetPairSwitch(0)->GetState(), 1);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());
    Toggle(mForm->GetPairSwitch(0));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());

    Toggle(mForm->GetPairSwitch(3));
    EXPECT_TRUE(mForm->HasPendingChanges());
    Toggle(mForm->GetResetButton());
    EXPECT_EQ(mForm->GetPairSwitch(3)->GetState(), 1);
    EXPECT_FALSE(mForm->HasPendingChanges());
    EXPECT_EQ(Sent(), 0);
}

TEST_P(StereoConfigFormTest, ConfirmingSendsTheWholeTableOnceAndHoldsTheButtonsUntilItComesBack)
{
    Toggle(mForm->GetPairSwitch(10));
    Toggle(mForm->GetApplyButton());
    ASSERT_TRUE(mForm->GetConfirmationPopup()->IsDisplaying());
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Sent(), 0);
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(WaitFor([&] { return Sent() == 1; }));
    {
        cSyscallPollLocker lock;
        const tIdentificationBytes *sent = mIdentification->Last(SET_INPUT_CONFIGURATION);
        ASSERT_NE(sent, nullptr);
        tIdentificationBytes expected = Table({3, 10});
        expected.push_back(0);
        EXPECT_EQ(*sent, expected);
    }
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());

    // The rack takes it: the page reloads and has nothing pending.
    {
        cSyscallPollLocker lock;
        mIdentification->Change(INPUT_CONFIGURATION, Table({3, 10}));
    }
    ASSERT_TRUE(RackReports(Table({3, 10})));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetOutsideChangePopup()->IsDisplaying(); }));
    EXPECT_FALSE(mForm->HasPendingChanges());
    EXPECT_EQ(mForm->GetPairSwitch(10)->GetState(), 1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

TEST_P(StereoConfigFormTest, AChangeElsewhereReloadsSilentlyOrAsksFirstWhileEditsArePending)
{
    {
        cSyscallPollLocker lock;
        mIdentification->Change(INPUT_CONFIGURATION, Table({3, 5}));
    }
    ASSERT_TRUE(RackReports(Table({3, 5})));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetPairSwitch(5)->GetState() == 1; }));
    EXPECT_FALSE(mForm->GetOutsideChangePopup()->IsDisplaying());

    Toggle(mForm->GetPairSwitch(20));
    {
        cSyscallPollLocker lock;
        mIdentification->Change(INPUT_CONFIGURATION, Table({6}));
    }
    ASSERT_TRUE(RackReports(Table({6})));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetOutsideChangePopup()->IsDisplaying(); }));
    // "Yes" keeps the edits.
    mForm->ActionPopupResult(mForm->GetOutsideChangePopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mForm->GetPairSwitch(20)->GetState(), 1);
    EXPECT_EQ(mForm->GetPairSwitch(5)->GetState(), 1);
    // "No" takes the rack's table.
    mForm->ActionPopupResult(mForm->GetOutsideChangePopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mForm->GetPairSwitch(20)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(5)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(6)->GetState(), 1);
    EXPECT_FALSE(mForm->HasPendingChanges());
}

INSTANTIATE_TEST_SUITE_P(Scales, StereoConfigFormTest, testing::Values(1.0, 1.25));
} // namespace

// An import through the back end into the touch screen's UI model over a
// rack stand-in: phantom power of the listed sockets, names, colours and
// source A of the listed channels, stereo pairs patched from their left
// socket, and a file with errors that imports only the rows that passed.
#include "CSVShowImport/CSVShowImportBackend.h"
#include "CSVShowImport/ShowImportCSVFile.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/RackConfiguration.h"

#include "CSVImportFiles.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <memory>

class CSVShowImportModel : public testing::Test
{
protected:
    void SetUp() override
    {
        sRackConfiguration rack;
        rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 1, 1, 2);
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        {
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("CSV Import Send Receive Point Manager");
            mActive = MakeNetObject<cActiveInputChannelManager>("CSV Import Active Input Channel Manager");
            mMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME, 0x170);
            mSafes = std::make_unique<cListener>(IOObjectNames::RACK_SCENE_SAFE_MANAGER, 0x300);
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        // Inputs 3 and 4 are a stereo pair.
        sInputConfigurationSettings inputs;
        inputs.mStereo[1] = 1;
        // In place of the one the holder made.
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, inputs, holder->GetUINameColourManager(),
                                        mPoints.get(), mActive.get()));
        holder->SetChannelManager(mChannels.get());
        mSockets.reset(new cSocketManager);
        holder->SetSocketManager(mSockets.get());
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_MAIN));
        holder->SetSocketProxyManager(mProxies.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        holder->SetChannelManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            mSafes.reset();
            mMapper.reset();
            mActive.reset();
            mPoints.reset();
        }
        cSocketSwitchDriver::SetFactory({});
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    cChannel *Input(int number) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(number)); }
    cSocketProxy *RackSocket(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index);
    }
    cAudioSendPoint *RackInput(int index) const { return RackSocket(index)->GetRealSocket()->GetSendPoint(); }
    cAudioSendPoint *Unassigned() const { return mPoints->GetUnassignedSendPoint(); }
    void Import(const QByteArray &bytes)
    {
        mBackend.setFilename(QUrl::fromLocalFile(mFiles.Write("show.csv", bytes)));
        mBackend.importShow();
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cListener> mMapper;
    std::unique_ptr<cListener> mSafes;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    CSVImportFiles::cFiles mFiles;
    cCSVShowImportBackend mBackend;
};

TEST_F(CSVShowImportModel, SwitchesPhantomPowerAndSetsNamesColoursAndSources)
{
    ASSERT_NE(RackSocket(1), nullptr);
    RackSocket(1)->setPhantomPower(true);
    Input(1)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(7), Unassigned());
    Input(4)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(8), Unassigned());
    ASSERT_EQ(Input(1)->GetInputSource(), RackInput(7));
    // Sources out of Index order; the last is not used by any channel.
    Import(CSVImportFiles::Show("2,VODAZUV,LOCAL,2,OFF,20,off,OFF\n"
                                "1,VODAZUV,LOCAL,1,OFF,20,ON,OFF\n"
                                "3,VODAZUV,LOCAL,8,OFF,20,ON,OFF\n",
                                "1,Kick,RED,2\n"
                                "2,Snare,BLUE,1\n"
                                "5,Spare,WHITE,0\n"));
    EXPECT_EQ(mBackend.getStatus(), "No file selected");
    EXPECT_EQ(mBackend.loadedFile(), nullptr);
    EXPECT_TRUE(RackSocket(0)->PhantomPower());
    EXPECT_FALSE(RackSocket(1)->PhantomPower()) << "anything but ON switches it off";
    EXPECT_TRUE(RackSocket(7)->PhantomPower());
    EXPECT_FALSE(RackSocket(2)->PhantomPower()) << "not listed";

    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Input(0)->GetName() == "Kick"; }));
    EXPECT_EQ(Input(1)->GetName(), "Snare");
    EXPECT_EQ(Input(0)->GetLCDColour(), LCD_BACKLIGHT_RED);
    EXPECT_EQ(Input(1)->GetLCDColour(), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(Input(0)->GetInputSource(), RackInput(1)) << "a source listed after a higher Index";
    EXPECT_EQ(Input(1)->GetInputSource(), RackInput(0));
    EXPECT_EQ(Input(4)->GetInputSource(), Unassigned()) << "Source 0 unpatches";
}

TEST_F(CSVShowImportModel, AStereoChannelListedWithTheRightSocketTakesThePairFromTheLeft)
{
    cChannel *left = Input(2);
    ASSERT_TRUE(left->IsStereo());
    ASSERT_EQ(left->GetPairedChannel(), Input(3));
    left->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(10), RackInput(11));
    ASSERT_EQ(Input(3)->GetInputSource(), RackInput(11));
    // Socket 6 is the right of the pair 5/6.
    Import(CSVImportFiles::Show("1,VODAZUV,LOCAL,6,OFF,20,OFF,OFF\n", "3,Keys,GREEN,1\n"));
    EXPECT_EQ(left->GetInputSource(), RackInput(4));
    // The import gives the partner no source; the patch model then pairs it
    // with the right socket of the pair, as for any stereo patch.
    EXPECT_EQ(Input(3)->GetInputSource(), RackInput(5));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return left->GetName() == "Keys"; }));
}

TEST_F(CSVShowImportModel, AFailedSourcesSectionSwitchesTheValidSourcesAndTouchesNoChannel)
{
    Input(0)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(5), Unassigned());
    const QString before = Input(0)->GetName();
    // The second source's system is invalid: the first is valid.
    Import(CSVImportFiles::Show("1,VODAZUV,LOCAL,1,OFF,20,ON,OFF\n2,RACK,LOCAL,2,OFF,20,ON,OFF\n",
                                "1,Kick,RED,1\n"));
    EXPECT_EQ(mBackend.getStatus(), "No file selected");
    EXPECT_EQ(mBackend.loadedFile(), nullptr);
    EXPECT_EQ(mBackend.getErrorList()->rowCount(), 0);
    EXPECT_TRUE(RackSocket(0)->PhantomPower());
    EXPECT_FALSE(RackSocket(1)->PhantomPower()) << "the refused row";
    EXPECT_EQ(Input(0)->GetName(), before);
    EXPECT_EQ(Input(0)->GetInputSource(), RackInput(5));
}

TEST_F(CSVShowImportModel, AChannelRowWithAnErrorIsPassedOverAndTheOthersImport)
{
    Input(1)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(5), Unassigned());
    const QString before = Input(1)->GetName();
    Import(CSVImportFiles::Show("1,VODAZUV,LOCAL,1,OFF,20,ON,OFF\n", "1,Kick,RED,1\n2,Bad,PINK,0\n"));
    EXPECT_EQ(mBackend.getStatus(), "No file selected");
    EXPECT_TRUE(RackSocket(0)->PhantomPower());
    EXPECT_EQ(Input(0)->GetInputSource(), RackInput(0));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Input(0)->GetName() == "Kick"; }));
    EXPECT_EQ(Input(0)->GetLCDColour(), LCD_BACKLIGHT_RED);
    EXPECT_EQ(Input(1)->GetName(), before);
    EXPECT_EQ(Input(1)->GetInputSource(), RackInput(5)) << "its Source 0 is not applied either";
}

TEST_F(CSVShowImportModel, AChannelWithSourceZeroIsUnpatchedEvenBesideAnIndexZeroSource)
{
    Input(0)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(5), Unassigned());
    Input(1)->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, RackInput(6), Unassigned());
    // The source of Index 0 is socket 3; the first channel asks for no source.
    Import(CSVImportFiles::Show("0,VODAZUV,LOCAL,3,OFF,20,ON,OFF\n1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n",
                                "1,Kick,RED,0\n2,Snare,BLUE,1\n"));
    EXPECT_TRUE(RackSocket(2)->PhantomPower()) << "the Index 0 source itself is applied";
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Input(0)->GetName() == "Kick"; }));
    EXPECT_EQ(Input(0)->GetInputSource(), Unassigned()) << "Source 0 is no source, not the Index 0 socket";
    EXPECT_EQ(Input(1)->GetInputSource(), RackInput(0));
}

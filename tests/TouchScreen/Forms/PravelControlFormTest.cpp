// The control page of a multiband dynamics unit, rendered offscreen at
// factor 1 on the real channel model with the real unit client 6 and the
// local rack's "Dynamics Unit 06", a stand-in "Metering Repeater" and the
// base external-controller manager: its build and names, where every
// control links, the values and meters it shows, its pages, what the
// graphs highlight for the external controller, and the side-chain popup.
#include "TouchScreen/Forms/PravelControlForm.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/ScalingGuard.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "Support/WaitLimits.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace PravelControlFormTestDetail
{
namespace F = DynamicsFormProtocol;
namespace D = DynamicsUnitProtocol;
using H = cUIManagerHolder;
// Units are counted from 0 here and from 1 in what the user reads, so index 5 appears as unit 6 in
// names and labels.
constexpr int UNIT = 5;

// Both events go to the widget at a fixed point near its corner, with no wait between them.
// Whatever the click starts on the core needs a Settle() or an Until() afterwards.
void Click(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

// The parameter as its listener last heard it: empty when never.
std::vector<UBYTE> LastHeard(cListener &listener, UWORD method)
{
    // Only the latest message counts. An empty result can also mean that the listener was cleared
    // since, or that the message itself carried no bytes.
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}
} // namespace PravelControlFormTestDetail

using namespace PravelControlFormTestDetail;

// Builds the page over a real client and a real unit, with listeners around them. A value travels
// from mWriter to the unit and over its links to the page. A control moved on the page travels to
// the unit, where mHeard is linked to every parameter and records what arrives. Links and messages
// are handled on the core, so each step waits before the next one relies on it.
class PravelControlFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The storage file is made in this directory further down, so nothing can go on without
        // it.
        ASSERT_TRUE(mDir.isValid());
        // The factory hands back an empty pointer, so switches built from here on get no socket
        // driver.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // Both image sets are handed to the model as held objects. The page's pictures are
        // compared with the dynamics set later, so it has to come from the same holder.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; }},
                     {H::HELD_DYNAMICS_IMAGES,
                      [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; }}});
        {
            // The patch bay's mirror links to the rack's channel mapper first.
            cSyscallPollLocker lock;
            // The fixture creates its listeners, the unit and the client under this lock, and
            // destroys them under it. The lock's scope ends before any wait for the core.
            mMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                  ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        }
        sInputConfigurationSettings input;
        // Inputs 0 and 1 become a stereo pair, which is why a side chain on input 1 is later shown
        // as input 0.
        input.mStereo[0] = 1;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        // The channel manager was changed directly, so the holder's two signals are sent by hand
        // for whoever follows the configuration.
        emit cTouchScreenModel::Holder()->InputConfigurationChanged();
        emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
        cProjectUIUtility::Init();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x40000, false, true);
        {
            cSyscallPollLocker lock;
            // The unit comes first because the links below are requested by its name. It is built
            // on mStorage, which must therefore outlive it.
            mUnit.reset(new cDynamicsUnit(UNIT, D::UnitName("", UNIT).c_str(), nullptr, nullptr, *mStorage));
            mRepeater = std::make_unique<cListener>(MeteringProtocol::METERING_REPEATER_NAME,
                                                    MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
            mWriter = std::make_unique<cListener>("Pravel Test Writer", 1);
            mClient = MakeNetObject<cDynamicsUnitClient>(UBYTE(UNIT), D::ClientName(UNIT).c_str(), nullptr);
            mHeard = std::make_unique<cListener>("Pravel Test Unit Listener", D::NUMBER_OF_PARAMETERS);
            // Parameter p of the unit is linked to parameter p of mHeard, so a message is looked
            // up under the unit's own number. Each parameter of the unit thus starts with one
            // listener: a count above 1 means someone else has linked, and exactly 1 means nobody
            // has.
            for (UWORD p = 0; p < D::NUMBER_OF_PARAMETERS; ++p)
                RequestParameterLink(mUnit->GetName(), UWORD(PARAMETER_BASE + p), mHeard->GetName(),
                                     UWORD(PARAMETER_BASE + p), false, false);
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, cControlData::ExternalControlFlags(),
                                                         nullptr);
        // The page reads its control flags through this record, which carries the external
        // controller flag by default. A test that wants no external controller clears the flags
        // before it calls Make().
        mRecord = {&mManager, cUserControl::FLAG_EXTERNAL_CONNECT, TOUCHSCREEN_PROCESSING, nullptr};
        mHost = new cPlainForm(cControlData(&mRecord), nullptr, 790, 560);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mHost, QSize(790, 560));
        // The holder is now a child of the dialog and is also owned by a unique_ptr, so it has to
        // be reset before the dialog, or it would be deleted twice.
        mHolder->setParent(mDialog.get());
    }
    void TearDown() override
    {
        // The page belongs to the widget tree that goes next, so only the pointer is cleared.
        mForm = nullptr;
        mHolder.reset();
        mDialog.reset();
        {
            // The widgets are gone by now, so no page is left that uses the client. The client
            // goes before the unit it is linked to.
            cSyscallPollLocker lock;
            mHeard.reset();
            mClient.reset();
            mWriter.reset();
            mRepeater.reset();
            mUnit.reset();
        }
        mModel.reset();
        cSyscallPollLocker lock;
        // The mapper is kept until after the model, whose patch bay is linked to it.
        mMapper.reset();
    }

    cDynamicsUnitClient *Client() const { return mClient.get(); }
    // A remote client is told its rack's prefix.
    void Make(bool remote = false)
    {
        {
            cSyscallPollLocker lock;
            // The target is set before the page is built, because the page makes its links
            // according to whether the client is local or remote. An empty prefix means the local
            // rack.
            Client()->SetTargetHostNameAndLink(remote ? "Rack/" : "");
        }
        mForm = new cPravelControlForm("Insert A", mHost, Client(), false);
        mHost->AddChildForm(mForm);
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        mForm->show();
        // The page requests its links while it is built. Waiting here lets a test start with those
        // that can be made already in place.
        Settle();
    }
    // A failed assertion inside a helper like this returns from the helper only. The test is
    // marked as failed but carries on with its next line.
    void Settle() { ASSERT_TRUE(cTouchScreenModel::Quiet()); }
    // Writes a parameter of the unit as a control elsewhere would.
    void WriteUnit(UWORD parameter, UWORD value)
    {
        {
            cSyscallPollLocker lock;
            // The writer has one parameter, which is linked to whichever parameter of the unit is
            // to be written.
            RequestParameterLink(mWriter->GetName(), PARAMETER_BASE, mUnit->GetName(), parameter, false, false);
        }
        // A change reaches only those linked at that moment, so the writer waits until it has a
        // listener. Without the wait the value would go nowhere.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mWriter->GetNumberOfInformListItems(PARAMETER_BASE) > 0; }));
        cSyscallPollLocker lock;
        mWriter->Change(PARAMETER_BASE, value);
    }
    // As WriteUnit, then the writer lets go of the parameter, so that the
    // next write reaches only its own.
    void WriteUnitOnce(UWORD parameter, UWORD value)
    {
        WriteUnit(parameter, value);
        {
            cSyscallPollLocker lock;
            // The last argument asks for the link to be removed instead of made.
            RequestParameterLink(mWriter->GetName(), PARAMETER_BASE, mUnit->GetName(), parameter, false, false, true);
        }
        // Waiting for 0 listeners also keeps the next WriteUnit() honest: its wait for more than 0
        // would otherwise be met at once by the old link.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mWriter->GetNumberOfInformListItems(PARAMETER_BASE) == 0; }));
    }
    bool UnitHears(UWORD parameter, std::vector<UBYTE> payload)
    {
        // Waits until the latest value is the expected one, so earlier values may pass by. It is
        // true at once if the unit already sent that value, so a test clears mHeard first or uses
        // a value not seen before.
        return cTouchScreenModel::Until([&] { return LastHeard(*mHeard, parameter) == payload; });
    }
    void Attach(QObject *control)
    {
        // Gives the external controller to this control in absolute mode, as if the user had
        // chosen it. The page learns of it through its own connections, hence the wait.
        mManager.ConnectWidget(control, "Pravel Test Control", PARAMETER_BASE, PARAMETER_BASE + 2,
                               cExternalControllerManagerBase::ABSOLUTE_VALUE);
        Settle();
    }
    // The unit's side chain as the rack reports it. A unit of this program
    // refuses a source it cannot use, so one of those reaches the client
    // as another rack's report would: straight on its own parameter.
    void UnitReports(const std::vector<UBYTE> &payload)
    {
        // A side chain is 18 bytes: 16 flags, then the strip type in byte 16 and the strip number
        // in byte 17.
        const SLONG type = payload[16];
        // Accepted are type 0, no strip, the mix processor types and inputs below 128. Input 250
        // fails the last test and so goes to the client directly.
        const bool usable = type == 0 || type == NO_CHANNEL_STRIP || IsMixProcessorStripType(type) ||
                            (type == INPUT_CHANNEL && payload[17] < 128);
        if (!usable)
        {
            ReportToClient(payload);
            return;
        }
        {
            cSyscallPollLocker lock;
            // Linking the client to the local unit again makes sure that what the unit reports
            // will reach it.
            Client()->SetTargetHostNameAndLink("");
        }
        // One listener on this parameter is mHeard, so more than one means that the client is
        // linked as well.
        ASSERT_TRUE(cTouchScreenModel::Until(
            [&] { return mUnit->GetNumberOfInformListItems(D::P_SIDE_CHAIN_SOURCE) > 1; }));
        Deliver(*mUnit, D::P_SIDE_CHAIN_SOURCE, payload);
    }
    void ReportToClient(const std::vector<UBYTE> &payload) { Deliver(*Client(), D::P_CLIENT_SIDE_CHAIN, payload); }
    // `payload` on `method` to `object`, then the client holds its side chain.
    void Deliver(cNetObject &object, UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage message;
        message.SetLength(UWORD(payload.size()));
        for (size_t n = 0; n < payload.size(); ++n)
            message.SetDataBufferUBYTE(payload[n], int(n));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        {
            cSyscallPollLocker lock;
            object.EntrypointMessage(message);
        }
        // The wait compares only the source. If the client already holds the same type and number
        // it ends at once, even when the flags differ, so the Settle() after it is what lets the
        // flags arrive.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            return Client()->GetSideChain().mSource.mChannelStripType == eChannelStripType(payload[16]) &&
                   Client()->GetSideChain().mSource.mChannelStripNumber == payload[17];
        }));
        Settle();
    }
    static std::vector<UBYTE> SideChain(UBYTE type, UBYTE number, bool someBandKeyed = true)
    {
        // A flag of 1 in the first eight bytes means that a band keys itself, and byte b belongs
        // to compressor band b. Clearing byte 0 therefore keys compressor band 0 from the source,
        // while the other bands stay on themselves.
        std::vector<UBYTE> payload(18, 0);
        for (int n = 0; n < 8; ++n)
            payload[size_t(n)] = 1;
        if (someBandKeyed)
            payload[0] = 0;
        // Byte 9 is the wide flag of compressor band 1. It is the only one set among the upper
        // eight, so just one wide switch differs from the rest.
        payload[9] = 1;
        payload[16] = type;
        payload[17] = number;
        return payload;
    }
    // The pictures are for looking at only. The result of saving is not checked, so a directory
    // that cannot be written fails no test.
    void SaveGrab(const char *file) { mForm->grab().save(QStringLiteral("/tmp/%1").arg(QLatin1String(file))); }

    // Declared first and so destroyed last, after the storage that keeps its file in it.
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    // TearDown() leaves this to member destruction, by which time the unit built on it has already
    // been reset.
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cDynamicsUnit> mUnit;
    std::unique_ptr<cListener> mMapper;
    tNetObjectPtr<cDynamicsUnitClient> mClient;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cListener> mWriter;
    std::unique_ptr<cListener> mHeard;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cExternalControllerManagerBase mManager;
    cControlData::cControlDataInternal mRecord{};
    cPlainForm *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    // Not owned here: the page goes with its host. A test that deletes it must set this to null.
    cPravelControlForm *mForm = nullptr;
};

TEST_F(PravelControlFormTest, TheFormIsBuiltToItsLayoutUnderTheUnitsName)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "PravelControlForm: Insert A: Unit: 6");
    EXPECT_EQ(mForm->GetName(), "Insert A: Unit: 6");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    EXPECT_EQ(mForm->GetHelpName(), "Kiv6ControlForm");
    // The columns are 166 pixels apart and 158 wide, which leaves 8 between them. Band 3 starts at
    // 618 and ends at 776, inside the page's 790.
    for (int b = 0; b < cPravelControlForm::BANDS; ++b)
    {
        EXPECT_EQ(mForm->GetMBCBandColumn(b)->geometry(), QRect(120 + 166 * b, 0, 158, 200)) << b;
        EXPECT_EQ(mForm->GetDynEQBandColumn(b)->geometry(), QRect(120 + 166 * b, 0, 158, 200)) << b;
        EXPECT_EQ(mForm->GetMBCThreshold(b)->geometry(), QRect(5, 28, 68, 50));
        EXPECT_EQ(mForm->GetMBCGain(b)->geometry(), QRect(105, 7, 48, 40));
        // Each band column carries its band's listen overlay, filling it.
        for (auto *column : {static_cast<QWidget *>(mForm->GetMBCBandColumn(b)),
                             static_cast<QWidget *>(mForm->GetDynEQBandColumn(b))})
        {
            // Only direct children are searched, so an overlay deeper inside the column cannot be
            // taken for the band's own.
            auto *listen = column->findChild<cListenHighlightWidget *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(listen, nullptr) << b;
            EXPECT_EQ(listen->size(), column->size()) << b;
            EXPECT_EQ(listen->GetIconSize(), QSize(240, 40)) << b;
            // The monitor points are numbered in a row: 16 to 19 for the compressor bands and 20
            // to 23 for the dynamic equaliser, so compressor band 2 is 18.
            const int first = column == mForm->GetMBCBandColumn(b) ? 16 : 20;
            EXPECT_EQ(int(listen->GetMonitorSourcePoint()), first + b) << b;
        }
    }
    EXPECT_EQ(mForm->GetBypassSwitch()->geometry(), QRect(17, 509, 84, 30));
    EXPECT_EQ(mForm->GetMBCLowerPanel()->geometry(), QRect(0, 348, 790, 212));
    EXPECT_EQ(mForm->GetInsertBypassedLabel()->geometry(), QRect(10, 195, 95, 36));
    EXPECT_EQ(mForm->GetSlopeSwitch()->geometry(), QRect(5, 212, 80, 26));
    EXPECT_EQ(mForm->GetSideChainSelectPopup()->objectName(), "Compressor Sidechain Select Popup");
    EXPECT_FALSE(mForm->GetSideChainSelectPopup()->isVisible());
    EXPECT_EQ(mForm->GetUnitNameLabel()->GetText(), "Kiv6: 6");
    SaveGrab("pravel_overview.png");
}

TEST_F(PravelControlFormTest, UnitFiveStaysMonoAndMakesNoRightMeters)
{
    Make();
    // Stereo joins a unit with the next one, as the label 5/6 shows for index 4 in the next test.
    // Index 5 does not take the request and stays mono.
    mForm->SetDynamicsUnitStereo(true);
    EXPECT_FALSE(mForm->IsUnitStereo());
    EXPECT_EQ(mForm->GetUnitNameLabel()->GetText(), "Kiv6: 6");
    EXPECT_EQ(mForm->GetInMeterWrapper(true), nullptr);
    // A mono meter is one bar 11 wide at x 13. In stereo it gives way to two bars of 10 at x 8 and
    // x 18, which touch.
    EXPECT_EQ(mForm->GetInMeterBack(false)->geometry(), QRect(13, 125, 11, 77));
    EXPECT_FALSE(mForm->GetInMeterBack(true)->isVisibleTo(mForm));
}

TEST_F(PravelControlFormTest, UnitFourGoesStereoOnceWithItsRightMetersOnUnitFive)
{
    Make();
    tNetObjectPtr<cDynamicsUnitClient> left;
    std::unique_ptr<cListener> leftUnit;
    {
        // Unit 5 of the rack only answers the links of the form.
        cSyscallPollLocker lock;
        leftUnit = std::make_unique<cListener>(D::UnitName("", 4).c_str(), D::NUMBER_OF_PARAMETERS);
        left = MakeNetObject<cDynamicsUnitClient>(UBYTE(4), D::ClientName(4).c_str(), nullptr);
    }
    // This second page is not added to the host's child forms, so the test deletes it itself, and
    // does so before its client goes.
    auto *form = new cPravelControlForm("Insert A", mHost, left.get(), true);
    EXPECT_TRUE(form->IsUnitStereo());
    EXPECT_EQ(form->GetUnitNameLabel()->GetText(), "Kiv6: 5/6");
    cMeterWidgetDriverWrapper *rightIn = form->GetInMeterWrapper(true);
    ASSERT_NE(rightIn, nullptr);
    EXPECT_EQ(rightIn->GetObjectName(), "Insert A: Unit: 5 Right In Meter");
    EXPECT_EQ(form->GetOutMeterWrapper(true)->GetObjectName(), "Insert A: Unit: 5 Right Out Meter");
    EXPECT_EQ(form->GetInMeterBack(false)->geometry(), QRect(8, 125, 10, 77));
    EXPECT_EQ(form->GetInMeterBack(true)->geometry(), QRect(18, 125, 10, 77));
    // The fixture does not call for one link here but two: the page made by Make() already takes
    // this meter of unit index 5 as its left input, so more than 1 shows that the new page's right
    // meter has linked too.
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mRepeater->GetNumberOfInformListItems(cMeteringUtility::GetParamPoint(59, 5)) > 1; }));
    // Going back to mono only hides the right meters. They are made once and used again, which the
    // comparison with the first pointer proves after the next change to stereo.
    form->SetDynamicsUnitStereo(false);
    EXPECT_EQ(form->GetUnitNameLabel()->GetText(), "Kiv6: 5");
    EXPECT_FALSE(form->GetInMeterBack(true)->isVisibleTo(form));
    form->SetDynamicsUnitStereo(true);
    EXPECT_EQ(form->GetInMeterWrapper(true), rightIn);
    delete form;
    Settle();
    // The page is gone and its links have settled, so the client and the unit's listener can be
    // destroyed, under the lock as they were made.
    cSyscallPollLocker lock;
    left.reset();
    leftUnit.reset();
}

TEST_F(PravelControlFormTest, EveryPointLinksItsRangeAndValueToTheLocalUnit)
{
    Make();
    // The list has all 59 points and contains the bypass, point 0, once more near its end. As the
    // bypass also links first with its switch, the full order has 60 entries, and the first is
    // taken off before comparing.
    const std::vector<int> expectedOrder = {17, 18, 19, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 1,
                                            2,  3,  4,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 51, 52,
                                            53, 54, 47, 48, 49, 50, 39, 40, 41, 42, 43, 44, 45, 46, 35, 36,
                                            37, 38, 31, 32, 33, 34, 0,  55, 56, 57, 58};
    std::vector<int> order = mForm->GetLinkOrder();
    ASSERT_FALSE(order.empty());
    // The bypass links first, with its switch; then the two pages in turn.
    EXPECT_EQ(order.front(), PRAVEL_POINT_BYPASS);
    order.erase(order.begin());
    EXPECT_EQ(order, expectedOrder);
    for (int p = 0; p < NUMBER_OF_PRAVEL_PARAM_POINTS; ++p)
    {
        cUserControlDriverWrapper *wrapper = mForm->GetPointWrapper(p);
        ASSERT_NE(wrapper, nullptr) << p;
        EXPECT_STREQ(wrapper->GetAudioObject()->GetName(), F::ParamControlName("Insert A: Unit: 6", p).c_str());
        // The bypass and points 9 to 12 send steps, and all others send absolute values.
        const bool delta = p == 0 || (p >= 9 && p <= 12);
        EXPECT_EQ(wrapper->GetType(), delta ? cUserControl::DELTA : cUserControl::LINEAR) << p;
        // Both the value and the range of a point must be linked. The count has to exceed 1
        // because mHeard is already one listener on each.
        EXPECT_TRUE(cTouchScreenModel::Until([&] {
            return mUnit->GetNumberOfInformListItems(UWORD(D::P_POINT_VALUE + p)) > 1 &&
                   mUnit->GetNumberOfInformListItems(UWORD(D::P_POINT_RANGE + p)) > 1;
        }, WaitLimits::ConditionMs()))
            << "point " << p << " never linked to Dynamics Unit 06 at " << 4102 + p << " and " << 4162 + p << ": "
            << mUnit->GetNumberOfInformListItems(UWORD(D::P_POINT_VALUE + p)) << " "
            << mUnit->GetNumberOfInformListItems(UWORD(D::P_POINT_RANGE + p)) << " "
            << wrapper->GetAudioObject()->GetNumberOfInformListItems(PARAMETER_BASE);
    }
}

TEST_F(PravelControlFormTest, ARemoteClientGivesEveryPointItsRelayInsteadOfTheLocalUnit)
{
    Make(true);
    Settle();
    for (int p = 0; p < NUMBER_OF_PRAVEL_PARAM_POINTS; ++p)
    {
        cDynamicsUnitClient::cDyncCCIntermediate *relay = Client()->GetCCIntermediate(UWORD(p));
        ASSERT_NE(relay, nullptr) << p;
        // The relays' own links to the remote rack wait for that rack; none
        // of the form's links reaches the local unit of the same number.
        EXPECT_EQ(mUnit->GetNumberOfInformListItems(UWORD(D::P_POINT_VALUE + p)), 1) << p;
    }
}

TEST_F(PravelControlFormTest, SwitchStatesStandForTheListIndexOfTheirPoint)
{
    Make();
    // The code a state's position gives over the point's range.
    const auto code = [](cUserControlSwitch *control, int point) {
        // Turns the control's position, from 0 to 1, back into a code over the range of the point,
        // which is the value that would be sent. Rounding removes the small error of the division
        // into steps.
        const sPravelParamTypeRecord &record = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        return int(std::lround(record.mMinimum + control->GetPosition() * (record.mMaximum - record.mMinimum)));
    };
    struct sCase
    {
        cUserControlSwitch *mControl;
        int mPoint;
        UBYTE mState;
        int mCode;
    };
    // One list index is a step of 0x10 in the code, counted from 0x8000, so state 3 must give
    // 0x8030 and state 5 must give 0x8050. A control whose number of states did not fit the range
    // would miss these codes.
    const sCase cases[] = {{mForm->GetBypassSwitch(), PRAVEL_POINT_BYPASS, 0, 0x8000},
                           {mForm->GetBypassSwitch(), PRAVEL_POINT_BYPASS, 1, 0x8010},
                           {mForm->GetTypeState(), PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE, 0, 0x8000},
                           {mForm->GetTypeState(), PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE, 1, 0x8010},
                           {mForm->GetTypeState(), PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE, 3, 0x8030},
                           {mForm->GetTypeState(), PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE, 5, 0x8050},
                           {mForm->GetSlopeState(), PRAVEL_POINT_MBC_SLOPE, 2, 0x8020}};
    for (const sCase &c : cases)
    {
        c.mControl->SetState(c.mState);
        EXPECT_EQ(c.mControl->GetCurrentState(), c.mState) << c.mPoint;
        EXPECT_EQ(code(c.mControl, c.mPoint), c.mCode) << c.mPoint << " state " << int(c.mState);
    }
    // A press on the type switch that shows the hidden one advances it.
    mForm->GetTypeState()->SetState(0);
    // Only a press is sent: the visible switch passes it on to the hidden one at that moment,
    // without waiting for a release.
    QTest::mousePress(mForm->GetMBCLowerPanel()->findChild<cSwitchWidget *>("Pravel MBC Type Switch"), Qt::LeftButton,
                      Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(mForm->GetTypeState()->GetCurrentState(), 1);
}

TEST_F(PravelControlFormTest, TheUnitsThresholdShowsInBandZerosBoxAndTheBoxSendsAbsoluteValues)
{
    Make();
    WriteUnit(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_THRESHOLD), 0x7E00);
    const sPravelParamTypeRecord &record = cDynamicsProgramDefines::GetParameterTypeForParamPoint(1);
    // The expected text is made by the same formatter and record that describe the point, so the
    // check follows the format instead of a fixed string.
    const std::unique_ptr<cValueUnitStrings> text = sFXCCFormat::GetJTCCFormat(record.mFormat)->InterpretValue(0x7E00, 1.0);
    // An empty text would be contained in any other, and the wait below would then succeed without
    // the value having arrived.
    ASSERT_FALSE(text->GetValueText().isEmpty());
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCThreshold(0)->GetText().contains(text->GetValueText()); }))
        << mForm->GetMBCThreshold(0)->GetText().toStdString() << " / " << text->GetValueText().toStdString();
    EXPECT_EQ(mForm->GetPointWrapper(1)->GetType(), cUserControl::LINEAR);
}

TEST_F(PravelControlFormTest, MetersAndGraphMeterObjectsTakeTheUnitsMetersFromTheRepeater)
{
    Make();
    EXPECT_TRUE(mForm->GetInMeterWrapper(false)->IsLinked());
    EXPECT_EQ(mForm->GetInMeterWrapper(false)->GetObjectName(), "Insert A: Unit: 6 Left In Meter");
    EXPECT_EQ(mForm->GetOutMeterWrapper(false)->GetObjectName(), "Insert A: Unit: 6 Left Out Meter");
    cDynamicsBandMeterNetObject *mbc = mForm->GetMBCGraph()->GetMeterObject();
    cDynamicsBandMeterNetObject *dynEQ = mForm->GetDynEQGraph()->GetMeterObject();
    EXPECT_STREQ(mbc->GetName(), "Insert A: Unit: 6 Meter Netobject");
    EXPECT_STREQ(dynEQ->GetName(), "Insert A: Unit: 6 DynEQ Meter Netobject");
    struct sCase
    {
        SLONG mType;
        cDynamicsBandMeterNetObject *mObject;
        int mBand;
    };
    // Meter types 47 to 50 are the compressor's bands and 55 to 58 those of the dynamic equaliser,
    // each going to its own graph's object.
    const sCase cases[] = {{47, mbc, 0}, {48, mbc, 1}, {49, mbc, 2}, {50, mbc, 3},
                           {55, dynEQ, 0}, {56, dynEQ, 1}, {57, dynEQ, 2}, {58, dynEQ, 3}};
    for (const sCase &c : cases)
    {
        const UWORD parameter = cMeteringUtility::GetParamPoint(c.mType, UNIT);
        // The repeater's change is sent only to those already linked, so the link has to be there
        // first.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mRepeater->GetNumberOfInformListItems(parameter) > 0; }))
            << "meter type " << c.mType;
        // Each type gets its own level, so that a crossed link cannot go unnoticed: type 47 gives
        // -256 * 7 = -1792 and type 58 gives -4608. The level is signed but travels as an unsigned
        // word, so -1792 is sent as 0xF900.
        const SWORD level = SWORD(-256 * (c.mType - 40));
        {
            cSyscallPollLocker lock;
            mRepeater->Change(parameter, UWORD(level));
        }
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return c.mObject->GetLevel(c.mBand) == level; })) << c.mType;
    }
    for (SLONG type : {59, 60})
        EXPECT_GT(mRepeater->GetNumberOfInformListItems(cMeteringUtility::GetParamPoint(type, UNIT)), 0) << type;
    // A mono page must leave the next unit's meter alone, as nothing would show it.
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(cMeteringUtility::GetParamPoint(59, UNIT + 1)), 0);
}

TEST_F(PravelControlFormTest, ThePagesLayOutTheirGraphsPanelsAndHelp)
{
    Make();
    EXPECT_EQ(mForm->GetPage(), cPravelControlForm::PAGE_OVERVIEW);
    // On the overview the two graphs share the height with 260 pixels each. On its own page a
    // graph grows to 320 and the lower panel takes the rest.
    EXPECT_EQ(mForm->GetMBCGraph()->geometry(), QRect(116, 10, 665, 260));
    EXPECT_EQ(mForm->GetDynEQGraph()->geometry(), QRect(116, 290, 665, 260));
    EXPECT_TRUE(mForm->GetMBCGraphPressArea()->isVisibleTo(mForm));
    EXPECT_TRUE(mForm->GetBypassSwitch()->isVisibleTo(mForm));
    EXPECT_TRUE(mForm->GetInsertBypassedLabel()->isVisibleTo(mForm));
    // Drag points belong to the two detail pages. On the overview a press on a graph opens its
    // page instead.
    EXPECT_FALSE(mForm->GetMBCGraph()->GetDrawDragPoints());
    EXPECT_FALSE(mForm->GetDynEQGraph()->GetDrawDragPoints());
    EXPECT_EQ(mForm->GetHelpTag(), "Kiv6-OverviewMode");

    // A press on the upper graph opens the compressor page.
    cUserControl *trim = mForm->GetMasterTrim();
    // The controller is given to a control first, so that the check after the page change has
    // something to lose.
    Attach(trim);
    ASSERT_EQ(mManager.GetCurrentWidget(), trim);
    QTest::mousePress(mForm->GetMBCGraphPressArea(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    Settle();
    EXPECT_EQ(mForm->GetPage(), cPravelControlForm::PAGE_MBC);
    EXPECT_EQ(mForm->GetMBCGraph()->geometry(), QRect(116, 10, 665, 320));
    EXPECT_TRUE(mForm->GetMBCGraph()->GetDrawDragPoints());
    EXPECT_TRUE(mForm->GetSlopeSwitch()->isVisibleTo(mForm));
    EXPECT_FALSE(mForm->GetDynEQGraph()->isVisibleTo(mForm));
    // The one side-chain switch is moved into the panel of the page, so its position is from then
    // on counted from the panel's corner and not from the form's.
    EXPECT_EQ(mForm->GetSideChainSwitch()->parentWidget(), mForm->GetMBCLowerPanel());
    EXPECT_EQ(mForm->GetSideChainSwitch()->pos(), QPoint(13, 97));
    EXPECT_EQ(mForm->GetHelpTag(), "Kiv6-MBCMode");
    // The page change let the external controller go.
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    SaveGrab("pravel_compressor.png");

    Click(mForm->GetModeSwitch(cPravelControlForm::PAGE_DYN_EQ));
    Settle();
    EXPECT_EQ(mForm->GetPage(), cPravelControlForm::PAGE_DYN_EQ);
    EXPECT_EQ(mForm->GetDynEQGraph()->geometry(), QRect(116, 10, 665, 320));
    EXPECT_TRUE(mForm->GetDynEQGraph()->GetDrawDragPoints());
    EXPECT_EQ(mForm->GetHelpTag(), "Kiv6-DynEQMode");
    auto *images = cTouchScreenModel::Holder()->GetHeld<cDynamicsImages>(H::HELD_DYNAMICS_IMAGES);
    EXPECT_EQ(mForm->GetDynEQDragModeImage()->GetImage(), images->GetDynEQGainTFTInactive());
    SaveGrab("pravel_dynamic_eq.png");
}

TEST_F(PravelControlFormTest, TheCurrentPagesGraphMarksWhatTheExternalControllerDrives)
{
    Make();
    auto *images = cTouchScreenModel::Holder()->GetHeld<cDynamicsImages>(H::HELD_DYNAMICS_IMAGES);
    using tBands = std::array<bool, 4>;
    using tFreqs = std::array<bool, 3>;
    // One row of the table: which control is driven on which page, and what the graphs must then
    // mark. The drag mode is 0 for frequency and 1 for gain, and a highlight of 0 means that
    // nothing is marked.
    struct sCase
    {
        const char *mWhat;
        UBYTE mPage;
        std::function<QObject *()> mControl;
        cPravelControlForm::ePravelMBCControlMode mMode;
        cPravelControlForm::ePravelMBCActiveControl mActive;
        qint32 mDragMode;
        qint32 mHighlight;
        tBands mMBCBands;
        tFreqs mFreqs;
        tBands mDynEQBands;
    };
    const auto N = cPravelControlForm::MBC_CONTROL_NORMAL;
    const auto L = cPravelControlForm::MBC_CONTROL_LINKED;
    const auto GAIN = cPravelControlForm::MBC_ACTIVE_GAIN;
    const auto THRESHOLD = cPravelControlForm::MBC_ACTIVE_THRESHOLD;
    const tBands none{};
    const tFreqs noFreq{};
    // The joint control marks all four bands only while linked and with gain active. With
    // threshold active, in normal mode, or on the overview, the same kind of connection marks
    // nothing.
    const sCase cases[] = {
        {"compressor gain 2", 1, [&] { return mForm->GetMBCGain(2); }, N, GAIN, 1, 3, {false, false, true, false}, noFreq, none},
        {"crossover 2", 1, [&] { return mForm->GetMBCCrossover(1); }, N, GAIN, 1, 7, none, {false, true, false}, none},
        {"link, linked, gain", 1, [&] { return mForm->GetMBCLinkControl(); }, L, GAIN, 1, 5, {true, true, true, true}, noFreq, none},
        {"link, linked, threshold", 1, [&] { return mForm->GetMBCLinkControl(); }, L, THRESHOLD, 1, 0, none, noFreq, none},
        {"link, normal", 1, [&] { return mForm->GetMBCLinkControl(); }, N, GAIN, 1, 0, none, noFreq, none},
        {"frequency 2, frequency mode", 2, [&] { return mForm->GetDynEQFrequency(2); }, N, GAIN, 0, 11, none, noFreq, {false, false, true, false}},
        {"frequency 2, gain mode", 2, [&] { return mForm->GetDynEQFrequency(2); }, N, GAIN, 1, 11, none, noFreq, {false, false, true, false}},
        {"compressor gain 2 on the overview", 0, [&] { return mForm->GetMBCGain(2); }, N, GAIN, 1, 0, none, noFreq, none},
    };
    mForm->AboutToShowForm();
    for (const sCase &c : cases)
    {
        mForm->GetModeSwitch(c.mPage)->SetState(1);
        Click(mForm->GetModeSwitch(c.mPage));
        Settle();
        ASSERT_EQ(mForm->GetPage(), c.mPage) << c.mWhat;
        // A press on the mode picture switches between frequency and gain. The switch may hand the
        // controller to another control, so that is undone before the case connects its own.
        if (mForm->GetDynEQHoverTextMode() != c.mDragMode)
        {
            QTest::mousePress(mForm->GetDynEQDragModeImage()->findChild<cColouredWidget *>(), Qt::LeftButton,
                              Qt::NoModifier, QPoint(3, 3));
            mManager.DisconnectCurrentWidget();
        }
        ASSERT_EQ(mForm->GetDynEQHoverTextMode(), c.mDragMode) << c.mWhat;
        // The mode and the active kind are set before the control is attached, because the
        // highlight is read off after the connection and depends on both.
        mForm->SetMultiBCompControlMode(c.mMode);
        mForm->SetMultiBCompActiveControl(c.mActive);
        Attach(c.mControl());
        EXPECT_EQ(mForm->GetTFTGraphMode(), c.mHighlight) << c.mWhat;
        EXPECT_EQ(mForm->GetMBCGraph()->GetTFTBands(), c.mMBCBands) << c.mWhat;
        EXPECT_EQ(mForm->GetMBCGraph()->GetFreqsTFTActive(), c.mFreqs) << c.mWhat;
        EXPECT_EQ(mForm->GetDynEQGraph()->GetTFTBands(), c.mDynEQBands) << c.mWhat;
        if (c.mPage == 2)
            EXPECT_EQ(mForm->GetDynEQDragModeImage()->GetImage(),
                      c.mDragMode == 0 ? images->GetDynEQFreqTFTActive() : images->GetDynEQGainTFTInactive())
                << c.mWhat;
        // Letting the controller go must clear the highlight. It also gives the next case a clean
        // start.
        mManager.DisconnectCurrentWidget();
        Settle();
        EXPECT_EQ(mForm->GetTFTGraphMode(), 0) << c.mWhat;
    }
}

TEST_F(PravelControlFormTest, TheUnitsDynamicEQValuesReachTheGraphAndTheThresholdMeters)
{
    Make();
    cDynamicsDynEQWidget *graph = mForm->GetDynEQGraph();
    // Points of one kind follow each other band by band, so the parameter is the first value, plus
    // the first point of the kind, plus the band.
    auto point = [](int first, int band) { return UWORD(D::P_POINT_VALUE + first + band); };
    // The unit's defaults: every band in, cut/boost 54 (no action).
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_TRUE(graph->GetBand(b)->GetBandIn()) << b;
        EXPECT_DOUBLE_EQ(graph->GetBand(b)->GetRatioG(), 0.0) << b;
    }
    WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_THRESHOLD, 1), 0x7E00);
    // The code 0x7E00 lies 0x200 below 0x8000 and stands for -34 dB on the graph.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(1)->GetThreshold() == -34.0; }));
    // The meter takes the level (-16 dB) and holds it 18 dB lower.
    EXPECT_EQ(mForm->GetDynEQThresholdMeter(1)->GetThresholdLevelProperty(), -4096 - 4608);
    struct sCutBoost
    {
        UWORD mIndex;
        double mRatio;
    };
    // The value is 1 - 1 / ratio, negative below the middle index 54 and positive above it. Index
    // 1 is 23 to 1, about -0.957, and index 39 is 1.4 to 1, about -0.286. At index 54 the ratio is
    // 1 to 1 and the value is 0.
    for (const sCutBoost &c : {sCutBoost{1, -(1 - 1 / 23.0)}, sCutBoost{108, 0.96}, sCutBoost{39, -(1 - 1 / 1.4)}, sCutBoost{54, 0.0}})
    {
        WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_CUT_BOOST, 2), c.mIndex);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(2)->GetRatioIndex() == c.mIndex; })) << c.mIndex;
        EXPECT_NEAR(graph->GetBand(2)->GetRatioG(), c.mRatio, 1e-12) << c.mIndex;
    }
    // An index outside the table is held at its ends: -3 gives -0.96 and 120 gives the same 0.96
    // as index 108.
    EXPECT_DOUBLE_EQ(mForm->DynEQGetRatioForCutBoost(-3), -0.96);
    EXPECT_DOUBLE_EQ(mForm->DynEQGetRatioForCutBoost(120), 0.96);
    struct sWidth
    {
        int mBand;
        UWORD mRaw;
        cDynamicsDynEQBand::ePravelDynEQBandType mShape;
        int mQ;
    };
    using B = cDynamicsDynEQBand;
    // At width 0x8000 the outer bands 0 and 3 become shelves, while the inner bands stay bells.
    // Any other width tried here makes an outer band a bell again, with the Q that belongs to the
    // code.
    const sWidth widths[] = {{0, 0x8000, B::PRAVEL_DYN_EQ_LOW_SHELF, 148}, {3, 0x8000, B::PRAVEL_DYN_EQ_HIGH_SHELF, 148},
                             {1, 0x8000, B::PRAVEL_DYN_EQ_BELL, 148},      {2, 0x8000, B::PRAVEL_DYN_EQ_BELL, 148},
                             {0, 0x8200, B::PRAVEL_DYN_EQ_BELL, 3077},     {3, 0x8050, B::PRAVEL_DYN_EQ_BELL, 256}};
    for (const sWidth &w : widths)
    {
        WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_WIDTH, w.mBand), w.mRaw);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(w.mBand)->GetQ() == w.mQ; }))
            << w.mBand << " " << w.mRaw;
        EXPECT_EQ(graph->GetBand(w.mBand)->GetEQType(), w.mShape) << w.mBand << " " << w.mRaw;
    }
    WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_FREQUENCY, 3), 40000);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(3)->GetFreq() == 40000; }));
    // Index 1 of this point clears the flag and index 0 sets it, so both directions are written to
    // show that the graph follows each.
    WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_ABOVE_BELOW, 0), 0x8010);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !graph->GetBand(0)->GetAboveBelow(); }));
    WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_ABOVE_BELOW, 0), 0x8000);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(0)->GetAboveBelow(); }));

    // A band switched out is shaded and drawn out; bypass shades them all.
    WriteUnitOnce(point(PRAVEL_POINT_DYN_EQ_BAND_IN, 1), 0x8000);
    // For this point index 0 means that the band is out. Only band 1 was written, so band 0 must
    // stay unshaded.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !graph->GetBand(1)->GetBandIn(); }));
    EXPECT_TRUE(mForm->GetDynEQShade(1)->isVisibleTo(mForm->GetDynEQBandColumn(1)));
    EXPECT_FALSE(mForm->GetDynEQShade(0)->isVisibleTo(mForm->GetDynEQBandColumn(0)));
    // Bypass shades all four bands, including those that are in, without changing their own in or
    // out state.
    WriteUnitOnce(point(PRAVEL_POINT_BYPASS, 0), 0x8010);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBypass(); }));
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(mForm->GetDynEQShade(b)->isVisibleTo(mForm->GetDynEQBandColumn(b))) << b;
}

TEST_F(PravelControlFormTest, DynamicEQGraphDragsReachTheUnitAndAPickedBandTakesTheExternalController)
{
    Make();
    // The page's drag handler is called as the graph would call it. The code 40000 is 0x9C40, and
    // a word travels with its high byte first, hence 0x9C and then 0x40.
    mForm->DynEQFrequencyDragged(PRAVEL_DYN_EQ_BAND_2, 40000);
    EXPECT_TRUE(UnitHears(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_DYN_EQ_FREQUENCY + 2), {0x9C, 0x40}));
    mForm->DynEQCutBoostDragged(PRAVEL_DYN_EQ_BAND_1, 70);
    EXPECT_TRUE(UnitHears(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_DYN_EQ_CUT_BOOST + 1), {0x00, 70}));
    // The unit's echo moves the graph.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetDynEQGraph()->GetBand(2)->GetFreq() == 40000; }));
    {
        cTraceCollector traces;
        // Bands run from 0 to 3. Band 4 is traced by each of the three handlers, which is why
        // exactly 3 traces are expected.
        mForm->DynEQFrequencyDragged(ePravelDynEQBandSubType(4), 30000);
        mForm->DynEQCutBoostDragged(ePravelDynEQBandSubType(4), 3);
        mForm->DynEQCutBoostDragpointActive(ePravelDynEQBandSubType(4));
        EXPECT_EQ(traces.Count("Unhandled Band Index: 4"), 3);
    }
    Click(mForm->GetModeSwitch(cPravelControlForm::PAGE_DYN_EQ));
    Settle();
    // The controller goes to whatever the drag mode moves: in gain mode a picked band offers its
    // cut or boost control, and in frequency mode its frequency control.
    mForm->DynEQCutBoostDragpointActive(PRAVEL_DYN_EQ_BAND_3);
    Settle();
    EXPECT_EQ(mManager.GetCurrentWidget(), mForm->GetDynEQCutBoost(3));
    mManager.DisconnectCurrentWidget();
    Settle();
    // In frequency mode a pick takes the frequency control.
    if (mForm->GetDynEQHoverTextMode() != 0)
        QTest::mousePress(mForm->GetDynEQDragModeImage()->findChild<cColouredWidget *>(), Qt::LeftButton,
                          Qt::NoModifier, QPoint(3, 3));
    // Switching the mode may itself have moved the controller, so it is taken away before the next
    // pick is judged.
    mManager.DisconnectCurrentWidget();
    Settle();
    ASSERT_EQ(mForm->GetDynEQHoverTextMode(), 0);
    mForm->DynEQFrequencyDragpointActive(PRAVEL_DYN_EQ_BAND_0);
    Settle();
    EXPECT_EQ(mManager.GetCurrentWidget(), mForm->GetDynEQFrequency(0));
}

TEST_F(PravelControlFormTest, TheUnitsCompressorValuesReachTheGraphAndTheThresholdMeters)
{
    Make();
    cDynamicsMultiBCompWidget *graph = mForm->GetMBCGraph();
    auto point = [](int first, int band) { return UWORD(D::P_POINT_VALUE + first + band); };
    WriteUnitOnce(point(PRAVEL_POINT_MBC_THRESHOLD, 2), 0x7E00);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(2)->GetThreshold() == -34.0; }));
    EXPECT_EQ(mForm->GetMBCThresholdMeter(2)->GetThresholdLevelProperty(), -4096 - 4608);
    WriteUnitOnce(point(PRAVEL_POINT_MBC_RATIO, 1), 0x81A0);
    // The code is 0x1A0 above 0x8000, which is list index 26 at 0x10 per index. The ratio there is
    // 2.4 to 1, so the multiplier is 1 - 1 / 2.4, about 0.583.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(1)->GetRatioMultiplier() == 1.0 - 1.0 / 2.4; }));
    WriteUnitOnce(point(PRAVEL_POINT_MBC_GAIN, 3), 0x8046);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetBand(3)->GetGainCode() == 0x8046; }));
    // Gain codes count tenths of a dB from 0x8000. 0x46 is 70, so the gain is 7.0 dB.
    EXPECT_DOUBLE_EQ(graph->GetBand(3)->GetGainDB(), 7.0);
    WriteUnitOnce(point(PRAVEL_POINT_MBC_SLOPE, 0), 0x8020);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetMBCSlopeMode() == PRAVEL_MBC_SLOPE_TWENTY_FOUR; }));
    const UWORD f2 = FreqToUWORD(2000.0);
    WriteUnitOnce(point(PRAVEL_POINT_MBC_FREQ_2, 0), f2);
    // The second crossover has index 1 in the graph. It is compared as the code that was sent, so
    // no rounding of the frequency comes in.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetFreq(1) == f2; }));
    // Out bands and bypass shade the band columns.
    WriteUnitOnce(point(PRAVEL_POINT_MBC_BAND_IN, 0), 0x8000);
    // The wait is on the shade of band 0. Band 1 is read straight after it and must not have been
    // touched by the same write.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCShade(0)->isVisibleTo(mForm->GetMBCBandColumn(0)); }));
    EXPECT_FALSE(mForm->GetMBCShade(1)->isVisibleTo(mForm->GetMBCBandColumn(1)));
}

TEST_F(PravelControlFormTest, AutomaticBallisticsTypesDisableAttackAndRelease)
{
    Make();
    auto point = UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE);
    struct sCase
    {
        UWORD mRaw;
        bool mEnabled;
    };
    // Peak, auto punch, RMS, fast auto.
    for (const sCase &c : {sCase{0x8000, true}, sCase{0x8020, false}, sCase{0x8010, true}, sCase{0x8050, false}})
    {
        WriteUnitOnce(point, c.mRaw);
        for (int b = 0; b < 4; ++b)
        {
            EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCAttack(b)->isEnabled() == c.mEnabled; }))
                << c.mRaw << " band " << b;
            EXPECT_EQ(mForm->GetMBCRelease(b)->isEnabled(), c.mEnabled) << c.mRaw << " band " << b;
        }
    }
}

TEST_F(PravelControlFormTest, CompressorGraphDragsReachTheUnitThroughTheSpacingRule)
{
    Make();
    // The code is inside the gain range and the bands do not limit each other, so it arrives
    // unchanged. Crossovers are different, as the next part shows.
    mForm->MultiBandCompGainDragged(PRAVEL_MBC_BAND_2, 0x8050);
    EXPECT_TRUE(UnitHears(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + 2), {0x80, 0x50}));
    // Crossover 1 to 150 Hz with crossover 2 at the unit's default: what the
    // rule leaves of it is what crossover 1's control sends.
    std::unique_ptr<cListener> sent;
    {
        cSyscallPollLocker lock;
        // A listener of its own is put on the output of the crossover's control, to see what the
        // page sends rather than what the unit makes of it.
        sent = std::make_unique<cListener>("Pravel Test Crossover Listener", 1);
        RequestParameterLink(F::ParamControlName(mForm->GetName(), PRAVEL_POINT_MBC_FREQ_1),
                             cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, sent->GetName(), PARAMETER_BASE,
                             false, false);
    }
    Settle();
    const UWORD f1 = FreqToUWORD(150.0);
    mForm->MultiBCompFrequencyDragged(MBC_FREQ_PARAM_1, f1);
    const UWORD f2 = cDynamicsProgramDefines::GetDefaultValueForParamPoint(0, PRAVEL_POINT_MBC_FREQ_2);
    // The rule only has an effect when 2.414 times the lower crossover lies above the upper one:
    // for 150 Hz that is 362 Hz. If the unit's default were higher, the expected value below would
    // not hold.
    ASSERT_GT(2.414 * 150.0, UWORDToFreq(f2));
    // The two factors multiply to 0.9994, so what remains of 150 Hz is about 149.9 Hz. Starting
    // from the code and not from 150 includes the rounding that the page sees.
    const UWORD expected = FreqToUWORD(0.414 * 2.414 * UWORDToFreq(f1));
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        // All messages are searched, not only the last, because the control may send other values
        // before or after this one.
        for (const sReceived &record : sent->ReceivedWithMethod(PARAMETER_BASE))
            if (record.mPayload == std::vector<UBYTE>{UBYTE(expected >> 8), UBYTE(expected)})
                return true;
        return false;
    })) << expected;
    {
        cSyscallPollLocker lock;
        sent.reset();
    }
    cTraceCollector traces;
    mForm->MultiBandCompGainDragged(ePravelMBCBandSubType(4), 0x8050);
    mForm->MultiBandCompGainDragpointActive(ePravelMBCBandSubType(4));
    mForm->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(3));
    // Band 4 and crossover 3 are one past their last valid values. All three calls use the same
    // wording, so the count is made on the common beginning.
    EXPECT_EQ(traces.Count("Unhandled Band Index: "), 3);
}

TEST_F(PravelControlFormTest, LinkedModeGivesTheTouchedBandsValueToEveryBand)
{
    Make();
    const UWORD gains[] = {0x8014, 0x8028, 0x803C, 0x8050}; // +2, +4, +6, +8 dB
    for (int b = 0; b < 4; ++b)
        WriteUnitOnce(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), gains[b]);
    // Band 3 is written last, so once the graph shows its gain the earlier writes have been made
    // too.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCGraph()->GetBand(3)->GetGainCode() == 0x8050; }));
    mForm->SetMultiBCompControlMode(cPravelControlForm::MBC_CONTROL_LINKED);
    mForm->SetMultiBCompActiveControl(cPravelControlForm::MBC_ACTIVE_GAIN, 3);
    Settle();
    cUserControlDriverWrapper *link = mForm->GetMBCLinkWrapper();
    // The joint control must first take over the gain of the touched band, here 0x8050 of band 3.
    // Otherwise the first movement would start from some other value.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return link->GetValueInterpreter()->GetCurrentValue() == 0x8050; }));
    // The control also takes the range of the kind it now drives. 0x7FC4 is 60 below 0x8000, or -6
    // dB, and 0x80B4 is 180 above it, or +18 dB.
    EXPECT_EQ(link->GetControllerRangeLower(), 0x7FC4);
    EXPECT_EQ(link->GetControllerRangeUpper(), 0x80B4);
    // The hand-over's echo moved no band.
    Settle();
    // Taking over a value makes the joint control report it, and in linked mode that report could
    // be spread to all bands. Band 0 still at 0x8014 shows that it was not.
    EXPECT_EQ(LastHeard(*mHeard, UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN)), (std::vector<UBYTE>{0x80, 0x14}));
    // The value comes from the joint control itself this time, so it goes to every band, whatever
    // gain each had before.
    link->PostContinuousControllerValue(0x8046); // +7 dB
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(UnitHears(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), {0x80, 0x46})) << b;
    // The link switch shows linked; pressing it again returns to normal.
    EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_GAIN);
    EXPECT_EQ(mForm->GetMBCLinkSwitch()->GetState(), 1);
    // The same switch that shows linked mode also ends it. Leaving the mode clears the active kind
    // as well, so that a later joint mode starts without one.
    Click(mForm->GetMBCLinkSwitch());
    EXPECT_EQ(mForm->GetMultiBCompControlMode(), cPravelControlForm::MBC_CONTROL_NORMAL);
    EXPECT_EQ(mForm->GetMBCLinkSwitch()->GetState(), 0);
    EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_NONE);
}

// A gain drag point grabbed in a joint mode is the band's gain box touched:
// the joint control takes that band's gain and the gain range, and the
// external controller.
TEST_F(PravelControlFormTest, AGainDragPointGrabbedInAJointModeHandsItsBandsGainToTheJointControl)
{
    struct sCase
    {
        cPravelControlForm::ePravelMBCControlMode mMode;
        ePravelMBCBandSubType mBand;
    };
    // The bands differ between the modes, so each joint control has its own value to take: 0x803C
    // from band 2 while linked and 0x8028 from band 1 in relative mode.
    const sCase cases[] = {{cPravelControlForm::MBC_CONTROL_LINKED, PRAVEL_MBC_BAND_2},
                           {cPravelControlForm::MBC_CONTROL_RELATIVE, PRAVEL_MBC_BAND_1}};
    const UWORD gains[] = {0x8014, 0x8028, 0x803C, 0x8050};
    Make();
    for (int b = 0; b < 4; ++b)
        WriteUnitOnce(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), gains[b]);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCGraph()->GetBand(3)->GetGainCode() == 0x8050; }));
    for (const sCase &c : cases)
    {
        // Going through normal mode clears the active kind and the controller's earlier choice, so
        // that the second case cannot pass on what the first left behind.
        mForm->SetMultiBCompControlMode(cPravelControlForm::MBC_CONTROL_NORMAL);
        mForm->SetMultiBCompControlMode(c.mMode);
        const bool linked = c.mMode == cPravelControlForm::MBC_CONTROL_LINKED;
        cUserControlDriverWrapper *joint = linked ? mForm->GetMBCLinkWrapper() : mForm->GetMBCRelWrapper();
        QObject *control = linked ? static_cast<QObject *>(mForm->GetMBCLinkControl())
                                  : static_cast<QObject *>(mForm->GetMBCRelControl());
        mForm->MultiBandCompGainDragpointActive(c.mBand);
        EXPECT_TRUE(cTouchScreenModel::Until(
            [&] { return joint->GetValueInterpreter()->GetCurrentValue() == gains[c.mBand]; }))
            << c.mMode << " holds " << std::hex << joint->GetValueInterpreter()->GetCurrentValue();
        EXPECT_EQ(joint->GetControllerRangeLower(), 0x7FC4) << c.mMode;
        EXPECT_EQ(joint->GetControllerRangeUpper(), 0x80B4) << c.mMode;
        // The external controller must end up on the joint control and not on the band's own gain,
        // or turning it would move one band only.
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return mManager.GetCurrentWidget() == control; })) << c.mMode;
        EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_GAIN) << c.mMode;
    }
}

TEST_F(PravelControlFormTest, RelativeModeMovesEveryBandByTheSameStepWithinTheRange)
{
    Make();
    const UWORD gains[] = {0x8000, 0x8010, 0x8020, 0x80A0};
    for (int b = 0; b < 4; ++b)
        WriteUnitOnce(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), gains[b]);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCGraph()->GetBand(3)->GetGainCode() == 0x80A0; }));
    Click(mForm->GetMBCRelSwitch());
    // The switch does the same as setting the mode from code. The test needs the mode before it
    // names an active kind, because in normal mode there is no joint control to hand over to.
    ASSERT_EQ(mForm->GetMultiBCompControlMode(), cPravelControlForm::MBC_CONTROL_RELATIVE);
    EXPECT_EQ(mForm->GetMBCRelSwitch()->GetState(), 1);
    mForm->SetMultiBCompActiveControl(cPravelControlForm::MBC_ACTIVE_GAIN, 0);
    cUserControlDriverWrapper *relative = mForm->GetMBCRelWrapper();
    // The step is the difference from the value the joint control held before, so it has to hold
    // band 0's 0x8000 before a new value is posted.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return relative->GetValueInterpreter()->GetCurrentValue() == 0x8000; }));
    // +0x20 would take band 3 past 0x80B4: all move by +0x14.
    relative->PostContinuousControllerValue(0x8020);
    // Band 3 stands at 0x80A0 and has 0x14 left to 0x80B4. Adding that step to every band gives
    // these values and keeps the distances between the bands.
    const UWORD moved[] = {0x8014, 0x8024, 0x8034, 0x80B4};
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(UnitHears(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), {UBYTE(moved[b] >> 8), UBYTE(moved[b])}))
            << b;
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCGraph()->GetBand(3)->GetGainCode() == 0x80B4; }));
    // With band 3 at the top a further rise moves nobody.
    relative->PostContinuousControllerValue(0x8030);
    Settle();
    // Band 0 has plenty of room but stays at 0x8014, because the smallest room among the bands
    // limits the step for all of them.
    EXPECT_EQ(LastHeard(*mHeard, UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN)), (std::vector<UBYTE>{0x80, 0x14}));
    // Pressing an attack control returns to normal with nothing active.
    mForm->SetMultiBCompActiveControl(cPravelControlForm::MBC_ACTIVE_ATTACK, 1);
    EXPECT_EQ(mForm->GetMultiBCompControlMode(), cPravelControlForm::MBC_CONTROL_NORMAL);
    EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_NONE);
    // So does the client's notice that the unit takes a new state.
    Click(mForm->GetMBCLinkSwitch());
    ASSERT_EQ(mForm->GetMultiBCompControlMode(), cPravelControlForm::MBC_CONTROL_LINKED);
    // The notice carries no data. Its arrival alone tells the page that the values it was editing
    // jointly are about to be replaced.
    ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_NEW_STATE_NOTICE, {}));
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mForm->GetMultiBCompControlMode() == cPravelControlForm::MBC_CONTROL_NORMAL; }));
}

TEST_F(PravelControlFormTest, ABusySystemBuilderDelaysTheJointHandOverWithoutHoldingTheScreen)
{
    Make();
    mForm->SetMultiBCompControlMode(cPravelControlForm::MBC_CONTROL_LINKED);
    // The joint control holds the controller before the hand-over, which is the situation in which
    // the page has to wait for the builder's links.
    Attach(mForm->GetMBCLinkControl());
    ASSERT_EQ(mManager.GetCurrentWidget(), mForm->GetMBCLinkControl());
    {
        // A link to an object that is not there keeps the builder busy.
        cSyscallPollLocker lock;
        RequestParameterLink("Pravel Test Missing Object", PARAMETER_BASE, mHeard->GetName(), PARAMETER_BASE, false,
                             false);
    }
    // The missing object is only requested so far. The test goes on once the builder is really
    // busy with it, or the hand-over could still run at once.
    ASSERT_TRUE(cTouchScreenModel::Until([] { return gSystemBuilder != nullptr && gSystemBuilder->IsBusy(); }));
    cTraceCollector traces;
    QElapsedTimer clock;
    // The clock starts before the call, so the time measured includes the whole wait of the
    // hand-over.
    clock.start();
    mForm->SetMultiBCompActiveControl(cPravelControlForm::MBC_ACTIVE_GAIN, 3);
    // It returned without the hand-over, which waits from a timer.
    EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_NONE);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mForm->GetMultiBCompActiveControl() == cPravelControlForm::MBC_ACTIVE_GAIN; }, WaitLimits::ConditionMs()));
    // The builder never becomes idle here, so the hand-over can only come after the limit. An
    // earlier one would mean that the wait was skipped.
    EXPECT_GE(clock.elapsed(), cSystemBuilderIdleWait::LIMIT_MS);
    EXPECT_EQ(traces.Count("the joint control handed over anyway (the system builder stayed busy"), 1);
}

// With an external controller, joint editing keeps the band controls of
// the joint kinds from taking it: attack and release while linked, gain,
// threshold and ratio in either joint mode.
TEST_F(PravelControlFormTest, TheJointModesKeepTheExternalControllerFromTheirBandControls)
{
    struct sCase
    {
        cPravelControlForm::ePravelMBCControlMode mMode;
        bool mAttackTakes;
        bool mGainTakes;
    };
    // Normal mode stands between and after the joint modes to show that the controls get the
    // controller back and are not held off for good.
    const sCase cases[] = {
        {cPravelControlForm::MBC_CONTROL_LINKED, false, false},
        {cPravelControlForm::MBC_CONTROL_NORMAL, true, true},
        {cPravelControlForm::MBC_CONTROL_RELATIVE, true, false},
        {cPravelControlForm::MBC_CONTROL_NORMAL, true, true},
    };
    Make();
    for (const sCase &c : cases)
    {
        mForm->SetMultiBCompControlMode(c.mMode);
        const struct
        {
            cUserControl *mControl;
            bool mTakes;
        } controls[] = {{mForm->GetMBCAttack(1), c.mAttackTakes}, {mForm->GetMBCRelease(2), c.mAttackTakes},
                        {mForm->GetMBCGain(1), c.mGainTakes},     {mForm->GetMBCThreshold(3), c.mGainTakes},
                        {mForm->GetMBCRatio(0), c.mGainTakes}};
        for (const auto &control : controls)
        {
            // The controller is taken from its present control first. Otherwise a control that was
            // refused could not be told from one that still had it from the step before.
            if (QObject *current = mManager.GetCurrentWidget())
                mManager.DisconnectWidget(current);
            // Makes the control ask for the controller itself. The joint modes act on this
            // request, while Attach() would go past it straight to the manager.
            control.mControl->PublicRequestConnection();
            Settle();
            EXPECT_EQ(mManager.GetCurrentWidget() == control.mControl, control.mTakes)
                << c.mMode << " " << control.mControl->objectName().toStdString();
        }
    }
}

// Which band controls pass their touch on in each mode.
TEST_F(PravelControlFormTest, TheControlModeChoosesWhichBandControlsPassTheirTouchOn)
{
    struct sCase
    {
        cPravelControlForm::ePravelMBCControlMode mMode;
        bool mAttackPasses;
        bool mGainPasses;
    };
    // Attack and release are joint only in linked mode, gain, threshold and ratio in both. Linked
    // comes again after normal, to show that passing on can be switched off and on.
    const sCase cases[] = {
        {cPravelControlForm::MBC_CONTROL_LINKED, true, true},
        {cPravelControlForm::MBC_CONTROL_RELATIVE, false, true},
        {cPravelControlForm::MBC_CONTROL_NORMAL, false, false},
        {cPravelControlForm::MBC_CONTROL_LINKED, true, true},
    };
    // The flags have to be cleared before Make(), because the controls of the page are built with
    // them. Without an external controller the touch must do the joint editing.
    mRecord.mControlFlags = 0;
    Make();
    for (const sCase &c : cases)
    {
        mForm->SetMultiBCompControlMode(c.mMode);
        for (int b = 0; b < 4; ++b)
        {
            EXPECT_EQ(mForm->GetMBCAttack(b)->IsMouseRedirectingEnabled(), c.mAttackPasses) << c.mMode << b;
            EXPECT_EQ(mForm->GetMBCRelease(b)->IsMouseRedirectingEnabled(), c.mAttackPasses) << c.mMode << b;
            EXPECT_EQ(mForm->GetMBCGain(b)->IsMouseRedirectingEnabled(), c.mGainPasses) << c.mMode << b;
            EXPECT_EQ(mForm->GetMBCThreshold(b)->IsMouseRedirectingEnabled(), c.mGainPasses) << c.mMode << b;
            EXPECT_EQ(mForm->GetMBCRatio(b)->IsMouseRedirectingEnabled(), c.mGainPasses) << c.mMode << b;
        }
    }
}

// Without an external controller the touch itself drives joint editing: a
// drag on one band's gain moves the hidden joint control of the mode, and
// its value reaches the unit's gains as that mode spreads it.
TEST_F(PravelControlFormTest, WithoutAnExternalControllerADragOnOneGainReachesTheBandsAsTheModeSays)
{
    struct sCase
    {
        cPravelControlForm::ePravelMBCControlMode mMode;
        int mBand;
        UWORD mGains[4];
        UWORD mAfter[4];
    };
    // A drag of 54 pixels to the right is a fifth of the drag range: 48
    // codes of the gain range 0x7FC4..0x80B4.
    const sCase cases[] = {
        {cPravelControlForm::MBC_CONTROL_NORMAL, 3, {0x8014, 0x8028, 0x803C, 0x8050}, {0x8014, 0x8028, 0x803C, 0x8080}},
        {cPravelControlForm::MBC_CONTROL_LINKED, 3, {0x8014, 0x8028, 0x803C, 0x8050}, {0x8080, 0x8080, 0x8080, 0x8080}},
        {cPravelControlForm::MBC_CONTROL_RELATIVE, 0, {0x8000, 0x8010, 0x8020, 0x8030}, {0x8030, 0x8040, 0x8050, 0x8060}},
    };
    mRecord.mControlFlags = 0;
    Make();
    for (const sCase &c : cases)
    {
        // The gains are written in normal mode, so that nothing of the previous case's joint
        // editing can mix with them.
        mForm->SetMultiBCompControlMode(cPravelControlForm::MBC_CONTROL_NORMAL);
        for (int b = 0; b < 4; ++b)
            WriteUnitOnce(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + b), c.mGains[b]);
        ASSERT_TRUE(cTouchScreenModel::Until(
            [&] { return mForm->GetMBCGraph()->GetBand(3)->GetGainCode() == c.mGains[3]; })) << c.mMode;
        mForm->SetMultiBCompControlMode(c.mMode);
        // The controls are read on the core's ticks; the first only primes them.
        ASSERT_TRUE(cCoreRunner::Tick());
        cFXMouseRedirectingValueWidget *gain = mForm->GetMBCGain(c.mBand);
        // In a joint mode the press already names gain as the active kind and starts the
        // hand-over, before the pointer has moved.
        QTest::mousePress(gain, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        if (c.mMode != cPravelControlForm::MBC_CONTROL_NORMAL)
        {
            EXPECT_EQ(mForm->GetMultiBCompActiveControl(), cPravelControlForm::MBC_ACTIVE_GAIN) << c.mMode;
            cUserControlDriverWrapper *joint = c.mMode == cPravelControlForm::MBC_CONTROL_LINKED
                                                   ? mForm->GetMBCLinkWrapper()
                                                   : mForm->GetMBCRelWrapper();
            // The drag is added to what the joint control holds. Moving before it has taken the
            // band's gain would start from an old value and give other results.
            ASSERT_TRUE(cTouchScreenModel::Until(
                [&] { return joint->GetValueInterpreter()->GetCurrentValue() == c.mGains[c.mBand]; }))
                << c.mMode;
        }
        // From x 10 to x 64 makes the 54 pixels of the table. The event goes to the band's gain,
        // which passes it on in the joint modes.
        QMouseEvent move(QEvent::MouseMove, QPointF(64, 10), gain->mapToGlobal(QPoint(64, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(gain, &move);
        // The moved control is read on this tick, while the button is still down, and its value is
        // sent.
        ASSERT_TRUE(cCoreRunner::Tick());
        QTest::mouseRelease(gain, Qt::LeftButton, Qt::NoModifier, QPoint(64, 10));
        // The running core keeps ticking: so does the wait, so that a read
        // the drag's own tick missed still comes.
        for (int b = 0; b < 4; ++b)
            EXPECT_TRUE(cCoreRunner::WaitWithEvents(
                [&] { return mForm->GetMBCGraph()->GetBand(b)->GetGainCode() == c.mAfter[b]; }))
                << c.mMode << " band " << b << " shows " << std::hex << mForm->GetMBCGraph()->GetBand(b)->GetGainCode()
                << ", the link control " << mForm->GetMBCLinkWrapper()->GetValueInterpreter()->GetCurrentValue()
                << ", the relative control " << mForm->GetMBCRelWrapper()->GetValueInterpreter()->GetCurrentValue()
                << ", active " << std::dec << int(mForm->GetMultiBCompActiveControl());
        // The graph can show a gain only once it has come round, so here the unit's own last
        // message for band 3 is compared without a further wait.
        EXPECT_EQ(LastHeard(*mHeard, UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_GAIN + 3)),
                  (std::vector<UBYTE>{UBYTE(c.mAfter[3] >> 8), UBYTE(c.mAfter[3])}))
            << c.mMode;
    }
}

// With an external controller the joint modes suspend the band controls
// instead, and a touch stays on the control touched.
TEST_F(PravelControlFormTest, WithAnExternalControllerNoBandControlPassesItsTouchOn)
{
    Make();
    // Linked mode is the strictest choice here, since without an external controller it makes both
    // attack and gain pass their touch on.
    mForm->SetMultiBCompControlMode(cPravelControlForm::MBC_CONTROL_LINKED);
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_FALSE(mForm->GetMBCAttack(b)->IsMouseRedirectingEnabled()) << b;
        EXPECT_FALSE(mForm->GetMBCGain(b)->IsMouseRedirectingEnabled()) << b;
    }
}

// The form's own view of a band's side chain: a switch shows the inverse of
// the flag, a fifth band counts as self-keyed and wide, and nothing of this
// reaches the unit.
TEST_F(PravelControlFormTest, TheSelectedBandsSideChainIsReadAndSetOnItsSwitchesOnly)
{
    Make();
    Settle();
    // The traffic of building the page has settled and is forgotten here, so whatever is recorded
    // later would come from the calls below.
    mHeard->Clear();
    for (int b = 0; b < 4; ++b)
    {
        // The flags are first brought to a known state and one band of each kind is then changed.
        // Different bands are used, so that a mix-up of the kinds or of the bands would show.
        mForm->SetSelectedMBCBandSelfKeyed(ePravelMBCBandSubType(b), true);
        mForm->SetSelectedDynEQBandWide(ePravelDynEQBandSubType(b), true);
    }
    mForm->SetSelectedMBCBandSelfKeyed(ePravelMBCBandSubType(2), false);
    mForm->SetSelectedMBCBandWide(ePravelMBCBandSubType(0), false);
    mForm->SetSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType(3), false);
    mForm->SetSelectedDynEQBandWide(ePravelDynEQBandSubType(1), false);
    // The two calls for band 4 must change nothing: there is no fifth switch, and the bands
    // checked afterwards still have their own settings.
    mForm->SetSelectedDynEQBandWide(ePravelDynEQBandSubType(4), false);
    mForm->SetSelectedMBCBandSelfKeyed(ePravelMBCBandSubType(4), false);
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(mForm->IsSelectedMBCBandSelfKeyed(ePravelMBCBandSubType(b)), b != 2) << b;
        EXPECT_EQ(mForm->IsSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType(b)), b != 3) << b;
        EXPECT_EQ(mForm->IsSelectedDynEQBandWide(ePravelDynEQBandSubType(b)), b != 1) << b;
    }
    EXPECT_FALSE(mForm->IsSelectedMBCBandWide(ePravelMBCBandSubType(0)));
    EXPECT_TRUE(mForm->IsSelectedMBCBandSelfKeyed(ePravelMBCBandSubType(4)));
    EXPECT_TRUE(mForm->IsSelectedMBCBandWide(ePravelMBCBandSubType(4)));
    EXPECT_TRUE(mForm->IsSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType(4)));
    EXPECT_TRUE(mForm->IsSelectedDynEQBandWide(ePravelDynEQBandSubType(4)));
    Settle();
    // The setters only move the switches. Sending the side chain is left to a press by the user,
    // so the unit has heard nothing.
    EXPECT_TRUE(mHeard->ReceivedWithMethod(D::P_SIDE_CHAIN_SOURCE).empty());
}

// The band switches of the side chain can key a band only from a source
// that exists: no source, or a group the mixer lacks, shows every band as
// Self and locks the switches behind their press areas. The wide switches
// follow the unit's flags whatever the source.
TEST_F(PravelControlFormTest, TheSideChainSwitchesFollowTheSourceAndATogglePostsTheWholeSideChain)
{
    struct sCase
    {
        UBYTE mType;
        UBYTE mNumber;
        bool mValid;
    };
    // Valid and invalid sources are mixed so that the switches have to lock and open again. The
    // last source, input 5, stays in force for the press after the loop.
    const sCase cases[] = {
        {NO_CHANNEL_STRIP, 0, false},
        {INPUT_CHANNEL, 3, true},
        {MONO_GROUP_CHANNEL, 9, false}, // four groups in this mixer
        {MONO_GROUP_CHANNEL, 1, true},
        {FX_RETURN_CHANNEL, 2, true},
        {INPUT_CHANNEL, 5, true},
    };
    Make();
    auto column = [&](int b, const char *name) {
        return mForm->GetMBCBandColumn(b)->findChild<cSwitchWidget *>(QLatin1String(name));
    };
    for (const sCase &c : cases)
    {
        UnitReports(SideChain(c.mType, c.mNumber));
        for (int b = 0; b < 4; ++b)
        {
            // Band 0 of the compressor is keyed by the source in SideChain().
            cSwitchWidget *selfExt = column(b, "MBC Side Chain Switch");
            ASSERT_NE(selfExt, nullptr);
            EXPECT_EQ(selfExt->isEnabled(), c.mValid) << int(c.mType) << " band " << b;
            // State 1 is Ext. The flag of band 0 asks for it in every case, but it may only be
            // shown while the source exists, and all other bands show Self.
            EXPECT_EQ(selfExt->GetState(), c.mValid && b == 0 ? 1 : 0) << int(c.mType) << " band " << b;
            // The press area lies over the switch while that is locked and catches the touch
            // instead. With a valid source it is hidden so that the switch can be reached.
            EXPECT_EQ(mForm->GetMBCBandColumn(b)->findChild<cColouredWidget *>("MBC Side Chain Press Area")->isHidden(),
                      c.mValid)
                << int(c.mType) << " band " << b;
            cSwitchWidget *dynEQ = mForm->GetDynEQBandColumn(b)->findChild<cSwitchWidget *>("DynEQ Side Chain Switch");
            EXPECT_EQ(dynEQ->isEnabled(), c.mValid) << int(c.mType) << " band " << b;
            EXPECT_EQ(dynEQ->GetState(), 0) << int(c.mType) << " band " << b;
            // The switch shows the inverse of the flag. Only byte 9, for band 1, is set in the
            // payload, so that one switch is at 0 and the others are at 1.
            EXPECT_EQ(column(b, "MBC Side Chain Wide Switch")->GetState(), b == 1 ? 0 : 1) << int(c.mType) << " band " << b;
        }
    }
    // Band 2 of the compressor goes to Ext: the unit gets all sixteen flags
    // with that one cleared, and the source it has.
    mHeard->Clear();
    // The press changes one flag, but the unit takes a side chain only as a whole, so the page has
    // to send the other flags and the source as they stand.
    Click(column(2, "MBC Side Chain Switch"));
    std::vector<UBYTE> expected = SideChain(INPUT_CHANNEL, 5);
    expected[2] = 0;
    EXPECT_TRUE(UnitHears(D::P_SIDE_CHAIN_SOURCE, expected));
    // The client must end up with the changed flag too, as the page reads the next state from
    // there.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !Client()->GetSideChain().mFlags[2]; }));
}

// The unit's type lays out the compressor page: three bands hide band 2
// and let the external controller go from its controls; a type the page
// does not know is traced and changes nothing.
TEST_F(PravelControlFormTest, TheThreeBandTypeHidesBandTwoAndAnUnknownTypeKeepsTheLayout)
{
    Make();
    // The controller is put on a control of band 2, the band that is about to disappear.
    Attach(mForm->GetMBCGain(2));
    ASSERT_EQ(mManager.GetCurrentWidget(), mForm->GetMBCGain(2));
    const double s = cScreenScaling::GetScalingFactor();
    // Each value is scaled and cut to a whole number on its own, as a rounded sum could differ by
    // a pixel. At factor 1 the numbers stay as they are.
    auto scaled = [s](int x, int y, int w, int h) {
        return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
    };
    QWidget *bandSwitch1 = mForm->GetMBCBandInSwitch(1);
    QWidget *bandSwitch2 = mForm->GetMBCBandInSwitch(2);
    ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_TYPE, {UBYTE(DYNAMICS_TYPE_MBC_3_BAND)}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetMBCGraph()->IsThreeBand(); }));
    Settle();
    // The three columns stand 203 pixels apart, at 165, 368 and 571, to fill the width of four.
    // Band 3 keeps its number and moves into the third place, as it is band 2 that goes.
    EXPECT_EQ(mForm->GetMBCBandColumn(0)->geometry(), scaled(165, 0, 158, 200));
    EXPECT_EQ(mForm->GetMBCBandColumn(1)->geometry(), scaled(368, 0, 158, 200));
    EXPECT_EQ(mForm->GetMBCBandColumn(3)->geometry(), scaled(571, 0, 158, 200));
    EXPECT_TRUE(mForm->GetMBCBandColumn(2)->isHidden());
    EXPECT_TRUE(bandSwitch2->isHidden());
    EXPECT_EQ(bandSwitch1->geometry(), scaled(0, 56, 98, 34));
    // A hidden control must not stay with the controller, or the user would turn a band that
    // cannot be seen.
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr) << "band 2's gain kept the external controller";
    // The unit's own type follows the client.
    EXPECT_TRUE(UnitHears(D::P_TYPE, {UBYTE(DYNAMICS_TYPE_MBC_3_BAND)}));

    cTraceCollector traces;
    // Type 2 is neither of the two compressor types used here. The page has to say so once and
    // keep the three bands it shows.
    ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_TYPE, {2}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return traces.Count("Unhandled eDynamicsType: 2") == 1; }));
    Settle();
    EXPECT_TRUE(mForm->GetMBCGraph()->IsThreeBand());
    EXPECT_TRUE(mForm->GetMBCBandColumn(2)->isHidden());
    EXPECT_EQ(mForm->GetMBCBandColumn(1)->geometry(), scaled(368, 0, 158, 200));

    // Going back must undo all of it: the four columns at their first places, band 2 and its
    // switch shown again, and switch 1 moved from y 56 back to y 39.
    ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_TYPE, {UBYTE(DYNAMICS_TYPE_MBC_4_BAND)}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetMBCGraph()->IsThreeBand(); }));
    Settle();
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(mForm->GetMBCBandColumn(b)->geometry(), scaled(120 + 166 * b, 0, 158, 200)) << b;
    EXPECT_FALSE(mForm->GetMBCBandColumn(2)->isHidden());
    EXPECT_FALSE(bandSwitch2->isHidden());
    EXPECT_EQ(bandSwitch1->geometry(), scaled(0, 39, 98, 34));
}

// A change between three and four bands redraws the crossovers where the
// unit has them, not where their controls sit within their ranges.
TEST_F(PravelControlFormTest, AChangeOfBandsKeepsTheCrossoversAtTheUnitsFrequencies)
{
    Make();
    cDynamicsMultiBCompWidget *graph = mForm->GetMBCGraph();
    // The three frequencies lie far apart, so the spacing rule between crossovers leaves them as
    // written.
    const UWORD codes[] = {FreqToUWORD(100.0), FreqToUWORD(1000.0), FreqToUWORD(8000.0)};
    for (int k = 0; k < 3; ++k)
    {
        WriteUnitOnce(UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_FREQ_1 + k), codes[k]);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return graph->GetFreq(k) == codes[k]; })) << k;
    }
    for (UBYTE type : {UBYTE(DYNAMICS_TYPE_MBC_3_BAND), UBYTE(DYNAMICS_TYPE_MBC_4_BAND)})
    {
        SCOPED_TRACE(int(type));
        ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_TYPE, {type}));
        ASSERT_TRUE(cTouchScreenModel::Until(
            [&] { return graph->IsThreeBand() == (type == UBYTE(DYNAMICS_TYPE_MBC_3_BAND)); }));
        // The crossovers are read as soon as the type has changed and without a further wait, so a
        // redraw from the controls' positions would be caught. The third is checked with three
        // bands as well, since it has to be right when the fourth band returns.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(graph->GetFreq(k), codes[k]) << k;
    }
}

// The channel's insert bypass, as the insert's intermediate tells the client.
TEST_F(PravelControlFormTest, AnInsertBypassedOnTheChannelIsShownOnThePage)
{
    Make();
    const struct
    {
        UBYTE mBypass;
        const char *mText;
    } cases[] = {{1, "Insert Bypassed"}, {0, ""}, {0xFF, "Insert Bypassed"}};
    // Any value other than 0 means bypassed, so 0xFF counts like 1. The 0 stands between them to
    // show that the text goes away again.
    for (const auto &c : cases)
    {
        ASSERT_TRUE(cCoreRunner::Post(Client()->GetHandle(), D::P_CLIENT_INSERT_BYPASS, {c.mBypass}));
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetInsertBypassedLabel()->GetText() == c.mText; }))
            << int(c.mBypass) << ": " << mForm->GetInsertBypassedLabel()->GetText().toStdString();
    }
}

// Without a valid source a band's side-chain press area points the user to
// the external-key button; the library panel's must-hide (once) and going
// away close the popups and put the button's picture back.
TEST_F(PravelControlFormTest, TheKeyButtonPointsToTheSourceAndTheLibraryPanelOrGoingAwayClosesThePopups)
{
    Make();
    // Without a source the press areas lie over the switches, which is what the presses below
    // need.
    UnitReports(SideChain(NO_CHANNEL_STRIP, 0));
    auto *images = cTouchScreenModel::Holder()->GetHeld<cDynamicsImages>(H::HELD_DYNAMICS_IMAGES);
    ASSERT_NE(images, nullptr);
    auto *picture = mForm->findChild<cImageWidget *>("Side Chain Image");
    ASSERT_NE(picture, nullptr);
    auto *area = mForm->GetMBCBandColumn(1)->findChild<cColouredWidget *>("MBC Side Chain Press Area");
    ASSERT_NE(area, nullptr);
    // The button's picture is changed only while the area is held down. Press and release are
    // therefore sent separately, with a look at the picture after each.
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(picture->GetImage(), images->GetPravelSideChainActive());
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(picture->GetImage(), images->GetPravelSideChain());

    cDynamicsSideChainSelectPopup *popup = mForm->GetSideChainSelectPopup();
    Click(mForm->GetSideChainSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    // This press is not released, so the picture is still the active one when the panel asks for
    // room, and putting it back is the page's task.
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    mForm->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(picture->GetImage(), images->GetPravelSideChain());
    EXPECT_FALSE(mForm->GetLibraryPanelCanShow());
    // Only the first must-hide closes them, until the panel may show again.
    popup->Display();
    // The page already knows that the panel must hide, so a repeated request is ignored and a
    // popup opened since then stays. Only after the panel was allowed again does a request count
    // as new.
    mForm->SetDynamicsLibraryPanelMustHide();
    EXPECT_TRUE(popup->IsDisplaying());
    mForm->SetDynamicsLibraryPanelCanShow();
    mForm->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(popup->IsDisplaying());

    popup->Display();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Going away must do the same as the panel's request: close the popup and put the picture
    // back, although the press area was never released.
    mForm->AboutToHideForm();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(picture->GetImage(), images->GetPravelSideChain());
}

TEST_F(PravelControlFormTest, OnlyYesOnTheUnassignPopupResetsTheUnit)
{
    Make();
    // The client's reset has to be linked to the unit before Yes is given, or it would reach
    // nobody.
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return Client()->GetNumberOfInformListItems(D::P_CLIENT_RESET) > 0; }));
    mHeard->Clear();
    // The popup opens on the release, so no press is sent first.
    QTest::mouseRelease(mForm->findChild<cColouredWidget *>("Unassign Switch"), Qt::LeftButton, Qt::NoModifier,
                        QPoint(3, 3));
    Settle();
    ASSERT_TRUE(mForm->GetUnassignPopup()->IsDisplaying());
    // The answer is given to the page directly, as the popup would report it. No closes the popup,
    // and after a full wait the unit must still have heard nothing.
    mForm->ActionPopupResult(mForm->GetUnassignPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(mForm->GetUnassignPopup()->IsDisplaying());
    Settle();
    EXPECT_TRUE(mHeard->ReceivedWithMethod(D::P_NEW_STATE_NOTICE).empty());
    // Yes makes the unit take a new state, and its notice of that is the sign that the reset
    // arrived.
    mForm->ActionPopupResult(mForm->GetUnassignPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !mHeard->ReceivedWithMethod(D::P_NEW_STATE_NOTICE).empty(); }))
        << "the unit was never reset";
}

TEST_F(PravelControlFormTest, GoingAwayClosesADisplayedSideChainPopupFirst)
{
    Make();
    Click(mForm->GetSideChainSwitch());
    Settle();
    // A QPointer turns null by itself when the popup is destroyed, so it can be asked after the
    // page is gone, when a plain pointer would dangle.
    QPointer<cDynamicsSideChainSelectPopup> popup = mForm->GetSideChainSelectPopup();
    ASSERT_TRUE(popup->IsDisplaying());
    ASSERT_EQ(mForm->LocalLayeredWidgets().size(), 1);
    EXPECT_EQ(mForm->LocalLayeredWidgets().front().mLayer, UI_LAYER_SETUP);
    // The page is deleted while its popup is on display. The popup is among the layered widgets,
    // so it has to leave the layer before it is destroyed with the page.
    delete mForm;
    mForm = nullptr;
    EXPECT_TRUE(popup.isNull());
}

// The side-chain popup on its own, against the channel model: four mono
// groups, auxes, a main; inputs 1/2 a stereo pair.
class DynamicsSideChainSelectPopupTest : public PravelControlFormTest
{
protected:
    // The text signal is connected before the client is given, so no text is missed.
    // NotifySourceText() then makes the popup say its source at least once, and the latest entry
    // of mTexts is the present one.
    void MakePopup(cDynamicsUnitClient *client)
    {
        mPopup = new cDynamicsSideChainSelectPopup("Insert A: Unit: 6", mHost, *mHost);
        // The host becomes the parent, so the popup goes with it and no test has to delete it.
        mPopup->setParent(mHost);
        QObject::connect(mPopup, &cDynamicsSideChainSelectPopup::SelectedSourceText,
                         [this](const QString &text) { mTexts.append(text); });
        mPopup->SetDynamicsUnit(client);
        mPopup->NotifySourceText();
    }
    cDynamicsSideChainSelectPopup *mPopup = nullptr;
    QStringList mTexts;
};

TEST_F(DynamicsSideChainSelectPopupTest, WithoutAClientItIsSelfKeyedWithNothingToApply)
{
    MakePopup(nullptr);
    EXPECT_EQ(mPopup->objectName(), "DynamicsSideChainSelectPopup: Insert A: Unit: 6");
    EXPECT_EQ(mPopup->GetPanel()->geometry(), QRect(0, 0, 349, 449));
    EXPECT_EQ(mPopup->GetPanel()->GetTitleHeight(), 40);
    EXPECT_EQ(mTexts.value(mTexts.size() - 1), "Self Keyed");
    EXPECT_EQ(mPopup->GetTypeList()->GetSelectedItemText(), "Self Keyed");
    ASSERT_EQ(mPopup->GetTypeList()->Count(), 9);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    // Every band keys itself: a type without channels says nothing.
    mPopup->GetTypeList()->SetCurrentIndex(3);
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup));
    // Applying without a client has nowhere to send a source, and must simply do nothing.
    mPopup->ApplyPressed();
    mPopup->Display();
    EXPECT_TRUE(mPopup->IsDisplaying());
    // A press elsewhere closes the popup just as its cancel button would, here without a client
    // behind it.
    mPopup->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mPopup->IsDisplaying());
}

// The creator scales the children's geometry afterwards, which leaves a
// panel's title bar as it is: the popup gives it its scaled height.
TEST_F(DynamicsSideChainSelectPopupTest, TheTitleBarIsBuiltAtItsScaledHeight)
{
    // The factor has to be in place before the popup is built, as the height is fixed then: 40 *
    // 1.5 = 60. The guard puts the old factor back at the end.
    ScalingGuard scale(1.5);
    MakePopup(nullptr);
    EXPECT_EQ(mPopup->GetPanel()->GetTitleHeight(), 60);
}

TEST_F(DynamicsSideChainSelectPopupTest, ListsChannelsAndAppliesTheChosenKeyWithTheUnitsFlags)
{
    Make();
    // The source starts as self keyed, so choosing a real channel is a change and enables the
    // apply button. Compressor band 0 is keyed, which is what makes the missing-channel texts
    // appear further down.
    UnitReports(SideChain(0, 0));
    MakePopup(Client());
    // Entry 2 of the type list is the mono groups, of which the fixture's mixer has four.
    mPopup->GetTypeList()->SetCurrentIndex(2);
    ASSERT_EQ(mPopup->GetChannelList()->Count(), 4);
    const QString first = mPopup->GetRowText(0);
    EXPECT_TRUE(first.endsWith(cProjectUIUtility::GetChannelTypeShortName(MONO_GROUP_CHANNEL, true))) << first.toStdString();
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    // A stereo group type: none in this configuration, and a band is keyed.
    mPopup->GetTypeList()->SetCurrentIndex(3);
    EXPECT_TRUE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup));
    EXPECT_TRUE(mPopup->GetOfThisTypeLabel()->isVisibleTo(mPopup));
    // Back on self keyed: nothing to apply.
    mPopup->GetTypeList()->SetCurrentIndex(0);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());

    mPopup->Display();
    mPopup->GetTypeList()->SetCurrentIndex(2);
    // Row 1 of the list is the second group, number 1, as channels are counted from 0.
    mPopup->GetChannelList()->SetSelectedIndex(1);
    mHeard->Clear();
    Click(mPopup->GetApplyButton());
    EXPECT_FALSE(mPopup->IsDisplaying());
    // Only the source may differ from what the unit had. The flags come from the same helper as
    // before, so a popup that sent flags of its own would fail here.
    std::vector<UBYTE> expected = SideChain(MONO_GROUP_CHANNEL, 1);
    EXPECT_TRUE(UnitHears(D::P_SIDE_CHAIN_SOURCE, expected));
}

TEST_F(DynamicsSideChainSelectPopupTest, TheSourceTextFollowsTheUnitsSource)
{
    Make();
    struct sCase
    {
        UBYTE mType;
        UBYTE mNumber;
        const char *mText;
    };
    // Group 10 is not in this configuration; input 251 is not in the
    // channel model; strip type 12 is not a side-chain source.
    const sCase cases[] = {{MONO_GROUP_CHANNEL, 9, "Self Keyed"},
                           {INPUT_CHANNEL, 250, "Unknown: 1, 250"},
                           {12, 3, "Unhandled: 12, 3"},
                           {0, 0, "Self Keyed"}};
    MakePopup(Client());
    for (const sCase &c : cases)
    {
        UnitReports(SideChain(c.mType, c.mNumber));
        EXPECT_EQ(mTexts.value(mTexts.size() - 1), c.mText) << int(c.mType);
        // The page's own label follows the same source through its own popup, so both have to
        // agree.
        EXPECT_EQ(mForm->GetSideChainSourceLabel()->GetText(), c.mText) << int(c.mType);
    }
    UnitReports(SideChain(INPUT_CHANNEL, 1));
    // Input 1 is the second half of the pair made of inputs 0 and 1, so the popup selects the pair
    // by its first input.
    EXPECT_EQ(mPopup->GetTarget(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 1);
    // The chosen entry is already the unit's source, which leaves nothing to apply.
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
}

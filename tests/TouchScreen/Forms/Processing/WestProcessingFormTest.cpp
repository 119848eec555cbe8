// The west column offscreen on the real channel model, sockets and their
// proxies, inside a real processing touch-screen dialog, against stand-ins
// of the surface's channel selector lite, the rack's preamp option manager,
// channel mapper and metering repeater: the layout at two scalings, the gain
// and pad from the selector, the sections each kind of channel shows, the
// active-input text, the preamp model's logos and meters, the shortcuts into
// the processing screen and the on-surface link that follows the channel.
#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "Support/MixerConfigurations.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace WestProcessingFormTestDetail
{
using F = cWestProcessingForm;
namespace S = ChannelSelectorProtocol;
using H = cUIManagerHolder;

// The peers the column links to, made before the dialog links.
struct sPeers
{
    std::unique_ptr<cSurfaceStandIn> mLite;
    std::unique_ptr<cSurfaceStandIn> mOptions;
    std::unique_ptr<cSurfaceStandIn> mMapper;
    std::unique_ptr<cSurfaceStandIn> mRepeater;
    // Runs from the model's constructor before the form is built, so the names the form links to
    // are already there when its links are first tried.
    void Make()
    {
        // One lock covers all four constructions and is let go at the end of the scope, so polling
        // resumes with either none or all of the peers in place.
        cSyscallPollLocker lock;
        mLite = std::make_unique<cSurfaceStandIn>(S::LITE_OBJECT_NAME, 0x10);
        mOptions = std::make_unique<cSurfaceStandIn>(PreAmpOptionProtocol::OBJECT_NAME,
                                                     PreAmpOptionProtocol::NUMBER_OF_INPUTS);
        mMapper = std::make_unique<cSurfaceStandIn>(ChannelMapperProtocol::OBJECT_NAME, 0x170);
        mRepeater = std::make_unique<cSurfaceStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                                      MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void Clear()
    {
        cSyscallPollLocker lock;
        mLite.reset();
        mOptions.reset();
        mMapper.reset();
        mRepeater.reset();
    }
};

// The touch-screen model with the patch bay's points, the sockets and their
// proxies and the stand-ins, and the column in a form holder of its own.
class cWestTestModel
{
public:
    // Builds in a fixed order: the switch-driver factory, the held objects, the channel
    // configuration, the peers, the form, its holder. Each step relies on the ones before it. It
    // returns once the selector's links are up or the time limit has passed.
    explicit cWestTestModel(double factor)
    {
        // The factory hands back a null driver, so sockets run without one. It is installed before
        // the model because the model is what brings in the socket manager.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The proxy manager's maker takes the socket manager from the holder, which is why the
        // socket manager is listed ahead of it.
        mModel = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{
                        {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                        {H::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, {}},
                        {H::HELD_SOCKET_MANAGER, {}},
                        {H::HELD_SOCKET_PROXY_MANAGER,
                         [](const H::sHeldObjectContext &c) -> QObject * {
                             return new cSocketProxyManager(c.mHolder->GetSocketManager(), ZORVANE_VODAZUV_MAIN);
                         }},
                        {H::HELD_PREAMP_MODEL_IMAGES,
                         [](const H::sHeldObjectContext &) -> QObject * { return new cPreampModelImages; }}});
        sInputConfigurationSettings input;
        cChannelManager *channels = Holder()->GetChannelManager();
        // The same default input settings go to both calls. The two notices after them are emitted
        // by hand, and the event pass lets queued receivers finish before any form is there to
        // listen.
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1), input,
                                        false);
        channels->NewInputConfiguration(input);
        emit Holder()->InputConfigurationChanged();
        emit Holder()->MixerConfigurationChanged(true);
        QCoreApplication::processEvents();
        mPeers.Make();
        // Made without a parent and then handed to the form holder. This class keeps a plain
        // pointer and never deletes it itself.
        mForm = new F(FormTestControlData(), nullptr);
        mForm->Init();
        // The holder is sized from design pixels with rounding: at 1.25 that is 112 * 1.25 = 140
        // wide and 541 * 1.25 = 676.25, so 676 high. It is one design pixel wider than the
        // column's 111.
        const double s = cScreenScaling::GetScalingFactor();
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm,
                                                QSize(int(std::lround(112 * s)), int(std::lround(541 * s))));
        mHolder->show();
        // The builder holds the column's links behind the active-input
        // manager's, which waited for the mapper: on every link from the
        // selector the selector syncs its new listener.
        QElapsedTimer waited;
        waited.start();
        while (mPeers.mLite->mSyncs.size() < LITE_LINKS && waited.elapsed() < WaitLimits::ConditionMs())
        {
            // The tick drives the link builder and the event pass delivers what it queued. Both
            // are needed in each round for the count to grow.
            cCoreRunner::Tick();
            QThread::msleep(20);
            QCoreApplication::processEvents();
        }
    }
    // The column's links from the selector lite.
    static constexpr size_t LITE_LINKS = 13;
    ~cWestTestModel()
    {
        // Teardown runs opposite to setup. The selection is dropped while the form can still react
        // to it, the form goes before the peers it links to, and the model goes last. The factory
        // is global state, so it is emptied for whatever runs next.
        Holder()->SetSelectedChannel(nullptr);
        mHolder.reset();
        mPeers.Clear();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    // The number counts from 0, so input 1 on the surface is number 0 here.
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static cChannel *Input(UBYTE number) { return Channel(INPUT_CHANNEL, number); }
    // Polls with action ticks: the link builder retries and the drivers
    // read their controls on ticks.
    static bool Until(const std::function<bool()> &condition)
    {
        // Generous: on a loaded machine the builder's retries take a while.
        return cTouchScreenModel::Until(
            [&] {
                // Ticks before testing, so even a condition that is already true gets one tick and
                // a 5 ms pause before the wait ends.
                cCoreRunner::Tick();
                QThread::msleep(5);
                return condition();
            },
            30000);
    }
    static cAudioSendReceivePointManager *Points() { return Holder()->GetAudioSendReceivePointManager(); }
    static cAudioSendPoint *Input(cSocket::eSocketLocation location, int index)
    {
        // Goes from the proxy to the real socket behind it, because patching works on the real
        // socket's send point. The index counts from 0.
        cSocketProxy *proxy = Holder()->GetSocketProxyManager()->GetInputSockets(location)->At(index);
        return proxy->GetRealSocket()->GetSendPoint();
    }
    // Patches in the direction the signal flows: the target receives, the source sends. The
    // repeated event passes let notices that trigger further queued notices settle before the test
    // goes on.
    static void Feed(cAudioReceivePoint *target, cAudioSendPoint *source)
    {
        Points()->PerformTaskSetTargetToHaveSource(target, source);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    sPeers mPeers;
    F *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};
using M = cWestTestModel;

// Gives each test a fresh model at scaling 1.0. A test may call Build again for another scaling,
// which replaces the model and every pointer taken from it.
class WestProcessingFormTest : public testing::Test
{
protected:
    void SetUp() override { Build(1.0); }
    void TearDown() override { mModel.reset(); }
    void Build(double factor)
    {
        // The old model must be gone before the new one is made. Assigning directly would
        // construct the new one first, and the old destructor would then clear the switch-driver
        // factory and the selection that now belong to the new one.
        mModel.reset();
        mModel = std::make_unique<M>(factor);
        // A copy of the model's pointer, valid only until the next Build or TearDown.
        mForm = mModel->mForm;
    }
    // Null is allowed and selects no channel. The event pass delivers queued selection notices,
    // but anything that needs ticks still has to be awaited with Until.
    static void Select(cChannel *channel)
    {
        M::Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // Input n (1-based) fed from rack socket `socket` (0-based), which has a
    // preamp.
    static cChannel *PatchedInput(int n, int socket)
    {
        // PatchedInput(5, 4) therefore takes channel number 4 and the fifth local rack socket.
        cChannel *input = M::Input(UBYTE(n - 1));
        M::Feed(input->GetInputChannelStart(ACTIVE_INPUT_SOURCE_A), M::Input(cSocket::LOC_VODAZUV_LOCAL, socket));
        return input;
    }
    // The gain box's number, without its units.
    QString GainText() const { return mForm->GetGainValue()->GetTextDisplay()->GetText(); }
    // Reports the column's own view of a section. Tests that care about the widgets also check
    // their visibility.
    bool Shown(F::eSection section) const { return mForm->IsSectionShown(section); }
    // The layout's widgets by name; the project's own widgets drop the
    // member prefix from theirs.
    QWidget *Child(const char *name) const
    {
        const QString full = QString::fromLatin1(name);
        if (auto *widget = mForm->findChild<QWidget *>(full))
            return widget;
        // "mGainRotary" is looked up as it stands and then as "GainRotary". A name such as
        // "TopDivider" has no prefix to drop, so a miss gives null at once.
        return full.startsWith(QLatin1Char('m')) ? mForm->findChild<QWidget *>(full.mid(1)) : nullptr;
    }
    // Presses and releases the left button at a point of the column, as a
    // finger would.
    void Tap(const QPoint &point)
    {
        QWidget *target = mForm->childAt(point);
        ASSERT_NE(target, nullptr) << point.x() << "," << point.y();
        const QPoint local = target->mapFrom(mForm, point);
        QMouseEvent press(QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        mPressedOn = target;
        QMouseEvent release(QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }

    sPeers &Peers() { return mModel->mPeers; }

    // Declared ahead of mModel, so it is constructed before the model and destroyed after it.
    cFormTestSwitchImages mImages;
    std::unique_ptr<M> mModel;
    F *mForm = nullptr;
    QWidget *mPressedOn = nullptr;
};

TEST_F(WestProcessingFormTest, TheColumnIsLaidOutAtEachScaling)
{
    using F = cWestProcessingForm;
    // One expected widget position, written unscaled so that the same table serves every scaling.
    struct sRect
    {
        const char *mName;
        QRect mRect; // design pixels, in the parent
    };
    // The four section areas and the three dividers fill the column exactly: 135 + 1 + 135 + 1 +
    // 135 + 1 + 133 = 541. The graph frames are placed in the column, while the rotaries and value
    // boxes are placed inside their section: mHPFValue at y 100 in an area starting at 272 sits at
    // 372, just under the graph frame, which ends at 367.
    const sRect rects[] = {{"mWestPanel", {0, 0, 111, 541}},         {"TopDivider", {0, 135, 110, 1}},
                           {"MidDivider", {0, 271, 110, 1}},         {"BottomDivider", {0, 407, 110, 1}},
                           {"mHPFGraph", {10, 282, 90, 85}},         {"mLPFGraph", {10, 417, 90, 85}},
                           {"mGainSelInvisible", {0, 0, 111, 135}},  {"mGainRotary", {22, 21, 66, 68}},
                           {"mGainValue", {22, 89, 66, 25}},         {"mTrimSelInvisible", {0, 136, 111, 135}},
                           {"mTrimRotary", {1, 21, 72, 68}},         {"mPreampModelMeter", {92, 11, 11, 93}},
                           {"mPreampModelLogo", {77, 110, 24, 16}},  {"mTrimValue", {1, 89, 72, 25}},
                           {"mHPFSelInvisible", {0, 272, 111, 135}}, {"mHPFValue", {10, 100, 90, 25}},
                           {"mLPFSelInvisible", {0, 408, 111, 133}}, {"mLPFValue", {10, 100, 90, 25}}};
    for (double factor : {1.0, 1.25})
    {
        SCOPED_TRACE(factor);
        // Replaces the model that SetUp made, so both scalings are laid out from scratch rather
        // than by resizing.
        Build(factor);
        EXPECT_EQ(mForm->size(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 111, 541)).size());
        for (const sRect &r : rects)
        {
            QWidget *widget = Child(r.mName);
            // A missing widget ends the test here, since the geometry check below would use the
            // null pointer.
            ASSERT_NE(widget, nullptr) << r.mName;
            const QRect want = cQVTScreenScaling::GetScaledGeometry(r.mRect);
            EXPECT_EQ(widget->geometry(), want) << r.mName;
        }
        auto *panel = qobject_cast<cStyledPanel *>(Child("mWestPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetStyle(), QStringLiteral("WEST_MAIN"));
        for (const char *divider : {"TopDivider", "MidDivider", "BottomDivider"})
            EXPECT_EQ(Child(divider)->styleSheet(), QStringLiteral("background-color:rgb(128, 130, 133)"));
        for (const char *frame : {"mHPFGraph", "mLPFGraph"})
            EXPECT_EQ(Child(frame)->styleSheet(), QStringLiteral("background-color: rgb(158, 165, 255);"));
        for (const char *frame : {"mGainRotary", "mTrimRotary"})
            EXPECT_EQ(Child(frame)->styleSheet(), QStringLiteral("background-color: rgb(0,100,100);"));

        // Every touch on a filter section, the graph's middle included,
        // lands on the section's area.
        for (F::eSection section : {F::SECTION_HPF, F::SECTION_LPF})
        {
            QWidget *frame = Child(section == F::SECTION_HPF ? "mHPFGraph" : "mLPFGraph");
            // At scaling 1.0 the high-pass frame's middle is (10 + 44, 282 + 42) = (54, 324),
            // which lies in the area spanning y 272 to 406. So the expected hit is the area and
            // not the graph or frame drawn there.
            const QPoint middle = frame->mapTo(mForm, frame->rect().center());
            EXPECT_EQ(mForm->childAt(middle), mForm->GetSectionArea(section)) << section;
        }
        // The highlights: a quarter of the column each, reaching past its
        // left edge.
        const double s = factor;
        const int w = mForm->width();
        const int h = mForm->height();
        // These rows come from the scaled height, cut off rather than rounded. For a height of 541
        // they are 0, 136, 271 and 406, so the lower two do not match the section areas' tops at
        // 272 and 408.
        const int rows[] = {0, int(h * 0.25 + 1), int(h * 0.5 + 1), int(h * 0.75 + 1)};
        const char *names[] = {"PreampCPRHighlight", "TrimCPRHighlight", "HPFCPRHighlight", "LPFCPRHighlight"};
        // The section's number indexes both the rows and the names, so the enum's order and these
        // two arrays have to stay in step.
        for (int section = 0; section < F::NUMBER_OF_SECTIONS; ++section)
        {
            // The conversion cuts towards zero: at 1.25 the left edge is -3.75 and becomes -3. At
            // 1.0 and a width of 111 the first rectangle is (-3, 0, 114, 136).
            const QRect want(int(-3 * s), rows[section], int(w + 3 * s), int(h * 0.25 + 1));
            cCPRHighlightWidget *copyPaste = mForm->GetCPRHighlight(F::eSection(section));
            cListenHighlightWidget *listen = mForm->GetListenHighlight(F::eSection(section));
            EXPECT_EQ(copyPaste->objectName(), QString::fromLatin1(names[section]));
            EXPECT_EQ(copyPaste->geometry(), want) << section;
            EXPECT_EQ(listen->geometry(), want) << section;
            // The icon size is rounded, unlike the rectangle: 240 x 40 at 1.0 and 300 x 50 at
            // 1.25.
            EXPECT_EQ(copyPaste->GetIconSize(), QSize(int(std::lround(240 * s)), int(std::lround(40 * s))));
        }
        // Each section must name its own target and monitor point; a mix-up would copy or listen
        // to a neighbouring section without any visible sign in the layout.
        EXPECT_EQ(mForm->GetCPRHighlight(F::SECTION_GAIN)->GetTarget(), CPR_TARGET_PREAMP);
        EXPECT_EQ(mForm->GetCPRHighlight(F::SECTION_TRIM)->GetTarget(), CPR_TARGET_TRIM);
        EXPECT_EQ(mForm->GetCPRHighlight(F::SECTION_HPF)->GetTarget(), CPR_TARGET_HPF);
        EXPECT_EQ(mForm->GetCPRHighlight(F::SECTION_LPF)->GetTarget(), CPR_TARGET_LPF);
        EXPECT_EQ(mForm->GetListenHighlight(F::SECTION_GAIN)->GetMonitorSourcePoint(), MONITOR_PREAMP);
        EXPECT_EQ(mForm->GetListenHighlight(F::SECTION_TRIM)->GetMonitorSourcePoint(), MONITOR_TRIM);
        EXPECT_EQ(mForm->GetListenHighlight(F::SECTION_HPF)->GetMonitorSourcePoint(), MONITOR_HPF);
        EXPECT_EQ(mForm->GetListenHighlight(F::SECTION_LPF)->GetMonitorSourcePoint(), MONITOR_LPF);
        // The graphs show only, and take no touch.
        EXPECT_EQ(mForm->GetHPFGraph()->GetMode(), cParametricWidget::PEQ_MODE_HPF_7);
        EXPECT_EQ(mForm->GetLPFGraph()->GetMode(), cParametricWidget::PEQ_MODE_LPF_9);
        EXPECT_FALSE(mForm->GetHPFGraph()->isEnabled());
        EXPECT_FALSE(mForm->GetLPFGraph()->isEnabled());
    }
}

TEST_F(WestProcessingFormTest, TheGainFollowsTheSelectorWithThePadAndTurningItSetsTheSelector)
{
    Select(PatchedInput(1, 0));
    // The gain word holds 256 steps per dB with 0 dB at 0x8000. 0x9E00 - 0x8000 = 0x1E00 = 7680,
    // and 7680 / 256 = 30 dB.
    Peers().mLite->Change(S::PARAM_PREAMP_GAIN, 0x9E00);
    EXPECT_TRUE(M::Until([this] { return GainText() == QStringLiteral("+30"); }))
        << GainText().toStdString();
    // 30 dB of the 5 to 60 dB range.
    EXPECT_TRUE(M::Until([this] {
        // 0x8500 is 5 dB and 0xBC00 is 60 dB, the two ends of the knob. 30 dB lies (30 - 5) / (60
        // - 5) = 0.4545 of the way round.
        return std::fabs(mForm->GetGainRotary()->GetPosition() - float(0x9E00 - 0x8500) / (0xBC00 - 0x8500)) < 0.01f;
    })) << mForm->GetGainRotary()->GetPosition();
    // Only the pad changes; the gain word stays at 0x9E00. The box must therefore combine the two
    // itself: 30 - 20 = 10.
    Peers().mLite->ChangeByte(S::PARAM_PREAMP_PAD, 1);
    EXPECT_TRUE(M::Until([this] { return GainText() == QStringLiteral("+10"); }))
        << GainText().toStdString();
    Peers().mLite->ChangeByte(S::PARAM_PREAMP_PAD, 0);
    EXPECT_TRUE(M::Until([this] { return GainText() == QStringLiteral("+30"); }));

    // The engineer turns the knob: the selector hears the new gain.
    Peers().mLite->Clear();
    // The far end of the knob stands for 60 dB, which goes out as 0xBC00 with the high byte first.
    mForm->GetGainRotary()->SetCurrentPos(1.0f);
    EXPECT_TRUE(M::Until([this] {
        // One matching message is enough, so other gain messages on the way to the final value do
        // no harm.
        for (const sReceived &received : Peers().mLite->ReceivedWithMethod(S::PARAM_PREAMP_GAIN))
            if (received.mPayload == std::vector<UBYTE>{0xBC, 0x00})
                return true;
        return false;
    }));
}

// The gain box signs its number as gains are shown: a plus above 0 dB,
// none at 0, a minus below (reached with the pad's 20 dB).
TEST_F(WestProcessingFormTest, TheGainTextIsSignedAtEachGain)
{
    // The raw gain word and pad flag sent by the selector, and the text the box must then show.
    struct sCase
    {
        UWORD mGain;
        UBYTE mPad;
        const char *mText;
    };
    // 0x9480 is 20.5 dB and shows as "+20", not "+21". With the pad it is 0.5 dB and shows as a
    // bare "0", so the sign follows the number shown and not the exact gain. 0x8500 with the pad
    // is 5 - 20 = -15.
    const sCase cases[] = {{0x8500, 0, "+5"},  {0x9E00, 0, "+30"}, {0xBC00, 0, "+60"}, {0x9480, 0, "+20"},
                           {0x9400, 1, "0"},   {0x9480, 1, "0"},   {0x8500, 1, "-15"}, {0x8A00, 1, "-10"},
                           {0x9E00, 1, "+10"}, {0xBC00, 1, "+40"}};
    Select(PatchedInput(1, 0));
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mText);
        // The two changes travel separately, so the text may pass through a mix of the old and new
        // values. The wait below accepts only the final one.
        Peers().mLite->ChangeByte(S::PARAM_PREAMP_PAD, c.mPad);
        Peers().mLite->Change(S::PARAM_PREAMP_GAIN, c.mGain);
        EXPECT_TRUE(M::Until([&] { return GainText() == QLatin1String(c.mText); })) << GainText().toStdString();
    }
}

TEST_F(WestProcessingFormTest, EachKindOfChannelShowsItsSections)
{
    using F = cWestProcessingForm;
    // A way to prepare and return the channel, followed by the sections that must show once it is
    // selected.
    struct sCase
    {
        const char *mName;
        std::function<cChannel *(sPeers &)> mSetUp;
        bool mGain, mTrim, mHPF, mLPF;
    };
    const auto patched = [](sPeers &) { return PatchedInput(1, 0); };
    // The mapper's mode alone: the channel's own virtual input is not
    // active, so its preamp stays in reach whatever the mode.
    const auto virtualMode = [](int mode) {
        // The mode is captured by value because the returned function is kept in the table and
        // called long after virtualMode has returned.
        return [mode](sPeers &peers) {
            cChannel *input = PatchedInput(1, 0);
            peers.mMapper->ChangeByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, UBYTE(mode));
            // The condition holds at its first check, so this call serves to run a tick and a
            // short pause after the mapper's change.
            M::Until([&] { return cUIManagerHolder::Instance() != nullptr; });
            return input;
        };
    };
    // The mapper's modes reach the column and are named.
    for (int mode : {2, 1, 0})
    {
        Peers().mMapper->ChangeByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, UBYTE(mode));
        EXPECT_TRUE(M::Until([&] { return mForm->GetVirtualSoundCheckMode() == mode; })) << mode;
    }
    EXPECT_EQ(F::VirtualSoundCheckModeName(0), QStringLiteral("Inactive"));
    EXPECT_EQ(F::VirtualSoundCheckModeName(1), QStringLiteral("Record Send"));
    EXPECT_EQ(F::VirtualSoundCheckModeName(2), QStringLiteral("Virtual SoundCheck"));
    const sCase cases[] = {
        {"input on a socket with a preamp", patched, true, true, true, true},
        {"the same with the mapper in virtual sound check", virtualMode(2), true, true, true, true},
        {"the same recording the sends", virtualMode(1), true, true, true, true},
        {"the same with the check inactive", virtualMode(0), true, true, true, true},
        {"input unassigned",
         [](sPeers &) {
             // The third input is patched explicitly to the unassigned send point. With no source
             // there is no gain or trim to show, but the input's filters still apply.
             cChannel *input = M::Input(2);
             M::Feed(input->GetInputChannelStart(ACTIVE_INPUT_SOURCE_A), M::Points()->GetUnassignedSendPoint());
             return input;
         },
         false, false, true, true},
        {"mix", [](sPeers &) { return M::Channel(MONO_GROUP_CHANNEL, 0); }, false, false, false, false},
        {"no channel", [](sPeers &) { return static_cast<cChannel *>(nullptr); }, false, false, false, false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The channel is prepared while nothing is selected. Several cases return the same input,
        // and without this step selecting it again would be no change, so the column could keep
        // the previous case's sections.
        Select(nullptr);
        cChannel *channel = c.mSetUp(Peers());
        Select(channel);
        const auto matches = [&] {
            // All four are compared in one condition, because waiting for them one at a time could
            // accept a state in which the others are still changing.
            return Shown(F::SECTION_GAIN) == c.mGain && Shown(F::SECTION_TRIM) == c.mTrim &&
                   Shown(F::SECTION_HPF) == c.mHPF && Shown(F::SECTION_LPF) == c.mLPF;
        };
        EXPECT_TRUE(M::Until(matches)) << Shown(F::SECTION_GAIN) << Shown(F::SECTION_TRIM) << Shown(F::SECTION_HPF)
                                       << Shown(F::SECTION_LPF);
        // isVisibleTo asks whether the widget would show if the column did, so the result does not
        // depend on the window itself. These checks tie the section flags to real widgets.
        EXPECT_EQ(mForm->GetGainValue()->isVisibleTo(mForm), c.mGain);
        EXPECT_EQ(Child("mGainRotary")->isVisibleTo(mForm), c.mGain);
        EXPECT_EQ(mForm->GetTrimMeter()->isVisibleTo(mForm), c.mTrim);
        EXPECT_EQ(mForm->GetHPFValue()->isVisibleTo(mForm), c.mHPF);
        EXPECT_EQ(Child("mLPFGraph")->isVisibleTo(mForm), c.mLPF);
        if (channel != nullptr && channel->IsInput())
        {
            // Returns the mapper to mode 0 and waits for the column to hear it, so that no mode
            // leaks into the next case.
            Peers().mMapper->ChangeByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 0);
            EXPECT_TRUE(M::Until([this] { return mForm->GetVirtualSoundCheckMode() == 0; }));
        }
    }
}

TEST_F(WestProcessingFormTest, ASocketThatLosesItsPreampHidesTheGainAtOnce)
{
    using F = cWestProcessingForm;
    Select(PatchedInput(1, 0));
    // The hiding below proves something only if the gain was showing first.
    ASSERT_TRUE(Shown(F::SECTION_GAIN));
    // Socket 0 is the one PatchedInput has just patched. The change is made on the real socket
    // behind the proxy.
    cSocket *socket =
        M::Holder()->GetSocketProxyManager()->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(0)->GetRealSocket();
    ASSERT_NE(socket, nullptr);
    // No channel change: only the socket's own notice.
    socket->setExists(false);
    // Checked with no tick, event pass or wait in between, so the column has to react within the
    // call to setExists. A queued connection would fail here.
    EXPECT_FALSE(Shown(F::SECTION_GAIN));
    EXPECT_FALSE(mForm->GetGainValue()->isVisibleTo(mForm));
    // Trim stays because the input is still patched. It goes only when the input has no source, as
    // with the unassigned input in the test of the channel kinds.
    EXPECT_TRUE(Shown(F::SECTION_TRIM));
    socket->setExists(true);
    EXPECT_TRUE(Shown(F::SECTION_GAIN));
    EXPECT_TRUE(mForm->GetGainValue()->isVisibleTo(mForm));
}

TEST_F(WestProcessingFormTest, TheActiveInputTextFollowsTheSelectedInputOnly)
{
    cActiveInputChannelManager *active =
        M::Holder()->GetHeld<cActiveInputChannelManager>(cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER);
    ASSERT_NE(active, nullptr);
    cTextDisplay *display = mForm->GetActiveInputDisplay();
    Select(PatchedInput(1, 0));
    // An input does not show the text on selection alone; the manager has to report it first.
    EXPECT_FALSE(display->isVisibleTo(mForm));
    // The manager and the channel announce source A for input 1, as the
    // mapper's report makes them.
    emit active->InputABCDUpdate(0, true);
    // Two separate signals are at work: the manager's decides whether the text shows, the
    // channel's decides which letter it has. The numbers start at 1 for A, so 3 gives C.
    emit M::Input(0)->ActiveInputChannelChanged(1);
    EXPECT_TRUE(display->isVisibleTo(mForm));
    EXPECT_EQ(display->GetText(), QStringLiteral("Source A"));
    emit M::Input(0)->ActiveInputChannelChanged(3);
    EXPECT_EQ(display->GetText(), QStringLiteral("Source C"));
    // Another input's change leaves it.
    emit active->InputABCDUpdate(1, false);
    EXPECT_TRUE(display->isVisibleTo(mForm));
    // The first argument is the input counted from 0. Here it is the selected input, whereas the
    // call with 1 above was about its neighbour.
    emit active->InputABCDUpdate(0, false);
    EXPECT_FALSE(display->isVisibleTo(mForm));
    // The values just outside 1 to 4, one on each side. Both must give an empty text rather than a
    // letter beyond the range.
    for (UBYTE outside : {UBYTE(0), UBYTE(5)})
    {
        mForm->SetActiveInputText(outside);
        EXPECT_EQ(display->GetText(), QString()) << int(outside);
    }
    Select(M::Channel(MONO_GROUP_CHANNEL, 0));
    EXPECT_FALSE(display->isVisibleTo(mForm));
}

TEST_F(WestProcessingFormTest, ThePreampModelPicksItsLogoAndMovesTheTrimMeter)
{
    // A model type, which of the two logos and the model meter show for it, and where the trim
    // meter must then stand.
    struct sCase
    {
        int mType;
        bool mDual, mSingle, mMeter;
        QRect mTrimMeter;
    };
    Select(PatchedInput(1, 0));
    // Types 1 and 2 show the model meter at x 92, so the trim meter moves left to 75 and ends
    // before 86. At its plain place, 84 with a width of 11, it would run into the model meter.
    // Type 7 has no logo and must behave like type 0.
    for (const sCase &c : {sCase{1, true, false, true, {75, 11, 11, 93}}, sCase{2, false, true, true, {75, 11, 11, 93}},
                           sCase{0, false, false, false, {84, 21, 11, 93}}, sCase{7, false, false, false, {84, 21, 11, 93}}})
    {
        SCOPED_TRACE(c.mType);
        Peers().mLite->ChangeByte(S::PARAM_MODEL_MODE, UBYTE(c.mType));
        // The watcher's type and the meter's place are awaited together, since the watcher may
        // know the type before the column has acted on it.
        EXPECT_TRUE(M::Until([&] {
            return int(mForm->GetModelTypeWatcher()->GetPreampModelType()) == c.mType &&
                   mForm->GetTrimMeter()->geometry() == c.mTrimMeter;
        }));
        // The watcher's notice reaches the column queued.
        QCoreApplication::processEvents();
        EXPECT_EQ(mForm->GetDualStageLogo()->isVisibleTo(mForm), c.mDual);
        EXPECT_EQ(mForm->GetSingleStageLogo()->isVisibleTo(mForm), c.mSingle);
        EXPECT_EQ(mForm->GetPreampModelMeter()->isVisibleTo(mForm), c.mMeter);
    }
    // The last case hides both logos, yet their images must be loaded already, as showing a logo
    // does not fetch one.
    EXPECT_FALSE(mForm->GetDualStageLogo()->GetImage().isNull());
    EXPECT_FALSE(mForm->GetSingleStageLogo()->GetImage().isNull());
    Select(nullptr);
    // With no channel the trim meter returns to the plain position but is 12 wide, one more than
    // for an input with a plain model.
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 12, 93));
}

// The column in the processing screen's dialog: a release on a section opens
// its tab there.
TEST(WestProcessingColumn, ReleasingOnASectionOpensItsTab)
{
    using F = cWestProcessingForm;
    cFormTestSwitchImages images;
    cInsertsTestModel model;
    cUserInterfaceDialog *dialog = model.mDialog.get();
    // The program's lookup of its dialog, as the application installs it.
    static cUserInterfaceDialog *gDialog = nullptr;
    gDialog = dialog;
    SetUserInterfaceDialogGetter([](int) -> QWidget * { return gDialog; });
    dialog->show();
    QCoreApplication::processEvents();
    // The column is taken from the dialog's west side as the program places it, not built by the
    // test.
    cFormHolder *holder = dialog->GetWestMenuHandler()->GetCurrentForm();
    ASSERT_NE(holder, nullptr);
    auto *form = qobject_cast<F *>(holder->GetForm());
    ASSERT_NE(form, nullptr);
    // Input 1 on a rack socket with a preamp: every section shows.
    cInsertsTestModel::Feed(cInsertsTestModel::Input(0)->GetInputChannelStart(ACTIVE_INPUT_SOURCE_A),
                            cInsertsTestModel::Input(cSocket::LOC_VODAZUV_LOCAL, 0));
    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->IsSectionShown(F::SECTION_GAIN));
    cProcessingForm *processing = model.ProcessingForm();
    cProcessingMenuHandler *handler = dialog->GetProcessingMenuHandler();
    ASSERT_TRUE(processing->isVisible());
    QWidget *pressedOn = nullptr;
    // Finds the widget under the point as a finger would. A failed assertion leaves only this
    // lambda, not the test.
    const auto tap = [&](const QPoint &point) {
        QWidget *target = form->childAt(point);
        ASSERT_NE(target, nullptr);
        // childAt may return a widget nested several levels down, so the point is converted to
        // that widget's own coordinates.
        const QPoint local = target->mapFrom(form, point);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        pressedOn = target;
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        QCoreApplication::processEvents();
    };
    // The areas' geometry is in their parent's coordinates. The panel starts at 0,0 of the column,
    // so the centre can be used as a point of the column.
    const auto centre = [form](F::eSection section) { return form->GetSectionArea(section)->geometry().center(); };
    tap(centre(F::SECTION_HPF));
    EXPECT_EQ(handler->GetCurrentFormPath(), "Filter");
    auto *filters = static_cast<cFiltersForm *>(processing->GetPage(cProcessingForm::PAGE_FILTER));
    ASSERT_NE(filters, nullptr);
    // Read after the first visit to the filter page, so that only the later requests are counted.
    const int requests = filters->GetTFTConnectRequests();
    // Below the trim box, clear of the section's controls.
    tap(QPoint(5, 262));
    const QString tabZero = QStringLiteral("Preamp");
    EXPECT_EQ(handler->GetCurrentFormPath(), tabZero);
    tap(centre(F::SECTION_LPF));
    EXPECT_EQ(handler->GetCurrentFormPath(), "Filter");
    // The first request comes from returning from the preamp tab. The next tap finds the filter
    // tab already open and must still add one, so every release on a filter section asks once.
    EXPECT_EQ(filters->GetTFTConnectRequests(), requests + 1);
    tap(centre(F::SECTION_HPF));
    EXPECT_EQ(filters->GetTFTConnectRequests(), requests + 2);

    // A press alone changes nothing; its release does.
    QWidget *gain = form->GetSectionArea(F::SECTION_GAIN);
    // The point is in the gain area's own coordinates: the gain box ends at 89 + 25 = 114, so 125
    // is clear of it.
    QTest::mousePress(gain, Qt::LeftButton, Qt::NoModifier, QPoint(5, 125));
    QCoreApplication::processEvents();
    EXPECT_EQ(handler->GetCurrentFormPath(), "Filter");
    QTest::mouseRelease(gain, Qt::LeftButton, Qt::NoModifier, QPoint(5, 125));
    QCoreApplication::processEvents();
    EXPECT_EQ(handler->GetCurrentFormPath(), tabZero);

    // While the surface runs the preamp, a tap on the gain box is a tap on
    // the section: it opens tab 0 instead of taking the value.
    tap(centre(F::SECTION_HPF));
    const QPoint box = form->GetGainValue()->mapTo(form, form->GetGainValue()->rect().center());
    EXPECT_NE(form->childAt(box), gain);
    form->PreampOnSurfaceChanged(1);
    // childAt passes over widgets marked transparent for the mouse, so the area behind the gain
    // box is found in its place. The press then reaches the section and not the box.
    EXPECT_EQ(form->childAt(box), gain);
    tap(box);
    EXPECT_EQ(pressedOn, gain);
    EXPECT_EQ(handler->GetCurrentFormPath(), tabZero);
    form->PreampOnSurfaceChanged(0);
    EXPECT_NE(form->childAt(box), gain);
    // The dialog dies with the model at the end of this test, so the lookup must not keep handing
    // out its pointer.
    SetUserInterfaceDialogGetter(nullptr);
}

TEST_F(WestProcessingFormTest, TheOnSurfaceFlagAndTheMetersFollowTheSelectedChannel)
{
    const QPoint box(44, 101);
    // The option manager's listeners of input 5's flag.
    const auto listeners = [&] {
        // The count is read under the poll lock because the link builder changes the list while
        // polling.
        cSyscallPollLocker lock;
        return Peers().mOptions->GetNumberOfInformListItems(0x1004);
    };
    // Other listeners may already be on this flag, so the test compares against this count and not
    // against zero.
    const int others = listeners();
    Select(PatchedInput(5, 4));
    // The parameter changes with the selection at once, whereas the link itself follows later.
    EXPECT_EQ(mForm->GetOnSurfaceParameter(), UWORD(0x1004));
    EXPECT_TRUE(mForm->GetTrimMeterDriver()->IsLeftLinked());
    EXPECT_TRUE(mForm->GetPreampModelMeterDriver()->IsLeftLinked());
    // The link to the option manager is made by the builder on its own
    // time: the manager's change goes once the link is in place.
    ASSERT_TRUE(M::Until([&] { return listeners() > others; }));
    Peers().mOptions->ChangeByte(0x1004, 1);
    // This attribute is what lets a tap on the gain box fall through to its section.
    EXPECT_TRUE(M::Until([&] { return mForm->GetGainValue()->testAttribute(Qt::WA_TransparentForMouseEvents); }));
    Peers().mOptions->ChangeByte(0x1004, 0);
    EXPECT_TRUE(M::Until([&] { return !mForm->GetGainValue()->testAttribute(Qt::WA_TransparentForMouseEvents); }));

    // A mix: the link goes, the model meter is unlinked, the trim meter
    // stays on the mix's own point.
    Select(M::Channel(MONO_GROUP_CHANNEL, 0));
    // Zero means that no on-surface flag is followed.
    EXPECT_EQ(mForm->GetOnSurfaceParameter(), UWORD(0));
    EXPECT_TRUE(mForm->GetTrimMeterDriver()->IsLeftLinked());
    EXPECT_FALSE(mForm->GetPreampModelMeterDriver()->IsLeftLinked());
    // The removal goes through the link builder, which works on ticks.
    EXPECT_TRUE(M::Until([&] { return listeners() == others; })) << "the link to the option manager stayed";
    // Sent only after the listener is gone. There is no change to wait for, so a few event passes
    // give a stray notice its chance to arrive before the check.
    Peers().mOptions->ChangeByte(0x1004, 1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(mForm->GetGainValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
    Q_UNUSED(box)
}

TEST_F(WestProcessingFormTest, TheColumnRendersForAnInputAndAMix)
{
    Select(PatchedInput(1, 0));
    Peers().mLite->Change(S::PARAM_PREAMP_GAIN, 0x9E00);
    Peers().mLite->ChangeByte(S::PARAM_MODEL_MODE, 1);
    // The picture is taken only once the gain has arrived, as the column would otherwise be
    // grabbed with the box still showing its former value.
    ASSERT_TRUE(M::Until([this] { return GainText() == QStringLiteral("+30"); }));
    const QImage input = mForm->grab().toImage();
    Select(M::Channel(MONO_GROUP_CHANNEL, 0));
    const QImage mix = mForm->grab().toImage();
    ASSERT_EQ(input.size(), mForm->size());
    // The mix shows no filter frames: the lilac of the graph frame is gone.
    const QPoint frameCorner(12, 284);
    EXPECT_EQ(QColor(input.pixel(frameCorner)), QColor(158, 165, 255));
    EXPECT_NE(QColor(mix.pixel(frameCorner)), QColor(158, 165, 255));
    // Unset means empty, and then nothing is written. The result of saving is not checked, so a
    // folder that cannot be written does not fail the test.
    const QString folder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KV_SAVE_GRABS"));
    if (!folder.isEmpty())
    {
        input.save(folder + QStringLiteral("/west-input.png"));
        mix.save(folder + QStringLiteral("/west-mix.png"));
    }
}
} // namespace WestProcessingFormTestDetail

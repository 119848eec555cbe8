// The strip assignment tiles on real channels of the UI channel model and a
// running core: taps and the main-mix confirmation, the hidden switches'
// drivers and their links to a rack object's per-mix parameters, texts,
// colours, and the invisible indicator lamp.
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidgetStereoPairScrollable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetBase.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"
#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "QVTQtGUIComponents/ChannelStrips/StripWidgetIndicator.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace StripAssignWidgetsTestDetail
{
// A rack object whose parameters change as the rack would change them.
class cMapperStandIn : public cListener
{
public:
    cMapperStandIn(const char *name, UWORD parameters) : cListener(name, parameters) {}
    // Records the parameter changes linked objects send it, too.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // Methods from PARAMETER_BASE up to, but not including, NON_PARAMETER_BASE are parameter
        // changes; other messages are not recorded here.
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < NON_PARAMETER_BASE)
            Record(message);
        cListener::EntrypointMessage(message);
    }
    // Whether the last change the parameter got from outside was `value`.
    bool Got(UWORD parameter, UBYTE value)
    {
        // A change of a one-byte parameter carries its value in the last byte of the payload. No
        // change yet, or an empty payload, counts as a no.
        const std::vector<sReceived> changes = ReceivedWithMethod(parameter);
        return !changes.empty() && !changes.back().mPayload.empty() && changes.back().mPayload.back() == value;
    }
};


constexpr const char *MAPPER = "Assign Test Mapper";
// The parameter of mix n is OFFSET + n, and a stereo pair's right half uses OFFSET + n + 1.
constexpr UWORD OFFSET = PARAMETER_BASE + 16;
const QColor LAMP_OFF(50, 50, 50);

sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, UBYTE(number)};
}

// Fonts an owning screen hands the tiles, unlike any default.
const sFont TYPE_FONT{QFont(QStringLiteral("Arial"), 21), false, 0, 0, 0};
const sFont NAME_FONT{QFont(QStringLiteral("Arial"), 17), false, 0, 0, 0};
const QColor TYPE_COLOUR(1, 2, 3);
const QColor NAME_COLOUR(4, 5, 6);
// A font style holds pointers, so the fonts and colours it names must outlive the tiles. These are
// constants of the namespace, and their addresses also tell the font test that a tile took exactly
// these.
sFontStyle TypeFont() { return sFontStyle{&TYPE_FONT, &TYPE_COLOUR}; }
sFontStyle NameFont() { return sFontStyle{&NAME_FONT, &NAME_COLOUR}; }

// The fonts a tile's type and name texts are drawn in.
std::pair<sFontStyle, sFontStyle> TextFonts(const QWidget &tile)
{
    // The texts are found by object name. If one is missing, the empty pair makes the caller's
    // comparisons fail instead of reading through a null pointer.
    const auto *type = tile.findChild<cTextDisplay *>(QStringLiteral("AssignTypeText"));
    const auto *name = tile.findChild<cTextDisplay *>(QStringLiteral("AssignNameText"));
    if (type == nullptr || name == nullptr)
        return {};
    return {type->GetFontStyle(), name->GetFontStyle()};
}
} // namespace StripAssignWidgetsTestDetail

class StripAssignWidgetsTest : public testing::Test
{
protected:
    using cMapperStandIn = StripAssignWidgetsTestDetail::cMapperStandIn;

    void SetUp() override
    {
        // Channel pointers travel as signal arguments, and a queued one must be registered under
        // the name used in the signal.
        qRegisterMetaType<cChannel *>("cChannel*");
        cProjectFontManager::Init(1.0f);
        cProjectUIUtility::Init();
        // The scale is shared by the whole process and some tests change it, so each test starts
        // again from 1.
        cScreenScaling::SetScalingFactor(1.0);
        // Two stereo groups, two mono auxes, a stereo main.
        mRack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 1, 1, 2);
        // The reader returns mRack as it stands at the time of the call, so a test can change the
        // configuration later. It holds this fixture's address and is taken away again in
        // TearDown.
        sRackConfiguration::SetReader([this] { return mRack; });
        sInputConfigurationSettings input;
        // Inputs 1 and 2 are a stereo pair.
        input.mStereo[0] = 1;
        {
            // The core runs beside this thread; the lock covers the making of its objects here and
            // their removal in TearDown.
            cSyscallPollLocker lock;
            // The name manager's links to the rack come first in the
            // builder's queue: they must find their objects.
            for (const char *name :
                 {ChannelNameColourProtocol::INPUT_OBJECT, ChannelNameColourProtocol::MONITOR_OBJECT,
                  ChannelNameColourProtocol::MONO_GROUP_OBJECT, ChannelNameColourProtocol::STEREO_GROUP_OBJECT,
                  ChannelNameColourProtocol::MONO_AUX_OBJECT, ChannelNameColourProtocol::STEREO_AUX_OBJECT,
                  ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT,
                  ChannelNameColourProtocol::MAIN_OBJECT, ChannelNameColourProtocol::MONO_MATRIX_OBJECT,
                  ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, ChannelNameColourProtocol::FX_RETURN_OBJECT,
                  ChannelNameColourProtocol::DCA_OBJECT, ChannelNameColourProtocol::MIDI_STRIP_OBJECT})
                mRackNames.emplace_back(new cListener(name, 256));
            mNames.reset(new cUINameColourManager);
            mNames->SetInputConfiguration(input);
            // 0x120 is 288 parameters. The highest one the tests change is OFFSET + 255, which is
            // number 16 + 255 = 271 and so still exists.
            mMapper = std::make_unique<cMapperStandIn>(StripAssignWidgetsTestDetail::MAPPER, 0x120);
        }
        // The manager gets mNames as a raw pointer, so TearDown deletes it before the names.
        mChannels = std::make_unique<cChannelManager>(mRack.mMixerConfiguration, input, mNames.get());
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        mHost = std::make_unique<QWidget>();
        mHost->resize(400, 300);
        // A child widget counts as visible only under a shown parent, so the visibility checks
        // would say nothing with a hidden host.
        mHost->show();
    }
    void TearDown() override
    {
        // Deleting the host deletes its tiles and with them their drivers, while the channels and
        // the linked object still exist.
        mHost.reset();
        // Objects given to deleteLater() go when the event loop runs. None runs here, so their
        // deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The holder keeps a plain pointer, so it is cleared before the manager goes.
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
        {
            cSyscallPollLocker lock;
            mMapper.reset();
            mNames.reset();
            mRackNames.clear();
        }
        sRackConfiguration::SetReader(nullptr);
    }

    cChannel *Channel(eChannelStripType type, int number)
    {
        return mChannels->GetChannel(StripAssignWidgetsTestDetail::Key(type, number));
    }
    cChannelStripAssignWidget *Tile(cChannel *channel, bool elide = false, QSize size = QSize(80, 60))
    {
        // The tile belongs to mHost, so a test need not delete it. It is made to use the channel's
        // own colour.
        auto *tile = new cChannelStripAssignWidget(size, channel, mControl, mHost.get(), true, sFontStyle(),
                                                   sFontStyle(), elide);
        tile->show();
        return tile;
    }
    cChannelStripAssignWidgetStereoPair *Pair(cChannel *channel, bool asOne = false, QSize size = QSize(120, 70))
    {
        // With asOne a stereo channel gets one switch for both sides; without it, the tile splits
        // into a left and a right half.
        auto *pair = new cChannelStripAssignWidgetStereoPair(size, channel, mControl, Qt::Horizontal, mHost.get(),
                                                             true, asOne);
        pair->show();
        return pair;
    }
    cChannelStripAssignContainerWidget *Container(QList<eChannelStripType> types, int perRow = 8)
    {
        // All containers made here share one name prefix and one linked object. Two alive at a
        // time therefore compete for the same switch names.
        auto *container = new cChannelStripAssignContainerWidget(
            QRect(0, 0, 400, 300), "Assign Test", StripAssignWidgetsTestDetail::MAPPER,
            StripAssignWidgetsTestDetail::OFFSET, mControl, mHost.get(), types, UBYTE(perRow), 40, 30, true, true);
        container->show();
        return container;
    }
    // The tiles of a grid in reading order.
    template <class tTile> static QList<tTile *> Tiles(QGridLayout *grid)
    {
        // Empty cells and widgets of another class are skipped, so a grid that mixes single tiles
        // and pairs can be read once for each class.
        QList<tTile *> tiles;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (QLayoutItem *item = grid->itemAtPosition(row, column))
                    if (auto *tile = qobject_cast<tTile *>(item->widget()))
                        tiles << tile;
        return tiles;
    }
    static QList<cChannel *> ChannelsOf(const QList<cChannelStripAssignWidget *> &tiles)
    {
        QList<cChannel *> channels;
        for (cChannelStripAssignWidget *tile : tiles)
            channels << tile->GetChannel();
        return channels;
    }
    // The builder makes links on ticks; the switch drivers' first tick
    // only learns their switches.
    static void SettleLinks()
    {
        // Events are handled after every tick, so what a tick queues for this thread has arrived
        // before the next one. Four rounds leave room for the drivers' first tick and the ticks
        // that make the links.
        for (int round = 0; round < 4; ++round)
        {
            // A failed assertion leaves this function alone; the calling test goes on.
            ASSERT_TRUE(cCoreRunner::Tick());
            QCoreApplication::processEvents();
        }
    }
    // Links settle on the dispatch thread; the switch's change comes queued.
    static bool Until(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitFor(
            [&] {
                // Changes queued for this thread are delivered here. Without this call they would
                // stay queued for as long as the test waits.
                QCoreApplication::processEvents();
                return condition();
            },
            WaitLimits::ConditionMs());
    }

    // Members are destroyed in reverse order, so the core, declared first, outlives the objects
    // below.
    cCoreRunner mCore;
    sRackConfiguration mRack;
    tNetObjectPtr<cUINameColourManager> mNames;
    std::vector<std::unique_ptr<cListener>> mRackNames;
    std::unique_ptr<cMapperStandIn> mMapper;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<QWidget> mHost;
    // mControl points to this record, which therefore has to be declared before it.
    cControlData::cControlDataInternal mRecord{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    cControlData mControl{&mRecord};
};

// ------------------------------------------------------------ single tile

TEST_F(StripAssignWidgetsTest, ATapTogglesTheTileAndLightsTheLampOnlyNearTheTile)
{
    cChannelStripAssignWidget *tile = Tile(Channel(MONO_AUX_CHANNEL, 0));
    QSignalSpy changed(tile, &cChannelStripAssignWidget::SwitchStateChangedSignal);
    // The lamp is 20 wide and centred: (80 - 20) / 2 = 30.
    EXPECT_EQ(tile->GetLED()->geometry(), QRect(30, 6, 20, 10));
    // The tile's last column is 79.
    tile->Pressed(QPoint(79 + 21, 10));
    EXPECT_FALSE(tile->GetIsOn());
    // A tap up to 20 pixels beyond the last column still counts: 79 + 20 = 99 switches the tile,
    // 100 above did not.
    tile->Pressed(QPoint(79 + 20, 10));
    EXPECT_TRUE(tile->GetIsOn());
    EXPECT_TRUE(tile->GetHighlight()->IsHighlighted());
    EXPECT_EQ(tile->GetLED()->GetColour(), QColor(0, 255, 0));
    tile->Pressed(QPoint(40, 30));
    EXPECT_FALSE(tile->GetIsOn());
    EXPECT_EQ(tile->GetLED()->GetColour(), StripAssignWidgetsTestDetail::LAMP_OFF);
    // The tap that missed sent no signal; the two that hit sent one each.
    EXPECT_EQ(changed.count(), 2);
}

// With the warning on, a tap leaves the tile off and sends a question, and the answer decides. An
// answer uses up the question, so the yes that follows a no finds nothing pending and changes
// nothing.
TEST_F(StripAssignWidgetsTest, AMainMixTapAsksFirstAndSwitchesOnOnlyOnAPendingYes)
{
    struct sCase
    {
        const char *mWhat;
        bool mWarn;
        std::vector<UBYTE> mAnswers;
        int mAsked;
        bool mOn;
    };
    const sCase cases[] = {
        {"yes", true, {1}, 1, true},
        {"no", true, {0}, 1, false},
        {"no then yes without a new tap", true, {0, 1}, 1, false},
        {"no warning", false, {}, 0, true},
        {"no warning ignores answers", false, {0}, 0, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cChannelStripAssignWidget *tile = Tile(Channel(MAIN_CHANNEL, 0));
        tile->SetWarningForMains(c.mWarn);
        QSignalSpy asked(tile, &cChannelStripAssignWidget::MainsChannelSelectedSignal);
        tile->Pressed();
        // The slot is called directly, in place of a screen that has asked the user.
        for (UBYTE answer : c.mAnswers)
            tile->MainsChannelSelectedConfirmSlot(answer);
        EXPECT_EQ(asked.count(), c.mAsked);
        EXPECT_EQ(tile->GetIsOn(), c.mOn);
        delete tile;
    }
}

// The warning is on without being asked for. It guards switching on alone: the second tap turns
// the tile off at once and the count of questions stays at 1.
TEST_F(StripAssignWidgetsTest, AnOnMainMixSwitchesOffWithoutAsking)
{
    cChannelStripAssignWidget *tile = Tile(Channel(MAIN_CHANNEL, 0));
    QSignalSpy asked(tile, &cChannelStripAssignWidget::MainsChannelSelectedSignal);
    tile->Pressed();
    tile->MainsChannelSelectedConfirmSlot(1);
    ASSERT_TRUE(tile->GetIsOn());
    tile->Pressed();
    EXPECT_FALSE(tile->GetIsOn());
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(tile->GetHighlight()->GetBorderHighlightColour(), QColor(255, 0, 0));
}

TEST_F(StripAssignWidgetsTest, TheSwitchDriverIsNamedAfterThePrefixOnceAndFollowsTheLinkedParameter)
{
    cTraceCollector traces;
    cChannelStripAssignWidget *tile = Tile(Channel(MONO_AUX_CHANNEL, 1));
    // The driver's name gets "Un " in front. A second call, even with another name, keeps the
    // first driver and leaves a trace.
    tile->CreateSwitchDriver("Assign Test Aux 2");
    ASSERT_NE(tile->mDriverWrapper, nullptr);
    EXPECT_STREQ(tile->mDriverWrapper->GetAudioObject()->GetName(), "Un Assign Test Aux 2");
    cSwitchControlDriverWrapper *first = tile->mDriverWrapper;
    tile->CreateSwitchDriver("Another");
    EXPECT_EQ(tile->mDriverWrapper, first);
    EXPECT_EQ(traces.Count("SwitchWidgetDriver already exists!"), 1);

    const UWORD parameter = UWORD(StripAssignWidgetsTestDetail::OFFSET + 1);
    {
        cSyscallPollLocker lock;
        tile->mDriverWrapper->Link(StripAssignWidgetsTestDetail::MAPPER, parameter, 0, 1);
    }
    // The link has to stand before the parameter changes, since links are made on ticks and not by
    // the call to Link().
    SettleLinks();
    mMapper->ChangeByte(parameter, 1);
    EXPECT_TRUE(Until([&] { return tile->GetIsOn(); }));
    mMapper->ChangeByte(parameter, 0);
    EXPECT_TRUE(Until([&] { return !tile->GetIsOn(); }));
}

// The limit covers the whole name: the 3 characters of "Un " and 60 of the 80 make 63.
TEST_F(StripAssignWidgetsTest, ALongDriverNameIsCutTo63Characters)
{
    cChannelStripAssignWidget *tile = Tile(Channel(MONO_AUX_CHANNEL, 0));
    tile->CreateSwitchDriver(std::string(80, 'x').c_str());
    ASSERT_NE(tile->mDriverWrapper, nullptr);
    EXPECT_EQ(std::string(tile->mDriverWrapper->GetAudioObject()->GetName()), "Un " + std::string(60, 'x'));
}

TEST_F(StripAssignWidgetsTest, ElisionCutsATypeTextBeforeItsFirstSlashOnlyWhenItDoesNotFit)
{
    cChannel *pair = Channel(INPUT_CHANNEL, 0);
    // The slash comes from the pair's two numbers, so the test depends on inputs 1 and 2 being
    // stereo, which SetUp arranges.
    ASSERT_TRUE(pair->IsStereo());
    const QString full =
        cProjectUIUtility::GetChannelTypeShortName(INPUT_CHANNEL, true) + QLatin1Char(' ') + QStringLiteral("1/2");
    struct sCase
    {
        const char *mWhat;
        bool mElide;
        int mWidth;
        QString mType;
    };
    const sCase cases[] = {
        {"wide, elided", true, 300, full},
        {"narrow, not elided", false, 20, full},
        {"narrow, elided", true, 20, full.left(full.indexOf(QLatin1Char('/')))},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // 20 pixels are too few for the full text, 300 are enough. Where it does not fit and
        // elision is on, "1/2" is cut to "1"; without elision the full text stays.
        cChannelStripAssignWidget *tile = Tile(pair, c.mElide, QSize(c.mWidth, 60));
        EXPECT_EQ(tile->GetTypeText(), c.mType);
        delete tile;
    }
}

// The text is trimmed first, then cut at the first slash: " Main L/R/C " gives "Main L". In " /2 "
// the slash comes first after trimming, and cutting there would leave nothing, so the text stays.
TEST_F(StripAssignWidgetsTest, AShortenedTypeTextKeepsWhatPrecedesItsFirstSlashUnlessTheSlashLeads)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("In 1/2"), QStringLiteral("In 1")},
        {QStringLiteral(" Main L/R/C "), QStringLiteral("Main L")},
        {QStringLiteral(" /2 "), QStringLiteral("/2")},
        {QStringLiteral("Aux 3 "), QStringLiteral("Aux 3")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cChannelStripAssignWidget::ShortenedTypeText(c.first), c.second) << c.first.toStdString();
}

TEST_F(StripAssignWidgetsTest, TheOverrideColourStaysRedAndTheRememberedColourComesBackWhenItEnds)
{
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 0);
    cChannelStripAssignWidget *tile = Tile(aux);
    const QColor red = cProjectUIUtility::GetQColour(eLCDBacklightColours(1));
    tile->ChannelColourOverrideChanged(true);
    EXPECT_EQ(tile->GetHighlight()->GetBorderHighlightColour(), red);
    const QColor blue(0, 0, 255);
    // The channel turns blue while the override lasts. The tile keeps showing red but remembers
    // the blue, which it shows when the override ends.
    tile->ChannelColourChanged(eLCDBacklightColours(3), blue, aux);
    EXPECT_EQ(tile->GetHighlight()->GetBorderHighlightColour(), red);
    // Another channel's colour is not this tile's.
    tile->ChannelColourChanged(eLCDBacklightColours(4), QColor(1, 2, 3), Channel(MONO_AUX_CHANNEL, 1));
    tile->ChannelColourOverrideChanged(false);
    EXPECT_EQ(tile->GetHighlight()->GetBorderHighlightColour(), blue);
    QColor faded = blue;
    // An alpha of 102 is 40 percent of 255: the plain border is the faded form of the colour the
    // border has when highlighted.
    faded.setAlpha(102);
    EXPECT_EQ(tile->GetHighlight()->GetBorderColour(), faded);
}

// The border is two pixels times the scale, rounded up: 2 x 1.25 = 2.5 becomes 3, and 2 x 1.5 is
// exactly 3. Channel colour or grey concerns the highlight alone; the border is in the channel's
// colour in both cases.
TEST_F(StripAssignWidgetsTest, BothTilesAreGreyOrInTheirChannelsColourWithABorderOfTwoScaledPixelsRoundedUp)
{
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 0);
    QColor faded = aux->GetColour();
    faded.setAlpha(102);
    struct sCase
    {
        const char *mWhat;
        bool mUseChannelColour;
        double mScale;
        int mBorder;
    };
    const sCase cases[] = {
        {"grey at 1", false, 1.0, 2},
        {"channel colour at 1", true, 1.0, 2},
        {"channel colour at 1.25", true, 1.25, 3},
        {"grey at 1.5", false, 1.5, 3},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cScreenScaling::SetScalingFactor(c.mScale);
        std::unique_ptr<QWidget> tiles[] = {
            std::make_unique<cChannelStripAssignWidget>(QSize(80, 60), aux, mControl, mHost.get(),
                                                        c.mUseChannelColour, sFontStyle(), sFontStyle(), false),
            std::make_unique<cChannelStripAssignWidgetStereoPair>(QSize(80, 60), aux, mControl, Qt::Horizontal,
                                                                  mHost.get(), c.mUseChannelColour, false)};
        for (const std::unique_ptr<QWidget> &tile : tiles)
        {
            SCOPED_TRACE(tile->metaObject()->className());
            // The array holds plain widgets, but both kinds of tile derive from the common base,
            // which makes this cast valid.
            const auto *highlight = static_cast<cChannelStripAssignWidgetBase *>(tile.get())->GetHighlight();
            EXPECT_EQ(highlight->GetHighlightColour(), c.mUseChannelColour ? faded : QColor(70, 70, 70));
            EXPECT_EQ(highlight->GetBorderColour(), faded);
            EXPECT_EQ(highlight->GetBorderHighlightColour(), aux->GetColour());
            EXPECT_EQ(highlight->GetBorderLineWidth(), c.mBorder);
        }
    }
    cScreenScaling::SetScalingFactor(1.0);
}

// A mix number gives the parameter to link to, and an input has none. LinkToMixParameter() then
// makes no link, disables the tile and traces it.
TEST_F(StripAssignWidgetsTest, ASingleTileOfAChannelWithoutAMixNumberIsLeftUnlinkedAndDisabled)
{
    using StripAssignWidgetsTestDetail::OFFSET;
    cTraceCollector traces;
    cChannelStripAssignWidget *input = Tile(Channel(INPUT_CHANNEL, 2));
    input->CreateSwitchDriver("Assign Test Input 3");
    input->LinkToMixParameter(StripAssignWidgetsTestDetail::MAPPER, OFFSET,
                              cChannelStripAssignWidget::MixNumberOf(input->GetChannel()));
    EXPECT_FALSE(input->isEnabled());
    EXPECT_EQ(traces.Count("no mix number"), 1);
    SettleLinks();
    // 255 is the number an absent mix would have added to OFFSET. The change is sent before the
    // aux's, so that it had its chance to arrive by the time the aux follows.
    mMapper->ChangeByte(UWORD(OFFSET + 255), 1);
    // A real tile beside it still follows its own parameter.
    cChannelStripAssignWidget *aux = Tile(Channel(MONO_AUX_CHANNEL, 1));
    aux->CreateSwitchDriver("Assign Test Aux 2");
    const UBYTE mix = cChannelStripAssignWidget::MixNumberOf(aux->GetChannel());
    ASSERT_NE(mix, cChannelStripAssignWidget::NO_MIX_NUMBER);
    aux->LinkToMixParameter(StripAssignWidgetsTestDetail::MAPPER, OFFSET, mix);
    EXPECT_TRUE(aux->isEnabled());
    SettleLinks();
    mMapper->ChangeByte(UWORD(OFFSET + mix), 1);
    EXPECT_TRUE(Until([&] { return aux->GetIsOn(); }));
    EXPECT_FALSE(input->GetIsOn());
}

// ------------------------------------------------------------ stereo pair

TEST_F(StripAssignWidgetsTest, ASplitPairIsHighlightedWhileEitherHalfIsOn)
{
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(STEREO_GROUP_CHANNEL, 0));
    ASSERT_TRUE(pair->IsSplit());
    // Each lamp is centred on a quarter line of the 120 pixels: 30 - 10 = 20 for the left, 90 - 10
    // = 80 for the right.
    EXPECT_EQ(pair->GetLeftLED()->geometry(), QRect(120 / 4 - 10, 6, 20, 10));
    EXPECT_EQ(pair->GetRightLED()->geometry(), QRect(3 * 120 / 4 - 10, 6, 20, 10));
    // Each half is 60 wide and has a margin of 30 pixels for taps at its outer edge: 59 + 30 = 89
    // counts on the right, -31 on the left does not.
    pair->RightPressed(QPoint(59 + 30, 0));
    EXPECT_TRUE(pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT));
    pair->LeftPressed(QPoint(-31, 0));
    EXPECT_FALSE(pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT));
    pair->LeftPressed(QPoint(10, 10));
    // The left half is back off after two taps, while the right half alone keeps the tile
    // highlighted.
    pair->LeftPressed(QPoint(10, 10));
    EXPECT_FALSE(pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT));
    EXPECT_TRUE(pair->GetHighlight()->IsHighlighted());
    pair->RightPressed(QPoint(10, 10));
    EXPECT_FALSE(pair->GetHighlight()->IsHighlighted());
}

// Treated as one, a pair works through its left side: the left driver is the only one made, and
// its name ends without the " L" that a split pair's gets.
TEST_F(StripAssignWidgetsTest, APairTreatedAsOneHasOneSwitchWithoutSuffix)
{
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(STEREO_GROUP_CHANNEL, 1), true);
    EXPECT_FALSE(pair->IsSplit());
    EXPECT_FALSE(pair->GetRightLED()->isVisible());
    pair->CreateAndLinkChannelSwitchDrivers("Assign Test Group", StripAssignWidgetsTestDetail::MAPPER,
                                            StripAssignWidgetsTestDetail::OFFSET);
    ASSERT_NE(pair->GetLeftDriverWrapper(), nullptr);
    EXPECT_STREQ(pair->GetLeftDriverWrapper()->GetAudioObject()->GetName(), "Un Assign Test Group");
    EXPECT_EQ(pair->GetRightDriverWrapper(), nullptr);
}

TEST_F(StripAssignWidgetsTest, APairMakesItsDriversOnceAndTracesASecondTry)
{
    cTraceCollector traces;
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(STEREO_GROUP_CHANNEL, 0));
    pair->CreateAndLinkChannelSwitchDrivers("Assign Test Pair", StripAssignWidgetsTestDetail::MAPPER,
                                            StripAssignWidgetsTestDetail::OFFSET);
    cSwitchControlDriverWrapper *left = pair->GetLeftDriverWrapper();
    cSwitchControlDriverWrapper *right = pair->GetRightDriverWrapper();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_STREQ(left->GetAudioObject()->GetName(), "Un Assign Test Pair L");
    // The second call replaces neither driver, and the one trace it leaves names the left. Both
    // keep the name from the first call.
    pair->CreateAndLinkChannelSwitchDrivers("Other", StripAssignWidgetsTestDetail::MAPPER,
                                            StripAssignWidgetsTestDetail::OFFSET);
    EXPECT_EQ(traces.Count("LeftSwitchWidgetDriver already exists!"), 1);
    EXPECT_EQ(pair->GetLeftDriverWrapper(), left);
    EXPECT_EQ(pair->GetRightDriverWrapper(), right);
    EXPECT_STREQ(right->GetAudioObject()->GetName(), "Un Assign Test Pair R");
}

// The left half follows OFFSET plus the channel's mix number and the right half the parameter
// after it. A change of channel moves both links to the new channel's parameters, and the old ones
// must lose their hold.
TEST_F(StripAssignWidgetsTest, APairFollowsItsMixParametersAndMovesThemOnAChannelChange)
{
    using StripAssignWidgetsTestDetail::OFFSET;
    cChannel *first = Channel(STEREO_GROUP_CHANNEL, 0);
    cChannel *second = Channel(STEREO_GROUP_CHANNEL, 1);
    const UBYTE firstMix = mRack.mMixerConfiguration.GetNumberOfMixChannel(first->GetChannelStripKey());
    const UBYTE secondMix = mRack.mMixerConfiguration.GetNumberOfMixChannel(second->GetChannelStripKey());
    cChannelStripAssignWidgetStereoPair *pair = Pair(first);
    pair->CreateAndLinkChannelSwitchDrivers("Assign Test Pair", StripAssignWidgetsTestDetail::MAPPER, OFFSET);
    EXPECT_STREQ(pair->GetRightDriverWrapper()->GetAudioObject()->GetName(), "Un Assign Test Pair R");
    SettleLinks();
    mMapper->ChangeByte(UWORD(OFFSET + firstMix + 1), 1);
    EXPECT_TRUE(Until([&] { return pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT); }));
    // The highlight follows on the GUI thread, after the state.
    EXPECT_TRUE(Until([&] { return pair->GetHighlight()->IsHighlighted(); }));

    pair->ChangeAssignedChannel(second);
    // The move needs ticks too, as new links are made by the builder like the first ones.
    SettleLinks();
    EXPECT_EQ(pair->GetLeftMixNumber(), secondMix);
    mMapper->ChangeByte(UWORD(OFFSET + secondMix), 1);
    EXPECT_TRUE(Until([&] { return pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT); }));
    // The old parameters no longer reach the tile.
    mMapper->ChangeByte(UWORD(OFFSET + firstMix + 1), 0);
    // Had an old link survived, these zeros would turn a half off. The new right parameter is set
    // last, and waiting for it gives the zeros time to arrive before the left half is checked.
    mMapper->ChangeByte(UWORD(OFFSET + firstMix), 0);
    mMapper->ChangeByte(UWORD(OFFSET + secondMix + 1), 1);
    EXPECT_TRUE(Until([&] { return pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT); }));
    EXPECT_TRUE(pair->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT));
}

TEST_F(StripAssignWidgetsTest, AChannelWithoutAMixNumberIsLeftUnlinkedAndDisabled)
{
    using StripAssignWidgetsTestDetail::OFFSET;
    cTraceCollector traces;
    // Inputs have no mix number.
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(INPUT_CHANNEL, 0));
    // The pair form refuses like the single tile: no link, a disabled tile and one trace for both
    // halves.
    pair->CreateAndLinkChannelSwitchDrivers("Assign Test Input", StripAssignWidgetsTestDetail::MAPPER, OFFSET);
    EXPECT_FALSE(pair->isEnabled());
    EXPECT_EQ(traces.Count("no mix number"), 1);
    // A real channel's link still works beside it, and the parameter the
    // input would have hit stays away from it.
    cChannelStripAssignWidgetStereoPair *aux = Pair(Channel(MONO_AUX_CHANNEL, 0));
    // A mono channel in a pair widget has one component, number 0; left and right are 1 and 2.
    aux->CreateAndLinkChannelSwitchDrivers("Assign Test Aux", StripAssignWidgetsTestDetail::MAPPER, OFFSET);
    EXPECT_TRUE(aux->isEnabled());
    SettleLinks();
    const UBYTE auxMix = mRack.mMixerConfiguration.GetNumberOfMixChannel(StripAssignWidgetsTestDetail::Key(MONO_AUX_CHANNEL, 0));
    mMapper->ChangeByte(UWORD(OFFSET + 255), 1);
    mMapper->ChangeByte(UWORD(OFFSET + auxMix), 1);
    EXPECT_TRUE(Until([&] { return aux->GetIsOn(0); }));
    EXPECT_FALSE(pair->GetIsOn(0));
}

TEST_F(StripAssignWidgetsTest, AnUnknownComponentIsTracedAndOff)
{
    cTraceCollector traces;
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(STEREO_GROUP_CHANNEL, 0));
    pair->LeftPressed();
    // Component 3 does not exist. The answer is off even though the left half has just been tapped
    // on.
    EXPECT_FALSE(pair->GetIsOn(3));
    EXPECT_EQ(traces.Count("Invalid Channel Type"), 1);
}

// The pair remembers which half was tapped: the answer itself carries no side, yet it switches the
// tapped half. As with the single tile, a no ends the question and a later yes does nothing.
TEST_F(StripAssignWidgetsTest, APairMainMixAsksFirstPerHalf)
{
    struct sCase
    {
        const char *mWhat;
        bool mRight;
        std::vector<UBYTE> mAnswers;
        bool mOn;
        // Cases that give four values ask first; the last two turn the warning off.
        bool mWarn = true;
    };
    const sCase cases[] = {
        {"left yes", false, {1}, true},
        {"left no", false, {0}, false},
        {"right yes", true, {1}, true},
        {"right no then yes", true, {0, 1}, false},
        {"left without warning", false, {}, true, false},
        {"right without warning ignores a no", true, {0}, true, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(MAIN_CHANNEL, 0));
        ASSERT_TRUE(pair->IsSplit());
        pair->SetWarningForMains(c.mWarn);
        QSignalSpy asked(pair, &cChannelStripAssignWidgetStereoPair::MainsChannelSelectedSignal);
        c.mRight ? pair->RightPressed() : pair->LeftPressed();
        for (UBYTE answer : c.mAnswers)
            pair->MainsChannelSelectedConfirmSlot(answer);
        EXPECT_EQ(asked.count(), c.mWarn ? 1 : 0);
        EXPECT_EQ(pair->GetIsOn(c.mRight ? 2 : 1), c.mOn);
        EXPECT_EQ(pair->GetHighlight()->IsHighlighted(), c.mOn);
        delete pair;
    }
}

// ------------------------------------------------------------ indicator

TEST_F(StripAssignWidgetsTest, TheIndicatorTellsOnlyChangesOfItsState)
{
    cStripWidgetIndicator indicator(mHost.get());
    QSignalSpy changed(&indicator, &cStripWidgetIndicator::StateChanged);
    // 1 and 2 both mean lit, so going from one to the other is no change; three calls give two
    // signals.
    indicator.SetLED(1);
    indicator.SetLED(2);
    indicator.SetLED(0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    EXPECT_FALSE(indicator.isVisible());
}


// ------------------------------------------------------------ containers

TEST_F(StripAssignWidgetsTest, AContainerWithDCAsAmongItsTypesShowsOnlyTheDCAs)
{
    // One DCA type in the list is enough to replace the other types, so the aux tiles are missing
    // here.
    cChannelStripAssignContainerWidget *container = Container({MONO_AUX_CHANNEL, DCA_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_EQ(ChannelsOf(tiles), mChannels->GetDCAChannels());
    // A DCA lights orange.
    tiles.front()->Pressed();
    EXPECT_EQ(tiles.front()->GetLED()->GetColour(), QColor(251, 176, 64));
    EXPECT_EQ(container->GetPanel()->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

TEST_F(StripAssignWidgetsTest, AContainerShowsItsTypesInTheirOrderAndWrapsItsRows)
{
    struct sCase
    {
        const char *mWhat;
        QList<eChannelStripType> mTypes;
        int mPerRow;
    };
    const sCase cases[] = {
        {"auxes then matrices, three a row", {MONO_AUX_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL}, 3},
        {"matrices then groups, three a row",
         {STEREO_MATRIX_CHANNEL, MONO_MATRIX_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL},
         3},
        {"DCAs, eight a row", {DCA_CHANNEL}, 8},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The expected order is the order of types as given and, within a type, that of the
        // visible mix outputs. DCAs are taken from a list of their own.
        QList<cChannel *> expected;
        if (c.mTypes.contains(DCA_CHANNEL))
            expected = mChannels->GetDCAChannels();
        else
            for (eChannelStripType type : c.mTypes)
                for (cChannel *channel : mChannels->GetVisibleMixOutputChannels())
                    if (channel->GetStripType() == type)
                        expected << channel;
        // With no more tiles than fit one row, the wrapping would not be tested.
        ASSERT_GT(expected.size(), c.mPerRow);
        cChannelStripAssignContainerWidget *container = Container(c.mTypes, c.mPerRow);
        QGridLayout *grid = container->GetGrid();
        EXPECT_EQ(ChannelsOf(Tiles<cChannelStripAssignWidget>(grid)), expected);
        // The division rounds up: 10 tiles at 8 a row, for example, give (10 + 7) / 8 = 2 rows,
        // and the last row holds 10 - 8 = 2.
        EXPECT_EQ(grid->rowCount(), (expected.size() + c.mPerRow - 1) / c.mPerRow);
        // The last row holds the rest.
        int last = 0;
        for (int column = 0; column < grid->columnCount(); ++column)
            last += grid->itemAtPosition(grid->rowCount() - 1, column) != nullptr ? 1 : 0;
        EXPECT_EQ(last, expected.size() - (grid->rowCount() - 1) * c.mPerRow);
        delete container;
    }
}

TEST_F(StripAssignWidgetsTest, AContainersTilesAreNamedAfterThePrefixAndFollowTheirMixParameter)
{
    using StripAssignWidgetsTestDetail::OFFSET;
    cChannelStripAssignContainerWidget *container = Container({MONO_AUX_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    ASSERT_EQ(tiles.size(), 2);
    // The name is made of "Un ", the container's prefix, the short type name and the channel's
    // number counted from 0, so the second aux ends in 1.
    const QString expected = QStringLiteral("Un Assign Test %1 1")
                                 .arg(cProjectUIUtility::GetChannelTypeShortName(MONO_AUX_CHANNEL, true));
    EXPECT_EQ(QString::fromLatin1(tiles[1]->mDriverWrapper->GetAudioObject()->GetName()), expected);
    SettleLinks();
    const UBYTE mix = mRack.mMixerConfiguration.GetNumberOfMixChannel(StripAssignWidgetsTestDetail::Key(MONO_AUX_CHANNEL, 1));
    mMapper->ChangeByte(UWORD(OFFSET + mix), 1);
    EXPECT_TRUE(Until([&] { return tiles[1]->GetIsOn(); }));
    EXPECT_FALSE(tiles[0]->GetIsOn());
}

TEST_F(StripAssignWidgetsTest, AContainersTileTapSetsItsMixParameterOfTheLinkedObject)
{
    using StripAssignWidgetsTestDetail::OFFSET;
    cChannelStripAssignContainerWidget *container = Container({MONO_AUX_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    ASSERT_EQ(tiles.size(), 2);
    SettleLinks();
    const UBYTE mix = mRack.mMixerConfiguration.GetNumberOfMixChannel(StripAssignWidgetsTestDetail::Key(MONO_AUX_CHANNEL, 0));
    tiles[0]->Pressed();
    EXPECT_TRUE(Until([&] {
        // The tap sends its change through the link, and the core is ticked on each try so that it
        // gets out to the linked object.
        cCoreRunner::Tick();
        return mMapper->Got(UWORD(OFFSET + mix), 1);
    }));
    tiles[0]->Pressed();
    EXPECT_TRUE(Until([&] {
        cCoreRunner::Tick();
        return mMapper->Got(UWORD(OFFSET + mix), 0);
    }));
    EXPECT_TRUE(mMapper->ReceivedWithMethod(UWORD(OFFSET + mix + 1)).empty()) << "the other tile's parameter";
}

TEST_F(StripAssignWidgetsTest, AGridSitsInItsMarginWithTilesFiveScaledPixelsApart)
{
    struct sCase
    {
        const char *mWhat;
        double mScale;
        int mSpacing;
    };
    // Five pixels times 1.5 is 7.5 and is rounded up to 8; the margin of six gives 9.
    const sCase cases[] = {{"at 1", 1.0, 5}, {"at 1.5", 1.5, 8}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cScreenScaling::SetScalingFactor(c.mScale);
        std::unique_ptr<cChannelStripAssignContainerWidget> grid(Container({MONO_AUX_CHANNEL}));
        EXPECT_EQ(grid->GetGrid()->horizontalSpacing(), c.mSpacing);
        EXPECT_EQ(grid->GetGrid()->verticalSpacing(), c.mSpacing);
        const int margin = int(6 * c.mScale);
        EXPECT_EQ(grid->GetGrid()->parentWidget()->contentsMargins(), QMargins(margin, margin, margin, margin));
        // Its tiles' driver names go with it.
        grid.reset();
        std::unique_ptr<cChannelStripAssignContainerWidget> scrolled(
            new cChannelStripAssignContainerWidgetStereoPairScrollable(
                QRect(0, 0, 400, 300), "Assign Test", StripAssignWidgetsTestDetail::MAPPER,
                StripAssignWidgetsTestDetail::OFFSET, mControl, nullptr, {MONO_AUX_CHANNEL}, 3, 60, 50));
        // In the scroll form the scroll area itself keeps the margin, so the grid inside it has
        // none.
        EXPECT_EQ(scrolled->GetGrid()->parentWidget()->contentsMargins(), QMargins());
        EXPECT_EQ(scrolled->GetGrid()->horizontalSpacing(), c.mSpacing);
    }
    cScreenScaling::SetScalingFactor(1.0);
}

// Driver names come from the prefix, type and number, so the second grid asks for names already in
// use. Its drivers get none and cannot be linked, which is traced once per tile and disables the
// tile; the first grid is untouched.
TEST_F(StripAssignWidgetsTest, ASecondGridOnTheSameSwitchNamesIsTracedAndLeftUnlinked)
{
    cTraceCollector traces;
    cChannelStripAssignContainerWidget *first = Container({MONO_AUX_CHANNEL});
    cChannelStripAssignContainerWidget *second = Container({MONO_AUX_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(second->GetGrid());
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(traces.Count("switch driver has no name"), 2);
    for (cChannelStripAssignWidget *tile : tiles)
        EXPECT_FALSE(tile->isEnabled());
    for (cChannelStripAssignWidget *tile : Tiles<cChannelStripAssignWidget>(first->GetGrid()))
        EXPECT_TRUE(tile->isEnabled());
}

TEST_F(StripAssignWidgetsTest, AContainerRelaysTheMainMixQuestionAndAnswer)
{
    cChannelStripAssignContainerWidget *container = Container({MAIN_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    ASSERT_EQ(tiles.size(), 1);
    QSignalSpy asked(container, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
    tiles.front()->Pressed();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(tiles.front()->GetIsOn());
    // The container's signal is the way in for the answer: a screen emits it and the container
    // passes it on to its tiles.
    emit container->MainsChannelSelectConfirmSignal(1);
    EXPECT_TRUE(tiles.front()->GetIsOn());
}

TEST_F(StripAssignWidgetsTest, AMixerChangeThatRemovesAMixRemovesItsTile)
{
    cChannelStripAssignContainerWidget *container = Container({MONO_AUX_CHANNEL});
    ASSERT_EQ(Tiles<cChannelStripAssignWidget>(container->GetGrid()).size(), 2);
    // One mono aux fewer.
    mRack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 1, 0, MAIN_MIX_MODE_LR, true, 1, 1, 2);
    // The channels are brought up to date before the holder announces the change, so a grid
    // rebuilt on that notice finds the new ones.
    mChannels->NewMixerConfiguration(mRack.mMixerConfiguration, mChannels->GetInputConfiguration(), false);
    cUIManagerHolder::Instance()->NewMixerConfiguration(false);
    // The tiles are read from the grid again, since pointers from before the change may be gone.
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles.front()->GetChannel()->GetChannelStripKey(), StripAssignWidgetsTestDetail::Key(MONO_AUX_CHANNEL, 0));
}

TEST_F(StripAssignWidgetsTest, TheScrollFormSplitsPairsAndFlicksBothWaysInsideItsMargin)
{
    auto *container = new cChannelStripAssignContainerWidgetStereoPairScrollable(
        QRect(0, 0, 400, 300), "Assign Test", StripAssignWidgetsTestDetail::MAPPER, StripAssignWidgetsTestDetail::OFFSET,
        mControl, nullptr, {MONO_AUX_CHANNEL, STEREO_GROUP_CHANNEL}, 3, 60, 50);
    // setParent() hides a widget, so show() has to come after it.
    container->setParent(mHost.get());
    container->show();
    cFlickableScrollAreaPermissionBlocking *area = container->GetScrollArea();
    ASSERT_NE(area, nullptr);
    // The margin of 6 is taken off on both sides, which leaves 388 by 288.
    EXPECT_EQ(area->geometry(), QRect(6, 6, 400 - 12, 300 - 12));
    EXPECT_TRUE(area->mVerticalFlickEnabled);
    EXPECT_TRUE(area->mHorizontalFlickEnabled);
    EXPECT_EQ(area->mVerticalThreshold, 0);
    EXPECT_EQ(area->mHorizontalThreshold, 0);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QGridLayout *grid = container->GetGrid();
    // Auxes here are mono and get single tiles, the stereo groups get pairs, both in the same
    // grid.
    EXPECT_EQ(Tiles<cChannelStripAssignWidget>(grid).size(), 2);
    const QList<cChannelStripAssignWidgetStereoPair *> pairs = Tiles<cChannelStripAssignWidgetStereoPair>(grid);
    ASSERT_EQ(pairs.size(), 2);
    for (cChannelStripAssignWidgetStereoPair *pair : pairs)
        EXPECT_TRUE(pair->IsSplit());
    EXPECT_STREQ(pairs.front()->GetRightDriverWrapper()->GetAudioObject()->GetName(),
                 QStringLiteral("Un Assign Test %1 0 R")
                     .arg(cProjectUIUtility::GetChannelTypeShortName(STEREO_GROUP_CHANNEL, true))
                     .toLatin1()
                     .constData());
}

// ------------------------------------------------------------ fonts

TEST_F(StripAssignWidgetsTest, PairsAndGridTilesTakeTheStripFontsTheScreenInstalls)
{
    using namespace StripAssignWidgetsTestDetail;
    // The screen installs functions, and the tiles ask them for the fonts while they are being
    // built.
    cStripTileFonts::Install(&TypeFont, &NameFont);
    cChannelStripAssignWidgetStereoPair *pair = Pair(Channel(STEREO_GROUP_CHANNEL, 0));
    cChannelStripAssignContainerWidget *container = Container({MONO_AUX_CHANNEL});
    const QList<cChannelStripAssignWidget *> tiles = Tiles<cChannelStripAssignWidget>(container->GetGrid());
    // Taken away right after the tiles are built: they keep the fonts they got, later tests see no
    // leftover, and an assertion below can end the test early without skipping this.
    cStripTileFonts::Install(nullptr, nullptr);
    ASSERT_FALSE(tiles.isEmpty());
    for (const QWidget *tile : {static_cast<QWidget *>(pair), static_cast<QWidget *>(tiles.front())})
    {
        SCOPED_TRACE(tile->metaObject()->className());
        const std::pair<sFontStyle, sFontStyle> fonts = TextFonts(*tile);
        // Pointers are compared, so a tile with an equal-looking font of its own would fail.
        EXPECT_EQ(fonts.first.mFont, &TYPE_FONT);
        EXPECT_EQ(fonts.first.mColour, &TYPE_COLOUR);
        EXPECT_EQ(fonts.second.mFont, &NAME_FONT);
        EXPECT_EQ(fonts.second.mColour, &NAME_COLOUR);
    }
}

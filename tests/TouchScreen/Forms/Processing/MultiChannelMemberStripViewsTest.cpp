// What the overview's DCA, monitor and FX strips show in their slots, in
// the real form offscreen: the DCA's members in the holder's order with
// the MCA box that follows the surface's MCA settings and the fader box
// whose press asks to force the fader; a monitor's rows shown only for the
// channels the rack reports assigned; an FX return's logo, pan and label.
#include "MultiChannelOverviewFixture.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"
#include "QVTQtGUIComponents/TargetHighlightBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"

#include <QSignalSpy>

#include <cstdio>

namespace MultiChannelOverviewTest
{
namespace MultiChannelMemberStripViewsTest
{
using H = cUIManagerHolder;

// Strip 1 of the middle bank DCA 2, strip 2 a wedge, strip 3 an FX return,
// the others DCAs.
class MultiChannelMemberStripViewsTest : public MultiChannelOverviewTest
{
protected:
    std::vector<cTouchScreenModel::tExtra> MoreHeld() const override
    {
        return {{H::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER,
                 [](const H::sHeldObjectContext &) -> QObject * { return new cMultiChannelDCADriverHolder; }},
                {H::HELD_FX_RACK, {}}};
    }
    // The rack's objects that hold the sends of every channel a wedge 1
    // strip lists, so that each row's link finds its far end.
    void MakeStandIns() override
    {
        // The rack's FX units and the banks' switchers the FX strip links to.
        for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
        {
            char name[32];
            std::snprintf(name, sizeof(name), FXManagerProtocol::UNIT_NAME, unit);
            mRack[name] = std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS);
        }
        for (const char *name : BankSwitcherProtocol::BANK_SWITCHERS)
            if (gRegistryRouter->FindObjectByName(name) == nullptr)
                mRack[name] = std::make_unique<cProbe>(name, 0x600);
        cChannel *wedge = Channel(MONO_WEDGE_CHANNEL, 0);
        if (wedge == nullptr)
            return;
        cMultiChannelMonitorStripBackEnd candidates;
        cRoutingManager *routing = Holder()->GetRoutingManager();
        for (cChannel *channel : candidates.GetRelevantChannels())
        {
            std::string object;
            routing->GetRoutingInfo(channel, wedge).GetParamOffset(channel, wedge, &object);
            if (!object.empty() && mRack.count(object) == 0)
                mRack[object] = std::make_unique<cProbe>(object.c_str(), 0xE000);
        }
    }
    void TearDown() override
    {
        MultiChannelOverviewTest::TearDown();
        cSyscallPollLocker lock;
        mRack.clear();
    }
    void ShowKinds()
    {
        ShowTable(BANK_MIDDLE, [](int, int strip) {
            switch (strip)
            {
            case 0:
                return sChannelStripKey{DCA_CHANNEL, 1};
            case 1:
                return sChannelStripKey{MONO_WEDGE_CHANNEL, 0};
            case 2:
                return sChannelStripKey{FX_RETURN_CHANNEL, 0};
            default:
                // More DCAs: their links all find the objects of this
                // fixture, so none waits for ever ahead of the ones tested.
                return sChannelStripKey{DCA_CHANNEL, UBYTE(strip)};
            }
        });
        NextTick();
        Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
        NextTick();
    }
    // The strip a slot's loader holds.
    QQuickItem *Strip(const QString &loader) const
    {
        QQuickItem *holder = Item(loader);
        return holder != nullptr ? QQmlProperty::read(holder, "item").value<QQuickItem *>() : nullptr;
    }
    static QString Text(QQuickItem *item) { return QQmlProperty::read(item, "text").toString(); }
    static QColor Border(QQuickItem *box) { return QQmlProperty::read(box, "border.color").value<QColor>(); }
    void Click(QQuickItem *item)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
        QCoreApplication::processEvents();
    }
    void PublishByte(cProbe &from, UWORD parameter, UBYTE value)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(1);
            change.SetLength(1);
            change.SetDataBufferUBYTE(value, 0);
            from.Publish(parameter, change);
        }
        Settle();
    }

    std::map<std::string, std::unique_ptr<cProbe>> mRack;
};

TEST_F(MultiChannelMemberStripViewsTest, ADCAStripListsItsMembersInOrderAndItsBoxesFollowTheMCASettings)
{
    ASSERT_NE(Channel(DCA_CHANNEL, 1), nullptr);
    ShowKinds();
    QQuickItem *strip = Strip("DCAStripLoader 1");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Item("DCAStripLoader 1")->isVisible());
    EXPECT_EQ(Text(Find(strip, "MembersTitle")), "Members");
    EXPECT_EQ(Find(strip, "Member 0"), nullptr) << "no members offline";

    // Inputs 3 and 1 join DCA 2, in that order: input 1 is listed first.
    auto *drivers = Holder()->GetHeld<cMultiChannelDCADriverHolder>(H::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER);
    ASSERT_NE(drivers, nullptr);
    emit drivers->DriverValueChanged(1, Channel(INPUT_CHANNEL, 2), 2, true);
    emit drivers->DriverValueChanged(1, Channel(INPUT_CHANNEL, 0), 0, true);
    QCoreApplication::processEvents();
    QQuickItem *first = Find(strip, "Member 0");
    QQuickItem *second = Find(strip, "Member 1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Text(Find(first, "MemberText")).endsWith(Channel(INPUT_CHANNEL, 0)->GetName()))
        << Text(Find(first, "MemberText")).toStdString();
    EXPECT_TRUE(Text(Find(second, "MemberText")).endsWith(Channel(INPUT_CHANNEL, 2)->GetName()));
    EXPECT_TRUE(Until([&] { return first->mapToScene(QPointF()).y() < second->mapToScene(QPointF()).y(); }));

    // Neither allowed nor forced: no MCA box.
    QQuickItem *mca = Find(strip, "MCABox");
    ASSERT_NE(mca, nullptr);
    EXPECT_FALSE(mca->isVisible());
    // Forced on the mixes by the surface, not allowed: the box shows in
    // blue and a press asks nothing.
    PublishByte(*mModel->mMCAActivation, MCAActivationProtocol::P_FORCE_ON_MIX, 1);
    ASSERT_TRUE(Until([&] { return mca->isVisible(); }));
    EXPECT_EQ(Border(mca), QColor(64, 176, 251));
    Click(mca);
    EXPECT_EQ(mForm->GetForcePopup(), nullptr);
    EXPECT_EQ(mForm->GetAllowPopup(), nullptr);

    // The fader box, faint until the fader is forced, asks for this DCA.
    QQuickItem *fader = Find(strip, "FaderBox");
    ASSERT_NE(fader, nullptr);
    EXPECT_LT(Border(fader).alphaF(), 0.5);
    Click(fader);
    cPopupMessage *ask = mForm->GetForcePopup();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->findChild<cTextDisplay *>("Message Label Line 1")->GetText(), "Set DCA 2 Fader to Zero dB.");
    QTest::mouseClick(ask->findChild<cSwitchWidget *>("Yes Button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Channel(DCA_CHANNEL, 1)->isDCAFaderForcedToZero());
    ASSERT_TRUE(Until([&] { return Border(fader).alphaF() > 0.99; }));
    EXPECT_EQ(Border(fader).rgb(), QColor(251, 176, 64).rgb());
    // Forced: the next press asks to allow it again.
    Click(fader);
    cPopupMessage *allow = mForm->GetAllowPopup();
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(allow->findChild<cTextDisplay *>("Message Label Line 1")->GetText(), "Allow DCA 2 Fader.");
}

TEST_F(MultiChannelMemberStripViewsTest, AMonitorStripShowsOnlyTheRowsOfTheChannelsTheRackReportsAssigned)
{
    cChannel *wedge = Channel(MONO_WEDGE_CHANNEL, 0);
    ASSERT_NE(wedge, nullptr);
    ShowKinds();
    QQuickItem *strip = Strip("MonitorStripLoader 2");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Item("MonitorStripLoader 2")->isVisible());
    auto *backEnd = strip->findChild<cMultiChannelMonitorStripBackEnd *>("MonitorStripBackEnd");
    ASSERT_NE(backEnd, nullptr);
    const QList<cChannel *> candidates = backEnd->GetRelevantChannels();
    const int input = int(candidates.indexOf(Channel(INPUT_CHANNEL, 0)));
    ASSERT_GE(input, 0);
    ASSERT_TRUE(Until([&] { return backEnd->AreLinksMade(); }));

    // A row for every candidate, none shown.
    for (int row = 0; row < candidates.size(); ++row)
    {
        QQuickItem *item = Find(strip, QStringLiteral("Member %1").arg(row));
        ASSERT_NE(item, nullptr) << row;
        EXPECT_FALSE(QQmlProperty::read(item, "visible").toBool()) << row;
    }

    // The rack assigns input 1 to the wedge: its row shows, with its name.
    cChannel *channel = Channel(INPUT_CHANNEL, 0);
    const sRoutingParams routes = Holder()->GetRoutingManager()->GetRoutingInfo(channel, wedge);
    std::string object;
    const int offset = routes.GetParamOffset(channel, wedge, &object);
    ASSERT_EQ(mRack.count(object), 1u) << object;
    PublishByte(*mRack.at(object), UWORD(routes.mSendSwitchBlock + offset), 1);
    QQuickItem *row = Find(strip, QStringLiteral("Member %1").arg(input));
    ASSERT_TRUE(Until([&] { return QQmlProperty::read(row, "visible").toBool(); }));
    EXPECT_GT(row->height(), 0);
    for (int other = 0; other < candidates.size(); ++other)
        if (other != input)
            EXPECT_FALSE(QQmlProperty::read(Find(strip, QStringLiteral("Member %1").arg(other)), "visible").toBool())
                << other;
    // Taken off again: hidden.
    PublishByte(*mRack.at(object), UWORD(routes.mSendSwitchBlock + offset), 0);
    EXPECT_TRUE(Until([&] { return !QQmlProperty::read(row, "visible").toBool(); }));
}

TEST_F(MultiChannelMemberStripViewsTest, AnFXReturnOnAnEmptyRackShowsNoEffectInsteadOfALogo)
{
    ConfigureRackMixer(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1));
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(fxReturn, nullptr);
    cFXUnit *unit = Holder()->GetFXRack()->GetFXUnit(fxReturn->GetFXUnitNumber());
    ASSERT_NE(unit, nullptr);
    unit->SetFXUnitType(3);
    ShowKinds();
    QQuickItem *strip = Strip("FXStripLoader 3");
    ASSERT_NE(strip, nullptr);
    QQuickItem *logo = Find(strip, "FXLogo");
    QQuickItem *none = Find(strip, "NoFXText");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(none, nullptr);
    const auto visible = [](QQuickItem *item) { return QQmlProperty::read(item, "visible").toBool(); };
    ASSERT_TRUE(Until([&] { return visible(logo) && !visible(none); }));
    // The effect taken out: the empty rack holds no effect to show a logo of.
    unit->SetFXUnitType(FX_UNIT_TYPE_EMPTY_RACK);
    EXPECT_TRUE(Until([&] { return !visible(logo) && visible(none); }))
        << QQmlProperty::read(logo, "source").toUrl().toString().toStdString();
    EXPECT_EQ(QQmlProperty::read(none, "text").toString(), QStringLiteral("No FX\nAssigned"));
}

TEST_F(MultiChannelMemberStripViewsTest, AnFXReturnStripShowsItsEffectsLogoAndFollowsTheUnitsType)
{
    // Two of every mix kind, stereo matrices among them.
    ConfigureRackMixer(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1));
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(fxReturn, nullptr);
    cFXUnit *unit = Holder()->GetFXRack()->GetFXUnit(fxReturn->GetFXUnitNumber());
    ASSERT_NE(unit, nullptr);
    // An effect to show: a new unit holds the empty rack, shown as no effect.
    unit->SetFXUnitType(5);
    ShowKinds();
    QQuickItem *strip = Strip("FXStripLoader 3");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Item("FXStripLoader 3")->isVisible());
    QQuickItem *logo = Find(strip, "FXLogo");
    QQuickItem *none = Find(strip, "NoFXText");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(none, nullptr);
    const auto source = [&] { return QQmlProperty::read(logo, "source").toUrl().toString(); };
    EXPECT_EQ(source(), QStringLiteral("image://fximages/FX_BUTTON_LOGO_OFF UnitType: **%1**").arg(unit->GetFXUnitType()));
    EXPECT_TRUE(QQmlProperty::read(logo, "visible").toBool());
    EXPECT_FALSE(QQmlProperty::read(none, "visible").toBool());
    // A return has its EQ block; its unit's new effect changes the logo.
    EXPECT_TRUE(QQmlProperty::read(Find(strip, "EQBlock"), "visible").toBool());
    const int type = unit->GetFXUnitType() == 3 ? 4 : 3;
    unit->SetFXUnitType(type);
    EXPECT_TRUE(Until([&] { return source().contains(QStringLiteral("**%1**").arg(type)); })) << source().toStdString();

    // Under a stereo matrix selected in the user interface the pan is the
    // matrix's: its image and its label.
    cChannel *matrix = nullptr;
    for (int number = 0; number < 128 && matrix == nullptr; ++number)
        matrix = Channel(STEREO_MATRIX_CHANNEL, number);
    ASSERT_NE(matrix, nullptr);
    Holder()->SetCurrentMixChannel(matrix);
    QQuickItem *pan = Find(strip, "PanArea");
    ASSERT_NE(pan, nullptr);
    ASSERT_TRUE(Until([&] { return QQmlProperty::read(pan, "label").toString() == "Mtx"; }))
        << QQmlProperty::read(pan, "label").toString().toStdString();
    EXPECT_TRUE(QQmlProperty::read(pan, "panImage").toString().endsWith("_MTX"))
        << QQmlProperty::read(pan, "panImage").toString().toStdString();
    EXPECT_TRUE(QQmlProperty::read(Find(strip, "PanBlock"), "visible").toBool());
}
TEST_F(MultiChannelMemberStripViewsTest, AnFXReturnStripsLogoAndEQTakePressesAndItsMetersAreTinyLevelMeters)
{
    ConfigureRackMixer(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1));
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(fxReturn, nullptr);
    ShowKinds();
    Holder()->SetSelectedChannel(fxReturn);
    QCoreApplication::processEvents();
    QQuickItem *strip = Strip("FXStripLoader 3");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Until([&] { return QQmlProperty::read(strip, "selected").toBool(); }));

    // A press on the logo and on the EQ graph of the selected strip glows
    // and, released inside, is the widget's press of that block.
    for (const char *block : {"LogoBlock", "EQBlock"})
    {
        SCOPED_TRACE(block);
        QQuickItem *area = Find(strip, QString::fromLatin1(block));
        ASSERT_NE(area, nullptr);
        QQuickItem *glow = nullptr;
        for (QQuickItem *child : area->childItems())
            if (child->objectName().endsWith(QLatin1String("GlowSelect")))
                glow = child;
        ASSERT_NE(glow, nullptr) << "no touch target";
        QSignalSpy clicked(glow, SIGNAL(clicked()));
        const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_TRUE(Find(glow, "GlowOverlay")->isVisible());
        QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_EQ(clicked.count(), 1);
    }
    // The EQ's copy, paste and reset highlight is the FX unit PEQ's.
    QQuickItem *highlight = Find(strip, "PeqHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(QQmlProperty::read(highlight, "target").toInt(), int(cTargetHighlightBackEnd::FX_UNIT_PEQ_TARGET));
    // The output meters: tiny level meters over -30 to +18 dB of the analogue range.
    for (const char *name : {"ChannelMeterLeft", "ChannelMeterRight"})
    {
        QQuickItem *meter = Find(strip, QString::fromLatin1(name));
        ASSERT_NE(meter, nullptr) << name;
        EXPECT_EQ(QQmlProperty::read(meter, "style").toString(), "DEFAULT_TINY_METER") << name;
        EXPECT_EQ(QQmlProperty::read(meter, "peakThickness").toInt(), 2) << name;
    }
}

// The FX strip at a scaling of its own.
class MultiChannelFXStripPlacesTest : public MultiChannelMemberStripViewsTest,
                                      public testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
};

// The effect, the return's EQ and the meters stand at their own heights
// times the scaling, whether the pan above the meters shows or not.
TEST_P(MultiChannelFXStripPlacesTest, TheLogoEQAndMetersStandAtTheirHeightsWithThePanShownOrHidden)
{
    ConfigureRackMixer(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1));
    ShowKinds();
    QQuickItem *strip = Strip("FXStripLoader 3");
    ASSERT_NE(strip, nullptr);
    QQuickItem *pan = Find(strip, "PanBlock");
    ASSERT_NE(pan, nullptr);
    const double s = GetParam();
    const struct
    {
        eChannelStripType mMix;
        bool mPan;
    } cases[] = {{MAIN_CHANNEL, true}, {MONO_GROUP_CHANNEL, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mPan ? "pan shown" : "pan hidden");
        cChannel *mix = Channel(c.mMix, 0);
        ASSERT_NE(mix, nullptr);
        Holder()->SetCurrentMixChannel(mix);
        ASSERT_TRUE(Until([&] { return QQmlProperty::read(pan, "visible").toBool() == c.mPan; }));
        for (const auto &[name, y] : {std::pair<const char *, double>{"LogoBlock", 37}, {"EQBlock", 289},
                                      {"ChannelMeters", 466}})
        {
            QQuickItem *block = Find(strip, QString::fromLatin1(name));
            ASSERT_NE(block, nullptr) << name;
            EXPECT_DOUBLE_EQ(block->y(), y * s) << name;
        }
        // The pan stands just above the meters.
        EXPECT_DOUBLE_EQ(pan->y() + pan->height() + 2 * s, 466 * s);
    }
}

INSTANTIATE_TEST_SUITE_P(Scalings, MultiChannelFXStripPlacesTest, testing::Values(1.0, 1.5));
} // namespace MultiChannelMemberStripViewsTest
} // namespace MultiChannelOverviewTest

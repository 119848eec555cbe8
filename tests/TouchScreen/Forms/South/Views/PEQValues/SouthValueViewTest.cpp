// The south area's PEQ values view offscreen at two screen scalings, on the
// real channel model, with a probe standing in for the surface's "Control
// Surface Channel Selector Lite": the panels and read-outs it builds, the
// links it makes to the selector, the values that reach its read-outs (and
// that nothing goes back), the read-outs an outer band shows by its type,
// the panels following the selected channel, and its settings page.
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/CustomValueWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueDisplay.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValuePanel.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtMath>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SouthValueViewTestDetail
{
namespace C = ChannelSelectorProtocol;
namespace P = SouthGraphViewsProtocol;
// Part of every panel and driver name. Names are how the tests find drivers in the registry, so a
// second view alive at the same time needs another index.
constexpr int VIEW_INDEX = 9;
constexpr UWORD VALUE = 0x1000; // a driver's value parameter
constexpr UWORD RANGE = 0x1002; // a continuous driver's range parameter
// In band order, so the index is the band number used everywhere below. The titles are also part
// of the drivers' names.
const char *const TITLES[] = {"LF", "LM", "HM", "HF"};

// Band 0 gives "South View 9 LF".
std::string PanelName(int band)
{
    return "South View " + std::to_string(VIEW_INDEX) + " " + TITLES[band];
}
// The stem of the read-outs' driver names. With "_Value_Display_Gain" added, band 0's gain driver
// is "South View 9 LF PEQ Graph Widget_Value_Display_Gain".
std::string DisplayName(int band)
{
    return PanelName(band) + " PEQ Graph Widget";
}

// Looks the object up and reads its handle under one lock, and returns the number, not the
// pointer, so no caller touches the object after the lock is gone. 0 means that no object has the
// name.
UWORD HandleOf(const std::string &name)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr ? object->GetHandle() : UWORD(0);
}

// Gives -1 for a missing object, so that it cannot be taken for a driver with no listeners, which
// gives 0.
int ListenersOf(const std::string &name, UWORD parameter)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr ? object->GetNumberOfInformListItems(parameter) : -1;
}

// The parameter is the screen scaling factor. Each test gets a fresh model, probe and view.
class SouthValueViewTest : public testing::TestWithParam<double>
{
protected:
    // The comma expression sets the switch factory first and then passes the factor on. The model
    // is the first member to be built, so this is the last point at which the factory can be set
    // before it.
    SouthValueViewTest() : mModel((SetSocketSwitchFactory(), GetParam()))
    {
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            // The probe takes the selector's name before the view is built, so the view's links
            // find it from the start.
            mSelector = std::make_unique<cProbe>(SelectorName().c_str(), C::NUMBER_OF_SURFACE_PARAMETERS);
        }
        mView = std::make_unique<cSouthValueView>(VIEW_INDEX, &mRecord, FormTestControlData());
    }
    ~SouthValueViewTest() override
    {
        // The view goes while the probe it is linked to still exists, and before the lock is
        // taken. The probe is then removed under the lock. The model goes last, as the first
        // member declared.
        mView.reset();
        cSyscallPollLocker lock;
        mSelector.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    static void SetSocketSwitchFactory()
    {
        // Gives a null driver for every name, so no socket switch driver is made in these tests.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    static std::string SelectorName() { return cSurfaceDiscovery::NamePrefix() + C::LITE_OBJECT_NAME; }
    static double Factor() { return GetParam(); }
    // Cuts the fraction off where Rounded below rounds it: at 1.25 a design size of 10 gives 12
    // here and 13 there. The two are not interchangeable, so each expectation has to use the one
    // that matches the view.
    static int Scaled(int design) { return int(design * Factor()); }
    static int Rounded(int design) { return qRound(design * Factor()); }

    cSouthValuePanel *Panel(int band) const { return mView->GetPanels()[size_t(band)]; }
    cSouthValueDisplay *Display(int band) const { return Panel(band)->GetValueDisplay(); }

    // The selector changes a parameter as the surface would.
    void Send(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        // Sized to the payload, then filled byte by byte in the given order. Only the sending
        // itself needs the lock.
        cJTNetMessage change(UWORD(payload.size()));
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = parameter;
        change.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], int(i));
        cSyscallPollLocker lock;
        mSelector->InformOtherObjects(change);
    }
    // High byte first: 0x801A goes out as 0x80, 0x1A.
    void SendWord(UWORD parameter, UWORD value) { Send(parameter, {UBYTE(value >> 8), UBYTE(value)}); }
    // What the view sent back to the selector's parameters.
    std::vector<sReceived> Echoes()
    {
        // Keeps only messages aimed at the selector's surface parameters; whatever else the probe
        // received does not count as an echo.
        std::vector<sReceived> echoes;
        for (const sReceived &r : mSelector->Received())
            if (r.mMethod >= C::FIRST_SURFACE_PARAMETER && r.mMethod <= C::LAST_SURFACE_PARAMETER)
                echoes.push_back(r);
        return echoes;
    }
    static bool Until(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitWithEvents(condition);
    }

    // The order matters: the model is built first and destroyed last, and the others live within
    // its lifetime.
    cTouchScreenModel mModel;
    cFormTestSwitchImages mImages;
    cValuesOnlyConfigData mRecord;
    std::unique_ptr<cProbe> mSelector;
    std::unique_ptr<cSouthValueView> mView;
};

TEST_P(SouthValueViewTest, BuildsFourTitledBandPanelsOfReadOutsThatTakeNoTouch)
{
    ASSERT_TRUE(mView->FollowsSelectedChannel());
    EXPECT_EQ(mView->objectName(), QStringLiteral("SouthValueView"));
    // The view's own size is the same at both factors, while the panels' contents and the overlays
    // checked below are scaled.
    EXPECT_EQ(mView->size(), QSize(1024, 163));
    EXPECT_EQ(mView->GetViewIndex(), VIEW_INDEX);
    ASSERT_NE(mView->GetConfig(), nullptr);
    // Compares addresses: the view must not hold on to the record it was given.
    EXPECT_NE(mView->GetConfig(), &mRecord) << "the view keeps its own copy";
    EXPECT_EQ(mView->GetConfig()->GetViewType(), cSouthConfigDataBase::SouthValuesOnly);

    // Panels show for a channel with a PEQ only.
    cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    mView->show();
    // Before the layout runs the panels sit at 0, so the last one having moved right shows that
    // positions can be checked.
    ASSERT_TRUE(Until([&] { return Panel(3)->x() > 0; })) << "the view was never laid out";
    int previousRight = -1;
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(TITLES[band]);
        cSouthValuePanel *panel = Panel(band);
        EXPECT_EQ(panel->GetBandIndex(), band);
        EXPECT_EQ(panel->GetMode(), int(cSinglePEQWidget::PEQ_BAND_1) + band);
        EXPECT_EQ(panel->GetStyleName(), QStringLiteral("PEQ_BAND_%1").arg(band + 1));
        EXPECT_EQ(panel->GetStyle(), panel->GetStyleName());
        EXPECT_EQ(panel->GetPanelName(), PanelName(band));
        EXPECT_EQ(panel->GetTitle(), QString::fromLatin1(TITLES[band]));
        EXPECT_EQ(panel->GetTitleHeight(), Scaled(32));
        // Each panel must start beyond the last pixel column of the one before, so they cannot
        // overlap. Starting from -1 lets the first panel begin at 0.
        EXPECT_GT(panel->x(), previousRight) << "the bands run left to right";
        previousRight = panel->x() + panel->width() - 1;

        cSouthValueDisplay *display = Display(band);
        // Positions and sizes are design values for a factor of 1. At 1.25 the Width read-out's
        // 10, 10, 80, 61 must come out as 13, 13, 100, 76.
        const struct
        {
            cLabeledComponent *mComponent;
            cCustomValueWidget *mValue;
            const char *mLabel;
            QRect mDesign;
            QSize mSize;
            bool mFilled;
        } readOuts[] = {
            {display->GetWidthComponent(), display->GetWidthValue(), "Width", QRect(10, 10, 80, 61), QSize(60, 30),
             true},
            {display->GetFrequencyComponent(), display->GetFrequencyValue(), "Freq", QRect(144, 20, 91, 61),
             QSize(80, 40), false},
            {display->GetGainComponent(), display->GetGainValue(), "Gain", QRect(70, 60, 91, 61), QSize(80, 40),
             false},
        };
        for (const auto &readOut : readOuts)
        {
            SCOPED_TRACE(readOut.mLabel);
            ASSERT_NE(readOut.mValue, nullptr);
            EXPECT_EQ(readOut.mValue->parentWidget(), readOut.mComponent);
            // Only direct children are searched, because the value widget inside the component has
            // text displays of its own, which a deep search could return in place of the label.
            auto *label = readOut.mComponent->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText(), QString::fromLatin1(readOut.mLabel));
            EXPECT_EQ(readOut.mComponent->geometry(), QRect(Rounded(readOut.mDesign.x()), Rounded(readOut.mDesign.y()),
                                                          Rounded(readOut.mDesign.width()),
                                                          Rounded(readOut.mDesign.height())));
            EXPECT_EQ(readOut.mValue->minimumSize(), QSize(Rounded(readOut.mSize.width()),
                                                            Rounded(readOut.mSize.height())));
            EXPECT_EQ(readOut.mValue->IsFilled(), readOut.mFilled);
            // Touches pass through the read-out to whatever lies below it.
            EXPECT_TRUE(readOut.mValue->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_FALSE(readOut.mComponent->isHidden());
        }
        EXPECT_EQ(display->GetWidthValue()->objectName(),
                  QString::fromStdString(DisplayName(band) + "_Value_Display_Width"));
        EXPECT_EQ(display->GetFrequencyValue()->objectName(),
                  QString::fromStdString(DisplayName(band) + "_Value_Display_Freq"));
        EXPECT_EQ(display->GetGainValue()->objectName(),
                  QString::fromStdString(DisplayName(band) + "_Value_Display_Gain"));
        // The words for 20 Hz and 20 kHz. The scale is logarithmic with about 4608 steps to the
        // octave, so 500 Hz lies at 32098.
        EXPECT_EQ(display->GetFrequencyDriver()->GetControllerRangeLower(), 10699);
        EXPECT_EQ(display->GetFrequencyDriver()->GetControllerRangeUpper(), 56622);
        // 0x8000 is 0 dB and a decibel is 256 steps, so 0x0F00 (3840) on either side gives -15 to
        // 15 dB.
        EXPECT_EQ(display->GetGainDriver()->GetControllerRangeLower(), 0x7100);
        EXPECT_EQ(display->GetGainDriver()->GetControllerRangeUpper(), 0x8F00);

        cSwitchWidget *indicator = panel->GetBandTypeSwitch();
        EXPECT_TRUE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(indicator->maximumSize(), QSize(Rounded(28), Rounded(28)));
        // Only the first and last bands can change their type, so only they have type drivers; the
        // inner bands must return null for both.
        const bool outer = band == 0 || band == 3;
        EXPECT_EQ(panel->GetBandTypeDriver() != nullptr, outer);
        EXPECT_EQ(panel->GetBandTypeSwitchWrapper() != nullptr, outer);
        if (!outer)
            EXPECT_EQ(indicator->GetState(), 1) << "an inner band is always a bell";
    }

    // The overlays cover the view and reach a little below it.
    const QRect cover(0, 0, Rounded(1024), Rounded(163 + 3));
    const QSize icon(qRound(240 * Factor()), qRound(40 * Factor()));
    const eCopyPasteResetTarget targets[] = {CPR_TARGET_PEQ, CPR_TARGET_FX_PEQ};
    for (size_t i = 0; i < 2; ++i)
    {
        // The order of the overlays is fixed: the channel PEQ first, then the effects PEQ. At 1.25
        // each covers 1280 by 208, as 166 times 1.25 is 207.5 and rounds up.
        cCPRHighlightWidget *overlay = mView->GetCopyPasteResetOverlays()[i];
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->parentWidget(), mView.get());
        EXPECT_EQ(overlay->objectName(), QStringLiteral("CPRHighlightWidget"));
        EXPECT_EQ(overlay->GetTarget(), targets[i]);
        EXPECT_EQ(overlay->geometry(), cover);
        EXPECT_EQ(overlay->GetIconSize(), icon);
    }
    cListenHighlightWidget *listen = mView->GetListenOverlay();
    ASSERT_NE(listen, nullptr);
    EXPECT_EQ(listen->parentWidget(), mView.get());
    EXPECT_EQ(listen->GetMonitorSourcePoint(), MONITOR_PEQ);
    EXPECT_EQ(listen->geometry(), cover);
    EXPECT_EQ(listen->GetIconSize(), icon);
}

TEST_P(SouthValueViewTest, LinksEachBandToTheChannelSelectorOnce)
{
    // Lets the requests the view made while it was built get through before they are counted.
    ASSERT_TRUE(cCoreRunner::Settle());
    // One expected link from a selector parameter to a driver parameter. A two-way link also has
    // the selector listening to the driver.
    struct sLink
    {
        UWORD mSource;
        std::string mDestination;
        UWORD mDestinationParameter;
        bool mBothWays;
    };
    std::vector<sLink> links;
    for (int band = 0; band < 4; ++band)
    {
        const std::string display = DisplayName(band);
        // The frequency driver gets two links from different parameters: its range, one way, and
        // its value, both ways.
        links.push_back({C::PEQBand(band, C::PEQ_FREQUENCY_RANGE), display + "_Value_Display_Freq", RANGE, false});
        links.push_back({C::PEQBand(band, C::PEQ_WIDTH), display + "_Value_Display_Width", VALUE, true});
        links.push_back({C::PEQBand(band, C::PEQ_FREQUENCY), display + "_Value_Display_Freq", VALUE, true});
        links.push_back({C::PEQBand(band, C::PEQ_GAIN), display + "_Value_Display_Gain", VALUE, true});
    }
    for (int band : {0, 3})
    {
        const UWORD type = band == 0 ? C::PARAM_PEQ_BAND_1_TYPE : C::PARAM_PEQ_BAND_4_TYPE;
        // An outer band's type feeds two drivers, the one behind the switch and the one that tells
        // the panel. With 4 links for each of the 4 bands and 2 for each outer band, 20 links are
        // expected.
        links.push_back({type, "Small " + PanelName(band) + " Band Type Switch Driver", VALUE, true});
        links.push_back({type, "Small " + PanelName(band) + " Band Type Driver", VALUE, true});
    }

    std::vector<cProbe::sSync> syncs;
    {
        cSyscallPollLocker lock;
        // Copied under the lock, so the loops below can go through it while HandleOf and
        // ListenersOf take the lock themselves.
        syncs = mSelector->mSyncs;
    }
    // With the total right and each expected link found exactly once below, there is no room for
    // an extra or a doubled one.
    EXPECT_EQ(syncs.size(), links.size()) << "every link asks for the present value, and no other link is made";
    for (const sLink &link : links)
    {
        SCOPED_TRACE(link.mDestination + " from " + std::to_string(link.mSource));
        const UWORD handle = HandleOf(link.mDestination);
        ASSERT_NE(handle, 0) << "no such driver";
        int found = 0;
        // Handle, source and destination parameter must all match, since one driver can have more
        // than one link and one source can feed two drivers.
        for (const cProbe::sSync &sync : syncs)
            found += sync.mHandle == handle && sync.mSourceMethod == link.mSource &&
                     sync.mDestinationMethod == link.mDestinationParameter;
        EXPECT_EQ(found, 1);
        EXPECT_EQ(ListenersOf(link.mDestination, link.mDestinationParameter), link.mBothWays ? 1 : 0)
            << "the selector hears the driver back only on two-way links";
    }
    // What the view leaves alone: the band bypasses, the PEQ in and every
    // band type of an inner band.
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(C::PEQBand(band, C::PEQ_BYPASS)), 0) << band;
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(C::PARAM_PEQ_IN), 0);
}

TEST_P(SouthValueViewTest, ShowsTheSelectorsValuesAndSendsNothingBack)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Drops the traffic from setting up the links, so that what Echoes finds at the end can only
    // come from the values sent below.
    mSelector->Clear();
    cSouthValueDisplay *display = Display(1);

    // Gains in tenths of a decibel; frequencies in whole hertz from 100 Hz
    // (below, in tenths), in kilohertz with two places from 1 kHz.
    cCustomValueWidget *gain = display->GetGainValue();
    cCustomValueWidget *frequency = display->GetFrequencyValue();
    // Words and the texts they must give. 0x801A is 26 steps above 0x8000, and 26/256 is 0.102 dB,
    // shown as 0.1. The frequencies fall on each side of the two changes of format, at 100 Hz and
    // 1 kHz.
    const struct
    {
        const char *mName;
        UWORD mParameter;
        UWORD mValue;
        const char *mText;
        const char *mUnits;
        cCustomValueWidget *mWidget;
    } values[] = {
        {"gain at the bottom", C::PEQBand(1, C::PEQ_GAIN), 0x7100, "-15.0", "dB", gain},
        {"gain at the top", C::PEQBand(1, C::PEQ_GAIN), 0x8F00, "15.0", "dB", gain},
        {"gain a tenth over 0 dB", C::PEQBand(1, C::PEQ_GAIN), 0x801A, "0.1", "dB", gain},
        {"20 Hz", C::PEQBand(1, C::PEQ_FREQUENCY), 10699, "20.0", "Hz", frequency},
        {"500 Hz", C::PEQBand(1, C::PEQ_FREQUENCY), 32098, "500", "Hz", frequency},
        {"20 kHz", C::PEQBand(1, C::PEQ_FREQUENCY), 56622, "20.00", "kHz", frequency},
    };
    // No row expects the same text as the row before it for the same widget, so a wait cannot be
    // met by the previous value still on show.
    for (const auto &value : values)
    {
        SCOPED_TRACE(value.mName);
        SendWord(value.mParameter, value.mValue);
        EXPECT_TRUE(Until([&] { return value.mWidget->GetTextDisplay()->GetText() == QLatin1String(value.mText); }))
            << value.mWidget->GetText().toStdString();
        // The units are read once the number has arrived, without a wait of their own, so the
        // widget has to set both together.
        EXPECT_EQ(value.mWidget->GetUnitsTextDisplay()->GetText().trimmed(), QLatin1String(value.mUnits));
    }
    // The width shows its table's text for the word.
    SendWord(C::PEQBand(1, C::PEQ_WIDTH), 0x0300);
    // The index is the word's high byte: 0x0300 gives entry 3.
    EXPECT_TRUE(Until([&] { return display->GetWidthDriver()->GetIndex() == 3; }));
    // Compared with the driver's own text, so the table's wording can change without touching this
    // test. The next check keeps two empty texts from passing as equal.
    EXPECT_EQ(display->GetWidthValue()->GetText().trimmed(), display->GetWidthDriver()->GetText().trimmed());
    EXPECT_FALSE(display->GetWidthDriver()->GetText().isEmpty());

    // The band's range (35 Hz to 1 kHz) arrives one way, as the rack sends it.
    Send(C::PEQBand(1, C::PEQ_FREQUENCY_RANGE), {0x38, 0x54, 0x8F, 0x63, 0x00});
    // Two words, high byte first: 0x3854 is the lower end and 0x8F63 the upper. At 4608 steps to
    // the octave, 0x3854 is 3721 steps, or 0.81 octaves, above 20 Hz, which is 35 Hz.
    EXPECT_TRUE(Until([&] { return display->GetFrequencyDriver()->GetControllerRangeLower() == 0x3854 &&
                                   display->GetFrequencyDriver()->GetControllerRangeUpper() == 0x8F63; }));

    // The outer band's type reaches its panel through both of its drivers.
    Send(C::PARAM_PEQ_BAND_1_TYPE, {3});
    // A type is a single byte, unlike the words sent above.
    EXPECT_TRUE(Until([&] { return Panel(0)->GetLastType() == 3; }));

    // Ticks pass; the drivers report nothing of what they were told.
    for (int tick = 0; tick < 60; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    // The first ticks may leave events for the widgets. These are handled here, and the second
    // round of ticks carries whatever the widgets would send because of them.
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 60; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> echoes = Echoes();
    EXPECT_TRUE(echoes.empty()) << echoes.size() << " messages came back, the first to 0x" << std::hex
                                << (echoes.empty() ? 0 : echoes.front().mMethod);
}

TEST_P(SouthValueViewTest, AnOuterBandShowsTheReadOutsOfItsType)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // The first row hides the width and the gain, so the second has to bring them back. Values
    // that stand for no type, such as 8 and 200, must show everything, as a bell does.
    const struct
    {
        UBYTE mType;
        bool mWidth;
        bool mGain;
    } types[] = {
        {3, false, false}, // low-pass: the frequency alone
        {0, true, true},   // bell
        {1, false, true},  // shelves
        {2, false, true},  {4, false, false}, {5, true, true}, // notch
        {6, false, false}, {7, false, false}, // fixed shelves
        {8, true, true},   // no known type
        {200, true, true},
    };
    for (int band : {0, 3})
    {
        const UWORD parameter = band == 0 ? C::PARAM_PEQ_BAND_1_TYPE : C::PARAM_PEQ_BAND_4_TYPE;
        cSouthValueDisplay *display = Display(band);
        for (const auto &type : types)
        {
            SCOPED_TRACE(std::string(TITLES[band]) + " type " + std::to_string(type.mType));
            Send(parameter, {type.mType});
            // The read-outs are checked as soon as the panel reports the new type, so the panel
            // must have shown or hidden them by then. Neighbouring rows differ in type, so the
            // wait cannot end on the old one.
            ASSERT_TRUE(Until([&] { return Panel(band)->GetLastType() == type.mType; }));
            EXPECT_EQ(!display->GetWidthComponent()->isHidden(), type.mWidth);
            EXPECT_EQ(!display->GetGainComponent()->isHidden(), type.mGain);
            // The frequency stays for every type.
            EXPECT_FALSE(display->GetFrequencyComponent()->isHidden());
        }
    }
    // The other outer band and the inner bands did not follow.
    for (int band : {1, 2})
    {
        // The inner bands have no type drivers, so all the types sent above must leave their
        // read-outs as they were.
        EXPECT_FALSE(Display(band)->GetWidthComponent()->isHidden()) << band;
        EXPECT_FALSE(Display(band)->GetGainComponent()->isHidden()) << band;
    }
}

TEST_P(SouthValueViewTest, ShowsItsPanelsOnlyForAChannelWithAPEQ)
{
    cUIManagerHolder *holder = cTouchScreenModel::Holder();
    // Asks isHidden, not isVisible: the view itself is not shown in this test, so isVisible would
    // be false for every panel whatever the channel.
    const auto shown = [&]
    {
        int count = 0;
        for (cSouthValuePanel *panel : mView->GetPanels())
            count += !panel->isHidden();
        return count;
    };
    // Channels with and without a PEQ take turns, so each step has to change the panels, and a
    // return to the DCA shows that hiding works more than once.
    const struct
    {
        const char *mName;
        eChannelStripType mType;
        int mShown;
    } channels[] = {
        {"input", INPUT_CHANNEL, 4},
        {"DCA", DCA_CHANNEL, 0},
        {"FX return", FX_RETURN_CHANNEL, 4},
        {"DCA again", DCA_CHANNEL, 0},
    };
    // Kept to compare at the end: an unchanged handle shows that the panels were hidden and shown
    // with the same driver behind them.
    const UWORD handleBefore = HandleOf(DisplayName(0) + "_Value_Display_Gain");
    for (const auto &channel : channels)
    {
        SCOPED_TRACE(channel.mName);
        cChannel *selected = cTouchScreenModel::Channel(channel.mType, channel.mType == DCA_CHANNEL ? 1 : 0);
        ASSERT_NE(selected, nullptr);
        holder->SetSelectedChannel(selected);
        // Read straight after the selection with no wait, so the view must react within
        // SetSelectedChannel.
        EXPECT_EQ(shown(), channel.mShown);
    }
    // No selected channel is a valid state and counts as one without a PEQ.
    holder->SetSelectedChannel(nullptr);
    EXPECT_EQ(shown(), 0) << "no channel";
    // A view made while a channel without a PEQ is selected starts hidden.
    holder->SetSelectedChannel(cTouchScreenModel::Channel(DCA_CHANNEL, 0));
    // Index 13 gives this view's drivers names of their own beside those of the fixture's view,
    // which is still alive.
    cSouthValueView second(VIEW_INDEX + 4, &mRecord, FormTestControlData());
    for (cSouthValuePanel *panel : second.GetPanels())
        EXPECT_TRUE(panel->isHidden());
    // Channel changes made no drivers anew.
    EXPECT_EQ(HandleOf(DisplayName(0) + "_Value_Display_Gain"), handleBefore);
}

TEST_P(SouthValueViewTest, ItsSettingsPageSaysThereIsNothingToSet)
{
    // Has to come before the page is loaded, as the types a page names are resolved while it
    // loads.
    RegisterSouthConfigQmlTypes();
    // Has a context of its own, from which the font factor is read further down.
    cQQuickWidgetWithOwnContext page;
    page.resize(800, 200);
    page.setSource(QUrl(QStringLiteral("qrc:/South/Views/PEQValues/ValuesOnlyConfig.qml")));
    QQuickItem *root = page.rootObject();
    ASSERT_NE(root, nullptr) << "the page did not build";
    auto *text = root->findChild<QQuickItem *>(QStringLiteral("noSettingsText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("This view does not have any configurable settings"));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(QStringLiteral("#d1d3d4")));
    const QFont font = text->property("font").value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    // Taken from the page itself, not from the test's parameter, so the expected size follows the
    // factor the page really used.
    const double fontFactor = page.GetContext()->contextProperty(QStringLiteral("_fontScalingFactor")).toDouble();
    // The fraction is cut off, not rounded: a factor of 1.3 gives 15.6 and so 15 pixels.
    EXPECT_EQ(font.pixelSize(), int(12 * fontFactor));
    EXPECT_EQ(root->childItems().size(), 1) << "no control besides the text";
}

// Each test runs at both factors. At 1.0 rounding and cutting off give the same sizes; 1.25 is
// where they part.
INSTANTIATE_TEST_SUITE_P(Factors, SouthValueViewTest, testing::Values(1.0, 1.25));
} // namespace SouthValueViewTestDetail

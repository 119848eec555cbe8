// The signal generator page and its settings panel as the user sees and
// works them, against stand-ins for the channel mapper and the signal
// generator manager, at two screen factors.
#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidgetStereoPairScrollable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/PermissionProfiles.h"
#include "Support/SharedCaptionsTranslator.h"
#include "TouchScreen/Forms/Setup/Audio/RoutingPagesFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace SigGenPagesTestDetail
{

template <class tTile> tTile *TileOf(QWidget *container, eChannelStripType type)
{
    for (auto *tile : container->findChildren<tTile *>())
        if (tile->GetChannel() != nullptr && tile->GetChannel()->GetStripType() == type)
            return tile;
    return nullptr;
}

// A finger's tap on the middle of `widget`, as the grid's scroll area gets
// it: on its overlay, which hands it on to the control underneath.
void TapThroughArea(cFlickableScrollArea *area, QWidget *widget)
{
    QWidget *overlay = area->GetOverlay();
    const QPoint point = widget->mapTo(overlay->window(), widget->rect().center()) -
                         overlay->mapTo(overlay->window(), QPoint());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, overlay->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
        QCoreApplication::processEvents();
    }
}
} // namespace SigGenPagesTestDetail

class SigGenPagesTest : public cRoutingPagesFixture
{
protected:
    void Build()
    {
        mForm = new cSigGenAssignmentForm(*mDialog, nullptr);
        mForm->setParent(mDialog.get());
        mForm->move(0, 0);
        mForm->show();
        ASSERT_TRUE(Until([&] { return mGenerator->Links(SignalGeneratorProtocol::P_MUTE) == 1; }));
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        delete mForm;
        cRoutingPagesFixture::TearDown();
    }
    cSigGenSettingsForm *Panel() const { return mForm->GetSettingsPanel(); }

    cSigGenAssignmentForm *mForm = nullptr;
};

TEST_P(SigGenPagesTest, TheSettingsShowTypeLevelFrequencyMuteAndAMeterBelowTheGridAndEverythingFits)
{
    Build();
    cSigGenSettingsForm *panel = Panel();
    for (const char *caption : {"Signal Type", "Level", "Frequency", "Mute"})
        EXPECT_TRUE(ShowsText(panel, QString::fromLatin1(caption))) << caption;
    EXPECT_TRUE(panel->GetFrequencyComponent()->isVisible());
    EXPECT_TRUE(panel->GetMeter()->isVisible());
    EXPECT_EQ(panel->objectName(), "SigGenSigGenSettingsForm");
    EXPECT_EQ(panel->GetSignalTypeSelect()->Count(), 4);
    EXPECT_EQ(panel->GetSignalTypeSelect()->GetSelectedItemText(), "Sine");
    // The type list's popup carries its help tag, and no name of its own.
    ASSERT_NE(panel->GetSignalTypeSelect()->GetPopup(), nullptr);
    EXPECT_EQ(panel->GetSignalTypeSelect()->GetPopup()->GetActiveHelpTags(), QStringList{"SignalTypeSelect"});
    EXPECT_TRUE(panel->GetSignalTypeSelect()->GetPopup()->GetHelpName().isEmpty());
    // The panel sits below the grid, 50 scaled pixels in from the left.
    EXPECT_GE(panel->mapTo(mForm, QPoint()).y(), mForm->GetAssignContainer()->geometry().bottom());
    EXPECT_EQ(panel->x(), int(50 * Factor()));
    // Drivers under the names the protocol gives, behind the screen's prefix.
    EXPECT_EQ(std::string(panel->GetLevelDriver()->GetAudioObject()->GetName()), "Un SigGen SigGen Level TextField");

    for (const TextFit::sMisfit &misfit : PageMisfits(mForm, QStringLiteral("SigGen")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SigGenPagesTest, ChoosingANoiseSendsItsTypeAndHidesTheFrequencyAndTheRackMovesTheList)
{
    using namespace SigGenPagesTestDetail;
    Build();
    cListSelectionWidget *types = Panel()->GetSignalTypeSelect();
    types->GetUserControl()->PrivateItemClicked(2);
    ASSERT_TRUE(Until([&] { return !mGenerator->Writes(SignalGeneratorProtocol::P_SIGNAL_TYPE).empty(); }));
    EXPECT_EQ(mGenerator->Writes(SignalGeneratorProtocol::P_SIGNAL_TYPE).back(), std::vector<UBYTE>{2});
    EXPECT_TRUE(Until([&] { return !Panel()->GetFrequencyComponent()->isVisible(); }));

    // The rack goes to band pass noise: the list follows, the frequency is back.
    mGenerator->Set(SignalGeneratorProtocol::P_SIGNAL_TYPE, {3});
    EXPECT_TRUE(Until([&] { return types->CurrentIndex() == 3; }));
    EXPECT_TRUE(Until([&] { return Panel()->GetFrequencyComponent()->isVisible(); }));
}

TEST_P(SigGenPagesTest, AnAuxRoutesAtOnceAndAMainOnlyAfterYes)
{
    using namespace SigGenPagesTestDetail;
    Build();
    QWidget *grid = mForm->GetAssignContainer();
    auto *aux = TileOf<cChannelStripAssignWidget>(grid, MONO_AUX_CHANNEL);
    auto *main = TileOf<cChannelStripAssignWidgetStereoPair>(grid, MAIN_CHANNEL);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->IsSplit());
    const UBYTE auxMix = cChannelStripAssignWidgetBase::MixNumberOf(aux->GetChannel());
    const UBYTE mainMix = cChannelStripAssignWidgetBase::MixNumberOf(main->GetChannel());
    for (int parameter : {int(auxMix), int(mainMix), mainMix + 1})
        ASSERT_TRUE(Until([&] {
            return mMapper->Links(UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + parameter)) == 1;
        })) << parameter;

    aux->Pressed();
    ASSERT_TRUE(Until([&] { return !mMapper->Writes(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + auxMix).empty(); }));
    EXPECT_EQ(mMapper->Writes(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + auxMix).back(), std::vector<UBYTE>{1});
    EXPECT_FALSE(mForm->GetMainsPopup()->IsDisplaying());

    main->LeftPressed();
    EXPECT_TRUE(Until([&] { return mForm->GetMainsPopup()->IsDisplaying(); }));
    EXPECT_TRUE(ShowsText(mForm->GetMainsPopup(), "Activate Mains?"));
    mForm->ActionPopupResult(mForm->GetMainsPopup(), MESSAGE_RESULT_NEGATIVE);
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT));
    EXPECT_EQ(mMapper->WritesIn(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + mainMix, 2), 0);

    main->LeftPressed();
    mForm->ActionPopupResult(mForm->GetMainsPopup(), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(Until([&] { return !mMapper->Writes(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + mainMix).empty(); }));
    EXPECT_EQ(mMapper->Writes(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + mainMix).back(), std::vector<UBYTE>{1});

    // With the left side on, the right one switches without a question.
    QSignalSpy asked(mForm->GetAssignContainer(), &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
    main->RightPressed();
    ASSERT_TRUE(Until([&] { return !mMapper->Writes(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + mainMix + 1).empty(); }));
    EXPECT_EQ(asked.count(), 0);
}

// The level is a level-type control: its bottom, -72 dB, is off, which
// goes to the rack as the word 0 and reads "-Inf".
TEST_P(SigGenPagesTest, TheLevelTurnedFullyDownSendsOffAndReadsMinusInf)
{
    Build();
    cValueWidget *value = Panel()->GetLevelValue();
    ASSERT_NE(value, nullptr);
    const auto shown = [value] { return value->GetTextDisplay()->GetText(); };
    const UWORD parameter = SignalGeneratorProtocol::P_LEVEL;
    ASSERT_TRUE(Until([&] { return mGenerator->Links(parameter) == 1; }));
    // A control's first tick only primes it; the program ticks from the start.
    ASSERT_TRUE(cCoreRunner::Tick());

    // From -16.0 dB the user turns it fully down.
    mGenerator->Set(parameter, {0x70, 0x00});
    ASSERT_TRUE(Until([&] { return shown() == "-16.0"; })) << shown().toStdString();
    EXPECT_GT(value->GetPosition(), 0.0f);
    mGenerator->Clear();
    value->SetCurrentPos(0.0f);
    // The control's ticks read the touch.
    EXPECT_TRUE(Until([&] { return !mGenerator->Writes(parameter).empty(); }));
    const std::vector<std::vector<UBYTE>> sent = mGenerator->Writes(parameter);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{0, 0}));
    EXPECT_TRUE(Until([&] { return shown() == "-Inf"; })) << shown().toStdString();

    // The rack's off puts it at its bottom, and no word goes back.
    mGenerator->Set(parameter, {0x80, 0x00});
    ASSERT_TRUE(Until([&] { return shown() == "0.0"; })) << shown().toStdString();
    mGenerator->Clear();
    mGenerator->Set(parameter, {0, 0});
    EXPECT_TRUE(Until([&] { return shown() == "-Inf"; })) << shown().toStdString();
    EXPECT_EQ(value->GetPosition(), 0.0f);
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mGenerator->Writes(parameter).empty());
    EXPECT_EQ(shown(), "-Inf");
}

// The frequency reads the rack's word at both ends of its range and in the
// middle, in the standard frequency texts (hertz with one place below 100 Hz,
// kilohertz with two from 1 kHz), and the user's control stops at 20 Hz and
// 20 kHz.
TEST_P(SigGenPagesTest, TheFrequencyReadsTheRacksWordAndTheControlStopsAtTwentyHertzAndTwentyKilohertz)
{
    Build();
    cValueWidget *value = Panel()->GetFrequencyValue();
    ASSERT_NE(value, nullptr);
    const auto shown = [value] { return value->GetTextDisplay()->GetText(); };
    const UWORD parameter = SignalGeneratorProtocol::P_FREQUENCY;
    ASSERT_TRUE(Until([&] { return mGenerator->Links(parameter) == 1; }));
    ASSERT_TRUE(cCoreRunner::Tick());

    // 1024 Hz reads in kilohertz; the ends read 20 Hz and 20 kHz, at the
    // control's bottom and top.
    struct sCase
    {
        UWORD mWord;
        const char *mText;
        float mPosition; // < 0: between the ends
    };
    for (const sCase &c : {sCase{0x9000, "1.02", -1.0f}, sCase{cSigGenSettingsForm::FREQUENCY_MINIMUM, "20.0", 0.0f},
                           sCase{cSigGenSettingsForm::FREQUENCY_MAXIMUM, "20.00", 1.0f}})
    {
        mGenerator->Set(parameter, {UBYTE(c.mWord >> 8), UBYTE(c.mWord)});
        EXPECT_TRUE(Until([&] {
            return shown() == QString::fromLatin1(c.mText) &&
                   (c.mPosition < 0 ? value->GetPosition() > 0.0f && value->GetPosition() < 1.0f
                                    : value->GetPosition() == c.mPosition);
        })) << std::hex << c.mWord << ": " << shown().toStdString() << " at " << value->GetPosition();
    }

    // From the middle the user turns it fully up, then fully down.
    mGenerator->Set(parameter, {0x90, 0x00});
    ASSERT_TRUE(Until([&] { return value->GetPosition() > 0.0f && value->GetPosition() < 1.0f; }));
    struct sEnd
    {
        float mPosition;
        UWORD mWord;
    };
    for (const sEnd &end : {sEnd{1.0f, cSigGenSettingsForm::FREQUENCY_MAXIMUM}, sEnd{0.0f, cSigGenSettingsForm::FREQUENCY_MINIMUM}})
    {
        mGenerator->Clear();
        value->SetCurrentPos(end.mPosition);
        ASSERT_TRUE(Until([&] { return !mGenerator->Writes(parameter).empty(); })) << end.mPosition;
        const std::vector<UBYTE> sent = mGenerator->Writes(parameter).back();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(UWORD(sent[0] << 8 | sent[1]), end.mWord) << end.mPosition;
    }
}

TEST_P(SigGenPagesTest, AUserWithoutAudioSettingsStillRoutesByTappingTheGridButNotTheSettings)
{
    using namespace SigGenPagesTestDetail;
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    profiles->Refuse({0}); // "Audio Settings"
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_FALSE(profiles->Manager()->GetCurrentUserPermission(eUserPermissions(0)));
    Build();
    EXPECT_TRUE(mForm->GetSettingsBlocker()->IsBlocking());
    EXPECT_EQ(mForm->GetSettingsBlocker()->GetTarget(), Panel());

    auto *aux = TileOf<cChannelStripAssignWidget>(mForm->GetAssignContainer(), MONO_AUX_CHANNEL);
    ASSERT_NE(aux, nullptr);
    const UWORD parameter =
        UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + cChannelStripAssignWidgetBase::MixNumberOf(aux->GetChannel()));
    ASSERT_TRUE(Until([&] { return mMapper->Links(parameter) == 1; }));
    cFlickableScrollAreaPermissionBlocking *area = mForm->GetAssignContainer()->GetScrollArea();
    ASSERT_NE(area, nullptr);
    TapThroughArea(area, aux);
    ASSERT_TRUE(Until([&] { return !mMapper->Writes(parameter).empty(); }));
    EXPECT_EQ(mMapper->Writes(parameter).back(), std::vector<UBYTE>{1});
    EXPECT_TRUE(aux->GetIsOn());
    EXPECT_EQ(area->GetPopup(), nullptr) << "no permission question for a switch every user may use";

    delete mForm;
    mForm = nullptr;
    profiles.reset();
}

// Two more mono auxes: the grid is built again with a tile for each, and
// a new aux the rack already routes the generator into shows on.
TEST_P(SigGenPagesTest, AMixerConfigurationChangeRebuildsTheGridAndANewAuxShowsTheRacksRouting)
{
    Build();
    auto auxes = [&] {
        QList<cChannelStripAssignWidget *> tiles;
        for (auto *tile : mForm->GetAssignContainer()->findChildren<cChannelStripAssignWidget *>())
            if (tile->GetChannel() != nullptr && tile->GetChannel()->GetStripType() == MONO_AUX_CHANNEL)
                tiles.append(tile);
        return tiles;
    };
    sMixerConfigurationSettings mixer = mRack.mMixerConfiguration;
    const int before = mixer.mNumberOfMonoAuxes;
    ASSERT_EQ(auxes().size(), before);
    mixer.mNumberOfMonoAuxes = UBYTE(before + 2);
    NewMixerConfiguration(mixer);
    ASSERT_EQ(auxes().size(), before + 2);
    // Strip numbers count from 0: the last of the new auxes.
    cChannelStripAssignWidget *newest = nullptr;
    for (cChannelStripAssignWidget *tile : auxes())
        if (tile->GetChannel()->GetChannelStripKey().mChannelStripNumber == before + 1)
            newest = tile;
    ASSERT_NE(newest, nullptr);
    const UBYTE mix = cChannelStripAssignWidgetBase::MixNumberOf(newest->GetChannel());
    ASSERT_NE(mix, cChannelStripAssignWidgetBase::NO_MIX_NUMBER);
    const UWORD parameter = UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + mix);
    mMapper->Set(parameter, {1});
    ASSERT_TRUE(Until([&] { return mMapper->Links(parameter) == 1; }));
    EXPECT_TRUE(Until([&] { return newest->GetIsOn(); }));
    // Every tile of the new grid is linked once, none twice.
    for (cChannelStripAssignWidget *tile : auxes())
    {
        const UWORD linked = UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN +
                                   cChannelStripAssignWidgetBase::MixNumberOf(tile->GetChannel()));
        EXPECT_TRUE(Until([&] { return mMapper->Links(linked) == 1; }))
            << tile->GetChannel()->GetChannelStripKey().mChannelStripNumber << ": " << mMapper->Links(linked);
    }
}

// The meter listens to the generator's point on the local metering
// repeater, one way.
TEST_P(SigGenPagesTest, TheMeterFollowsTheGeneratorsPointOnTheMeteringRepeater)
{
    Build();
    cMeterWidget *meter = Panel()->GetMeter();
    cMeterWidgetDriverWrapper *driver = Panel()->GetMeterDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetObjectName(), "Un SigGen SigGen Meter");
    EXPECT_EQ(driver->GetAttackStep(), 32767);
    EXPECT_EQ(driver->GetDecayStep(), -384);
    EXPECT_EQ(meter->GetMinGain(), -12288);
    EXPECT_EQ(meter->GetMaxGain(), 0);
    EXPECT_EQ(meter->GetStyle(), cMeterWidget::DEFAULT_METER);
    const UWORD point = MeteringProtocol::SIGNAL_GENERATOR_POINT;
    const auto listeners = [&](UWORD parameter) {
        cSyscallPollLocker lock;
        return mRepeater->GetNumberOfInformListItems(parameter);
    };
    ASSERT_TRUE(Until([&] { return listeners(point) == 1; }));
    EXPECT_TRUE(driver->IsLinked());
    EXPECT_EQ(listeners(UWORD(point + 1)), 0);
    // Nothing goes back to the repeater.
    EXPECT_TRUE(mRepeater->ReceivedWithMethod(point).empty());

    // A level the repeater publishes lifts the bar from its bottom.
    const short bottom = meter->GetLevel();
    const UWORD level = UWORD(SWORD(-3000));
    {
        // The display level and the peak, as the repeater sends a point.
        cJTNetMessage value(4);
        value.mMethod = point;
        value.SetLength(4);
        value.SetDataBufferUWORD(level, 0);
        value.SetDataBufferUWORD(level, 2);
        cSyscallPollLocker lock;
        mRepeater->InformOtherObjects(value);
    }
    EXPECT_TRUE(Until([&] { return meter->GetLevel() > bottom; })) << bottom << " " << meter->GetLevel();
}

// While a scene is previewed the whole page is covered: a touch on a strip
// meets the overlay, which explains, and routes nothing; after the preview
// the same touch routes.
TEST_P(SigGenPagesTest, AScenePreviewBlocksTheWholePage)
{
    using namespace SigGenPagesTestDetail;
    cSceneManagerIntermediateClient client;
    cUIManagerHolder::Instance()->SetSceneManagerClient(&client);
    Build();
    auto *aux = TileOf<cChannelStripAssignWidget>(mForm->GetAssignContainer(), MONO_AUX_CHANNEL);
    ASSERT_NE(aux, nullptr);
    const UWORD parameter =
        UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + cChannelStripAssignWidgetBase::MixNumberOf(aux->GetChannel()));
    ASSERT_TRUE(Until([&] { return mMapper->Links(parameter) == 1; }));
    cScenePreviewBlockingWidget *blocker = mForm->GetPreviewBlocker();
    EXPECT_FALSE(blocker->isVisible());

    client.SetPreviewMode(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(blocker->isVisible());
    EXPECT_EQ(blocker->geometry(), mForm->rect());
    const QPoint centre = aux->mapTo(mForm, aux->rect().center());
    QWidget *touched = mForm->childAt(centre);
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched == blocker || blocker->isAncestorOf(touched)) << touched->objectName().toStdString();
    QTest::mouseClick(touched, Qt::LeftButton, Qt::NoModifier, touched->mapFrom(mForm, centre));
    ASSERT_NE(blocker->GetPopup(), nullptr);
    EXPECT_TRUE(Until([&] { return blocker->GetPopup()->IsDisplaying(); }));
    EXPECT_TRUE(ShowsText(blocker->GetPopup(), "Control is unavailable while in Scene Preview Mode"));
    // The settings are under the same cover.
    const QPoint level = Panel()->GetLevelValue()->mapTo(mForm, Panel()->GetLevelValue()->rect().center());
    EXPECT_EQ(mForm->childAt(level), touched);
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mMapper->Writes(parameter).empty());
    EXPECT_FALSE(aux->GetIsOn());
    blocker->GetPopup()->Close();

    client.SetPreviewMode(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(blocker->isVisible());
    TapThroughArea(mForm->GetAssignContainer()->GetScrollArea(), aux);
    EXPECT_TRUE(Until([&] { return !mMapper->Writes(parameter).empty(); }));
    delete mForm;
    mForm = nullptr;
    cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Factors, SigGenPagesTest, testing::Values(1.0, 1.5));

// The RTA screen's variant: its own widget sizes and mute switch, unscaled.
TEST(SigGenSettingsPanelRTATest, TheRTAVariantHasSmallValuesAndAMuteSwitchReadingMute)
{
    cFormTestSwitchImages images;
    cTouchScreenModel model(1.5);
    QWidget host;
    cSigGenSettingsForm panel(FormTestControlData(), true, &host);
    panel.Init(QStringLiteral("RTA 1 x"), nullptr);
    EXPECT_EQ(panel.size(), QSize(780, 510));
    EXPECT_EQ(panel.GetLevelValue()->size(), QSize(70, 36));
    EXPECT_EQ(panel.GetMuteSwitch()->GetStyle(), "LATCHING_RTA_MUTE");
    EXPECT_EQ(panel.GetMuteSwitch()->GetLabelText(), "Mute");
    EXPECT_EQ(std::string(panel.GetMuteDriver()->GetAudioObject()->GetName()), "Pr RTA 1 x SigGen Mute Button");
}

// The RTA variant's "Mute" reads as every styled switch of the project: drawn
// as a switch of its style and size with the project's switch fonts.
TEST(SigGenSettingsPanelRTATest, TheRTAMuteSwitchIsLabelledInTheProjectsSwitchFonts)
{
    cFormTestSwitchImages images;
    for (double scale : {1.0, 1.25})
    {
        SCOPED_TRACE(scale);
        cTouchScreenModel model(scale);
        QWidget host;
        cSigGenSettingsForm panel(FormTestControlData(), true, &host);
        panel.Init(QStringLiteral("RTA 1 x"), nullptr);
        cSwitchWidget *mute = panel.GetMuteSwitch();
        const cProjectFontManager *project = cProjectFontManager::Instance();
        cSwitchWidget same;
        same.setFixedSize(mute->size());
        // Inside the rounded border, where what lies behind does not show.
        const auto face = [](cSwitchWidget *widget) {
            const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            return image.copy(image.rect().adjusted(4, 4, -4, -4));
        };
        same.SetPressActivated(true);
        same.SetStyle(QStringLiteral("LATCHING_RTA_MUTE"));
        same.SetFonts(project->Style(27), project->Style(27), project->Style(48));
        same.SetLabelText(QStringLiteral("Mute"), QStringLiteral("Mute"));
        for (int state : {0, 1})
        {
            mute->SetState(state);
            same.SetState(state);
            EXPECT_EQ(face(mute), face(&same)) << "state " << state;
        }
        mute->setEnabled(false);
        same.setEnabled(false);
        EXPECT_EQ(face(mute), face(&same)) << "disabled";
    }
}

// The value captions carry the processing-control comment; the type and the
// mute captions are the panel's own, without it.
TEST(SigGenSettingsPanelCaptionsTest, OnlyLevelAndFrequencyAreTranslatedAsProcessingControls)
{
    cFormTestSwitchImages images;
    cTouchScreenModel model(1.0);
    QWidget host;
    const cMarkingTranslator uncommented({{"cSigGenSettingsForm", "<%1>"}}, "");
    cSigGenSettingsForm panel(FormTestControlData(), false, &host);
    panel.Init(QStringLiteral("SigGen"), nullptr);
    auto captions = [&](const char *component) {
        QStringList texts;
        if (const auto *holder = panel.findChild<cLabeledComponent *>(QLatin1String(component)))
            for (const cTextDisplay *display : holder->findChildren<cTextDisplay *>())
                texts << display->GetText();
        return texts.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_NE(captions("mMuteButton").find("<Mute>"), std::string::npos) << captions("mMuteButton");
    EXPECT_NE(captions("mSignalTypeCombo").find("<Signal Type>"), std::string::npos) << captions("mSignalTypeCombo");
    EXPECT_NE(captions("mLevelTextField").find("Level"), std::string::npos);
    EXPECT_EQ(captions("mLevelTextField").find("<Level>"), std::string::npos) << captions("mLevelTextField");
    EXPECT_EQ(captions("mFrequencyTextField").find("<Frequency>"), std::string::npos);
}

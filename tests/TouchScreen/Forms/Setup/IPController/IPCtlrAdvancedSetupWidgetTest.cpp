// The advanced page's controller pictures offscreen under the software QML
// back end, at factor 1 and 1.5, over a controller mirror seeded with
// settings: which control each index labels, the colours and two lines of
// keys and rotaries, the guards on other layers and models, the presses
// the QML reports and the strip a header expands.
#include "IPCtlrAdvancedSetupFixture.h"

#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

// Stores settings in the controller mirror, builds the page over it and compares three things: the
// colour and text objects behind a picture, the items the QML draws from them, and the signals
// sent on a press. Settings stored before MakePage test the first load, and those stored after it
// test the update by signal. The fixture's store helpers wait for the mirror's own signal, so a
// check that nothing changed is not merely made too early. Pictures are fetched by model number: 0
// for the NR 5, 1 for the NR 9, 2 for the NR 2 and 3 for the GPIO.
class IPCtlrAdvancedSetupWidgetTest : public cIPCtlrAdvancedSetupFixture
{
};

TEST_P(IPCtlrAdvancedSetupWidgetTest, EachIndexLabelsTheControlOfItsStripAndPosition)
{
    cIPCtlrCustomiseForm *page = MakePage();
    // mSwitch chooses between the key and the controller lookup, which count their indexes
    // separately. mObject is the position in the strip's own list of colour and text objects.
    struct sCase
    {
        int mType;
        bool mSwitch;
        UWORD mIndex;
        int mStrip; // -1: the utility strip
        int mObject;
    };
    // Keys run along one row of strips, then the next, then the utility strip. With the 6 strips
    // of type 0, key 7 is 6 + 1: strip 1, second object. Key 12 is the first past both rows, so
    // utility object 0, and key 18 is utility object 6. With 8 strips, key 9 is strip 1 and key 22
    // is 16 + 6. Rotaries follow the two keys in a strip's list, so controller 7 of type 0 is
    // object 3 of strip 1; type 2 has no keys, so its controllers start at object 0.
    const sCase cases[] = {
        {0, true, 1, 1, 0},   {0, true, 7, 1, 1},   {0, true, 12, -1, 0}, {0, true, 18, -1, 6},
        {0, false, 1, 1, 2},  {0, false, 7, 1, 3},  {1, true, 9, 1, 1},   {1, true, 22, -1, 6},
        {1, false, 6, 6, 2},  {2, false, 0, 0, 0},  {2, false, 1, 0, 1},  {3, true, 3, 3, 0},
        {3, true, 11, 3, 1},
    };
    for (const sCase &c : cases)
    {
        cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(c.mType);
        // value() gives a null pointer for a strip number out of range instead of failing inside
        // the container, and the assertion below then stops the test.
        QObject *strip = c.mStrip < 0 ? picture->GetUtilityStrip() : picture->GetChannelStrips().value(c.mStrip);
        ASSERT_NE(strip, nullptr);
        QObject *expected = static_cast<cIPCtlrStripBackend *>(strip)->GetColourAndTextObjects().value(c.mObject);
        QObject *found = c.mSwitch ? picture->SwitchObject(c.mIndex) : picture->ControllerObject(c.mIndex);
        EXPECT_EQ(found, expected) << "type " << c.mType << " index " << c.mIndex;
    }
    // Past the view key, and the NR 2 has no keys at all.
    EXPECT_EQ(page->GetPicture(0)->SwitchObject(19), nullptr);
    EXPECT_EQ(page->GetPicture(2)->SwitchObject(0), nullptr);
    const int strips[] = {6, 8, 1, 8};
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(page->GetPicture(type)->getNumberOfChannelStrips(), strips[type]);
    // Two rows of 6 strip keys take indexes 0 to 11, so the layer keys begin at 12.
    EXPECT_EQ(page->GetPicture(0)->getLayerKeyStartIndex(), 12);
    EXPECT_EQ(page->GetPicture(1)->getViewKeyIndex(), 22);
}

TEST_P(IPCtlrAdvancedSetupWidgetTest, KeysShowTheirColourAndLinesAndAnUnusedKeyNothing)
{
    StoreKey(1, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    // Channel numbers are zero-based and the mute groups follow the DCAs in the same channel type:
    // 23 is DCA 24, and 24 is already Mute Grp 1.
    StoreKey(7, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {DCA_CHANNEL, 24}, RGB_LED_YELLOW));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    ASSERT_TRUE(picture->isVisible());
    ASSERT_TRUE(picture->IsListening());
    cColourAndTextObject *upper = picture->SwitchObject(1);
    EXPECT_EQ(upper->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_RED));
    EXPECT_EQ(upper->GetText1(), QStringLiteral("Mute"));
    EXPECT_EQ(upper->GetText2(), QStringLiteral("Ip 3"));
    EXPECT_EQ(picture->SwitchObject(7)->GetText2(), QStringLiteral("Mute Grp 1"));
    EXPECT_EQ(picture->SwitchObject(7)->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_YELLOW));
    cColourAndTextObject *unused = picture->SwitchObject(2);
    // Unused is drawn as a fully transparent colour, so the alpha is tested and not a particular
    // colour.
    EXPECT_EQ(unused->GetColour().alpha(), 0);
    EXPECT_TRUE(unused->GetText1().isEmpty());
    EXPECT_TRUE(unused->GetText2().isEmpty());
    // The QML key reads its object's colour.
    EXPECT_EQ(FaceColour(picture, QStringLiteral("switch1")), cIPCtlrUIUtility::GetQColour(RGB_LED_RED));

    // A later change of the key's setting relabels it.
    StoreKey(1, cLevelSoftSetting(SOFT_FUNCTION_LEVEL_UP, INPUT_3, 0, 0x8A00, RGB_LED_GREEN));
    // The object fetched before the change is read again: the picture updates its objects in
    // place, and the QML bound to them depends on that.
    EXPECT_EQ(upper->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_GREEN));
    EXPECT_EQ(upper->GetText1(), QStringLiteral("Level +"));
}

// The text builders are static and work from a setting alone, so no page is made here.
TEST_P(IPCtlrAdvancedSetupWidgetTest, DescriptionLinesFollowTheFunctionAndChannel)
{
    using W = cIPCtlrAdvancedSetupWidget;
    EXPECT_EQ(W::ChannelName({DCA_CHANNEL, 23}), QStringLiteral("DCA 24"));
    EXPECT_EQ(W::ChannelName({DCA_CHANNEL, 24}), QStringLiteral("Mute Grp 1"));
    EXPECT_EQ(W::ChannelName({MONO_WEDGE_CHANNEL, 0}), QStringLiteral("Wedge"));
    EXPECT_EQ(W::ChannelName({STEREO_IEM_CHANNEL, 0}), QStringLiteral("St IEM"));
    // The input is held zero-based, so 4 is shown as In 5.
    const cAMMSoftSetting channelActive(1, 0, 4, RGB_LED_CYAN);
    EXPECT_EQ(W::BuildSwitchDescriptionText2(&channelActive), QStringLiteral("In 5"));
    // The second line comes from the LED colour here: a static output whose LED is off reads
    // Inactive.
    const cLEDOnlySoftSetting dark(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_OFF);
    EXPECT_EQ(W::BuildSwitchDescriptionText1(&dark), QStringLiteral("Static Out"));
    EXPECT_EQ(W::BuildSwitchDescriptionText2(&dark), QStringLiteral("Inactive"));
    const cIPCtlrContinuousControllerSetting pan(IPCTLR_CC_PAN, INPUT_3, INPUT_3, 0, 0, false, 0, false);
    EXPECT_EQ(W::BuildCCDescriptionText1(&pan), QStringLiteral("Ip 3"));
    EXPECT_EQ(W::BuildCCDescriptionText2(&pan), QStringLiteral(" Pan"));
    // The 2 near the end is the source selector number, zero-based like the channels, which gives
    // SS 3.
    const cIPCtlrContinuousControllerSetting zone(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, INPUT_3, INPUT_3, 0, 0, false, 2,
                                                  false);
    EXPECT_EQ(W::BuildCCDescriptionText1(&zone), QStringLiteral("SS 3"));

    cTraceCollector traces;
    // Functions only the surface runs, which a GPIO input may hold by an
    // ordinary setting, have no words here: two empty lines, and no error.
    for (eSoftFunction held : {SOFT_FUNCTION_SPILLS, SOFT_FUNCTION_MCA_GLOBAL_ALLOW, SOFT_FUNCTION_MCA_FORCE_ON_MIX,
                               SOFT_FUNCTION_MCA_CHANNEL_ON, SOFT_FUNCTION_PAFL_SURFACE_NUMBER, SOFT_FUNCTION_BOOKMARK,
                               SOFT_FUNCTION_USB_MEDIA_TRANSPORT})
    {
        SCOPED_TRACE(int(held));
        const cLEDOnlySoftSetting setting(held, RGB_LED_GREEN);
        EXPECT_TRUE(W::BuildSwitchDescriptionText1(&setting).isEmpty());
        EXPECT_TRUE(W::BuildSwitchDescriptionText2(&setting).isEmpty());
    }
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid soft setting function")), 0);
    // A number past every function is an error.
    const cLEDOnlySoftSetting beyond(eSoftFunction(NUMBER_OF_SOFT_FUNCTIONS), RGB_LED_OFF);
    EXPECT_TRUE(W::BuildSwitchDescriptionText1(&beyond).isEmpty());
    EXPECT_TRUE(W::BuildSwitchDescriptionText2(&beyond).isEmpty());
    const cIPCtlrContinuousControllerSetting bad(eIPCtlrContinuousControllerFunction(15), INPUT_3, INPUT_3, 0, 0,
                                                 false, 0, false);
    EXPECT_TRUE(W::BuildCCDescriptionText1(&bad).isEmpty());
    // The two line builders report the same bad number in texts that differ by the colon after
    // "function". Counting each text on its own shows that each builder reported once.
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid soft setting function %1").arg(NUMBER_OF_SOFT_FUNCTIONS)), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid soft setting function: %1").arg(NUMBER_OF_SOFT_FUNCTIONS)), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid CC function: 15")), 1);
}

TEST_P(IPCtlrAdvancedSetupWidgetTest, RotariesFollowTheirChannelUntilGivenAColourOfTheirOwn)
{
    StoreController(1, IPCTLR_CC_INPUT_LEVEL, INPUT_3);
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    cColourAndTextObject *rotary = picture->ControllerObject(1);
    cChannel *input = Channel(INPUT_3);
    ASSERT_NE(input, nullptr);
    // The colour is taken from the channel, as a controller setting carries none of its own.
    EXPECT_EQ(rotary->GetColour(), input->GetColour());
    EXPECT_EQ(rotary->GetText1(), QStringLiteral("Ip 3"));

    // The channel's signal is sent by hand, and events are run afterwards so that a queued slot
    // has also been served before the colour is read.
    input->ColourChanged(INPUT_3, eLCDBacklightColours(2));
    QCoreApplication::processEvents();
    const QColor changed = cUINameColourManager::DisplayColour(eLCDBacklightColours(2));
    EXPECT_EQ(rotary->GetColour(), changed);
    EXPECT_EQ(FaceColour(picture, QStringLiteral("rotary1")), changed);

    // A source selector is white, and the input's later colours no longer
    // reach it; unused is transparent and stays so.
    StoreController(1, IPCTLR_CC_SOURCE_SELECTOR_LEVEL, INPUT_3);
    EXPECT_EQ(rotary->GetColour(), QColor(255, 255, 255));
    input->ColourChanged(INPUT_3, eLCDBacklightColours(3));
    QCoreApplication::processEvents();
    EXPECT_EQ(rotary->GetColour(), QColor(255, 255, 255));
    // Goes back to an input level first, so that the rotary follows the channel again and the
    // change to unused has a link to drop.
    StoreController(1, IPCTLR_CC_INPUT_LEVEL, INPUT_3);
    StoreController(1, IPCTLR_CC_UNUSED, INPUT_3);
    input->ColourChanged(INPUT_3, eLCDBacklightColours(4));
    QCoreApplication::processEvents();
    EXPECT_EQ(rotary->GetColour().alpha(), 0);
    EXPECT_TRUE(rotary->GetText1().isEmpty());
}

TEST_P(IPCtlrAdvancedSetupWidgetTest, OtherLayersAndModelsChangeNothingUntilTheirTurn)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *nr5 = page->GetPicture(0);
    cColourAndTextObject *key = nr5->SwitchObject(0);
    // Layer 2 is not the edited one.
    StoreKey(0, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED), 1);
    EXPECT_EQ(key->GetColour().alpha(), 0);
    mManager->UILayerChange(1);
    // No events are run between the layer change and this check, so the refresh has to be complete
    // when UILayerChange returns.
    EXPECT_EQ(key->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_RED));
    mManager->UILayerChange(0);
    EXPECT_EQ(key->GetColour().alpha(), 0);

    // Another model selected: the NR 5 stops listening, the GPIO picture
    // shows; a signal of the NR 5's layer leaves the NR 5 as it was.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_GPIO);
    EXPECT_FALSE(nr5->isVisible());
    EXPECT_FALSE(nr5->IsListening());
    EXPECT_TRUE(page->GetPicture(3)->isVisible());
    StoreKey(0, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    // The slot is called directly, so its own guard is tested even though the picture no longer
    // listens.
    nr5->SwitchSettingChangedSlot(0, 0);
    EXPECT_EQ(key->GetColour().alpha(), 0);
    // Listening again ends with a full refresh.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_0);
    // This red was stored while the NR 5 was not listening, so it can only come from reading the
    // mirror afresh.
    EXPECT_EQ(key->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_RED));
}

TEST_P(IPCtlrAdvancedSetupWidgetTest, PressesAreReportedWithinTheModelsCounts)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *gpio = page->GetPicture(3);
    QSignalSpy keys(gpio, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed);
    cTraceCollector traces;
    // The 16 keys are numbered 0 to 15: the last valid index is reported, and the one after it is
    // traced and dropped.
    gpio->switchWidgetPressed(15);
    gpio->switchWidgetPressed(16);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 15);
    EXPECT_EQ(traces.Count(QStringLiteral("index 16 out of bounds. Total number of soft keys is 16")), 1);

    cIPCtlrAdvancedSetupWidget *nr5 = page->GetPicture(0);
    QSignalSpy controllers(nr5, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);
    // A pair of -1 means no partner and is accepted. The next two calls fail, one on the pair and
    // one on the index itself, since the 12 controllers are numbered 0 to 11.
    nr5->continuousControllerWidgetPressed(3, -1);
    nr5->continuousControllerWidgetPressed(3, 12);
    nr5->continuousControllerWidgetPressed(12, 0);
    ASSERT_EQ(controllers.count(), 1);
    EXPECT_EQ(controllers.at(0).at(1).toInt(), -1);
    EXPECT_EQ(traces.Count(QStringLiteral("PairedIndex 12 out of bounds")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("index 12 out of bounds. Total number of continuous controllers is 12")), 1);

    // From the QML: the shifted rotary of strip 2 reports its main rotary as
    // its pair; a fader always reports none.
    Press(nr5, Item(nr5, QStringLiteral("rotary7")));
    ASSERT_EQ(controllers.count(), 2);
    EXPECT_EQ(controllers.at(1).at(0).toInt(), 7);
    EXPECT_EQ(controllers.at(1).at(1).toInt(), 1);
    // The NR 9 has to be selected before the click, because a picture is shown only while its
    // model is the selected one.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_1);
    cIPCtlrAdvancedSetupWidget *nr9 = page->GetPicture(1);
    QSignalSpy faders(nr9, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);
    Press(nr9, Item(nr9, QStringLiteral("fader6")));
    ASSERT_EQ(faders.count(), 1);
    EXPECT_EQ(faders.at(0).at(0).toInt(), 6);
    EXPECT_EQ(faders.at(0).at(1).toInt(), -1);
}

TEST_P(IPCtlrAdvancedSetupWidgetTest, AHeaderExpandsItsStripAndShowsTheLines)
{
    StoreKey(1, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    StoreKey(7, cChannelBasedSoftSetting(SOFT_FUNCTION_PAFL, INPUT_3, RGB_LED_YELLOW));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    QQuickItem *strip = Item(picture, QStringLiteral("strip1"));
    ASSERT_NE(strip, nullptr);
    const qreal collapsed = strip->width();
    // Widths are compared with the page's own width, so the same check holds at both factors. On a
    // page 800 wide a strip would take 60, and 102 once expanded by 1.7.
    EXPECT_NEAR(collapsed, 0.075 * page->width(), 0.01);
    Press(picture, Item(picture, QStringLiteral("header1")));
    EXPECT_NEAR(strip->width(), 1.7 * collapsed, 0.01);
    EXPECT_NEAR(strip->height(), picture->rootObject()->height(), 0.01);
    // The expanded strip is wider than its place in the row, so it must lie above its neighbour or
    // be partly covered.
    EXPECT_GT(strip->z(), Item(picture, QStringLiteral("strip2"))->z());
    // The fit is measured while the strip is open, since that is when its lines are shown.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(page, QStringLiteral("advanced NR5"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    // A grabbed pixel of the upper key is its colour.
    QQuickItem *key = Item(picture, QStringLiteral("switch1"));
    const QPointF centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2 + 1));
    const QImage image = picture->grabFramebuffer();
    // rgb() leaves the alpha out of the comparison, so just red, green and blue have to match.
    EXPECT_EQ(QColor(image.pixel(centre.toPoint())).rgb(), cIPCtlrUIUtility::GetQColour(RGB_LED_RED).rgb());
    Press(picture, Item(picture, QStringLiteral("header1")));
    EXPECT_NEAR(strip->width(), collapsed, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrAdvancedSetupWidgetTest, testing::Values(1.0, 1.5));

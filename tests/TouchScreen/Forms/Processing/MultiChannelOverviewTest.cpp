// The multi-channel overview offscreen at factor 1 on the real channel
// model and the real UI bank switcher manager, fed by stand-ins of the
// surface's three bank switchers, its home switch and the rack's channel
// mapper: the form and its scene, the slots following bank, layer, home,
// spill and reassignment through the 200 ms throttle, the blank half of a
// stereo pair, strip selection, and the DCA fader and MCA requests with
// their popups and permissions.
#include "MultiChannelOverviewFixture.h"

namespace MultiChannelOverviewTest
{

// Everything is read straight after the fixture's set-up, with no bank shown yet. The sizes and
// places are literal numbers, so a change of the form's layout or of the scene file has to be
// repeated here.
TEST_F(MultiChannelOverviewTest, TheFormHostsTheSceneOfTwelveSlotsBeforeAnyStripIsSelected)
{
    EXPECT_EQ(mForm->objectName(), "MultiChannelOverviewForm");
    EXPECT_EQ(mForm->GetHelpName(), "Bank");
    EXPECT_EQ(mForm->size(), QSize(790, 557));
    ASSERT_NE(mWidget, nullptr);
    EXPECT_EQ(mWidget->objectName(), "widget");
    EXPECT_EQ(mWidget->geometry(), QRect(4, 4, 781, 551));
    EXPECT_EQ(mWidget->styleSheet(), "background-color: rgb(50, 250, 50);");
    EXPECT_TRUE(mWidget->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(mWidget->source(), QUrl("qrc:/Processing/Overview/MultiChannelWidget.qml"));

    QQuickItem *root = mWidget->rootObject();
    // The scene is loaded from a resource, so a broken QML file shows up as a null root. The test
    // stops here because the lines below read properties from it.
    ASSERT_NE(root, nullptr) << "the scene did not load";
    EXPECT_EQ(root->size(), QSizeF(781, 551));
    EXPECT_EQ(QQmlProperty::read(root, "borderWidth").toInt(), 3);
    EXPECT_EQ(QQmlProperty::read(root, "maxNumberOfStrips").toInt(), 12);
    // Twelve strips share what eleven gaps of 3 pixels leave over: 781 - 33 = 748, and 748 / 12 =
    // 62.33 pixels for one strip. The width is not whole, so it is compared as a double.
    EXPECT_DOUBLE_EQ(QQmlProperty::read(root, "channelStripWidth").toDouble(), (781.0 - 11 * 3) / 12);
    EXPECT_EQ(QQmlProperty::read(root, "selectedStripIndex").toInt(), 0);
    EXPECT_EQ(QQmlProperty::read(root, "fontFamily").toString(), "Swis721 BT");
    // The scene's object names count slots from 1, whereas the widget's own calls such as
    // GetSlotChannel and selectStrip count from 0. "StripSlot 1" is therefore the widget's slot 0,
    // and the name with 13 must not be found.
    for (int slot = 1; slot <= W::NUMBER_OF_SLOTS; ++slot)
        EXPECT_NE(Item(QStringLiteral("StripSlot %1").arg(slot)), nullptr) << slot;
    EXPECT_EQ(Item("StripSlot 13"), nullptr);

    // No strip selected yet: no bank, the bank's strip count unknown.
    EXPECT_EQ(mWidget->GetCurrentBank(), W::NO_BANK);
    // 255 is the count while no bank is known. It differs from 0, which is what a bank that does
    // not exist gives in a later test.
    EXPECT_EQ(mWidget->GetNumberOfStrips(), 255);
    EXPECT_EQ(Slots(), Inputs(0, 0));
    EXPECT_EQ(mWidget->GetChannelContainers()->count(), 12);
    EXPECT_EQ(mWidget->GetSourceStrings().size(), 12);
    // This model has neither highlight manager.
    EXPECT_EQ(mTraces->Count("Copy Paste Reset manager not created"), 1);
    EXPECT_EQ(mTraces->Count("Listen manager not created"), 1);
    // The flag has to start false even with no manager to report highlights, because strip
    // selection is held back for as long as it is true.
    EXPECT_FALSE(mWidget->GetHighlightWidgetsVisible());
}

TEST_F(MultiChannelOverviewTest, TheRacksVirtualSoundCheckModeReachesTheScene)
{
    {
        // The lock covers the lookup only and ends with the block, so it is not held while the
        // test waits for the link below.
        cSyscallPollLocker lock;
        ASSERT_NE(gRegistryRouter->FindObjectByName(W::VIRTUAL_SOUND_CHECK_DRIVER_NAME), nullptr);
    }
    // The driver's link asked the mapper for its mode.
    ASSERT_TRUE(Until([&] {
        // One entry in the mapper's inform list means that the driver's link has been made.
        // Without this wait the mode below could be published before the driver listens for it.
        // The lock is taken afresh in each poll and released in between.
        cSyscallPollLocker lock;
        return mMapper->GetNumberOfInformListItems(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE) == 1;
    }));
    // The spy has to exist before the mode is published, or the change could pass unseen. At least
    // one signal is asked for and not exactly one, so a repeated notification does not fail the
    // test.
    QSignalSpy changed(mWidget, &W::virtualSoundCheckModeChanged);
    Publish(mMapper.get(), ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, {2});
    ASSERT_TRUE(Until([&] { return mWidget->GetVirtualSoundCheckMode() == 2; }));
    EXPECT_GE(changed.count(), 1);
    // The mode reaches the scene on its own: no strip has been selected, so the scene's strip
    // count still has its unknown value.
    EXPECT_EQ(QQmlProperty::read(mWidget->rootObject(), "numberOfVisibleStrips").toInt(), 255);
}

TEST_F(MultiChannelOverviewTest, AnEightStripBankIsCentredWithTwoBlankColumnsOnEachSide)
{
    ShowMiddleBank();
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_MIDDLE);
    EXPECT_EQ(mWidget->GetNumberOfStrips(), 8);
    // Inputs(first, count) is the expected row of slots: count input channels starting at number
    // first, counted from 0, and null in the slots after them.
    EXPECT_EQ(Slots(), Inputs(0, 8));

    // The pitch from one slot to the next is the strip width plus one gap: 62.33 + 3 = 65.33
    // pixels. Eight strips leave 4 of 12 columns blank and 2 of these go in front, so slot 1
    // starts at 2 * 65.33 = 130.67 and slot 8 at 9 * 65.33 = 588.
    const double column = (781.0 - 11 * 3) / 12 + 3;
    for (int slot = 1; slot <= W::NUMBER_OF_SLOTS; ++slot)
    {
        QQuickItem *item = Item(QStringLiteral("StripSlot %1").arg(slot));
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->x(), (slot - 1 + 2) * column) << slot;
        QQuickItem *content = Item(QStringLiteral("StripContent %1").arg(slot));
        ASSERT_NE(content, nullptr);
        // Slots 9 to 12 stay in the row behind the shown ones, and the last of them start beyond
        // the scene's right edge: slot 12 is at 13 * 65.33 = 849 in a scene 781 wide. Their
        // content must be hidden and their select area disabled, not just moved.
        EXPECT_EQ(content->isVisible(), slot <= 8) << slot;
        QQuickItem *select = Item(QStringLiteral("SelectArea %1").arg(slot));
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(Enabled(select), slot <= 8) << slot;
    }
    // Each shown strip names its channel and has its input strip file.
    QQuickItem *name = Item("NameText 3");
    ASSERT_NE(name, nullptr);
    // The type and name, or as much of the name as fits.
    const QString shown = QQmlProperty::read(name, "text").toString();
    const QString full = Channel(INPUT_CHANNEL, 2)->getChannelTypeShortName() + " " + Channel(INPUT_CHANNEL, 2)->GetName();
    // A shortened text ends in three dots. chopped(3) takes them off, and the rest must occur
    // somewhere in the full text, not necessarily at its start. With the full text "AB Channel 3",
    // both "AB Chan..." and "Channel..." would pass.
    EXPECT_TRUE(shown == full || (shown.endsWith("...") && full.contains(shown.chopped(3)))) << shown.toStdString();
    EXPECT_LE(QQmlProperty::read(name, "contentWidth").toDouble(), name->width());
    QQuickItem *loader = Item("InputStripLoader 3");
    ASSERT_NE(loader, nullptr);
    // A loader's item is null until it has loaded its file, so this also shows that the input
    // strip was loaded for slot 3.
    QObject *strip = QQmlProperty::read(loader, "item").value<QObject *>();
    ASSERT_NE(strip, nullptr);
    // Slot 3 has strip index 2, and at layer 0 of a bank that begins with input 0 it shows input
    // channel 2.
    EXPECT_EQ(QQmlProperty::read(strip, "stripIndex").toInt(), 2);
    EXPECT_EQ(QQmlProperty::read(strip, "localMyChannel").value<QObject *>(), Channel(INPUT_CHANNEL, 2));
    EXPECT_EQ(QQmlProperty::read(Item("DCAStripLoader 3"), "item").value<QObject *>(), nullptr)
        << "a strip file is loaded only once its kind is shown";
}

// A bank with an odd number of blank columns sits in the middle too, half a
// column in from a whole one.
TEST_F(MultiChannelOverviewTest, ANineStripBankIsCentredOnTheHalfColumn)
{
    ShowMiddleBank();
    // The count is written to the scene's root directly, past the widget, so the layout can be
    // tried with nine strips although the bank has eight. The scene then has to work out 12 - 9 =
    // 3 blank columns by itself.
    ASSERT_TRUE(QQmlProperty::write(mWidget->rootObject(), "numberOfVisibleStrips", 9));
    ASSERT_EQ(QQmlProperty::read(mWidget->rootObject(), "numberOfBlankStrips").toInt(), 3);
    const double column = (781.0 - 11 * 3) / 12 + 3;
    for (int slot = 1; slot <= W::NUMBER_OF_SLOTS; ++slot)
    {
        QQuickItem *item = Item(QStringLiteral("StripSlot %1").arg(slot));
        ASSERT_NE(item, nullptr);
        // Half of the 3 blank columns is 1.5, so slot 1 starts at 1.5 * 65.33 = 98 and slot 9 at
        // 9.5 * 65.33 = 620.67. Rounding the half away would shift the row by half a column.
        EXPECT_DOUBLE_EQ(item->x(), (slot - 1 + 1.5) * column) << slot;
    }
}

TEST_F(MultiChannelOverviewTest, LayerChangesOfTheShownBankFollowAtTheNextTickOnceAndOnlyTheLast)
{
    ShowMiddleBank();
    std::vector<int> shownLayers;
    // A rebuild of the slots is announced by sourceStringsChanged. Noting the layer at that moment
    // gives one entry per rebuild, so the list shows how many there were as well as what they
    // showed.
    QObject::connect(mWidget, &W::sourceStringsChanged, mWidget,
                     [&] { shownLayers.push_back(mWidget->GetCurrentLayer()); });
    // Three layer changes in one go: the first rebuilds at once and opens
    // the window, the other two wait for its end and only the last shows.
    {
        // The lock is held over the whole loop so that the three changes go out as one burst, well
        // inside a single throttle window.
        cSyscallPollLocker lock;
        for (UBYTE layer : {1, 2, 3})
        {
            cJTNetMessage change(1);
            change.SetLength(1);
            change.SetDataBufferUBYTE(layer, 0);
            mSwitchers[BANK_MIDDLE]->Publish(B::BANK_PARAM_LAYER, change);
        }
    }
    // The messages must first have arrived. Only then does waiting for the tick prove that the
    // window has ended with the last layer in hand.
    Settle();
    NextTick();
    EXPECT_EQ(shownLayers, (std::vector<int>{1, 3}));
    // A layer of this bank holds 8 strips, so layer 3 starts at input 3 * 8 = 24, counted from 0,
    // and ends at input 31.
    EXPECT_EQ(Slots(), Inputs(3 * 8, 8));
    EXPECT_TRUE(mWidget->GetCanChangeLayerUp());
    EXPECT_TRUE(mWidget->GetCanChangeLayerDown());

    // Another bank's layer is not the overview's business.
    ChangeLayer(BANK_LEFT, 4);
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentLayer(), 3);
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_MIDDLE);
}

TEST_F(MultiChannelOverviewTest, TheLayerSetsWhetherTheLayerCanChangeUpAndDown)
{
    struct sCase
    {
        UBYTE mLayer;
        bool mUp;
        bool mDown;
    };
    ShowMiddleBank();
    // Up is refused at layer 0 and down at layer 255; the other layers tried allow both. The list
    // does not begin with 0 because the middle bank is already shown at layer 0, so the first case
    // is a real change. The last case checks that down is allowed again after 255.
    for (const sCase &c : {sCase{3, true, true}, sCase{0, false, true}, sCase{5, true, true}, sCase{255, true, false},
                           sCase{1, true, true}})
    {
        // The arguments are strip, bank and layer. Selecting the strip through the holder lets the
        // test reach any layer value without a table for it in the bank switcher.
        Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, c.mLayer);
        NextTick();
        EXPECT_EQ(mWidget->GetCurrentLayer(), c.mLayer);
        EXPECT_EQ(mWidget->GetCanChangeLayerUp(), c.mUp) << int(c.mLayer);
        EXPECT_EQ(mWidget->GetCanChangeLayerDown(), c.mDown) << int(c.mLayer);
    }
}

TEST_F(MultiChannelOverviewTest, AReassignmentInTheWindowIsNotLostToAPressOfTheSameLayer)
{
    ShowMiddleBank();
    // A rebuild just ran; the surface reassigns the bank and the same layer
    // is pressed again before the window ends.
    ChangeLayer(BANK_MIDDLE, 1);
    // The new table arrives while the window opened by the layer change is still running, so the
    // rebuild for it has to be put off. The press that follows names the bank and layer already
    // shown, and must not cancel what is waiting.
    ShowInputs(BANK_MIDDLE, 60);
    PressLayer(BANK_MIDDLE, 1);
    // Two ticks are waited for, so a rebuild put off to the end of one window and another one
    // started by it have both had their turn.
    NextTick();
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentLayer(), 1);
    // Layer 1 of the new table starts at input 60 + 8 = 68, while the old table had 8 there. If
    // the rebuild were skipped because bank and layer are unchanged, the slots would still show
    // inputs 8 to 15.
    EXPECT_EQ(Slots(), Inputs(60 + 8, 8));
}

TEST_F(MultiChannelOverviewTest, ALayerKeyChoosesNoLayerWhileItsBankShowsTheGraphicEQ)
{
    ShowMiddleBank();
    ShowInputs(BANK_LEFT, 30);
    // The flag is published by the middle bank's switcher and counts for that bank alone. The left
    // bank's keys go on choosing layers, as the second half of the test shows.
    Publish(mSwitchers[BANK_MIDDLE].get(), B::BANK_PARAM_GEQ_ACTIVE, {1});
    PressLayer(BANK_MIDDLE, 2);
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentLayer(), 0);
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_MIDDLE);
    // Another bank's key still chooses its layer.
    PressLayer(BANK_LEFT, 1);
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(mWidget->GetCurrentLayer(), 1);
    // The left bank has 12 strips to a layer, so its layer 1 starts at input 30 + 12 = 42 and
    // fills the whole row.
    EXPECT_EQ(Slots(), Inputs(30 + 12, 12));
}

TEST_F(MultiChannelOverviewTest, HomeGoesToTheLeftBanksFirstLayerOnlyWhenPressed)
{
    ShowMiddleBank();
    // 0 is the home switch being let go and 1 is it being pressed. Without the distinction, one
    // touch of the switch would act twice.
    Home(0);
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_MIDDLE);
    // The left bank gets its own inputs from 30 on before home is pressed. The slots then tell the
    // left bank from the middle one, which starts at input 0.
    ShowInputs(BANK_LEFT, 30);
    Home(1);
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(mWidget->GetCurrentLayer(), 0);
    EXPECT_EQ(mWidget->GetNumberOfStrips(), 12);
    EXPECT_EQ(Slots(), Inputs(30, 12));
    // Twelve strips use all 12 columns, so nothing is blank and the first slot starts at the very
    // edge.
    EXPECT_EQ(QQmlProperty::read(mWidget->rootObject(), "numberOfBlankStrips").toInt(), 0);
    EXPECT_DOUBLE_EQ(Item("StripSlot 1")->x(), 0);
}

TEST_F(MultiChannelOverviewTest, ASpillShowsOnlyOnceABankIsSpilt)
{
    ShowMiddleBank();
    // The bank's spill table is a second table beside its normal one. It is filled with inputs
    // from 100 on, whatever the layer, so a slot showing input 100 or above can only have come
    // from the spill table.
    ShowTable(BANK_MIDDLE, [](int, int strip) { return Input(100 + strip); }, B::BANK_PARAM_SPILL_STRIP_SETTINGS);
    NextTick();
    // No bank spilt: a spill channel changes nothing.
    Holder()->SetSpillChannel(Channel(MONO_GROUP_CHANNEL, 0));
    NextTick();
    EXPECT_EQ(Slots(), Inputs(0, 8));

    // The middle bank spilt, at its third layer: the next spill channel
    // shows the bank's spill at layer 0.
    ChangeLayer(BANK_MIDDLE, 2);
    NextTick();
    // The flag has to be in place before the next spill channel is told, because it is the new
    // spill channel that makes the overview look at the spill. A layer other than 0 was chosen
    // first, so that the return to layer 0 can be seen.
    Publish(mSwitchers[BANK_MIDDLE].get(), B::BANK_PARAM_SPILT, {1});
    Holder()->SetSpillChannel(Channel(MONO_GROUP_CHANNEL, 1));
    NextTick();
    EXPECT_EQ(mWidget->GetCurrentLayer(), 0);
    EXPECT_EQ(Slots(), Inputs(100, 8));
}

TEST_F(MultiChannelOverviewTest, TheRightHalfOfAStereoInputShowsABlankSlot)
{
    sInputConfigurationSettings pairs;
    // The index counts pairs and not inputs: pair n joins inputs 2n and 2n + 1, counted from 0.
    // Pair 1 is therefore channels 2 and 3.
    pairs.mStereo[1] = 1; // inputs 3 and 4
    // The pairing is set before the bank is shown, so the very first build of the slots already
    // has to leave out the right half.
    Holder()->GetChannelManager()->NewInputConfiguration(pairs);
    ShowMiddleBank();
    std::vector<cChannel *> expected = Inputs(0, 8);
    // The right half leaves its slot empty and does not close the gap: channel 4 stays in slot 5,
    // so the slots keep matching the strips of the surface.
    expected[3] = nullptr;
    EXPECT_EQ(Slots(), expected);
    EXPECT_FALSE(Item("StripContent 4")->isVisible());
    EXPECT_TRUE(Item("StripContent 3")->isVisible());
}

TEST_F(MultiChannelOverviewTest, ABankThatDoesNotExistShowsNoStrips)
{
    ShowMiddleBank();
    // The collector is made after the bank is shown, so it counts only the messages caused by the
    // unknown bank.
    cTraceCollector traces;
    // 4 is cast to the enum although no bank has that number. The widget has to clear the eight
    // strips it was showing and report 0 strips, rather than keep the old ones.
    Holder()->SetCurrentlySelectedStrip(0, eBank(4), 0);
    NextTick();
    EXPECT_EQ(mWidget->GetNumberOfStrips(), 0);
    EXPECT_EQ(Slots(), Inputs(0, 0));
    EXPECT_EQ(traces.Count("Unknown Bank in cInputMultiChannelWidget"), 1);
}

TEST_F(MultiChannelOverviewTest, PressingAnotherStripSelectsItsChannelAndTheSelectedOneIsDrawnGreen)
{
    ShowMiddleBank();
    // The selection is set explicitly, so the test does not depend on which channel the model
    // starts with.
    Holder()->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    QCoreApplication::processEvents();
    QQuickItem *first = Item("SelectArea 1");
    QQuickItem *fifth = Item("SelectArea 5");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_FALSE(Enabled(first)) << "the selected strip offers no selection";
    EXPECT_TRUE(Enabled(fifth));

    // The click is sent to the widget, so the item's centre is first turned into scene
    // coordinates. These match the widget's coordinates because the scene's root is as large as
    // the widget.
    const QPointF centre = fifth->mapToScene(QPointF(fifth->width() / 2, fifth->height() / 2));
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // The press does not have to select the channel at once, so the test polls for it. The line
    // below checks that the select listener holds the same channel as a strip key.
    ASSERT_TRUE(Until([] { return Holder()->GetSelectedChannel() == Channel(INPUT_CHANNEL, 4); }));
    EXPECT_EQ(Holder()->GetChannelSelectListener()->GetSelectedChannel(), Input(4));
    // The select areas take their state from bindings and signals, so pending events are handled
    // before they are read. The same call also brings the new colours up to date before the
    // picture is taken.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled(fifth));
    EXPECT_TRUE(Enabled(first));

    // What the user sees: the fifth strip's border in green, the first's black.
    const QImage image = mWidget->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const auto borderColour = [&](int slot) {
        QQuickItem *background = Item(QStringLiteral("StripBackground %1").arg(slot));
        // The pixel looked at is in the middle of the background's bottom row. That row belongs to
        // the border, so no block or text of the strip can cover it.
        const QPointF inside = background->mapToScene(QPointF(background->width() / 2, background->height() - 1));
        return image.pixelColor(inside.toPoint());
    };
    EXPECT_EQ(borderColour(5), QColor(108, 189, 69));
    EXPECT_EQ(borderColour(1), QColor(0, 0, 0));
}

TEST_F(MultiChannelOverviewTest, ATwoFingerPressSelectsNoStripAndAOneFingerPressDoes)
{
    ShowMiddleBank();
    Holder()->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    QCoreApplication::processEvents();
    QQuickItem *fifth = Item("SelectArea 5");
    QQuickItem *sixth = Item("SelectArea 6");
    ASSERT_NE(fifth, nullptr);
    ASSERT_NE(sixth, nullptr);
    const QPoint onFifth = fifth->mapToScene(QPointF(fifth->width() / 2, fifth->height() / 2)).toPoint();
    const QPoint onSixth = sixth->mapToScene(QPointF(sixth->width() / 2, sixth->height() / 2)).toPoint();
    // The touch device is registered with Qt and is static, so it is created once and used again
    // if the test is repeated in the same process.
    static QTouchDevice *const screen = QTest::createTouchDevice();
    QWidget *surface = mWidget;

    // A second finger lands while the first is down on the fifth strip.
    QTest::touchEvent(surface, screen).press(0, onFifth, surface);
    QTest::touchEvent(surface, screen).stationary(0).press(1, onSixth, surface);
    EXPECT_TRUE(mWidget->GetMultiTouchActive());
    QTest::touchEvent(surface, screen).stationary(0).release(1, onSixth, surface);
    QTest::touchEvent(surface, screen).release(0, onFifth, surface);
    // The last finger's release ends the multi-touch on a queued call.
    EXPECT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return !mWidget->GetMultiTouchActive();
    }));
    // The first finger was pressed and released on the fifth strip just as in a plain tap, yet the
    // selection stays at input 0 because a second finger came down in between.
    EXPECT_EQ(Holder()->GetSelectedChannel(), Channel(INPUT_CHANNEL, 0));

    // One finger alone selects.
    QTest::touchEvent(surface, screen).press(0, onFifth, surface);
    QTest::touchEvent(surface, screen).release(0, onFifth, surface);
    ASSERT_TRUE(Until([] { return Holder()->GetSelectedChannel() == Channel(INPUT_CHANNEL, 4); }));
}

TEST_F(MultiChannelOverviewTest, SelectionIgnoresBlankAndUnknownSlotsAndWaitsWhileHighlightsShow)
{
    ShowMiddleBank();
    Holder()->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    // The slots are counted from 0 here and the bank fills 0 to 7. So 9 is a blank slot, 12 is the
    // first number past the row, and -1 and 1000 are far outside. None of them may change the
    // selection or read beyond the slots.
    for (int slot : {-1, 9, 12, 1000})
        mWidget->selectStrip(slot);
    QCoreApplication::processEvents();
    EXPECT_EQ(Holder()->GetSelectedChannel(), Channel(INPUT_CHANNEL, 0));

    QSignalSpy highlights(mWidget, &W::highlightWidgetsVisibleChanged);
    mWidget->SetListenHighlightsVisible(true);
    // The second call with the same value must not send the signal again, so the count below is 1
    // after two calls.
    mWidget->SetListenHighlightsVisible(true);
    EXPECT_EQ(highlights.count(), 1);
    EXPECT_TRUE(mWidget->GetHighlightWidgetsVisible());
    EXPECT_FALSE(Enabled(Item("SelectArea 2")));
    // The call goes past the disabled select area straight to the widget, so the widget itself has
    // to refuse the selection while highlights show.
    mWidget->selectStrip(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Holder()->GetSelectedChannel(), Channel(INPUT_CHANNEL, 0));

    mWidget->SetListenHighlightsVisible(false);
    // Called without an argument, this turns the target highlights on. Listen and target
    // highlights are set apart from each other, and the target ones alone are enough to make the
    // common flag true.
    mWidget->SetTargetHighlightWidgetsVisible();
    EXPECT_TRUE(mWidget->GetHighlightWidgetsVisible());
    mWidget->SetTargetHighlightWidgetsVisible(false);
    mWidget->selectStrip(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Holder()->GetSelectedChannel(), Channel(INPUT_CHANNEL, 1));
}

TEST_F(MultiChannelOverviewTest, ForcingADCAFaderAsksFirstAndOnlyYesActsOnTheLastDCAAsked)
{
    cChannel *dca3 = Channel(DCA_CHANNEL, 2);
    cChannel *dca5 = Channel(DCA_CHANNEL, 4);
    ASSERT_NE(dca3, nullptr);
    // A press can come with no channel, and must then ask nothing.
    mWidget->dcaForceDCAFadertoZeroDBMousePressed(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetForcePopup(), nullptr);

    // "No", or a touch outside the question, leaves the DCA as it was.
    mWidget->dcaForceDCAFadertoZeroDBMousePressed(dca3);
    QCoreApplication::processEvents();
    ASSERT_NE(mForm->GetForcePopup(), nullptr);
    // The buttons and labels of a popup are found by object name, so renaming one in the popup
    // makes findChild return null here.
    QTest::mouseClick(mForm->GetForcePopup()->findChild<cSwitchWidget *>("No Button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dca3->isDCAFaderForcedToZero());
    mWidget->dcaForceDCAFadertoZeroDBMousePressed(dca3);
    QCoreApplication::processEvents();
    ASSERT_NE(mForm->GetForcePopup(), nullptr);
    // The point lies outside the popup, which stands for a touch elsewhere on the screen. A popup
    // closed this way is still held by the form but no longer displayed, so the check below asks
    // IsDisplaying and does not compare with null.
    mForm->GetForcePopup()->ExternalCloseRequest(QPoint(-50, -50));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mForm->GetForcePopup()->IsDisplaying());
    EXPECT_FALSE(dca3->isDCAFaderForcedToZero());

    mWidget->dcaForceDCAFadertoZeroDBMousePressed(dca3);
    QCoreApplication::processEvents();
    // The QPointer turns null when the popup is destroyed. That lets the test see that the second
    // request deletes the first popup and does not merely hide it.
    QPointer<cPopupMessage> first = mForm->GetForcePopup();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsDisplaying());
    EXPECT_EQ(first->findChild<cTextDisplay *>("Title Label")->GetText(), "DCA Fader");
    // The text counts DCAs from 1, so channel number 2 is shown as DCA 3.
    EXPECT_EQ(first->findChild<cTextDisplay *>("Message Label Line 1")->GetText(), "Set DCA 3 Fader to Zero dB.");
    EXPECT_EQ(first->findChild<cTextDisplay *>("Message Label Line 2")->GetText(), "Continue?");

    // A second request replaces the first popup; "Yes" acts on the second DCA.
    mWidget->dcaForceDCAFadertoZeroDBMousePressed(dca5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    cPopupMessage *second = mForm->GetForcePopup();
    ASSERT_NE(second, nullptr);
    cSwitchWidget *yes = second->findChild<cSwitchWidget *>("Yes Button");
    ASSERT_NE(yes, nullptr);
    QTest::mouseClick(yes, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dca5->isDCAFaderForcedToZero());
    EXPECT_FALSE(dca3->isDCAFaderForcedToZero());

    // "No" on the allow question leaves the DCA forced.
    mWidget->dcaAllowDCAFaderMousePressed(dca5);
    QCoreApplication::processEvents();
    cPopupMessage *allow = mForm->GetAllowPopup();
    ASSERT_NE(allow, nullptr);
    // The force popup is gone by the time the allow question is shown, so the two questions are
    // never open together at this point.
    EXPECT_EQ(mForm->GetForcePopup(), nullptr);
    EXPECT_EQ(allow->findChild<cTextDisplay *>("Message Label Line 1")->GetText(), "Allow DCA 5 Fader.");
    QTest::mouseClick(allow->findChild<cSwitchWidget *>("No Button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dca5->isDCAFaderForcedToZero());
}

TEST_F(MultiChannelOverviewTest, AUserWithoutThePermissionIsToldAndNothingChanges)
{
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        // The profiles are created under the lock but kept in a pointer declared outside the
        // block, since the test has to remove them halfway through.
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    profiles->Refuse({24, 50});
    cChannel *dca3 = Channel(DCA_CHANNEL, 2);
    // This makes sure that the refusal is in force. Otherwise the missing force popup below could
    // have some other cause.
    ASSERT_FALSE(profiles->Manager()->GetCurrentUserPermission(eUserPermissions(24)));

    mWidget->dcaForceDCAFadertoZeroDBMousePressed(dca3);
    QCoreApplication::processEvents();
    // The permission is checked before the question is asked, so the user sees the refusal in
    // place of the question and not after answering it.
    EXPECT_EQ(mForm->GetForcePopup(), nullptr);
    cPopupMessage *refused = mForm->GetPermissionPopup();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->findChild<cTextDisplay *>("Title Label")->GetText(), "User Permissions");
    EXPECT_EQ(refused->findChild<cTextDisplay *>("Message Label Line 1")->GetText(),
              "Current user does not have permission to modify these settings");
    QTest::mouseClick(refused->findChild<cSwitchWidget *>("OK Button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dca3->isDCAFaderForcedToZero());

    mWidget->dcaMCAActivateMousePressed(dca3);
    QCoreApplication::processEvents();
    // The MCA request is refused under the same profiles. It has no question of its own, so the
    // channel's state is what shows that nothing was done.
    EXPECT_FALSE(dca3->isMCAActive());
    EXPECT_NE(mForm->GetPermissionPopup(), nullptr);

    // Removing the profiles takes away the refusal. The allowed request that follows must also
    // leave no permission popup behind from the refused one.
    profiles.reset();
    // Without user profiles every request is allowed; the MCA at once.
    mWidget->dcaMCAActivateMousePressed(dca3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dca3->isMCAActive());
    EXPECT_EQ(mForm->GetPermissionPopup(), nullptr);
    mWidget->dcaMCADeactivateMousePressed(dca3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dca3->isMCAActive());
}

TEST_F(MultiChannelOverviewTest, AStripAssignmentHeardOnAnotherThreadRebuildsOnlyForTheShownLayer)
{
    ShowMiddleBank();
    // The spy starts after the bank is shown, so the rebuilds made while showing it are not
    // counted.
    QSignalSpy rebuilds(mWidget, &W::sourceStringsChanged);
    using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;
    const auto tell = [&](const QList<tEvent> &events) {
        // The widget is called on a second thread, as its name for the test says, and the thread
        // is joined at once, so the list of events outlives the call. The tick is then awaited on
        // the test's own thread, giving the rebuild time to run.
        std::thread other([&] { mWidget->BankConfigurationChanged(events); });
        other.join();
        NextTick();
    };
    // The fields of an event are bank, layer, strip and channel key. The first event has the shown
    // bank but another layer, the second has the shown layer but another bank. An event therefore
    // counts only if both match.
    tell({tEvent{BANK_MIDDLE, 1, 0, Input(90)}, tEvent{BANK_LEFT, 0, 0, Input(91)}});
    EXPECT_EQ(rebuilds.count(), 0) << "neither event is of the shown bank and layer";
    tell({tEvent{BANK_LEFT, 0, 0, Input(91)}, tEvent{BANK_MIDDLE, 0, 2, Input(92)},
          tEvent{BANK_MIDDLE, 0, 3, Input(93)}});
    // Two events of the second list match the shown bank and layer, yet they lead to one rebuild,
    // because the list is judged as a whole.
    EXPECT_EQ(rebuilds.count(), 1);
}

TEST_F(MultiChannelOverviewTest, ASlotKeepsTheStripFileOfEveryKindItHasShownAndShowsOnlyTheCurrentOne)
{
    ShowTable(BANK_MIDDLE, [](int, int strip) { return sChannelStripKey{DCA_CHANNEL, UBYTE(strip)}; });
    NextTick();
    // The table is in place before the strip is selected, so the slots are built with DCAs from
    // the start. That is why the input loader of the first slot is still empty below.
    Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
    NextTick();
    EXPECT_EQ(mWidget->GetSlotChannel(0), Channel(DCA_CHANNEL, 0));
    QQuickItem *dca = Item("DCAStripLoader 1");
    QQuickItem *input = Item("InputStripLoader 1");
    ASSERT_NE(dca, nullptr);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(dca->isVisible());
    EXPECT_EQ(QQmlProperty::read(input, "item").value<QObject *>(), nullptr);

    ShowInputs(BANK_MIDDLE, 0);
    NextTick();
    EXPECT_EQ(mWidget->GetSlotChannel(0), Channel(INPUT_CHANNEL, 0));
    QObject *dcaStrip = QQmlProperty::read(dca, "item").value<QObject *>();
    ASSERT_NE(dcaStrip, nullptr) << "the DCA strip stays";
    // The DCA strip stays loaded for the next time but has to let go of its channel. A hidden
    // strip that kept it would go on following a DCA the slot no longer shows.
    EXPECT_EQ(QQmlProperty::read(dcaStrip, "localMyChannel").value<QObject *>(), nullptr);
    EXPECT_FALSE(dca->isVisible());
    EXPECT_NE(QQmlProperty::read(input, "item").value<QObject *>(), nullptr);
    EXPECT_TRUE(input->isVisible());
}

TEST_F(MultiChannelOverviewTest, AMoveShiftsTheBackgroundByTheWidgetsNewPlace)
{
    // The handlers note the order of the two signals. The comparison with exactly "x", "y" also
    // fails if either of them is sent twice.
    std::vector<std::string> order;
    QObject::connect(mWidget, &W::backgroundOffsetXChanged, mWidget, [&] { order.push_back("x"); });
    QObject::connect(mWidget, &W::backgroundOffsetYChanged, mWidget, [&] { order.push_back("y"); });
    mWidget->move(10, 20);
    QCoreApplication::processEvents();
    // The place is measured from the window's corner, not the parent's, so it includes the offsets
    // of the widgets in between.
    const QPoint place = mWidget->mapTo(mWidget->window(), QPoint(0, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(mWidget->GetBackgroundOffsetX(), place.x());
    EXPECT_EQ(mWidget->GetBackgroundOffsetY(), place.y());
    QQuickItem *background = Item("Background");
    ASSERT_NE(background, nullptr);
    // The background moves the opposite way, so its picture stays fixed to the window while the
    // widget moves over it. A place of (10, 20) puts it at (-10, -20).
    EXPECT_EQ(background->position(), QPointF(-place.x(), -place.y()));
}

TEST_F(MultiChannelOverviewTest, AGlowSelectClicksOnlyOnTheSelectedStripAndWithoutHighlights)
{
    // A block's touch target in the first strip's area, as a strip puts it.
    QQuickItem *area = Item("StripArea 2");
    ASSERT_NE(area, nullptr);
    ShowMiddleBank();
    // The target is built with the widget's own engine and in the context of the strip area, so
    // names used in its file resolve as they would inside the scene.
    QQmlComponent component(mWidget->engine(), QUrl("qrc:/Processing/Overview/MultiChannelStripGlowSelect.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> made(component.create(qmlContext(area)));
    auto *glow = qobject_cast<QQuickItem *>(made.get());
    ASSERT_NE(glow, nullptr);
    // This sets only the visual parent. The object still belongs to the unique pointer, which is
    // why it is reset explicitly at the end of the test while the scene still exists.
    glow->setParentItem(area);
    glow->setSize(QSizeF(area->width(), 40));
    // Index 1 is the second slot, in line with "StripArea 2" above and with the selected strip
    // index read from the scene below.
    glow->setProperty("stripIndex", 1);
    // The signal is declared in QML and has no C++ member function, so it can be connected only by
    // its text form.
    QSignalSpy clicked(glow, SIGNAL(clicked()));
    // The target was made 40 pixels high, so 20 is the middle of it.
    const QPoint centre = glow->mapToScene(QPointF(glow->width() / 2, 20)).toPoint();

    // Not the selected strip: the press raises it, the release does nothing.
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(QQmlProperty::read(mWidget->rootObject(), "selectedStripIndex").toInt(), 1);
    EXPECT_EQ(clicked.count(), 0);

    glow->setProperty("selected", true);
    // Press and release are sent separately here, because the glow shows only while the finger is
    // down and a whole click would be over before it could be checked.
    QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(Find(glow, "GlowOverlay")->isVisible());
    QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(clicked.count(), 1);

    mWidget->SetTargetHighlightWidgetsVisible(true);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
    // The count stays at 1: highlights block the click even on the selected strip, where the same
    // click was accepted just before.
    EXPECT_EQ(clicked.count(), 1);
    made.reset();
}
namespace StripBackEnd
{
using tBackEnd = cMultiChannelInputStripBackEnd;

// The back end of the input strip file a slot (from 1) has loaded.
tBackEnd *InputBackEnd(QQuickItem *loader)
{
    // A missing loader and a loader that has not loaded anything both give null, so the caller
    // needs a single check on the result.
    QObject *strip = loader != nullptr ? QQmlProperty::read(loader, "item").value<QObject *>() : nullptr;
    return strip != nullptr ? QQmlProperty::read(strip, "backEnd").value<tBackEnd *>() : nullptr;
}

// A block's gain-reduction meter as the user sees it: drawn down from the
// top over the last 25 dB on the back end's driver, lit or grey with the
// block's in/out.
void ExpectGRMeter(QQuickItem *strip, const char *name, QObject *driver, bool shown)
{
    // The name is added to the messages of any failure below, as the helper is called for several
    // meters. An ASSERT that fails here ends the helper only, and the calling test goes on.
    SCOPED_TRACE(name);
    QQuickItem *meter = strip != nullptr ? strip->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    ASSERT_NE(meter, nullptr);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(QQmlProperty::read(meter, "driver").value<QObject *>(), driver);
    EXPECT_TRUE(QQmlProperty::read(meter, "inverted").toBool());
    // The range is given in steps of 1/256 dB, so -25 dB is -6400.
    EXPECT_EQ(QQmlProperty::read(meter, "min").toInt(), -25 * 256);
    EXPECT_EQ(QQmlProperty::read(meter, "max").toInt(), 0);
    EXPECT_EQ(QQmlProperty::read(driver, "decayStep").toInt(), -0x7FFF);
    const QString style = QQmlProperty::read(meter, "style").toString();
    // The expected style is taken from the meter's own active property. This checks that the look
    // agrees with the block's state, whichever of the two states the model happens to be in.
    EXPECT_EQ(style, QQmlProperty::read(meter, "active").toBool() ? "TINY_GR_METER" : "TINY_GREY_GR_METER");
    EXPECT_EQ(meter->isVisible(), shown);
}

using tMixBackEnd = cMultiChannelMixOutputStripBackEnd;
tMixBackEnd *MixBackEnd(QQuickItem *loader)
{
    // The lookup is the same as for an input strip. A strip whose back end is of another type
    // gives null, because the variant's value is converted only to a matching object type.
    QObject *strip = loader != nullptr ? QQmlProperty::read(loader, "item").value<QObject *>() : nullptr;
    return strip != nullptr ? QQmlProperty::read(strip, "backEnd").value<tMixBackEnd *>() : nullptr;
}

// The destination driver of each link, in order.
std::vector<std::string> Destinations(const std::vector<cMultiChannelStripLinks::sLink> &links)
{
    // Comparing plain lists of names makes a failure print both lists in full, which would not
    // work with the link structures themselves.
    std::vector<std::string> names;
    for (const cMultiChannelStripLinks::sLink &link : links)
        names.push_back(link.mDestination);
    return names;
}

// The source object and parameter of each link, in order.
std::vector<std::pair<std::string, UWORD>> Sources(const std::vector<cMultiChannelStripLinks::sLink> &links)
{
    // Only the source side of a link is kept. Direction, sync and destination are checked one by
    // one where a test cares about them.
    std::vector<std::pair<std::string, UWORD>> sources;
    for (const cMultiChannelStripLinks::sLink &link : links)
        sources.emplace_back(link.mSource, link.mSourceParameter);
    return sources;
}
} // namespace StripBackEnd

TEST_F(MultiChannelOverviewTest, AnInputStripNamesItsDriversAfterItsSlotAndLinksThemToTheInputItShows)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 3"));
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->GetStripIndex(), 2);
    ASSERT_NE(backEnd->TrimDriver(), nullptr);
    // The driver's name ends in the strip index, which keeps the names of twelve strips with the
    // same drivers apart. The index counts from 0, so slot 3 has names ending in 2.
    EXPECT_EQ(backEnd->TrimDriver()->netObjectName(), "MultiChannel Ip Trim 2");
    EXPECT_EQ(backEnd->PadDriver()->netObjectName(), "MultiChannel Ip Pad 2");
    EXPECT_EQ(backEnd->AmmOnDriver()->netObjectName(), "MultiChannel Ip AMM On 2");
    EXPECT_EQ(backEnd->AmmMeterDriver()->netObjectName(), "MultiChannel Ip AMM Meter 2");

    cChannel *input = Channel(INPUT_CHANNEL, 2);
    const std::string attenuator = input->GetDigitalAttenuatorName().toStdString();
    const auto &trim = backEnd->GroupLinks(tBackEnd::GROUP_DE_ATTEN);
    ASSERT_EQ(trim.size(), 2u);
    // The lists are compared in order, so swapping two links in the back end fails this test even
    // if the set of links is unchanged.
    EXPECT_EQ(Sources(trim), (std::vector<std::pair<std::string, UWORD>>{{attenuator, 0x1001}, {attenuator, 0x1000}}));
    EXPECT_EQ(trim[1].mDestination, "MultiChannel Ip Trim 2");
    EXPECT_EQ(trim[1].mSync, 255);
    // The gate graph, in its order, from the input's gate intermediate.
    const std::string gate = input->GetGateIntermediateName();
    EXPECT_EQ(Sources(backEnd->GroupLinks(tBackEnd::GROUP_GATE_GRAPH)),
              (std::vector<std::pair<std::string, UWORD>>{
                  {gate, 0x100B}, {gate, 0x1001}, {gate, 0x1002}, {gate, 0x1003}, {gate, 0x1006}, {gate, 0x1009}}));
    // The pan follows the middle bank's own switcher at the slot's strip.
    const auto &pan = backEnd->GroupLinks(tBackEnd::GROUP_PAN);
    ASSERT_FALSE(pan.empty());
    EXPECT_EQ(pan[0].mSource, BankSwitcherProtocol::MIDDLE_BANK_SWITCHER);
    // The switcher has one pan parameter per strip, starting at 0x10A1, so strip index 2 is at
    // 0x10A3. The pan follows the strip's place on the surface and not the number of the input.
    EXPECT_EQ(pan[0].mSourceParameter, 0x10A1 + 2);
    EXPECT_EQ(backEnd->PanDriver()->GetMax(), 74);

    // Another layer puts input 11 in the slot: every link moves to it.
    ChangeLayer(BANK_MIDDLE, 1);
    NextTick();
    ASSERT_EQ(mWidget->GetSlotChannel(2), Channel(INPUT_CHANNEL, 10));
    EXPECT_EQ(backEnd->GetInputChannel(), Channel(INPUT_CHANNEL, 10));
    const std::string moved = Channel(INPUT_CHANNEL, 10)->GetDigitalAttenuatorName().toStdString();
    EXPECT_EQ(Sources(backEnd->GroupLinks(tBackEnd::GROUP_DE_ATTEN)),
              (std::vector<std::pair<std::string, UWORD>>{{moved, 0x1001}, {moved, 0x1000}}));
    EXPECT_EQ(backEnd->GroupLinks(tBackEnd::GROUP_GATE_GRAPH).front().mSource,
              Channel(INPUT_CHANNEL, 10)->GetGateIntermediateName());
}

TEST_F(MultiChannelOverviewTest, AnInputStripKeepsItsFirstIndex)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 1"));
    ASSERT_NE(backEnd, nullptr);
    cTraceCollector traces;
    // A negative index is passed over without a message, while a second valid one is refused with
    // a trace. The index has to stay put because the drivers were named with it when it was first
    // set.
    backEnd->setStripIndex(-1);
    backEnd->setStripIndex(7);
    EXPECT_EQ(backEnd->GetStripIndex(), 0);
    EXPECT_EQ(traces.Count("Strip index aleady set to 0, tried to change to 7"), 1);
    EXPECT_EQ(backEnd->TrimDriver()->netObjectName(), "MultiChannel Ip Trim 0");
}

TEST_F(MultiChannelOverviewTest, AnInputStripShowsThePanOfTheCurrentMix)
{
    using namespace StripBackEnd;
    // The configuration has to contain at least one mix of each kind in the table below, or the
    // check for a null channel stops the test.
    Holder()->GetChannelManager()->NewMixerConfiguration(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2),
                                                         sInputConfigurationSettings(), false);
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 1"));
    ASSERT_NE(backEnd, nullptr);
    struct sCase
    {
        eChannelStripType mMix;
        tBackEnd::ePanType mPan;
        bool mMain;
    };
    // A mono mix has no pan, and a stereo group takes the same pan as the main without counting as
    // the main. The last row is a mono matrix, and the check after the loop relies on it: the pan
    // block must be hidden at that point.
    const sCase cases[] = {{MAIN_CHANNEL, tBackEnd::MainPan, true},
                           {MONO_AUX_CHANNEL, tBackEnd::NoPan, false},
                           {STEREO_AUX_CHANNEL, tBackEnd::StereoAuxPan, false},
                           {STEREO_GROUP_CHANNEL, tBackEnd::MainPan, false},
                           {MONO_MATRIX_CHANNEL, tBackEnd::NoPan, false}};
    for (const sCase &c : cases)
    {
        cChannel *mix = Channel(c.mMix, 0);
        ASSERT_NE(mix, nullptr) << c.mMix;
        Holder()->SetCurrentMixChannel(mix);
        EXPECT_EQ(backEnd->GetPanType(), c.mPan) << c.mMix;
        EXPECT_EQ(backEnd->GetIsMainMixSelected(), c.mMain) << c.mMix;
    }
    // The pan block shows only while there is a pan to show.
    QObject *strip = QQmlProperty::read(Item("InputStripLoader 1"), "item").value<QObject *>();
    QQuickItem *panBlock = Find(qobject_cast<QQuickItem *>(strip), "PanBlock");
    ASSERT_NE(panBlock, nullptr);
    EXPECT_FALSE(panBlock->isVisible());
    Holder()->SetCurrentMixChannel(Channel(MAIN_CHANNEL, 0));
    EXPECT_TRUE(panBlock->isVisible());
    // The faders carrying the graphic EQ: neither pan nor surround shows.
    QQuickItem *surround = Find(qobject_cast<QQuickItem *>(strip), "SurroundBlock");
    ASSERT_NE(surround, nullptr);
    EXPECT_FALSE(surround->isVisible()) << "no 5.1 main here";
    // The signal is sent straight from the bank manager. The main is current at this moment, so
    // the pan block was visible and its hiding is due to the flip alone.
    Banks()->GEQFlipActiveChangedSignal(true);
    EXPECT_TRUE(backEnd->GetGEQFlipActive());
    EXPECT_FALSE(panBlock->isVisible());
    EXPECT_FALSE(surround->isVisible());
}

// Under a 5.1 main the surround controls stand in for the pan to the main;
// under an LCR+ main the pan stays and, in surround mode 2, the
// divergence pan joins it. Another mix current: the plain pan rules.
TEST_F(MultiChannelOverviewTest, AnInputStripUnderASurroundMainShowsTheControlsItsModeCallsFor)
{
    using namespace StripBackEnd;
    struct sCase
    {
        UBYTE mMode;
        eChannelStripType mMix;
        bool mPan;
        bool mSurround;
        bool mDivergence;
    };
    // Mode 5 is the 5.1 main and mode 6 the LCR+ main; mode 1 is neither and acts as the control.
    // The rows with a stereo aux show that the surround controls depend on the current mix too,
    // not only on the main's mode.
    const sCase cases[] = {{5, MAIN_CHANNEL, false, true, false},
                           {5, STEREO_AUX_CHANNEL, true, false, false},
                           {6, MAIN_CHANNEL, true, false, true},
                           {6, STEREO_AUX_CHANNEL, true, false, false},
                           {1, MAIN_CHANNEL, true, false, false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mMode) << " mix " << c.mMix);
        // The rack is configured anew for each case, so the back end and the strip are also looked
        // up again each time and no pointer is carried over from the case before.
        ConfigureRackMixer(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, c.mMode, true, 1, 1, 2));
        ShowMiddleBank();
        tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 1"));
        ASSERT_NE(backEnd, nullptr);
        EXPECT_EQ(backEnd->GetIsMainMixMode5P1(), c.mMode == 5);
        EXPECT_EQ(backEnd->GetIsMainMixModeLCRPlus(), c.mMode == 6);
        Holder()->SetCurrentMixChannel(Channel(c.mMix, 0));
        QObject *strip = QQmlProperty::read(Item("InputStripLoader 1"), "item").value<QObject *>();
        ASSERT_NE(strip, nullptr);
        QQuickItem *root = qobject_cast<QQuickItem *>(strip);
        // The divergence shows in the channel's surround mode 2 only.
        QObject *mode = backEnd->LcrModeDriver();
        ASSERT_NE(mode, nullptr);
        // The channel's surround mode is set to 2 in every case, including those that expect no
        // divergence pan. If it stays hidden there, the reason is the main's mode or the current
        // mix and not the channel's own mode.
        QQmlProperty::write(mode, "integerValue", 2);
        QCoreApplication::processEvents();
        QQuickItem *pan = Find(root, "PanBlock");
        QQuickItem *surround = Find(root, "SurroundBlock");
        QQuickItem *divergence = Find(root, "DivergencePan");
        ASSERT_TRUE(pan && surround && divergence);
        EXPECT_EQ(pan->isVisible(), c.mPan);
        EXPECT_EQ(surround->isVisible(), c.mSurround);
        EXPECT_EQ(divergence->isVisible(), c.mDivergence);
        if (c.mDivergence)
        {
            QQmlProperty::write(mode, "integerValue", 1);
            QCoreApplication::processEvents();
            EXPECT_FALSE(divergence->isVisible()) << "surround mode 1";
        }
        if (c.mSurround)
        {
            // The faders carrying the graphic EQ: neither shows.
            Banks()->GEQFlipActiveChangedSignal(true);
            EXPECT_FALSE(surround->isVisible());
            EXPECT_FALSE(pan->isVisible());
            // The flip is taken back before the next case. Left on, it would hide the pan block in
            // the cases that expect to see it.
            Banks()->GEQFlipActiveChangedSignal(false);
        }
    }
}

// With the automatic mic mixer manager, whose rack objects stand-ins play.
class MultiChannelOverviewAMMTest : public MultiChannelOverviewTest
{
protected:
    // The probes play the rack's mic mixer object and the source of its metering, so the manager's
    // links have something to connect to.
    void MakeStandIns() override
    {
        mRackAMM = std::make_unique<cProbe>(AutoMicMixerProtocol::RACK_OBJECT_NAME, AutoMicMixerProtocol::RACK_PARAMETERS);
        mMeteringSources = std::make_unique<cProbe>(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, 8);
    }
    void TearDown() override
    {
        // The base class goes first, so what it set up is gone before the probes that it may be
        // linked to. The probes are then deleted under the lock.
        MultiChannelOverviewTest::TearDown();
        cSyscallPollLocker lock;
        mRackAMM.reset();
        mMeteringSources.reset();
    }
    std::vector<cTouchScreenModel::tExtra> MoreHeld() const override
    {
        // The manager is asked for through this list, so it exists only in the model of this test
        // class and the other tests run without it.
        return {{cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER, {}}};
    }
    std::unique_ptr<cProbe> mRackAMM;
    std::unique_ptr<cProbe> mMeteringSources;
};

TEST_F(MultiChannelOverviewAMMTest, AnInputInAnAutomaticMicMixerFollowsItsBypassAndLosesItWhenMovedOut)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 2"));
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->GetAMMNumber(), tBackEnd::NO_AMM);
    EXPECT_TRUE(backEnd->GroupLinks(tBackEnd::GROUP_AMM_BYPASS).empty());
    auto *amm = Holder()->GetHeld<cUIAutoMicMixerManager>(cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER);
    ASSERT_NE(amm, nullptr);
    QObject *strip = QQmlProperty::read(Item("InputStripLoader 2"), "item").value<QObject *>();
    QQuickItem *meter = Find(qobject_cast<QQuickItem *>(strip), "AMMMeter");
    ASSERT_NE(meter, nullptr);

    // Four mixers of 16 channels; input 2 into the third: its bypass is
    // 0x128F + 2.
    amm->SetNumberOfAMMs(4);
    // The arguments are the mixer, the place in it and the channel's key. Mixer 2 is the third one
    // and Input(1) is the channel in slot 2, the strip looked at here.
    amm->SetAMMInput(eAMMNumber(2), 0, Input(1));
    EXPECT_EQ(backEnd->GetAMMNumber(), 2);
    EXPECT_TRUE(backEnd->GetAssignedToAMM());
    const auto &bypass = backEnd->GroupLinks(tBackEnd::GROUP_AMM_BYPASS);
    ASSERT_EQ(bypass.size(), 1u);
    EXPECT_EQ(bypass[0].mSource, cUIAutoMicMixerManager::OBJECT_NAME);
    EXPECT_EQ(bypass[0].mSourceParameter, 0x1291);
    EXPECT_EQ(bypass[0].mDestination, "MultiChannel Ip AMM Bypass 1");
    EXPECT_EQ(bypass[0].mSync, 1);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_EQ(QQmlProperty::read(meter, "border.color").value<QColor>(), QColor(206, 0, 174));
    // The meter's fill: grey while bypassed, black while off or muted.
    const struct
    {
        int mBypassed, mOn, mMute;
        QColor mFill;
    } fills[] = {{1, 1, 0, QColor(64, 64, 64)}, {0, 0, 0, QColor(Qt::black)}, {0, 1, 1, QColor(Qt::black)},
                 {0, 1, 0, QColor(Qt::cyan)}};
    // The mixer's own first values come over the new links with their
    // syncs: once the core has handled every message and made every link
    // they are in, and each state is written once.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    for (const auto &f : fills)
    {
        QQmlProperty::write(backEnd->AmmBypassedDriver(), "integerValue", f.mBypassed);
        QQmlProperty::write(backEnd->AmmOnDriver(), "integerValue", f.mOn);
        QQmlProperty::write(backEnd->AmmMuteDriver(), "integerValue", f.mMute);
        EXPECT_TRUE(Until([&] {
            QCoreApplication::processEvents();
            return QQmlProperty::read(meter, "color").value<QColor>() == f.mFill;
        })) << f.mBypassed << f.mOn << f.mMute;
        // The wait above only reports that it ran out of time. This repeats the comparison so that
        // a failure also shows the colour found.
        EXPECT_EQ(QQmlProperty::read(meter, "color").value<QColor>(), f.mFill) << f.mBypassed << f.mOn << f.mMute;
    }

    // The meter's clip indicator goes while the mixer passes the channel by.
    QQuickItem *clip = Find(meter, "clipItem");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isVisible());
    QQmlProperty::write(backEnd->AmmBypassedDriver(), "integerValue", 1);
    EXPECT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return !clip->isVisible();
    }));
    // The mixer's logo beside it, and the channel meter moved to the right.
    QQuickItem *logo = Find(qobject_cast<QQuickItem *>(strip), "AMMLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(QQmlProperty::read(logo, "source").toUrl(), QUrl("qrc:/Icons/AMM_icon.png"));
    EXPECT_GT(QQmlProperty::read(logo, "status").toInt(), 0) << "the logo is in the program's resources";
    QQuickItem *meters = Find(qobject_cast<QQuickItem *>(strip), "ChannelMeters");
    QQuickItem *left = Find(qobject_cast<QQuickItem *>(strip), "ChannelMeterLeft");
    ASSERT_NE(meters, nullptr);
    ASSERT_NE(left, nullptr);
    const auto leftX = [&] { return left->mapToItem(meters, QPointF()).x(); };
    EXPECT_TRUE(Until([&] { return leftX() > meters->width() / 2; })) << leftX() << " of " << meters->width();
    // The channel meter must start no further left than the logo's right edge, so the two do not
    // overlap.
    EXPECT_GE(leftX(), logo->mapToItem(meters, QPointF(logo->width(), 0)).x());

    // Out again: no bypass link, no mixer, no frame, the meter back at the left.
    amm->SetAMMInput(eAMMNumber(2), 0, sChannelStripKey{NO_CHANNEL_STRIP, 0});
    EXPECT_EQ(backEnd->GetAMMNumber(), 4);
    EXPECT_FALSE(backEnd->GetAssignedToAMM());
    EXPECT_TRUE(backEnd->GroupLinks(tBackEnd::GROUP_AMM_BYPASS).empty());
    EXPECT_FALSE(meter->isVisible());
    EXPECT_FALSE(logo->isVisible());
    EXPECT_TRUE(Until([&] { return leftX() == 0; })) << leftX();
}

TEST_F(MultiChannelOverviewTest, AMonoInputMakesNoRightMeterLinksAndAStereoOneTakesThemFromItsPair)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 1"));
    ASSERT_NE(backEnd, nullptr);
    cChannel *mono = Channel(INPUT_CHANNEL, 0);
    ASSERT_FALSE(mono->IsStereo());
    // The left meters are the control: they are linked, so the empty right groups are due to the
    // input being mono and not to links being absent altogether.
    EXPECT_FALSE(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_LEFT).empty());
    EXPECT_FALSE(backEnd->GroupLinks(tBackEnd::GROUP_CHANNEL_METER_LEFT).empty());
    EXPECT_TRUE(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_RIGHT).empty());
    EXPECT_TRUE(backEnd->GroupLinks(tBackEnd::GROUP_CHANNEL_METER_RIGHT).empty());
    EXPECT_EQ(Destinations(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_LEFT)),
              std::vector<std::string>{"MultiChannel Ip Preamp Meter Left 0"});
    EXPECT_EQ(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_LEFT)[0].mSync, 0);
    EXPECT_EQ(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_LEFT)[0].mDestinationParameter, 0x1001);

    // Inputs 1 and 2 made a stereo pair: the right meters follow input 2.
    sInputConfigurationSettings pairs;
    // Pair 0 joins channels 0 and 1. Channel 1 is the right half, so its meter points feed the
    // right meters of the strip that shows channel 0.
    pairs.mStereo[0] = 1;
    Holder()->GetChannelManager()->NewInputConfiguration(pairs);
    // What the holder tells its listeners once it has rebuilt its tables.
    Holder()->NewInputConfiguration();
    ASSERT_TRUE(Until([&] { return !backEnd->GroupLinks(tBackEnd::GROUP_CHANNEL_METER_RIGHT).empty(); }));
    cChannel *right = Channel(INPUT_CHANNEL, 1);
    ASSERT_TRUE(mono->IsStereo());
    ASSERT_EQ(mono->GetPairedChannel(), right);
    const auto &channelRight = backEnd->GroupLinks(tBackEnd::GROUP_CHANNEL_METER_RIGHT);
    EXPECT_EQ(channelRight[0].mSourceParameter, cMeteringUtility::GetParamPoint(right->GetMainMeterPoint()));
    // The source is the right channel's, but the destination ends in 0, the index of the strip
    // that draws both meters.
    EXPECT_EQ(channelRight[0].mDestination, "MultiChannel Ip Channel Meter Right 0");
    EXPECT_EQ(backEnd->GroupLinks(tBackEnd::GROUP_PREAMP_METER_RIGHT)[0].mSourceParameter,
              cMeteringUtility::GetParamPoint(right->GetPostPreampModelMeterPoint()));
}

TEST_F(MultiChannelOverviewTest, AMixStripNamesItsDriversAfterItsSlotAndLinksThemToTheMixItShows)
{
    using namespace StripBackEnd;
    Holder()->GetChannelManager()->NewMixerConfiguration(MakeMixerConfiguration(6, 2, 2, 2, 2, 2, 1, true, 1, 1, 2),
                                                         sInputConfigurationSettings(), false);
    // The mix whose number is 5 in the middle bank's first slot.
    cChannel *five = nullptr;
    // The groups, auxes and matrices between these two types are searched, and the first visible
    // mix whose number is 5 is taken. The inner loop's condition stops it once a mix is found, and
    // for later types it does not run at all.
    for (int type = MONO_GROUP_CHANNEL; type <= STEREO_MATRIX_CHANNEL; ++type)
        for (int number = 0; number < 16 && five == nullptr; ++number)
        {
            cChannel *mix = Channel(eChannelStripType(type), number);
            if (mix != nullptr && mix->IsVisible() && mix->GetChannelNumber() == 5)
                five = mix;
        }
    ASSERT_NE(five, nullptr);
    const sChannelStripKey key = five->GetChannelStripKey();
    // Only strip 2 gets the mix and the others keep their inputs, so slot 3 is the one whose mix
    // strip file is loaded.
    ShowTable(BANK_MIDDLE, [&](int, int strip) { return strip == 2 ? key : Input(strip); });
    NextTick();
    Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
    NextTick();
    ASSERT_EQ(mWidget->GetSlotChannel(2), five);
    tMixBackEnd *backEnd = MixBackEnd(Item("MixOutputStripLoader 3"));
    ASSERT_NE(backEnd, nullptr);
    ExpectGRMeter(QQmlProperty::read(Item("MixOutputStripLoader 3"), "item").value<QQuickItem *>(), "CompGRMeter",
                  backEnd->CompGRMeterDriver(), five->HasComp());
    EXPECT_EQ(backEnd->GetStripIndex(), 2);
    EXPECT_EQ(backEnd->GetMixOutputChannel(), five);
    EXPECT_EQ(backEnd->TrimDriver()->netObjectName(), "MultiChannel Mo Trim 2");
    EXPECT_EQ(backEnd->CompGraphTypeDriver()->netObjectName(), "MultiChannel Mo Comp Type 2");

    const auto &pan = backEnd->GroupLinks(tMixBackEnd::GROUP_PAN);
    ASSERT_EQ(pan.size(), 7u);
    // The expected parameters are literal and hold only for this strip and this mix. 0x10A3 is
    // 0x10A1 plus strip index 2, and the six of the mixer, 0x40 apart from 0x2105 to 0x2245, are
    // those of mix number 5. That is why the search above insists on this number.
    EXPECT_EQ(Sources(pan), (std::vector<std::pair<std::string, UWORD>>{{BankSwitcherProtocol::MIDDLE_BANK_SWITCHER, 0x10A3},
                                                                         {"Mix Mixer", 0x2185},
                                                                         {"Mix Mixer", 0x21C5},
                                                                         {"Mix Mixer", 0x2105},
                                                                         {"Mix Mixer", 0x2145},
                                                                         {"Mix Mixer", 0x2205},
                                                                         {"Mix Mixer", 0x2245}}));
    EXPECT_EQ(pan[3].mDestination, "MultiChannel Mo Surround X 2");
    const std::string comp = five->GetCompIntermediateName();
    EXPECT_EQ(Sources(backEnd->GroupLinks(tMixBackEnd::GROUP_COMP_GRAPH)),
              (std::vector<std::pair<std::string, UWORD>>{{comp, 0x1008}, {comp, 0x1000}, {comp, 0x1006}, {comp, 0x1002},
                                                           {comp, 0x100D}, {comp, 0x1001}, {comp, 0x100F}, {comp, 0x1012},
                                                           {comp, 0x1013}, {comp, 0x1014}, {comp, 0x1007}}));
    const std::string attenuator = five->GetDigitalAttenuatorName().toStdString();
    EXPECT_EQ(Sources(backEnd->GroupLinks(tMixBackEnd::GROUP_DE_ATTEN)),
              (std::vector<std::pair<std::string, UWORD>>{{attenuator, 0x1001}, {attenuator, 0x1000}}));
    const UWORD postAtten = cMeteringUtility::GetParamPoint(five->GetPostDigitalAttenMeterPoint());
    // A parameter of 0 means that there is nothing to compare, so the link is looked at only for
    // another value.
    if (postAtten != 0)
        EXPECT_EQ(backEnd->GroupLinks(tMixBackEnd::GROUP_PREAMP_METER_LEFT)[0].mSourceParameter, postAtten);

    // An FX send, an FX return or a DCA given to the strip makes no links.
    for (cChannel *other : {Channel(STEREO_FX_SEND_CHANNEL, 0), Channel(FX_RETURN_CHANNEL, 0), Channel(DCA_CHANNEL, 0)})
    {
        ASSERT_NE(other, nullptr);
        // The main is made current because a stereo mix would have a pan under it. NoPan below is
        // then due to the kind of channel given to the strip.
        Holder()->SetCurrentMixChannel(Channel(MAIN_CHANNEL, 0));
        backEnd->setMixOutputChannel(other);
        for (int group = 0; group < tMixBackEnd::NUMBER_OF_GROUPS; ++group)
            EXPECT_TRUE(backEnd->GroupLinks(tMixBackEnd::eGroup(group)).empty()) << group;
        EXPECT_EQ(backEnd->GetPanType(), tMixBackEnd::NoPan);
    }
    // Back to the mix: its links again, once.
    backEnd->setMixOutputChannel(five);
    // Seven links as before, and not fourteen: giving the strip its mix again must replace the
    // group and not add to it.
    EXPECT_EQ(backEnd->GroupLinks(tMixBackEnd::GROUP_PAN).size(), 7u);
}

TEST_F(MultiChannelOverviewTest, AMixStripShowsThePanItsKindTakesUnderTheCurrentMix)
{
    using namespace StripBackEnd;
    Holder()->GetChannelManager()->NewMixerConfiguration(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2),
                                                         sInputConfigurationSettings(), false);
    ShowTable(BANK_MIDDLE, [&](int, int strip) { return strip == 2 ? sChannelStripKey{STEREO_GROUP_CHANNEL, 0} : Input(strip); });
    NextTick();
    Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
    NextTick();
    tMixBackEnd *backEnd = MixBackEnd(Item("MixOutputStripLoader 3"));
    ASSERT_NE(backEnd, nullptr);
    struct sCase
    {
        eChannelStripType mOwn;
        eChannelStripType mCurrent;
        tMixBackEnd::ePanType mPan;
    };
    // The first two columns are the strip's own channel and the current one. A stereo group has no
    // pan under a mono matrix, and a mono aux has none even under the main. An aux may also be
    // seen from an input or an FX return, and then takes that source's pan.
    const sCase cases[] = {{STEREO_GROUP_CHANNEL, MAIN_CHANNEL, tMixBackEnd::MainPan},
                           {STEREO_GROUP_CHANNEL, MONO_MATRIX_CHANNEL, tMixBackEnd::NoPan},
                           {STEREO_GROUP_CHANNEL, STEREO_AUX_CHANNEL, tMixBackEnd::AuxPan},
                           {STEREO_AUX_CHANNEL, INPUT_CHANNEL, tMixBackEnd::InputPan},
                           {STEREO_AUX_CHANNEL, FX_RETURN_CHANNEL, tMixBackEnd::FXReturnPan},
                           {STEREO_AUX_CHANNEL, DCA_CHANNEL, tMixBackEnd::AuxPan},
                           {MAIN_CHANNEL, MAIN_CHANNEL, tMixBackEnd::MainPan},
                           {MAIN_CHANNEL, MONO_MATRIX_CHANNEL, tMixBackEnd::NoPan},
                           {MONO_AUX_CHANNEL, MAIN_CHANNEL, tMixBackEnd::NoPan}};
    QObject *strip = QQmlProperty::read(Item("MixOutputStripLoader 3"), "item").value<QObject *>();
    QQuickItem *panBlock = Find(qobject_cast<QQuickItem *>(strip), "PanBlock");
    ASSERT_NE(panBlock, nullptr);
    for (const sCase &c : cases)
    {
        cChannel *own = Channel(c.mOwn, 0);
        cChannel *current = Channel(c.mCurrent, 0);
        ASSERT_NE(own, nullptr) << c.mOwn;
        ASSERT_NE(current, nullptr) << c.mCurrent;
        // The channel is set on the back end directly, past the widget's slots, so one loaded
        // strip can go through several kinds of mix.
        backEnd->setMixOutputChannel(own);
        Holder()->SetCurrentMixChannel(current);
        EXPECT_EQ(backEnd->GetPanType(), c.mPan) << c.mOwn << " under " << c.mCurrent;
        EXPECT_EQ(panBlock->isVisible(), c.mPan != tMixBackEnd::NoPan) << c.mOwn << " under " << c.mCurrent;
    }
    // The strip's "Lur3" block is never drawn.
    QQuickItem *lur3 = Find(qobject_cast<QQuickItem *>(strip), "Lur3Block");
    ASSERT_NE(lur3, nullptr);
    EXPECT_FALSE(lur3->isVisible());
}

TEST_F(MultiChannelOverviewTest, ACompressorModelTheGraphCannotDrawShowsItsLogo)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 1"));
    ASSERT_NE(backEnd, nullptr);
    QObject *strip = QQmlProperty::read(Item("InputStripLoader 1"), "item").value<QObject *>();
    QQuickItem *logo = Find(qobject_cast<QQuickItem *>(strip), "CompLogo");
    QQuickItem *graph = Find(qobject_cast<QQuickItem *>(strip), "CompThreshold");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(graph, nullptr);
    struct sCase
    {
        int mType;
        bool mBypass;
        const char *mLogo; // empty: the graph shows
    };
    // Types 0 and 5 can be drawn as a graph, while 2, 6 and 9 show a logo. The switch value picks
    // the picture: true gives the one ending in ON and false the one ending in OFF, so type 2 with
    // false asks for the OPTO picture with OFF.
    const sCase cases[] = {{0, true, ""},
                           {5, false, ""},
                           {6, true, "image://processingimages/COMP_GRAPH_45_LOGO_1176_ON"},
                           {2, false, "image://processingimages/COMP_GRAPH_45_LOGO_OPTO_OFF"},
                           {9, true, "image://processingimages/COMP_GRAPH_45_LOGO_BUS_ON"}};
    for (const sCase &c : cases)
    {
        // Type and switch are written to the strip's own drivers, so the scene is tested without a
        // compressor behind the links.
        backEnd->CompGraphTypeDriver()->SetValue(c.mType);
        backEnd->CompGraphBypassDriver()->setValue(c.mBypass);
        const bool logoShown = c.mLogo[0] != '\0';
        EXPECT_EQ(backEnd->GetHasCompGraphType(), !logoShown) << c.mType;
        EXPECT_EQ(QQmlProperty::read(logo, "visible").toBool(), logoShown) << c.mType;
        EXPECT_EQ(QQmlProperty::read(graph, "visible").toBool(), !logoShown) << c.mType;
        if (logoShown)
            EXPECT_EQ(QQmlProperty::read(logo, "source").toUrl().toString(), QString::fromLatin1(c.mLogo)) << c.mType;
    }
}

TEST_F(MultiChannelOverviewTest, AnInputStripsEQGraphsLinkBothWaysToItsInputsRelaysAndEachBlockHasItsHighlights)
{
    using namespace StripBackEnd;
    ShowMiddleBank();
    tBackEnd *backEnd = InputBackEnd(Item("InputStripLoader 2"));
    ASSERT_NE(backEnd, nullptr);
    ASSERT_NE(backEnd->PeqGraphDriverWrapper(), nullptr);
    ASSERT_NE(backEnd->FiltersGraphDriverWrapper(), nullptr);
    EXPECT_EQ(backEnd->PeqGraphDriverWrapper()->netObjectName(), "MultiChannel Ip PEQ 1");
    EXPECT_EQ(backEnd->FiltersGraphDriverWrapper()->netObjectName(), "MultiChannel Ip HPF 1");
    cChannel *input = Channel(INPUT_CHANNEL, 1);
    // The EQ's bypass, then per band bypass, range, frequency, width, gain
    // and type; range and type come one way only.
    const std::string eq = input->GetPEQIntermediateName();
    const auto &peq = backEnd->GroupLinks(tBackEnd::GROUP_EQ);
    // The 25 links are one bypass for the whole EQ and six for each of four bands: 1 + 4 * 6.
    ASSERT_EQ(peq.size(), 25u);
    EXPECT_EQ(Sources({peq.begin(), peq.begin() + 7}),
              (std::vector<std::pair<std::string, UWORD>>{
                  {eq, 0x1000}, {eq, 0x101A}, {eq, 0x101E}, {eq, 0x100A}, {eq, 0x100E}, {eq, 0x1006}, {eq, 0x1012}}));
    // The last link is the fourth band's type. The types have one parameter per band from 0x1012
    // on, so the fourth is at 0x1012 + 3 = 0x1015.
    EXPECT_EQ(Sources({peq.end() - 1, peq.end()}), (std::vector<std::pair<std::string, UWORD>>{{eq, 0x1015}}));
    // The entries stand in the order of the links: bypass, then band bypass, range, frequency,
    // width, gain and type. The two false ones are range, at place 2, and type, at place 6.
    const bool bothWays[] = {true, true, false, true, true, true, false};
    for (size_t n = 0; n < 7; ++n)
        EXPECT_EQ(peq[n].mBidirectional, bothWays[n]) << n;
    EXPECT_EQ(peq[0].mDestination, "MultiChannel Ip PEQ 1");
    EXPECT_EQ(peq[0].mSync, 255);
    const std::string highPass = input->GetHPFIntermediateName();
    const std::string lowPass = input->GetLPFIntermediateName();
    // The two filters share one graph, so this group has two sources: three links from the high
    // pass and then two from the low pass.
    EXPECT_EQ(Sources(backEnd->GroupLinks(tBackEnd::GROUP_FILTERS_GRAPH)),
              (std::vector<std::pair<std::string, UWORD>>{
                  {highPass, 0x1000}, {highPass, 0x1001}, {highPass, 0x1002}, {lowPass, 0x1000}, {lowPass, 0x1004}}));
    // The low pass has no range or type of its own: 20 Hz to 20 kHz, a low pass.
    const cPEQNetObject *filters = backEnd->FiltersGraphDriverWrapper()->driver();
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->GetFreqMin(1), 10699);
    EXPECT_EQ(filters->GetFreqMax(1), 56622);
    EXPECT_EQ(filters->GetType(1), 3);

    // Another layer moves the graphs' links to input 10's relays.
    ChangeLayer(BANK_MIDDLE, 1);
    NextTick();
    ASSERT_EQ(backEnd->GetInputChannel(), Channel(INPUT_CHANNEL, 9));
    EXPECT_EQ(backEnd->GroupLinks(tBackEnd::GROUP_EQ).front().mSource,
              Channel(INPUT_CHANNEL, 9)->GetPEQIntermediateName());

    QQuickItem *strip = qobject_cast<QQuickItem *>(QQmlProperty::read(Item("InputStripLoader 2"), "item").value<QObject *>());
    // Whether a meter shows is asked of the channel itself, so the test holds for inputs with and
    // without the block.
    ExpectGRMeter(strip, "GateGRMeter", backEnd->GateGRMeterDriver(), Channel(INPUT_CHANNEL, 9)->HasGate());
    ExpectGRMeter(strip, "CompGRMeter", backEnd->CompGRMeterDriver(), Channel(INPUT_CHANNEL, 9)->HasComp());
    EXPECT_NE(Find(strip, "Multichannel IP Gate Graph 1"), nullptr);
    EXPECT_NE(Find(strip, "Multichannel Ip Comp Graph 1"), nullptr);
    const struct
    {
        const char *mBlock;
        int mTarget;
        int mListen;
    } highlights[] = {{"GateHighlights", cTargetHighlightBackEnd::GATE_TARGET, MONITOR_GATE},
                      {"FiltersHighlights", cTargetHighlightBackEnd::HPF_LPF_TARGET, MONITOR_HPF},
                      {"PeqHighlights", cTargetHighlightBackEnd::CHANNEL_PEQ_TARGET, MONITOR_PEQ},
                      {"CompHighlights", cTargetHighlightBackEnd::COMPRESSOR_TARGET, MONITOR_COMP}};
    for (const auto &h : highlights)
    {
        QQuickItem *item = Find(strip, QString::fromLatin1(h.mBlock));
        ASSERT_NE(item, nullptr) << h.mBlock;
        EXPECT_EQ(QQmlProperty::read(item, "target").toInt(), h.mTarget) << h.mBlock;
        EXPECT_EQ(QQmlProperty::read(item, "listenPoint").toInt(), h.mListen) << h.mBlock;
    }
    // Without a gain rotary the preamp block's target is the trim's.
    QQuickItem *preamp = Find(strip, QStringLiteral("PreampHighlights"));
    ASSERT_NE(preamp, nullptr);
    const bool gainShown = Find(strip, QStringLiteral("Gain"))->isVisible();
    // The scene decides whether the gain rotary shows, and the target is checked against that. The
    // test therefore accepts either layout, but not a target that disagrees with it.
    EXPECT_EQ(QQmlProperty::read(preamp, "target").toInt(),
              gainShown ? int(cTargetHighlightBackEnd::PREAMP_TARGET) : int(cTargetHighlightBackEnd::DIGITAL_ATTENUATOR_TARGET));
}

} // namespace MultiChannelOverviewTest

namespace MultiChannelOverviewSourceTest
{
// Inputs 3 and 4 form a stereo pair.
sRackConfiguration TestRack()
{
    // The stereo pair here has to agree with the pairs that SetUp gives to the channel manager,
    // because the model reads this configuration and the channels are built from the other.
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2);
    rack.mStereoInputPairs[1] = 1;
    return rack;
}

// The source texts of the overview's strips on a real patch model (send
// and receive points, channels, sockets and their proxies).
class MultiChannelOverviewSourceTest : public testing::Test
{
protected:
    // SetUp calls this when the test object is complete, so an override in a derived class takes
    // effect. From a constructor it would not.
    virtual std::vector<cTouchScreenModel::tExtra> MoreHeld() const { return {}; }
    void SetUp() override
    {
        const sRackConfiguration rack = TestRack();
        // The reader keeps its own copy of the configuration, because the local one is gone when
        // SetUp returns and the reader stays set until TearDown.
        sRackConfiguration::SetReader([rack] { return rack; });
        cSocketSwitchDriver::SetFactory([](const QString &) -> std::unique_ptr<cSocketSwitchDriver> {
            return std::make_unique<MultiChannelOverviewTest::cHeldSwitch>();
        });
        mModel = std::make_unique<cTouchScreenModel>(1.0, MoreHeld());
        cProjectUIUtility::Init();
        {
            // The two managers are created under the lock and the rest after its release, in the
            // order of their needs: the channel manager takes both of them as arguments.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        sInputConfigurationSettings pairs;
        pairs.mStereo[1] = 1;
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, pairs, holder->GetUINameColourManager(),
                                            mPoints.get(), mActive.get()));
        mSockets.reset(new cSocketManager);
        // The proxies are built on the sockets and keep their pointer's owner outside, so the
        // socket manager has to exist first and be deleted last.
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_IO_PORT_B));
        holder->SetSocketManager(mSockets.get());
        holder->SetSocketProxyManager(mProxies.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The holder has only plain pointers to these managers. It is told to forget each of them
        // before the manager is deleted, and the users go before what they use: proxies before
        // sockets, channels before the points.
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
        }
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    cChannel *Input(int number) const { return mChannels->GetAllInputChannels()[number]; }
    void Patch(int input, eAudioSourceType type, int number)
    {
        // Input and source numbers count from 0. The manager takes the change as a task, so the
        // result is not there yet when the call returns.
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, UWORD(input), type, UWORD(number));
        // Handling events can send new messages, and those can cause new events, so the buffer is
        // emptied and the events are handled three times over. An ASSERT that fails here leaves
        // only this helper, not the test.
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
            QCoreApplication::processEvents();
        }
    }

    // The members stand in the order they are built. Destruction runs in reverse, so users would
    // still go before what they use if TearDown did not get that far.
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
};

TEST_F(MultiChannelOverviewSourceTest, AStripShowsItsSourceAndAPairBothNumbers)
{
    using W = cMultiChannelWidget;
    Patch(0, SOURCE_STAGEBOX_INPUT, 2);
    // Input 1 gets a source without a preamp, and inputs 2 and 3, a stereo pair, get neighbouring
    // sockets. Input 0 shares its socket with input 2, as one source may feed several inputs.
    Patch(1, SOURCE_SIGNAL_GENERATOR, 0);
    Patch(2, SOURCE_STAGEBOX_INPUT, 2);
    Patch(3, SOURCE_STAGEBOX_INPUT, 3);
    // This fixes the text the strip starts from: socket number 2 is described as 3, with a comma
    // before the number. The strip's own text leaves the comma out.
    ASSERT_EQ(Input(0)->GetInputSource()->GetDescription(), "VodAzuv Input, 3");
    struct sCase
    {
        const char *mWhat;
        const cChannel *mChannel;
        QString mText;
        bool mHasPreamp;
    };
    // A pair on sockets 2 and 3 shows both numbers in one text, "3/4", with the name given once.
    // No channel and a DCA have no source, and both must be answered without a text or a preamp.
    const sCase cases[] = {
        {"a mono input on a rack socket", Input(0), "VodAzuv Input 3", true},
        {"the left half of a pair, both on rack sockets", Input(2), "VodAzuv Input 3/4", true},
        {"an input on the signal generator", Input(1), "SigGen", false},
        {"no channel", nullptr, "", false},
        {"a DCA", mChannels->GetChannel(DCA_CHANNEL, 0), "", false},
    };
    for (const sCase &c : cases)
    {
        EXPECT_EQ(W::SourceText(c.mChannel, false), c.mText) << c.mWhat;
        EXPECT_EQ(W::DoesChannelHavePreamp(c.mChannel), c.mHasPreamp) << c.mWhat;
    }
}
class MultiChannelOverviewReceiverTest : public MultiChannelOverviewSourceTest
{
protected:
    std::vector<cTouchScreenModel::tExtra> MoreHeld() const override
    {
        // The manager of the wireless receivers is added to the model for the tests of this class
        // only.
        return {{cUIManagerHolder::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER, {}}};
    }
};

TEST_F(MultiChannelOverviewReceiverTest, AStripFollowsTheReceiverOnEitherSideOfItsPairUntilTheReceiverMoves)
{
    Patch(2, SOURCE_STAGEBOX_INPUT, 2);
    Patch(3, SOURCE_STAGEBOX_INPUT, 3);
    auto *receivers = cTouchScreenModel::Holder()->GetHeld<cUISennheiserMediaControlManager>(
        cUIManagerHolder::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER);
    ASSERT_NE(receivers, nullptr);
    ASSERT_NE(Input(3)->GetInputSource(), nullptr);
    // The source is read back from the patched channel, so the receiver is given exactly what the
    // strip will compare it with.
    const sAudioSource right = Input(3)->GetInputSource()->GetSource();
    // Number 4 is simply the receiver used throughout. The same number has to be passed when its
    // change of source is announced below.
    cUISennheiserMediaControlDevice *receiver = receivers->GetExternalDevice(4);
    receiver->SetBatteryPercentage(100);
    receiver->SetConnected(true);
    receiver->SetDeviceTypeValid(1);
    receiver->SetAudioSource(right);

    // The left half of the pair finds the receiver on its right half's socket.
    cMultiChannelStripDeviceStatus status;
    status.SetChannel(Input(2));
    // The receiver was set up before this strip got its channel and nothing announced it, so the
    // strip is told to look through the receivers itself.
    status.RefreshExternalDevices();
    EXPECT_TRUE(status.GetDisplay());
    // A full battery of 100 percent gives all five bars.
    EXPECT_EQ(status.GetBatteryBars(), 5);
    EXPECT_TRUE(status.GetShowBars());

    // Patched to another socket, the receiver leaves this strip and another
    // strip whose source it now is picks it up.
    cMultiChannelStripDeviceStatus other;
    other.SetChannel(Input(0));
    // This strip also looks through the receivers, but input 0 is not patched to the receiver's
    // socket, so it finds none. It is the control for the pick-up at the end.
    other.RefreshExternalDevices();
    EXPECT_FALSE(other.GetDisplay());
    Patch(0, SOURCE_STAGEBOX_INPUT, 7);
    const sAudioSource moved = Input(0)->GetInputSource()->GetSource();
    receiver->SetAudioSource(moved);
    // The receiver's source is changed first and then announced. Neither strip is refreshed by
    // hand this time, so the announcement alone must make one let go and the other take over.
    receivers->AudioSourceChanged(4, 0, moved);
    EXPECT_FALSE(status.GetDisplay());
    EXPECT_TRUE(other.GetDisplay());
}

// A strip's back end answers the wireless status itself, as its view and
// any other caller read it, and tells its changes.
TEST_F(MultiChannelOverviewReceiverTest, AStripsBackEndCarriesTheWirelessStatusAsItsOwnProperties)
{
    Patch(0, SOURCE_STAGEBOX_INPUT, 0);
    auto *receivers = cTouchScreenModel::Holder()->GetHeld<cUISennheiserMediaControlManager>(
        cUIManagerHolder::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER);
    ASSERT_NE(receivers, nullptr);
    ASSERT_NE(Input(0)->GetInputSource(), nullptr);
    // The back end is used alone, without a scene or a strip index, which shows that the wireless
    // status does not depend on either.
    cMultiChannelInputStripBackEnd backEnd;
    QSignalSpy shown(&backEnd, SIGNAL(displayExternalDeviceStatusChanged()));
    QSignalSpy bars(&backEnd, SIGNAL(externalDeviceBatteryBarsChanged()));
    backEnd.setInputChannel(Input(0));
    // The input is patched but no receiver has its source yet, so the later true value comes from
    // the receiver.
    EXPECT_FALSE(backEnd.property("displayExternalDeviceStatus").toBool());

    cUISennheiserMediaControlDevice *receiver = receivers->GetExternalDevice(4);
    receiver->SetBatteryPercentage(100);
    receiver->SetConnected(true);
    receiver->SetDeviceTypeValid(1);
    receiver->SetAudioSource(Input(0)->GetInputSource()->GetSource());
    receivers->AudioSourceChanged(4, 0, Input(0)->GetInputSource()->GetSource());
    backEnd.DeviceStatus()->RefreshExternalDevices();
    ASSERT_TRUE(backEnd.DeviceStatus()->GetDisplay());
    const struct
    {
        const char *mName;
        QVariant mValue;
    } properties[] = {{"displayExternalDeviceStatus", true},
                      {"externalDeviceBatteryBars", 5},
                      {"externalDeviceConnected", true},
                      {"displayExternalDeviceBatteryBars", true},
                      {"externalDeviceBatteryBarsInvalid", cMultiChannelStripDeviceStatus::BATTERY_BARS_INVALID},
                      {"displayExternalDeviceBatteryTime", false}};
    for (const auto &p : properties)
    {
        const QVariant value = backEnd.property(p.mName);
        // Reading a property by a name the object lacks gives an invalid variant. Checking this
        // first tells a misspelt or missing property from one with a wrong value.
        ASSERT_TRUE(value.isValid()) << p.mName;
        // Texts are compared because the property may hold another type than the table, an enum
        // instead of an int for instance. The line below then compares with the status object
        // itself, type included.
        EXPECT_EQ(value.toString(), p.mValue.toString()) << p.mName;
        EXPECT_EQ(value, backEnd.DeviceStatus()->property(p.mName)) << p.mName;
    }
    EXPECT_GE(shown.count(), 1);
    EXPECT_GE(bars.count(), 1);
}

// A strip follows its socket's sample-rate-converter bypass as the socket's
// proxy tells it: the flag and the bypass link come with it.
TEST_F(MultiChannelOverviewSourceTest, AStripFollowsItsSocketsConverterBypassAsTheProxyTellsIt)
{
    // A rack link socket: its digital input names the converter's object.
    Patch(0, SOURCE_STROND_1_INPUT, 0);
    ASSERT_NE(Input(0)->GetInputSource(), nullptr);
    cSocketProxy *proxy =
        mProxies->GetProxyForSocket(dynamic_cast<const QObject *>(Input(0)->GetInputSource()->GetParent()));
    ASSERT_NE(proxy, nullptr);
    cSocket *socket = proxy->GetRealSocket();
    ASSERT_NE(socket, nullptr);
    std::unique_ptr<cQtSignalSlotSwitchDriver> bypass;
    {
        cSyscallPollLocker lock;
        bypass.reset(new cQtSignalSlotSwitchDriver());
    }
    // Locals are destroyed in reverse order, so the back end declared below goes first and this
    // guard then deletes the driver under the lock. It also runs when an ASSERT ends the test
    // early.
    const auto drop = qScopeGuard([&bypass] {
        cSyscallPollLocker lock;
        bypass.reset();
    });
    cMultiChannelInputStripBackEnd backEnd;
    // The driver, the index and the channel are set in this order, so the back end already has
    // what a bypass link needs when the channel arrives.
    backEnd.setSrcBypassDriver(bypass.get());
    backEnd.setStripIndex(0);
    backEnd.setInputChannel(Input(0));
    ASSERT_FALSE(backEnd.GetHasSRCBypass());
    ASSERT_TRUE(backEnd.GroupLinks(cMultiChannelInputStripBackEnd::GROUP_SRC_BYPASS).empty());
    {
        // The socket turns digital unheard; then only its bypass is told.
        const QSignalBlocker quiet(proxy);
        socket->setExists(true);
        socket->SetSocketType(cSocket::SOCKET_AES);
    }
    ASSERT_TRUE(socket->HasSRCBypass());
    ASSERT_FALSE(socket->GetDigitalInputName().empty());
    // The signal alone must make the back end set its flag and build the link. It takes the link's
    // source and parameter from the socket, as the last lines check.
    emit proxy->HasSRCBypassChanged(true);
    EXPECT_TRUE(backEnd.GetHasSRCBypass());
    const auto &links = backEnd.GroupLinks(cMultiChannelInputStripBackEnd::GROUP_SRC_BYPASS);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].mSource, socket->GetDigitalInputName());
    EXPECT_EQ(links[0].mSourceParameter, socket->GetDigitalInputSRCBypassParameter());
}

} // namespace MultiChannelOverviewSourceTest

namespace MultiChannelOverviewInTheDialogTest
{
// The overview as the processing screen's Bank page in the real dialog:
// a press on a processing block of the selected strip opens that block's
// tab, unless highlights are showing.
TEST(MultiChannelOverviewInTheDialog, ABlockPressOpensItsProcessingTabUnlessHighlightsShow)
{
    using W = cMultiChannelWidget;
    cFormTestSwitchImages images;
    cInsertsTestModel model;
    cUserInterfaceDialog *dialog = model.mDialog.get();
    cProcessingMenuHandler *handler = dialog->GetProcessingMenuHandler();
    cProcessingForm *form = handler->GetProcessingForm();
    dialog->show();
    // The presses below pass no channel, so the tab that opens has to be that of the channel
    // selected here.
    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    ASSERT_EQ(handler->GetCurrentFormPath(), "Bank");
    auto *overview = qobject_cast<cMultiChannelOverviewForm *>(form->GetPage(cProcessingForm::PAGE_BANK));
    ASSERT_NE(overview, nullptr);
    W *widget = overview->GetWidget();

    struct sCase
    {
        const char *mBlock;
        // The press handlers have the same signature, so a pointer to the member function lets one
        // loop go through them.
        void (W::*mPress)(cChannel *);
        QString mPath;
    };
    // A path of "Bank" means that the press leaves the page as it is. This holds for the meters
    // and the output, and for the FX block on an input.
    const sCase cases[] = {
        {"preamp", &W::preampMousePressed, "Preamp"}, {"gate", &W::gateMousePressed, "Gate"},
        {"PEQ", &W::peqMousePressed, "PEQ"},          {"compressor", &W::compMousePressed, "Comp"},
        {"filters", &W::filtersMousePressed, "Filter"}, {"FX, which an input lacks", &W::fxMousePressed, "Bank"},
        {"meters", &W::lur3MousePressed, "Bank"},      {"output", &W::outputMousePressed, "Bank"},
    };
    for (const sCase &c : cases)
    {
        // The Bank page is put back before each press. Otherwise a block that opens nothing would
        // be judged by the tab the block before it had opened.
        dialog->ForceProcessingMultiChannelTabForChannelType(cInsertsTestModel::Input(0));
        ASSERT_EQ(handler->GetCurrentFormPath(), "Bank");
        (widget->*c.mPress)(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(handler->GetCurrentFormPath(), c.mPath) << c.mBlock;
    }

    dialog->ForceProcessingMultiChannelTabForChannelType(cInsertsTestModel::Input(0));
    widget->SetListenHighlightsVisible(true);
    // The gate's press opened its tab in the loop above, so staying on the Bank page here is due
    // to the highlights alone.
    widget->gateMousePressed(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(handler->GetCurrentFormPath(), "Bank");
}
} // namespace MultiChannelOverviewInTheDialogTest


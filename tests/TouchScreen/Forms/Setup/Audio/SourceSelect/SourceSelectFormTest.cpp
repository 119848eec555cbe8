// The source selector page offscreen at factors 1 and 1.5: what a user
// sees, strips and slots dragged onto slots as the rack's controller then
// holds them, the tinted strips, the name and level popup and the output
// popup.
#include "SourceSelectFormFixture.h"

#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/NameEditWidget.h"

#include <cmath>

namespace SourceSelectFormFixture
{
using SourceSelectForm = cSourceSelectFormFixture;

// Nothing is sent after Build, so the checks see the page's starting state: selector 0 chosen, no
// sources and no output. Places and sizes are multiplied by S(), so the same numbers serve both
// factors.
TEST_P(SourceSelectForm, ShowsTheStripsTheSlotsAndTheSelectorListAsAUserSeesThem)
{
    Build();
    EXPECT_EQ(mForm->objectName(), QStringLiteral("SourceSelectForm"));
    EXPECT_EQ(Labels(mForm->GetSourceTabs()), (QStringList{QStringLiteral("Ip"), QStringLiteral("Mix")}));
    const QStringList inputs = Labels(mForm->GetInputRangeTabs());
    ASSERT_FALSE(inputs.isEmpty());
    EXPECT_EQ(inputs.first(), QStringLiteral("1-32"));
    EXPECT_EQ(mForm->GetInputFrames().first()->objectName(), QStringLiteral("Inputs Frame 0"));
    EXPECT_EQ(InputStrip(3)->objectName(), QStringLiteral("Channel Strip Drag Source 3"));

    cSourceSelectChannelStripDragSource *off = mForm->GetOffStrip();
    EXPECT_EQ(off->objectName(), QStringLiteral("Channel Strip Drag Source Off"));
    // At factor 1.5 this is (1062, 180). The cast cuts off any fraction, unlike the rounding used
    // for the slots below.
    EXPECT_EQ(off->pos(), QPoint(int(708 * S()), int(120 * S())));
    EXPECT_TRUE(off->IsDraggable());
    EXPECT_TRUE(off->GetStripWidget()->IsJustText()) << "the Off strip shows only its text";

    // Five slots to a row: 0 and 4 are the ends of the first row, 5 starts the second and 19 ends
    // the fourth, so a wrong column count or row step shows up.
    for (int i : {0, 4, 5, 19})
    {
        // Slot 19 is in column 4 and row 3, which gives x = 10 + 432 = 442 and y = 10 + 144 = 154
        // at factor 1, or (663, 231) at factor 1.5.
        const QPoint expected(int(std::lround((10 + 108 * (i % 5)) * S())), int(std::lround((10 + 48 * (i / 5)) * S())));
        // The errors in x and y together may come to two pixels, which leaves room for rounding
        // when the layout is scaled.
        EXPECT_LE((Slot(i)->pos() - expected).manhattanLength(), 2) << i;
        EXPECT_FALSE(Slot(i)->IsDraggable()) << "an empty slot does not drag";
    }
    cListSelectionWidget *list = mForm->GetSelectorList();
    ASSERT_EQ(list->Count(), 20);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("1) Unassigned"));
    EXPECT_EQ(mForm->GetOutputSwitch()->GetLabelText(), QStringLiteral("Unassigned"));
    EXPECT_EQ(mForm->findChild<cLabeledComponent *>(QStringLiteral("FadeInLabeledComponent")) != nullptr, true);

    // Each misfit becomes its own failure, so one run names them all instead of stopping at the
    // first.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("SourceSelect"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SourceSelectForm, StripsDroppedOnSlotsBecomeTheRacksEntriesAndTheirStripsTurnYellow)
{
    Build();
    // Entries 0 to 2 are filled, so the next free entry is 3, wherever on the empty slots the
    // strip is dropped.
    SetEntries({Input(10), Input(11), Input(12)});
    // An empty slot of the last row appends.
    Drag(InputStrip(0), Slot(17));
    // RackList stops at the first empty entry. A size of 4 therefore shows that the drop on slot
    // 17 went to entry 3 and left no gap.
    ASSERT_TRUE(Until([&] { return RackList().size() == 4; }));
    EXPECT_EQ(RackList()[3], Input(0));
    // The rack's list says nothing about the page, so the strip's own change gets a separate wait.
    ASSERT_TRUE(Until([&] { return !InputStrip(0)->IsDraggable(); }));
    EXPECT_FALSE(InputStrip(0)->isEnabled());
    EXPECT_EQ(InputStrip(0)->GetStripWidget()->GetDisabledColour(), QColor(255, 255, 0, 160));
    EXPECT_TRUE(InputStrip(1)->IsDraggable());

    // A used strip starts no drag: nothing changes.
    Drag(InputStrip(0), Slot(5));
    // There is no event to wait for when nothing should happen. Settle ticks, drains the message
    // queue and runs the Qt events three times, so that a message sent by mistake would have
    // reached the rack before the size is read.
    Settle();
    EXPECT_EQ(RackList().size(), 4u);

    // The Off strip replaces entry 1 with name "Off" and 0 dB, and again
    // onto an Off slot changes nothing.
    Drag(mForm->GetOffStrip(), Slot(1));
    ASSERT_TRUE(Until([&] { return RackList()[1] == cSourceSelectorClient::OFF_KEY; }));
    {
        // The lock holds the dispatch thread while the controller is read. The braces end it
        // before the next drag, whose messages need that thread.
        cSyscallPollLocker lock;
        EXPECT_STREQ(mControllers[0]->GetSourceName(1), "Off");
        EXPECT_EQ(mControllers[0]->GetColour(1), 0);
        EXPECT_EQ(mControllers[0]->GetLevel(1), 0) << "0 dB";
    }
    Drag(mForm->GetOffStrip(), Slot(1));
    Settle();
    // The whole list is compared, so that a second Off, a shifted neighbour or a lost entry would
    // show as well.
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(10), cSourceSelectorClient::OFF_KEY, Input(12), Input(0)}));
    EXPECT_TRUE(mForm->GetOffStrip()->IsDraggable()) << "Off may be dropped any number of times";
}

TEST_P(SourceSelectForm, SlotsDraggedOntoSlotsSwapMoveToTheEndOrGoWhenDroppedOutside)
{
    Build();
    SetEntries({Input(0), Input(1), Input(2), Input(3), Input(4)});
    bool highlighted = false;
    QString icon;
    // Drag runs this function after the move onto the target and before the release. The highlight
    // and the drag image belong to that moment, so what they show is copied out and checked
    // afterwards.
    Drag(Slot(1), Slot(3), [&] {
        highlighted = Slot(3)->GetHighlight()->isVisibleTo(Slot(3));
        // The cast gives null if there is no image or one of another class. The icon then stays
        // empty and the check below fails without a crash.
        if (auto *image = qobject_cast<cSourceSelectDraggable *>(mForm->GetDragAndDropFramework()->GetDragImage()))
            icon = image->GetIconName();
    });
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(Slot(3)->GetHighlight()->GetColour(), QColor(255, 0, 0, 130));
    EXPECT_EQ(icon, QStringLiteral("SWAP"));
    ASSERT_TRUE(Until([&] { return RackList()[1] == Input(3); }));
    // Entries 1 and 3 change places and the others stay: 0 1 2 3 4 becomes 0 3 2 1 4.
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(0), Input(3), Input(2), Input(1), Input(4)}));
    // The next drag starts from slot 1, so the page itself must show the swapped key first, not
    // just the rack.
    ASSERT_TRUE(Until([&] { return Slot(1)->GetKey() == Input(3); }));

    // Slot 12 is empty, so this is a move to the end: 3 leaves 0 3 2 1 4, the rest close up to 0 2
    // 1 4, and 3 is appended.
    Drag(Slot(1), Slot(12));
    ASSERT_TRUE(Until([&] { return RackList().back() == Input(3); }));
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(0), Input(2), Input(1), Input(4), Input(3)}));
    ASSERT_TRUE(Until([&] { return Slot(4)->GetKey() == Input(3); }));

    // With a null target Drag releases near the holder's top right corner, outside the slots. If
    // the cast failed, the icon would still read SWAP from the first drag and the check would
    // fail.
    Drag(Slot(0), nullptr, [&] {
        if (auto *image = qobject_cast<cSourceSelectDraggable *>(mForm->GetDragAndDropFramework()->GetDragImage()))
            icon = image->GetIconName();
    });
    EXPECT_EQ(icon, QStringLiteral("DELETE_LIST"));
    ASSERT_TRUE(Until([&] { return RackList().size() == 4; }));
    // The entries behind the deleted one move up by one place, so the list stays without gaps.
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(2), Input(1), Input(4), Input(3)}));
}

TEST_P(SourceSelectForm, AnAuxOutputGreysTheAuxAndMainStripsButNotTheGroups)
{
    Build();
    Manager()->SetOutputChannelStripKey(0, sChannelStripKey{MONO_AUX_CHANNEL, 0});
    {
        const auto &frames = mForm->GetMixFrames();
        // The wait below takes the first frame inside a lambda, so an empty list has to end the
        // test here.
        ASSERT_FALSE(frames.isEmpty());
    }
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return mControllers[0]->GetOutput() == sChannelStripKey{MONO_AUX_CHANNEL, 0};
    }));
    int greyed = 0, groups = 0;
    ASSERT_TRUE(Until([&] {
        // Until may call this many times while the page is still changing. Without the reset,
        // strips counted in earlier rounds would add up.
        greyed = groups = 0;
        for (cChannelStripDragSource *source : mForm->GetMixFrames().first()->GetSources())
        {
            const eChannelStripType type = source->GetChannelStripKey().mChannelStripType;
            // Being undraggable is not enough, because a used strip is undraggable too. The grey
            // tells a strip ruled out by the output from the yellow of one in use.
            if (type == MONO_AUX_CHANNEL || type == MAIN_CHANNEL)
                greyed += !source->IsDraggable() &&
                          source->GetStripWidget()->GetDisabledColour() == QColor(150, 150, 150, 150);
            if (type == MONO_GROUP_CHANNEL)
                groups += source->IsDraggable();
        }
        // Both counts must be above zero, which also shows that the first frame holds strips of
        // both kinds.
        return greyed > 0 && groups > 0;
    }));
    EXPECT_TRUE(InputStrip(0)->IsDraggable());
}

TEST_P(SourceSelectForm, ATapOnAUsedSlotOpensTheNameAndLevelPopupThatStepsAndNamesEntries)
{
    Build();
    Tap(Slot(0));
    EXPECT_FALSE(OnLocalLayer(mForm->GetNameLevelPopup())) << "an empty slot opens nothing";
    // Two entries are enough for both ends: entry 0 has a next but no previous one, and entry 1
    // the reverse. Entry 1 is Off, so it also covers the case without a level.
    SetEntries({Input(0), cSourceSelectorClient::OFF_KEY});
    Tap(Slot(0));
    cSourceSelectNameLevelPopup *popup = mForm->GetNameLevelPopup();
    ASSERT_TRUE(Until([&] { return OnLocalLayer(popup); }));
    EXPECT_EQ(popup->GetEntry(), 0);
    EXPECT_FALSE(popup->GetPrevButton()->isEnabled());
    EXPECT_TRUE(popup->GetNextButton()->isEnabled());
    EXPECT_TRUE(popup->GetLevel()->isEnabled());

    // The handler is called directly, not through a tap on the button, and the popup must have
    // moved to the other entry by the time it returns.
    popup->NextSwitchPressed();
    EXPECT_EQ(popup->GetEntry(), 1);
    EXPECT_TRUE(popup->GetPrevButton()->isEnabled());
    EXPECT_FALSE(popup->GetNextButton()->isEnabled()) << "the next entry is empty";
    EXPECT_FALSE(popup->GetLevel()->isEnabled()) << "Off has no level";
    EXPECT_FALSE(popup->GetLevelComponent()->isVisibleTo(popup));
    EXPECT_TRUE(popup->GetNameEditWidget()->isEnabled());

    // The name has twelve characters and the rack keeps the first eight, "LeadVoca".
    popup->ApplyName(QStringLiteral("LeadVocal12c"));
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return QString::fromLatin1(mControllers[0]->GetSourceName(1)) == QStringLiteral("LeadVoca");
    }));
}

TEST_P(SourceSelectForm, TheOutputPopupShowsNoChannelsForATypeWithoutAndMarksOutputsInUse)
{
    Build();
    cSourceSelectPopup *popup = mForm->GetOutputPopup();
    // The rack's mixer configuration has no mono matrix, so this type has nothing to list and the
    // selected key is the empty one.
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_MATRIX);
    EXPECT_TRUE(popup->GetNoChannelsLabel()->isVisibleTo(popup));
    EXPECT_TRUE(popup->GetOfThisTypeLabel()->isVisibleTo(popup));
    EXPECT_EQ(popup->GetSelectedChannelStripKey(), EMPTY);

    // Selector 1 takes the aux while the popup works for selector 0, so the output is in use by
    // another selector.
    Manager()->SetOutputChannelStripKey(1, sChannelStripKey{MONO_AUX_CHANNEL, 0});
    ASSERT_TRUE(Until([&] { return Manager()->GetOutputChannelStripKey(1) == sChannelStripKey{MONO_AUX_CHANNEL, 0}; }));
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_AUX);
    ASSERT_FALSE(popup->GetItems().isEmpty());
    ASSERT_TRUE(Until([&] { return popup->GetItems().first()->GetDescription().endsWith(QStringLiteral(" - In use")); }));
    // The prefix is the number of the selector that holds the output, counted from one as in the
    // selector list: index 1 reads "2) ".
    EXPECT_TRUE(popup->GetItems().first()->GetDescription().startsWith(QStringLiteral("2) ")));
    EXPECT_EQ(popup->GetItems().first()->Fill(), QColor(200, 200, 0, 150));
    EXPECT_FALSE(popup->GetApplyButton()->isEnabled());

    // Another aux is free: Apply sets it, and the page's button follows.
    popup->GetChannelList()->SetSelectedIndex(1);
    // ApplyPressed is called directly and does not pass through the button, so the test has to
    // make sure first that a user could press it.
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    popup->ApplyPressed();
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return mControllers[0]->GetOutput() == sChannelStripKey{MONO_AUX_CHANNEL, 1};
    }));
    ASSERT_TRUE(Until([&] { return mForm->GetOutputSwitch()->GetLabelText() != QStringLiteral("Unassigned"); }));
}

TEST_P(SourceSelectForm, ChoosingAnotherSelectorMovesTheFadesAndReloadsTheSlots)
{
    Build();
    // Selector 1 is not the chosen one, so SetEntries waits for the rack's list and then settles,
    // but does not look at the slots, which must still be empty.
    SetEntries({Input(5), Input(6)}, 1);
    EXPECT_EQ(Slot(0)->GetKey(), EMPTY);
    // A cleared list and the current selector change nothing.
    mForm->SourceSelectorChanged(-1);
    mForm->SourceSelectorChanged(0);
    EXPECT_EQ(mForm->GetCurrentSelector(), 0);

    mForm->GetSelectorList()->SetCurrentIndex(1);
    ASSERT_EQ(mForm->GetCurrentSelector(), 1);
    // There is no wait here: the slots must be loaded from what the manager already holds before
    // SetCurrentIndex returns.
    EXPECT_EQ(Slot(0)->GetKey(), Input(5));
    EXPECT_EQ(Slot(1)->GetTile()->GetStoredKey(), Input(6));
    EXPECT_FALSE(InputStrip(5)->IsDraggable()) << "the strips follow the new selector";
    EXPECT_TRUE(InputStrip(0)->IsDraggable());

    mForm->GetFadeInDriver()->PostContinuousControllerValue(512);
    ASSERT_TRUE(Until([&] { return Manager()->GetSourceSelectorClient(1)->GetFadeInTime() == 512; }));
    EXPECT_EQ(Manager()->GetSourceSelectorClient(0)->GetFadeInTime(), 0);
}

TEST_P(SourceSelectForm, AnAuxOutputOverAuxSourcesAsksFirstAndOnlyTheLatestAnswerCounts)
{
    Build();
    // The source is aux number 2 and the output chosen below is aux number 1, so the question
    // comes from the shared type and not from the same channel being used twice.
    const sChannelStripKey aux2{MONO_AUX_CHANNEL, 2};
    SetEntries({Input(0), aux2});
    cSourceSelectPopup *popup = mForm->GetOutputPopup();
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_AUX);
    popup->GetChannelList()->SetSelectedIndex(1);
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    popup->ApplyPressed();
    // A QPointer turns null when its object is deleted. The test relies on this below to see that
    // the second question removed the first.
    QPointer<cPopupMessage> first = popup->GetConfirmation();
    ASSERT_FALSE(first.isNull());
    // "No" restores the lists to the present output.
    popup->PopupResult(first, MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(popup->GetTypeList()->CurrentIndex(), cSourceSelectPopup::CHANNEL_TYPE_UNASSIGNED);
    Settle();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mControllers[0]->GetOutput(), EMPTY);
    }
    // Asked again: the first question has gone and its answer does nothing.
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_AUX);
    // "No" has put both lists back, so the type and the channel must be chosen again before Apply.
    popup->GetChannelList()->SetSelectedIndex(1);
    popup->ApplyPressed();
    QPointer<cPopupMessage> second = popup->GetConfirmation();
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(first.isNull());
    // The first message is deleted by now, so null stands in for an answer that does not belong to
    // the question on show. Even a positive one must leave the output alone.
    popup->PopupResult(nullptr, MESSAGE_RESULT_POSITIVE);
    Settle();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mControllers[0]->GetOutput(), EMPTY);
    }
    popup->PopupResult(second, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return mControllers[0]->GetOutput() == sChannelStripKey{MONO_AUX_CHANNEL, 1};
    }));
    ASSERT_TRUE(Until([&] { return RackList() == std::vector<sChannelStripKey>{Input(0)}; }))
        << "the model drops the aux source";
}

TEST_P(SourceSelectForm, SlotsReadTheirChannelsTypeAndNumberAndAKeyOfNoKnownTypeReadsInvalid)
{
    Build({0}); // inputs 1 and 2 are a pair
    // The cast makes a type value that the page has no name for, which the slot has to survive and
    // show as invalid.
    const sChannelStripKey unknownType{eChannelStripType(25), 3};
    // The list is posted straight to the rack's controller, not set through the manager as
    // SetEntries does, so that the unknown type gets as far as the page.
    PostRackList({Input(1), Input(4), sChannelStripKey{MONO_GROUP_CHANNEL, 2}, cSourceSelectorClient::OFF_KEY,
                  unknownType});
    // Entry 1 is valid and entry 4 is not, and both get the same colour, so that their tiles can
    // be compared below.
    PostRackColour(1, LCD_BACKLIGHT_RED);
    PostRackColour(4, LCD_BACKLIGHT_RED);
    struct sCase
    {
        int mSlot;
        const char *mTop;
        sChannelStripKey mShown;
        bool mValid;
    };
    // Channel numbers count from zero and the text from one, so Input(4) reads "Ip 5" and group 2
    // reads "Grp 3". Off and the unknown type both have an empty top text, and mValid tells them
    // apart.
    const sCase cases[] = {
        {0, "StIp 1/2", Input(0), true}, // a right-hand member shows as its pair
        {1, "Ip 5", Input(4), true},
        {2, "Grp 3", sChannelStripKey{MONO_GROUP_CHANNEL, 2}, true},
        {3, "", cSourceSelectorClient::OFF_KEY, true},
        {4, "", unknownType, false},
    };
    for (const sCase &c : cases)
    {
        const cSourceChannelWidget *tile = Slot(c.mSlot)->GetTile();
        EXPECT_EQ(tile->GetTypeText(), QLatin1String(c.mTop)) << c.mSlot;
        EXPECT_EQ(tile->GetDisplayedKey(), c.mShown) << c.mSlot;
        EXPECT_EQ(tile->IsValid(), c.mValid) << c.mSlot;
    }
    const cSourceChannelWidget *invalid = Slot(4)->GetTile();
    EXPECT_EQ(invalid->GetNameText(), QStringLiteral("Invalid"));
    EXPECT_EQ(invalid->GetNameForeground(), Slot(1)->GetTile()->GetNameForeground()) << "it keeps its colour";
    // Slot 5 is empty and was given no colour. The difference shows that the match with slot 1 is
    // not just one colour shared by every tile.
    EXPECT_NE(invalid->GetNameForeground(), Slot(5)->GetTile()->GetNameForeground());
    EXPECT_EQ(mForm->GetNameLevelPopup()->GetEntryWidget(4)->GetNameText(), QStringLiteral("Invalid"));
    EXPECT_EQ(mForm->GetNameLevelPopup()->GetEntryWidget(0)->GetTypeText(), QStringLiteral("StIp 1/2"));
}

TEST_P(SourceSelectForm, AConfigurationChangeMarksALostOutputAndALostSourceButKeepsBoth)
{
    Build();
    // Numbers count from zero, so 9 is the tenth aux, "Aux:10", and lies past the end once eight
    // are left.
    const sChannelStripKey aux10{MONO_AUX_CHANNEL, 9};
    const sChannelStripKey group10{MONO_GROUP_CHANNEL, 9};
    SetEntries({Input(0), group10});
    PostRackColour(1, LCD_BACKLIGHT_MAGENTA);
    Manager()->SetOutputChannelStripKey(0, aux10);
    ASSERT_TRUE(Until([&] { return mForm->GetOutputSwitch()->GetLabelText() != QStringLiteral("Unassigned"); }));
    // Colour and name are taken while the group still exists, to be compared after it has gone and
    // after it has come back.
    const QColor colour = Slot(1)->GetTile()->GetNameForeground();
    const QString name = Slot(1)->GetTile()->GetNameText();
    EXPECT_NE(name, QStringLiteral("Invalid"));

    // Eight groups and eight auxes: group 10 and aux 10 have gone.
    ChangeMixer({8, 0, 0, 0, 8, 0, 0, 0, 1, 1, 1, 0xFF});
    ASSERT_TRUE(Until([&] { return mForm->GetSelectorList()->GetSelectedItemText().endsWith(QStringLiteral(" - NA")); }));
    EXPECT_EQ(mForm->GetSelectorList()->GetSelectedItemText(), QStringLiteral("1) Aux:10 - NA"));
    EXPECT_EQ(mForm->GetOutputSwitch()->GetLabelText(), QStringLiteral("Aux:10 - NA"));
    EXPECT_EQ(Manager()->GetOutputChannelStripKey(0), aux10) << "the stored output stays";
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mControllers[0]->GetOutput(), aux10);
    }
    const cSourceChannelWidget *lost = Slot(1)->GetTile();
    EXPECT_EQ(lost->GetNameText(), QStringLiteral("Invalid"));
    EXPECT_EQ(lost->GetTypeText(), QString());
    EXPECT_EQ(lost->GetNameForeground(), colour) << "it keeps its colour";
    // Only what the tile shows changes. The stored key stays, and this is what lets the name
    // return with the old configuration, without anyone setting the entry again.
    EXPECT_EQ(lost->GetStoredKey(), group10);
    EXPECT_EQ(mForm->GetNameLevelPopup()->GetEntryWidget(1)->GetNameText(), QStringLiteral("Invalid"));
    EXPECT_EQ(Slot(0)->GetTile()->GetTypeText(), QStringLiteral("Ip 1"));
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(0), group10}));

    // Back again: the name returns.
    ChangeMixer(cRackDiscoveryFixture::MixerConfiguration());
    ASSERT_TRUE(Until([&] { return Slot(1)->GetTile()->GetNameText() == name; }));
    EXPECT_FALSE(mForm->GetSelectorList()->GetSelectedItemText().endsWith(QStringLiteral(" - NA")));

    // No group, aux or main: no range tab under "Mix".
    ChangeMixer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xFF});
    EXPECT_TRUE(Labels(mForm->GetMixRangeTabs()).isEmpty());
    EXPECT_EQ(Labels(mForm->GetSourceTabs()), (QStringList{QStringLiteral("Ip"), QStringLiteral("Mix")}));
}

TEST_P(SourceSelectForm, InputRangeTabsCountAPairAsOneStripAndReadItsRealNumbers)
{
    Build();
    std::vector<int> allPaired;
    // 64 pairs cover the 128 inputs.
    for (int pair = 0; pair < 64; ++pair)
        allPaired.push_back(pair);
    struct sCase
    {
        const char *mName;
        std::vector<int> mPairs;
        QStringList mLabels;
    };
    // A full tab holds 32 strips. With inputs 1 and 2 paired, the first tab has that pair and the
    // 31 inputs 3 to 33, so it reads "1-33"; the last has the 31 strips left, 98 to 128. With all
    // paired, 32 strips span 64 inputs.
    const sCase cases[] = {
        {"inputs 1/2 paired", {0}, {"1-33", "34-65", "66-97", "98-128"}},
        {"all paired", allPaired, {"1-64", "65-128"}},
        {"all mono", {}, {"1-32", "33-64", "65-96", "97-128"}},
    };
    // The cases run on one page in turn, so each also tests the rebuild from the one before,
    // including from all paired back to all mono.
    for (const sCase &c : cases)
    {
        ChangeInputs(c.mPairs);
        EXPECT_EQ(Labels(mForm->GetInputRangeTabs()), c.mLabels) << c.mName;
        ASSERT_FALSE(mForm->GetInputFrames().isEmpty()) << c.mName;
        EXPECT_EQ(mForm->GetInputFrames().first()->GetSources().size(), 32) << c.mName;
        // Tab names count from zero: with four labels the last tab ends in 3.
        EXPECT_EQ(mForm->GetInputRangeTabs()->GetActiveGroup()->GetTabs().last()->objectName(),
                  QStringLiteral("Input Channel Range Tab %1").arg(c.mLabels.size() - 1))
            << c.mName;
    }
    ChangeInputs({0});
    EXPECT_EQ(InputStrip(0)->GetChannelStripKey(), Input(0));
    EXPECT_EQ(InputStrip(1)->GetChannelStripKey(), Input(2)) << "input 2 has no strip of its own";
}

TEST_P(SourceSelectForm, WithoutSourceSelectPermissionTheSourcesAndOutputAreCoveredButTheListIsNot)
{
    // The profile manager must exist before the page is built, so that the covers follow its user.
    Build({}, true);
    SetEntries({Input(0)});
    const QList<cPermissionBlockingWidget *> &blockers = mForm->GetPermissionBlockers();
    QStringList covered;
    for (cPermissionBlockingWidget *blocker : blockers)
    {
        covered << blocker->GetTarget()->objectName();
        EXPECT_EQ(blocker->GetPermission(), PERMISSION_44_SOURCE_SELECT);
        EXPECT_FALSE(blocker->IsBlocking()) << "nobody logged in holds every permission";
    }
    EXPECT_EQ(covered, (QStringList{QStringLiteral("SourceTabsTabWidget"), QStringLiteral("SourcesPanel"),
                                    QStringLiteral("OutputLabeledComponent"), QStringLiteral("FadeInLabeledComponent"),
                                    QStringLiteral("FadeOutLabeledComponent")}));

    mProfiles->Refuse({PERMISSION_44_SOURCE_SELECT});
    ASSERT_TRUE(Until([&] {
        // A cover has to be both blocking and visible: one that is hidden would let a finger
        // through to the page.
        for (cPermissionBlockingWidget *blocker : blockers)
            if (!blocker->IsBlocking() || !blocker->isVisible())
                return false;
        return true;
    }));
    // The cover's place, in its parent's coordinates, equals the target's own rectangle, so it
    // starts at the target's corner and leaves no edge open.
    for (cPermissionBlockingWidget *blocker : blockers)
        EXPECT_EQ(blocker->geometry(), blocker->GetTarget()->rect()) << blocker->GetTarget()->objectName().toStdString();

    // A finger on a used slot, the output button or a strip meets the cover.
    for (QWidget *target : {static_cast<QWidget *>(Slot(0)), static_cast<QWidget *>(mForm->GetOutputSwitch()),
                            static_cast<QWidget *>(InputStrip(3))})
    {
        // UserTap gives the press to the topmost widget at that point. Tap would send it straight
        // to the target and so pass by the cover that is being tested.
        QWidget *hit = UserTap(CentreInHolder(target));
        EXPECT_NE(qobject_cast<cPermissionBlockingWidget *>(hit), nullptr) << target->objectName().toStdString();
    }
    Settle();
    EXPECT_FALSE(OnLocalLayer(mForm->GetNameLevelPopup()));
    EXPECT_FALSE(mForm->GetOutputPopup()->IsDisplaying());
    EXPECT_EQ(RackList(), std::vector<sChannelStripKey>{Input(0)});

    // The selector list stays open to the user.
    QWidget *list = UserTap(CentreInHolder(mForm->GetSelectorList()));
    EXPECT_EQ(qobject_cast<cPermissionBlockingWidget *>(list), nullptr);
    EXPECT_TRUE(mForm->GetSelectorList()->isEnabled());
}

TEST_P(SourceSelectForm, TheOutputPopupSitsAtItsPlaceAndAPressOutsideItClosesIt)
{
    Build();
    cSourceSelectPopup *popup = mForm->GetOutputPopup();
    EXPECT_FALSE(OnLocalLayer(popup));
    mForm->AboutToShowForm(); // as its container does when its tab is shown
    UserTap(CentreInHolder(mForm->GetOutputSwitch()));
    ASSERT_TRUE(Until([&] { return OnLocalLayer(popup) && popup->isVisible(); }));
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->objectName(), QStringLiteral("Source Select Popup"));
    // At factor 1.5 the popup sits at (330, 105) and measures 525 by 690.
    const QRect expected(QPoint(int(std::lround(220 * S())), int(std::lround(70 * S()))),
                         QSize(int(std::lround(350 * S())), int(std::lround(460 * S()))));
    EXPECT_EQ(QRect(InHolder(popup, QPoint(0, 0)), popup->size()), expected);

    // A press inside, on the popup's own panel, keeps it.
    UserTap(InHolder(popup, QPoint(popup->width() / 2, int(4 * S()))));
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());

    // A press on the page beside it closes it.
    const QPoint outside = CentreInHolder(mForm->GetOffStrip());
    // The next press proves something only if it lands beside the popup, so the test stops here if
    // the layout ever puts the Off strip under it.
    ASSERT_FALSE(expected.contains(outside));
    UserTap(outside);
    ASSERT_TRUE(Until([&] { return !popup->IsDisplaying(); }));
    EXPECT_FALSE(OnLocalLayer(popup));
    EXPECT_FALSE(popup->isVisible());
    // The press landed on the Off strip, but it does no more than close the popup: no entry is
    // added.
    EXPECT_EQ(RackList(), std::vector<sChannelStripKey>{});
}

// Each test runs once per factor. The value reaches the screen model, the holder's size and S(),
// so the holder is 770 by 502 in the first run and 1155 by 753 in the second.
INSTANTIATE_TEST_SUITE_P(Factors, SourceSelectForm, testing::Values(1.0, 1.5));
} // namespace SourceSelectFormFixture

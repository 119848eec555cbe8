// The source selector page offscreen at factors 1 and 1.5: what a user
// sees, strips and slots dragged onto slots as the rack's controller then
// holds them, the tinted strips, the name and level popup and the output
// popup.
#include "SourceSelectFormFixture.h"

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
    EXPECT_EQ(off->pos(), QPoint(int(708 * S()), int(120 * S())));
    EXPECT_TRUE(off->IsDraggable());
    EXPECT_TRUE(off->GetStripWidget()->IsJustText()) << "the Off strip shows only its text";

    for (int i : {0, 4, 5, 19})
    {
        const QPoint expected(int(std::lround((10 + 108 * (i % 5)) * S())), int(std::lround((10 + 48 * (i / 5)) * S())));
        EXPECT_LE((Slot(i)->pos() - expected).manhattanLength(), 2) << i;
        EXPECT_FALSE(Slot(i)->IsDraggable()) << "an empty slot does not drag";
    }
    cListSelectionWidget *list = mForm->GetSelectorList();
    ASSERT_EQ(list->Count(), 20);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("1) Unassigned"));
    EXPECT_EQ(mForm->GetOutputSwitch()->GetLabelText(), QStringLiteral("Unassigned"));
    EXPECT_EQ(mForm->findChild<cLabeledComponent *>(QStringLiteral("FadeInLabeledComponent")) != nullptr, true);

    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("SourceSelect"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SourceSelectForm, StripsDroppedOnSlotsBecomeTheRacksEntriesAndTheirStripsTurnYellow)
{
    Build();
    SetEntries({Input(10), Input(11), Input(12)});
    // An empty slot of the last row appends.
    Drag(InputStrip(0), Slot(17));
    ASSERT_TRUE(Until([&] { return RackList().size() == 4; }));
    EXPECT_EQ(RackList()[3], Input(0));
    ASSERT_TRUE(Until([&] { return !InputStrip(0)->IsDraggable(); }));
    EXPECT_FALSE(InputStrip(0)->isEnabled());
    EXPECT_EQ(InputStrip(0)->GetStripWidget()->GetDisabledColour(), QColor(255, 255, 0, 160));
    EXPECT_TRUE(InputStrip(1)->IsDraggable());

    // A used strip starts no drag: nothing changes.
    Drag(InputStrip(0), Slot(5));
    Settle();
    EXPECT_EQ(RackList().size(), 4u);

    // The Off strip replaces entry 1 with name "Off" and 0 dB, and again
    // onto an Off slot changes nothing.
    Drag(mForm->GetOffStrip(), Slot(1));
    ASSERT_TRUE(Until([&] { return RackList()[1] == cSourceSelectorClient::OFF_KEY; }));
    {
        cSyscallPollLocker lock;
        EXPECT_STREQ(mControllers[0]->GetSourceName(1), "Off");
        EXPECT_EQ(mControllers[0]->GetColour(1), 0);
        EXPECT_EQ(mControllers[0]->GetLevel(1), 0) << "0 dB";
    }
    Drag(mForm->GetOffStrip(), Slot(1));
    Settle();
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(10), cSourceSelectorClient::OFF_KEY, Input(12), Input(0)}));
    EXPECT_TRUE(mForm->GetOffStrip()->IsDraggable()) << "Off may be dropped any number of times";
}

TEST_P(SourceSelectForm, SlotsDraggedOntoSlotsSwapMoveToTheEndOrGoWhenDroppedOutside)
{
    Build();
    SetEntries({Input(0), Input(1), Input(2), Input(3), Input(4)});
    bool highlighted = false;
    QString icon;
    Drag(Slot(1), Slot(3), [&] {
        highlighted = Slot(3)->GetHighlight()->isVisibleTo(Slot(3));
        if (auto *image = qobject_cast<cSourceSelectDraggable *>(mForm->GetDragAndDropFramework()->GetDragImage()))
            icon = image->GetIconName();
    });
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(Slot(3)->GetHighlight()->GetColour(), QColor(255, 0, 0, 130));
    EXPECT_EQ(icon, QStringLiteral("SWAP"));
    ASSERT_TRUE(Until([&] { return RackList()[1] == Input(3); }));
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(0), Input(3), Input(2), Input(1), Input(4)}));
    ASSERT_TRUE(Until([&] { return Slot(1)->GetKey() == Input(3); }));

    Drag(Slot(1), Slot(12));
    ASSERT_TRUE(Until([&] { return RackList().back() == Input(3); }));
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(0), Input(2), Input(1), Input(4), Input(3)}));
    ASSERT_TRUE(Until([&] { return Slot(4)->GetKey() == Input(3); }));

    Drag(Slot(0), nullptr, [&] {
        if (auto *image = qobject_cast<cSourceSelectDraggable *>(mForm->GetDragAndDropFramework()->GetDragImage()))
            icon = image->GetIconName();
    });
    EXPECT_EQ(icon, QStringLiteral("DELETE_LIST"));
    ASSERT_TRUE(Until([&] { return RackList().size() == 4; }));
    EXPECT_EQ(RackList(), (std::vector<sChannelStripKey>{Input(2), Input(1), Input(4), Input(3)}));
}

TEST_P(SourceSelectForm, AnAuxOutputGreysTheAuxAndMainStripsButNotTheGroups)
{
    Build();
    Manager()->SetOutputChannelStripKey(0, sChannelStripKey{MONO_AUX_CHANNEL, 0});
    {
        const auto &frames = mForm->GetMixFrames();
        ASSERT_FALSE(frames.isEmpty());
    }
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return mControllers[0]->GetOutput() == sChannelStripKey{MONO_AUX_CHANNEL, 0};
    }));
    int greyed = 0, groups = 0;
    ASSERT_TRUE(Until([&] {
        greyed = groups = 0;
        for (cChannelStripDragSource *source : mForm->GetMixFrames().first()->GetSources())
        {
            const eChannelStripType type = source->GetChannelStripKey().mChannelStripType;
            if (type == MONO_AUX_CHANNEL || type == MAIN_CHANNEL)
                greyed += !source->IsDraggable() &&
                          source->GetStripWidget()->GetDisabledColour() == QColor(150, 150, 150, 150);
            if (type == MONO_GROUP_CHANNEL)
                groups += source->IsDraggable();
        }
        return greyed > 0 && groups > 0;
    }));
    EXPECT_TRUE(InputStrip(0)->IsDraggable());
}

TEST_P(SourceSelectForm, ATapOnAUsedSlotOpensTheNameAndLevelPopupThatStepsAndNamesEntries)
{
    Build();
    Tap(Slot(0));
    EXPECT_FALSE(OnLocalLayer(mForm->GetNameLevelPopup())) << "an empty slot opens nothing";
    SetEntries({Input(0), cSourceSelectorClient::OFF_KEY});
    Tap(Slot(0));
    cSourceSelectNameLevelPopup *popup = mForm->GetNameLevelPopup();
    ASSERT_TRUE(Until([&] { return OnLocalLayer(popup); }));
    EXPECT_EQ(popup->GetEntry(), 0);
    EXPECT_FALSE(popup->GetPrevButton()->isEnabled());
    EXPECT_TRUE(popup->GetNextButton()->isEnabled());
    EXPECT_TRUE(popup->GetLevel()->isEnabled());

    popup->NextSwitchPressed();
    EXPECT_EQ(popup->GetEntry(), 1);
    EXPECT_TRUE(popup->GetPrevButton()->isEnabled());
    EXPECT_FALSE(popup->GetNextButton()->isEnabled()) << "the next entry is empty";
    EXPECT_FALSE(popup->GetLevel()->isEnabled()) << "Off has no level";
    EXPECT_FALSE(popup->GetLevelComponent()->isVisibleTo(popup));
    EXPECT_TRUE(popup->GetNameEditWidget()->isEnabled());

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
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_MATRIX);
    EXPECT_TRUE(popup->GetNoChannelsLabel()->isVisibleTo(popup));
    EXPECT_TRUE(popup->GetOfThisTypeLabel()->isVisibleTo(popup));
    EXPECT_EQ(popup->GetSelectedChannelStripKey(), EMPTY);

    Manager()->SetOutputChannelStripKey(1, sChannelStripKey{MONO_AUX_CHANNEL, 0});
    ASSERT_TRUE(Until([&] { return Manager()->GetOutputChannelStripKey(1) == sChannelStripKey{MONO_AUX_CHANNEL, 0}; }));
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_AUX);
    ASSERT_FALSE(popup->GetItems().isEmpty());
    ASSERT_TRUE(Until([&] { return popup->GetItems().first()->GetDescription().endsWith(QStringLiteral(" - In use")); }));
    EXPECT_TRUE(popup->GetItems().first()->GetDescription().startsWith(QStringLiteral("2) ")));
    EXPECT_EQ(popup->GetItems().first()->Fill(), QColor(200, 200, 0, 150));
    EXPECT_FALSE(popup->GetApplyButton()->isEnabled());

    // Another aux is free: Apply sets it, and the page's button follows.
    popup->GetChannelList()->SetSelectedIndex(1);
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
    SetEntries({Input(5), Input(6)}, 1);
    EXPECT_EQ(Slot(0)->GetKey(), EMPTY);
    // A cleared list and the current selector change nothing.
    mForm->SourceSelectorChanged(-1);
    mForm->SourceSelectorChanged(0);
    EXPECT_EQ(mForm->GetCurrentSelector(), 0);

    mForm->GetSelectorList()->SetCurrentIndex(1);
    ASSERT_EQ(mForm->GetCurrentSelector(), 1);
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
    const sChannelStripKey aux2{MONO_AUX_CHANNEL, 2};
    SetEntries({Input(0), aux2});
    cSourceSelectPopup *popup = mForm->GetOutputPopup();
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::CHANNEL_TYPE_MONO_AUX);
    popup->GetChannelList()->SetSelectedIndex(1);
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    popup->ApplyPressed();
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
    popup->GetChannelList()->SetSelectedIndex(1);
    popup->ApplyPressed();
    QPointer<cPopupMessage> second = popup->GetConfirmation();
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(first.isNull());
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

INSTANTIATE_TEST_SUITE_P(Factors, SourceSelectForm, testing::Values(1.0, 1.5));
} // namespace SourceSelectFormFixture

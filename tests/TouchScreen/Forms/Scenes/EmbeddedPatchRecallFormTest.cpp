// The embedded recall popup rendered offscreen on a form of its own, over
// the rack's own scene manager and recall object on a running core: the
// list of the edited scene's recalls, Add and Remove pressed as a user
// does and what the rack's scene then holds, the refusals that need no
// search, the unit list built from the found units with each family's
// scene range, and the texts of a delay.
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "../FormTestControlData.h"
#include "EmbeddedRecallRack.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"

#include "Support/CoreHarness.h"
#include "Support/FoundUnits.h"
#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHostAddress>
#include <QMutex>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace EmbeddedPatchRecallFormTestDetail
{
using tRecalls = std::vector<cEmbeddedRecallRack::sRecall>;
// Scene numbers count from zero here and from one on screen, so this scene's title reads "Scene
// 4".
constexpr UWORD EDITED = 3;

using cListedUnits = cFoundUnits;

// Gives each test a core, a rack with one saved scene and a host form of its own. SetUp builds
// from the core up to the popup, since the popup works on a running rack; TearDown goes the other
// way.
class EmbeddedPatchRecallFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factor is shared by the whole process, so the old one is kept for TearDown to put
        // back. At 1.0 the positions the tests compare do not depend on the screen.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        // The scene number and delay fields read their tables.
        cProjectUIUtility::Init();
        mImages = std::make_unique<cFormTestSwitchImages>();
        // Made when there is none yet and left in place by TearDown, so later tests in the same
        // process go on with the same object.
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        // The resolver is a plain pointer to a member of this fixture. TearDown has to clear it,
        // or the next user in the process would follow a pointer into a destroyed fixture.
        SetUnitAddressResolver(&mUnits);
        mRunner = std::make_unique<cCoreRunner>();
        mRack = std::make_unique<cEmbeddedRecallRack>([](cQVTSceneStorageManager &files) {
            cStageBoxScene scene;
            scene.mHeader.mName = "Edited";
            // Delays are stored in 1/256 of a second: 384 / 256 is 1.5 s, and the 19200 below is
            // 75 s, shown as "1m 15.0s". Scene 9 is listed as "Scene 10".
            cEmbeddedRecallRack::AppendRecall(scene, cEmbeddedRecallRack::RecallStatus(9, 384, "Local Unit"));
            cEmbeddedRecallRack::AppendRecall(scene, cEmbeddedRecallRack::RecallStatus(0, 19200, "Desk B"));
            files.SaveScene(EDITED, scene);
        });
        // A failure here skips the rest of SetUp and the test body, but TearDown still runs, so it
        // has to cope with a holder that was not made yet.
        ASSERT_TRUE(mRack->Valid());
        mHost = new cFormBase(FormTestControlData(), nullptr);
        // The popup puts its host's name into its own, "cEmbeddedPatchRecallForm - HostForm", so
        // the host is named before the popup is made.
        mHost->setObjectName(QStringLiteral("HostForm"));
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
        mPopup = new cEmbeddedPatchRecallForm(mHost);
    }
    void TearDown() override
    {
        // The forms go first, while the rack and the core they talk to still exist, then the rack,
        // then the core it runs on. The resolver is cleared after them, when no popup can ask it
        // for a unit.
        mHolder.reset();
        mRack.reset();
        mRunner.reset();
        SetUnitAddressResolver(nullptr);
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // Ticks and the GUI's queued calls until `done` holds.
    static bool Until(const std::function<bool()> &done) { return cCoreRunner::WaitWithEvents(done); }
    template <class tWidget> tWidget *Child(const char *name) const
    {
        // The child is found by object name as a plain QWidget and then cast, so a missing name
        // and a widget of another type both give null.
        return dynamic_cast<tWidget *>(mPopup->findChild<QWidget *>(QString::fromLatin1(name)));
    }
    void Press(const char *name)
    {
        auto *button = Child<cSwitchWidget>(name);
        ASSERT_NE(button, nullptr) << name;
        // A click on a disabled button would do nothing and could let a refusal test pass for the
        // wrong reason. A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // False for a child that does not exist as well as for a disabled one, so a misspelt name
    // fails an expectation of true.
    bool Enabled(const char *name) const { return Child<QWidget>(name) != nullptr && Child<QWidget>(name)->isEnabled(); }
    // Opens the popup on the edited scene and waits for its list.
    bool Open(int lines)
    {
        // The number is set before the popup is displayed, so what it reads is the edited scene.
        // The list comes from the rack by messages, hence the wait for the line count.
        mPopup->SetStoreSceneNumber(EDITED);
        mPopup->Display();
        return Until([&] { return mPopup->GetRecallLines().size() == lines; });
    }
    void Found(std::vector<cUnitAddressResolver::sFoundUnit> units)
    {
        // The notice is sent with an empty argument and the popup takes the units from the
        // resolver, so these must be in place before it goes out. Processing the events then
        // delivers what the notice has queued.
        mUnits.Set(std::move(units));
        cUnitFinderNotifier::Instance()->NotifyFound({});
        QCoreApplication::processEvents();
    }
    QStringList UnitEntries() const
    {
        QStringList entries;
        cListboxWidget *list = mPopup->GetUnitList()->GetUserControl();
        for (int i = 0; i < list->Count(); ++i)
            entries.append(list->GetItemDescriptionAtIndex(i));
        return entries;
    }
    // A control set as a drag sets it; true once its driver holds `shown`.
    static bool Set(cUserControlDataRepresenter *control, UWORD value, UWORD shown)
    {
        // `shown` differs from `value` where the control limits what it is given: 400 set for a
        // unit whose last scene is 249 ends as 249.
        control->SetSelectedData(value);
        return Until([&] { return control->GetSelectedData() == shown; });
    }
    static bool Set(cUserControlDataRepresenter *control, UWORD value) { return Set(control, value, value); }
    void ChooseUnit(int index)
    {
        // Index 0 is this rack, "My Kalix"; found units follow from 1 in the order the resolver
        // gives them, without those of unknown families.
        mPopup->GetUnitList()->SetCurrentIndex(index);
        QCoreApplication::processEvents();
    }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    cListedUnits mUnits;
    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cEmbeddedRecallRack> mRack;
    cFormBase *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cEmbeddedPatchRecallForm *mPopup = nullptr;
};
} // namespace EmbeddedPatchRecallFormTestDetail

using namespace EmbeddedPatchRecallFormTestDetail;

TEST_F(EmbeddedPatchRecallFormTest, ShownOnAScenePopupListsItsRecallsUnderItsNumber)
{
    EXPECT_EQ(mPopup->objectName(), "cEmbeddedPatchRecallForm - HostForm");
    EXPECT_FALSE(mPopup->isVisible());
    ASSERT_TRUE(Open(2)) << mPopup->GetRecallLinesText().toStdString();
    EXPECT_TRUE(mPopup->isVisible());
    EXPECT_EQ(mPopup->GetRecallLines(),
              (QStringList{"Local Unit - Scene 10 - Delay 1.5s", "Desk B - Scene 1 - Delay 1m 15.0s"}));
    EXPECT_EQ(Child<cTextDisplay>("CurrentPatchRecallTextDisplay")->GetText(), "Scene 4 - Current Embedded Recalls");
    EXPECT_TRUE(Enabled("AddPatchRecallAddButton"));
    EXPECT_TRUE(Enabled("CurrentPatchRecallRemoveButton"));
    // The scene number and the delay fields show their values.
    const QList<cValueWidget *> fields = mPopup->findChildren<cValueWidget *>();
    // The fields are told apart by the order in which findChildren returns them, the scene number
    // first and the delay second. The count is asserted because the next lines index into the
    // list.
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0]->GetText().trimmed(), "1");
    EXPECT_EQ(fields[1]->GetText().trimmed(), "0.0 s");
    for (cValueWidget *field : fields)
        EXPECT_FALSE(field->size().isEmpty());
    // Centred in the form area.
    EXPECT_EQ(mPopup->geometry().left() + mPopup->width() / 2, 395);

    // A touch outside closes it; one inside does not.
    mPopup->ExternalCloseRequest(mPopup->geometry().center());
    EXPECT_TRUE(mPopup->IsDisplaying());
    // The geometry is in the host's coordinates, as the points passed here are. This point counts
    // as outside as long as the popup does not reach the host's top left corner.
    mPopup->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_FALSE(mPopup->isVisible());
}

TEST_F(EmbeddedPatchRecallFormTest, AddStoresTheChosenRecallInTheRacksSceneAndTheListShowsIt)
{
    ASSERT_TRUE(Open(2));
    // Control values count from zero, so 11 is listed as "Scene 12". No unit is chosen, so the
    // recall is for this rack, which the scene stores as "Local Unit" and not under the "My Kalix"
    // of the unit list.
    ASSERT_TRUE(Set(mPopup->GetSceneNumberControl(), 11));
    // 1.5 s, as the delay table holds it.
    ASSERT_TRUE(Set(mPopup->GetDelayControl(), 384));
    Press("AddPatchRecallAddButton");
    ASSERT_TRUE(Until([&] { return mPopup->GetRecallLines().size() == 3; })) << mPopup->GetRecallLinesText().toStdString();
    EXPECT_EQ(mPopup->GetRecallLines().at(2), "Local Unit - Scene 12 - Delay 1.5s");
    EXPECT_EQ(mRack->Stored(EDITED),
              (tRecalls{{"Local Unit", 9, 384}, {"Desk B", 0, 19200}, {"Local Unit", 11, 384}}));
    // Add is off for a while during a store. The next Press asserts an enabled button, so the test
    // waits for it to come back.
    EXPECT_TRUE(Until([&] { return Enabled("AddPatchRecallAddButton"); }));

    // The longest delay.
    ASSERT_TRUE(Set(mPopup->GetDelayControl(), 61440));
    Press("AddPatchRecallAddButton");
    ASSERT_TRUE(Until([&] { return mPopup->GetRecallLines().size() == 4; }));
    EXPECT_EQ(mRack->Stored(EDITED).back(), (cEmbeddedRecallRack::sRecall{"Local Unit", 11, 61440}));
    EXPECT_EQ(mPopup->GetRecallLines().at(3), "Local Unit - Scene 12 - Delay 4m 0.0s");
}

TEST_F(EmbeddedPatchRecallFormTest, RemoveTakesTheSelectedRecallOutOfTheRacksScene)
{
    ASSERT_TRUE(Open(2));
    auto *list = mPopup->findChild<cQVTListboxWidget *>();
    ASSERT_NE(list, nullptr);
    // Calls the list's click handler directly. The selection is asserted before Remove is pressed,
    // so that the button has a known line to work on.
    list->PrivateItemClicked(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->GetSelectedIndex(), 0);
    Press("CurrentPatchRecallRemoveButton");
    ASSERT_TRUE(Until([&] { return mPopup->GetRecallLines().size() == 1; }));
    EXPECT_EQ(mPopup->GetRecallLines(), QStringList{"Desk B - Scene 1 - Delay 1m 15.0s"});
    EXPECT_EQ(mRack->Stored(EDITED), (tRecalls{{"Desk B", 0, 19200}}));
}

TEST_F(EmbeddedPatchRecallFormTest, ARecallOfTheEditedSceneOnThisRackIsALoopWithoutASearch)
{
    ASSERT_TRUE(Open(2));
    // The recall's scene equals the scene it would be stored in, and the unit is still this rack,
    // so the scene would recall itself.
    ASSERT_TRUE(Set(mPopup->GetSceneNumberControl(), EDITED));
    Press("AddPatchRecallAddButton");
    // One round of events and no wait: the message has to come from the press itself, without an
    // answer from another unit.
    QCoreApplication::processEvents();
    bool shown = false;
    // The message is looked for among all widgets of the application and not just below the popup.
    // What counts is that one is displayed; its text is not compared.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *message = dynamic_cast<cPopupMessage *>(widget))
            shown = shown || message->IsDisplaying();
    EXPECT_TRUE(shown) << "the loop message";
    EXPECT_TRUE(Enabled("AddPatchRecallAddButton"));
    EXPECT_EQ(mRack->Stored(EDITED).size(), 2u);
}

TEST_F(EmbeddedPatchRecallFormTest, TheUnitListHoldsTheKnownFamiliesAndAGoneChosenUnitStaysChosen)
{
    Found({{"VYM One", UnitFindProtocol::VYM_FIND_STRING, "127.0.0.4"},
           {"Printer", "NR 5 Find", "127.0.0.6"},
           {"Kel", UnitFindProtocol::KELVO73_FIND_STRING, "127.0.0.5"}});
    // "Printer" is left out because its find string belongs to none of the families the popup
    // knows, so "Kel" moves up to index 2.
    EXPECT_EQ(UnitEntries(), (QStringList{"My Kalix", "VYM One", "Kel"}));
    EXPECT_EQ(mPopup->GetChosenUnit(), "My Kalix");

    ChooseUnit(2);
    EXPECT_EQ(mPopup->GetChosenUnit(), "Kel");
    EXPECT_EQ(mPopup->GetUnitName(), "Kel");
    // The scene range follows the chosen unit: 400 is cut to 249, the last scene of this family
    // counted from zero. The same 400 is taken unchanged once "VYM One" is chosen below.
    EXPECT_TRUE(Set(mPopup->GetSceneNumberControl(), 400, 249));
    // The naming intermediate is made anew for the unit once the builder
    // has nothing of the old one queued.
    EXPECT_TRUE(Until([&] {
        return mPopup->GetNamingIntermediate() != nullptr &&
               mPopup->GetNamingIntermediate()->GetBoxType() == BOX_TYPE_KELVO73;
    }));

    ChooseUnit(1);
    EXPECT_TRUE(Set(mPopup->GetSceneNumberControl(), 400));

    // The chosen unit goes: the list is rebuilt without it, on its first
    // entry, but the choice is the user's: it is not swapped for this rack,
    // and an Add for the gone unit is refused with a trace, Add left on.
    ASSERT_TRUE(Open(2));
    Found({{"Kel", UnitFindProtocol::KELVO73_FIND_STRING, "127.0.0.5"}});
    EXPECT_EQ(UnitEntries(), (QStringList{"My Kalix", "Kel"}));
    // The list's selection and the popup's choice part here on purpose: the rebuilt list stands on
    // its first entry while the popup still holds the unit the user picked.
    EXPECT_EQ(mPopup->GetUnitList()->GetSelectedItemText(), "My Kalix");
    EXPECT_EQ(mPopup->GetChosenUnit(), "VYM One");
    EXPECT_EQ(mPopup->GetUnitName(), "VYM One");
    ASSERT_TRUE(Enabled("AddPatchRecallAddButton"));
    cTraceCollector traces;
    Press("AddPatchRecallAddButton");
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count("Unknown Box Type in AddButtonPressed VYM One"), 1);
    EXPECT_TRUE(Enabled("AddPatchRecallAddButton"));
    EXPECT_EQ(mRack->Stored(EDITED).size(), 2u);
}

TEST_F(EmbeddedPatchRecallFormTest, MovingThroughTheOpenUnitListChangesTheUnitOnceItCloses)
{
    Found({{"VYM One", UnitFindProtocol::VYM_FIND_STRING, "127.0.0.4"},
           {"Kel", UnitFindProtocol::KELVO73_FIND_STRING, "127.0.0.5"}});
    ASSERT_TRUE(Open(2));
    // Kept for comparing addresses: the same pointer while the list is open shows that no new
    // intermediate was made for an entry merely passed over.
    cEmbeddedPatchRecallPatchNameInt *before = mPopup->GetNamingIntermediate();
    mPopup->GetUnitList()->OpenListBox();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mPopup->GetUnitList()->GetDisplayState());
    // Two moves, so that the check after closing tells the last entry, "Kel", from the one passed
    // on the way.
    ChooseUnit(1);
    ChooseUnit(2);
    EXPECT_EQ(mPopup->GetChosenUnit(), "My Kalix") << "nothing changes while the list is open";
    EXPECT_EQ(mPopup->GetNamingIntermediate(), before);

    mPopup->GetUnitList()->CloseListBox();
    QCoreApplication::processEvents();
    // The choice has changed after one round of events, but the new intermediate is made later,
    // which is why that is waited for below.
    EXPECT_EQ(mPopup->GetChosenUnit(), "Kel");
    EXPECT_TRUE(Until([&] {
        return mPopup->GetNamingIntermediate() != nullptr &&
               mPopup->GetNamingIntermediate()->GetBoxType() == BOX_TYPE_KELVO73;
    }));
}

TEST_F(EmbeddedPatchRecallFormTest, AnotherFamilysRecallIsStoredUncheckedAndAGoneUnitIsRefused)
{
    Found({{"Kel", UnitFindProtocol::KELVO73_FIND_STRING, "127.0.0.5"}});
    ASSERT_TRUE(Open(2));
    ChooseUnit(1);
    ASSERT_TRUE(Set(mPopup->GetSceneNumberControl(), 7));
    Press("AddPatchRecallAddButton");
    ASSERT_TRUE(Until([&] { return mPopup->GetRecallLines().size() == 3; }));
    // Stored under the unit's own name, with the delay field still at its initial 0. The loop
    // search is not made for this family, so the store needs no answer from the unit.
    EXPECT_EQ(mRack->Stored(EDITED).back(), (cEmbeddedRecallRack::sRecall{"Kel", 7, 0}));
    ASSERT_TRUE(Until([&] { return Enabled("AddPatchRecallAddButton"); }));

    // Gone without a word from the finder: the add is refused with a trace.
    mUnits.Set({});
    cTraceCollector traces;
    Press("AddPatchRecallAddButton");
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count("Unknown Box Type in AddButtonPressed Kel"), 1);
    EXPECT_TRUE(Enabled("AddPatchRecallAddButton"));
    EXPECT_EQ(mRack->Stored(EDITED).size(), 3u);
}

TEST_F(EmbeddedPatchRecallFormTest, TheLoopSearchTitlesCarryTheSharedCaptionsTranslation)
{
    // The captions are translated while the popup is being built, so the one from SetUp is
    // replaced by one made while the translator is in place. The translator is gone again before
    // the texts are read.
    delete mPopup;
    {
        const cSharedCaptionsTranslator marks;
        mPopup = new cEmbeddedPatchRecallForm(mHost);
    }
    QStringList captions;
    // The titles belong to message widgets that need not be children of the popup, so the text
    // displays of the whole application are gathered.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *display = dynamic_cast<cTextDisplay *>(widget))
            captions.append(display->GetText());
    EXPECT_TRUE(captions.contains(QStringLiteral("<Embedded Recall Loop Warning>"))) << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("<Error>"))) << captions.join('|').toStdString();
}

// These texts come from static functions, so the test needs neither a core nor a popup.
TEST(EmbeddedPatchRecallFormTexts, ADelayReadsInSecondsAndFromAMinuteOnInMinutesAndSeconds)
{
    const struct
    {
        // In 1/256 of a second. 15334 is 59.898 s and rounds to "59.9s", the last case before the
        // minute form; 15360 is exactly 60 s and starts it; 16768 is 65.5 s, "1m 5.5s".
        UWORD mDelay;
        const char *mText;
    } cases[] = {{0, "0.0s"}, {384, "1.5s"}, {3200, "12.5s"}, {15334, "59.9s"},
                 {15360, "1m 0.0s"}, {16768, "1m 5.5s"}, {19200, "1m 15.0s"}, {61440, "4m 0.0s"}};
    for (const auto &entry : cases)
        EXPECT_EQ(cEmbeddedPatchRecallForm::DelayText(entry.mDelay), entry.mText) << entry.mDelay;
    EXPECT_EQ(cEmbeddedPatchRecallForm::RecallLine("Desk B", 0, 384), "Desk B - Scene 1 - Delay 1.5s");
}

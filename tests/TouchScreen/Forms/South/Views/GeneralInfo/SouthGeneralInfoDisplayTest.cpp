// The general-information view offscreen on a running core, with the real
// user profile manager and show client that the UI manager holder makes as
// the program does (fed by messages a stand-in of their surface objects
// would send), and a scene client fed through its own reports: what every
// cell shows and when it says so, the rebuild from a new record, and the
// cells as "SouthGeneralInfoView.qml" lays them out and zooms them.
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoDisplay.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoSceneFields.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoView.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SouthGeneralInfoDisplayTestDetail
{
using F = cGeneralInfoConfigData;
using H = cUIManagerHolder;
using eTarget = cSceneManagerIntermediateDataParent::eTarget;
constexpr eTarget RACK = cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX;
// The largest UWORD, standing here for "no scene". The cells count scenes from one, so the tests
// expect 0xFFFF + 1 = 0x10000 as the number shown for it, a value that no longer fits in 16 bits.
constexpr UWORD NONE = 0xFFFF;

// The order of `fields` is the order of the cells, so the row numbers used in the tests depend on
// it. The ids are plain ints, which lets a test pass one that the enum does not know.
cGeneralInfoConfigData Record(const QList<int> &fields, int fill = F::LeftToRight)
{
    cGeneralInfoConfigData record;
    record.chosenFields = fields;
    record.fillOption = fill;
    return record;
}

// The holder's user and show objects as the program makes them, and a scene
// client of this process that only its reports feed.
class cRig
{
public:
    // The model comes first because it makes the user and show objects that the holder hands out;
    // the scene client is then added by hand. A display must be built after the rig, as the cells
    // draw on what the holder has by then.
    cRig()
        : mModel(1.0, {{H::HELD_UI_USER_PROFILE_MANAGER, {}}, {H::HELD_SHOW_MANAGER_CLIENT, {}}})
    {
        {
            // The lock covers only the making of the client. The inner block ends it before the
            // holder is told of the client.
            cSyscallPollLocker lock;
            mScenes = MakeNetObject<cSceneManagerIntermediateClient>();
        }
        H::Instance()->SetSceneManagerClient(mScenes.get());
    }
    ~cRig()
    {
        // The holder gets a plain pointer, so it is cleared before the client goes; otherwise it
        // would be left pointing at a destroyed object. The client is then released under the same
        // lock it was made under, and mModel is destroyed last, after this body has ended.
        H::Instance()->SetSceneManagerClient(nullptr);
        cSyscallPollLocker lock;
        mScenes.reset();
    }
    // The rig registers its client with a process-wide holder and clears it again on destruction.
    // With a copy, the first of the two to go would unregister the client under the other.
    cRig(const cRig &) = delete;
    cRig &operator=(const cRig &) = delete;

    static cUIUserProfileManager *Users() { return H::Instance()->GetUserProfileManager(); }
    static cShowManagerClient *Shows() { return H::Instance()->GetShowManagerClient(); }
    cSceneManagerIntermediateClient *Scenes() const { return mScenes.get(); }

    // A message to `handle` as its unit's object would send it; the test
    // waits for what it brings about.
    static void Send(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
    {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, method, payload));
    }
    // The surface's file manager reports a finished recall of `show`.
    static void ShowRecalled(const std::string &show)
    {
        // The payload is one zero byte, then the name padded with zeros to 17 bytes, 18 in all.
        // "Gig" gives 0, 'G', 'i', 'g' and 14 zeros. The resize also cuts, so a name over 17
        // characters loses its end, and one of exactly 17 has no zero after it.
        std::vector<UBYTE> payload{0};
        payload.insert(payload.end(), show.begin(), show.end());
        payload.resize(1 + 17, 0);
        Send(Shows()->GetHandle(), ShowFileManagerProtocol::P_RECALL_COMPLETE, payload);
    }
    // The rack logs user `id` in.
    static void UserLoggedIn(UWORD id)
    {
        // The id travels as two bytes, high byte first: user 3 is sent as 0x00, 0x03. Only the id
        // is in the message, so the profile that holds the name has to be set separately.
        Send(Users()->GetHandle(), cUIUserProfileManager::PARAM_CURRENT_USER, {UBYTE(id >> 8), UBYTE(id & 0xFF)});
    }
    // The rack's scene data reports a recall (the surface has none).
    void Recalled(UWORD scene, const QDateTime &when, bool midi, bool embedded)
    {
        // `scene` counts from zero, or is NONE. This calls the client's report directly instead of
        // sending a message, and the time goes over as milliseconds since the epoch.
        mScenes->LastRecalledSceneNumberChanged(RACK, scene, when.toMSecsSinceEpoch(), midi, embedded);
    }

private:
    cTouchScreenModel mModel;
    tNetObjectPtr<cSceneManagerIntermediateClient> mScenes;
};

// `row` is the index in the display's list, which differs from the field's place in the record
// once an unknown id comes before it. A cell of another type yields null and a recorded failure,
// but the test goes on, because a fatal assertion cannot be used in a function that returns a
// value. The caller must therefore check the pointer before using it.
template <class tField> tField *FieldOf(const cSouthGeneralInfoDisplay &display, int row)
{
    auto *field = qobject_cast<tField *>(display.GetFields()->at(row));
    EXPECT_NE(field, nullptr) << row;
    return field;
}

// Runs the GUI thread's queued calls until `condition` holds.
bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }

// Walks the visual tree depth first, each match ahead of the matches below it, so siblings keep
// their order. `item` itself is not tested. An item given a new visual parent is found under that
// parent, which matters for the zoomed description. A null item gives an empty list.
QList<QQuickItem *> ItemsNamed(QQuickItem *item, const char *name)
{
    QList<QQuickItem *> found;
    if (item == nullptr)
        return found;
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName() == QLatin1String(name))
            found.append(child);
        found += ItemsNamed(child, name);
    }
    return found;
}

// The first match in the order of ItemsNamed, or null if there is none.
QQuickItem *Named(QQuickItem *root, const char *name)
{
    const QList<QQuickItem *> found = ItemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

// The cells' loaded items in model order (their place in the flow).
QList<QQuickItem *> Cells(QQuickItem *root)
{
    // A loader that has not loaded yet contributes a null entry. The size of the list therefore
    // tells how many loaders exist, not how many cells are ready.
    QList<QQuickItem *> cells;
    for (QQuickItem *loader : ItemsNamed(root, "generalInfoCell"))
        cells.append(loader->property("item").value<QQuickItem *>());
    return cells;
}
} // namespace SouthGeneralInfoDisplayTestDetail

class SouthGeneralInfoDisplayTest : public testing::Test
{
protected:
    // Each test gets its own rig, since gtest makes a new fixture object per test. The rig
    // outlives the test body, so the displays and views local to a test are gone before the
    // holder's objects are.
    SouthGeneralInfoDisplayTestDetail::cRig mRig;
};

// The steps build on each other: the scene names set at the start and the indexes set halfway are
// what the later checks rely on, so moving a block changes what the cells should show.
TEST_F(SouthGeneralInfoDisplayTest, EachCellFollowsItsSourceAndSaysSoOnlyOnAChange)
{
    using namespace SouthGeneralInfoDisplayTestDetail;
    cUserProfile engineer;
    engineer.SetName(QString::fromUtf8("Ingénieur"));
    engineer.SetActive(true);
    // Stored before the login is sent, because the login names only slot 3 and the cell has to
    // find the name there. The accented letter also shows that the text survives as UTF-8.
    cRig::Users()->SetUserProfile(3, engineer);
    // Scene indexes count from zero while the cells count from one, so "Verse" at index 4 is
    // expected as scene 5, "Chorus" as 4 and "Intro" as 3.
    mRig.Scenes()->SetSceneName(4, QStringLiteral("Verse"));
    mRig.Scenes()->SetSceneName(2, QStringLiteral("Intro"));
    mRig.Scenes()->SetSceneName(3, QStringLiteral("Chorus"));

    const cGeneralInfoConfigData record =
        Record({F::Clock, F::FirmwareVersion, F::CurrentUser, F::LastShow, F::LastScene, F::SelectedScene,
                F::NextScene, F::LastSceneDescription, F::SelectedSceneDescription, F::NextSceneDescription});
    cSouthGeneralInfoDisplay display(7, &record);
    auto *clock = FieldOf<cGeneralInfoDisplayFieldClock>(display, 0);
    auto *version = FieldOf<cGeneralInfoDisplayFieldFirmwareVersion>(display, 1);
    auto *user = FieldOf<cGeneralInfoDisplayFieldCurrentUser>(display, 2);
    auto *show = FieldOf<cGeneralInfoDisplayFieldLastShow>(display, 3);
    auto *last = FieldOf<cGeneralInfoDisplayFieldLastScene>(display, 4);
    auto *selected = FieldOf<cGeneralInfoDisplayFieldSelectedScene>(display, 5);
    auto *next = FieldOf<cGeneralInfoDisplayFieldNextScene>(display, 6);
    // Fatal on purpose: the spies and getters below would otherwise work on null pointers.
    ASSERT_TRUE(clock && version && user && show && last && selected && next);

    // Clock: empty until the holder's first tick.
    QSignalSpy ticks(clock, &cGeneralInfoDisplayFieldClock::timeChanged);
    EXPECT_TRUE(clock->GetTime().isEmpty());
    // The signal is emitted on this thread and the result is checked without waiting, so the cell
    // has to take the text within the emit. The same text twice must give one timeChanged, not
    // two.
    emit H::Instance()->TimeSignal(QStringLiteral("12:00:01"));
    emit H::Instance()->TimeSignal(QStringLiteral("12:00:01"));
    EXPECT_EQ(clock->GetTime(), QStringLiteral("12:00:01"));
    EXPECT_EQ(ticks.count(), 1);

    // Version: the program's own, without "Build. ".
    EXPECT_EQ(version->GetVersion(), QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT).remove("Build. "));
    // Every "Build. " goes, not just the first, and the match is case-sensitive: the two
    // capitalised ones are taken out, "build. " stays, and so does the space before the last one
    // removed.
    EXPECT_EQ(cGeneralInfoDisplayFieldFirmwareVersion::VersionText("V2 Build. 7 - build. 8 Build. "),
              QStringLiteral("V2 7 - build. 8 "));

    // User and show: read from their objects once these report a change.
    QSignalSpy users(user, &cGeneralInfoDisplayFieldCurrentUser::currentUserChanged);
    // The spy is set up before the message is sent so that the signal cannot be missed. The wait
    // accepts more than one signal, as the test makes no claim on how often a login is told; for
    // the show below it asks for exactly one.
    ASSERT_NO_FATAL_FAILURE(cRig::UserLoggedIn(3));
    ASSERT_TRUE(Until([&] { return users.count() > 0; })) << "no change of user reached the cell";
    EXPECT_EQ(user->GetCurrentUser(), QString::fromUtf8("Ingénieur"));
    QSignalSpy shows(show, &cGeneralInfoDisplayFieldLastShow::lastShowChanged);
    ASSERT_NO_FATAL_FAILURE(cRig::ShowRecalled("Gig"));
    ASSERT_TRUE(Until([&] { return shows.count() == 1; })) << "the recall never reached the cell";
    EXPECT_EQ(show->GetLastShow(), QStringLiteral("Gig"));

    // Last scene: numbered from 1, with the recall's time and how it came.
    QSignalSpy lastNames(last, &cGeneralInfoDisplayFieldLastScene::lastSceneChanged);
    // A recall of the current day is shown by its time alone; one of another day, as in the next
    // step, has the date added after the time.
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(10, 11, 12));
    mRig.Recalled(4, today, true, false);
    ASSERT_TRUE(Until([&] { return last->GetSceneNumber() == 5; }));
    EXPECT_EQ(last->GetLastScene(), QStringLiteral("Verse"));
    EXPECT_EQ(last->GetInfoText(), QStringLiteral("10:11:12 (MIDI)"));
    const QDateTime earlier = QDateTime(QDate(2021, 3, 4), QTime(20, 0, 5));
    // Index 3 becomes number 4. The two flags are swapped against the first recall, so the ending
    // changes from "(MIDI)" to "(EMB)".
    mRig.Recalled(3, earlier, false, true);
    ASSERT_TRUE(Until([&] { return last->GetSceneNumber() == 4; }));
    EXPECT_EQ(last->GetLastScene(), QStringLiteral("Chorus"));
    EXPECT_EQ(last->GetInfoText(), QStringLiteral("20:00:05 2021-03-04 (EMB)"));
    EXPECT_EQ(lastNames.count(), 2);

    // Selected and next: from the scene list's indexes.
    QSignalSpy nextNumbers(next, &cGeneralInfoDisplayFieldNextScene::sceneNumberChanged);
    // The first index is the selected scene, the second the next one, so the numbers become 3 and
    // 4. Only the next cell is waited for; the selected one must be up to date by then.
    mRig.Scenes()->SetSceneIndexes(2, 3);
    ASSERT_TRUE(Until([&] { return next->GetSceneNumber() == 4; }));
    EXPECT_EQ(selected->GetSceneNumber(), 3);
    EXPECT_EQ(selected->GetSelectedScene(), QStringLiteral("Intro"));
    EXPECT_EQ(next->GetNextScene(), QStringLiteral("Chorus"));

    // A new name of the selected scene shows; one of a scene no cell shows
    // changes nothing at all.
    QSignalSpy selectedNames(selected, &cGeneralInfoDisplayFieldSelectedScene::selectedSceneChanged);
    // The selected cell keeps its number here and only the name changes, which is why the wait
    // looks at the text.
    mRig.Scenes()->SetSceneName(2, QStringLiteral("Opening"));
    ASSERT_TRUE(Until([&] { return selected->GetSelectedScene() == QStringLiteral("Opening"); }));
    std::vector<std::unique_ptr<QSignalSpy>> every;
    // Spies on each signal that a cell's own class declares. methodOffset() skips the inherited
    // ones, so signals of the base class are not watched. This comes after the rename has arrived,
    // so that the counts start at zero. The spies sit behind pointers because a QSignalSpy can be
    // neither copied nor moved.
    for (cGeneralInfoDisplayFieldBase *field : display.GetFields()->toList())
        for (int i = field->metaObject()->methodOffset(); i < field->metaObject()->methodCount(); ++i)
            if (field->metaObject()->method(i).methodType() == QMetaMethod::Signal)
                every.push_back(std::make_unique<QSignalSpy>(field, field->metaObject()->method(i)));
    // Two changes that must stay silent: a scene that no cell shows, and a name equal to the one
    // already set.
    mRig.Scenes()->SetSceneName(40, QStringLiteral("Elsewhere"));
    mRig.Scenes()->SetSceneName(2, QStringLiteral("Opening"));
    // There is no condition to wait for when nothing should happen, so the event queue is run
    // instead, twice, to let calls queued during the first round arrive as well.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (const auto &spy : every)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();

    // No go scene: the next scene's line empties; none recalled: the last
    // scene's too.
    mRig.Scenes()->SetSceneIndexes(2, NONE);
    ASSERT_TRUE(Until([&] { return next->GetSceneNumber() == 0x10000; }));
    EXPECT_TRUE(next->GetNextScene().isEmpty());
    // One signal for number 4 and one for 0x10000. The rename in between left the next scene's
    // number alone and must not have added a third.
    EXPECT_EQ(nextNumbers.count(), 2);
    // The time and the MIDI flag are valid here, yet the info text must still be empty: with no
    // scene, they are not shown.
    mRig.Recalled(NONE, today, true, false);
    ASSERT_TRUE(Until([&] { return last->GetSceneNumber() == 0x10000; }));
    EXPECT_TRUE(last->GetLastScene().isEmpty());
    EXPECT_TRUE(last->GetInfoText().isEmpty());

    // This client holds no rack headers: the descriptions stay empty.
    for (int row : {7, 8, 9})
        for (const char *property : {"lastSceneDescription", "description"})
            if (display.GetFields()->at(row)->metaObject()->indexOfProperty(property) >= 0)
                EXPECT_TRUE(display.GetFields()->at(row)->property(property).toString().isEmpty()) << row;
}

TEST_F(SouthGeneralInfoDisplayTest, ANewRecordReplacesEveryCellAndAnUnknownIdTakesAPlaceButNoCell)
{
    using namespace SouthGeneralInfoDisplayTestDetail;
    // 11 is an id for which no cell is made, so four entries give three cells.
    const cGeneralInfoConfigData first = Record({F::Clock, 11, F::Spacer, F::Clock});
    cSouthGeneralInfoDisplay display(3, &first);
    EXPECT_EQ(display.objectName(), QStringLiteral("SouthGeneralInfoDisplay"));
    EXPECT_EQ(display.styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_TRUE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(display.testAttribute(Qt::WA_NoSystemBackground));
    EXPECT_EQ(display.focusPolicy(), Qt::NoFocus);

    const QList<cGeneralInfoDisplayFieldBase *> before = display.GetFields()->toList();
    ASSERT_EQ(before.size(), 3);
    std::vector<int> positions;
    for (const cGeneralInfoDisplayFieldBase *field : before)
        positions.push_back(field->GetPosition());
    // A position is the place in the record, not in the list of cells, so the unknown id leaves a
    // gap at 1.
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(before[1]->GetFieldType(), int(F::Spacer));
    EXPECT_EQ(before[1]->property("fieldType").toInt(), int(F::Spacer));
    // The same field twice: two cells of their own, showing the same.
    EXPECT_NE(before[0], before[2]);
    emit H::Instance()->TimeSignal(QStringLiteral("08:15:00"));
    EXPECT_EQ(before[0]->property("time"), before[2]->property("time"));

    // Only the fill order changes: every cell is made again all the same.
    QSignalSpy fill(&display, &cSouthGeneralInfoDisplay::fillOptionChanged);
    // A QPointer becomes null when its object is destroyed. The raw pointers in `before` must not
    // be used after Reconfigure. The check runs without the event loop in between, so the old
    // cells have to be deleted within the call, not later.
    std::vector<QPointer<cGeneralInfoDisplayFieldBase>> old(before.begin(), before.end());
    const cGeneralInfoConfigData second = Record({F::Clock, 11, F::Spacer, F::Clock}, F::TopToBottom);
    display.Reconfigure(&second);
    for (const auto &field : old)
        EXPECT_TRUE(field.isNull()) << "a cell of the old record outlived the rebuild";
    EXPECT_EQ(display.GetFields()->count(), 3);
    EXPECT_EQ(display.GetFillOption(), int(F::TopToBottom));
    EXPECT_EQ(fill.count(), 1);
    // The same record again: the option is still TopToBottom, so the count has to stay at one.
    display.Reconfigure(&second);
    EXPECT_EQ(fill.count(), 1) << "the same fill order was told again";

    // A view hands its own copy of each new record to the display.
    cSouthGeneralInfoView view(11, &first, FormTestControlData());
    EXPECT_EQ(view.GetDisplay()->GetFields()->count(), 3);
    EXPECT_FALSE(view.FollowsSelectedChannel());
    const cGeneralInfoConfigData none = Record({});
    view.SetConfig(&none);
    EXPECT_EQ(view.GetDisplay()->GetFields()->count(), 0);
}

TEST_F(SouthGeneralInfoDisplayTest, TheCellsFlowInUnitsOfTheAreaAndScrollOnlyWhenTheyOverflow)
{
    using namespace SouthGeneralInfoDisplayTestDetail;
    const cGeneralInfoConfigData record =
        Record({F::Clock, F::FirmwareVersion, F::LastSceneDescription, F::SelectedScene});
    cSouthGeneralInfoView view(15, &record, FormTestControlData());
    // The QML root is expected to be 167 high in this 163 high view, 4 more than the view itself.
    // The background check below allows for those 4, ending the image at 163.
    view.resize(1024, 163);
    view.show();
    cSouthGeneralInfoDisplay *display = view.GetDisplay();
    // The QML may not be loaded when show() returns, so both the root and its four loaders are
    // waited for. The root is tested first because Cells would only give an empty list for null.
    ASSERT_TRUE(Until([&] { return display->rootObject() != nullptr && Cells(display->rootObject()).size() == 4; }))
        << "the view's QML did not load its cells";
    QQuickItem *root = display->rootObject();
    EXPECT_NEAR(root->width(), 1024, 1e-6);
    EXPECT_NEAR(root->height(), 167, 1e-6);
    // Whole-number division: 1024 / 6 is 170, less 5 gives 165. The height unit is 167 / 3 = 55,
    // less 2, so 53.
    const int unit = 1024 / 6 - 5;
    const int heightUnit = 167 / 3 - 2;
    QQuickItem *background = Named(root, "generalInfoBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/Background01.png")));
    EXPECT_NEAR(background->height(), 768, 1e-6);
    // At 768 high, the image starts at y = -605 and only its lowest part is seen.
    EXPECT_NEAR(background->y() + background->height(), 167 - 4, 1e-6);
    EXPECT_NEAR(Named(root, "generalInfoFlow")->property("spacing").toReal(), 1, 1e-6);

    // Left to right: one row of cells, one unit apart, the description
    // three units wide and two high.
    QList<QQuickItem *> cells = Cells(root);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_NEAR(cells[0]->width(), unit, 1e-6);
    EXPECT_NEAR(cells[0]->height(), heightUnit, 1e-6);
    // A wide cell also covers the gaps between the units it spans: 3 * 165 + 2 = 497 wide and 2 *
    // 53 + 1 = 107 high. The whole row is 165 + 1 + 165 + 1 + 497 + 1 + 165 = 995, which fits in
    // 1024, so the fourth cell stays on the first line.
    EXPECT_NEAR(cells[2]->width(), 3 * unit + 2, 1e-6);
    EXPECT_NEAR(cells[2]->height(), 2 * heightUnit + 1, 1e-6);
    // Both helpers capture `cells` by reference, so they measure the new cells once the list is
    // assigned again below. The position is mapped to the root because a cell's own x and y are
    // relative to its parent.
    const auto xOf = [&](int i) { return cells[i]->mapToItem(root, QPointF(0, 0)).x(); };
    const auto yOf = [&](int i) { return cells[i]->mapToItem(root, QPointF(0, 0)).y(); };
    EXPECT_NEAR(xOf(1), unit + 1, 1e-6);
    EXPECT_NEAR(xOf(2), 2 * (unit + 1), 1e-6);
    EXPECT_NEAR(yOf(3), yOf(0), 1e-6);
    // What the cells say, and how.
    QQuickItem *time = Named(root, "generalInfoTime");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->property("font").value<QFont>().family(), QStringLiteral("Digital-7 Mono"));
    EXPECT_EQ(time->property("color").value<QColor>(), QColor("#00ccff"));
    emit H::Instance()->TimeSignal(QStringLiteral("23:59:58"));
    EXPECT_EQ(time->property("text").toString(), QStringLiteral("23:59:58"));
    EXPECT_EQ(cells[1]->property("text1").toString(), QStringLiteral("Firmware:"));
    EXPECT_EQ(cells[3]->property("text1").toString(), QStringLiteral("Selected Scene:"));
    EXPECT_EQ(cells[3]->property("text1color").value<QColor>(), QColor("#F9ED32"));
    // No index or name was set in this test, so the selected scene is index 0, shown as 1 with
    // nothing after the bracket.
    EXPECT_EQ(cells[3]->property("text2").toString(), QStringLiteral("1) ")) << "the selected scene is scene 1";
    EXPECT_EQ(cells[2]->property("title").toString(), QStringLiteral("Last Scene Description:"));
    EXPECT_EQ(cells[2]->property("titleColor").value<QColor>(), QColor("#388ABA"));
    QQuickItem *vertical = Named(root, "generalInfoVerticalIndicator");
    QQuickItem *horizontal = Named(root, "generalInfoHorizontalIndicator");
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_FALSE(horizontal->isVisible());

    // Top to bottom: the second cell goes under the first.
    const cGeneralInfoConfigData downwards =
        Record({F::Clock, F::FirmwareVersion, F::LastSceneDescription, F::SelectedScene}, F::TopToBottom);
    view.SetConfig(&downwards);
    // The size alone would also be right while the loaders are still empty, so the second cell is
    // checked for null too; the size test has to come first to keep the index valid.
    ASSERT_TRUE(Until([&] { return Cells(root).size() == 4 && Cells(root)[1] != nullptr; }));
    cells = Cells(root);
    EXPECT_NEAR(xOf(1), xOf(0), 1e-6);
    // One height unit and the gap of 1: the second cell sits 54 below the first.
    EXPECT_NEAR(yOf(1), yOf(0) + heightUnit + 1, 1e-6);

    // Many cells: top to bottom grows sideways, left to right downwards; the
    // bar of the overflowing side shows.
    QList<int> many;
    for (int i = 0; i < 30; ++i)
        many.append(F::Spacer);
    QQuickItem *flick = Named(root, "generalInfoFlickable");
    struct sOverflow
    {
        const char *mName;
        int mFill;
        bool mSideways;
    };
    for (const sOverflow &o : {sOverflow{"top to bottom", F::TopToBottom, true},
                               sOverflow{"left to right", F::LeftToRight, false}})
    {
        SCOPED_TRACE(o.mName);
        const cGeneralInfoConfigData long_ = Record(many, o.mFill);
        view.SetConfig(&long_);
        ASSERT_TRUE(Until([&] { return Cells(root).size() == 30; }));
        // The flow places its cells when the scene is next drawn.
        EXPECT_TRUE(Until([&] {
            return (flick->property("contentWidth").toReal() > flick->width()) == o.mSideways &&
                   (flick->property("contentHeight").toReal() > flick->height()) == !o.mSideways;
        }));
        // Checked again outside the wait so that a failure prints the size. Both directions are
        // compared because the cells may overflow on one side only.
        const qreal width = flick->property("contentWidth").toReal();
        const qreal height = flick->property("contentHeight").toReal();
        EXPECT_EQ(width > flick->width(), o.mSideways) << width;
        EXPECT_EQ(height > flick->height(), !o.mSideways) << height;
        EXPECT_EQ(horizontal->isVisible(), o.mSideways);
        EXPECT_EQ(vertical->isVisible(), !o.mSideways);
    }

    // No fields: the background alone.
    const cGeneralInfoConfigData empty = Record({});
    // This follows a record that overflowed, so it also shows that the bar goes away again when
    // the cells do.
    view.SetConfig(&empty);
    ASSERT_TRUE(Until([&] { return Cells(root).isEmpty(); })) << "a cell of the old record stayed";
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_FALSE(horizontal->isVisible());
}

TEST_F(SouthGeneralInfoDisplayTest, ADescriptionHeldAQuarterSecondIsShownLargerAtTheTop)
{
    using namespace SouthGeneralInfoDisplayTestDetail;
    // The two clocks push the description to x = 332, off the middle of the view, so the centring
    // of the zoomed frame is a real move.
    const cGeneralInfoConfigData record = Record({F::Clock, F::Clock, F::NextSceneDescription});
    cSouthGeneralInfoView view(19, &record, FormTestControlData());
    view.resize(1024, 163);
    view.show();
    cSouthGeneralInfoDisplay *display = view.GetDisplay();
    ASSERT_TRUE(Until([&] { return display->rootObject() != nullptr && Cells(display->rootObject()).size() == 3; }));
    QQuickItem *root = display->rootObject();
    QQuickItem *cell = Cells(root)[2];
    // Looked up before any press: while zoomed, the frame hangs under the root and a search below
    // the cell would not find it.
    QQuickItem *frame = Named(cell, "sceneDescriptionFrame");
    ASSERT_NE(frame, nullptr);
    auto *hold = cell->property("holdTimer").value<QObject *>();
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->property("interval").toInt(), 250);
    EXPECT_FALSE(hold->property("repeat").toBool());
    const QPoint centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();

    // A short touch: released before the hold ends, nothing zooms.
    QTest::mousePress(display, Qt::LeftButton, Qt::NoModifier, centre);
    // The timer's running flag is read right after the press and the release, which shows that the
    // release stops it without the test having to sit out the 250 ms.
    EXPECT_TRUE(hold->property("running").toBool());
    QTest::mouseRelease(display, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(hold->property("running").toBool());
    EXPECT_EQ(frame->parentItem(), cell);

    // Held: after a quarter second, at the top, centred, half as large again.
    QElapsedTimer held;
    // Started before the press, so the time measured includes the whole hold. The bound of 240
    // leaves 10 ms for a timer that fires slightly early.
    held.start();
    QTest::mousePress(display, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(Until([&] { return frame->parentItem() == root; })) << "the hold never zoomed the cell";
    EXPECT_GE(held.elapsed(), 240);
    EXPECT_NEAR(frame->scale(), 1.5, 1e-6);
    EXPECT_EQ(frame->transformOrigin(), QQuickItem::TopLeft);
    EXPECT_NEAR(frame->y(), 0, 1e-6);
    // Scaling from the top left corner leaves x in place and grows the frame to the right, so its
    // visible middle is at x plus half the scaled width. A frame 497 wide would show as 745.5 and
    // need x = 139.25; the tolerance of 0.5 leaves room for rounding to whole pixels.
    EXPECT_NEAR(frame->x() + frame->width() * 1.5 / 2, root->width() / 2, 0.5);
    EXPECT_EQ(frame->property("color").value<QColor>(), QColor("#191919"));
    // Letting go must undo the zoom at once: parent and scale are checked with no wait in between.
    QTest::mouseRelease(display, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(frame->parentItem(), cell);
    EXPECT_NEAR(frame->scale(), 1, 1e-6);
}

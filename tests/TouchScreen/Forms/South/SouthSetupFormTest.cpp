// The south area set-up popup offscreen, with a real setup switch manager
// and the surface's real south configuration manager of the processing
// screen (its default list: separate graphs, unified graph, values only):
// the popup's size and place, opening and closing with the setup access,
// the unsaved-changes question, the list arriving from and going back to
// the manager, and the QML page's lists with their drag and drop.
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace SouthSetupFormTestDetail
{
using T = cSouthConfigDataBase;

// The south area form's place in the test: it shows the popup on its global
// layers, as the screen's dialog does, and keeps what it was given.
class cHostForm : public cFormBase
{
public:
    // The holder picks this object name up: with it the popup's own name is expected to read
    // "cSouthSetupFormHolder - SouthForm - Pr", so changing it here breaks the sizing test.
    explicit cHostForm(const cControlData &data) : cFormBase(data, nullptr) { setObjectName(QStringLiteral("SouthForm")); }
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override
    {
        // Only records the call; the widget is neither placed nor shown by it. An add repeated
        // without a removal would leave the pointer in the list twice, which the comparison with a
        // one-element vector in the opening test would catch.
        mGlobal.push_back(widget);
        mRect = rect;
        mLayer = layer;
        mBlocking = blocking;
    }
    void RemoveFromGlobalLayer(QWidget *widget) override
    {
        // Erase-remove drops every copy of the pointer and does nothing when the widget was not
        // added, so an empty list means the popup has really left the host's layers.
        mGlobal.erase(std::remove(mGlobal.begin(), mGlobal.end(), widget), mGlobal.end());
    }
    // Pointers to widgets the host does not own. The rectangle, layer and blocking flag below
    // describe the latest add and are not reset on removal, so they are only meaningful while this
    // list is not empty.
    std::vector<QWidget *> mGlobal;
    QRect mRect;
    eUILayer mLayer = UI_LAYER_BASE;
    bool mBlocking = false;
};

// Polls through the model's own wait, but runs a core tick before the condition is tried, so the
// condition sees what that tick delivered. The condition can run many times and must not change
// what it tests. The short sleep gives other threads time between two polls.
bool Until(const std::function<bool()> &condition)
{
    return cTouchScreenModel::Until(
        [&]
        {
            cCoreRunner::Tick();
            QThread::msleep(2);
            return condition();
        });
}

// Both overloads reduce their list to plain ints in list order, so the page's views and the
// manager's or the saved records can be compared directly, and a failed expectation prints
// readable numbers.
std::vector<int> Types(const QList<cSouthConfigBase *> &views)
{
    std::vector<int> types;
    for (const cSouthConfigBase *view : views)
        types.push_back(int(view->type()));
    return types;
}

std::vector<int> Types(const std::vector<std::unique_ptr<cSouthConfigDataBase>> &records)
{
    std::vector<int> types;
    for (const auto &record : records)
        types.push_back(int(record->GetViewType()));
    return types;
}

// The popup with its page on the processing screen, against the surface's
// manager of that screen's list.
class cRig
{
public:
    // The comma operator makes the factory call run before the model is constructed from the
    // factor. Set in the constructor body it would come too late, as the model would by then have
    // been built without it. The function is static because most members do not exist yet at this
    // point.
    explicit cRig(double factor) : mModel((SetSocketSwitchFactory(), factor))
    {
        EXPECT_TRUE(mDir.isValid());
        cProjectUIUtility::Init();
        mSetupSwitch = MakeNetObject<cUISetupSwitchManager>("Pr TouchScreen Setup Switch Manager");
        {
            // The tests hold this lock whenever they create, read or destroy the surface's
            // manager. The braces end it before the host and the popup are built.
            cSyscallPollLocker lock;
            // The manager keeps its files below this rig's own temporary directory, so nothing one
            // test applies is found by the next, and a new rig starts from the default list of
            // three views.
            mManager = MakeNetObject<cSouthConfigManager>(SouthConfigProtocol::PROCESSING_OBJECT_NAME,
                                                          cSouthConfigManager::SOUTH_PROCESSING_SCREEN,
                                                          mDir.path() + "/south/");
        }
        // The host's control data is built from a pointer to this record, and the record holds the
        // setup switch as a raw pointer. Both therefore have to be in place before the host is
        // made and have to outlive it.
        mRecord = {nullptr, 0, TOUCHSCREEN_PROCESSING, mSetupSwitch.get()};
        mHost = std::make_unique<cHostForm>(cControlData(&mRecord));
        mHolder = new cSouthSetupFormHolder(mHost.get());
        // As the south area form does: it applies and acknowledges every
        // change the holder hands it.
        QObject::connect(mHolder, &cSouthSetupFormHolder::ConfigChanged, mHolder,
                         [this](bool informOthers) { mHolder->AcknowledgeChanges(informOthers); });
    }
    ~cRig()
    {
        // The host goes first, while the setup switch and the manager its popup works with still
        // exist. The two net objects then go under the lock.
        mHost.reset();
        cSyscallPollLocker lock;
        mManager.reset();
        mSetupSwitch.reset();
        // The factory is static state shared by the whole test program, so it is emptied here
        // rather than left in place for tests that follow.
        cSocketSwitchDriver::SetFactory({});
    }
    // The channel model's switches have no surface here.
    static void SetSocketSwitchFactory()
    {
        // Whatever switch name is asked for, the answer is a null driver.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }

    cSouthSetupForm *Page() const { return mHolder->GetSetupForm(); }
    cSouthConfigModel *Chosen() const { return Page()->GetConfigModel(); }
    QQuickItem *Root() const { return Page()->rootObject(); }
    QQuickItem *List(const char *name) const { return Root()->findChild<QQuickItem *>(QLatin1String(name)); }
    // Asks the QML list for the item showing a row. If the call fails or the row has no item, the
    // variant holds no object and the result is null, which is why tests check it before use. Rows
    // must have been created first, so events are processed after a model change.
    QQuickItem *Entry(const char *list, int row) const
    {
        QVariant entry;
        QMetaObject::invokeMethod(List(list), "entryAt", Q_RETURN_ARG(QVariant, entry), Q_ARG(QVariant, row));
        return qobject_cast<QQuickItem *>(entry.value<QObject *>());
    }
    // The drop lists take points in the page's root coordinates.
    QPointF At(QQuickItem *item, qreal x, qreal y) const { return item->mapToItem(Root(), QPointF(x, y)); }
    // Calls the list's hover or drop function; move is false for a copy of an offered view and
    // true for a view already chosen. The arguments travel as QVariant because untyped QML
    // functions take them that way. The assertion returns from this helper only, so the calling
    // test runs on after a failure.
    void Call(const char *list, const char *function, QPointF point, QQuickItem *item, bool move) const
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(List(list), function, Q_ARG(QVariant, point),
                                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(item)),
                                              Q_ARG(QVariant, move)));
    }
    // On screen, where the page lays its lists out.
    void Show()
    {
        // The unscaled screen size. At factor 1.0 the popup is 800 wide, so waiting for a page
        // wider than 700 waits until the layout has given the page its real width; positions taken
        // earlier would be those of an unfinished layout.
        mHost->resize(1024, 768);
        mHost->show();
        mHolder->Display();
        ASSERT_TRUE(mHolder->IsOpen());
        ASSERT_TRUE(Until([&] { return Page()->isVisible() && Page()->width() > 700; }));
        QCoreApplication::processEvents();
    }
    void LinkAndReceive()
    {
        // Linking comes after the constructor has connected the change signal, so the first list
        // to arrive is acknowledged like any later one. A test that skips this call works on an
        // empty chosen list.
        mHolder->Link();
        ASSERT_TRUE(Until([&] { return Chosen()->count() == 3; })) << "the manager's list never arrived";
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The images are there before the model, and the control record outlives the host
    // that was built from its address.
    cFormTestSwitchImages mImages;
    cTouchScreenModel mModel;
    QTemporaryDir mDir;
    tNetObjectPtr<cUISetupSwitchManager> mSetupSwitch;
    tNetObjectPtr<cSouthConfigManager> mManager;
    cControlData::cControlDataInternal mRecord{};
    std::unique_ptr<cHostForm> mHost;
    cSouthSetupFormHolder *mHolder = nullptr;
};

TEST(SouthSetupForm, ThePopupIsSizedAndCentredForTheScreenScaling)
{
    // Traced for 1.25: the popup is 1000 by 900 on a screen of 1280 by 960, so its corner lies at
    // 640 - 500 = 140 and 480 - 450 = 30. For 1.0 the corner is at 112, 24.
    for (double factor : {1.0, 1.25})
    {
        SCOPED_TRACE(factor);
        cRig rig(factor);
        cSouthSetupFormHolder &holder = *rig.mHolder;
        EXPECT_EQ(holder.objectName(), QStringLiteral("cSouthSetupFormHolder - SouthForm - Pr"));
        EXPECT_EQ(holder.size(), QSize(int(800 * factor), int(720 * factor)));
        const QRect expected(int(1024 * factor) / 2 - int(800 * factor) / 2,
                             int(768 * factor) / 2 - int(720 * factor) / 2, int(800 * factor), int(720 * factor));
        EXPECT_EQ(holder.GetLocation(), expected);
        EXPECT_FALSE(holder.isVisible());
        EXPECT_FALSE(holder.IsOpen());
        // QSize rounds when it is multiplied, where the int casts above cut off: 55 by 30 at 1.25
        // is 68.75 by 37.5 and becomes 69 by 38.
        EXPECT_EQ(holder.GetCloseButton()->size(), QSize(55, 30) * factor);
        EXPECT_EQ(rig.Page()->GetConfigClient()->GetName(), std::string("South Config Client Pr"));
        ASSERT_NE(rig.Root(), nullptr) << "the set-up page's QML did not build";
    }
}

TEST(SouthSetupForm, OpeningTakesTheSouthSetupAccessAndLeavingSetupStateClosesKeepingTheEdits)
{
    cRig rig(1.0);
    cSouthSetupFormHolder &holder = *rig.mHolder;
    cUISetupSwitchManager &setup = *rig.mSetupSwitch;

    // The east column's setup holds the access: the popup stays shut.
    ASSERT_TRUE(setup.RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    holder.Display();
    EXPECT_FALSE(holder.IsOpen());
    EXPECT_TRUE(rig.mHost->mGlobal.empty());
    setup.CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST);

    holder.Display();
    ASSERT_TRUE(holder.IsOpen());
    EXPECT_EQ(setup.GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_SOUTH);
    // Compares the whole list, so the popup has to be on the host's layers exactly once and alone.
    ASSERT_EQ(rig.mHost->mGlobal, std::vector<QWidget *>{&holder});
    EXPECT_EQ(rig.mHost->mLayer, UI_LAYER_SETUP);
    EXPECT_TRUE(rig.mHost->mBlocking);
    EXPECT_EQ(rig.mHost->mRect, holder.GetLocation());

    // This test never links to the manager, so the chosen list is empty up to here and the one
    // inserted view is the entire list and the only pending change.
    rig.Chosen()->insertView(0, T::SouthRTA);
    ASSERT_TRUE(holder.HasUnsavedChanges());
    QSignalSpy closed(holder.GetSetupForm(), &cSouthSetupForm::formClosed);
    // The signal is emitted directly, with no request to the manager before it. That the mode is
    // none afterwards shows that the popup gives its access back on this way of closing too.
    emit setup.ExitSetupState();
    EXPECT_FALSE(holder.IsOpen());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(rig.mHost->mGlobal.empty());
    EXPECT_EQ(setup.GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    // Nothing applied or discarded: the edit waits for the next opening.
    EXPECT_TRUE(holder.HasUnsavedChanges());
    EXPECT_EQ(Types(holder.GetViewConfigList()), std::vector<int>{T::SouthRTA});
    EXPECT_EQ(holder.GetConfigChanges().size(), 1);
    // Closed, the popup no longer follows the setup state.
    emit setup.ExitSetupState();
    EXPECT_EQ(closed.count(), 1);
}

TEST(SouthSetupForm, CloseWithEditsAsksAndDiscardRestoresTheSavedListWhileApplyHandsItOn)
{
    cRig rig(1.0);
    cSouthSetupFormHolder &holder = *rig.mHolder;
    rig.LinkAndReceive();
    ASSERT_FALSE(holder.HasUnsavedChanges());
    const std::vector<int> saved{T::SouthSeparateGraphs, T::SouthUnifiedGraph, T::SouthValuesOnly};

    holder.Display();
    ASSERT_TRUE(holder.IsOpen());
    // Traced: separate, unified, values becomes unified, values, separate, since 3 is one past the
    // last row and puts the view at the end. Removing row 0 then leaves values, separate.
    rig.Chosen()->moveView(0, 3);
    rig.Chosen()->removeView(0);
    ASSERT_EQ(Types(holder.GetViewConfigList()), (std::vector<int>{T::SouthValuesOnly, T::SouthSeparateGraphs}));
    // A real click, so the button's own wiring is tested as well; the point only has to lie within
    // the 55 by 30 button.
    QTest::mouseClick(holder.GetCloseButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    cPopupMessage *question = holder.GetQuestion();
    ASSERT_TRUE(question->IsDisplaying()) << "closing with edits asks first";
    EXPECT_TRUE(holder.IsOpen());
    EXPECT_TRUE(holder.GetLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(question));
    EXPECT_EQ(question->findChild<cTextDisplay *>(QStringLiteral("Title Label"))->GetText(),
              QStringLiteral("South Area Setup: Unsaved Changes"));
    EXPECT_EQ(question->findChild<cTextDisplay *>(QStringLiteral("Message Label Line 1"))->GetText(),
              QStringLiteral("Apply/Discard alterations or press Cancel to return."));

    // Cancel: back to the popup with the edits.
    QTest::mouseClick(question->findChild<QWidget *>(QStringLiteral("Cancel Button")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(holder.IsOpen());
    EXPECT_TRUE(holder.HasUnsavedChanges());

    // Discard: the saved list, exactly, and nothing pending.
    QSignalSpy changed(&holder, &cSouthSetupFormHolder::ConfigChanged);
    // The result is handed straight to the holder; the question was cancelled above and is not
    // opened again. Negative stands for Discard, positive for Apply.
    holder.PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(holder.IsOpen());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Types(holder.GetViewConfigList()), saved);
    // The sizes have to match before the loop, which uses one index for both lists. The loop
    // compares whole records, so a view restored with the right type but other settings would
    // fail.
    ASSERT_EQ(size_t(holder.GetViewConfigList().size()), rig.Page()->GetSavedState().size());
    for (int i = 0; i < holder.GetViewConfigList().size(); ++i)
        EXPECT_EQ(*holder.GetViewConfigList().at(i)->GetConfigData(), *rig.Page()->GetSavedState()[size_t(i)]) << i;
    EXPECT_TRUE(holder.GetConfigChanges().isEmpty());
    EXPECT_FALSE(holder.HasUnsavedChanges());
    holder.Display();
    QTest::mouseClick(holder.GetCloseButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(holder.IsOpen()) << "nothing pending: Close closes at once";

    // Apply hands the edits on to be applied and sent.
    holder.Display();
    // Row 3 is the end of the list only because the discard brought the three saved views back;
    // the new view is expected fourth below.
    rig.Chosen()->insertView(3, T::SouthBigClock);
    QTest::mouseClick(holder.GetCloseButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(question->IsDisplaying());
    holder.PopupResult(question, MESSAGE_RESULT_POSITIVE);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(holder.IsOpen());
    // Holds only through the rig's connection, which acknowledges the change while the signal is
    // being delivered.
    EXPECT_FALSE(holder.HasUnsavedChanges());
    EXPECT_EQ(Types(rig.Page()->GetSavedState()),
              (std::vector<int>{T::SouthSeparateGraphs, T::SouthUnifiedGraph, T::SouthValuesOnly, T::SouthBigClock}));
    // The manager keeps the applied list.
    EXPECT_TRUE(Until(
        [&]
        {
            // Taken anew at each poll and released before the next tick, so the lock is held for
            // the comparison alone and not while waiting.
            cSyscallPollLocker lock;
            return Types(rig.mManager->GetConfigs()) == Types(rig.Page()->GetSavedState());
        }))
        << "the applied list never reached the manager";
}

TEST(SouthSetupForm, AListFromTheManagerReplacesTheChosenViewsAndIsHandedOnWithoutSendingBack)
{
    cRig rig(1.0);
    cSouthSetupFormHolder &holder = *rig.mHolder;
    // Has to exist before the link is made, or the signal for the first list would be missed. The
    // number of signals is checked only as at least one; the flag is checked on the first.
    QSignalSpy changed(&holder, &cSouthSetupFormHolder::ConfigChanged);
    rig.LinkAndReceive();
    const std::vector<int> defaults{T::SouthSeparateGraphs, T::SouthUnifiedGraph, T::SouthValuesOnly};
    EXPECT_EQ(Types(holder.GetViewConfigList()), defaults);
    EXPECT_EQ(Types(rig.Page()->GetSavedState()), defaults);
    ASSERT_GE(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool()) << "a received list is not sent back";
    EXPECT_TRUE(holder.GetConfigChanges().isEmpty());
    // The views are children of the chosen model, so as QObjects they are deleted with it, and
    // callers of the view list must not delete them.
    for (cSouthConfigBase *view : holder.GetViewConfigList())
        EXPECT_EQ(view->parent(), rig.Chosen());

    // A list of no records empties the chosen views; a record that cannot be
    // read ends a list, the records before it kept.
    cSouthConfigClient *client = rig.Page()->GetConfigClient();
    cJTNetMessage empty(1);
    empty.SetLength(1);
    empty.SetDataBufferUBYTE(SouthConfigProtocol::LIST_FORMAT_VERSION, 0);
    // The new list is waited for rather than expected on return. The rig starts this step with
    // three views, so a count of 0 can only come from this message.
    client->SetConfigMessage(empty);
    ASSERT_TRUE(Until([&] { return rig.Chosen()->count() == 0; }));
    EXPECT_TRUE(rig.Page()->GetSavedState().empty());
    {
        // The collector has to be in place before the message is handed over, since the trace that
        // reports the unreadable record is counted below. The braces limit it to this one message.
        cTraceCollector traces;
        const std::vector<UBYTE> bytes{3, T::SouthRTA, 2, 1, 9, 0, T::SouthValuesOnly};
        cJTNetMessage cut(UWORD(bytes.size()));
        cut.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            cut.SetDataBufferUBYTE(bytes[i], int(i));
        client->SetConfigMessage(cut);
        ASSERT_TRUE(Until([&] { return rig.Chosen()->count() == 1; }));
        // Just the view read before the break is there: the values-only entry at the end of the
        // message does not turn up in the list.
        EXPECT_EQ(Types(holder.GetViewConfigList()), std::vector<int>{T::SouthRTA});
        auto *rta = qobject_cast<cRTAConfig *>(holder.GetViewConfigList().at(0));
        ASSERT_NE(rta, nullptr);
        EXPECT_EQ(rta->GetRtaType(), 2);
        EXPECT_EQ(rta->GetRtaNumber(), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("read up to an unreadable record at byte 5")), 1);
    }

    // Acknowledging with send: one list, format byte 1, to the manager.
    rig.Chosen()->insertView(0, T::SouthBigClock);
    changed.clear();
    // Called without the signal, so this checks the holder's own acknowledgement: the changes are
    // cleared at once, while the list reaches the manager some ticks later.
    holder.AcknowledgeChanges(true);
    EXPECT_FALSE(holder.HasUnsavedChanges());
    EXPECT_TRUE(holder.GetConfigChanges().isEmpty());
    ASSERT_TRUE(Until(
        [&]
        {
            cSyscallPollLocker lock;
            return Types(rig.mManager->GetConfigs()) == std::vector<int>{T::SouthBigClock, T::SouthRTA};
        }))
        << "the acknowledged list never reached the manager";
}

TEST(SouthSetupForm, TheQmlPageListsTheViewsOnOfferAndNamesEachViewByItsType)
{
    cRig rig(1.0);
    ASSERT_NE(rig.Root(), nullptr);
    const QList<cSouthConfigBase *> available = rig.Page()->GetAvailableViewModes()->toList();
    EXPECT_EQ(rig.Page()->GetAvailableViewModes()->objectName(), QStringLiteral("AvailableViewModes"));
    EXPECT_EQ(rig.Chosen()->objectName(), QStringLiteral("ViewModes"));
    // The order on offer is not the order of the type numbers: row 3 holds type 6 and row 7 type
    // 4. The titles and pictures below go by row, and so do the later tests that take row 4 for
    // the meters and row 5 for the RTA.
    EXPECT_EQ(Types(available), (std::vector<int>{0, 1, 2, 6, 3, 5, 7, 4}));
    EXPECT_EQ(rig.Page()->currentView(), -1);

    const QStringList titles{"Individual PEQ Bands", "Multiband PEQ Graph", "PEQ Values Only", "PEQ with RTA",
                             "Meters", "RTA", "Automation and Clock", "General Information"};
    const QStringList pictures{"Individual", "Unified", "ValueOnly", "PEQWithRTA",
                               "Meters",     "RTA",     "BigClock",  "GeneralInfo"};
    for (int row = 0; row < titles.size(); ++row)
    {
        QQuickItem *entry = rig.Entry("availableList", row);
        ASSERT_NE(entry, nullptr) << row;
        EXPECT_EQ(entry->property("title").toString(), titles[row]) << row;
        EXPECT_EQ(entry->property("picture").toString(), "qrc:/Images/" + pictures[row] + ".png") << row;
        // The same resource in its two spellings: QML takes a "qrc:" URL, QFile a path starting
        // with a colon. A title or URL can be right while the picture itself was never built in,
        // which only this check notices.
        EXPECT_TRUE(QFile::exists(":/Images/" + pictures[row] + ".png")) << row;
    }

    // In the chosen list a meter view names its bank.
    rig.Chosen()->insertView(0, T::SouthMeters);
    rig.Chosen()->insertView(1, T::SouthRTA);
    QCoreApplication::processEvents();
    QQuickItem *meters = rig.Entry("chosenList", 0);
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->property("title").toString(), QStringLiteral("Meters: Inputs"));
    // The bank is changed on the view object in the model, and the entry's title has to follow
    // without events being processed in between.
    qobject_cast<cSouthMeterConfig *>(rig.Chosen()->at(0))->SetBank(cSouthMeterConfigData::SouthMixMeters);
    EXPECT_EQ(meters->property("title").toString(), QStringLiteral("Meters: Mixes"));
    EXPECT_EQ(rig.Entry("chosenList", 1)->property("title").toString(), QStringLiteral("RTA"));
    // An entry without a view type it knows.
    meters->setProperty("config", QVariant::fromValue<QObject *>(nullptr));
    EXPECT_EQ(meters->property("title").toString(), QStringLiteral("NYI"));
    EXPECT_EQ(meters->property("picture").toString(), QStringLiteral("qrc:/Images/Meters.png"));

    // Selecting a chosen view names it on the settings panel and shows its
    // settings page, the message while no page exists for the type.
    rig.Chosen()->insertView(2, T::SouthGeneralInfo);
    QCoreApplication::processEvents();
    QQuickItem *chosen = rig.List("chosenList");
    // Selection runs through the list's current item: setting the entry of row 1 makes the page's
    // current view 1, which the panel title shows counted from one, as View 2. Clearing the item
    // at the end brings back -1 and the plain title.
    chosen->setProperty("currentItem", QVariant::fromValue<QObject *>(rig.Entry("chosenList", 1)));
    EXPECT_EQ(rig.Page()->currentView(), 1);
    QQuickItem *panel = rig.Root()->findChild<QQuickItem *>(QStringLiteral("settingsPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->property("title").toString(), QStringLiteral("Configure Selected View - RTA (View 2)"));
    QList<QQuickItem *> loaders;
    // Asks for one row more than there are views. The fourth answer must hold no item and is
    // skipped, so a size of 3 proves both that the three pages exist and that there is no extra
    // one.
    for (int row = 0; row < 4; ++row)
    {
        QVariant loader;
        QMetaObject::invokeMethod(rig.Root(), "settingsLoader", Q_RETURN_ARG(QVariant, loader), Q_ARG(QVariant, row));
        if (auto *item = qobject_cast<QQuickItem *>(loader.value<QObject *>()))
            loaders.append(item);
    }
    ASSERT_EQ(loaders.size(), 3) << "one settings page per chosen view";
    EXPECT_FALSE(loaders[0]->isVisible());
    EXPECT_TRUE(loaders[1]->isVisible());
    EXPECT_FALSE(loaders[2]->isVisible());
    // The meters, the RTA and the general information their own pages.
    const std::vector<QUrl> sources{QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthMetersConfig.qml")),
                                    QUrl(QStringLiteral("qrc:/South/Views/RTA/RTAConfig.qml")),
                                    QUrl(QStringLiteral("qrc:/South/Views/GeneralInfo/GeneralInfoConfig.qml"))};
    // Waits for the sources and the ready state together, for the two hidden pages too. If the
    // wait fails, the message prints the sources reached, which shows which view has the wrong
    // page.
    EXPECT_TRUE(Until(
        [&]
        {
            for (int row = 0; row < 3; ++row)
                if (loaders[row]->property("source").toUrl() != sources[size_t(row)] ||
                    loaders[row]->property("status").toInt() != 1) // Loader.Ready
                    return false;
            return true;
        }))
        << loaders[0]->property("source").toString().toStdString() << " "
        << loaders[1]->property("source").toString().toStdString() << " "
        << loaders[2]->property("source").toString().toStdString();
    // The meters' page edits that view's settings, its lists over this page.
    auto *metersPage = loaders[0]->property("item").value<QQuickItem *>();
    ASSERT_NE(metersPage, nullptr);
    EXPECT_EQ(metersPage->objectName(), QStringLiteral("metersConfig"));
    EXPECT_EQ(metersPage->property("config").value<QObject *>(), rig.Chosen()->at(0));
    EXPECT_EQ(metersPage->property("popupParent").value<QQuickItem *>(), rig.Root());
    chosen->setProperty("currentItem", QVariant());
    EXPECT_EQ(rig.Page()->currentView(), -1);
    EXPECT_EQ(panel->property("title").toString(), QStringLiteral("Configure Selected View"));
}

TEST(SouthSetupForm, DropsOnTheChosenListInsertMoveAndRemoveViewsWithinTheLimit)
{
    cRig rig(1.0);
    ASSERT_NE(rig.Root(), nullptr);
    // Hover and drop work on positions, so this test needs the page shown and laid out; a page
    // that is merely constructed is not enough.
    rig.Show();
    cSouthConfigModel &chosen = *rig.Chosen();
    // To be called after changing the model and before asking for entries or positions, so that
    // the list has processed the change.
    const auto settle = [] { QCoreApplication::processEvents(); };

    // A copy dropped between the first two chosen views lands between them.
    chosen.insertView(0, T::SouthRTA);
    chosen.insertView(1, T::SouthBigClock);
    chosen.AcknowledgeChanges();
    settle();
    QQuickItem *meters = rig.Entry("availableList", 4);
    ASSERT_NE(meters, nullptr);
    QQuickItem *second = rig.Entry("chosenList", 1);
    // Until the second entry lies below the first the list is not laid out, and a point taken from
    // it would fall into the wrong gap.
    ASSERT_TRUE(Until([&] { return rig.At(second, 0, 0).y() > rig.At(rig.Entry("chosenList", 0), 0, 0).y(); }));
    const QPointF between = rig.At(second, second->width() / 2, 5);
    // The hover index names the row after which the gap opens: 0 after the first view, 2 after the
    // third, -1 in an empty list, and -2 when no gap is open. Five units below the top of the
    // second entry still counts as the gap above it.
    rig.Call("chosenList", "hover", between, meters, false);
    EXPECT_EQ(rig.List("chosenList")->property("hoverIndex").toInt(), 0) << "the gap opens after the first view";
    // The point is worked out again from the entry, so it still fits if the open gap has moved the
    // entry.
    rig.Call("chosenList", "drop", rig.At(second, second->width() / 2, 5), meters, false);
    EXPECT_EQ(Types(chosen.toList()), (std::vector<int>{T::SouthRTA, T::SouthMeters, T::SouthBigClock}));
    EXPECT_EQ(rig.List("chosenList")->property("hoverIndex").toInt(), -2);

    // Filled to 20 views: a copy changes nothing, a move within still works.
    for (int i = chosen.count(); i < 20; ++i)
        chosen.insertView(i, T::SouthValuesOnly);
    chosen.AcknowledgeChanges();
    settle();
    // Created after filling and acknowledging, so a count of 0 speaks for the refused copy alone.
    QSignalSpy changed(&chosen, &cSouthConfigModel::ConfigModelChanged);
    QQuickItem *first = rig.Entry("chosenList", 0);
    rig.Call("chosenList", "hover", rig.At(first, first->width() / 2, 5), meters, false);
    EXPECT_EQ(rig.List("chosenList")->property("hoverIndex").toInt(), -2);
    rig.Call("chosenList", "drop", rig.At(first, first->width() / 2, 5), meters, false);
    EXPECT_EQ(chosen.count(), 20);
    EXPECT_EQ(changed.count(), 0);

    // The first view dragged (collapsed in its list) to the gap below the
    // third lands third.
    const qreal top = rig.At(first, 0, 0).y();
    first->setProperty("dragging", true);
    ASSERT_TRUE(Until([&] { return std::abs(rig.At(rig.Entry("chosenList", 1), 0, 0).y() - top) < 0.5; }));
    QQuickItem *fourth = rig.Entry("chosenList", 3);
    const QPointF belowThird = rig.At(fourth, fourth->width() / 2, 5);
    rig.Call("chosenList", "hover", belowThird, first, true);
    // Traced on the first three rows: RTA, meters, clock with the RTA dropped after row 2 becomes
    // meters, clock, RTA. The RTA ends at row 2, hence the described move from 0 to 2. The full
    // list does not stop this, since a move adds no view.
    EXPECT_EQ(rig.List("chosenList")->property("hoverIndex").toInt(), 2);
    rig.Call("chosenList", "drop", belowThird, first, true);
    ASSERT_EQ(chosen.GetChanges().size(), 1);
    EXPECT_EQ(chosen.GetChanges().at(0).Describe(), QStringLiteral("Move from 0 to 2"));
    EXPECT_EQ(Types(chosen.toList()).at(2), T::SouthRTA);
    EXPECT_EQ(chosen.count(), 20);

    // A chosen view dropped outside its list is removed.
    chosen.AcknowledgeChanges();
    settle();
    QQuickItem *last = rig.Entry("chosenList", 19);
    ASSERT_NE(last, nullptr);
    // The drop function of the chosen list is called with a point that lies over the other list.
    // With move set, a point outside means removal; the change is described by the row the view
    // had, 19, the last of 20.
    rig.Call("chosenList", "drop", rig.At(rig.List("availableList"), 20, 200), last, true);
    EXPECT_EQ(chosen.count(), 19);
    ASSERT_EQ(chosen.GetChanges().size(), 1);
    EXPECT_EQ(chosen.GetChanges().at(0).Describe(), QStringLiteral("Remove 19"));
}

TEST(SouthSetupForm, ASidewaysDragOfAnOfferedViewCopiesItIntoTheChosenList)
{
    cRig rig(1.0);
    ASSERT_NE(rig.Root(), nullptr);
    rig.Show();
    cSouthSetupForm *page = rig.Page();

    QQuickItem *rta = rig.Entry("availableList", 5);
    ASSERT_NE(rta, nullptr);
    QQuickItem *chosenList = rig.List("chosenList");
    // Positions in the page's root item are used directly as mouse positions in the page widget.
    const QPoint from = rig.At(rta, rta->width() / 2, rta->height() / 2).toPoint();
    const QPoint to = chosenList->mapToItem(rig.Root(), QPointF(chosenList->width() / 2, 120)).toPoint();
    LeftButtonDrag::Press(page, from);
    LeftButtonDrag::MoveTo(page, from + QPoint(6, 0));
    LeftButtonDrag::MoveTo(page, from + QPoint(30, 2));
    EXPECT_TRUE(rta->property("dragging").toBool()) << "a sideways movement starts a drag";
    LeftButtonDrag::MoveTo(page, (from + to) / 2);
    LeftButtonDrag::MoveTo(page, to);
    // The chosen list is still empty, so the gap is the one before any view, -1 and not 0.
    EXPECT_EQ(chosenList->property("hoverIndex").toInt(), -1);
    // Built by hand: for a release the left button is the one that changed, while no button is
    // held any more. It goes straight to the page, so the drop is handled before the events are
    // processed below.
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(Types(rig.Chosen()->toList()), std::vector<int>{T::SouthRTA});
    EXPECT_EQ(rig.Page()->GetAvailableViewModes()->count(), 8) << "the offered view stays on offer";
    EXPECT_TRUE(rig.mHolder->HasUnsavedChanges());

    // A steep movement scrolls instead of dragging.
    QQuickItem *first = rig.Entry("availableList", 0);
    const QPoint start = rig.At(first, first->width() / 2, first->height() / 2).toPoint();
    LeftButtonDrag::Press(page, start);
    // The same 30 units of travel as the drag above, but downwards with only 2 sideways, so the
    // direction alone decides between scrolling and dragging.
    LeftButtonDrag::MoveTo(page, start + QPoint(1, 8));
    LeftButtonDrag::MoveTo(page, start + QPoint(2, 30));
    EXPECT_FALSE(first->property("dragging").toBool());
    QMouseEvent up(QEvent::MouseButtonRelease, start + QPoint(2, 30), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page, &up);
    EXPECT_EQ(rig.Chosen()->count(), 1);
}
} // namespace SouthSetupFormTestDetail

// A press outside the popup is a Close, whatever lies on top: with edits
// pending the page is told it is about to close and the question asks
// again; without, the popup closes, a settings list on top with it.
TEST(SouthSetupForm, APressOutsideThePopupClosesItAsTheCloseSwitchDoesWhateverLiesOnTop)
{
    using namespace SouthSetupFormTestDetail;
    cRig rig(1.0);
    cSouthSetupFormHolder &holder = *rig.mHolder;
    rig.LinkAndReceive();
    holder.Display();
    ASSERT_TRUE(holder.IsOpen());
    // Five units up and left of the popup's corner: at factor 1.0 the corner is 112, 24 and the
    // point 107, 19.
    const QPoint outside = holder.GetLocation().topLeft() - QPoint(5, 5);
    rig.Chosen()->removeView(0);
    QTest::mouseClick(holder.GetCloseButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    cPopupMessage *question = holder.GetQuestion();
    ASSERT_TRUE(question->IsDisplaying());
    // Created after the question has been opened with the button, so the count starts with the
    // press outside.
    QSignalSpy aboutToClose(rig.Page(), &cSouthSetupForm::formAboutToClose);
    holder.ExternalCloseRequest(outside);
    EXPECT_EQ(aboutToClose.count(), 1) << "the press outside was ignored under the question";
    EXPECT_TRUE(question->IsDisplaying());
    EXPECT_TRUE(holder.IsOpen());
    // Discards the removed view as well as closing, so the popup opened next has nothing pending
    // and can close without a question.
    holder.PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    ASSERT_FALSE(holder.IsOpen());

    holder.Display();
    // Lives on the stack and is destroyed before the rig, so it has to be taken off the popup's
    // layer at the end of the test, or the popup would be left holding a widget that is gone.
    QWidget list;
    holder.AddToLocalLayer(&list, QRect(10, 10, 100, 100), UI_LAYER_POPUP, true);
    holder.ExternalCloseRequest(holder.GetLocation().center());
    EXPECT_TRUE(holder.IsOpen()) << "a press inside closes nothing";
    holder.ExternalCloseRequest(outside);
    // Two in total: the press inside in between added none, and the press outside announces the
    // closing even when there is nothing to ask.
    EXPECT_EQ(aboutToClose.count(), 2);
    EXPECT_FALSE(holder.IsOpen());
    holder.RemoveFromLocalLayer(&list);
}

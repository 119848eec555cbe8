// What the patching matrix tests share: the touch screen's channel model
// with its audio points, PAFL buses and FX rack, the sockets and their
// proxies, and a small matrix of the test's own (input, two channel tabs,
// three socket tabs by default) shown offscreen in a window on the shared
// QML engine with a "_config" and a "confirmPopup" of the test's own. The
// matrix's patch only records its calls and toggles a patch table.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQmlTypes.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include "Support/MixerConfigurations.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace PatchingMatrixFixture
{
// Whether anything in the item tree still fades or slides.
inline bool Animating(const QQuickItem *item)
{
    // Looks just at C++ QPropertyAnimation objects that are direct QObject children of the item.
    // An animation declared in QML is not a QPropertyAnimation, so its running is not seen here
    // and has to be waited for in another way.
    for (const QPropertyAnimation *animation :
         item->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    // The descent follows the visual tree, so an item counts even when its QObject parent lies
    // elsewhere.
    for (const QQuickItem *child : item->childItems())
        if (Animating(child))
            return true;
    return false;
}

// Waits until the matrix's blocks have faded and slid into place: a block
// that fades out still takes its rows and columns until it is hidden.
inline bool Settled(const QQuickItem *root)
{
    // Returns at once when nothing runs, so call it after the tab change that starts the fade. A
    // timeout gives false, which callers have to assert on.
    return QTest::qWaitFor([root] { return !Animating(root); }, WaitLimits::ConditionMs());
}

// The layout the next test matrix is made with.
struct sLayout
{
    // The list order below decides the tab ids: with these defaults socket tab 1 is
    // LOC_SURFACE_LOCAL and channel tab 1 is PATCH_GROUP_MIX_EXT_IN.
    ePatchingMatrixType mType = PATCHING_MATRIX_INPUT;
    QList<ePatchScreenGroupings> mChannelTabs{PATCH_GROUP_INPUT_CHANNELS, PATCH_GROUP_MIX_EXT_IN};
    QList<cSocket::eSocketLocation> mSocketTabs{cSocket::LOC_VODAZUV_LOCAL, cSocket::LOC_SURFACE_LOCAL,
                                                cSocket::LOC_VODAZUV_IO_PORT_A};
};

// QML makes the matrix with nothing but a parent, so its type and tabs reach the constructor
// through this one shared object. Change it after SetUp(), which resets it, and before Build(),
// which makes the matrix.
inline sLayout &NextLayout()
{
    static sLayout layout;
    return layout;
}

// One recorded assign() call. The QPointers turn null when a row or socket is deleted later, so an
// old record does not dangle.
struct sAssignCall
{
    QPointer<cIORow> mRow;
    QPointer<cSocketProxy> mSocket;
    bool mAssign;
};

// A matrix with the base class's touch and layout handling but a patch of its own: assign() logs
// the call and updates mPatches, and both look-ups answer from that table. Nothing is sent to the
// core, so a drag here leaves the model's real patches as they were.
class cTestMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cTestMatrix(QQuickItem *parent = nullptr)
        : cQuickMatrix(NextLayout().mType, eUserPermissions(30), parent)
    {
        // Ids count up from 0 in the order of the layout's list; the tests pass these ids to
        // channelTypeTabActivated() and socketLocationTabActivated().
        int id = 0;
        for (ePatchScreenGroupings group : NextLayout().mChannelTabs)
            mChannelTabs.insert(id++, group);
        InitChannelTabModel();
        // Starts again at 0, so the two sides number their tabs independently: there is a channel
        // tab 0 and a socket tab 0.
        id = 0;
        for (cSocket::eSocketLocation location : NextLayout().mSocketTabs)
            mSocketTabs.insert(id++, location);
        InitSocketTabModel();
    }

    void assign(cIORow *Channel, cSocketProxy *Socket, bool Assign) override
    {
        // Logged before the table changes and whatever the outcome, so a repeated assignment
        // appears twice here but once in mPatches.
        mCalls.push_back({Channel, Socket, Assign});
        // The table is keyed by row: assigning a second socket to a row replaces the first, while
        // several rows may share one socket. Removing goes by the row alone and does not look at
        // Socket.
        if (Assign)
            mPatches.insert(Channel, Socket);
        else
            mPatches.remove(Channel);
    }
    cSocketProxy *lookupRowAssignment(cIORow *Row) override { return mPatches.value(Row, nullptr); }
    // Counted and otherwise ignored, as is CreateCells(), so these two make no crosspoint cells. A
    // test that wants one calls CreateCell() itself.
    void CleanupCells() override { ++mCleanups; }
    void CreateCells() override { ++mCreates; }
    // Sectors of 2 around the eight compass values of the direction value
    // (0 down, 4 right, 8 or -8 up, -4 left).
    eDragDirection GetDirectionFromAngle(double angle) override
    {
        // The sectors include their lower bound and exclude the upper one: -1 and 0.9 are down, 1
        // is already down-right.
        if (angle >= -1 && angle < 1)
            return DRAG_DOWN;
        if (angle >= 1 && angle < 3)
            return DRAG_DOWN_RIGHT;
        if (angle >= 3 && angle < 5)
            return DRAG_RIGHT;
        if (angle >= 5 && angle < 7)
            return DRAG_UP_RIGHT;
        if (angle >= -3 && angle < -1)
            return DRAG_DOWN_LEFT;
        if (angle >= -5 && angle < -3)
            return DRAG_LEFT;
        if (angle >= -7 && angle < -5)
            return DRAG_UP_LEFT;
        // What is left is both ends of the scale, 7 and above and below -7, which meet at the top:
        // 7.5 and -7.5 are both up.
        return DRAG_UP;
    }
    bool CrosspointAssigned(cIORow *Row, cSocketProxy *Socket) override
    {
        // The Socket check matters: an unpatched row looks up as null, which would equal a null
        // Socket and report a patch that does not exist.
        return Row && Socket && mPatches.value(Row, nullptr) == Socket;
    }
    Q_INVOKABLE QString lookupAssignmentString(QObject *row) const
    {
        // Reads the name through the property system, so any QObject with a ShortName will do. The
        // fixed prefix lets a test recognise this text inside the popup message.
        return QStringLiteral("assignment of ") + row->property("ShortName").toString();
    }

    std::vector<sAssignCall> mCalls;
    QHash<cIORow *, cSocketProxy *> mPatches;
    int mCleanups = 0;
    int mCreates = 0;
};

// The host's socket controllers as a popup sees them: switches that
// take what they are given, and the sockets they were linked to.
class cFakeSocketController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pad MEMBER mPad NOTIFY padChanged)
    Q_PROPERTY(bool phantomPower MEMBER mPhantomPower NOTIFY phantomPowerChanged)
    Q_PROPERTY(bool safe MEMBER mSafe NOTIFY safeChanged)
    Q_PROPERTY(bool srcBypass MEMBER mSrcBypass NOTIFY srcBypassChanged)
    Q_PROPERTY(QObject *gainBackend MEMBER mGainBackend CONSTANT)
public:
    // Keeps each link in call order, repeats included, and leaves earlier ones in place when
    // unlink() is called.
    Q_INVOKABLE void link(QObject *socket) { mLinks.append(socket); }
    Q_INVOKABLE void unlink() { ++mUnlinks; }
    // The assignment inside the emit stores the value before the signal goes out, so a listener
    // that reads the property back sees the new state. The setters signal even when the value is
    // unchanged; a write through the MEMBER property signals just on a change.
    Q_INVOKABLE void setPad(bool on) { emit padChanged(mPad = on); }
    Q_INVOKABLE void setPhantomPower(bool on) { emit phantomPowerChanged(mPhantomPower = on); }
    Q_INVOKABLE void setSafe(bool on) { emit safeChanged(mSafe = on); }
    Q_INVOKABLE void setSrcBypass(bool on) { emit srcBypassChanged(mSrcBypass = on); }

    bool mPad = false;
    bool mPhantomPower = false;
    bool mSafe = false;
    bool mSrcBypass = false;
    // The property is CONSTANT, so set this before any QML reads it; a later change is not
    // announced.
    QObject *mGainBackend = nullptr;
    QList<QObject *> mLinks;
    int mUnlinks = 0;

signals:
    void padChanged(bool);
    void phantomPowerChanged(bool);
    void safeChanged(bool);
    void srcBypassChanged(bool);
};

// Stands in as the scene's "_config". The members are public so that a case can set them directly,
// but those behind CONSTANT properties must be set before Build(), since bindings are not told of
// later changes.
class cTestConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign MEMBER mWarnReassign)
    Q_PROPERTY(bool RadioMode MEMBER mRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(QObject *soundCheckBackend MEMBER mSoundCheckBackend CONSTANT)
    Q_PROPERTY(bool AssignMode MEMBER mAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(QObject *micPreController MEMBER mMicPreController CONSTANT)
    Q_PROPERTY(QObject *aesInSRCBypassController MEMBER mAESInController CONSTANT)
    Q_PROPERTY(bool haveInputPreAmpPermission MEMBER mHaveInputPreAmpPermission CONSTANT)
    Q_PROPERTY(QObject *digitalOutputSRCListBoxBackend MEMBER mSRCBackend CONSTANT)
    Q_PROPERTY(bool haveAudioPermission MEMBER mHaveAudioPermission CONSTANT)
public:
    Q_INVOKABLE void showNameAndColourPopup(QObject *channel) { mNameColourRequests.append(channel); }

    // Has no NOTIFY signal: code that reads it at the moment of use sees a change, a binding does
    // not.
    bool mWarnReassign = false;
    // Writing this member from C++ emits nothing. To reach the matrix, set the RadioMode property
    // or emit radioModeChanged() as well, which the scene connects to the matrix.
    bool mRadioMode = false;
    bool mAssignMode = false;
    QObject *mSoundCheckBackend = nullptr;
    QObject *mMicPreController = nullptr;
    QObject *mAESInController = nullptr;
    bool mHaveInputPreAmpPermission = true;
    QObject *mSRCBackend = nullptr;
    bool mHaveAudioPermission = true;
    QList<QObject *> mNameColourRequests;

signals:
    // The scene connects this signal and the next two to the matrix's slots of the same names when
    // it completes.
    void radioModeChanged(bool radioMode);
    void mixerConfigurationChanged();
    void inputConfigurationChanged();
    void AssignModeChanged(bool assignMode);
    void usbInputStateRequested();
    void usbOutputStateRequested();
};

// Stands in as "confirmPopup" and just records what it was asked to show. No answer goes back, so
// a patch that waits for confirmation stays undone unless the test carries it on.
class cFakeConfirmPopup : public QObject
{
    Q_OBJECT
public:
    // The arguments are QVariants, as they are for a function written in QML.
    Q_INVOKABLE void showConfirmationMessage(const QVariant &row, const QVariant &socket)
    {
        // A variant that holds no object is stored as a null pointer, so the list grows by one for
        // each call whatever was passed.
        mSingle.append(qMakePair(row.value<QObject *>(), socket.value<QObject *>()));
    }
    Q_INVOKABLE void showMultipleConfirmationMessage(const QVariant &text) { mMultiple.append(text.toString()); }
    // Nine arguments, of which the four unnamed ones are ignored. One call adds one entry to each
    // of three lists, so the same index in mMessages, mCancelButtons and mSelfClosing belongs to
    // the same message.
    Q_INVOKABLE void showMessage(const QVariant &title, const QVariant &text, const QVariant &icon,
                                 const QVariant &cancel, const QVariant &, const QVariant &, const QVariant &,
                                 const QVariant &, const QVariant &selfClosing)
    {
        mMessages.append(QStringList{title.toString(), text.toString(), icon.toString()});
        mCancelButtons.append(cancel.toBool());
        mSelfClosing.append(selfClosing.toBool());
    }
    Q_INVOKABLE void close() { ++mCloses; }

    QList<QPair<QObject *, QObject *>> mSingle;
    QStringList mMultiple;
    QList<QStringList> mMessages;
    QList<bool> mCancelButtons;
    QList<bool> mSelfClosing;
    int mCloses = 0;
};

// Handed to the scene as _ioCellSize and to cIOScreenCellSize, so the matrix, the header cells and
// the tests' arithmetic agree on one size.
constexpr double CELL = 50.0;
// Where the matrix sits in the window.
constexpr double MATRIX_X = 350.0;
// Must match the x: 350 and y: 100 written out in SCENE below; WindowPoint() adds these two
// constants to reach the same spot.
constexpr double MATRIX_Y = 100.0;

// The scene leans on its context for _ioCellSize and _config, so both must be set before it is
// created. On completion the matrix first builds its children and is then wired to the config's
// signals. The object names are what the tests search for.
const char *const SCENE = R"(
import QtQuick 2.12
import IOTest 1.0
Item {
    id: ioRoot
    width: 1600; height: 1200
    property real zoomFactor: zoomArea.zoom
    PinchZoom { id: zoomArea; objectName: "zoomArea"; anchors.fill: parent; minZoom: 0.1; maxZoom: 1.0; zoom: 1.0 }
    Item { id: columnHeaders; objectName: "columnHeaders"; x: 350; y: 0; width: 1200; height: 100 }
    Item { id: rowHeaders; objectName: "rowHeaders"; x: 0; y: 100; width: 350; height: 1100 }
    TestMatrix {
        id: matrix
        objectName: "matrix"
        x: 350; y: 100
        cellSize: _ioCellSize
        columnHeaderSurface: columnHeaders
        rowHeaderSurface: rowHeaders
        Component.onCompleted: {
            matrix.updateChildren()
            _config.radioModeChanged.connect(matrix.radioModeChanged)
            _config.mixerConfigurationChanged.connect(matrix.mixerConfigurationChanged)
            _config.inputConfigurationChanged.connect(matrix.inputConfigurationChanged)
        }
    }
}
)";

// Inputs 1/2 and 3/4 are stereo pairs; two PAFL buses.
inline sRackConfiguration TestRack()
{
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2);
    // The index is the pair, not the channel: pair 0 is channels 0 and 1, pair 1 is channels 2 and
    // 3. In an input matrix row 2 is therefore channel 4. SetUp() repeats the same pairs for the
    // channel manager and the two must agree.
    rack.mStereoInputPairs[0] = 1;
    rack.mStereoInputPairs[1] = 1;
    return rack;
}

// A case may adjust NextLayout() and mConfig, then calls Build() inside ASSERT_NO_FATAL_FAILURE
// and drives mMatrix by touches, tabs or patches. The holder gets raw pointers to managers this
// fixture owns, so TearDown() takes them out of the holder before destroying them.
class PatchingMatrixTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The layout is a static and would otherwise carry one case's changes into the next.
        NextLayout() = sLayout();
        const sRackConfiguration rack = TestRack();
        // Captured by value, because the reader is called after this function has returned.
        sRackConfiguration::SetReader([rack] { return rack; });
        // By default a request for a switch driver gets none; the drivers' own factory is
        // installed further down when mSwitchDrivers is set.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // The lock covers the making of these two objects and is released before the model is
            // built.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
        }
        using H = cUIManagerHolder;
        // The extras are made from mPoints, which therefore has to exist already and to outlive
        // the model.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_PAFL_MANAGER,
                      [this](const H::sHeldObjectContext &) -> QObject * { return new cPAFLManager(mPoints.get(), 2); }},
                     {H::HELD_FX_RACK,
                      [this](const H::sHeldObjectContext &) -> QObject * { return new cFXRack(mPoints.get()); }}});
        cProjectUIUtility::Init();
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        sInputConfigurationSettings pairs;
        // The same two pairs as in TestRack().
        pairs.mStereo[0] = 1;
        pairs.mStereo[1] = 1;
        // After the model's own channels, so that the drivers' names are
        // taken once.
        if (mSwitchDrivers)
            SocketSwitchDriverBinding::Install();
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, pairs, holder->GetUINameColourManager(),
                                            mPoints.get(), mActive.get()));
        holder->SetChannelManager(mChannels.get());
        mSockets.reset(new cSocketManager);
        // Built on the socket manager, hence made after it and destroyed before it.
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_NOT_CONNECTED));
        holder->SetSocketManager(mSockets.get());
        holder->SetSocketProxyManager(mProxies.get());
        cIOScreenCellSize::mIOScreenCellSize = int(CELL);
        // QML type registration holds for the whole process, so the static runs it for the first
        // case and skips it for the rest.
        static const bool registered = [] {
            RegisterPatchingMatrixQmlTypes();
            qmlRegisterType<cTestMatrix>("IOTest", 1, 0, "TestMatrix");
            qmlRegisterType<cQuickPinchZoom>("IOTest", 1, 0, "PinchZoom");
            return true;
        }();
        (void)registered;
        // Lets events queued while the managers were made arrive before the case begins.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The engine is shared and outlives the fixture, while the connected lambda holds this
        // fixture's pointer. Cutting it first keeps later warnings from reaching a destroyed
        // object.
        QObject::disconnect(mWarningsConnection);
        // The matrices' own QML runs without complaint.
        for (const QString &warning : mQmlWarnings)
            if (warning.contains(QStringLiteral("qrc:/IO/")))
                ADD_FAILURE() << warning.toStdString();
        // The scene goes before the window and the context it was created in. If Build() was not
        // called or stopped early, these pointers are null and deleting them does nothing.
        delete mRoot.data();
        mWindow.reset();
        delete mContext.data();
        // Runs the pending deleteLater() calls now, while the managers the items may refer to
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetOptionCardManager(nullptr);
        holder->SetIOCustomNameManager(nullptr);
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        holder->SetChannelManager(nullptr);
        // From here on the managers go in the reverse of the order they were built: proxies before
        // the sockets they stand on, channels before the model whose name manager they were given.
        mOtherProxies.reset();
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        {
            cSyscallPollLocker lock;
            mCards.reset();
            mNames.reset();
        }
        mModel.reset();
        // The pointer from cTouchScreenModel::Holder() is dropped with the model; the last
        // clearing goes through Instance() instead.
        holder = nullptr;
        cUIManagerHolder::Instance()->SetAudioSendReceivePointManager(nullptr);
        {
            // mPoints goes last, since the model's PAFL manager and FX rack and the channel
            // manager were all made with its pointer.
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
        }
        // The factory and the reader are process-wide, so both are emptied for whatever test runs
        // next.
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        sRackConfiguration::SetReader({});
    }

    // Shows the scene with the current layout and configuration.
    void Build()
    {
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        mWarningsConnection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                mQmlWarnings.append(warning.toString());
        });
        // A child context keeps the test's names out of the root context that other users of the
        // shared engine see.
        mContext = new QQmlContext(engine->rootContext());
        mContext->setContextProperty(QStringLiteral("_config"), &mConfig);
        mContext->setContextProperty(QStringLiteral("confirmPopup"), &mPopup);
        mContext->setContextProperty(QStringLiteral("_ioCellSize"), CELL);
        QQmlComponent component(engine);
        // The made-up URL does not contain "qrc:/IO/", so warnings from this scene's own text are
        // collected but do not fail the case in TearDown().
        component.setData(SCENE, QUrl(QStringLiteral("qrc:/IOTest/Scene.qml")));
        // A failed ASSERT leaves Build() but not the calling test, which is why callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        mRoot = qobject_cast<QQuickItem *>(component.create(mContext));
        ASSERT_NE(mRoot, nullptr);
        mWindow = std::make_unique<QQuickWindow>();
        mWindow->resize(1600, 1200);
        // Sets the visual parent and not the owner, so TearDown() deletes the root itself.
        mRoot->setParentItem(mWindow->contentItem());
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        mMatrix = mRoot->findChild<cTestMatrix *>(QStringLiteral("matrix"));
        ASSERT_NE(mMatrix, nullptr);
        ASSERT_TRUE(mMatrix->IsInitialised());
    }

    QWindow *Win() const { return mWindow.get(); }
    // A point of grid cell (row, column) in matrix and window coordinates.
    static QPointF CellPoint(int row, int column) { return {column * CELL + CELL / 2, row * CELL + CELL / 2}; }
    // For mouse or touch sent to the window. Cell (2, 3) has its centre at (175, 125) in the
    // matrix and at (525, 225) in the window. At zoom 1 the last centres inside the 1600 by 1200
    // window are column 24 and row 21.
    static QPoint WindowPoint(int row, int column)
    {
        const QPointF p = CellPoint(row, column);
        return QPoint(int(MATRIX_X + p.x()), int(MATRIX_Y + p.y()));
    }

    // A touch sent straight to the matrix, in its own coordinates.
    void SendTouch(QEvent::Type type, const QList<QTouchEvent::TouchPoint> &points)
    {
        Qt::TouchPointStates states;
        for (const QTouchEvent::TouchPoint &point : points)
            states |= point.state();
        QTouchEvent event(type, mDevice, Qt::NoModifier, states, points);
        // Goes directly to the matrix and returns when it has been handled, so the window's hit
        // testing and grabbing play no part.
        QCoreApplication::sendEvent(mMatrix, &event);
    }
    static QTouchEvent::TouchPoint Point(int id, QPointF start, QPointF now, Qt::TouchPointState state)
    {
        QTouchEvent::TouchPoint point(id);
        point.setStartPos(start);
        // The last position equals the current one, so the travel of a point shows just as the
        // distance from its start. Scene and screen positions are left at their defaults.
        point.setLastPos(now);
        point.setPos(now);
        point.setState(state);
        return point;
    }
    // One finger from cell (r0, c0) to cell (r1, c1), lifted there.
    void Drag(int r0, int c0, int r1, int c1, bool lift = true)
    {
        // The finger jumps from start to end in a single update with no points between. With lift
        // false the touch stays open, so a test can look at the state in mid-drag.
        const QPointF start = CellPoint(r0, c0);
        const QPointF end = CellPoint(r1, c1);
        SendTouch(QEvent::TouchBegin, {Point(1, start, start, Qt::TouchPointPressed)});
        SendTouch(QEvent::TouchUpdate, {Point(1, start, end, Qt::TouchPointMoved)});
        if (lift)
            SendTouch(QEvent::TouchEnd, {Point(1, start, end, Qt::TouchPointReleased)});
    }
    // The crosspoints the matrix patched, as (row, column) of the grid.
    QList<QPair<int, int>> Patched(bool assign = true) const
    {
        // Built from the recorded calls, not from the patch table: the cells come in call order,
        // repeats stay, and a patch removed later is still listed. Pass false for the removals.
        QList<QPair<int, int>> cells;
        for (const sAssignCall &call : mMatrix->mCalls)
            if (call.mAssign == assign)
                cells.append({RowOf(call.mRow), ColumnOf(call.mSocket)});
        return cells;
    }
    int RowOf(cIORow *row) const
    {
        // Searches the grid because the matrix maps from index to row. The answer is the present
        // grid position, which shifts as blocks open and close; -1 means the row is not in the
        // grid now.
        for (int r = 0; r < 1000; ++r)
            if (mMatrix->RowToChannel(r) == row)
                return r;
        return -1;
    }
    int ColumnOf(cSocketProxy *socket) const
    {
        for (int c = 0; c < 1000; ++c)
            if (mMatrix->ColumnToSocket(c) == socket)
                return c;
        return -1;
    }
    // Patches an input's source A to a rack local input, as the rack would.
    void PatchInput(int input, int socket)
    {
        // Both numbers count from 0, so PatchInput(4, 3) feeds the fifth input from the socket
        // labelled 4. It goes through the core and not through the matrix, so mCalls stays empty.
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, UWORD(input), SOURCE_STAGEBOX_INPUT,
                                                  UWORD(socket));
        SettlePatches();
    }
    // Lets a patch run through the core and reach the model's signals.
    static void SettlePatches()
    {
        // Each round lets the core finish and then delivers what it sent to the user interface.
        // Handling that may start more work, hence more than one round.
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    template <class T> QList<T *> ItemsOf(const QString &objectName = QString()) const
    {
        QList<T *> found;
        // A std::function because the lambda has to call itself. It visits parents before
        // children, in the order of the visual tree.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            // Derived types match too, and an empty name accepts any item of the type. The walk
            // starts at mRoot, so Build() must have succeeded.
            if (T *match = qobject_cast<T *>(item))
                if (objectName.isEmpty() || item->objectName() == objectName)
                    found.append(match);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(mRoot);
        return found;
    }

    // Set by a case's constructor: the test's channels and sockets get the
    // program's own switch drivers (virtual input, phantom power ...)
    // instead of none.
    bool mSwitchDrivers = false;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    std::unique_ptr<cSocketProxyManager> mOtherProxies;
    // Left empty by SetUp(). A case that needs cards makes the manager under the lock and hands it
    // to the holder before Build(); TearDown() clears both.
    tNetObjectPtr<cUIOptionCardManager> mCards;
    tNetObjectPtr<cUIIOCustomNameManager> mNames;
    cTestConfig mConfig;
    cFakeConfirmPopup mPopup;
    QPointer<QQmlContext> mContext;
    QPointer<QQuickItem> mRoot;
    std::unique_ptr<QQuickWindow> mWindow;
    // Owned by the scene, so it is valid from a successful Build() until the root is deleted.
    cTestMatrix *mMatrix = nullptr;
    QTouchDevice *mDevice = QTest::createTouchDevice();
    // Holds warnings from anything on the shared engine since Build(); TearDown() fails the case
    // just for those that mention qrc:/IO/.
    QStringList mQmlWarnings;
    QMetaObject::Connection mWarningsConnection;
};
} // namespace PatchingMatrixFixture

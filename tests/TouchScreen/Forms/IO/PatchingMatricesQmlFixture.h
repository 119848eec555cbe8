// The patching matrices as the I/O screen shows them: one matrix QML
// file of the screen in a loader of a small host item, on the shared
// engine with the test's "_config", offscreen in a window of its own, with
// the taps, drags and model lookups the matrix tests share.
#pragma once

#include "PatchingMatrixFixture.h"
#include "../FormTestControlData.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

namespace PatchingMatrixFixture
{
namespace PatchingMatricesQml
{
const char *const HOST = R"(
import QtQuick 2.12
Item {
    id: ioRoot
    width: 1600; height: 1200
    // A patch button held.
    property bool assignMode: false
    Loader { objectName: "loader"; anchors.fill: parent; source: _matrixUrl }
}
)";
} // namespace PatchingMatricesQml

class PatchingMatricesQmlTest : public PatchingMatrixTest
{
protected:
    // The QML types and shared settings the screens' controls need; once.
    static void RegisterScreenTypes()
    {
        static const bool registered = [] {
            RegisterSmallWidgetQmlTypes();
            RegisterQmlDriverTypes();
            RegisterWidgetLibraryQmlTypes();
            // The popups' rotaries and lists read the shared settings and
            // colours; they live as long as the program.
            if (!gUISettings)
                gUISettings = new cUISettings;
            if (!gThemeColours)
                gThemeColours = new cThemeColours;
            return true;
        }();
        (void)registered;
    }

    template <class tMatrix> tMatrix *Show(const char *file)
    {
        RegisterScreenTypes();
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        mWarningsConnection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                mQmlWarnings.append(warning.toString());
        });
        mContext = new QQmlContext(engine->rootContext());
        mContext->setContextProperty(QStringLiteral("_config"), &mConfig);
        mContext->setContextProperty(QStringLiteral("_ioCellSize"), CELL);
        mContext->setContextProperty(QStringLiteral("_matrixUrl"), QUrl(QString::fromLatin1(file)));
        QQmlComponent component(engine);
        component.setData(PatchingMatricesQml::HOST, QUrl(QStringLiteral("qrc:/IOTest/Host.qml")));
        if (!component.isReady())
        {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        mRoot = qobject_cast<QQuickItem *>(component.create(mContext));
        if (!mRoot)
            return nullptr;
        mWindow = std::make_unique<QQuickWindow>();
        mWindow->resize(1600, 1200);
        mRoot->setParentItem(mWindow->contentItem());
        mWindow->show();
        if (!QTest::qWaitForWindowExposed(mWindow.get()))
            return nullptr;
        QList<tMatrix *> found = ItemsOf<tMatrix>();
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The I/O screen's host as the program makes it, shown; its sound-check
    // controls link to `patchBay`, made here as the rack's patch bay, which
    // the caller keeps until the host has gone.
    std::unique_ptr<cPatchingMatrixWidget> ShowHost(tNetObjectPtr<cListener> &patchBay)
    {
        {
            cSyscallPollLocker lock;
            patchBay = MakeNetObject<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        }
        auto widget = std::make_unique<cPatchingMatrixWidget>(FormTestControlData(), nullptr);
        widget->resize(1024, 768);
        widget->show();
        Settle();
        return widget;
    }

    // A tap on grid cell (row, column) of a matrix, as a finger does it.
    void Tap(cQuickMatrix *matrix, int row, int column)
    {
        const QPoint at = matrix->mapToScene(CellPoint(row, column)).toPoint();
        QTest::touchEvent(mWindow.get(), mDevice).press(1, at, Win());
        QTest::touchEvent(mWindow.get(), mDevice).release(1, at, Win());
        Settle();
    }
    // One finger from cell (r0, c0) to cell (r1, c1), lifted there, in
    // the matrix's own coordinates.
    void Drag(cQuickMatrix *matrix, int r0, int c0, int r1, int c1)
    {
        const QPointF from = CellPoint(r0, c0);
        const QPointF to = CellPoint(r1, c1);
        const auto send = [&](QEvent::Type type, const QPointF &at, Qt::TouchPointState state) {
            QTouchEvent event(type, mDevice, Qt::NoModifier, state, {Point(1, from, at, state)});
            QCoreApplication::sendEvent(matrix, &event);
        };
        send(QEvent::TouchBegin, from, Qt::TouchPointPressed);
        send(QEvent::TouchUpdate, to, Qt::TouchPointMoved);
        send(QEvent::TouchEnd, to, Qt::TouchPointReleased);
        Settle();
    }
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }

    cAudioSendPoint *RackInput(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index)->GetRealSocket()->GetSendPoint();
    }
    cSocketProxy *RackOutput(int index) const
    {
        return mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index);
    }
    // The send point feeding a rack local output.
    cAudioSendPoint *FeedOf(int index) const
    {
        return RackOutput(index)->GetRealSocket()->GetReceivePoint()->GetSendPoint();
    }
    cChannel *Input(int index) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(index)); }
    QString PopupText() const
    {
        QList<QQuickItem *> texts = ItemsOf<QQuickItem>(QStringLiteral("popupMessageText"));
        return texts.isEmpty() ? QString() : texts.first()->property("text").toString();
    }
    QQuickItem *Popup() const
    {
        QList<QQuickItem *> popups = ItemsOf<QQuickItem>(QStringLiteral("confirmPopup"));
        return popups.isEmpty() ? nullptr : popups.first();
    }
};
} // namespace PatchingMatrixFixture

#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

#include <vector>

namespace
{
TEST(SquishableWidget, NamesLoseOneMemberOrClassPrefix)
{
    struct sCase
    {
        const char *mGiven;
        const char *mName;
    };
    const sCase cases[] = {{"mainPanel", "ainPanel"}, {"mmFader", "mFader"}, {"cVolume", "Volume"},
                           {"Mute", "Mute"},          {"", ""},              {"MainPanel", "MainPanel"}};
    for (const sCase &c : cases)
    {
        cSquishableWidget widget;
        widget.setObjectName(QString::fromLatin1(c.mGiven));
        EXPECT_EQ(widget.objectName(), QString::fromLatin1(c.mName)) << c.mGiven;
    }
    // Names are the widgets' own: two widgets may share one.
    cSquishableWidget a;
    cSquishableWidget b;
    a.setObjectName(QStringLiteral("Mute"));
    b.setObjectName(QStringLiteral("Mute"));
    EXPECT_EQ(b.objectName(), QStringLiteral("Mute"));
}

TEST(SquishableWidget, PropertiesAndDynamicNames)
{
    cSquishableWidget widget;
    EXPECT_TRUE(widget.property("Squishable").toBool());
    EXPECT_FALSE(widget.property("SquishNominalParent").toBool());
    EXPECT_FALSE(widget.property("DynamicWidget").toBool());
    EXPECT_TRUE(widget.property("DynamicBaseName").toString().isEmpty());
    EXPECT_TRUE(widget.objectName().isEmpty());

    widget.SetDynamicName(QStringLiteral("Mute"), 3);
    EXPECT_EQ(widget.objectName(), QStringLiteral("Mute3"));
    EXPECT_TRUE(widget.property("DynamicWidget").toBool());
    EXPECT_EQ(widget.property("DynamicBaseName").toString(), QStringLiteral("Mute"));
    widget.SetDynamicName(QStringLiteral("mute"), 3);
    EXPECT_EQ(widget.objectName(), QStringLiteral("ute3"));
    widget.SetDynamicName(QStringLiteral("Fader"), 255);
    EXPECT_EQ(widget.objectName(), QStringLiteral("Fader255"));

    QString text = QStringLiteral("It's\na\\b");
    cSquishableWidget::ClearObjectNameIllegalChars(text);
    EXPECT_EQ(text, QStringLiteral("Itsab"));
}

// Records the gestures it is given.
class cGestureRecorder : public cSingleTouchWidget
{
public:
    struct sGesture
    {
        char mKind;
        QPoint mAt;
    };
    std::vector<sGesture> mGestures;

protected:
    void BeginGesture(QPoint point) override { mGestures.push_back({'B', point}); }
    void UpdateGesture(QPoint point) override { mGestures.push_back({'U', point}); }
    void EndGesture(QPoint point) override { mGestures.push_back({'E', point}); }
};

class SingleTouch : public testing::Test
{
protected:
    void SetUp() override
    {
        mWidget.resize(200, 100);
        mWidget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWidget));
    }
    std::string Kinds() const
    {
        std::string kinds;
        for (const auto &g : mWidget.mGestures)
            kinds += g.mKind;
        return kinds;
    }
    bool Send(QEvent::Type type, const QList<QTouchEvent::TouchPoint> &points)
    {
        Qt::TouchPointStates states;
        for (const auto &p : points)
            states |= p.state();
        QTouchEvent event(type, mDevice, Qt::NoModifier, states, points);
        return QApplication::sendEvent(&mWidget, &event);
    }
    static QTouchEvent::TouchPoint Point(int id, QPointF at, Qt::TouchPointState state)
    {
        QTouchEvent::TouchPoint point(id);
        point.setPos(at);
        point.setState(state);
        return point;
    }

    QTouchDevice *mDevice = QTest::createTouchDevice();
    cGestureRecorder mWidget;
};

TEST_F(SingleTouch, OnlyTheFirstOfTwoFingersDrivesTheGesture)
{
    QTest::touchEvent(&mWidget, mDevice).press(0, QPoint(10, 10), &mWidget).press(1, QPoint(100, 50), &mWidget);
    QTest::touchEvent(&mWidget, mDevice).move(0, QPoint(20, 15), &mWidget).move(1, QPoint(150, 60), &mWidget);
    // The second finger lifts: nothing for it.
    QTest::touchEvent(&mWidget, mDevice).move(0, QPoint(20, 15), &mWidget).release(1, QPoint(150, 60), &mWidget);
    QTest::touchEvent(&mWidget, mDevice).release(0, QPoint(30, 20), &mWidget);
    ASSERT_EQ(Kinds(), "BUUE");
    EXPECT_EQ(mWidget.mGestures[0].mAt, QPoint(10, 10));
    EXPECT_EQ(mWidget.mGestures[1].mAt, QPoint(20, 15));
    EXPECT_EQ(mWidget.mGestures[2].mAt, QPoint(20, 15));
    EXPECT_EQ(mWidget.mGestures[3].mAt, QPoint(30, 20));

    // A finger added during a gesture is ignored until it lifts.
    mWidget.mGestures.clear();
    QTest::touchEvent(&mWidget, mDevice).press(2, QPoint(5, 5), &mWidget);
    QTest::touchEvent(&mWidget, mDevice).move(2, QPoint(5, 5), &mWidget).press(3, QPoint(90, 90), &mWidget);
    QTest::touchEvent(&mWidget, mDevice).move(2, QPoint(6, 7), &mWidget).move(3, QPoint(91, 91), &mWidget);
    // The owner lifts first: the sequence goes on, so no end yet; the last
    // finger's end is an event of an ignored point only.
    QTest::touchEvent(&mWidget, mDevice).release(2, QPoint(6, 7), &mWidget).stationary(3);
    QTest::touchEvent(&mWidget, mDevice).release(3, QPoint(91, 91), &mWidget);
    EXPECT_EQ(Kinds(), "BUUU");
    EXPECT_EQ(mWidget.mGestures.back().mAt, QPoint(6, 7));
    QTest::touchEvent(&mWidget, mDevice).press(4, QPoint(40, 40), &mWidget);
    EXPECT_EQ(Kinds(), "BUUUB");
}

TEST_F(SingleTouch, PositionsRoundAndEventsOfIgnoredPointsAreSwallowed)
{
    EXPECT_TRUE(Send(QEvent::TouchBegin, {Point(7, QPointF(10.5, -3.5), Qt::TouchPointPressed),
                                          Point(8, QPointF(50, 50), Qt::TouchPointPressed)}));
    ASSERT_EQ(Kinds(), "B");
    EXPECT_EQ(mWidget.mGestures[0].mAt, QPoint(11, -3));
    // Only the ignored finger: accepted, nothing called.
    EXPECT_TRUE(Send(QEvent::TouchUpdate, {Point(8, QPointF(51, 51), Qt::TouchPointMoved)}));
    EXPECT_EQ(Kinds(), "B");
}

TEST_F(SingleTouch, CancelEndsFollowingWithoutEndAndDisabledRefuses)
{
    EXPECT_TRUE(Send(QEvent::TouchBegin, {Point(1, QPointF(10, 10), Qt::TouchPointPressed)}));
    EXPECT_TRUE(Send(QEvent::TouchCancel, {}));
    EXPECT_EQ(Kinds(), "B");
    EXPECT_TRUE(Send(QEvent::TouchBegin, {Point(2, QPointF(12, 12), Qt::TouchPointPressed)}));
    EXPECT_TRUE(Send(QEvent::TouchEnd, {Point(2, QPointF(13, 13), Qt::TouchPointReleased)}));
    EXPECT_EQ(Kinds(), "BBE");

    mWidget.setEnabled(false);
    QTouchEvent event(QEvent::TouchBegin, mDevice, Qt::NoModifier, Qt::TouchPointPressed,
                      {Point(3, QPointF(1, 1), Qt::TouchPointPressed)});
    event.setAccepted(false);
    EXPECT_FALSE(mWidget.event(&event));
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(Kinds(), "BBE");
}

TEST(SwitchControl, ObjectAndWidgetNameAndAnnounceTheirEnd)
{
    class cBareSwitch : public cSwitchControlWidget
    {
    public:
        void SetState(unsigned char state) override { mCurrentState = state; }
    };
    class cBareObject : public cSwitchControlObject
    {
    public:
        void SetState(unsigned char state) override { mCurrentState = state; }
    };
    auto *widget = new cBareSwitch;
    auto *object = new cBareObject;
    EXPECT_EQ(widget->mCurrentState, 0);
    widget->SetName("mFader");
    object->SetName("mFader");
    EXPECT_EQ(widget->objectName(), QStringLiteral("Fader"));
    EXPECT_EQ(object->objectName(), QStringLiteral("mFader"));
    int widgetAnnouncements = 0;
    int objectAnnouncements = 0;
    QObject::connect(widget, &cSwitchControlWidget::AboutToBeDeleted, [&] { ++widgetAnnouncements; });
    QObject::connect(object, &cSwitchControlObject::AboutToBeDeleted, [&] { ++objectAnnouncements; });
    object->SignalDeletion();
    delete object;
    delete widget;
    EXPECT_EQ(objectAnnouncements, 2);
    EXPECT_EQ(widgetAnnouncements, 1);
}

// A root that hands its own presses and releases to the manager, and
// targets that record what reaches them.
class cRedirectRoot : public QWidget
{
public:
    cRedirectRoot() : mManager(this) {}
    cMouseRedirectingManager mManager;

protected:
    void mousePressEvent(QMouseEvent *event) override { mManager.RedirectMousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { mManager.RedirectMouseReleaseEvent(event); }
};

class cPressRecorder : public QWidget
{
public:
    explicit cPressRecorder(QWidget *parent) : QWidget(parent) { setProperty("MousePressRedirect", true); }
    std::vector<QPoint> mPresses;

protected:
    void mousePressEvent(QMouseEvent *event) override { mPresses.push_back(event->pos()); }
};

class MouseRedirect : public testing::Test
{
protected:
    void SetUp() override
    {
        mRoot.resize(300, 200);
        mFirst = new cPressRecorder(&mRoot);
        mFirst->setGeometry(100, 50, 40, 20);
        mRoot.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mRoot));
    }
    cRedirectRoot mRoot;
    cPressRecorder *mFirst = nullptr;
};

TEST_F(MouseRedirect, NearMissReachesTheWidgetAsAPostedPress)
{
    QTest::mousePress(&mRoot, Qt::LeftButton, Qt::NoModifier, QPoint(96, 60));
    EXPECT_TRUE(mFirst->mPresses.empty()); // posted, not sent
    QApplication::processEvents();
    ASSERT_EQ(mFirst->mPresses.size(), 1U);
    EXPECT_EQ(mFirst->mPresses[0], QPoint(0, 10));
    EXPECT_EQ(mRoot.mManager.GetLastLocation().mWidget, mFirst);
    EXPECT_EQ(mRoot.mManager.GetLastLocation().mDelta, sLocationDelta(4, 0, 10));
    QTest::mouseRelease(&mRoot, Qt::LeftButton, Qt::NoModifier, QPoint(96, 60));

    QTest::mousePress(&mRoot, Qt::LeftButton, Qt::NoModifier, QPoint(94, 60));
    QApplication::processEvents();
    EXPECT_EQ(mFirst->mPresses.size(), 1U);
    EXPECT_EQ(mRoot.mManager.GetLastLocation().mWidget, nullptr);
    QTest::mouseRelease(&mRoot, Qt::LeftButton, Qt::NoModifier, QPoint(94, 60));
}

TEST_F(MouseRedirect, CornersTiesAndWhatIsNeverChosen)
{
    const QPoint origin = mRoot.mapToGlobal(QPoint(0, 0));
    // Distance 5 from the corner is near; 6.4 rounds to 6, which is not.
    sWidgetLocation found = mRoot.mManager.ConsumeEvent(origin + QPoint(97, 46), true);
    EXPECT_EQ(found.mWidget, mFirst);
    EXPECT_EQ(found.mDelta, sLocationDelta(5, 0, 0));
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(96, 45), true).mWidget, nullptr);
    // Presses and releases ask different properties.
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(97, 46), false).mWidget, nullptr);

    // A tie goes to the first in the walk.
    auto *second = new cPressRecorder(&mRoot);
    second->setGeometry(144, 50, 40, 20);
    second->show();
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(142, 60), true).mWidget, mFirst);

    // Hidden parent, disabled widget (its children still count), zero size.
    auto *hiddenParent = new QWidget(&mRoot);
    hiddenParent->setGeometry(0, 150, 100, 50);
    auto *inHidden = new cPressRecorder(hiddenParent);
    inHidden->setGeometry(0, 0, 50, 50);
    hiddenParent->hide();
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(10, 160), true).mWidget, nullptr);
    auto *disabled = new cPressRecorder(&mRoot);
    disabled->setGeometry(200, 100, 80, 80);
    auto *child = new cPressRecorder(disabled);
    child->setGeometry(10, 10, 10, 10);
    disabled->show();
    child->show();
    disabled->setEnabled(false);
    child->setEnabled(true); // still disabled through its parent
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(205, 105), true).mWidget, nullptr);
    auto *zero = new cPressRecorder(&mRoot);
    zero->setGeometry(20, 20, 0, 0);
    zero->show();
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(20, 20), true).mWidget, nullptr);
    EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(QPoint(0, 0), QRect(0, 0, 0, 5)), sLocationDelta());

    mRoot.hide();
    EXPECT_EQ(mRoot.mManager.ConsumeEvent(origin + QPoint(100, 60), true), sWidgetLocation());
}

TEST(MouseRedirectLocation, DeltaRegionsAndDescriptions)
{
    const QRect rect(10, 20, 30, 10); // right edge 40, bottom 30 just outside
    struct sCase
    {
        QPoint mAt;
        sLocationDelta mDelta;
    };
    const sCase cases[] = {
        {{15, 25}, {0, 5, 5}},   {{15, 18}, {2, 5, 0}},  {{43, 16}, {5, 29, 0}}, {{7, 25}, {3, 0, 5}},
        {{7, 34}, {5, 0, 9}},    {{15, 33}, {3, 5, 9}},  {{42, 25}, {2, 29, 5}}, {{43, 34}, {5, 29, 9}},
        {{6, 16}, {6, 0, 0}},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(c.mAt, rect), c.mDelta)
            << c.mAt.x() << "," << c.mAt.y();
    EXPECT_EQ(sLocationDelta(5, 1, 2).Description(), QStringLiteral("Delta:5  X:1 Y:2"));
    EXPECT_EQ(sWidgetLocation().Description(), QStringLiteral("Widget:\"NULL\" -- Delta:6  X:0 Y:0"));
    // The utility's form calls an empty rectangle as far as can be.
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect()), sLocationDelta(2147483647U, 2147483647, 2147483647));
    EXPECT_EQ(cUIUtility::GetLocationDelta(QPoint(7, 25), rect), sLocationDelta(3, 0, 5));
}
} // namespace

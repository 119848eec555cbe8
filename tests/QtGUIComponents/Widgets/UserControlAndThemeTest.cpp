#include "Constants/StyleKeys.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace
{
// The graphics globals this area reads, for one test.
class cGlobals
{
public:
    cGlobals()
    {
        gUISettings = new cUISettings;
        gThemeColours = new cThemeColours;
    }
    ~cGlobals()
    {
        delete gThemeColours;
        gThemeColours = nullptr;
        delete gUISettings;
        gUISettings = nullptr;
    }
};

class cTestControl : public cUserControl
{
public:
    cTestControl(int flags, QWidget *parent) : cUserControl(flags, parent) {}
    void SetCurrentPos(float position) override
    {
        if (position != mPosition.load())
        {
            mPosition.store(position);
            emit PositionChanged(position);
        }
    }
    void UpdateToPos(float position) override { mPosition.store(position); }

protected:
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
};

class cRecordingManager : public cExternalControllerManagerBase
{
public:
    void DisconnectWidget(QObject *widget) override { mDisconnected.push_back(widget); }
    std::vector<QObject *> mDisconnected;
};

class UserControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHost.resize(200, 100);
        mControl = new cTestControl(cUserControl::FLAG_EXTERNAL_CONNECT, &mHost);
        mControl->setGeometry(10, 10, 80, 40);
        QObject::connect(mControl, &cUserControl::ToggleConnection, [this] { mSignals += "Toggle "; });
        QObject::connect(mControl, &cUserControl::ConnectionRequested, [this] { mSignals += "Request "; });
        QObject::connect(mControl, &cUserControl::DisconnectionRequested, [this] { mSignals += "Drop "; });
        QObject::connect(mControl, &cUserControl::DisplayAsConnected,
                         [this](bool on) { mSignals += on ? "Display+ " : "Display- "; });
        QObject::connect(mControl, &cUserControl::ConnectionChanged,
                         [this](bool on) { mSignals += on ? "Changed+ " : "Changed- "; });
    }
    cGlobals mGlobals;
    QWidget mHost;
    cTestControl *mControl = nullptr;
    std::string mSignals;
};

TEST_F(UserControlTest, IntegerPositionIsClampedAndTraced)
{
    cTraceCollector traces;
    EXPECT_EQ(mControl->property("Position").toInt(), 0);
    mControl->SetCurrentIntPosSquish(300);
    EXPECT_EQ(mControl->GetPosition(), 1.0f);
    EXPECT_EQ(traces.Count(QStringLiteral("Pos 300 is greater than 255")), 1);
    mControl->setProperty("Position", -5);
    EXPECT_EQ(mControl->GetPosition(), 0.0f);
    EXPECT_EQ(traces.Count(QStringLiteral("Pos -5 is negative")), 1);
    mControl->UpdateToPos(0.5f);
    EXPECT_EQ(mControl->CurrentPos(), 128);
    EXPECT_EQ(mControl->GetTextDisplay(), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("GetTextDisplay was not overloaded")), 1);
}

TEST_F(UserControlTest, ConnectingGlowsInTheActiveColourAndAnnouncesOnce)
{
    mControl->EnableExternalControlEffect(true);
    mControl->ConnectedToExternalControl();
    EXPECT_EQ(mSignals, "Display+ Changed+ ");
    EXPECT_TRUE(mControl->property("ControlConnected").toBool());
    QGraphicsDropShadowEffect *glow = mControl->GetGlowEffect();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(mControl->graphicsEffect(), glow);
    EXPECT_TRUE(glow->isEnabled());
    EXPECT_EQ(glow->color(), QColor(247, 173, 52));
    EXPECT_EQ(glow->blurRadius(), 20.0);
    EXPECT_EQ(glow->offset(), QPointF(0, 0));
    mControl->ConnectedToExternalControl();
    EXPECT_EQ(mSignals, "Display+ Changed+ ");

    mControl->DisconnectedFromExternalControl();
    EXPECT_EQ(mSignals, "Display+ Changed+ Display- Changed- ");
    EXPECT_FALSE(glow->isEnabled());
    mControl->DisconnectedFromExternalControl();
    EXPECT_EQ(mSignals, "Display+ Changed+ Display- Changed- ");

    // From the dispatch thread the glow follows on the GUI thread.
    std::thread dispatch([this] { mControl->ConnectedToExternalControl(); });
    dispatch.join();
    QTRY_VERIFY(glow->isEnabled());
    mControl->DisconnectedFromExternalControl();

    // With the setting off, links still work but nothing glows.
    gUISettings->mEnableDisplayAsConnected = false;
    mSignals.clear();
    mControl->ConnectedToExternalControl();
    EXPECT_EQ(mSignals, "Changed+ ");
    EXPECT_FALSE(glow->isEnabled());
}

TEST_F(UserControlTest, RequestsFollowTheFlagsAndSuspension)
{
    mControl->PublicToggleConnection();
    mControl->PublicRequestConnection();
    mControl->PublicRequestDisconnection();
    EXPECT_EQ(mSignals, "Toggle Request Drop ");
    mSignals.clear();
    mControl->SetDontToggleConnection(true);
    mControl->ConnectedToExternalControl();
    mSignals.clear();
    mControl->PublicToggleConnection();
    EXPECT_EQ(mSignals, "");
    mControl->SetExternalControlSuspended(true);
    EXPECT_EQ(mSignals, "Drop ");
    mControl->PublicToggleConnection();
    mControl->PublicRequestConnection();
    EXPECT_EQ(mSignals, "Drop ");

    cTestControl both(cUserControl::FLAG_EXTERNAL_CONNECT | cUserControl::FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    EXPECT_TRUE(both.IsConnectable());
    EXPECT_FALSE(both.IsShownAsConnectedWhileDragged());
    cTestControl glowOnly(cUserControl::FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    EXPECT_FALSE(glowOnly.IsConnectable());
    EXPECT_TRUE(glowOnly.IsShownAsConnectedWhileDragged());
    QSignalSpy none(&glowOnly, &cUserControl::ToggleConnection);
    glowOnly.PublicToggleConnection();
    EXPECT_EQ(none.count(), 0);
}

TEST_F(UserControlTest, ShowHideFromAnyThreadAndTheVisibilityManager)
{
    mHost.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    std::thread other([this] { mControl->ThreadSafeHide(); });
    other.join();
    QTRY_VERIFY(!mControl->isVisible());
    mControl->ThreadSafeShow();
    EXPECT_TRUE(mControl->isVisible());

    cRecordingManager manager;
    cUserControlVisibilityManager visibility(&manager, nullptr);
    visibility.SetState(0); // no control yet
    EXPECT_TRUE(mControl->isVisible());
    visibility.SetUserControl(mControl);
    mControl->ConnectedToExternalControl();
    visibility.SetState(0);
    EXPECT_FALSE(mControl->isVisible());
    EXPECT_TRUE(manager.mDisconnected.empty()); // queued
    QTRY_COMPARE(manager.mDisconnected.size(), size_t(1));
    EXPECT_EQ(manager.mDisconnected[0], mControl);
    visibility.SetState(2);
    EXPECT_TRUE(mControl->isVisible());
}

TEST_F(UserControlTest, AskingForRedirectionNowTakesEffect)
{
    EXPECT_FALSE(mControl->property("MousePressRedirect").toBool());
    mHost.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    cMouseRedirectingManager manager(&mHost);
    const QPoint below = mHost.mapToGlobal(QPoint(50, 53)); // 3 below the control
    EXPECT_EQ(manager.ConsumeEvent(below, false).mWidget, nullptr);
    mControl->SetMouseReleaseRedirect(true);
    EXPECT_TRUE(mControl->property("MouseReleaseRedirect").toBool());
    EXPECT_EQ(manager.ConsumeEvent(below, false).mWidget, mControl);
    EXPECT_EQ(manager.ConsumeEvent(below, true).mWidget, nullptr);
    QSignalSpy gone(mControl, &cUserControl::AboutToBeDeleted);
    mControl->SignalDeletion();
    EXPECT_EQ(gone.count(), 1);
}

TEST(ThemeColours, QmlReadsTheSingletonsAndTheyOutliveTheEngine)
{
    cGlobals globals;
    RegisterWidgetLibraryQmlTypes();
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.0\n"
                          "import ThemeColours 1.0\n"
                          "import UISettingsSingleton 1.0\n"
                          "QtObject {\n"
                          "  property color cyan: Theme.ledColours.cyan\n"
                          "  property color overwrite: Theme.listItem.overwriteColour\n"
                          "  property color active: Theme.tftActiveColour\n"
                          "  property real spacing: Theme.majorSpacing\n"
                          "  property bool glow: UISettings.enableDisplayAsConnected\n"
                          "  property color listBack: UISettings.listboxBackGroundColour\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/ThemeTest.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(object->property("cyan").value<QColor>(), QColor(0, 255, 255));
        EXPECT_EQ(object->property("overwrite").value<QColor>(), QColor(196, 0, 0));
        EXPECT_EQ(object->property("active").value<QColor>(), QColor(247, 173, 52));
        EXPECT_EQ(object->property("spacing").toDouble(), 25.0);
        EXPECT_TRUE(object->property("glow").toBool());
        EXPECT_EQ(object->property("listBack").value<QColor>(), QColor(0, 0, 0));
    }
    // The engine did not take the singletons with it.
    EXPECT_EQ(gThemeColours->property("majorSpacing").toDouble(), 25.0);
    EXPECT_TRUE(gUISettings->property("enableDisplayAsConnected").toBool());
}

// The shared style keys and backgrounds reach QML from the one table, with
// no registration of the screens' own: the texts the widgets compare, and
// the backgrounds as URLs of resources the program has.
TEST(StyleKeysQml, QmlReadsTheSharedKeysAndBackgrounds)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\n"
                      "import StyleKeysSingleton 1.0\n"
                      "QtObject {\n"
                      "  property string momentary: StyleKeys.momentaryDefault\n"
                      "  property string red: StyleKeys.momentaryRed\n"
                      "  property string green: StyleKeys.momentaryGreen\n"
                      "  property string fader: StyleKeys.faderStyleDefault\n"
                      "  property string editorFader: StyleKeys.faderStyleEditorFader\n"
                      "  property string panel: StyleKeys.listPopupPanel\n"
                      "  property url background: StyleKeys.backgroundImage\n"
                      "  property url noChannel: StyleKeys.noChannelImage\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/StyleKeysTest.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("momentary").toString(), MOMENTARY_DEFAULT);
    EXPECT_EQ(object->property("red").toString(), MOMENTARY_RED);
    EXPECT_EQ(object->property("green").toString(), MOMENTARY_GREEN);
    EXPECT_EQ(object->property("fader").toString(), FADER_STYLE_DEFAULT);
    EXPECT_EQ(object->property("editorFader").toString(), FADER_STYLE_EDITOR_FADER);
    EXPECT_EQ(object->property("panel").toString(), LIST_POPUP_PANEL);
    EXPECT_EQ(object->property("background").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/Background01.png")));
    EXPECT_EQ(object->property("noChannel").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/No Channel.png")));
}

TEST(ThemeColours, EveryValueAndTheWritableScale)
{
    cGlobals globals;
    const cThemeColours &theme = *gThemeColours;
    struct sColour
    {
        const char *mName;
        QColor mColour;
    };
    const sColour colours[] = {
        {"mainThemeColour", {225, 225, 225}},     {"peqZeroLineColour", {255, 255, 255}},
        {"tftActiveColour", {247, 173, 52}},      {"blockingLayerColour", {0, 0, 0, 128}},
        {"virtualSoundCheckColour", {255, 90, 0}}, {"panIndicatorColour", {255, 0, 0}},
        {"routingPostColour", {180, 17, 204}},    {"routingPreColour", {30, 240, 30}},
        {"copyColour", {0, 255, 0}},              {"pasteColour", {0, 0, 255}},
        {"resetColour", {255, 0, 0}},             {"listenColour", {255, 255, 0}},
        {"formBackgroundColour", {130, 130, 130}},
    };
    for (const sColour &c : colours)
        EXPECT_EQ(theme.property(c.mName).value<QColor>(), c.mColour) << c.mName;
    struct sNumber
    {
        const char *mName;
        double mValue;
    };
    const sNumber numbers[] = {{"scaleFactor", 1.0},  {"majorSpacing", 25.0},      {"minorSpacing", 8.0},
                               {"panelGap", 12.0},    {"maxRoutingBarWidth", 16.0}, {"editorScaleFactor", 1.0},
                               {"ioCellSize", 50.0}};
    for (const sNumber &n : numbers)
        EXPECT_EQ(theme.property(n.mName).toDouble(), n.mValue) << n.mName;
    EXPECT_TRUE(theme.property("productName").toString().isEmpty());

    const cListItemColours list = theme.property("listItem").value<cListItemColours>();
    EXPECT_EQ(list.mDefaultBorderColour, QColor(185, 223, 249));
    EXPECT_EQ(list.mSelectedSpecialNextColour, QColor(241, 148, 41));
    EXPECT_EQ(list.mHoldColour, QColor(10, 90, 120));
    EXPECT_EQ(list.mOverwriteColour, QColor(196, 0, 0));
    EXPECT_EQ(list.mInactiveBorderColour, QColor(88, 89, 91));
    EXPECT_EQ(list.mRecallProgressColour, QColor(0, 255, 0));
    const cGRGraphColours active = theme.property("grGraphActive").value<cGRGraphColours>();
    EXPECT_EQ(active.mMainLineWidth, 2.0);
    EXPECT_EQ(active.mFillColourBottom, QColor(0, 0, 0));
    EXPECT_EQ(theme.property("grGraphBypassed").value<cGRGraphColours>().mFillColourBottom, QColor(225, 225, 225));
    const cPEQGraphColours peq = theme.property("peqGraphActive").value<cPEQGraphColours>();
    EXPECT_EQ(peq.mSideChainLPFBandColour, QColor(255, 0, 0));
    EXPECT_EQ(peq.mLmBandColour, QColor(0, 255, 255));
    EXPECT_EQ(theme.property("peqGraphBypassed").value<cPEQGraphColours>().mHfBandColour, QColor(127, 127, 127));
    EXPECT_EQ(theme.property("graphLine").value<cGraphLineColours>().mScaleMinor, QColor(31, 31, 31));
    EXPECT_EQ(theme.property("rotaryColours").value<cRotaryColours>().mArcColour, QColor(255, 0, 0));
    EXPECT_EQ(theme.property("ledColours").value<cLEDColours>().mMagenta, QColor(255, 0, 255));
    EXPECT_EQ(theme.property("bankViewColours").value<cBankViewColours>().mSelectedStripBackground,
              QColor(0, 255, 0));
    const cAMMColours amm = theme.property("ammColours").value<cAMMColours>();
    for (const QColor &colour : {amm.mAmm1, amm.mAmm2, amm.mAmm3, amm.mAmm4})
        EXPECT_EQ(colour, QColor(127, 127, 127));
    EXPECT_NE(QMetaType::type("cAMMColours"), int(QMetaType::UnknownType));

    QSignalSpy scale(gThemeColours, &cThemeColours::scaleFactorChanged);
    gThemeColours->setProperty("scaleFactor", 1.0);
    EXPECT_EQ(scale.count(), 0);
    gThemeColours->setProperty("scaleFactor", 1.5);
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(gThemeColours->GetScaleFactor(), 1.5);
    // Only the scale may be written.
    EXPECT_FALSE(gThemeColours->setProperty("majorSpacing", 3.0));
}

TEST(ThemeColours, InstancesOutsideTheirLifetimeAreNullAndTraced)
{
    cTraceCollector traces;
    EXPECT_EQ(cThemeColours::Instance(), nullptr);
    EXPECT_EQ(cThemeColours::SingletonProvider(nullptr, nullptr), nullptr);
    EXPECT_EQ(cUISettings::Instance(), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("gThemeColours is NULL")), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("gUISettings is NULL")), 1);
}

TEST(ScaleUtility, MeterArithmetic)
{
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(5, 0, 10, 3), 2);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(5, 7, 7, 100), 0); // no scale
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-5, 0.5f, 0), -3);
    EXPECT_EQ(cScaleUtility::GetFloatHeightFromGain(5, 0.25f, 0), 1.25f);
    EXPECT_EQ(cScaleUtility::ScaleLevel(7, 0.5f, 0), 3);
    EXPECT_EQ(cScaleUtility::ScaleHeight(10.0f, 4.0f, 1), 4);
    EXPECT_EQ(cScaleUtility::ScaleLevelFloat(12, 1.0f, 0, 10, 99.7f), 99.0f);
    EXPECT_EQ(cScaleUtility::ScaleLevelFloat(-1, 1.0f, 0, 10, 99.7f), 0.0f);
    EXPECT_EQ(cScaleUtility::ScaleLevelFloat(4, 2.5f, 0, 10, 99.7f), 10.0f);
    cScreenScaling::SetPixelDensity(2.5);
    EXPECT_EQ(cScreenScaling::GetPixelDenisty(), 2.5);
    cScreenScaling::SetPixelDensity(1.0);
}

TEST(UIUtility, TextDistancesColoursAndSyntheticEvents)
{
    cTraceCollector traces;
    struct sPad
    {
        const char *mNumber;
        int mWidth;
        bool mTruncate;
        const char *mResult;
    };
    const sPad pads[] = {{"12.50", 4, false, "0012.50"}, {"-3.5", 3, false, "-003.5"}, {"7", 2, false, "07"},
                         {"1234", 2, true, "12"},        {"5", 0, false, "5"}};
    for (const sPad &p : pads)
        EXPECT_EQ(cUIUtility::PadNumberString(QString::fromLatin1(p.mNumber), p.mWidth, p.mTruncate),
                  QString::fromLatin1(p.mResult))
            << p.mNumber;
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 3, 4), 5);
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 1, 1), 1);
    EXPECT_EQ(cUIUtility::GetPastel(QColor(250, 100, 0), 10), QColor(255, 110, 10));
    EXPECT_FALSE(cUIUtility::GetPastel(QColor(5, 100, 100), -10).isValid());

    struct sKey
    {
        uint mKey;
        const char *mCaption;
    };
    const sKey keys[] = {{Qt::Key_Tab, "Tab"},     {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Return, "Return"},
                         {Qt::Key_Shift, "Shift"}, {Qt::Key_Control, "Ctrl"},       {Qt::Key_Alt, "Alt"},
                         {Qt::Key_CapsLock, "Caps"}, {65, "A"},                     {32, " "}};
    for (const sKey &k : keys)
        EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(k.mKey), QString::fromLatin1(k.mCaption)) << k.mCaption;
    EXPECT_TRUE(cUIUtility::GetKeyboardButtonLabel(127).isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("127 is an unknown key Id")), 1);

    QWidget widget;
    widget.resize(40, 20);
    const auto near = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        return cUIUtility::IsNearBounds(&widget, &event);
    };
    EXPECT_TRUE(near(QPoint(-20, -20)));
    EXPECT_TRUE(near(QPoint(59, 39)));
    EXPECT_FALSE(near(QPoint(-21, 0)));

    QTouchDevice *device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(3, 4));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::ShiftModifier, Qt::TouchPointPressed, {point});
    std::unique_ptr<QMouseEvent> press(cUIUtility::SynthesiseMouseEvent(&begin));
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->type(), QEvent::MouseButtonPress);
    EXPECT_EQ(press->button(), Qt::LeftButton);
    EXPECT_EQ(press->pos(), QPoint(3, 4));
    EXPECT_EQ(press->modifiers(), Qt::ShiftModifier);
    QTouchEvent end(QEvent::TouchEnd, device, Qt::NoModifier, Qt::TouchPointReleased, {point});
    std::unique_ptr<QMouseEvent> release(cUIUtility::SynthesiseMouseEvent(&end));
    EXPECT_EQ(release->type(), QEvent::MouseButtonRelease);
    EXPECT_EQ(release->buttons(), Qt::NoButton);
    QTouchEvent cancel(QEvent::TouchCancel, device, Qt::NoModifier, Qt::TouchPointReleased, {point});
    EXPECT_EQ(cUIUtility::SynthesiseMouseEvent(&cancel), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("Not a touch event")), 1);

    auto *parent = new QWidget;
    auto *child = new QWidget(parent);
    parent->setObjectName(QStringLiteral("Top"));
    cUIUtility::PrintObjectParentPath(child);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Object Path: Empty object name in path")), 1);
    new QWidget(parent);
    cUIUtility::DeleteAllChildren(parent);
    EXPECT_TRUE(parent->children().isEmpty());
    delete parent;
}

// A maker that counts its paintings; a null image for a width of 7.
struct cCountingMaker
{
    static std::atomic<int> sCalls;
    static QImage GetPixmap(const QSize &size, const QString &)
    {
        ++sCalls;
        if (size.width() == 7)
            return QImage();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        return image;
    }
};
std::atomic<int> cCountingMaker::sCalls{0};
struct cCountingFactory
{
};
using tCountingCache = cGraphicsFactoryInterface<cCountingFactory>;

TEST(ImageCache, EachKeyIsPaintedOnceAndShared)
{
    tCountingCache *cache = tCountingCache::Instance();
    cCountingMaker::sCalls = 0;
    const QImage first = cache->GetImage<cCountingMaker>(QSize(30, 20), QStringLiteral("STYLE"));
    const QImage second = cache->GetImage<cCountingMaker>(QSize(30, 20), QStringLiteral("STYLE"));
    EXPECT_EQ(cCountingMaker::sCalls, 1);
    EXPECT_EQ(first.constBits(), second.constBits());
    cache->GetImage<cCountingMaker>(QSize(31, 20), QStringLiteral("STYLE"));
    EXPECT_EQ(cCountingMaker::sCalls, 2);
    EXPECT_TRUE(cache->GetImage<cCountingMaker>(QSize(0, 40), QStringLiteral("STYLE")).isNull());
    EXPECT_EQ(cCountingMaker::sCalls, 2);
    EXPECT_EQ(cache->CacheSize(), 2);
    cache->GetImage<cCountingMaker>(QSize(7, 20), QStringLiteral("STYLE"));
    cache->GetImage<cCountingMaker>(QSize(7, 20), QStringLiteral("STYLE"));
    EXPECT_EQ(cCountingMaker::sCalls, 4);
    tCountingCache::DeleteInstance();
}
} // namespace

namespace
{
TEST(LabeledComponent, NamesLayoutAndTheGlowAroundCaptionAndControl)
{
    cFontManager::Init(1.0f);
    cGlobals globals;
    QWidget host;
    host.resize(300, 200);
    auto *control = new cTestControl(cUserControl::FLAG_EXTERNAL_CONNECT, &host);
    control->setGeometry(20, 30, 80, 40);
    control->setFixedSize(80, 40);
    cTextDisplay *caption = cUIUtility::Label(control, QStringLiteral("Input\nGain Trim"),
                                              cFontManager::Instance()->GetDefaultLabelStyle());
    ASSERT_NE(caption, nullptr);
    auto *component = qobject_cast<QWidget *>(control->parent());
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->inherits("cLabeledComponent") || dynamic_cast<cLabeledComponent *>(component) != nullptr);
    EXPECT_EQ(component->parentWidget(), &host);
    EXPECT_EQ(component->objectName(), QStringLiteral("InputGainTrim"));
    EXPECT_EQ(control->objectName(), QStringLiteral("InputGainTrim"));
    EXPECT_EQ(caption->objectName(), QStringLiteral("InputGainTrimLabel"));

    // Caption on top, centred; the control below it at its own size.
    component->resize(component->layout()->minimumSize().expandedTo(QSize(200, 0)));
    component->layout()->activate();
    EXPECT_EQ(caption->y(), 0);
    EXPECT_EQ(control->y(), caption->minimumSizeHint().height() + 2);
    EXPECT_EQ(control->size(), QSize(80, 40));
    EXPECT_EQ(control->x(), (200 - 80) / 2);
    EXPECT_EQ(caption->x(), (200 - caption->width()) / 2);

    // A labelled control glows round caption and control together.
    control->EnableExternalControlEffect(true);
    control->ConnectedToExternalControl();
    ASSERT_NE(control->GetGlowEffect(), nullptr);
    EXPECT_EQ(component->graphicsEffect(), control->GetGlowEffect());
    EXPECT_EQ(control->graphicsEffect(), nullptr);

    // A second component item replaces the first, never the label.
    cLabeledComponentLayout layout(4, LABEL_ALIGNMENT_BELOW);
    QWidget a;
    QWidget b;
    QWidget label;
    layout.SetLabel(&label);
    layout.SetComponent(&a);
    layout.SetComponent(&b);
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(layout.itemAt(0)->widget(), &label);
    EXPECT_EQ(layout.itemAt(1)->widget(), &b);
    EXPECT_EQ(layout.itemAt(2), nullptr);
}
} // namespace

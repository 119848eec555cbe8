/*
 * Tests a switchable panel, a slider, a toolbar and an object made from QML, mainly by what they
 * paint and which values they take. Most paint checks render the widget into a transparent image
 * and read its pixels, so whatever the widget leaves unpainted shows as alpha 0. The panel's
 * switch test sends real messages through the core harness and processes Qt's events before it
 * looks. The toolbar tests share a fixture that shows the toolbar first and then counts image
 * rebuilds from zero.
 */
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTSlider.h"
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"
#include "QVTQtGUIComponents/ToolbarWidget.h"
#include "QVTQtGUIComponents/ZoomedContentObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace SmallProjectWidgetsTestDetail
{
// What the widget itself paints, over transparency.
QImage Shot(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which render() would otherwise
    // include and which would cover the transparency.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

const QColor PANEL_OFF(0, 0, 0);
const QColor PANEL_ON(180, 180, 180);

// Counts the paint events a widget receives.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        mPaints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes the event on, so counting does not stop the widget from painting.
        return false;
    }
    int mPaints = 0;
};

// Follows a switch state from a posted message through the driver to the painted colour.
TEST(SwitchableColouredPanel, ASwitchDriverTurnsItsColourOnForAnyNonZeroState)
{
    // The core has to outlive the driver, so it is created before the wrapper and reset only after
    // the panel is gone.
    auto core = std::make_unique<cCoreRunner>();
    QWidget host;
    host.resize(200, 100);
    auto *panel = new cSwitchableColouredPanel(&host, PANEL_OFF, PANEL_ON);
    panel->setGeometry(10, 10, 100, 50);
    auto *wrapper = new cSwitchControlDriverWrapper(panel, "Panel Test Switch");
    EXPECT_EQ(Shot(panel).pixelColor(50, 25), PANEL_OFF);

    // Stands for "not found" until the registry gives a handle.
    UWORD handle = 0xFFFF;
    {
        // The lock covers the search and the use of the object. Only its handle, a plain number,
        // is taken out of the scope.
        cSyscallPollLocker lock;
        if (cNetObject *object = gRegistryRouter->FindObjectByName("Panel Test Switch"))
            handle = object->GetHandle();
    }
    ASSERT_NE(handle, 0xFFFF);
    // The 0 between the other states makes the panel go off and on again, and 2 and 255 show that
    // it does not compare with 1.
    for (UBYTE state : {UBYTE(2), UBYTE(0), UBYTE(1), UBYTE(255)})
    {
        SCOPED_TRACE(int(state));
        // The order matters: the message is posted, the core works it off, and then the GUI thread
        // handles the events that have come of it.
        ASSERT_TRUE(cCoreRunner::Post(handle, 0x1000, {state}));
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->mCurrentState, state);
        const QImage shot = Shot(panel);
        EXPECT_EQ(shot.pixelColor(50, 25), state != 0 ? PANEL_ON : PANEL_OFF);
        // Allows for a little colour from smoothing at the rounded edge.
        EXPECT_LT(shot.pixelColor(0, 0).alpha(), 60) << "the rounded corner lets the parent show";
    }
    // The host would delete the panel only at the end of the test, after the core is gone, so it
    // is deleted here.
    delete panel; // the wrapper lets go of its driver first
    (void)wrapper;
    QCoreApplication::processEvents();
    core.reset();
}

TEST(SwitchableColouredPanel, TheSameStateDoesNotRepaintAndTheCornerIsNeverScaled)
{
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(2.0);
    QWidget host;
    host.resize(200, 100);
    auto *panel = new cSwitchableColouredPanel(&host, PANEL_OFF, PANEL_ON);
    panel->setGeometry(10, 10, 100, 50);
    cPaintCounter counter;
    panel->installEventFilter(&counter);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    // Showing the window paints as well, so the count is taken once the window is exposed and its
    // events are handled.
    const int before = counter.mPaints;

    panel->SetState(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.mPaints > before; }, WaitLimits::ConditionMs()));
    const int afterChange = counter.mPaints;
    panel->SetState(1);
    // A repaint that must not come cannot be waited for, so this leaves time for a pending one to
    // arrive.
    QTest::qWait(50);
    EXPECT_EQ(counter.mPaints, afterChange);

    // Inside a 6-pixel corner, outside a 12-pixel one.
    const QImage shot = Shot(panel);
    // The middle of pixel (2, 2) is about 4.9 pixels from the centre of a 6-pixel corner, so it is
    // painted. With the radius doubled to 12 the distance would be about 13.4, outside the corner,
    // and the pixel would stay clear.
    EXPECT_EQ(shot.pixelColor(2, 2), PANEL_ON);
    EXPECT_LT(shot.pixelColor(0, 0).alpha(), 60);
    cScreenScaling::SetScalingFactor(factor);
}

// On a slider 200 pixels wide, the expected values fit a position rounded to whole pixels and a
// result cut to an integer: 199.6 becomes 200 and gives 100, while 59 gives 29.5 and so 29. The
// release must not move the value again.
TEST(QVTSlider, APressJumpsToThePressedPosition)
{
    struct sCase
    {
        int mMinimum;
        int mMaximum;
        double mX;
        int mValue;
    };
    const sCase cases[] = {
        {0, 100, 100.0, 50}, {10, 100, 100.0, 50}, {0, 100, 199.6, 100}, {0, 100, 0.0, 0}, {0, 100, 59.0, 29},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mX);
        QWidget host;
        host.resize(240, 60);
        // Each case has its own host and slider, so no value carries over from the case before.
        auto *slider = new cQVTSlider(&host);
        slider->setOrientation(Qt::Horizontal);
        slider->setGeometry(0, 10, 200, 30);
        slider->setRange(c.mMinimum, c.mMaximum);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Built by hand because QTest::mousePress takes whole pixels and could not press at 199.6.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.mX, 15), slider->mapToGlobal(QPoint(int(c.mX), 15)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        EXPECT_EQ(slider->value(), c.mValue);
        if (c.mMinimum != 0)
            QTest::qWait(700); // held past the slider's auto-repeat delay
        // On a release, the set of buttons still held no longer contains the released one, hence
        // NoButton.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.mX, 15), slider->mapToGlobal(QPoint(int(c.mX), 15)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
        EXPECT_EQ(slider->value(), c.mValue);
    }
}

TEST(QVTSlider, CarriesTheProjectsStyleSheet)
{
    cQVTSlider slider;
    const QString sheet = slider.styleSheet();
    EXPECT_TRUE(
        sheet.startsWith(QStringLiteral("QSlider::groove:horizontal {background-color: rgb(110, 110, 110);"
                                        "height: 18px;border-radius: 9px; }QSlider::groove:horizontal:disabled")));
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);"
                                              "border-radius: 9px; }")));
    // Notices a rule added or lost between the start and the end checked above.
    EXPECT_EQ(sheet.count(QStringLiteral("QSlider::")), 6);
    EXPECT_TRUE(sheet.contains(QStringLiteral("border-color: rgb(30, 30, 30);border-radius: 9px; }")));
}

// Counts the calls of CreatePixmaps and supplies the background. The background is null by
// default, so most tests see only the texts.
class cTestToolbar : public cToolbarWidget
{
public:
    using cToolbarWidget::cToolbarWidget;
    int mCreated = 0;
    QPixmap mBackground;

protected:
    void CreatePixmaps() override
    {
        ++mCreated;
        if (!mBackground.isNull())
            mBackground.fill(QColor(0, 0, 150));
    }
    QPixmap GetBackgroundPixmap() override
    {
        return mBackground;
    }
};

bool IsForeground(const QColor &c)
{
    // The limits leave out the half-transparent edges of smoothed letters, so a measured span can
    // be slightly narrower than the text.
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The horizontal extent of the foreground-coloured pixels (left, right)
// between two columns, or (-1, -1).
std::pair<int, int> InkSpan(const QImage &image, int fromX = 0, int toX = -1)
{
    // The search goes column by column from the left: the first hit fixes the left edge and each
    // later one moves the right edge. toX itself is not searched, and a negative toX means the
    // full width.
    int left = -1;
    int right = -1;
    for (int x = fromX; x < (toX < 0 ? image.width() : toX); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (IsForeground(image.pixelColor(x, y)))
            {
                left = left < 0 ? x : left;
                right = x;
            }
    return {left, right};
}

class ToolbarWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mHost.resize(700, 100);
        mToolbar = new cTestToolbar(&mHost);
        mToolbar->setGeometry(0, 0, 600, 40);
        // Pure red is what IsForeground looks for.
        mToolbar->SetForegroundColour(QColor(255, 0, 0));
        mHost.show();
        // A fatal failure in SetUp keeps the test body from running on a window that never
        // appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
        QCoreApplication::processEvents();
        // Showing the toolbar may already have built its images; the tests count from here.
        mToolbar->mCreated = 0;
    }
    QWidget mHost;
    cTestToolbar *mToolbar = nullptr;
};

// Rebuilding is put off until the next paint, so several changes cost one rebuild. Two resizes
// give 1, painting again or setting texts leaves it at 1, and a colour change together with an
// explicit request makes it 2.
TEST_F(ToolbarWidgetTest, ImagesAreBuiltOnceAfterEachChange)
{
    mToolbar->resize(500, 40);
    mToolbar->resize(400, 40);
    Shot(mToolbar);
    EXPECT_EQ(mToolbar->mCreated, 1);
    Shot(mToolbar);
    mToolbar->SetTitle(QStringLiteral("Routing"));
    mToolbar->SetSubTitle(QStringLiteral("Inputs"));
    Shot(mToolbar);
    EXPECT_EQ(mToolbar->mCreated, 1) << "texts only repaint";
    mToolbar->SetForegroundColour(QColor(255, 0, 0));
    mToolbar->RequestPixmapUpdate();
    Shot(mToolbar);
    EXPECT_EQ(mToolbar->mCreated, 2);
}

TEST_F(ToolbarWidgetTest, TitleCentredSubtitleBesideItAndNoMarkWithoutASubtitle)
{
    mToolbar->SetTitle(QStringLiteral("Routing"));
    const QImage plain = Shot(mToolbar);
    const auto title = InkSpan(plain);
    ASSERT_GE(title.first, 0);
    // Half of the toolbar's 600 pixels; the tolerance covers the space around the letters and
    // their smoothed edges.
    EXPECT_NEAR((title.first + title.second) / 2.0, 300.0, 3.0);
    EXPECT_EQ(plain.pixelColor(2, 2).alpha(), 0) << "without a background only the texts are drawn";

    const sFont &font = *cProjectFontManager::Instance()->TitleStyle().mFont;
    const int advance = QFontMetrics(font.mFont).horizontalAdvance(QStringLiteral("Routing"));
    // The subtitle's place depends on the width of the title's text, not on where the title is
    // drawn. An advance of 62 gives x = int(83.7 + 11) = 94, and an ascent of 15 gives y = int(7.5
    // + 20) = 27.
    EXPECT_EQ(mToolbar->SubTitleBaseline(),
              QPoint(int(advance * 1.35 + 11), int(0.5 * QFontMetrics(font.mFont).ascent() + 20)));

    // The subtitle starts at its own place, whatever the centred title's.
    mToolbar->SetSubTitle(QStringLiteral("Inputs"));
    const QImage withSubtitle = Shot(mToolbar);
    const int start = mToolbar->SubTitleBaseline().x();
    // The checks below need room for the subtitle to the left of the title, or the two could not
    // be told apart.
    ASSERT_LT(start + 20, title.first);
    const auto subtitle = InkSpan(withSubtitle, 0, title.first - 1);
    ASSERT_GE(subtitle.first, 0);
    EXPECT_NEAR(subtitle.first, start, 3);
    // Searching from one column before the title also shows that the subtitle does not reach up to
    // it.
    EXPECT_EQ(InkSpan(withSubtitle, title.first - 1).first, title.first) << "the title does not move";

    mToolbar->SetSubTitle(QString());
    EXPECT_EQ(Shot(mToolbar), plain) << "an empty subtitle draws no mark";
}

TEST_F(ToolbarWidgetTest, TheSubclassBackgroundIsDrawnUnderTheTexts)
{
    // A new pixmap has undefined content. CreatePixmaps fills it with blue, so the blue pixel
    // below shows that the rebuild ran before the background was drawn.
    mToolbar->mBackground = QPixmap(600, 40);
    mToolbar->RequestPixmapUpdate();
    mToolbar->SetTitle(QStringLiteral("Routing"));
    const QImage shot = Shot(mToolbar);
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 0, 150));
    EXPECT_GE(InkSpan(shot).first, 0);
}

TEST(ZoomedContentObject, HasNoContentAndIsMadeFromQml)
{
    // Has to come before the component is loaded, because the QML text imports JTItems.
    RegisterSmallWidgetQmlTypes();
    cZoomedContentObject plain;
    EXPECT_EQ(plain.contentWidth(2.0), 0.0);
    EXPECT_EQ(plain.contentHeight(0.5), 0.0);
    QSignalSpy width(&plain, &cZoomedContentObject::contentWidthChanged);
    QSignalSpy height(&plain, &cZoomedContentObject::contentHeightChanged);
    // A spy is valid only if the signal exists and could be connected.
    EXPECT_TRUE(width.isValid());
    EXPECT_TRUE(height.isValid());

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The QML comes from the string; the URL only gives the component a name and a base.
    component.setData("import JTItems 1.0\nZoomedContentObject {}", QUrl(QStringLiteral("qrc:/ZoomTest.qml")));
    // The caller owns what create() returns. Declared after the engine, the object is destroyed
    // before it.
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto *content = qobject_cast<cZoomedContentObject *>(made.get());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->contentWidth(1.0), 0.0);
}
} // namespace SmallProjectWidgetsTestDetail

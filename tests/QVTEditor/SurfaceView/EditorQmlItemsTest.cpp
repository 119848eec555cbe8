// The small QML items of the editor's main window: strip display colours,
// the USB drive folder, the touch-screen picture and the found-unit entry.
#include "QVTEditor/RemoteConnection/QmlUnit.h"
#include "QVTEditor/SurfaceView/QmlGeneralUtility.h"
#include "QVTEditor/SurfaceView/TouchScreenImageCopy.h"
#include "QVTEditor/SurfaceView/UserInterfaceDialogWrapper.h"
#include "QVTEditor/SurfaceView/USBDriveSelector.h"

#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHostAddress>
#include <QLabel>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace
{
// Drives the items directly from C++ and checks what they return, signal, store and draw. Some of
// them keep state in QSettings, so the fixture points the user's settings at a temporary folder
// and clears them before and after each test; a test that needs a stored value writes it before it
// makes the item. The picture tests run on the item's own timers and on pixels of real widgets, so
// they need a working GUI platform and event loop.
class EditorQmlItemsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mSettingsFolder.isValid());
        // The path must be set before the first QSettings object is made: setPath() does not
        // affect objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }

    QTemporaryDir mSettingsFolder;
};

TEST_F(EditorQmlItemsTest, StripDisplayTextIsWhiteOnlyOnTheDarkColours)
{
    cQmlGeneralUtility utility;
    const QColor white(255, 255, 255, 255);
    const QColor black(0, 0, 0, 255);
    // Colours 0, 1, 4 and 5 take white text; -1 stands for an index outside the list and takes
    // black.
    const std::pair<int, QColor> rows[] = {{0, white}, {1, white}, {2, black}, {3, black}, {4, white},
                                           {5, white}, {6, black}, {7, black}, {8, black}, {-1, black}};
    for (const auto &row : rows)
        EXPECT_EQ(utility.getTextColorForLCDColor(row.first), row.second) << row.first;
    EXPECT_EQ(utility.getLCDColor(0), utility.getLCDColor(12));
    EXPECT_EQ(utility.getLCDColor(-1), utility.getLCDColor(0));
    // Without this the two checks above would also pass if every index gave the same colour.
    EXPECT_NE(utility.getLCDColor(4), utility.getLCDColor(0));
}

TEST_F(EditorQmlItemsTest, UsbDriveFolderIsStoredAndShownUnpluggedWhenMissing)
{
    cUSBDriveSelector selector;
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    // With nothing stored the URL falls back to the home folder, but the text shown has no path
    // before its suffix.
    EXPECT_EQ(selector.currentDrivePath(), QString(" (Unplugged)"));

    QTemporaryDir drive;
    ASSERT_TRUE(drive.isValid());
    QSignalSpy changed(&selector, &cUSBDriveSelector::currentDriveChanged);
    // Called by name through the meta-object, so the slot's name and its QUrl argument are part of
    // what is tested.
    QMetaObject::invokeMethod(&selector, "setUSBLocation", Q_ARG(QUrl, QUrl::fromLocalFile(drive.path())));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(drive.path()));
    EXPECT_EQ(selector.property("currentDrive").toUrl(), QUrl::fromLocalFile(drive.path()));
    EXPECT_EQ(selector.property("currentDrivePath").toString(), drive.path());

    const QString removed = drive.path();
    drive.remove();
    // Nothing was set again: the selector looks for the folder when asked, and keeps the path of a
    // missing one.
    EXPECT_EQ(selector.currentDrivePath(), removed + " (Unplugged)");
}

TEST_F(EditorQmlItemsTest, TouchScreenPictureRefreshesWhileShownAndKeepsItsState)
{
    // Stored before the item is made, because the item takes up its state as it is constructed.
    QSettings().setValue("TouchScreenState", "large");
    auto picture = std::make_unique<cTouchScreenImageCopy>();
    EXPECT_EQ(picture->state(), QString("large"));
    EXPECT_TRUE(picture->IsRefreshing());
    EXPECT_EQ(picture->findChild<QTimer *>()->interval(), cTouchScreenImageCopy::REFRESH_PERIOD_MS);
    picture->setVisible(false);
    EXPECT_FALSE(picture->IsRefreshing());
    picture->setVisible(true);
    EXPECT_TRUE(picture->IsRefreshing());
    picture->UpdateImage(); // no touch screen: the picture stays empty
    EXPECT_TRUE(picture->GetPicture().isNull());
    picture->setState("small");
    picture.reset();
    // The stored value was "large", so reading "small" proves that the item wrote its state by the
    // time it was destroyed.
    EXPECT_EQ(QSettings().value("TouchScreenState").toString(), QString("small"));

    // The item above has just stored "small"; with the key left in place, the next check would not
    // show the default.
    QSettings().remove("TouchScreenState");
    cTouchScreenImageCopy fresh;
    EXPECT_EQ(fresh.state(), QString("small"));
}

// The touch screen's clock tick moves the next grab to just after it, and
// the fallback refresh out of its way: both due about a period after the
// last grab, one of them would grab nothing new.
TEST_F(EditorQmlItemsTest, TouchScreenPictureIsRegrabbedJustAfterTheClockTicks)
{
    cTouchScreenImageCopy picture;
    // The first timer child is taken as the fallback and the other one as the tick's, so this
    // rests on the order in which the item creates them.
    QTimer *fallback = picture.findChild<QTimer *>();
    ASSERT_NE(fallback, nullptr);
    picture.ClockTicked();
    EXPECT_TRUE(picture.IsRefreshing());
    EXPECT_FALSE(fallback->isActive()) << "no refresh but the tick's own is due";
    QTimer *afterTick = nullptr;
    for (QTimer *timer : picture.findChildren<QTimer *>())
        if (timer != fallback)
            afterTick = timer;
    ASSERT_NE(afterTick, nullptr);
    EXPECT_TRUE(afterTick->isActive());
    EXPECT_EQ(afterTick->interval(), cTouchScreenImageCopy::AFTER_TICK_MS);
    QSignalSpy grabbed(afterTick, &QTimer::timeout);
    // wait() runs the event loop, without which the timer could not fire.
    ASSERT_TRUE(grabbed.wait(WaitLimits::ConditionMs()));
    EXPECT_TRUE(fallback->isActive()) << "the fallback a period after that grab";

    // Hidden, the picture follows nothing.
    picture.setVisible(false);
    picture.ClockTicked();
    EXPECT_FALSE(picture.IsRefreshing());
    picture.setVisible(true);
    // Here the tick comes while the picture is shown, so its timer is already running and hiding
    // has to stop it.
    picture.ClockTicked();
    picture.setVisible(false);
    EXPECT_FALSE(picture.IsRefreshing()) << "hidden between the tick and its grab";
}

// The picture is regrabbed every second; a grab that shows what the last
// one showed must not repaint it, or an idle touch screen costs the scene a
// frame a second.
TEST_F(EditorQmlItemsTest, TouchScreenPictureIsNewOnlyWhenTheScreenOrItsSizeChanged)
{
    cTouchScreenImageCopy picture;
    picture.setSize(QSizeF(200, 150));
    QLabel screen(QStringLiteral("Scene 1"));
    screen.resize(400, 300);

    EXPECT_TRUE(picture.TakePicture(screen.grab())) << "the first grab";
    EXPECT_EQ(picture.GetPicture().size(), QSize(200, 150));
    // The cache key changes when the pixmap is replaced, so an equal key below means that the old
    // picture was kept.
    const qint64 first = picture.GetPicture().cacheKey();
    // Each grab() returns a new pixmap with a key of its own, so only a comparison of pixels can
    // find the two equal.
    EXPECT_FALSE(picture.TakePicture(screen.grab())) << "the same pixels again";
    EXPECT_EQ(picture.GetPicture().cacheKey(), first);

    screen.setText(QStringLiteral("Scene 2"));
    EXPECT_TRUE(picture.TakePicture(screen.grab())) << "the screen changed";
    EXPECT_NE(picture.GetPicture().cacheKey(), first);
    EXPECT_FALSE(picture.TakePicture(screen.grab()));

    picture.setSize(QSizeF(100, 75));
    // The screen's pixels are the same as before; a check of those alone would keep the picture at
    // 200 by 150.
    EXPECT_TRUE(picture.TakePicture(screen.grab())) << "the same screen at a new size";
    EXPECT_EQ(picture.GetPicture().size(), QSize(100, 75));
    EXPECT_FALSE(picture.TakePicture(screen.grab()));
}

// A lowered touch screen has its updates blocked, which QWidget::grab()
// honours by leaving its children out; the picture's grab draws them, and
// leaves the block as it found it.
TEST_F(EditorQmlItemsTest, ABlockedTouchScreenIsGrabbedWithItsChildrenAndStaysBlocked)
{
    const auto fill = [](QWidget *widget, const QColor &colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        // A child widget does not paint its palette's window colour unless this is set.
        widget->setAutoFillBackground(true);
    };
    QWidget screen;
    screen.resize(200, 100);
    fill(&screen, QColor(10, 10, 10));
    auto colouredChild = [&](const QRect &place, const QColor &colour) {
        auto *child = new QWidget(&screen);
        child->setGeometry(place);
        fill(child, colour);
        return child;
    };
    // The panel covers x 0 to 99 and its inner child 10 to 29 both ways, so (50, 50) shows the
    // panel and (20, 20) the child.
    QWidget *panel = colouredChild(QRect(0, 0, 100, 100), QColor(200, 40, 40));
    auto *inner = new QWidget(panel);
    inner->setGeometry(10, 10, 20, 20);
    fill(inner, QColor(40, 200, 40));
    QWidget *selfBlocked = colouredChild(QRect(100, 0, 90, 90), QColor(40, 40, 200));
    // Blocked by its own call, before the screen is: Qt remembers this apart from a block passed
    // down by the parent.
    selfBlocked->setUpdatesEnabled(false);
    screen.show();

    screen.setUpdatesEnabled(false);
    // Shows that the block really hides the children from a plain grab; otherwise the checks of
    // Grab() below would prove nothing.
    EXPECT_NE(screen.grab().toImage().pixelColor(50, 50), QColor(200, 40, 40)) << "the plain grab leaves the children out";

    const QImage picture = cUserInterfaceDialogWrapper::Grab(&screen).toImage();
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(200, 40, 40));
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(40, 200, 40)) << "a child's child";
    EXPECT_NE(picture.pixelColor(150, 50), QColor(40, 40, 200)) << "a child that blocked itself stays out";
    // The self-blocked child ends at x 189 and y 89, so only the screen itself lies at (195, 95).
    EXPECT_EQ(picture.pixelColor(195, 95), QColor(10, 10, 10)) << "the screen's own background";
    EXPECT_FALSE(screen.updatesEnabled());
    EXPECT_FALSE(panel->updatesEnabled());
    EXPECT_FALSE(inner->updatesEnabled());

    // Unblocked, every child but the one that blocked itself paints again.
    screen.setUpdatesEnabled(true);
    // Had Grab() restored the block by calling setUpdatesEnabled(false) on each child, Qt would
    // count them as self-blocked and they would stay blocked here.
    EXPECT_TRUE(panel->updatesEnabled());
    EXPECT_TRUE(inner->updatesEnabled());
    EXPECT_FALSE(selfBlocked->updatesEnabled());
}

TEST_F(EditorQmlItemsTest, FoundUnitShowsItsAddressAndLetsGoOfItsSelection)
{
    sUnit rack;
    // An IPv4 address in its IPv6-mapped form; the item must show it without the prefix.
    rack.mHostAddress = QHostAddress(QStringLiteral("::ffff:127.0.0.5"));
    rack.mUnitName = QStringLiteral("Rack A");
    rack.mFindString = QStringLiteral("QVT Find");
    // A copy, so the two units differ only in the address and the find string set below.
    sUnit surface = rack;
    surface.mHostAddress = QHostAddress(QStringLiteral("127.0.0.6"));
    surface.mFindString = QStringLiteral("QVT Surface Find");

    auto selected = std::make_unique<cQmlUnit>(rack, nullptr);
    EXPECT_EQ(selected->ipAddress(), QString("127.0.0.5"));
    EXPECT_TRUE(selected->vodazuv());
    cQmlUnit other(surface, nullptr);
    EXPECT_EQ(other.ipAddress(), QString("127.0.0.6"));
    EXPECT_FALSE(other.vodazuv());

    selected->SetSelected(true);
    // Attached after the selection, so that it counts only the signal sent as the unit is
    // destroyed.
    QSignalSpy gone(selected.get(), &cQmlUnit::selectedChanged);
    selected.reset();
    EXPECT_EQ(gone.count(), 1);

    // The counterpart: a unit that was never selected must go without a signal.
    auto unselected = std::make_unique<cQmlUnit>(surface, nullptr);
    QSignalSpy quiet(unselected.get(), &cQmlUnit::selectedChanged);
    unselected.reset();
    EXPECT_EQ(quiet.count(), 0);
}
} // namespace

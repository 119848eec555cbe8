// The touch-screen forms of the application object: embedded under the
// main QML view, or windowed between two QML side panels, at the size the
// user picked.
#include "QVTEditor/Application/Application.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/Application/ApplicationUnitHooks.h"
#include "QVTEditor/Application/ScreenInfo.h"
#include "QVTEditor/Application/TouchScreenSizing.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include <QQmlContext>
#include <QQuickWidget>
#include <QSettings>
#include <QWidget>

namespace ApplicationTouchScreen
{
// The dispatch thread still runs while the screens are made again: without
// the lock a driver's message could reach a widget this thread destroys.
void DeleteWhileDispatchWaits(QWidget *widget)
{
    // Held until the end of the scope, so the widget's children are destroyed under the lock too.
    // A null widget is harmless: CreateTouchScreen passes one when there was no earlier window.
    cSyscallPollLocker lock;
    delete widget;
}
} // namespace ApplicationTouchScreen

float cApplication::GetWidgetScalingFactor()
{
    return float(cScreenScaling::GetScalingFactor());
}

// The widget library's factor is the one factor of the program. Cached
// images were painted for the old factor, which their keys do not hold.
void cApplication::SetWidgetScalingFactor(float scaling)
{
    // Has to be worked out before the new factor is stored; afterwards the two would compare as
    // equal and the cache would keep its old images.
    const bool changed = double(scaling) != cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(scaling);
    if (changed)
        cGraphicsFactory::Instance()->ClearCache();
}

int cApplication::GetPrimaryScreenAvailableHeight()
{
    return cScreenInfo::Current().mPrimaryScreenHeight;
}

float cApplication::GetRequiredTouchScreenHeight()
{
    return cTouchScreenSizing::GetRequiredTouchScreenHeight(GetPrimaryScreenAvailableHeight());
}

// Works from the height of the default screen geometry, not the primary screen height used by
// GetRequiredTouchScreenHeight. The opposite conversion below must use the same height, or a size
// would not survive the round trip.
float cApplication::MapScreenScalingToTouchScreenSizeFraction(float scaling)
{
    return cTouchScreenSizing::MapScreenScalingToTouchScreenSizeFraction(
        scaling, cScreenInfo::Current().mDefaultScreenGeometry.height());
}

float cApplication::MapTouchScreenSizeFractionToScreenScaling(float fraction)
{
    return cTouchScreenSizing::MapTouchScreenSizeFractionToScreenScaling(
        fraction, cScreenInfo::Current().mDefaultScreenGeometry.height());
}

// The size fraction saved by the user wins over the default computed from the current screens. The
// result is not yet quantised; SetScreenScalingFactor does that.
float cApplication::GetScreenScalingFactor()
{
    const float defaultFraction = cTouchScreenSizing::DefaultSizeFraction(cScreenInfo::Current());
    const float fraction = float(cApplicationSettings::WindowedTouchscreenSize(defaultFraction));
    return MapTouchScreenSizeFractionToScreenScaling(fraction);
}

void cApplication::SetScreenScalingFactor()
{
    // The factor is derived from the stored size, so a new size must be written to the settings
    // before this runs. All that follows uses the quantised value, which keeps widgets, IO cells
    // and fonts at one scale.
    const float quantised = cTouchScreenSizing::QuantiseScaling(GetScreenScalingFactor());
    SetWidgetScalingFactor(quantised);
    cIOScreenCellSize::mIOScreenCellSize = cTouchScreenSizing::IOScreenCellSize(quantised);
    // The screens' fonts are built for this factor; a font manager that
    // exists already keeps its own (a size change cleans it up first).
    cTouchScreenFontManager::Init(float(double(quantised) / cScreenScaling::GetPlatformDpiFontScale()));
    // The FX panels' styles point into the fonts just made.
    cFXGUIFontManager::Init(float(double(quantised) / cScreenScaling::GetPlatformDpiFontScale()));
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
}

// Has to be called again for each new dialog, since the hook ties the keys to the dialog of the
// moment. Without a QML back end there is nothing to tab into and the call does nothing.
void cApplication::FollowTouchScreenDialog()
{
    cSurfaceQmlBackEnd *strips = mSurfaceQmlBackEnd;
    if (strips == nullptr)
        return;
    // The back end is both the target of the tab calls and the context that bounds their life, so
    // they end when it is destroyed. Capturing the local pointer keeps them on that very object
    // even if the member changes.
    mHooks->FollowDialog(
        strips, [strips] { strips->tabPressed(); }, [strips] { strips->backTabPressed(); },
        [this] { SetTopLevelFocus(); });
}

cQQuickWidgetWithOwnContext *cApplication::CreateSidePanel(QWidget *window)
{
    auto *panel = new cQQuickWidgetWithOwnContext(window);
    panel->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Set while the panel has no QML source yet, so that bindings to _application resolve when the
    // source is loaded.
    panel->GetContext()->setContextProperty(QStringLiteral("_application"), this);
    return panel;
}

void cApplication::CreateTouchScreen()
{
    // Sizes follow the widget scaling factor, so SetScreenScalingFactor must already have run when
    // the size has changed.
    const sTouchScreenGeometry geometry = cTouchScreenSizing::Geometry(GetWidgetScalingFactor());
    const int width = geometry.mWidth;
    const int height = geometry.mHeight;
    QWidget *dialogParent = mMainWindow;

    if (mWindowed)
    {
        // The old window is kept alive until the end of this branch, because the side panels may
        // still be its children.
        QWidget *oldWindow = mTouchScreenWindow;
        mTouchScreenWindow = new QWidget();
        const int panelWidth = geometry.mPanelWidth;
        const QByteArray stored = QSettings().value(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY).toByteArray();
        if (!stored.isEmpty())
            mTouchScreenWindow->restoreGeometry(stored);
        else if (mMainWindow != nullptr)
            mTouchScreenWindow->move(mMainWindow->pos());
        // Comes after restoreGeometry, whose saved size may belong to another scaling; just the
        // position is meant to survive. With a width of 1000 and panels of 100 the window is 1200
        // wide: left panel at 0, dialog at 100, right panel at 1100.
        mTouchScreenWindow->resize(width + 2 * panelWidth, height);
        mTouchScreenWindow->setMinimumSize(mTouchScreenWindow->size());
        mTouchScreenWindow->setMaximumSize(mTouchScreenWindow->width(), mTouchScreenWindow->height() + 1);
        mTouchScreenWindow->setStyleSheet(QStringLiteral("background-color:black;"));
        dialogParent = mTouchScreenWindow;

        for (cQQuickWidgetWithOwnContext **panel : {&mLeftPanel, &mRightPanel})
        {
            // Existing panels move to the new window instead of being made again, so they keep
            // their loaded QML.
            if (*panel != nullptr)
                (*panel)->setParent(mTouchScreenWindow);
            else
                *panel = CreateSidePanel(mTouchScreenWindow);
            (*panel)->setFixedSize(panelWidth, height);
        }
        mLeftPanel->move(0, 0);
        mRightPanel->move(panelWidth + width, 0);
        // Cleared first so that code running while the hook builds the new dialog does not find
        // the previous pointer.
        mTouchScreenDialog = nullptr;
        QWidget *dialog = mHooks->CreateTouchScreenDialog(TOUCH_SCREEN_TYPE, TOUCH_SCREEN_CONTROL_FLAGS, dialogParent);
        mTouchScreenDialog = dialog != nullptr ? dialog : new QWidget(dialogParent);
        // The dialog keeps its own name; only the plain stand-in is named.
        if (dialog == nullptr)
            mTouchScreenDialog->setObjectName(QStringLiteral("TouchScreenDialog"));
        emit UserInterfaceDialogChanged();
        mTouchScreenDialog->move(panelWidth, 0);
        // Safe for the panels only at this point: deleting a window deletes its children, and they
        // have been moved to the new one above.
        ApplicationTouchScreen::DeleteWhileDispatchWaits(oldWindow);
    }
    else
    {
        QWidget *dialog = mHooks->CreateTouchScreenDialog(TOUCH_SCREEN_TYPE, TOUCH_SCREEN_CONTROL_FLAGS, dialogParent);
        mTouchScreenDialog = dialog != nullptr ? dialog : new QWidget(dialogParent);
        // The dialog keeps its own name; only the plain stand-in is named.
        if (dialog == nullptr)
            mTouchScreenDialog->setObjectName(QStringLiteral("TouchScreenDialog"));
        emit UserInterfaceDialogChanged();
        mTouchScreenDialog->show();
    }
    mTouchScreenDialog->setMaximumHeight(height);
    mTouchScreenDialog->setFixedSize(width, height);
    // Tells Qt that the widget paints all of its own area, so the background is not erased before
    // each paint.
    mTouchScreenDialog->setAttribute(Qt::WA_OpaquePaintEvent);
}

void cApplication::RecreateTouchScreen(bool windowedChanged, bool sizeChanged)
{
    // Saved first, while the window still exists. In windowed form CreateTouchScreen reads it
    // back, so the new window opens where the old one stood.
    if (mTouchScreenWindow != nullptr)
        QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY, mTouchScreenWindow->saveGeometry());
    QWidget *dialog = mTouchScreenDialog;
    // Listeners hear of the null dialog before the widget is destroyed, so one that asks for the
    // dialog now does not get a pointer about to dangle.
    mTouchScreenDialog = nullptr;
    emit UserInterfaceDialogChanged();
    ApplicationTouchScreen::DeleteWhileDispatchWaits(dialog);
    cUIManagerHolder::Instance()->RecreateImageCaches();

    if (windowedChanged && !mWindowed)
    {
        if (mTouchScreenWindow != nullptr)
        {
            mTouchScreenWindow->showNormal();
            ApplicationTouchScreen::DeleteWhileDispatchWaits(mTouchScreenWindow);
        }
        // The panels were children of the window and went with it. Clearing the pointers makes the
        // next windowed CreateTouchScreen build new ones instead of reparenting destroyed widgets.
        mTouchScreenWindow = nullptr;
        mLeftPanel = nullptr;
        mRightPanel = nullptr;
    }
    if (sizeChanged)
    {
        // The touch-screen styles first, then the FX styles and the project
        // fonts both point into, as at exit.
        cTouchScreenFontManager::Cleanup();
        cFXGUIFontManager::Cleanup();
        // Belongs between the clean-up and CreateTouchScreen: an existing font manager would keep
        // its old factor, and the new dialog takes its size from the factor set here.
        SetScreenScalingFactor();
    }
    CreateTouchScreen();
    FollowTouchScreenDialog();
    DialogInitialEnquiryComplete();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    mTouchScreenDialog->show();
    // Embedded, the dialog shares its parent with other widgets and goes to the bottom of the
    // stack, under the QML view.
    if (!mWindowed)
        mTouchScreenDialog->lower();
    // Sources are loaded only on the change to windowed form, when the panels are new; a mere size
    // change reuses loaded ones. The block ends the lock before the window is shown.
    if (windowedChanged && mWindowed)
    {
        cSyscallPollLocker lock;
        SetQmlSourceIfPresent(mLeftPanel, LEFT_PANEL_QML_SOURCE);
        SetQmlSourceIfPresent(mRightPanel, RIGHT_PANEL_QML_SOURCE);
    }
    if (mWindowed && mTouchScreenWindow != nullptr)
        mTouchScreenWindow->show();
}

// Three outcomes: nothing changed and no reset returns at once; a change of form alone rebuilds
// the screen but keeps scaling and fonts; a new size or a reset rebuilds those as well. Each
// changed value is stored before the rebuild.
void cApplication::setTouchscreenSettings(bool Windowed, float Size, bool Resetting)
{
    // An exact float comparison: the smallest difference in size counts as a change and leads to a
    // full rebuild.
    const bool sameSize = Size == mTouchScreenSize;
    bool windowedChanged = false;
    if (Windowed == mWindowed)
    {
        if (sameSize && !Resetting)
            return;
    }
    else
    {
        windowedChanged = true;
        mWindowed = Windowed;
        ApplyUpdatePermissions();
        emit windowedTouchScreenChanged();
        QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, mWindowed);
        if (sameSize && !Resetting)
        {
            RecreateTouchScreen(true, false);
            return;
        }
    }
    mTouchScreenSize = Size;
    emit windowedTouchScreenSizeChanged();
    // Must precede RecreateTouchScreen, which reaches SetScreenScalingFactor and reads the size
    // back from the settings, not from the member.
    QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, mTouchScreenSize);
    // Painted images depend on the scaling, which their keys do not hold.
    cGraphicsFactory::Instance()->ClearCache();
    cSwitchImageFactory::Instance()->ClearCache();
    RecreateTouchScreen(windowedChanged, true);
}

void cApplication::resetSizeSlider()
{
    // The reset flag forces the full rebuild even when the size already equals the default; the
    // form, windowed or embedded, stays as it is. The default is then stored like a chosen size.
    setTouchscreenSettings(mWindowed, cTouchScreenSizing::DefaultSizeFraction(cScreenInfo::Current()), true);
}

void cApplication::UpdateWindowedTouchScreenVisibility()
{
    if (mRemoteConnectionManager == nullptr || mTouchScreenWindow == nullptr)
        return;
    // Hidden only while a connection is being made; every other state, a failed one included,
    // shows the window. In embedded form there is no window and nothing happens.
    if (mRemoteConnectionManager->GetConnectionState() == cRemoteConnectionManager::CONNECTION_STATE_CONNECTING)
        mTouchScreenWindow->hide();
    else
        mTouchScreenWindow->show();
}

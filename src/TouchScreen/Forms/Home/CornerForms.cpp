/*
 * Fills the two upper corners of the touch screen with a channel toolbar, scene name panels or
 * both, depending on the screen type. On the unified screen the scene panels are parked above the
 * corner, slide in when the scene positions change or a scene is recalled, and slide out on a
 * timer; on the settings and external screens a preference picks which north-west panel is
 * visible. Scene client signals arrive queued and update the names. The north-west form holds the
 * timers, and three pieces of its state work together: mAnimation admits one slide at a time,
 * mSceneChanged permits a slide, and mGoPending holds back a Go flash until the panel is down.
 */
#include "TouchScreen/Forms/Home/CornerForms.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

#include <QColor>
#include <QEasingCurve>
#include <QFontMetrics>
#include <QPropertyAnimation>

namespace CornerFormsDetail
{
// Unscaled sizes; they go through Scaled before they reach a widget.
constexpr int CORNER_WIDTH = 112;
constexpr int CORNER_HEIGHT = 55;

const QColor YELLOW(249, 237, 50);
const QColor BLUE(75, 75, 230);
const QColor GREEN(57, 181, 74);
const QColor GO_RED(255, 0, 0);

// Bit flags, because the unified screen shows both kinds of contents in one corner.
enum eContents
{
    CONTENTS_NONE = 0,
    CONTENTS_TOOLBAR = 1,
    CONTENTS_SCENES = 2
};

// What the screen type shows in a corner; traced for a type outside 0 to 3.
int ContentsFor(int type)
{
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        return CONTENTS_TOOLBAR;
    case TOUCHSCREEN_UNIFIED:
        return CONTENTS_TOOLBAR | CONTENTS_SCENES;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_EXTERNAL:
        return CONTENTS_SCENES;
    default:
        ERR_TRACE("Unhandled TouchScreenAppType: %d", type);
        return CONTENTS_NONE;
    }
}

// Cuts off the fraction: at a factor of 1.5 the corner height 55 becomes 82, not 82.5. Positions
// that are compared or meant to line up should therefore be scaled from the same number.
int Scaled(int value) { return int(value * cScreenScaling::GetScalingFactor()); }

void FillCorner(QWidget *widget) { widget->setGeometry(0, 0, Scaled(CORNER_WIDTH), Scaled(CORNER_HEIGHT)); }

// The style is built from the address of the colour, so pass one that outlives the display, such
// as the constants above, and not a temporary.
sFontStyle TitleStyle(const QColor &colour) { return {&cFontManager::Instance()->mScaledFont10Bold, &colour}; }
sFontStyle NameStyle(const QColor &colour) { return {&cFontManager::Instance()->mScaledFont12Bold, &colour}; }

// The scene client of the holder; the corners show no scene without one.
cSceneManagerIntermediateClient *SceneClient()
{
    cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient();
    if (client == nullptr)
    {
        // Shared by both corner forms, so the missing client is traced once per run and not once
        // per form.
        static bool traced = false;
        if (!traced)
            TRACE("not wired: scene manager client of the corner forms");
        traced = true;
    }
    return client;
}

// Numbers past the last scene (0xFFFF for none) have no name.
QString SceneName(const cSceneManagerIntermediateClient *client, UWORD number)
{
    if (client == nullptr || number >= cSceneManagerIntermediateClient::NUMBER_OF_SCENES)
        return QString();
    return client->GetSceneName(number);
}

// Plain pointers for the form to copy into its members; the widgets themselves belong to their Qt
// parents, the displays to the panel and the panel to the form.
struct sScenePanel
{
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mTitle = nullptr;
    cTextDisplay *mLine = nullptr;
    cTextDisplay *mLine2 = nullptr;
};

struct sScenePanelSetup
{
    const char *mPanelStyle;
    const char *mPanelName;
    const char *mTitleName;
    const char *mLineName;
    const char *mLine2Name;
    QString mTitleText;
    const QColor *mColour;
    // Left inset of the three texts, unscaled.
    int mX;
};

sScenePanel BuildScenePanel(QWidget *parent, const sScenePanelSetup &setup)
{
    sScenePanel built;
    built.mPanel = new cStyledPanel(parent);
    built.mPanel->setObjectName(QLatin1String(setup.mPanelName));
    built.mPanel->SetStyle(QLatin1String(setup.mPanelStyle));
    built.mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    FillCorner(built.mPanel);

    built.mTitle = new cTextDisplay(setup.mTitleText, TitleStyle(*setup.mColour), built.mPanel);
    built.mTitle->setObjectName(QLatin1String(setup.mTitleName));
    built.mTitle->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The title gives up the inset from its width, so it still ends at the right edge of the
    // corner. The name lines have a fixed width of 110, which with the inset of 2 used in the
    // north-east also ends at 2 + 110 = 112.
    built.mTitle->setGeometry(Scaled(setup.mX), 0, Scaled(CORNER_WIDTH - setup.mX), Scaled(14));

    built.mLine = new cTextDisplay(QString(), NameStyle(*setup.mColour), built.mPanel);
    built.mLine->setObjectName(QLatin1String(setup.mLineName));
    built.mLine->SetAlignment(Qt::AlignCenter);
    built.mLine->setGeometry(Scaled(setup.mX), Scaled(15), Scaled(110), Scaled(18));

    built.mLine2 = new cTextDisplay(QString(), NameStyle(*setup.mColour), built.mPanel);
    built.mLine2->setObjectName(QLatin1String(setup.mLine2Name));
    built.mLine2->SetAlignment(Qt::AlignCenter);
    built.mLine2->SetTextWrapMode(Qt::TextWrapAnywhere);
    // The three rows fill 0 to 14, 15 to 33 and 33 to 51 of the 55 units of height.
    built.mLine2->setGeometry(Scaled(setup.mX), Scaled(33), Scaled(110), Scaled(18));
    return built;
}

// Shows a name on two lines of a scene panel: on the first line alone,
// centred in the corner, when it fits; else broken at the last blank that
// lets the first line fit, the rest shortened before an ellipsis.
void FitSceneName(const QString &name, cTextDisplay *title, cTextDisplay *line, cTextDisplay *line2)
{
    if (title == nullptr || line == nullptr || line2 == nullptr)
        return;
    // Both name lines are given the same font, so the metrics of the first serve for the second as
    // well.
    const QFontMetrics metrics(line->GetFontStyle().mFont->mFont);
    const auto fits = [&metrics](const QString &text, const cTextDisplay *display) {
        return metrics.horizontalAdvance(text) <= display->width();
    };
    const int x = line->x();
    if (fits(name, line))
    {
        // Centres the title and the single line as a block: it runs from 9 to 28 + 18 = 46, which
        // leaves 9 units above and 55 - 46 = 9 below.
        title->move(x, Scaled(9));
        line->move(x, Scaled(28));
        line->SetText(name);
        line2->SetText(QString());
        return;
    }
    QString first = name;
    // Shortens from the end, a word at a time while there is a blank and a character at a time
    // after that. "Opening Night Finale" is tried as "Opening Night" and then as "Opening". It
    // stops at one character, so a very narrow line cannot keep the loop going.
    while (!fits(first, line) && first.size() >= 2)
    {
        const int blank = first.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0)
            first.truncate(blank);
        else
            first.chop(1);
    }
    // The first line is a prefix of the name, so its length marks where the rest begins; trimming
    // removes the blank at the break.
    QString second = name.mid(first.size()).trimmed();
    if (!fits(second, line2))
    {
        // Each pass takes off the three dots and one letter, then puts the dots back: "Finale..."
        // becomes "Final...". The size limit leaves at least one character in front of the dots.
        second += QStringLiteral("...");
        while (!fits(second, line2) && second.size() >= 5)
            second = second.left(second.size() - 4) + QStringLiteral("...");
    }
    // Puts back the two-line positions, since an earlier short name may have moved the title and
    // the first line down.
    title->move(x, 0);
    line->move(x, Scaled(15));
    line->SetText(first);
    line2->SetText(second);
}

// A 400 ms slide of a panel into the corner or out above it; the
// animation deletes itself when it stops, and a panel gone first (the
// program quitting mid-slide) takes it along.
QPropertyAnimation *StartSlide(QWidget *panel, bool down, QObject *owner, const char *finished, const char *deleted)
{
    auto *animation = new QPropertyAnimation(panel, QByteArrayLiteral("pos"), panel);
    animation->setDuration(cNorthWestCornerForm::SLIDE_MS);
    // Starts from where the panel stands, so a panel already at its goal keeps its place for the
    // length of the slide.
    animation->setStartValue(panel->pos());
    animation->setEndValue(down ? QPoint(0, 0) : QPoint(0, -panel->height()));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The slots come in as SLOT() text, so an owner needs slots of exactly those names; a mismatch
    // shows up at run time and not when compiling.
    QObject::connect(animation, SIGNAL(finished()), owner, finished);
    QObject::connect(animation, SIGNAL(destroyed()), owner, deleted);
    // The returned pointer is good only until the slide stops, which is why the owners clear
    // theirs when it finishes or is destroyed.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

// Missing displays are skipped, so a corner built without scene panels can be told to change
// colour too.
void SetLineStyle(cTextDisplay *line, cTextDisplay *line2, const QColor &colour)
{
    if (line != nullptr)
        line->SetFontStyle(NameStyle(colour));
    if (line2 != nullptr)
        line2->SetFontStyle(NameStyle(colour));
}
} // namespace CornerFormsDetail

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mHideTimer(this), mGoTimer(this)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mHideTimer.setObjectName(QStringLiteral("SceneHideTimer"));
    mGoTimer.setObjectName(QStringLiteral("SceneGoTimer"));
    // The Go timer ends one flash and is done. The hide timer is left repeating and is stopped by
    // HideSceneIndication.
    mGoTimer.setSingleShot(true);
    CornerFormsDetail::FillCorner(this);
    const int type = GetTouchScreenType();
    const int contents = CornerFormsDetail::ContentsFor(type);
    // Created before the scene panels, so that on the unified screen the panels, being later
    // siblings in the same rectangle, slide in over the toolbar.
    if (contents & CornerFormsDetail::CONTENTS_TOOLBAR)
        CreateChannelIndicationToolbarWidget();
    if (contents & CornerFormsDetail::CONTENTS_SCENES)
    {
        mClient = CornerFormsDetail::SceneClient();
        CreateCurrentSceneWidgets();
        CreateLastSceneWidgets();
        if (type == TOUCHSCREEN_UNIFIED)
        {
            connect(&mHideTimer, &QTimer::timeout, this, &cNorthWestCornerForm::HideSceneIndication);
            // Has to follow the SceneIndexesChanged connection made in CreateCurrentSceneWidgets.
            // Queued slots run in the order of connection, so the name and mSceneChanged are up to
            // date when the slide is decided; the other way round, the slide would find no change
            // and be skipped.
            if (mClient != nullptr)
                connect(mClient, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                        &cNorthWestCornerForm::ShowSceneIndication, Qt::QueuedConnection);
            for (QWidget *panel : {static_cast<QWidget *>(mCurrentPanel), static_cast<QWidget *>(mLastPanel)})
            {
                panel->hide();
                // A negative y is also how SceneGoButtonPressed and FinishedAnimating recognise a
                // panel that is out of view.
                panel->move(0, -CornerFormsDetail::Scaled(CornerFormsDetail::CORNER_HEIGHT));
            }
        }
        // Comes after both panels exist, because SceneDisplayLastRecalledChange sets their
        // visibility and returns early without them. The signal is connected before the value is
        // read, so a change in between still arrives.
        cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
        if (preferences != nullptr)
        {
            connect(preferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                    &cNorthWestCornerForm::SceneDisplayLastRecalledChange, Qt::QueuedConnection);
            SceneDisplayLastRecalledChange(preferences->GetBoolPreference(PREF_SCENE_DISPLAY_LAST_RECALLED));
        }
        else
        {
            TRACE("not wired: preferences manager client of the north-west corner");
            SceneDisplayLastRecalledChange(false);
        }
    }
    CreatePermissionBlockedPopup();
}

cNorthWestCornerForm::~cNorthWestCornerForm()
{
    // A slide still running must not report to a half-destroyed form.
    if (!mAnimation.isNull())
    {
        mAnimation->disconnect(this);
        mAnimation->stop();
    }
    // Deleting a child ahead of its parent is allowed in Qt: the child leaves the parent's list,
    // so it is not deleted a second time.
    delete mToolbar;
    mToolbar = nullptr;
    delete mPermissionPopup;
    mPermissionPopup = nullptr;
}

void cNorthWestCornerForm::CreateChannelIndicationToolbarWidget()
{
    mToolbar = new cChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("NWChannelIndicationToolbarWidget"));
    CornerFormsDetail::FillCorner(mToolbar);
}

void cNorthWestCornerForm::CreateCurrentSceneWidgets()
{
    const CornerFormsDetail::sScenePanel built = CornerFormsDetail::BuildScenePanel(
        this, {"NORTH_WEST_MAIN", "CurrentWidget", "CurrentSceneTitle", "CurrentSceneLabel", "CurrentSceneLabelLine2",
               tr("Selected"), &CornerFormsDetail::YELLOW, 0});
    mCurrentPanel = built.mPanel;
    mCurrentTitle = built.mTitle;
    mCurrentLine = built.mLine;
    mCurrentLine2 = built.mLine2;
    // Connected before the client's positions are read: positions that
    // come in between arrive queued instead of being lost.
    if (mClient != nullptr)
    {
        connect(mClient, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cNorthWestCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(mClient, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cNorthWestCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::GoPerformedSignal, this,
                &cNorthWestCornerForm::SceneGoButtonPressed, Qt::QueuedConnection);
    }
    // The client reports a position as an index, while names are looked up by scene number, so the
    // index is converted first.
    const UWORD current = mClient != nullptr ? mClient->SceneIndexToNumber(mClient->GetCurrentSceneIndex())
                                             : cSceneManagerIntermediateClient::NO_SCENE;
    SceneIndexesChanged(0, current, 0, 0);
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimeout);
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimerComplete);
    // Needed even after the call above, which returns early without touching the display when the
    // numbers equal those the form started with.
    SetCurrentSceneName(CornerFormsDetail::SceneName(mClient, mCurrentScene));
}

void cNorthWestCornerForm::CreateLastSceneWidgets()
{
    const CornerFormsDetail::sScenePanel built = CornerFormsDetail::BuildScenePanel(
        this, {"NORTH_WEST_MAIN", "LastSceneWidget", "LastSceneTitle", "LastSceneLabel", "LastSceneLabelLine2",
               tr("Last Recalled"), &CornerFormsDetail::BLUE, 0});
    mLastPanel = built.mPanel;
    mLastTitle = built.mTitle;
    mLastLine = built.mLine;
    mLastLine2 = built.mLine2;
    SetLastSceneName();
    // A recall both renews the name and, in last recalled mode, brings the panel into view.
    if (mClient != nullptr)
        connect(mClient, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                &cNorthWestCornerForm::SetLastSceneName, Qt::QueuedConnection);
}

void cNorthWestCornerForm::CreatePermissionBlockedPopup()
{
    // Lets PermissionBlocked call this again without making a second popup.
    if (mPermissionPopup != nullptr)
        return;
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         BUTTONS_OK, MESSAGE_ICON_WARNING, false, true, this, false);
    mPermissionPopup->SetSelfClosing(true);
}

// The indexes are ignored; the scene numbers decide. Repeated positions return early and leave
// mSceneChanged alone, so the ShowSceneIndication that follows does not slide the panel for them.
// A new Go scene alone counts as a change, although the name shown here stays the same.
void cNorthWestCornerForm::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber)
{
    if (CurrentSceneNumber == mCurrentScene && GoSceneNumber == mGoScene)
        return;
    mSceneChanged = true;
    mCurrentScene = CurrentSceneNumber;
    mGoScene = GoSceneNumber;
    SetCurrentSceneName(CornerFormsDetail::SceneName(mClient, mCurrentScene));
}

// Catches a header change, such as a new name, of the scene already on show, for which the
// positions do not change.
void cNorthWestCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mCurrentScene)
        SetCurrentSceneName(CornerFormsDetail::SceneName(mClient, mCurrentScene));
}

void cNorthWestCornerForm::SetCurrentSceneName(const QString &name)
{
    CornerFormsDetail::FitSceneName(name, mCurrentTitle, mCurrentLine, mCurrentLine2);
}

void cNorthWestCornerForm::SetLastSceneName()
{
    const UWORD last = mClient != nullptr ? mClient->GetLastSceneRecalled() : cSceneManagerIntermediateClient::NO_SCENE;
    CornerFormsDetail::FitSceneName(CornerFormsDetail::SceneName(mClient, last), mLastTitle, mLastLine, mLastLine2);
    // Not tied to mSceneChanged: recalling the same scene twice shows the panel twice.
    if (mLastRecalledMode && !mSuppressSceneIndication)
    {
        AnimateSceneIndication(true);
        mHideTimer.start(HIDE_MS);
    }
}

void cNorthWestCornerForm::GoTimeout()
{
    CornerFormsDetail::SetLineStyle(mCurrentLine, mCurrentLine2, CornerFormsDetail::YELLOW);
}

// The current-scene displays must exist; the callers check mCurrentPanel first. A second Go during
// a flash restarts the timer, so the red lasts GO_MS from the latest press.
void cNorthWestCornerForm::StartGoFlash()
{
    TRACE("Scene Go flash: \"%s\"", qPrintable(mCurrentLine->GetText()));
    CornerFormsDetail::SetLineStyle(mCurrentLine, mCurrentLine2, CornerFormsDetail::GO_RED);
    mGoTimer.start(GO_MS);
    emit GoTimerStarted();
}

// Calling this while the panel is in view restarts the hide time, so a run of scene changes keeps
// it down until HIDE_MS after the last one.
void cNorthWestCornerForm::SlideDownForAWhile()
{
    if (mSuppressSceneIndication)
        return;
    AnimateSceneIndication(true);
    mHideTimer.start(HIDE_MS);
}

// Handles three cases. During a slide the Go is marked pending; with the panel above the corner it
// is marked pending and a slide down is requested; with the panel in place the flash starts at
// once. A pending Go is taken up by FinishedAnimating, so that the flash is not spent on a panel
// out of view.
void cNorthWestCornerForm::SceneGoButtonPressed()
{
    if (!mAnimation.isNull())
    {
        mGoPending = true;
        return;
    }
    // Before the first slide the panel that would slide stands where the
    // screen put it: above the corner on the unified screen.
    const QWidget *panel = mSlidWidget.data();
    if (panel == nullptr)
        panel = mLastRecalledMode ? mLastPanel : mCurrentPanel;
    if (panel != nullptr && panel->y() < 0)
    {
        mGoPending = true;
        SlideDownForAWhile();
        return;
    }
    if (mCurrentPanel == nullptr)
        return;
    StartGoFlash();
    // Gives a lowered panel its full time in view again. An idle timer is left alone, since the
    // panel is then not waiting to be hidden.
    if (mHideTimer.isActive())
        mHideTimer.start(HIDE_MS);
}

void cNorthWestCornerForm::HideSceneIndication()
{
    AnimateSceneIndication(false);
    mHideTimer.stop();
}

void cNorthWestCornerForm::ShowSceneIndication() { SlideDownForAWhile(); }

void cNorthWestCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    // Uses up the change: one change of positions gives one slide down, and further calls do
    // nothing until SceneIndexesChanged reports another. Slides up and last recalled mode are
    // exempt.
    if (AnimateDown && !mLastRecalledMode)
    {
        if (!mSceneChanged)
            return;
        mSceneChanged = false;
    }
    // Sent after the check above but before looking for a running slide, so listeners hear of an
    // accepted request even when this panel is already moving.
    emit StartAnimateSceneIndication(AnimateDown);
    if (mAnimation.isNull())
    {
        QWidget *panel = mLastRecalledMode ? mLastPanel : mCurrentPanel;
        if (panel == nullptr)
            return;
        // Remembered apart from the mode, so that SceneGoButtonPressed tests the panel that really
        // moved even if the preference has changed since.
        mSlidWidget = panel;
        if (AnimateDown)
            TRACE("Scene indication slides into view: \"%s\"",
                  qPrintable(panel == mLastPanel ? mLastLine->GetText() : mCurrentLine->GetText()));
        mAnimation = CornerFormsDetail::StartSlide(panel, AnimateDown, this, SLOT(FinishedAnimating()),
                                                   SLOT(AnimationDeleted()));
    }
    // The panels of the unified screen start hidden, so moving one into the corner would not be
    // enough to make it appear.
    if (!mSlidWidget.isNull())
        mSlidWidget->show();
}

void cNorthWestCornerForm::FinishedAnimating()
{
    // Cleared before the rest, because SlideDownForAWhile below can start a slide only while none
    // is recorded.
    mAnimation = nullptr;
    // The flash colours the current-scene name, so in last recalled mode there is nothing to start
    // here.
    if (!mGoPending || mLastRecalledMode || mCurrentPanel == nullptr)
        return;
    // A y of 0 means the panel has arrived and the flash can be seen. Below 0 the slide that ended
    // was going up, so the panel is asked down again and the Go stays pending for the end of that
    // slide.
    if (mCurrentPanel->y() >= 0)
    {
        StartGoFlash();
        mGoPending = false;
    }
    else
    {
        SlideDownForAWhile();
    }
}

// Covers a slide that goes away without finishing, for instance because it was stopped early.
void cNorthWestCornerForm::AnimationDeleted() { mAnimation = nullptr; }

void cNorthWestCornerForm::PermissionBlocked()
{
    CreatePermissionBlockedPopup();
    mPermissionPopup->Display(UI_LAYER_POPUP);
}

void cNorthWestCornerForm::SceneDisplayLastRecalledChange(bool On)
{
    mLastRecalledMode = On;
    const int type = GetTouchScreenType();
    // On the unified screen just the mode is stored, and the next slide picks its panel by it. On
    // the settings and external screens the two panels share one place, so exactly one of them is
    // made visible.
    if ((type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_EXTERNAL) || mCurrentPanel == nullptr ||
        mLastPanel == nullptr)
        return;
    mLastPanel->setVisible(On);
    mCurrentPanel->setVisible(!On);
}

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    CornerFormsDetail::FillCorner(this);
    const int contents = CornerFormsDetail::ContentsFor(GetTouchScreenType());
    if (contents & CornerFormsDetail::CONTENTS_TOOLBAR)
        CreateMixChannelIndicationToolbarWidget();
    if (contents & CornerFormsDetail::CONTENTS_SCENES)
    {
        mClient = CornerFormsDetail::SceneClient();
        CreateCurrentSceneWidgets();
        // Parks the panel out of view as in the north-west corner; on the other scene screens it
        // simply stays in place.
        if (GetTouchScreenType() == TOUCHSCREEN_UNIFIED)
        {
            mNextPanel->hide();
            mNextPanel->move(0, -CornerFormsDetail::Scaled(CornerFormsDetail::CORNER_HEIGHT));
        }
    }
}

cNorthEastCornerForm::~cNorthEastCornerForm()
{
    // The signals are cut before the stop, since stopping also deletes the animation and its
    // destroyed signal is connected to this form.
    if (!mAnimation.isNull())
    {
        mAnimation->disconnect(this);
        mAnimation->stop();
    }
}

void cNorthEastCornerForm::CreateMixChannelIndicationToolbarWidget()
{
    mToolbar = new cMixChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("MixChannelIndicationToolbarWidget"));
    CornerFormsDetail::FillCorner(mToolbar);
    mToolbar->show();
    mToolbar->ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
}

void cNorthEastCornerForm::CreateCurrentSceneWidgets()
{
    const CornerFormsDetail::sScenePanel built = CornerFormsDetail::BuildScenePanel(
        this, {"NORTH_EAST_MAIN", "NextWidget", "NextSceneTitle", "NextSceneLabel", "CurrentSceneLabelLine2",
               tr("Next"), &CornerFormsDetail::GREEN, 2});
    mNextPanel = built.mPanel;
    mNextTitle = built.mTitle;
    mNextLine = built.mLine;
    mNextLine2 = built.mLine2;
    // Connected before the Go position is read below, so a change in between arrives queued and
    // corrects the name.
    if (mClient != nullptr)
    {
        connect(mClient, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cNorthEastCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(mClient, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cNorthEastCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
    }
    const UWORD go = mClient != nullptr ? mClient->SceneIndexToNumber(mClient->GetGoSceneIndex())
                                        : cSceneManagerIntermediateClient::NO_SCENE;
    // The zeros fill parameters that the slot ignores; only the Go scene number matters in this
    // corner.
    SceneIndexesChanged(0, 0, 0, go);
}

void cNorthEastCornerForm::SetSceneName(const QString &name)
{
    CornerFormsDetail::FitSceneName(name, mNextTitle, mNextLine, mNextLine2);
}

// Unlike the north-west slot this one does not compare with the old number: a repeat merely writes
// the same name again, and no slide depends on it.
void cNorthEastCornerForm::SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber)
{
    mGoScene = GoSceneNumber;
    SetSceneName(CornerFormsDetail::SceneName(mClient, mGoScene));
}

void cNorthEastCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mGoScene)
        SetSceneName(CornerFormsDetail::SceneName(mClient, mGoScene));
}

// Paints the next scene's name in the red of the north-west flash; this form has no timer, so the
// red stays until GoTimerComplete is called.
void cNorthEastCornerForm::GoTimerStarted()
{
    CornerFormsDetail::SetLineStyle(mNextLine, mNextLine2, CornerFormsDetail::GO_RED);
}

void cNorthEastCornerForm::GoTimerComplete()
{
    CornerFormsDetail::SetLineStyle(mNextLine, mNextLine2, CornerFormsDetail::GREEN);
}

// Has no check of its own for changes or mode, so the caller decides when to slide. A request
// during a running slide does not start another, and a corner without a scene panel ignores the
// call.
void cNorthEastCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (mNextPanel == nullptr)
        return;
    if (mAnimation.isNull())
        mAnimation = CornerFormsDetail::StartSlide(mNextPanel, AnimateDown, this, SLOT(FinishedAnimating()),
                                                   SLOT(AnimationDeleted()));
    mNextPanel->show();
}

void cNorthEastCornerForm::FinishedAnimating() { mAnimation = nullptr; }

void cNorthEastCornerForm::AnimationDeleted() { mAnimation = nullptr; }

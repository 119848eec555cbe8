/*
 * Shows the type, number, name and colour of one channel strip and keeps them current through the
 * name and colour manager. Text and colour are pulled once when the tile is built or its key
 * changes, and pushed afterwards through NameChanged and ColourChanged. Those two may arrive on
 * another thread and are then queued to the tile's own, so mKey and the child widgets are touched
 * there. Registrations are made per key, so each listen must be matched by a stop with the same
 * key.
 */
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"

#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace RotaryAssignWidgetDetail
{
// Out of 255, so the frame is drawn at 40 percent opacity.
constexpr int FRAME_ALPHA = 102;
const QColor TILE(70, 70, 70);
// Curved on all four corners.
constexpr int ALL_CORNERS = 15;
constexpr double TEXT_WIDTH = 90;
constexpr double TEXT_HEIGHT = 30;
constexpr double MARGIN = 5;
} // namespace RotaryAssignWidgetDetail

cRotaryAssignWidget::cRotaryAssignWidget(QSize size, QWidget *parent) : QWidget(parent)
{
    // Comes first because rect(), width() and height() are read below to place the children.
    setFixedSize(size);
    // Without a holder the manager stays null: the tile still shows type and number, but with an
    // empty name and colour value 0, and it listens to nothing.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        mNameColourManager = holder->GetUINameColourManager();
    const double s = cScreenScaling::GetScalingFactor();
    mHighlight = new cHighlightWidget(this, QString(), QString(), RotaryAssignWidgetDetail::TILE, true, false);
    mHighlight->setObjectName(QStringLiteral("mHighlight"));
    mHighlight->setGeometry(rect());
    // The border is rounded up while the radii are cut: at a factor of 1.25 the border is 4 wide
    // (from 3.75) and the corner radius 12 (from 12.5).
    mHighlight->SetBorderLineWidth(int(std::ceil(3 * s)));
    mHighlight->SetCornerRadius(int(10 * s), int(3 * s));
    mHighlight->SetRoundedCornerFlags(RotaryAssignWidgetDetail::ALL_CORNERS);
    // A display only: taps go to whatever holds the tile.
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTypeText = new cTextDisplay(QString(), cStripTileFonts::TypeFont(), this);
    mTypeText->setObjectName(QStringLiteral("mTypeText"));
    mTypeText->SetAlignment(Qt::AlignCenter);
    mNameText = new cTextDisplay(QString(), cStripTileFonts::NameFont(), this);
    mNameText->setObjectName(QStringLiteral("mNameText"));
    mNameText->SetAlignment(Qt::AlignCenter);
    UpdateChannelText(CurrentName());
    UpdateChannelColour(mNameColourManager != nullptr ? mNameColourManager->GetLCDBacklightColour(mKey)
                                                      : eLCDBacklightColours(0));
    // Last, because a notification writes to the text and highlight widgets made above.
    ListenToNameAndColourChanges();
}

cRotaryAssignWidget::~cRotaryAssignWidget()
{
    // Changes from the rack reach the listeners while the dispatch thread
    // holds this lock: with it held, none is half-way through this tile,
    // and what it already queued dies with the tile.
    cSyscallPollLocker lock;
    StopListeningToNameAndColourChanges();
}

void cRotaryAssignWidget::ListenToNameAndColourChanges()
{
    if (mNameColourManager == nullptr)
        return;
    mNameColourManager->ListenToColourChanged(this, mKey);
    mNameColourManager->ListenToNameChanges(this, mKey);
}

void cRotaryAssignWidget::StopListeningToNameAndColourChanges()
{
    if (mNameColourManager == nullptr)
        return;
    mNameColourManager->StopListeningToColourChanged(this, mKey);
    mNameColourManager->StopListeningToNameChanges(this, mKey);
}

QString cRotaryAssignWidget::CurrentName() const
{
    return mNameColourManager != nullptr ? mNameColourManager->GetName(mKey) : QString();
}

void cRotaryAssignWidget::SettingChanged(sChannelStripKey key)
{
    // Has to run while mKey is still the old key; after the assignment it would try to remove the
    // new key's registration and leave the old one in place.
    StopListeningToNameAndColourChanges();
    mKey = key;
    UpdateChannelText(CurrentName());
    UpdateChannelColour(mNameColourManager != nullptr ? mNameColourManager->GetLCDBacklightColour(key)
                                                      : eLCDBacklightColours(0));
    ListenToNameAndColourChanges();
}

// Takes the name as an argument but builds the type line from mKey, so mKey must be set before the
// call. At a factor of 1, a tile of 100 by 80 gets both texts 90 by 30 at x 5, the type at y 5 and
// the name at y 45.
void cRotaryAssignWidget::UpdateChannelText(const QString &name)
{
    using namespace RotaryAssignWidgetDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int w = std::min(width(), int(TEXT_WIDTH * s));
    const int h = std::min(height(), int(TEXT_HEIGHT * s));
    // Strip numbers in keys count from 0, so number 0 is shown as 1.
    mTypeText->SetText(QStringLiteral("%1 %2")
                           .arg(cProjectUIUtility::GetChannelTypeFullName(mKey.mChannelStripType, true))
                           .arg(mKey.mChannelStripNumber + 1));
    mTypeText->setGeometry((width() - w) / 2, int(MARGIN * s), w, h);
    // On a low tile the name gives up height first; the lower bound of 0 prevents a negative
    // height when the type line and margin use up the tile.
    const int nameHeight = std::max(0, std::min(height() - h - int(MARGIN * s), int(TEXT_HEIGHT * s)));
    mNameText->SetText(name);
    mNameText->setGeometry((width() - w) / 2, height() - (int(MARGIN * s) + nameHeight), w, nameHeight);
}

void cRotaryAssignWidget::UpdateChannelColour(eLCDBacklightColours colour)
{
    QColor frame = cProjectUIUtility::GetQColour(colour);
    frame.setAlpha(RotaryAssignWidgetDetail::FRAME_ALPHA);
    mHighlight->SetBorderColour(frame);
}

QString cRotaryAssignWidget::GetTypeText() const
{
    return mTypeText->GetText();
}

QString cRotaryAssignWidget::GetNameText() const
{
    return mNameText->GetText();
}

bool cRotaryAssignWidget::PassedToOwnThread(const std::function<void()> &call)
{
    // The manager calls on the dispatch thread for the rack's changes;
    // widgets are laid out on their own thread only.
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    return true;
}

void cRotaryAssignWidget::NameChanged(sChannelStripKey key, QString name)
{
    // The lambda holds copies, since it runs after the caller has returned. It calls this same
    // method again, which then finds itself on the tile's thread and goes on to the update.
    if (PassedToOwnThread([this, key, name] { NameChanged(key, name); }))
        return;
    // Checked on the tile's thread at the time of delivery, so a change queued for the previous
    // strip is dropped after SettingChanged.
    if (key == mKey)
        UpdateChannelText(name);
}

void cRotaryAssignWidget::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (PassedToOwnThread([this, key, colour] { ColourChanged(key, colour); }))
        return;
    if (key == mKey)
        UpdateChannelColour(colour);
}

QColor cRotaryAssignWidget::GetFrameColour() const
{
    return mHighlight->GetBorderColour();
}

void cRotaryAssignWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mHighlight->setGeometry(rect());
    // The name is fetched again because the call that lays out the texts also sets them.
    UpdateChannelText(CurrentName());
}

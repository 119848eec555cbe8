/*
 * Lays out the slots of one AMM, passes block drops and the clear request to the UI AMM manager,
 * and redraws the slots from the manager's keys. The slots are created once, up to the mixer's
 * maximum, and a change in the number of AMMs only moves, shows or hides them. Data goes one way
 * round: edits become assignment tasks for the manager, and its AMMInputsChanged signal leads to a
 * refresh. Bursts of that signal are merged by mPendingUpdates and a timer, and the area stays
 * hidden until the last refresh has run.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDropReceiver.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

namespace AMMDropWidgetDetail
{
constexpr int SLOT_WIDTH = 34;
constexpr int CLEAR_WIDTH = 60;
constexpr int CLEAR_HEIGHT = 25;

int Scaled(double size)
{
    return int(size * cScreenScaling::GetScalingFactor());
}

// The count is checked before the division, so a rejected count gives no slots and never becomes
// the divisor.
int SlotsPerAMM(int numberOfAMMs)
{
    return cUIAutoMicMixerManager::NumberOfAMMsIsValid(UBYTE(numberOfAMMs))
               ? cUIAutoMicMixerManager::NUMBER_OF_AMM_CHANNELS / numberOfAMMs
               : 0;
}
} // namespace AMMDropWidgetDetail

cAMMDropWidget::cAMMDropWidget(cFormBase *form, cDragAndDropFramework *framework, cUIAutoMicMixerManager *manager,
                               eAMMNumber amm, QWidget *parent)
    : cLayerWidgetBase(nullptr, parent), mManager(manager), mAMM(amm)
{
    using namespace AMMDropWidgetDetail;
    setObjectName(QStringLiteral("AMM%1DropWidget").arg(int(amm)));
    for (int slot = 0; slot < MaxInputs(); ++slot)
    {
        const sChannelStripKey key =
            mManager != nullptr ? mManager->GetChannelStripKeyFromAMMChannel(amm, UBYTE(slot)) : UNUSED_CHANNEL_KEY;
        auto *receiver = new cAMMChannelStripDropReceiver(amm, UBYTE(slot), key, Scaled(SLOT_WIDTH), this);
        AddStrip(UBYTE(slot), receiver);
        receiver->SetDynamicName(QStringLiteral("AMMDropReceiver"), UBYTE(slot));
        // Each slot takes both parts in the framework, since its strip can be dragged away and
        // others can be dropped on it.
        if (framework != nullptr)
        {
            framework->RegisterSource(receiver);
            framework->RegisterReceiver(receiver);
        }
    }
    mClearSwitch = new cSwitchWidget(this);
    mClearSwitch->setObjectName(QStringLiteral("ClearSwitch"));
    mClearSwitch->setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, CLEAR_WIDTH, CLEAR_HEIGHT).size());
    if (cAMMImages *images = cAMMImages::Held())
        mClearSwitch->SetSwitchImages(images->GetClearSwitch());
    mClearSwitch->SetMomentary(true);
    connect(mClearSwitch, &cSwitchWidget::Released, this, &cAMMDropWidget::ClearSwitchPressed);

    mClearPopup = new cPopupMessage(form, tr("Clear AMM?"),
                                    tr("This will remove all inputs from AMM %1.\n\nContinue?").arg(int(amm) + 1),
                                    BUTTONS_YES_NO, MESSAGE_ICON_NONE, true, true, this, false);
    if (form != nullptr)
        mClearPopup->SetScreenDimensions(form->width(), form->height());
    mClearPopup->setObjectName(QStringLiteral("ClearAMMPopup"));
    mClearPopup->hide();

    // Has to come after the clear switch is made, because UpdateLayout sizes the area by the
    // switch's height.
    NumberOfAMMsChanged(mManager != nullptr ? mManager->GetNumberOfAMMs() : 1);
    if (mManager != nullptr)
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMDropWidget::AMMInputsChanged);
    // Queued, so the strips are rebuilt from the event loop after the manager's signal has
    // returned. AMMInputsChanged also counts on this: it emits first and raises mPendingUpdates
    // afterwards.
    connect(this, &cAMMDropWidget::UpdateKeysSignal, this, &cAMMDropWidget::UpdateKeysSlot, Qt::QueuedConnection);
}

// -1 stands for no running timer, here and in the update logic.
cAMMDropWidget::~cAMMDropWidget()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
}

QColor cAMMDropWidget::AMMColour(eAMMNumber amm)
{
    // Each mixer's own colour, shared by its drop target and the strips
    // assigned to it; the theme's mixer set is a neutral grey for QML.
    switch (amm)
    {
    case AMM_2:
        return QColor(197, 255, 139);
    case AMM_3:
        return QColor(206, 0, 174);
    case AMM_4:
        return QColor(227, 199, 0);
    default:
        return QColor(255, 74, 0);
    }
}

// A fixed ceiling for each mixer, whatever the present number of AMMs. It decides how many slots
// exist; SlotsInUse decides how many of them are shown.
int cAMMDropWidget::MaxInputs() const
{
    switch (mAMM)
    {
    case AMM_1:
        return 64;
    case AMM_2:
        return 32;
    case AMM_3:
    case AMM_4:
        return 16;
    default:
        return 0;
    }
}

int cAMMDropWidget::StripsPerRow() const
{
    return mNumberOfAMMs == 1 || mNumberOfAMMs == 2 ? 16 : 8;
}

int cAMMDropWidget::SlotsInUse() const
{
    return AMMDropWidgetDetail::SlotsPerAMM(mNumberOfAMMs);
}

// The range is tested before the cast, since 256 would otherwise wrap round to slot 0. The static
// cast holds because the constructor adds only receivers of this type.
cAMMChannelStripDropReceiver *cAMMDropWidget::GetSlot(int slot) const
{
    return slot >= 0 && slot < 256 ? static_cast<cAMMChannelStripDropReceiver *>(mReceivers.value(UBYTE(slot)))
                                   : nullptr;
}

void cAMMDropWidget::NumberOfAMMsChanged(UBYTE number)
{
    if (number == mNumberOfAMMs)
        return;
    mNumberOfAMMs = number;
    UpdateLayout();
}

// Places the slots in use row by row, then fits the area round them and the clear switch. Slots
// beyond the number in use are hidden but keep their keys.
void cAMMDropWidget::UpdateLayout()
{
    using namespace AMMDropWidgetDetail;
    const int inUse = SlotsInUse();
    const int perRow = StripsPerRow();
    const int left = Scaled(6);
    QPoint position(left, Scaled(10));
    QRect bounds;
    for (int i = 0; i < MaxInputs(); ++i)
    {
        cAMMChannelStripDropReceiver *slot = GetSlot(i);
        if (slot == nullptr)
            continue;
        if (i < inUse)
        {
            slot->move(position);
            slot->show();
            bounds |= slot->geometry();
            // Sets the place of the next slot. With 8 in a row, slot 7 starts a new row at the
            // left edge for slot 8, and slot 8 then puts slot 9 one strip width further right.
            if (i % perRow == perRow - 1)
                position = QPoint(left, position.y() + slot->height() + Scaled(2));
            else
                position.setX(left + slot->width() * (i % perRow + 1));
        }
        else
            slot->hide();
    }
    // The size must be set before the switch is placed, as its position is taken from width() and
    // height().
    setFixedSize(bounds.width() + Scaled(12), bounds.height() + Scaled(8) + mClearSwitch->height());
    mClearSwitch->move(width() / 2 + Scaled(5), height() - mClearSwitch->height());
    update();
}

// Besides answering, it shows the answer: old highlights go first, then each slot the block would
// fill is marked. With 16 slots in use, a block of 3 from slot 14 marks 14 and 15 and reports no
// space.
cLayerWidgetBase::eLayersHaveSpace cAMMDropWidget::DoLayersHaveSpace(int start, int count) const
{
    for (cChannelStripDropReceiverBase *receiver : mReceivers)
        receiver->HoverLeave();
    if (count < 1)
        return LAYERS_HAVE_SPACE;
    const int inUse = SlotsInUse();
    // qBound keeps a start outside 0 to 255 from wrapping in the cast and matching a real slot.
    if (start >= inUse || !mReceivers.contains(UBYTE(qBound(0, start, 255))) || start < 0)
        return LAYERS_NO_SPACE;
    int marked = 0;
    for (int i = start; i < inUse && marked < count; ++i)
    {
        cChannelStripDropReceiverBase *receiver = mReceivers.value(UBYTE(i));
        if (receiver == nullptr)
            break;
        receiver->HoverEnterSecondary(nullptr);
        ++marked;
    }
    return marked == count ? LAYERS_HAVE_SPACE : LAYERS_NO_SPACE;
}

// The list is passed by value, so taking sources off it leaves the caller's list alone. Sources
// that do not fit are dropped: with a limit of 16, three sources from slot 14 fill 14 and 15 and
// the third is ignored.
void cAMMDropWidget::AssignMultiple(int start, QList<cChannelStripDragSource *> sources) const
{
    if (mManager == nullptr)
        return;
    const int limit = qMin(MaxInputs(), SlotsInUse());
    QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> tasks;
    for (int index = start; !sources.isEmpty() && index >= 0 && index < limit; ++index)
        tasks.append({mAMM, UBYTE(index), sources.takeFirst()->GetChannelStripKey()});
    if (!tasks.isEmpty())
        mManager->PerformInputToAMMAssignTasks(tasks);
}

// The first change requests a refresh at once. A second one arriving before it has run raises the
// count to 2 and starts the timer; later ones only restart the timer. The early refresh then
// brings the count to 1 and does nothing, and the one sent by the timer brings it to 0 and
// redraws.
void cAMMDropWidget::AMMInputsChanged()
{
    hide();
    if (mPendingUpdates == 0)
    {
        emit UpdateKeysSignal();
        ++mPendingUpdates;
    }
    else if (mTimerId == -1)
    {
        ++mPendingUpdates;
        mTimerId = startTimer(UPDATE_DELAY_MS, Qt::CoarseTimer);
    }
    else
    {
        killTimer(mTimerId);
        mTimerId = startTimer(UPDATE_DELAY_MS, Qt::CoarseTimer);
    }
}

void cAMMDropWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTimerId)
    {
        cLayerWidgetBase::timerEvent(event);
        return;
    }
    // Qt timers repeat, so it is stopped here to fire once; the reset to -1 lets the next change
    // start a new one.
    killTimer(mTimerId);
    mTimerId = -1;
    emit UpdateKeysSignal();
}

// Only the last outstanding update does the work.
void cAMMDropWidget::UpdateKeysSlot()
{
    if (mPendingUpdates > 0)
        --mPendingUpdates;
    if (mPendingUpdates > 0 || mManager == nullptr)
        return;
    // An AMM beyond the present number stays hidden: with two AMMs, AMM_3 has the value 2 and
    // stops here before show().
    if (int(mAMM) >= int(mNumberOfAMMs))
        return;
    for (int i = 0; i < MaxInputs(); ++i)
    {
        const sChannelStripKey key = mManager->GetChannelStripKeyFromAMMChannel(mAMM, UBYTE(i));
        cAMMChannelStripDropReceiver *slot = GetSlot(i);
        // Strips whose key is unchanged are kept. RecreateStripWidget only redraws, whereas
        // AssignStrip would send the key back to the manager.
        if (slot != nullptr && slot->GetChannelStripKey() != key)
            slot->RecreateStripWidget(key);
    }
    show();
}

// Asks for confirmation only if at least one slot holds an input; otherwise the press has no
// effect.
void cAMMDropWidget::ClearSwitchPressed()
{
    for (cChannelStripDropReceiverBase *receiver : qAsConst(mReceivers))
        if (receiver->GetChannelStripKey().mChannelStripType == INPUT_CHANNEL)
        {
            mClearPopup->Display(UI_LAYER_POPUP);
            return;
        }
}

// Empties every slot up to the maximum, including those not shown at present, in one request. The
// strips are not touched here; they follow with the refresh.
void cAMMDropWidget::PopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mClearPopup || result != MESSAGE_RESULT_POSITIVE || mManager == nullptr)
        return;
    QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> tasks;
    for (int i = 0; i < MaxInputs(); ++i)
        tasks.append({mAMM, UBYTE(i), UNUSED_CHANNEL_KEY});
    mManager->PerformInputToAMMAssignTasks(tasks);
}

// Mirrors the clear switch about the centre line. Unscaled, in an area 300 wide with a switch of
// 60, the title starts at 85 and ends 5 short of the centre, and the switch starts at 155.
QRect cAMMDropWidget::TitleRect() const
{
    const QSize box = mClearSwitch->size();
    return QRect(QPoint(width() / 2 - AMMDropWidgetDetail::Scaled(5) - box.width(),
                        mClearSwitch->y() - AMMDropWidgetDetail::Scaled(2)),
                 box);
}

void cAMMDropWidget::paintEvent(QPaintEvent *)
{
    using namespace AMMDropWidgetDetail;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QColor colour = GetAMMColour();
    const QRect title = TitleRect();
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        if (fonts->mPanelTitleStyle.mFont != nullptr)
            painter.setFont(fonts->mPanelTitleStyle.mFont->mFont);
    painter.setPen(colour);
    // Drawn before the clip is set, which would otherwise cut the title out along with the frame.
    painter.drawText(title, Qt::AlignCenter, tr("AMM %1").arg(int(mAMM) + 1));

    // The frame stays open where the title and the switch stand.
    const QRect notch = title.united(mClearSwitch->geometry()).adjusted(-Scaled(4), 0, Scaled(4), 0);
    QPainterPath clip;
    clip.addRect(rect());
    QPainterPath hole;
    hole.addRect(notch);
    painter.setClipPath(clip.subtracted(hole));
    const double pen = 3 * cScreenScaling::GetScalingFactor();
    painter.setPen(QPen(colour, pen));
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width keeps the whole stroke inside the widget: a pen of 3 is inset by 1.5,
    // so its outer edge falls on the widget's edge.
    const double inset = pen / 2;
    const double radius = 8 * cScreenScaling::GetScalingFactor();
    painter.drawRoundedRect(QRectF(inset, inset, width() - pen, height() - pen), radius, radius);
}

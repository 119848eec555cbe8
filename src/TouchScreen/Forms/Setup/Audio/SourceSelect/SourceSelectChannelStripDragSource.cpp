/*
 * Works out whether a strip can be dragged to the current selector's slots and shows the outcome.
 * The check runs at construction, on a change of selector, after the strip widget is recreated and
 * when the model reports a change to the current selector. Its result is kept in mDraggable and
 * mirrored in the enabled state of the source and its strip widget. The Off text is applied
 * separately, to the strip and to its dragged image.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectChannelStripDragSource.h"

#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QCoreApplication>

namespace SourceSelectChannelStripDragSourceDetail
{
QString OffText()
{
    return QCoreApplication::translate("cSourceSelectChannelStripDragSource", "Off");
}

bool IsAuxOrMain(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MAIN_CHANNEL;
}
} // namespace SourceSelectChannelStripDragSourceDetail

const QColor cSourceSelectChannelStripDragSource::IN_USE_COLOUR(255, 255, 0, 160);
const QColor cSourceSelectChannelStripDragSource::NOT_ALLOWED_COLOUR(150, 150, 150, 150);

cSourceSelectChannelStripDragSource::cSourceSelectChannelStripDragSource(cSourceSelectorManager *manager,
                                                                         UBYTE selector, sChannelStripKey key,
                                                                         int width, QWidget *parent)
    : cChannelStripDragSource(key, width, parent), mManager(manager), mSelector(selector)
{
    // The base constructor cannot reach this class's RecreateStripWidget, so the Off text is set
    // here as well.
    if (IsOff())
        mStripWidget->SetJustTextMode(SourceSelectChannelStripDragSourceDetail::OffText());
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this,
                &cSourceSelectChannelStripDragSource::SourcesChanged);
    CheckIfOurKeyIsValid();
}

bool cSourceSelectChannelStripDragSource::IsOff() const
{
    return mChannelStripKey == cSourceSelectorClient::OFF_KEY;
}

void cSourceSelectChannelStripDragSource::SetCurrentSourceSelector(UBYTE selector)
{
    mSelector = selector;
    CheckIfOurKeyIsValid();
}

void cSourceSelectChannelStripDragSource::SourcesChanged(UBYTE SourceSelectorNumber)
{
    if (SourceSelectorNumber == mSelector)
        CheckIfOurKeyIsValid();
}

void cSourceSelectChannelStripDragSource::CheckIfOurKeyIsValid()
{
    using namespace SourceSelectChannelStripDragSourceDetail;
    const sChannelStripKey output =
        mManager != nullptr ? mManager->GetOutputChannelStripKey(mSelector) : UNUSED_CHANNEL_KEY;
    const bool auxOutput =
        output.mChannelStripType == MONO_AUX_CHANNEL || output.mChannelStripType == STEREO_AUX_CHANNEL;
    if (auxOutput && IsAuxOrMain(mChannelStripKey.mChannelStripType))
    {
        // Settled by type alone, without asking the model: with a stereo aux as output, a main
        // strip is refused even if it is not an entry yet.
        mDraggable = false;
        mStripWidget->SetDisabledColour(NOT_ALLOWED_COLOUR);
    }
    else
    {
        // Without a manager nothing can be dragged. The colour is set even if the strip ends up
        // enabled, so that a grey left from an aux selector is replaced.
        mDraggable = mManager != nullptr && mManager->CanSetSourceChannelStripKey(mSelector, mChannelStripKey);
        mStripWidget->SetDisabledColour(IN_USE_COLOUR);
    }
    setEnabled(mDraggable);
    mStripWidget->setEnabled(mDraggable);
}

cDraggableWidget *cSourceSelectChannelStripDragSource::CreateDraggableWidget(QPoint globalPoint) const
{
    cDraggableWidget *draggable = cChannelStripDragSource::CreateDraggableWidget(globalPoint);
    // The cast gives null for another type of draggable, which is then returned as the base made
    // it.
    if (auto *strip = qobject_cast<cChannelStripDraggable *>(draggable); strip != nullptr && IsOff())
        strip->GetStripWidget()->SetJustTextMode(SourceSelectChannelStripDragSourceDetail::OffText());
    return draggable;
}

void cSourceSelectChannelStripDragSource::RecreateStripWidget(const sChannelStripKey &key)
{
    // The base call goes first: the text and the disabled state below must land on the strip
    // widget it leaves behind.
    cChannelStripDragSource::RecreateStripWidget(key);
    if (IsOff())
        mStripWidget->SetJustTextMode(SourceSelectChannelStripDragSourceDetail::OffText());
    CheckIfOurKeyIsValid();
}

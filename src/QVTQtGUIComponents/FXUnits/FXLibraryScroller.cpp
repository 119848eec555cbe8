/*
 * Turns the position of an external control into the recall of a stored FX library.
 * UpdateLibraryData gathers, filters and sorts the libraries, then swaps the list in under mMutex.
 * UpdateToPos takes the same mutex, picks an entry through IndexForPosition and recalls it once
 * the mutex is released. Touches change only the connection to the external control and how it is
 * shown, not the library.
 */
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

cFXLibraryScroller::cFXLibraryScroller(cControlData::ExternalControlFlags flags, cFormBase *panel, cFXUnit *unit,
                                       eFXUnitType type, const sFontStyle &style)
    : cUserControl(int(flags), panel), mType(type)
{
    // Without a unit the manager name stays empty, and UpdateToPos then traces and stops instead
    // of recalling.
    if (unit != nullptr)
    {
        char name[OBJECT_PATH_SIZE];
        unit->SetFXCCName(name, sizeof name);
        mFXManagerName = QString::fromLatin1(name);
    }
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mName = new cTextDisplay(unit != nullptr ? unit->GetProgramName() : QString(), style, this);
    mName->setObjectName(QStringLiteral("FXLibraryProgramName"));
    mName->SetAlignment(Qt::AlignCenter);
    mName->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // The label lies over the control, so it must let presses through for the scroller's own mouse
    // handlers to see them.
    mName->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(mName);

    // Queued, so the rebuild runs from this object's own event loop and not inside the call that
    // emitted the change.
    if (cLibraryManagerClient *client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryScroller::UpdateLibraryData,
                Qt::QueuedConnection);
    UpdateLibraryData();
    if (unit != nullptr)
        connect(unit, &cFXUnit::ProgramNameChanged, mName, &cTextDisplay::TextChanged);
    connect(this, &cUserControl::ConnectionChanged, mName, &cTextDisplay::SetActive, Qt::QueuedConnection);

    mPermission = new cPermissionBlockingWidget(this, panel, PERMISSION_32_LIBRARIES, true);
}

// Called in this body, while the mutex and the list still exist: members are destroyed only after
// the body ends.
cFXLibraryScroller::~cFXLibraryScroller() { SignalDeletion(); }

cLibraryManagerClient *cFXLibraryScroller::Client()
{
    cLibraryManagerClient *client = cUIManagerHolder::Instance()->GetLibraryManagerClient();
    if (client == nullptr)
    {
        // The flag keeps a missing client from being traced again at every new position.
        static bool traced = false;
        if (!traced)
            TRACE("not wired: the FX library scroller's library manager client");
        traced = true;
    }
    return client;
}

void cFXLibraryScroller::UpdateLibraryData()
{
    // Without a client this stays empty and replaces the old list, so later positions pick
    // nothing.
    QList<sLibraryKey> kept;
    if (cLibraryManagerClient *client = Client())
    {
        QList<sLibraryKey> keys;
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            client->GetLibraries(keys, location, LIBRARY_TYPE_FX);
        for (const sLibraryKey &key : keys)
            if (cFXUnit::GetFXUnitTypeFromLibrary(key, client->GetCopyOfLibraryDataList(key)).mType == SLONG(mType))
                kept.append(key);
        // Stable, so libraries whose names differ only in case keep the order in which they were
        // gathered.
        std::stable_sort(kept.begin(), kept.end(), &sLibraryKey::CaseInsensitiveLibraryCompare);
    }
    // The slow gathering is done by now, so the mutex is held only for the swap. Index -1 matches
    // no entry, so the next position recalls even if it lands on the same index as before.
    QMutexLocker lock(&mMutex);
    mPosition.store(0.0f);
    mCurrentIndex = -1;
    mLibraries = kept;
}

int cFXLibraryScroller::IndexForPosition(float position, int count)
{
    if (count <= 0)
        return -1;
    // A peer's rotary value can be anything a float holds.
    const double p = std::isnan(position) ? 0.0 : std::min(1.0, std::max(0.0, double(position)));
    // With 10 libraries, 0.5 gives 5 - 1 = 4 and 1.0 gives 9. Position 0 gives -1, which the next
    // line raises to 0.
    const double raw = std::trunc(p * count - 1.0);
    return int(std::max(0.0, std::min(double(count - 1), raw)));
}

void cFXLibraryScroller::UpdateToPos(float position)
{
    sLibraryKey key;
    {
        // The list may be rebuilt on the GUI thread meanwhile: the position,
        // the pick and the current index change together.
        QMutexLocker lock(&mMutex);
        mPosition.exchange(position);
        const int index = IndexForPosition(position, mLibraries.size());
        if (index < 0 || index == mCurrentIndex || !mLibraries.at(index).IsValid())
            return;
        // Set before the manager name is checked, so small movements within one entry neither
        // recall nor trace again.
        mCurrentIndex = index;
        key = mLibraries.at(index);
    }
    // From here on only the local copy of the key is used, so the client is called without the
    // mutex held.
    if (mFXManagerName.isEmpty())
    {
        TRACE("No FX unit to recall %s into", key.mName.toLocal8Bit().constData());
        return;
    }
    if (cLibraryManagerClient *client = Client())
        client->RecallObjectFromLibrary(key, LIBRARY_OBJECT_FX_UNIT, mFXManagerName, QList<bool>());
}

QList<sLibraryKey> cFXLibraryScroller::GetLibraryList() const
{
    QMutexLocker lock(&mMutex);
    return mLibraries;
}

int cFXLibraryScroller::GetLibraryCount() const
{
    QMutexLocker lock(&mMutex);
    return mLibraries.size();
}

int cFXLibraryScroller::GetCurrentIndex() const
{
    QMutexLocker lock(&mMutex);
    return mCurrentIndex;
}

void cFXLibraryScroller::ShowTouched(bool touched)
{
    if (IsShownAsConnectedWhileDragged())
        SetDisplayAsConnectedToExternalControl(touched);
}

void cFXLibraryScroller::BeginGesture(QPoint)
{
    PublicToggleConnection();
    ShowTouched(true);
}

void cFXLibraryScroller::EndGesture(QPoint) { ShowTouched(false); }

// A left press toggles the connection, just as BeginGesture does for a touch. The release ends
// only the touched look and leaves the connection as the press set it.
void cFXLibraryScroller::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    PublicToggleConnection();
    ShowTouched(true);
}

void cFXLibraryScroller::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ShowTouched(false);
}

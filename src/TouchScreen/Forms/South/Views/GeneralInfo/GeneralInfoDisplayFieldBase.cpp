/*
 * Creates the cells by field id and connects them to the UI managers that supply their values. The
 * clock cell keeps a copy of the time pushed to it, while the user and show cells store nothing:
 * they pass on the manager's change signal, and the QML then reads the value afresh through the
 * getter. Connections are made only in the constructors, so the holder and its managers must exist
 * before a cell is built for its updates to arrive.
 */
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"

#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoSceneFields.h"

cGeneralInfoDisplayFieldBase::cGeneralInfoDisplayFieldBase(int ViewIndex, int Position, eAvailableFields Type,
                                                           QObject *Parent)
    : QObject(Parent), mViewIndex(ViewIndex), mPosition(Position), mType(Type)
{
}

// A cell made with a parent is deleted by that parent; one made with a null parent is the caller's
// to delete. The result needs a null check before use.
cGeneralInfoDisplayFieldBase *cGeneralInfoDisplayFieldBase::Create(int id, int ViewIndex, int Position,
                                                                   QObject *Parent)
{
    using F = cGeneralInfoConfigData;
    switch (id)
    {
    case F::Clock: return new cGeneralInfoDisplayFieldClock(ViewIndex, Position, Parent);
    case F::FirmwareVersion: return new cGeneralInfoDisplayFieldFirmwareVersion(ViewIndex, Position, Parent);
    case F::CurrentUser: return new cGeneralInfoDisplayFieldCurrentUser(ViewIndex, Position, Parent);
    case F::LastShow: return new cGeneralInfoDisplayFieldLastShow(ViewIndex, Position, Parent);
    case F::LastScene: return new cGeneralInfoDisplayFieldLastScene(ViewIndex, Position, Parent);
    case F::LastSceneDescription:
        return new cGeneralInfoDisplayFieldLastSceneDescription(ViewIndex, Position, Parent);
    // The spacer has no class of its own: the base's three-argument constructor fills in the type.
    case F::Spacer: return new cGeneralInfoDisplayFieldBase(ViewIndex, Position, Parent);
    case F::SelectedScene: return new cGeneralInfoDisplayFieldSelectedScene(ViewIndex, Position, Parent);
    case F::NextScene: return new cGeneralInfoDisplayFieldNextScene(ViewIndex, Position, Parent);
    case F::SelectedSceneDescription:
        return new cGeneralInfoDisplayFieldSelectedSceneDescription(ViewIndex, Position, Parent);
    case F::NextSceneDescription:
        return new cGeneralInfoDisplayFieldNextSceneDescription(ViewIndex, Position, Parent);
    default: return nullptr;
    }
}

cGeneralInfoDisplayFieldClock::cGeneralInfoDisplayFieldClock(int ViewIndex, int Position, QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::Clock, Parent)
{
    // With `this` as receiver, Qt drops the connection when the cell is destroyed, so a cell may
    // go before the holder.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::TimeSignal, this, &cGeneralInfoDisplayFieldClock::SetTime);
}

void cGeneralInfoDisplayFieldClock::SetTime(const QString &time)
{
    // The new text is stored before the signal goes out, so a handler that calls GetTime already
    // sees it. The same text sent twice emits once.
    if (Replace(mTime, time))
        emit timeChanged(mTime);
}

cGeneralInfoDisplayFieldFirmwareVersion::cGeneralInfoDisplayFieldFirmwareVersion(int ViewIndex, int Position,
                                                                                 QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::FirmwareVersion, Parent)
{
}

QString cGeneralInfoDisplayFieldFirmwareVersion::GetVersion() const
{
    return VersionText(QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT));
}

QString cGeneralInfoDisplayFieldFirmwareVersion::VersionText(const QString &text)
{
    // QString::remove edits in place, hence the copy. It takes out every occurrence and minds the
    // case: "Build. 12" becomes "12", while "build. 12" stays as it is.
    return QString(text).remove(QStringLiteral("Build. "), Qt::CaseSensitive);
}

cGeneralInfoDisplayFieldCurrentUser::cGeneralInfoDisplayFieldCurrentUser(int ViewIndex, int Position,
                                                                         QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::CurrentUser, Parent)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // One signal is connected straight to another, so no slot is needed; the cell's signal carries
    // no name, and listeners fetch it with GetCurrentUser.
    if (cUIUserProfileManager *users = holder != nullptr ? holder->GetUserProfileManager() : nullptr)
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this,
                &cGeneralInfoDisplayFieldCurrentUser::currentUserChanged);
}

QString cGeneralInfoDisplayFieldCurrentUser::GetCurrentUser() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *users = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (users == nullptr)
        return QString();
    // The local string keeps the bytes alive during the conversion. Passing the length means that
    // a zero byte does not cut the name short.
    const std::string name = users->GetCurrentUserProfile().GetNameBytes();
    return QString::fromUtf8(name.data(), int(name.size()));
}

cGeneralInfoDisplayFieldLastShow::cGeneralInfoDisplayFieldLastShow(int ViewIndex, int Position, QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::LastShow, Parent)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Being queued, the signal is emitted later from the event loop of the cell's thread, so the
    // QML bindings are not run on the thread that sent it.
    if (cShowManagerClient *shows = holder != nullptr ? holder->GetShowManagerClient() : nullptr)
        connect(shows, &cShowManagerClient::ShowRecalled, this, &cGeneralInfoDisplayFieldLastShow::lastShowChanged,
                Qt::QueuedConnection);
}

QString cGeneralInfoDisplayFieldLastShow::GetLastShow() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cShowManagerClient *shows = holder != nullptr ? holder->GetShowManagerClient() : nullptr;
    // This gives the show as it stands at the time of reading: after two quick recalls, both
    // queued signals may find the second show here.
    return shows != nullptr ? shows->GetLastRecalledShow() : QString();
}

/*
 * Supplies the surface's side of user identification through the hooks of its base class. The
 * constructor locks the surface, prepares a small storage region and resets the saved user. From
 * then on the load and save hooks read and write one word of that region, while the change hooks
 * recall a scene, log the login and drive the surface object.
 */
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserHandler.h"

#include <cstring>

namespace
{
// Word indexes, not byte offsets: the words start at bytes 0, 2 and 4, which gives the region its
// 6 bytes.
constexpr int WORD_BEGINNING = 0;
constexpr int WORD_SAVED_USER = 1;
constexpr int WORD_END = 2;
constexpr int REGION_SIZE = 6;
} // namespace

const char *const cSurfaceUserIdentification::OBJECT_NAME = UserIdentificationProtocol::SURFACE_OBJECT_NAME;
const char *const cSurfaceUserIdentification::SCENE_MANAGER_NAME = SurfaceObjectNames::SCENE_MANAGER;

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurfaceUserHandler *surface,
                                                       cNonVolatileStorageManager *storage,
                                                       const char *profileManagerName)
    : cUserIdentification(OBJECT_NAME, profileManagerName, NUMBER_OF_PARAMETERS), mSurface(surface)
{
    // Stays in force until UserValidityChanged reports a valid user.
    if (mSurface)
        mSurface->SetSurfaceLock(true);

    // Without a store the region is the member array of the same size, so ReadWord and WriteWord
    // need no case for it.
    mRegion = storage ? static_cast<UBYTE *>(storage->AllocateBBSRAM(REGION_SIZE)) : mFallbackRegion;
    const bool intact =
        storage && storage->AreSentinelsCorrect(mRegion + 2 * WORD_BEGINNING, SENTINEL_BEGINNING,
                                                mRegion + 2 * WORD_END, SENTINEL_END, OBJECT_NAME);
    if (!intact)
    {
        WriteWord(WORD_BEGINNING, SENTINEL_BEGINNING);
        WriteWord(WORD_END, SENTINEL_END);
    }
    // Every start begins with the administrator as the saved user.
    WriteWord(WORD_SAVED_USER, 0);

    RequestParameterLink(SCENE_MANAGER_NAME, PARAMETER_BASE, OBJECT_NAME, PARAM_SCENE_RECALL, false, true);
}

cSurfaceUserIdentification::~cSurfaceUserIdentification() = default;

// The region may sit on any byte boundary of the store.
UWORD cSurfaceUserIdentification::ReadWord(int index) const
{
    // Copying the bytes avoids reading through a misaligned UWORD pointer, which C++ leaves
    // undefined.
    UWORD value;
    memcpy(&value, mRegion + 2 * index, sizeof(value));
    return value;
}

void cSurfaceUserIdentification::WriteWord(int index, UWORD value) { memcpy(mRegion + 2 * index, &value, sizeof(value)); }

UWORD cSurfaceUserIdentification::LoadSavedUserID() { return ReadWord(WORD_SAVED_USER); }

void cSurfaceUserIdentification::SaveUserID(UWORD id) { WriteWord(WORD_SAVED_USER, id); }

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    cJTNetMessage message;
    message.SetLength(3);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(0, 2);
    Publish(PARAM_SCENE_RECALL, message);
}

void cSurfaceUserIdentification::UserIDChanged(UWORD id, bool forced)
{
    // A forced change skips only the scene recall, as does a profile without a scene. The login is
    // still logged and the surface still told. The recall is published before UserChanged is
    // called.
    const cUserProfile &profile = Profile(id);
    if (!forced && profile.GetUserScene() != cUserProfile::NO_USER_SCENE)
        SendSceneRecallMessage(profile.GetUserScene());
    HISTORY_TRACE("%s logged in", profile.GetNameBytes().c_str());
    if (mSurface)
        mSurface->UserChanged();
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    // The sense is inverted: a valid user unlocks the surface.
    if (mSurface)
        mSurface->SetSurfaceLock(!valid);
}

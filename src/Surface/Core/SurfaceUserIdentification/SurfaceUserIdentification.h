// The surface's user identification, "Surface User Identification": keeps
// the saved user in non-volatile storage, keeps the surface locked until
// somebody is logged in, recalls a new user's scene and logs each login.
//
// Dispatch thread, or a thread holding the dispatch lock, for every call.
#pragma once

#include "QVTCommon/Surface/UserIdentification.h"

class cNonVolatileStorageManager;
class cSurfaceUserHandler;

class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xF21E;
    static constexpr UWORD SENTINEL_END = 0xEFE0;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static const char *const OBJECT_NAME;        // "Surface User Identification"
    static const char *const SCENE_MANAGER_NAME; // "Surface Scene Manager"

    // Both pointers may be null (no surface object yet, no stored state);
    // the saved user then lives in memory only.
    cSurfaceUserIdentification(cSurfaceUserHandler *surface, cNonVolatileStorageManager *storage,
                               const char *profileManagerName);
    ~cSurfaceUserIdentification() override;
    cSurfaceUserIdentification(const cSurfaceUserIdentification &) = delete;
    cSurfaceUserIdentification &operator=(const cSurfaceUserIdentification &) = delete;

    // [scene u16][00] on 0x100C to the scene manager.
    void SendSceneRecallMessage(UWORD scene);

protected:
    UWORD LoadSavedUserID() override;
    void SaveUserID(UWORD id) override;
    void UserIDChanged(UWORD id, bool forced) override;
    void UserValidityChanged(bool valid) override;

private:
    UWORD ReadWord(int index) const;
    void WriteWord(int index, UWORD value);

    cSurfaceUserHandler *mSurface;
    UBYTE *mRegion = nullptr; // three words: sentinel, saved user, sentinel
    UBYTE mFallbackRegion[6] = {};
};

// The rack's MIDI over TCP server thread. It makes the cTCPMidiServer on
// itself and runs its event loop until it is asked to quit, then deletes
// the server with every connection; the rack root starts it at boot and
// stops it (quit, then wait) before the rack is taken down.
//
// Create, start, quit and delete from the GUI thread, without the dispatch
// lock: the thread may take that lock itself.
#pragma once

#include <QThread>

#include <atomic>

class cTCPMidiServer;
class cUserProfileManager;

class cTCPMidiServerThread : public QThread
{
public:
    // `secured`: clients must log in with the credentials of a rack user
    // profile, read from `userProfileManager` (not owned, may be null).
    cTCPMidiServerThread(bool secured, cUserProfileManager *userProfileManager);
    ~cTCPMidiServerThread() override;
    cTCPMidiServerThread(const cTCPMidiServerThread &) = delete;
    cTCPMidiServerThread &operator=(const cTCPMidiServerThread &) = delete;

    bool IsSecured() const { return mSecured; }
    cUserProfileManager *GetUserProfileManager() const { return mUserProfileManager; }
    // Another thread, while this one runs (not while it is being stopped):
    // the received bytes its connections have not parsed yet, counted on
    // this thread.
    qint64 GetReceivedBytesWaiting();

protected:
    void run() override;

private:
    const bool mSecured;
    cUserProfileManager *const mUserProfileManager;
    std::atomic<cTCPMidiServer *> mServer{nullptr};
};

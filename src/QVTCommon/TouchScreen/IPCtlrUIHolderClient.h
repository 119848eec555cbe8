// What the IP-controller selection screen's request objects share: they
// look a holder of IP controller managers up by name, keep the slot the
// screen selected, send their requests to the holder and take answers from
// the holder alone.
//
// Threads: requests from the GUI thread, answers on the dispatch thread;
// the fields sit under a mutex. Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/SeekObject.h"

#include <QMutex>

class cIPCtlrUIHolderClient : public cSeekObject
{
public:
    // Starts looking for the holder.
    cIPCtlrUIHolderClient(const char *name, const char *holderName);
    ~cIPCtlrUIHolderClient() override;

    // Ignored when not found (either value 0xFFFF).
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    bool IsHolderFound() const;

protected:
    struct sSelection
    {
        UBYTE mKind = 0;
        UBYTE mSlot = 0;
        bool mValid = true;
    };
    // False, with the trace "<request> before SeekObject Complete", before
    // the holder is found.
    bool CheckFound(const char *request) const;
    // Stores any kind and slot that fit a byte each (the holder answers a
    // slot it lacks with a failure); another value is traced and leaves no
    // slot selected (false).
    bool Select(int kind, int slot);
    // False, with the trace "<request> without a slot selected, not sent",
    // while no slot is selected.
    bool CheckSelected(const char *request) const;
    sSelection GetSelection() const;
    // A request to the holder: the selection's kind and slot, then `tail`.
    void SendToHolder(UWORD method, const UBYTE *tail, int tailLength);
    // The message comes from the holder.
    bool FromHolder(const cJTNetMessage &message) const;

    mutable QMutex mMutex;

private:
    sSelection mSelection;
    UWORD mHolderConnectionId = 0xFFFF;
    UWORD mHolderHandle = 0xFFFF;
    bool mFound = false;
};

// One request to link (or unlink) a parameter of one object to another,
// by name. Objects on other units are named "host/object".
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>

struct sParameterLinkingCommand
{
    using tNotFoundCallBack = std::function<void(sParameterLinkingCommand *command)>;

    UWORD mSourceParam = 0; // the source's parameter whose changes are forwarded
    UWORD mDestParam = 0;   // the method forwarded messages carry
    char mSourcePath[OBJECT_PATH_SIZE] = {};
    char mDestinationPath[OBJECT_PATH_SIZE] = {};
    UBYTE mDataGram = 0;      // forward over UDP when the listener is remote
    UBYTE mSync = 0;          // the source brings the listener up to date at once
    UBYTE mRemove = 0;        // unlink instead of link
    UBYTE mBidirectional = 0; // set by the builder from AddLinkCommandToList
    void *mContext = nullptr; // the requester's own, never read by the builder
    ULONG mGoneWhenQueued = 0; // the builder's own: its count of gone objects at queueing
    // Called when the builder gives the command up (object not found, or
    // its unit's link closed).
    tNotFoundCallBack mNotFoundCallBack;

    // Copy a path in with bounds; false (and a trace) when it does not fit.
    bool SetSourcePath(const char *path);
    bool SetDestinationPath(const char *path);
    // Both paths are terminated within their buffers.
    bool HasValidPaths() const;
};

// Told how far a packing has got. The archive manager never owns or deletes
// a listener; it calls it on the packing thread.
#pragma once

#include <QtGlobal>

class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    // Bytes of file content written so far, and the total expected.
    virtual void ProgressUpdate(qint64 written, qint64 total) = 0;
    // Once per packing, after the archive file is closed, success or not.
    virtual void Finished() = 0;
};

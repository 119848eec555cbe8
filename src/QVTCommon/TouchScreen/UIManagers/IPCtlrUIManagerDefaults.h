// The IP controllers' quick set-up defaults files: one integer each, as
// decimal text without a line end. A missing file is written with the
// current value; a value out of range is traced, replaced and written back.
// A file is replaced whole (written beside it, then renamed over it), so a
// crash while writing leaves the old value, never an empty file.
//
// Any thread; the files are the caller's to serialise.
#pragma once

#include <QString>

struct sIPCtlrUIDefaultFile
{
    QString mPath;
    int mLast;        // the highest valid value (the lowest is 0)
    int mReplacement; // what an invalid value becomes
    const char *mInvalidTrace;
    const char *mCannotOpenTrace;
};

class cIPCtlrUIManagerDefaults
{
public:
    cIPCtlrUIManagerDefaults() = delete;

    // The value of the file; `current` when it is missing is written first.
    // Text that is not a number reads 0; a file that cannot be read at all
    // gives 0, traced.
    static int Read(const sIPCtlrUIDefaultFile &file, int current);
    // Writes `value` (an invalid one is traced and replaced first) and
    // returns what was written, creating the folder when missing.
    static int Write(const sIPCtlrUIDefaultFile &file, int value);
};

// A running core whose system builder is a recording one, for cases that
// look at the link commands a link list gives.
#pragma once

#include "RecordingBuilder.h"
#include "Support/CoreHarness.h"

class cRecordingBuilderTest : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
    }

    cRecordingBuilder *mBuilder = nullptr;
};

// Every link a form or panel asks of the system builder while it is built,
// in order, recorded by a builder that still hands each link on to the
// program's own builder.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"

#include <functional>
#include <memory>
#include <vector>

namespace ProcessingTestLinks
{
inline std::vector<sRecordedLink> LinksAskedFor(const std::function<void()> &build)
{
    cSystemBuilder *const builder = gSystemBuilder;
    std::unique_ptr<cRecordingBuilder> recorder;
    {
        cSyscallPollLocker lock;
        recorder = std::make_unique<cRecordingBuilder>(builder);
        gSystemBuilder = recorder.get();
    }
    build();
    cSyscallPollLocker lock;
    gSystemBuilder = builder;
    std::vector<sRecordedLink> links = recorder->mLinks;
    recorder.reset();
    return links;
}
} // namespace ProcessingTestLinks

// What the surface's scene manager intermediate reports to a scene client,
// handed to the client as its message would arrive, for the scene pages'
// cases that run no surface.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include <vector>

namespace SceneClientReports
{
// The role's cue list: the scenes given, then empty entries.
inline void ReportCueList(cSceneManagerIntermediateClient &client, const std::vector<UWORD> &scenes)
{
    namespace SMI = SceneManagerIntermediateProtocol;
    cJTNetMessage message(UWORD(SMI::CUE_LIST_BYTES + 1));
    message.mMethod = SMI::P_ALLOWED_CUE_LIST;
    message.SetLength(UWORD(SMI::CUE_LIST_BYTES));
    for (int i = 0; i < SMI::NUMBER_OF_SCENES; ++i)
        message.SetDataBufferUWORD(i < int(scenes.size()) ? scenes[size_t(i)] : 0xFFFF, 2 * i);
    cSyscallPollLocker lock;
    client.EntrypointMessage(message);
}
} // namespace SceneClientReports

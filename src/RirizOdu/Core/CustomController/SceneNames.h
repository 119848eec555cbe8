// "Custom Controller Scene Names": the name of every stored scene as a text
// parameter (0x1001 + scene), for custom-controller applications. A name is
// read from the scene manager when a listener first asks for it and then
// followed through the scene manager's header changes; a scene nobody asked
// for is not followed.
//
// Owned by the custom controller configuration manager. Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <map>
#include <string>

class cQVTStageBoxSceneManager;

namespace CustomController
{
class cSceneNames : public cNetObject
{
public:
    explicit cSceneNames(cQVTStageBoxSceneManager *sceneManager);
    ~cSceneNames() override;

    // Queues the one-way link from the scene manager's header changes.
    void ConnectToSceneManager();

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    void SceneHeaderChanged(const cJTNetMessage &message);
    std::string ReadName(UWORD scene) const;
    // The name and its NUL into mMessage.
    void PutName(const std::string &name);

    cQVTStageBoxSceneManager *mSceneManager;
    std::map<int, std::string> mNameCache;
};
} // namespace CustomController

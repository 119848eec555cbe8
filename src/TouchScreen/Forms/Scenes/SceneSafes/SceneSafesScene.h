// The render-thread half of a safes grid: draws the cells of one safes
// area into the grid item's framebuffer as a tiled background and one
// instanced draw per cell state, each cell a unit quad placed and faded by
// its instance data. It reads the tree only in synchronize(), while the GUI
// thread waits; everything else works on its own copy. Without the OpenGL
// functions for instanced drawing it logs once and leaves the grid blank.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Material.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Quad.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"

#include <QOpenGLBuffer>
#include <QQuickFramebufferObject>
#include <QSharedPointer>
#include <QString>
#include <QSurfaceFormat>
#include <QVector>

#include <memory>

class QOpenGLContext;
class QOpenGLExtraFunctions;

class cSceneSafesScene : public QQuickFramebufferObject::Renderer
{
public:
    static constexpr int STATES = sSafesGridFrame::STATES;

    explicit cSceneSafesScene(cSceneSafeNode::eNodeType nodeType);
    ~cSceneSafesScene() override;

    void SetContext(QOpenGLContext *context) { mContext = context; }
    // Needs the context current. False (logged) when it cannot draw.
    bool initialise();
    QSharedPointer<cMaterial> CreateTextureMaterial(cSceneSafeNode::eSceneSafeOn state) const;
    void prepareVertexBuffers();
    void prepareVertexArrayObject();

    void synchronize(QQuickFramebufferObject *item) override;
    // Builds and uploads the instance data of the frame.
    void update();
    void render() override;
    void SetNodeType(cSceneSafeNode::eNodeType nodeType);

    cSceneSafeNode::eNodeType NodeType() const { return mNodeType; }
    const sSafesGridFrame &Frame() const { return mFrame; }
    const QVector<float> &InstanceData(int state) const { return mInstanceData[state]; }

    // "GlobalSafe", ...; empty for another type.
    static QString GetNodeTypeString(cSceneSafeNode::eNodeType nodeType);
    static QString GetTexturePath(cSceneSafeNode::eNodeType nodeType, cSceneSafeNode::eSceneSafeOn state);
    static QString SceneCellFragShader(cSceneSafeNode::eSceneSafeOn state);
    static QByteArray TextureUniformName(cSceneSafeNode::eSceneSafeOn state);
    // Whether a context of `format` draws instanced cells (OpenGL ES 3.0,
    // desktop OpenGL 3.3, or an older desktop one with instanced arrays).
    static bool CanDrawInstanced(const QSurfaceFormat &format, bool hasInstancedArrays);

private:
    void SetStateFunction();
    void FreeResources();

    QOpenGLExtraFunctions *mExtraFunctions = nullptr;
    std::unique_ptr<cQuad> mTileQuad;
    QOpenGLContext *mContext = nullptr;
    QOpenGLBuffer mPositionBuffers[STATES];
    QOpenGLBuffer mOpacityBuffers[STATES];
    std::unique_ptr<cQuad> mCellQuads[STATES];
    QSharedPointer<cMaterial> mMaterials[STATES];
    cSceneSafeNode::eNodeType mNodeType;
    sSceneSafeFlag::tReader mStateFunction = nullptr;
    sSafesGridFrame mFrame;
    QVector<float> mInstanceData[STATES];
    bool mReady = false;
};

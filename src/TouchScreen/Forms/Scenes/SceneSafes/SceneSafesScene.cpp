/*
 * Draws a safes grid frame by frame: synchronize() copies size, zoom, node type and cell states
 * from the item into mFrame, then render() calls update() to turn that copy into GPU buffers and
 * draws the background followed by the cells of each state. initialise() has to succeed first,
 * with the context current; until then render() only clears. Buffers, quads, materials and
 * instance data are parallel arrays indexed by the state's numeric value. A change of node type
 * swaps the materials and the state reader but leaves the vertex arrays alone.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesScene.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"

#include <QDebug>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLTexture>

namespace SceneSafesScene
{
constexpr char TILE_IMAGE[] = ":/Textures/Grid.png";
constexpr char TILE_VERTEX_SHADER[] = ":/shaders/tiles.vert";
constexpr char TILE_FRAGMENT_SHADER[] = ":/shaders/tiles.frag";
constexpr char TILE_SAMPLER[] = "tileTexture";
constexpr char CELL_VERTEX_SHADER[] = ":/shaders/instancedscenecell.vert";
// The attribute names are used twice, when the program is linked and when the vertex arrays are
// set up, and must match the cell vertex shader.
constexpr char CELL_POSITION[] = "cellPosition";
constexpr char CELL_OPACITY[] = "vertexOpacity";
constexpr char ZOOM[] = "zoom";
// The side of a cell quad before the first frame gives it the grid's.
constexpr float FIRST_CELL_SIDE = 0.02f;

// Every cell program is linked with these at the same locations, so the
// vertex-array set-up of the cell quads holds after a node-type change.
QVector<QByteArray> CellAttributes()
{
    return {QByteArrayLiteral("vertexPosition"), QByteArrayLiteral("vertexTexCoord"), QByteArray(CELL_POSITION),
            QByteArray(CELL_OPACITY)};
}

void TileCoordinates(cQuad &tile, const sSafesGridFrame &frame)
{
    // One texture repeat covers two cells each way: 10 columns and 6 rows give coordinates 0 to 5
    // and 0 to 3. Values above 1 need the texture's Repeat wrap mode.
    tile.setTextureCoords(0.0f, float(frame.mColumns) / 2.0f, 0.0f, float(frame.mRows) / 2.0f);
}

cSceneSafeNode::eSceneSafeOn State(int state)
{
    // Loops over the per-state arrays count in int; this turns the index back into the state, so
    // the enum values must stay within 0 to STATES - 1.
    return cSceneSafeNode::eSceneSafeOn(state);
}
} // namespace SceneSafesScene

cSceneSafesScene::cSceneSafesScene(cSceneSafeNode::eNodeType nodeType) : mNodeType(nodeType)
{
    // These are only handles: no GL object exists until prepareVertexBuffers() creates it, so
    // construction needs no current context.
    for (int state = 0; state < STATES; ++state)
    {
        mPositionBuffers[state] = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
        mOpacityBuffers[state] = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    }
    SetStateFunction();
}

cSceneSafesScene::~cSceneSafesScene()
{
    FreeResources();
}

void cSceneSafesScene::FreeResources()
{
    // Textures, buffers and vertex arrays are freed with the context that
    // made them; without one current they are only dropped (the context's
    // own end frees them), never handed to a GL call.
    const bool current = mContext && QOpenGLContext::currentContext() == mContext;
    for (int state = 0; state < STATES; ++state)
    {
        if (current)
        {
            mPositionBuffers[state].destroy();
            mOpacityBuffers[state].destroy();
        }
        mCellQuads[state].reset();
        mMaterials[state].reset();
    }
    mTileQuad.reset();
}

QString cSceneSafesScene::GetNodeTypeString(cSceneSafeNode::eNodeType nodeType)
{
    // The flag's name doubles as the stem of the texture files, so renaming a flag means renaming
    // its images.
    return sSceneSafeFlag::For(nodeType).mName;
}

QString cSceneSafesScene::GetTexturePath(cSceneSafeNode::eNodeType nodeType, cSceneSafeNode::eSceneSafeOn state)
{
    // On and Partial have an image per node type, for example GlobalSafe gives
    // :/Textures/GlobalSafeOn.png, while Off shares one image among the types. A value outside the
    // enum gives an empty path.
    switch (state)
    {
    case cSceneSafeNode::On:
        return QStringLiteral(":/Textures/%1On.png").arg(GetNodeTypeString(nodeType));
    case cSceneSafeNode::Partial:
        return QStringLiteral(":/Textures/%1Partial.png").arg(GetNodeTypeString(nodeType));
    case cSceneSafeNode::Off:
        return QStringLiteral(":/Textures/Off.png");
    }
    return QString();
}

QString cSceneSafesScene::SceneCellFragShader(cSceneSafeNode::eSceneSafeOn state)
{
    switch (state)
    {
    case cSceneSafeNode::On:
        return QStringLiteral(":/shaders/instancedscenecellon.frag");
    case cSceneSafeNode::Partial:
        return QStringLiteral(":/shaders/instancedscenecellpartial.frag");
    case cSceneSafeNode::Off:
        return QStringLiteral(":/shaders/instancedscenecelloff.frag");
    }
    return QString();
}

QByteArray cSceneSafesScene::TextureUniformName(cSceneSafeNode::eSceneSafeOn state)
{
    // Each state has its own fragment shader with its own sampler name, so this switch and
    // SceneCellFragShader() have to change together.
    switch (state)
    {
    case cSceneSafeNode::On:
        return QByteArrayLiteral("sceneSafeTextureOn");
    case cSceneSafeNode::Partial:
        return QByteArrayLiteral("sceneSafeTexturePartial");
    case cSceneSafeNode::Off:
        return QByteArrayLiteral("sceneSafeTextureOff");
    }
    return QByteArray();
}

bool cSceneSafesScene::CanDrawInstanced(const QSurfaceFormat &format, bool hasInstancedArrays)
{
    // OpenGL ES is judged by its major version alone. On desktop the pair compares major first,
    // then minor: 4.0 passes, while 3.2 passes only with the instanced-arrays extension.
    if (format.renderableType() == QSurfaceFormat::OpenGLES)
        return format.majorVersion() >= 3;
    return format.version() >= qMakePair(3, 3) || hasInstancedArrays;
}

void cSceneSafesScene::SetStateFunction()
{
    const sSceneSafeFlag flag = sSceneSafeFlag::For(mNodeType);
    // An invalid type leaves the previous reader in place, so the cells go on showing the last
    // valid flag; with no valid type so far the reader stays null.
    if (flag.Valid())
        mStateFunction = flag.mReader;
}

void cSceneSafesScene::SetNodeType(cSceneSafeNode::eNodeType nodeType)
{
    // synchronize() calls this on every pass, so without the early return shaders and textures
    // would be rebuilt each time.
    if (nodeType == mNodeType)
        return;
    // Stored first because SetStateFunction() and CreateTextureMaterial() both read mNodeType.
    // Before initialise() nothing more is needed, as that builds its materials from the stored
    // type.
    mNodeType = nodeType;
    SetStateFunction();
    // Another type has no images of its own: the cells keep the last ones.
    if (!mReady || !sSceneSafeFlag::For(nodeType).Valid())
        return;
    for (int state = 0; state < STATES; ++state)
    {
        mMaterials[state] = CreateTextureMaterial(SceneSafesScene::State(state));
        // The quad's attribute set-up is kept: the new program has the
        // attributes at the locations of the old one.
        mCellQuads[state]->setMaterial(mMaterials[state]);
    }
}

bool cSceneSafesScene::initialise()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    // When SetContext() has named a context, the current one must be the same; otherwise the
    // current one is adopted.
    if (!context || (mContext && context != mContext) ||
        !CanDrawInstanced(context->format(), context->hasExtension(QByteArrayLiteral("GL_ARB_instanced_arrays"))))
    {
        // The grid stays blank; taps still toggle and the headers still
        // show the states.
        qCritical("Could not obtain required OpenGL context version");
        return false;
    }
    // Remembered so that FreeResources() can tell whether the GL objects may be destroyed at that
    // moment.
    mContext = context;
    mExtraFunctions = context->extraFunctions();

    mTileQuad = std::make_unique<cQuad>();
    // The mipmaps are generated here because the minification filter set below samples from them.
    auto tileTexture = QSharedPointer<QOpenGLTexture>::create(QImage(QString::fromLatin1(SceneSafesScene::TILE_IMAGE)),
                                                              QOpenGLTexture::GenerateMipMaps);
    tileTexture->setWrapMode(QOpenGLTexture::Repeat);
    tileTexture->setMinificationFilter(QOpenGLTexture::NearestMipMapNearest);
    tileTexture->setMagnificationFilter(QOpenGLTexture::Nearest);
    auto tileMaterial = QSharedPointer<cMaterial>::create();
    tileMaterial->setShaders(QString::fromLatin1(SceneSafesScene::TILE_VERTEX_SHADER),
                             QString::fromLatin1(SceneSafesScene::TILE_FRAGMENT_SHADER));
    tileMaterial->setTextureUnitConfiguration(0, tileTexture, SceneSafesScene::TILE_SAMPLER);
    mTileQuad->setMaterial(tileMaterial);
    // In the units of the cell quads, whose sides are 2 / columns and 2 / rows, a 2 by 2 tile
    // spans the whole grid.
    mTileQuad->setSideLengths(QVector2D(2.0f, 2.0f));
    SceneSafesScene::TileCoordinates(*mTileQuad, mFrame);
    mTileQuad->create();

    for (int state = 0; state < STATES; ++state)
    {
        mMaterials[state] = CreateTextureMaterial(SceneSafesScene::State(state));
        mCellQuads[state] = std::make_unique<cQuad>();
        mCellQuads[state]->setMaterial(mMaterials[state]);
        mCellQuads[state]->setLength(SceneSafesScene::FIRST_CELL_SIDE);
        mCellQuads[state]->setTextureCoords(0.0f, 1.0f, 0.0f, 1.0f);
        mCellQuads[state]->create();
    }
    // The order matters: the vertex-array set-up binds these buffers, and it also uses the quads
    // and materials made in the loop above.
    prepareVertexBuffers();
    prepareVertexArrayObject();
    mReady = mTileQuad->vertexArrayObject().isCreated();
    if (!mReady)
        qCritical("Could not obtain required OpenGL context version");
    return mReady;
}

QSharedPointer<cMaterial> cSceneSafesScene::CreateTextureMaterial(cSceneSafeNode::eSceneSafeOn state) const
{
    auto material = QSharedPointer<cMaterial>::create();
    material->setShaders(QString::fromLatin1(SceneSafesScene::CELL_VERTEX_SHADER), SceneCellFragShader(state),
                         SceneSafesScene::CellAttributes());
    // This format stores bytes in R, G, B, A order, as the RGBA/UInt8 upload below expects. An
    // image that fails to load stays null through the conversion.
    const QImage image = QImage(GetTexturePath(mNodeType, state)).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    auto texture = QSharedPointer<QOpenGLTexture>::create(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(image.width(), image.height(), 1);
    // The level count follows from the size, so it comes after setSize() and before
    // allocateStorage(), which fixes both. A 64 by 64 image gets 7 levels, from 64 down to 1.
    texture->setMipLevels(texture->maximumMipLevels());
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    texture->setMinificationFilter(QOpenGLTexture::LinearMipMapLinear);
    texture->setMagnificationFilter(QOpenGLTexture::Linear);
    texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    QOpenGLPixelTransferOptions options;
    options.setAlignment(1);
    // A null image has no pixels to read, so the upload and the mipmaps are skipped.
    if (!image.isNull())
    {
        texture->setData(0, QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, image.constBits(), &options);
        texture->generateMipMaps();
    }
    material->setTextureUnitConfiguration(0, texture, TextureUniformName(state));
    return material;
}

void cSceneSafesScene::prepareVertexBuffers()
{
    for (int state = 0; state < STATES; ++state)
    {
        for (QOpenGLBuffer *buffer : {&mPositionBuffers[state], &mOpacityBuffers[state]})
        {
            buffer->create();
            // The contents are rewritten on each drawn frame, hence the dynamic usage hint.
            buffer->setUsagePattern(QOpenGLBuffer::DynamicDraw);
        }
    }
}

void cSceneSafesScene::prepareVertexArrayObject()
{
    for (int state = 0; state < STATES; ++state)
    {
        cQuad &quad = *mCellQuads[state];
        QSharedPointer<OpenGLShaderProgram> program = mMaterials[state]->shaderProgram();
        quad.vertexArrayObject().bind();
        program->bind();
        // setAttributeBuffer() ties the attribute to whichever vertex buffer is bound at that
        // moment, so each buffer is bound just before its own call. Positions are three floats per
        // cell, opacities one, both tightly packed.
        mPositionBuffers[state].bind();
        program->setAttributeBuffer(SceneSafesScene::CELL_POSITION, GL_FLOAT, 0, 3, 0);
        mOpacityBuffers[state].bind();
        program->setAttributeBuffer(SceneSafesScene::CELL_OPACITY, GL_FLOAT, 0, 1, 0);
        program->enableAttributeArray(SceneSafesScene::CELL_POSITION);
        program->enableAttributeArray(SceneSafesScene::CELL_OPACITY);
        const int position = program->attributeLocation(SceneSafesScene::CELL_POSITION);
        const int opacity = program->attributeLocation(SceneSafesScene::CELL_OPACITY);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex, so
        // all corners of a quad share one cell's value. The location is -1 when the linked program
        // lacks the attribute, and cast to GLuint that would be a huge index.
        if (position >= 0)
            mExtraFunctions->glVertexAttribDivisor(GLuint(position), 1);
        if (opacity >= 0)
            mExtraFunctions->glVertexAttribDivisor(GLuint(opacity), 1);
        program->release();
        quad.vertexArrayObject().release();
    }
}

void cSceneSafesScene::synchronize(QQuickFramebufferObject *item)
{
    auto *grid = qobject_cast<cSceneSafeItem *>(item);
    // An item of another class leaves the previous frame's data untouched.
    if (!grid)
        return;
    mFrame.mZoom = grid->zoom();
    mFrame.mWidth = float(grid->width());
    mFrame.mHeight = float(grid->height());
    // Must precede Collect(), which reads the cells through mStateFunction: the other way round, a
    // changed type would be collected with the old reader for one pass.
    SetNodeType(grid->nodeType());
    mFrame.Collect(grid->model(), mStateFunction);
}

void cSceneSafesScene::update()
{
    const float cellSize = float(cIOScreenCellSize::mIOScreenCellSize);
    for (int state = 0; state < STATES; ++state)
    {
        const QVector<float> &opacities = mFrame.mOpacities[state];
        const int bytes = int(sizeof(float)) * opacities.size();
        mOpacityBuffers[state].bind();
        // The storage is reallocated only when the cell count of this state changes. size() asks
        // GL about the bound buffer, which is why bind() comes first.
        if (mOpacityBuffers[state].size() != bytes)
            mOpacityBuffers[state].allocate(bytes);
        // The draw count is taken from the opacities, so this must yield three floats for each of
        // them: 10 cells mean 40 bytes of opacity and 120 bytes of positions.
        sSafesGridFrame::FillInstanceData(mFrame.mPositions[state], cellSize, mFrame.mZoom, mFrame.mWidth,
                                          mFrame.mHeight, mFrame.mColumns, mFrame.mRows, mInstanceData[state]);
        mPositionBuffers[state].bind();
        mPositionBuffers[state].allocate(mInstanceData[state].constData(),
                                         int(sizeof(float)) * mInstanceData[state].size());
        // Bound again because the position buffer took over the same binding point, and write()
        // would otherwise land in that one.
        mOpacityBuffers[state].bind();
        if (bytes > 0)
            mOpacityBuffers[state].write(0, opacities.constData(), bytes);
        mOpacityBuffers[state].release();
        // The grid is 2 units wide and high: 40 columns by 20 rows give cells of 0.05 by 0.1.
        mCellQuads[state]->setSideLengths(QVector2D(2.0f / float(mFrame.mColumns), 2.0f / float(mFrame.mRows)));
        mCellQuads[state]->create();
    }
    // Repeated each frame since the column and row counts may have changed with the collected
    // model.
    SceneSafesScene::TileCoordinates(*mTileQuad, mFrame);
}

void cSceneSafesScene::render()
{
    if (!mReady)
    {
        // Blank rather than whatever the framebuffer held.
        if (QOpenGLContext *context = QOpenGLContext::currentContext())
        {
            context->functions()->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            context->functions()->glClear(GL_COLOR_BUFFER_BIT);
        }
        return;
    }
    // Uploads first, so that the buffers agree with the instance counts used in the draws below.
    update();
    mExtraFunctions->glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    mExtraFunctions->glClear(GL_COLOR_BUFFER_BIT);
    QSharedPointer<cMaterial> tile = mTileQuad->material();
    // The background goes first and the cells are painted over it.
    tile->bind();
    mTileQuad->render();
    tile->release();
    const float zoom = mFrame.mZoom * float(cScreenScaling::GetScalingFactor());
    for (int state = 0; state < STATES; ++state)
    {
        mMaterials[state]->bind();
        // A uniform is set on the bound program, so this has to follow bind(); each state has its
        // own program and needs its own copy of the zoom.
        mMaterials[state]->shaderProgram()->setUniformValue(SceneSafesScene::ZOOM, zoom);
        QOpenGLVertexArrayObject &cells = mCellQuads[state]->vertexArrayObject();
        cells.bind();
        // A state without cells is skipped. The null index pointer in the draw means offset 0 in
        // the element buffer of the bound vertex array.
        const int instances = mFrame.mOpacities[state].size();
        if (instances > 0)
            mExtraFunctions->glDrawElementsInstanced(GL_TRIANGLES, cQuad::INDICES, GL_UNSIGNED_INT, nullptr,
                                                     instances);
        cells.release();
        mMaterials[state]->release();
    }
}

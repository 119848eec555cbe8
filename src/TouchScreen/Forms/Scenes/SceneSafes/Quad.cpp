/*
 * Holds a quad's geometry on the CPU and uploads it to three buffers, with a vertex-array object
 * recording how the material's program reads them. Material and buffers may come in either order:
 * setMaterial and create both end in updateVertexArrayObject, which binds the two once both exist.
 * After that, render needs only the vertex-array object.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/Quad.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>

namespace Quad
{
// Two triangles share the diagonal from corner 0 to corner 2. Both run clockwise with y upwards,
// which matters if face culling is turned on.
constexpr unsigned int TRIANGLES[cQuad::INDICES] = {0, 1, 2, 0, 2, 3};
constexpr char POSITION_ATTRIBUTE[] = "vertexPosition";
constexpr char TEXTURE_ATTRIBUTE[] = "vertexTexCoord";

void Upload(QOpenGLBuffer &buffer, const void *data, int bytes)
{
    // Made once; a later upload keeps the buffer object and allocate replaces its whole contents.
    // The buffer is left bound.
    if (!buffer.isCreated())
        buffer.create();
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer.bind();
    buffer.allocate(data, bytes);
}
} // namespace Quad

cQuad::cQuad() = default;

cQuad::~cQuad()
{
    // The buffers and the vertex-array object free themselves, and only do
    // GL work when they were made, which needs the context that made them.
}

void cQuad::setMaterial(const QSharedPointer<cMaterial> &material)
{
    if (material == mMaterial)
        return;
    mMaterial = material;
    updateVertexArrayObject();
}

void cQuad::updateVertexArrayObject()
{
    if (mMaterial && mVertexBuffer.isCreated())
        BindMaterialToBuffers();
}

void cQuad::BindMaterialToBuffers()
{
    mVertexArrayObject.bind();
    setupVertexArrays();
    mVertexArrayObject.release();
}

void cQuad::setSideLengths(const QVector2D &lengths)
{
    mSideLengths = lengths;
}

void cQuad::setLength(float length)
{
    mSideLengths = QVector2D(length, length);
}

void cQuad::setTextureCoords(float left, float right, float bottom, float top)
{
    // Pairs follow the corner order, so left 0, right 0.5, bottom 0 and top 1 give (0,0), (0,1),
    // (0.5,1), (0.5,0).
    const float coordinates[2 * CORNERS] = {left, bottom, left, top, right, top, right, bottom};
    std::copy(std::begin(coordinates), std::end(coordinates), std::begin(mTextureCoordinates));
    // The size never changes, so the data is overwritten in place. Before create() only the array
    // is kept, and create() uploads it.
    if (mTextureCoordinateBuffer.isCreated())
    {
        mTextureCoordinateBuffer.bind();
        mTextureCoordinateBuffer.write(0, mTextureCoordinates, int(sizeof(mTextureCoordinates)));
        mTextureCoordinateBuffer.release();
    }
}

void cQuad::generateVertexData(float *positions, float *textureCoordinates, unsigned int *indices) const
{
    const float x = mSideLengths.x() / 2.0f;
    const float y = mSideLengths.y() / 2.0f;
    // Half lengths keep the quad centred: sides of 4 by 2 give (-2,-1), (-2,1), (2,1), (2,-1).
    const float corners[2 * CORNERS] = {-x, -y, -x, y, x, y, x, -y};
    std::copy(std::begin(corners), std::end(corners), positions);
    std::copy(std::begin(mTextureCoordinates), std::end(mTextureCoordinates), textureCoordinates);
    std::copy(std::begin(Quad::TRIANGLES), std::end(Quad::TRIANGLES), indices);
}

void cQuad::create()
{
    float positions[2 * CORNERS];
    float textureCoordinates[2 * CORNERS];
    unsigned int indices[INDICES];
    generateVertexData(positions, textureCoordinates, indices);
    if (!mVertexArrayObject.isCreated())
        mVertexArrayObject.create();
    mVertexArrayObject.bind();
    Quad::Upload(mVertexBuffer, positions, int(sizeof(positions)));
    Quad::Upload(mTextureCoordinateBuffer, textureCoordinates, int(sizeof(textureCoordinates)));
    Quad::Upload(mIndexBuffer, indices, int(sizeof(indices)));
    mVertexArrayObject.release();
    updateVertexArrayObject();
}

void cQuad::setupVertexArrays()
{
    // Needs a material; updateVertexArrayObject checks for one first, and a direct caller must
    // have set it.
    QSharedPointer<OpenGLShaderProgram> program = mMaterial->shaderProgram();
    program->bind();
    // An attribute takes the vertex buffer bound at the time of the call, so each buffer is bound
    // just before its own attribute is set. Each corner has two floats, tightly packed from offset
    // 0.
    mVertexBuffer.bind();
    program->enableAttributeArray(Quad::POSITION_ATTRIBUTE);
    program->setAttributeBuffer(Quad::POSITION_ATTRIBUTE, GL_FLOAT, 0, 2, 0);
    mTextureCoordinateBuffer.bind();
    program->enableAttributeArray(Quad::TEXTURE_ATTRIBUTE);
    program->setAttributeBuffer(Quad::TEXTURE_ATTRIBUTE, GL_FLOAT, 0, 2, 0);
    // The index buffer binding is part of the vertex-array object's state, so it must be made
    // while that object is bound.
    mIndexBuffer.bind();
}

void cQuad::render()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    mVertexArrayObject.bind();
    // With an index buffer bound, the null pointer is a byte offset of 0 into it.
    context->functions()->glDrawElements(GL_TRIANGLES, INDICES, GL_UNSIGNED_INT, nullptr);
    mVertexArrayObject.release();
}

// An axis-aligned textured quad centred on the origin, with its corner,
// texture-coordinate and index buffers and the vertex-array object that
// records their bindings for its material's program. Corners go bottom
// left, top left, top right, bottom right, y growing upwards. Nothing is
// made on the GPU before create(). Render thread, with the context current.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Material.h"

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>
#include <QSharedPointer>
#include <QVector2D>

class cQuad
{
public:
    static constexpr int CORNERS = 4;
    static constexpr int INDICES = 6;

    cQuad();
    ~cQuad();
    cQuad(const cQuad &) = delete;
    cQuad &operator=(const cQuad &) = delete;

    // The same material again does nothing; another one is bound to the
    // recorded buffers at once when they exist.
    void setMaterial(const QSharedPointer<cMaterial> &material);
    QSharedPointer<cMaterial> material() const { return mMaterial; }

    // Sizes are only stored: the uploaded corners change at the next create().
    void setSideLengths(const QVector2D &lengths);
    QVector2D sideLengths() const { return mSideLengths; }
    void setLength(float length);
    // Written to the buffer at once when it exists.
    void setTextureCoords(float left, float right, float bottom, float top);

    // Uploads the current geometry (again, into the same buffers).
    void create();
    // Exactly what create() uploads: 8 corner coordinates, 8 texture
    // coordinates and 6 indices.
    void generateVertexData(float *positions, float *textureCoordinates, unsigned int *indices) const;
    // With the vertex-array object bound: the material's attributes on the
    // quad's buffers.
    void setupVertexArrays();
    void updateVertexArrayObject();

    int indexCount() const { return INDICES; }
    QOpenGLVertexArrayObject &vertexArrayObject() { return mVertexArrayObject; }
    QOpenGLBuffer &vertexBuffer() { return mVertexBuffer; }
    QOpenGLBuffer &textureCoordinateBuffer() { return mTextureCoordinateBuffer; }

    // The caller binds the material before and releases it after.
    void render();

private:
    void BindMaterialToBuffers();

    QSharedPointer<cMaterial> mMaterial;
    QVector2D mSideLengths{1.0f, 1.0f};
    float mTextureCoordinates[2 * CORNERS] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    QOpenGLBuffer mVertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer mTextureCoordinateBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer mIndexBuffer{QOpenGLBuffer::IndexBuffer};
    QOpenGLVertexArrayObject mVertexArrayObject;
};

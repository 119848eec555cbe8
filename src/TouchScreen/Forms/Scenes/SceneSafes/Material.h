// A shader program with the textures it samples: one texture per texture
// unit, each with the name of the sampler uniform that reads it. Binding
// visits the units in ascending order. Render thread, with the context
// that made its program and textures current.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/OpenGLShaderProgram.h"

#include <QByteArray>
#include <QOpenGLTexture>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <map>

class cMaterial
{
public:
    cMaterial();
    ~cMaterial();
    cMaterial(const cMaterial &) = delete;
    cMaterial &operator=(const cMaterial &) = delete;

    // Compiles both files and links; failures are logged and the program
    // is left unlinked. `attributes` are bound to locations 0, 1, ... before
    // linking, so programs over one vertex shader agree on them.
    void setShaders(const QString &vertexPath, const QString &fragmentPath,
                    const QVector<QByteArray> &attributes = QVector<QByteArray>());
    // Replaces the unit's texture and sampler name; an empty name binds no
    // uniform.
    void setTextureUnitConfiguration(unsigned int unit, QSharedPointer<QOpenGLTexture> texture,
                                     const QByteArray &uniformName);

    void bind();
    void release();

    QSharedPointer<OpenGLShaderProgram> shaderProgram() const { return mProgram; }
    // The units that hold a texture, ascending.
    QVector<unsigned int> TextureUnits() const;

private:
    QSharedPointer<OpenGLShaderProgram> mProgram;
    std::map<unsigned int, QSharedPointer<QOpenGLTexture>> mTextures;
    std::map<unsigned int, QByteArray> mUniformNames;
};

/*
 * Holds one shader program and two maps keyed by texture unit, one for textures and one for
 * sampler names. Shaders and units are set up first; bind then makes the program current, attaches
 * the textures and points the samplers at their units, and release lets go of program and
 * textures.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/Material.h"

#include <QDebug>
#include <QOpenGLContext>

cMaterial::cMaterial() : mProgram(new OpenGLShaderProgram(nullptr))
{
}

cMaterial::~cMaterial()
{
    // Only with a context: a program never made on the GPU has nothing to
    // release, and a GL call without a context is undefined.
    if (QOpenGLContext::currentContext() && mProgram->programId() != 0)
        mProgram->release();
}

void cMaterial::setShaders(const QString &vertexPath, const QString &fragmentPath,
                           const QVector<QByteArray> &attributes)
{
    if (!mProgram->addUnversionedShaderFromSourceFile(QOpenGLShader::Vertex, vertexPath))
        qCritical().noquote() << QObject::tr("Could not compile vertex shader. Log:") << mProgram->log();
    if (!mProgram->addUnversionedShaderFromSourceFile(QOpenGLShader::Fragment, fragmentPath))
        qCritical().noquote() << QObject::tr("Could not compile fragment shader. Log:") << mProgram->log();
    // Attribute locations take effect at the link, so this loop must come before it. For example,
    // the attributes "position" and "uv" get locations 0 and 1.
    for (int location = 0; location < attributes.size(); ++location)
        mProgram->bindAttributeLocation(attributes[location].constData(), location);
    if (!mProgram->link())
        qCritical().noquote() << QObject::tr("Could not link shader program. Log:") << mProgram->log();
}

void cMaterial::setTextureUnitConfiguration(unsigned int unit, QSharedPointer<QOpenGLTexture> texture,
                                            const QByteArray &uniformName)
{
    mTextures[unit] = texture;
    // Erasing matters when a unit is configured again: a name left from the earlier call would
    // still be set by bind.
    if (uniformName.isEmpty())
        mUniformNames.erase(unit);
    else
        mUniformNames[unit] = uniformName;
}

QVector<unsigned int> cMaterial::TextureUnits() const
{
    QVector<unsigned int> units;
    for (const auto &entry : mTextures)
        units.append(entry.first);
    return units;
}

void cMaterial::bind()
{
    // The program must be current before the loop, because setUniformValue writes to the bound
    // program. A sampler's value is its unit number, so the one configured for unit 2 is set to 2,
    // even if that unit's texture is null.
    mProgram->bind();
    for (const auto &entry : mTextures)
    {
        if (entry.second)
            entry.second->bind(entry.first);
        const auto name = mUniformNames.find(entry.first);
        if (name != mUniformNames.end())
            mProgram->setUniformValue(name->second.constData(), GLuint(entry.first));
    }
}

void cMaterial::release()
{
    mProgram->release();
    for (const auto &entry : mTextures)
    {
        if (entry.second)
            entry.second->release(entry.first);
    }
}

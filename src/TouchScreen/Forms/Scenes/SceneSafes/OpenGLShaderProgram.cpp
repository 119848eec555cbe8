/*
 * Puts a version line, and a precision line where one is needed, in front of shader source and
 * hands the result to Qt to compile. Loading by path reads the file, takes the format from the
 * current context and then joins the pieces.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/OpenGLShaderProgram.h"

#include <QDebug>
#include <QFile>
#include <QOpenGLContext>
#include <QtGlobal>

OpenGLShaderProgram::OpenGLShaderProgram(QObject *parent) : QOpenGLShaderProgram(parent)
{
}

QByteArray versionStringForFormat(const QSurfaceFormat &format)
{
    // A default renderable type is desktop OpenGL on every platform this
    // program runs on without a context of its own.
    if (format.renderableType() == QSurfaceFormat::OpenGL || format.renderableType() == QSurfaceFormat::DefaultRenderableType)
        return QByteArrayLiteral("#version 120\n");
    return QByteArrayLiteral("#version 100\n");
}

QByteArray defaultPrecisionStringForFormat(QOpenGLShader::ShaderTypeBit type, const QSurfaceFormat &format)
{
    // GLSL ES gives fragment shaders no default float precision, so a plain float would not
    // compile there; vertex shaders have one.
    if (type == QOpenGLShader::Fragment && format.renderableType() == QSurfaceFormat::OpenGLES)
        return QByteArrayLiteral("precision mediump float;\n");
    return QByteArray();
}

QByteArray OpenGLShaderProgram::processShaderFromSourceCode(QOpenGLShader::ShaderTypeBit type,
                                                            const QByteArray &code, const QSurfaceFormat &format)
{
    // The version line goes first because GLSL allows only comments and white space before it.
    return versionStringForFormat(format) + defaultPrecisionStringForFormat(type, format) + code;
}

QByteArray OpenGLShaderProgram::processShaderFromSourceCode(QOpenGLShader::ShaderTypeBit type,
                                                            const QByteArray &code)
{
    const QOpenGLContext *context = QOpenGLContext::currentContext();
    return processShaderFromSourceCode(type, code, context ? context->format() : QSurfaceFormat::defaultFormat());
}

QByteArray OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::ShaderTypeBit type, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Could not open source file" << path << ":" << file.errorString();
        // Returned without the prefix, so an empty result means the file did not open; an empty
        // file that opens still yields the version line.
        return QByteArray();
    }
    const QByteArray code = file.readAll();
    file.close();
    return processShaderFromSourceCode(type, code);
}

bool OpenGLShaderProgram::addUnversionedShaderFromSourceFile(QOpenGLShader::ShaderTypeBit type, const QString &path)
{
    return addShaderFromSourceCode(type, processShaderFromSourceFile(type, path));
}

// A shader program whose sources are written without a version line: the
// line (and, for OpenGL ES fragment shaders, a default float precision) is
// put in front when a source is loaded, to suit the context it is compiled
// for. Shader files are kept in the dialect both GLSL 1.20 and GLSL ES 1.00
// accept. Render thread, with the context current.
#pragma once

#include <QByteArray>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QString>
#include <QSurfaceFormat>

class OpenGLShaderProgram : public QOpenGLShaderProgram
{
    Q_OBJECT
public:
    explicit OpenGLShaderProgram(QObject *parent = nullptr);

    // The file's contents, prefixed for the current context; empty (with a
    // warning) when the file does not open.
    static QByteArray processShaderFromSourceFile(QOpenGLShader::ShaderTypeBit type, const QString &path);
    // The code prefixed for the current context (the default format when no
    // context is current).
    static QByteArray processShaderFromSourceCode(QOpenGLShader::ShaderTypeBit type, const QByteArray &code);
    // The code prefixed for a context of `format`.
    static QByteArray processShaderFromSourceCode(QOpenGLShader::ShaderTypeBit type, const QByteArray &code,
                                                 const QSurfaceFormat &format);

    // Whether the shader compiled.
    bool addUnversionedShaderFromSourceFile(QOpenGLShader::ShaderTypeBit type, const QString &path);
};

// "#version 120\n" for desktop OpenGL, "#version 100\n" for anything else.
QByteArray versionStringForFormat(const QSurfaceFormat &format);
// "precision mediump float;\n" for a fragment shader on OpenGL ES, else empty.
QByteArray defaultPrecisionStringForFormat(QOpenGLShader::ShaderTypeBit type, const QSurfaceFormat &format);

// The safes grid as OpenGL draws it: shader programs compiled for the
// context, materials binding their textures, quads uploading their
// corners, and the grid item in a window, grabbed: each cell in its state's
// image, row 0 at the top, a tap shown on the next frame, folded-away lines
// left out, a node-type change redrawn and an empty grid showing only its
// background. Needs an OpenGL context (a display: xvfb-run -a); where none
// can be made the cases skip and say so.
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridArea.h"

#include "Support/QtMessageLog.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Material.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Quad.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesScene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QTouchDevice>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <vector>

namespace SafesGridDrawingTest
{
using SafesGridArea::sGridArea;
// Drives the grid's GL classes at two levels. Shader, material and quad cases run on an offscreen
// context and read programs, bindings and buffers back from GL; the others show the grid in a
// window and sample pixels of a grabbed frame. SetUp stores CELL as the application's cell size
// before each case, so window sizes, tap positions and sampled points count in the same 50 pixels.
// Area, model and node states are set up before the window that shows them, and Grab fetches a new
// frame after each change.
constexpr int CELL = 50;
// The state images' colours (see the textures' drawing script): a state's
// fill, and the grey of Off and of a Partial cell's lower right half.
const QColor GLOBAL_ON(46, 184, 92);
// Fill of the RecallFilter images. It is 168 away from GLOBAL_ON in red, far beyond the slack of
// Near, so the two image sets cannot be taken for each other.
const QColor RECALL_ON(214, 52, 52);
// An Off cell is this grey all over, so the cases check it as Shows(frame, column, row, GREY,
// false).
const QColor GREY(70, 72, 78);
// Must not appear where the grid covers the window: the drawing case counts the pixels within 2 of
// it and expects none.
const QColor CLEAR(255, 128, 0);

// A context of this machine's, current on a surface of its own.
struct sCurrentContext
{
    // Declared before the context and so destroyed after it: the context does not outlive the
    // surface it was made current on.
    QOffscreenSurface surface;
    QOpenGLContext context;
    bool made = false;

    sCurrentContext()
    {
        surface.create();
        // makeCurrent is tried only once create has succeeded. Either failure leaves made false,
        // which the cases assert on before they touch GL.
        made = context.create() && context.makeCurrent(&surface);
    }
    // Runs after the locals declared later in a case are gone, so materials, quads and textures
    // are released while the context is still current.
    ~sCurrentContext()
    {
        if (made)
            context.doneCurrent();
    }
};

// Mesa unloads its driver at exit, before the leak check; what the driver
// still holds then looks leaked, from frames no suppression can name.
// Kept loaded, it stays the driver's.
int KeepDriverLoaded(struct dl_phdr_info *info, size_t, void *)
{
    // An object can come without a name, hence the null check. RTLD_NOLOAD loads nothing new: it
    // reopens the library only if it is already mapped, and RTLD_NODELETE then keeps it mapped
    // after its last handle is closed.
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero lets dl_iterate_phdr go on to the next loaded object; any other value would end the
    // walk here.
    return 0;
}

bool OpenGLHere()
{
    // A static local, so the probe runs once, at the first case's SetUp, and later cases reuse the
    // answer.
    static const bool here = [] {
        sCurrentContext probe;
        // Done while the probe's context still exists: the driver is certain to be loaded now, and
        // may not be once the probe is destroyed.
        if (probe.made)
            dl_iterate_phdr(&KeepDriverLoaded, nullptr);
        return probe.made;
    }();
    return here;
}

// Compares channel by channel and ignores alpha. With the default slack, (54, 184, 92) still
// passes for GLOBAL_ON, being 8 off in red, while (55, 184, 92) does not.
bool Near(QColor seen, QColor expected, int slack = 8)
{
    return std::abs(seen.red() - expected.red()) <= slack && std::abs(seen.green() - expected.green()) <= slack &&
           std::abs(seen.blue() - expected.blue()) <= slack;
}

class SafesGridDrawing : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The OpenGL scene graph, whatever the suite's environment asks
        // for; chosen at the first window, so before any.
        qunsetenv("QT_QUICK_BACKEND");
    }
    void SetUp() override
    {
        cIOScreenCellSize::mIOScreenCellSize = CELL;
        // Skipping in SetUp also keeps the case's body from running, so a body may treat a context
        // that cannot be made as a failure.
        if (!OpenGLHere())
            GTEST_SKIP() << "No OpenGL context can be made here (no display: run under xvfb-run -a); "
                            "the grid's drawing is not checked";
    }
};

// The grid item alone in a window, at the window's top left, sized to its
// columns and rows, over a white window.
struct sGridWindow
{
    QQuickWindow window;
    cSceneSafeItem *grid = nullptr;

    // The model is handed on as a bare pointer. Callers declare it before this struct, so it is
    // still there when the window and the grid go.
    sGridWindow(cSafesModel *model, int columns, int rows, cSceneSafeNode::eNodeType type)
    {
        window.setColor(Qt::white);
        // 12 columns by 8 rows give a window of 640 by 440 around a grid of 600 by 400, which
        // leaves a white margin of 40 pixels at the right and the bottom.
        window.resize(columns * CELL + 40, rows * CELL + 40);
        grid = new cSceneSafeItem(window.contentItem());
        grid->setModel(model);
        grid->setNodeType(type);
        // At zoom 1 a cell covers CELL pixels, which Centre and Shows take for granted.
        grid->setZoom(1.0f);
        grid->setSize(QSizeF(columns * CELL, rows * CELL));
        window.show();
    }
    QImage Grab()
    {
        // A window not exposed in time gives a null image. Its pixels read as an invalid colour
        // with all channels 0, which is near none of the expected fills, so Shows fails instead of
        // passing by accident.
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        QCoreApplication::processEvents();
        // RGB32 reads back with alpha 255. The background case needs that, as it compares whole
        // QColor values, alpha included, and not with Near.
        return window.grabWindow().convertToFormat(QImage::Format_RGB32);
    }
    // Centre(3, 2) is (175, 125). The grid sits at the window's top left, so the same point serves
    // as window and as grid position.
    static QPoint Centre(int column, int row) { return QPoint(column * CELL + CELL / 2, row * CELL + CELL / 2); }
};

// Whether the cell shows `fill` on its left, and on its right `fill` or, for
// a Partial image, the grey of its lower right half; an upright image has
// its fill at the top right and the grey at the bottom right.
::testing::AssertionResult Shows(const QImage &frame, int column, int row, QColor fill, bool partial)
{
    // Cell (4, 2) starts at (200, 100) and is sampled at (212, 125), (238, 108) and (240, 140).
    const int x = column * CELL;
    const int y = row * CELL;
    const QColor left = frame.pixelColor(x + 12, y + 25);
    // The image's halves meet where x + y is 50. This point adds up to 46, just on the fill's
    // side, and the bottom right one to 80. In an image drawn upside down this point would show
    // what belongs at (38, 42), which is grey, so a flipped Partial cell fails.
    const QColor topRight = frame.pixelColor(x + 38, y + 8);
    const QColor bottomRight = frame.pixelColor(x + 40, y + 40);
    const QColor expectedBottom = partial ? GREY : fill;
    if (Near(left, fill) && Near(topRight, fill) && Near(bottomRight, expectedBottom))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cell (" << column << ", " << row << ") shows " << qPrintable(left.name())
                                         << " " << qPrintable(topRight.name()) << " "
                                         << qPrintable(bottomRight.name()) << ", expected "
                                         << qPrintable(fill.name()) << (partial ? " partly grey" : "");
}

// Counts with a slack of 2 instead of 8, to take in only the colour itself. The bounds are
// inclusive because QRect's bottom() and right() are the last row and column inside the area: 399
// and 599 for a grid of 12 by 8.
int CountNear(const QImage &frame, QRect area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Near(frame.pixelColor(x, y), colour, 2) ? 1 : 0;
    return count;
}

QByteArray CellAttribute(int location)
{
    // The position in this list is the attribute's location. The same list is handed to setShaders
    // and used to check the linked program, so the two cannot drift apart. Only 0 to 3 may be
    // asked for.
    const QVector<QByteArray> names{"vertexPosition", "vertexTexCoord", "cellPosition", "vertexOpacity"};
    return names[location];
}

TEST_F(SafesGridDrawing, TheGridsShadersCompileForThisContextAndKeepTheirAttributeLocations)
{
    sCurrentContext current;
    ASSERT_TRUE(current.made);
    // GLSL wants the version directive ahead of any other code, which is why the next check is on
    // the start of the text.
    const QByteArray version = current.context.isOpenGLES() ? "#version 100\n" : "#version 120\n";
    EXPECT_TRUE(OpenGLShaderProgram::processShaderFromSourceCode(QOpenGLShader::Vertex, "x").startsWith(version));
    // OpenGL ES fragment shaders have no default precision for floats and must state one, so the
    // word is expected on ES and must be absent on desktop OpenGL.
    EXPECT_EQ(OpenGLShaderProgram::processShaderFromSourceCode(QOpenGLShader::Fragment, "x").contains("precision"),
              current.context.isOpenGLES());

    cQtMessageLog log;
    cMaterial tile;
    tile.setShaders(QStringLiteral(":/shaders/tiles.vert"), QStringLiteral(":/shaders/tiles.frag"));
    EXPECT_TRUE(tile.shaderProgram()->isLinked());
    // Built in location order. With the same four locations in each state's program, one vertex
    // layout fits them all.
    QVector<QByteArray> attributes;
    for (int location = 0; location < 4; ++location)
        attributes.append(CellAttribute(location));
    // Walks the enum's values from On up to Off, so it covers the states only as long as On is the
    // lowest and Off the highest of them.
    for (int state = cSceneSafeNode::On; state <= cSceneSafeNode::Off; ++state)
    {
        cMaterial cell;
        cell.setShaders(QStringLiteral(":/shaders/instancedscenecell.vert"),
                        cSceneSafesScene::SceneCellFragShader(cSceneSafeNode::eSceneSafeOn(state)), attributes);
        ASSERT_TRUE(cell.shaderProgram()->isLinked()) << state;
        for (int location = 0; location < 4; ++location)
            EXPECT_EQ(cell.shaderProgram()->attributeLocation(CellAttribute(location)), location) << state;
    }
    EXPECT_TRUE(log.Taken().isEmpty()) << qPrintable(log.Taken().join('\n'));
}

// A file of `text` in the folder.
QString Written(const QTemporaryDir &folder, const char *name, const QByteArray &text)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    // The file closes, and so is flushed, when this goes out of scope on return, before setShaders
    // opens the path.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

TEST_F(SafesGridDrawing, ShadersThatDoNotOpenCompileOrLinkAreLoggedAndDrawingGoesOn)
{
    sCurrentContext current;
    ASSERT_TRUE(current.made);
    QTemporaryDir folder;
    cQtMessageLog log;
    cMaterial broken;
    // The vertex shader is a good one and the fragment shader names an unknown variable, so the
    // message must speak of the fragment stage alone.
    broken.setShaders(QStringLiteral(":/shaders/tiles.vert"),
                      Written(folder, "broken.frag", "void main() { gl_FragColor = undeclared; }\n"));
    EXPECT_EQ(log.With(QStringLiteral("Could not compile fragment shader. Log:")).size(), 1)
        << qPrintable(log.Taken().join('\n'));
    EXPECT_TRUE(log.With(QStringLiteral("Could not compile vertex shader")).isEmpty());

    // Compiles, but reads what no vertex shader of it writes.
    cMaterial unlinked;
    // Each stage is compiled without knowledge of the other, so the missing varying can come to
    // light only when the two are linked.
    unlinked.setShaders(QStringLiteral(":/shaders/tiles.vert"),
                        Written(folder, "unfed.frag",
                                "varying vec3 unfed;\nvoid main() { gl_FragColor = vec4(unfed, 1.0); }\n"));
    EXPECT_FALSE(unlinked.shaderProgram()->isLinked());
    EXPECT_EQ(log.With(QStringLiteral("Could not link shader program. Log:")).size(), 1)
        << qPrintable(log.Taken().join('\n'));

    cMaterial missing;
    missing.setShaders(folder.filePath(QStringLiteral("none.vert")), QStringLiteral(":/shaders/tiles.frag"));
    // One missing file gives two messages: that it could not be opened, and that the vertex stage
    // did not compile.
    EXPECT_EQ(log.With(QStringLiteral("Could not open source file")).size(), 1);
    EXPECT_EQ(log.With(QStringLiteral("Could not compile vertex shader. Log:")).size(), 1);
    // Bound and released as any other: nothing thrown, nothing drawn wrong.
    missing.bind();
    missing.release();
}

GLint Integer(QOpenGLFunctions *gl, GLenum name)
{
    // A query that GL rejects leaves the variable as it was, so -1 comes back, a value none of the
    // checks expects.
    GLint value = -1;
    gl->glGetIntegerv(name, &value);
    return value;
}

TEST_F(SafesGridDrawing, AMaterialBindsItsUnitsInAscendingOrderAndSetsOnlyNamedSamplers)
{
    sCurrentContext current;
    ASSERT_TRUE(current.made);
    QOpenGLFunctions *gl = current.context.functions();
    QTemporaryDir folder;
    // All three samplers go into the output colour. A uniform without influence may be dropped by
    // the linker, and would then have no location to read.
    const QString fragment =
        Written(folder, "three.frag",
                "uniform sampler2D first;\nuniform sampler2D second;\nuniform sampler2D third;\n"
                "varying vec2 texCoord;\n"
                "void main() { gl_FragColor = texture2D(first, texCoord) + texture2D(second, texCoord) + "
                "texture2D(third, texCoord); }\n");
    cMaterial material;
    material.setShaders(QStringLiteral(":/shaders/tiles.vert"), fragment);
    ASSERT_TRUE(material.shaderProgram()->isLinked());
    QImage image(4, 4, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    std::vector<QSharedPointer<QOpenGLTexture>> textures;
    for (int unit = 0; unit < 3; ++unit)
        textures.push_back(QSharedPointer<QOpenGLTexture>::create(image));
    // Given out of order; unit 1 has no sampler name.
    material.setTextureUnitConfiguration(2, textures[2], "second");
    material.setTextureUnitConfiguration(1, textures[1], QByteArray());
    material.setTextureUnitConfiguration(0, textures[0], "first");
    // Units were given as 2, 1, 0 and must be listed as 0, 1, 2.
    EXPECT_EQ(material.TextureUnits(), QVector<unsigned int>({0, 1, 2}));

    OpenGLShaderProgram &program = *material.shaderProgram();
    program.bind();
    // A marker: 7 is neither the initial value 0 nor a unit used here, so any write to this
    // sampler by bind() would show. A uniform can be set this way only while its program is bound.
    program.setUniformValue("third", 7);
    program.release();
    material.bind();
    EXPECT_EQ(Integer(gl, GL_CURRENT_PROGRAM), GLint(program.programId()));
    // Has to come before the loop, which changes the active unit itself.
    EXPECT_EQ(Integer(gl, GL_ACTIVE_TEXTURE), GL_TEXTURE2) << "the last unit bound is the highest";
    for (int unit = 0; unit < 3; ++unit)
    {
        // The 2D texture binding is read for the active unit, so each unit is made active before
        // it is asked.
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        EXPECT_EQ(Integer(gl, GL_TEXTURE_BINDING_2D), GLint(textures[unit]->textureId())) << unit;
    }
    GLint sampler = -1;
    // A sampler uniform holds the number of a texture unit, not a texture's id: 0 for "first" and
    // 2 for "second".
    gl->glGetUniformiv(program.programId(), program.uniformLocation("first"), &sampler);
    EXPECT_EQ(sampler, 0);
    gl->glGetUniformiv(program.programId(), program.uniformLocation("second"), &sampler);
    EXPECT_EQ(sampler, 2);
    gl->glGetUniformiv(program.programId(), program.uniformLocation("third"), &sampler);
    EXPECT_EQ(sampler, 7) << "a unit without a sampler name sets no uniform";

    material.release();
    // Releasing must undo both halves of bind(): no program stays current and none of the three
    // units keeps its texture.
    EXPECT_EQ(Integer(gl, GL_CURRENT_PROGRAM), 0);
    for (int unit = 0; unit < 3; ++unit)
    {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        EXPECT_EQ(Integer(gl, GL_TEXTURE_BINDING_2D), 0) << unit;
    }
}

std::vector<float> ReadFloats(QOpenGLBuffer &buffer, int count)
{
    // Filled with a value no corner has, so a read that fails shows as -99 in the comparison.
    std::vector<float> values(size_t(count), -99.0f);
    buffer.bind();
    // Offset and length are in bytes, 32 for 8 floats, and the buffer must be bound for the read.
    buffer.read(0, values.data(), int(sizeof(float)) * count);
    buffer.release();
    return values;
}

// Needs a current context. Each call makes a separate material with a program of its own, even
// though the shaders are the same.
QSharedPointer<cMaterial> TileMaterial()
{
    auto material = QSharedPointer<cMaterial>::create();
    material->setShaders(QStringLiteral(":/shaders/tiles.vert"), QStringLiteral(":/shaders/tiles.frag"));
    return material;
}

TEST_F(SafesGridDrawing, AQuadUploadsItsCornersAtCreateAndItsTextureCoordinatesAtOnce)
{
    sCurrentContext current;
    ASSERT_TRUE(current.made);
    if (current.context.isOpenGLES())
        GTEST_SKIP() << "buffers cannot be read back on OpenGL ES";
    cQuad quad;
    quad.setMaterial(TileMaterial());
    quad.create();
    ASSERT_TRUE(quad.vertexBuffer().isCreated());
    // Four corners of two floats at four bytes each; positions and texture coordinates lie in
    // separate buffers.
    EXPECT_EQ(quad.vertexBuffer().size(), 32);
    EXPECT_EQ(quad.textureCoordinateBuffer().size(), 32);
    // A quad starts with sides of length 1 around the origin. The corners run from (-x, -y) to
    // (-x, y), (x, y) and (x, -y).
    EXPECT_EQ(ReadFloats(quad.vertexBuffer(), 8), std::vector<float>({-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f}));

    quad.setSideLengths(QVector2D(4.0f, 2.0f));
    EXPECT_EQ(ReadFloats(quad.vertexBuffer(), 8), std::vector<float>({-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f}))
        << "a new size waits for create()";
    // The arguments are the lowest and highest horizontal, then the lowest and highest vertical
    // coordinate. In corner order that gives (0, 0), (0, 2), (3, 2), (3, 0), uploaded without
    // another create().
    quad.setTextureCoords(0.0f, 3.0f, 0.0f, 2.0f);
    EXPECT_EQ(ReadFloats(quad.textureCoordinateBuffer(), 8),
              std::vector<float>({0.0f, 0.0f, 0.0f, 2.0f, 3.0f, 2.0f, 3.0f, 0.0f}));
    // A second create() on the same quad uploads the size set above: sides of 4 and 2 put the
    // corners at plus or minus 2 and 1.
    quad.create();
    EXPECT_EQ(ReadFloats(quad.vertexBuffer(), 8), std::vector<float>({-2.0f, -1.0f, -2.0f, 1.0f, 2.0f, 1.0f, 2.0f, -1.0f}));
}

GLint AttributeEnabled(QOpenGLContext &context, cQuad &quad, int location)
{
    GLint enabled = -1;
    // Whether an attribute is enabled is part of the vertex array object, so the quad's own must
    // be bound for the query, and is released again to leave nothing bound.
    quad.vertexArrayObject().bind();
    context.functions()->glGetVertexAttribiv(GLuint(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    quad.vertexArrayObject().release();
    return enabled;
}

TEST_F(SafesGridDrawing, SettingTheSameMaterialAgainDoesNotBindItsAttributesAgain)
{
    sCurrentContext current;
    ASSERT_TRUE(current.made);
    const QSharedPointer<cMaterial> material = TileMaterial();
    cQuad quad;
    quad.setMaterial(material);
    quad.create();
    const int position = material->shaderProgram()->attributeLocation("vertexPosition");
    ASSERT_GE(position, 0);
    ASSERT_EQ(AttributeEnabled(current.context, quad, position), 1);

    // Switches the attribute off behind the quad's back. If setMaterial bound the attributes
    // again, the flag would return to 1, so 0 proves that nothing was done.
    quad.vertexArrayObject().bind();
    current.context.functions()->glDisableVertexAttribArray(GLuint(position));
    quad.vertexArrayObject().release();
    quad.setMaterial(material);
    EXPECT_EQ(AttributeEnabled(current.context, quad, position), 0) << "the same material: nothing done";
    // The same shaders in a different material object: the quad tells materials apart by object,
    // not by content, and binds again.
    const QSharedPointer<cMaterial> other = TileMaterial();
    quad.setMaterial(other);
    EXPECT_EQ(AttributeEnabled(current.context, quad, other->shaderProgram()->attributeLocation("vertexPosition")), 1);
}

TEST_F(SafesGridDrawing, EachCellShowsItsStatesImageWithRowZeroAtTheTopAndNoClearColourShows)
{
    sGridArea area(12, 8);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::Off);
    // Chosen so that a wrong orientation shows: a frame flipped top to bottom would have this cell
    // in row 7, where grey is expected. An On cell next to a Partial one at (3, 2) and (4, 2)
    // tells states mixed up between neighbours.
    area.At(0, 0)->setOnGS(cSceneSafeNode::On);
    area.At(3, 2)->setOnGS(cSceneSafeNode::On);
    area.At(4, 2)->setOnGS(cSceneSafeNode::Partial);
    area.At(11, 7)->setOnGS(cSceneSafeNode::Partial);
    SafesArea::RunPosted();
    cQtMessageLog log;
    {
        sGridWindow view(area.model.get(), 12, 8, cSceneSafeNode::GlobalSafe);
        // Under another scene graph backend the frame would say nothing about the OpenGL drawing.
        ASSERT_EQ(view.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const QImage frame = view.Grab();
        EXPECT_TRUE(Shows(frame, 0, 0, GLOBAL_ON, false)) << "row 0 beside the first row header, at the top";
        EXPECT_TRUE(Shows(frame, 3, 2, GLOBAL_ON, false));
        EXPECT_TRUE(Shows(frame, 4, 2, GLOBAL_ON, true));
        EXPECT_TRUE(Shows(frame, 11, 7, GLOBAL_ON, true));
        EXPECT_TRUE(Shows(frame, 0, 7, GREY, false));
        EXPECT_TRUE(Shows(frame, 11, 0, GREY, false));
        EXPECT_EQ(CountNear(frame, QRect(0, 0, 12 * CELL, 8 * CELL), CLEAR), 0);
        // Hits and draws agree: the cell under the top left is the one drawn there.
        EXPECT_EQ(view.grid->FindCell(view.grid->MapPointToCoord(QPointF(10, 10))), area.At(0, 0));
        view.window.close();
    }
    // The renderer went with the window, its GL objects with its context.
    EXPECT_TRUE(log.Taken().filter(QRegularExpression(QStringLiteral("OpenGL|Could not|context"))).isEmpty())
        << qPrintable(log.Taken().join('\n'));
}

TEST_F(SafesGridDrawing, ATapOrTouchTogglesACellAndTheNextFrameShowsIt)
{
    sGridArea area(12, 8);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::On);
    sGridWindow view(area.model.get(), 12, 8, cSceneSafeNode::GlobalSafe);
    // Checks the starting image and also waits for the window to be exposed before input is sent
    // to it.
    ASSERT_TRUE(Shows(view.Grab(), 3, 2, GLOBAL_ON, false));

    QTest::mouseClick(&view.window, Qt::LeftButton, Qt::NoModifier, sGridWindow::Centre(3, 2));
    SafesArea::RunPosted();
    EXPECT_EQ(area.At(3, 2)->onGS(), cSceneSafeNode::Off);
    const QImage tapped = view.Grab();
    EXPECT_TRUE(Shows(tapped, 3, 2, GREY, false));
    EXPECT_TRUE(Shows(tapped, 3, 3, GLOBAL_ON, false)) << "only that cell";

    QTouchDevice *device = QTest::createTouchDevice();
    // The sequence is a temporary that sends its events when destroyed at the end of the
    // statement, so the press has been delivered before the release begins.
    QTest::touchEvent(&view.window, device).press(0, sGridWindow::Centre(3, 2), &view.window);
    QTest::touchEvent(&view.window, device).release(0, sGridWindow::Centre(3, 2), &view.window);
    SafesArea::RunPosted();
    EXPECT_EQ(area.At(3, 2)->onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(Shows(view.Grab(), 3, 2, GLOBAL_ON, false));
}

TEST_F(SafesGridDrawing, ACellOfAFoldedAwayLineIsNeitherDrawnNorHit)
{
    sGridArea area(4, 3, true);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::On);
    // The pair's leaves differ: the pair's own cells are Partial, and the
    // Off leaf, drawn last, would cover them if it were drawn.
    for (SafesArea::cRowHeader *row : area.rows)
        area.At(area.pairLeaves[1], row)->setOnGS(cSceneSafeNode::Off);
    SafesArea::RunPosted();
    // One leaf is On and the other Off, so the pair's cell is Partial; the frame is then checked
    // for exactly that image in each row.
    ASSERT_EQ(area.At(area.pair, area.rows[0])->onGS(), cSceneSafeNode::Partial);
    sGridWindow view(area.model.get(), 4, 3, cSceneSafeNode::GlobalSafe);
    const QImage frame = view.Grab();
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(Shows(frame, 0, row, GLOBAL_ON, true)) << row;
    EXPECT_EQ(view.grid->FindCell(QPoint(0, 1)), area.At(area.pair, area.rows[1]));
}

TEST_F(SafesGridDrawing, ChangingTheNodeTypeRedrawsOnAndPartialCellsWithItsImages)
{
    sGridArea area(3, 2);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::Off);
    for (cSceneSafeNode *cell : {static_cast<cSceneSafeNode *>(area.At(0, 0)), static_cast<cSceneSafeNode *>(area.At(1, 1))})
    {
        cell->setOnGS(cSceneSafeNode::On);
        cell->setOnRF(cSceneSafeNode::On);
    }
    // GS and RF hold equal states in the cells checked, so the two frames may differ only in the
    // image set.
    area.At(2, 0)->setOnGS(cSceneSafeNode::Partial);
    area.At(2, 0)->setOnRF(cSceneSafeNode::Partial);
    SafesArea::RunPosted();
    sGridWindow view(area.model.get(), 3, 2, cSceneSafeNode::GlobalSafe);
    QImage frame = view.Grab();
    EXPECT_TRUE(Shows(frame, 0, 0, GLOBAL_ON, false));
    EXPECT_TRUE(Shows(frame, 2, 0, GLOBAL_ON, true));

    // No redraw is asked for here: the change of type must by itself reach the next frame.
    view.grid->setNodeType(cSceneSafeNode::RecallFilter);
    frame = view.Grab();
    EXPECT_TRUE(Shows(frame, 0, 0, RECALL_ON, false));
    EXPECT_TRUE(Shows(frame, 1, 1, RECALL_ON, false));
    EXPECT_TRUE(Shows(frame, 2, 0, RECALL_ON, true));
    EXPECT_TRUE(Shows(frame, 0, 1, GREY, false)) << "Off is the same image for every type";
}

TEST_F(SafesGridDrawing, AGridWithNoVisibleCellShowsOnlyItsBackgroundAndOnlyPartialCellsDrawOnce)
{
    sGridArea area(6, 4);
    SafesGridArea::WaitForAnimations();
    const QImage tile(QStringLiteral(":/Textures/Grid.png"));
    QVector<QColor> palette;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (!palette.contains(tile.pixelColor(x, y)))
                palette.append(tile.pixelColor(x, y));
    {
        // Shares the area's column and row headers but has no cells, so the grid has its full
        // extent and nothing to draw on it.
        SafesScreenAreas::cTestModel empty(QStringLiteral("Empty"), true, area.columnRoot, area.rowRoot, CellModel(),
                                           nullptr);
        sGridWindow view(&empty, 6, 4, cSceneSafeNode::GlobalSafe);
        const QImage frame = view.Grab();
        int strangers = 0;
        QVector<QColor> seen;
        for (int y = 0; y < 4 * CELL; ++y)
            for (int x = 0; x < 6 * CELL; ++x)
            {
                // Compared exactly, over 300 by 200 pixels. The window's margin stays out, as its
                // white need not be in the tile.
                const QColor colour = frame.pixelColor(x, y);
                if (!palette.contains(colour))
                    ++strangers;
                else if (!seen.contains(colour))
                    seen.append(colour);
            }
        EXPECT_EQ(strangers, 0) << "only the background's colours";
        // Colours are collected once each, so equal sizes mean that every colour of the tile
        // turned up.
        EXPECT_EQ(seen.size(), palette.size()) << "the whole tile is drawn";
    }
    // With no On or Off cell present, the 24 Partial cells must be drawn without any help from the
    // other states.
    area.SetAll(cSceneSafeNode::Partial);
    sGridWindow view(area.model.get(), 6, 4, cSceneSafeNode::GlobalSafe);
    const QImage frame = view.Grab();
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(Shows(frame, column, row, GLOBAL_ON, true)) << column << ", " << row;
}
} // namespace SafesGridDrawingTest

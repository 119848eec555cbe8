// What the safes grid works out without OpenGL: the version and precision
// put in front of its shaders, the quad's corners, the per-state copy of
// the visible cells it takes from the tree (places, fades, folds), the
// instance data made from it, and the images and shaders it loads.
#include "SafesGridArea.h"

#include "Support/QtMessageLog.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/OpenGLShaderProgram.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Quad.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesScene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTouchDevice>

#include <algorithm>
#include <vector>

namespace SafesGridDataTest
{
using SafesGridArea::sGridArea;

// Filling in a format creates no context, so code that decides by format can be tested on a
// machine without OpenGL.
QSurfaceFormat FormatOf(QSurfaceFormat::RenderableType type, int major, int minor)
{
    QSurfaceFormat format;
    format.setRenderableType(type);
    format.setVersion(major, minor);
    return format;
}

// The prefix is the exact text expected in front of the source for one kind of context and one
// shader stage.
struct sPrefixCase
{
    const char *name;
    QSurfaceFormat::RenderableType type;
    QOpenGLShader::ShaderTypeBit shader;
    const char *prefix;
};

TEST(SafesGridData, ShaderSourcesGetTheVersionAndPrecisionOfTheirContext)
{
    const QByteArray code("void main() { gl_FragColor = vec4(1.0); }\n");
    // In GLSL ES a fragment shader has no default precision for floats, so that case needs a
    // precision line. It has to follow the version line, since a #version directive must come
    // before any other statement.
    const std::vector<sPrefixCase> cases{
        {"desktop vertex", QSurfaceFormat::OpenGL, QOpenGLShader::Vertex, "#version 120\n"},
        {"desktop fragment", QSurfaceFormat::OpenGL, QOpenGLShader::Fragment, "#version 120\n"},
        {"ES vertex", QSurfaceFormat::OpenGLES, QOpenGLShader::Vertex, "#version 100\n"},
        {"ES fragment", QSurfaceFormat::OpenGLES, QOpenGLShader::Fragment,
         "#version 100\nprecision mediump float;\n"},
    };
    for (const sPrefixCase &test : cases)
    {
        SCOPED_TRACE(test.name);
        // Every case uses version 2.0, so the renderable type and the shader stage alone make the
        // difference between the prefixes.
        const QSurfaceFormat format = FormatOf(test.type, 2, 0);
        // Comparing the whole result also shows that the source itself comes through unchanged and
        // that nothing is added behind it.
        EXPECT_EQ(OpenGLShaderProgram::processShaderFromSourceCode(test.shader, code, format),
                  QByteArray(test.prefix) + code);
    }
}

TEST(SafesGridData, AShaderFileIsReadWholeAndAMissingOneWarnsAndGivesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("flat.frag"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray code("varying float opacity;\nvoid main() { gl_FragColor = vec4(opacity); }\n");
    file.write(code);
    // Closing writes out what QFile still buffers. The function under test opens the file again by
    // its path and could otherwise read it empty.
    file.close();
    // No context is current here: the default format, desktop OpenGL.
    EXPECT_EQ(OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::Fragment, path),
              QByteArray("#version 120\n") + code);

    const QString missing = folder.filePath(QStringLiteral("missing.vert"));
    // The log has to exist before the call below, so that the warning lands in it.
    cQtMessageLog log;
    EXPECT_TRUE(OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::Vertex, missing).isEmpty());
    const QStringList lines = log.Taken();
    // An assertion rather than an expectation, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Could not open source file"))) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains(missing)) << qPrintable(lines[0]);
    // Opening the same missing file here yields the system's own error text, so the expected
    // wording need not be written down and may differ between platforms.
    QFile gone(missing);
    gone.open(QIODevice::ReadOnly);
    EXPECT_TRUE(lines[0].contains(gone.errorString())) << qPrintable(lines[0]);
}

TEST(SafesGridData, TheGridsShadersAreInTheResourcesAndUseTheNamesTheRendererBinds)
{
    const QStringList vertex{QStringLiteral(":/shaders/tiles.vert"), QStringLiteral(":/shaders/instancedscenecell.vert")};
    for (const QString &path : vertex)
    {
        const QByteArray source = OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::Vertex, path);
        EXPECT_TRUE(source.startsWith("#version 120\n")) << qPrintable(path);
        EXPECT_TRUE(source.contains("attribute vec3 vertexPosition;")) << qPrintable(path);
        EXPECT_TRUE(source.contains("attribute vec2 vertexTexCoord;")) << qPrintable(path);
        // Leaving out the first character breaks the "#version" put in front, so a match can only
        // be a second one from the file. Two version lines would not compile.
        EXPECT_FALSE(source.mid(1).contains("#version")) << "the files carry no version line of their own";
    }
    const QByteArray cell =
        OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::Vertex, vertex[1]);
    // These names are asked of the cell shader alone. Its cellPosition is a vec3, and
    // FillInstanceData makes three floats for each cell.
    for (const char *name : {"attribute vec3 cellPosition;", "attribute float vertexOpacity;", "uniform float zoom;"})
        EXPECT_TRUE(cell.contains(name)) << name;
    const QByteArray tile =
        OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/tiles.frag"));
    EXPECT_TRUE(tile.contains("uniform sampler2D tileTexture;"));
    // Counting from On to Off relies on On having the lowest value of the three states and Off the
    // highest.
    for (int state = cSceneSafeNode::On; state <= cSceneSafeNode::Off; ++state)
    {
        const auto on = cSceneSafeNode::eSceneSafeOn(state);
        const QByteArray source = OpenGLShaderProgram::processShaderFromSourceFile(
            QOpenGLShader::Fragment, cSceneSafesScene::SceneCellFragShader(on));
        // The expected uniform name comes from the scene's own function, so renaming it on one
        // side, in the shader or in the scene, fails here.
        EXPECT_TRUE(source.contains("uniform sampler2D " + cSceneSafesScene::TextureUniformName(on) + ";"))
            << state;
    }
}

struct sImageCase
{
    cSceneSafeNode::eNodeType type;
    cSceneSafeNode::eSceneSafeOn state;
    const char *path;
};

TEST(SafesGridData, EveryNodeTypeHasItsOwnOnAndPartialImagesAndAllShareOff)
{
    // Four node types with two images each make eight cases. The shared Off image is asked for
    // with the first and the last of the types listed.
    const std::vector<sImageCase> cases{
        {cSceneSafeNode::GlobalSafe, cSceneSafeNode::On, ":/Textures/GlobalSafeOn.png"},
        {cSceneSafeNode::GlobalSafe, cSceneSafeNode::Partial, ":/Textures/GlobalSafePartial.png"},
        {cSceneSafeNode::RecallFilter, cSceneSafeNode::On, ":/Textures/RecallFilterOn.png"},
        {cSceneSafeNode::RecallFilter, cSceneSafeNode::Partial, ":/Textures/RecallFilterPartial.png"},
        {cSceneSafeNode::UpdateFilter, cSceneSafeNode::On, ":/Textures/UpdateFilterOn.png"},
        {cSceneSafeNode::UpdateFilter, cSceneSafeNode::Partial, ":/Textures/UpdateFilterPartial.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::On, ":/Textures/RoleFilterOn.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::Partial, ":/Textures/RoleFilterPartial.png"},
        {cSceneSafeNode::GlobalSafe, cSceneSafeNode::Off, ":/Textures/Off.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::Off, ":/Textures/Off.png"},
    };
    for (const sImageCase &test : cases)
    {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(cSceneSafesScene::GetTexturePath(test.type, test.state), QString::fromLatin1(test.path));
        // A missing or unreadable resource gives a null image of size 0 x 0, so the size check
        // also proves that the image is there.
        const QImage image(QString::fromLatin1(test.path));
        EXPECT_EQ(image.size(), QSize(50, 50));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    // The value 3 lies past the last state and must give an empty path rather than some other
    // state's image.
    EXPECT_TRUE(cSceneSafesScene::GetTexturePath(cSceneSafeNode::GlobalSafe, cSceneSafeNode::eSceneSafeOn(3)).isEmpty());

    // The background: one repeat spans two cells each way, so its two halves
    // differ where a cell of one shade meets the next.
    const QImage tile(QStringLiteral(":/Textures/Grid.png"));
    ASSERT_EQ(tile.size(), QSize(100, 100));
    EXPECT_TRUE(tile.hasAlphaChannel());
    // The points are the middles of 50 pixel squares. Neighbours in a row differ and the two on
    // the diagonal match, which is the chequered pattern that lets a 100 pixel tile repeat without
    // a seam in the shading.
    EXPECT_NE(tile.pixel(25, 25), tile.pixel(75, 25));
    EXPECT_EQ(tile.pixel(25, 25), tile.pixel(75, 75));
}

TEST(SafesGridData, ADefaultQuadSpansTheUnitSquareAndMapsTheWholeTexture)
{
    cQuad quad;
    // The caller provides the arrays and generateVertexData fills them: four corners of two floats
    // each for places and for texture coordinates, and six indices for two triangles.
    float positions[8];
    float coordinates[8];
    unsigned int indices[6];
    quad.generateVertexData(positions, coordinates, indices);
    // Bottom left, top left, top right, bottom right.
    EXPECT_EQ(std::vector<float>(positions, positions + 8),
              std::vector<float>({-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f}));
    // Texture coordinates go through the corners in the same order as the positions; a different
    // order would turn or mirror the texture.
    EXPECT_EQ(std::vector<float>(coordinates, coordinates + 8),
              std::vector<float>({0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f}));
    // The triangles 0, 1, 2 and 0, 2, 3 share the diagonal from bottom left to top right, so four
    // corners are enough for six indices.
    EXPECT_EQ(std::vector<unsigned int>(indices, indices + 6), std::vector<unsigned int>({0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(quad.indexCount(), 6);

    // The arguments are the two ends across, then the two ends up: 0 to 3 and 0 to 2. With a
    // repeating texture this shows three copies side by side and two above each other.
    quad.setTextureCoords(0.0f, 3.0f, 0.0f, 2.0f);
    // The quad stays centred on the origin, so side lengths of 2 and 4 put its corners at -1 and 1
    // across and at -2 and 2 up.
    quad.setSideLengths(QVector2D(2.0f, 4.0f));
    quad.generateVertexData(positions, coordinates, indices);
    EXPECT_EQ(std::vector<float>(coordinates, coordinates + 8),
              std::vector<float>({0.0f, 0.0f, 0.0f, 2.0f, 3.0f, 2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(std::vector<float>(positions, positions + 8),
              std::vector<float>({-1.0f, -2.0f, -1.0f, 2.0f, 1.0f, 2.0f, 1.0f, -2.0f}));
    // One length sets both sides and replaces the 2 by 4 set before.
    quad.setLength(0.02f);
    EXPECT_EQ(quad.sideLengths(), QVector2D(0.02f, 0.02f));
}

// Column and row of each cell copied for `state`, in the copy's order.
QVector<QPointF> PlacesOf(const sSafesGridFrame &frame, cSceneSafeNode::eSceneSafeOn state)
{
    QVector<QPointF> places;
    const QVector<float> &positions = frame.mPositions[state];
    // Positions lie as x, y pairs in one flat list, hence the step of two. The test on i + 1 keeps
    // a lone last value from being read as a pair.
    for (int i = 0; i + 1 < positions.size(); i += 2)
        places.append(QPointF(positions[i], positions[i + 1]));
    return places;
}

TEST(SafesGridData, TheHandOverFilesEveryVisibleCellUnderItsStateWithItsPlaceAndFade)
{
    sGridArea area(12, 8);
    // Lines may still be moving or fading in after the area is built, and the check below that
    // every opacity is 1 needs them at rest.
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::Off);
    area.At(3, 2)->setOnGS(cSceneSafeNode::On);
    area.At(11, 7)->setOnGS(cSceneSafeNode::On);
    area.At(0, 5)->setOnRF(cSceneSafeNode::On); // another flag: drawn on the recall filter's grid only
    SafesArea::RunPosted();

    sSafesGridFrame frame;
    // The member function passed in chooses the flag by which cells are sorted into states; the
    // model itself is the same for every node type.
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    EXPECT_EQ(frame.mColumns, 12);
    EXPECT_EQ(frame.mRows, 8);
    QVector<QPointF> on = PlacesOf(frame, cSceneSafeNode::On);
    // The copy's order follows the model's hash, so it is sorted before comparing. The two cells
    // lie in different columns, which makes x enough to order them.
    std::sort(on.begin(), on.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_EQ(on, QVector<QPointF>({QPointF(3, 2), QPointF(11, 7)}));
    EXPECT_TRUE(frame.mPositions[cSceneSafeNode::Partial].isEmpty());
    // Of 96 cells two are On, which leaves 94 Off: one opacity for each, and two floats, 188 in
    // all, for their places.
    EXPECT_EQ(frame.mOpacities[cSceneSafeNode::Off].size(), 12 * 8 - 2);
    EXPECT_EQ(frame.mPositions[cSceneSafeNode::Off].size(), 2 * (12 * 8 - 2));
    for (int state = 0; state < sSafesGridFrame::STATES; ++state)
    {
        for (float opacity : frame.mOpacities[state])
            EXPECT_FLOAT_EQ(opacity, 1.0f);
        EXPECT_EQ(frame.mPositions[state].capacity(), frame.mPositions[state].size()) << "trimmed";
    }

    // Collecting again into the same frame must replace its contents. Had the global safes' cells
    // stayed, (3, 2) and (11, 7) would be listed here too.
    frame.Collect(area.model.get(), &cSceneSafeNode::onRF);
    EXPECT_EQ(PlacesOf(frame, cSceneSafeNode::On), QVector<QPointF>({QPointF(0, 5)}));

    // The copy is the frame's own: the tree may change under it.
    sSafesGridFrame copy;
    copy.Collect(area.model.get(), &cSceneSafeNode::onGS);
    area.At(3, 2)->setOnGS(cSceneSafeNode::Off);
    // The cell switched off after the copy was taken still counts as On in it, so the number stays
    // 2.
    EXPECT_EQ(copy.mOpacities[cSceneSafeNode::On].size(), 2);

    // The frame still holds cells from the collection before, so this shows that a null model is
    // accepted and also clears what was there.
    copy.Collect(nullptr, &cSceneSafeNode::onGS);
    for (int state = 0; state < sSafesGridFrame::STATES; ++state)
        EXPECT_TRUE(copy.mPositions[state].isEmpty()) << "no model draws no cell";
}

TEST(SafesGridData, AFoldedAwayLineIsNotDrawnAndAFoldFadesAndMovesItsCells)
{
    sGridArea area(4, 3, true);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::On);
    sSafesGridFrame frame;
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    // Folded, the pair is one line of its own cells; its leaves' cells are
    // not drawn although they share its line.
    EXPECT_EQ(frame.mColumns, 4);
    // The model holds 18 cells: nine in the three plain columns and nine for the pair and its two
    // leaves. Folded, the six cells of the leaves are left out, which gives 12.
    EXPECT_EQ(frame.mOpacities[cSceneSafeNode::On].size(), 4 * 3);

    area.pair->setFolded(false);
    SafesArea::RunPosted();
    // Taps go by the lines the fold ends on while the cells are still
    // drawn on their way there.
    cSceneSafeItem grid;
    grid.setModel(area.model.get());
    grid.setNodeType(cSceneSafeNode::GlobalSafe);
    EXPECT_EQ(grid.FindCell(QPoint(4, 0)), area.At(3, 0));
    EXPECT_EQ(grid.FindCell(QPoint(1, 2)), area.At(area.pairLeaves[1], area.rows[2]));
    // Mid-fold the last column moves from line 3 to line 4, its cells
    // between the two, and the pair's leaves fade in.
    bool moving = false;
    bool fading = false;
    // The loop looks up to 100 times with 5 ms between, which outlasts a 200 ms animation, and
    // stops early once both effects were seen. They need not show in the same look.
    for (int look = 0; look < 100 && !(moving && fading); ++look)
    {
        frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
        const QVector<QPointF> places = PlacesOf(frame, cSceneSafeNode::On);
        const QVector<float> &fades = frame.mOpacities[cSceneSafeNode::On];
        for (int i = 0; i < places.size(); ++i)
        {
            // Places strictly between 3 and 4 can belong to the last column only, as the others
            // travel from 1 to 2 and from 2 to 3. The bounds are strict so that a cell at rest on
            // either line does not pass for a moving one.
            moving = moving || (places[i].x() > 3.0 && places[i].x() < 4.0);
            fading = fading || (fades[i] > 0.0f && fades[i] < 1.0f);
        }
        // QTest::qWait keeps the event loop running, so the animations go on; a plain sleep would
        // stop them and the loop would see the same frame each time.
        QTest::qWait(5);
    }
    // This is the frame of the last look, possibly taken in the middle of the fold, so the column
    // count must already be that of the unfolded grid.
    EXPECT_EQ(frame.mColumns, 5) << "the pair's two leaves take a line each";
    EXPECT_TRUE(moving);
    EXPECT_TRUE(fading);

    SafesGridArea::WaitForAnimations();
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    QVector<float> columns;
    for (QPointF place : PlacesOf(frame, cSceneSafeNode::On))
    {
        // The top row is enough to learn the lines in use, and each line is noted once. At rest
        // the places are whole numbers, so comparing them exactly works.
        if (place.y() == 0.0 && !columns.contains(float(place.x())))
            columns.append(float(place.x()));
    }
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, QVector<float>({0, 1, 2, 3, 4})) << "the leaves on lines 0 and 1, the rest moved on";
    for (float fade : frame.mOpacities[cSceneSafeNode::On])
        EXPECT_FLOAT_EQ(fade, 1.0f);
}

// The global safes frame of an area once every move and fade is done and
// every cell is `state`.
sSafesGridFrame SettledFrame(sGridArea &area, cSceneSafeNode::eSceneSafeOn state)
{
    // The wait comes first, so that the frame is taken at rest and its counts depend on nothing
    // but the state set next.
    SafesGridArea::WaitForAnimations();
    area.SetAll(state);
    sSafesGridFrame frame;
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    return frame;
}

// The cells are handed over in the order of the model's hash, whatever
// order they lie in memory.
TEST(SafesGridData, TheHandOverKeepsTheOrderOfTheCellsHash)
{
    sGridArea area(12, 8);
    // With every cell in one state, one list holds all 96 of them, so its order can be compared
    // with the hash's as a whole.
    const sSafesGridFrame frame = SettledFrame(area, cSceneSafeNode::On);
    QVector<QPointF> inHashOrder;
    // The order is read from a copy of the model's own hash. Another hash filled with the same
    // cells might iterate differently, so area.byKey would not do here.
    const CellModel cells = area.model->cells();
    for (const cSceneSafeCell *cell : cells)
        inHashOrder.append(QPointF(cell->columnHeader()->offset(), cell->rowHeader()->offset()));
    EXPECT_EQ(PlacesOf(frame, cSceneSafeNode::On), inHashOrder);
}

// A rebuild drops the cells of one column and puts a new cell where an old
// one stood: the next frame draws what the model holds now and none of the
// cells it let go, which are deleted once the event loop runs.
TEST(SafesGridData, AfterTheCellsChangeTheHandOverDrawsTheNewCellsAndNoneOfTheDroppedOnes)
{
    sGridArea area(4, 3);
    sSafesGridFrame frame = SettledFrame(area, cSceneSafeNode::Off);
    ASSERT_EQ(frame.mOpacities[cSceneSafeNode::Off].size(), 12);

    // This is a separate copy: the changes made to it below reach the model only through SetCells.
    CellModel cells = area.model->cells();
    // The key has to be found before the entry is removed, since it is looked up by the cell. The
    // cell is deleted later and not at once, because the model still holds it until SetCells hands
    // over the new set.
    const auto drop = [&](SafesGridArea::tCell *cell) {
        const QString key = area.byKey.key(cell);
        cells.remove(key);
        area.byKey.remove(key);
        cell->deleteLater();
    };
    for (int row = 0; row < 3; ++row)
        drop(area.At(1, row));
    drop(area.At(2, 1));
    // The old cell at (2, 1) was dropped first because the new one gets the same key. In the other
    // order, Line would have replaced the old entry in byKey and the old cell's key could no
    // longer be found.
    SafesGridArea::tCell *added = area.Line(new SafesGridArea::tCell(area.columns[2], area.rows[1], true, &area.owner));
    added->setOnGS(cSceneSafeNode::On);
    cells.insert(area.byKey.key(added), added);
    area.model->SetCells(cells);
    // Processing ordinary events at this level does not carry out deleteLater, so the deferred
    // deletions are sent explicitly. After this the dropped cells are really gone, and a frame
    // that still reached for one would read freed memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SafesArea::RunPosted();

    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    EXPECT_EQ(PlacesOf(frame, cSceneSafeNode::On), QVector<QPointF>({QPointF(2, 1)}));
    QVector<QPointF> off = PlacesOf(frame, cSceneSafeNode::Off);
    // Three cells went with column 1 and the one at (2, 1) is now On, which leaves 8 of the 12
    // Off.
    EXPECT_EQ(off.size(), 12 - 3 - 1);
    for (QPointF place : off)
        EXPECT_NE(place.x(), 1.0) << "a dropped column's cell is drawn";

    // Cells given back are drawn again.
    for (int row = 0; row < 3; ++row)
    {
        // Column 1 gets new cells under the same headers, so its line has to fill again: all cells
        // but the one at (2, 1) are Off, 11 of 12.
        SafesGridArea::tCell *back = area.Line(new SafesGridArea::tCell(area.columns[1], area.rows[row], true, &area.owner));
        cells.insert(area.byKey.key(back), back);
    }
    area.model->SetCells(cells);
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    EXPECT_EQ(frame.mOpacities[cSceneSafeNode::Off].size(), 12 - 1);
}

// The right leaf of the pair is On and the left one Off, so the pair's own
// cells are Partial: folded, only the pair's cells are drawn; unfolded,
// only its leaves'; folded again, the pair's once more.
TEST(SafesGridData, EachFoldAndUnfoldSwapsTheGroupsCellsForItsLeavesCells)
{
    sGridArea area(3, 2, true);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::Off);
    // Just the leaves' cells are set; the pair's own cells take their state from them once the
    // posted work below has run.
    for (int row = 0; row < 2; ++row)
        area.At(area.pairLeaves[1], area.rows[row])->setOnGS(cSceneSafeNode::On);
    SafesArea::RunPosted();
    struct sStep
    {
        const char *name;
        bool folded;
        QVector<QPointF> on;
        QVector<QPointF> partial;
        // A count suffices for the Off cells, as the interesting cells are those of the pair and
        // its leaves.
        int off;
    };
    const std::vector<sStep> steps{
        {"folded", true, {}, {QPointF(0, 0), QPointF(0, 1)}, 2 * 2},
        {"unfolded", false, {QPointF(1, 0), QPointF(1, 1)}, {}, 3 * 2},
        {"folded again", true, {}, {QPointF(0, 0), QPointF(0, 1)}, 2 * 2},
    };
    sSafesGridFrame frame;
    for (const sStep &step : steps)
    {
        SCOPED_TRACE(step.name);
        // The area starts folded, so the first step changes nothing and checks the starting point;
        // the other two change the fold each time.
        area.pair->setFolded(step.folded);
        SafesArea::RunPosted();
        // Cells on their way in or out are drawn as well, so the counts are right only once the
        // fold has ended.
        SafesGridArea::WaitForAnimations();
        frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
        QVector<QPointF> on = PlacesOf(frame, cSceneSafeNode::On);
        QVector<QPointF> partial = PlacesOf(frame, cSceneSafeNode::Partial);
        // The cells expected in either list share one column, so the row alone gives a definite
        // order.
        const auto byRow = [](QPointF a, QPointF b) { return a.y() < b.y(); };
        std::sort(on.begin(), on.end(), byRow);
        std::sort(partial.begin(), partial.end(), byRow);
        EXPECT_EQ(on, step.on);
        EXPECT_EQ(partial, step.partial);
        EXPECT_EQ(frame.mOpacities[cSceneSafeNode::Off].size(), step.off);
    }
}

// A header destroyed under cells still in the model hides them; nothing
// of it is read again.
TEST(SafesGridData, TheCellsOfAHeaderThatIsGoneAreNotDrawn)
{
    sGridArea area(3, 2);
    sSafesGridFrame frame = SettledFrame(area, cSceneSafeNode::On);
    ASSERT_EQ(frame.mOpacities[cSceneSafeNode::On].size(), 6);

    // The cells belong to the area's owner and not to the header, so the two lines' cells remain
    // in the model after this. The pointer in area.rows[1] is dangling from here on and must not
    // be used by anything added below.
    delete area.rows[1];
    SafesArea::RunPosted();
    frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
    const QVector<QPointF> on = PlacesOf(frame, cSceneSafeNode::On);
    // Three columns with one row left give 3 of the 6 cells, and the loop below makes sure they
    // are the surviving row's.
    EXPECT_EQ(on.size(), 3);
    for (QPointF place : on)
        EXPECT_EQ(place.y(), 0.0);
}

// The renderer draws the model the item shows now, with that model's
// latest cells, whichever it drew before.
TEST(SafesGridData, AfterAModelSwitchTheRendererDrawsTheNewModelsCells)
{
    // The areas differ in size and state, 6 cells On against 20 Partial, so that anything left
    // over from the other model shows up in the counts.
    sGridArea first(3, 2);
    sGridArea second(5, 4);
    SafesGridArea::WaitForAnimations();
    first.SetAll(cSceneSafeNode::On);
    second.SetAll(cSceneSafeNode::Partial);
    cSceneSafeItem grid;
    grid.setNodeType(cSceneSafeNode::GlobalSafe);
    cSceneSafesScene scene(cSceneSafeNode::GlobalSafe);
    // Counts are read from the frame the scene itself holds after its last synchronize.
    const auto drawn = [&scene](cSceneSafeNode::eSceneSafeOn state) { return scene.Frame().mOpacities[state].size(); };

    grid.setModel(first.model.get());
    // The test calls the hand-over directly, so no window or rendering is needed. Setting a model
    // on the item does not reach the scene's frame until this call.
    scene.synchronize(&grid);
    EXPECT_EQ(drawn(cSceneSafeNode::On), 6);
    grid.setModel(second.model.get());
    scene.synchronize(&grid);
    EXPECT_EQ(scene.Frame().mColumns, 5);
    EXPECT_EQ(drawn(cSceneSafeNode::On), 0);
    EXPECT_EQ(drawn(cSceneSafeNode::Partial), 20);

    // The first model's cells change while the second is shown.
    CellModel fewer = first.model->cells();
    fewer.remove(first.byKey.key(first.At(0, 0)));
    // The change is made to a model the item does not show at that moment. A renderer that
    // remembered the first model's cells from its earlier visit would draw 6 again instead of 5.
    first.model->SetCells(fewer);
    grid.setModel(first.model.get());
    scene.synchronize(&grid);
    EXPECT_EQ(scene.Frame().mColumns, 3);
    EXPECT_EQ(drawn(cSceneSafeNode::On), 5);
    EXPECT_EQ(drawn(cSceneSafeNode::Partial), 0);
}

struct sInstanceCase
{
    const char *name;
    int columns;
    int rows;
    float zoom;
    QPointF cell;
    // The expected values for one cell: x and y in OpenGL's clip space, where the grid runs from
    // -1 to 1, and z as its depth.
    float x, y, z;
};

TEST(SafesGridData, InstanceDataPutsEachCellAtTheCentreOfItsSquare)
{
    const std::vector<sInstanceCase> cases{
        {"first of 12 x 8", 12, 8, 1.0f, {0, 0}, -1.0f + 1.0f / 12, -1.0f + 1.0f / 8, 0.0f},
        {"last of 12 x 8", 12, 8, 1.0f, {11, 7}, 1.0f - 1.0f / 12, 1.0f - 1.0f / 8, 0.5f * (11.0f / 12 + 7.0f / 8)},
        {"half zoom", 12, 8, 0.5f, {3, 2}, -1.0f + 7.0f / 12, -1.0f + 5.0f / 8, 0.5f * (3.0f / 12 + 2.0f / 8)},
        {"one column", 1, 4, 1.0f, {0, 1}, 0.0f, -1.0f + 3.0f / 4, 0.5f * (1.0f / 4)},
        {"one row", 3, 1, 2.0f, {2, 0}, 1.0f - 1.0f / 3, 0.0f, 0.5f * (2.0f / 3)},
        {"between two lines", 4, 4, 1.0f, {1.5, 0}, 0.0f, -1.0f + 1.0f / 4, 0.5f * (1.5f / 4)},
    };
    const float cell = 50.0f;
    for (const sInstanceCase &test : cases)
    {
        SCOPED_TRACE(test.name);
        // The size contains the zoom, so the zoom cancels out of the expected places: at any zoom
        // the grid fills its item exactly.
        const float width = test.columns * cell * test.zoom;
        const float height = test.rows * cell * test.zoom;
        QVector<float> instances;
        sSafesGridFrame::FillInstanceData({float(test.cell.x()), float(test.cell.y())}, cell, test.zoom, width,
                                          height, test.columns, test.rows, instances);
        // Three floats for the one cell passed in; the checks below index all three.
        ASSERT_EQ(instances.size(), 3);
        EXPECT_NEAR(instances[0], test.x, 1e-6);
        EXPECT_NEAR(instances[1], test.y, 1e-6);
        EXPECT_NEAR(instances[2], test.z, 1e-6);
    }
    // The list starts with old values to show that it is emptied even when there are no cells,
    // rather than added to.
    QVector<float> none{1.0f, 2.0f};
    sSafesGridFrame::FillInstanceData({}, cell, 1.0f, 100.0f, 100.0f, 2, 2, none);
    EXPECT_TRUE(none.isEmpty());
}

struct sContextCase
{
    const char *name;
    QSurfaceFormat::RenderableType type;
    int major;
    int minor;
    // Stands for a context that offers instanced arrays as an extension to its version.
    bool instancedArrays;
    bool draws;
};

TEST(SafesGridData, OnlyAContextWithInstancedDrawingDrawsTheGrid)
{
    // Instanced drawing is part of ES 3.0 and of desktop 3.3. Desktop 2.1 lacks it and passes only
    // when instanced arrays are reported separately.
    const std::vector<sContextCase> cases{
        {"ES 2.0", QSurfaceFormat::OpenGLES, 2, 0, false, false},
        {"ES 3.0", QSurfaceFormat::OpenGLES, 3, 0, false, true},
        {"desktop 2.1", QSurfaceFormat::OpenGL, 2, 1, false, false},
        {"desktop 2.1 with instanced arrays", QSurfaceFormat::OpenGL, 2, 1, true, true},
        {"desktop 3.3", QSurfaceFormat::OpenGL, 3, 3, false, true},
    };
    for (const sContextCase &test : cases)
        EXPECT_EQ(cSceneSafesScene::CanDrawInstanced(FormatOf(test.type, test.major, test.minor), test.instancedArrays),
                  test.draws)
            << test.name;
}

// The renderer's hand-over reads the item: its zoom, size, model and node
// type, and files the cells by the flag of that type.
TEST(SafesGridData, TheRendererTakesItsFrameFromTheItemAndFollowsItsNodeType)
{
    sGridArea area(3, 2);
    SafesGridArea::WaitForAnimations();
    area.SetAll(cSceneSafeNode::Off);
    // One cell is Partial for the update filter and stays Off for the global safes, so the two
    // node types give different counts on the same model.
    area.At(1, 1)->setOnUF(cSceneSafeNode::Partial);
    SafesArea::RunPosted();
    cSceneSafeItem grid;
    grid.setModel(area.model.get());
    grid.setNodeType(cSceneSafeNode::GlobalSafe);
    grid.setZoom(0.5f);
    // This is the size of 3 x 2 cells of 50 pixels at half zoom.
    grid.setSize(QSizeF(75, 50));

    cSceneSafesScene scene(cSceneSafeNode::GlobalSafe);
    scene.synchronize(&grid);
    EXPECT_FLOAT_EQ(scene.Frame().mZoom, 0.5f);
    EXPECT_FLOAT_EQ(scene.Frame().mWidth, 75.0f);
    EXPECT_FLOAT_EQ(scene.Frame().mHeight, 50.0f);
    // The Partial cell must not show here, because the item is still set to the global safes.
    EXPECT_EQ(scene.Frame().mOpacities[cSceneSafeNode::Partial].size(), 0);
    EXPECT_EQ(scene.Frame().mOpacities[cSceneSafeNode::Off].size(), 6);

    grid.setNodeType(cSceneSafeNode::UpdateFilter);
    scene.synchronize(&grid);
    // The scene was built for the global safes and takes over the item's type when synchronized,
    // so one scene can serve an item whose type changes.
    EXPECT_EQ(scene.NodeType(), cSceneSafeNode::UpdateFilter);
    EXPECT_EQ(PlacesOf(scene.Frame(), cSceneSafeNode::Partial), QVector<QPointF>({QPointF(1, 1)}));
    EXPECT_EQ(scene.Frame().mOpacities[cSceneSafeNode::Off].size(), 5);
}
struct sInputCase
{
    const char *name;
    bool touch;
    // Plays no part in the touch case, which has no button.
    Qt::MouseButton button;
    QPoint press;   // in the window
    QPoint release; // in the window
    QPoint toggled; // column and row; (-1, -1) for none
};

// Taps and clicks delivered through a window (the software scene graph: the
// grid draws nothing there but takes its input) to a grid at half zoom of
// 50 pixel cells, placed 0.4 pixels right of the window's edge so that a
// window x of 25 is an item x of 24.6.
TEST(SafesGridData, ATapAddressesTheCellUnderItOnlyForTheLeftButtonOrATouchEnd)
{
    // This size is static and shared by the whole program, so it is set here instead of relying on
    // what another test left in it.
    cIOScreenCellSize::mIOScreenCellSize = 50;
    sGridArea area(6, 6);
    SafesGridArea::WaitForAnimations();
    // Declared after the area, the window is destroyed before it, while the model its item shows
    // still exists.
    QQuickWindow window;
    window.resize(200, 200);
    auto *grid = new cSceneSafeItem(window.contentItem());
    grid->setModel(area.model.get());
    grid->setNodeType(cSceneSafeNode::GlobalSafe);
    grid->setZoom(0.5f);
    grid->setPosition(QPointF(0.4, 0.0));
    // Six lines of 50 pixels at half zoom make 150, so each cell is 25 pixels wide and high.
    grid->setSize(QSizeF(150, 150));
    window.show();
    // Input sent to a window that is not yet shown may get lost, so the test waits until it is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTouchDevice *device = QTest::createTouchDevice();

    // A cell is the item's point divided by 25: (30, 74) is column 1, row 2. At x 24.6 the mouse
    // rounds to 25 and hits column 1, while the touch stays in column 0. The distance from the
    // press adds both directions: 4 + 5 = 9 still counts and toggles row 3, where the release is,
    // not the row of the press; 5 + 5 = 10 counts as a drag.
    const std::vector<sInputCase> cases{
        {"(30, 74) at half zoom", false, Qt::LeftButton, {30, 74}, {30, 74}, {1, 2}},
        {"x 24.6 by mouse, rounded first", false, Qt::LeftButton, {25, 10}, {25, 10}, {1, 0}},
        {"x 24.6 by touch, not rounded", true, Qt::LeftButton, {25, 10}, {25, 10}, {0, 0}},
        {"9 pixels from the press", false, Qt::LeftButton, {31, 74}, {35, 79}, {1, 3}},
        {"10 pixels from the press", false, Qt::LeftButton, {31, 74}, {36, 79}, {-1, -1}},
        {"the right button", false, Qt::RightButton, {30, 74}, {30, 74}, {-1, -1}},
        {"the middle button", false, Qt::MiddleButton, {30, 74}, {30, 74}, {-1, -1}},
    };
    for (const sInputCase &test : cases)
    {
        SCOPED_TRACE(test.name);
        // A tap toggles, so every case starts with all cells Off and does not depend on the one
        // before.
        area.SetAll(cSceneSafeNode::Off);
        if (test.touch)
        {
            // The touch sequence is a temporary that sends its events when it is destroyed at the
            // end of the statement, so press and release arrive as two separate events.
            QTest::touchEvent(&window, device).press(0, test.press, &window);
            QTest::touchEvent(&window, device).release(0, test.release, &window);
        }
        else
        {
            QTest::mousePress(&window, test.button, Qt::NoModifier, test.press);
            QTest::mouseRelease(&window, test.button, Qt::NoModifier, test.release);
        }
        SafesArea::RunPosted();
        // All 36 cells are searched, so a tap that switched a wrong cell or a second one fails
        // too.
        QVector<QPoint> on;
        for (int column = 0; column < 6; ++column)
            for (int row = 0; row < 6; ++row)
                if (area.At(column, row)->onGS() == cSceneSafeNode::On)
                    on.append(QPoint(column, row));
        const QVector<QPoint> expected =
            test.toggled.x() < 0 ? QVector<QPoint>() : QVector<QPoint>({test.toggled});
        EXPECT_EQ(on, expected);
    }

    // A touch that moves on does nothing until it ends.
    area.SetAll(cSceneSafeNode::Off);
    QTest::touchEvent(&window, device).press(0, QPoint(30, 74), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(32, 74), &window);
    SafesArea::RunPosted();
    EXPECT_EQ(area.At(1, 2)->onGS(), cSceneSafeNode::Off);
    // The finger moved 2 pixels and is still on the cell of the press, so its release counts as a
    // tap on (1, 2).
    QTest::touchEvent(&window, device).release(0, QPoint(32, 74), &window);
    SafesArea::RunPosted();
    EXPECT_EQ(area.At(1, 2)->onGS(), cSceneSafeNode::On);
}
} // namespace SafesGridDataTest

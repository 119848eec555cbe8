// One help bubble rendered offscreen on the help layer of a host screen:
// its size from the text's font, the side its tail leaves by, the outline
// it draws, the drags and taps it takes and the images of its text.
#include "QVTQtGUIComponents/HelpBubble.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace HelpBubbleTestDetail
{
// Default top left corner of a body, in host pixels. It leaves room on all four sides of a 1024 by
// 768 host for a tail and its target.
constexpr int X = 400;
constexpr int Y = 300;

// Measures with the shared font manager's font, so the fixture must have initialised it first.
// With flags of 0 a line feed starts a new line; callers pass one wherever the bubble's text has a
// break tag.
QSize TextSize(const QString &text)
{
    return QFontMetrics(cFontManager::Instance()->mScaledFont9.mFont).size(0, text);
}

// A move of the left button held down, at a point of the host window.
void DragTo(QWidget *handle, const QPoint &windowPoint)
{
    // Worked out anew for each call, because a handle moves with the drag and the same window
    // point then has another local position.
    const QPoint local = handle->mapFrom(handle->window(), windowPoint);
    QMouseEvent move(QEvent::MouseMove, local, windowPoint, handle->mapToGlobal(local), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Delivered before the call returns, so a test can check the new geometry on its next line.
    QCoreApplication::sendEvent(handle, &move);
}
} // namespace HelpBubbleTestDetail

class HelpBubbleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The scaling factor is shared by the whole process. It is saved here and put back in
        // TearDown, since some tests change it.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
        mHost->setLayout(mLayout);
        // A child counts as visible only when its window is shown, so the isVisible checks need a
        // shown host.
        mHost->show();
    }
    void TearDown() override
    {
        // The bubbles were given the layout, which is destroyed together with the host, so they
        // have to go before it.
        mBubbles.clear();
        mHost.reset();
        cScreenScaling::SetScalingFactor(mFactor);
    }
    // Builds a bubble without showing it, with its body's corner at x, y. The fixture owns the
    // bubble; the returned pointer stays good when the vector grows, because only the unique_ptr
    // moves.
    cHelpBubble *Make(const QString &text, QPoint target, bool editable = false, int x = HelpBubbleTestDetail::X,
                      int y = HelpBubbleTestDetail::Y)
    {
        mBubbles.push_back(std::make_unique<cHelpBubble>(QStringLiteral("Tag"), x, y, target.x(), target.y(), text,
                                                         editable, mLayout, nullptr));
        return mBubbles.back().get();
    }

    double mFactor = 1.0;
    std::unique_ptr<QWidget> mHost;
    // Owned by mHost since setLayout, so it must not be deleted here or used after mHost is reset.
    cLayeredWidgetLayout *mLayout = nullptr;
    std::vector<std::unique_ptr<cHelpBubble>> mBubbles;
};

TEST_F(HelpBubbleTest, TheBodyIsTheTextPlusEighteenAndAHeadingAddsTwoAndAHalfLetters)
{
    using namespace HelpBubbleTestDetail;
    cHelpBubble *plain = Make(QStringLiteral("Touch a block<br />to open it"), QPoint(X + 10, Y + 10));
    EXPECT_EQ(plain->GetBodySize(), QSize(-1, -1)) << "measured at the first show";
    plain->SetShown(true);
    // The break tag of the bubble's text is a line feed in the measured string.
    const QSize text = TextSize(QStringLiteral("Touch a block\nto open it"));
    EXPECT_EQ(plain->GetBodySize(), text + QSize(18, 18));
    EXPECT_EQ(plain->GetBody()->geometry(), QRect(QPoint(X, Y), text + QSize(18, 18)));
    // The edit starts 5 inside the body and is 8 larger than the text, which leaves 18 - 5 - 8 = 5
    // on the far side too. Its geometry is relative to the bubble, while the body's is in host
    // coordinates, hence the subtraction.
    EXPECT_EQ(plain->GetTextEdit()->geometry(),
              QRect(QPoint(X + 5, Y + 5) - plain->geometry().topLeft(), text + QSize(8, 8)));
    EXPECT_EQ(plain->GetTailSide(), -1) << "a target inside the body";

    cHelpBubble *headed =
        Make(QStringLiteral("<h2>A much longer heading</h2>Touch a block<br />to open it"), QPoint(X + 10, Y + 10));
    headed->SetShown(true);
    // The heading adds height only: its own longer line does not widen the body. The extra is cut
    // to whole pixels, so a letter height of 13 would add int(32.5) = 32.
    EXPECT_EQ(headed->GetBodySize(),
              QSize(text.width() + 18, text.height() + 18 + int(2.5 * TextSize(QStringLiteral("A")).height())));

    // The same at factor 1.5: positions are screen pixels already.
    cScreenScaling::SetScalingFactor(1.5);
    // The fonts are not initialised again, so the text size measured above still holds, and the
    // margin of 18 is expected unscaled.
    cHelpBubble *scaled = Make(QStringLiteral("Touch a block<br />to open it"), QPoint(X - 100, Y - 100));
    scaled->SetShown(true);
    // A QRect made from two points includes both. The bubble therefore reaches one pixel past the
    // target at the top left and one pixel past the body at the bottom right.
    EXPECT_EQ(scaled->geometry(), QRect(QPoint(X - 101, Y - 101), QPoint(X + text.width() + 18, Y + text.height() + 18)));
}

// A text longer than the room its stored place leaves (a face wider than
// the one the help was placed for), pointing at a key beside the screen:
// the body moves back inside the screen, the tail points from its edge, and
// the stored place is kept for the help file. An edited bubble stays where
// it is dragged.
TEST_F(HelpBubbleTest, ABubbleNearTheEdgeStaysInsideItsScreen)
{
    const QString text = QStringLiteral("Tap a bubble to close it. Press the help key again to close them all.");
    const QSize body = HelpBubbleTestDetail::TextSize(text) + QSize(18, 18);
    // Half of the body would hang over the right and bottom edges. With a body 400 wide, x would
    // be 824 and the body would end 200 pixels outside.
    const QPoint stored(1024 - body.width() / 2, 768 - body.height() / 2);
    cHelpBubble *bubble = Make(text, QPoint(1100, 800), false, stored.x(), stored.y());
    bubble->SetShown(true);
    const QRect screen(0, 0, 1024, 768);
    EXPECT_TRUE(screen.contains(bubble->GetBody()->geometry())) << bubble->GetBody()->geometry().right();
    // The whole bubble, tail included, has to end at the screen's edge although its target lies
    // outside it.
    EXPECT_TRUE(screen.contains(bubble->geometry())) << bubble->geometry().right() << "," << bubble->geometry().bottom();
    // The body is moved and not made smaller.
    EXPECT_EQ(bubble->GetBodySize(), body);
    EXPECT_NE(bubble->GetTailSide(), -1) << "it still points towards the key";
    EXPECT_EQ(QPoint(bubble->GetX(), bubble->GetY()), stored);
    EXPECT_EQ(QPoint(bubble->GetTargetX(), bubble->GetTargetY()), QPoint(1100, 800));

    cHelpBubble *edited = Make(text, QPoint(1100, 800), true, stored.x(), stored.y());
    edited->SetShown(true);
    EXPECT_EQ(edited->GetBody()->geometry().topLeft(), stored);
}

// One target position and the side its tail must leave by. The fractions pick a point on the body
// and the pixels push it away: 1, 0.75, 50, 0 is 50 right of the right edge, three quarters of the
// way down.
struct sTailCase
{
    const char *where;
    double fx; // target = body corner + (fx W, fy H) + (dx, dy)
    double fy;
    int dx;
    int dy;
    // Sides run clockwise from the left half of the top edge: 0 and 1 top, 2 and 3 right, 4 and 5
    // bottom, 6 and 7 left. -1 means no tail.
    int side;
};

class HelpBubbleTails : public HelpBubbleTest, public testing::WithParamInterface<sTailCase>
{
};

TEST_P(HelpBubbleTails, TheTailLeavesByTheSideFacingTheTarget)
{
    using namespace HelpBubbleTestDetail;
    const sTailCase &c = GetParam();
    const QSize body = TextSize(QStringLiteral("Twenty characters of text")) + QSize(18, 18);
    // The body's size comes from the font, so the target is derived from it and each case keeps
    // facing the same half edge with another font.
    const QPoint target(X + int(c.fx * body.width()) + c.dx, Y + int(c.fy * body.height()) + c.dy);
    cHelpBubble *bubble = Make(QStringLiteral("Twenty characters of text"), target);
    bubble->SetShown(true);
    EXPECT_EQ(bubble->GetTailSide(), c.side) << c.where;

    // Rendered: the body is yellow, and so is the tail half way to the
    // target; without a tail the space beside the body stays clear.
    const QImage image = bubble->grab().toImage();
    // The grabbed image starts at the bubble's own corner, so host coordinates must have this
    // taken off before they address a pixel.
    const QPoint origin = bubble->geometry().topLeft();
    // Inside the body, clear of the text.
    const QPoint margin = QPoint(X + 3, Y + body.height() / 2) - origin;
    // Read 3 pixels inside the left edge, in the margin before the text edit, which starts at 5.
    const QColor fill(image.pixel(margin));
    EXPECT_TRUE(fill.red() > 240 && fill.green() > 240 && fill.blue() < 40) << c.where;
    if (c.side < 0)
        return;
    const QPointF tailPoint = target - origin;
    // The middle of the tail's base on its edge.
    const double W = body.width(), H = body.height();
    // Length of the edge the tail leaves from: the height for the left and right sides, the width
    // for the top and bottom.
    const double E = c.side == 2 || c.side == 3 || c.side == 6 || c.side == 7 ? H : W;
    // The base starts o from a corner, never less than 10, and measures a quarter of the edge. An
    // edge of 200 gives 34 and 50; an edge of 40 gives the minimum 10, as 0.17 of it is only 6.8,
    // and a width of 10.
    const double o = std::max(10.0, 0.17 * E), g = 0.25 * E;
    const double L = X - origin.x(), T = Y - origin.y(), R = L + W, B = T + H;
    // Indexed by side, in image coordinates. Sides 4, 6 and 7 have a base from o to 10 + g from
    // their corner, the others from o to o + g. On an edge of 200 the middles are thus (34 + 60) /
    // 2 = 47 and 34 + 25 = 59 from the corner.
    const QPointF bases[8] = {{L + o + g / 2, T}, {R - o - g / 2, T},         {R, T + o + g / 2},
                              {R, B - o - g / 2}, {R - (o + 10 + g) / 2, B}, {L + o + g / 2, B},
                              {L, B - (o + 10 + g) / 2}, {L, T + (10 + g + o) / 2}};
    const QPointF base = bases[c.side];
    // The tail narrows from its base to the target, so the point half way between the base's
    // middle and the target lies within it.
    const QPoint between = ((tailPoint + base) / 2).toPoint();
    // Two results pass: yellow, or a dark pixel, since a drawn line may cover this point where the
    // tail is narrow. The && terms bind before the ||, so the dark test stands alone.
    const QColor colour(image.pixel(between));
    EXPECT_TRUE(colour.red() > 200 && colour.green() > 200 && colour.blue() < 80 || colour.value() < 60)
        << c.where << " tail point " << between.x() << "," << between.y();
}

// The last argument turns the case's name into the test's name. Such names allow only letters,
// digits and underscores, so a new case must not have spaces in it.
INSTANTIATE_TEST_SUITE_P(HelpBubble, HelpBubbleTails,
                         testing::Values(sTailCase{"AboveLeft", 0.25, 0, 0, -50, 0},
                                         sTailCase{"AboveRight", 0.75, 0, 0, -50, 1},
                                         sTailCase{"RightUpper", 1, 0.25, 50, 0, 2},
                                         sTailCase{"RightLower", 1, 0.75, 50, 0, 3},
                                         sTailCase{"BelowRight", 0.75, 1, 0, 50, 4},
                                         sTailCase{"BelowLeft", 0.25, 1, 0, 50, 5},
                                         sTailCase{"LeftLower", 0, 0.75, -50, 0, 6},
                                         sTailCase{"LeftUpper", 0, 0.25, -50, 0, 7},
                                         sTailCase{"Inside", 0.5, 0.5, 0, 0, -1}),
                         [](const testing::TestParamInfo<sTailCase> &info) { return std::string(info.param.where); });

TEST_F(HelpBubbleTest, TheTailBaseSitsAFifthFromTheCornerAndIsAQuarterWide)
{
    using namespace HelpBubbleTestDetail;
    // Text of about 182 pixels, so the body is about 200 wide.
    QString text = QStringLiteral("l");
    // A narrow letter makes the width grow in small steps, so the loop stops close to 200.
    while (TextSize(text).width() + 18 < 200)
        text += QLatin1Char('l');
    const QSize body = TextSize(text) + QSize(18, 18);
    const double o = std::max(10.0, 0.17 * body.width());
    const double g = 0.25 * body.width();
    // One side of each kind: side 1 has its base from o to o + g from the right corner, side 4
    // from o to 10 + g.
    for (int side : {1, 4})
    {
        // The target is 5 in from the right corner and 60 outside the edge, far enough to the
        // right to select the right half.
        const QPoint target = side == 1 ? QPoint(X + body.width() - 5, Y - 60) : QPoint(X + body.width() - 5, Y + body.height() + 60);
        cHelpBubble *bubble = Make(text, target);
        bubble->SetShown(true);
        ASSERT_EQ(bubble->GetTailSide(), side);
        const QPainterPath path = bubble->OutlinePath();
        // The outline is in the bubble's own coordinates, so the right end and the edge's height
        // are converted to them.
        const double R = X - bubble->geometry().left() + body.width();
        const double edgeY = side == 1 ? Y - bubble->geometry().top() : Y - bubble->geometry().top() + body.height();
        QList<double> onEdge;
        for (int i = 0; i < path.elementCount(); ++i)
        {
            const QPainterPath::Element e = path.elementAt(i);
            // Keeps the points on this edge that lie between 10.5 and 0.6 widths from the right
            // end: 10.5 to 120 for a width of 200, which holds 34, 60 and 84. The comparison adds
            // 1 to both values because qFuzzyCompare is relative and unusable near zero.
            if (e.isLineTo() && qFuzzyCompare(e.y + 1, edgeY + 1) && e.x > R - 0.6 * body.width() && e.x < R - 10.5)
                onEdge << R - e.x;
        }
        // R - (R - x) is x to within rounding only.
        const QList<double> expected = side == 1 ? QList<double>{o + g, o} : QList<double>{o, 10 + g};
        const char *const span = side == 1 ? "from R - o - g to R - o" : "from R - o to R - 10 - g";
        ASSERT_EQ(onEdge.size(), expected.size()) << span;
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(onEdge[i], expected[i], 1e-9) << span;
    }
    // The plain numbers hold only if the font let the width land within a pixel of 200. One pixel
    // shifts o by 0.17 and g by 0.25, which the tolerances cover.
    if (std::abs(body.width() - 200) <= 1)
    {
        EXPECT_NEAR(o, 34, 0.2);
        EXPECT_NEAR(g, 50, 0.3);
    }
}

TEST_F(HelpBubbleTest, ATapDismissesTheBubbleUntilTheMarkIsCleared)
{
    cHelpBubble *bubble = Make(QStringLiteral("Tap me"), QPoint(300, 200));
    // Connected before the first SetShown so that this change is counted as well.
    QSignalSpy shown(bubble, &cHelpBubble::ShownChanged);
    bubble->SetShown(true);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_HELP).contains(bubble));
    // The bubble's widget also spans the tail and the space beside it, and lets the mouse through.
    // The body is the separate widget that receives the click below.
    EXPECT_TRUE(bubble->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the body takes the tap";
    QTest::mouseClick(bubble->GetBody(), Qt::LeftButton);
    EXPECT_TRUE(bubble->IsDismissed());
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_EQ(shown.count(), 2);
    // The signal carries the new shown state, which is false after the tap.
    EXPECT_FALSE(shown.last().at(0).toBool());
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_HELP).isEmpty());
    // Being dismissed outlasts a request to show: it is ignored until SetDismissed(false) clears
    // the mark.
    bubble->SetShown(true);
    EXPECT_FALSE(bubble->IsShown()) << "dismissed";
    bubble->SetDismissed(false);
    bubble->SetShown(true);
    EXPECT_TRUE(bubble->IsShown());
}

TEST_F(HelpBubbleTest, DraggingTheHandlesMovesAndReTailsTheBubble)
{
    using namespace HelpBubbleTestDetail;
    cHelpBubble *bubble = Make(QStringLiteral("Drag me"), QPoint(X + 20, Y - 80), true);
    bubble->SetShown(true);
    ASSERT_EQ(bubble->GetTailSide(), 0);
    // The position handle is 30 by 30 and centred on the body's corner, so it starts 15 before it
    // on both axes.
    EXPECT_EQ(bubble->GetPositionHandle()->geometry(), QRect(X - 15, Y - 15, 30, 30));
    // The tag chooser sits 5 below the body, as wide as the body and 20 high.
    EXPECT_EQ(bubble->GetTagChooser()->geometry(),
              QRect(X, Y + bubble->GetBodySize().height() + 5, bubble->GetBodySize().width(), 20));
    // Counts what one shown editable bubble puts on the help layer, so adding or removing a part
    // for editing changes this number.
    EXPECT_EQ(mLayout->WidgetsOnLayer(UI_LAYER_HELP).size(), 7);
    QSignalSpy dirty(bubble, &cHelpBubble::DirtyChanged);

    // The body's corner goes to the pointer itself, with no offset kept from where the handle was
    // held, and the move works without a press before it.
    DragTo(bubble->GetPositionHandle(), QPoint(200, 100));
    EXPECT_EQ(QPoint(bubble->GetX(), bubble->GetY()), QPoint(200, 100));
    EXPECT_EQ(bubble->GetBody()->geometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(bubble->GetPositionHandle()->geometry().topLeft(), QPoint(185, 85));
    // One move event gives one DirtyChanged, which is why the second drag below brings the count
    // to 2.
    EXPECT_EQ(dirty.count(), 1);

    // The target far to the right, below the middle: the right edge's lower half.
    const QSize body = bubble->GetBodySize();
    DragTo(bubble->GetTargetHandle(), QPoint(200 + body.width() + 100, 100 + body.height() * 3 / 4));
    EXPECT_EQ(bubble->GetTailSide(), 3);
    EXPECT_EQ(dirty.count(), 2);
    // Adding half of the handle's 30 pixels to its corner gives its centre, which has to be on the
    // new target.
    EXPECT_EQ(bubble->GetTargetHandle()->geometry().topLeft() + QPoint(15, 15),
              QPoint(200 + body.width() + 100, 100 + body.height() * 3 / 4));
}

TEST_F(HelpBubbleTest, OnlyANewTagWithoutTheSeparatorRetags)
{
    cHelpBubble *bubble = Make(QStringLiteral("x"), QPoint(0, 0), true);
    bubble->SetEditComboHelpTags({"Screen", "Tag", "Bad|Tag"});
    EXPECT_EQ(bubble->GetTagChooser()->count(), 2) << "a tag with the separator is not offered";
    // Filling the list selects the bubble's own tag, although "Screen" comes first.
    EXPECT_EQ(bubble->GetTagChooser()->currentText(), QStringLiteral("Tag"));
    QSignalSpy tag(bubble, &cHelpBubble::TagChanged);
    QSignalSpy dirty(bubble, &cHelpBubble::DirtyChanged);
    bubble->SetNewTag(QStringLiteral("Tag"));
    bubble->SetEditComboHelpTags({"Screen", "Tag"});
    EXPECT_EQ(tag.count() + dirty.count(), 0) << "the current tag again, and a refill, emit nothing";
    // Created before the refused call, so that its trace is collected.
    cTraceCollector traces;
    bubble->SetNewTag(QStringLiteral("Bad|Tag"));
    // A tag holding the separator leaves the old one in place and is only traced.
    EXPECT_EQ(bubble->GetTag(), QStringLiteral("Tag"));
    EXPECT_EQ(traces.Count(QStringLiteral("holds the field separator")), 1);
    // Choosing an entry in the list retags the bubble. Both counts of 1 below also show that the
    // refused tag emitted nothing.
    bubble->GetTagChooser()->setCurrentIndex(0);
    EXPECT_EQ(bubble->GetTag(), QStringLiteral("Screen"));
    EXPECT_EQ(tag.count(), 1);
    EXPECT_EQ(dirty.count(), 1);
}

TEST_F(HelpBubbleTest, EditedTextKeepsBoldAndBreaksAndDecodesEntitiesLast)
{
    cHelpBubble *bubble = Make(QStringLiteral("start"), QPoint(0, 0), true);
    bubble->SetShown(true);
    QSignalSpy dirty(bubble, &cHelpBubble::DirtyChanged);
    // The escaped break is ordinary text to the editor. It comes out as a real break tag because
    // entities are decoded after the other markup is removed. The italic tag is dropped while its
    // word stays.
    bubble->GetTextEdit()->setHtml(QStringLiteral("<p>Plain <b>bold</b> &lt;br /&gt;next <i>it</i></p>"));
    // At least one, because a single setHtml may report more than one change of the text.
    EXPECT_GE(dirty.count(), 1);
    const QString text = bubble->GetText();
    EXPECT_TRUE(text.contains(QStringLiteral("Plain <b>bold</b> <br />next it"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<p"))) << text.toStdString();
    // Qt writes bold text back as a span with a style attribute, so the plain bold tag in the
    // result has to be restored from it and no style may be left over.
    EXPECT_FALSE(text.contains(QStringLiteral("style"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
}

TEST_F(HelpBubbleTest, ImagesComeFromTheFactoryOrTheHelpFolderOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Help")));
    QImage picture(10, 6, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/Help/pic.png")));
    // This file exists one level above the help folder, exactly where the third image name leads.
    // A null result for it therefore means it was refused, not that it was missing.
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/secret.png")));
    // The paths are shared by the whole process, so only the help folder is changed in a copy and
    // the old set is put back at the end. The loop has no ASSERT, which would return early and
    // skip that.
    const sServicePaths old = GetServicePaths();
    sServicePaths paths = old;
    paths.mHelpDirectory = dir.path() + QStringLiteral("/Help/");
    SetServicePaths(paths);

    for (double factor : {1.0, 1.5})
    {
        // Set before the bubble is built, because its images are delivered at the scaled size.
        cScreenScaling::SetScalingFactor(factor);
        cTraceCollector traces;
        cHelpBubble *bubble = Make(QStringLiteral("<img src=\":HELP_EDIT_NEW\" /> new <img src=\"qrcpic.png\" /> "
                                                  "<img src=\"qrc../secret.png\" />"),
                                   QPoint(0, 0));
        QTextDocument *document = bubble->GetTextEdit()->document();
        const QImage icon = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":HELP_EDIT_NEW")))
                                .value<QImage>();
        // The icon is 14 pixels scaled and rounded: 14 at factor 1 and 21 at 1.5.
        const int edge = qRound(14 * factor);
        EXPECT_EQ(icon.size(), QSize(edge, edge));
        // The factory is asked for the same painter, size and style, so an equal image shows where
        // the icon came from.
        EXPECT_EQ(icon, cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(edge, edge),
                                                                                              "HELP_EDIT_NEW"));
        const QImage inside =
            document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrcpic.png"))).value<QImage>();
        // A file's picture is scaled from its own size: 10 by 6 stays so at factor 1 and becomes
        // 15 by 9 at 1.5.
        EXPECT_EQ(inside.size(), QSize(qRound(10 * factor), qRound(6 * factor)));
        const QImage outside =
            document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc../secret.png"))).value<QImage>();
        EXPECT_TRUE(outside.isNull()) << "never read outside the help folder";
        // The collector is new in each pass, so this expects one trace per bubble.
        EXPECT_EQ(traces.Count(QStringLiteral("is not in the help folder")), 1);
    }
    SetServicePaths(old);
}

TEST_F(HelpBubbleTest, ScreenshotOfBubblesOnSeveralSides)
{
    // Writes a picture for looking at and checks only that it could be saved. Without the variable
    // the test is skipped, so an ordinary run leaves no file behind.
    const QString folder = qEnvironmentVariable("KV_HELP_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KV_HELP_SCREENSHOTS to a folder to write it";
    mHost->setStyleSheet(QStringLiteral("background-color: #303438"));
    Make(QStringLiteral("<b>Above left</b><br />points up"), QPoint(180, 60), false, 120, 150)->SetShown(true);
    Make(QStringLiteral("<h2>Heading</h2>Right lower side"), QPoint(700, 330), false, 420, 200)->SetShown(true);
    Make(QStringLiteral("Below, right half"), QPoint(330, 700), false, 220, 520)->SetShown(true);
    Make(QStringLiteral("Left edge <img src=\":HELP_EDIT_NEW\" /> icon"), QPoint(560, 600), false, 700, 560)
        ->SetShown(true);
    // The target is 30 right of and 20 below the body's corner, which puts it inside the body.
    Make(QStringLiteral("No tail"), QPoint(880, 120), false, 850, 100)->SetShown(true);
    ASSERT_TRUE(mHost->grab().save(folder + QStringLiteral("/help-bubbles.png")));
}

// The configuration file as the reply worker reads it: which layouts and
// resources a runner gets, byte for byte, how scene strings and selection
// attributes decide, and how the whole file is cut into chunks.
#include "CustomController/Global/ConfigScanner.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace ConfigScannerTestDetail
{
using namespace CustomController;
namespace Protocol = CustomControllerProtocol;

// The scanner passes the lines ahead of the layouts on as they stand, so the expected texts below
// begin with the same bytes as the files.
const std::string HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CustomControllerConfig version=\"1\">\n";
const std::string CLOSING = std::string(cConfigScanner::RESOURCES_END) + cConfigScanner::CONFIG_END;

// Without widgets the element closes on its own line; with them it has a start line, the widget
// lines and an end line. Blanks and line ends matter, since the results are compared byte for
// byte.
std::string Layout(const std::string &name, const std::string &attributes, const std::string &widgets = "")
{
    if (widgets.empty())
        return "        <Layout name=\"" + name + "\" " + attributes + "/>\n";
    return "        <Layout name=\"" + name + "\" " + attributes + ">\n" + widgets + "        </Layout>\n";
}
// The whole element stands on one line, because a widget whose end is missing from its line yields
// no resource ids.
std::string Widget(const std::string &attributes) { return "            <Widget type=\"button\" " + attributes + "/>\n"; }
std::string Resource(int id) { return "        <Resource id=\"" + std::to_string(id) + "\" data=\"QUJD\"/>\n"; }

std::string File(const std::string &layouts, const std::string &resources)
{
    return HEAD + "    <Layouts>\n" + layouts + "    </Layouts>\n    <Resources>\n" + resources +
           "    </Resources>\n</CustomControllerConfig>\n";
}

// What a sink was handed. The text is joined across the chunks, while the indexes and lengths are
// kept apart so that the cuts can be checked.
struct sSent
{
    std::string mText;
    std::vector<std::pair<UWORD, UWORD>> mChunks; // index, last
    std::vector<int> mLengths;
};

// Holds a reference, so the sSent must outlive the sink. The bytes are copied by length during the
// call and need no end byte.
tChunkSink Recorder(sSent &sent)
{
    return [&sent](UWORD index, UWORD last, const char *data, int length) {
        sent.mChunks.push_back({index, last});
        sent.mLengths.push_back(length);
        sent.mText.append(data, size_t(length));
    };
}

sSceneState gScene;
// The returned function reads gScene when it is called, not when it is made, so a test may set
// another scene between two runs.
tSceneSource Scene() { return [] { return gScene; }; }

// Runs one runner request over a file held in memory. The byte array has to outlive the buffer
// that reads it. The indexes are collected in a fresh vector, so whatever the caller's vector held
// before is replaced.
sSent Runner(const std::string &file, UBYTE target, const std::string &user, std::vector<int> *selected = nullptr,
             const std::set<int> &held = {})
{
    QByteArray bytes(file.data(), int(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sSent sent;
    std::vector<int> chosen;
    EXPECT_TRUE(WriteRunnerConfig(buffer, target, user, held, Scene(), chosen, Recorder(sent)).mComplete);
    if (selected)
        *selected = chosen;
    return sent;
}

class ConfigScanner : public testing::Test
{
protected:
    // gScene is shared by the whole suite, so it is put back before each test. Number 0 is the
    // scene that the file calls 1.
    void SetUp() override { gScene = {0, "Intro"}; }
};

TEST_F(ConfigScanner, AnEmptyLayoutsElementGivesTheHeadAndEmptyResources)
{
    const std::string file = HEAD + "    <Layouts/>\n    <Resources>\n" + Resource(1) + "    </Resources>\n";
    std::vector<int> selected{9};
    const sSent sent = Runner(file, Protocol::TARGET_TABLET, "Admin", &selected);
    // The self-closing line is copied as it is and gets no end line. As no layout was chosen,
    // resource 1 is not sent, but an empty resources element still is.
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts/>\n" + cConfigScanner::RESOURCES_START + CLOSING);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(sent.mChunks, (std::vector<std::pair<UWORD, UWORD>>{{0, 0}}));
}

TEST_F(ConfigScanner, ADesktopGetsOnlyItsFirstMatchingLayoutWithItsResources)
{
    // The scan passes over the phone's layout, takes D1 and stops there. D2 would match as well,
    // and neither it nor its resource 3 may appear.
    const std::string phoneOnly = Layout("P", "allUsers=\"1\" phone=\"1\" allScenes=\"1\"", Widget("resourceId=\"1\""));
    const std::string first = Layout("D1", "allUsers=\"1\" desktop=\"1\" allScenes=\"1\"", Widget("resourceId=\"2\""));
    const std::string second = Layout("D2", "allUsers=\"1\" desktop=\"1\" allScenes=\"1\"", Widget("resourceId=\"3\""));
    const std::string file = File(phoneOnly + first + second, Resource(1) + Resource(2) + Resource(3));
    std::vector<int> selected;
    const sSent sent = Runner(file, Protocol::TARGET_DESKTOP, "Admin", &selected);
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts>\n" + first + cConfigScanner::LAYOUTS_END +
                              cConfigScanner::RESOURCES_START + Resource(2) + CLOSING);
    // The index counts every layout in the file, also those that do not match: P is 0, so D1 is 1.
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(ConfigScanner, ATabletGetsLayoutsUntilBothOrientationsAreCovered)
{
    // A and B share orientation 1 and both go out, since 2 is still open. C covers 2 and ends the
    // search, so D is left out although its attributes fit a tablet.
    const std::string common = "allUsers=\"1\" tablet=\"1\" allScenes=\"1\" orientation=";
    const std::string a = Layout("A", common + "\"1\""), b = Layout("B", common + "\"1\""),
                      c = Layout("C", common + "\"2\""), d = Layout("D", common + "\"0\"");
    std::vector<int> selected;
    const sSent sent = Runner(File(a + b + c + d, ""), Protocol::TARGET_TABLET, "Admin", &selected);
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts>\n" + a + b + c + cConfigScanner::LAYOUTS_END +
                              cConfigScanner::RESOURCES_START + CLOSING);
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 2}));
}

TEST_F(ConfigScanner, ABlankLineEndsTheLayoutsWithoutAnEndLine)
{
    const std::string none = Layout("N", "allUsers=\"1\" phone=\"1\" allScenes=\"1\"");
    // This layout would match the tablet. That it and resource 4 are missing from the result shows
    // that reading stopped at the blank line before it.
    const std::string after = Layout("T", "allUsers=\"1\" tablet=\"1\" allScenes=\"1\"", Widget("resourceId=\"4\""));
    std::vector<int> selected{7};
    const sSent sent = Runner(File(none + "\n" + after, Resource(4)), Protocol::TARGET_TABLET, "Admin", &selected);
    // No layout was written, so there is no LAYOUTS_END either, although the start line had
    // already been copied.
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts>\n" + cConfigScanner::RESOURCES_START + CLOSING);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ConfigScanner, HeldResourcesAndOnesNoLineCarriesAreLeftOut)
{
    // The widgets ask for 5, 7, 8 and 99; 6 is passed over because a resourceId comes before the
    // image ids. The client already holds 7 and no line has 99, which leaves 5 and 8.
    const std::string widgets = Widget("resourceId=\"5\" onImageResourceId=\"6\"") +
                                Widget("offImageResourceId=\"7\" onImageResourceId=\"8\"") +
                                Widget("resourceId=\"99\"");
    const std::string layout = Layout("W", "allUsers=\"1\" desktop=\"1\" allScenes=\"1\"", widgets);
    const std::string resources = Resource(5) + Resource(6) + Resource(7) + Resource(8);
    // Runner also expects a complete send, so an id without a resource line, like 99 here, is
    // skipped and does not make the request fail.
    const sSent sent = Runner(File(layout, resources), Protocol::TARGET_DESKTOP, "Admin", nullptr, {7});
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts>\n" + layout + cConfigScanner::LAYOUTS_END +
                              cConfigScanner::RESOURCES_START + Resource(5) + Resource(8) + CLOSING);
}

TEST_F(ConfigScanner, WidgetLinesNameTheirResources)
{
    // An empty resourceId counts as absent and lets the image ids through. 99999999999 does not
    // fit an int and gives no id at all, not a wrapped one.
    struct sCase
    {
        const char *mName;
        std::string mLine;
        std::set<int> mIds;
    } cases[] = {
        {"resource id wins", Widget("resourceId=\"5\" onImageResourceId=\"6\""), {5}},
        {"off and on images", Widget("offImageResourceId=\"7\" onImageResourceId=\"8\""), {7, 8}},
        {"empty resource id falls back", Widget("resourceId=\"\" onImageResourceId=\"9\""), {9}},
        {"number too large", Widget("resourceId=\"99999999999\""), {}},
        {"not a widget line", "            <Label resourceId=\"3\"/>\n", {}},
        {"widget without end on the line", "            <Widget resourceId=\"3\"\n", {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A new set for each case, so that ids left over from the one before cannot hide a miss.
        std::set<int> ids;
        cConfigScanner::AppendResourceIds(QByteArray::fromStdString(c.mLine), ids);
        EXPECT_EQ(ids, c.mIds);
    }
}

TEST_F(ConfigScanner, SelectionAttributesDecideWhoGetsALayout)
{
    // User, target and scene must each be granted by an attribute; one that is missing refuses the
    // layout. In these cases target 0 goes with desktop and 1 with phone. Names must be equal to
    // the letter, and "Ann,,Bob" splits into three items, the middle one empty.
    struct sCase
    {
        const char *mName;
        std::string mAttributes;
        UBYTE mTarget;
        std::string mUser;
        bool mMatches;
    } cases[] = {
        {"listed user", "users=\"Ann,Bob\" desktop=\"1\" allScenes=\"1\"", 0, "Bob", true},
        {"case differs", "users=\"Ann,Bob\" desktop=\"1\" allScenes=\"1\"", 0, "bob", false},
        {"leading blank", "users=\"Ann,Bob\" desktop=\"1\" allScenes=\"1\"", 0, " Bob", false},
        {"empty item matches the empty name", "users=\"Ann,,Bob\" desktop=\"1\" allScenes=\"1\"", 0, "", true},
        {"no target attribute", "allUsers=\"1\" allScenes=\"1\"", 0, "Admin", false},
        {"no scene attribute", "allUsers=\"1\" desktop=\"1\"", 0, "Admin", false},
        {"other target", "allUsers=\"1\" phone=\"1\" allScenes=\"1\"", 2, "Admin", false},
        {"phone", "allUsers=\"1\" phone=\"1\" allScenes=\"1\"", 1, "Admin", true},
        {"a number that does not convert is 0", "allUsers=\"yes\" desktop=\"1\" allScenes=\"1\"", 0, "Admin", false},
        {"zero is off", "allUsers=\"1\" desktop=\"0\" allScenes=\"1\"", 0, "Admin", false},
        {"scene by number", "allUsers=\"1\" desktop=\"1\" scenes=\"1\"", 0, "Admin", true},
        {"other scene", "allUsers=\"1\" desktop=\"1\" scenes=\"2\"", 0, "Admin", false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Filled in by the call and not compared here, since these layouts give no orientation.
        int orientation = -1;
        const QByteArray layout = QByteArray::fromStdString(Layout("L", c.mAttributes));
        EXPECT_EQ(cConfigScanner::DoesLayoutDataMatch(layout, c.mTarget, c.mUser, orientation, Scene()), c.mMatches);
    }
}

TEST_F(ConfigScanner, MalformedXmlUsesTheAttributesReadBeforeTheFault)
{
    // Starts at a value no layout here gives, so the 2 below must have been read from the
    // attributes.
    int orientation = -1;
    // The start tag is complete before the parser meets the fault, so its attributes still decide.
    EXPECT_TRUE(cConfigScanner::DoesLayoutDataMatch("<Layout allUsers=\"1\" desktop=\"1\" allScenes=\"1\" orientation=\"2\">"
                                                    "<Widget <<<",
                                                    0, "Admin", orientation, Scene()));
    EXPECT_EQ(orientation, 2);
    // Here the fault comes before any element has been read. There are no attributes to go by, and
    // without them the layout is refused.
    EXPECT_FALSE(cConfigScanner::DoesLayoutDataMatch("<<Layout allUsers=\"1\"", 0, "Admin", orientation, Scene()));
}

TEST_F(ConfigScanner, SceneStringsNameScenesFromOneAndMatchNamesByWildcard)
{
    // The strings count scenes from one and the argument from zero, so "3-5" covers 2, 3 and 4.
    // "0" would lie before the first scene and names none, as does a number too large to convert.
    struct sCase
    {
        const char *mValue;
        std::vector<UWORD> mMatching;
    } cases[] = {
        {"3-5", {2, 3, 4}},
        {"7", {6}},
        {"4, 9-10", {3, 8, 9}},
        {"0", {}},
        {"99999999999999999999", {}},
        {"abc", {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mValue);
        std::vector<UWORD> matching;
        // The first twenty scenes are all tried, so a range that reaches one too far at either end
        // shows up in the list.
        for (UWORD scene = 0; scene < 20; ++scene)
            if (cConfigScanner::SceneInSceneString(c.mValue, scene, "Chorus"))
                matching.push_back(scene);
        EXPECT_EQ(matching, c.mMatching);
    }
    // A quoted token is a pattern for the entire name, and case counts: "Verse*" takes neither
    // "verse 2" nor "A Verse". The empty pattern does not match even an empty name.
    struct sNameCase
    {
        const char *mValue;
        const char *mName;
        bool mMatches;
    } names[] = {
        {"\"Verse*\"", "Verse 2", true},     {"\"Verse*\"", "verse 2", false}, {"\"Verse*\"", "A Verse", false},
        {"\"V?rse\"", "Verse", true},        {"\"\"", "", false},              {"12, \"Out*\"", "Outro", true},
        {"\"[CV]erse\"", "Cerse", true},
    };
    for (const sNameCase &c : names)
    {
        SCOPED_TRACE(std::string(c.mValue) + " " + c.mName);
        // No number in these strings comes near scene 500, so a match can come only from the name.
        // In the case with 12, it is "Out*" that decides.
        EXPECT_EQ(cConfigScanner::SceneInSceneString(c.mValue, 500, c.mName), c.mMatches);
    }
}

TEST_F(ConfigScanner, AQuotedSceneTokenFollowsTheCurrentSceneName)
{
    // The quotes are written as entities because they stand inside an attribute value. The XML
    // reader turns them back, and the scene string then holds a quoted pattern.
    const std::string layout = Layout("V", "allUsers=\"1\" desktop=\"1\" scenes=\"&quot;Verse*&quot;\"");
    std::vector<int> selected;
    gScene = {41, "Verse 2"};
    Runner(File(layout, ""), Protocol::TARGET_DESKTOP, "Admin", &selected);
    EXPECT_EQ(selected, std::vector<int>{0});
    // File and scene number stay the same and only the name differs, so the changed result must
    // come from the name. Runner replaces the 0 left from the first run.
    gScene = {41, "Bridge"};
    Runner(File(layout, ""), Protocol::TARGET_DESKTOP, "Admin", &selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ConfigScanner, TheWholeFileGoesInChunksOf32000Bytes)
{
    // An empty file still gives one chunk, so the client gets an answer. 64000 is exactly two
    // chunks: the last index is 1 and no empty third one follows.
    struct sCase
    {
        int mSize;
        std::vector<std::pair<UWORD, UWORD>> mChunks;
        std::vector<int> mLengths;
    } cases[] = {
        {0, {{0, 0}}, {0}},
        {1, {{0, 0}}, {1}},
        {32000, {{0, 0}}, {32000}},
        {32001, {{0, 1}, {1, 1}}, {32000, 1}},
        {64000, {{0, 1}, {1, 1}}, {32000, 32000}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mSize);
        QByteArray bytes(c.mSize, 'x');
        // The letters repeat every 26 bytes, and 32000 leaves 20 over, so two chunks in the wrong
        // order would not give back the same bytes.
        for (int i = 0; i < c.mSize; ++i)
            bytes[i] = char('a' + i % 26);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        sSent sent;
        EXPECT_TRUE(WriteFullConfig(buffer, c.mSize, Recorder(sent)).mComplete);
        EXPECT_EQ(sent.mChunks, c.mChunks);
        EXPECT_EQ(sent.mLengths, c.mLengths);
        EXPECT_EQ(QByteArray::fromStdString(sent.mText), bytes);
    }
}

TEST_F(ConfigScanner, AFileThatEndsEarlyStopsTheFullSend)
{
    QByteArray bytes(40000, 'y');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sSent sent;
    // The announced size decides the last index: 69999 / 32000 = 2. The buffer holds 40000 bytes,
    // enough for the first chunk, but just 8000 of the second.
    const sSendResult result = WriteFullConfig(buffer, 70000, Recorder(sent));
    EXPECT_FALSE(result.mComplete);
    EXPECT_EQ(result.mChunksSent, 1);
    EXPECT_EQ(result.mLastIndex, 2);
    EXPECT_TRUE(result.mAtEnd);
    // The 8000 bytes that were left are not sent as a short chunk; only the last chunk of a file
    // may be shorter than the rest.
    EXPECT_EQ(sent.mLengths, std::vector<int>{32000});
}

TEST_F(ConfigScanner, ALongRunnerConfigurationSplitsInsideALine)
{
    std::string resources;
    std::string widgets;
    // Each id has a widget that names it and a resource line, so all 800 lines belong in the
    // result and it grows past two chunks.
    for (int id = 0; id < 800; ++id)
    {
        widgets += Widget("resourceId=\"" + std::to_string(id) + "\"");
        resources += Resource(id);
    }
    const std::string layout = Layout("Big", "allUsers=\"1\" desktop=\"1\" allScenes=\"1\"", widgets);
    const sSent sent = Runner(File(layout, resources), Protocol::TARGET_DESKTOP, "Admin");
    const std::string expected = HEAD + "    <Layouts>\n" + layout + cConfigScanner::LAYOUTS_END +
                                 cConfigScanner::RESOURCES_START + resources + CLOSING;
    // Guards the test itself: more than 64000 bytes means at least three chunks, so there is a
    // full one in the middle and more than one cut.
    ASSERT_GT(expected.size(), size_t(Protocol::CHUNK_SIZE * 2));
    EXPECT_EQ(sent.mText, expected);
    const UWORD last = UWORD((expected.size() - 1) / Protocol::CHUNK_SIZE);
    ASSERT_EQ(sent.mChunks.size(), size_t(last) + 1);
    for (size_t i = 0; i < sent.mChunks.size(); ++i)
    {
        // Even the first chunk carries the right last index, so the length of the whole reply must
        // be known before anything is handed to the sink.
        EXPECT_EQ(sent.mChunks[i], std::make_pair(UWORD(i), last));
        // Chunks are filled to the last byte without regard to where lines end. The final chunk is
        // left out because it holds whatever remains.
        if (i < last)
            EXPECT_EQ(sent.mLengths[i], Protocol::CHUNK_SIZE);
    }
}
TEST_F(ConfigScanner, LinesAcrossReadBlocksAndAFileWithoutALastLineEndReadWhole)
{
    // About a megabyte: the reader's blocks end inside lines, and the
    // resources are read back from positions far behind the scan.
    const std::string image(1200, 'Q');
    std::string resources, widgets, expectedResources;
    for (int id = 0; id < 900; ++id)
    {
        const std::string line = "        <Resource id=\"" + std::to_string(id) + "\" data=\"" + image + "\"/>\n";
        resources += line;
        // Of 900 resources every third is named by a widget, and every ninth is already held. So 3
        // and 6 are expected and 9 is not, and the lines to be sent lie scattered between others
        // that are skipped.
        if (id % 3 == 0)
        {
            widgets += Widget("resourceId=\"" + std::to_string(id) + "\"");
            if (id % 9 != 0)
                expectedResources += line;
        }
    }
    std::set<int> held;
    for (int id = 0; id < 900; id += 9)
        held.insert(id);
    const std::string layout = Layout("Big", "allUsers=\"1\" phone=\"1\" allScenes=\"1\"", widgets);
    std::string file = File(layout, resources);
    // The resources end well before this point, so losing the final line end must not change the
    // reply.
    file.pop_back(); // no line end after the root's end tag
    const sSent sent = Runner(file, Protocol::TARGET_PHONE, "Admin", nullptr, held);
    EXPECT_EQ(sent.mText, HEAD + "    <Layouts>\n" + layout + cConfigScanner::LAYOUTS_END +
                              cConfigScanner::RESOURCES_START + expectedResources + CLOSING);

    // This file breaks off right after a layout, with no line end, no end of the layouts and no
    // resources.
    const std::string unended = HEAD + "    <Layouts>\n        <Layout name=\"U\" allUsers=\"1\" desktop=\"1\" allScenes=\"1\"/>";
    std::vector<int> selected;
    const sSent last = Runner(unended, Protocol::TARGET_DESKTOP, "Admin", &selected);
    EXPECT_EQ(selected, std::vector<int>{0});
    // The unended line still counts as a layout and is copied as it stands. LAYOUTS_END follows
    // directly after its last byte, and the reply is closed as usual with an empty resources
    // element.
    EXPECT_EQ(last.mText, unended.substr(0, unended.size()) + cConfigScanner::LAYOUTS_END +
                              cConfigScanner::RESOURCES_START + CLOSING);
}

} // namespace ConfigScannerTestDetail

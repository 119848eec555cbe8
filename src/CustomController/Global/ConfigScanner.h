// Reading the custom-controller configuration file as the reply worker does:
// the head, the layouts that suit one client (user, target, orientations and
// the current scene), the image resources those layouts use, and the whole
// configuration text cut into chunks. The file is read line by line; the
// structure lines are recognised as the file format's line expressions
// describe (anywhere in the line, case-sensitive), everything else is carried
// along as bytes.
//
// A scanner works on one open file and is used by one thread at a time; it
// keeps nothing beyond the call.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QByteArray>

#include <functional>
#include <set>
#include <string>
#include <vector>

class QIODevice;

namespace CustomController
{
// The rack's current scene as the worker knows it.
struct sSceneState
{
    UWORD mNumber = 0xFFFF;
    std::string mName;
};
// Asked at each scene string, so that it reads the scene under its own lock.
using tSceneSource = std::function<sSceneState()>;

// Receives one chunk: its index, the last index and its bytes.
using tChunkSink = std::function<void(UWORD index, UWORD last, const char *data, int length)>;

// Lines of a device read in large blocks: a device without a buffer of its
// own (a QBuffer) would otherwise be read one byte at a time.
class cLineReader
{
public:
    explicit cLineReader(QIODevice &device);
    bool AtEnd();
    qint64 Pos() const { return mBlockStart + mOffset; }
    void Seek(qint64 position);
    // The next line with its line end (none at the end of the file).
    QByteArray ReadLine();
    // The same without a copy: valid until the reader is used again.
    QByteArray ViewLine();

private:
    bool Fill();

    QIODevice &mDevice;
    QByteArray mBlock;
    qint64 mBlockStart = 0;
    int mOffset = 0;
};

class cConfigScanner
{
public:
    // The texts a runner configuration closes with.
    static const char *const LAYOUTS_END;   // "    </Layouts>\n"
    static const char *const RESOURCES_START; // "    <Resources>\n"
    static const char *const RESOURCES_END; // "    </Resources>\n"
    static const char *const CONFIG_END;    // "</CustomControllerConfig>"

    struct sLayouts
    {
        QByteArray mText;
        std::set<int> mResourceIds;
        std::vector<int> mSelected; // layout indices in file order
    };

    cConfigScanner(QIODevice &file, tSceneSource scene);

    // Everything before the layouts start line; the file stands at that line.
    QByteArray GetDataUpToLayouts();
    // The layouts start line and the layouts that suit the client.
    sLayouts GetLayoutData(UBYTE target, const std::string &user);
    // From the file's position on: the start of each line that carries a
    // resource of `ids` (each taken out of `ids`), and their total length.
    qint64 GetResourceSeekPositionsAndLength(std::set<int> &ids, std::vector<qint64> &positions);

    // Whether the layout's start tag selects the client; `orientation` is
    // set from the tag.
    static bool DoesLayoutDataMatch(const QByteArray &layout, UBYTE target, const std::string &user,
                                    int &orientation, const tSceneSource &scene);
    // Whether a scene string names the scene (numbers from 1 in the string,
    // from 0 in the system; quoted tokens are wildcard patterns of the name).
    static bool SceneInSceneString(const QString &value, UWORD scene, const std::string &name);
    // The image resources the layout's widget lines name.
    static void AppendResourceIds(const QByteArray &layout, std::set<int> &ids);

    // Line recognisers, one per expression of the file format.
    static bool IsLayoutsStart(const QByteArray &line);      // [\s]*<Layouts/?>
    static bool IsEmptyLayouts(const QByteArray &line);      // [\s]*<Layouts/>
    static bool IsSingleLineLayout(const QByteArray &line);  // [\s]*<Layout .*/>
    static bool IsLayoutStart(const QByteArray &line);       // [\s]*<Layout
    static bool IsLayoutEnd(const QByteArray &line);         // [\s]*</Layout>
    static bool IsLayoutsEnd(const QByteArray &line);        // [\s]*</Layouts>
    static bool IsWidget(const QByteArray &line);            // [\s]*<Widget .*>
    // [\s]*<Resource id="([0-9]*)": the id, or -1 when the line is none or
    // its number does not convert.
    static int ResourceId(const QByteArray &line);

    // The line that starts at `position`.
    QByteArray LineAt(qint64 position);

private:
    cLineReader mFile;
    tSceneSource mScene;
};

// How a configuration went out in chunks: complete, or, when it could not
// be sent whole, the chunks sent, the last index announced and whether the
// file stood at its end.
struct sSendResult
{
    bool mComplete = true;
    int mChunksSent = 0;
    int mLastIndex = 0;
    bool mAtEnd = false;
};

// The runner configuration of the file for one client, as chunks. `selected`
// receives the indices of the layouts sent. Not complete when the file
// changed under the read (what was announced could not be sent whole).
sSendResult WriteRunnerConfig(QIODevice &file, UBYTE target, const std::string &user, const std::set<int> &heldIds,
                              const tSceneSource &scene, std::vector<int> &selected, const tChunkSink &sink);
// The layout indices a runner configuration would select, without sending.
std::vector<int> GetMatchingLayoutIndices(QIODevice &file, UBYTE target, const std::string &user,
                                          const tSceneSource &scene);

// The whole file of `size` bytes, as chunks; an empty file is one empty
// chunk. Not complete on a file that ends early.
sSendResult WriteFullConfig(QIODevice &file, qint64 size, const tChunkSink &sink);
} // namespace CustomController

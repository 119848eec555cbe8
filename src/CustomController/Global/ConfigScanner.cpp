#include "CustomController/Global/ConfigScanner.h"

#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <QIODevice>
#include <QRegExp>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace ConfigScannerDetail
{
using CustomControllerProtocol::CHUNK_SIZE;

// Where `needle` occurs in the line from `from` on, or -1.
// The needles are short tags that start with a rare byte, so looking for
// that byte and comparing the rest beats a general substring search.
int Find(const QByteArray &line, const char *needle, int from = 0)
{
    if (from >= line.size())
        return -1;
    const size_t length = std::strlen(needle);
    if (length == 0)
        return from;
    const char *const begin = line.constData();
    const char *at = begin + from;
    const char *const end = begin + line.size();
    while (size_t(end - at) >= length)
    {
        const void *first = std::memchr(at, needle[0], size_t(end - at) - length + 1);
        if (!first)
            return -1;
        at = static_cast<const char *>(first);
        if (std::memcmp(at + 1, needle + 1, length - 1) == 0)
            return int(at - begin);
        ++at;
    }
    return -1;
}
bool Contains(const QByteArray &line, const char *needle) { return Find(line, needle) >= 0; }

// Whether `first` occurs in the line and `then` after it: the expressions
// "<X .*Y" match anywhere, and ".*" stops at the line end.
bool ContainsThen(const QByteArray &line, const char *first, const char *then)
{
    const int at = Find(line, first);
    if (at < 0)
        return false;
    const int end = line.indexOf('\n', at);
    const int found = Find(line, then, at + int(std::strlen(first)));
    return found >= 0 && (end < 0 || found < end);
}

// The decimal number of attribute="digits": the first place where the
// expression matches; -1 without a match or when the number does not convert.
int QuotedNumberAfter(const QByteArray &line, const char *prefix)
{
    const int prefixLength = int(std::strlen(prefix));
    for (int at = Find(line, prefix); at >= 0; at = Find(line, prefix, at + 1))
    {
        int end = at + prefixLength;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        if (end >= line.size() || line[end] != '"')
            continue;
        // Digits only: the number converts unless it is empty or too large.
        if (end == at + prefixLength)
            return -1;
        long long value = 0;
        for (int digit = at + prefixLength; digit < end; ++digit)
        {
            value = value * 10 + (line[digit] - '0');
            if (value > std::numeric_limits<int>::max())
                return -1;
        }
        return int(value);
    }
    return -1;
}

int NumberOrZero(const QStringRef &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Gathers pieces of a text whose length is known beforehand and hands it on
// in chunks; the last chunk goes when the announced length is reached.
class cChunkWriter
{
public:
    cChunkWriter(qint64 total, const CustomController::tChunkSink &sink)
        : mTotal(total), mLast(total > 0 ? UWORD((total - 1) / CHUNK_SIZE) : 0), mSink(sink)
    {
        mBuffer.reserve(CHUNK_SIZE);
    }
    // False when the pieces run past the announced length.
    bool Append(const char *data, qint64 length)
    {
        if (mWritten + length > mTotal)
            return false;
        while (length > 0)
        {
            const qint64 room = CHUNK_SIZE - mBuffer.size();
            const qint64 take = std::min(room, length);
            mBuffer.append(data, int(take));
            data += take;
            length -= take;
            mWritten += take;
            if (mBuffer.size() == CHUNK_SIZE || mWritten == mTotal)
                Flush();
        }
        return true;
    }
    bool Append(const QByteArray &bytes) { return Append(bytes.constData(), bytes.size()); }
    bool Complete() const { return mWritten == mTotal; }
    int ChunksSent() const { return mIndex; }
    int LastIndex() const { return mLast; }

private:
    void Flush()
    {
        mSink(mIndex, mLast, mBuffer.constData(), mBuffer.size());
        ++mIndex;
        mBuffer.clear();
    }

    qint64 mTotal;
    qint64 mWritten = 0;
    UWORD mIndex = 0;
    UWORD mLast;
    QByteArray mBuffer;
    const CustomController::tChunkSink &mSink;
};

const QRegularExpression &SceneToken()
{
    static const QRegularExpression expression(
        R"re(((?:\d+(?:-\d+)?)|(?:"(?:[\w~`!@#$%^&*()\-+={}[\]\?\/:;'<>,.| ]|\\\\|\\"\\\*)+")))re");
    return expression;
}

// Whether every byte is 7-bit: such a text decodes without fault.
bool IsPlainAscii(const QByteArray &text)
{
    unsigned char high = 0;
    for (const char byte : text)
        high |= static_cast<unsigned char>(byte);
    return high < 0x80;
}

struct sAttribute
{
    QStringRef mName;
    QStringRef mValue;
};
using tAttributes = QVarLengthArray<sAttribute, 16>;

// The attributes of the reader's element; they refer into `attributes`.
tAttributes AttributesOf(const QXmlStreamAttributes &attributes)
{
    tAttributes result;
    for (const QXmlStreamAttribute &attribute : attributes)
        result.append({attribute.name(), attribute.value()});
    return result;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// The plain start tag a layout line nearly always is: blanks, "<Layout",
// then name="value" attributes each after a blank, with the predefined
// entities only. Anything else (namespaces, other references, blanks to be
// normalised within values, duplicate names, an unfinished tag) is refused,
// to be left to the XML reader; what is accepted reads as the XML reader
// reads it. The names and values are kept in `storage`.
bool ParsePlainStartTag(const QByteArray &line, QString &storage, tAttributes &attributes)
{
    static const struct
    {
        const char *mName;
        char mCharacter;
    } ENTITIES[] = {{"quot;", '"'}, {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"apos;", '\''}};
    const char *at = line.constData();
    const char *const end = at + line.size();
    while (at < end && IsXmlSpace(*at))
        ++at;
    constexpr char START[] = "<Layout";
    constexpr int START_LENGTH = int(sizeof(START)) - 1;
    if (end - at < START_LENGTH || std::memcmp(at, START, size_t(START_LENGTH)) != 0)
        return false;
    at += START_LENGTH;
    storage.clear();
    storage.reserve(line.size());
    std::vector<std::pair<int, int>> spans; // name and value, start and length in storage
    for (;;)
    {
        const char *const blanks = at;
        while (at < end && IsXmlSpace(*at))
            ++at;
        if (at == end)
            return false;
        if (*at == '>' || (*at == '/' && at + 1 < end && at[1] == '>'))
            break;
        if (at == blanks || !IsNameStart(*at))
            return false;
        const char *const name = at;
        while (at < end && IsNameChar(*at))
            ++at;
        if (at - name >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
            return false;
        if (end - at < 2 || at[0] != '=' || (at[1] != '"' && at[1] != '\''))
            return false;
        const char quote = at[1];
        spans.emplace_back(storage.size(), int(at - name));
        storage.append(QLatin1String(name, int(at - name)));
        at += 2;
        const int valueStart = storage.size();
        for (;;)
        {
            if (at == end)
                return false;
            const char c = *at;
            if (c == quote)
                break;
            if (c < 0x20 || c >= 0x7F || c == '<')
                return false;
            if (c != '&')
            {
                storage.append(QLatin1Char(c));
                ++at;
                continue;
            }
            bool known = false;
            for (const auto &entity : ENTITIES)
            {
                const size_t length = std::strlen(entity.mName);
                if (size_t(end - at - 1) >= length && std::memcmp(at + 1, entity.mName, length) == 0)
                {
                    storage.append(QLatin1Char(entity.mCharacter));
                    at += 1 + length;
                    known = true;
                    break;
                }
            }
            if (!known)
                return false;
        }
        ++at;
        spans.emplace_back(valueStart, storage.size() - valueStart);
    }
    attributes.clear();
    for (size_t span = 0; span < spans.size(); span += 2)
    {
        const QStringRef name(&storage, spans[span].first, spans[span].second);
        for (const sAttribute &earlier : attributes)
            if (earlier.mName == name)
                return false;
        attributes.append({name, QStringRef(&storage, spans[span + 1].first, spans[span + 1].second)});
    }
    return true;
}

// Reads up to the first start element; false when there is none.
bool FirstStartElement(QXmlStreamReader &reader)
{
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement)
    {
    }
    return reader.isStartElement();
}

// Whether a layout's start tag selects the client. The scene is asked at
// each scene string, as before, but its string is only tested when user and
// target hold, since the test is by far the dearest part.
bool StartTagMatches(const tAttributes &attributes, UBYTE target, const std::string &user, int &orientation,
                     const CustomController::tSceneSource &scene)
{
    bool userHolds = false, targetHolds = false, sceneHolds = false;
    // A scene string asked about but not yet tested, with the scene then.
    bool pending = false;
    QStringRef pendingValue;
    CustomController::sSceneState pendingScene;
    const auto resolve = [&] {
        if (pending)
            sceneHolds = sceneHolds || CustomController::cConfigScanner::SceneInSceneString(
                                           pendingValue.toString(), pendingScene.mNumber, pendingScene.mName);
        pending = false;
    };
    const QString userName = QString::fromUtf8(user.data(), int(user.size()));
    for (const sAttribute &attribute : attributes)
    {
        const QStringRef &name = attribute.mName;
        const QStringRef &value = attribute.mValue;
        if (name == QLatin1String("allUsers"))
            userHolds = userHolds || NumberOrZero(value) != 0;
        else if (name == QLatin1String("users"))
        {
            if (!userHolds)
                for (const QStringRef &part : value.split(QLatin1Char(',')))
                    userHolds = userHolds || part == userName;
        }
        else if (name == QLatin1String("desktop"))
            targetHolds = targetHolds || (NumberOrZero(value) != 0 && target == CustomControllerProtocol::TARGET_DESKTOP);
        else if (name == QLatin1String("phone"))
            targetHolds = targetHolds || (NumberOrZero(value) != 0 && target == CustomControllerProtocol::TARGET_PHONE);
        else if (name == QLatin1String("tablet"))
            targetHolds = targetHolds || (NumberOrZero(value) != 0 && target == CustomControllerProtocol::TARGET_TABLET);
        else if (name == QLatin1String("orientation"))
            orientation = NumberOrZero(value);
        else if (name == QLatin1String("allScenes"))
            sceneHolds = sceneHolds || NumberOrZero(value) != 0;
        else if (name == QLatin1String("scenes") && scene)
        {
            // Whether an earlier string named the scene decides whether
            // this one is asked about.
            if (!sceneHolds)
                resolve();
            pending = false;
            if (!sceneHolds)
            {
                pendingScene = scene();
                pendingValue = value;
                pending = true;
            }
        }
    }
    if (userHolds && targetHolds && !sceneHolds)
        resolve();
    return userHolds && targetHolds && sceneHolds;
}
} // namespace ConfigScannerDetail

namespace CustomController
{
using namespace ConfigScannerDetail;

namespace ConfigScannerDetail
{
constexpr int READ_BLOCK = 256 * 1024;
}

cLineReader::cLineReader(QIODevice &device) : mDevice(device), mBlockStart(device.pos())
{
    mBlock.reserve(2 * ConfigScannerDetail::READ_BLOCK);
}

bool cLineReader::Fill()
{
    constexpr int BLOCK = ConfigScannerDetail::READ_BLOCK;
    mBlockStart += mOffset;
    mBlock.remove(0, mOffset);
    mOffset = 0;
    const int kept = mBlock.size();
    mBlock.resize(kept + BLOCK);
    const qint64 got = mDevice.read(mBlock.data() + kept, BLOCK);
    mBlock.resize(kept + int(std::max<qint64>(0, got)));
    return got > 0;
}

bool cLineReader::AtEnd() { return mOffset >= mBlock.size() && !Fill(); }

void cLineReader::Seek(qint64 position)
{
    if (position >= mBlockStart && position <= mBlockStart + mBlock.size())
    {
        mOffset = int(position - mBlockStart);
        return;
    }
    mDevice.seek(position);
    mBlock.clear();
    mBlockStart = position;
    mOffset = 0;
}

QByteArray cLineReader::ViewLine()
{
    for (;;)
    {
        const void *nl = std::memchr(mBlock.constData() + mOffset, '\n', size_t(mBlock.size() - mOffset));
        if (nl || !Fill())
        {
            const int end = nl ? int(static_cast<const char *>(nl) - mBlock.constData()) + 1 : mBlock.size();
            const QByteArray line = QByteArray::fromRawData(mBlock.constData() + mOffset, end - mOffset);
            mOffset = end;
            return line;
        }
    }
}

QByteArray cLineReader::ReadLine()
{
    const QByteArray view = ViewLine();
    return QByteArray(view.constData(), view.size());
}

const char *const cConfigScanner::LAYOUTS_END = "    </Layouts>\n";
const char *const cConfigScanner::RESOURCES_START = "    <Resources>\n";
const char *const cConfigScanner::RESOURCES_END = "    </Resources>\n";
const char *const cConfigScanner::CONFIG_END = "</CustomControllerConfig>";

cConfigScanner::cConfigScanner(QIODevice &file, tSceneSource scene) : mFile(file), mScene(std::move(scene)) {}

bool cConfigScanner::IsLayoutsStart(const QByteArray &line)
{
    return Contains(line, "<Layouts>") || Contains(line, "<Layouts/>");
}
bool cConfigScanner::IsEmptyLayouts(const QByteArray &line) { return Contains(line, "<Layouts/>"); }
bool cConfigScanner::IsSingleLineLayout(const QByteArray &line) { return ContainsThen(line, "<Layout ", "/>"); }
bool cConfigScanner::IsLayoutStart(const QByteArray &line) { return Contains(line, "<Layout "); }
bool cConfigScanner::IsLayoutEnd(const QByteArray &line) { return Contains(line, "</Layout>"); }
bool cConfigScanner::IsLayoutsEnd(const QByteArray &line) { return Contains(line, "</Layouts>"); }
bool cConfigScanner::IsWidget(const QByteArray &line) { return ContainsThen(line, "<Widget ", ">"); }
int cConfigScanner::ResourceId(const QByteArray &line) { return QuotedNumberAfter(line, "<Resource id=\""); }

QByteArray cConfigScanner::GetDataUpToLayouts()
{
    QByteArray head;
    while (!mFile.AtEnd())
    {
        const qint64 start = mFile.Pos();
        const QByteArray line = mFile.ViewLine();
        if (IsLayoutsStart(line))
        {
            mFile.Seek(start);
            break;
        }
        head += line;
    }
    return head;
}

cConfigScanner::sLayouts cConfigScanner::GetLayoutData(UBYTE target, const std::string &user)
{
    sLayouts result;
    const QByteArray startLine = mFile.ReadLine();
    result.mText += startLine;
    if (IsEmptyLayouts(startLine))
        return result;

    int index = 0;
    bool firstOrientation = false, secondOrientation = false;
    while (!mFile.AtEnd())
    {
        const qint64 start = mFile.Pos();
        QByteArray layout = mFile.ReadLine();
        if (IsLayoutsEnd(layout))
        {
            result.mText += layout;
            return result;
        }
        if (!IsSingleLineLayout(layout))
        {
            if (!IsLayoutStart(layout))
            {
                mFile.Seek(start);
                return result;
            }
            while (!mFile.AtEnd())
            {
                const QByteArray line = mFile.ViewLine();
                layout += line;
                if (IsLayoutEnd(line))
                    break;
            }
        }

        int orientation = 0;
        if (!DoesLayoutDataMatch(layout, target, user, orientation, mScene))
        {
            ++index;
            continue;
        }
        AppendResourceIds(layout, result.mResourceIds);
        result.mText += layout;
        result.mSelected.push_back(index);
        firstOrientation = firstOrientation || orientation == 0 || orientation == 1;
        secondOrientation = secondOrientation || orientation == 0 || orientation == 2;
        if (target == CustomControllerProtocol::TARGET_DESKTOP || (firstOrientation && secondOrientation))
        {
            result.mText += LAYOUTS_END;
            return result;
        }
        ++index;
    }
    return result;
}

bool cConfigScanner::DoesLayoutDataMatch(const QByteArray &layout, UBYTE target, const std::string &user,
                                         int &orientation, const tSceneSource &scene)
{
    orientation = 0;
    // The start tag is nearly always on the first line: reading only that
    // line spares decoding the widgets. The XML reader decodes all it is
    // given before the first element and fails on any badly encoded byte,
    // so the shortcut is only taken on plain ASCII without declarations,
    // where the first line reads exactly as it does within the layout. A
    // line that does not hold a whole start element is read again with the
    // rest of the layout.
    const int firstLineEnd = layout.indexOf('\n');
    if (IsPlainAscii(layout))
    {
        const QByteArray firstLine =
            QByteArray::fromRawData(layout.constData(), firstLineEnd < 0 ? layout.size() : firstLineEnd + 1);
        QString storage;
        tAttributes attributes;
        if (ParsePlainStartTag(firstLine, storage, attributes))
            return StartTagMatches(attributes, target, user, orientation, scene);
        if (firstLine.size() < layout.size() && Find(firstLine, "<?") < 0)
        {
            QXmlStreamReader reader(firstLine);
            if (FirstStartElement(reader))
            {
                const QXmlStreamAttributes all = reader.attributes();
                return StartTagMatches(AttributesOf(all), target, user, orientation, scene);
            }
        }
    }
    QXmlStreamReader reader(layout);
    if (!FirstStartElement(reader))
        return false;
    const QXmlStreamAttributes all = reader.attributes();
    return StartTagMatches(AttributesOf(all), target, user, orientation, scene);
}

bool cConfigScanner::SceneInSceneString(const QString &value, UWORD scene, const std::string &name)
{
    static const QRegularExpression number(QStringLiteral("[\\d]+"));
    const QString sceneName = QString::fromUtf8(name.data(), int(name.size()));
    QRegularExpressionMatchIterator tokens = SceneToken().globalMatch(value);
    while (tokens.hasNext())
    {
        const QString token = tokens.next().captured(1);
        if (token.startsWith(QLatin1Char('"')))
        {
            if (token.size() < 3)
                continue;
            const QRegExp pattern(token.mid(1, token.size() - 2), Qt::CaseSensitive, QRegExp::WildcardUnix);
            if (pattern.exactMatch(sceneName))
                return true;
            continue;
        }
        std::vector<QString> numbers;
        QRegularExpressionMatchIterator digits = number.globalMatch(token);
        while (digits.hasNext())
            numbers.push_back(digits.next().captured(0));
        bool ok = false;
        if (numbers.size() == 2)
        {
            const long long last = numbers[1].toLongLong(&ok);
            if (!ok)
                continue;
            bool firstOk = false;
            long long first = numbers[0].toLongLong(&firstOk);
            if (!firstOk)
                first = 0;
            if (first - 1 <= scene && scene <= last - 1)
                return true;
        }
        else if (numbers.size() == 1)
        {
            const long long only = numbers[0].toLongLong(&ok);
            if (ok && only - 1 == scene)
                return true;
        }
    }
    return false;
}

void cConfigScanner::AppendResourceIds(const QByteArray &layout, std::set<int> &ids)
{
    int from = 0;
    while (from < layout.size())
    {
        int end = layout.indexOf('\n', from);
        end = end < 0 ? layout.size() : end + 1;
        const QByteArray line = QByteArray::fromRawData(layout.constData() + from, end - from);
        from = end;
        if (!IsWidget(line))
            continue;
        const int resource = QuotedNumberAfter(line, "resourceId=\"");
        if (resource >= 0)
        {
            ids.insert(resource);
            continue;
        }
        for (const char *attribute : {"offImageResourceId=\"", "onImageResourceId=\""})
        {
            const int image = QuotedNumberAfter(line, attribute);
            if (image >= 0)
                ids.insert(image);
        }
    }
}

QByteArray cConfigScanner::LineAt(qint64 position)
{
    mFile.Seek(position);
    return mFile.ReadLine();
}

qint64 cConfigScanner::GetResourceSeekPositionsAndLength(std::set<int> &ids, std::vector<qint64> &positions)
{
    qint64 total = 0;
    while (!mFile.AtEnd() && !ids.empty())
    {
        const qint64 start = mFile.Pos();
        const QByteArray line = mFile.ViewLine();
        const int id = ResourceId(line);
        if (id >= 0 && ids.erase(id) != 0)
        {
            positions.push_back(start);
            total += line.size();
        }
    }
    return total;
}

sSendResult WriteRunnerConfig(QIODevice &file, UBYTE target, const std::string &user, const std::set<int> &heldIds,
                              const tSceneSource &scene, std::vector<int> &selected, const tChunkSink &sink)
{
    cConfigScanner scanner(file, scene);
    const QByteArray head = scanner.GetDataUpToLayouts();
    cConfigScanner::sLayouts layouts = scanner.GetLayoutData(target, user);
    for (int held : heldIds)
        layouts.mResourceIds.erase(held);
    selected = layouts.mSelected;
    std::vector<qint64> positions;
    const qint64 resources = scanner.GetResourceSeekPositionsAndLength(layouts.mResourceIds, positions);

    const qint64 total = head.size() + layouts.mText.size() + qint64(std::strlen(cConfigScanner::RESOURCES_START)) +
                         resources + qint64(std::strlen(cConfigScanner::RESOURCES_END)) +
                         qint64(std::strlen(cConfigScanner::CONFIG_END));
    cChunkWriter writer(total, sink);
    bool whole = writer.Append(head) && writer.Append(layouts.mText) &&
                 writer.Append(cConfigScanner::RESOURCES_START, qint64(std::strlen(cConfigScanner::RESOURCES_START)));
    for (qint64 position : positions)
        whole = whole && writer.Append(scanner.LineAt(position));
    whole = whole && writer.Append(cConfigScanner::RESOURCES_END, qint64(std::strlen(cConfigScanner::RESOURCES_END))) &&
            writer.Append(cConfigScanner::CONFIG_END, qint64(std::strlen(cConfigScanner::CONFIG_END)));
    sSendResult result;
    result.mComplete = whole && writer.Complete();
    result.mChunksSent = writer.ChunksSent();
    result.mLastIndex = writer.LastIndex();
    result.mAtEnd = file.atEnd();
    return result;
}

std::vector<int> GetMatchingLayoutIndices(QIODevice &file, UBYTE target, const std::string &user,
                                          const tSceneSource &scene)
{
    cConfigScanner scanner(file, scene);
    scanner.GetDataUpToLayouts();
    return scanner.GetLayoutData(target, user).mSelected;
}

sSendResult WriteFullConfig(QIODevice &file, qint64 size, const tChunkSink &sink)
{
    sSendResult result;
    if (size <= 0)
    {
        sink(0, 0, nullptr, 0);
        result.mChunksSent = 1;
        return result;
    }
    result.mLastIndex = int((size - 1) / CHUNK_SIZE);
    QByteArray buffer(CHUNK_SIZE, Qt::Uninitialized);
    for (int index = 0; index <= result.mLastIndex; ++index)
    {
        const qint64 wanted = std::min<qint64>(CHUNK_SIZE, size - qint64(index) * CHUNK_SIZE);
        const qint64 got = file.read(buffer.data(), wanted);
        if (got != wanted)
        {
            result.mComplete = false;
            result.mAtEnd = file.atEnd();
            return result;
        }
        sink(UWORD(index), UWORD(result.mLastIndex), buffer.constData(), int(got));
        ++result.mChunksSent;
    }
    return result;
}
} // namespace CustomController

// scripts/check-contracts run on small trees of its own: a protocol header
// that spells a name, a numbered name and parameter numbers, and client
// files that take them from it, type them again, or keep one with a reason.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

namespace CheckContractsTestDetail
{
// The defaults stand for a run that never took place: CheckCase returns them when it has no folder
// to work in. mExit means something only once mFinished is true, so the tests assert mFinished
// before they look at the exit code or the output.
struct sRun
{
    bool mFinished = false;
    int mExit = -1;
    QString mOutput; // what it printed, both channels
};

// The file's text, one string a line (line n is the n-th string).
QByteArray Lines(std::initializer_list<const char *> lines)
{
    QByteArray text;
    for (const char *line : lines)
        text += QByteArray(line) + '\n';
    return text;
}

// ASSERT_TRUE needs a function that returns void. A failure here leaves only Write: the test is
// marked as failed, but the caller runs on with an incomplete tree.
void Write(const QTemporaryDir &root, const QString &relative, const QByteArray &text)
{
    const QString path = root.filePath(relative);
    // mkpath also succeeds when the folder is already there, so several files can be written to
    // src/Client one after another.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << qPrintable(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    // The file is closed when it goes out of scope, so its bytes are on disk before Check starts
    // the script.
    file.write(text);
}

// The contract of the tree's one server.
void WriteProtocol(const QTemporaryDir &root)
{
    // The fixtures rest on these values: one whole name, one format with a two-digit number, two
    // plain parameter numbers, and Send, which works its number out (Send(3) is 0x2003). A changed
    // name or format here must be changed in the planted files too, or they no longer spell
    // anything from the header.
    Write(root, QStringLiteral("src/QVTCommon/Protocol/XProtocol.h"),
          Lines({"// The X server's names and numbers.",
                 "#pragma once",
                 "namespace XProtocol",
                 "{",
                 "inline constexpr char OBJECT_NAME[] = \"X Server\";",
                 "inline constexpr char CHANNEL_NAME_FORMAT[] = \"X Strip Channel %02d\"; // channel from 01",
                 "constexpr unsigned short P_LEVEL = 0x1000;",
                 "constexpr unsigned short P_MUTE = 0x1001;",
                 "constexpr unsigned short Send(int channel) { return (unsigned short)(0x2000 + channel); }",
                 "} // namespace XProtocol"}));
}

// Takes everything from the header; says names and numbers only where code
// does not read them.
const QByteArray CLEAN = Lines({
    "#include \"QVTCommon/Protocol/XProtocol.h\"",
    "// Links \"X Server\" at 0x1000 to the strip.",
    "void LinkStrip(const char *strip)",
    "{",
    "    RequestParameterLink(XProtocol::OBJECT_NAME, XProtocol::P_LEVEL, \"X Server Fader\", XProtocol::Send(3),",
    "                         true, false);",
    "    InformWord(XProtocol::P_MUTE, 0x9000); /* a value: \"X Server\", 0x1000 */",
    "    Help(R\"(RequestParameterLink(\"X Server\", 0x1000, \"Y\", 0x1000, true, false))\");",
    "    const unsigned size = 0x4000;",
    "    Resize(size);",
    "    RequestParameterLink(strip, 0x0FFF, strip, 0x0100, true, false);",
    "}",
});
const QByteArray PLANTED_NAME = Lines({
    "void Make()",
    "{",
    "    Register(\"X Server\");",
    "}",
});
const QByteArray PLANTED_FORMAT = Lines({
    "void Find(char *name, int n)",
    "{",
    "    snprintf(name, 32, \"X Strip Channel %02d\", n);",
    "    Find(QString(\"X Strip Channel %1\").arg(n));",
    "    Find(\"X Strip Channel 07\");",
    "}",
});
// 0x1002 is not among the header's numbers, so it can be found only by its place in the link call,
// not by comparing values. "Local Fader" is no name of the header and must not be counted.
const QByteArray PLANTED_HEX = Lines({
    "void Link()",
    "{",
    "    RequestParameterLink(XProtocol::OBJECT_NAME,",
    "                         XProtocol::P_LEVEL,",
    "                         \"Local Fader\",",
    "                         0x1002,",
    "                         true, false);",
    "}",
});
// The marker has to be on the same line as the literal it excuses, here 0x1003, and a reason has
// to follow the colon.
const QByteArray MARKED = Lines({
    "void LinkOld()",
    "{",
    "    RequestParameterLink(XProtocol::OBJECT_NAME, 0x1003, \"Old\", XProtocol::P_LEVEL, true, false); // "
    "contract-literal: the first firmware's number",
    "}",
});

// A tree with the header, every client file and a test that may spell
// anything.
void WriteTree(const QTemporaryDir &root)
{
    WriteProtocol(root);
    Write(root, QStringLiteral("src/Client/Clean.cpp"), CLEAN);
    Write(root, QStringLiteral("src/Client/PlantedName.cpp"), PLANTED_NAME);
    Write(root, QStringLiteral("src/Client/PlantedFormat.cpp"), PLANTED_FORMAT);
    Write(root, QStringLiteral("src/Client/PlantedHex.cpp"), PLANTED_HEX);
    Write(root, QStringLiteral("src/Client/Marked.cpp"), MARKED);
    // This spells both a name and a number of the contract, but outside src, so a check that
    // looked at the tests would show it in its output.
    Write(root, QStringLiteral("tests/Client/ClientTest.cpp"),
          Lines({"TEST(Client, Links) { EXPECT_TRUE(Linked(\"X Server\", 0x1000)); }"}));
}

sRun Check(const QTemporaryDir &root, const QStringList &options = {})
{
    QProcess process;
    // What the script writes to its error channel lands in mOutput as well, so the tests can look
    // for a message without knowing which channel it came by.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // KV_CHECK_CONTRACTS has to be defined by the build as a string literal, since QStringLiteral
    // accepts nothing else.
    process.start(QStringLiteral(KV_CHECK_CONTRACTS), options + QStringList{QStringLiteral("--root"), root.path()});
    sRun run;
    // This is false when the script could not be started or is still running after 60 seconds.
    run.mFinished = process.waitForFinished(60000);
    // A crashed script gives -1, which is neither the 0 nor the 1 that the tests expect of a pass
    // or a refusal.
    run.mExit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.mOutput = QString::fromUtf8(process.readAll());
    return run;
}

// One client file, src/Client/Case.cpp, and the lines of it the check must
// report.
struct sCase
{
    const char *mWhat;
    QByteArray mText;
    // Line numbers count from 1 within Case.cpp. An empty set means that no line may be reported,
    // not that the lines are left unchecked.
    QSet<int> mOffending;
};

// The check on a tree of the header and the case's file.
sRun CheckCase(const sCase &c, const QStringList &options = {})
{
    // The tree is deleted when this function returns, so all a test can look at afterwards is what
    // the sRun holds.
    QTemporaryDir root;
    // The empty result has mFinished false, so the caller's assertion fails instead of the case
    // passing unseen.
    if (!root.isValid())
        return {};
    WriteProtocol(root);
    Write(root, QStringLiteral("src/Client/Case.cpp"), c.mText);
    return Check(root, options);
}

// The lines of `file` the check reports as offending (not those it lists as
// marked or as stale markers).
QSet<int> Offending(const sRun &run, const QString &file)
{
    QSet<int> lines;
    // section(..., 0, 0) keeps the text before the first such heading, or all of it when the
    // heading is missing. Cutting at both headings therefore works whichever of them is printed,
    // and in either order.
    const QString offending = run.mOutput.section(QStringLiteral("\nMarked"), 0, 0).section(
        QStringLiteral("\nMarkers excusing nothing"), 0, 0);
    // The file name is escaped because its dot would otherwise match any character, and
    // MultilineOption lets ^ match at the start of every output line. A line such as
    // "src/Client/PlantedHex.cpp:6: " yields 6.
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(file) + QStringLiteral(":(\\d+): "),
                                  QRegularExpression::MultilineOption);
    // Two reports on one line become one entry in the set, so counts have to be checked with Row.
    for (auto match = line.globalMatch(offending); match.hasNext();)
        lines.insert(match.next().captured(1).toInt());
    return lines;
}

// The row of `folder`: names, hex literals, markers.
QString Row(const sRun &run, const QString &folder)
{
    // `folder` goes into the pattern unescaped, so it must be a plain word such as Client.
    const QRegularExpression row(QStringLiteral("^") + folder + QStringLiteral("\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)$"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(run.mOutput);
    // Without a matching row the result is an empty string, which equals none of the expected
    // rows, so a missing row fails the test.
    return match.hasMatch() ? match.captured(1) + ' ' + match.captured(2) + ' ' + match.captured(3) : QString();
}
} // namespace CheckContractsTestDetail

TEST(CheckContracts, RefusesWhatClientsTypeAgainAndSaysWhere)
{
    namespace D = CheckContractsTestDetail;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    D::WriteTree(root);

    const D::sRun run = D::Check(root);
    ASSERT_TRUE(run.mFinished);
    EXPECT_EQ(run.mExit, 1) << qPrintable(run.mOutput);
    // Client: the name and three spellings of the format, one parameter
    // number, one marked line.
    EXPECT_EQ(D::Row(run, QStringLiteral("Client")), QStringLiteral("4 1 1")) << qPrintable(run.mOutput);
    EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/PlantedName.cpp")), QSet<int>({3}));
    EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/PlantedFormat.cpp")), QSet<int>({3, 4, 5}));
    // The call spans five lines; the number stands on the fourth.
    EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/PlantedHex.cpp")), QSet<int>({6}));
    // Clean.cpp holds near misses: names and numbers in comments and in a raw string, 0x9000 as an
    // informed value, 0x4000 as a size, and 0x0FFF and 0x0100, which must pass even as arguments
    // of a link call.
    EXPECT_TRUE(D::Offending(run, QStringLiteral("src/Client/Clean.cpp")).isEmpty()) << qPrintable(run.mOutput);
    EXPECT_TRUE(D::Offending(run, QStringLiteral("src/Client/Marked.cpp")).isEmpty());
    // The leading line break ties the heading to the start of a line, and the entry must follow it
    // directly, so the marked line is proved to be listed here and not merely somewhere.
    EXPECT_TRUE(run.mOutput.contains(QStringLiteral("\nMarked (1 lines):\nsrc/Client/Marked.cpp:3: ")))
        << qPrintable(run.mOutput);
    // The header itself and the tests are not looked at.
    EXPECT_FALSE(run.mOutput.contains(QStringLiteral("XProtocol.h:")));
    EXPECT_FALSE(run.mOutput.contains(QStringLiteral("tests/")));
}

TEST(CheckContracts, ReportListsTheSameButPasses)
{
    namespace D = CheckContractsTestDetail;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    D::WriteTree(root);

    const D::sRun run = D::Check(root, {QStringLiteral("--report")});
    ASSERT_TRUE(run.mFinished);
    // The same tree gives 1 without the option. Only the exit code may differ, so the row and the
    // lines are compared with the same values as there.
    EXPECT_EQ(run.mExit, 0) << qPrintable(run.mOutput);
    EXPECT_EQ(D::Row(run, QStringLiteral("Client")), QStringLiteral("4 1 1"));
    EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/PlantedHex.cpp")), QSet<int>({6}));
}

TEST(CheckContracts, PassesOnceEveryLiteralIsTakenFromTheHeaderOrMarked)
{
    namespace D = CheckContractsTestDetail;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    D::WriteProtocol(root);
    D::Write(root, QStringLiteral("src/Client/Clean.cpp"), D::CLEAN);
    D::Write(root, QStringLiteral("src/Client/Marked.cpp"), D::MARKED);

    const D::sRun run = D::Check(root);
    ASSERT_TRUE(run.mFinished);
    EXPECT_EQ(run.mExit, 0) << qPrintable(run.mOutput);
    // The excused 0x1003 counts in the marker column only; were it also counted as a hex literal,
    // the row would read "0 1 1".
    EXPECT_EQ(D::Row(run, QStringLiteral("Client")), QStringLiteral("0 0 1"));
}

TEST(CheckContracts, AMarkerThatExcusesNothingFails)
{
    namespace D = CheckContractsTestDetail;
    const D::sCase cases[] = {
        {"a marker on a line without a literal",
         D::Lines({"void F()", "{", "    Register(XProtocol::OBJECT_NAME); // contract-literal: kept for old units",
                   "}"}),
         {}},
        {"a marker without its reason",
         D::Lines({"void F()", "{", "    Register(\"X Server\"); // contract-literal:", "}"}),
         {3}},
    };
    for (const D::sCase &c : cases)
    {
        const D::sRun run = D::CheckCase(c);
        ASSERT_TRUE(run.mFinished) << c.mWhat;
        EXPECT_EQ(run.mExit, 1) << c.mWhat << "\n" << qPrintable(run.mOutput);
        EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/Case.cpp")), c.mOffending) << c.mWhat;
        EXPECT_TRUE(run.mOutput.contains(QStringLiteral("\nMarkers excusing nothing (no literal on their line, or "
                                                        "no reason; 1):\nsrc/Client/Case.cpp:3: ")))
            << c.mWhat << "\n"
            << qPrintable(run.mOutput);
        // section(' ', 2) takes the third column: a marker that excuses nothing is not counted as
        // one. The row must be printed even when all its counts are 0, since a missing one would
        // give an empty string here.
        EXPECT_EQ(D::Row(run, QStringLiteral("Client")).section(' ', 2), QStringLiteral("0")) << c.mWhat;
    }
}

// A number reaches a link call through more than the call's own arguments.
TEST(CheckContracts, FollowsAParameterNumberToTheCallThatTakesIt)
{
    namespace D = CheckContractsTestDetail;
    const D::sCase cases[] = {
        {"a lambda around the call",
         D::Lines({"void F()", "{",
                   "    auto link = [&](const char *name, UWORD parameter) { RequestParameterLink(name, parameter, "
                   "\"L\", parameter, true, false); };",
                   "    link(\"A\", 0x1004);", "}"}),
         {4}},
        {"a loop whose variable the call takes",
         D::Lines({"void F(sParameterLinkingCommand &command)", "{", "    for (UWORD p = 0x1010; p <= 0x1017; ++p)",
                   "        QueueParameter(command, p);", "    for (UWORD p : {0x1020, 0x1021})",
                   "        QueueParameter(command, p);", "}"}),
         {3, 5}},
        {"a constant and a table of the same file",
         D::Lines({"constexpr UWORD INPUT_MUTE = 0x3180;", "const unsigned SENDS[] = {0x5F00, 0x7F00};",
                   "void F(int c)", "{", "    InformByte(INPUT_MUTE, 1);",
                   "    RequestLink(\"A\", UWORD(SENDS[1] + c), \"B\", 0, 1, false, 0);", "}"}),
         {1, 2}},
        {"a list a function fills and returns",
         D::Lines({"std::vector<sBankLink> cX::GetAssignments() const", "{", "    std::vector<sBankLink> links;",
                   "    links.push_back({\"A\", 0x1005, \"B\", 0x1000, true, false});", "    return links;", "}",
                   "void cX::Create()", "{", "    for (const sBankLink &l : GetAssignments())",
                   "        RequestParameterLink(l.mSource, l.mSourceParameter, l.mDestination, "
                   "l.mDestinationParameter, true, false);",
                   "}"}),
         {4}},
        {"a link command's fields",
         D::Lines({"void F(sParameterLinkingCommand &command)", "{", "    command.mSourceParam = 0x1006;",
                   "    command.mDestParam = XProtocol::P_MUTE;", "}"}),
         {3}},
        {"values, not parameter numbers, of inform calls",
         D::Lines({"constexpr UWORD ZERO_DB = 0x8300;", "void F()", "{", "    InformWord(XProtocol::P_LEVEL, ZERO_DB);",
                   "    PublishWord(XProtocol::P_MUTE, 0xC000);", "}"}),
         {}},
        {"names in pieces, in raw strings and behind comments",
         D::Lines({"void F()", "{", "    Register(\"X \"", "             \"Server\");",
                   "    Register(R\"(X Server)\"); // \"X Server\"", "    /* Register(\"X Server\"); */", "}"}),
         {3, 5}},
        {"a format with other placeholders, and the text before its number",
         D::Lines({"void F(int n)", "{", "    Find(Formatted(\"X Strip Channel %d\", n));",
                   "    Find(std::string(\"X Strip Channel \") + std::to_string(n));", "    Find(\"X Strip\");", "}"}),
         {3, 4}},
    };
    for (const D::sCase &c : cases)
    {
        // With --report the exit code is 0 whether or not a case has offending lines, so one
        // expectation fits them all and the set of lines alone decides.
        const D::sRun run = D::CheckCase(c, {QStringLiteral("--report")});
        ASSERT_TRUE(run.mFinished) << c.mWhat;
        EXPECT_EQ(run.mExit, 0) << c.mWhat;
        EXPECT_EQ(D::Offending(run, QStringLiteral("src/Client/Case.cpp")), c.mOffending)
            << c.mWhat << "\n"
            << qPrintable(run.mOutput);
    }
}

TEST(CheckContracts, ATreeWithoutProtocolHeadersIsAnError)
{
    namespace D = CheckContractsTestDetail;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    D::Write(root, QStringLiteral("src/Client/PlantedName.cpp"), D::PLANTED_NAME);

    // Even in report mode: a check that finds no contract would pass anything.
    const D::sRun run = D::Check(root, {QStringLiteral("--report")});
    ASSERT_TRUE(run.mFinished);
    // A crash, held as -1, would satisfy this too; the message looked for next shows that the
    // script stopped for the intended reason.
    EXPECT_NE(run.mExit, 0) << qPrintable(run.mOutput);
    EXPECT_TRUE(run.mOutput.contains(QStringLiteral("no names in protocol headers"))) << qPrintable(run.mOutput);
}

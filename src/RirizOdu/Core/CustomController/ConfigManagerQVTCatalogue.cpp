// The path forms the custom controller service offers: templates expanded
// over their strip words, in ascending byte order.
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include <algorithm>

namespace CustomController
{
namespace ConfigManagerQVTCatalogueDetail
{
using tWords = std::vector<std::string>;
// The doubled backslash puts one backslash in the text. This constant must stay above the
// catalogue's definition: objects in one source file are initialised in order, and building the
// catalogue reads it.
const std::string NUMBER = "\\d+";

// Lists the forms, not what exists: a path that matches one can still be refused because its
// number is out of range or its strips do not fit together. A new keyword in the path rules needs
// its form added here as well.
std::vector<std::string> BuildCatalogue()
{
    const tWords allStrips{"aux", "dca", "fx", "fxret", "grp", "ip", "main", "mtx", "staux", "stfx", "stgrp", "stmtx"};
    const tWords mixesAndInputs{"aux", "grp", "ip", "main", "mtx", "staux", "stgrp", "stmtx"};
    const tWords monoMixes{"aux", "grp", "main", "mtx"};
    const tWords stereoMixes{"staux", "stgrp", "stmtx"};
    const tWords mixTaps{"postcomp", "postfad", "postgeq", "postins", "postpeq", "postpre"};
    const tWords sides{"lefths", "righths"};

    std::vector<std::string> texts;
    for (const char *plain : {"ammchactive/", "amminout/", "mutegrp/", "paflclear/", "scenename/", "scenerecall/",
                              "sourcesel/"})
        texts.push_back(plain + NUMBER);
    texts.emplace_back("custmidi");
    // Two scopes with two sides give four forms, among them taptempo/\d+/global/lefths.
    for (const char *scope : {"global/", "local/"})
        for (const std::string &side : sides)
            texts.push_back("taptempo/" + NUMBER + "/" + scope + side);
    for (const char *strip : {"channellevel/mainlevel/", "channelname/", "faderonoff/", "faderstart/", "leveldown/",
                              "levelup/", "mainlevel/", "mute/", "outputBal/", "pan/mainlevel/", "pan/outputBal/",
                              "talkbackassign/"})
        for (const std::string &type : allStrips)
            texts.push_back(strip + type + "/" + NUMBER);
    // The first number is the strip, the second the PAFL bus.
    for (const std::string &type : allStrips)
        texts.push_back("pafl/" + type + "/" + NUMBER + "/" + NUMBER);
    // Every strip type is paired with every other and with itself: 12 by 12 for six keywords, 864
    // forms. Pairs without a send are listed too and are turned down on translation.
    for (const char *send : {"channellevel/sendlevel/", "pan/sendlevel/", "sendlevel/", "sendleveldown/",
                             "sendlevelup/", "sendonoff/"})
        for (const std::string &from : allStrips)
            for (const std::string &to : allStrips)
                texts.push_back(send + from + "/" + NUMBER + "/" + to + "/" + NUMBER);
    for (const char *kind : {"grmeter/comp/", "grmeter/gate/"})
        for (const std::string &type : mixesAndInputs)
            texts.push_back(kind + type + "/" + NUMBER);
    // Mono mixes have one meter and no side segment; stereo mixes are listed once per side. That
    // makes 4 + 3 * 2 = 10 forms for each tap.
    for (const std::string &tap : mixTaps)
    {
        for (const std::string &type : monoMixes)
            texts.push_back("meter/" + tap + "/" + type + "/" + NUMBER);
        for (const std::string &type : stereoMixes)
            for (const std::string &side : sides)
                texts.push_back("meter/" + tap + "/" + type + "/" + NUMBER + "/" + side);
    }
    for (const char *tap : {"postcomp", "postdelay", "postpeq", "postpre"})
        texts.push_back(std::string("meter/") + tap + "/ip/" + NUMBER);
    // The tap segment is a single space here. These strip types have one metering point, and the
    // meter rule does not read the tap for them.
    texts.push_back("meter/ /fx/" + NUMBER);
    for (const char *type : {"fxret", "mon", "stfx"})
        for (const std::string &side : sides)
            texts.push_back(std::string("meter/ /") + type + "/" + NUMBER + "/" + side);
    // Sorting comes first because unique removes only neighbouring duplicates; it also gives the
    // byte order that the header promises.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}
} // namespace ConfigManagerQVTCatalogueDetail

const std::vector<std::string> cConfigManagerQVT::mAllObjectRequestRegExpStrs =
    ConfigManagerQVTCatalogueDetail::BuildCatalogue();
} // namespace CustomController

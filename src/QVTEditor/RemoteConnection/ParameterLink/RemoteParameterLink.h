// The base of every remote parameter link: the small object that joins the
// editor's objects of one area, parameter by parameter, to the objects of
// the same names on the connected unit. It is not a net object: it queues
// link commands with the system builder, which finds both ends by name and
// makes the links later on the dispatch thread.
//
// The unit's object is named by the rack's or the surface's prefix (host
// name and "/") followed by the local object's name. Local-is-master decides
// which end is the source: the unit's when false (the editor takes the
// unit's state), the editor's when true. Only the names change places; the
// parameter numbers stay as given.
//
// Most areas are tables of rows (sLinkRow); QueueRows queues them. GUI
// thread; the link manager holds the dispatch lock while links queue.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <vector>

class cSystemBuilder;
struct sIPStereoConfigurationData;
struct sMixerConfigurationSettings;
struct sParameterLinkingCommand;

class cRemoteParameterLink
{
public:
    enum eSide
    {
        SIDE_RACK,
        SIDE_SURFACE
    };
    enum eDirection
    {
        DIRECTION_MASTER,    // follows local-is-master
        DIRECTION_FROM_UNIT, // the unit's object is always the source
        DIRECTION_TO_UNIT    // the editor's object is always the source
    };
    struct sParameterPair
    {
        UWORD mSource;
        UWORD mDestination;
    };
    // One object (or, with a "%d"/"%02d" name, mCount numbered objects from
    // mFirstNumber) and the parameters linked on it, in order.
    struct sLinkRow
    {
        eSide mSide = SIDE_RACK;
        const char *mName = "";
        std::vector<sParameterPair> mParameters;
        UBYTE mSync = 1;
        bool mBidirectional = true;
        eDirection mDirection = DIRECTION_MASTER;
        int mCount = 0; // 0: mName is the object name itself
        int mFirstNumber = 1;
    };

    static constexpr size_t MAX_FORMATTED_NAME = 71;

    cRemoteParameterLink();
    virtual ~cRemoteParameterLink();
    cRemoteParameterLink(const cRemoteParameterLink &) = delete;
    cRemoteParameterLink &operator=(const cRemoteParameterLink &) = delete;

    // Stores the prefixes (a surface prefix of exactly "/" means no surface
    // and is stored empty) and the direction, then queues the static links
    // and those of the configuration that holds now.
    virtual void CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix,
                                   bool localIsMaster);
    virtual void CreateStaticAssignments() = 0;
    virtual void CreateInitialInputAndMixerConfigAssignments() {}
    virtual void CreateMixerConfigurationDependentAssignments() {}
    virtual void RemoveMixerConfigurationDependentAssignments() {}
    virtual void CreateInputConfigurationDependentAssignments() {}
    virtual void RemoveInputConfigurationDependentAssignments() {}

    const std::string &GetRackPrefix() const { return mRackPrefix; }
    const std::string &GetSurfacePrefix() const { return mSurfacePrefix; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

    // Parameters first..last, each the same number at both ends.
    static std::vector<sParameterPair> Range(UWORD first, UWORD last);
    static std::vector<sParameterPair> Same(std::initializer_list<UWORD> parameters);

protected:
    // False (traced "Remote surface not specified") when a surface name is
    // asked for on a connection without a surface: the command would name
    // one local object at both ends and must not be queued.
    bool CreateSourceAndDestForLinkParam(const char *objectName, sParameterLinkingCommand &command, bool onRack);
    bool CreateSourceAndDestForLinkParam(const char *format, sParameterLinkingCommand &command, int index,
                                         bool onRack);
    // Exchanges the two names when local-is-master, then writes them to the
    // command (each cut to 127 characters, traced when that long).
    void StringToParamLinkingCommand(std::string &remoteName, std::string &localName,
                                     sParameterLinkingCommand &command);
    // The unit's object as source (fromUnit) or as destination, whatever
    // local-is-master says.
    bool NameFixedDirection(const char *objectName, sParameterLinkingCommand &command, bool onRack, bool fromUnit);
    void AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional);
    // Sets both parameters (the number taken modulo 0x10000) and queues.
    void QueueParameter(sParameterLinkingCommand &command, unsigned parameter, bool bidirectional = true);
    // Queues every row, in order, with the given remove flag. Surface rows
    // are skipped without a surface. A number above 0 names each numbered
    // row's one object in place of its own first number.
    void QueueRows(const std::vector<sLinkRow> &rows, UBYTE remove = 0, int number = 0);
    bool HasSurface() const { return !mSurfacePrefix.empty(); }
    // The mixer configuration the rack discovery object holds (all zero
    // without one).
    static sMixerConfigurationSettings GetRackMixerConfiguration();
    // The stereo pairing of the inputs the rack discovery object holds.
    static sIPStereoConfigurationData GetRackInputStereoConfiguration();

    std::string mRackPrefix;
    std::string mSurfacePrefix;
    bool mLocalIsMaster = false;
    cSystemBuilder *mSystemBuilder = nullptr; // the global builder, not owned
};

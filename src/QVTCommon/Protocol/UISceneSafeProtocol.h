// The wire contract of the touch screens' two safes mirrors: the global
// safes page's "<screen> UI Scene Safe Manager Name" and the role filter
// page's "<screen> UI Role Filter Manager Name". Each has eight parameters,
// one area of a filter record each (parameter n is method 0x1000 + n), in
// the order inputs, mixes, FX units, FX sends, FX returns, DCAs and mute
// groups, rack other settings, surface. Each links both ways, with sync, to
// one rack scene safe manager (its area parameters 1 to 7 to this object's
// 0 to 6) and one surface scene safe manager (its whole filter to 7).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

namespace UISceneSafeProtocol
{
// Behind the touch-screen prefix ("Un", "Pr", ...) and a blank.
inline constexpr char GLOBAL_SAFES_OBJECT_NAME[] = "UI Scene Safe Manager Name";
inline constexpr char ROLE_FILTERS_OBJECT_NAME[] = "UI Role Filter Manager Name";

// The managers the pages link to, each behind its unit's name prefix; the
// role managers' number is the role id + 1.
inline constexpr const char *RACK_GLOBAL_MANAGER = SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME;
inline constexpr const char *SURFACE_GLOBAL_MANAGER = IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
inline constexpr const char *RACK_ROLE_MANAGER_FORMAT = SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT;
inline constexpr const char *SURFACE_ROLE_MANAGER_FORMAT = SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER;

constexpr UWORD NUMBER_OF_PARAMETERS = 8;
constexpr UWORD P_INPUT_AREA = 0;
constexpr UWORD P_MIX_AREA = 1;
constexpr UWORD P_FX_AREA = 2;
constexpr UWORD P_FX_SEND_AREA = 3;
constexpr UWORD P_FX_RETURN_AREA = 4;
constexpr UWORD P_DCA_AREA = 5;
constexpr UWORD P_OTHER_AREA = 6;
constexpr UWORD P_SURFACE_AREA = 7;

constexpr UWORD Method(UWORD parameter) { return UWORD(PARAMETER_BASE + parameter); }

// The payload length of each parameter's message, in parameter order.
constexpr int AREA_LENGTHS[NUMBER_OF_PARAMETERS] = {
    cStageBoxSceneSafesOrRecallFilter::INPUT_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::MIX_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::FX_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::FX_SEND_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::FX_RETURN_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::DCA_MESSAGE_LENGTH,
    cStageBoxSceneSafesOrRecallFilter::OTHER_MESSAGE_LENGTH,
    cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH};

// One link of a page: the unit manager's parameter (source) to this
// object's (destination), both as methods.
struct sLinkRow
{
    UWORD mUnitMethod;
    UWORD mPageMethod;
};
constexpr int NUMBER_OF_RACK_LINKS = 7;
constexpr sLinkRow RACK_LINKS[NUMBER_OF_RACK_LINKS] = {
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_INPUT_AREA), Method(P_INPUT_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_MIX_AREA), Method(P_MIX_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_FX_AREA), Method(P_FX_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_FX_SEND_AREA), Method(P_FX_SEND_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_FX_RETURN_AREA), Method(P_FX_RETURN_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_DCA_AREA), Method(P_DCA_AREA)},
    {SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_OTHER_AREA), Method(P_OTHER_AREA)}};
constexpr sLinkRow SURFACE_LINK = {SurfaceSceneSafeManagerProtocol::P_FILTER, Method(P_SURFACE_AREA)};
} // namespace UISceneSafeProtocol

// Value aliases and method ids of the message protocol.
#pragma once

#include <cstdint>

typedef uint8_t UBYTE;
typedef int8_t SBYTE;
typedef uint16_t UWORD;
typedef int16_t SWORD;
typedef uint32_t ULONG;
typedef int32_t SLONG;
typedef int16_t GAIN; // 1/256 dB steps, -32767 = off

// Base methods handled by the core itself.
enum eBaseMethod : UWORD
{
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
    M_CURRENT_STORE_TRACKING_CHANGES = 18,
    M_ALL_RELATIVE_UPDATE_CURRENT_STORE = 19,
    NUMBER_OF_BASE_METHODS = 20
};

constexpr UWORD NON_PARAMETER_BASE = 0x0100;
constexpr UWORD PARAMETER_BASE = 0x1000;
constexpr ULONG MAX_NUMBER_OF_PARAMETERS = 0xF000;

constexpr UWORD ROUTER_HANDLE = 0;
constexpr UWORD INVALID_HANDLE = 0xFFFF;
constexpr UWORD MAX_HANDLE = 60000;
constexpr UWORD LOCAL_CONNECTION_ID = 0;
constexpr UWORD INVALID_CONNECTION_ID = 0xFFFF;
constexpr UWORD MAX_NUMBER_OF_CONNECTIONS = 70; // links to other units: ids 1 to 70
constexpr int MAX_OBJECT_NAME_LENGTH = 63;
constexpr int OBJECT_PATH_SIZE = 128; // link command paths and cached names, NUL included

// Name of a base method ("M_REG_TICK"), or nullptr above 19.
const char *BaseMethodName(UWORD method);

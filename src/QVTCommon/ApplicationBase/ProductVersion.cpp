/*
 * Defines the product's identity texts; the header's extern declarations give these constants
 * external linkage.
 */
#include "QVTCommon/ApplicationBase/ProductVersion.h"

const char *const PRODUCT_NAME = "Kalix Vantor";
const char *const PRODUCT_VERSION_TEXT = "V1.9A";
const char *const PRODUCT_FULL_VERSION_TEXT = "V1.9A - Rev. 81794";
const char *const PRODUCT_ORGANISATION_NAME = "Norvik";

// The product's identity texts. The version text is part of the settings
// store's name and of the data folder, so each version starts afresh.
#pragma once

extern const char *const PRODUCT_NAME;               // "Kalix Vantor"
extern const char *const PRODUCT_VERSION_TEXT;       // "V1.9A"
extern const char *const PRODUCT_FULL_VERSION_TEXT;  // "V1.9A - Rev. 81794"
extern const char *const PRODUCT_ORGANISATION_NAME;  // "Norvik"

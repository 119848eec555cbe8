// FX categories, the display order of FX classes and the FX type records.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

extern const QString FX_CATEGORY_REVERBS;
extern const QString FX_CATEGORY_DELAYS;
extern const QString FX_CATEGORY_ADT;
extern const QString FX_CATEGORY_CHORUS;
extern const QString FX_CATEGORY_FLANGE;
extern const QString FX_CATEGORY_PHASER;
extern const QString FX_CATEGORY_SYMPHONIC;
extern const QString FX_CATEGORY_SUB_HARMONICS;
extern const QString FX_CATEGORY_GATED_VERB;
extern const QString FX_CATEGORY_SPEAKER_MATRIX;
extern const QString FX_CATEGORY_FX_VERSION_3;
extern const QString FX_CATEGORY_EMPTY_RACK;
extern const QString FX_CATEGORY_SDRAM_TEST;
extern const QString FX_CATEGORY_SDRAM_TEST_V2;
extern const QString FX_CATEGORY_SDRAM_TEST_V3;
extern const QString FX_CATEGORY_SDRAM_TEST_V4;
extern const QString FX_CATEGORY_PITCH_SHIFT;
extern const QString FX_CATEGORY_DE_ESSER;
extern const QString FX_CATEGORY_ROTARY_SPEAKER;
extern const QString FX_CATEGORY_TRANSIENT_CONTROLLER;
extern const QString FX_CATEGORY_DYNAMIC_EQ;
extern const QString FX_CATEGORY_MULTI_BAND_COMP_3;
extern const QString FX_CATEGORY_MULTI_BAND_COMP_4;
extern const QString FX_CATEGORY_DISTORTION;
extern const QString FX_CATEGORY_TAPE_DELAY;
extern const QString FX_CATEGORY_BUCKET_BRIGADE;
extern const QString FX_CATEGORY_STEREO_TAP_DELAY;
extern const QString FX_CATEGORY_ECHO;
extern const QString FX_CATEGORY_DIMENSION_CHORUS;

constexpr int NUMBER_OF_FX_CLASSES = 20;
// The class index of a category is its position here.
extern const QString FX_CLASS_ORDER[NUMBER_OF_FX_CLASSES];

// An FX model: the records' mType, 0 ("Empty Rack") to 35.
enum eFXUnitType : SLONG
{
    FX_UNIT_TYPE_EMPTY_RACK = 0,
    FX_UNIT_TYPE_LAST = 35
};

struct sFXUnitType
{
    QString mName;
    SLONG mType; // FX unit type number, 0 to 35
    QString mCategory;
    UBYTE mAttributes[3];
};

constexpr int NUMBER_OF_FX_UNIT_TYPES = 36;
// Row 0 is the default ("Empty Rack"); rows are not in type order.
extern const sFXUnitType FX_UNIT_TYPES[NUMBER_OF_FX_UNIT_TYPES];

// The record of an FX unit type; row 0 for anything but 1 to 35.
const sFXUnitType &GetFXUnitType(int type);

// The FX unit type an FX DSP program (eIFXDSPProgType) runs as: 0 ("Empty
// Rack") for programs 0, 1 and 40 on.
int GetFXUnitTypeOfProgram(ULONG program);

// Position of the category in FX_CLASS_ORDER; a category without a place
// falls back to that of "Empty Rack", and to 0 should that be missing.
int GetFXClassIndex(const QString &category);

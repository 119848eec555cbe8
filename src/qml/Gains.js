.pragma library
// Gains in 1/256 dB.
var MINUS_INFINITY = -0x7FFF
var PLUS_INFINITY = 0x7FFF
var PLUS_60_DB = 60 * 256
var PLUS_20_DB = 20 * 256
var PLUS_18_DB = 18 * 256
var PLUS_12_DB = 12 * 256
var PLUS_10_DB = 10 * 256
var ZERO_DB = 0
var MINUS_20_DB = -20 * 256
var MINUS_30_DB = -30 * 256
var MINUS_72_DB = -72 * 256

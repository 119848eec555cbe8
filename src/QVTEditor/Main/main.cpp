/*
 * Hands the command line to KalixVantorMain and returns its result.
 */
#include "QVTEditor/Application/ProgramEntry.h"

int main(int argc, char **argv)
{
    return KalixVantorMain(argc, argv);
}

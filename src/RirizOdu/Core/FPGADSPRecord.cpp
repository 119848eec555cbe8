/*
 * Computes both length fields before the header bytes that carry them, then appends the data or an
 * equal number of zeros.
 */
#include "RirizOdu/Core/FPGADSPRecord.h"

namespace FPGADSPRecordDetail {
constexpr UBYTE FPGA_DSP_BUS = 0x5F;
constexpr size_t HEADER_LENGTH = 14;
constexpr size_t LINK_HEADER_LENGTH = 10;
} // namespace FPGADSPRecordDetail

std::vector<UBYTE> MakeFPGADSPRecord(bool write, UBYTE opcode, ULONG address,
                                     const UBYTE *data, size_t dataLength) {
  using namespace FPGADSPRecordDetail;
  const size_t length = HEADER_LENGTH + dataLength;
  // Counts what follows the link header: the opcode, three address bytes and the data. Four data
  // bytes give a length of 18 (0x0012) and a payload of 8 (0x0008).
  const size_t payload = length - LINK_HEADER_LENGTH;
  std::vector<UBYTE> record = {UBYTE(length >> 8),
                               UBYTE(length),
                               0x02,
                               0x00,
                               0x00,
                               UBYTE(payload >> 8),
                               UBYTE(payload),
                               FPGA_DSP_BUS,
                               UBYTE(write ? 0x01 : 0x00),
                               0x00,
                               opcode,
                               UBYTE(address >> 16),
                               UBYTE(address >> 8),
                               UBYTE(address)};
  // Null data still takes up dataLength bytes, so the record matches the lengths in its header.
  if (data != nullptr)
    record.insert(record.end(), data, data + dataLength);
  else
    record.resize(length, 0);
  return record;
}

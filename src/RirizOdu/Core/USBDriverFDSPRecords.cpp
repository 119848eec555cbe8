// The board records of the FPGA DSP link: the microcode configurations of
// the mixer and the audio processors, program loads of at most 84 words per
// record, and the delay unit's program read back in packets of 56 words.
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/FPGADSPRecord.h"

#include <algorithm>
#include <vector>

namespace USBDriverFDSPRecordsDetail
{
// 84 words of 6 bytes make 504 data bytes per record; a mixer program of 1024 words takes 12 full
// records and one of 16 words.
constexpr size_t WORDS_PER_WRITE = 84;
constexpr size_t WORDS_PER_READ = 56;
constexpr int READ_WORD_BYTES = 9;
// In a reply, word i has its 6 bytes at 5 + 9 x i: word 0 at 5 to 10, word 1 at 14 to 19. The last
// byte of word n - 1 is at 9n + 1, the end of a reply of 9n + 2 bytes.
constexpr int READ_WORD_OFFSET = 5;
constexpr UBYTE OP_MIXER_CONFIGURATION = 0x01;
constexpr UBYTE OP_PROCESSOR_CONFIGURATION = 0x05;
constexpr UBYTE OP_PROGRAM_WRITE = 0x15;
constexpr UBYTE OP_PROGRAM_READ = 0x54;
constexpr ULONG CONFIGURATION_ADDRESS = 0x00C000;
// Indexed by eFPGAProcessors, like PROGRAM_STARTS, so both tables must keep the enum's order.
constexpr UBYTE OPCODE_BASES[] = {0x00, 0x60, 0x80, 0xA0, 0x40, 0x40, 0xC0};
// The delay unit's program of 1472 (0x5C0) words ends right where its initialisation begins:
// 0x8000 + 0x5C0 = 0x85C0.
constexpr ULONG PROGRAM_STARTS[] = {0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x85C0, 0x8000};
constexpr UBYTE MIXER_CONFIGURATION[] = {0x03, 0x08, 0x09, 0x12, 0x07};
// Built once, on the first call; later calls return the same 52 bytes.
const std::vector<UBYTE> &ProcessorConfiguration()
{
    static const std::vector<UBYTE> bytes = [] {
        std::vector<UBYTE> b = {0x00, 0x00, 0x02, 0x0F, 0x08, 0x07, 0x74, 0x0B, 0x20, 0x10,
                                0x30, 0x21, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0F};
        b.insert(b.end(), 9, 0x00);
        b.insert(b.end(), {0x47, 0x00, 0x80, 0x01});
        b.insert(b.end(), 20, 0x00);
        b.push_back(0x0E);
        return b;
    }();
    return bytes;
}

// A short write is traced and not retried, and the caller goes on with its next record.
void Send(const tBoardStreamPtr &file, const std::vector<UBYTE> &record)
{
    if (file->Write(record.data(), int(record.size())) < int(record.size()))
        ERR_TRACE("Error Tx File");
}
} // namespace USBDriverFDSPRecordsDetail

// `processor` indexes OPCODE_BASES unchecked, so callers pass only the mixer or an audio
// processor. The dynamics processor, for example, gets opcode 0xA0 + 0x05 = 0xA5.
void cUSBDriverFDSP::WriteMicroCodeRecord(eFPGAProcessors processor)
{
    using namespace USBDriverFDSPRecordsDetail;
    if (GetUSBManager() == nullptr || GetUSBManager()->GetStream() == nullptr)
        return;
    if (processor == FPGA_MIXER)
        Send(GetUSBManager()->GetStream(), MakeFPGADSPRecord(true, OP_MIXER_CONFIGURATION, CONFIGURATION_ADDRESS,
                                                  MIXER_CONFIGURATION, sizeof MIXER_CONFIGURATION));
    else
        Send(GetUSBManager()->GetStream(),
             MakeFPGADSPRecord(true, UBYTE(OPCODE_BASES[processor] + OP_PROCESSOR_CONFIGURATION), CONFIGURATION_ADDRESS,
                        ProcessorConfiguration().data(), ProcessorConfiguration().size()));
}

// The start address advances in words, not bytes: the second record of a program at 0x8000 goes to
// 0x8054.
void cUSBDriverFDSP::WriteProgramRecords(eFPGAProcessors processor, const uint64_t *program)
{
    using namespace USBDriverFDSPRecordsDetail;
    if (GetUSBManager() == nullptr || GetUSBManager()->GetStream() == nullptr)
        return;
    const size_t words = ProgramWords(processor);
    const UBYTE opcode = UBYTE(OPCODE_BASES[processor] + OP_PROGRAM_WRITE);
    std::vector<UBYTE> data;
    for (size_t at = 0; at < words; at += WORDS_PER_WRITE)
    {
        const size_t n = std::min(WORDS_PER_WRITE, words - at);
        data.clear();
        // Only the low 48 bits are sent, highest byte first: 0x0000112233445566 goes out as 11 22
        // 33 44 55 66.
        for (size_t i = 0; i < n; ++i)
            for (int b = 5; b >= 0; --b)
                data.push_back(UBYTE(program[at + i] >> (8 * b)));
        Send(GetUSBManager()->GetStream(),
             MakeFPGADSPRecord(true, opcode, ULONG(PROGRAM_STARTS[processor] + at), data.data(), data.size()));
    }
}

bool cUSBDriverFDSP::CheckDSPProgramCode(eFPGAProcessors processor, const uint64_t *program)
{
    using namespace USBDriverFDSPRecordsDetail;
    if (GetUSBManager() == nullptr || GetUSBManager()->GetStream() == nullptr)
        return true;
    if (program == nullptr)
    {
        ERR_TRACE("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return false;
    }
    if (processor < FPGA_MIXER || processor > FPGA_MONITOR_PROCESSOR)
    {
        ERR_TRACE("Unhandled FPGAProcessor = %d", int(processor));
        return false;
    }
    if (processor != FPGA_DELAY_UNIT && processor != FPGA_DELAY_UNIT_INITIALISE)
    {
        ERR_TRACE("Selected FPGAProcessor %d does not support read back", int(processor));
        return false;
    }
    const tBoardStreamPtr &file = GetUSBManager()->GetStream();
    const size_t words = ProgramWords(processor);
    // A mismatch or a short packet does not end the loop, so the rest is still read and every
    // short packet is traced; mismatching words are not.
    bool same = true;
    std::vector<UBYTE> reply;
    for (size_t at = 0; at < words; at += WORDS_PER_READ)
    {
        const size_t n = std::min(WORDS_PER_READ, words - at);
        const size_t replyLength = READ_WORD_BYTES * n + 2;
        Send(file, MakeFPGADSPRecord(false, OP_PROGRAM_READ, ULONG(PROGRAM_STARTS[processor] + at), nullptr, replyLength));
        reply.assign(replyLength, 0);
        if (file->Read(reply.data(), int(replyLength)) < int(replyLength))
        {
            ERR_TRACE("FPGA program read back short at 0x%X", unsigned(PROGRAM_STARTS[processor] + at));
            same = false;
            continue;
        }
        for (size_t i = 0; i < n; ++i)
        {
            uint64_t word = 0;
            for (int b = 0; b < 6; ++b)
                word = word << 8 | reply[READ_WORD_OFFSET + READ_WORD_BYTES * i + size_t(b)];
            // The top 16 bits are not part of a program record, so they are masked off before
            // comparing.
            if (word != (program[at + i] & 0xFFFFFFFFFFFFull))
                same = false;
        }
    }
    return same;
}

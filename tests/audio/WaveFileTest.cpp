// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "SpecialFiles.h"
#include "WaveBytes.h"
#include "audio/WaveFile.h"

using namespace darken;

using namespace wavebytes;

namespace {

// Builds small RIFF and RIFX files in memory and holds the wave parser and the file reader to
// them. One table pairs files that must be accepted with the format, data offset and data size the
// parser must find; another pairs broken or non-PCM files with words its error must contain. The
// helpers encode a format into header and samples, and some rows then damage single bytes. The
// last test goes through real files on disk, where whatever cannot be read must end in the same
// exception type that the parser throws.
Bytes ramp(const Format& f, std::size_t frames)
{
    // Frame i, channel c holds i * 2 + c, so stereo counts up without a gap: frame 0 gives 0 and
    // 1, frame 1 gives 2 and 3. The checks on parsed layouts depend on how many bytes this makes,
    // not on the values.
    return samples(f, frames, [](std::size_t i, int c) { return static_cast<int>(i * 2 + c); });
}

} // namespace

// The parser must walk the chunks in whatever order and state they come, and report where the
// samples lie without changing them. Nothing here is converted or played.
TEST(WaveFile, findsFormatAndDataOfPcmFiles)
{
    const Format mono16{1, 1, 44100, 16};
    const Format stereo8{1, 2, 11025, 8};
    // Works on a copy, so a format can be wrapped in place within a row. The second flag picks
    // between two ways of writing the sub-format's GUID, and the parser has to accept both in a
    // RIFX file.
    const auto rifx = [](Format f, bool tagOnlyBigEndian = false) {
        f.bigEndian = true;
        f.guidTagOnlyBigEndian = tagOnlyBigEndian;
        return f;
    };
    // Asks for the B-format GUID only. Whether the parser reports a sound field also depends on
    // the channels: three or four give true in the rows below, two give false.
    const auto bFormat = [](Format f) {
        f.ambisonic = true;
        return f;
    };
    // Silence is enough for rows about the header, as only the size counts: 2 frames of 4 channels
    // at 3 bytes are 24 bytes.
    const auto wave = [](const Format& f, std::size_t frames) { return pcmWave(f, frames, [](std::size_t, int) { return 0; }); };
    // Two more bytes in the body move the samples from offset 44 to 46, so a parser that assumed a
    // 16-byte body would miss them.
    const Bytes fmt18 = [&] {
        Bytes body = fmtBody(mono16);
        put16(body, 0); // the extension size some writers add
        return chunk("fmt ", body);
    }();
    struct Case {
        const char* what;
        Bytes file;
        PcmFormat format;
        // The offset counts from the start of the file: 12 bytes of RIFF header, 8 of chunk
        // header, 16 of format body and 8 of data header make 44. The 40-byte extensible body
        // makes it 68. A 3-byte LIST chunk ahead adds 8 + 3 + 1 = 12 with its padding, giving 56,
        // or 55 without. The size counts whole frames only, so 7 bytes of 16-bit mono give 6.
        std::size_t dataOffset, dataBytes;
    };
    // In the expected format the third number is the room a sample takes and the fourth its valid
    // bits: 12 bits in a plain header are stored in 16, and 20 in 24.
    const Case cases[] = {
        {"plain 16-bit mono", riff({fmtChunk(mono16), chunk("data", ramp(mono16, 3))}), {1, 44100, 16, 16}, 44, 6},
        {"8-bit stereo", riff({fmtChunk(stereo8), chunk("data", ramp(stereo8, 5))}), {2, 11025, 8, 8}, 44, 10},
        {"odd chunk with padding before fmt",
         riff({chunk("LIST", Bytes(3, 'x')), fmtChunk(mono16), chunk("data", ramp(mono16, 2))}),
         {1, 44100, 16, 16}, 56, 4},
        {"data before fmt", riff({chunk("data", ramp(mono16, 2)), fmtChunk(mono16)}), {1, 44100, 16, 16}, 20, 4},
        {"18-byte fmt", riff({fmt18, chunk("data", ramp(mono16, 1))}), {1, 44100, 16, 16}, 46, 2},
        {"odd 8-bit data chunk, padded", riff({fmtChunk(Format{1, 1, 8000, 8}), chunk("data", Bytes(3, 128))}),
         {1, 8000, 8, 8}, 44, 3},
        {"a partial last frame, left out", riff({fmtChunk(mono16), chunk("data", Bytes(7))}), {1, 44100, 16, 16}, 44, 6},
        {"bytes after the RIFF form", [&] {
             // The form's size is set before the junk is added, so these five bytes lie outside
             // it. They are also fewer than the 8 of a chunk header.
             Bytes b = riff({fmtChunk(mono16), chunk("data", ramp(mono16, 1))});
             b.insert(b.end(), {'j', 'u', 'n', 'k', 0xFF});
             return b;
         }(), {1, 44100, 16, 16}, 44, 2},

        // Sizes that lie: the chunks that follow count.
        {"a RIFF size of 0, as a writer that streams leaves it", riff({fmtChunk(mono16), chunk("data", ramp(mono16, 3))}, 0),
         {1, 44100, 16, 16}, 44, 6},
        {"a RIFF size that ends the form inside the data chunk",
         riff({fmtChunk(mono16), chunk("data", ramp(mono16, 3))}, 36), {1, 44100, 16, 16}, 44, 6},
        {"an odd chunk that a writer never padded",
         riff({chunk("LIST", Bytes(3, 'x'), false), fmtChunk(mono16), chunk("data", ramp(mono16, 2))}),
         {1, 44100, 16, 16}, 55, 4},

        // Fewer valid bits than their room.
        {"12 bits in a plain header", riff({fmtChunk({1, 1, 8000, 12}), chunk("data", Bytes(4))}), {1, 8000, 16, 12}, 44, 4},
        {"20 bits in a plain header", riff({fmtChunk({1, 2, 8000, 20}), chunk("data", Bytes(12))}), {2, 8000, 24, 20}, 44, 12},
        {"24 valid bits in 32-bit extensible samples",
         riff({fmtChunk({kExtensible, 2, 48000, 32, 1, 24}), chunk("data", Bytes(16))}), {2, 48000, 32, 24}, 68, 16},
        {"extensible with 0 valid bits: all of them",
         riff({fmtChunk({kExtensible, 1, 48000, 24, 1, 0}), chunk("data", Bytes(6))}), {1, 48000, 24, 24}, 68, 6},

        // The sub-format's GUID as big-endian writers put it.
        {"RIFX, the GUID's fields big-endian", wave(rifx({kExtensible, 1, 44100, 32}), 3),
         {1, 44100, 32, 32, true}, 68, 12},
        {"RIFX, only the GUID's tag big-endian", wave(rifx({kExtensible, 2, 16000, 24}, true), 2),
         {2, 16000, 24, 24, true}, 68, 12},

        // Ambisonic B-format: a field of three or more components, else speakers.
        {"B-format W, X, Y, Z", wave(bFormat({kExtensible, 4, 48000, 24}), 2), {4, 48000, 24, 24, false, true}, 68, 24},
        {"B-format in RIFX, W, X, Y", wave(rifx(bFormat({kExtensible, 3, 44100, 16})), 1),
         {3, 44100, 16, 16, true, true}, 68, 6},
        {"B-format of two channels: plain stereo", wave(bFormat({kExtensible, 2, 48000, 24}), 1),
         {2, 48000, 24, 24, false, false}, 68, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal throws out of the loop and ends the test, while a wrong field below only marks
        // its row as failed and lets the others run.
        const PcmLayout layout = parseWave(c.file);
        EXPECT_EQ(layout.format.channels, c.format.channels);
        EXPECT_EQ(layout.format.sampleRate, c.format.sampleRate);
        EXPECT_EQ(layout.format.bitsPerSample, c.format.bitsPerSample);
        EXPECT_EQ(layout.format.validBits, c.format.validBits);
        EXPECT_EQ(layout.format.bigEndian, c.format.bigEndian);
        EXPECT_EQ(layout.format.ambisonic, c.format.ambisonic);
        EXPECT_EQ(layout.dataOffset, c.dataOffset);
        EXPECT_EQ(layout.dataBytes, c.dataBytes);
    }
}

// Each row must fail for its own reason, so the order of the parser's checks matters too: a file
// with several faults has to report the one named here.
TEST(WaveFile, refusesEveryBrokenOrNonPcmForm)
{
    const Format pcm{};
    const Bytes data = chunk("data", ramp(pcm, 4));
    // The data chunk stays the same whatever the format says. Four channels of 32-bit samples need
    // 16 bytes a frame, yet such a row must still be refused for its format tag, not for the size
    // of its data.
    const auto withFormat = [&](Format f) { return riff({fmtChunk(f), data}); };
    const Bytes good = riff({fmtChunk(pcm), data});
    // Shortens a body before it is wrapped in a chunk, so the chunk's size matches what is there
    // and the parser meets a short format rather than a chunk past the end. n must not exceed the
    // size, as the subtraction is unsigned.
    const auto cut = [](Bytes b, std::size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    struct Case {
        Bytes file;
        const char* message;
    };
    // Many numbers sit just outside what is accepted: 11 bits where 12 pass, 9 channels where 8
    // do, 999 Hz where 1,000 does. In the last row 600,000 one-byte frames at 1,000 Hz last
    // exactly 600 seconds, so the limit itself is already refused.
    const Case cases[] = {
        {{}, "not a RIFF WAVE file"},
        {Bytes(good.begin(), good.begin() + 11), "not a RIFF WAVE file"},
        {[&] { Bytes b = good; b[3] = 'Y'; return b; }(), "not a RIFF WAVE file"},
        {[&] { Bytes b = good; b[8] = 'A'; return b; }(), "not a RIFF WAVE file"},
        {riff({}, 2), "not a RIFF WAVE file"},
        // Damage before both fmt and data are whole loses what follows.
        {riff({fmtChunk(pcm), Bytes{'L', 'I', 'S', 'T'}}), "chunk header of the wave file is cut short"},
        {riff({fmtChunk(pcm), Bytes{'L', 'I', 'S', 'T', 0xFF, 0, 0, 0}, data}), "chunk of the wave file points past its end"},
        {[&] {
             // The format chunk claims more bytes than the file holds.
             Bytes b = riff({data, fmtChunk(pcm)});
             // The format chunk is the file's last 24 bytes: a 4-byte name, the size, then 16
             // bytes of body. Byte 20 from the end is thus the size's lowest, and it now claims
             // 255.
             b[b.size() - 20] = 0xFF;
             return b;
         }(), "chunk of the wave file points past its end"},
        {riff({data}), "no format chunk"},
        {riff({chunk("fmt ", cut(fmtBody(pcm), 2)), data}),
         "format chunk of the wave file is too short"},
        {withFormat({3, 1, 44100, 32}), "not PCM (format tag 3)"},
        {withFormat({2, 1, 44100, 4}), "not PCM (format tag 2)"},
        {withFormat({kExtensible, 1, 44100, 32, 3}), "not PCM (format tag 65534, sub-format 3)"},
        {[&] {
             Format f{kExtensible, 4, 44100, 32, 3};
             f.ambisonic = true;
             return withFormat(f);
         }(), "not PCM (format tag 65534, Ambisonic B-format sub-format 3)"},
        {[&] {
             // A little-endian file's GUID is little-endian only.
             Format f{kExtensible, 1, 44100, 16};
             f.bigEndian = true;
             Bytes b = riff({fmtChunk({kExtensible, 1, 44100, 16}), data});
             const Bytes bigEndianBody = fmtBody(f);
             // The body starts at 12 + 8 = 20 and the GUID 24 bytes into it, so only the GUID is
             // replaced. The fields before it stay little-endian and still read as valid.
             std::copy(bigEndianBody.begin() + 24, bigEndianBody.end(), b.begin() + 20 + 24);
             return b;
         }(), "not PCM (format tag 65534, unknown sub-format)"},
        {[&] {
             Bytes b = withFormat({kExtensible, 1, 44100, 16});
             b[20 + 24 + 15] = 0; // the last byte of the GUID, which starts 24 bytes into the body at 20
             return b;
         }(), "not PCM (format tag 65534, unknown sub-format)"},
        {riff({chunk("fmt ", cut(fmtBody({kExtensible, 1, 44100, 16}), 1)), data}),
         "extensible format chunk of the wave file is too short"},
        {withFormat({1, 1, 44100, 11}), "11 bits per sample"},
        {withFormat({1, 1, 44100, 33}), "33 bits per sample"},
        {withFormat({kExtensible, 1, 44100, 20}), "20 bits per sample"},
        {withFormat({kExtensible, 1, 44100, 16, 1, 8}), "8 valid bits in 16-bit samples"},
        {withFormat({kExtensible, 1, 44100, 16, 1, 17}), "17 valid bits in 16-bit samples"},
        // The data's whole size counts only where the data chunk is whole.
        {[&] { Bytes b = riff({fmtChunk(pcm), chunk("data", ramp(pcm, 4))}, 0); b.pop_back(); return b; }(),
         "not a RIFF WAVE file"},
        {withFormat({1, 1, 44100, 0}), "0 bits per sample"},
        {withFormat({1, 0, 44100, 16}), "0 channels"},
        {withFormat({1, 9, 44100, 16}), "9 channels"},
        {withFormat({1, 1, 0, 16}), "sample rate of the wave file (0 Hz)"},
        {withFormat({1, 1, 999, 16}), "(999 Hz)"},
        {withFormat({1, 1, 384001, 16}), "(384001 Hz)"},
        {riff({fmtChunk(pcm)}), "no data chunk"},
        {riff({fmtChunk(pcm), chunk("data", {})}), "data chunk of the wave file is empty"},
        {riff({fmtChunk(pcm), chunk("data", Bytes(1))}), "holds less than one sample frame"},
        {riff({fmtChunk({1, 6, 44100, 24}), chunk("data", Bytes(17))}), "holds less than one sample frame"},
        {riff({fmtChunk({1, 1, 1000, 8}), chunk("data", Bytes(600 * 1000, 128))}), "longer than 600 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            // The result is dropped, since only the exception counts. One of another type would
            // leave the loop and fail the whole test.
            parseWave(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const WaveFormatError& e) {
            // Part of the text is enough, so a row can name just the words or number that tell its
            // fault from the others.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(WaveFile, readsWholeFilesAndReportsThoseItCannotRead)
{
    TestFolder dir;
    const Bytes bytes = pcmWave(Format{}, 20000, [](std::size_t i, int) { return static_cast<int>(i); });
    writeFile(dir.path() / "a.wav", bytes);
    // The bytes must come back unchanged, header included.
    EXPECT_EQ(readWaveFile((dir.path() / "a.wav").string()), bytes);

    // A pipe would hold up the game for as long as no one writes it.
    std::vector<std::filesystem::path> unreadable{dir.path() / "missing.wav", dir.path()};
    // Where no pipe can be made, the test goes on with the missing file and the folder.
    if (makeNamedPipe((dir.path() / "pipe.wav").string()))
        unreadable.push_back(dir.path() / "pipe.wav");
    for (const auto& path : unreadable) {
        try {
            readWaveFile(path.string());
            ADD_FAILURE() << path << " was read";
        } catch (const WaveFormatError& e) {
            // The error has to name the path exactly as it was passed in.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

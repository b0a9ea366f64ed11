// compose_bgm: writes the game's music loops and one-shot sounds as 16-bit
// mono WAV files, all made from the scores and voices in this folder.
//
//   compose_bgm OUT_DIR [NAME...]
//
// writes OUT_DIR/bgm/<loop>.wav and OUT_DIR/sfx/<sound>.wav (only the named
// ones when names are given) and prints each file's length, peak, RMS,
// weighted loudness and, for loops, the step across the seam next to the
// largest step inside.
// scripts/compose-bgm.sh turns them into the shipped OGG files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pieces.hpp"

namespace {

bool wanted(const std::vector<std::string>& names, const char* name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

bool write_piece(const rudoz::synth::Piece& piece, const std::filesystem::path& dir, bool loops) {
    const rudoz::synth::Signal s = piece.render();
    if (s.empty()) {
        std::fprintf(stderr, "%s: nothing rendered\n", piece.name);
        return false;
    }
    const std::string path = (dir / (std::string(piece.name) + ".wav")).string();
    if (!rudoz::synth::write_wav(path, s, piece.rate)) return false;
    std::printf("%-18s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS  weighted %6.2f dB", piece.name,
                static_cast<double>(s.size()) / piece.rate, rudoz::synth::gain_to_db(rudoz::synth::peak(s)),
                rudoz::synth::gain_to_db(rudoz::synth::rms(s)), rudoz::synth::loudness_db(s, piece.rate));
    if (loops) {
        float largest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
        std::printf("  seam step %.5f (largest step %.5f, ends %.5f %.5f)", std::fabs(s.front() - s.back()), largest,
                    s.front(), s.back());
    }
    std::printf("\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::vector<std::string> names(argv + 2, argv + argc);
    std::error_code ec;
    for (const char* sub : {"bgm", "sfx"}) {
        std::filesystem::create_directories(out / sub, ec);
        if (ec) {
            std::fprintf(stderr, "cannot make %s: %s\n", (out / sub).string().c_str(), ec.message().c_str());
            return 1;
        }
    }
    bool ok = true;
    for (const rudoz::synth::Piece& piece : rudoz::synth::music_pieces())
        if (wanted(names, piece.name)) ok &= write_piece(piece, out / "bgm", true);
    for (const rudoz::synth::Piece& piece : rudoz::synth::sound_pieces())
        if (wanted(names, piece.name)) ok &= write_piece(piece, out / "sfx", false);
    return ok ? 0 : 1;
}

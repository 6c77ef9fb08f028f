/*
 * Renders the tunes one by one into numbered WAV files in the folder named on the command line. A
 * standard exception stops the run with a message and a failing exit code, leaving the files
 * already written.
 */
#include "Tunes.h"
#include "Wave.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out late errors, such as a full disk, which the stream's destructor
    // would drop silently.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void writeSounds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const Tune& tune : tunes()) {
        const std::string name = "Snd" + std::to_string(++number) + ".wav";
        writeFile(folder / name, encodeWave(synthesise(tune), sampleRate));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "Usage: make_sounds FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        writeSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

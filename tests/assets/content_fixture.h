/*
 * The constructor fills a temporary folder with fixed files, and zip() packs that folder afresh on
 * each call, so changes made through path() in between reach the next archive.
 */
#pragma once
// A content folder holding one small file of each kind, and broken ones, packed in memory.
#include "archive_packer.h"
#include "fixtures.h"
#include "tests/support/temp_dir.h"

#include <string>
#include <vector>

namespace hf::test {

class ContentFolder {
public:
    ContentFolder() {
        const auto& root = dir_.path();
        writeFile(root / "templates/wall.json", std::string(R"({"name": "Wall", "children": [{"name": "Brick"}]})"));
        writeFile(root / "sounds/click.wav", makeWav(2, 22050, 16, 441));
        writeFile(root / "sounds/tone8.wav", makeWav(1, 8000, 8, 4000));
        writeFile(root / "pictures/dot.png", makePng(3, 2));
        writeFile(root / "meshes/quad.obj", quadObj());
        writeFile(root / "notes.txt", std::string("hello\n"));
        writeFile(root / "broken/bad.json", std::string("{\"name\": "));
        // 1e999 is beyond the largest double, about 1.8e308.
        writeFile(root / "broken/overflow.json", std::string(R"({"name": "Map", "speed": 1e999})"));
        // 2000 levels, far over the limit of 256 that the load test expects in the error line.
        writeFile(root / "broken/deep.json", std::string(2000, '[') + std::string(2000, ']'));
        writeFile(root / "broken/bad.wav", std::string("RIFF....WAVEnothing"));
        writeFile(root / "broken/bad.png", std::string("not a picture"));
        writeFile(root / "broken/empty.obj", std::string("# no faces\n"));
        // Only one vertex is defined, so the face's 2 and 3 point past the end.
        writeFile(root / "broken/bad_index.obj", std::string("v 0 0 0\nf 1 2 3\n"));
    }

    const std::filesystem::path& path() const { return dir_.path(); }
    Bytes zip() const { return hf::pack::packDirectory(dir_.path()); }

    // Tests compare this list whole with an archive's paths(), so it must be in byte order:
    // bad.wav precedes bad_index.obj because '.' (0x2E) is below '_' (0x5F). A file added to the
    // constructor needs its entry here.
    static std::vector<std::string> allPaths() {
        return {"broken/bad.json",      "broken/bad.png",   "broken/bad.wav",   "broken/bad_index.obj",
                "broken/deep.json",     "broken/empty.obj", "broken/overflow.json", "meshes/quad.obj",
                "notes.txt",            "pictures/dot.png", "sounds/click.wav", "sounds/tone8.wav",
                "templates/wall.json"};
    }

private:
    TempDir dir_;
};

} // namespace hf::test

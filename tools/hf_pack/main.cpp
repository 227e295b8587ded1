// hf_pack: packs a content folder into the enciphered asset archive.
#include "archive_packer.h"
#include "engine/assets/archive_key.h"
#include "pack_texts.h"
#include "pack_options.h"

#include <iostream>
#include <vector>

// Exits with 0 after packing or showing help, 1 when packing fails and 2 when the command line is
// wrong, so a build script can tell them apart.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const hf::pack::ParsedArguments parsed = hf::pack::parseArguments(args, engine::assets::kArchiveKey);
    // Help comes back without options too, so it must be tested before their absence is taken as
    // an error.
    if (parsed.help) {
        std::cout << hf::pack::messages::kUsage << '\n';
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "hf_pack: " << parsed.error << '\n' << hf::pack::messages::kUsage << '\n';
        return 2;
    }
    try {
        hf::pack::writeArchive(parsed.options->in, parsed.options->out, parsed.options->key);
    } catch (const hf::pack::PackError& e) {
        std::cerr << "hf_pack: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// hf_gen: writes the generated sounds and pictures of one section of a content recipe.
//   hf_gen --recipe assets/generated.json --section archive --out DIR
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content_gen.h"

int main(int argc, char** argv) {
    std::string recipePath, section, out;
    // Options are taken in pairs, and the i + 1 bound keeps the value's index valid. Unknown
    // options are skipped here.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view option = argv[i];
        if (option == "--recipe") recipePath = argv[i + 1];
        else if (option == "--section") section = argv[i + 1];
        else if (option == "--out") out = argv[i + 1];
    }
    // Seven arguments are the program name and three pairs. An unknown or repeated option
    // therefore leaves one of the strings empty and ends here too. Bad usage returns 2, a failed
    // run 1.
    if (recipePath.empty() || section.empty() || out.empty() || argc != 7) {
        std::cerr << "usage: hf_gen --recipe FILE --section NAME --out DIR\n";
        return 2;
    }
    try {
        std::ifstream file(recipePath);
        if (!file) throw hf::gen::GenError("cannot read " + recipePath);
        // Malformed JSON throws a std::exception as well, so it is reported below with the
        // recipe's path.
        nlohmann::json recipe = nlohmann::json::parse(file);
        hf::gen::generateSection(recipe, section, out);
    } catch (const std::exception& e) {
        std::cerr << "hf_gen: " << recipePath << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

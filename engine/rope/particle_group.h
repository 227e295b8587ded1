#pragma once
// A named set of a rope's particles (indices local to the rope). A blueprint has one group per
// control point; attachments bind a group to a target.
#include <string>
#include <vector>

namespace engine::rope {

struct ParticleGroup {
    std::string name;
    std::vector<int> particleIndices;

    bool empty() const { return particleIndices.empty(); }
};

} // namespace engine::rope

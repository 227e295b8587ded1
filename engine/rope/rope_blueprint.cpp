/*
 * Turns a control-point path into evenly spaced particles. generate() measures the spans as
 * polylines into one arc-length table, derives the spacing from thickness and resolution, and
 * refuses a count above the limit before laying out anything. For each particle it then looks up
 * an arc length in the table and blends the two control points around that place. Groups must
 * already have been built by flushEvents(), since generate() fills in existing groups and makes
 * none.
 */
#include "engine/rope/rope_blueprint.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::rope {
namespace {

std::atomic<int> particleLimit{kDefaultMaxParticlesPerRope};

// Each curve span is measured as a polyline of this many pieces; particles lie on it, so their
// spacing along it is exact (and a straight span is exact everywhere).
constexpr int kSamplesPerSpan = 32;
constexpr float kMinSpacing = 1e-4f;

// Arc length at each sample of every span: table[span * (kSamplesPerSpan + 1) + k].
std::vector<float> arcTable(const RopePath& path) {
    // The total runs on across spans, so a row starts with the value the row before it ended on.
    // With two spans the second row starts at index 33 and holds the length of the first span
    // there.
    const int spans = path.controlPointCount() - 1;
    std::vector<float> table;
    table.reserve(std::size_t(std::max(spans, 0)) * (kSamplesPerSpan + 1));
    float total = 0;
    for (int span = 0; span < spans; ++span) {
        glm::vec3 previous = path.evaluate(span, 0.f);
        table.push_back(total);
        for (int k = 1; k <= kSamplesPerSpan; ++k) {
            const glm::vec3 p = path.evaluate(span, float(k) / kSamplesPerSpan);
            total += glm::length(p - previous);
            previous = p;
            table.push_back(total);
        }
    }
    return table;
}

struct PathLocation {
    int span = 0;
    int sample = 0; // polyline piece within the span
    float f = 0;    // fraction along that piece
    float t() const { return (float(sample) + f) / kSamplesPerSpan; }
};

// Where arc length s lies on the polyline.
PathLocation locate(const std::vector<float>& table, int spans, float s) {
    for (int span = 0; span < spans; ++span) {
        const float* row = &table[std::size_t(span) * (kSamplesPerSpan + 1)];
        // Only the last span, and within it the last piece, takes an s past its end: rounding can
        // put s slightly above the total, and the clamp below then yields the end point.
        if (s > row[kSamplesPerSpan] && span + 1 < spans) continue;
        for (int k = 0; k < kSamplesPerSpan; ++k) {
            if (s > row[k + 1] && k + 1 < kSamplesPerSpan) continue;
            const float width = row[k + 1] - row[k];
            return {span, k, width > 0 ? std::clamp((s - row[k]) / width, 0.f, 1.f) : 0.f};
        }
    }
    return {std::max(spans - 1, 0), kSamplesPerSpan - 1, 1.f};
}

glm::vec3 polylinePoint(const RopePath& path, const PathLocation& at) {
    const glm::vec3 a = path.evaluate(at.span, float(at.sample) / kSamplesPerSpan);
    const glm::vec3 b = path.evaluate(at.span, float(at.sample + 1) / kSamplesPerSpan);
    return glm::mix(a, b, at.f);
}

float meanThickness(const std::vector<ControlPoint>& points) {
    float sum = 0;
    for (const auto& p : points) sum += p.thickness;
    return points.empty() ? 0.f : sum / float(points.size());
}

void addParticle(GeneratedParticles& out, const glm::vec3& position, const ControlPoint& a, const ControlPoint& b,
                 float t) {
    const float mass = glm::mix(a.mass, b.mass, t);
    out.positions.push_back(position);
    out.invMasses.push_back(mass > 0 ? 1.f / mass : 0.f);
    out.radii.push_back(glm::mix(a.thickness, b.thickness, t));
    // A filter cannot be blended, so it comes from the control point nearer in curve parameter; a
    // t of exactly 0.5 takes b's.
    out.filters.push_back(t < 0.5f ? a.filter : b.filter);
    out.colors.push_back(glm::mix(a.color, b.color, t));
}

} // namespace

void setMaxParticlesPerRope(int count) { particleLimit = std::max(count, 1); }
int maxParticlesPerRope() { return particleLimit; }

RopeBlueprint::RopeBlueprint(const RopeBlueprint& other)
    : Object(), resolution(other.resolution), pooledParticles(other.pooledParticles), path(other.path),
      particles_(other.particles_), length_(other.length_), generated_(other.generated_),
      tooLong_(other.tooLong_), wantedParticles_(other.wantedParticles_) {}

void RopeBlueprint::generate() {
    particles_ = {};
    length_ = 0;
    generated_ = true;
    tooLong_ = false;
    wantedParticles_ = 0;
    const auto& points = path.controlPoints();
    // Cleared before any return, so a refused path keeps no indices into particles that are gone.
    for (auto& group : path.groups_) group.particleIndices.clear();
    const double pooled = std::max(pooledParticles, 0);
    if (points.size() <= 1 && !(points.size() + pooled <= double(maxParticlesPerRope()))) {
        wantedParticles_ = double(points.size()) + pooled;
        tooLong_ = true;
        return;
    }
    if (points.empty()) return;
    if (points.size() == 1) {
        addParticle(particles_, points[0].position, points[0], points[0], 0.f);
        if (!path.groups_.empty()) path.groups_[0].particleIndices = {0};
        return;
    }

    const int spans = int(points.size()) - 1;
    const std::vector<float> table = arcTable(path);
    length_ = table.back();
    // The floors keep zero out of both divisors: resolution counts as at least 0.001, and zero
    // thickness gives a spacing of 0.0001.
    const float spacing = std::max(meanThickness(points) / std::max(resolution, 1e-3f), kMinSpacing);
    // Counted in double first: the int below must not overflow for a path of any length.
    wantedParticles_ = std::ceil(double(length_) / double(spacing) - 1e-4) + 1 + pooled;
    // The negated test also refuses a NaN count, for which every ordered comparison is false.
    if (!(wantedParticles_ <= double(maxParticlesPerRope()))) {
        tooLong_ = true;
        return;
    }
    // Rounds up and shrinks the spacing to fit: length 10.2 at 0.5 gives 20.4, hence 21 segments,
    // 22 particles and a rest length near 0.486. The 1e-4 stops float noise on an exact 20 from
    // adding a segment. A zero length still gets one segment.
    const int segments = std::max(1, int(std::ceil(length_ / spacing - 1e-4f)));
    particles_.restLength = length_ / float(segments);
    particles_.reserve(std::size_t(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float s = length_ * float(i) / float(segments);
        const PathLocation at = locate(table, spans, s);
        addParticle(particles_, polylinePoint(path, at), points[std::size_t(at.span)],
                    points[std::size_t(at.span) + 1], at.t());
    }

    // Group k: the particle nearest control point k (flushed groups follow the points in order).
    for (std::size_t k = 0; k < path.groups_.size() && k < points.size(); ++k) {
        // With spans of length 4 and 6 and 20 segments, control point 1 gets particle 4 / 10 * 20
        // = 8. A zero-length path has no ratio to use, so the first point gets particle 0 and the
        // others the last one.
        const float s = k < std::size_t(spans) ? table[k * (kSamplesPerSpan + 1)] : length_;
        const int index = length_ > 0 ? int(std::lround(s / length_ * float(segments))) : (k == 0 ? 0 : segments);
        path.groups_[k].particleIndices = {std::clamp(index, 0, segments)};
    }
}

} // namespace engine::rope

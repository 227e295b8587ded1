// The scene through the main camera: lit meshes, then trails and particles.
#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/light.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render/render_texts.h"
#include "engine/render/renderer_state.h"
#include "engine/rope/extruded_rope_renderer.h"

namespace engine {
namespace {

void drawMeshes(gl::RenderState& s, const Camera& camera) {
    const gl::Program& p = s.lit;
    // Without a usable program the meshes are left out, while trails and particles still draw
    // through the batch.
    if (!p.valid()) return;
    p.use();
    p.set("uViewProjection", s.viewProjection);
    p.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    if (const Light* light = Light::main()) {
        p.set("uLightDirection", glm::normalize(light->transform().forward()));
        p.set("uLightColour", glm::vec3(light->colour) * light->intensity);
        p.set("uAmbient", glm::vec3(light->ambient));
    } else {
        // Uniforms keep their values between frames, so this branch sets all three again. Black
        // light with white ambient leaves the plain surface colour.
        p.set("uLightDirection", glm::vec3(0, 0, 1));
        p.set("uLightColour", glm::vec3(0.f));
        p.set("uAmbient", glm::vec3(1.f));
    }
    // Used for renderers that have no material of their own, so they draw with a default Material.
    const Material plain;
    auto draw = [&](const gl::GpuMesh& gpu, const Material& material, const glm::mat4& model) {
        p.set("uModel", model);
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling: a scale of (2, 1, 1) gives normals a factor of (0.5, 1, 1).
        p.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
        p.set("uColour", material.colour);
        p.set("uUvScale", material.textureScale);
        p.set("uUvOffset", material.mainTextureOffset());
        glBindTexture(GL_TEXTURE_2D, s.textureOr(s.textures.get(material.texture)));
        glBindVertexArray(gpu.vao);
        // The null pointer is an offset of zero into the index buffer that the vertex array holds.
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    // One renderer may draw its filter's mesh, a rope, both or neither; a missing mesh does not
    // stop the rope.
    for (MeshRenderer* renderer : world().findObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || !camera.draws(renderer->sceneObject().layer)) continue;
        const Material& material = renderer->material ? *renderer->material : plain;
        if (const auto* filter = renderer->sceneObject().getComponent<MeshFilter>()) {
            if (const gl::GpuMesh* gpu = s.meshes.get(filter->sharedMesh))
                draw(*gpu, material, renderer->transform().localToWorld());
        }
        // A rope's tube is built in world space each frame, drawn with its object's material.
        if (const auto* rope = renderer->sceneObject().getComponent<rope::ExtrudedRopeRenderer>(); rope && rope->enabled()) {
            const rope::RopeMesh& m = rope->mesh();
            if (const gl::GpuMesh* gpu = s.ropes.upload(rope, m.positions, m.normals, m.uvs, m.indices))
                draw(*gpu, material, glm::mat4(1.f));
        }
    }
    // An index buffer bound later would otherwise be recorded in the last mesh's vertex array.
    glBindVertexArray(0);
}

// A strip along the points, as wide as the trail, turned towards the camera; each point fades
// with its age, to nothing at the end of the trail's time.
void drawTrail(gl::RenderState& s, const TrailRenderer& trail) {
    const auto& points = trail.points();
    // Two points are the least that make a strip. The test also keeps both divisors below, the
    // trail's time and the point count less one, above zero.
    if (points.size() < 2 || trail.time <= 0.f) return;
    const double now = Time::time();
    auto vertex = [&](std::size_t i, float side) {
        const glm::vec3 p = points[i].position;
        // The direction runs from the previous point to the next, or to the point itself at either
        // end. Neighbouring quads thus share the same edge at a bend and leave no gap.
        const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        glm::vec3 across = glm::cross(along, s.cameraPosition - p);
        const float length = glm::length(across);
        // The cross product vanishes when the trail runs straight at the camera or its points
        // coincide; the camera's up vector then replaces a division by zero.
        across = length > 1e-6f ? across / length : s.cameraUp;
        // With a trail time of 2 seconds, a point 0.5 seconds old keeps 0.75 of its alpha. The
        // times are subtracted in double before narrowing, which keeps small ages exact late in a
        // long run.
        const float life = std::clamp(1.f - float(now - points[i].timeStamp) / trail.time, 0.f, 1.f);
        const float v = float(i) / float(points.size() - 1);
        return gl::FlatVertex{p + across * (side * trail.width * 0.5f), {v, side > 0 ? 1.f : 0.f},
                              {glm::vec3(trail.colour), trail.colour.a * life}};
    };
    s.batch.begin(s.white, GL_TRIANGLES, s.viewProjection);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        s.batch.quad(vertex(i, -1.f), vertex(i + 1, -1.f), vertex(i + 1, 1.f), vertex(i, 1.f));
}

// Camera-facing squares of the particle's size, fading over its lifetime.
void drawParticles(gl::RenderState& s, const ParticleSystem& system) {
    s.batch.begin(s.white, GL_TRIANGLES, s.viewProjection);
    for (const Particle& particle : system.particles()) {
        // Half the size goes to either side of the centre, so a particle of size 2 reaches 1 unit
        // each way.
        const glm::vec3 r = s.cameraRight * (particle.size * 0.5f);
        const glm::vec3 u = s.cameraUp * (particle.size * 0.5f);
        // At age 1 of a lifetime of 4 the alpha factor is 0.75; a lifetime of zero gives an
        // invisible particle instead of a division by zero.
        const float life = particle.lifetime > 0 ? std::clamp(1.f - particle.age / particle.lifetime, 0.f, 1.f) : 0.f;
        const glm::vec4 c{glm::vec3(particle.colour), particle.colour.a * life};
        const glm::vec3 p = particle.position;
        s.batch.quad({p - r - u, {0, 0}, c}, {p + r - u, {1, 0}, c}, {p + r + u, {1, 1}, c}, {p - r + u, {0, 1}, c});
    }
}

} // namespace

// Meshes come first because they fill the depth buffer that trails and particles are then tested
// against.
void Renderer::drawScene(const Camera& camera) {
    gl::RenderState& s = *state_;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    drawMeshes(s, camera);
    // See-through effects test against the scene's depth but do not hide each other.
    glDepthMask(GL_FALSE);
    for (TrailRenderer* trail : world().findObjectsOfType<TrailRenderer>())
        if (trail->enabled() && camera.draws(trail->sceneObject().layer)) drawTrail(s, *trail);
    for (ParticleSystem* system : world().findObjectsOfType<ParticleSystem>())
        if (system->enabled() && camera.draws(system->sceneObject().layer)) drawParticles(s, *system);
    // The batch may still hold effects, which must be drawn before depth writes come back on.
    s.batch.flush();
    // Clearing the depth buffer obeys this mask too, so leaving it off would make a later clear do
    // nothing.
    glDepthMask(GL_TRUE);
}

} // namespace engine

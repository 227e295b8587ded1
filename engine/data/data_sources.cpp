/*
 * Keeps the three replaceable hooks in one process-wide struct: the setters overwrite a hook, and
 * the lookups call it and turn an unset hook or an empty result into an error, except that
 * template lookups give null.
 */
#include "engine/data/data_sources.h"

#include <string>

#include "engine/data/errors.h"

namespace engine::data {
namespace {

struct Sources {
    AssetSource assets;
    LayerResolver layers;
    TemplateSource templates;
};

// Built on the first call, so a setter also works during the static initialization of another
// file.
Sources& sources() {
    static Sources s;
    return s;
}

} // namespace

void setAssetSource(AssetSource source) { sources().assets = std::move(source); }
void setLayerResolver(LayerResolver resolver) { sources().layers = std::move(resolver); }
void setTemplateSource(TemplateSource source) { sources().templates = std::move(source); }

std::shared_ptr<void> loadAsset(std::string_view path, std::type_index kind) {
    auto& source = sources().assets;
    if (!source) throw FieldValueError("no asset source to load '" + std::string(path) + "'");
    auto asset = source(path, kind);
    if (!asset) throw FieldValueError("missing asset '" + std::string(path) + "'");
    return asset;
}

int resolveLayer(std::string_view name) {
    auto& resolver = sources().layers;
    if (!resolver) throw FieldValueError("no layer table to resolve layer '" + std::string(name) + "'");
    auto layer = resolver(name);
    // Tests the optional and not the number, so layer 0 is a valid result.
    if (!layer) throw FieldValueError("unknown layer '" + std::string(name) + "'");
    return *layer;
}

const nlohmann::json* findTemplateDocument(std::string_view path) {
    auto& source = sources().templates;
    return source ? source(path) : nullptr;
}

} // namespace engine::data

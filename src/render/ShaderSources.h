#pragma once
#include <string>

// GLSL 3.30 sources of the renderer's programs. Every program writes premultiplied colour.
namespace Render::ShaderSources {

extern const char* const kSceneVertex;
// The model fragment program drawing one surface pattern (Engine::Pattern's value).
std::string ModelFragment(int pattern);
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;
extern const char* const kUIVertex;
// The interface fragment program drawing one kind of shape (UIBatch's kinds).
std::string UIFragment(int kind);

}  // namespace Render::ShaderSources

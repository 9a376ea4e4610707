#pragma once

namespace engine::sdl {

// The renderer's GLSL sources (the "#version 330 core" line is added when compiled).
struct Shaders {
    static const char* const LitVertex;
    static const char* const LitFragment;
    static const char* const DepthVertex;
    static const char* const DepthFragment;
    static const char* const WorldQuadVertex;
    static const char* const WorldQuadFragment;
    static const char* const FullScreenVertex;
    static const char* const SmoothFragment;
    static const char* const FinishFragment;
    static const char* const InterfaceVertex;
    static const char* const InterfaceFragment;
};

} // namespace engine::sdl

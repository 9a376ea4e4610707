#include "platform/sdl/Shaders.h"

namespace engine::sdl {

// Per-instance attributes: the model matrix and the material colour. The
// program comes in variants, compiled apart as a software renderer pays for
// every branch a shader has, taken or not: UNLIT (the colour alone), TEXTURED
// (the material's texture sampled), SHADOWS (the sun's map read) and FOG.
const char* const Shaders::LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifndef UNLIT
out vec3 vNormal;
#endif
#ifdef FOG
out vec3 vWorld;
#endif
#ifdef SHADOWS
uniform mat4 uLightViewProjection;
out vec4 vLightPosition;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifndef UNLIT
    mat3 m = mat3(model);
    // The cofactor matrix turns normals right under any scale, without an inverse.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
#endif
#ifdef FOG
    vWorld = world.xyz;
#endif
#ifdef SHADOWS
    vLightPosition = uLightViewProjection * world;
#endif
    vColor = aColor * iColor;
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const Shaders::LitFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifndef UNLIT
in vec3 vNormal;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
#endif
#ifdef FOG
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#endif
#ifdef SHADOWS
in vec4 vLightPosition;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
float Shadow() {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= 0.0015;
    // Four bilinear comparisons half a texel apart: a soft 3 x 3 edge for four taps.
    float sum = texture(uShadowMap, p + vec3(-0.5, -0.5, 0.0) * vec3(uShadowTexel, 1.0));
    sum += texture(uShadowMap, p + vec3(0.5, -0.5, 0.0) * vec3(uShadowTexel, 1.0));
    sum += texture(uShadowMap, p + vec3(-0.5, 0.5, 0.0) * vec3(uShadowTexel, 1.0));
    sum += texture(uShadowMap, p + vec3(0.5, 0.5, 0.0) * vec3(uShadowTexel, 1.0));
    return mix(1.0, sum * 0.25, uShadowStrength);
}
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
#ifdef UNLIT
    fragColor = base;
#else
    vec3 n = normalize(vNormal);
    float direct = max(dot(n, uSunDirection), 0.0);
#ifdef SHADOWS
    if (direct > 0.0) direct *= Shadow();
#endif
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uSunColor * direct);
#ifdef FOG
    float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    lit = mix(lit, uFogColor, f);
#endif
    fragColor = vec4(lit, base.a);
#endif
}
)";

const char* const Shaders::DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

const char* const Shaders::DepthFragment = R"(
void main() {}
)";

// Sprites, lines and particles: world-space vertices built on the CPU.
const char* const Shaders::WorldQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const Shaders::WorldQuadFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 colour = vColor * texture(uTexture, vUv);
    if (colour.a <= 0.003) discard;
    fragColor = colour;
}
)";

// One triangle that covers the screen; needs only a bound, empty vertex array.
const char* const Shaders::FullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A light edge smoothing run once per redraw of the scene: where the
// luminance changes sharply, blend toward the neighbours along the edge. The
// picture is as large as the one smoothed, so each pixel reads its own texel
// and its four neighbours as they are, without filtering, which costs a
// software renderer far less.
const char* const Shaders::SmoothFragment = R"(
uniform sampler2D uScene;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec3 centre = texelFetch(uScene, p, 0).rgb;
    vec3 north = texelFetch(uScene, ivec2(p.x, min(p.y + 1, last.y)), 0).rgb;
    vec3 south = texelFetch(uScene, ivec2(p.x, max(p.y - 1, 0)), 0).rgb;
    vec3 east = texelFetch(uScene, ivec2(min(p.x + 1, last.x), p.y), 0).rgb;
    vec3 west = texelFetch(uScene, ivec2(max(p.x - 1, 0), p.y), 0).rgb;
    float l = Luma(centre), ln = Luma(north), ls = Luma(south), le = Luma(east), lw = Luma(west);
    float lo = min(l, min(min(ln, ls), min(le, lw)));
    float hi = max(l, max(max(ln, ls), max(le, lw)));
    float contrast = hi - lo;
    if (contrast < max(0.05, hi * 0.125)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    // Blend along the edge: across a horizontal edge mix east and west, across a vertical one north and south.
    bool horizontal = abs(ln + ls - 2.0 * l) >= abs(le + lw - 2.0 * l);
    vec3 along = horizontal ? (east + west) * 0.5 : (north + south) * 0.5;
    vec3 across = horizontal ? (north + south) * 0.5 : (east + west) * 0.5;
    float amount = clamp(contrast * 2.0, 0.0, 1.0) * 0.5;
    fragColor = vec4(mix(centre, mix(along, across, 0.35), amount), 1.0);
}
)";

// The window's picture in one pass: the scene's picture (the part of it the
// scene was drawn into) scaled to the window, graded by the post-processing
// (already blended by the volumes' weights) when GRADE is defined, under the
// kept interface picture when INTERFACE is. With EXACT the scene's picture
// is as large as the window and each pixel reads its own texel, unfiltered.
// The variants are compiled apart: a software renderer pays for every
// branch a shader has, taken or not.
const char* const Shaders::FinishFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uUvScale;
uniform vec2 uUvMax;
#ifdef GRADE
// Tint, saturation and contrast as one colour matrix and offset.
uniform mat3 uGrade;
uniform vec3 uGradeOffset;
uniform float uVignette;
uniform float uVignetteSmoothness;
uniform vec3 uVignetteColor;
uniform vec2 uAspect;
#endif
#ifdef INTERFACE
// Premultiplied by its own alpha, as drawn over a clear picture.
uniform sampler2D uInterface;
// It holds only the bands of rows the interface reaches, one above the other.
uniform int uInterfaceShift;
#endif
out vec4 fragColor;
void main() {
#ifdef EXACT
    vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
#else
    vec3 c = texture(uScene, min(vUv * uUvScale, uUvMax)).rgb;
#endif
#ifdef GRADE
    c = uGrade * c + uGradeOffset;
    vec2 d = (vUv - 0.5) * uAspect;
    float edge = smoothstep(0.8 - uVignetteSmoothness * 0.6, 0.8, length(d) * 1.2);
    c = clamp(mix(c, uVignetteColor, edge * uVignette), 0.0, 1.0);
#endif
#ifdef INTERFACE
    vec4 ui = texelFetch(uInterface, ivec2(gl_FragCoord.xy) + ivec2(0, uInterfaceShift), 0);
    c = ui.rgb + c * (1.0 - ui.a);
#endif
    fragColor = vec4(c, 1.0);
}
)";

// Interface quads in canvas pixels. Mode 0 samples a picture, mode 1 a glyph distance field.
const char* const Shaders::InterfaceVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aMode;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;
flat out vec2 vMode;
void main() {
    vColor = aColor;
    vUv = aUv;
    vMode = aMode;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const Shaders::InterfaceFragment = R"(
in vec4 vColor;
in vec2 vUv;
flat in vec2 vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vMode.x > 0.5) {
        // vMode.y is the width of the edge in distance units, shrinking as the text grows.
        float distance = texture(uTexture, vUv).r;
        float alpha = smoothstep(0.5 - vMode.y, 0.5 + vMode.y, distance);
        fragColor = vec4(vColor.rgb, vColor.a * alpha);
    } else {
        fragColor = vColor * texture(uTexture, vUv);
    }
    if (fragColor.a <= 0.003) discard;
}
)";

} // namespace engine::sdl

/*
 * Holds the GLSL text for three kinds of drawing: instanced models, round ground shadows and
 * interface quads. Each vertex source is linked with its own fragment source, so the out variables
 * of one and the in variables of the other must keep the same names, types and flat marks. The
 * shadow sources are complete as they stand, while the model and interface fragment bodies carry
 * no version line and become programs only through ModelFragment and UIFragment. Attribute
 * locations are fixed in the text, so the vertex arrays that feed these programs must use the same
 * numbers.
 */
#include "render/ShaderSources.h"

#include <string>

namespace Render::ShaderSources {

// Models: unit shapes placed by a per-instance affine matrix (three rows), coloured per part.
// Flat shading: each face's normal is turned by the inverse transpose of the placement (the
// cofactors of its columns), so it stays exact under any scale, mirrored ones included; the
// light of a face is the same all over it, so it is worked out here once per corner.
const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iRow0;
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iColor2;
layout(location = 7) in vec4 iPattern;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vLocal;
flat out vec3 vLocalNormal;
flat out vec4 vColor;
flat out vec4 vColor2;
flat out vec2 vTiling;
flat out vec3 vLight;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 k0 = cross(c1, c2), k1 = cross(c2, c0), k2 = cross(c0, c1);
    vec3 n = (k0 * aNormal.x + k1 * aNormal.y + k2 * aNormal.z) * sign(dot(c0, k0));
    n = dot(n, n) > 1e-20 ? normalize(n) : vec3(0.0, 1.0, 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y);
    vLight = ambient + uLightColor * max(dot(n, uLightDir), 0.0);
    vLocal = aPos;
    vLocalNormal = aNormal;
    vColor = iColor;
    vColor2 = iColor2;
    vTiling = iPattern.yz;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// One program per pattern (PATTERN is defined ahead of this text): a software rasteriser runs
// every branch of a shader, so a shader that could draw any pattern would cost all of them.
// Patterns are drawn in the part's own unit space, projected on the plane its face lies in,
// repeated `tiling` times across the part.
const char* const kSceneFragmentBody = R"(
in vec3 vLocal;
flat in vec3 vLocalNormal;
flat in vec4 vColor;
flat in vec4 vColor2;
flat in vec2 vTiling;
flat in vec3 vLight;
out vec4 outColor;
#if PATTERN != 0

float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x),
               mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
// 1 on a line of half-width w around the cell edges of coordinate x, softened by one pixel.
float EdgeLine(float x, float w) {
    float d = abs(fract(x + 0.5) - 0.5);
    float fw = max(fwidth(x), 1e-4);
    return 1.0 - smoothstep(w - fw, w + fw, d);
}

vec3 Wood(vec2 uv, vec3 a, vec3 b) {
    float rows = 4.0;
    float row = floor(uv.y * rows);
    float shift = Hash(vec2(row, 7.0)) * 3.0;
    float board = floor(uv.x + shift);
    float tone = Hash(vec2(board, row));
    vec3 c = mix(a, mix(a, b, 0.35), tone * 0.8);
    float grain = Noise(vec2(uv.x * 3.0 + board * 5.0, uv.y * rows * 18.0));
    c = mix(c, b, smoothstep(0.55, 0.95, grain) * 0.35);
    float joint = max(EdgeLine(uv.y * rows, 0.04), EdgeLine(uv.x + shift, 0.01));
    return mix(c, b, joint * 0.85);
}
vec3 Tiles(vec2 uv, vec3 a, vec3 b) {
    float tone = Hash(floor(uv)) * 0.08 - 0.04;
    vec3 c = a * (1.0 + tone);
    float grout = max(EdgeLine(uv.x, 0.03), EdgeLine(uv.y, 0.03));
    return mix(c, b, grout);
}
vec3 Checker(vec2 uv, vec3 a, vec3 b) {
    vec2 cell = floor(uv);
    return mod(cell.x + cell.y, 2.0) < 0.5 ? a : b;
}
vec3 Carpet(vec2 uv, vec3 a, vec3 b) {
    float fine = Hash(floor(uv * 48.0));
    float soft = Noise(uv * 6.0);
    vec3 c = mix(a, b, step(0.82, fine) * 0.5);
    return c * (0.94 + 0.1 * soft);
}
vec3 Stone(vec2 uv, vec3 a, vec3 b) {
    vec2 p = uv * 3.0;
    vec2 cell = floor(p), f = fract(p);
    float d1 = 8.0, d2 = 8.0;
    vec2 nearest = cell;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 o = vec2(x, y);
            vec2 site = o + vec2(Hash(cell + o), Hash(cell + o + 17.0)) * 0.8 + 0.1;
            float d = length(site - f);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                nearest = cell + o;
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    float tone = Hash(nearest) * 0.16 - 0.08;
    vec3 c = a * (1.0 + tone);
    float fw = max(fwidth(p.x), 1e-4) * 1.5;
    float mortar = 1.0 - smoothstep(0.06 - fw, 0.06 + fw, d2 - d1);
    return mix(c, b, mortar);
}
vec3 Grass(vec2 uv, vec3 a, vec3 b) {
    float patches = Noise(uv * 3.0) * 0.6 + Noise(uv * 9.0) * 0.4;
    float blades = Hash(floor(uv * vec2(70.0, 35.0)));
    return mix(a, b, clamp(patches * 0.7 + step(0.85, blades) * 0.25, 0.0, 1.0));
}
vec3 Stripes(vec2 uv, vec3 a, vec3 b) {
    float fw = max(fwidth(uv.x * 2.0), 1e-4);
    float s = smoothstep(0.5 - fw, 0.5 + fw, abs(fract(uv.x * 2.0) - 0.5) * 2.0);
    return mix(a, b, s);
}
vec3 Asphalt(vec2 uv, vec3 a, vec3 b) {
    float grit = Hash(floor(uv * 90.0));
    float wear = Noise(uv * 2.5);
    vec3 c = a * (0.93 + 0.12 * wear);
    return mix(c, b, step(0.93, grit) * 0.6);
}

#endif

void main() {
    vec3 base = vColor.rgb;
#if PATTERN != 0
    vec3 an = abs(vLocalNormal);
    vec2 uv = an.y >= max(an.x, an.z) ? vLocal.xz : (an.x >= an.z ? vLocal.zy : vLocal.xy);
    uv = (uv + 0.5) * vTiling;
#if PATTERN == 1
    base = Wood(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 2
    base = Tiles(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 3
    base = Checker(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 4
    base = Carpet(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 5
    base = Stone(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 6
    base = Grass(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 7
    base = Stripes(uv, vColor.rgb, vColor2.rgb);
#elif PATTERN == 8
    base = Asphalt(uv, vColor.rgb, vColor2.rgb);
#endif
#endif
    outColor = vec4(base * vLight * vColor.a, vColor.a);
}
)";

// Soft round shadows on the ground under figures.
const char* const kBlobVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
uniform mat4 uViewProj;
out vec2 vUV;
void main() {
    vUV = aUV;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// vUV is measured from the middle of the shadow, so its length is the distance from the centre,
// with 1 at the rim. Up to 0.45 the shadow has its full uStrength, then it fades smoothly to
// nothing at 1: at 0.725, halfway through the fade, smoothstep gives 0.5 and the alpha is half of
// uStrength. Past 1, as in the corners of a square, alpha stays 0, so the outline of the geometry
// does not show. Black times any alpha is still black, which is why the colour needs no
// multiplication to be premultiplied.
const char* const kBlobFragment = R"(#version 330 core
in vec2 vUV;
uniform float uStrength;
out vec4 outColor;
void main() {
    float d = length(vUV);
    float a = uStrength * (1.0 - smoothstep(0.45, 1.0, d));
    outColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Interface quads in screen pixels, one program per kind (KIND is defined ahead of the fragment
// text): 0 rounded rectangle with outline, 1 text (coverage texture), 2 premultiplied picture
// texture clipped to a rounded rectangle, 3 line segment with round caps, 4 triangle. Shapes are
// signed distances in pixels, so edges are smooth at any size.
const char* const kUIVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aColor2;
layout(location = 6) in vec4 aParams;
layout(location = 7) in vec4 aP0;
layout(location = 8) in vec4 aP1;
uniform vec2 uScreen;
out vec2 vUV;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec4 vColor;
flat out vec4 vColor2;
flat out vec4 vParams;
flat out vec4 vP0;
flat out vec4 vP1;
void main() {
    vUV = aUV;
    vLocal = aLocal;
    vHalf = aHalf;
    vColor = aColor;
    vColor2 = aColor2;
    vParams = aParams;
    vP0 = aP0;
    vP1 = aP1;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Each distance is negative inside its shape, and clamp(0.5 - d) turns it into coverage: 1 from
// half a pixel inside, 0.5 on the edge, 0 from half a pixel outside. This needs vLocal, vHalf and
// the points in pixels. An outline grows inwards: with width 2, d = -1 gives inner 0 and the
// outline colour, d = -3 gives inner 1 and the fill. RoundBox limits the radius to the smaller
// half side. Segment's 1e-6 lets a segment of no length become a dot, and Triangle's s accepts
// corners in either turning order.
const char* const kUIFragmentBody = R"(
in vec2 vUV;
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec4 vColor;
flat in vec4 vColor2;
flat in vec4 vParams;
flat in vec4 vP0;
flat in vec4 vP1;
uniform sampler2D uTexture;
out vec4 outColor;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    r = min(r, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }

void main() {
    float radius = vParams.y;
#if KIND == 0
    float d = RoundBox(vLocal, vHalf, radius);
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    float outline = vParams.z;
    vec4 fill = Premultiplied(vColor);
    if (outline > 0.0) {
        float inner = clamp(0.5 - (d + outline), 0.0, 1.0);
        fill = mix(Premultiplied(vColor2), fill, inner);
    }
    outColor = fill * coverage;
#elif KIND == 1
    outColor = Premultiplied(vColor) * texture(uTexture, vUV).r;
#elif KIND == 2
    float coverage = clamp(0.5 - RoundBox(vLocal, vHalf, radius), 0.0, 1.0);
    outColor = texture(uTexture, vUV) * Premultiplied(vColor) * coverage;
#elif KIND == 3
    float d = Segment(vLocal, vP0.xy, vP0.zw) - vP1.x;
    outColor = Premultiplied(vColor) * clamp(0.5 - d, 0.0, 1.0);
#else
    float d = Triangle(vLocal, vP0.xy, vP0.zw, vP1.xy);
    outColor = Premultiplied(vColor) * clamp(0.5 - d, 0.0, 1.0);
#endif
}
)";

namespace {
// GLSL wants the version line ahead of everything but blanks and comments, and the define has to
// stand before the #if tests that read it, so both are put in front of the body here. For KIND and
// 2 the text starts with "#version 330 core", then "#define KIND 2", then the body. A body passed
// in must therefore have no version line of its own. The result owns its text: a pointer from
// c_str() is good only while the string lives.
std::string WithDefine(const char* name, int value, const char* body) {
    return std::string("#version 330 core\n#define ") + name + " " + std::to_string(value) + "\n" +
           body;
}
}  // namespace

// Pattern 0 compiles without the noise and pattern functions and paints vColor alone; 1 to 8 each
// call one function with both colours. A number outside that range matches no #elif and keeps the
// plain colour too. For a pattern, the largest component of the local normal picks the plane: a
// face looking along y uses x and z. Adding 0.5 and multiplying by the tiling turns local -0.5 to
// 0.5 into 0 to 4 at tiling 4, so cells begin at whole numbers. A new pattern needs its own #elif
// branch here.
std::string ModelFragment(int pattern) {
    return WithDefine("PATTERN", pattern, kSceneFragmentBody);
}

// Kinds 0 to 3 have branches of their own and any other number falls to the #else, the triangle,
// so a new kind must be given its #elif before that. Only kinds 1 and 2 read uTexture: text takes
// its coverage from the red channel, which is where TextCache puts it, and a picture is multiplied
// by the premultiplied vColor, so white at full alpha leaves it as it is. The five variants share
// one set of inputs and all link with kUIVertex.
std::string UIFragment(int kind) {
    return WithDefine("KIND", kind, kUIFragmentBody);
}

}  // namespace Render::ShaderSources

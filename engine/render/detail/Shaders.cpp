#include "engine/render/detail/Shaders.h"

namespace engine::detail::shaders {

const char* const MeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in float iDesaturation;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalBias;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vDesaturation;
out vec2 vUv;
out vec4 vShadow;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // For a scaled and turned model, dividing by the squared axis scales gives the
    // inverse transpose without inverting a matrix per vertex.
    mat3 m = mat3(model);
    vec3 inverseScale = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = normalize(m * (aNormal * inverseScale));
    vWorld = world.xyz;
    vColor = aColor * iColor;
    vDesaturation = iDesaturation;
    vUv = aUv;
    vShadow = uLightViewProjection * vec4(world.xyz + vNormal * uNormalBias, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const MeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vDesaturation;
in vec2 vUv;
in vec4 vShadow;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShading;           // 0 flat, 1 smooth, 2 unlit
uniform vec3 uLightDirection;   // the way the light travels
uniform vec3 uLightColor;       // colour times intensity
uniform vec3 uAmbient;
uniform float uShadowStrength;  // 0 when this pass has no shadows
uniform float uShadowDistance;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;              // start, end, on (1) or off (0)
out vec4 fragColor;

float Shadow(float distance) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    // Shadows fade out over the last tenth of the shadow distance instead of ending in a line.
    float fade = clamp((uShadowDistance - distance) / (0.1 * uShadowDistance), 0.0, 1.0);
    // The map's own filtering softens edges: linear filtering blends four compared texels.
    return 1.0 - uShadowStrength * fade * (1.0 - texture(uShadowMap, p));
}

// Grey keeps each colour's lightness, lifted toward a light stone so dark cloth does
// not stay black; light and shade are applied after it.
vec3 Desaturate(vec3 color, float amount) {
    float luminance = dot(color, vec3(0.299, 0.587, 0.114));
    vec3 stone = mix(vec3(luminance), vec3(0.72), 0.4);
    return mix(color, stone, amount);
}

void main() {
    vec4 base = vColor;
    if (uHasTexture != 0) base *= texture(uTexture, vUv);
    base.rgb = Desaturate(base.rgb, vDesaturation);
    vec3 color = base.rgb;
    vec3 toCamera = uCameraPosition - vWorld;
    float distance = length(toCamera);
    if (uShading != 2) {
        vec3 n = uShading == 0 ? normalize(cross(dFdx(vWorld), dFdy(vWorld))) : normalize(vNormal);
        // Face the viewer: derivative normals have no fixed sign, and double-sided
        // surfaces show their back.
        if (dot(n, toCamera) < 0.0) n = -n;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color = base.rgb * (uAmbient + uLightColor * diffuse * Shadow(distance));
    }
    if (uFog.z > 0.0) {
        float visible = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color = mix(uFogColor, color, visible);
    }
    fragColor = vec4(color, base.a);
}
)";

// Uses the same transform as vShadow in MeshVertex, without the normal shift, so the two depths
// can be compared.
const char* const DepthVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any output here, but an OpenGL ES 3.0 program does not link without a
// fragment shader.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions arrive in world space, so no model matrix is applied.
const char* const EffectVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture is multiplied in even when uRound is set, so a plain dot needs a white one bound.
// Round dots map uv to -1..1 around the centre: alpha is full out to 0.55 and reaches 0 at 1, the
// middle of each edge.
const char* const EffectFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uRound;  // soft round dots when there is no texture
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (uRound != 0) color.a *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
    if (uFog.z > 0.0) {
        float distance = length(uCameraPosition - vWorld);
        float visible = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(uFogColor, color.rgb, visible);
    }
    if (color.a <= 0.002) discard;
    fragColor = color;
}
)";

}  // namespace engine::detail::shaders

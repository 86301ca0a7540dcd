#pragma once

// The GLSL sources of GLRenderBackend, one program a pair: lit meshes, their shadow-map pass, the sky
// with its distant hills, unlit ribbons and sprites, and the interface.

namespace pelorin::engine {

// Lit meshes. The fog of the sky program is repeated at their vertices, so a far mesh and the
// hills behind it fade alike.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uEye;
// Fog start (world units from the eye), 1 / (end - start), and the most it hides (0..1).
uniform vec3 uFog;
out vec3 vNormal;
// The fog's share and the light left at this depth, worked out at the vertices: one varying and no
// square root a pixel on a software rasteriser, and the meshes are small beside the fog's reach.
out vec2 vFogShade;
out vec4 vLightPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  float fog = uFog.z * clamp((distance(world.xyz, uEye) - uFog.x) * uFog.y, 0.0, 1.0);
  // Below the level's ground line (y 0) things darken with depth, down to 80% at 16 units: the front of
  // a floor reads as earth under a lit ledge rather than as a flat wall.
  float shade = 1.0 - 0.2 * clamp(-world.y / 16.0, 0.0, 1.0);
  vFogShade = vec2(fog, shade);
  vLightPosition = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vFogShade;
in vec4 vLightPosition;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyGround;
uniform float uAmbient;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform int uReceiveShadows;
uniform float uTexel;
uniform vec3 uHorizon;
out vec4 fragColor;

float Sunlit(float facing) {
  vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
  if (uReceiveShadows == 0 || p.z > 1.0 || p.x < 0.0 || p.y < 0.0 || p.x > 1.0 || p.y > 1.0) return 1.0;
  // Faces turned away from the sun need more bias to avoid acne on their grazing edge.
  float bias = mix(0.0025, 0.0006, facing);
  // The shadow map is sampled with linear filtering, so each tap already blends four texels: four taps
  // give the soft edge of sixteen at a fraction of the cost on a software rasteriser.
  float lit = 0.0;
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y)
      lit += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * uTexel * 1.5, p.z - bias));
  return lit / 4.0;
}

void main() {
  vec3 n = normalize(vNormal);
  float facing = max(dot(n, -uLightDirection), 0.0);
  float direct = facing * (1.0 - uShadowStrength * (1.0 - Sunlit(facing)));
  vec3 sky = mix(uSkyGround, uSkyTop, n.y * 0.5 + 0.5);
  // Tuned so a face turned full to the sun shows its colour as authored, a face turned away keeps
  // two thirds of it (tinted by the sky), and shadows stay soft rather than black.
  vec3 light = vec3(0.5) + sky * (uAmbient * 0.35) + uLightColor * direct * 0.42;
  fragColor = vec4(mix(uColor.rgb * light * vFogShade.y, uHorizon, vFogShade.x), uColor.a);
}
)";

inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// The sky: a gradient from the ground colour below the horizon to the top colour above, with up to
// three ranges of hills in front of it. Each range is a vertical plane across the x axis (the camera
// looks along +x at the play plane x = 0), further, taller and wider than the one before; a ray that
// meets a plane below its ridge line sees that range, hazed towards the horizon colour by the fog of
// its distance and by mist that gathers at its foot. Being real distances, the ranges slide past at
// their own pace as the camera follows the level. Drawn after the opaque meshes, at the far plane, so
// only the pixels they leave open are shaded.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFog;
uniform vec3 uBackdrop;
uniform int uLayers;
uniform float uBackdropDistance;
uniform float uBackdropHeight;
out vec4 fragColor;

// Periodic shapes of period 1 between 0 and 1: a sharp tent and a rounded wave. No sin or pow: on a
// software rasteriser they cost several times the rest of the shader.
float Tent(float x) { return 1.0 - abs(fract(x) * 2.0 - 1.0); }
float Wave(float x) {
  float t = Tent(x);
  return t * t * (3.0 - 2.0 * t);
}

// The ridge line of a range at z (in the nearest range's units), 0 to 1: rolling hills near (kind 0),
// then mountains, then tall far peaks.
float Ridge(int kind, float z) {
  if (kind == 0) return 0.08 + 0.44 * Wave(z * 0.0143 + 0.16) + 0.36 * Wave(z * 0.0366 + 0.32) + 0.12 * Wave(z * 0.097);
  if (kind == 1) return 0.62 * Tent(z * 0.031 + 0.2) + 0.3 * Tent(z * 0.083 + 0.7) + 0.05 * Wave(z * 0.143);
  float peak = Tent(z * 0.019 + 0.6);
  return 0.75 * peak * peak + 0.25 * Tent(z * 0.051 + 0.1);
}

// Whether the ray along `dir` meets range `kind` (its plane `scale` times the nearest one's distance,
// `tall` times its height) below the ridge; if so `c` takes the range's hazed colour. Called with
// literal kinds, so each call folds to its own ridge.
bool Range(int kind, float scale, float tall, vec3 dir, inout vec3 c) {
  float along = (uBackdropDistance * scale - uEye.x) / dir.x;
  if (along <= 0.0) return false;
  vec3 hit = uEye + dir * along;
  float height = uBackdropHeight * tall;
  float foot = -0.25 * height;
  // Above the highest ridge the range can have: most of the sky never works one out.
  if (hit.y >= foot + height) return false;
  float ridge = foot + height * Ridge(kind, hit.z / scale + float(kind) * 37.0);
  if (hit.y >= ridge) return false;
  float fog = uFog.z * clamp((along - uFog.x) * uFog.y, 0.0, 1.0);
  float mist = 0.3 * smoothstep(0.0, 1.0, (ridge - hit.y) / height);
  c = mix(uBackdrop, uHorizon, clamp(fog + mist * (1.0 - fog), 0.0, 1.0));
  return true;
}

void main() {
  vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float t = dir.y;
  vec3 c = t >= 0.0 ? mix(uHorizon, uTop, pow(t, 0.7)) : mix(uHorizon, uGround, pow(-t, 0.5));
  // Nearest first: a nearer range hides the ones behind it.
  bool met = uLayers < 1 || dir.x <= 1e-4;
  if (!met) met = Range(0, 1.0, 1.0, dir, c);
  if (!met && uLayers > 1) met = Range(1, 2.3, 2.4, dir, c);
  if (!met && uLayers > 2) met = Range(2, 5.0, 6.0, dir, c);
  fragColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vColor.a * (1.0 - smoothstep(0.75, 1.0, r));
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

inline constexpr const char* kInterfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aRadii;
layout(location = 6) in vec2 aFlags;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec4 vRadii;
flat out vec2 vFlags;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vHalf = aHalf;
  vRadii = aRadii;
  vFlags = aFlags;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kInterfaceFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec4 vRadii;
flat in vec2 vFlags;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vFlags.x > 0.5) {
    vec4 t = texture(uTexture, vUv);
    if (vFlags.y > 0.5) c.a *= t.a;
    else c *= t;
  }
  // Radii are top-left, top-right, bottom-right, bottom-left; local y grows upwards.
  float r = vLocal.x > 0.0 ? (vLocal.y > 0.0 ? vRadii.y : vRadii.z) : (vLocal.y > 0.0 ? vRadii.x : vRadii.w);
  if (r > 0.0) {
    vec2 q = abs(vLocal) - vHalf + r;
    float d = min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
    c.a *= clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  }
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

}  // namespace pelorin::engine

/*
 * Holds the GLSL text for drawing models, shields, water, sky, effects and the GUI canvas, as
 * pairs of vertex and fragment stages. A vertex stage hands its results on through out variables,
 * so a name or type changed on one side must change in its partner too. uSunDir points the way the
 * light travels, which is why the shaders negate it to get the direction towards the sun. The lit,
 * water and effect vertex stages turn distance into a haze factor from 0 to 1; the shield, sky and
 * canvas stages have none.
 */
#include "platform/render/gl/GlShaders.h"

namespace rs::shaders {

// Models and terrain: lit per vertex by the sun and the ambient sky, faded into the haze.
const char* const kLitVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec2 uFog;
uniform int uUnlit;
out vec4 vColor;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  float diffuse = max(dot(n, -uSunDir), 0.0);
  // Faces turned to the sky get a little more of its light, so shaded sides keep their shape.
  float skyLight = 0.65 + 0.35 * n.y;
  vec3 light = uAmbient * skyLight + uSunColor * diffuse;
  if (uUnlit == 1) light = vec3(1.0);
  vColor = vec4(aColor.rgb * uTint.rgb * light, aColor.a * uTint.a);
  float d = distance(world.xyz, uCameraPos);
  vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

// vFog blends towards the haze: with uFog = (100, 300) a vertex 200 away has vFog 0.5 and shows
// half haze. Alpha is left alone, so a translucent surface deep in the haze still blends by its
// own alpha. Water uses this stage as well.
const char* const kLitFragment = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(mix(vColor.rgb, uFogColor, vFog), vColor.a);
}
)";

// The shield look: the hull shows faintly through a glowing shell that shimmers and is
// brightest at the silhouette.
const char* const kShieldVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform float uTime;
out vec4 vBody;
out float vRim;
out float vWave;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  world.xyz += n * 0.04;
  vec3 toEye = normalize(uCameraPos - world.xyz);
  vRim = 1.0 - abs(dot(n, toEye));
  vWave = 0.5 + 0.5 * sin(uTime + world.y * 1.7 + world.x * 0.9);
  float diffuse = max(dot(n, -uSunDir), 0.0);
  vBody = vec4(aColor.rgb * uTint.rgb * (0.45 + 0.55 * diffuse), 1.0);
  gl_Position = uViewProj * world;
}
)";

// vRim is 0 where the surface faces the eye and 1 at the silhouette. Face on, with vWave 0, glow
// is 0.35 and the hull colour keeps a 0.65 share; at the silhouette the sum is at least 1.25, so
// it is clamped to 1 and only the shield colour remains. Alpha grows the same way: a
// uShieldColor.a of 0.4 becomes 0.75 at the edge.
const char* const kShieldFragment = R"(
in vec4 vBody;
in float vRim;
in float vWave;
uniform vec4 uShieldColor;
out vec4 fragColor;
void main() {
  float glow = clamp(0.35 + 0.9 * vRim * vRim + 0.25 * vWave, 0.0, 1.0);
  vec3 c = mix(vBody.rgb, uShieldColor.rgb, glow);
  fragColor = vec4(c, clamp(uShieldColor.a + 0.35 * vRim, 0.0, 1.0));
}
)";

// Water: the waves of waveOffset() (Water.cpp; keep both in step), deep colour when looked at
// from above, the sky's sheen and the sun's glint at grazing angles.
const char* const kWaterVertex = R"(
in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uShallow;
uniform vec4 uDeep;
uniform vec3 uSky;
uniform vec2 uFog;
uniform vec4 uWave; // height, length, speed, time
out vec4 vColor;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  float k = 6.2831853 / max(uWave.y, 0.01);
  float argA = k * world.x + uWave.z * uWave.w;
  float argB = k * 0.73 * (0.8 * world.z + 0.6 * world.x) + 1.37 * uWave.z * uWave.w;
  world.y += uWave.x * 0.5 * (sin(argA) + sin(argB));
  float dx = uWave.x * 0.5 * (k * cos(argA) + k * 0.73 * 0.6 * cos(argB));
  float dz = uWave.x * 0.5 * (k * 0.73 * 0.8 * cos(argB));
  vec3 n = normalize(vec3(-dx, 1.0, -dz));
  vec3 toEye = normalize(uCameraPos - world.xyz);
  float facing = clamp(dot(n, toEye), 0.0, 1.0);
  float fresnel = pow(1.0 - facing, 4.0);
  vec3 base = mix(uShallow.rgb, uDeep.rgb, facing * 0.7);
  vec3 lit = base * (uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0) * 0.6);
  vec3 h = normalize(toEye - uSunDir);
  float glint = pow(max(dot(n, h), 0.0), 90.0);
  vColor = vec4(mix(lit, uSky, fresnel * 0.6) + uSunColor * glint * 0.8, mix(uShallow.a, 1.0, fresnel));
  float d = distance(world.xyz, uCameraPos);
  vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

// The same source as the lit stage, so kWaterVertex must keep writing vColor and vFog with the
// types kLitVertex uses, and a change to kLitFragment also changes the water.
const char* const kWaterFragment = kLitFragment;

// Sky: a gradient from the zenith to the horizon haze, the ground colour below, a sun glow.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDir;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  // The view ray is linear across the screen, so it is worked out per corner only.
  vec4 a = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDir = b.xyz / b.w - a.xyz / a.w;
  // On the far plane: drawn after the scene, only where nothing else was.
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is normalised here because interpolating between corners does not keep its length. Both
// branches give uHorizon at dir.y = 0, so no seam shows there. The power 0.45 makes the haze give
// way quickly: at dir.y = 0.1 the mix is already about 0.35 towards uTop. The sun is a tight disc
// (power 800) plus a wide glow (s8 * s2 is power 10); looking straight at it adds 1.2 + 0.18 =
// 1.38 times uSunColor.
const char* const kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vDir);
  vec3 c;
  if (dir.y > 0.0) c = mix(uHorizon, uTop, pow(dir.y, 0.45));
  else c = mix(uHorizon, uGround, smoothstep(0.04, 0.4, -dir.y));  // haze first, then ground
  float s = max(dot(dir, -uSunDir), 0.0);
  float s2 = s * s;
  float s8 = s2 * s2 * s2 * s2;
  c += uSunColor * (pow(s, 800.0) * 1.2 + s8 * s2 * 0.18);
  fragColor = vec4(c, 1.0);
}
)";

// Particles, line ribbons and decals: camera-facing quads built on the CPU. aUv.z picks the
// pattern: 0 soft disc, 1 ribbon, 2 + t ring with a cross, 3 + t ring only (t: ring width).
const char* const kEffectVertex = R"(
in vec3 aPosition;
in vec4 aColor;
in vec3 aUv;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 vColor;
out vec3 vUv;
out float vFog;
void main() {
  vColor = aColor;
  vUv = aUv;
  float d = distance(aPosition, uCameraPos);
  vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The disc fades smoothly from the centre to nothing at r = 1, and the ribbon stays solid over the
// middle half of its width. For rings the fraction of vUv.z carries the width, so t must stay
// below 1: 2.1 gives width 0.12, a ring from r = 0.76 to 1.0 and a cross of bars 0.12 thick within
// r = 0.6. Additive quads lose alpha in the haze instead of taking its colour, since adding the
// haze colour would brighten what lies behind.
const char* const kEffectFragment = R"(
in vec4 vColor;
in vec3 vUv;
in float vFog;
uniform vec3 uFogColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
  vec2 p = vUv.xy * 2.0 - 1.0;
  float r = length(p);
  float a = 1.0;
  if (vUv.z < 0.5) {
    a = clamp(1.0 - r, 0.0, 1.0);
    a = a * a * (3.0 - 2.0 * a);
  } else if (vUv.z < 1.5) {
    a = clamp((1.0 - abs(p.y)) * 2.0, 0.0, 1.0);
  } else {
    float mode = floor(vUv.z);
    float width = fract(vUv.z) + 0.02;
    float ring = step(abs(r - (1.0 - width)), width);
    float crossMark = mode < 2.5 ? (step(abs(p.x), width * 0.5) + step(abs(p.y), width * 0.5)) * step(r, 0.6) : 0.0;
    a = clamp(ring + crossMark, 0.0, 1.0);
    if (a < 0.5) discard;
  }
  vec4 c = vec4(vColor.rgb, vColor.a * a);
  if (uAdditive == 1) c.a *= 1.0 - vFog;
  else c.rgb = mix(c.rgb, uFogColor, vFog);
  fragColor = c;
}
)";

// Maps canvas units, with the origin at the top left and y down, to clip space, where y points up;
// hence the minus. On a 1280 by 720 screen the point (320, 180) gives p = (-0.5, -0.5) and lands
// at (-0.5, 0.5), in the upper left quarter. uScreen must not be zero in either part.
const char* const kCanvasVertex = R"(
in vec2 aPosition;
in vec4 aColor;
in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec2 p = aPosition / uScreen * 2.0 - 1.0;
  gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Texture and vertex colour are multiplied, alpha included, so a white vertex colour shows the
// texture unchanged and a plain coloured shape has to sample a white texel.
const char* const kCanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace rs::shaders

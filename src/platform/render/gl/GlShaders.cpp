/*
 * Holds the GLSL bodies the GL renderer draws with, as vertex and fragment pairs for models and
 * ground, shields, water, sky, effects and the canvas. A pair is joined by name: what the vertex
 * stage declares as out, the fragment stage must declare as in with the same type, so both stages
 * need the same LAMPS and GROUND defines. The strings carry no #version line, and lamps() lives in
 * kLighting, so the version, the defines and kLighting have to stand ahead of a body that calls
 * it. Vertex stages work out fog and sunlight; fragment stages add finer detail and mix the haze
 * in last.
 */
#include "platform/render/gl/GlShaders.h"

namespace rs::shaders {

// Lamps of the scene, shared by the lit and water programs: up to 4 (the nearest and brightest:
// per-pixel lamps are what a software renderer pays most for at night), each a point or a spot
// light. Position and range; colour times intensity and the spot's outer cosine (-2 for point
// lights); direction and the inner cosine.
const char* const kLighting = R"(
precision highp int;  // the uniforms the vertex stage shares must match its precision
uniform int uLightCount;
uniform vec4 uLightPos[4];
uniform vec4 uLightColor[4];
uniform vec4 uLightDir[4];
vec3 lamps(vec3 world, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uLightCount) break;
    vec3 l = uLightPos[i].xyz - world;
    float d = length(l);
    float fall = clamp(1.0 - d / uLightPos[i].w, 0.0, 1.0);
    if (fall <= 0.0) continue;
    l /= max(d, 0.001);
    float cone = 1.0;
    if (uLightColor[i].w > -1.5) cone = smoothstep(uLightColor[i].w, uLightDir[i].w, dot(-l, uLightDir[i].xyz));
    // Wrapped a little, so a lamp still reads on faces turned half away.
    float facing = clamp(dot(n, l) * 0.8 + 0.2, 0.0, 1.0);
    sum += uLightColor[i].rgb * (fall * fall * cone * facing);
  }
  return sum;
}
)";

// Models and terrain: lit per vertex by the sun and the ambient sky, per pixel by the lamps,
// with the part's detail pattern laid on by the face's main axis, faded into the haze. The
// ground's program is built with GROUND defined: city streets and light on the sea bed, which
// the software renderer would otherwise pay for on every model's pixels too; with LAMPS
// defined, the lamps (a lamp-free view skips their cost per pixel).
const char* const kLitVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in float aPattern;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec2 uFog;
uniform vec2 uDetailFade;
uniform float uTileSize[13];
uniform int uUnlit;
// Colour times the sun's light, and alpha; the colour and the light apart only where lamps
// add light or streets change the colour (every value passed costs the software renderer per
// pixel).
out vec4 vLit;
#if defined(LAMPS) || defined(GROUND)
out vec3 vAlbedo;
out vec3 vLight;
#endif
#if defined(LAMPS) || defined(GROUND)
out vec3 vWorld;
#endif
#ifdef LAMPS
out vec3 vNormal;
#endif
out vec2 vTex;
out float vDetail;
out float vFog;
flat out int vPattern;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  float diffuse = max(dot(n, -uSunDir), 0.0);
  // Faces turned to the sky get a little more of its light, so shaded sides keep their shape.
  float skyLight = 0.65 + 0.35 * n.y;
  vec3 light = uAmbient * skyLight + uSunColor * diffuse;
  if (uUnlit == 1) light = vec3(1.0);
  vec3 albedo = aColor.rgb * uTint.rgb;
  vLit = vec4(albedo * light, aColor.a * uTint.a);
#if defined(LAMPS) || defined(GROUND)
  vAlbedo = albedo;
  vLight = light;
#endif
#if defined(LAMPS) || defined(GROUND)
  vWorld = world.xyz;
#endif
#ifdef LAMPS
  vNormal = n;
#endif
  // The pattern lies in the model's own space at world scale, so it rides with the model and a
  // box of any size shows texels of the same size.
  vec3 scale = vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
  vec3 p = aPosition * scale;
  vec3 a = abs(aNormal);
  int pattern = int(aPattern + 0.5);
  if (pattern == 9 && a.y > 0.7) pattern = 0;  // facades have plain roofs
  vec2 uv = (a.y >= a.x && a.y >= a.z) ? p.xz : (a.x >= a.z ? vec2(p.z, p.y) : p.xy);
  vTex = uv / uTileSize[pattern];
  vPattern = pattern;
  float d = distance(world.xyz, uCameraPos);
  vDetail = 1.0 - smoothstep(uDetailFade.x, uDetailFade.y, d);
  vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

// Albedo and light arrive apart under LAMPS or GROUND because a street replaces the albedo and
// lamps add to the light before the two are multiplied. A point's distance to the nearest street
// axis comes from rounding: with spacing 60, x = 130 rounds to the axis at 120, so off.x is 10.
// Spacing must be non-zero while streets are on. Detail texels are doubled, so mid-grey 0.5 leaves
// a colour unchanged, and pattern 0 skips the lookup. Sea bed light is raised to the sixth power
// to leave thin lines: 0.5 drops to about 0.016. Fog comes last and leaves alpha alone.
const char* const kLitFragment = R"(
in vec4 vLit;
#if defined(LAMPS) || defined(GROUND)
in vec3 vAlbedo;
in vec3 vLight;
#endif
#if defined(LAMPS) || defined(GROUND)
in vec3 vWorld;
#endif
#ifdef LAMPS
in vec3 vNormal;
#endif
in vec2 vTex;
in float vDetail;
in float vFog;
flat in int vPattern;
uniform highp sampler2DArray uPatterns;
uniform vec3 uFogColor;
uniform vec3 uSunColor;
uniform int uUnlit;
uniform float uTileSize[13];
// City streets: x > 0 draws them; spacing, width, reach from uStreetCentre.
uniform vec4 uStreets;
uniform vec2 uStreetCentre;
uniform vec3 uAsphalt;
// Sea bed light: strength, water height, time, fade depth.
uniform vec4 uCaustics;
out vec4 fragColor;
void main() {
  int pattern = vPattern;
  vec2 tex = vTex;
#if defined(LAMPS) || defined(GROUND)
  vec3 albedo = vAlbedo;
#endif
#ifdef GROUND
  if (uStreets.x > 0.0 && distance(vWorld.xz, uStreetCentre) < uStreets.w) {
    vec2 w = vWorld.xz;
    vec2 off = abs(w - uStreets.y * floor(w / uStreets.y + 0.5));
    float halfWidth = uStreets.z * 0.5;
    bool alongX = off.y < halfWidth;
    bool alongZ = off.x < halfWidth;
    if (alongX || alongZ) {
      albedo = uAsphalt;
      pattern = 6;
      tex = w / uTileSize[6];
      if (alongX != alongZ) {
        // Dashed centre line and solid edge lines; none across the crossings.
        float across = alongX ? off.y : off.x;
        float along = alongX ? w.x : w.y;
        bool centre = across < 0.18 && fract(along / 6.0) < 0.5;
        bool edge = abs(across - (halfWidth - 1.0)) < 0.12;
        if (centre) albedo = vec3(0.85, 0.72, 0.25);
        if (edge) albedo = vec3(0.82);
      }
    }
  }
#endif
  vec3 detail = vec3(1.0);
  if (pattern > 0 && vDetail > 0.0) {
    vec3 t = texture(uPatterns, vec3(tex, float(pattern))).rgb * 2.0;
    detail = mix(vec3(1.0), t, vDetail);
  }
#if defined(LAMPS) || defined(GROUND)
  vec3 light = vLight;
#ifdef LAMPS
  if (uUnlit == 0) light += lamps(vWorld, normalize(vNormal));
#endif
  vec3 c = albedo * detail * light;
#else
  vec3 c = vLit.rgb * detail;
#endif
#ifdef GROUND
  if (uCaustics.x > 0.0 && vWorld.y < uCaustics.y) {
    float depth = uCaustics.y - vWorld.y;
    float reach = uCaustics.x * (1.0 - smoothstep(0.0, uCaustics.w, depth)) * smoothstep(0.0, 0.5, depth);
    if (reach > 0.0) {
      vec2 q = vWorld.xz * 0.45;
      float t = uCaustics.z;
      float a = sin(q.x + t * 0.9 + 1.6 * sin(q.y * 1.3 + t * 0.7));
      float b = sin(q.y * 1.1 - t * 0.8 + 1.6 * sin(q.x * 1.2 - t * 0.6));
      float lines = 1.0 - abs(a + b) * 0.5;
      lines = lines * lines;
      lines = lines * lines * lines;
      c += uSunColor * (lines * reach * 0.55);
    }
  }
#endif
  fragColor = vec4(mix(c, uFogColor, vFog), vLit.a);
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

// The glow is the shield colour's share over the hull. Seen face on (rim 0) it swings with the
// wave between 0.35 and 0.6, so the hull keeps 65 to 40 percent; from a rim of about 0.85 the
// clamp holds it at 1 and the shimmer no longer shows. Alpha starts from the shield colour's own
// and gains up to 0.35 at the silhouette, so 0.5 becomes 0.85 there, and blending must be on for
// this to be seen. The alpha in vBody is not used, and no fog is mixed in, so distance does not
// fade a shield.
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
// from above, the sky's sheen and the sun's glint at grazing angles; the sea bed's height
// (uGround) gives clear shallows and surf along the shore, the crests whitecaps.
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
out vec3 vWorld;
out float vCrest;
out float vCaps;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  float k = 6.2831853 / max(uWave.y, 0.01);
  float argA = k * world.x + uWave.z * uWave.w;
  float argB = k * 0.73 * (0.8 * world.z + 0.6 * world.x) + 1.37 * uWave.z * uWave.w;
  float wave = 0.5 * (sin(argA) + sin(argB));
  world.y += uWave.x * wave;
  vCrest = wave;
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
  vWorld = world.xyz;
  float d = distance(world.xyz, uCameraPos);
  // Whitecaps only near the eye, where the grid is fine enough to carry them.
  vec2 q = world.xz;
  float t = uWave.w;
  float breakUp = sin(q.x * 0.9 + 2.0 * sin(q.y * 0.37) + t * 0.7) * sin(q.y * 0.8 + 2.0 * sin(q.x * 0.29) - t * 0.5);
  vCaps = smoothstep(0.3, 0.8, breakUp) * (1.0 - smoothstep(60.0, 260.0, d)) * 0.8;
  vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

// Depth is measured from the still sea, not the moving wave, so the shoreline stays put. It starts
// at 100 so that water beyond the ground map, or with none, counts as deep: full alpha and no
// surf. At depth 3 with caustics at 1 the smoothstep gives about 0.26 and alpha is scaled by about
// 0.59; surf has already ended at 2.5. In the surf's sine depth and time have the same sign, which
// is what makes the bands run towards shallower water. Foam also pulls alpha to 1, or it would
// vanish over clear shallows. Lamps treat the surface as flat, facing straight up.
const char* const kWaterFragment = R"(
in vec4 vColor;
in vec3 vWorld;
in float vCrest;
in float vCaps;
in float vFog;
uniform sampler2D uGroundMap;
uniform vec4 uGroundRect;   // corner x, corner z, size, 1 when there is a sea bed
uniform float uGroundBase;  // the ground entity's height
uniform vec4 uFoam;         // foam strength, caustics strength, the still sea's height, time
uniform vec3 uFogColor;
uniform vec3 uAmbient;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 c = vColor.rgb;
  float alpha = vColor.a;
  float depth = 100.0;
  if (uGroundRect.w > 0.0) {
    vec2 uv = (vWorld.xz - uGroundRect.xy) / uGroundRect.z;
    if (uv.x >= 0.0 && uv.y >= 0.0 && uv.x <= 1.0 && uv.y <= 1.0) {
      depth = uFoam.z - (texture(uGroundMap, uv).r + uGroundBase);
    }
  }
  // Clear over the shallows, so the lit sea bed shows through.
  alpha *= mix(0.45 + 0.4 * (1.0 - uFoam.y), 1.0, smoothstep(0.5, 8.0, depth));
  // Surf: bands running in to the beach, then whitecaps on the highest crests.
  float t = uFoam.w;
  float shore = (1.0 - smoothstep(0.0, 2.5, depth)) * (0.55 + 0.45 * sin(depth * 4.0 + t * 2.2));
  float caps = smoothstep(0.8, 1.0, vCrest) * vCaps;
  float foam = clamp(uFoam.x * max(shore, caps), 0.0, 1.0);
  vec3 white = vec3(0.92, 0.95, 0.97) * (uAmbient + uSunColor * 0.7);
  vec3 lit = mix(c, white, foam) + lamps(vWorld, vec3(0.0, 1.0, 0.0)) * 0.4;
  fragColor = vec4(mix(lit, uFogColor, vFog), mix(alpha, 1.0, foam));
}
)";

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

// The ray must be normalised here, since the vertex stage passes it at full length to keep it
// linear across the screen. At uStars 1 a cell holds a star when its hash tops 0.94, about 6
// percent of cells; at 0.5, about 3. Spots lie between 0.2 and 0.8 of the cell and a star's radius
// is 0.14, so no star is cut off at a cell wall. The moon is mixed in after the stars so it hides
// those behind it; its disc is full to about 1 degree from the centre and gone by 1.3. uSunColor
// counts only without STARS, uStars only with it.
const char* const kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
// Night skies (built with STARS defined): how many stars show, 0 to 1; the moon hangs where
// the light comes from.
uniform float uStars;
out vec4 fragColor;
float hash3(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
  vec3 dir = normalize(vDir);
  vec3 c;
  if (dir.y > 0.0) c = mix(uHorizon, uTop, pow(dir.y, 0.45));
  else c = mix(uHorizon, uGround, smoothstep(0.04, 0.4, -dir.y));  // haze first, then ground
  float s = max(dot(dir, -uSunDir), 0.0);
  float s2 = s * s;
  float s8 = s2 * s2 * s2 * s2;
#ifdef STARS
  {
    if (dir.y > 0.0) {
      // One star at most per cell of a grid around the eye, each at its own spot and brightness.
      vec3 g = dir * 220.0;
      vec3 cell = floor(g);
      float pick = hash3(cell);
      if (pick > 1.0 - 0.06 * uStars) {
        vec3 spot = vec3(hash3(cell + 1.7), hash3(cell + 3.1), hash3(cell + 5.3)) * 0.6 + 0.2;
        float r = length(fract(g) - spot);
        float bright = (0.4 + 0.6 * hash3(cell + 7.9)) * smoothstep(0.0, 0.15, dir.y);
        c += vec3(0.9, 0.93, 1.0) * bright * (1.0 - smoothstep(0.02, 0.14, r));
      }
    }
    float moon = smoothstep(0.99975, 0.99985, s);
    float shade = 0.82 + 0.18 * hash3(floor(dir * 900.0));
    c = mix(c, vec3(0.93, 0.93, 0.86) * shade, moon);
    c += vec3(0.5, 0.55, 0.65) * s8 * s8 * 0.12;
  }
#else
  c += uSunColor * (pow(s, 800.0) * 1.2 + s8 * s2 * 0.18);
#endif
  fragColor = vec4(c, 1.0);
}
)";

// Particles, line ribbons, decals, light beams and ground shadows: quads built on the CPU.
// aUv.z picks the pattern: 0 soft disc, 1 ribbon, 2 + t ring with a cross, 3 + t ring only
// (t: ring width), 5 light beam (u along it, v from its edge to its axis).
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

// The order of the tests matters: beams (5) are picked out before the ribbon test, and what is
// left is a ring. There the whole part is the mode and the fraction the width, so 2.1 is a ring
// with a cross, width 0.12, covering radius 0.76 to 1. A ring width of 1 or more would spill into
// the next mode, and all corners of a quad need the same z because it is interpolated. Additive
// quads fade through alpha, as mixing in the fog colour would add light to the haze; in full fog a
// spark is gone while a beam keeps 0.4.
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
  } else if (vUv.z > 4.5) {
    float across = vUv.y * vUv.y;
    a = across * (1.0 - vUv.x) * smoothstep(0.0, 0.03, vUv.x);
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
  // Beams light up the haze they cross: they fade with the fog far less than sparks do.
  if (uAdditive == 1) c.a *= 1.0 - (vUv.z > 4.5 ? 0.6 : 1.0) * vFog;
  else c.rgb = mix(c.rgb, uFogColor, vFog);
  fragColor = c;
}
)";

// Maps canvas positions, with the origin at the top left and y growing downwards, to clip space,
// where y grows upwards; hence the minus on p.y. On a 1280 by 720 screen the point (320, 180)
// gives (-0.5, -0.5) and leaves as (-0.5, 0.5), a quarter in from the left and top. uScreen must
// be in the same units as aPosition and non-zero on both axes. Every vertex gets the same depth,
// so quads cannot be sorted by it: what overlaps depends on the order they are drawn in.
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

// The texel and the vertex colour are multiplied channel by channel, alpha included, so a plain
// coloured shape needs an opaque white texel under it, and a white vertex colour shows an image
// unchanged. A texel alpha of 0.5 under a colour alpha of 0.8 gives 0.4. The colour is not scaled
// by alpha here, which the blend function has to match. With a single sampler, quads that use
// different textures cannot share a draw call.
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

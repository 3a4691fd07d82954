/*
 * Each constant is the source of one shader stage, and a vertex source pairs with the fragment
 * source of the same name. The shadow pair fills depth maps, which the lit pair then samples to
 * darken what the sun cannot reach. The lit and sky fragments end in the same shoulder and square
 * root, so that ground and sky meet in matching tones at the horizon. Effects and the overlay
 * write colours that are already rooted, and the smoothing pass reads the scene as a finished
 * texture. Varyings link by name and type, so both halves of a pair must change together.
 */
#pragma once

// The programs of the renderer, in the shading language of OpenGL ES 3.0. Colours arrive in sRGB and are lit in
// linear light, squared in and rooted out: close enough to the true curve, and far cheaper on a software renderer.

namespace vx::shaders {

/// Attribute locations shared by the lit and the shadow programs.
enum Attribute : unsigned {
    // These numbers are repeated by hand in the `layout` qualifiers of `litVertex` and
    // `shadowVertex`, so a change here needs the same change there. The effect and overlay
    // programs number their own inputs from 0 and do not follow this list.
    position = 0,
    // Any length but zero will do, since `litVertex` normalises after it has undone the scale.
    normal = 1,
    // On a facade the whole part names a window and the fraction a place within it: (2.5, 3.5) is
    // the middle of window (2, 3).
    uv = 2,
    // Multiplied by the tint before squaring, so 0.5 under a tint of 0.5 becomes 0.25 and then
    // 0.0625 in linear light. Alpha is multiplied but not squared.
    colour = 3,
    // Two unsigned integers, which must be bound as an integer attribute because the shader
    // declares a `uvec2`. The first picks the branch in `litFragment`: 1 glossy, 2 mirroring in
    // its own colour, 3 glassy, 4 showing its own light at all hours, 5 glowing by night, 6 glassy
    // by day and glowing by night, 7 a facade, and anything else matt. The second matters only to
    // facades.
    surface = 4,
    // A matrix input is fed a column at a time, so the next free location is 9.
    model = 5,  ///< four columns, 5 to 8
    // Read by the lit program alone; shadows have no colour.
    tint = 9,
};

// The normal is divided by the squared scale and then multiplied by the model matrix: an axis
// scaled by 2 gives 1/4 * 2 = 1/2, as an inverse transpose would. The floor of 1e-8 keeps an axis
// flattened to zero from dividing by zero. Both shadow matrices must lead straight to 0..1,
// because the fragment stage tests and samples that range without rescaling. What receives no
// shadow gets -1, which falls outside the map and so counts as fully lit. Surface and variant are
// `flat` because integers cannot be interpolated.
inline constexpr const char* litVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in uvec2 aSurface;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;

uniform mat4 uViewProjection;
uniform mat4 uShadow;
uniform mat4 uShadowMoving;
uniform float uShadowBias;
uniform float uReceives;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vShadow;
out vec3 vShadowMoving;
flat out uint vSurface;
flat out uint vVariant;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Scales never shear, so dividing by each axis's squared scale turns the normal the way the inverse transpose would.
    vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vNormal = normalize(mat3(model) * (aNormal / max(scale2, vec3(1e-8))));
    vWorld = world.xyz;
    vUv = aUv;
    vec4 colour = aColour * aTint;
    vColour = vec4(colour.rgb * colour.rgb, colour.a);
    vSurface = aSurface.x;
    vVariant = aSurface.y;
    // Pushed out along the normal, so that a face does not shadow itself.
    vec4 lifted = vec4(world.xyz + vNormal * uShadowBias, 1.0);
    vec4 shadow = uShadow * lifted;
    vShadow = uReceives > 0.5 ? shadow.xyz / shadow.w : vec3(-1.0);
    vec4 moving = uShadowMoving * lifted;
    vShadowMoving = uReceives > 0.5 ? moving.xyz / moving.w : vec3(-1.0);
    gl_Position = uViewProjection * world;
}
)";

// Both shadow maps are combined by the darker value, so overlapping shadows do not darken twice. A
// face side-on to the sun still gets 0.15 / 1.15, about 0.13 of its light. A lamp at half its
// reach gives a quarter of its strength. On facades, wall, frame and glass weights add up to one,
// and `fwidth` is taken of the unbroken uv because `fract` jumps at window borders. The hash
// depends only on window and variant, so the same windows stay lit from frame to frame. At
// `uHazeDistance` haze is 0.63, halved for things that show their own light.
inline constexpr const char* litFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vShadow;
in vec3 vShadowMoving;
flat in uint vSurface;
flat in uint vVariant;

uniform vec3 uCamera;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uHaze;
uniform float uHazeDistance;
uniform float uNight;
uniform int uShadowTaps;    // 0 none, 1 or 4
uniform int uMovingShadow;  // 1 when the second map holds moving casters
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform sampler2DShadow uShadowMapMoving;
uniform int uPicture;
uniform float uPictureFlip;
uniform sampler2D uPictureMap;
uniform int uLampCount;        // lamps that light things by night, at most 8
uniform vec4 uLamps[8];        // where each hangs, and how far its light reaches
uniform vec3 uLampColours[8];

out vec4 fragColour;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float sampleShadow(sampler2DShadow map, vec3 at) {
    if (at.x <= 0.0 || at.y <= 0.0 || at.x >= 1.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
    if (uShadowTaps == 1) return texture(map, at);
    float d = uShadowTexel * 0.75;
    return 0.25 * (texture(map, at + vec3(-d, -d, 0.0)) + texture(map, at + vec3(d, -d, 0.0)) +
                   texture(map, at + vec3(-d, d, 0.0)) + texture(map, at + vec3(d, d, 0.0)));
}

vec3 skyAlong(vec3 dir) {
    float e = dir.y;
    vec3 sky = e > 0.0 ? mix(uHorizon, uZenith, sqrt(e)) : mix(uHorizon, uGroundAmbient * 0.6, clamp(-e * 4.0, 0.0, 1.0));
    return sky;
}

// The night's lamps, falling off smoothly to nothing at their reach, wrapped a little like the sun.
vec3 lampLight(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 d = uLamps[i].xyz - vWorld;
        float r = length(d);
        float fall = clamp(1.0 - r / uLamps[i].w, 0.0, 1.0);
        sum += uLampColours[i] * fall * fall * clamp((dot(n, d / max(r, 1e-3)) + 0.3) / 1.3, 0.0, 1.0);
    }
    return sum;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uCamera - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    vec3 base = vColour.rgb;
    if (uPicture == 1) {
        vec4 picture = texture(uPictureMap, vec2(vUv.x, mix(vUv.y, 1.0 - vUv.y, uPictureFlip)));
        base *= picture.rgb * picture.rgb;
    }

    float shadow = 1.0;
    if (uShadowTaps > 0) {
        shadow = sampleShadow(uShadowMap, vShadow);
        if (uMovingShadow == 1) shadow = min(shadow, sampleShadow(uShadowMapMoving, vShadowMoving));
    }
    float facing = dot(n, uToSun);
    // Light wraps a little past the terminator, which keeps low-poly shapes soft.
    float diffuse = clamp((facing + 0.15) / 1.15, 0.0, 1.0) * shadow;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + lampLight(n);
    vec3 h = normalize(uToSun + v);
    float nh = max(dot(n, h), 0.0);
    vec3 reflected = reflect(-v, n);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0);

    vec3 colour;
    uint surface = vSurface;
    bool lit = false;  // shows its own light by night
    if (surface == 7u) {
        // A facade: uv counts windows across and storeys up; the variant picks the shape of the window.
        vec2 cell = fract(vUv);
        vec2 id = floor(vUv);
        vec2 lo = vec2(0.22, 0.3);
        vec2 hi = vec2(0.78, 0.82);
        if (vVariant == 1u) { lo = vec2(0.08, 0.34); hi = vec2(0.92, 0.8); }
        else if (vVariant == 2u) { lo = vec2(0.32, 0.22); hi = vec2(0.68, 0.86); }
        else if (vVariant == 3u) { lo = vec2(0.03, 0.18); hi = vec2(0.97, 0.9); }
        vec2 fw = max(fwidth(vUv), vec2(1e-4));
        vec2 inX = smoothstep(lo - fw, lo + fw, cell) * (1.0 - smoothstep(hi - fw, hi + fw, cell));
        float glass = inX.x * inX.y;
        vec2 frameLo = lo - vec2(0.04, 0.07);
        vec2 frameHi = hi + vec2(0.04, 0.03);
        vec2 inF = smoothstep(frameLo - fw, frameLo + fw, cell) * (1.0 - smoothstep(frameHi - fw, frameHi + fw, cell));
        float frame = inF.x * inF.y - glass;
        float pick = hash(id + float(vVariant) * 17.0);
        vec3 wall = base * (ambient + uSunColour * diffuse);
        vec3 trim = mix(base, vec3(0.8, 0.78, 0.74), 0.6) * (ambient + uSunColour * diffuse);
        vec3 pane = mix(skyAlong(reflected) * 0.5, vec3(0.03, 0.04, 0.05), 0.45 + 0.3 * pick) +
                    uSunColour * pow(nh, 60.0) * shadow;
        if (uNight > 0.5 && pick > 0.42) {
            vec3 warm = mix(vec3(1.0, 0.62, 0.28), vec3(1.0, 0.86, 0.6), fract(pick * 7.3));
            float curtain = 0.55 + 0.45 * smoothstep(0.2, 0.8, fract(pick * 13.1 + cell.x * 0.3));
            pane = warm * warm * 1.6 * curtain;
        }
        colour = wall * (1.0 - glass - frame) + trim * frame + pane * glass;
        // Windows smaller than a few pixels shimmer; far away they blend into their average.
        float far = smoothstep(0.18, 0.45, max(fw.x, fw.y));
        float area = (hi.x - lo.x) * (hi.y - lo.y);
        colour = mix(colour, mix(wall, pane, area * 0.8), far);
    } else if (surface == 4u) {
        colour = base * 1.4;
        lit = true;
    } else {
        bool glassy = surface == 3u || (surface == 6u && uNight < 0.5);
        bool glowing = uNight > 0.5 && (surface == 5u || surface == 6u);
        if (glowing) {
            colour = base * 1.5;
            lit = true;
        } else if (glassy) {
            colour = mix(base * 0.3, skyAlong(reflected), 0.35 + 0.5 * fresnel) + uSunColour * pow(nh, 120.0) * 2.0 * shadow;
        } else if (surface == 1u) {
            colour = base * (ambient + uSunColour * diffuse) + uSunColour * pow(nh, 48.0) * 0.6 * shadow +
                     skyAlong(reflected) * fresnel * 0.25;
        } else if (surface == 2u) {
            colour = base * 0.25 * ambient + base * uSunColour * (diffuse * 0.5 + pow(nh, 24.0) * 1.5 * shadow) +
                     base * skyAlong(reflected) * (0.45 + 0.5 * fresnel);
        } else {
            colour = base * (ambient + uSunColour * diffuse);
        }
    }

    // Haze: far things fade towards the horizon's colour, warmed where they stand against the sun.
    float haze = 1.0 - exp(-distance / uHazeDistance);
    vec3 hazeColour = uHaze + uSunColour * 0.25 * pow(max(dot(-v, uToSun), 0.0), 6.0);
    if (lit) haze *= 0.5;
    colour = mix(colour, hazeColour, haze);
    // A soft shoulder keeps highlights from clipping to white.
    colour = colour / (1.0 + colour * 0.12);
    fragColour = vec4(sqrt(max(colour, vec3(0.0))), vColour.a);
}
)";

// Places vertices by the same product as `litVertex`, so that stored and compared depths agree. No
// bias is added here: the receiver is lifted along its normal when it looks the map up. Clip space
// runs from -1 to 1 while the lookup wants 0 to 1, so the lit program's shadow matrix has to
// include that halving and shift.
inline constexpr const char* shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0); }
)";

// Empty because depth comes from `gl_Position` without help. Nothing is discarded, so a
// see-through colour or picture still casts a solid shadow.
inline constexpr const char* shadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

/// A triangle that covers the screen; the direction of view arrives from its corners.
inline constexpr const char* skyVertex = R"(#version 300 es
uniform vec3 uCorner[3];
out vec3 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vDirection = uCorner[gl_VertexID];
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Interpolation shortens the direction, hence the `normalize`. `s` is the cosine of the angle to
// `uToSun`, so the sun's disc fades out between about 1.4 and 1.7 degrees; by night the same
// direction places the moon. Stars come from cutting directions into cells of 1/260 and keeping
// those that hash above 0.9975, about one in 400. Clouds are laid on last, so they cover sun and
// stars by up to 85 per cent. Adding 0.12 to the height keeps their uv finite at the horizon. A
// cover of 0.5 starts clouds at a texture value of 0.47 and completes them at 0.67.
inline constexpr const char* skyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uHaze;
uniform float uNight;
uniform float uCloudCover;
uniform float uTime;
uniform sampler2D uClouds;
out vec4 fragColour;

float hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }

void main() {
    vec3 dir = normalize(vDirection);
    float e = dir.y;
    vec3 sky = e > 0.0 ? mix(uHorizon, uZenith, pow(e, 0.6)) : mix(uHorizon, uGround, clamp(-e * 5.0, 0.0, 1.0));
    sky = mix(sky, uHaze, exp(-abs(e) * 14.0) * 0.55);
    float s = max(dot(dir, uToSun), 0.0);
    if (uNight < 0.5) {
        sky += uSunColour * (pow(s, 8.0) * 0.18 + pow(s, 200.0) * 0.6);
        sky += uSunColour * smoothstep(0.99955, 0.9997, s) * 8.0;
    } else {
        vec3 cell = floor(dir * 260.0);
        float star = step(0.9975, hash(cell)) * smoothstep(0.05, 0.3, e);
        sky += vec3(0.7, 0.75, 0.9) * star * hash(cell + 3.0);
        float moon = smoothstep(0.99935, 0.9995, s);
        float mottled = 0.8 + 0.2 * hash(floor(dir * 2000.0));
        sky = mix(sky, vec3(0.92, 0.9, 0.82) * mottled, moon) + vec3(0.35, 0.4, 0.55) * pow(s, 60.0) * 0.25;
    }
    if (e > 0.0 && uCloudCover > 0.0) {
        vec2 uv = dir.xz / (e + 0.12) * 0.18 + vec2(uTime * 0.003, uTime * 0.001);
        vec2 c = texture(uClouds, uv).rg;
        float cover = smoothstep(0.72 - uCloudCover * 0.5, 0.92 - uCloudCover * 0.5, c.r) * smoothstep(0.0, 0.25, e);
        vec3 lit = uNight < 0.5 ? mix(vec3(1.0, 0.97, 0.92), uSunColour, 0.3) : uHorizon * 1.3;
        vec3 cloud = mix(lit, uHorizon * 0.75, c.g * 0.7) + uSunColour * pow(s, 12.0) * 0.3;
        sky = mix(sky, cloud, cover * 0.85);
    }
    sky = sky / (1.0 + sky * 0.12);
    fragColour = vec4(sqrt(max(sky, vec3(0.0))), 1.0);
}
)";

/// Particles, trails and lamp pools: soft shapes in premultiplied alpha, so that one blend serves for light that adds
/// (a flash, a spark) and for matter that covers (smoke, blood). `aShape.z` is 1 for light and 0 for matter.
inline constexpr const char* effectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uHaze;
uniform float uHazeDistance;
out vec3 vShape;
out vec4 vColour;
void main() {
    vShape = aShape;
    float haze = 1.0 - exp(-length(aPosition - uCamera) / uHazeDistance);
    vColour = vec4(mix(aColour.rgb, sqrt(uHaze), haze * (1.0 - aShape.z)), aColour.a * (1.0 - haze * aShape.z));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Colour is multiplied by `a` here, so the blend must take the source as it is and scale the
// target by one minus its alpha. Light writes an alpha of 0 and leaves the target whole. Halfway
// out, a blob keeps 0.5 * 0.85 = 0.425 of its alpha and a ribbon 0.5. The corners of a blob's
// square lie at r = 1.41 and clamp to nothing, so no edge shows. Colours stay in sRGB throughout,
// which is why the vertex stage roots the haze before mixing it in.
inline constexpr const char* effectFragment = R"(#version 300 es
precision mediump float;
in vec3 vShape;
in vec4 vColour;
uniform int uShape;  // 0 a round blob, 1 a ribbon across v
out vec4 fragColour;
void main() {
    float r = uShape == 0 ? length(vShape.xy * 2.0 - 1.0) : abs(vShape.y * 2.0 - 1.0);
    float a = vColour.a * clamp(1.0 - r, 0.0, 1.0);
    a *= uShape == 0 ? (1.0 - r * 0.3) : 1.0;
    fragColour = vec4(vColour.rgb * a, a * (1.0 - vShape.z));
}
)";

// Takes positions in the units of `uScreen`, from the top left with y downwards: on a screen of
// 800 by 600, (200, 150) lands at (-0.5, 0.5). `uFlip` is 0 or 1. Pictures are stored from the top
// row down, but OpenGL draws into a target from the bottom row up, so a target needs its v turned
// over.
inline constexpr const char* overlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
uniform float uFlip;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlip));
    vColour = aColour;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Multiplies in sRGB without squaring or rooting, so colours appear as they were given. Alpha is
// not multiplied into the colour, so straight-alpha input needs a blend that does it, unlike the
// effects. The texture is read every time, so a plain coloured shape needs a white one bound.
inline constexpr const char* overlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)";

/// A triangle that covers the screen, for a pass over a finished picture.
inline constexpr const char* smoothVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

/// Finds where brightness steps sharply, takes the direction of the edge from the four diagonal neighbours, and
/// averages a few samples along it: stairs become slopes, and flat areas and fine texture are left alone.
inline constexpr const char* smoothFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColour;

float brightness(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return texture(uScene, uv).rgb; }

void main() {
    vec3 middle = at(vUv);
    float m = brightness(middle);
    float nw = brightness(at(vUv + vec2(-1.0, 1.0) * uTexel));
    float ne = brightness(at(vUv + vec2(1.0, 1.0) * uTexel));
    float sw = brightness(at(vUv + vec2(-1.0, -1.0) * uTexel));
    float se = brightness(at(vUv + vec2(1.0, -1.0) * uTexel));
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    // Soft steps, such as the fine patterns of roofs and walls, are no stairs: smearing them along would show them.
    if (highest - lowest < max(0.0625, highest * 0.25)) {
        fragColour = vec4(middle, 1.0);
        return;
    }
    // Across the edge the brightness changes most; along it, least.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damp = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (at(vUv - along / 6.0) + at(vUv + along / 6.0));
    vec3 wide = 0.5 * near + 0.25 * (at(vUv - along * 0.5) + at(vUv + along * 0.5));
    float w = brightness(wide);
    // A wide blend that strays outside the neighbourhood crossed another edge: the near one is safer.
    fragColour = vec4(w < lowest || w > highest ? near : wide, 1.0);
}
)";

}  // namespace vx::shaders

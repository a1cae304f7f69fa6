// Every surface of the world.
varying vec3 vWorld;
varying vec3 vNormal;
varying vec2 vUv;
varying vec4 vColor;
flat varying vec3 vFinish;  // pattern, gloss, glow

uniform vec4 uGlowAndHeld;
// Whether the light grid reaches this draw at all. A software rasteriser pays for both sides of a branch, even a
// uniform's, so what is worth a program of its own is a define: MOVING_SHADOW, whether the moving shadows may fall here.
uniform vec4 uReachesGrid;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTraits;  // surface, takes tint and thin radius, glow, part

// The object's matrix; or, for the rigid parts of a figure drawn together, each part's, which its vertices name.
uniform mat4 uParts[FIGURE_PARTS];
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uFinishes[SURFACES];  // repeats a metre, gloss, glow, opacity

void main() {
    vec4 finish = uFinishes[int(aTraits.x)];
    mat4 model = uParts[int(aTraits.w)];
    vWorld = (model * vec4(aPosition, 1)).xyz;
    mat3 axes = mat3(model);
    vNormal = axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
    // A wire or rod grows to half a pixel's radius far off, so that it doesn't break into dashes.
    float thinRadius = floor(aTraits.y * 0.5) * 0.001;
    float grow = max(0.0, 0.5 * uPixel.x * distance(vWorld, uEye) - thinRadius);
    vWorld += normalize(vNormal) * grow * step(0.0005, thinRadius);
    vUv = aUv * finish.x;
    vColor = aColor * uColor * mix(vec4(1), uTint, mod(aTraits.y, 2.0));
    vColor.a *= aColor.a < 1.0 ? 1.0 : finish.w;
    vFinish = vec3(aTraits.x, finish.y, max(finish.z, max(aTraits.z / 255.0, uGlowAndHeld.x)));
    gl_Position = uViewProjection * vec4(vWorld, 1);
}
#else
uniform sampler2DArray uPatterns;
uniform sampler2D uPicture;
uniform sampler2DShadow uStaticShadow;
uniform sampler2DShadow uMovingShadow;
uniform vec4 uLights[3 * MAX_LIGHTS];
uniform vec4 uLightCount;

const vec3 MORTAR = vec3(0.74, 0.71, 0.66);

float Sunshine(vec3 position) {
    vec3 at = (uToShadow * vec4(position, 1)).xyz;
    at.z = min(at.z, 1.0);
    float shine = texture(uStaticShadow, at);
#if MOVING_SHADOW
    shine *= texture(uMovingShadow, vec3(at.xy * uToMovingShadow.xy + uToMovingShadow.zw, at.z));
#endif
    return shine;
}

vec3 Lamplight(vec3 normal) {
    vec3 sum = vec3(0);
    for (int i = 0; i < int(uLightCount.x); ++i) {
        vec4 place = uLights[3 * i];
        vec4 color = uLights[3 * i + 1];
        vec4 cone = uLights[3 * i + 2];
        vec3 offset = place.xyz - vWorld;
        float range = length(offset) + 1e-4;
        vec3 towards = offset / range;
        float reach = max(1.0 - range / place.w, 0.0);
        float beam = clamp((-dot(towards, cone.xyz) - color.w) * cone.w, 0.0, 1.0);
        sum += color.rgb * (1.5 * reach * reach * beam * max(dot(normal, towards) * 0.8 + 0.2, 0.0));
    }
    return sum;
}

// Leaves the palette as it is up to the bright tones, and rolls off from there.
vec3 ToneMapped(vec3 light) {
    vec3 squared = light * light;
    return sqrt(light * inversesqrt(sqrt(1.0 + squared * squared)));
}

void main() {
#if TEXTURED
    vec4 picture = texture(uPicture, vUv);
    if (picture.a < 0.5) discard;
    vec3 albedo = vColor.rgb * picture.rgb / picture.a;
#elif BLENDED
    vec3 albedo = vColor.rgb;
#else
    vec4 pattern = texture(uPatterns, vec3(vUv, vFinish.x));
    vec3 albedo = mix(vColor.rgb * pattern.rgb * (255.0 / 128.0), MORTAR, pattern.a);
#endif
    albedo *= albedo;

    vec3 normal = normalize(vNormal);
    float range = distance(vWorld, uEye);
    vec3 view = (vWorld - uEye) / range;
    float inWorld = 1.0 - uGlowAndHeld.y;
    vec3 place = mix(uEye, vWorld, inWorld);

    vec4 grid = vec4(0, 0, 0, 1);
    if (uReachesGrid.x > 0.0) grid = GridAt(place + normal * uGridOffset * inWorld);
    vec3 facing = normal * normal;
    facing.y *= normal.y < 0.0 ? 0.22 : 1.0;
    float open = 1.0 - 0.56 * dot(grid.rgb, facing) * inWorld;

    vec3 outdoors = mix(uLightFromBelow, uLightFromAbove, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * normal.x);
    vec3 indoors = uIndoorLight * (1.02 + dot(normal, vec3(0.11, 0.02, -0.05)) + 0.07 * facing.z);
    vec3 ambient = mix(indoors, outdoors, grid.a) * open;

    float towardsSun = dot(normal, uTowardsSun);
    float sunshine = Sunshine(place + normal * uShadowOffset) * clamp(towardsSun * 8.0, 0.0, 1.0);
    vec3 sun = uSunLight * sunshine;
    vec3 light = albedo * (ambient + sun * (0.15 + 0.85 * towardsSun) * (0.6 + 0.4 * open) + Lamplight(normal));

    vec3 mirrored = reflect(view, normal);
    float grazing = 1.0 - abs(dot(view, normal));
    grazing *= grazing;
    float mirroring = vFinish.y * (0.04 + 0.14 * vFinish.y + 0.55 * grazing * grazing);
    vec3 sky = mix(uLightFromBelow * 0.5, LinearSky(mirrored.y), smoothstep(-0.15, 0.1, mirrored.y));
    vec3 surroundings = mix(uIndoorLight * (0.55 + 0.4 * mirrored.y), sky, grid.a) * open;
    float glint = max(dot(mirrored, uTowardsSun), 0.0);
    glint = glint / (40.0 - 39.0 * glint);
    light = mix(light, albedo * surroundings * 1.5, int(vFinish.x) == METAL ? 0.5 : 0.0);
    light = mix(light, surroundings, mirroring) + sun * (glint * glint * vFinish.y * 1.5);

    vec3 color = Fogged(ToneMapped(mix(light, albedo * 1.7, vFinish.z)), range);
#if BLENDED
    float alpha = min(vColor.a * (1.0 + 3.0 * mirroring), 1.0);
    oColor = vec4(color * alpha, alpha);
#else
    oColor = vec4(color, 1);
#endif
}
#endif

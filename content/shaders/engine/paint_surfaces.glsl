// One repeat of each surface's pattern; MeshPass.cpp says how large that is. The colour scales the part's own, with
// one half standing for 1, and the alpha lays mortar over it.
varying vec2 vUv;

#ifdef VERTEX
void main() { vUv = FullScreen(); }
#else
uniform vec4 uKind;

const float TEXELS = 256.0;

struct Block {
    vec2 within;  // 0..1
    vec3 random;  // -0.5..0.5
    float edge;   // texels to the nearest joint
};

// Rows of blocks, each row shifted against the one below.
Block Bond(vec2 count, float shift) {
    vec2 p = vUv * count;
    p.x += shift * floor(p.y);
    vec2 edges = (0.5 - abs(fract(p) - 0.5)) * TEXELS / count;
    return Block(fract(p), Hash(mod(floor(p), count) + 0.5) - 0.5, min(edges.x, edges.y));
}

// Scattered, overlapping discs: the distance from the middle of the one on top, and its random tone.
vec2 Scatter(float count) {
    vec2 p = vUv * count;
    vec2 top = vec2(9, 0);
    for (int i = 0; i < 9; ++i) {
        vec2 cell = floor(p) + vec2(i % 3 - 1, i / 3 - 1);
        vec3 random = Hash(mod(cell, count) + 0.5);
        float range = distance(p, cell + random.xy);
        if (range < top.x) top = vec2(range, random.z - 0.5);
    }
    return top;
}

float Joint(Block block, float width) { return 1.0 - smoothstep(width - 0.6, width + 0.6, block.edge); }

void main() {
    int kind = int(uKind.x);
    vec3 broad = Tiling(vUv, vec2(4)) + Tiling(vUv + 0.3, vec2(9)) * 0.6 - 0.8;
    vec3 mottle = Tiling(vUv, vec2(27)) - 0.5;
    vec3 fine = Tiling(vUv, vec2(90)) - 0.5;
    vec3 speck = Hash(vUv * TEXELS) - 0.5;
    float grain = Tiling(vUv + vec2(0, 0.012 * broad.x), vec2(3, 70)).x - 0.5;
    vec2 disc = Scatter(kind == Gravel ? 40.0 : 17.0);

    float tone = 0.0;
    float warmth = 0.0;
    float mortar = 0.0;
    if (kind == Plaster) {
        tone = 0.014 * broad.x + 0.012 * mottle.x + 0.022 * speck.x;
    } else if (kind == Brick) {
        Block brick = Bond(vec2(6, 18), 0.5);
        tone = 0.2 * brick.random.x + 0.06 * fine.x + 0.04 * broad.x;
        warmth = 0.07 * brick.random.y;
        mortar = 0.62 * Joint(brick, 1.0);
    } else if (kind == Stone) {
        Block stone = Bond(vec2(5, 10), 0.4);
        tone = 0.17 * stone.random.x + 0.08 * mottle.x + 0.05 * fine.x + 0.06 * (stone.within.y - 0.5) - 0.28 * Joint(stone, 1.0);
        warmth = 0.05 * stone.random.y;
    } else if (kind == RoofTile) {
        Block tile = Bond(vec2(8, 6), 0.0);
        float roll = sin(tile.within.x * PI);
        float lap = fract(tile.within.y + 0.1 * roll);
        tone = 0.1 * tile.random.x + 0.16 * (sqrt(roll) - 0.7) - 0.1 * (lap - 0.6) - 0.3 * smoothstep(0.8, 0.98, lap);
        warmth = 0.04 * tile.random.y;
    } else if (kind == FloorTile || kind == WallTile) {
        Block tile = Bond(vec2(4), 0.0);
        tone = 0.045 * tile.random.x + 0.015 * mottle.x - 0.2 * Joint(tile, 0.9);
        mortar = 0.25 * Joint(tile, 0.9);
    } else if (kind == Planks) {
        Block plank = Bond(vec2(1, 12), 0.4167);
        tone = 0.13 * plank.random.x + 0.08 * grain - 0.26 * Joint(plank, 0.6);
        warmth = 0.025 * plank.random.y;
    } else if (kind == Wood) {
        tone = 0.1 * grain + 0.03 * broad.x;
    } else if (kind == Concrete) {
        tone = 0.04 * broad.x + 0.03 * mottle.x + 0.025 * fine.x + 0.04 * speck.x;
    } else if (kind == Paving) {
        Block slab = Bond(vec2(4, 6), 0.5);
        tone = 0.07 * slab.random.x + 0.025 * mottle.x + 0.04 * speck.x - 0.22 * Joint(slab, 0.8);
        warmth = 0.015 * slab.random.y;
    } else if (kind == Asphalt) {
        tone = 0.035 * broad.x + 0.03 * mottle.x + 0.04 * fine.x + 0.11 * speck.x;
    } else if (kind == Gravel) {
        tone = 0.24 * disc.y + 0.07 - 0.3 * disc.x * disc.x + 0.04 * broad.x;
    } else if (kind == Grass) {
        tone = 0.045 * broad.x + 0.06 * mottle.x + 0.11 * fine.x + 0.13 * speck.x;
        warmth = 0.06 * broad.y + 0.06 * fine.y;
    } else if (kind == Soil) {
        tone = 0.08 * broad.x + 0.1 * mottle.x + 0.12 * fine.x + 0.08 * speck.x;
    } else if (kind == Fabric) {
        tone = 0.03 * sin(vUv.x * PI * 96.0) * sin(vUv.y * PI * 96.0) + 0.04 * fine.x + 0.015 * broad.x;
    } else if (kind == Carpet) {
        tone = 0.09 * fine.x + 0.08 * speck.x + 0.02 * mottle.x;
    } else if (kind == Foliage) {
        tone = 0.2 * disc.y + 0.05 - 0.18 * disc.x * disc.x + 0.06 * broad.x;
        warmth = 0.08 * disc.y;
    } else if (kind == Bark) {
        tone = 0.3 * (Tiling(vUv, vec2(26, 4)).x - 0.5) + 0.08 * fine.x;
    } else if (kind == Corrugated) {
        tone = 0.1 * clamp(2.0 * sin(vUv.x * PI * 16.0), -1.0, 1.0) * abs(cos(vUv.x * PI * 8.0 + 0.8)) + 0.02 * broad.x;
    } else if (kind == Metal) {
        tone = 0.025 * grain;
    } else if (kind == Water) {
        tone = 0.08 * broad.x + 0.12 * disc.x * disc.x - 0.03;
    }
    oColor = vec4((1.0 + tone + warmth * vec3(1, 0, -1)) * (128.0 / 255.0), mortar);
}
#endif

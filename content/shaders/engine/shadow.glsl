// Depth alone.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
// Into the map; for the rigid parts of a figure drawn together, each part's, which its vertices name. Vertices without
// parts ask for one.
uniform mat4 uParts[FIGURE_PARTS];
#if FIGURE_PARTS > 1
layout(location = 4) in vec4 aTraits;  // surface, takes tint and thin radius, glow, part
#define PART int(aTraits.w)
#else
#define PART 0
#endif

void main() { gl_Position = uParts[PART] * vec4(aPosition, 1); }
#else
void main() {}
#endif

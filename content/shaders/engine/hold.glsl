// Keeps one of the software rasteriser's threads busy for some 20 ms on a 64 x 64 picture, while the sweep behind it
// hands over its small batches.
#ifdef VERTEX
void main() { FullScreen(); }
#else
const int ROUNDS = 8000;

void main() {
    float x = gl_FragCoord.x * 0.01 + gl_FragCoord.y;
    for (int i = 0; i < ROUNDS; ++i) x = fract(x * 1.618 + 0.1);
    oColor = vec4(x);
}
#endif

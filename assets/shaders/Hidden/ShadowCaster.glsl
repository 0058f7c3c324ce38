#ifdef VERTEX
uniform mat4 _Matrix;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif

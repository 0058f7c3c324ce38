// A cube around the camera, behind everything else.
varying vec3 v_direction;

#ifdef VERTEX
uniform mat4 _VP;

void main() {
    gl_Position = (_VP * vec4(a_position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    v_direction = a_position;
}
#endif

#ifdef FRAGMENT
uniform samplerCube _SkyboxCubemap;

void main() {
    fragColor = vec4(texture(_SkyboxCubemap, v_direction).rgb, 1.0);
}
#endif

// A lake: the planar reflection where there is one and the sky's colours elsewhere, broken up by two drifting ripples.
varying vec3 v_world;

#ifdef VERTEX
uniform mat4 _Matrix;
uniform mat4 _Model;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
    v_world = (_Model * vec4(a_position, 1.0)).xyz;
}
#endif

#ifdef FRAGMENT
uniform vec3 _CameraPosition;
uniform vec3 _SunDirection;
uniform vec3 _FogColor;
uniform float _Time;
uniform mat4 reflectMatrix;
uniform sampler2D _ReflectionMap;
uniform sampler2D _RippleTex;
uniform vec3 _DeepColor;
uniform vec3 _ZenithColor;
uniform vec3 _HorizonColor;
uniform vec3 _GlowColor;

void main() {
    vec2 ripple = texture(_RippleTex, v_world.xz * vec2(0.035, 0.11) + _Time * vec2(0.004, 0.012)).rg +
                  texture(_RippleTex, v_world.xz * vec2(0.09, 0.23) - _Time * vec2(0.009, -0.02)).ba - 1.0;
    vec3 view = normalize(v_world - _CameraPosition);
    vec3 mirrored = normalize(vec3(view.x + ripple.x * 0.06, abs(-view.y + ripple.y * 0.14), view.z));

    float towardsSun = max(dot(mirrored, _SunDirection), 0.0);
    float glow = towardsSun * towardsSun;
    glow *= glow;
    vec3 color = mix(mix(_FogColor, _HorizonColor, min(mirrored.y * 8.0, 1.0)), _ZenithColor, min(mirrored.y * 2.0, 1.0));
    color = mix(color, _GlowColor, glow * glow * 0.7);

    vec4 clip = reflectMatrix * vec4(v_world, 1.0);
    vec2 place = clip.xy / max(clip.w, 0.001) + ripple * vec2(0.02, 0.07);
    vec4 reflection = textureLod(_ReflectionMap, place * 0.5 + 0.5, 0.0);
    reflection *= clamp((1.15 - max(abs(place.x), abs(place.y))) * 8.0, 0.0, 1.0) * step(0.01, clip.w);
    // Ripples that lean towards the viewer show the sky, even where the shore is mirrored.
    reflection *= clamp(0.72 - ripple.y * 0.9, 0.0, 1.0);
    color = color * (1.0 - reflection.a) + reflection.rgb;

    color = mix(color, _DeepColor, clamp(0.06 - view.y * 1.5 + ripple.y * 0.2, 0.0, 0.85));
    fragColor = vec4(color + _GlowColor * smoothstep(0.9972, 0.9996, towardsSun) * (0.8 - reflection.a * 0.5), 1.0);
}
#endif

// A ring of segments with an outline. Lengths are in widths of the graphic, whose edge is at 0.5.
#include "Canvas/graphic"

#ifdef FRAGMENT
uniform float _DistanceMin;
uniform float _DistanceMax;
uniform float _SegmentSize;  // the share of its arc that a segment covers
uniform float _SegmentCount;
uniform float _OutlineWidth;   // along the ring's two edges
uniform float _OutlineLength;  // beyond the ends of a segment
uniform float _FadeOutPower;
uniform vec4 _OutlineColor;

const float fullTurn = 6.2831853;

void main() {
    vec2 point = v_local - 0.5;
    float radius = length(point);
    float pixel = length(vec2(dFdx(point.x), dFdy(point.x)));

    // How far inside the band and inside the segment this pixel lies.
    float across = min(radius - _DistanceMin, _DistanceMax - radius);
    float along = 1.0;
    if (_SegmentSize < 1.0) {
        // A lone segment grows clockwise from the top; several are centred on the top and its turns.
        float middle = _SegmentCount > 1.0 ? 0.0 : _SegmentSize * 0.5;
        float turn = atan(point.x, point.y) / fullTurn * _SegmentCount - middle;
        along = (_SegmentSize * 0.5 - abs(turn - round(turn))) * fullTurn * radius / _SegmentCount;
        if (_SegmentSize <= 0.0) along = -1.0;
    }

    float body = clamp(min(across, along) / pixel + 0.5, 0.0, 1.0);
    float outline = clamp(min(across + _OutlineWidth, along + _OutlineLength) / pixel + 0.5, 0.0, 1.0);
    float fade = pow(clamp((radius - _DistanceMin) / (_DistanceMax - _DistanceMin), 0.001, 1.0), _FadeOutPower);
    vec4 edge = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * v_color.a;
    Emit((v_color * body + edge * (outline - body)) * fade);
}
#endif

#version 440
// A box blur along one direction: `reach` is the whole width of the blur in texture coordinates.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 reach;
};
layout(binding = 1) uniform sampler2D source;

const int TAPS = 17;

void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS; ++i) {
        float along = float(i) / float(TAPS - 1) - 0.5;
        sum += texture(source, qt_TexCoord0 + reach * along);
    }
    fragColor = sum / float(TAPS) * qt_Opacity;
}

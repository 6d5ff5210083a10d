// Writes the Quelvane logo sound: a stereo WAV whose left/right pairs, shown on a
// vector scope (left = X, right = Y, up is positive), draw the Dorvak "Q" mark in a
// ring. The mark is drawn on, held, then shrinks into the centre and goes silent.
//
// Usage: logo_sound <output.wav>
//
// Everything is computed in double with no randomness, so a given binary always
// writes byte-identical files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace
{
    constexpr int sampleRate = 48000;
    constexpr int numChannels = 2;
    constexpr int bitsPerSample = 16;
    constexpr int totalFrames = 243840; // 5.08 s

    constexpr double drawOnSeconds = 1.5;
    constexpr double fadeStartSeconds = 3.57;
    constexpr double fadeEndSeconds = 5.07; // digital silence from here to the end
    constexpr double attackSeconds = 0.01;  // avoids a click when the beam leaves the centre

    // The beam sweeps the figure forwards, then backwards, so it never needs a return
    // jump. Two sweeps of 480 samples refresh every point 50 times a second, which
    // keeps the picture steady on a scope.
    constexpr int samplesPerSweep = 480;

    // Moves between separate strokes run this much faster than the drawing itself, so
    // the connecting lines stay faint.
    constexpr double jumpSpeedup = 12.0;

    constexpr double pi = 3.14159265358979323846;

    struct Point
    {
        double x, y;
    };

    // A polyline parameterised by beam time: drawn segments take time equal to their
    // length, jumps between strokes much less. Sampling it at even time steps gives a
    // constant beam speed and therefore evenly bright lines.
    class BeamPath
    {
    public:
        void addStroke (const std::vector<Point>& stroke)
        {
            for (size_t i = 0; i < stroke.size(); ++i)
                append (stroke[i], i == 0 ? jumpSpeedup : 1.0);
        }

        double getDuration() const { return times.back(); }

        Point getPointAt (double time) const
        {
            const auto next = std::upper_bound (times.begin(), times.end(), time);

            if (next == times.begin())
                return points.front();

            if (next == times.end())
                return points.back();

            const auto i = static_cast<size_t> (next - times.begin());
            const double alpha = (time - times[i - 1]) / (times[i] - times[i - 1]);

            return { points[i - 1].x + alpha * (points[i].x - points[i - 1].x),
                     points[i - 1].y + alpha * (points[i].y - points[i - 1].y) };
        }

    private:
        void append (Point p, double speed)
        {
            const double elapsed = points.empty() ? 0.0
                                                  : times.back() + std::hypot (p.x - points.back().x,
                                                                               p.y - points.back().y) / speed;
            points.push_back (p);
            times.push_back (elapsed);
        }

        std::vector<Point> points;
        std::vector<double> times;
    };

    std::vector<Point> makeEllipse (Point centre, double radiusX, double radiusY,
                                    double startDegrees, double sweepDegrees, int numSegments)
    {
        std::vector<Point> stroke;

        for (int i = 0; i <= numSegments; ++i)
        {
            const double angle = (startDegrees + sweepDegrees * i / numSegments) * pi / 180.0;
            stroke.push_back ({ centre.x + radiusX * std::cos (angle), centre.y + radiusY * std::sin (angle) });
        }

        return stroke;
    }

    std::vector<Point> makeQuadraticCurve (Point start, Point control, Point end, int numSegments)
    {
        std::vector<Point> stroke;

        for (int i = 0; i <= numSegments; ++i)
        {
            const double t = static_cast<double> (i) / numSegments;
            const double a = (1.0 - t) * (1.0 - t), b = 2.0 * (1.0 - t) * t, c = t * t;
            stroke.push_back ({ a * start.x + b * control.x + c * end.x,
                                a * start.y + b * control.y + c * end.y });
        }

        return stroke;
    }

    // Stroke order is the order of the draw-on: ring, then the bowl of the Q, then its
    // tail. Each stroke starts near where the previous one ended to keep jumps short.
    BeamPath makeLogo()
    {
        BeamPath path;
        path.addStroke (makeEllipse ({ 0.0, 0.0 }, 0.84, 0.84, -50.0, -360.0, 256));
        path.addStroke (makeEllipse ({ 0.0, 0.05 }, 0.40, 0.50, -50.0, 360.0, 160));
        path.addStroke (makeQuadraticCurve ({ 0.06, -0.14 }, { 0.30, -0.44 }, { 0.62, -0.44 }, 40));
        return path;
    }

    double smoothStep (double x)
    {
        x = std::clamp (x, 0.0, 1.0);
        return x * x * (3.0 - 2.0 * x);
    }

    double getLevel (double seconds)
    {
        const double attack = std::min (1.0, seconds / attackSeconds);
        const double fade = 1.0 - smoothStep ((seconds - fadeStartSeconds) / (fadeEndSeconds - fadeStartSeconds));
        return attack * fade;
    }

    std::vector<int16_t> renderLogo()
    {
        const auto path = makeLogo();
        const double beamStep = path.getDuration() / samplesPerSweep;

        std::vector<int16_t> samples;
        samples.reserve (static_cast<size_t> (totalFrames) * numChannels);

        double beam = 0.0, direction = 1.0;

        for (int frame = 0; frame < totalFrames; ++frame)
        {
            const double seconds = static_cast<double> (frame) / sampleRate;

            // While drawing on, the beam only bounces over the part revealed so far,
            // so the stroke visibly grows from its starting point.
            const double revealed = path.getDuration() * smoothStep (seconds / drawOnSeconds);

            beam += direction * beamStep;

            if (beam >= revealed)
            {
                beam = 2.0 * revealed - beam;
                direction = -1.0;
            }

            if (beam <= 0.0)
            {
                beam = -beam;
                direction = 1.0;
            }

            beam = std::clamp (beam, 0.0, revealed);

            const auto point = path.getPointAt (beam);
            const double level = getLevel (seconds);

            for (double value : { point.x * level, point.y * level })
                samples.push_back (static_cast<int16_t> (std::lround (std::clamp (value, -1.0, 1.0) * 32767.0)));
        }

        return samples;
    }

    void appendLittleEndian (std::vector<char>& bytes, uint32_t value, int numBytes)
    {
        for (int i = 0; i < numBytes; ++i)
            bytes.push_back (static_cast<char> ((value >> (8 * i)) & 0xff));
    }

    void appendTag (std::vector<char>& bytes, const char* tag)
    {
        bytes.insert (bytes.end(), tag, tag + 4);
    }

    std::vector<char> encodeWav (const std::vector<int16_t>& samples)
    {
        const auto blockAlign = static_cast<uint32_t> (numChannels * bitsPerSample / 8);
        const auto dataSize = static_cast<uint32_t> (samples.size() * sizeof (int16_t));

        std::vector<char> bytes;
        appendTag (bytes, "RIFF");
        appendLittleEndian (bytes, 36 + dataSize, 4);
        appendTag (bytes, "WAVE");

        appendTag (bytes, "fmt ");
        appendLittleEndian (bytes, 16, 4);
        appendLittleEndian (bytes, 1, 2); // integer PCM
        appendLittleEndian (bytes, numChannels, 2);
        appendLittleEndian (bytes, sampleRate, 4);
        appendLittleEndian (bytes, sampleRate * blockAlign, 4);
        appendLittleEndian (bytes, blockAlign, 2);
        appendLittleEndian (bytes, bitsPerSample, 2);

        appendTag (bytes, "data");
        appendLittleEndian (bytes, dataSize, 4);

        for (auto sample : samples)
            appendLittleEndian (bytes, static_cast<uint16_t> (sample), 2);

        return bytes;
    }
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <output.wav>\n";
        return 2;
    }

    const auto bytes = encodeWav (renderLogo());

    std::ofstream file (argv[1], std::ios::binary | std::ios::trunc);
    file.write (bytes.data(), static_cast<std::streamsize> (bytes.size()));
    file.close();

    if (! file)
    {
        std::cerr << "error: could not write " << argv[1] << "\n";
        return 1;
    }

    return 0;
}

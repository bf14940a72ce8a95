// draw_pictures DIR: draws the module's pictures, as 256-colour Windows
// bitmaps, into DIR: logo.bmp (128 x 147), device.bmp (128 x 189, a field
// device with the word INFO across it) and module.ico (16 x 16). It runs on
// the build machine while the module is built.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The palette's first entries are the colours drawn with; the rest is a
// 6 x 6 x 6 colour cube and a grey ramp, so that all 256 are in use.
enum Colour : uint8_t { White, Black, Blue, LightBlue, Grey, DarkGrey, LightGrey, Red, DarkRed, Green };

struct Rgb {
    uint8_t r, g, b;
};

std::vector<Rgb> palette() {
    std::vector<Rgb> colours = {{255, 255, 255}, {0, 0, 0},       {0, 74, 153},  {120, 170, 220}, {150, 150, 150},
                                {80, 80, 80},    {215, 215, 215}, {220, 30, 30}, {120, 0, 0},     {40, 160, 70}};
    for (int i = 0; i < 216; ++i)
        colours.push_back({uint8_t(i / 36 * 51), uint8_t(i / 6 % 6 * 51), uint8_t(i % 6 * 51)});
    for (uint8_t grey = 8; colours.size() < 256; grey += 8) colours.push_back({grey, grey, grey});
    return colours;
}

// Five-by-seven letters, one row a byte, the left pixel the highest of five bits.
struct Glyph {
    char letter;
    uint8_t rows[7];
};
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
};

class Canvas {
public:
    Canvas(int width, int height, Colour background)
        : width_(width), height_(height), pixels_(size_t(width) * height, background) {}

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

    void set(int x, int y, Colour colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * width_ + x] = colour;
    }
    void rect(int x, int y, int w, int h, Colour colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, colour);
    }
    // A filled ellipse in the box (x, y, w, h).
    void ellipse(int x, int y, int w, int h, Colour colour) {
        double cx = x + w / 2.0, cy = y + h / 2.0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                double dx = (i + 0.5 - cx) / (w / 2.0), dy = (j + 0.5 - cy) / (h / 2.0);
                if (dx * dx + dy * dy <= 1.0) set(i, j, colour);
            }
    }
    void roundedRect(int x, int y, int w, int h, int radius, Colour colour) {
        rect(x + radius, y, w - 2 * radius, h, colour);
        rect(x, y + radius, w, h - 2 * radius, colour);
        for (int cx : {x, x + w - 2 * radius})
            for (int cy : {y, y + h - 2 * radius}) ellipse(cx, cy, 2 * radius, 2 * radius, colour);
    }
    // Text in the five-by-seven letters, each pixel a square of `scale`.
    void text(int x, int y, const std::string& letters, int scale, Colour colour) {
        for (char letter : letters) {
            for (const Glyph& glyph : kFont)
                if (glyph.letter == letter)
                    for (int row = 0; row < 7; ++row)
                        for (int column = 0; column < 5; ++column)
                            if (glyph.rows[row] & (0x10 >> column))
                                rect(x + column * scale, y + row * scale, scale, scale, colour);
            x += 6 * scale;
        }
    }
    static int textWidth(const std::string& letters, int scale) { return int(letters.size()) * 6 * scale - scale; }
    // A wave of the given thickness across the box (x, y, w, h): the flow.
    void wave(int x, int y, int w, int h, int thickness, Colour colour) {
        for (int i = x; i < x + w; ++i) {
            double phase = (i - x) * 2 * std::numbers::pi / w;
            int centre = y + h / 2 - int(std::lround(std::sin(phase) * (h - thickness) / 2));
            rect(i, centre - thickness / 2, 1, thickness, colour);
        }
    }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

void put16(std::string& out, uint16_t v) { out.append({char(v & 0xFF), char(v >> 8)}); }
void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

// The bitmap as Windows keeps it: the header, the palette and the rows from
// the bottom up, each padded to four bytes. `heightFactor` is 2 for an icon,
// whose header counts its mask too.
std::string deviceIndependentBitmap(const Canvas& canvas, int heightFactor) {
    std::string out;
    put32(out, 40);
    put32(out, uint32_t(canvas.width()));
    put32(out, uint32_t(canvas.height() * heightFactor));
    put16(out, 1);   // planes
    put16(out, 8);   // bits per pixel
    put32(out, 0);   // no compression
    put32(out, 0);   // image size: may be 0 when not compressed
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, 256);  // colours used
    put32(out, 0);
    for (const Rgb& colour : palette()) out.append({char(colour.b), char(colour.g), char(colour.r), 0});
    int stride = (canvas.width() + 3) / 4 * 4;
    for (int y = canvas.height() - 1; y >= 0; --y)
        for (int x = 0; x < stride; ++x) out.push_back(char(x < canvas.width() ? canvas.at(x, y) : 0));
    return out;
}

std::string bitmapFile(const Canvas& canvas) {
    std::string image = deviceIndependentBitmap(canvas, 1);
    std::string out = "BM";
    put32(out, uint32_t(14 + image.size()));
    put32(out, 0);
    put32(out, 14 + 40 + 256 * 4);  // where the pixels start
    return out + image;
}

std::string iconFile(const Canvas& canvas) {
    std::string image = deviceIndependentBitmap(canvas, 2);
    // The mask: every pixel opaque; each row padded to four bytes.
    image.append(size_t((canvas.width() + 31) / 32 * 4) * canvas.height(), '\0');
    std::string out;
    put16(out, 0);
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    out.append({char(canvas.width()), char(canvas.height()), 0, 0});  // 0 colours: 256 or more
    put16(out, 1);
    put16(out, 8);
    put32(out, uint32_t(image.size()));
    put32(out, 6 + 16);
    return out + image;
}

// The maker's emblem: a blue disc with the flow's wave across it.
void emblem(Canvas& canvas, int x, int y, int size) {
    canvas.ellipse(x, y, size, size, Blue);
    canvas.wave(x + size / 8, y + size / 4, size - size / 4, size / 2, std::max(2, size / 8), White);
}

Canvas logo() {
    Canvas canvas(128, 147, White);
    emblem(canvas, 14, 8, 100);
    canvas.rect(8, 114, 112, 2, LightBlue);
    canvas.text((128 - Canvas::textWidth("TORVANI", 2)) / 2, 124, "TORVANI", 2, Blue);
    return canvas;
}

// A Coriolis flowmeter: the transmitter housing with its display on a neck,
// above the sensor's housing and the pipe with its two flanges.
Canvas device() {
    Canvas canvas(128, 189, White);
    canvas.roundedRect(24, 10, 80, 62, 12, DarkGrey);
    canvas.roundedRect(27, 13, 74, 56, 10, LightGrey);
    canvas.rect(38, 22, 52, 30, DarkGrey);
    canvas.rect(40, 24, 48, 26, Green);
    canvas.rect(56, 72, 16, 28, Grey);
    canvas.roundedRect(20, 98, 88, 52, 20, DarkGrey);
    canvas.roundedRect(23, 101, 82, 46, 17, LightGrey);
    canvas.rect(0, 152, 128, 18, Grey);
    canvas.rect(0, 155, 128, 3, LightGrey);
    for (int x : {0, 112}) canvas.rect(x, 140, 16, 42, DarkGrey);
    // INFO across the picture, outlined so that it reads on every part.
    int x = (128 - Canvas::textWidth("INFO", 5)) / 2, y = 84;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) canvas.text(x + dx, y + dy, "INFO", 5, DarkRed);
    canvas.text(x, y, "INFO", 5, Red);
    return canvas;
}

Canvas icon() {
    Canvas canvas(16, 16, White);
    emblem(canvas, 0, 0, 16);
    return canvas;
}

bool write(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures DIR\n");
        return 2;
    }
    std::string dir = std::string(argv[1]) + "/";
    bool written = write(dir + "logo.bmp", bitmapFile(logo())) && write(dir + "device.bmp", bitmapFile(device())) &&
                   write(dir + "module.ico", iconFile(icon()));
    if (!written) std::fprintf(stderr, "draw_pictures: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}

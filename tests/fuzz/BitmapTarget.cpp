// The pictures that the screens show from files that a user chose: BMP in every header and depth that the loader
// takes.

#include <cstring>

#include "tests/fuzz/Target.h"
#include "tests/support/TestRoot.h"
#include "ui/framework/controles/imagens/CFBitmapLoader.h"

namespace {

constexpr uint32_t kRle8 = 1;

template <class T>
void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A picture of `width` by `height`, with the pixel data as given (rows padded, bottom row first unless the height is
// negative) and a palette of grey levels for depths up to 8.
std::string Bmp(int32_t width, int32_t height, uint16_t bits, const std::string& pixels, uint32_t compression = 0,
                bool core = false) {
    const uint32_t colours = bits <= 8 ? 1u << bits : 0;
    const uint32_t header = core ? 12 : 40;
    const uint32_t palette = colours * (core ? 3 : 4);
    const uint32_t offset = 14 + header + palette;
    std::string bytes = "BM";
    Put<uint32_t>(bytes, offset + static_cast<uint32_t>(pixels.size()));
    Put<uint32_t>(bytes, 0);
    Put<uint32_t>(bytes, offset);
    Put<uint32_t>(bytes, header);
    if (core) {
        Put<uint16_t>(bytes, static_cast<uint16_t>(width));
        Put<uint16_t>(bytes, static_cast<uint16_t>(height));
        Put<uint16_t>(bytes, 1);
        Put<uint16_t>(bytes, bits);
    } else {
        Put<int32_t>(bytes, width);
        Put<int32_t>(bytes, height);
        Put<uint16_t>(bytes, 1);
        Put<uint16_t>(bytes, bits);
        Put<uint32_t>(bytes, compression);
        Put<uint32_t>(bytes, static_cast<uint32_t>(pixels.size()));
        Put<int32_t>(bytes, 2835);
        Put<int32_t>(bytes, 2835);
        Put<uint32_t>(bytes, colours);
        Put<uint32_t>(bytes, 0);
    }
    for (uint32_t i = 0; i < colours; ++i) {
        const auto grey = static_cast<char>(i * 255 / (colours - 1));
        bytes.append(core ? 3 : 4, grey);
        if (!core)
            bytes.back() = 0;
    }
    return bytes + pixels;
}

std::string Rows(size_t rowBytes, size_t rows, char fill) {
    std::string pixels;
    for (size_t row = 0; row < rows; ++row) {
        for (size_t i = 0; i < rowBytes; ++i)
            pixels += static_cast<char>(fill + row * 7 + i);
        pixels.append((4 - rowBytes % 4) % 4, '\0');
    }
    return pixels;
}

class Bitmap : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_path = TestPath("logo.bmp");
        // Runs of 3 and 1 pixels on each row, then the end of the row; the end of the picture.
        const std::string rle{"\x03\x10\x01\x80\x00\x00\x02\x20\x02\x40\x00\x00\x00\x01", 14};
        return {Bmp(5, 3, 24, Rows(15, 3, 1)), Bmp(4, -4, 32, Rows(16, 4, 9)), Bmp(6, 4, 8, Rows(6, 4, 2)),
                Bmp(9, 2, 1, Rows(2, 2, 5)),   Bmp(4, 2, 8, rle, kRle8),       Bmp(2, 2, 24, Rows(6, 2, 3), 0, true),
                Bmp(7, 3, 4, Rows(4, 3, 0x12))};
    }

    bool Feed(const std::string& bytes, size_t) override {
        WriteTestFile(m_path, bytes);
        CCFBitmapLoader loader;
        if (!loader.Load(m_path))
            return false;
        uint32_t compression = 0;
        if (bytes.size() >= 34)
            std::memcpy(&compression, bytes.data() + 30, sizeof compression);
        // Every pixel that is shown was in the file: at least a bit of it, unless its runs were compressed.
        const int64_t pixels = int64_t{loader.GetTamanho().width()} * loader.GetTamanho().height();
        Require(pixels > 0, "an empty picture was taken");
        Require(compression != 0 || pixels <= 8 * std::ssize(bytes), "a picture shows more pixels than its file holds");
        return true;
    }

private:
    std::string m_path;
};

}  // namespace

std::unique_ptr<Target> BitmapTarget() {
    return std::make_unique<Bitmap>();
}

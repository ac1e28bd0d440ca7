#include "ui/framework/controles/imagens/CFBitmapLoader.h"

#include <QPainter>
#include <QtEndian>
#include <cstdlib>

#include "platform/FileSystem.h"

namespace {

// Offsets in the file.
constexpr size_t kTamanhoArquivo = 2;
constexpr size_t kInicioPixels = 10;
constexpr size_t kTamanhoCabecalho = 14;
constexpr size_t kLargura = 18;

// The oldest header has sizes of 16 bits, and no compression.
constexpr uint32_t kCabecalhoAntigo = 12;
constexpr size_t kAlturaAntiga = 20;
constexpr size_t kBitsAntigos = 24;

constexpr size_t kAltura = 22;
constexpr size_t kBits = 28;
constexpr size_t kCompressao = 30;
constexpr size_t kBytesPixels = 34;
constexpr uint32_t kRLE8 = 1;
constexpr uint32_t kRLE4 = 2;

// 0 beyond the end.
template <class T>
int64_t Le(std::string_view bytes, size_t posicao) {
    return posicao + sizeof(T) <= bytes.size() ? qFromLittleEndian<T>(bytes.data() + posicao) : 0;
}

// Qt would take a file that was cut short, and show whatever memory held in place of the missing rows.
bool EstaCompleto(std::string_view bytes) {
    const int64_t disponivel = std::ssize(bytes) - Le<uint32_t>(bytes, kInicioPixels);
    if (!bytes.starts_with("BM") || Le<uint32_t>(bytes, kTamanhoArquivo) > std::ssize(bytes) || disponivel <= 0)
        return false;
    const bool antigo = Le<uint32_t>(bytes, kTamanhoCabecalho) == kCabecalhoAntigo;
    const int64_t compressao = antigo ? 0 : Le<uint32_t>(bytes, kCompressao);
    if (compressao == kRLE8 || compressao == kRLE4)
        return Le<uint32_t>(bytes, kBytesPixels) <= disponivel;
    const int64_t largura = antigo ? Le<uint16_t>(bytes, kLargura) : Le<int32_t>(bytes, kLargura);
    const int64_t altura = antigo ? Le<uint16_t>(bytes, kAlturaAntiga) : std::abs(Le<int32_t>(bytes, kAltura));
    const int64_t bytesPorLinha = (largura * Le<uint16_t>(bytes, antigo ? kBitsAntigos : kBits) + 31) / 32 * 4;
    return bytesPorLinha > 0 && altura <= disponivel / bytesPorLinha;
}

}  // namespace

bool CCFBitmapLoader::Load(std::string_view arquivo) {
    m_imagem = {};
    std::string bytes;
    platform::ErrorOf([&] { bytes = platform::ReadFile(arquivo); });
    if (EstaCompleto(bytes))
        m_imagem = QImage::fromData(QByteArrayView(bytes), "BMP");
    return IsValid();
}

void CCFBitmapLoader::Draw(QPainter& pintor, QRect destino, QRect origem) const {
    pintor.drawImage(destino.topLeft(), m_imagem, QRect(origem.topLeft(), destino.size()));
}

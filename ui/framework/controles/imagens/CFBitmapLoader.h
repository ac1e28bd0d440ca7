#pragma once

#include <QImage>
#include <string_view>

class QPainter;

// A picture from a BMP file.
class CCFBitmapLoader {
public:
    // False, and nothing is held, for a file that can't be read, is no BMP, or has less in it than its header says.
    bool Load(std::string_view arquivo);
    bool IsValid() const { return !m_imagem.isNull(); }
    QSize GetTamanho() const { return m_imagem.size(); }

    // Unscaled, from the source's top left corner to the destination's.
    void Draw(QPainter& pintor, QRect destino, QRect origem) const;

private:
    QImage m_imagem;
};

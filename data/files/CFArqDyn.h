#pragma once

#include <string_view>

#include "data/files/CFArqBase.h"

// A file of texts: "ZQ", then records of a 16-bit length and that many bytes. A record is named by its byte offset,
// which a fixed record keeps; 0 is "no text". Nothing is buffered.
class CCFArqDyn : public CCFArqBase {
public:
    static constexpr size_t kTamanhoMaximoRegistro = UINT16_MAX;

    // A file too short for the magic is given it. One that begins otherwise is left alone: Msg::ArquivoInvalido.
    [[nodiscard]] HRESULT Abrir(const std::string& nome, ModoArquivo modo, Criacao criacao = Criacao::Nunca);
    [[nodiscard]] HRESULT AbrirCriando(const std::string& nome, ModoArquivo modo) {
        return Abrir(nome, modo, Criacao::SeFaltar);
    }

    // 0 when it cannot be read.
    uint16_t GetTamanhoRegistro(int64_t ponteiro);

    // Pointer 0 gives the empty text.
    [[nodiscard]] HRESULT Le(int64_t ponteiro, std::string& texto);
    // Fails with Msg::PosicaoInvalidaNoArquivo when the record does not fit the area.
    [[nodiscard]] HRESULT Le(int64_t ponteiro, void* area, size_t tamanhoArea);

    // Rewrites the record in place when the text fits it. Otherwise, or with pointer 0, appends one and sets the
    // pointer, which the caller must store. A failure leaves the pointer as it was.
    [[nodiscard]] HRESULT Grava(int64_t& ponteiro, std::string_view texto);

private:
    std::string GetCabecalho() const override;
    HRESULT OnAberto() override;
    // Gives a file too short for the magic its magic.
    HRESULT Assina();
    HRESULT Traduz(platform::SystemError erro, Operacao operacao) const override;

    HRESULT LeExato(int64_t inicio, void* destino, size_t tamanho, bool inteiro = false);
    HRESULT LeTamanho(int64_t ponteiro, uint16_t& tamanho);
};

using CCFArqDynEx = CCFArqDyn;

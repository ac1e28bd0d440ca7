#pragma once

#include <span>

#include "xml/CFGeradorXMLFisco.h"

class CCFDadosRetornoFisco;

// Keeps the tax office's answers as they came, and judges them. A document counts as delivered only when its receipt
// has code 0 and a number; one that is missing or cannot be read is a refusal.
class CCFGeradorXMLReciboFisco : public CCFGeradorXMLFisco {
public:
    // The code of a receipt that gives none, or one that cannot be read.
    static constexpr uint32_t kCodigoIlegivel = UINT32_MAX;

    // No bytes leave the earlier receipt in place, so a caller must treat an empty answer as a refusal by itself.
    bool GravaBytesArquivoReducaoZ(std::string_view numeroSerie, uint32_t crz, std::span<const uint8_t> bytes) const;
    bool GravaBytesArquivoEstoque(std::string_view codigoFilial, CCFDataEx mes, std::span<const uint8_t> bytes) const;
    static bool GravaBytesArquivo(std::span<const uint8_t> bytes, const std::string& path);

    // Both replace *retorno by what the stored receipt says, and tell whether it is an acceptance.
    bool ValidaReciboReducaoZ(std::string_view numeroSerie, uint32_t crz, CCFDadosRetornoFisco* retorno);
    bool ValidaReciboEstoque(std::string_view codigoFilial, CCFDataEx mes, CCFDadosRetornoFisco* retorno);
    static bool ValidaDadosRecibo(const CCFDadosRetornoFisco& retorno);

    std::string GetDiretorioReducaoZ() const;
    std::string GetDiretorioEstoque() const;
    std::string GetPathArquivoReducaoZ(std::string_view numeroSerie, uint32_t crz) const;
    std::string GetPathArquivoEstoque(std::string_view codigoFilial, CCFDataEx mes) const;

private:
    bool ValidaRecibo(const std::string& path, CCFDadosRetornoFisco* retorno);
    static void LeVersao(CCFDadosRetornoFisco* retorno, const TiXmlElement* raiz);
    static void LeResposta(CCFDadosRetornoFisco* retorno, const TiXmlElement* raiz);
};

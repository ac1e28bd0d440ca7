/*
 * Stores the tax office's answer to a reduction or to a stock document as a RECIBO file, and later
 * judges what was stored. Writing and judging come in two forms that differ in the folder and in
 * the key of the name, the CRZ or the month, and meet in GravaBytesArquivo and ValidaRecibo.
 * Writing does not look at the content; judging reads the file back into a CCFDadosRetornoFisco,
 * so an answer has to be stored before it can be validated.
 */
#include "xml/CFGeradorXMLReciboFisco.h"

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kPrefixo = "RECIBO";

// The conversions give 0 for a text without digits and for a number too large, and 0 would be an acceptance.
uint32_t LeCodigo(const std::string& texto) {
    const int32_t codigo = CYParaInt32(ConverteTextoParaCY(texto));
    // Tells a written zero from a conversion that gave up: "0,00" has digits and none from 1 to 9
    // before the comma, so it stays 0, while "" has no digits and "99999999999999999999" has a 9
    // there, so both become kCodigoIlegivel.
    const bool inteiroEhZero = MantemCaracteres(texto.substr(0, texto.find_first_of(",.")), "123456789").empty();
    if (codigo == 0 && (MantemDigitos(texto).empty() || !inteiroEhZero))
        return CCFGeradorXMLReciboFisco::kCodigoIlegivel;
    // A negative code turns into a large unsigned one, as -2 into 4294967294, and so stays a
    // refusal.
    return static_cast<uint32_t>(codigo);
}

}  // namespace

std::string CCFGeradorXMLReciboFisco::GetDiretorioReducaoZ() const {
    return PathDentroDe(GetPathEmpresa(GetEmpresa()), "ReducaoZ/Recibos/");
}

std::string CCFGeradorXMLReciboFisco::GetDiretorioEstoque() const {
    return PathDentroDe(GetPathEmpresa(GetEmpresa()), "Estoque/Recibos/");
}

std::string CCFGeradorXMLReciboFisco::GetPathArquivoReducaoZ(std::string_view numeroSerie, uint32_t crz) const {
    return PathDaReducao(GetDiretorioReducaoZ(), kPrefixo, numeroSerie, crz);
}

std::string CCFGeradorXMLReciboFisco::GetPathArquivoEstoque(std::string_view codigoFilial, CCFDataEx mes) const {
    return PathDoMes(GetDiretorioEstoque(), kPrefixo, codigoFilial, mes);
}

bool CCFGeradorXMLReciboFisco::GravaBytesArquivoReducaoZ(std::string_view numeroSerie, uint32_t crz,
                                                         std::span<const uint8_t> bytes) const {
    return GravaBytesArquivo(bytes, GetPathArquivoReducaoZ(numeroSerie, crz));
}

bool CCFGeradorXMLReciboFisco::GravaBytesArquivoEstoque(std::string_view codigoFilial, CCFDataEx mes,
                                                        std::span<const uint8_t> bytes) const {
    return GravaBytesArquivo(bytes, GetPathArquivoEstoque(codigoFilial, mes));
}

bool CCFGeradorXMLReciboFisco::GravaBytesArquivo(std::span<const uint8_t> bytes, const std::string& path) {
    // Comes before the test of the path, so an empty answer gives true even where no path could be
    // formed.
    if (bytes.empty())
        return true;
    return !path.empty() && platform::Attempt([&] {
        platform::CreateFolders(platform::ParentFolder(path));
        platform::ReplaceFile(path, std::string(bytes.begin(), bytes.end()));
    });
}

bool CCFGeradorXMLReciboFisco::ValidaReciboReducaoZ(std::string_view numeroSerie, uint32_t crz,
                                                    CCFDadosRetornoFisco* retorno) {
    return ValidaRecibo(GetPathArquivoReducaoZ(numeroSerie, crz), retorno);
}

bool CCFGeradorXMLReciboFisco::ValidaReciboEstoque(std::string_view codigoFilial, CCFDataEx mes,
                                                   CCFDadosRetornoFisco* retorno) {
    return ValidaRecibo(GetPathArquivoEstoque(codigoFilial, mes), retorno);
}

bool CCFGeradorXMLReciboFisco::ValidaDadosRecibo(const CCFDadosRetornoFisco& retorno) {
    return retorno.GetCodigoRetorno() == 0 && !retorno.GetRecibo().empty();
}

bool CCFGeradorXMLReciboFisco::ValidaRecibo(const std::string& path, CCFDadosRetornoFisco* retorno) {
    // Cleared before the read, so that a failure leaves nothing of an earlier receipt in *retorno.
    retorno->Limpar();
    const TiXmlElement* raiz = nullptr;
    if (!LerArquivo(path, false, &raiz) || raiz == nullptr)
        return false;
    LeVersao(retorno, raiz);
    LeResposta(retorno, raiz);
    return ValidaDadosRecibo(*retorno);
}

void CCFGeradorXMLReciboFisco::LeVersao(CCFDadosRetornoFisco* retorno, const TiXmlElement* raiz) {
    retorno->SetVersao(GetAtributo(raiz, "Versao").value_or(""));
}

void CCFGeradorXMLReciboFisco::LeResposta(CCFDadosRetornoFisco* retorno, const TiXmlElement* raiz) {
    // A reply that gives no code says nothing of an acceptance.
    retorno->SetCodigoRetorno(kCodigoIlegivel);
    // Only direct children of the root count, in whatever order they come; of two with the same
    // name the later one wins. A Codigo without a readable value ends as kCodigoIlegivel through
    // LeCodigo.
    for (const TiXmlElement* filho : GetFilhos(raiz)) {
        std::string texto;
        GetValorElemento(filho, texto);
        if (TemNome(filho, "Codigo"))
            retorno->SetCodigoRetorno(LeCodigo(texto));
        else if (TemNome(filho, "Mensagem"))
            retorno->SetMensagem(texto);
        else if (TemNome(filho, "Recibo"))
            retorno->SetRecibo(texto);
    }
}
